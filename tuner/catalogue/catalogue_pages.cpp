// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_pages.h"

#include "profile/app_error.h"

// The presets' names and the window's captions of the video tabs; what each
// holds is the catalogue's.
const std::vector<VideoPage>& videoPages() {
    static const std::vector<VideoPage> pages = [] {
        struct Named {
            const char* name;
            const char* caption;
            OptionTab tab;
        };
        const Named named[] = {
            {"General", "General", OptionTab::VideoGeneral},
            {"Engine", "Engine options", OptionTab::VideoEngine},
            {"Lighting", "Lighting", OptionTab::VideoLighting},
            {"Caches", "Caches", OptionTab::VideoCaches},
            {"Other", "Other", OptionTab::VideoOther},
        };
        std::vector<VideoPage> built;
        for (const auto& [name, caption, tab] : named) {
            VideoPage page{QString::fromLatin1(name), QString::fromLatin1(caption), tab, {}};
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

const VideoPage& videoPage(OptionTab tab) {
    for (const VideoPage& page : videoPages()) {
        if (page.tab == tab)
            return page;
    }
    throw AppError(QStringLiteral("No video tab %1").arg(int(tab)));
}

const VideoPage* videoPageOf(const CatalogueEntry& entry) {
    for (const VideoPage& page : videoPages()) {
        if (page.controls.contains(entry.control))
            return &page;
    }
    return nullptr;
}
