// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_restart.h"

#include "login_manager_reboot.h"

std::optional<QString> requestSystemRestart() {
    return requestLoginManagerReboot();
}
