# SPDX-License-Identifier: GPL-3.0-or-later
# grv_check_headers(TARGET ...): each header listed among a library's sources
# is compiled alone, in a source of its own that includes nothing else, without
# a precompiled header. With the precompiled headers in front of every other
# source (cmake/PrecompiledHeaders.cmake), a header that forgets one of their
# includes would still compile there; here it fails. The dev preset turns it
# on (GRV_CHECK_HEADERS).
function(grv_check_headers)
    foreach(target ${ARGN})
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        get_target_property(include_dirs ${target} INCLUDE_DIRECTORIES)
        get_target_property(libraries ${target} LINK_LIBRARIES)
        set(checks)
        foreach(header ${sources})
            if(NOT header MATCHES "\\.h$")
                continue()
            endif()
            cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${source_dir})
            cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE name)
            set(check ${CMAKE_BINARY_DIR}/header-check/${name}.cpp)
            file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${header}\"\n" @ONLY)
            list(APPEND checks ${check})
        endforeach()
        if(NOT checks)
            continue()
        endif()
        add_library(${target}_headers OBJECT ${checks})
        set_target_properties(${target}_headers PROPERTIES
            AUTOMOC OFF AUTOUIC OFF AUTORCC OFF DISABLE_PRECOMPILE_HEADERS ON)
        target_include_directories(${target}_headers PRIVATE ${include_dirs})
        # For the include paths of what the library uses; a folder's own
        # imported targets (PkgConfig's) are not seen from here, nor needed:
        # the headers include none of theirs.
        foreach(library ${libraries})
            if(TARGET ${library})
                target_link_libraries(${target}_headers PRIVATE ${library})
            endif()
        endforeach()
    endforeach()
endfunction()
