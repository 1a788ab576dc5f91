// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/system_memory.h"

#include <windows.h>

quint64 systemTotalMemory() {
    // The Ex form: the plain one stops at 4 GiB.
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : 0;
}
