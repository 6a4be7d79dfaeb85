# Precompiled headers: the Qt, standard and GoogleTest headers that nearly every
# source includes are compiled once per build into four shared headers, by
# layer, and every target of that layer reuses one of them:
#
#   tavimo_pch_core          window-free targets (Qt Core only)
#   tavimo_pch_windows       targets that draw (Qt Widgets)
#   tavimo_pch_test_core     window-free test binaries (with GoogleTest)
#   tavimo_pch_test_windows  the other test binaries
#
# A window-free target never gets a header that reaches Qt Gui or Widgets, so
# the layer check's include paths still hold. Only the project's own headers
# change often and none of them is precompiled. GCC only: clang (the fuzz
# build) refuses a header precompiled under other definitions.
include_guard(GLOBAL)

option(TAVIMO_PCH "Precompile the Qt, standard and GoogleTest headers" ON)

set(_tavimo_pch_std <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map> <memory> <optional>
    <utility> <vector>)
set(_tavimo_pch_core <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QPointer> <QString>
    <QStringList> <QStringView>)
set(_tavimo_pch_windows <QApplication> <QColor> <QFont> <QFontMetrics> <QKeyEvent> <QMouseEvent> <QPainter>
    <QPixmap> <QWidget>)
set(_tavimo_pch_test <gtest/gtest.h> <gmock/gmock.h>)

# Makes the donor `name`, an object library of one empty source that links
# `libs` (so that it compiles with the same definitions as its users) and
# precompiles `headers`.
function(_tavimo_pch_donor name libs headers)
  set(source ${CMAKE_BINARY_DIR}/generated/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled headers of ${name}.\n")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE ${libs})
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# Whether `target` reaches `library`, directly or through other libraries.
function(_tavimo_pch_reaches target library out)
  _tavimo_link_closure(${target} closure "")
  if(library IN_LIST closure)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Gives every C++ target of the build one of the four precompiled headers.
function(tavimo_precompile_headers)
  if(NOT TAVIMO_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  _tavimo_pch_donor(tavimo_pch_core tavimo_qt_core "${_tavimo_pch_std};${_tavimo_pch_core}")
  _tavimo_pch_donor(tavimo_pch_windows "Qt6::Widgets;Qt6::PrintSupport"
                    "${_tavimo_pch_std};${_tavimo_pch_core};${_tavimo_pch_windows}")
  if(TARGET GTest::gtest)
    _tavimo_pch_donor(tavimo_pch_test_core "tavimo_qt_core;GTest::gtest;GTest::gmock"
                      "${_tavimo_pch_std};${_tavimo_pch_core};${_tavimo_pch_test}")
    _tavimo_pch_donor(tavimo_pch_test_windows "Qt6::Widgets;Qt6::PrintSupport;GTest::gtest;GTest::gmock"
                      "${_tavimo_pch_std};${_tavimo_pch_core};${_tavimo_pch_windows};${_tavimo_pch_test}")
  endif()
  _tavimo_buildable_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    if(target MATCHES "^tavimo_pch_")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    if(own)
      continue()
    endif()
    _tavimo_pch_reaches(${target} Qt6::Widgets windows)
    set(test FALSE)
    if(TARGET GTest::gtest)
      _tavimo_pch_reaches(${target} GTest::gtest test)
    endif()
    _tavimo_pch_reaches(${target} Qt6::Core core)
    if(NOT core)
      continue()  # no Qt at all: nothing worth sharing
    endif()
    set(donor tavimo_pch)
    if(test)
      string(APPEND donor _test)
    endif()
    if(windows)
      string(APPEND donor _windows)
    else()
      string(APPEND donor _core)
    endif()
    set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${donor})
    add_dependencies(${target} ${donor})
  endforeach()
endfunction()
