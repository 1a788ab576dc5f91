// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A player's setting for the start benchmarks: settings, data and home in a
// temporary folder, the registry naming its game folder, which holds the demo
// options.ini and default.kmp and is put back before each start.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class StartSandbox {
public:
    StartSandbox() {
        if (!dir_.isValid())
            qFatal("no sandbox folder");
        QDir().mkpath(path("run"));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        enter();
        QDir().mkpath(path("config/gravenmoor-tools"));
        const QByteArray game = QFile::encodeName(gameFolder());
        write(path("config/gravenmoor-tools/registry.ini"),
              "\xef\xbb\xbf[Software\\Talvenor\\Gravenmoor]\r\nInstall Path=" + game +
                  "\r\n[GRVLaunch\\Settings]\r\nGrvfolder=" + game + "\r\n");
        restoreGameFolder();
    }

    // The environment the programs started from here get.
    void enter() const {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(path("cache")));
        qputenv("HOME", QFile::encodeName(dir_.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path("run")));
        qunsetenv("WINEPREFIX");
    }

    QString gameFolder() const { return path("Gravenmoor"); }

    // The game folder as the demo has it: whatever a start left is gone.
    void restoreGameFolder() const {
        QDir(gameFolder()).removeRecursively();
        QDir().mkpath(gameFolder());
        for (const char* name : {"options.ini", "default.kmp"})
            QFile::copy(QStringLiteral(GRV_DEMO_DIR "/") + QLatin1String(name),
                        gameFolder() + u'/' + QLatin1String(name));
    }

private:
    QString path(const char* relative) const { return dir_.filePath(QLatin1String(relative)); }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }

    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/grv-start-XXXXXX")};
};
