// SPDX-License-Identifier: GPL-3.0-or-later
// GRVLaunch as Windows runs it: "Start Gravenmoor" arms the next login with
// the per-user Winlogon shell, and the login run undoes the arming before it
// starts the game. Every key goes below a key of the test's own.
#include "fake_services.h"
#include "GRVLaunch1.h"
#include "services/winlogon_shell.h"
#include "start_role.h"
#include "starter_stores.h"
#include "test_environment.h"

#include "services/paths.h"
#include "services/windows_registry.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>
#include <QUuid>

#include <windows.h>

namespace {

// Records what the registry held when the game was started.
class LoginServices : public FakeServices {
public:
    explicit LoginServices(const WindowsRegistry& registry)
        : registry_(registry) {}
    void startProgram(const QString& programPath, WindowMode mode) override {
        shellAtGameStart =
            registry_.userValue(WinlogonShell::winlogonKey, WinlogonShell::shellValue);
        FakeServices::startProgram(programPath, mode);
    }
    std::optional<QString> shellAtGameStart = QStringLiteral("<not started>");

private:
    WindowsRegistry registry_;
};

struct Starter {
    explicit Starter(const WindowsRegistry& registry, const QString& program)
        : services(registry) {
        services.executablePath = program;
        stores = std::make_unique<StarterStores>(services);
        start = std::make_unique<launch::StartRole>(services, *stores->settings, stores->systemIni);
        if (start->run())
            return;
        form = std::make_unique<launch::Form1>(services, *stores->settings, stores->systemIni);
        form->create(*start);
    }
    LoginServices services;
    std::unique_ptr<StarterStores> stores;
    std::unique_ptr<launch::StartRole> start;
    std::unique_ptr<launch::Form1> form; // none when the start was the login's
};

} // namespace

class TestWindowsStarter : public QObject {
    Q_OBJECT
private slots:
    void init() {
        base_ = QStringLiteral("Software\\gravenmoor-tools-tests\\") +
                QUuid::createUuid().toString(QUuid::WithoutBraces);
        WinlogonShell::setRegistryBase(base_);
        env_ = std::make_unique<TestEnvironment>();
        game_ = env_->makeFolder(QStringLiteral("Games/Gravenmoor"));
        writeBytes(game_ + QStringLiteral("/gm.exe"), "stands for the game");
        program_ = env_->makeFolder(QStringLiteral("Program Files/Gravenmoor tools")) +
                   QStringLiteral("/GRVLaunch.exe");
        writeBytes(program_, "stands for the starter");
        env_->setRegistryValue(QStringLiteral("GRVLaunch\\Settings"), QStringLiteral("Grvfolder"),
                               game_);
    }
    void cleanup() {
        RegDeleteTreeW(HKEY_CURRENT_USER, base_.toStdWString().c_str());
        WinlogonShell::setRegistryBase(QString());
        env_.reset();
    }

    void armingThenTheLoginRun_data() {
        QTest::addColumn<QString>("before"); // the user's own per-user shell, if any
        QTest::newRow("the machine's shell") << QString();
        QTest::newRow("a shell of the user's own") << QStringLiteral("C:\\Tools\\myshell.exe");
    }
    void armingThenTheLoginRun() {
        QFETCH(QString, before);
        const WindowsRegistry registry(base_);
        if (!before.isEmpty())
            registry.write(WinlogonShell::winlogonKey, WinlogonShell::shellValue, before);
        const QString armed =
            QLatin1Char('"') + QDir::toNativeSeparators(program_) + QLatin1Char('"');
        {
            Starter normal(registry, program_);
            QVERIFY(normal.form->BitBtn1->isEnabled());
            QVERIFY(normal.services.programs.isEmpty());
            normal.services.confirmAnswers.push_back(Answer::No);
            normal.form->BitBtn1->click();
            QCOMPARE(normal.services.errors.size(), 0);
            QCOMPARE(normal.services.confirmations.size(), 1);
            QCOMPARE(normal.services.confirmations[0].text, QStringLiteral("Reboot now ?"));
            QCOMPARE(normal.services.rebootRequests, 0);
            QCOMPARE(normal.services.terminateRequests, 1);
        }
        // What a Windows login reads: the command it runs in place of Explorer.
        QCOMPARE(registry.userValue(WinlogonShell::winlogonKey, WinlogonShell::shellValue),
                 std::optional<QString>(armed));

        // The login: Windows runs the starter as the shell.
        Starter login(registry, program_);
        QCOMPARE(login.services.programs.size(), 1);
        QCOMPARE(QDir::fromNativeSeparators(login.services.programs[0].what),
                 QDir::fromNativeSeparators(game_) + QStringLiteral("/gm.exe"));
        // Undone before the game started, so a game that fails never leaves it armed.
        const std::optional<QString> expectedBack =
            before.isEmpty() ? std::nullopt : std::optional<QString>(before);
        QCOMPARE(login.services.shellAtGameStart, expectedBack);
        QCOMPARE(registry.userValue(WinlogonShell::winlogonKey, WinlogonShell::shellValue),
                 expectedBack);
        QVERIFY(registry.userValues(WinlogonShell::armedKey).isEmpty());
        QCOMPARE(
            login.stores->systemIni.ReadString(QStringLiteral("boot"), QStringLiteral("shell"), {}),
            QStringLiteral("explorer.exe"));
        QCOMPARE(login.services.terminateRequests, 1);
        QCOMPARE(login.services.errors.size(), 0);

        // And the next start is an ordinary one.
        Starter after(registry, program_);
        QVERIFY(after.services.programs.isEmpty());
        QCOMPARE(after.services.terminateRequests, 0);
    }

    // The help page's undo: the Winlogon value deleted by hand.
    void anArmingUndoneByHand() {
        const WindowsRegistry registry(base_);
        {
            Starter normal(registry, program_);
            normal.services.confirmAnswers.push_back(Answer::No);
            normal.form->BitBtn1->click();
        }
        QVERIFY(registry.remove(WinlogonShell::winlogonKey, WinlogonShell::shellValue));
        Starter next(registry, program_);
        QVERIFY(next.services.programs.isEmpty());
        QCOMPARE(next.services.terminateRequests, 0);
        QVERIFY(next.form->BitBtn1->isEnabled());
        QCOMPARE(
            next.stores->systemIni.ReadString(QStringLiteral("boot"), QStringLiteral("shell"), {}),
            QStringLiteral("explorer.exe"));
        QVERIFY(registry.userValues(WinlogonShell::armedKey).isEmpty());
    }

    // A shell value the starter did not write is never taken for its own.
    void anotherShellIsLeftAlone() {
        const WindowsRegistry registry(base_);
        registry.write(WinlogonShell::winlogonKey, WinlogonShell::shellValue,
                       QStringLiteral("C:\\Kiosk\\kiosk.exe"));
        Starter normal(registry, program_);
        QVERIFY(normal.services.programs.isEmpty());
        QCOMPARE(registry.userValue(WinlogonShell::winlogonKey, WinlogonShell::shellValue),
                 std::optional<QString>(QStringLiteral("C:\\Kiosk\\kiosk.exe")));
    }

    // Nothing is armed from a program file that is not there.
    void refusedWithoutTheProgram() {
        const WindowsRegistry registry(base_);
        Starter normal(registry, program_ + QStringLiteral(".gone"));
        normal.form->BitBtn1->click();
        QCOMPARE(normal.services.errors.size(), 1);
        QVERIFY(normal.services.confirmations.isEmpty());
        QCOMPARE(registry.userValue(WinlogonShell::winlogonKey, WinlogonShell::shellValue),
                 std::nullopt);
        QCOMPARE(normal.stores->systemIni.ReadString(
                     QStringLiteral("boot"), QStringLiteral("shell"), QStringLiteral("<none>")),
                 QStringLiteral("<none>"));
    }

private:
    QString base_;
    std::unique_ptr<TestEnvironment> env_;
    QString game_;
    QString program_;
};

QTEST_MAIN(TestWindowsStarter)
#include "test_windows_starter.moc"
