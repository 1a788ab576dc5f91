// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A sandbox for one test: XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME,
// HOME and APPDATA point into a temporary folder for the object's life, and
// WINEPREFIX is unset, so nothing reaches the user's real settings, files,
// cache or Wine prefixes.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    // The temporary folder itself; game folders and the like go below it.
    QString root() const;
    // A new folder below root(), created.
    QString makeFolder(const QString& relativePath) const;
    // The settings root ($XDG_CONFIG_HOME/gravenmoor-tools), not created.
    QString settingsRoot() const;
    // $XDG_DATA_HOME of the sandbox, not created.
    QString dataHome() const;
    // $XDG_CACHE_HOME of the sandbox, not created.
    QString cacheHome() const;
    // The folder FakeServices reports as the program folder (created), without
    // a trailing separator.
    QString programFolder() const;

    // The innermost TestEnvironment alive, or nullptr.
    static const TestEnvironment* current();

    // Writes Install Path of Software\Talvenor\Gravenmoor into registry.ini.
    void setInstallPath(const QString& folder) const;
    // Writes a value of any key into registry.ini.
    void setRegistryValue(const QString& keyPath, const QString& name, const QString& value) const;

private:
    QTemporaryDir dir_;
    QByteArray oldXdg_;
    QByteArray oldData_;
    QByteArray oldHome_;
    QByteArray oldCache_;
    bool hadXdg_;
    bool hadData_;
    bool hadCache_;
    bool hadHome_;
    QByteArray oldWinePrefix_;
    bool hadWinePrefix_;
    // Windows keeps the settings in %APPDATA%: the sandbox's settings folder there too.
    QByteArray oldAppData_;
    bool hadAppData_;
    const TestEnvironment* outer_;
};

// True in the runs on a real X server with a window manager (the _x11 tests),
// where windows have frames; offscreen every frame is zero.
bool framesAreReal();

// Small byte-level helpers for fixtures. readBytes gives empty bytes for a
// missing file or anything but a regular file; writeBytes creates the parent folders and fails the
// test when it cannot write.
QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
// The names in folder, hidden and system ones too, sorted.
QStringList entriesOf(const QString& folder);
