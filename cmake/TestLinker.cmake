# SPDX-License-Identifier: GPL-3.0-or-later
# The test and benchmark programs link with lld where the compiler can use it
# (Debian's lld, which scripts/install-deps.sh installs): bfd took three times
# as long over the seventy-odd of them a build links. The programs that are
# installed keep the system's linker. The Windows build keeps its own too.
set(GRV_TEST_LINK_OPTIONS)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld GRV_HAVE_LLD)
    if(GRV_HAVE_LLD)
        set(GRV_TEST_LINK_OPTIONS -fuse-ld=lld)
    endif()
endif()
