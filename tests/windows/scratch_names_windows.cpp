// SPDX-License-Identifier: GPL-3.0-or-later
// The scratch names the tests make, as the Windows replace names them.
#include "scratch_names.h"

#include <QCryptographicHash>

namespace scratch_names {

// Windows' process ids are multiples of four: this one is no process.
qint64 endedProcessId() {
    return 999999;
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
