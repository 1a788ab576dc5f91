// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_pages.h"

#include "profile/app_error.h"

#include <QCoreApplication>

namespace {

// Keeps the fixed table of option tabs and answers lookups on it: by tab, by page row, and for the
// video tabs by preset name or catalogue entry. Captions and names are stored as untranslated
// source texts, and tabCaption translates a caption only when asked. The video pages are derived
// once from this table and the catalogue's entries. Both tables are function statics, built on
// first use and not changed afterwards, so references and pointers into them stay valid.
const std::vector<TabPlace>& tabPlaces() {
    constexpr int videoRow = 2;
    constexpr int soundRow = 3;
    constexpr int keyboardRow = 4;
    static const std::vector<TabPlace> places = {
        {OptionTab::VideoGeneral, videoRow, 0,
         QString::fromLatin1(QT_TRANSLATE_NOOP("OptionTabs", "General"))},
        {OptionTab::VideoEngine, videoRow, 1,
         QString::fromLatin1(QT_TRANSLATE_NOOP("OptionTabs", "Engine options"))},
        {OptionTab::VideoLighting, videoRow, 2,
         QString::fromLatin1(QT_TRANSLATE_NOOP("OptionTabs", "Lighting"))},
        {OptionTab::VideoCaches, videoRow, 3,
         QString::fromLatin1(QT_TRANSLATE_NOOP("OptionTabs", "Caches"))},
        {OptionTab::VideoOther, videoRow, 4,
         QString::fromLatin1(QT_TRANSLATE_NOOP("OptionTabs", "Other"))},
        {OptionTab::SoundConfiguration, soundRow, 0,
         QString::fromLatin1(QT_TRANSLATE_NOOP("OptionTabs", "Configuration"))},
        {OptionTab::SoundCache, soundRow, 1,
         QString::fromLatin1(QT_TRANSLATE_NOOP("OptionTabs", "Sound cache"))},
        {OptionTab::SoundConversation, soundRow, 2,
         QString::fromLatin1(QT_TRANSLATE_NOOP("OptionTabs", "Conversation"))},
        {OptionTab::Keyboard, keyboardRow, -1, QString()},
    };
    return places;
}

} // namespace

const TabPlace& tabPlace(OptionTab tab) {
    for (const TabPlace& place : tabPlaces()) {
        if (place.tab == tab)
            return place;
    }
    // Reached only by a tab that has no row in tabPlaces, so a new OptionTab value needs a row
    // there before it is looked up.
    throw AppError(QStringLiteral("No tab %1").arg(int(tab)));
}

QString tabCaption(OptionTab tab) {
    // Looked up on each call, so the result follows the translators installed at that moment. The
    // context must match the one the captions are marked with in the table.
    return QCoreApplication::translate("OptionTabs", tabPlace(tab).caption.toUtf8().constData());
}

// Tabs come in table order; row 2 gives the five video tabs from VideoGeneral to VideoOther, and a
// row without tabs gives an empty list.
std::vector<OptionTab> tabsOfPage(int pageRow) {
    std::vector<OptionTab> tabs;
    for (const TabPlace& place : tabPlaces()) {
        if (place.pageRow == pageRow)
            tabs.push_back(place.tab);
    }
    return tabs;
}

// The presets' names of the video tabs; their captions are the window's and
// what each holds is the catalogue's.
const std::vector<VideoPage>& videoPages() {
    static const std::vector<VideoPage> pages = [] {
        const std::pair<const char*, OptionTab> named[] = {
            {QT_TRANSLATE_NOOP("VideoPages", "General"), OptionTab::VideoGeneral},
            {QT_TRANSLATE_NOOP("VideoPages", "Engine"), OptionTab::VideoEngine},
            {QT_TRANSLATE_NOOP("VideoPages", "Lighting"), OptionTab::VideoLighting},
            {QT_TRANSLATE_NOOP("VideoPages", "Caches"), OptionTab::VideoCaches},
            {QT_TRANSLATE_NOOP("VideoPages", "Other"), OptionTab::VideoOther},
        };
        std::vector<VideoPage> built;
        for (const auto& [name, tab] : named) {
            // Name and caption can differ: VideoEngine is "Engine" to presets but "Engine options"
            // as a caption.
            VideoPage page{QString::fromLatin1(name), tabPlace(tab).caption, tab, {}};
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

// Matches by control name, not by the entry's address; null means that no video page lists the
// control, so callers must check.
const VideoPage* videoPageOf(const CatalogueEntry& entry) {
    for (const VideoPage& page : videoPages()) {
        if (page.controls.contains(entry.control))
            return &page;
    }
    return nullptr;
}
