// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QTimer>

// What a screen reader gets from this process through AT-SPI, read by
// atspi_dump.py while the event loop runs to answer it. Only in tests run by
// with-atspi.sh, which names the reader in GRV_ATSPI_DUMP.
namespace atspi {

inline bool available() {
    return qEnvironmentVariableIsSet("GRV_ATSPI_DUMP");
}

inline QJsonArray tree() {
    QProcess reader;
    // The Python of the distribution, which its pyatspi package is for.
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {qEnvironmentVariable("GRV_ATSPI_DUMP"),
                  QString::number(QCoreApplication::applicationPid())});
    // An event loop that never sleeps: every question of the reader is answered at once.
    QEventLoop loop;
    QObject::connect(&reader, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(50000, &loop, &QEventLoop::quit);
    if (reader.state() != QProcess::NotRunning)
        loop.exec();
    if (reader.state() != QProcess::NotRunning) {
        reader.kill();
        reader.waitForFinished();
        qWarning("the accessibility reader did not finish");
        return {};
    }
    if (reader.exitCode() != 0)
        qWarning("accessibility reader: %s", reader.readAllStandardError().constData());
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
}

// The first object of that role whose name is name.
inline QJsonObject find(const QJsonArray& nodes, const QString& role, const QString& name) {
    for (const QJsonValue& node : nodes) {
        const QJsonObject object = node.toObject();
        if (object[QStringLiteral("role")].toString() == role &&
            object[QStringLiteral("name")].toString() == name)
            return object;
    }
    return {};
}

// The names of the targets of the object's relations of that type ("labelled-by").
inline QStringList related(const QJsonObject& node, const QString& type) {
    QStringList names;
    for (const QJsonValue& relation : node[QStringLiteral("relations")].toArray()) {
        if (relation[QStringLiteral("type")].toString() != type)
            continue;
        for (const QJsonValue& target : relation[QStringLiteral("targets")].toArray())
            names << target[QStringLiteral("role")].toString() + QStringLiteral(": ") +
                         target[QStringLiteral("name")].toString().trimmed();
    }
    return names;
}

} // namespace atspi
