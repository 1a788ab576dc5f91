// SPDX-License-Identifier: GPL-3.0-or-later
#include "process_state.h"

#include <QFile>
#include <sys/syscall.h>

bool waitsInEventLoop(qint64 pid) {
    // The first field is the number of the call the thread is blocked in, or
    // "running".
    QFile file(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool isNumber = false;
    const long call = file.readLine().split(' ').value(0).toLong(&isNumber);
    return isNumber && (call == SYS_poll || call == SYS_ppoll);
}
