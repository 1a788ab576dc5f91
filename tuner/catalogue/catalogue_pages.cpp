// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_pages.h"

#include "catalogue/options_catalogue.h"

#include <utility>

// The presets' names of the video tabs; what each holds is the catalogue's.
const std::vector<VideoPage>& videoPages() {
    static const std::vector<VideoPage> pages = [] {
        const std::pair<const char*, OptionTab> named[] = {
            {"General", OptionTab::VideoGeneral},   {"Engine", OptionTab::VideoEngine},
            {"Lighting", OptionTab::VideoLighting}, {"Caches", OptionTab::VideoCaches},
            {"Other", OptionTab::VideoOther},
        };
        std::vector<VideoPage> built;
        for (const auto& [name, tab] : named) {
            VideoPage page{QString::fromLatin1(name), {}};
            for (const CatalogueEntry* entry : entriesOn(tab))
                page.controls.append(entry->control);
            built.push_back(page);
        }
        return built;
    }();
    return pages;
}

QStringList videoPageNames() {
    QStringList names;
    for (const VideoPage& page : videoPages())
        names.append(page.name);
    return names;
}

const VideoPage* videoPageOf(const CatalogueEntry& entry) {
    for (const VideoPage& page : videoPages()) {
        if (page.controls.contains(entry.control))
            return &page;
    }
    return nullptr;
}
