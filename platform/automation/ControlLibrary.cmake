# Building a control library: include this file, then
#
#   tavimo_add_control_library(Dravel SOURCES Calender41OCX.cpp ...)
#
# makes the shared library in the bin folder (only its four entry points are
# exported) and registers it into the bin folder's registry after every build, so
# that a fresh build runs without a manual step.
include_guard(GLOBAL)

if(NOT TARGET tavimo_regcontrol)
  set(_regcontrol_main ${CMAKE_BINARY_DIR}/generated/tavimo_regcontrol_main.cpp)
  file(CONFIGURE OUTPUT ${_regcontrol_main} CONTENT
"#include \"platform/automation/Registry.h\"
int main(int argc, char** argv) { return automation::registrarMain(argc, argv); }
")
  add_executable(tavimo_regcontrol ${_regcontrol_main})
  target_link_libraries(tavimo_regcontrol PRIVATE tavimo_platform)
endif()

function(tavimo_add_control_library name)
  cmake_parse_arguments(L "" "REGISTRY" "SOURCES;LIBS" ${ARGN})
  # Taken here, not at include time: the include guard keeps a second control
  # library's folder from seeing variables that the first include set.
  if(NOT L_REGISTRY)
    set(L_REGISTRY ${CMAKE_BINARY_DIR}/bin/ControlRegistry.ini)
  endif()
  add_library(${name} SHARED ${L_SOURCES})
  target_link_libraries(${name} PRIVATE tavimo_platform ${L_LIBS})
  if(TARGET tavimo_common)
    target_link_libraries(${name} PRIVATE tavimo_common)
  endif()
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  add_dependencies(${name} tavimo_regcontrol)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND $<TARGET_FILE:tavimo_regcontrol> --registry ${L_REGISTRY} $<TARGET_FILE:${name}>
    COMMENT "Registering control library ${name}"
    VERBATIM)
endfunction()
