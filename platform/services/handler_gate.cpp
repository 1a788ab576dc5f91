// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/handler_gate.h"

#include "services/error_handler.h"

#include <QScopedValueRollback>

// Refuses a handler while busy(); otherwise runs it with running_ set, restoring the flag however
// it ends.
bool HandlerGate::run(const std::function<void()>& handler) {
    if (busy())
        return false;
    const QScopedValueRollback<bool> running(running_, true);
    runGuarded(services_, handler);
    return true;
}
