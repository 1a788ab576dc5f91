// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_services.h"
#include "file_filter.h"
#include "player_identity.h"
#include "test_environment.h"

#include "desktop/linux_services.h"
#include "profile/app_error.h"
#include "services/command_line.h"
#include "services/file_attributes.h"
#include "services/paths.h"
#include "services/system_memory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

// Returns the attribute's text unparsed, so that tests can check the stored form and not just what
// dosAttributes() reads back. The value carries no terminator, hence the explicit length. A
// missing attribute, or one longer than the buffer, makes getxattr fail and gives an empty result.
QByteArray rawDosAttrib(const QString& path) {
    char buffer[32] = {};
    const ssize_t n =
        getxattr(QFile::encodeName(path).constData(), "user.DOSATTRIB", buffer, sizeof buffer);
    return n < 0 ? QByteArray() : QByteArray(buffer, n);
}

// Sets an environment variable for the life of the object.
class EnvironmentValue {
public:
    // The old value and the was-set flag are saved by the initialisers, which run before the body
    // overwrites the variable. The name is kept as a bare pointer, so it must outlive the object;
    // a string literal does.
    EnvironmentValue(const char* name, const QByteArray& value)
        : name_(name)
        , old_(qgetenv(name))
        , had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    // A variable that was unset is removed again rather than left empty, since code such as
    // settingsRoot() may be asked about either state.
    ~EnvironmentValue() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

// Changes the current folder for the life of the object.
class CurrentFolder {
public:
    // Saves the old folder before switching. Like the environment, the current folder belongs to
    // the whole process, so a test that left it changed would affect the ones after it.
    explicit CurrentFolder(const QString& folder)
        : old_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~CurrentFolder() { QDir::setCurrent(old_); }

private:
    QString old_;
};

// The message of the AppError the call raises; empty when it raises none.
template <typename Call> QString errorOf(Call call) {
    // Only AppError is turned into text. Any other exception passes through to the caller, so an
    // unexpected kind of failure is not mistaken for the expected message.
    try {
        call();
    } catch (const AppError& error) {
        return error.message();
    }
    return {};
}

// Follows links and keeps only the permission bits, without the file type. A failed stat gives all
// bits set, which no masked mode can equal; even after & 0700 it yields 0700, not the 0600 a test
// expects.
unsigned modeOf(const QString& path) {
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : ~0u;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, if there is one. Slots that create files build their own TestEnvironment first, so
// they do not depend on one another's files or order.
class TestServices : public QObject {
    Q_OBJECT

private slots:
    void folderJoin_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("joined");
        QTest::newRow("plain") << "/games/GM"
                               << "/games/GM/options.ini";
        QTest::newRow("trailing separator") << "/games/GM/"
                                            << "/games/GM/options.ini";
        // An empty folder still gets its separator, so the result is the same as for the root
        // folder and not a path relative to the current one.
        QTest::newRow("empty folder") << ""
                                      << "/options.ini";
        QTest::newRow("root") << "/"
                              << "/options.ini";
        // The blank at the end belongs to the folder name; trimming it would point to a different
        // folder.
        QTest::newRow("spaces kept") << "/My Games "
                                     << "/My Games /options.ini";
    }

    void folderJoin() {
        QFETCH(QString, folder);
        QFETCH(QString, joined);
        // The leading :: is needed because this slot has the same name and would hide the free
        // function.
        QCOMPARE(::folderJoin(folder, QStringLiteral("options.ini")), joined);
    }

    void programFolderHasTrailingSeparator() {
        QCOMPARE(folderOfExecutable(QStringLiteral("/opt/my tools/GRVTuner")),
                 QStringLiteral("/opt/my tools/"));
        // For a program directly in the root the folder is a single slash, not two.
        QCOMPARE(folderOfExecutable(QStringLiteral("/GRVTuner")), QStringLiteral("/"));
        LinuxServices services;
        QCOMPARE(services.ownExecutablePath(), QCoreApplication::applicationFilePath());
        // Qt returns the folder without a closing slash, so the test adds the one that callers of
        // programFolder() get.
        QCOMPARE(services.programFolder(), QCoreApplication::applicationDirPath() + '/');
    }

    void settingsRootFollowsXdg() {
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        QCOMPARE(settingsRoot(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/gravenmoor-tools");
        QCOMPARE(registryFilePath(), settingsRoot() + "/registry.ini");
        // A variable that is set but empty counts as unset, as the XDG base directory rules ask;
        // both cases fall back to .config below the home folder.
        qputenv("XDG_CONFIG_HOME", "");
        QCOMPARE(settingsRoot(), home + "/.config/gravenmoor-tools");
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(settingsRoot(), home + "/.config/gravenmoor-tools");
    }

    void windowsFolderAndShortPath() {
        TestEnvironment env;
        LinuxServices services;
        QCOMPARE(services.windowsDirectory(), env.settingsRoot() + "/windows");
        // Asking for the Windows folder only computes a path. Creating it as a side effect would
        // leave folders behind for a mere question.
        QVERIFY(!QFileInfo::exists(env.settingsRoot()));
        const QString longPath = QStringLiteral(
            "/home/me/Games/A Folder Name Much Longer Than Sixty Characters/GRVLaunch");
        // Long names and blanks come back unchanged; there is no 8.3 form to shorten them to.
        QCOMPARE(services.shortPathName(longPath), longPath);
    }

    void commandLines_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QUrl>("url");
        // The kind goes through the table as int and is cast back to nothing: both sides of the
        // comparison are converted instead.
        const int program = int(CommandStart::Kind::Program);
        const int open = int(CommandStart::Kind::Open);
        QTest::newRow("program alone")
            << "Charmap" << program << "Charmap" << QStringList() << QUrl();
        QTest::newRow("program and argument")
            << "Control desk.cpl" << program << "Control" << QStringList{"desk.cpl"} << QUrl();
        // Runs of blanks separate words but never produce empty arguments.
        QTest::newRow("extra blanks")
            << "  Defrag   c:  " << program << "Defrag" << QStringList{"c:"} << QUrl();
        QTest::newRow("address") << "start mailto:a@b.c" << open << "" << QStringList()
                                 << QUrl("mailto:a@b.c");
        // Everything after start is one target, so the blank does not split it; it is encoded as
        // %20 in the address.
        QTest::newRow("web address") << "start http://example.org/a b" << open << ""
                                     << QStringList() << QUrl("http://example.org/a%20b");
        QTest::newRow("document with spaces")
            << "start /tmp/with space/Help.htm" << open << "" << QStringList()
            << QUrl::fromLocalFile("/tmp/with space/Help.htm");
        // The words are split at blanks only and no shell reads them, so the semicolon remains
        // part of the argument a;rm.
        QTest::newRow("shell characters stay text") << "Control a;rm -rf x" << program << "Control"
                                                    << QStringList{"a;rm", "-rf", "x"} << QUrl();
        QTest::newRow("empty") << "" << int(CommandStart::Kind::Nothing) << "" << QStringList()
                               << QUrl();
    }

    void commandLines() {
        QFETCH(QString, commandLine);
        QFETCH(int, kind);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QUrl, url);
        const CommandStart start = commandStartFor(commandLine);
        QCOMPARE(int(start.kind), kind);
        QCOMPARE(start.program, program);
        QCOMPARE(start.arguments, arguments);
        QCOMPARE(start.url, url);
        // None of these command lines sets a working directory; programStarts covers the starts
        // that do.
        QCOMPARE(start.workingDirectory, QString());
    }

    // These command lines are looked up as a whole, not by their first word. Defrag alone has no
    // counterpart and raises an error, while "Defrag c:" in commandLines is passed on as an
    // ordinary program with an argument.
    void desktopToolsFoundOnPath_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("started"); // empty: the error below
        QTest::addColumn<QString>("error");
        QTest::newRow("disk checker") << "Scandiskw" << QStringList{"gnome-disks"} << "gnome-disks"
                                      << "";
        QTest::newRow("the other disk checker")
            << "Scandiskw" << QStringList{"kdepartitionmanager"} << "kdepartitionmanager"
            << "";
        // The order of preference is the lookup's own: gnome-disks wins although the row installs
        // it second. Letter case of the command does not matter.
        QTest::newRow("first counterpart wins")
            << "SCANDISKW" << QStringList{"kdepartitionmanager", "gnome-disks"} << "gnome-disks"
            << "";
        QTest::newRow("no disk checker") << "Scandiskw" << QStringList{"systemsettings"} << ""
                                         << "Scandiskw is not available on this system.";
        QTest::newRow("defrag has none")
            << "Defrag" << QStringList{"gnome-disks", "gnome-control-center"} << ""
            << "Defrag is not available on this system.";
        // Surrounding and doubled blanks are ignored in the match, as is case. Again the first
        // installed name is not the one chosen.
        QTest::newRow("system settings, any case")
            << "  control  SYSDM.CPL " << QStringList{"xfce4-settings-manager", "systemsettings"}
            << "systemsettings"
            << "";
        QTest::newRow("no system settings") << "Control sysdm.cpl" << QStringList() << ""
                                            << "Control sysdm.cpl is not available on this system.";
    }

    void desktopToolsFoundOnPath() {
        QFETCH(QString, commandLine);
        QFETCH(QStringList, installed);
        QFETCH(QString, started);
        QFETCH(QString, error);
        TestEnvironment env;
        const QString bin = env.makeFolder(QStringLiteral("bin"));
        // The stubs only have to be found, so their content does no work; the executable bit is
        // what makes them count as programs.
        for (const QString& name : installed) {
            writeBytes(bin + '/' + name, "#!/bin/false\n");
            QVERIFY(chmod(QFile::encodeName(bin + '/' + name).constData(), 0755) == 0);
        }
        // The search path is replaced, not extended, so a tool installed on the machine running
        // the test cannot change the outcome.
        EnvironmentValue path("PATH", bin.toUtf8());
        if (!error.isEmpty()) {
            QCOMPARE(errorOf([&] { commandStartFor(commandLine); }), error);
            return;
        }
        const CommandStart start = commandStartFor(commandLine);
        QCOMPARE(int(start.kind), int(CommandStart::Kind::Program));
        // The program is given with its full path, so starting it does not search PATH a second
        // time.
        QCOMPARE(start.program, bin + '/' + started);
        QVERIFY(start.arguments.isEmpty());
    }

    void programStarts_data() {
        QTest::addColumn<QString>("path"); // below the sandbox; ./ for the current folder
        QTest::addColumn<bool>("wineOnPath");
        QTest::addColumn<QString>("program"); // below the sandbox, or "wine"
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("error");
        const QString game = "My Games/Gravenmoor";
        // The blank in the folder name shows that a path is handed over whole, unlike a command
        // line.
        const QString inPrefix = "pfx/drive_c/Games/Graven moor";
        QTest::newRow("native, never split")
            << game + "/gm.exe" << true << game + "/gm.exe" << QStringList() << game << ""
            << "";
        // The leading ./ is resolved against the current folder, which the test sets to the
        // sandbox root, and the expected program is the absolute path.
        QTest::newRow("relative: the absolute path starts")
            << "./" + game + "/gm.exe" << false << game + "/gm.exe" << QStringList() << game << ""
            << "";
        // Wine gets the file's Linux path as its single argument, the game's own folder as working
        // directory, and the prefix the file lies in.
        QTest::newRow("inside a prefix: through Wine")
            << inPrefix + "/gm.exe" << true << "wine" << QStringList{inPrefix + "/gm.exe"}
            << inPrefix << "pfx"
            << "";
        QTest::newRow("inside a prefix, no Wine")
            << inPrefix + "/gm.exe" << false << "" << QStringList() << ""
            << ""
            << "Wine is needed to start %1/" + inPrefix + "/gm.exe: install the package wine.";
        QTest::newRow("file missing")
            << game + "/missing.exe" << true << "" << QStringList() << ""
            << ""
            << "Cannot start %1/" + game + "/missing.exe: there is no such file.";
        // With the folder missing, the message names the folder and not just the file, so the user
        // learns which part of the path is wrong.
        QTest::newRow("folder gone")
            << "Gone/gm.exe" << true << "" << QStringList() << ""
            << ""
            << "Cannot start %1/Gone/gm.exe: the folder %1/Gone does not exist.";
    }

    void programStarts() {
        QFETCH(QString, path);
        QFETCH(bool, wineOnPath);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, folder);
        QFETCH(QString, prefix);
        QFETCH(QString, error);
        TestEnvironment env;
        const QString root = env.root();
        writeBytes(root + "/My Games/Gravenmoor/gm.exe", "MZ");
        // The prefix is laid out as a folder holding system.reg beside drive_c. The expected
        // winePrefix is that folder, pfx, several levels above gm.exe.
        writeBytes(root + "/pfx/system.reg", "WINE REGISTRY Version 2\n");
        writeBytes(root + "/pfx/drive_c/Games/Graven moor/gm.exe", "MZ");
        const QString bin = env.makeFolder(QStringLiteral("bin"));
        if (wineOnPath) {
            writeBytes(bin + "/wine", "#!/bin/false\n");
            QVERIFY(chmod(QFile::encodeName(bin + "/wine").constData(), 0755) == 0);
        }
        EnvironmentValue searchPath("PATH", bin.toUtf8());
        // Locals are destroyed in reverse order, so the current folder and PATH are put back
        // before the environment object goes away.
        CurrentFolder here(root);

        const QString asked = path.startsWith("./") ? path : root + '/' + path;
        if (!error.isEmpty()) {
            // One arg() call replaces every %1, which the row for the missing folder relies on, as
            // its message holds the root twice.
            QCOMPARE(errorOf([&] { programStartFor(asked); }), error.arg(root));
            return;
        }
        const CommandStart start = programStartFor(asked);
        // The table is built before the sandbox exists, so rows hold relative paths and this makes
        // them absolute.
        const auto inSandbox = [&](const QString& relative) {
            return root + '/' + relative;
        };
        QCOMPARE(int(start.kind), int(CommandStart::Kind::Program));
        QCOMPARE(start.program, program == "wine" ? bin + "/wine" : inSandbox(program));
        QStringList expectedArguments;
        for (const QString& argument : arguments)
            expectedArguments << inSandbox(argument);
        QCOMPARE(start.arguments, expectedArguments);
        QCOMPARE(start.workingDirectory, inSandbox(folder));
        QCOMPARE(start.winePrefix, prefix.isEmpty() ? QString() : inSandbox(prefix));
        // An empty path is no error but a start that does nothing. Rows that expect an error
        // return earlier and do not reach this check.
        QCOMPARE(int(programStartFor(QString()).kind), int(CommandStart::Kind::Nothing));
    }

    void fileFilters_data() {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("qt");
        // The Windows pattern *.* means every file, but in Qt it would match only names with a
        // dot, so it becomes a plain star.
        QTest::newRow("keymaps") << "Keymaps|*.kmp|All files|*.*"
                                 << "Keymaps (*.kmp);;All files (*)";
        QTest::newRow("several patterns") << "Profiles|*.ini;*.kmp"
                                          << "Profiles (*.ini *.kmp)";
        // The part after the last bar is empty and must not become a filter of its own.
        QTest::newRow("trailing bar") << "Keymaps|*.kmp|"
                                      << "Keymaps (*.kmp)";
        QTest::newRow("empty") << ""
                               << "";
    }

    void fileFilters() {
        QFETCH(QString, windows);
        QFETCH(QString, qt);
        QCOMPARE(qtFileFilter(windows), qt);
    }

    void memoryBeyondFourGiB() {
        // 24 GiB in 4 KiB pages and in bytes: a 32-bit count would wrap.
        QCOMPARE(memoryBytesFromUnits(6ull << 20, 4096), 24ull << 30);
        // 6 x 2^20 pages of 4096 bytes and 24 x 2^30 units of one byte are the same amount. A unit
        // size of zero is treated as one, instead of giving no memory at all.
        QCOMPARE(memoryBytesFromUnits(24ull << 30, 1), 24ull << 30);
        QCOMPARE(memoryBytesFromUnits(24ull << 30, 0), 24ull << 30);
        // The kB figure is multiplied by 1024: 25165824 x 1024 is 24 GiB. A missing or unreadable
        // MemTotal gives no value, which callers can tell apart from zero.
        QCOMPARE(memoryBytesFromMeminfo("MemTotal:       25165824 kB\nMemFree:  1 kB\n"),
                 std::optional<quint64>(24ull << 30));
        QCOMPARE(memoryBytesFromMeminfo("MemFree:  1 kB\n"), std::optional<quint64>());
        QCOMPARE(memoryBytesFromMeminfo("MemTotal: lots\n"), std::optional<quint64>());
        QVERIFY(LinuxServices().totalPhysicalMemory() > 0);
    }

    void copyFileCopiesContentOnly() {
        TestEnvironment env;
        LinuxServices services;
        const QString source = env.root() + "/default.kmp";
        const QString target = env.root() + "/~keymaptmp.kmp";
        writeBytes(source, "[Movement]\r\nw=forward\r\n");
        writeBytes(target, "old");
        // Source and target get different modes on purpose, so the checks below can tell whose
        // mode the copied file ended up with.
        QVERIFY(chmod(QFile::encodeName(source).constData(), 0755) == 0);
        QVERIFY(chmod(QFile::encodeName(target).constData(), 0600) == 0);
        // Not every file system stores user attributes. The test is skipped there, as the
        // attribute checks could not hold.
        if (!services.setHiddenSystem(target))
            QSKIP("no extended attributes here");

        QVERIFY(services.copyFile(source, target));
        QCOMPARE(readBytes(target), readBytes(source));
        // The target keeps its own mode and its hidden and system marks; only the bytes come from
        // the source.
        QCOMPARE(modeOf(target), 0600u);
        QCOMPARE(dosAttributes(target), DosHidden | DosSystem);
        QCOMPARE(dosAttributes(source), 0);
    }

    // A copy is the program's own file: a read-only source must not give a
    // backup or scratch copy that the next refresh cannot replace.
    void newCopyOfAReadOnlyFileIsWritableByItsOwner() {
        TestEnvironment env;
        const QString source = env.root() + "/default.kmp";
        const QString target = env.root() + "/default_backup.kmp";
        writeBytes(source, "[Movement]\r\nw=forward\r\n");
        AsPlayer player(env.root());
        QVERIFY(chmod(QFile::encodeName(source).constData(), 0444) == 0);
        LinuxServices services;
        QVERIFY(services.copyFile(source, target));
        // Only the owner's bits are compared, because those for group and others may depend on the
        // umask. 0600 means readable and writable, though the source is 0444.
        QCOMPARE(modeOf(target) & 0700, 0600u);
        writeBytes(source + ".next", "[Movement]\r\nw=jump\r\n");
        // The second copy goes onto the file made by the first, which is the refresh that a copied
        // read-only mode would block.
        QVERIFY(services.copyFile(source + ".next", target));
        QCOMPARE(readBytes(target), QByteArray("[Movement]\r\nw=jump\r\n"));
        QCOMPARE(modeOf(source), 0444u);
    }

    void copyFileKeepsLinkedTargetALink() {
        TestEnvironment env;
        LinuxServices services;
        const QString source = env.root() + "/options.ini";
        const QString real = env.root() + "/real.ini";
        const QString link = env.root() + "/link.ini";
        writeBytes(source, "new");
        writeBytes(real, "old");
        QVERIFY(QFile::link(real, link));
        QVERIFY(services.copyFile(source, link));
        // Renaming a new file over the link would leave a regular file here and the old text in
        // real.ini. The copy must reach the file behind the link.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readBytes(real), QByteArray("new"));
    }

    void copyFileFromMissingSourceCopiesNothing() {
        TestEnvironment env;
        LinuxServices services;
        const QString target = env.root() + "/options.ini";
        // Checked without and then with an existing target: a failed copy may neither create an
        // empty file nor truncate what is there.
        QVERIFY(!services.copyFile(env.root() + "/missing.ini", target));
        QVERIFY(!QFileInfo::exists(target));
        writeBytes(target, "kept");
        QVERIFY(!services.copyFile(env.root() + "/missing.ini", target));
        QCOMPARE(readBytes(target), QByteArray("kept"));
    }

    void hiddenSystemFlag() {
        TestEnvironment env;
        LinuxServices services;
        const QString file = env.root() + "/~keymaptmp.kmp";
        writeBytes(file, "x");
        QCOMPARE(dosAttributes(file), 0);
        // This first write also finds out whether attributes work here at all.
        if (!setDosAttributes(file, DosHidden))
            QSKIP("no extended attributes here");
        QCOMPARE(rawDosAttrib(file), QByteArray("0x2"));
        QVERIFY(services.setHiddenSystem(file));
        // The system bit is added to the hidden one already stored: 0x2 | 0x4 gives 0x6, written
        // as hexadecimal text.
        QCOMPARE(rawDosAttrib(file), QByteArray("0x6"));
        QCOMPARE(dosAttributes(file), DosHidden | DosSystem);
        QVERIFY(setDosAttributes(file, 0));
        QCOMPARE(dosAttributes(file), 0);
        QVERIFY(!services.setHiddenSystem(env.root() + "/missing"));
    }

    // A named pipe is no file: nothing opens it, so nothing waits for a writer.
    void namedPipeIsNoFileToCopy() {
        TestEnvironment env;
        LinuxServices services;
        const QString pipe = env.root() + "/options.ini";
        const QString other = env.root() + "/options_backup.bak";
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        QVERIFY(!services.fileExists(pipe));
        QVERIFY(!services.copyFile(pipe, other));
        QVERIFY(!QFileInfo::exists(other));
        writeBytes(other, "kept");
        QVERIFY(!services.copyFile(pipe, other));
        // The pipe is refused as a target too, since opening it for writing would wait for a
        // reader.
        QVERIFY(!services.copyFile(other, pipe));
        QCOMPARE(readBytes(other), QByteArray("kept"));
        struct stat st {};
        // The refused copy must not have replaced the pipe with a regular file either; lstat looks
        // at the entry itself.
        QVERIFY(lstat(QFile::encodeName(pipe).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }

    void fileExistsAndDelete() {
        TestEnvironment env;
        LinuxServices services;
        const QString file = env.root() + "/options.ini";
        writeBytes(file, "x");
        QVERIFY(services.fileExists(file));
        // A folder exists on disk but does not count as a file.
        QVERIFY(!services.fileExists(env.root()));
        QVERIFY(services.deleteFile(file));
        QVERIFY(!services.fileExists(file));
        QVERIFY(!services.deleteFile(file));
    }

    void terminateEndsTheLoopEvenBeforeItRuns() {
        LinuxServices services;
        QVERIFY(!services.endRequested());
        // A plain QCoreApplication::exit() has no effect before the event loop runs, so the
        // request has to be remembered until exec() starts.
        services.terminate(); // as during window creation, before exec()
        QVERIFY(services.endRequested());
        QTimer safety; // ends with the test, so it cannot end a later loop
        safety.setSingleShot(true);
        // If the request were lost, exec() would return 1 after five seconds and fail the
        // comparison, rather than block the test run.
        connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        safety.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void rebootCallsTheGivenRequest() {
        int requests = 0;
        std::optional<QString> answer;
        // The callback reads answer by reference, so changing the variable changes the next
        // result. No value means the request went through; a text is the reason it did not.
        LinuxServices services([&] {
            ++requests;
            return answer;
        });
        QCOMPARE(services.reboot(), std::optional<QString>());
        answer = QStringLiteral("the login manager said no");
        QCOMPARE(services.reboot(), answer);
        QCOMPARE(requests, 2);
        LinuxServices withoutReboot;
        QVERIFY(withoutReboot.reboot().has_value()); // refused, and no crash
    }

    void fakeRecordsAndAnswersAsScripted() {
        TestEnvironment env;
        FakeServices services;
        QCOMPARE(services.ownExecutablePath(), env.programFolder() + "/GRVTest");
        QCOMPARE(services.programFolder(), env.programFolder() + "/");
        services.confirmAnswers = {Answer::Yes};
        services.directoryAnswers = {QStringLiteral("/games")};
        QCOMPARE(services.confirm(nullptr, "Delete?", ConfirmButtons::YesNo), Answer::Yes);
        // Scripted answers are used up one by one. Once none is left, the fake gives the declining
        // reply that fits the buttons: No for YesNo, Cancel for OkCancel, and no folder for the
        // picker.
        QCOMPARE(services.confirm(nullptr, "Again?", ConfirmButtons::YesNo), Answer::No);
        QCOMPARE(services.confirm(nullptr, "Sure?", ConfirmButtons::OkCancel), Answer::Cancel);
        QCOMPARE(services.selectDirectory(nullptr, "Pick"), std::optional<QString>("/games"));
        QCOMPARE(services.selectDirectory(nullptr, "Pick again"), std::optional<QString>());
        QCOMPARE(services.directoryPrompts, (QStringList{"Pick", "Pick again"}));
        // Questions are recorded whether or not an answer was scripted, so a test can also detect
        // a prompt it did not expect.
        QCOMPARE(services.confirmations.size(), 3);
        QCOMPARE(services.confirmations[2].text, QStringLiteral("Sure?"));
        services.terminate();
        QVERIFY(services.endRequested());
    }
};

QTEST_MAIN(TestServices)
#include "test_services.moc"
