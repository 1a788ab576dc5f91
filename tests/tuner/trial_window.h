// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GRVTuner1.h"
#include "keyboard_player.h"
#include "tuner_window.h"

#include "services/error_handler.h"
#include "widgets/rich_list_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// For trying the settings in the game through the real window, on a real X
// server: the real boxes, the real game and the real look at whether it runs.
struct TrialServices : RealBoxServices {
    bool gameIsRunning(const QString& gameFolder) override {
        return LinuxServices::gameIsRunning(gameFolder);
    }
};

// The window as the program opens it, with the real boxes and the real game.
struct RealWindow {
    TrialServices services;
    tuner::frmGRV form{services};
    RealWindow() {
        services.realPrograms = true;
        runGuarded(services, [this] { form.FormCreate(); });
        form.show();
        if (!QTest::qWaitForWindowActive(&form))
            qWarning("the options window did not become active");
    }
    template <typename T> T* find(const char* name) { return form.findChild<T*>(name); }
    // A click on EAX, on the sound page, as a player makes it.
    void tickEax() {
        TunerWindow::clickRow(find<RichListBox>("lstOptions"), 3);
        auto* eax = find<QCheckBox>("chkEAX");
        QTest::mouseClick(eax, Qt::LeftButton, {}, QPoint(4, eax->height() / 2));
        TunerWindow::clickRow(find<RichListBox>("lstOptions"), 0);
    }
    void press(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    QString told() { return find<QLabel>("lblStatus")->text(); }
};
