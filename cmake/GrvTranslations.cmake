# SPDX-License-Identifier: GPL-3.0-or-later
# grv_fresh_catalogues(TARGET SOURCES ... TS_FILES ... OUTPUT_DIR dir)
# Writes into dir a copy of each .ts file brought up to date with the sources
# by lupdate (texts no source has are left out), again whenever a source or a
# catalogue changes; TARGET builds them. The committed catalogues are not
# touched.
function(grv_fresh_catalogues target)
    cmake_parse_arguments(ARG "" "OUTPUT_DIR" "SOURCES;TS_FILES" ${ARGN})
    set(list_file ${ARG_OUTPUT_DIR}/sources.lst)
    string(JOIN "\n" listed ${ARG_SOURCES})
    file(CONFIGURE OUTPUT ${list_file} CONTENT "${listed}\n")
    set(outputs)
    foreach(ts ${ARG_TS_FILES})
        get_filename_component(name ${ts} NAME)
        set(fresh ${ARG_OUTPUT_DIR}/${name})
        add_custom_command(OUTPUT ${fresh}
            COMMAND ${CMAKE_COMMAND} -E copy ${ts} ${fresh}
            COMMAND Qt6::lupdate -silent -locations none -no-obsolete @${list_file} -ts ${fresh}
            DEPENDS ${ts} ${ARG_SOURCES} ${list_file} Qt6::lupdate
            COMMENT "Checking ${name} against the sources"
            VERBATIM)
        list(APPEND outputs ${fresh})
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
