// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/handler_lifetime.h"

#include <QObject>

// Walks the whole tree below owner, grandchildren included, and cuts the connections that have
// owner as receiver; those between other objects stay.
void disconnectChildren(QObject& owner) {
    for (QObject* child : owner.findChildren<QObject*>())
        QObject::disconnect(child, nullptr, &owner, nullptr);
}
