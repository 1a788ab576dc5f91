// SPDX-License-Identifier: GPL-3.0-or-later
#include "login_manager_reboot.h"

#include "reboot_refusal.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

std::optional<QString> requestLoginManagerReboot() {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return QCoreApplication::translate("LoginRestart", "the system bus is not available");
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Reboot"));
    request << true; // interactive: the user may be asked to authorise it
    request.setInteractiveAuthorizationAllowed(true);
    // Blocking, so the request is delivered (and any authorisation answered)
    // before the program ends.
    const QDBusMessage reply = bus.call(request, QDBus::Block, 120 * 1000);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return rebootRefusalReason(reply.errorName(), reply.errorMessage());
    return std::nullopt;
}
