# grv_program(NAME HELP help.htm SOURCES ... LIBS ...)
# Builds a program into the shared program folder and puts its help page beside it.
function(grv_program name)
    cmake_parse_arguments(ARG "" "HELP" "SOURCES;LIBS" ${ARGN})
    qt_add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GRV_PROGRAM_DIR})
    if(ARG_HELP)
        get_filename_component(help_name ${ARG_HELP} NAME)
        add_custom_command(TARGET ${name} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E copy_if_different
                    ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_HELP} ${GRV_PROGRAM_DIR}/${help_name})
    endif()
endfunction()
