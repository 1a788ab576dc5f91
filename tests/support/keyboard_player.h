// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fake_services.h"

#include <deque>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QWidget;

// The fakes, but with the real boxes of the Linux services: a question or a
// message shows its QMessageBox and waits for an answer.
struct RealBoxServices : FakeServices {
    void showMessage(QWidget* owner, const QString& text) override;
    Answer confirm(QWidget* owner, const QString& text, ConfirmButtons buttons,
                   DefaultButton byDefault = DefaultButton::Acts,
                   const QString& detail = QString()) override;
    void showError(const QString& title, const QString& text) override;
    // Recorded, and the real queued end of the event loop.
    void terminate() override;
};

// A player at the keyboard: each modal window that becomes the active window
// gets the next key of the script, through the window as the window system
// delivers keys, so it reaches whatever has the focus. What came up is kept:
// a message box by its text, any other window by its title. A window beyond
// the script gets Escape, so an unexpected box fails a comparison of seen()
// instead of hanging the test.
class KeyboardPlayer : public QObject {
public:
    explicit KeyboardPlayer(std::deque<int> keys);

    const QStringList& seen() const { return seen_; }
    // What each message box said under its text (empty for other windows).
    const QStringList& details() const { return details_; }
    // The keys not pressed yet.
    const std::deque<int>& keysLeft() const { return keys_; }

private:
    void look();

    std::deque<int> keys_;
    QStringList seen_;
    QStringList details_;
    QPointer<QWidget> answered_;
    QTimer timer_;
};

// Runs the application's event loop until the program ends it or the time is
// up (then it stops the loop itself); true when the program ended it.
bool runUntilTheProgramEnds(int timeoutMs = 20000);
