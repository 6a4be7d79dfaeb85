# The layers of the program, and the checks that keep each one to the layers
# below it.
#
#   app -> the windows (tavimo_program) -> tavimo_model -> tavimo_base
#   control libraries -> tavimo_common -> tavimo_platform -> tavimo_base
#
# Every top-level folder declares its layer below (TAVIMO_FOLDER_LAYERS);
# configuring fails on a folder that does not, so that no code escapes the
# checks. The folders of the model and windows layers join their libraries by
# being declared: their sources are globbed into tavimo_model and tavimo_program.
#
# tavimo_base, tavimo_model and the other window-free targets (everything in a
# model or tools folder, and those named by tavimo_window_free()) need Qt Core
# only. They reach Qt through tavimo_qt_core, whose include paths hold Qt Core's
# headers alone: a window-free source that includes a Gui or Widgets header, by
# any spelling, does not compile. Shared libraries refuse unresolved symbols, so
# one that calls into a window library does not link. What links what is checked
# when the build is configured: tavimo_forbid_links() names the libraries a
# target must not reach, directly or through another library.
include_guard(GLOBAL)

# What a window-free target must never reach.
set(TAVIMO_WINDOW_LIBRARIES Qt6::Gui Qt6::Widgets Qt6::PrintSupport
    tavimo_platform tavimo_common tavimo_program)
# What the platform layer, common code and control libraries must never reach:
# the program.
set(TAVIMO_PROGRAM_LIBRARIES tavimo_model tavimo_program)

# The layer of each top-level folder:
#   platform  the platform layer (its Qt Core part joins tavimo_base)
#   common    what the program and the control libraries share
#   model     window-free program code, built into tavimo_model
#   windows   the windows, built into tavimo_program
#   controls  the control libraries, one folder each (tavimo_add_folders)
#   app       the program's main()
#   tools     the data builders: window-free
#   tests, bench, examples   the suite, the benchmarks, small programs
#   none      no code (data, scripts, build rules)
set(TAVIMO_FOLDER_LAYERS
  platform:platform
  common:common
  core:model
  editing:model
  listmodel:model
  entryform:windows
  memberlist:windows
  listediting:windows
  lookupkit:windows
  controls:controls
  app:app
  tools:tools
  tests:tests
  bench:bench
  examples:examples
  data:none
  cmake:none
  scripts:none)

# The walls inside the windows layer. Its folders build into one library (the
# windows call each other by name in both directions), so the build checks
# their includes instead (cmake/CheckWindowWalls.cmake, a build step per folder
# that runs again when a file of the folder changes): a folder may include the
# window folders TAVIMO_WINDOW_REACH names for it ("from:to"), and the other
# window only through its one link file (TAVIMO_WINDOW_LINKS, "file:to"). The
# cell editing and the field editing reach no window; the look-up kit, shared
# by both windows, reaches none.
set(TAVIMO_WINDOW_REACH
  entryform:lookupkit
  memberlist:listediting
  memberlist:lookupkit
  listediting:lookupkit)
set(TAVIMO_WINDOW_LINKS
  entryform/ListLink.cpp:memberlist    # what the entry window does on the list window
  memberlist/EntryLink.cpp:entryform)  # what the list window does on the entry window

# The layer declared for the top-level folder of `folder` (a path relative to
# the source tree), or an empty string.
function(tavimo_layer_of folder out)
  string(REGEX REPLACE "/.*" "" top "${folder}")
  set(layer "")
  foreach(entry ${TAVIMO_FOLDER_LAYERS})
    string(REPLACE ":" ";" pair ${entry})
    list(GET pair 0 name)
    if(name STREQUAL top)
      list(GET pair 1 layer)
    endif()
  endforeach()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# The top-level folders declared with `layer`, whether or not they exist yet.
function(tavimo_folders_of layer out)
  set(found "")
  foreach(entry ${TAVIMO_FOLDER_LAYERS})
    if(entry MATCHES "^([^:]+):${layer}$")
      list(APPEND found ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The sources (*.cpp) of every folder declared with `layer`; a declared folder
# that does not exist yet gives none.
function(tavimo_sources_of layer out)
  tavimo_folders_of(${layer} folders)
  set(patterns "")
  foreach(folder ${folders})
    list(APPEND patterns ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The command that checks the includes of window folder `folder` below `tree`
# against the walls; `stamp` (optional) is touched when they hold.
function(tavimo_window_walls_command out tree folder stamp)
  tavimo_folders_of(windows windows)
  list(JOIN windows "|" windows)
  list(JOIN TAVIMO_WINDOW_REACH "|" reach)
  list(JOIN TAVIMO_WINDOW_LINKS "|" links)
  set(${out} ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DFOLDER=${folder} -DWINDOWS=${windows} -DREACH=${reach}
      -DLINKS=${links} -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckWindowWalls.cmake PARENT_SCOPE)
endfunction()

# Makes `target` (the windows' library) wait for the check of every window
# folder's includes: a source that includes another window's header stops the
# build before anything of the windows compiles.
function(tavimo_check_window_walls target)
  tavimo_folders_of(windows folders)
  set(stamps "")
  foreach(folder ${folders})
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    set(stamp ${CMAKE_BINARY_DIR}/window-walls/${folder}.checked)
    tavimo_window_walls_command(command ${PROJECT_SOURCE_DIR} ${folder} ${stamp})
    add_custom_command(OUTPUT ${stamp} COMMAND ${command}
                       DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckWindowWalls.cmake
                       COMMENT "Checking the includes of ${folder}/ against the windows' walls" VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(tavimo_window_walls DEPENDS ${stamps})
  add_dependencies(${target} tavimo_window_walls)
endfunction()

# Fails the configuration on a top-level folder that declares no layer, and on
# code in a folder declared to hold none. Hidden folders and build trees are
# not the program's, nor the build folders that .gitignore names (/build*/: the
# download cache build/npm-cache may be all that build/ holds).
function(tavimo_check_folder_layers)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/*)
  foreach(folder ${entries})
    set(path ${PROJECT_SOURCE_DIR}/${folder})
    if(NOT IS_DIRECTORY ${path} OR folder MATCHES "^\\." OR folder MATCHES "^build"
       OR EXISTS ${path}/CMakeCache.txt OR EXISTS ${path}/CMakeFiles OR path STREQUAL CMAKE_BINARY_DIR)
      continue()
    endif()
    tavimo_layer_of(${folder} layer)
    if(NOT layer)
      message(FATAL_ERROR "Folder ${folder}/ declares no layer: name it in TAVIMO_FOLDER_LAYERS "
                          "(cmake/TavimoLayers.cmake) with the layer its code belongs to.")
    endif()
    if(layer STREQUAL "none")
      file(GLOB_RECURSE code RELATIVE ${PROJECT_SOURCE_DIR} ${path}/*.cpp ${path}/*.h ${path}/CMakeLists.txt)
      if(code)
        list(GET code 0 first)
        message(FATAL_ERROR "Folder ${folder}/ is declared to hold no code, but holds ${first}: "
                            "declare its layer in TAVIMO_FOLDER_LAYERS (cmake/TavimoLayers.cmake).")
      endif()
    endif()
  endforeach()
endfunction()

# Adds the folders `names` below `parent` (relative to the source tree), each
# with its own CMakeLists.txt. Configuring fails on a name without one (a
# misspelt or missing folder) and on a folder below `parent` holding code that
# is not named (a misspelt or new folder nobody listed).
function(tavimo_add_folders parent)
  set(base ${PROJECT_SOURCE_DIR}/${parent})
  foreach(name ${ARGN})
    if(NOT EXISTS ${base}/${name}/CMakeLists.txt)
      message(FATAL_ERROR "${parent}/${name}/ has no CMakeLists.txt: the folder is missing or misspelt.")
    endif()
  endforeach()
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${base} ${base}/*)
  foreach(name ${entries})
    if(IS_DIRECTORY ${base}/${name} AND NOT name IN_LIST ARGN)
      file(GLOB_RECURSE code ${base}/${name}/*.cpp ${base}/${name}/*.h ${base}/${name}/CMakeLists.txt)
      if(code)
        message(FATAL_ERROR "${parent}/${name}/ holds code but is not among the folders ${parent}/ builds "
                            "(${ARGN}): add it to the list, or mend its name.")
      endif()
    endif()
  endforeach()
  foreach(name ${ARGN})
    add_subdirectory(${base}/${name} ${PROJECT_BINARY_DIR}/${parent}/${name})
  endforeach()
endfunction()

# Qt Core for window-free targets: its library and usage requirements, but as
# include paths Qt Core's own folder and a folder that holds nothing but a link
# to it (so that <QtCore/qstring.h> is found and <QtWidgets/QWidget> is not).
# Qt Gui's and Widgets' headers reach one another by their module folders, which
# are not on these paths, so even a header reached by its full path fails.
function(_tavimo_make_qt_core)
  set(core_dir "")
  get_target_property(dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir ${dirs})
    if(dir MATCHES "/QtCore$")
      set(core_dir ${dir})
    endif()
  endforeach()
  if(NOT core_dir)
    message(FATAL_ERROR "Qt Core's include folder is not among Qt6::Core's include paths (${dirs}).")
  endif()
  set(only ${CMAKE_BINARY_DIR}/qt-core-only)
  file(MAKE_DIRECTORY ${only})
  if(NOT EXISTS ${only}/QtCore)
    file(CREATE_LINK ${core_dir} ${only}/QtCore SYMBOLIC)
  endif()
  add_library(tavimo_qt_core INTERFACE)
  target_include_directories(tavimo_qt_core SYSTEM INTERFACE ${core_dir} ${only})
  foreach(qt Qt6::Core Qt6::Platform)
    foreach(usage COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES)
      get_target_property(value ${qt} INTERFACE_${usage})
      if(value)
        set_property(TARGET tavimo_qt_core APPEND PROPERTY INTERFACE_${usage} ${value})
      endif()
    endforeach()
  endforeach()
  # The library and what it links, without its include paths.
  target_link_libraries(tavimo_qt_core INTERFACE $<LINK_ONLY:Qt6::Core>)
endfunction()
if(NOT TARGET tavimo_qt_core)
  _tavimo_make_qt_core()
endif()

# Marks `targets` window-free: checked, once every target is known, not to reach
# a window library, and not to reach Qt Core but through tavimo_qt_core.
function(tavimo_window_free)
  foreach(target ${ARGN})
    set_property(TARGET ${target} PROPERTY TAVIMO_WINDOW_FREE TRUE)
  endforeach()
endfunction()

# Collects into `out` every library that `target` links, directly or through
# other libraries, and for each one the library that brought it in
# (_tavimo_from_<library>, in the caller's scope). With `usage` true, only the
# libraries whose usage requirements (include paths, definitions) reach the
# target: a $<LINK_ONLY:x> link is left aside.
function(_tavimo_link_closure target out usage)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    set(links "")
    get_target_property(imported ${current} IMPORTED)
    get_target_property(type ${current} TYPE)
    # A library's own links reach what links it only through its interface,
    # but the target's own links bring their usage requirements to it.
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY" AND (NOT usage OR current STREQUAL target))
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(item ${links})
      # $<LINK_ONLY:x> still links x; other expressions are left aside.
      if(item MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$")
        if(usage)
          continue()
        endif()
        set(item ${CMAKE_MATCH_1})
      endif()
      if(item MATCHES "\\$<" OR NOT TARGET ${item})
        continue()
      endif()
      get_target_property(aliased ${item} ALIASED_TARGET)
      if(aliased)
        set(item ${aliased})
      endif()
      if(NOT item IN_LIST seen AND NOT item STREQUAL target)
        list(APPEND seen ${item})
        list(APPEND queue ${item})
        set(_tavimo_from_${item} ${current} PARENT_SCOPE)
        set(_tavimo_from_${item} ${current})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configuration when `target` reaches one of the libraries after
# BANNED; WHY says which rule it breaks. With USAGE, only a library whose usage
# requirements reach the target counts (see _tavimo_link_closure).
function(tavimo_forbid_links target)
  cmake_parse_arguments(F "USAGE" "WHY" "BANNED" ${ARGN})
  _tavimo_link_closure(${target} closure "${F_USAGE}")
  set(broken "")
  foreach(banned ${F_BANNED})
    if(banned IN_LIST closure)
      list(APPEND broken ${banned})
    endif()
  endforeach()
  if(broken)
    # The way to the first one: target -> ... -> library.
    list(GET broken 0 step)
    set(way ${step})
    while(NOT _tavimo_from_${step} STREQUAL target)
      set(step ${_tavimo_from_${step}})
      string(PREPEND way "${step} -> ")
    endwhile()
    list(JOIN broken ", " names)
    message(SEND_ERROR "Layer rule broken: ${target} links ${names} (${target} -> ${way}). ${F_WHY}")
  endif()
endfunction()

# Every target made in a folder at or below `prefix`, among the folders from
# `dir` down.
function(_tavimo_targets_below dir prefix out)
  set(found "")
  if(dir STREQUAL prefix OR dir MATCHES "^${prefix}/")
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND found ${targets})
  endif()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _tavimo_targets_below(${sub} ${prefix} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Applies tavimo_forbid_links to every library and program made in the folder
# `prefix` and the folders below it.
function(tavimo_forbid_links_below prefix)
  _tavimo_targets_below(${PROJECT_SOURCE_DIR} ${prefix} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      tavimo_forbid_links(${target} ${ARGN})
    endif()
  endforeach()
endfunction()

# Every library and program of the build, from `dir` down.
function(_tavimo_buildable_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(found "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _tavimo_buildable_targets(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The layers, checked once every target is known.
function(tavimo_check_layers)
  _tavimo_buildable_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    tavimo_layer_of("${folder}" layer)
    get_target_property(window_free ${target} TAVIMO_WINDOW_FREE)
    if(layer STREQUAL "model")
      set(why "${folder}/ is window-free: it needs Qt Core only.")
    elseif(layer STREQUAL "tools")
      set(why "Builders in tools/ are window-free: they link tavimo_model or tavimo_base only.")
    elseif(window_free)
      set(why "${target} is declared window-free (tavimo_window_free): it needs Qt Core only.")
    else()
      set(why "")
    endif()
    if(why)
      tavimo_forbid_links(${target} BANNED ${TAVIMO_WINDOW_LIBRARIES} WHY "${why}")
      tavimo_forbid_links(${target} USAGE BANNED Qt6::Core
        WHY "${why} It reaches Qt Core through tavimo_qt_core, whose include paths hold Qt Core's headers alone.")
    endif()
  endforeach()
  tavimo_forbid_links(tavimo_base BANNED ${TAVIMO_PROGRAM_LIBRARIES}
    WHY "The base library stands below the program.")
  tavimo_forbid_links(tavimo_platform BANNED tavimo_common ${TAVIMO_PROGRAM_LIBRARIES}
    WHY "The platform layer stands below everything else.")
  tavimo_forbid_links_below(${PROJECT_SOURCE_DIR}/common BANNED ${TAVIMO_PROGRAM_LIBRARIES}
    WHY "Common code serves the control libraries as well as the program.")
  tavimo_forbid_links_below(${PROJECT_SOURCE_DIR}/controls BANNED ${TAVIMO_PROGRAM_LIBRARIES}
    WHY "A control library depends on tavimo_common and tavimo_platform only.")
endfunction()
