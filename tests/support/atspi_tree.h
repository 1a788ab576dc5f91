#pragma once

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

// What a screen reader gets from this process through AT-SPI, read by
// atspi_dump.py while the event loop runs to answer it. Only in tests run by
// with-atspi.sh, which names the reader in GRV_ATSPI_DUMP.
namespace atspi {

inline bool available() {
    return qEnvironmentVariableIsSet("GRV_ATSPI_DUMP");
}

inline QJsonArray tree() {
    QProcess reader;
    reader.start(QStringLiteral("python3"),
                 {qEnvironmentVariable("GRV_ATSPI_DUMP"),
                  QString::number(QCoreApplication::applicationPid())});
    for (int waited = 0; reader.state() != QProcess::NotRunning && waited < 60000; waited += 20)
        QTest::qWait(20);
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
                         target[QStringLiteral("name")].toString();
    }
    return names;
}

} // namespace atspi
