// SPDX-License-Identifier: GPL-3.0-or-later
// The profile layer's files on Windows: what the C library's calls would get
// wrong there (text mode, rename onto a file, inode 0, narrow names) done
// right, with the Linux promises of the atomic and the conditional replace.
#include "atomic_file_hooks.h"
#include "profile/atomic_file.h"
#include "profile/profile_file.h"
#include "scratch_names.h"
#include "services/file_attributes.h"
#include "test_environment.h"

#include <QDir>
#include <QtTest>

#include <atomic>
#include <thread>
#include <windows.h>

namespace {

DWORD attributesOf(const QString& path) {
    return GetFileAttributesW(QDir::toNativeSeparators(path).toStdWString().c_str());
}

} // namespace

class TestWindowsFiles : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        armWriteFault(0);
        setReplaceStepHook({});
    }

    // Binary mode: no LF becomes CRLF, a ^Z ends nothing, a NUL is a byte.
    void replaceKeepsEveryByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("LF") << QByteArray("[Game]\nGamma=1\n");
        QTest::newRow("CRLF") << QByteArray("[Game]\r\nGamma=1\r\n");
        QTest::newRow("CR alone") << QByteArray("[Game]\rGamma=1\r");
        QTest::newRow("^Z and NUL") << QByteArray("a=1\x1a\nb=\0\n", 10);
        QTest::newRow("empty") << QByteArray();
    }
    void replaceKeepsEveryByte() {
        QFETCH(QByteArray, bytes);
        TestEnvironment env;
        const QString game = env.makeFolder(QStringLiteral("game"));
        const QString path = game + QStringLiteral("/options.ini");
        writeBytes(path, "old content that is longer than the new one\r\n");
        QVERIFY(replaceFileContents(path, bytes, true));
        QCOMPARE(readBytes(path), bytes);
        QByteArray read;
        struct stat info {};
        QVERIFY(readRegularFile(nativeFileName(path), read, info));
        QCOMPARE(read, bytes);
        // Nothing beside it: the temporary file was put in place.
        QCOMPARE(entriesOf(game), QStringList{QStringLiteral("options.ini")});
    }

    // A replace onto an existing file, which rename() refuses on Windows.
    void profileWritesKeepTheLineEnds() {
        TestEnvironment env;
        const QString game = env.makeFolder(QStringLiteral("game"));
        const QString path = game + QStringLiteral("/options.ini");
        writeBytes(path, "; kept\r\n[Game]\r\nGamma=1\r\nOdd line\r\n[Sound]\r\nVolume=3");
        ProfileFile file(path);
        file.WriteInteger(QStringLiteral("game"), QStringLiteral("GAMMA"), 2);
        file.WriteString(QStringLiteral("Sound"), QStringLiteral("Music"), QStringLiteral("on"));
        QCOMPARE(readBytes(path),
                 QByteArray("; kept\r\n[Game]\r\nGamma=2\r\nOdd line\r\n[Sound]\r\nVolume=3\r\n"
                            "Music=on\r\n"));
        QCOMPARE(file.ReadInteger(QStringLiteral("Game"), QStringLiteral("Gamma"), 0), 2);
    }

    // Names outside the ANSI code page: the narrow calls would make them "????".
    void wideNames_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::newRow("Cyrillic") << QStringLiteral("Игры") << QStringLiteral("настройки.ini");
        QTest::newRow("Greek and CJK")
            << QStringLiteral("παιχνίδι 游戏") << QStringLiteral("選項.ini");
    }
    void wideNames() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        TestEnvironment env;
        const QString inside = env.makeFolder(folder);
        const QString path = inside + QLatin1Char('/') + name;
        ProfileFile file(path);
        file.WriteString(QStringLiteral("Game"), QStringLiteral("Gamma"), QStringLiteral("3"));
        QCOMPARE(entriesOf(inside), QStringList{name});
        QCOMPARE(ProfileFile(path).ReadString(QStringLiteral("Game"), QStringLiteral("Gamma"), {}),
                 QStringLiteral("3"));
        const QString copy = inside + QStringLiteral("/копия.bak");
        QVERIFY(copyFileContents(path, copy));
        QCOMPARE(readBytes(copy), readBytes(path));
    }

    // The keymap editor's working copy stays hidden through every write.
    void attributesSurviveWrites() {
        TestEnvironment env;
        const QString game = env.makeFolder(QStringLiteral("game"));
        const QString path = game + QStringLiteral("/~keymaptmp.kmp");
        writeBytes(path, "[Keys]\r\nf1=jump\r\n");
        QVERIFY(setDosAttributes(path, DosHidden | DosSystem));
        QCOMPARE(dosAttributes(path), DosHidden | DosSystem);
        ProfileFile file(path);
        file.WriteString(QStringLiteral("Keys"), QStringLiteral("f2"), QStringLiteral("run"));
        file.DeleteKey(QStringLiteral("Keys"), QStringLiteral("f1"));
        file.UpdateFile();
        QCOMPARE(readBytes(path), QByteArray("[Keys]\r\nf2=run\r\n"));
        const DWORD kept = attributesOf(path);
        QVERIFY(kept & FILE_ATTRIBUTE_HIDDEN);
        QVERIFY(kept & FILE_ATTRIBUTE_SYSTEM);
        // A copy over a hidden target keeps the target's flags, as CopyFile does.
        const QString source = game + QStringLiteral("/default.kmp");
        writeBytes(source, "[Keys]\r\nf3=sneak\r\n");
        QVERIFY(copyFileContents(source, path));
        QCOMPARE(readBytes(path), readBytes(source));
        QVERIFY(attributesOf(path) & FILE_ATTRIBUTE_HIDDEN);
        QVERIFY(setDosAttributes(path, 0));
        QCOMPARE(dosAttributes(path), 0);
    }

    void refusals() {
        TestEnvironment env;
        const QString game = env.makeFolder(QStringLiteral("game"));
        const QString readOnly = game + QStringLiteral("/read-only.ini");
        writeBytes(readOnly, "a=1\r\n");
        SetFileAttributesW(QDir::toNativeSeparators(readOnly).toStdWString().c_str(),
                           FILE_ATTRIBUTE_READONLY);
        QVERIFY(!replaceFileContents(readOnly, "a=2\r\n"));
        QCOMPARE(readBytes(readOnly), QByteArray("a=1\r\n"));
        QVERIFY_THROWS_EXCEPTION(
            std::exception, ProfileFile(readOnly).WriteString(
                                QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("3")));
        // A folder in the way, and a folder that is not there.
        QVERIFY(!replaceFileContents(env.makeFolder(QStringLiteral("game/folder.ini")), "a=1"));
        QVERIFY(!replaceFileContents(game + QStringLiteral("/missing/options.ini"), "a=1"));
        QCOMPARE(entriesOf(game),
                 (QStringList{QStringLiteral("folder.ini"), QStringLiteral("read-only.ini")}));
    }

    // Each step failing leaves the old content and nothing beside it.
    void everyFailedStepLeavesTheOldFile() {
        TestEnvironment env;
        const QString game = env.makeFolder(QStringLiteral("game"));
        const QString path = game + QStringLiteral("/options.ini");
        writeBytes(path, "old\r\n");
        armWriteFault(0);
        QVERIFY(replaceFileContents(path, "new\r\n", true));
        const int steps = writeStepsTaken();
        QVERIFY(steps >= 5);
        QVERIFY(syncsTaken() >= 2); // the file, then its folder
        // The folder's flush comes after the move, so its failure leaves the new content.
        for (int step = 1; step < steps; ++step) {
            writeBytes(path, "old\r\n");
            armWriteFault(step);
            QVERIFY2(!replaceFileContents(path, "new\r\n", true),
                     qPrintable(QString::number(step)));
            armWriteFault(0);
            QCOMPARE(readBytes(path), QByteArray("old\r\n"));
            QCOMPARE(entriesOf(game), QStringList{QStringLiteral("options.ini")});
        }
    }

    // What another program wrote up to the swap, or in the instant before
    // it, is never lost: the check in the turn sees the first, and the look
    // at what the swap took out the second, which goes back in place.
    void conditionalReplaceAgainstAnotherWriter_data() {
        QTest::addColumn<ReplaceStep>("when");
        QTest::newRow("before the turn") << ReplaceStep::Synced;
        QTest::newRow("between the check and the swap") << ReplaceStep::Checked;
    }
    void conditionalReplaceAgainstAnotherWriter() {
        QFETCH(ReplaceStep, when);
        TestEnvironment env;
        const QString game = env.makeFolder(QStringLiteral("game"));
        const QString path = game + QStringLiteral("/options.ini");
        writeBytes(path, "loaded\r\n");
        QList<ReplaceStep> passed;
        setReplaceStepHook([&](ReplaceStep step) {
            passed << step;
            if (step == when)
                writeBytes(path, "the game's own\r\n");
        });
        QCOMPARE(replaceFileIfUnchanged(path, QByteArray("loaded\r\n"), "lost?\r\n"),
                 ReplaceOutcome::Changed);
        QCOMPARE(readBytes(path), QByteArray("the game's own\r\n"));
        QCOMPARE(entriesOf(game), QStringList{QStringLiteral("options.ini")});
        if (when == ReplaceStep::Checked)
            QVERIFY(passed.contains(ReplaceStep::SwappedBack));

        setReplaceStepHook({});
        QCOMPARE(replaceFileIfUnchanged(path, QByteArray("the game's own\r\n"), "saved\r\n"),
                 ReplaceOutcome::Replaced);
        QCOMPARE(readBytes(path), QByteArray("saved\r\n"));
        QCOMPARE(entriesOf(game), QStringList{QStringLiteral("options.ini")});
    }

    // A removal takes only a file still as expected; a write between its check
    // and its move stays in place.
    void conditionalRemove_data() {
        QTest::addColumn<QByteArray>("inPlace");
        QTest::addColumn<bool>("writeAtTheCheck");
        QTest::addColumn<bool>("removed");
        QTest::newRow("unchanged") << QByteArray("tried\r\n") << false << true;
        QTest::newRow("changed before") << QByteArray("theirs\r\n") << false << false;
        QTest::newRow("written at the check") << QByteArray("tried\r\n") << true << false;
    }
    void conditionalRemove() {
        QFETCH(QByteArray, inPlace);
        QFETCH(bool, writeAtTheCheck);
        QFETCH(bool, removed);
        TestEnvironment env;
        const QString game = env.makeFolder(QStringLiteral("game"));
        const QString path = game + QStringLiteral("/options.ini");
        writeBytes(path, inPlace);
        setReplaceStepHook([&](ReplaceStep step) {
            if (writeAtTheCheck && step == ReplaceStep::Checked)
                writeBytes(path, "the game's own\r\n");
        });
        QCOMPARE(removeFileIfUnchanged(path, "tried\r\n"),
                 removed ? ReplaceOutcome::Replaced : ReplaceOutcome::Changed);
        QCOMPARE(entriesOf(game),
                 removed ? QStringList() : QStringList{QStringLiteral("options.ini")});
        if (writeAtTheCheck)
            QCOMPARE(readBytes(path), QByteArray("the game's own\r\n"));
    }

    // Expected absent, and someone made it meanwhile; or nobody did.
    void conditionalReplaceOfNoFile() {
        TestEnvironment env;
        const QString game = env.makeFolder(QStringLiteral("game"));
        const QString fresh = game + QStringLiteral("/fresh.ini");
        setReplaceStepHook([&](ReplaceStep step) {
            if (step == ReplaceStep::Checked)
                writeBytes(fresh, "theirs");
        });
        QCOMPARE(replaceFileIfUnchanged(fresh, std::nullopt, "mine"), ReplaceOutcome::Changed);
        QCOMPARE(readBytes(fresh), QByteArray("theirs"));
        setReplaceStepHook({});
        QCOMPARE(replaceFileIfUnchanged(game + QStringLiteral("/new.ini"), std::nullopt, "mine"),
                 ReplaceOutcome::Replaced);
        QCOMPARE(entriesOf(game),
                 (QStringList{QStringLiteral("fresh.ini"), QStringLiteral("new.ini")}));
    }

    // Two saves of the same loaded file at once: one wins, the other is told.
    void conditionalReplacesRace() {
        TestEnvironment env;
        const QString game = env.makeFolder(QStringLiteral("game"));
        const QString path = game + QStringLiteral("/options.ini");
        for (int round = 0; round < 20; ++round) {
            writeBytes(path, "loaded\r\n");
            std::atomic<int> replaced{0};
            std::atomic<int> changed{0};
            auto save = [&](const QByteArray& bytes) {
                const ReplaceOutcome outcome =
                    replaceFileIfUnchanged(path, QByteArray("loaded\r\n"), bytes);
                (outcome == ReplaceOutcome::Replaced ? replaced : changed)++;
            };
            std::thread first(save, QByteArray("first\r\n"));
            std::thread second(save, QByteArray("second\r\n"));
            first.join();
            second.join();
            QCOMPARE(replaced.load(), 1);
            QCOMPARE(changed.load(), 1);
            const QByteArray now = readBytes(path);
            QVERIFY2(now == "first\r\n" || now == "second\r\n", now.constData());
            QCOMPARE(entriesOf(game), QStringList{QStringLiteral("options.ini")});
        }
    }

    // A change of the same size within the same second is still seen.
    void readsSeeAnotherProgramsWrite() {
        TestEnvironment env;
        const QString game = env.makeFolder(QStringLiteral("game"));
        const QString path = game + QStringLiteral("/options.ini");
        writeBytes(path, "[Game]\r\nGamma=1\r\n");
        ProfileFile file(path);
        QCOMPARE(file.ReadInteger(QStringLiteral("Game"), QStringLiteral("Gamma"), 0), 1);
        const int parses = file.parseCount();
        QCOMPARE(file.ReadInteger(QStringLiteral("Game"), QStringLiteral("Gamma"), 0), 1);
        QCOMPARE(file.parseCount(), parses);
        writeBytes(path, "[Game]\r\nGamma=7\r\n");
        QCOMPARE(file.ReadInteger(QStringLiteral("Game"), QStringLiteral("Gamma"), 0), 7);
    }

    // What killed writes left: their own scratch files go once their process
    // has ended and nothing holds them; what a killed swap took out goes back
    // while the target holds that swap's file, else it is kept aside.
    void leftoversOfKilledWrites() {
        TestEnvironment env;
        const QString game = env.makeFolder(QStringLiteral("game"));
        const auto named = [&](const QByteArray& name) {
            return game + QLatin1Char('/') + QString::fromLatin1(name);
        };
        const qint64 dead = scratch_names::endedProcessId();
        const qint64 alive = GetCurrentProcessId();
        const QString ownOfEnded = named(scratch_names::plain("options.ini", dead, "0000000a"));
        const QString ownOfRunning = named(scratch_names::plain("options.ini", alive, "0000000b"));
        const QString held = named(scratch_names::plain("options.ini", dead, "0000000c"));
        const QString takenOut =
            named(scratch_names::swap("options.ini", dead, "loaded", "saved", "0000000d"));
        const QString expectedOut =
            named(scratch_names::swap("default.kmp", dead, "old keys", "new keys", "0000000e"));
        const QString otherName = named(scratch_names::plain("mine.vpre", dead, "0000000f"));
        writeBytes(ownOfEnded, "partial");
        writeBytes(ownOfRunning, "partial");
        writeBytes(held, "partial");
        writeBytes(takenOut, "the game's own");
        writeBytes(game + QStringLiteral("/options.ini"), "saved");
        writeBytes(expectedOut, "old keys");
        writeBytes(otherName, "partial");
        HANDLE holding =
            CreateFileW(QDir::toNativeSeparators(held).toStdWString().c_str(), GENERIC_WRITE,
                        FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        QVERIFY(holding != INVALID_HANDLE_VALUE);
        Leftovers found = removeLeftoverTemporaries(game, QStringLiteral("options"));
        CloseHandle(holding);
        QCOMPARE(found.removed, 1);
        QCOMPARE(found.putBack.size(), 1);
        QVERIFY(found.kept.isEmpty());
        QVERIFY(!QFileInfo::exists(ownOfEnded));
        QVERIFY(QFileInfo::exists(ownOfRunning));
        QVERIFY(QFileInfo::exists(held));
        QVERIFY(!QFileInfo::exists(takenOut));
        QCOMPARE(readBytes(game + QStringLiteral("/options.ini")), QByteArray("the game's own"));
        QVERIFY(QFileInfo::exists(otherName));
        QVERIFY(QFileInfo::exists(expectedOut));

        // The keymap's: what a finished swap expected goes; another's, whose
        // target changed since, is kept aside.
        found = removeLeftoverTemporaries(game, QStringLiteral("default"));
        QCOMPARE(found.removed, 1);
        QVERIFY(!QFileInfo::exists(expectedOut));
        const QString stray =
            named(scratch_names::swap("options.ini", dead, "loaded", "saved", "00000010"));
        writeBytes(stray, "someone's newer");
        found = removeLeftoverTemporaries(game, QStringLiteral("options"));
        QCOMPARE(found.kept.size(), 1);
        QCOMPARE(readBytes(found.kept.first()), QByteArray("someone's newer"));
        QCOMPARE(readBytes(game + QStringLiteral("/options.ini")), QByteArray("the game's own"));
    }
};

QTEST_GUILESS_MAIN(TestWindowsFiles)
#include "test_windows_files.moc"
