# SPDX-License-Identifier: GPL-3.0-or-later
# Address and undefined-behaviour sanitizers (GRV_SANITIZE)
#
# GRV_SANITIZE instruments everything this project builds; the test run under it
# fails on the first report (no recovery from undefined behaviour).
# GRV_FUZZ (declared in tests/fuzz) needs the same sanitizers plus coverage
# instrumentation of the code under fuzzing, so it is handled here as well:
# the options must be in place before the platform libraries are defined.
option(GRV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(GRV_SANITIZE OR GRV_FUZZ)
    set(GRV_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
                            -fno-sanitize-recover=undefined)
    add_compile_options(${GRV_SANITIZER_FLAGS})
    add_link_options(${GRV_SANITIZER_FLAGS})
endif()

# The sanitizers' reports need line tables only, and -O1 is the level they are
# made for; this build is for checking, so assertions stay on. A third less
# compile time than -O2 -g, which the suite's run on two cores feels.
if(GRV_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -g1")
    set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1")
endif()

if(GRV_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "GRV_FUZZ needs clang (libFuzzer): configure with CC=clang CXX=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
