// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>

class QIcon;
class QToolButton;
class QWidget;

// What every form of the three programs sets up the same way.

// The form's font: a family the form asks for by name, at a size in pixels.
void setFormFont(QWidget& form, const QString& family, int pixelSize);

// Runs step now, with the frame Qt assumes before the window is shown (none),
// and again each time the window is first exposed after being shown, when the
// window manager's frame is known.
void whenFrameKnown(QWidget& window, const std::function<void()>& step);

// Keeps the window's frame, not just its client area, centred on its screen.
void centreOnScreen(QWidget& window);

// When the desktop session ends, asks mayEnd whether it may, giving it whether
// the session lets the program ask the user; false keeps the session going.
// Ends with window.
void askBeforeSessionEnds(QWidget& window,
                          std::function<bool(const std::function<bool()>& mayAskUser)> mayEnd);

// Sets up a speed button: a tool button the keyboard reaches, showing its
// caption, its icon or both, and announced by accessibleName.
void setUpSpeedButton(QToolButton& button, const QString& name, const QString& caption,
                      const QString& accessibleName, const QIcon& icon);
// A new plain tool button set up so.
QToolButton* makeSpeedButton(const QString& name, const QString& caption,
                             const QString& accessibleName, const QIcon& icon, QWidget* parent);
