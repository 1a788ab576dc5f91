// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window_gate.h"

#include "services/handler_gate.h"
#include "services/windows_services.h"

#include <QDialog>

// Puts the close question and the opening of a dialog under a handler gate: the question runs
// inside gate.run, and a dialog holds the gate until it has finished.
bool mayClose(HandlerGate& gate, WindowsServices& services, QWidget& window,
              const CloseQuestion& question) {
    // Stays false when before() refuses, save() fails or the answer is Cancel.
    bool may = false;
    gate.run([&] {
        if (question.before && !question.before())
            return;
        if (!question.changed()) {
            may = true;
            return;
        }
        switch (services.confirm(&window, question.text, ConfirmButtons::YesNoCancel)) {
        case Answer::Yes:
            may = question.save();
            break;
        case Answer::No:
            may = true;
            break;
        default:
            break;
        }
    });
    return may;
}

bool maySessionEnd(HandlerGate& gate, WindowsServices& services, QWidget& window,
                   const CloseQuestion& question, const std::function<bool()>& mayAskUser) {
    // Unchanged content ends the session without calling mayAskUser.
    if (!question.changed() || !mayAskUser())
        return true;
    return mayClose(gate, services, window, question);
}

void openHoldingGate(QDialog& dialog, HandlerGate& gate, const std::function<void()>& open) {
    gate.hold();
    const QMetaObject::Connection release = QObject::connect(
        &dialog, &QDialog::finished, &dialog, [&gate] { gate.release(); },
        Qt::SingleShotConnection);
    if (open)
        open();
    else
        dialog.open();
    // Covers a dialog that did not show. If finished has already fired, disconnect returns false,
    // so the gate is not released twice.
    if (!dialog.isVisible() && QObject::disconnect(release))
        gate.release();
}
