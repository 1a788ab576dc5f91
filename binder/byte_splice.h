// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QByteArray>

// What one edit changed in a file: the bytes it replaced and the bytes it put
// in their place, between the parts it left alone. An edit touches a line or
// two, so this is small however large the file is.
class ByteSplice {
public:
    static ByteSplice between(const QByteArray& before, const QByteArray& after);

    bool isEmpty() const { return removed_ == inserted_; }
    // The bytes before the edit, made from the bytes it left; nullopt when
    // after is not what the edit left.
    std::optional<QByteArray> undo(const QByteArray& after) const;

private:
    qsizetype offset_ = 0;
    qsizetype afterSize_ = 0;
    QByteArray removed_;
    QByteArray inserted_;
};
