// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/system_memory.h"

#include <QFile>
#include <QList>
#include <sys/sysinfo.h>

// Finds the machine's total memory in bytes. The figure comes from sysinfo, scaled by its unit
// size; when that call fails, the MemTotal line of /proc/meminfo is parsed instead. A result of 0
// means that no figure could be had.
quint64 memoryBytesFromUnits(quint64 units, quint64 unitSize) {
    // Old kernels report a unit size of 0, meaning bytes.
    return units * (unitSize == 0 ? 1 : unitSize);
}

std::optional<quint64> memoryBytesFromMeminfo(const QByteArray& meminfo) {
    for (const QByteArray& line : meminfo.split('\n')) {
        if (!line.startsWith("MemTotal:"))
            continue;
        const QList<QByteArray> words = line.mid(9).simplified().split(' ');
        bool ok = false;
        // "MemTotal: 16384 kB" gives 16384 here and 16777216 in the end; with nothing after the
        // colon the conversion fails.
        const quint64 kilobytes = words.value(0).toULongLong(&ok);
        if (!ok)
            return std::nullopt;
        return kilobytes * 1024;
    }
    return std::nullopt;
}

quint64 systemTotalMemory() {
    struct sysinfo info {};
    if (sysinfo(&info) == 0)
        return memoryBytesFromUnits(info.totalram, info.mem_unit);
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly))
        return memoryBytesFromMeminfo(meminfo.readAll()).value_or(0);
    return 0;
}
