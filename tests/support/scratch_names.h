// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

// The scratch files a killed write leaves, named as atomic_file.h says, for
// fixtures of the clean-up.
namespace scratch_names {

// The id of a process that has ended (a child made and reaped for it).
qint64 endedProcessId();

// ".<target>.grv-tmp-<pid>-<random>", the name of a plain replace's file.
QByteArray plain(const QByteArray& target, qint64 pid, const QByteArray& random = "0123abcd");

// The same with "-<digest>-<digest>": a conditional replace's file, named
// before its swap. Each digest is the first 12 hex digits of the SHA-256.
QByteArray swap(const QByteArray& target, qint64 pid, const QByteArray& expected,
                const QByteArray& placed, const QByteArray& random = "0123abcd");

} // namespace scratch_names
