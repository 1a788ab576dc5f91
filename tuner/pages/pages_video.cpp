// SPDX-License-Identifier: GPL-3.0-or-later
// Page 2 ("Video configuration") and its five button-style tabs.

#include "GRVTuner1.h"
#include "pages/link_label.h"
#include "pages/page_builder.h"
#include "presets/graphics_presets.h"

#include "widgets/button_tabs.h"
#include "widgets/svg_images.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tuner {

QWidget* frmGRV::buildVideoPage() {
    QVBoxLayout* layout = nullptr;
    QWidget* page = pages::makePage(Notebook1, &layout);
    layout->setContentsMargins(2, 4, 2, 2);
    videoTabs_ = new ButtonTabs(page);
    videoTabs_->setObjectName(QStringLiteral("tabsVideo"));
    videoTabs_->addTab(buildVideoGeneralTab(), QStringLiteral("General"));
    videoTabs_->addTab(buildVideoEngineTab(), QStringLiteral("Engine options"));
    videoTabs_->addTab(buildVideoLightingTab(), QStringLiteral("Lighting"));
    videoTabs_->addTab(buildVideoCachesTab(), QStringLiteral("Caches"));
    videoTabs_->addTab(buildVideoOtherTab(), QStringLiteral("Other"));
    // Five buttons at their usual widths overflow the page and the row squeezes
    // the longest caption; the short ones give up their padding instead.
    for (int t = 0; t < videoTabs_->count(); ++t) {
        QAbstractButton* button = videoTabs_->tabButton(t);
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 12);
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
    presets_ = new GraphicsPresets(
        services_, gate_, saveView_, runPresetWindow_, [this] { cmbRasterizerChange(); }, *Label59,
        *this);
    presets_->build(presets, tab, *presetsCaption);

    QGridLayout* renderer = pages::addGroup(layout, QStringLiteral(" Renderer "), tab);
    cmbRasterizer = qobject_cast<QComboBox*>(
        pages::addCatalogueRow(renderer, QStringLiteral("cmbRasterizer"), tab));
    for (const char* name : {"cmbResolution", "cmbDepth", "cmbMipMapping"})
        pages::addCatalogueRow(renderer, QString::fromLatin1(name), tab);

    QGridLayout* textures = pages::addGroup(layout, QStringLiteral(" Textures "), tab);
    chkUse16bit = qobject_cast<QCheckBox*>(
        pages::addCatalogueRow(textures, QStringLiteral("chkUse16bit"), tab));
    chkCompressed = qobject_cast<QCheckBox*>(
        pages::addCatalogueRow(textures, QStringLiteral("chkCompressed"), tab));
    pages::addCatalogueRow(textures, QStringLiteral("chkHiresSky"), tab);
    layout->addStretch();
    return tab;
}

QWidget* frmGRV::buildVideoEngineTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);
    QGridLayout* clipping = pages::addGroup(layout, QStringLiteral(" Clipping planes "), tab);
    for (const char* name : {"speMiddle", "speFar", "speDungeon"})
        pages::addCatalogueRow(clipping, QString::fromLatin1(name), tab);

    QGridLayout* poof = pages::addGroup(layout, QStringLiteral(" Poof "), tab);
    pages::addCatalogueRow(poof, QStringLiteral("chkParticleFlames"), tab);
    cmbPoofOptimization = qobject_cast<QComboBox*>(pages::addCatalogueRow(
        poof, QStringLiteral("cmbPoofOptimization"), tab, pages::CaptionPlace::Above));

    QGridLayout* culling = pages::addGroup(layout, QStringLiteral(" Culling "), tab);
    pages::addCatalogueRow(culling, QStringLiteral("speCullingRadius"), tab);
    pages::addCatalogueRow(culling, QStringLiteral("speCullDistance"), tab);

    auto* note = new QHBoxLayout;
    auto* icon = new QLabel(tab);
    icon->setPixmap(svgPixmap(QStringLiteral(":/tuner/icons/info.svg"), QSize(32, 32)));
    note->addWidget(icon);
    auto* text = new QLabel(QStringLiteral("These options may affect and hinder gameplay."), tab);
    text->setWordWrap(true);
    note->addWidget(text, 1);
    layout->addLayout(note);
    layout->addStretch();
    return tab;
}

QWidget* frmGRV::buildVideoLightingTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);
    for (const char* name :
         {"cmbLightQuality", "speMaxLightNumber", "speSkipFrames", "speLightMov",
          "chkFlickeringLights", "speFlickeringDistance", "chkWaterShading", "chkTreesShadow"})
        pages::addCatalogueRow(grid, QString::fromLatin1(name), tab);
    layout->addStretch();
    return tab;
}

QWidget* frmGRV::buildVideoCachesTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);
    QGridLayout* surfaces =
        pages::addGroup(layout, QStringLiteral(" Surfaces cache (D3D dead pool) "), tab);
    pages::addCatalogueRow(surfaces, QStringLiteral("speDPframes"), tab);
    pages::addCatalogueRow(surfaces, QStringLiteral("speDPSize"), tab);
    QGridLayout* meshes = pages::addGroup(layout, QStringLiteral(" Mesh cache "), tab);
    for (const char* name : {"speMeshframes", "speMaxMeshes", "speMeshesRead", "speMeshCache"})
        pages::addCatalogueRow(meshes, QString::fromLatin1(name), tab);
    layout->addStretch();
    return tab;
}

QWidget* frmGRV::buildVideoOtherTab() {
    QVBoxLayout* layout = nullptr;
    QWidget* tab = pages::makePage(nullptr, &layout);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);
    pages::addCatalogueRow(grid, QStringLiteral("speWindowRange"), tab);
    QGridLayout* camera = pages::addGroup(layout, QStringLiteral(" Camera options "), tab);
    pages::addCatalogueRow(camera, QStringLiteral("speCameraZoom"), tab);
    pages::addCatalogueRow(camera, QStringLiteral("speCameraDist"), tab);
    layout->addStretch();
    return tab;
}

} // namespace tuner
