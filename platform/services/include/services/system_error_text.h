// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What Windows says of one of its error codes, without the closing full
// stop, so that it can stand inside a sentence; the number when it says
// nothing. Windows only.
QString systemErrorText(unsigned long error);
