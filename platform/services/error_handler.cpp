// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/error_handler.h"

#include "profile/app_error.h"
#include "services/windows_services.h"

#include <exception>
#include <QCoreApplication>

// Runs a handler and turns whatever it throws into an error box titled with the application name.
// runGuarded chooses the message by exception type and reportError shows it, after which control
// returns normally to the caller.
QString withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void reportError(WindowsServices& services, const QString& message) {
    // The box itself must not let anything escape into Qt's code either.
    try {
        services.showError(QCoreApplication::applicationName(), withFullStop(message));
    } catch (...) {
    }
}

void runGuarded(WindowsServices& services, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const AppError& error) {
        reportError(services, error.message());
    } catch (const std::exception& error) {
        reportError(services, QString::fromUtf8(error.what()));
    } catch (...) {
        reportError(services,
                    QCoreApplication::translate("ErrorHandler", "An unexpected error occurred"));
    }
}
