// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

// What each option of the catalogue does in the game and what raising or
// lowering it costs. The one source of these texts: the controls' tooltips and
// descriptions, the search and the help page's table of options all read it.
struct OptionHelp {
    const char* control; // the catalogue control it tells about
    const char* text;    // one or two sentences, UTF-8
};

// One text per catalogue entry, in catalogue order.
const std::vector<OptionHelp>& optionHelpTexts();
// The text for a control, or an empty text when it has none.
QString optionHelp(const QString& control);

// The help page's table of options, made from the texts above at build time:
// one row per option, its caption as the window shows it and its text.
QString optionHelpTable();
