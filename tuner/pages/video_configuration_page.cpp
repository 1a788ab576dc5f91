// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/video_configuration_page.h"

#include "catalogue/catalogue_binding.h"
#include "catalogue/catalogue_pages.h"
#include "catalogue/options_catalogue.h"
#include "pages/link_label.h"
#include "pages/page_builder.h"
#include "presets/graphics_presets.h"

#include "widgets/button_tabs.h"
#include "widgets/svg_images.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

// Builds the video page as one row of five tabs filled from the options catalogue, with the
// graphics presets at the top of the first. Construction only lays out the controls; bind() has to
// follow, as it ties them to their values through the form's binding, sets the public control
// pointers, which are null until then, and starts the presets. The window runner, the rasterizer
// rule and the mail label are merely passed on to GraphicsPresets, and must be stored before the
// first tab is built.
VideoConfigurationPage::VideoConfigurationPage(const PageContext& context,
                                               PresetWindowRunner runPresetWindow,
                                               std::function<void()> rasterizerRule,
                                               LinkLabel& mail, QWidget* parent)
    : QWidget(parent)
    , context_(context)
    , runPresetWindow_(std::move(runPresetWindow))
    , rasterizerRule_(std::move(rasterizerRule))
    , mail_(mail) {
    QVBoxLayout* layout = pages::pageLayout(*this);
    // Replaces the wider margins pageLayout has just set, giving the row of tabs 8 more pixels
    // across.
    layout->setContentsMargins(2, 4, 2, 2);
    videoTabs_ = new ButtonTabs(this);
    videoTabs_->setObjectName(QStringLiteral("tabsVideo"));
    videoTabs_->addTab(buildVideoGeneralTab(), tabCaption(OptionTab::VideoGeneral));
    videoTabs_->addTab(buildVideoEngineTab(), tabCaption(OptionTab::VideoEngine));
    videoTabs_->addTab(buildVideoLightingTab(), tabCaption(OptionTab::VideoLighting));
    videoTabs_->addTab(buildVideoCachesTab(), tabCaption(OptionTab::VideoCaches));
    videoTabs_->addTab(buildVideoOtherTab(), tabCaption(OptionTab::VideoOther));
    // Five buttons at their usual widths overflow the page and the row squeezes
    // the longest caption; the short ones give up their padding instead.
    for (int t = 0; t < videoTabs_->count(); ++t) {
        QAbstractButton* button = videoTabs_->tabButton(t);
        // The text's own width plus 12 pixels: a caption 60 pixels wide may shrink to 72 but no
        // further.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 12);
        button->setSizePolicy(QSizePolicy::Preferred, button->sizePolicy().verticalPolicy());
    }
    layout->addWidget(videoTabs_);
}

QWidget* VideoConfigurationPage::buildVideoGeneralTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);

    QLabel* presetsCaption = nullptr;
    QGridLayout* presets = pages::addGroup(layout, tr(" Graphics presets "), tab, &presetsCaption);
    // The form becomes the parent of this object, not the page, so it lives until the form goes.
    presets_ = new GraphicsPresets(context_.services, context_.gate, context_.saveView,
                                   runPresetWindow_, rasterizerRule_, mail_, context_.form);
    // addGroup has filled presetsCaption by now; build() names the preset list by it.
    presets_->build(presets, tab, *presetsCaption);

    // The tab is full: its reset shares the last row, which the box leaves free.
    QGridLayout* textures = pages::addCatalogueRows(layout, OptionTab::VideoGeneral, tab).back();
    // The grid is that of the last group the tab names. Its last row has to be a check box, which
    // addCatalogueRow lays over all three columns from column 0.
    const int last = textures->rowCount() - 1;
    QWidget* lastBox = textures->itemAtPosition(last, 0)->widget();
    // A span is fixed when a widget is added, so the box is taken out and put back over two
    // columns, leaving column 2 to the button. Removing it from the grid does not delete it.
    textures->removeWidget(lastBox);
    textures->addWidget(lastBox, last, 0, 1, 2);
    textures->addWidget(resetButton(context_, {OptionTab::VideoGeneral}, tr("this tab"), tab), last,
                        2);
    layout->addStretch();
    return tab;
}

QWidget* VideoConfigurationPage::buildVideoEngineTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);
    pages::addCatalogueRows(layout, OptionTab::VideoEngine, tab);

    auto* note = new QHBoxLayout;
    auto* icon = new QLabel(tab);
    icon->setPixmap(svgPixmap(QStringLiteral(":/tuner/icons/info.svg"), QSize(32, 32)));
    note->addWidget(icon);
    auto* text = new QLabel(tr("These options may affect and hinder gameplay."), tab);
    text->setWordWrap(true);
    // The text takes the spare width, so it wraps between the icon and the button.
    note->addWidget(text, 1);
    note->addWidget(resetButton(context_, {OptionTab::VideoEngine}, tr("this tab"), tab), 0,
                    Qt::AlignBottom);
    layout->addLayout(note);
    layout->addStretch();
    return tab;
}

QWidget* VideoConfigurationPage::buildVideoLightingTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);
    pages::addCatalogueRows(layout, OptionTab::VideoLighting, tab, {2, true});
    // The stretch comes before the button, so the rows stay at the top and the button sits at the
    // tab's bottom edge.
    layout->addStretch();
    layout->addWidget(resetButton(context_, {OptionTab::VideoLighting}, tr("this tab"), tab), 0,
                      Qt::AlignRight);
    return tab;
}

QWidget* VideoConfigurationPage::buildVideoCachesTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);
    pages::addCatalogueRows(layout, OptionTab::VideoCaches, tab);
    layout->addStretch();
    layout->addWidget(resetButton(context_, {OptionTab::VideoCaches}, tr("this tab"), tab), 0,
                      Qt::AlignRight);
    return tab;
}

QWidget* VideoConfigurationPage::buildVideoOtherTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);
    pages::addCatalogueRows(layout, OptionTab::VideoOther, tab);
    layout->addStretch();
    layout->addWidget(resetButton(context_, {OptionTab::VideoOther}, tr("this tab"), tab), 0,
                      Qt::AlignRight);
    return tab;
}

void VideoConfigurationPage::bind() {
    CatalogueBinding& bound = CatalogueBinding::of(context_.form);
    // Any tab of the page would do here: its pageRow gives all five. Binding comes before the
    // lookups below, which ask the binding for its controls.
    bound.bindTabs(*this, tabsOfPage(tabPlace(OptionTab::VideoGeneral).pageRow));
    // The controls the window's handlers use, as the binding holds them.
    const auto entry = [](const char* control) -> const CatalogueEntry& {
        return requireCatalogueEntry(QString::fromLatin1(control));
    };
    // The type asked for must be that of the entry's control. The pointers borrow the control and
    // do not own it.
    cmbRasterizer = &bound.control<QComboBox>(entry("cmbRasterizer"));
    chkUse16bit = &bound.control<QCheckBox>(entry("chkUse16bit"));
    chkCompressed = &bound.control<QCheckBox>(entry("chkCompressed"));
    // Only the list that drops down gets at least 300 pixels; the closed box keeps its width.
    bound.control<QComboBox>(entry("cmbPoofOptimization")).view()->setMinimumWidth(300);
    // Comes last, because it starts following the video controls and, if the preset list is
    // already visible, fills it at once.
    presets_->start();
}
