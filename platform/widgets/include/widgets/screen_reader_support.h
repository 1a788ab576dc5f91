// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleEvent;
class QWidget;

// What a screen reader on Linux needs beyond what Qt 6.4 gives it: a choice
// list's caption and value where the reader looks for them, windows read as
// frames, text fields read whole, a list's current item read when the list
// gets the focus and never as the focus while it has not, a text field's
// caret told after its focus, and the roles set with setSpokenRole.
// Installed once, after the application object.
void installScreenReaderSupport();

// Roles Qt cannot tell from the widget's class.
enum class SpokenRole {
    PageTab,      // a checkable button standing for a page
    PageTabList,  // the row of such buttons with their pages
    Link,         // a caption that opens an address; its clicked() signal is its action
    Group,        // a box of controls under a caption, named by it
    Notification, // spoken when it appears
};
void setSpokenRole(QWidget& widget, SpokenRole role);

// Says text through a screen reader now: a notification of widget's window,
// which the reader speaks as it appears.
void announce(QWidget& widget, const QString& text);
// The same once widget's window is the active one again: as a dialog closes,
// a screen reader reads the window it goes back to and the focus there,
// which would cut short a notice given before. Said at once when the window
// is active already; a later call for the same window takes its place.
void announceWhenBack(QWidget& widget, const QString& text);

// While one lives, a screen reader is told nothing of the widgets made. A
// page made while the program runs would tell it of every control it holds,
// all hidden, and Orca falls silent under them for seconds; it learns of the
// page's controls when the page shows.
class QuietWhileMaking {
public:
    QuietWhileMaking();
    ~QuietWhileMaking();
    QuietWhileMaking(const QuietWhileMaking&) = delete;
    QuietWhileMaking& operator=(const QuietWhileMaking&) = delete;

private:
    void (*previous_)(QAccessibleEvent*);
};
