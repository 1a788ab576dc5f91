// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why the login manager did not restart the computer, in words for the
// message "The computer could not be restarted: <reason>. ...", from the
// D-Bus error it answered with (or could not be reached with).
QString rebootRefusalReason(const QString& errorName, const QString& errorMessage);

// The whole message shown when a restart was refused.
QString rebootRefusedMessage(const QString& reason);
