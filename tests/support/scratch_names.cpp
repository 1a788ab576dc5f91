// SPDX-License-Identifier: GPL-3.0-or-later
// The names themselves, the same on both systems; the ended process is each
// system's own.
#include "scratch_names.h"

#include <QCryptographicHash>

namespace scratch_names {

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
