# How the test code compiles. Most of the suite's compile time went into the
# test binaries' own sources: GoogleTest's macros expand into large functions.
# The test sources (and the test support and the precompiled headers they
# share) therefore compile at TAVIMO_TEST_OPTIMIZE, by default -O0: a test body
# runs once, and optimizing it buys nothing. The code the tests exercise keeps
# the build type's flags; in the sanitizer build the tests keep its -g1, so
# that a sanitizer's report names the test's lines.
#
# The test presets also compile each target's sources as one unit
# (CMAKE_UNITY_BUILD), so that the inline Qt and GoogleTest code the sources of
# a target share is compiled once. The sources of one target therefore never
# define the same name twice at file scope, not even in an unnamed namespace.
include_guard(GLOBAL)

set(TAVIMO_TEST_OPTIMIZE "-O0" CACHE STRING "Optimization of the test binaries' own sources")

# Gives every target that links GoogleTest the test optimization.
function(tavimo_test_compile_options)
  if(NOT TARGET GTest::gtest OR NOT TAVIMO_TEST_OPTIMIZE)
    return()
  endif()
  separate_arguments(options UNIX_COMMAND "${TAVIMO_TEST_OPTIMIZE}")
  _tavimo_buildable_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    _tavimo_link_closure(${target} closure "")
    if("GTest::gtest" IN_LIST closure)
      target_compile_options(${target} PRIVATE ${options})
    endif()
  endforeach()
endfunction()

# Turns AUTOMOC off for the targets that have nothing for moc: no source, and
# no header beside a source with the source's name, declares Q_OBJECT,
# Q_GADGET or Q_NAMESPACE or includes a moc file. Such a target would still
# get a step that scans its sources and an empty unit to compile, for each of
# its builds.
function(tavimo_trim_automoc)
  _tavimo_buildable_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT automoc)
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(needs FALSE)
    foreach(source ${sources})
      if(source MATCHES "\\$<")
        set(needs TRUE)  # a source named by an expression: leave the target as it is
        break()
      endif()
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
      get_filename_component(stem ${path} NAME_WLE)
      get_filename_component(folder ${path} DIRECTORY)
      foreach(file ${path} ${folder}/${stem}.h ${folder}/${stem}.hpp ${folder}/${stem}_p.h)
        if(EXISTS ${file} AND NOT IS_DIRECTORY ${file})
          file(STRINGS ${file} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include [\"<](moc_[^\">]*|[^\">]*\\.moc)[\">]" LIMIT_COUNT 1)
          if(hits)
            set(needs TRUE)
            break()
          endif()
        endif()
      endforeach()
      if(needs)
        break()
      endif()
    endforeach()
    if(NOT needs)
      set_property(TARGET ${target} PROPERTY AUTOMOC OFF)
    endif()
  endforeach()
endfunction()
