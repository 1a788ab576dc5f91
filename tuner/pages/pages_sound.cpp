// SPDX-License-Identifier: GPL-3.0-or-later
// Page 3 ("Sound configuration") and its three button-style tabs.

#include "catalogue/catalogue_pages.h"
#include "catalogue/options_catalogue.h"
#include "GRVTuner1.h"
#include "pages/page_builder.h"

#include "widgets/button_tabs.h"
#include "widgets/range_slider.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tuner {

namespace {

// A volume slider between its caption and its read-out label; the marks
// "Off" and "Max" stand over the sliders' ends (see addVolumeMarks).
RangeSlider* addVolumeRow(QGridLayout* grid, const QString& control, QLabel** readOut,
                          QWidget* parent) {
    const CatalogueEntry& entry = requireCatalogueEntry(control);
    // The cast is unchecked, so control must name an entry for which createCatalogueControl makes
    // a RangeSlider; with another kind of widget the behaviour is undefined.
    auto* slider = static_cast<RangeSlider*>(createCatalogueControl(entry, parent));
    // Rows stack in call order: with the marks in row 0, rowCount() gives 1 for tbMaster, 2 for
    // tbMusic and 3 for tbSpeech.
    const int row = grid->rowCount();
    auto* caption = new QLabel(entry.caption, parent);
    // The buddy lets a mnemonic in the caption move the focus to the slider.
    caption->setBuddy(slider);
    grid->addWidget(caption, row, 0);
    grid->addWidget(slider, row, 1);
    *readOut = new QLabel(QStringLiteral("0"), parent);
    (*readOut)->setMinimumWidth(24);
    grid->addWidget(*readOut, row, 2);
    return slider;
}

void addVolumeMarks(QGridLayout* grid, QWidget* parent) {
    auto* marks = new QHBoxLayout;
    marks->setContentsMargins(0, 0, 0, 0);
    marks->addWidget(new QLabel(QStringLiteral("Off"), parent));
    // The stretch takes the spare width and so drives the two marks to opposite ends.
    marks->addStretch();
    marks->addWidget(new QLabel(QStringLiteral("Max"), parent));
    // Column 1 is where addVolumeRow puts the sliders; in another column the marks would not line
    // up with them.
    grid->addLayout(marks, 0, 1);
}

} // namespace

// The tabs stand in the order of the addTab calls. The list given to resetButton has to name the
// same three tabs, as the button speaks for the whole page.
QWidget* frmGRV::buildSoundPage() {
    QVBoxLayout* layout = nullptr;
    QWidget* page = pages::makePage(Notebook1, &layout);
    soundTabs_ = new ButtonTabs(page);
    soundTabs_->setObjectName(QStringLiteral("tabsSound"));
    soundTabs_->addTab(buildSoundConfigurationTab(),
                       tabPlace(OptionTab::SoundConfiguration).caption);

    QVBoxLayout* cacheLayout = nullptr;
    QWidget* cache = pages::makePage(nullptr, &cacheLayout);
    pages::addCatalogueRows(cacheLayout, OptionTab::SoundCache, cache);
    cacheLayout->addStretch();
    soundTabs_->addTab(cache, tabPlace(OptionTab::SoundCache).caption);

    QVBoxLayout* talkLayout = nullptr;
    QWidget* talk = pages::makePage(nullptr, &talkLayout);
    pages::addCatalogueRows(talkLayout, OptionTab::SoundConversation, talk, {-1, false});
    talkLayout->addStretch();
    soundTabs_->addTab(talk, tabPlace(OptionTab::SoundConversation).caption);

    layout->addWidget(soundTabs_);
    // One for the page: its three tabs are short, and the row under them is free.
    layout->addWidget(resetButton({OptionTab::SoundConfiguration, OptionTab::SoundCache,
                                   OptionTab::SoundConversation},
                                  QStringLiteral("this page"), page),
                      0, Qt::AlignRight);
    return page;
}

QWidget* frmGRV::buildSoundConfigurationTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);
    pages::addCatalogueRows(layout, OptionTab::SoundConfiguration, tab, {1, true});

    auto* volumes = new QGridLayout;
    volumes->setVerticalSpacing(0);
    // Only the slider column stretches, so captions and read-outs keep their own widths and the
    // sliders get the rest.
    volumes->setColumnStretch(1, 1);
    layout->addLayout(volumes);
    addVolumeMarks(volumes, tab);
    tbMaster = addVolumeRow(volumes, QStringLiteral("tbMaster"), &lblMaster, tab);
    tbMusic = addVolumeRow(volumes, QStringLiteral("tbMusic"), &lblMusic, tab);
    tbSpeech = addVolumeRow(volumes, QStringLiteral("tbSpeech"), &lblSpeech, tab);
    // The labels exist only once addVolumeRow has stored them through its readOut pointer, so they
    // are named after the three calls.
    lblMaster->setObjectName(QStringLiteral("lblMaster"));
    lblMusic->setObjectName(QStringLiteral("lblMusic"));
    lblSpeech->setObjectName(QStringLiteral("lblSpeech"));
    // Takes the height left over, so the rows stay together at the top.
    layout->addStretch();
    return tab;
}

} // namespace tuner
