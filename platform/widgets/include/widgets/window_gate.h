// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>

class HandlerGate;
class QDialog;
class QWidget;
class WindowsServices;

// What a window's HandlerGate guards beyond one handler at a time: the
// question before the window closes, and a dialog opened with open().

// The question a window with unsaved work asks, with Yes, No and Cancel,
// before it closes and before the desktop session ends.
struct CloseQuestion {
    QString text;                  // "Save the changes to default.kmp?"
    std::function<bool()> changed; // whether closing now would lose anything
    // Yes: the save; false when it did not save (a question of its own
    // answered No). A save that fails raises.
    std::function<bool()> save;
    // Asked first when set: false keeps the window, whatever changed.
    std::function<bool()> before;
};

// Whether window may close: it holds nothing to lose, or the player answers
// No, or Yes and the save goes through. Always through the window's gate, as
// every handler that opens a box: while another handler's box is up the
// window stays, and nothing of the window runs under this one's box. A failed
// save is shown by the default error handler, and the window stays.
bool mayClose(HandlerGate& gate, WindowsServices& services, QWidget& window,
              const CloseQuestion& question);

// The same when the desktop session ends, asked only when the session lets
// the program ask (mayAskUser): with nothing to lose, or no leave to ask, it
// may end.
bool maySessionEnd(HandlerGate& gate, WindowsServices& services, QWidget& window,
                   const CloseQuestion& question, const std::function<bool()>& mayAskUser);

// Opens dialog with QDialog::open(), which returns at once, or through open
// when given (a runner tests replace), and holds gate shut until the dialog
// finishes, so that no other handler of the window runs while it is up. A
// dialog that open leaves closed holds nothing.
void openHoldingGate(QDialog& dialog, HandlerGate& gate, const std::function<void()>& open = {});
