// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/sound_configuration_page.h"

#include "catalogue/catalogue_binding.h"
#include "catalogue/catalogue_pages.h"
#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"
#include "pages/page_builder.h"

#include "services/error_handler.h"
#include "widgets/button_tabs.h"
#include "widgets/range_slider.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A volume slider between its caption and its read-out label; the marks
// "Off" and "Max" stand over the sliders' ends (see addVolumeMarks).
RangeSlider* addVolumeRow(QGridLayout* grid, const QString& control, QLabel** readOut,
                          QWidget* parent) {
    const CatalogueEntry& entry = requireCatalogueEntry(control);
    // The cast is unchecked: control must name an entry whose created widget is a RangeSlider.
    auto* slider = static_cast<RangeSlider*>(createCatalogueControl(entry, parent));
    // The marks stand in row 0, so the three sliders land in rows 1, 2 and 3 in the order they are
    // added.
    const int row = grid->rowCount();
    auto* caption = new QLabel(shownCaption(entry), parent);
    caption->setBuddy(slider);
    grid->addWidget(caption, row, 0);
    grid->addWidget(slider, row, 1);
    *readOut = new QLabel(QStringLiteral("0"), parent);
    (*readOut)->setMinimumWidth(24);
    grid->addWidget(*readOut, row, 2);
    return slider;
}

// The marks share column 1 with the sliders, and the stretch between them pushes each to its own
// end.
void addVolumeMarks(QGridLayout* grid, QWidget* parent) {
    auto* marks = new QHBoxLayout;
    marks->setContentsMargins(0, 0, 0, 0);
    marks->addWidget(new QLabel(SoundConfigurationPage::tr("Off"), parent));
    marks->addStretch();
    marks->addWidget(new QLabel(SoundConfigurationPage::tr("Max"), parent));
    grid->addLayout(marks, 0, 1);
}

} // namespace

// Only lays out the tabs and the reset button; the sliders follow no values and the read-outs stay
// at "0" until bind() runs.
SoundConfigurationPage::SoundConfigurationPage(const PageContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context) {
    QVBoxLayout* layout = pages::pageLayout(*this);
    soundTabs_ = new ButtonTabs(this);
    soundTabs_->setObjectName(QStringLiteral("tabsSound"));
    soundTabs_->addTab(buildSoundConfigurationTab(), tabCaption(OptionTab::SoundConfiguration));

    QVBoxLayout* cacheLayout = nullptr;
    QWidget* cache = pages::makePage(nullptr, &cacheLayout);
    pages::addCatalogueRows(cacheLayout, OptionTab::SoundCache, cache);
    cacheLayout->addStretch();
    soundTabs_->addTab(cache, tabCaption(OptionTab::SoundCache));

    QVBoxLayout* talkLayout = nullptr;
    QWidget* talk = pages::makePage(nullptr, &talkLayout);
    // The -1 leaves the row spacing to the style, and false gives the caption column no stretch.
    // Both touch only rows outside a group, as addGroup sets its own.
    pages::addCatalogueRows(talkLayout, OptionTab::SoundConversation, talk, {-1, false});
    talkLayout->addStretch();
    soundTabs_->addTab(talk, tabCaption(OptionTab::SoundConversation));

    layout->addWidget(soundTabs_);
    // One for the page: its three tabs are short, and the row under them is free.
    layout->addWidget(resetButton(context_, tabsOfPage(tabPlace(OptionTab::SoundCache).pageRow),
                                  tr("this page"), this),
                      0, Qt::AlignRight);
}

QWidget* SoundConfigurationPage::buildSoundConfigurationTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);
    pages::addCatalogueRows(layout, OptionTab::SoundConfiguration, tab, {1, true});

    auto* volumes = new QGridLayout;
    volumes->setVerticalSpacing(0);
    // The slider column takes all the spare width, so captions and read-outs keep to what they
    // need.
    volumes->setColumnStretch(1, 1);
    layout->addLayout(volumes);
    addVolumeMarks(volumes, tab);
    tbMaster = addVolumeRow(volumes, QStringLiteral("tbMaster"), &lblMaster, tab);
    tbMusic = addVolumeRow(volumes, QStringLiteral("tbMusic"), &lblMusic, tab);
    tbSpeech = addVolumeRow(volumes, QStringLiteral("tbSpeech"), &lblSpeech, tab);
    // addVolumeRow leaves the read-outs unnamed, so they get their object names here.
    lblMaster->setObjectName(QStringLiteral("lblMaster"));
    lblMusic->setObjectName(QStringLiteral("lblMusic"));
    lblSpeech->setObjectName(QStringLiteral("lblSpeech"));
    layout->addStretch();
    return tab;
}

// Values are bound first, then each slider is connected and shown once.
void SoundConfigurationPage::bind() {
    // One tab is enough to find the page: its pageRow yields all the tabs to bind.
    CatalogueBinding::of(context_.form)
        .bindTabs(*this, tabsOfPage(tabPlace(OptionTab::SoundConfiguration).pageRow));
    for (RangeSlider* slider : {tbMaster, tbMusic, tbSpeech}) {
        connect(slider, &QSlider::valueChanged, &context_.form,
                guarded(context_.services, [this, slider] { tbMasterChange(slider); }));
        // A value set during binding came before the connection and was not heard, so each slider
        // is brought up to date by hand.
        tbMasterChange(slider);
    }
}

// Serves all three sliders. It renews every read-out but only the changed slider's selection,
// which is why bind() calls it once for each.
void SoundConfigurationPage::tbMasterChange(RangeSlider* changed) {
    // The selected span runs from 0 to the position: at 70 it covers 0 to 70.
    changed->setSelection(0, changed->value());
    // What a save writes: the position, or a volume of its own the slider
    // cannot reach ("150"), until the player moves it.
    const auto readOut = [](const RangeSlider* slider) {
        // The slider's object name is the key to its catalogue entry, so renaming a slider breaks
        // the lookup. An empty list of texts shows as an empty read-out.
        return savedTexts(requireCatalogueEntry(slider->objectName()), *slider).value(0);
    };
    lblMaster->setText(readOut(tbMaster));
    lblMusic->setText(readOut(tbMusic));
    lblSpeech->setText(readOut(tbSpeech));
}
