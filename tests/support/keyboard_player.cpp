// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard_player.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

// Puts the real Linux boxes behind the fake services and answers them from a script of keys.
// RealBoxServices calls LinuxServices by name to get past the overrides of FakeServices. A 20 ms
// timer looks for a modal window that is ready for a key, and runUntilTheProgramEnds runs the
// event loop in which that timer fires.
void RealBoxServices::showMessage(QWidget* owner, const QString& text) {
    LinuxServices::showMessage(owner, text);
}

Answer RealBoxServices::confirm(QWidget* owner, const QString& text, ConfirmButtons buttons,
                                DefaultButton byDefault, const QString& detail) {
    return LinuxServices::confirm(owner, text, buttons, byDefault, detail);
}

void RealBoxServices::showError(const QString& title, const QString& text) {
    LinuxServices::showError(title, text);
}

void RealBoxServices::terminate() {
    FakeServices::terminate();
    LinuxServices::terminate();
}

KeyboardPlayer::KeyboardPlayer(std::deque<int> keys)
    : keys_(std::move(keys)) {
    connect(&timer_, &QTimer::timeout, this, &KeyboardPlayer::look);
    timer_.start(20);
}

void KeyboardPlayer::look() {
    QWidget* modal = QApplication::activeModalWidget();
    // A key pressed before the window manager made the window active would
    // go nowhere for a player either.
    if (!modal || modal == answered_ || QApplication::activeWindow() != modal ||
        !modal->windowHandle() || !modal->windowHandle()->isExposed())
        return;
    // Marked before the key goes out, so a later tick presses nothing more on a window that is
    // still closing. The QPointer turns null when the window is destroyed, so a new window at the
    // same address still counts as new.
    answered_ = modal;
    const auto* box = qobject_cast<QMessageBox*>(modal);
    seen_ << (box ? box->text() : modal->windowTitle());
    details_ << (box ? box->informativeText() : QString());
    int key = Qt::Key_Escape;
    if (!keys_.empty()) {
        key = keys_.front();
        keys_.pop_front();
    }
    QTest::keyClick(modal->windowHandle(), Qt::Key(key));
}

bool runUntilTheProgramEnds(int timeoutMs) {
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        // exit, not quit: quit would ask the windows again.
        QCoreApplication::exit(1);
    });
    deadline.start(timeoutMs);
    QApplication::exec();
    // The exit code of exec is not used: only the deadline makes the result false.
    return !timedOut;
}
