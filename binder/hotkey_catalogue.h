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
// A group's caption as the window shows it, in the language installed; the
// captions above and the header rows stay English, as they are matched.
QString shownGroupCaption(const QString& caption);
// A header row's group name as the window shows it (">MOVEMENT": "MOVEMENT").
QString shownHeader(const QString& row);

bool isHeaderRow(const QString& row);

// The header row of the group a section's bindings belong to: the group
// most of its actions are in, the section's own name deciding a tie (the
// group whose caption is that name or begins with it: "Camera" for CAMERA
// CONTROL), then the catalogue's order; for a section with none of the
// catalogue's actions, the group its name gives. -1 when none fits. Actions
// match without regard to case or surrounding blanks.
int groupRowFor(const QString& section, const QStringList& actions);

// Lower case as the keymap files use it: only the letters A to Z change.
QString lowerAscii(const QString& text);

} // namespace HotkeyCatalogue
