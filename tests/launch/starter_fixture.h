// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fake_services.h"
#include "GRVLaunch1.h"
#include "start_role.h"
#include "starter_stores.h"
#include "test_environment.h"

#include "services/paths.h"

#include <functional>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// The starter as the program builds it: stores opened first, then the role
// of the start told, and unless that ended the program, the window and
// FormCreate through the default error handler.
struct Starter {
    FakeServices services;
    std::unique_ptr<StarterStores> stores;
    std::unique_ptr<launch::StartRole> start;
    std::unique_ptr<launch::Form1> form; // none when the start was the login's

    // prepare sets the services up before anything is read.
    explicit Starter(const std::function<void(FakeServices&)>& prepare = {}) {
        if (prepare)
            prepare(services);
        stores = std::make_unique<StarterStores>(services);
        start = std::make_unique<launch::StartRole>(services, *stores->settings, stores->systemIni);
        if (start->run())
            return;
        form = std::make_unique<launch::Form1>(services, *stores->settings, stores->systemIni);
        form->create(*start);
    }
};

inline QString systemIniFile(const TestEnvironment& env) {
    return folderJoin(folderJoin(env.settingsRoot(), QStringLiteral("windows")),
                      QStringLiteral("system.ini"));
}

inline QString registryFile(const TestEnvironment& env) {
    return folderJoin(env.settingsRoot(), QStringLiteral("registry.ini"));
}

inline void storeGameFolder(const TestEnvironment& env, const QString& folder) {
    env.setRegistryValue(QStringLiteral("GRVLaunch\\Settings"), QStringLiteral("Grvfolder"),
                         folder);
}

// A game folder as "Start Gravenmoor" needs it: it holds a gm.exe.
inline QString makeGameFolder(const TestEnvironment& env, const QString& name = "game") {
    const QString folder = env.makeFolder(name);
    writeBytes(folderJoin(folder, QStringLiteral("gm.exe")), "MZ");
    return folder;
}

// Stands for a file that does not exist, so that "absent" and "empty" differ.
inline const QByteArray noFile = QByteArrayLiteral("<no file>");

inline QByteArray fileBytes(const QString& path) {
    return QFileInfo(path).isFile() ? readBytes(path) : noFile;
}

// A Wine prefix as far as the finder looks: system.reg, drive_c/windows, the
// c: drive, and user.reg holding the game's folder (a Windows path) when given.
inline QString makeGamePrefix(const QString& folder, const QByteArray& installPath = {}) {
    QDir().mkpath(folder + QStringLiteral("/drive_c/windows"));
    QDir().mkpath(folder + QStringLiteral("/dosdevices"));
    QFile::link(QStringLiteral("../drive_c"), folder + QStringLiteral("/dosdevices/c:"));
    writeBytes(folder + QStringLiteral("/system.reg"), "WINE REGISTRY Version 2\n");
    QByteArray user = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\n";
    if (!installPath.isEmpty())
        user += "\n[Software\\\\Talvenor\\\\Gravenmoor] 1798128274\n\"Install Path\"=\"" +
                installPath + "\"\n";
    writeBytes(folder + QStringLiteral("/user.reg"), user);
    return folder;
}
