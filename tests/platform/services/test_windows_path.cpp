// SPDX-License-Identifier: GPL-3.0-or-later
// Drive paths of a Wine prefix mapped to Linux paths, on a prefix laid out here.
#include "test_environment.h"

#include "services/windows_path.h"

#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks the mapping between Windows and Linux paths on a small Wine prefix made of folders and
// symbolic links. Two of the tested functions, isDrivePath and isWindowsFolderPath, are given
// nothing but the text of a path. The others, linuxPathInPrefix and windowsPathInPrefix, map in
// opposite directions, and their tests call layPrefix in a fresh TestEnvironment before mapping
// anything. Rows name paths below the sandbox, and the tests put its root in front.
void link(const QString& target, const QString& path) {
    QVERIFY2(QFile::link(target, path), qPrintable(path));
}

// pfx/ with drives: c: the usual one; d: an absolute link to another folder;
// e: leads nowhere; f: and g: lead to each other; h: is a file; i: leads to c:
// through another link; z: is the whole file system, as Wine makes it. linked/ is a link to pfx/;
// other/ has a dosdevices folder that is a link into pfx/; bare/ has no
// dosdevices folder.
void layPrefix(const TestEnvironment& env) {
    const QString pfx = env.makeFolder(QStringLiteral("pfx"));
    // Twin and TWIN differ only in case, so the sandbox has to lie on a file system that tells
    // case apart. The rows with two candidates rest on both being there.
    for (const char* folder :
         {"drive_c/Games/Graven moor", "drive_c/Games/Twin", "drive_c/Игры/游戏/🎮",
          "drive_c/Games/TWIN", "drive_c/windows", "dosdevices"})
        env.makeFolder(QStringLiteral("pfx/") + QString::fromUtf8(folder));
    writeBytes(pfx + "/drive_c/file.txt", "x");
    const QString data = env.makeFolder(QStringLiteral("data/Stuff"));
    const QString devices = pfx + "/dosdevices/";
    // A relative target is read from the folder holding the link, so ../drive_c in dosdevices
    // means pfx/drive_c.
    link(QStringLiteral("../drive_c"), devices + "c:");
    // The drive is data and not data/Stuff, which leaves the row with D:\stuff one name to find in
    // another case.
    link(env.root() + "/data", devices + "d:");
    link(QStringLiteral("../missing"), devices + "e:");
    link(QStringLiteral("g:"), devices + "f:");
    link(QStringLiteral("f:"), devices + "g:");
    link(QStringLiteral("../drive_c/file.txt"), devices + "h:");
    link(QStringLiteral("c:"), devices + "i:");
    link(QStringLiteral("/"), devices + "z:");
    link(pfx, env.root() + "/linked");
    env.makeFolder(QStringLiteral("other/drive_c/Games"));
    link(devices, env.root() + "/other/dosdevices");
    env.makeFolder(QStringLiteral("bare/drive_c/Games/Graven moor"));
}

} // namespace

class TestWindowsPath : public QObject {
    Q_OBJECT

private slots:
    // A drive path is one letter and a colon, followed by nothing or by a slash of either kind.
    // C:Games fails because Windows reads it from the current folder of drive C, not from the
    // drive's root.
    void drivePaths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("drive");
        QTest::newRow("drive and folder") << "C:\\Games" << true;
        QTest::newRow("forward slash") << "d:/x" << true;
        QTest::newRow("drive alone") << "Z:" << true;
        QTest::newRow("relative to a drive's folder") << "C:Games" << false;
        QTest::newRow("two letters") << "CC:\\x" << false;
        QTest::newRow("digit") << "1:\\x" << false;
        QTest::newRow("share") << "\\\\server\\share" << false;
        // Refused here although it names a drive, while isWindowsFolderPath accepts the long form
        // and linuxPathInPrefix maps it.
        QTest::newRow("long form") << "\\\\?\\C:\\x" << false;
        QTest::newRow("Linux path") << "/home/me" << false;
        QTest::newRow("empty") << "" << false;
    }

    void drivePaths() {
        QFETCH(QString, path);
        QFETCH(bool, drive);
        QCOMPARE(isDrivePath(path), drive);
    }

    // What a game folder may be: anything else reads as missing.
    void windowsFolderPaths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("folder");
        QTest::newRow("drive path") << "C:\\Games" << true;
        QTest::newRow("share") << "\\\\server\\share\\GM" << true;
        QTest::newRow("long form") << "\\\\?\\C:\\Games" << true;
        QTest::newRow("long form of a share") << "\\\\?\\UNC\\server\\share" << true;
        QTest::newRow("the working folder") << "." << false;
        QTest::newRow("Linux path") << "/etc" << false;
        QTest::newRow("relative") << "Games\\GM" << false;
        QTest::newRow("relative to a drive's folder") << "C:Games" << false;
        // Starts with two backslashes as a share does, but the dot after them makes it a device,
        // so the two backslashes alone do not decide.
        QTest::newRow("device") << "\\\\.\\pipe\\x" << false;
        QTest::newRow("empty") << "" << false;
    }

    void windowsFolderPaths() {
        QFETCH(QString, path);
        QFETCH(bool, folder);
        QCOMPARE(isWindowsFolderPath(path), folder);
    }

    // Names that exist take their spelling from the disk, and names that do not are kept as
    // written. The rows go from plain lookups through the drive links to forms that are not drive
    // paths at all.
    void mapsThroughDosDevices_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("linux"); // below the sandbox, or as it is when absolute
        QTest::newRow("as written") << "pfx"
                                    << "C:\\Games\\Graven moor"
                                    << "pfx/drive_c/Games/Graven moor";
        // GAMES becomes Games and graven MOOR becomes Graven moor. No gm.exe is on disk, so that
        // part stays as it was given.
        QTest::newRow("other case") << "pfx"
                                    << "c:\\GAMES\\graven MOOR\\gm.exe"
                                    << "pfx/drive_c/Games/Graven moor/gm.exe";
        // The doubled slash and the one at the end yield empty parts, which are dropped.
        QTest::newRow("forward slashes, trailing separator") << "pfx"
                                                             << "C:/Games//Graven moor/"
                                                             << "pfx/drive_c/Games/Graven moor";
        // Ignoring case has to cover more than ASCII, or ИГРЫ would not find Игры. The last name
        // also takes two UTF-16 units for its single character.
        QTest::newRow("any script, other case") << "pfx"
                                                << "c:\\ИГРЫ\\游戏\\🎮"
                                                << "pfx/drive_c/Игры/游戏/🎮";
        QTest::newRow("exact match first") << "pfx"
                                           << "C:\\Games\\TWIN"
                                           << "pfx/drive_c/Games/TWIN";
        // Neither Twin nor TWIN is spelled twin, so the first in order is taken. A capital W sorts
        // before a small one, which gives TWIN in whatever order the folder is read.
        QTest::newRow("two matches: the first in order") << "pfx"
                                                         << "C:\\games\\twin"
                                                         << "pfx/drive_c/Games/TWIN";
        // Windows ignores dots and blanks at the end of a name, so "Games. " is looked up as Games
        // and "Graven moor.." as Graven moor.
        QTest::newRow("trailing dots and blanks dropped") << "pfx"
                                                          << "C:\\Games. \\Graven moor..\\"
                                                          << "pfx/drive_c/Games/Graven moor";
        QTest::newRow("missing part: as written, and after it") << "pfx"
                                                                << "C:\\GAMES\\New\\GM.exe"
                                                                << "pfx/drive_c/Games/New/GM.exe";
        // The double dot takes back Games and the single one is skipped, so WINDOWS is looked up
        // directly in drive_c and found as windows.
        QTest::newRow("dots") << "pfx"
                              << "C:\\Games\\..\\.\\WINDOWS\\system.ini"
                              << "pfx/drive_c/windows/system.ini";
        // At the drive's root a double dot has no effect, as in Windows. Otherwise this path would
        // climb out of the prefix.
        QTest::newRow("never above the drive") << "pfx"
                                               << "C:\\..\\..\\Games"
                                               << "pfx/drive_c/Games";
        QTest::newRow("drive alone") << "pfx"
                                     << "C:"
                                     << "pfx/drive_c";
        QTest::newRow("absolute link") << "pfx"
                                       << "D:\\stuff"
                                       << "data/Stuff";
        // i: leads to c: and c: to ../drive_c; both steps must be followed before Games can be
        // looked up.
        QTest::newRow("chain of links") << "pfx"
                                        << "I:\\Games"
                                        << "pfx/drive_c/Games";
        // When the drive's link does not open as a folder, the answer is a path through dosdevices
        // with the drive letter in lower case and the rest as written. The same holds for a loop
        // of links, a link to a file and a drive that is not there.
        QTest::newRow("link leads nowhere") << "pfx"
                                            << "E:\\Games\\gm.exe"
                                            << "pfx/dosdevices/e:/Games/gm.exe";
        QTest::newRow("links loop") << "pfx"
                                    << "F:\\Games"
                                    << "pfx/dosdevices/f:/Games";
        QTest::newRow("link to a file") << "pfx"
                                        << "H:\\x"
                                        << "pfx/dosdevices/h:/x";
        QTest::newRow("no such drive") << "pfx"
                                       << "Q:\\Games"
                                       << "pfx/dosdevices/q:/Games";
        QTest::newRow("no such drive, alone") << "pfx"
                                              << "q:"
                                              << "pfx/dosdevices/q:";
        // Only the drive's link is resolved. The prefix itself keeps the name the caller used,
        // though linked is a link as well.
        QTest::newRow("prefix reached through a link keeps its name") << "linked"
                                                                      << "C:\\Games"
                                                                      << "linked/drive_c/Games";
        // The link c: is really in pfx/dosdevices, so its ../drive_c leads to pfx/drive_c. Joining
        // the text to other/ would give other/drive_c/Games, which exists too and is the wrong
        // answer.
        QTest::newRow("linked dosdevices: the system's answer") << "other"
                                                                << "C:\\Games"
                                                                << "pfx/drive_c/Games";
        QTest::newRow("no dosdevices: C: is drive_c") << "bare"
                                                      << "c:\\GAMES\\graven moor"
                                                      << "bare/drive_c/Games/Graven moor";
        QTest::newRow("no dosdevices: no other drive") << "bare"
                                                       << "D:\\Games"
                                                       << "bare/dosdevices/d:/Games";
        // With nothing on disk there is no dosdevices folder either, so C: becomes drive_c as in
        // the bare prefix, and Games stays as written.
        QTest::newRow("prefix that does not exist") << "nowhere"
                                                    << "C:\\Games"
                                                    << "nowhere/drive_c/Games";
        QTest::newRow("share unchanged") << "pfx"
                                         << "\\\\server\\share\\x"
                                         << "\\\\server\\share\\x";
        QTest::newRow("long form") << "pfx"
                                   << "\\\\?\\c:\\GAMES\\Graven moor"
                                   << "pfx/drive_c/Games/Graven moor";
        // In the long form names are literal: "Games." keeps its dot, finds no match and stays as
        // written, where the short form would give Games. A part that is only a dot is still
        // dropped.
        QTest::newRow("long form: trailing dots kept") << "pfx"
                                                       << "\\\\?\\C:\\Games.\\.\\x"
                                                       << "pfx/drive_c/Games./x";
        QTest::newRow("long form: never above the drive") << "pfx"
                                                          << "\\\\?\\C:\\..\\..\\..\\data\\Stuff"
                                                          << "pfx/drive_c/data/Stuff";
        QTest::newRow("Linux path unchanged") << "pfx"
                                              << "/srv/games"
                                              << "/srv/games";
    }

    void mapsThroughDosDevices() {
        QFETCH(QString, prefix);
        QFETCH(QString, windows);
        QFETCH(QString, linux);
        TestEnvironment env;
        layPrefix(env);
        // An expected path that starts with a slash or a backslash is the input given back
        // unchanged, so the sandbox's root must not be put before it.
        const bool sandboxed = !linux.startsWith('/') && !linux.startsWith('\\');
        const QString expected = sandboxed ? env.root() + '/' + linux : linux;
        QCOMPARE(linuxPathInPrefix(env.root() + '/' + prefix, windows), expected);
        // Mapping looks and never creates.
        QVERIFY(!QFileInfo::exists(env.root() + "/pfx/drive_c/Games/New"));
        QVERIFY(!QFileInfo::exists(env.root() + "/missing"));
    }

    // Each part is looked up in the folder the last one opened: a path far
    // longer than the system takes whole still finds each part's name.
    void deepPathsAreWalkedPartByPart() {
        TestEnvironment env;
        layPrefix(env);
        // The folders are made through descriptors because mkdir with the whole path fails once it
        // is longer than PATH_MAX. A handle opened with O_PATH is enough for mkdirat and openat.
        int folder =
            open(QFile::encodeName(env.root() + "/pfx/drive_c").constData(), O_PATH | O_DIRECTORY);
        QString windows = "C:", expected = env.root() + "/pfx/drive_c";
        for (int part = 0; part < 1000; ++part) { // 9,000 characters, PATH_MAX is 4,096
            QVERIFY(mkdirat(folder, "Deeper", 0755) == 0);
            const int next = openat(folder, "Deeper", O_PATH | O_DIRECTORY);
            // The parent is closed as soon as its child is open, so no more than two of these
            // descriptors are held at any depth.
            close(folder);
            folder = next;
            QVERIFY(folder >= 0);
            // Upper case here and mixed case on disk: a part that was not looked up would show as
            // DEEPER in the result.
            windows += "\\DEEPER";
            expected += "/Deeper";
        }
        close(folder);
        QCOMPARE(linuxPathInPrefix(env.root() + "/pfx", windows + "\\gm.exe"),
                 expected + "/gm.exe");
    }

    void drivePathOfALinuxPath_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("linux");   // below the sandbox, or as it is when absolute
        QTest::addColumn<QString>("windows"); // {root}: the sandbox in backslashes; "" for none
        QTest::newRow("on drive C") << "pfx"
                                    << "pfx/drive_c/Games/Graven moor/gm.exe"
                                    << "C:\\Games\\Graven moor\\gm.exe";
        // The drive's root keeps its backslash, since C: alone would mean the current folder of
        // that drive.
        QTest::newRow("the drive's own folder") << "pfx"
                                                << "pfx/drive_c"
                                                << "C:\\";
        QTest::newRow("not there yet") << "pfx"
                                       << "pfx/drive_c/Games/new.kmp"
                                       << "C:\\Games\\new.kmp";
        // The file is named through linked while the prefix is given as pfx, so the two meet only
        // after links are resolved.
        QTest::newRow("reached through a link") << "pfx"
                                                << "linked/drive_c/windows/system.ini"
                                                << "C:\\windows\\system.ini";
        // The file lies below D: (data) and below Z: (the whole file system). The drive whose
        // folder is nearest to it wins, so the answer is D:\Stuff\keys.kmp.
        QTest::newRow("another drive, nearer than Z") << "pfx"
                                                      << "data/Stuff/keys.kmp"
                                                      << "D:\\Stuff\\keys.kmp";
        QTest::newRow("outside every drive but Z") << "pfx"
                                                   << "elsewhere/keys.kmp"
                                                   << "Z:{root}\\elsewhere\\keys.kmp";
        QTest::newRow("no dosdevices: C: is drive_c") << "bare"
                                                      << "bare/drive_c/Games/Graven moor"
                                                      << "C:\\Games\\Graven moor";
        // This prefix has neither dosdevices nor drive_c, so no drive can reach the file and the
        // result is empty.
        QTest::newRow("prefix without drives") << "nowhere"
                                               << "pfx/drive_c/keys.kmp"
                                               << "";
    }

    void drivePathOfALinuxPath() {
        QFETCH(QString, prefix);
        QFETCH(QString, linux);
        QFETCH(QString, windows);
        TestEnvironment env;
        layPrefix(env);
        env.makeFolder(QStringLiteral("elsewhere"));
        // The expected Z: path holds the sandbox's root with links resolved. If the temporary
        // folder is itself reached through a link, env.root() alone would not match.
        const QString root = QFileInfo(env.root()).canonicalFilePath().replace('/', '\\');
        // An empty column means that no drive path is expected, which is nullopt and not an empty
        // string.
        const std::optional<QString> expected =
            windows.isEmpty() ? std::nullopt : std::optional(windows.replace("{root}", root));
        QCOMPARE(windowsPathInPrefix(env.root() + '/' + prefix, env.root() + '/' + linux),
                 expected);
    }
};

QTEST_GUILESS_MAIN(TestWindowsPath)
#include "test_windows_path.moc"
