// SPDX-License-Identifier: GPL-3.0-or-later
// Page 2 ("Video configuration") and its five button-style tabs.

#include "catalogue/catalogue_pages.h"
#include "catalogue/options_catalogue.h"
#include "GRVTuner1.h"
#include "pages/link_label.h"
#include "pages/page_builder.h"
#include "presets/graphics_presets.h"

#include "widgets/button_tabs.h"
#include "widgets/svg_images.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tuner {

// The General tab is built first, so GraphicsPresets exists before the controls of the other four
// tabs. Its build() therefore makes only its own widgets, and following the video controls waits
// for start().
QWidget* frmGRV::buildVideoPage() {
    QVBoxLayout* layout = nullptr;
    QWidget* page = pages::makePage(Notebook1, &layout);
    layout->setContentsMargins(2, 4, 2, 2);
    videoTabs_ = new ButtonTabs(page);
    videoTabs_->setObjectName(QStringLiteral("tabsVideo"));
    videoTabs_->addTab(buildVideoGeneralTab(), videoPage(OptionTab::VideoGeneral).caption);
    videoTabs_->addTab(buildVideoEngineTab(), videoPage(OptionTab::VideoEngine).caption);
    videoTabs_->addTab(buildVideoLightingTab(), videoPage(OptionTab::VideoLighting).caption);
    videoTabs_->addTab(buildVideoCachesTab(), videoPage(OptionTab::VideoCaches).caption);
    videoTabs_->addTab(buildVideoOtherTab(), videoPage(OptionTab::VideoOther).caption);
    // Five buttons at their usual widths overflow the page and the row squeezes
    // the longest caption; the short ones give up their padding instead.
    for (int t = 0; t < videoTabs_->count(); ++t) {
        QAbstractButton* button = videoTabs_->tabButton(t);
        // Text width plus 12 pixels: a caption 60 wide gets a minimum of 72. It is measured once,
        // so a caption or font changed later needs a new measure.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 12);
        // Preferred lets the row shrink a button below its size hint, down to that minimum; the
        // vertical policy stays as it was.
        button->setSizePolicy(QSizePolicy::Preferred, button->sizePolicy().verticalPolicy());
    }
    layout->addWidget(videoTabs_);
    return page;
}

QWidget* frmGRV::buildVideoGeneralTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);

    QLabel* presetsCaption = nullptr;
    QGridLayout* presets =
        pages::addGroup(layout, QStringLiteral(" Graphics presets "), tab, &presetsCaption);
    // Label59 is dereferenced here, so it must exist before this page is built. The form becomes
    // the new object's QObject parent and owns it. A load runs the lambda right after setting
    // entry 1, so the preset's own texture values come after the rule's.
    presets_ = new GraphicsPresets(
        services_, gate_, saveView_, runPresetWindow_, [this] { cmbRasterizerChange(); }, *Label59,
        *this);
    presets_->build(presets, tab, *presetsCaption);

    // The tab is full: its reset shares the last row, which the box leaves free.
    QGridLayout* textures = pages::addCatalogueRows(layout, OptionTab::VideoGeneral, tab).back();
    // The last row must begin with a widget in column 0, as itemAtPosition gives null for an empty
    // cell; mind this when the tab's rows change.
    const int last = textures->rowCount() - 1;
    QWidget* lastBox = textures->itemAtPosition(last, 0)->widget();
    // The span is given when a widget is added, so the box is taken out and put back over columns
    // 0 and 1, which leaves column 2 to the button. removeWidget does not delete it.
    textures->removeWidget(lastBox);
    textures->addWidget(lastBox, last, 0, 1, 2);
    textures->addWidget(resetButton({OptionTab::VideoGeneral}, QStringLiteral("this tab"), tab),
                        last, 2);
    layout->addStretch();
    return tab;
}

QWidget* frmGRV::buildVideoEngineTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);
    pages::addCatalogueRows(layout, OptionTab::VideoEngine, tab);

    auto* note = new QHBoxLayout;
    auto* icon = new QLabel(tab);
    icon->setPixmap(svgPixmap(QStringLiteral(":/tuner/icons/info.svg"), QSize(32, 32)));
    note->addWidget(icon);
    auto* text = new QLabel(QStringLiteral("These options may affect and hinder gameplay."), tab);
    text->setWordWrap(true);
    // The text gets the spare width and wraps, so it does not push the page wider.
    note->addWidget(text, 1);
    note->addWidget(resetButton({OptionTab::VideoEngine}, QStringLiteral("this tab"), tab), 0,
                    Qt::AlignBottom);
    layout->addLayout(note);
    layout->addStretch();
    return tab;
}

// The stretch stands between rows and button, which holds the rows at the top and the button at
// the bottom right.
QWidget* frmGRV::buildVideoLightingTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);
    pages::addCatalogueRows(layout, OptionTab::VideoLighting, tab, {2, true});
    layout->addStretch();
    layout->addWidget(resetButton({OptionTab::VideoLighting}, QStringLiteral("this tab"), tab), 0,
                      Qt::AlignRight);
    return tab;
}

QWidget* frmGRV::buildVideoCachesTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);
    pages::addCatalogueRows(layout, OptionTab::VideoCaches, tab);
    layout->addStretch();
    layout->addWidget(resetButton({OptionTab::VideoCaches}, QStringLiteral("this tab"), tab), 0,
                      Qt::AlignRight);
    return tab;
}

// addCatalogueRows and resetButton must be given the same tab, as the button's text says "this
// tab".
QWidget* frmGRV::buildVideoOtherTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);
    pages::addCatalogueRows(layout, OptionTab::VideoOther, tab);
    layout->addStretch();
    layout->addWidget(resetButton({OptionTab::VideoOther}, QStringLiteral("this tab"), tab), 0,
                      Qt::AlignRight);
    return tab;
}

} // namespace tuner
