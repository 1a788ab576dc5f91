// SPDX-License-Identifier: GPL-3.0-or-later
// A conditional replace killed at each point of its way, with another
// program's write before it, at any point of it, or none, and perhaps one more
// after it: once the next start has tidied up, every complete write of the
// other program is in options.ini or kept aside and reported, and nothing else
// is left in the folder.
#include "other_program.h"
#include "test_environment.h"

#include <QDir>
#include <QProcess>
#include <QTest>

using other_program::stepCount;
using other_program::stepName;

namespace {

constexpr int never = -2;
constexpr int beforeTheReplace = -1;

QString when(int theirsAt) {
    if (theirsAt == never)
        return QStringLiteral("no write of theirs");
    if (theirsAt == beforeTheReplace)
        return QStringLiteral("theirs before");
    return QStringLiteral("theirs at %1").arg(QString::fromLatin1(stepName(theirsAt)));
}

} // namespace

class TestKilledReplace : public QObject {
    Q_OBJECT

private slots:
    void nothingAnotherProgramWroteIsLost_data();
    void nothingAnotherProgramWroteIsLost();
};

void TestKilledReplace::nothingAnotherProgramWroteIsLost_data() {
    QTest::addColumn<int>("theirsAt"); // a point of the replace, never or beforeTheReplace
    QTest::addColumn<bool>("inPlace"); // how their program writes
    QTest::addColumn<bool>("later");   // a second write of theirs once the replace has ended
    for (int theirsAt = never; theirsAt < stepCount; ++theirsAt)
        for (const bool inPlace : {false, true})
            for (const bool later : {false, true}) {
                if (theirsAt == never && inPlace)
                    continue;
                const QString name =
                    QStringLiteral("%1%2%3").arg(when(theirsAt),
                                                 theirsAt == never ? ""
                                                 : inPlace         ? " in place"
                                                                   : " renamed",
                                                 later ? ", a later one after" : "");
                QTest::newRow(qPrintable(name)) << theirsAt << inPlace << later;
            }
}

void TestKilledReplace::nothingAnotherProgramWroteIsLost() {
    QFETCH(int, theirsAt);
    QFETCH(bool, inPlace);
    QFETCH(bool, later);
    // Killed at each point in turn; at stepCount, not at all.
    for (int killAt = 0; killAt <= stepCount; ++killAt) {
        TestEnvironment env;
        const QString folder = env.makeFolder(QStringLiteral("game"));
        const QString path = folder + QStringLiteral("/options.ini");
        const QByteArray nativePath = QFile::encodeName(path);
        writeBytes(path, other_program::before());
        if (theirsAt == beforeTheReplace)
            QVERIFY(other_program::write(nativePath, other_program::theirs(), inPlace));

        QProcess child;
        child.setProgram(QStringLiteral(GRV_ROBUST_REPLACE));
        child.setArguments({path, QString::number(killAt < stepCount ? killAt : -1),
                            QString::number(theirsAt >= 0 ? theirsAt : -1),
                            inPlace ? QStringLiteral("in-place") : QStringLiteral("rename")});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        QVERIFY2(child.waitForFinished(10000), qPrintable(child.errorString()));
        const QList<QByteArray> said = child.readAllStandardOutput().trimmed().split('\n');
        const bool killed = child.exitStatus() == QProcess::CrashExit;
        const bool theirs =
            theirsAt == beforeTheReplace || (theirsAt >= 0 && said.contains(stepName(theirsAt)));
        // Their later write replaces the first only where that is in place.
        const bool replacedByLater = later && readBytes(path) == other_program::theirs();
        if (later)
            QVERIFY(other_program::write(nativePath, other_program::later(), false));

        // The next start.
        const Leftovers found = removeLeftoverTemporaries(folder, QStringLiteral("options"));
        const QByteArray now = readBytes(path);
        QList<QByteArray> kept;
        for (const QString& file : found.kept)
            kept << readBytes(file);
        const QString round = QStringLiteral("killed at %1, after %2")
                                  .arg(QString::fromLatin1(stepName(killed ? killAt : -1)),
                                       QString::fromLatin1(said.join(", ")));
        const auto check = [&round](bool holds, const QString& what) {
            if (!holds)
                QTest::qFail(qPrintable(round + QStringLiteral(": ") + what), __FILE__, __LINE__);
            return holds;
        };

        // A later write of theirs, over the first, is the one that stays.
        if (later && !check(now == other_program::later(), "their later write is in place"))
            return;
        if (theirs && !later && !check(now == other_program::theirs(), "their write is in place"))
            return;
        if (!theirs && !later &&
            !check(now == other_program::before() || now == other_program::saved(),
                   "the file is the old one or the replace's"))
            return;
        // What a killed replace had taken out of a place written since is kept.
        const bool keptTheirs = theirs && later && !replacedByLater;
        if (!check(kept == (keptTheirs ? QList{other_program::theirs()} : QList<QByteArray>()),
                   keptTheirs ? "their write that could not go back is kept"
                              : "nothing is kept aside"))
            return;
        if (!killed) {
            // Their write after the swap came after the replace, which stands.
            const bool changed = theirs && theirsAt < int(ReplaceStep::Swapped);
            if (!check(said.last() == (changed ? "changed" : "replaced"), "the outcome is told") ||
                !check(kept.isEmpty(), "a replace that ran to its end keeps nothing aside"))
                return;
            if (!later && !theirs &&
                !check(now == other_program::saved(), "the replace is in place"))
                return;
        }
        QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot);
        left.removeAll(QStringLiteral("options.ini"));
        for (const QString& file : found.kept)
            left.removeAll(QFileInfo(file).fileName());
        if (!check(left.isEmpty(), QStringLiteral("nothing else is left: ") + left.join(", ")))
            return;
    }
}

QTEST_GUILESS_MAIN(TestKilledReplace)
#include "test_killed_replace.moc"
