// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "test_environment.h"

#include "services/paths.h"

#include <QByteArray>
#include <QDir>
#include <QString>

// A small keymap as the game writes it: Windows-1252, CRLF, comments, the
// pound key (0xA3) and a value with a comment.
inline QByteArray sampleKeymap() {
    return QByteArray("; key bindings\r\n"
                      "[Movement]\r\n"
                      "w=forward\r\n"
                      "space=jump ; hold to jump further\r\n"
                      "shift+a=sidestep_left\r\n"
                      "\r\n"
                      "[Camera]\r\n"
                      "\xA3=take_screenshot\r\n"
                      "keypad+=zoom_in\r\n"
                      "\r\n"
                      "[Cheats]\r\n"
                      "ctrl+alt+f=toggle_avatar_fly\r\n");
}

// A game folder registered as the Install Path, holding default.kmp with the
// given bytes (none when bytes is null).
struct GameFolder {
    QString path;

    GameFolder(const TestEnvironment& env, const QByteArray& keymap,
               const QString& name = QStringLiteral("Gravenmoor"))
        : path(env.makeFolder(name)) {
        env.setInstallPath(path);
        if (!keymap.isNull())
            writeBytes(keymapPath(), keymap);
    }

    QString file(const QString& name) const { return folderJoin(path, name); }
    QString keymapPath() const { return file(QStringLiteral("default.kmp")); }
    QString backupPath() const { return file(QStringLiteral("default_backup.kmp")); }
    QString workingPath() const { return file(QStringLiteral("~keymaptmp.kmp")); }

    // Every file of the folder with its bytes, for "nothing else changed".
    QMap<QString, QByteArray> snapshot() const {
        QMap<QString, QByteArray> files;
        const QDir dir(path);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            files.insert(name, readBytes(file(name)));
        return files;
    }

    // Replaces the folder with a regular file, so that every write into it fails.
    void makeUnwritable() const {
        QDir(path).removeRecursively();
        writeBytes(path, "not a folder");
    }
};
