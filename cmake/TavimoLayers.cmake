# The layers of the program, and the checks that keep each one to the layers
# below it.
#
#   app -> the windows (tavimo_program) -> tavimo_model -> tavimo_base
#   control libraries -> tavimo_common -> tavimo_platform -> tavimo_base
#
# tavimo_base and tavimo_model need Qt Core only. A window-free library is built
# with Qt Core's include paths alone, so a source of it that includes a window
# header (one that reaches QtGui or QtWidgets) does not compile; and shared
# libraries refuse unresolved symbols, so one that calls into a window library
# does not link. What links what is checked when the build is configured:
# tavimo_forbid_links() names the libraries a target must not reach, directly
# or through another library.
include_guard(GLOBAL)

# What a window-free target must never reach.
set(TAVIMO_WINDOW_LIBRARIES Qt6::Gui Qt6::Widgets Qt6::PrintSupport
    tavimo_platform tavimo_common tavimo_program)
# What the platform layer, common code and control libraries must never reach:
# the program.
set(TAVIMO_PROGRAM_LIBRARIES tavimo_model tavimo_program)

# Collects into `out` every library that `target` links, directly or through
# other libraries, and for each one the library that brought it in
# (_tavimo_from_<library>, in the caller's scope).
function(_tavimo_link_closure target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    set(links "")
    get_target_property(imported ${current} IMPORTED)
    get_target_property(type ${current} TYPE)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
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
# BANNED; WHY says which rule it breaks.
function(tavimo_forbid_links target)
  cmake_parse_arguments(F "" "WHY" "BANNED" ${ARGN})
  _tavimo_link_closure(${target} closure)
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
