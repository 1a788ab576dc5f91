// SPDX-License-Identifier: GPL-3.0-or-later
#include "reboot_refusal.h"

#include <QCoreApplication>

QString rebootRefusalReason(const QString& errorName, const QString& errorMessage) {
    if (errorName == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return QCoreApplication::translate("LoginRestart", "the login manager is not running");
    if (errorName == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
        return QCoreApplication::translate("LoginRestart", "the login manager did not answer");
    QString reason = errorMessage.trimmed();
    if (reason.isEmpty())
        reason = errorName.isEmpty()
                     ? QCoreApplication::translate("LoginRestart", "no reason was given")
                     : errorName;
    // The message adds its own full stop.
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

QString rebootRefusedMessage(const QString& reason) {
    return QCoreApplication::translate(
               "LoginRestart", "The computer could not be restarted: %1. Restart it yourself: the "
                               "game starts at the next login.")
        .arg(reason);
}
