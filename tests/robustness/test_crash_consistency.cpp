// SPDX-License-Identifier: GPL-3.0-or-later
// A writer process killed at any moment leaves the old or the new file, whether
// it writes through or commits gathered writes, and a reader running beside a
// writer never sees a partial file.
#include "test_environment.h"
#include "writer_states.h"

#include "profile/profile_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QThread>

using writer_states::stateOf;
using writer_states::stateOfValue;

namespace {

const QString fileName = QStringLiteral("robust.ini");

// Everything in the folder but the profile file itself: what a killed write
// may leave behind.
QStringList strays(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.removeAll(fileName);
    return names;
}

// The last state the writer reported as complete, or -1 when it reported none.
qint64 lastReported(const QByteArray& output) {
    const QList<QByteArray> lines = output.left(output.lastIndexOf('\n')).split('\n');
    bool ok = false;
    const qint64 n = lines.isEmpty() ? -1 : lines.last().toLongLong(&ok);
    return ok ? n : -1;
}

void startWriter(QProcess& writer, const QString& path, qint64 first, bool gathered = false) {
    writer.setProgram(QStringLiteral(GRV_ROBUST_WRITER));
    writer.setArguments({path, QString::number(first)});
    if (gathered)
        writer.setArguments(writer.arguments() << QStringLiteral("gathered"));
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start();
    QVERIFY2(writer.waitForStarted(5000), qPrintable(writer.errorString()));
}

} // namespace

class CrashConsistencyTest : public QObject {
    Q_OBJECT

private slots:
    void killedWriterLeavesOldOrNewFile_data();
    void killedWriterLeavesOldOrNewFile();
    void readerNeverSeesPartialFile();
};

void CrashConsistencyTest::killedWriterLeavesOldOrNewFile_data() {
    QTest::addColumn<bool>("gathered");
    QTest::newRow("writes one by one") << false;
    QTest::newRow("gathered writes") << true;
}

void CrashConsistencyTest::killedWriterLeavesOldOrNewFile() {
    QFETCH(bool, gathered);
    TestEnvironment env;
    const QString folder = env.makeFolder(QStringLiteral("game"));
    const QString path = folder + QLatin1Char('/') + fileName;
    writeBytes(path, writer_states::fixture());

    // A fixed seed keeps the spread of kill moments alike from run to run.
    QRandomGenerator random(20261222);
    const QRegularExpression leftoverName(
        QStringLiteral("^\\.robust\\.ini\\.grv-tmp-[1-9][0-9]*-[0-9a-f]{8}$"));
    QElapsedTimer clock;
    clock.start();
    qint64 state = 0;
    int rounds = 0;
    int roundsKilledInsideWrite = 0;
    QStringList leftBefore;
    int roundsLandedUnreported = 0;
    for (; rounds < 200 && clock.elapsed() < 20000; ++rounds) {
        const qint64 first = (rounds + 1) * qint64(1000000);
        QProcess writer;
        startWriter(writer, path, first, gathered);
        if (QTest::currentTestFailed())
            return;
        // Half the rounds die anywhere from start-up on, the others only
        // once writes are under way.
        if (rounds % 2 == 1)
            writer.waitForReadyRead(5000);
        QThread::usleep(random.bounded(rounds % 2 == 1 ? 20000 : 60000));
        writer.kill();
        QVERIFY(writer.waitForFinished(5000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        const qint64 reported = lastReported(writer.readAllStandardOutput());
        const QByteArray bytes = readBytes(path);
        const std::optional<qint64> found = stateOf(bytes);
        QVERIFY2(found, qPrintable(QStringLiteral("round %1: the file is no complete state (%2 "
                                                  "bytes, last write reported %3)")
                                       .arg(rounds)
                                       .arg(bytes.size())
                                       .arg(reported)));
        // The write under way when the kill came may or may not have landed.
        const qint64 before = reported < 0 ? state : reported;
        const qint64 next = reported < 0 ? first : reported + 1;
        QVERIFY2(*found == before || *found == next,
                 qPrintable(QStringLiteral("round %1: state %2, expected %3 or %4")
                                .arg(rounds)
                                .arg(*found)
                                .arg(before)
                                .arg(next)));
        if (*found == next && reported >= 0)
            ++roundsLandedUnreported;
        state = *found;

        // A fresh reader parses it as the state it is.
        ProfileFile reader(path);
        QCOMPARE(reader.ReadSections(), QStringList({QStringLiteral("Game"), QStringLiteral("Data"),
                                                     QStringLiteral("Tail")}));
        QCOMPARE(stateOfValue(
                     reader.ReadString(QStringLiteral("Data"), QStringLiteral("value"), QString())),
                 found);

        // A kill inside a write may leave that write's temporary file. As
        // atomic_file.h documents, it is inert and recognisable: hidden, beside
        // the target, under the marked name, and one kill leaves at most one.
        const QStringList left = strays(folder);
        int added = 0;
        for (const QString& name : left) {
            QVERIFY2(
                leftoverName.match(name).hasMatch(),
                qPrintable(QStringLiteral("round %1: unexpected file %2").arg(rounds).arg(name)));
            added += leftBefore.contains(name) ? 0 : 1;
        }
        QVERIFY2(
            added <= 1,
            qPrintable(QStringLiteral("round %1: %2 new temporary files").arg(rounds).arg(added)));
        roundsKilledInsideWrite += added;
        leftBefore = left;
    }
    qInfo("%d kill rounds in %lld ms; %d killed inside a write (a new temporary file left), %d "
          "after a write landed but before it was reported; %lld leftovers in the folder",
          rounds, static_cast<long long>(clock.elapsed()), roundsKilledInsideWrite,
          roundsLandedUnreported, static_cast<long long>(leftBefore.size()));
    QVERIFY(rounds >= 20);
    QVERIFY2(state > 0, "no write landed in any round");

    // A write that completes adds nothing of its own to what is left.
    leftBefore = strays(folder);
    ProfileFile(path).WriteString(QStringLiteral("Data"), QStringLiteral("value"),
                                  QStringLiteral("initial"));
    QCOMPARE(readBytes(path), writer_states::fixture());
    for (const QString& name : strays(folder))
        QVERIFY2(leftBefore.contains(name), qPrintable(name));
}

void CrashConsistencyTest::readerNeverSeesPartialFile() {
    TestEnvironment env;
    const QString folder = env.makeFolder(QStringLiteral("game"));
    const QString path = folder + QLatin1Char('/') + fileName;
    writeBytes(path, writer_states::fixture());

    QProcess writer;
    startWriter(writer, path, 1);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(writer.waitForReadyRead(5000));

    // One reader of raw bytes, as another program copying the file would
    // read it, and one long-lived ProfileFile that must notice each change.
    ProfileFile profile(path);
    QElapsedTimer clock;
    clock.start();
    qint64 lastRaw = 0;
    qint64 lastProfile = 0;
    QSet<qint64> seen;
    int rounds = 0;
    // Two thousand reads, longer if the writer was slow to move on, never
    // more than ten seconds.
    for (; (rounds < 2000 || seen.size() < 20) && clock.elapsed() < 10000; ++rounds) {
        const QByteArray bytes = readBytes(path);
        const std::optional<qint64> raw = stateOf(bytes);
        QVERIFY2(raw, qPrintable(QStringLiteral("read %1: a partial file of %2 bytes")
                                     .arg(rounds)
                                     .arg(bytes.size())));
        QVERIFY2(*raw >= lastRaw, "the file went back to an older state");
        lastRaw = *raw;
        seen.insert(*raw);

        const QString value =
            profile.ReadString(QStringLiteral("Data"), QStringLiteral("value"), QString());
        const std::optional<qint64> parsed = stateOfValue(value);
        QVERIFY2(parsed, qPrintable(QStringLiteral("read %1: a partial value of %2 characters")
                                        .arg(rounds)
                                        .arg(value.size())));
        QVERIFY2(*parsed >= lastRaw, "ProfileFile missed a change made by another process");
        lastProfile = *parsed;
        QCOMPARE(profile.ReadString(QStringLiteral("Game"), QStringLiteral("Name"), QString()),
                 QStringLiteral("Caf\u00e9"));
    }
    writer.kill();
    writer.waitForFinished(5000);
    qInfo("%d reads in %lld ms saw %lld distinct states (last %lld)", rounds,
          static_cast<long long>(clock.elapsed()), static_cast<long long>(seen.size()),
          static_cast<long long>(lastProfile));
    // Reads that all saw one state would prove nothing.
    QVERIFY(seen.size() >= 10);
}

QTEST_GUILESS_MAIN(CrashConsistencyTest)
#include "test_crash_consistency.moc"
