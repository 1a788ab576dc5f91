# SPDX-License-Identifier: GPL-3.0-or-later
# grv_program(NAME HELP help.htm [FRAGMENTS fragment.htm ...] SOURCES ... LIBS ...)
# Builds a program into the shared program folder and writes its help page
# beside it, again whenever the page or one of its fragments changes. Each
# fragment goes in at its marker line in the page (cmake/build_help_page.cmake
# says how); a relative fragment is one of the shared parts in help/, an
# absolute one may be a file another command of the same folder generates.
function(grv_program name)
    cmake_parse_arguments(ARG "" "HELP" "SOURCES;LIBS;FRAGMENTS" ${ARGN})
    qt_add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    # Every program has windows (cmake/PrecompiledHeaders.cmake).
    grv_use_precompiled_header(${name} grv_desktop)
    # A windowed program on Windows: no console window of its own.
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GRV_PROGRAM_DIR}
        WIN32_EXECUTABLE ON)
    if(ARG_HELP)
        get_filename_component(help_name ${ARG_HELP} NAME)
        set(help_page ${GRV_PROGRAM_DIR}/${help_name})
        set(fragments)
        foreach(fragment ${ARG_FRAGMENTS})
            cmake_path(ABSOLUTE_PATH fragment BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/help)
            list(APPEND fragments ${fragment})
        endforeach()
        string(JOIN "|" fragment_arg ${fragments})
        add_custom_command(OUTPUT ${help_page}
            COMMAND ${CMAKE_COMMAND} -DPAGE=${CMAKE_CURRENT_SOURCE_DIR}/${ARG_HELP}
                    -DOUTPUT=${help_page} -DFRAGMENTS=${fragment_arg}
                    -P ${PROJECT_SOURCE_DIR}/cmake/build_help_page.cmake
            DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_HELP} ${fragments}
                    ${PROJECT_SOURCE_DIR}/cmake/build_help_page.cmake
            COMMENT "Writing ${help_name}"
            VERBATIM)
        add_custom_target(${name}_help ALL DEPENDS ${help_page})
        add_dependencies(${name} ${name}_help)
    endif()
endfunction()
