// SPDX-License-Identifier: GPL-3.0-or-later
#include "scratch_names.h"

#include <QCryptographicHash>

#include <sys/wait.h>
#include <unistd.h>

namespace scratch_names {

qint64 endedProcessId() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    if (child < 0)
        qFatal("scratch_names: cannot fork");
    waitpid(child, nullptr, 0);
    return child;
}

QByteArray plain(const QByteArray& target, qint64 pid, const QByteArray& random) {
    return '.' + target + ".grv-tmp-" + QByteArray::number(pid) + '-' + random;
}

QByteArray swap(const QByteArray& target, qint64 pid, const QByteArray& expected,
                const QByteArray& placed, const QByteArray& random) {
    const auto digest = [](const QByteArray& bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(12);
    };
    return plain(target, pid, random) + '-' + digest(expected) + '-' + digest(placed);
}

} // namespace scratch_names
