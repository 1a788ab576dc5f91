// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What an option does, as its catalogue row explains it: the tooltips, the
// descriptions, the search and the help page's table of options all read it.

// The text for a control, or an empty text when it has none.
QString optionHelp(const QString& control);

// The help page's table of options, written into the page at build time: one
// row per option, its caption as the window shows it and its text.
QString optionHelpTable();
