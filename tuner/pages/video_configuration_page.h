// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/page_context.h"
#include "presets/grvpreset.h"

#include <functional>
#include <QWidget>

class ButtonTabs;
class GraphicsPresets;
class LinkLabel;
class QCheckBox;
class QComboBox;

// Page 2 of the options window, "Video configuration": five button-style tabs
// of the catalogue's video options, the graphics presets on the first.
class VideoConfigurationPage : public QWidget {
    Q_OBJECT
public:
    // rasterizerRule: the window's, which a preset's Load runs as a load does;
    // mail: the address "Send your preset !" writes to.
    VideoConfigurationPage(const PageContext& context, PresetWindowRunner runPresetWindow,
                           std::function<void()> rasterizerRule, LinkLabel& mail, QWidget* parent);

    // Binds the page's options to the values held for them, takes the
    // controls the window's handlers use, and starts the presets.
    void bind();
    GraphicsPresets& presets() const { return *presets_; }

    // Once bound.
    QComboBox* cmbRasterizer = nullptr;
    QCheckBox* chkUse16bit = nullptr;
    QCheckBox* chkCompressed = nullptr;

private:
    QWidget* buildVideoGeneralTab();
    QWidget* buildVideoEngineTab();
    QWidget* buildVideoLightingTab();
    QWidget* buildVideoCachesTab();
    QWidget* buildVideoOtherTab();

    PageContext context_;
    PresetWindowRunner runPresetWindow_;
    std::function<void()> rasterizerRule_;
    LinkLabel& mail_;
    ButtonTabs* videoTabs_ = nullptr;
    GraphicsPresets* presets_ = nullptr;
};
