# The walls between the windows (cmake/CheckWindowWalls.cmake with the rules of
# cmake/TavimoLayers.cmake), tried on small trees, one case each: the includes
# the design allows pass, and each forbidden one stops the check with the file
# and the header named. Run by CTest:
#
#   cmake -DCHECK=<CheckWindowWalls.cmake> -DWINDOWS=... -DREACH=... -DLINKS=...
#         -DWORK=<folder> -DCASES=<file> -P WindowWallsTest.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
set(passed 0)
set(failed 0)

# One case: FILES are "path=include,include..." written below a tree of its own,
# and FOLDER's check is run on it. With FORBIDDEN the check must fail and name it.
function(wall_case name)
  cmake_parse_arguments(C "" "FOLDER;FORBIDDEN" "FILES" ${ARGN})
  set(tree ${WORK}/${name})
  foreach(entry ${C_FILES})
    string(REGEX MATCH "^([^=]+)=(.*)$" m "${entry}")
    set(path ${CMAKE_MATCH_1})
    string(REPLACE "," ";" includes "${CMAKE_MATCH_2}")
    set(text "")
    foreach(include ${includes})
      string(APPEND text "#include ${include}\n")
    endforeach()
    file(WRITE ${tree}/${path} "${text}")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DFOLDER=${C_FOLDER} -DWINDOWS=${WINDOWS}
                          -DREACH=${REACH} -DLINKS=${LINKS} -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(ok FALSE)
  if(C_FORBIDDEN)
    string(FIND "${out}" "${C_FORBIDDEN}" at)
    if(NOT rc EQUAL 0 AND at GREATER_EQUAL 0)
      set(ok TRUE)
    endif()
  elseif(rc EQUAL 0)
    set(ok TRUE)
  endif()
  if(ok)
    math(EXPR n "${passed} + 1")
    set(passed ${n} PARENT_SCOPE)
    message("[       OK ] ${name}")
  else()
    math(EXPR n "${failed} + 1")
    set(failed ${n} PARENT_SCOPE)
    message("[  FAILED  ] ${name}: the check ended with ${rc}, expected "
            "${C_FORBIDDEN}\n${out}")
  endif()
endfunction()

# What the design allows.
wall_case(field_editing_reaches_the_look_up_kit FOLDER entryform
  FILES [[entryform/EntryFields.cpp="entryform/EntryHost.h","lookupkit/LookUpKit.h","editing/KanjiRun.h",<QString>]])
wall_case(the_entry_link_reaches_the_list FOLDER entryform
  FILES [[entryform/ListLink.cpp="memberlist/ShowListFrm.h"]])
wall_case(the_list_owns_its_cell_editing FOLDER memberlist
  FILES [[memberlist/ShowListFrm_Cells.cpp="listediting/CellEditors.h","lookupkit/LookUpKit.h"]]
        [[memberlist/EntryLink.cpp="entryform/TavimoMainFrm.h","entryform/PrintFrm.h"]])
wall_case(cell_editing_reaches_the_look_up_kit FOLDER listediting
  FILES [[listediting/CellKeys.cpp="listediting/CellHost.h","lookupkit/LookUpKit.h"]])

# What it forbids, in every spelling.
wall_case(cell_editing_includes_the_list_window FOLDER listediting
  FILES [[listediting/CellKeys.cpp="listediting/CellHost.h","memberlist/ShowListFrm.h"]]
  FORBIDDEN "listediting/CellKeys.cpp includes memberlist/ShowListFrm.h")
wall_case(a_cell_editing_header_includes_the_entry_window FOLDER listediting
  FILES [[listediting/CellHost.h=<entryform/EntryHost.h>]]
  FORBIDDEN "listediting/CellHost.h includes entryform/EntryHost.h")
wall_case(field_editing_includes_the_cell_editing FOLDER entryform
  FILES [[entryform/EntryFields.cpp="listediting/CellHost.h"]]
  FORBIDDEN "entryform/EntryFields.cpp includes listediting/CellHost.h")
wall_case(field_editing_includes_the_list_window_by_a_relative_path FOLDER entryform
  FILES [[memberlist/ShowListFrm.h=]] [[entryform/EntryFields_Name.cpp="../memberlist/ShowListFrm.h"]]
  FORBIDDEN "entryform/EntryFields_Name.cpp includes memberlist/ShowListFrm.h")
wall_case(the_list_window_reaches_entryform_around_its_link FOLDER memberlist
  FILES [[memberlist/ShowListFrm_Print.cpp="memberlist/ShowListFrm.h","entryform/PrintFrm.h"]]
  FORBIDDEN "memberlist/ShowListFrm_Print.cpp includes entryform/PrintFrm.h")
wall_case(the_entry_link_reaches_the_cell_editing FOLDER entryform
  FILES [[entryform/ListLink.cpp="memberlist/ShowListFrm.h","listediting/CellEditors.h"]]
  FORBIDDEN "entryform/ListLink.cpp includes listediting/CellEditors.h")
wall_case(the_look_up_kit_includes_a_window FOLDER lookupkit
  FILES [[lookupkit/AdrMethodLabels.cpp="entryform/SelectPrerecFrm.h"]]
  FORBIDDEN "lookupkit/AdrMethodLabels.cpp includes entryform/SelectPrerecFrm.h")

if(CASES)
  file(WRITE ${CASES} "${passed} ${failed}\n")
endif()
message("${passed} passed, ${failed} failed")
if(failed GREATER 0)
  message(FATAL_ERROR "The window walls let through what they should stop, or stop what they should let through.")
endif()
