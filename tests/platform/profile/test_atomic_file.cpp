// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_environment.h"

#include "profile/app_error.h"
#include "profile/atomic_file.h"
#include "profile/profile_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "atomic_file_hooks.h"
#include "player_identity.h"
#include "scratch_names.h"

#include <chrono>
#include <functional>
#include <future>
#include <QDateTime>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace {

// Two keys in one section, so that deleting j leaves k behind, and CRLF line ends, so that a write
// that normalizes them is noticed.
const QByteArray oldContent = "[S]\r\nk=old\r\nj=1\r\n";

// The mask drops the file type bits and keeps the permission, set-id and sticky bits. stat()
// follows links, and a failed call leaves the zeroed struct, so a missing file reads as mode 0.
mode_t modeOf(const QString& path) {
    struct stat st {};
    stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

void setMode(const QString& path, mode_t mode) {
    QVERIFY(chmod(QFile::encodeName(path).constData(), mode) == 0);
}

// The length is passed explicitly, so a value may contain zero bytes. Flags of 0 create the
// attribute or overwrite it. False also covers a file system without such attributes, which the
// caller uses to skip.
bool setAttribute(const QString& path, const char* name, const QByteArray& value) {
    return setxattr(QFile::encodeName(path).constData(), name, value.constData(), value.size(),
                    0) == 0;
}

// Returns a null array for an attribute that cannot be read. That includes a value longer than the
// 256-byte buffer, for which getxattr() fails instead of shortening it.
QByteArray attribute(const QString& path, const char* name) {
    QByteArray value(256, '\0');
    const ssize_t n =
        getxattr(QFile::encodeName(path).constData(), name, value.data(), value.size());
    return n < 0 ? QByteArray() : value.left(n);
}

enum class Outcome { Done, Refused, Wrong };

// Runs one write: done, refused as documented, or wrong in some other way.
using Operation = std::function<Outcome(const QString& folder)>;

// A refusal counts only if the message names exactly the path that was to be written. Exceptions
// other than AppError are not caught here and so fail the test.
Outcome outcomeOf(const std::function<void()>& write, const QString& path) {
    try {
        write();
        return Outcome::Done;
    } catch (const AppError& e) {
        return e.message() == "Unable to write to " + path ? Outcome::Refused : Outcome::Wrong;
    }
}

// A bool carries no reason, so a failure of these calls can only be taken as a refusal, never as
// Wrong.
Outcome copyOutcome(bool copied) {
    return copied ? Outcome::Done : Outcome::Refused;
}

// Wraps a change to f.ini as an Operation. Besides the outcome, it checks that a refused write did
// not leave the object ahead of the disk, by reading the same file through a second, fresh
// ProfileFile.
Operation profileOperation(const std::function<void(ProfileFile&)>& op) {
    return [op](const QString& folder) {
        const QString path = folder + "/f.ini";
        ProfileFile file(path);
        file.ReadSections();
        const Outcome outcome = outcomeOf([&] { op(file); }, path);
        // After a refused write the held lines are what the disk holds.
        ProfileFile disk(path);
        // The value of k reveals a kept update or deletion, and the section list reveals a kept
        // new section T. The fallback "missing" differs from the stored values, so an absent key
        // cannot pass for a present one.
        if (outcome == Outcome::Refused &&
            (file.ReadString("S", "k", "missing") != disk.ReadString("S", "k", "missing") ||
             file.ReadSections() != disk.ReadSections()))
            return Outcome::Wrong;
        return outcome;
    };
}

} // namespace

// Needed for std::function values to travel through the QTest data columns. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

class TestAtomicFile : public QObject {
    Q_OBJECT

private slots:
    // Runs after every data row, also when a failed check left the test early, so a fault that is
    // still armed cannot hit the next row.
    void cleanup() { armWriteFault(0); }

    // Each step of each write fails once; the target must stay the old file.
    // Each write syncs its new file before the rename, a durable one its folder too.
    void everyFailingStepLeavesTheOldFile_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("syncs");

        // Taking an Operation by value converts plain lambdas, and the target is turned into a
        // QString, because a QTest column accepts only its exact type.
        const auto row = [](const char* name, Operation op, const char* target, bool exists,
                            int steps, int syncs) {
            QTest::newRow(name) << op << QString::fromUtf8(target) << exists << steps << syncs;
        };
        row("WriteString update",
            profileOperation([](ProfileFile& f) { f.WriteString("S", "k", "new"); }), "f.ini", true,
            5, 1);
        row("WriteString new section",
            profileOperation([](ProfileFile& f) { f.WriteString("T", "k", "new"); }), "f.ini", true,
            5, 1);
        row("DeleteKey", profileOperation([](ProfileFile& f) { f.DeleteKey("S", "k"); }), "f.ini",
            true, 5, 1);
        // With nothing gathered, UpdateFile() changes no content: two steps and two syncs instead
        // of the five steps and one sync of a write. A fault in either step therefore leaves the
        // old bytes in place.
        row("UpdateFile", profileOperation([](ProfileFile& f) { f.UpdateFile(); }), "f.ini", true,
            2, 2);
        // Three changes in one batch. Committed, they cost five steps and one sync, the same as a
        // single WriteString, which shows that they reach the disk as one replacement.
        const auto gathered = [](ProfileFile& f) {
            f.gatherWrites();
            f.WriteString("S", "k", "new");
            f.WriteString("T", "k", "new");
            f.DeleteKey("S", "j");
        };
        row("gathered writes committed", profileOperation([gathered](ProfileFile& f) {
                gathered(f);
                f.commitWrites();
            }),
            "f.ini", true, 5, 1);
        // Ending the batch with UpdateFile() instead of commitWrites() adds one step and one sync,
        // 6 and 2 instead of 5 and 1.
        row("gathered writes made durable", profileOperation([gathered](ProfileFile& f) {
                gathered(f);
                f.UpdateFile();
            }),
            "f.ini", true, 6, 2);
        row(
            "WriteString creating the file",
            [](const QString& folder) {
                const QString path = folder + "/new.ini";
                ProfileFile file(path);
                return outcomeOf([&] { file.WriteString("S", "k", "v"); }, path);
            },
            "new.ini", false, 5, 1);
        row(
            "copyFileContents over a file",
            [](const QString& folder) {
                return copyOutcome(::copyFileContents(folder + "/source.kmp", folder + "/f.ini"));
            },
            "f.ini", true, 5, 1);
        row(
            "copyFileContents to a new file",
            [](const QString& folder) {
                return copyOutcome(::copyFileContents(folder + "/source.kmp", folder + "/new.kmp"));
            },
            "new.kmp", false, 5, 1);
        row(
            "durable replace",
            [](const QString& folder) {
                return copyOutcome(replaceFileContents(folder + "/f.ini", "new", true));
            },
            "f.ini", true, 6, 2);
        // Nobody else writes in this test, so an answer of Changed would be a false report and
        // maps to Wrong instead of Refused.
        const auto conditional = [](const char* name, std::optional<QByteArray> expected) {
            return [name, expected](const QString& folder) {
                const ReplaceOutcome outcome =
                    replaceFileIfUnchanged(folder + '/' + name, expected, "new");
                return outcome == ReplaceOutcome::Replaced ? Outcome::Done
                       : outcome == ReplaceOutcome::Failed ? Outcome::Refused
                                                           : Outcome::Wrong;
            };
        };
        row("conditional replace", conditional("f.ini", oldContent), "f.ini", true, 5, 1);
        // A nullopt expectation means that the file must not exist yet, which is how a conditional
        // write creates one.
        row("conditional replace of no file", conditional("new.ini", std::nullopt), "new.ini",
            false, 5, 1);
    }
    // Runs the operation once without a fault to confirm the step and sync counts, then once for
    // each step with that step failing, rebuilding the fixture before each run.
    void everyFailingStepLeavesTheOldFile() {
        QFETCH(Operation, operation);
        QFETCH(QString, target);
        QFETCH(bool, targetExists);
        QFETCH(int, steps);
        QFETCH(int, syncs);
        // Up to and including this step a failure must leave the old file; after it the new
        // content is already in place.
        const int renameStep = 5;
        TestEnvironment env;
        const QString folder = env.makeFolder("game");
        const QString path = folder + "/" + target;
        // Removing the target first clears what the previous round left, also where the operation
        // is meant to create the file. Mode 0640 is set explicitly, so that a replacement with
        // default permissions would show.
        const auto setUp = [&] {
            QFile::remove(path);
            // The source holds a zero byte, and QByteArrayLiteral keeps it; a plain C string would
            // end there.
            writeBytes(folder + "/source.kmp", QByteArrayLiteral("[K]\r\nctrl+a=Jump\0\r\n"));
            if (targetExists) {
                writeBytes(path, oldContent);
                setMode(path, 0640);
            }
        };

        setUp();
        const QStringList entries = entriesOf(folder);
        // Step 0 matches no step, so this run must succeed. If the counts checked below were
        // wrong, the loop would miss a step or arm one that is never reached.
        armWriteFault(0);
        QCOMPARE(operation(folder), Outcome::Done);
        QCOMPARE(writeStepsTaken(), steps);
        QCOMPARE(syncsTaken(), syncs);
        // Kept for the steps past the rename, where the failed operation must have left this
        // content and not the old one.
        const QByteArray written = readBytes(path);

        for (int step = 1; step <= steps; ++step) {
            setUp();
            armWriteFault(step);
            const Outcome outcome = operation(folder);
            armWriteFault(0);
            // A step whose error was swallowed would report Done and fail here, whatever the file
            // looks like.
            QVERIFY2(outcome == Outcome::Refused, qPrintable(QString("step %1").arg(step)));
            // No scratch file may remain. Comparing with the initial entries also works for step 6
            // only because the six-step rows start with an existing target; a durable write that
            // creates its file would leave a new entry there.
            QCOMPARE(entriesOf(folder), entries);
            QCOMPARE(QFileInfo::exists(path), targetExists);
            // Reached in the six-step rows at step 6 only. The write still has to report a
            // refusal, although readers already see the new bytes.
            if (step > renameStep) {
                // Past the rename only durability is missing, and that is reported.
                QCOMPARE(readBytes(path), written);
            } else if (targetExists) {
                QCOMPARE(readBytes(path), oldContent);
                QCOMPARE(modeOf(path), mode_t(0640));
            }
        }
    }

    // Mode, user.* attributes and links survive every kind of replace.
    void replaceKeepsModeAttributesAndLinks_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QByteArray>("expected");
        // In this test the operations receive the path of the link, not of a folder as elsewhere,
        // so each one writes through the link.
        QTest::newRow("WriteString") << Operation([](const QString& link) {
            ProfileFile(link).WriteString("S", "k", "new");
            return Outcome::Done;
        }) << QByteArray("[S]\r\nk=new\r\nj=1\r\n");
        QTest::newRow("DeleteKey") << Operation([](const QString& link) {
            ProfileFile(link).DeleteKey("S", "j");
            return Outcome::Done;
        }) << QByteArray("[S]\r\nk=old\r\n");
        QTest::newRow("copyFileContents") << Operation([](const QString& link) {
            return copyOutcome(::copyFileContents(QFileInfo(link).path() + "/source.kmp", link));
        }) << QByteArray("copied");
    }
    void replaceKeepsModeAttributesAndLinks() {
        QFETCH(Operation, operation);
        QFETCH(QByteArray, expected);
        TestEnvironment env;
        // The real file and the link live in different folders, so code that renamed onto the path
        // it was given would put a regular file in the link's place and leave real.ini old.
        const QString real = env.makeFolder("store") + "/real.ini";
        const QString link = env.makeFolder("game") + "/link.ini";
        writeBytes(real, oldContent);
        writeBytes(env.root() + "/game/source.kmp", "copied");
        // An unusual mode, with no rights for the group but read access for others, so that
        // neither a default nor a private scratch file mode can match it by chance.
        setMode(real, 0604);
        if (!setAttribute(real, "user.DOSATTRIB", "0x2"))
            QSKIP("no extended attributes here");
        // The zero byte inside the value shows whether attributes are copied by length or as C
        // strings.
        QVERIFY(setAttribute(real, "user.note", QByteArrayLiteral("a\0b")));
        // The target is relative to the folder of the link. Resolving it against the working
        // directory would miss the file.
        QVERIFY(QFile::link("../store/real.ini", link));

        QCOMPARE(operation(link), Outcome::Done);
        QCOMPARE(readBytes(real), expected);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFile::symLinkTarget(link), QFileInfo(real).canonicalFilePath());
        QCOMPARE(modeOf(real), mode_t(0604));
        QCOMPARE(attribute(real, "user.DOSATTRIB"), QByteArray("0x2"));
        QCOMPARE(attribute(real, "user.note"), QByteArrayLiteral("a\0b"));
        // The store folder is checked because the file behind the link lives there, and a
        // forgotten scratch file would show up beside it.
        QCOMPARE(entriesOf(env.root() + "/store"), QStringList{"real.ini"});
    }

    // A member of the file's group who is not its owner keeps the group and
    // the mode, so the group's other members may still write the file; only
    // root may give the new file to another user, and keeps the owner too.
    void groupAndModeKept_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("byRoot"); // else by a member of the group
        // Whatever is not Replaced becomes Refused here, which is enough because the test accepts
        // nothing but Done.
        const Operation conditional = [](const QString& folder) {
            return replaceFileIfUnchanged(folder + "/options.ini", oldContent, "new") ==
                           ReplaceOutcome::Replaced
                       ? Outcome::Done
                       : Outcome::Refused;
        };
        const Operation copied = [](const QString& folder) {
            return copyOutcome(::copyFileContents(folder + "/source.kmp", folder + "/default.kmp"));
        };
        const Operation written = [](const QString& folder) {
            return outcomeOf([&] { ProfileFile(folder + "/f.ini").WriteString("S", "k", "new"); },
                             folder + "/f.ini");
        };
        QTest::newRow("options.ini saved by a member") << conditional << "options.ini" << false;
        QTest::newRow("default.kmp copied over by a member") << copied << "default.kmp" << false;
        QTest::newRow("profile written by a member") << written << "f.ini" << false;
        QTest::newRow("options.ini saved by root") << conditional << "options.ini" << true;
        QTest::newRow("default.kmp copied over by root") << copied << "default.kmp" << true;
    }
    void groupAndModeKept() {
        QFETCH(Operation, operation);
        QFETCH(QString, target);
        QFETCH(bool, byRoot);
        if (geteuid() != 0)
            QSKIP("only root can take the identity of another member of a group");
        TestEnvironment env;
        const QString folder = env.makeFolder("game");
        const gid_t users = usersGroup();
        const QString path = folder + '/' + target;
        // The member has to pass through the sandbox root to reach the game folder, and is not its
        // owner.
        QVERIFY(chmod(QFile::encodeName(env.root()).constData(), 0755) == 0);
        QVERIFY(chown(QFile::encodeName(folder).constData(), 0, users) == 0);
        // Replacing a file by rename needs write access to the folder, not to the file. The group
        // gets it here, so the member can create a scratch file and swap it in.
        setMode(folder, 0775);
        writeBytes(folder + "/source.kmp", "copied");
        writeBytes(path, oldContent);
        // A member saves root's file; root saves the player's.
        const uid_t owner = byRoot ? AsPlayer::playerId : 0;
        QVERIFY(chown(QFile::encodeName(path).constData(), owner, users) == 0);
        setMode(path, 0664);

        const auto save = [&] {
            return operation(folder) == Outcome::Done;
        };
        QVERIFY(byRoot ? save() : runAsMemberOf(users, save));
        QVERIFY(readBytes(path) != oldContent);
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
        // A new file normally gets the group of its creator, so the shared group survives only if
        // the write sets it.
        QCOMPARE(st.st_gid, users);
        // The group's write bit is the one at risk: a common umask of 022 would turn 0664 into
        // 0644 and lock the other members out.
        QCOMPARE(st.st_mode & 07777, mode_t(0664));
        // No one but root may give a file to root, so a member owns what it saved.
        QCOMPARE(st.st_uid, uid_t(AsPlayer::playerId));
        QCOMPARE(entriesOf(folder).filter("grv-tmp"), QStringList());
    }

    void copies_data() {
        QTest::addColumn<bool>("sourceExists");
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("over an existing file") << true << true;
        QTest::newRow("to a new file") << true << false;
        QTest::newRow("missing source, existing target") << false << true;
        QTest::newRow("missing source, no target") << false << false;
    }
    // Covers the four combinations of source and target. The copy succeeds exactly when the source
    // exists; without one, an existing target keeps its bytes and a missing target is not created.
    void copies() {
        QFETCH(bool, sourceExists);
        QFETCH(bool, targetExists);
        TestEnvironment env;
        const QString source = env.root() + "/source.kmp";
        const QString target = env.root() + "/target.kmp";
        // Bytes that are not valid UTF-8, a CRLF and two zero bytes, one of them last. A copy that
        // decodes text, converts line ends or stops at a zero would change them.
        const QByteArray bytes = QByteArrayLiteral("\xFF\xFE\0binary\r\n\0");
        if (sourceExists) {
            writeBytes(source, bytes);
            // The source's 0755 differs from the target's 0600, so the mode check below can tell a
            // target that kept its own mode from one that took the source's.
            setMode(source, 0755);
        }
        if (targetExists) {
            writeBytes(target, oldContent);
            setMode(target, 0600);
        }
        QCOMPARE(::copyFileContents(source, target), sourceExists);
        QCOMPARE(QFileInfo::exists(target), sourceExists || targetExists);
        if (sourceExists)
            QCOMPARE(readBytes(target), bytes);
        else if (targetExists)
            QCOMPARE(readBytes(target), oldContent);
        if (sourceExists && targetExists)
            QCOMPARE(modeOf(target), mode_t(0600));
        QVERIFY(entriesOf(env.root()).filter("grv-tmp").isEmpty());
    }

    // What another program writes up to the instant of the replace stays;
    // only a file still as expected is replaced, and no scratch file is left.
    void conditionalReplace_data() {
        QTest::addColumn<QByteArray>("before");   // null: no file
        QTest::addColumn<QByteArray>("expected"); // null: no file expected
        QTest::addColumn<QString>("meanwhile");   // what another program does at the last instant
        QTest::addColumn<bool>("replaced");
        const QByteArray none;
        QTest::newRow("unchanged") << oldContent << oldContent << "" << true;
        QTest::newRow("still missing") << none << none << "" << true;
        QTest::newRow("changed before") << QByteArray("other") << oldContent << "" << false;
        QTest::newRow("created before") << QByteArray("other") << none << "" << false;
        QTest::newRow("removed before") << none << oldContent << "" << false;
        QTest::newRow("replaced at the instant") << oldContent << oldContent << "replace" << false;
        QTest::newRow("written in place at the instant")
            << oldContent << oldContent << "in place" << false;
        QTest::newRow("created at the instant") << none << none << "replace" << false;
        QTest::newRow("removed at the instant") << oldContent << oldContent << "remove" << false;
        // The file is replaced at the last instant by one with equal bytes, and the write still
        // goes through. What counts is the content, not whether it is the same file on disk.
        QTest::newRow("same bytes rewritten") << oldContent << oldContent << "same" << true;
    }
    // Plays the other program from inside the replace, through a hook, so the race happens at the
    // same point on every run and does not depend on timing.
    void conditionalReplace() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, expected);
        QFETCH(QString, meanwhile);
        QFETCH(bool, replaced);
        TestEnvironment env;
        const QString path = env.root() + "/options.ini";
        if (!before.isNull())
            writeBytes(path, before);
        // Follows what the other program leaves on disk. Null stands for no file, and this is what
        // must remain when the replace is not made.
        QByteArray after = before;
        setReplaceStepHook([&](ReplaceStep point) {
            // At Checked the content has been compared but the new file is not yet in place, so a
            // change made here is one that the comparison has already missed.
            if (point != ReplaceStep::Checked)
                return;
            if (meanwhile == "replace" || meanwhile == "same") {
                after = meanwhile == "same" ? before : QByteArray("[S]\r\nk=theirs\r\n");
                QVERIFY(replaceFileContents(path, after));
            } else if (meanwhile == "in place") {
                // Truncating and rewriting keeps the same file under the same name, so a guard
                // that only looked for an exchanged file would miss it. The QFile closes at the
                // end of this block, which flushes the bytes before the replace goes on.
                after = "[S]\r\nk=in place\r\n";
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(after);
            } else if (meanwhile == "remove") {
                after = QByteArray();
                QVERIFY(QFile::remove(path));
            }
        });
        const ReplaceOutcome outcome = replaceFileIfUnchanged(
            path, expected.isNull() ? std::nullopt : std::optional(expected), "new");
        // The hook refers to locals of this function, and a failing QCOMPARE returns at once, so
        // it is cleared before the checks.
        setReplaceStepHook({});
        // Losing the race has to be reported as Changed, not as Failed, so that a caller can tell
        // another program's write from a disk error.
        QCOMPARE(outcome, replaced ? ReplaceOutcome::Replaced : ReplaceOutcome::Changed);
        // In the row "removed at the instant" the file is gone and the replace refused, so it must
        // not be brought back.
        QCOMPARE(QFileInfo::exists(path), replaced || !after.isNull());
        QCOMPARE(readBytes(path), replaced ? QByteArray("new") : after);
        QCOMPARE(entriesOf(env.root()).filter("grv-tmp"), QStringList());
    }

    // A removal, as GRVTuner makes to put back a folder that had no
    // options.ini: only a file still as expected goes, and what another
    // program writes up to the instant of the removal stays.
    void conditionalRemove_data() {
        QTest::addColumn<QByteArray>("before"); // null: no file
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("removed");
        const QByteArray none;
        QTest::newRow("unchanged") << oldContent << "" << true;
        QTest::newRow("changed before") << QByteArray("other") << "" << false;
        QTest::newRow("already gone") << none << "" << false;
        QTest::newRow("replaced at the instant") << oldContent << "replace" << false;
        QTest::newRow("written in place at the instant") << oldContent << "in place" << false;
        QTest::newRow("removed at the instant") << oldContent << "remove" << false;
        // Removed, and the new file of another program stays.
        QTest::newRow("made again after the rename") << oldContent << "after" << true;
    }
    // Works like conditionalReplace(), with one more moment to interfere: after the file has left
    // its name. The expected content passed is oldContent in every row, so the "before" column
    // alone decides whether the first comparison fails.
    void conditionalRemove() {
        QFETCH(QByteArray, before);
        QFETCH(QString, meanwhile);
        QFETCH(bool, removed);
        TestEnvironment env;
        const QString path = env.root() + "/options.ini";
        if (!before.isNull())
            writeBytes(path, before);
        QByteArray after = before;
        const QByteArray theirs = "[S]\r\nk=theirs\r\n";
        setReplaceStepHook([&](ReplaceStep point) {
            if (point == ReplaceStep::Checked && meanwhile == "replace") {
                after = theirs;
                QVERIFY(replaceFileContents(path, after));
            } else if (point == ReplaceStep::Checked && meanwhile == "in place") {
                after = theirs;
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(after);
            } else if (point == ReplaceStep::Checked && meanwhile == "remove") {
                after = QByteArray();
                QVERIFY(QFile::remove(path));
            } else if (point == ReplaceStep::Swapped && meanwhile == "after") {
                // The scratch name holds the file now; a program writing
                // options.ini in this instant makes a new one.
                after = theirs;
                QVERIFY(replaceFileContents(path, after));
            }
        });
        const ReplaceOutcome outcome = removeFileIfUnchanged(path, oldContent);
        setReplaceStepHook({});
        // Removal shares the outcome type of the replace: Replaced here means removed, and a file
        // that was already gone counts as Changed.
        QCOMPARE(outcome, removed ? ReplaceOutcome::Replaced : ReplaceOutcome::Changed);
        // Only an undisturbed removal leaves nothing behind. In the row "made again after the
        // rename" the removal succeeds too, but the hook has set "after" to the other program's
        // file, which must stay.
        if (removed && meanwhile.isEmpty())
            after = QByteArray();
        QCOMPARE(QFileInfo::exists(path), !after.isNull());
        QCOMPARE(readBytes(path), after);
        QCOMPARE(entriesOf(env.root()).filter("grv-tmp"), QStringList());
    }

    // Save A stops just after its swap, having taken out a file another
    // program wrote; save B, which read A's file in that instant, must wait
    // for A's turn to end, when the other program's file is back.
    void overlappingReplacesTakeTurns() {
        TestEnvironment env;
        const QString path = env.root() + "/options.ini";
        const QByteArray theirs = "[S]\r\nplain=0\r\n";
        writeBytes(path, oldContent);
        // The hook is shared by both threads and save B passes through it as well. Comparing
        // thread ids keeps B from overwriting the file or setting the promise a second time, which
        // would throw.
        const std::thread::id saveA = std::this_thread::get_id();
        std::promise<void> aSwapped;
        std::promise<void> aGoesOn;
        std::shared_future<void> goOn = aGoesOn.get_future().share();
        setReplaceStepHook([&](ReplaceStep point) {
            if (std::this_thread::get_id() != saveA)
                return;
            // The other program writes after A's check, so A's swap takes out a file that A never
            // expected and has to give back.
            if (point == ReplaceStep::Checked)
                QVERIFY(replaceFileContents(path, theirs));
            if (point == ReplaceStep::Swapped) {
                // At this moment options.ini holds A's content and the other program's file is set
                // aside. A stays here until the release thread lets it go on.
                aSwapped.set_value();
                goOn.wait();
            }
        });
        std::future<ReplaceOutcome> saveB;
        // A separate thread is needed because A runs on the main thread and blocks there inside
        // the hook.
        std::thread release([&] {
            aSwapped.get_future().wait();
            // The async policy forces a thread of its own. A deferred task would run only at
            // get(), after A had finished, and the two saves would never overlap.
            saveB = std::async(std::launch::async, [&] {
                // B sees oldContent with a=1 added, A's passing state, and takes it as its
                // expectation. Once A has put the other file back, that no longer matches, so B
                // must report Changed and b=1 is never written.
                const QByteArray seen = readBytes(path);
                return replaceFileIfUnchanged(path, seen, seen + "b=1\r\n");
            });
            // B may not finish while A holds its turn; give it every chance.
            saveB.wait_for(std::chrono::seconds(2));
            aGoesOn.set_value();
        });
        const ReplaceOutcome a = replaceFileIfUnchanged(path, oldContent, oldContent + "a=1\r\n");
        // The release thread assigns saveB, so it has to be joined before the future is read here.
        release.join();
        const ReplaceOutcome b = saveB.get();
        setReplaceStepHook({});
        QCOMPARE(readBytes(path), theirs);
        QCOMPARE(a, ReplaceOutcome::Changed);
        QCOMPARE(b, ReplaceOutcome::Changed);
        // Scratch names contain the target's name, so this filter would also list anything that
        // either save left behind.
        QCOMPARE(entriesOf(env.root()).filter("options"), QStringList{"options.ini"});
    }

    // What a killed write left: this code's own scratch files go once their
    // writer has ended, and a file of another program that a killed swap took
    // out goes back to its place, or is kept beside it when that place was
    // written since.
    void cleanUpAfterKilledWrites_data() {
        QTest::addColumn<bool>("swap");          // a conditional replace's name, else a plain one
        QTest::addColumn<QString>("writer");     // "ended", "running", or "holding" its file
        QTest::addColumn<QByteArray>("left");    // what the scratch file holds
        QTest::addColumn<QByteArray>("inPlace"); // options.ini before and after; null: none
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("outcome");    // "removed", "left", "put back", "kept"
        const QByteArray x = "[S]\r\nk=old\r\n"; // what the swap expected
        const QByteArray n = "[S]\r\nk=new\r\n"; // what it put in place
        const QByteArray f = "[S]\r\nk=theirs\r\n";
        const QByteArray g = "[S]\r\nk=later\r\n";
        const QByteArray none;
        QTest::newRow("plain, writer ended") << false << "ended" << n << x << x << "removed";
        QTest::newRow("plain, writer running") << false << "running" << n << x << x << "left";
        QTest::newRow("plain, held") << false << "holding" << n << x << x << "left";
        // The scratch file holds the new content and options.ini the old one, so the swap did not
        // happen and the scratch file is of no use to anyone.
        QTest::newRow("swap never made") << true << "ended" << n << x << x << "removed";
        QTest::newRow("swap never made, writer running")
            << true << "running" << n << x << x << "left";
        // The reverse case: the old content is in the scratch file and the new one in place. The
        // swap was complete and only its last cleaning step is missing.
        QTest::newRow("took out what it expected") << true << "ended" << x << n << n << "removed";
        QTest::newRow("took out another program's file")
            << true << "ended" << f << n << f << "put back";
        // The scratch file starts with the expected bytes but has a line more, so it counts as
        // another program's content and goes back.
        QTest::newRow("took out another program's file, in place changed in place")
            << true << "ended" << x + "more=1\r\n"
            << n << x + "more=1\r\n"
            << "put back";
        // Unlike the other rows with a running writer, this one does not wait for it to end:
        // foreign content goes back at once.
        QTest::newRow("took out another program's file, writer running")
            << true << "running" << f << n << f << "put back";
        QTest::newRow("took out another program's file, place written since")
            << true << "ended" << f << g << g << "kept";
        // With no file in place the swap's own content is gone too, so somebody removed it on
        // purpose or otherwise since. The foreign file is kept under another name and options.ini
        // stays missing.
        QTest::newRow("took out another program's file, place removed since")
            << true << "ended" << f << none << none << "kept";
    }
    void cleanUpAfterKilledWrites() {
        QFETCH(bool, swap);
        QFETCH(QString, writer);
        QFETCH(QByteArray, left);
        QFETCH(QByteArray, inPlace);
        QFETCH(QByteArray, after);
        QFETCH(QString, outcome);
        TestEnvironment env;
        const QString folder = env.makeFolder("game");
        // The test's own process stands for a running writer. The "holding" rows use an ended
        // process id, so only the lock can save their file.
        const qint64 pid = writer == "running" ? getpid() : scratch_names::endedProcessId();
        const QByteArray name =
            swap ? scratch_names::swap("options.ini", pid, "[S]\r\nk=old\r\n", "[S]\r\nk=new\r\n")
                 : scratch_names::plain("options.ini", pid);
        const QString scratch = folder + '/' + QString::fromLatin1(name);
        writeBytes(scratch, left);
        if (!inPlace.isNull())
            writeBytes(folder + "/options.ini", inPlace);
        // As a write of another process namespace, whose process this one cannot see, holds it.
        QFile held(scratch);
        if (writer == "holding") {
            QVERIFY(held.open(QIODevice::ReadOnly));
            // flock() locks belong to the open file, so this lock conflicts with one tried through
            // another descriptor even in the same process. It lasts until "held" is destroyed at
            // the end of the test.
            QCOMPARE(flock(held.handle(), LOCK_SH), 0);
        }

        // The folder is passed with a trailing slash here and without one in
        // cleanUpTouchesNoOtherName(); both forms must work, and the paths reported back must not
        // contain a double slash.
        const Leftovers found = removeLeftoverTemporaries(folder + '/', "options");
        QCOMPARE(readBytes(folder + "/options.ini"), after);
        QCOMPARE(QFileInfo::exists(folder + "/options.ini"), !after.isNull());
        QCOMPARE(QFileInfo::exists(scratch), outcome == "left");
        QCOMPARE(found.removed, outcome == "removed" ? 1 : 0);
        QCOMPARE(found.putBack,
                 outcome == "put back" ? QStringList{folder + "/options.ini"} : QStringList());
        // The kept copy has no leading dot, so this listing, which leaves out hidden files, finds
        // it.
        const QStringList kept = QDir(folder).entryList({"options.ini.kept-*"});
        QCOMPARE(kept.size(), outcome == "kept" ? 1 : 0);
        // value(0) yields an empty string for an empty list, so a missing kept file ends in a
        // failed comparison and not in an out-of-range access.
        QCOMPARE(found.kept,
                 outcome == "kept" ? QStringList{folder + '/' + kept.value(0)} : QStringList());
        if (outcome == "kept")
            QCOMPARE(readBytes(found.kept.value(0)), left);
    }

    // Only the names this code makes are ever touched: a player's file, a name
    // of an older pattern, a link or a folder so named, another file's, or one
    // in a folder below, stays whatever its age.
    void cleanUpTouchesNoOtherName() {
        TestEnvironment env;
        const QString folder = env.makeFolder("game");
        // The id of an ended process is used throughout, so a running writer cannot be the reason
        // why a file stays.
        const QByteArray ended = QByteArray::number(scratch_names::endedProcessId());
        // Each name misses the pattern in one way, among them seven hex digits instead of eight,
        // process id 0, text after the digits, another file's name, and no leading dot.
        const QStringList kept{".options.ini.grv-tmp-mine",
                               ".options.ini.grv-tmp-1a2b3c",
                               ".options.ini.grv-tmp-" + ended + "-0123abc",
                               ".options.ini.grv-tmp-0-0123abcd",
                               ".options.ini.grv-tmp-" + ended + "-0123abcd-extra",
                               ".default.kmp.grv-tmp-" + ended + "-0123abcd",
                               "options.ini.grv-tmp-" + ended + "-0123abcd",
                               "options.ini"};
        const QString ours = ".options.ini.grv-tmp-" + ended + "-0123abcd";
        const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
        for (const QString& name : kept + QStringList{ours}) {
            writeBytes(folder + '/' + name, "[Game]\r\n");
            QFile file(folder + '/' + name);
            // Setting the time needs an open file. Nothing is written through this handle, so
            // closing it does not move the time forward again.
            QVERIFY(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(dayAgo, QFileDevice::FileModificationTime));
        }
        // The names of this link and of the folder below are well formed, with an ended writer and
        // eight hex digits, so only their type can keep them from being removed.
        const QString link = ".options.ini.grv-tmp-" + ended + "-0000beef";
        QVERIFY(QFile::link("options.ini", folder + '/' + link));
        const QString folderNamedSo = ".options_tmp.bak.grv-tmp-" + ended + "-0000cafe";
        QVERIFY(QDir(folder).mkpath(folderNamedSo));
        // The same name as the one file that must go, but one level down, which shows that the
        // cleanup does not descend into folders.
        const QString below = env.makeFolder("game/sub") + '/' + ours;
        writeBytes(below, "x");

        const Leftovers found = removeLeftoverTemporaries(folder, "options");
        QCOMPARE(found.removed, 1);
        // "sub" is listed because making the nested folder above created it in the game folder.
        QStringList left = kept + QStringList{link, folderNamedSo, "sub"};
        left.sort();
        QCOMPARE(entriesOf(folder), left);
        QVERIFY(QFileInfo::exists(below));
    }

    // On Linux a folder can be opened for reading and fails only when it is read, so the error may
    // come late. The target must still hold its old bytes then.
    void copyFromAFolderCopiesNothing() {
        TestEnvironment env;
        const QString target = env.root() + "/target.kmp";
        writeBytes(target, oldContent);
        QVERIFY(!::copyFileContents(env.makeFolder("folder"), target));
        QCOMPARE(readBytes(target), oldContent);
    }
};

// No widgets are used here, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_atomic_file.moc"
