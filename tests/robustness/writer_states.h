// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

// The states a profile file goes through while robust_writer rewrites it.
// State 0 is the fixture as written; state n >= 1 has the value of [Data]
// "value" replaced by payloadValue(n). Every other byte is the fixture's, so a
// state can be recognised, and a torn or mixed file cannot pass for one.
namespace writer_states {

inline constexpr char section[] = "Data";
inline constexpr char key[] = "value";

// The file before any write: Windows-1252, CRLF, a comment, odd spacing and
// no newline at the end.
QByteArray fixture();

// The value written in state n: its number at both ends around a filler whose
// length varies from a hundred bytes to tens of kilobytes, so the file grows
// and shrinks between writes.
QString payloadValue(qint64 n);

// The exact bytes of state n.
QByteArray fileBytes(qint64 n);

// Which state the bytes are, or nothing when they are no state at all.
std::optional<qint64> stateOf(const QByteArray& bytes);

// The state a value read through ProfileFile belongs to.
std::optional<qint64> stateOfValue(const QString& value);

} // namespace writer_states
