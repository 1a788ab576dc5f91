// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct CatalogueEntry;

// The five tabs of the video page as presets name them ("General", "Engine",
// "Lighting", "Caches", "Other"), each with the catalogue controls it holds.
struct VideoPage {
    QString name;
    QStringList controls;
};

const std::vector<VideoPage>& videoPages();
QStringList videoPageNames();

// The video page holding the entry, or nullptr for an option of another page.
const VideoPage* videoPageOf(const CatalogueEntry& entry);
