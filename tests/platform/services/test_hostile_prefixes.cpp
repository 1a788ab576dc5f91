// SPDX-License-Identifier: GPL-3.0-or-later
// Wine prefixes that are broken or hostile, with no registry.ini: the three
// built programs still start and stay up, the game folder reads as missing,
// and not a byte of the prefix changes.
#include "fake_services.h"
#include "finder_runs.h"
#include "player_identity.h"
#include "process_state.h"
#include "test_environment.h"

#include "services/paths.h"

#include <cerrno>
#include <fcntl.h>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each data row spoils a prefix in one way, and one test body runs the same checks on it.
// layPrefix builds the prefix, a first snapshot is taken, the finder is asked in this process, and
// then the three programs run side by side until each waits in its event loop. They are killed and
// reaped before the second snapshot, which must equal the first. A fault added after the first
// snapshot, or a program still alive during the second, would spoil that comparison.
const QByteArray registryHead = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\n";
// Backslashes are doubled in the file as well, so the stored C:\\Games\\GM means C:\Games\GM,
// which layPrefix makes as drive_c/Games/GM.
const QByteArray gameValue =
    "\n[Software\\\\Talvenor\\\\Gravenmoor] 1\n\"Install Path\"=\"C:\\\\Games\\\\GM\"\n";

// The shapes down to UserRegIsFolder spoil user.reg, the next three spoil the c: link beside an
// intact user.reg, and PrefixIsFile replaces the whole tree. A new shape that layPrefix does not
// name gets a sound prefix, and it runs only once it has a data row.
enum class Shape {
    HugeWithoutKey,
    BinaryJunk,
    JunkAfterHeader,
    Truncated,
    Unreadable,
    NamedPipe,
    UserRegIsFolder,
    DriveLoops,
    DriveLeadsNowhere,
    NoDrive,
    PrefixIsFile,
};

QByteArray junk(qsizetype size) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator generator(20261224);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

QByteArray hugeWithoutKey() {
    QByteArray bytes = registryHead;
    bytes.reserve(64 << 20);
    // The size is tested before each append, so the text ends on a whole entry and overshoots 64
    // MiB by less than one entry.
    for (int key = 0; bytes.size() < (64 << 20); ++key)
        bytes += "\n[Software\\\\Vendor" + QByteArray::number(key) +
                 "] 1\n\"Install Path\"=\"C:\\\\Program Files\\\\Vendor\"\n";
    return bytes;
}

// ~/.wine as wineboot leaves it (with the game folder, so only the fault
// keeps the programs from finding it), then spoiled as the row says.
void layPrefix(const QString& prefix, Shape shape) {
    if (shape == Shape::PrefixIsFile) {
        writeBytes(prefix, registryHead + gameValue);
        return;
    }
    QVERIFY(QDir().mkpath(prefix + "/drive_c/Games/GM"));
    QVERIFY(QDir().mkpath(prefix + "/drive_c/windows"));
    QVERIFY(QDir().mkpath(prefix + "/dosdevices"));
    writeBytes(prefix + "/drive_c/Games/GM/options.ini", "[Sound]\r\nMusicVolume=40\r\n");
    writeBytes(prefix + "/drive_c/Games/GM/default.kmp", "[Movement]\r\nw=forward\r\n");
    writeBytes(prefix + "/drive_c/windows/system.ini", "[boot]\r\nshell=/opt/grv/GRVLaunch\r\n");
    writeBytes(prefix + "/system.reg", registryHead);
    const QString userReg = prefix + "/user.reg";
    const QString drive = prefix + "/dosdevices/c:";
    switch (shape) {
    case Shape::HugeWithoutKey:
        writeBytes(userReg, hugeWithoutKey());
        break;
    case Shape::BinaryJunk:
        writeBytes(userReg, junk(1 << 20));
        break;
    case Shape::JunkAfterHeader:
        // The first 40 bytes of gameValue hold the key's line and stop inside the value's name,
        // after "Ins.
        writeBytes(userReg, registryHead + junk(1 << 20) + gameValue.left(40));
        break;
    case Shape::Truncated:
        // The 8 bytes dropped are the line end, the closing quote, GM, two backslashes and es, so
        // the file ends in "C:\\Gam with the quote left open.
        writeBytes(userReg, registryHead + gameValue.left(gameValue.size() - 8));
        break;
    case Shape::NamedPipe:
        QVERIFY(mkfifo(QFile::encodeName(userReg).constData(), 0644) == 0);
        break;
    case Shape::UserRegIsFolder:
        QVERIFY(QDir().mkpath(userReg));
        break;
    // Unreadable lands here too: its user.reg is written whole and loses its permissions later, in
    // the test.
    default:
        writeBytes(userReg, registryHead + gameValue);
    }
    // The targets are relative to dosdevices: c: names itself, so following it fails with ELOOP,
    // while ../drive_d is a folder that layPrefix does not make.
    if (shape == Shape::DriveLoops)
        QVERIFY(QFile::link(QStringLiteral("c:"), drive));
    else if (shape == Shape::DriveLeadsNowhere)
        QVERIFY(QFile::link(QStringLiteral("../drive_d"), drive));
    else if (shape != Shape::NoDrive)
        QVERIFY(QFile::link(QStringLiteral("../drive_c"), drive));
}

// Every entry below the folder: its kind, size, times, link target and a hash
// of its bytes (a named pipe is never opened).
QStringList snapshot(const QString& folder) {
    QStringList entries;
    // QDir::System brings in pipes and dangling links. Links are not followed, so drive_c is not
    // walked a second time through c:.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // The folder itself comes first, so its own mode and mtime count too; for PrefixIsFile it is
    // the sole entry.
    QStringList paths{folder};
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths) {
        struct stat info {};
        // lstat describes the link itself; stat would fail on a looping or dangling c: and drop it
        // from the list.
        if (lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue;
        // Access time is left out because hashing reads the files and may move it. A folder's
        // mtime also betrays a file that was made and removed again.
        QString entry = QStringLiteral("%1 %2 %3 %4.%5")
                            .arg(path)
                            .arg(info.st_mode)
                            .arg(info.st_size)
                            .arg(info.st_mtim.tv_sec)
                            .arg(info.st_mtim.tv_nsec);
        if (S_ISLNK(info.st_mode))
            entry += " -> " + QFileInfo(path).symLinkTarget();
        // A file of mode 0 gets no hash and is compared by mode, size and mtime.
        if (S_ISREG(info.st_mode) && (info.st_mode & 0444)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                entry += ' ' +
                         QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        }
        entries << entry;
    }
    return entries;
}

// No process holds the pipe open for reading, nor waits in opening it.
bool pipeIsUnread(const QString& path) {
    // O_NONBLOCK makes the open fail at once with ENXIO when there is no reader; without it the
    // call would wait for one.
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
        close(fd);
        return false;
    }
    // Other errors, such as a pipe that has gone, count as a failed check.
    return errno == ENXIO;
}

} // namespace

class TestHostilePrefixes : public QObject {
    Q_OBJECT

    // The programs run as the player, who may not enter the folder the build
    // lies in (a clone in a private folder): they start from a copy in a
    // folder anyone may enter, with the help pages they look for beside them.
    QTemporaryDir programs_;

private slots:
    void initTestCase() {
        QVERIFY(programs_.isValid());
        QVERIFY(QFile::setPermissions(programs_.path(), QFile::permissions(programs_.path()) |
                                                            QFileDevice::ReadOther |
                                                            QFileDevice::ExeOther));
        const QDir built(qEnvironmentVariable("GRV_PROGRAM_DIR"));
        // QFile::copy carries the permissions over, so the copies stay executable.
        for (const QString& name : built.entryList(QDir::Files))
            QVERIFY2(QFile::copy(built.filePath(name), programs_.filePath(name)), qPrintable(name));
    }

    void programsStartAndLeaveThePrefixAlone_data() {
        QTest::addColumn<Shape>("shape");
        QTest::newRow("user.reg of 64 MiB without the key") << Shape::HugeWithoutKey;
        QTest::newRow("user.reg binary junk") << Shape::BinaryJunk;
        QTest::newRow("user.reg junk after its first line") << Shape::JunkAfterHeader;
        QTest::newRow("user.reg cut off in the game's key") << Shape::Truncated;
        QTest::newRow("user.reg unreadable") << Shape::Unreadable;
        QTest::newRow("user.reg a named pipe") << Shape::NamedPipe;
        QTest::newRow("user.reg a folder") << Shape::UserRegIsFolder;
        QTest::newRow("c: link loops") << Shape::DriveLoops;
        QTest::newRow("c: link leads nowhere") << Shape::DriveLeadsNowhere;
        QTest::newRow("no c: link") << Shape::NoDrive;
        QTest::newRow("prefix folder is a file") << Shape::PrefixIsFile;
    }

    void programsStartAndLeaveThePrefixAlone() {
        QFETCH(Shape, shape);
        TestEnvironment env;
        const QString prefix = qEnvironmentVariable("HOME") + "/.wine";
        layPrefix(prefix, shape);
        if (shape == Shape::PrefixIsFile)
            qputenv("WINEPREFIX", QFile::encodeName(prefix)); // unset again by the environment
        // Declared after env, so it is destroyed first.
        AsPlayer player(env.root());
        // The mode is part of each snapshot entry, so it has to change before the first one.
        if (shape == Shape::Unreadable)
            QVERIFY(chmod(QFile::encodeName(prefix + "/user.reg").constData(), 0) == 0);
        warmFinderCache();
        const QStringList before = snapshot(prefix);

        {
            FakeServices services;
            const QString folder = services.readRegistryString(
                QStringLiteral("Software\\Talvenor\\Gravenmoor"), QStringLiteral("Install Path"));
            // Except for PrefixIsFile, options.ini and system.ini do lie in the prefix, so a
            // lookup that got past the fault would find them and fail here.
            QVERIFY2(!QFileInfo::exists(folderJoin(folder, "options.ini")), qPrintable(folder));
            QVERIFY(!QFileInfo::exists(folderJoin(services.windowsDirectory(), "system.ini")));
        }

        QList<QProcess*> programs;
        for (const char* name : {"GRVTuner", "GRVBinder", "GRVLaunch"}) {
            // The parent cleans up when a check returns early: destroying a QProcess kills its
            // program.
            auto* program = new QProcess(this);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("QT_QPA_PLATFORM", "offscreen");
            program->setProcessEnvironment(environment);
            program->start(programs_.filePath(name), {});
            programs << program;
        }
        for (QProcess* program : programs) {
            QVERIFY2(program->waitForStarted(5000), qPrintable(program->errorString()));
            QVERIFY2(QTest::qWaitFor(
                         [program] {
                             // A program that has exited ends the wait at once instead of using up
                             // the 30 seconds; the state check below then reports it.
                             return program->state() != QProcess::Running ||
                                    waitsInEventLoop(program->processId());
                         },
                         30000),
                     qPrintable(program->program() + " did not reach its event loop"));
        }
        // This must come before the kill, which would close a reader's end and hide it.
        if (shape == Shape::NamedPipe)
            QVERIFY2(pipeIsUnread(prefix + "/user.reg"), "a program waits on the pipe");
        for (QProcess* program : programs) {
            QVERIFY2(program->state() == QProcess::Running, qPrintable(program->program()));
            // kill leaves a program no chance to write on its way out, and waiting for its end
            // keeps it out of the second snapshot.
            program->kill();
            program->waitForFinished(5000);
            delete program;
        }
        QCOMPARE(snapshot(prefix), before);
        QVERIFY(!QFileInfo::exists(registryFilePath()));
    }
};

QTEST_GUILESS_MAIN(TestHostilePrefixes)
#include "test_hostile_prefixes.moc"
