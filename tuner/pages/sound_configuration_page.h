// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/page_context.h"

#include <QWidget>

class ButtonTabs;
class QLabel;
class RangeSlider;

// Page 3 of the options window, "Sound configuration": three button-style
// tabs of the catalogue's sound options, the volume sliders with their
// read-outs on the first.
class SoundConfigurationPage : public QWidget {
    Q_OBJECT
public:
    SoundConfigurationPage(const PageContext& context, QWidget* parent);

    // Binds the page's options to the values held for them; the read-outs
    // then follow the sliders.
    void bind();
    // The read-outs of all three sliders, after any one changed.
    void tbMasterChange(RangeSlider* changed);

    RangeSlider* tbMaster = nullptr;
    RangeSlider* tbMusic = nullptr;
    RangeSlider* tbSpeech = nullptr;
    QLabel* lblMaster = nullptr;
    QLabel* lblMusic = nullptr;
    QLabel* lblSpeech = nullptr;

private:
    QWidget* buildSoundConfigurationTab();

    PageContext context_;
    ButtonTabs* soundTabs_ = nullptr;
};
