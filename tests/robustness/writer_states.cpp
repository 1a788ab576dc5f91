// SPDX-License-Identifier: GPL-3.0-or-later
#include "writer_states.h"

namespace writer_states {
namespace {

// Builds and recognises file states that differ only in the bytes between two fixed blocks.
// fileBytes puts a value between fixedBefore and fixedAfter; stateOf cuts it out again and hands
// it to stateOfValue. Recognition reads a number from the value, then regenerates the whole
// payload and compares, so a matching number alone proves nothing.
const QByteArray fixedBefore = "; robustness fixture: every byte here must survive\r\n"
                               "[Game]\r\n"
                               "Name=Caf\xe9\r\n"
                               "\r\n"
                               "[Data]\r\n"
                               "value=";
const QByteArray initialValue = "initial";
const QByteArray fixedAfter = "\r\n"
                              "  spaced key =  kept as is  \r\n"
                              "\r\n"
                              "[Tail]\r\n"
                              "last=no newline at the end";

} // namespace

QByteArray fixture() {
    return fixedBefore + initialValue + fixedAfter;
}

QString payloadValue(qint64 n) {
    // n = 1 gives 8019 filler letters, n = 5 gives 39695, and n = 6 drops to 7614 because 47514
    // wraps at 40000.
    const qint64 length = 100 + (n * 7919) % 40000;
    const QString number = QString::number(n);
    return number + QLatin1Char(':') +
           QString(length, QLatin1Char(static_cast<char>('a' + n % 26))) + QLatin1Char(':') +
           number;
}

QByteArray fileBytes(qint64 n) {
    return fixedBefore + (n == 0 ? initialValue : payloadValue(n).toLatin1()) + fixedAfter;
}

std::optional<qint64> stateOfValue(const QString& value) {
    if (value == QLatin1String(initialValue))
        return 0;
    bool ok = false;
    const qint64 n = value.section(QLatin1Char(':'), 0, 0).toLongLong(&ok);
    // A value starting with 01: parses as 1 but fails the comparison.
    if (!ok || n < 1 || value != payloadValue(n))
        return std::nullopt;
    return n;
}

std::optional<qint64> stateOf(const QByteArray& bytes) {
    // The size check keeps the two blocks from overlapping, so the length passed to mid is never
    // negative.
    if (bytes.size() < fixedBefore.size() + fixedAfter.size() || !bytes.startsWith(fixedBefore) ||
        !bytes.endsWith(fixedAfter))
        return std::nullopt;
    const QByteArray value =
        bytes.mid(fixedBefore.size(), bytes.size() - fixedBefore.size() - fixedAfter.size());
    return stateOfValue(QString::fromLatin1(value));
}

} // namespace writer_states
