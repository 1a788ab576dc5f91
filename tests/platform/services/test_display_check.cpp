// SPDX-License-Identifier: GPL-3.0-or-later
// Started without a display, a program says so and ends with 1 instead of
// Qt's abort; a platform that needs no display, or a display, lets it start.

#include "services/display_check.h"

#include <QProcess>
#include <QTest>

namespace {

// The exact bytes expected on standard error, newline included. programsSaySoAndEnd compares the
// whole stream with it, so one extra warning printed by a program fails the test too.
const QByteArray noDisplay = "No display: start it from a desktop session (DISPLAY or "
                             "WAYLAND_DISPLAY is not set).\n";

// Holds the listed settings and nothing else, so a display in the tester's own session can't
// change a result. The text before the first '=' is the name and all the rest is the value:
// "DISPLAY=" gives a variable that exists with an empty value.
QProcessEnvironment environmentOf(const QStringList& settings) {
    QProcessEnvironment environment;
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    return environment;
}

} // namespace

// Tests the check at two levels: reachable calls displayReachable with made-up arguments and
// environments, while programsSaySoAndEnd starts the built programs and looks at what a user would
// see.
class TestDisplayCheck : public QObject {
    Q_OBJECT

private slots:
    void reachable_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("reachable");
        const QStringList none;
        QTest::newRow("nothing set") << none << none << false;
        QTest::newRow("empty DISPLAY") << none << QStringList{"DISPLAY="} << false;
        QTest::newRow("X display") << none << QStringList{"DISPLAY=:0"} << true;
        QTest::newRow("Wayland display")
            << none << QStringList{"WAYLAND_DISPLAY=wayland-0"} << true;
        // Naming a platform that needs a display doesn't supply one: with neither display variable
        // set the answer stays false.
        QTest::newRow("xcb named") << none << QStringList{"QT_QPA_PLATFORM=xcb"} << false;
        QTest::newRow("wayland, then xcb")
            << none << QStringList{"QT_QPA_PLATFORM=wayland-egl;xcb"} << false;
        QTest::newRow("offscreen") << none << QStringList{"QT_QPA_PLATFORM=offscreen"} << true;
        // One entry of the list that needs no display is enough, even when it isn't the first.
        QTest::newRow("xcb, then offscreen")
            << none << QStringList{"QT_QPA_PLATFORM=xcb;offscreen"} << true;
        QTest::newRow("offscreen with options")
            << none << QStringList{"QT_QPA_PLATFORM=offscreen:fontconfig"} << true;
        QTest::newRow("-platform offscreen beats the variable")
            << QStringList{"-platform", "offscreen"} << QStringList{"QT_QPA_PLATFORM=xcb"} << true;
        QTest::newRow("-platform xcb beats the variable")
            << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
        // The option is the last argument, so there is no name to read after it; the result is
        // that of nothing set.
        QTest::newRow("-platform without a name") << QStringList{"-platform"} << none << false;
    }

    void reachable() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, reachable);
        // The list starts with a program name, as argv does, so the row's arguments begin at index
        // 1.
        QCOMPARE(displayReachable(QStringList{"GRVTuner"} + arguments, environmentOf(environment)),
                 reachable);
    }

    void programsSaySoAndEnd_data() {
        QTest::addColumn<QString>("program");
        for (const char* name : {"GRVTuner", "GRVBinder", "GRVLaunch"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void programsSaySoAndEnd() {
        QFETCH(QString, program);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        // Nothing may be read or written: the check comes first.
        environment.insert("HOME", "/nonexistent");
        environment.insert("XDG_CONFIG_HOME", "/nonexistent");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(qEnvironmentVariable("GRV_PROGRAM_DIR") + '/' + program, {});
        QVERIFY2(process.waitForFinished(30000), qPrintable(process.errorString()));
        // Checked before the exit code, because the code means nothing after a crash, and Qt's
        // abort would count as one.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(), noDisplay);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }
};

// Creates a QCoreApplication, so the test itself runs on a machine without a display.
QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "test_display_check.moc"
