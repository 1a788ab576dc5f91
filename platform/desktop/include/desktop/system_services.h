// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The services of the system the program was built for.
#include <QtGlobal>
#ifdef Q_OS_WIN
#include "desktop/windows_system_services.h"
using SystemServices = WindowsSystemServices;
#else
#include "desktop/linux_services.h"
using SystemServices = LinuxServices;
#endif
