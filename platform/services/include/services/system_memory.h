// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QByteArray>
#include <QtGlobal>

// Total physical memory in bytes, as a 64-bit count (no 32-bit wrap-around).
quint64 systemTotalMemory();

// The kernel's figures turned into bytes: sysinfo's total in units of
// unitSize bytes, or the MemTotal line of /proc/meminfo (in kB).
quint64 memoryBytesFromUnits(quint64 units, quint64 unitSize);
std::optional<quint64> memoryBytesFromMeminfo(const QByteArray& meminfo);
