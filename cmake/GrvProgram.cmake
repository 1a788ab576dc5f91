# SPDX-License-Identifier: GPL-3.0-or-later
# grv_program(NAME HELP help.htm SOURCES ... LIBS ...)
# Builds a program into the shared program folder and puts its help page beside
# it, copied again whenever the page changes.
function(grv_program name)
    cmake_parse_arguments(ARG "" "HELP" "SOURCES;LIBS" ${ARGN})
    qt_add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GRV_PROGRAM_DIR})
    if(ARG_HELP)
        get_filename_component(help_name ${ARG_HELP} NAME)
        set(help_page ${GRV_PROGRAM_DIR}/${help_name})
        add_custom_command(OUTPUT ${help_page}
            COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_HELP} ${help_page}
            DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_HELP})
        add_custom_target(${name}_help ALL DEPENDS ${help_page})
        add_dependencies(${name} ${name}_help)
    endif()
endfunction()
