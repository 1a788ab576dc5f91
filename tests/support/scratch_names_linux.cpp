// SPDX-License-Identifier: GPL-3.0-or-later
#include "scratch_names.h"

#include <QtGlobal>

#include <sys/wait.h>
#include <unistd.h>

namespace scratch_names {

// Forks a child that exits at once and reaps it, so the id belonged to a process now gone.
qint64 endedProcessId() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    if (child < 0)
        qFatal("scratch_names: cannot fork");
    waitpid(child, nullptr, 0);
    return child;
}

} // namespace scratch_names
