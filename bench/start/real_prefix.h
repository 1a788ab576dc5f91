// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Homes laid out as players' are, for the benchmarks: prefixes of the game
// managers holding the registry files of a real prefix, made here by
// wineboot (GRV_BENCH_WINE_PREFIX names one made before, so that runs
// compare alike).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

struct RealRegistry {
    QByteArray user, system;
    QString why; // why there are none; empty when there are
};

inline QByteArray readWhole(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The registry files of a prefix wineboot made, once for the process.
inline const RealRegistry& realRegistry() {
    static const RealRegistry files = [] {
        RealRegistry made;
        QString prefix = qEnvironmentVariable("GRV_BENCH_WINE_PREFIX");
        static QTemporaryDir dir;
        if (prefix.isEmpty()) {
            prefix = dir.path() + "/pfx";
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("WINEPREFIX", prefix);
            environment.insert("WINEDEBUG", "-all");
            environment.insert("WINEDLLOVERRIDES", "mscoree,mshtml=");
            QProcess wine;
            wine.setProcessEnvironment(environment);
            wine.start("wineboot", {"-i"});
            if (!wine.waitForStarted(10000)) {
                made.why = "Wine is not installed (wineboot): no real prefix to copy";
                return made;
            }
            wine.waitForFinished(240000);
            QProcess server; // the registry files are written when the server ends
            server.setProcessEnvironment(environment);
            server.start("wineserver", {"-w"});
            server.waitForFinished(60000);
        }
        made.user = readWhole(prefix + "/user.reg");
        made.system = readWhole(prefix + "/system.reg");
        if (made.user.isEmpty() || made.system.isEmpty())
            made.why = "wineboot made no registry files in " + prefix;
        return made;
    }();
    return files;
}

// The prefixes of a home: 40% Lutris, 20% each Bottles, Heroic and Steam,
// each with drive_c, its c: link and the registry files; the game (its
// Install Path in user.reg, and its folder) in the seventh. Their folders.
inline QStringList layPlayersPrefixes(const QString& home, int prefixes,
                                      const RealRegistry& registry) {
    QStringList folders;
    const int fifth = prefixes / 5;
    for (int i = 0; i < prefixes - 3 * fifth; ++i)
        folders << home + "/Games/game-" + QString::number(i);
    for (int i = 0; i < fifth; ++i) {
        folders << home + "/.local/share/bottles/bottles/bottle-" + QString::number(i);
        folders << home + "/Games/Heroic/Prefixes/game-" + QString::number(i);
        folders << home + "/.local/share/Steam/steamapps/compatdata/" + QString::number(1000 + i) +
                       "/pfx";
    }
    write(home + "/.local/share/Steam/steamapps/libraryfolders.vdf",
          "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + home.toUtf8() +
              "/.local/share/Steam\"\n\t}\n}\n");
    for (int i = 0; i < folders.size(); ++i) {
        const QString& folder = folders[i];
        QDir().mkpath(folder + "/drive_c/windows");
        QDir().mkpath(folder + "/dosdevices");
        QFile::link("../drive_c", folder + "/dosdevices/c:");
        QByteArray user = registry.user;
        if (i == 6 % folders.size()) {
            user += "\n[Software\\\\Talvenor\\\\Gravenmoor] 1798128274\n"
                    "\"Install Path\"=\"C:\\\\Games\\\\Gravenmoor\"\n";
            QDir().mkpath(folder + "/drive_c/Games/Gravenmoor");
        }
        write(folder + "/user.reg", user);
        write(folder + "/system.reg", registry.system);
    }
    return folders;
}

// The game folder layPlayersPrefixes made.
inline QString playersGameFolder(const QStringList& prefixes) {
    return prefixes.value(6 % qMax(1, int(prefixes.size()))) + "/drive_c/Games/Gravenmoor";
}
