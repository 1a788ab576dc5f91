// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The Windows Western code page with a complete table: the five bytes it leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the code points of the same
// value, so every byte survives decoding and encoding again.
QString decodeWindows1252(QByteArrayView bytes);
// A character the code page cannot hold becomes '?', one per character.
QByteArray encodeWindows1252(QStringView text);
// True when every character of text survives encodeWindows1252: a program
// writing what the user typed checks first and refuses what would become '?'.
bool windows1252CanHold(QStringView text);
