# Checks the includes of one folder of the windows layer against the walls
# between the windows (cmake/TavimoLayers.cmake, TAVIMO_WINDOW_REACH and
# TAVIMO_WINDOW_LINKS), as a build step:
#
#   cmake -DSOURCE_DIR=<tree> -DFOLDER=<folder> -DWINDOWS=<a|b|...>
#         -DREACH=<from:to|...> -DLINKS=<file:to|...> [-DSTAMP=<file>]
#         -P CheckWindowWalls.cmake
#
# Every source and header of FOLDER may include its own folder, any folder
# that is not a window folder, and the window folders its REACH entries name;
# a window folder outside them only from a link file that LINKS names for it.
# An include is read as the compiler finds it: beside the including file
# first, then from the top of the tree, whether written "..." or <...>, with
# "../" resolved. Anything else stops the build and names the file and the
# header. On success STAMP is touched, so that the step runs again only when a
# file of the folder changed.
cmake_minimum_required(VERSION 3.25)
foreach(var SOURCE_DIR FOLDER WINDOWS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckWindowWalls.cmake needs ${var}")
  endif()
endforeach()
string(REPLACE "|" ";" windows "${WINDOWS}")
string(REPLACE "|" ";" reach_entries "${REACH}")
string(REPLACE "|" ";" link_entries "${LINKS}")

set(reach "")
foreach(entry ${reach_entries})
  if(entry MATCHES "^${FOLDER}:(.+)$")
    list(APPEND reach ${CMAKE_MATCH_1})
  endif()
endforeach()

file(GLOB files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${FOLDER}/*.cpp
     ${SOURCE_DIR}/${FOLDER}/*.h)
list(SORT files)
set(broken "")
foreach(file ${files})
  get_filename_component(dir ${SOURCE_DIR}/${file} DIRECTORY)
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
  foreach(line ${lines})
    string(REGEX MATCH "include[ \t]*[\"<]([^\">]+)[\">]" match "${line}")
    set(header ${CMAKE_MATCH_1})
    if(EXISTS ${dir}/${header})
      get_filename_component(path ${dir}/${header} ABSOLUTE)
    else()
      get_filename_component(path ${SOURCE_DIR}/${header} ABSOLUTE)
    endif()
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${path})
    if(rel MATCHES "^\\.\\./")
      continue()  # outside the tree: a system or Qt header
    endif()
    string(REGEX REPLACE "/.*" "" top "${rel}")
    if("${top}" STREQUAL "${FOLDER}" OR NOT top IN_LIST windows OR top IN_LIST reach
       OR "${file}:${top}" IN_LIST link_entries)
      continue()
    endif()
    list(APPEND broken "${file} includes ${rel}")
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " text)
  set(links "")
  foreach(entry ${link_entries})
    if(entry MATCHES "^${FOLDER}/[^:]+:")
      list(APPEND links ${entry})
    endif()
  endforeach()
  list(JOIN reach ", " reach_text)
  if(links)
    list(JOIN links ", " links_text)
    set(other "and the other window only through its link (${links_text})")
  else()
    set(other "and no other window")
  endif()
  message(FATAL_ERROR "Window wall broken in ${FOLDER}/:\n  ${text}\n"
                      "${FOLDER}/ may include the window folders [${reach_text}] ${other} "
                      "(cmake/TavimoLayers.cmake: TAVIMO_WINDOW_REACH, TAVIMO_WINDOW_LINKS).")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
