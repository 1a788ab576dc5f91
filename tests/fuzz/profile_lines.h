// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A profile file cut into its lines, byte for byte, as the fuzz target compares
// it before and after an operation. A UTF-16LE file (FF FE) is cut at its
// two-byte line ends; any other file at its bytes. Text is decoded as the
// profile layer does: Windows-1252, or UTF-8 after its mark or when asked. The byte-order mark is
// kept apart, so a file holding only a mark has no lines.
struct ProfileLines {
    enum class Kind { Bytes, Utf8, Utf16 };

    Kind kind = Kind::Bytes;
    QByteArray mark;
    // The lone byte a UTF-16 file of odd length ends in: no code unit, so it
    // belongs to no line and must stay the file's last byte.
    QByteArray tail;
    // Each line with its own line end (none on a last line without one).
    QList<QByteArray> lines;

    static ProfileLines split(const QByteArray& bytes, bool unmarkedUtf8);

    // The line without its line end.
    QByteArray body(const QByteArray& line) const;
    // The line end of a line ("" for a last line without one).
    QByteArray ending(const QByteArray& line) const;
    // The line's text without its line end, decoded as the file is.
    QString text(const QByteArray& line) const;
    // The key a line holds: its text before the first "=", without the
    // blanks around it ("" when it has no "=").
    QString keyOf(const QByteArray& line) const;
    // An ASCII character as the file encodes it.
    QByteArray unitOf(char c) const;
    // The bytes of a line up to and including its first "=" ("" when none).
    QByteArray upToEquals(const QByteArray& line) const;
};
