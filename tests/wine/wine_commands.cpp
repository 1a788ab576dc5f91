// SPDX-License-Identifier: GPL-3.0-or-later
#include "wine_commands.h"

#include <QDir>
#include <QFile>
#include <QProcess>

// Runs Wine's tools as child processes that inherit the test's own environment, with WINEPREFIX
// choosing the prefix, and blocks until each ends or its time is up.
QProcessEnvironment wineEnvironment(const QString& prefix) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), prefix);
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    return environment;
}

bool runWine(const QString& prefix, const QString& program, const QStringList& arguments) {
    QProcess wine;
    wine.setProcessEnvironment(wineEnvironment(prefix));
    // Merged, so that the warning below also shows what the tool wrote to stderr.
    wine.setProcessChannelMode(QProcess::MergedChannels);
    wine.start(program, arguments);
    const bool done = wine.waitForFinished(240 * 1000);
    if (!done || wine.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 wine.readAll().constData());
        // Matters after a timeout, when the tool still runs; one that has exited is unaffected.
        wine.kill();
        wine.waitForFinished(5000);
        return false;
    }
    return true;
}

void endWineServer(const QString& prefix) {
    runWine(prefix, QStringLiteral("wineserver"), {"-k"});
    QFile named(prefix + QStringLiteral("/wineserver"));
    const QString server =
        named.open(QIODevice::ReadOnly) ? QString::fromUtf8(named.readAll()).trimmed() : QString();
    // The name goes into a recursive delete: an empty one would aim at the whole temporary folder,
    // and a slash could lead out of it.
    if (server.startsWith(QLatin1String("wine-")) && !server.contains(QLatin1Char('/')))
        QDir(QDir::tempPath() + '/' + server).removeRecursively();
}
