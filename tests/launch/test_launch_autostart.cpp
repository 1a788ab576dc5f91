// Arming at the next login through the desktop's autostart, with the recording
// services: the entry beside the shell line, failures that leave nothing half
// armed, a refused restart, and the shell role disarming before it starts the
// game.
#include "autostart_entry.h"
#include "desktop_entry.h"
#include "player_identity.h"
#include "reboot_refusal.h"
#include "starter_fixture.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

namespace {

const QByteArray normalIni = "[boot]\r\nshell=explorer.exe\r\n[vcache]\r\nMinFileCache=0\r\n";

QString entryPath() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/grvlaunch-armed.desktop";
}

// system.ini is a Windows-1252 file; the paths here are all Latin-1.
QByteArray armedIni(const QString& program) {
    return "[boot]\r\nshell=" + program.toLatin1() + "\r\n[vcache]\r\nMinFileCache=0\r\n";
}

// What desktop-file-validate says of the file; empty when it finds nothing.
QString validation(const QString& path) {
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {path});
    if (!validate.waitForFinished(30000))
        return QStringLiteral("desktop-file-validate did not finish");
    const QString said = QString::fromUtf8(validate.readAll()).trimmed();
    if (validate.exitCode() != 0 && said.isEmpty())
        return QStringLiteral("exit code %1").arg(validate.exitCode());
    return said;
}

void makeFolderReadOnly(const QString& folder) {
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 0555) == 0);
}

} // namespace

class TestLaunchAutostart : public QObject {
    Q_OBJECT

private slots:
    void armingWritesShellLineAndEntry_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("space") << "/opt/grv tools/GRVLaunch";
        QTest::newRow("percent, quotes, dollar, backtick")
            << "/opt/100% \"grv\" $HOME `x`/GRVLaunch";
        QTest::newRow("backslash and apostrophe") << "/opt/back\\slash/it's/GRVLaunch";
        QTest::newRow("letters beyond ASCII") << QStringLiteral("/home/jürgen/Spiele/GRVLaunch");
    }

    void armingWritesShellLineAndEntry() {
        QFETCH(QString, program);
        TestEnvironment env;
        storeGameFolder(env, env.makeFolder("game"));
        writeBytes(systemIniFile(env), normalIni);
        Starter starter;
        starter.services.executablePath = program;
        starter.services.confirmAnswers.push_back(Answer::Yes);
        QTest::mouseClick(starter.form->BitBtn1, Qt::LeftButton);

        QVERIFY(starter.services.errors.isEmpty());
        QCOMPARE(readBytes(systemIniFile(env)), armedIni(program));
        QCOMPARE(starter.services.rebootRequests, 1);
        QCOMPARE(starter.services.terminateRequests, 1);
        QCOMPARE(AutostartEntry::path(), entryPath());
        QCOMPARE(validation(entryPath()), QString());
        const QMap<QString, QString> keys = desktopEntryKeys(readBytes(entryPath()));
        QCOMPARE(keys.value("Type"), QStringLiteral("Application"));
        QCOMPARE(keys.value("Name"), QStringLiteral("Gravenmoor Starter"));
        QCOMPARE(execArguments(keys.value("Exec")),
                 std::optional<QStringList>(QStringList{program}));
        // Nothing that keeps a desktop from running it.
        for (const char* off : {"Hidden", "NoDisplay", "X-GNOME-Autostart-enabled", "OnlyShowIn",
                                "NotShowIn", "TryExec"})
            QVERIFY2(!keys.contains(off), off);
    }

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
        QTest::newRow("no shell line before")
            << "file" << QByteArray("[boot]\r\nmouse.drv=m\r\n") << unable;
    }

    void armingFailsWithNothingHalfArmed() {
        QFETCH(QString, obstacle);
        QFETCH(QByteArray, ini);
        QFETCH(QString, error);
        TestEnvironment env;
        storeGameFolder(env, env.makeFolder("game"));
        writeBytes(systemIniFile(env), ini);
        const QString autostart = qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart";
        const QByteArray handWritten = "[Desktop Entry]\nType=Application\nName=Mine\nExec=true\n";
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
        if (obstacle == "theirs")
            QCOMPARE(readBytes(entryPath()), handWritten);
        else if (obstacle != "folder")
            QVERIFY(!QFileInfo::exists(entryPath()));
        QCOMPARE(QDir(autostart).entryList(QDir::Files | QDir::Hidden).size(),
                 obstacle == "theirs" ? 1 : 0); // no temporary file left
    }

    void ownEntryIsReplaced() {
        TestEnvironment env;
        storeGameFolder(env, env.makeFolder("game"));
        writeBytes(entryPath(), AutostartEntry::contents("/old/place/GRVLaunch"));
        Starter starter;
        starter.services.executablePath = QStringLiteral("/new/place/GRVLaunch");
        QTest::mouseClick(starter.form->BitBtn1, Qt::LeftButton);
        QVERIFY(starter.services.errors.isEmpty());
        QCOMPARE(execArguments(desktopEntryKeys(readBytes(entryPath())).value("Exec")),
                 std::optional<QStringList>(QStringList{"/new/place/GRVLaunch"}));
    }

    void refusedRestartIsReported() {
        TestEnvironment env;
        storeGameFolder(env, env.makeFolder("game"));
        writeBytes(systemIniFile(env), normalIni);
        Starter starter;
        starter.services.executablePath = QStringLiteral("/opt/grv/GRVLaunch");
        starter.services.confirmAnswers.push_back(Answer::Yes);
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

    void shellRoleDisarmsThenStarts() {
        QFETCH(QString, setUp);
        QFETCH(QString, entryAfter);
        QFETCH(QString, error);
        TestEnvironment env;
        const QString root = env.root();
        const QString game = setUp == "prefix" ? root + "/pfx/drive_c/game" : root + "/game";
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
        qputenv("PATH", QFile::encodeName(bin));
        AsPlayer player(root);
        if (setUp == "read-only")
            makeFolderReadOnly(QFileInfo(entryPath()).absolutePath());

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
        QCOMPARE(QFileInfo::exists(entryPath()), entryAfter == "kept");
        if (setUp == "theirs")
            QCOMPARE(readBytes(entryPath()), handWritten);
        QCOMPARE(starter.services.programs.size(), 1);
        QCOMPARE(starter.services.programs[0].what, game + "/gm.exe");
        const bool started = error.isEmpty() || setUp == "read-only";
        QCOMPARE(starter.services.launches.size(), started ? 1 : 0);
        QCOMPARE(starter.services.terminateRequests, started ? 1 : 0);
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

    void refusalReasons() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        QCOMPARE(rebootRefusalReason(name, message), reason);
    }
};

QTEST_MAIN(TestLaunchAutostart)
#include "test_launch_autostart.moc"
