# Runs one test binary of the suite for CTest (cmake -P), and counts its test
# cases into a file that scripts/test sums:
#
#   cmake -DBINARY=<program> -DCASES=<file> [-DTIMEOUT=<seconds>] [-DGTEST=OFF]
#         -P RunTestBinary.cmake
#
# A GoogleTest binary runs whole first: every test in one process, the fast way.
# When that fails (a test fails, or the process crashes or hangs), each of its
# tests runs again in a process of its own, so that one fault cannot hide the
# others: the tests that fail on their own are named, and so is a test that
# passes on its own but failed run whole (it depends on what an earlier test
# left behind, or a crash cut it short). Either way the binary fails.
# With GTEST=OFF the program is one test case (a fuzz target's replay).
#
# CASES receives one line: "<passed> <failed>".
cmake_minimum_required(VERSION 3.25)
if(NOT BINARY OR NOT CASES)
  message(FATAL_ERROR "RunTestBinary.cmake needs BINARY and CASES")
endif()
if(NOT TIMEOUT)
  set(TIMEOUT 600)
endif()
get_filename_component(name ${BINARY} NAME)

function(write_cases passed failed)
  file(WRITE ${CASES} "${passed} ${failed}\n")
endfunction()

# Runs BINARY with the arguments after `out`; `out` gets the output (both
# streams), `out`_rc the exit code or the reason it ended.
function(run out)
  execute_process(COMMAND ${BINARY} ${ARGN} OUTPUT_VARIABLE text ERROR_VARIABLE text RESULT_VARIABLE rc
                  TIMEOUT ${TIMEOUT})
  set(${out} "${text}" PARENT_SCOPE)
  set(${out}_rc "${rc}" PARENT_SCOPE)
endfunction()

if(DEFINED GTEST AND NOT GTEST)
  run(output ${ARGS})
  message("${output}")
  if(output_rc STREQUAL "0")
    write_cases(1 0)
  else()
    write_cases(0 1)
    message(FATAL_ERROR "${name} ended with ${output_rc}")
  endif()
  return()
endif()

# The lines of `text` as a list: its brackets become < >, its semicolons commas
# and its backslashes slashes, which CMake's lists would otherwise take apart or join.
function(split_lines text out)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "\\" "/" text "${text}")
  string(REPLACE "[" "<" text "${text}")
  string(REPLACE "]" ">" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The outcome of each test a GoogleTest output reports: `prefix`_passed and
# `prefix`_failed list the tests by name, `prefix`_cut the test that was
# running when the output ended (a crash or a hang).
function(read_results text prefix)
  split_lines("${text}" lines)
  set(passed "")
  set(failed "")
  set(current "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^< RUN      > (.+)$")
      set(current "${CMAKE_MATCH_1}")
    elseif(current AND line MATCHES "^< +(OK|SKIPPED) +> ")
      list(APPEND passed "${current}")
      set(current "")
    elseif(current AND line MATCHES "^<  FAILED  > ")
      list(APPEND failed "${current}")
      set(current "")
    endif()
  endforeach()
  set(${prefix}_passed "${passed}" PARENT_SCOPE)
  set(${prefix}_failed "${failed}" PARENT_SCOPE)
  set(${prefix}_cut "${current}" PARENT_SCOPE)
endfunction()

run(whole --gtest_color=no)
read_results("${whole}" whole)
list(LENGTH whole_passed passed)
if(whole_rc STREQUAL "0" AND NOT whole_failed AND NOT whole_cut)
  write_cases(${passed} 0)
  return()
endif()

# Run whole, the binary failed: its output first, then each test on its own.
message("${whole}")
message("---- ${name} failed run whole (${whole_rc}); each test again in a process of its own:")
run(listing --gtest_list_tests)
split_lines("${listing}" lines)
set(all "")
set(suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line MATCHES "^([^ ].*\\.)$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(suite AND line MATCHES "^  +([^ ]+)$")
    list(APPEND all "${suite}${CMAKE_MATCH_1}")
  endif()
endforeach()
set(alone_failed "")
foreach(test IN LISTS all)
  run(one --gtest_color=no --gtest_filter=${test})
  read_results("${one}" one)
  if(NOT one_rc STREQUAL "0" OR one_failed OR one_cut OR NOT one_passed)
    list(APPEND alone_failed "${test}")
    message("${one}")
    message("---- ${test}: fails on its own (${one_rc})")
  endif()
endforeach()

# Failed: what fails on its own, what failed run whole, and the test a crash cut short.
set(bad ${alone_failed} ${whole_failed} ${whole_cut})
list(REMOVE_DUPLICATES bad)
list(LENGTH all total)
list(LENGTH bad failed)
if(failed EQUAL 0)
  # Nothing to name: the process failed after its last test (at its end).
  set(failed 1)
  set(bad "(the process, after its tests)")
endif()
math(EXPR passed "${total} - ${failed}")
if(passed LESS 0)
  set(passed 0)
endif()
write_cases(${passed} ${failed})
set(report "")
foreach(test IN LISTS bad)
  if(test IN_LIST alone_failed)
    string(APPEND report "\n  ${test}: fails on its own")
  else()
    string(APPEND report "\n  ${test}: passes on its own, fails run whole after the tests before it")
  endif()
endforeach()
message(FATAL_ERROR "${name}: ${failed} of ${total} tests failed:${report}")
