// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_environment.h"

#include "services/paths.h"
#include "services/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

namespace {
// Points the environment variables that name a user's folders into a temporary folder and puts
// them back afterwards, with small file helpers for fixtures below. The constructor saves each
// value together with whether it was set, because an unset variable and an empty one read alike.
// innermost and outer_ chain nested sandboxes, so they must end in the reverse order of their
// start.
const TestEnvironment* innermost = nullptr;
}

TestEnvironment::TestEnvironment()
    : oldXdg_(qgetenv("XDG_CONFIG_HOME"))
    , oldData_(qgetenv("XDG_DATA_HOME"))
    , oldHome_(qgetenv("HOME"))
    , oldCache_(qgetenv("XDG_CACHE_HOME"))
    , hadXdg_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    , hadData_(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    , hadCache_(qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
    , hadHome_(qEnvironmentVariableIsSet("HOME"))
    , oldWinePrefix_(qgetenv("WINEPREFIX"))
    , hadWinePrefix_(qEnvironmentVariableIsSet("WINEPREFIX"))
    , oldAppData_(qgetenv("APPDATA"))
    , hadAppData_(qEnvironmentVariableIsSet("APPDATA"))
    , outer_(innermost) {
    if (!dir_.isValid())
        qFatal("TestEnvironment: no temporary folder");
    const QString config = makeFolder(QStringLiteral("config"));
    const QString home = makeFolder(QStringLiteral("home"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    // Only the path is set here: data and cache stay uncreated, while config and home exist from
    // the start.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome()));
    qputenv("HOME", QFile::encodeName(home));
    qputenv("APPDATA", QFile::encodeName(config));
    // A player's own Wine prefix must not be searched for the game.
    qunsetenv("WINEPREFIX");
    innermost = this;
}

TestEnvironment::~TestEnvironment() {
    innermost = outer_;
    if (hadXdg_)
        qputenv("XDG_CONFIG_HOME", oldXdg_);
    else
        qunsetenv("XDG_CONFIG_HOME");
    if (hadData_)
        qputenv("XDG_DATA_HOME", oldData_);
    else
        qunsetenv("XDG_DATA_HOME");
    if (hadCache_)
        qputenv("XDG_CACHE_HOME", oldCache_);
    else
        qunsetenv("XDG_CACHE_HOME");
    if (hadHome_)
        qputenv("HOME", oldHome_);
    else
        qunsetenv("HOME");
    // The constructor left this variable unset, so there is only something to do when it was set
    // before.
    if (hadWinePrefix_)
        qputenv("WINEPREFIX", oldWinePrefix_);
    if (hadAppData_)
        qputenv("APPDATA", oldAppData_);
    else
        qunsetenv("APPDATA");
}

const TestEnvironment* TestEnvironment::current() {
    return innermost;
}

QString TestEnvironment::root() const {
    return dir_.path();
}

QString TestEnvironment::makeFolder(const QString& relativePath) const {
    const QString path = folderJoin(root(), relativePath);
    // mkpath also succeeds when the folder is already there, so programFolder can be called again
    // and again.
    if (!QDir().mkpath(path))
        qFatal("TestEnvironment: cannot create %s", qPrintable(path));
    return path;
}

QString TestEnvironment::settingsRoot() const {
    // The :: picks the free function; without it the method would call itself without end.
    return ::settingsRoot();
}

QString TestEnvironment::dataHome() const {
    return folderJoin(root(), QStringLiteral("data"));
}

QString TestEnvironment::cacheHome() const {
    return folderJoin(root(), QStringLiteral("cache"));
}

QString TestEnvironment::programFolder() const {
    return makeFolder(QStringLiteral("program"));
}

void TestEnvironment::setInstallPath(const QString& folder) const {
    setRegistryValue(QStringLiteral("Software\\Talvenor\\Gravenmoor"),
                     QStringLiteral("Install Path"), folder);
}

void TestEnvironment::setRegistryValue(const QString& keyPath, const QString& name,
                                       const QString& value) const {
    writeRegistryValue(keyPath, name, value);
}

bool framesAreReal() {
    // xcb is the name of Qt's X11 platform plugin.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QByteArray readBytes(const QString& path) {
    // Opening a named pipe would wait for a writer.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    // QVERIFY2 returns from this function only: the test is marked as failed, but the caller goes
    // on with its next line.
    QVERIFY2(QDir().mkpath(QFileInfo(path).absolutePath()), qPrintable(path));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    // A failed write gives -1 and a partial one a smaller count, so both differ from the size.
    QVERIFY2(file.write(bytes) == bytes.size(), qPrintable(path));
}

QStringList entriesOf(const QString& folder) {
    // QDir::System also brings in broken links, pipes and sockets on Linux, so a leftover of that
    // kind shows up in a comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}
