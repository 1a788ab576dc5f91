#include "login_manager_reboot.h"

#include <QDBusConnection>
#include <QDBusMessage>

void requestLoginManagerReboot() {
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Reboot"));
    request << true; // interactive: the user may be asked to authorise it
    request.setInteractiveAuthorizationAllowed(true);
    // Blocking, so the request is delivered (and any authorisation answered)
    // before the program ends; the result is ignored.
    QDBusConnection::systemBus().call(request, QDBus::Block, 120 * 1000);
}
