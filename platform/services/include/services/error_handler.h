// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>

class WindowsServices;

// Adds a full stop after a message whose last character sorts after ".".
QString withFullStop(const QString& message);

// Shows a message in the default error handler's box, for a handler that
// reports a failure and goes on.
void reportError(WindowsServices& services, const QString& message);

// The default error handler: runs one handler; an error raised in it ends the
// handler and is shown in an error box titled with the program's name
// (QCoreApplication::applicationName()). Nothing escapes into Qt.
void runGuarded(WindowsServices& services, const std::function<void()>& handler);

// Wraps a handler for connect(): connect(button, &QPushButton::clicked, this,
// guarded(services, [this] { Button1Click(); }));
template <typename Handler> auto guarded(WindowsServices& services, Handler handler) {
    return [&services, handler]() {
        runGuarded(services, handler);
    };
}
