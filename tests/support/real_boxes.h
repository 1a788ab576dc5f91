// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fake_services.h"

#include <deque>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

// The services with their real message boxes and the real game check:
// program starts and the rest stay recorded as FakeServices does.
class RealBoxServices : public FakeServices {
public:
    bool gameIsRunning(const QString& gameFolder) override {
        return LinuxServices::gameIsRunning(gameFolder);
    }
    Answer confirm(QWidget* owner, const QString& text, ConfirmButtons buttons,
                   DefaultButton byDefault = DefaultButton::Acts,
                   const QString& detail = QString()) override {
        return LinuxServices::confirm(owner, text, buttons, byDefault, detail);
    }
    void showMessage(QWidget* owner, const QString& text) override {
        LinuxServices::showMessage(owner, text);
    }
};

// Answers each real message box, once it is up, by a key press (Qt::Key_Y,
// Qt::Key_N, Qt::Key_Escape, Qt::Key_Return), in turn, and records what each
// showed. A box beyond the keys given is closed with Escape and recorded.
class KeyboardAnswers {
public:
    struct Shown {
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    KeyboardAnswers() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answerBoxUp(); });
        poll_.start(10);
    }

    void press(std::initializer_list<int> keys) { keys_.insert(keys_.end(), keys); }
    QList<Shown> shown;
    QStringList texts() const {
        QStringList all;
        for (const Shown& box : shown)
            all << box.text;
        return all;
    }

private:
    void answerBoxUp() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == answered_ || !box->isVisible())
            return;
        answered_ = box;
        shown.append({box->text(), box->standardButtons()});
        int key = Qt::Key_Escape;
        if (!keys_.empty()) {
            key = keys_.front();
            keys_.pop_front();
        }
        QTest::keyClick(box, Qt::Key(key));
    }

    QTimer poll_;
    QPointer<QMessageBox> answered_;
    std::deque<int> keys_;
};
