// SPDX-License-Identifier: GPL-3.0-or-later
// Arming at the next login through the desktop's autostart, with the recording
// services: the entry beside the shell line, failures that leave nothing half
// armed, a refused restart, and the shell role disarming before it starts the
// game.
#include "desktop_entry.h"
#include "player_identity.h"
#include "reboot_refusal.h"
#include "starter_fixture.h"

#include "services/autostart_entry.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

namespace {

// Builds a Starter on a TestEnvironment, presses its start button or lets a login start run, and
// compares system.ini, the autostart entry and the link in the data home with the exact bytes and
// paths expected. The services record restarts, terminations, questions and launches, so an
// outcome can be counted. What a start reads has to be in place before the Starter is made,
// because its constructor opens the stores and runs the start; a press comes after that. This text
// is the unarmed system.ini that disarming has to restore byte for byte.
const QByteArray normalIni = "[boot]\r\nshell=explorer.exe\r\n[vcache]\r\nMinFileCache=0\r\n";

// Spelled out by hand instead of taken from AutostartEntry::path(), so that a wrong path there
// shows up as a difference. The variable is read at each call, so the result follows the
// environment the current test has set.
QString entryPath() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/grvlaunch-armed.desktop";
}

// system.ini is a Windows-1252 file; the paths here are all Latin-1.
QByteArray armedIni(const QString& program) {
    // Differs from normalIni in the shell value alone, so a comparison also proves that the CRLF
    // ends and the [vcache] group survived. The ü of /home/jürgen is the single byte FC here,
    // while the UTF-8 entry holds it as C3 BC.
    return "[boot]\r\nshell=" + program.toLatin1() + "\r\n[vcache]\r\nMinFileCache=0\r\n";
}

// What desktop-file-validate says of the file; empty when it finds nothing.
QString validation(const QString& path) {
    QProcess validate;
    // Both output channels are merged, so a complaint on either one reaches readAll below.
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {path});
    // This is also false when the tool could not be started, so a machine without it fails the
    // test instead of passing with no findings.
    if (!validate.waitForFinished(30000))
        return QStringLiteral("desktop-file-validate did not finish");
    const QString said = QString::fromUtf8(validate.readAll()).trimmed();
    // A failing exit code without words still yields text, so an empty result means no output and
    // exit code 0 together.
    if (validate.exitCode() != 0 && said.isEmpty())
        return QStringLiteral("exit code %1").arg(validate.exitCode());
    return said;
}

// With 0555 the folder can be listed and entered, but nothing in it can be created, renamed or
// removed. Permission bits do not hold back root, and both callers make an AsPlayer before they
// come here. A failed QVERIFY leaves only this helper, though the test is still marked as failed.
void makeFolderReadOnly(const QString& folder) {
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 0555) == 0);
}

} // namespace

// Tests that touch files make a TestEnvironment for each row, so no row builds on an earlier one's
// files. It is declared before the Starter, so the Starter is destroyed first, while its
// environment still exists.
class TestLaunchAutostart : public QObject {
    Q_OBJECT

private slots:
    // A space or a letter beyond ASCII can stay in Exec, so those rows expect the program's own
    // path. The rows with a percent sign, quotes, a dollar, a backtick or a backslash expect the
    // link's path instead. The shell line holds the program's own path in each row.
    void armingWritesShellLineAndEntry_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("viaLink"); // Exec names the link in the data home
        QTest::newRow("space") << "/opt/grv tools/GRVLaunch" << false;
        QTest::newRow("percent, quotes, dollar, backtick")
            << "/opt/100% \"grv\" $HOME `x`/GRVLaunch" << true;
        QTest::newRow("backslash and apostrophe") << "/opt/back\\slash/it's/GRVLaunch" << true;
        QTest::newRow("letters beyond ASCII")
            << QStringLiteral("/home/jürgen/Spiele/GRVLaunch") << false;
    }

    // Follows one press to its end: the shell line and the entry are written, the question is
    // answered with Yes, and one restart and one termination are requested. The entry is then read
    // back with the separate parser of desktop_entry.h, so a mistake in the writer's escaping is
    // not undone by the same mistake in reading.
    void armingWritesShellLineAndEntry() {
        QFETCH(QString, program);
        QFETCH(bool, viaLink);
        TestEnvironment env;
        const QString game = makeGameFolder(env);
        storeGameFolder(env, game);
        writeBytes(systemIniFile(env), normalIni);
        Starter starter;
        // Early enough after the start has run, because the press is what writes this path to the
        // shell line and to Exec. A test whose start needs the path passes a prepare function
        // instead.
        starter.services.executablePath = program;
        starter.services.confirmAnswers.push_back(Answer::Yes);
        QTest::mouseClick(starter.form->BitBtn1, Qt::LeftButton);

        QVERIFY(starter.services.errors.isEmpty());
        QCOMPARE(readBytes(systemIniFile(env)), armedIni(program));
        QCOMPARE(starter.services.rebootRequests, 1);
        QCOMPARE(starter.services.terminateRequests, 1);
        // Ties the program's own idea of the path to the one built by hand, which the checks after
        // this use.
        QCOMPARE(AutostartEntry::path(), entryPath());
        QCOMPARE(validation(entryPath()), QString());
        const QMap<QString, QString> keys = desktopEntryKeys(readBytes(entryPath()));
        QCOMPARE(keys.value("Type"), QStringLiteral("Application"));
        QCOMPARE(keys.value("Name"), QStringLiteral("Gravenmoor Starter"));
        const QString link = env.dataHome() + "/gravenmoor-tools/grvlaunch-armed";
        // Exec has to come back as exactly one word. Without quotes, "/opt/grv tools/GRVLaunch"
        // would split at the space into "/opt/grv" and "tools/GRVLaunch" and fail here.
        QCOMPARE(execArguments(keys.value("Exec")),
                 std::optional<QStringList>(QStringList{viaLink ? link : program}));
        // A row that needs no link must not leave one, hence the empty string. isSymLink looks at
        // the link itself, so it holds although the program it points to does not exist on the
        // test machine.
        QCOMPARE(QFileInfo(link).isSymLink() ? QFileInfo(link).symLinkTarget() : QString(),
                 viaLink ? program : QString());
        // Where it was armed, for a login run with another environment.
        QCOMPARE(keys.value("X-GRVLaunch-Windows-Folder"), env.settingsRoot() + "/windows");
        // This install is a native one, so no prefix is recorded. QMap::value gives an empty
        // string both for a missing key and for an empty one, so either form passes.
        QCOMPARE(keys.value("X-GRVLaunch-Prefix"), QString());
        QCOMPARE(keys.value("X-GRVLaunch-Game-Folder"), game);
        // Nothing that keeps a desktop from running it.
        for (const char* off : {"Hidden", "NoDisplay", "X-GNOME-Autostart-enabled", "OnlyShowIn",
                                "NotShowIn", "TryExec"})
            QVERIFY2(!keys.contains(off), off);
    }

    // The sandbox's path is not known while the rows are made, so {root} marks its place in the
    // texts and the test fills it in.
    void refusedArmingWritesNothing_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("dataHome"); // {root}: the sandbox; empty keeps its own
        QTest::addColumn<QString>("game");     // what the game folder holds
        QTest::addColumn<QString>("message");
        // Both ways are closed at once: the percent sign rules out the program's own path, and the
        // backslash in the data home rules out the link that would replace it. With either one
        // gone, arming would have a path to write.
        QTest::newRow("no link can stand in")
            << "/opt/100%/GRVLaunch"
            << "{root}/data\\x"
            << "gm.exe"
            << "The next login cannot be armed from /opt/100%: desktops do not run a program from "
               "there, nor from {root}/data\\x/gravenmoor-tools, where a link to it would go. "
               "Move the starter to another folder, then try again.";
        // The byte FC alone is not valid UTF-8, so fromUtf8 puts the replacement character U+FFFD
        // in its place. The expected message is built the same way and therefore holds the same
        // character.
        QTest::newRow("folder name not UTF-8")
            << QString::fromUtf8("/opt/gr\xfcv/GRVLaunch") << QString() << "gm.exe"
            << QString::fromUtf8("The next login cannot be armed from /opt/gr\xfcv: the folder's "
                                 "name is not valid UTF-8, which autostart entries require. Move "
                                 "the starter to another folder, then try again.");
        const QString noGame = "There is no gm.exe in {root}/game: nothing was armed. Choose the "
                               "game's folder with \"Set GRV folder\", then open the starter "
                               "again.";
        QTest::newRow("no gm.exe") << "/opt/grv/GRVLaunch" << QString() << "nothing" << noGame;
        // A check for mere existence would accept this row; gm.exe has to be a file.
        QTest::newRow("gm.exe is a folder")
            << "/opt/grv/GRVLaunch" << QString() << "gm.exe folder" << noGame;
        // File names on Linux are case-sensitive, so a GM.EXE does not count as the gm.exe that
        // the start looks for.
        QTest::newRow("GM.EXE, as the login would not find it")
            << "/opt/grv/GRVLaunch" << QString() << "GM.EXE" << noGame;
        QTest::newRow("game folder gone") << "/opt/grv/GRVLaunch" << QString() << "gone" << noGame;
    }

    // Presses the button in a place where arming has to be refused, then looks for each trace it
    // could leave: the shell line, the entry, the link, a question and a request to end the
    // program.
    void refusedArmingWritesNothing() {
        QFETCH(QString, program);
        QFETCH(QString, dataHome);
        QFETCH(QString, game);
        QFETCH(QString, message);
        TestEnvironment env;
        // Only the name is put together here. For "gone" none of the branches below matches, so
        // the folder stored as the game's does not exist.
        const QString folder = env.root() + "/game";
        if (game == "gm.exe" || game == "GM.EXE")
            writeBytes(folder + "/" + game, "MZ");
        else if (game == "gm.exe folder")
            env.makeFolder("game/gm.exe");
        else if (game == "nothing")
            env.makeFolder("game");
        storeGameFolder(env, folder);
        writeBytes(systemIniFile(env), normalIni);
        // Has to come before the press, which works out from this variable where a link would go.
        if (!dataHome.isEmpty())
            qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.replace("{root}", env.root())));
        Starter starter;
        starter.services.executablePath = program;
        // A Yes is ready although no question is expected; the list of confirmations has to stay
        // empty for the refusal to have come first.
        starter.services.confirmAnswers.push_back(Answer::Yes);
        QTest::mouseClick(starter.form->BitBtn1, Qt::LeftButton);

        QCOMPARE(starter.services.errors.size(), 1);
        QCOMPARE(starter.services.errors[0].text, message.replace("{root}", env.root()));
        QCOMPARE(readBytes(systemIniFile(env)), normalIni);
        QVERIFY(!QFileInfo::exists(entryPath()));
        // Asks about the link itself, since exists() would follow it and also report false for a
        // link whose target is missing.
        QVERIFY(!QFileInfo(AutostartEntry::linkPath()).isSymLink());
        QVERIFY(starter.services.confirmations.isEmpty());
        QCOMPARE(starter.services.terminateRequests, 0);
    }

    // Two windows of the starter open at once, each in its own install (a
    // prefix found through ~/.wine, then registry.ini naming a native one):
    // one start is armed at a time, so arming the second puts the first's
    // shell line back.
    void armingAnotherInstallDisarmsTheFirst_data() {
        QTest::addColumn<bool>("firstReadOnly");
        QTest::newRow("first put back") << false;
        QTest::newRow("first cannot be written") << true;
    }

    // The two Starters share one autostart entry but each has its own system.ini. The first is
    // armed, then the second, and both files are compared to see which install the next login
    // belongs to.
    void armingAnotherInstallDisarmsTheFirst() {
        QFETCH(bool, firstReadOnly);
        TestEnvironment env;
        const QString program = QStringLiteral("/opt/grv/GRVLaunch");
        // The C++ literal leaves two backslashes between the names in user.reg, the way Wine's
        // registry files write one. Read back it is C:\Games\Gravenmoor, and through the link
        // dosdevices/c: that leads to drive_c/Games/Gravenmoor inside the prefix.
        const QString prefix =
            makeGamePrefix(qEnvironmentVariable("HOME") + "/.wine", "C:\\\\Games\\\\Gravenmoor");
        const QString firstGame = prefix + "/drive_c/Games/Gravenmoor";
        QDir().mkpath(firstGame);
        writeBytes(firstGame + "/gm.exe", "MZ");
        const QString firstIni = prefix + "/drive_c/windows/system.ini";
        writeBytes(firstIni, normalIni);
        const auto asProgram = [&](FakeServices& services) {
            services.executablePath = program;
        };
        Starter first(asProgram);
        // Confirms that the prefix in ~/.wine was found, as nothing else is set up yet. Without
        // this the test could pass with both windows on the same install.
        QCOMPARE(first.stores->systemIni.path(), firstIni);
        // Set only after the first Starter has opened its stores, so that one keeps the prefix
        // while the second finds the native install.
        env.setInstallPath(makeGameFolder(env, "native"));
        writeBytes(systemIniFile(env), normalIni);
        Starter second(asProgram);
        QCOMPARE(second.stores->systemIni.path(), systemIniFile(env));

        QTest::mouseClick(first.form->BitBtn1, Qt::LeftButton);
        QCOMPARE(readBytes(firstIni), armedIni(program));
        AsPlayer player(env.root());
        // Comes after the first press, which has to write this very file. From here on only
        // putting it back can fail.
        if (firstReadOnly)
            QVERIFY(chmod(QFile::encodeName(firstIni).constData(), 0444) == 0);
        QTest::mouseClick(second.form->BitBtn1, Qt::LeftButton);

        QStringList errors;
        for (const auto& error : second.services.errors)
            errors << error.text;
        // A first install that cannot be put back is reported by the second window, but does not
        // stop the second from being armed.
        QCOMPARE(errors, firstReadOnly ? QStringList{"Unable to write to " + firstIni + "."}
                                       : QStringList());
        // In the read-only row both files end up naming the starter; in the other one, the first
        // is back to explorer.exe.
        QCOMPARE(readBytes(firstIni), firstReadOnly ? armedIni(program) : normalIni);
        QCOMPARE(readBytes(systemIniFile(env)), armedIni(program));
        // There is one entry file for both installs, so its keys must now describe the second
        // place, with nothing left of the first.
        const QMap<QString, QString> keys = desktopEntryKeys(readBytes(entryPath()));
        QCOMPARE(keys.value("X-GRVLaunch-Windows-Folder"), env.settingsRoot() + "/windows");
        QCOMPARE(keys.value("X-GRVLaunch-Game-Folder"), env.root() + "/native");
        // Armed all the same: the question comes.
        QCOMPARE(second.services.confirmations.size(), 1);
        QCOMPARE(second.services.terminateRequests, 1);
    }

    // The obstacles stand where the entry has to go, so system.ini itself could be written. %1 is
    // filled with the entry's path once the environment exists, and the message names the entry
    // even where its folder is what blocks it.
    void armingFailsWithNothingHalfArmed_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("error");
        const QString unable = QStringLiteral("Unable to write to %1.");
        const QString theirs = QStringLiteral(
            "%1 already exists and was not made by this program: move it away, then try again.");
        QTest::newRow("autostart folder is a file") << "file" << normalIni << unable;
        QTest::newRow("autostart folder read-only") << "read-only" << normalIni << unable;
        QTest::newRow("entry written by hand") << "theirs" << normalIni << theirs;
        QTest::newRow("entry of that name is a folder") << "folder" << normalIni << theirs;
        // With no shell line at the start, going back means having none again; an empty or default
        // shell line left behind would differ from these bytes.
        QTest::newRow("no shell line before")
            << "file" << QByteArray("[boot]\r\nmouse.drv=m\r\n") << unable;
    }

    // Puts one obstacle in the way of the entry and presses the button. One error is expected,
    // with system.ini equal to its old bytes and neither a question, a restart nor an end of the
    // program.
    void armingFailsWithNothingHalfArmed() {
        QFETCH(QString, obstacle);
        QFETCH(QByteArray, ini);
        QFETCH(QString, error);
        TestEnvironment env;
        storeGameFolder(env, makeGameFolder(env));
        writeBytes(systemIniFile(env), ini);
        const QString autostart = qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart";
        const QByteArray handWritten = "[Desktop Entry]\nType=Application\nName=Mine\nExec=true\n";
        // "read-only" takes the last branch, which makes a plain writable folder; its permissions
        // are taken away further down. "folder" makes a directory of the entry's own name.
        if (obstacle == "file")
            writeBytes(autostart, "not a folder");
        else if (obstacle == "theirs")
            writeBytes(entryPath(), handWritten);
        else if (obstacle == "folder")
            env.makeFolder("config/autostart/grvlaunch-armed.desktop");
        else
            env.makeFolder("config/autostart");
        AsPlayer player(env.root());
        if (obstacle == "read-only")
            makeFolderReadOnly(autostart);

        Starter starter;
        starter.services.confirmAnswers.push_back(Answer::Yes);
        QTest::mouseClick(starter.form->BitBtn1, Qt::LeftButton);

        QCOMPARE(starter.services.errors.size(), 1);
        QCOMPARE(starter.services.errors[0].text, error.arg(entryPath()));
        QCOMPARE(readBytes(systemIniFile(env)), ini);
        QVERIFY(starter.services.confirmations.isEmpty());
        QCOMPARE(starter.services.rebootRequests, 0);
        QCOMPARE(starter.services.terminateRequests, 0);
        // The hand-written entry must keep its bytes, and a blocked write must leave no entry.
        // "folder" has neither check, since the directory of that name is there from the start.
        if (obstacle == "theirs")
            QCOMPARE(readBytes(entryPath()), handWritten);
        else if (obstacle != "folder")
            QVERIFY(!QFileInfo::exists(entryPath()));
        // Hidden is included because a temporary file may begin with a dot. The count is also 0
        // for "file", as a plain file has no entries to list, and for "folder", as a directory is
        // not among QDir::Files.
        QCOMPARE(QDir(autostart).entryList(QDir::Files | QDir::Hidden).size(),
                 obstacle == "theirs" ? 1 : 0); // no temporary file left
    }

    // The old entry comes from AutostartEntry::contents, unlike the hand-written one that makes
    // arming fail above. The leftover must not count as somebody else's, and Exec must end up
    // naming the new place alone.
    void ownEntryIsReplaced() {
        TestEnvironment env;
        storeGameFolder(env, makeGameFolder(env));
        writeBytes(entryPath(), AutostartEntry::contents("/old/place/GRVLaunch"));
        Starter starter;
        starter.services.executablePath = QStringLiteral("/new/place/GRVLaunch");
        QTest::mouseClick(starter.form->BitBtn1, Qt::LeftButton);
        QVERIFY(starter.services.errors.isEmpty());
        QCOMPARE(execArguments(desktopEntryKeys(readBytes(entryPath())).value("Exec")),
                 std::optional<QStringList>(QStringList{"/new/place/GRVLaunch"}));
    }

    // The player agrees to the restart, but the system turns it down. That is an error to report,
    // not a reason to disarm: the shell line and the entry stay, and the program still ends.
    void refusedRestartIsReported() {
        TestEnvironment env;
        storeGameFolder(env, makeGameFolder(env));
        writeBytes(systemIniFile(env), normalIni);
        Starter starter;
        starter.services.executablePath = QStringLiteral("/opt/grv/GRVLaunch");
        starter.services.confirmAnswers.push_back(Answer::Yes);
        // Goes into the middle of the message below, which adds its own full stop after it;
        // rebootRefusalReason therefore has to give a reason without one.
        starter.services.rebootRefusal = QStringLiteral("the login manager is not running");
        QTest::mouseClick(starter.form->BitBtn1, Qt::LeftButton);

        QCOMPARE(starter.services.rebootRequests, 1);
        QCOMPARE(starter.services.errors.size(), 1);
        QCOMPARE(starter.services.errors[0].title, QCoreApplication::applicationName());
        QCOMPARE(starter.services.errors[0].text,
                 QStringLiteral("The computer could not be restarted: the login manager is not "
                                "running. Restart it yourself: the game starts at the next "
                                "login."));
        // Still armed, as after "No".
        QCOMPARE(readBytes(systemIniFile(env)), armedIni("/opt/grv/GRVLaunch"));
        QVERIFY(QFileInfo::exists(entryPath()));
        QCOMPARE(starter.services.terminateRequests, 1);
    }

    // The rows vary what the start finds, while system.ini is armed in each. "theirs" keeps its
    // entry without an error, whereas "read-only" keeps it because the removal failed, and says
    // so.
    void shellRoleDisarmsThenStarts_data() {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("entryAfter"); // gone, kept
        QTest::addColumn<QString>("error");      // {root}: the sandbox, {entry}: the entry
        const QString gm = "{root}/game/gm.exe";
        QTest::newRow("game starts") << "game"
                                     << "gone"
                                     << "";
        QTest::newRow("armed by hand, no entry") << "no entry"
                                                 << "gone"
                                                 << "";
        QTest::newRow("entry written by hand is left alone") << "theirs"
                                                             << "kept"
                                                             << "";
        QTest::newRow("game missing") << "no gm.exe"
                                      << "gone"
                                      << "Cannot start " + gm + ": there is no such file.";
        QTest::newRow("folder gone")
            << "no folder"
            << "gone"
            << "Cannot start " + gm + ": the folder {root}/game does not exist.";
        QTest::newRow("Wine missing")
            << "prefix"
            << "gone"
            << "Wine is needed to start {root}/pfx/drive_c/game/gm.exe: install the package wine.";
        QTest::newRow("entry cannot be removed")
            << "read-only"
            << "kept"
            << "The autostart entry {entry} could not be removed: delete it yourself, or the "
               "starter opens at every login.";
    }

    // The constructor does the whole run here, since an armed shell line makes it a login start.
    // Whatever becomes of the game, the shell line has to be back to explorer.exe afterwards, or
    // the next login would repeat the start.
    void shellRoleDisarmsThenStarts() {
        QFETCH(QString, setUp);
        QFETCH(QString, entryAfter);
        QFETCH(QString, error);
        TestEnvironment env;
        const QString root = env.root();
        // In the prefix row the game lies under drive_c, with system.reg written beside that
        // folder below. That marks it as part of a Wine prefix, so starting it takes Wine.
        const QString game = setUp == "prefix" ? root + "/pfx/drive_c/game" : root + "/game";
        // Cuts the sandbox's path and the slash off, because makeFolder takes a relative name:
        // with root /t/a, /t/a/game becomes "game".
        if (setUp != "no folder")
            env.makeFolder(game.mid(root.size() + 1));
        if (setUp != "no gm.exe" && setUp != "no folder")
            writeBytes(game + "/gm.exe", "MZ");
        if (setUp == "prefix")
            writeBytes(root + "/pfx/system.reg", "WINE REGISTRY Version 2\n");
        storeGameFolder(env, game);
        writeBytes(systemIniFile(env), armedIni("/opt/grv/GRVLaunch"));
        const QByteArray handWritten = "[Desktop Entry]\nType=Application\nName=Mine\nExec=true\n";
        if (setUp == "theirs")
            writeBytes(entryPath(), handWritten);
        else if (setUp != "no entry")
            writeBytes(entryPath(), AutostartEntry::contents("/opt/grv/GRVLaunch"));
        const QString bin = env.makeFolder("bin"); // a PATH without Wine
        const QByteArray oldPath = qgetenv("PATH");
        // PATH has to change before the Starter is made, as the start looks for Wine inside the
        // constructor. It is put back straight after, so the "Wine missing" row gives the same
        // result on a machine that has Wine.
        qputenv("PATH", QFile::encodeName(bin));
        AsPlayer player(root);
        // The entry is already written by now, so only its removal is blocked.
        if (setUp == "read-only")
            makeFolderReadOnly(QFileInfo(entryPath()).absolutePath());

        // planStarts is set through prepare because the start is over by the time the constructor
        // returns.
        Starter starter([](FakeServices& services) { services.planStarts = true; });
        qputenv("PATH", oldPath);
        QStringList errors;
        for (const auto& e : starter.services.errors)
            errors << e.text;
        QStringList expected;
        if (!error.isEmpty())
            expected << QString(error).replace("{root}", root).replace("{entry}", entryPath());
        QCOMPARE(errors, expected);
        // Disarmed before the start was tried: a failed start changes none of it.
        QCOMPARE(readBytes(systemIniFile(env)), normalIni);
        // Checked on disk in addition to the message, so an entry that stayed without being
        // reported, or was reported but removed, fails either way.
        QCOMPARE(QFileInfo::exists(entryPath()), entryAfter == "kept");
        if (setUp == "theirs")
            QCOMPARE(readBytes(entryPath()), handWritten);
        // One program is recorded even in the rows where the start fails; launches holds only
        // those that got through.
        QCOMPARE(starter.services.programs.size(), 1);
        QCOMPARE(starter.services.programs[0].what, game + "/gm.exe");
        // "read-only" is the one row with an error in which the game still starts: a leftover
        // entry is a nuisance at later logins, but no reason to keep the game from running now.
        const bool started = error.isEmpty() || setUp == "read-only";
        QCOMPARE(starter.services.launches.size(), started ? 1 : 0);
        QCOMPARE(starter.services.terminateRequests, started ? 1 : 0);
    }

    // Every way the help page and the README give to undo an armed start by
    // hand, then the next start of the starter (as the login runs it, or by
    // hand): nothing is left that would open it at a later login, and with no
    // entry the desktop runs, that start is the player's: no game.
    void undoByHandLeavesNothingArmed_data() {
        QTest::addColumn<QString>("undo");
        QTest::addColumn<bool>("sameStarter"); // the next start is the starter that armed
        QTest::addColumn<bool>("gameStarts");
        QTest::newRow("shell line put back") << "shell" << true << false;
        QTest::newRow("entry deleted") << "entry" << true << false;
        QTest::newRow("both") << "both" << true << false;
        QTest::newRow("entry switched off in the desktop's list") << "hidden" << true << false;
        QTest::newRow("entry switched off, GNOME's way") << "gnome off" << true << false;
        // The line names another program: another shell, which starts the game.
        QTest::newRow("entry deleted, another starter opened") << "entry" << false << true;
    }

    // Arms for real with one Starter, undoes part of it on disk, then makes a second Starter for
    // the next start. The shell line, the entry and the link must be gone whichever part was
    // undone by hand.
    void undoByHandLeavesNothingArmed() {
        QFETCH(QString, undo);
        QFETCH(bool, sameStarter);
        QFETCH(bool, gameStarts);
        TestEnvironment env;
        const QString game = makeGameFolder(env);
        storeGameFolder(env, game);
        writeBytes(systemIniFile(env), normalIni);
        // The percent sign forces the link, which gives the cleanup a third thing to remove
        // besides the shell line and the entry.
        const QString program = QStringLiteral("/opt/100% grv/GRVLaunch"); // armed through the link
        {
            // The inner scope ends this Starter before anything is undone, as the program would
            // have ended after arming.
            Starter starter;
            starter.services.executablePath = program;
            QTest::mouseClick(starter.form->BitBtn1, Qt::LeftButton);
            QVERIFY(starter.services.errors.isEmpty());
        }
        const QString link = AutostartEntry::linkPath();
        QVERIFY(QFileInfo(link).isSymLink());
        if (undo == "shell" || undo == "both")
            writeBytes(systemIniFile(env), normalIni);
        if (undo == "entry" || undo == "both")
            QVERIFY(QFile::remove(entryPath()));
        // The file is still there with all its keys, but a desktop skips it. The next start has to
        // treat it like a deleted entry, not like a login that is due.
        if (undo == "hidden") // as a desktop's list of login programs turns one off
            writeBytes(entryPath(), readBytes(entryPath()) + "Hidden=true\n");
        if (undo == "gnome off")
            writeBytes(entryPath(), readBytes(entryPath()) + "X-GNOME-Autostart-enabled=false\n");

        Starter next([&](FakeServices& services) {
            // Given through prepare, because the start compares it with the shell line. With the
            // entry deleted, the line names /opt/100% grv/GRVLaunch: the same program takes that
            // as a leftover and opens its window, while /usr/bin/GRVLaunch takes the role of the
            // shell and starts the game.
            services.executablePath = sameStarter ? program : QStringLiteral("/usr/bin/GRVLaunch");
        });
        QVERIFY(next.services.errors.isEmpty());
        // Holds for the game-starting row too, as the shell role disarms before it starts
        // anything.
        QCOMPARE(readBytes(systemIniFile(env)), normalIni);
        QVERIFY(!QFileInfo::exists(entryPath()));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(next.services.programs.size(), gameStarts ? 1 : 0);
        QCOMPARE(next.services.terminateRequests, gameStarts ? 1 : 0);
        // A login run makes no window.
        QCOMPARE(!next.form, gameStarts);
        // The window must also be usable: after the cleanup the player can arm again.
        if (next.form)
            QVERIFY(next.form->BitBtn1->isEnabled());
    }

    // The login run reads where it was armed from the entry, not from an
    // environment that may differ: here the services find another Windows.
    void loginRunUsesTheArmedPlace_data() {
        QTest::addColumn<bool>("placeGone");
        QTest::addColumn<bool>("foundArmed"); // the Windows found here names a shell too
        QTest::newRow("armed place there") << false << false;
        QTest::newRow("armed prefix deleted") << true << false;
        QTest::newRow("armed prefix deleted, the Windows found armed too") << true << true;
    }

    // Two Windows folders are in play: the prefix named in the entry, and the one this environment
    // finds by itself. The path of the program that was started tells which of them the run
    // followed.
    void loginRunUsesTheArmedPlace() {
        QFETCH(bool, placeGone);
        QFETCH(bool, foundArmed);
        TestEnvironment env;
        // Made without an install path, so user.reg does not name the game and only the entry can
        // lead to it.
        const QString prefix = makeGamePrefix(env.root() + "/elsewhere/pfx");
        const QString windows = prefix + "/drive_c/windows";
        const QString game = env.makeFolder("elsewhere/pfx/drive_c/Games/Gravenmoor");
        writeBytes(windows + "/system.ini", armedIni("/opt/grv/GRVLaunch"));
        // What this environment finds, with a folder of its own.
        writeBytes(systemIniFile(env), foundArmed ? armedIni("/opt/grv/GRVLaunch") : normalIni);
        // Differs from the armed game folder, so a mix-up shows in the program's path. Neither
        // folder holds a gm.exe: planStarts is not set here, and the program is recorded without
        // an error.
        const QString stored = env.makeFolder("stored");
        storeGameFolder(env, stored);
        writeBytes(entryPath(),
                   AutostartEntry::contents("/opt/grv/GRVLaunch", {windows, prefix, game}));
        // Removed only after the entry has been written, so the entry names a place that existed
        // when it was armed.
        if (placeGone)
            QVERIFY(QDir(prefix).removeRecursively());

        Starter starter;
        // Expected in each row, for two reasons: where it was unarmed the run must leave it alone,
        // and where it was armed the run must disarm it.
        QCOMPARE(readBytes(systemIniFile(env)), normalIni);
        QVERIFY(!QFileInfo::exists(entryPath()));
        if (placeGone) {
            QCOMPARE(starter.services.errors.size(), 1);
            QCOMPARE(starter.services.errors[0].text,
                     "The next login was armed with " + windows +
                         "/system.ini, which is gone: nothing was started, and the autostart "
                         "entry was removed.");
            QVERIFY(!QFileInfo::exists(prefix)); // nothing made again
            // The place armed is forgotten: what is found here is used.
            QCOMPARE(starter.services.programs.size(), foundArmed ? 1 : 0);
            if (foundArmed)
                QCOMPARE(starter.services.programs[0].what, stored + "/gm.exe");
            QCOMPARE(starter.services.terminateRequests, foundArmed ? 1 : 0);
            // The checks that follow read system.ini inside the prefix, which is deleted in these
            // rows.
            return;
        }
        QVERIFY(starter.services.errors.isEmpty());
        // The disarming has to reach the file in the armed prefix, not just the one this
        // environment finds.
        QCOMPARE(readBytes(windows + "/system.ini"), normalIni);
        QCOMPARE(starter.services.programs.size(), 1);
        QCOMPARE(starter.services.programs[0].what, game + "/gm.exe");
        QCOMPARE(starter.services.terminateRequests, 1);
    }

    void refusalReasons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no login manager")
            << "org.freedesktop.DBus.Error.ServiceUnknown"
            << "The name org.freedesktop.login1 was not provided by any .service files"
            << "the login manager is not running";
        QTest::newRow("no answer") << "org.freedesktop.DBus.Error.NoReply"
                                   << "Did not receive a reply."
                                   << "the login manager did not answer";
        QTest::newRow("said no, full stop dropped") << "org.freedesktop.DBus.Error.AccessDenied"
                                                    << "Interactive authentication required."
                                                    << "Interactive authentication required";
        QTest::newRow("no words") << "org.freedesktop.login1.Busy"
                                  << ""
                                  << "org.freedesktop.login1.Busy";
    }

    // The error's name decides first: ServiceUnknown and NoReply give fixed words whatever the
    // message says. Otherwise the message is used without its full stop, and when that is empty
    // the name itself, so the player is not shown a blank reason.
    void refusalReasons() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        QCOMPARE(rebootRefusalReason(name, message), reason);
    }
};

// The tests make real forms and click buttons, which needs the application object this macro
// creates before the first test runs.
QTEST_MAIN(TestLaunchAutostart)
#include "test_launch_autostart.moc"
