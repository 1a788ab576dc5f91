# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers: the Qt and standard headers most sources include,
# parsed once a build instead of once a source (they were half of a library
# source's compile and a third of a test's). Each is built by one target and
# reused by the targets above it. GCC takes one only where every definition it
# was built with is defined alike (-Winvalid-pch says when not, an error in the
# dev build), so each belongs to the lowest target whose definitions the
# others share:
#   grv_profile       QtCore's headers: grv_profile, grv_services, benchmarks
#   grv_desktop       the widgets' too: the libraries with windows, programs
#   grv_test_support  Qt Test's too: the test programs
# They hold system headers only. A source or header that forgets to include
# one of them still compiles with it in front: the libraries' headers are
# compiled alone in the dev build too (cmake/HeaderCheck.cmake), and
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds the sources as written.
set(GRV_CORE_HEADERS
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QList> <QString> <QStringList>
    <functional> <map> <memory> <optional> <vector>)
set(GRV_WIDGET_HEADERS ${GRV_CORE_HEADERS}
    <QDialog> <QIcon> <QLabel> <QListWidget> <QObject> <QPointer> <QPushButton> <QWidget>)
set(GRV_TEST_HEADERS ${GRV_WIDGET_HEADERS}
    <QTest> <QApplication> <QAccessible> <QComboBox> <QLineEdit> <QProcess> <QTemporaryDir>
    <QTimer>)

# grv_use_precompiled_header(TARGET OWNER): TARGET compiles with OWNER's header
# (or is OWNER). For targets whose sources include moc's output themselves (the
# tests and their support, the benchmarks, the programs): moc's own file for
# them is empty and would only pay for loading the header.
function(grv_use_precompiled_header target owner)
    if(NOT target STREQUAL owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Qt's QT_TESTCASE_BUILDDIR and QT_TESTCASE_SOURCEDIR differ from folder to
# folder, so the tests' header would be valid in one folder only. They serve
# QFINDTESTDATA alone, which no test uses: the data comes through GRV_TEST_DATA.
get_target_property(qt_test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
if(qt_test_definitions)
    list(FILTER qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_")
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${qt_test_definitions}")
endif()
