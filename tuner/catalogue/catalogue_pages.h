// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/options_catalogue.h"

#include <QString>
#include <QStringList>
#include <vector>

// Where the window shows a tab: the row of its page in the page list, its
// position among the page's tabs (-1: the page has no tabs) and its caption.
struct TabPlace {
    OptionTab tab;
    int pageRow;
    int position;
    QString caption;
};
const TabPlace& tabPlace(OptionTab tab);
// A tab's caption as the window shows it, in the language installed.
QString tabCaption(OptionTab tab);
// The tabs of the page in the list's row, in the order it shows them.
std::vector<OptionTab> tabsOfPage(int pageRow);

// The five tabs of the video page as presets name them ("General", "Engine",
// "Lighting", "Caches", "Other"; the preset window shows them translated),
// each with its caption in the window and the catalogue controls it holds.
struct VideoPage {
    QString name;
    QString caption;
    OptionTab tab;
    QStringList controls;
};

const std::vector<VideoPage>& videoPages();
QStringList videoPageNames();
// The page of a video tab.
const VideoPage& videoPage(OptionTab tab);

// The video page holding the entry, or nullptr for an option of another page.
const VideoPage* videoPageOf(const CatalogueEntry& entry);
