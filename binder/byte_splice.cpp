// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_splice.h"

#include <algorithm>

// The common start is measured first, then the common end. From "a=1\n" to "a=12\n" head is 3 and
// tail 1, so nothing is removed and "2" is inserted at offset 3.
ByteSplice ByteSplice::between(const QByteArray& before, const QByteArray& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    // The limit keeps the tail off the head: "aa" to "aaa" gives head 2, tail 0.
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    ByteSplice splice;
    splice.offset_ = head;
    splice.afterSize_ = after.size();
    splice.removed_ = before.sliced(head, before.size() - head - tail);
    splice.inserted_ = after.sliced(head, after.size() - head - tail);
    return splice;
}

std::optional<QByteArray> ByteSplice::undo(const QByteArray& after) const {
    // The size is compared first, which keeps the slice within after.
    if (after.size() != afterSize_ ||
        QByteArrayView(after).sliced(offset_, inserted_.size()) != QByteArrayView(inserted_))
        return std::nullopt;
    QByteArray before = after;
    before.replace(offset_, inserted_.size(), removed_);
    return before;
}
