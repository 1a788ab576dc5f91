# SPDX-License-Identifier: GPL-3.0-or-later
# grv_add_images(TARGET NAME PREFIX /prefix FILES icons/a.svg ...)
# Puts a program's SVG drawings into its resources. On Windows, whose Qt has
# no QtSvg, each drawing is rendered at build time, by the build machine's
# grv_render_images (GRV_HOST_TOOLS), into PNG images of the sizes
# svg_images_windows.cpp looks for, under the drawing's own name.
function(grv_add_images target name)
    cmake_parse_arguments(ARG "" "PREFIX" "FILES" ${ARGN})
    if(NOT WIN32)
        qt_add_resources(${target} ${name} PREFIX ${ARG_PREFIX} FILES ${ARG_FILES})
        return()
    endif()
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set(sizes 16 20 24 32 33 40 41 48 64 96 128 256)
    set(images)
    set(drawings)
    foreach(file ${ARG_FILES})
        list(APPEND drawings ${CMAKE_CURRENT_SOURCE_DIR}/${file})
        foreach(size ${sizes})
            list(APPEND images ${out}/${file}.${size}.png)
        endforeach()
    endforeach()
    add_custom_command(OUTPUT ${images}
        COMMAND ${GRV_HOST_TOOLS}/grv_render_images png ${out} ${CMAKE_CURRENT_SOURCE_DIR}
                ${drawings}
        DEPENDS ${drawings}
        COMMENT "Rendering the drawings of ${name}"
        VERBATIM)
    qt_add_resources(${target} ${name} PREFIX ${ARG_PREFIX} BASE ${out} FILES ${images})
endfunction()

# grv_program_icon(TARGET drawing.svg): the program file's own icon on Windows.
function(grv_program_icon target drawing)
    if(NOT WIN32)
        return()
    endif()
    set(ico ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_icon.rc)
    add_custom_command(OUTPUT ${ico}
        COMMAND ${GRV_HOST_TOOLS}/grv_render_images ico ${CMAKE_CURRENT_SOURCE_DIR}/${drawing} ${ico}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${drawing}
        COMMENT "Rendering ${target}.ico"
        VERBATIM)
    file(WRITE ${rc} "1 ICON \"${ico}\"\n")
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
    target_sources(${target} PRIVATE ${rc})
endfunction()
