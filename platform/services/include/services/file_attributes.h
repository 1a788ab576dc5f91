// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The hidden and system flags, kept in the user.DOSATTRIB extended attribute
// in the form other Windows-compatibility layers read.
enum DosAttribute { DosHidden = 0x2, DosSystem = 0x4 };

bool setDosAttributes(const QString& path, int attributes);
// 0 when the file has none or the file system keeps no extended attributes.
int dosAttributes(const QString& path);
