// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/system_error_text.h"

#include <windows.h>

// Gives Windows' text for a system error code, trimmed and without its final full stop, or the
// code in decimal when there is no text.
QString systemErrorText(unsigned long error) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the call stores the address of a buffer it allocates, hence the cast;
    // LocalFree must release it.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = text ? QString::fromWCharArray(text).trimmed() : QString::number(error);
    LocalFree(text);
    if (message.endsWith(QLatin1Char('.')))
        message.chop(1);
    return message;
}
