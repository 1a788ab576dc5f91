// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/paths.h"
#include "services/registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A sandbox of its own: settings and the game folder live in a temporary
// folder, so a benchmark never touches the user's files.
class Sandbox {
public:
    Sandbox() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("config")));
        qputenv("HOME", QFile::encodeName(dir_.filePath("home")));
    }

    // A game folder whose default.kmp holds `bindings` keys over `sections`,
    // registered as the Install Path.
    QString gameFolder(int bindings, int sections) {
        const QString folder =
            dir_.filePath(QStringLiteral("game-%1-%2").arg(bindings).arg(sections));
        if (!QDir(folder).exists()) {
            QDir().mkpath(folder);
            QByteArray bytes("; generated keymap\r\n");
            const int perSection = bindings / sections;
            for (int s = 0; s < sections; ++s) {
                bytes += "[Section" + QByteArray::number(s) + "]\r\n";
                for (int k = 0; k < perSection; ++k) {
                    bytes += "ctrl+k" + QByteArray::number(s * perSection + k) + "=jump";
                    bytes += k % 3 == 0 ? " ; with a comment\r\n" : "\r\n";
                }
            }
            QFile file(folderJoin(folder, "default.kmp"));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
        writeRegistryValue("Software\\Talvenor\\Gravenmoor", "Install Path", folder);
        return folder;
    }

private:
    QTemporaryDir dir_;
};

inline Sandbox& sandbox() {
    static Sandbox instance;
    return instance;
}
