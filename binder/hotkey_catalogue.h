// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The two fixed catalogues of the keymap editor.
namespace HotkeyCatalogue {

// The rows of the key list, in order (85).
const QStringList& keyNames();

// The rows of the action list (93): group headers ">NAME" and, under each,
// its actions with one leading blank. Duplicate rows are part of the list.
const QStringList& actionRows();

// The captions of the group menu, in the order of the headers.
const QStringList& groupCaptions();

bool isHeaderRow(const QString& row);

// Lower case as the keymap files use it: only the letters A to Z change.
QString lowerAscii(const QString& text);

} // namespace HotkeyCatalogue
