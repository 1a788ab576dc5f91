// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_services.h"
#include "test_environment.h"

#include "profile/app_error.h"
#include "services/error_handler.h"

#include <functional>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <stdexcept>

// QTest's columns and QFETCH store values through Qt's meta-type system, which has to know this
// type before it can carry a callable.
Q_DECLARE_METATYPE(std::function<void()>)

class TestErrorHandler : public QObject {
    Q_OBJECT

private slots:
    // errorEndsHandlerAndIsShown expects this name as the title of the error shown.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("GRVTest")); }

    void fullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("path ending in a letter") << "Unable to write to /games/options.ini"
                                                 << "Unable to write to /games/options.ini.";
        // The rows follow the character codes: a stop is added when the last character sorts after
        // '.' (0x2E). Here ')' is 0x29, so the text stays as it is, while '/' at 0x2F, just past
        // the stop, gets one.
        QTest::newRow("closing parenthesis sorts before the stop")
            << "List index out of bounds (-1)"
            << "List index out of bounds (-1)";
        QTest::newRow("already a stop") << "Done."
                                        << "Done.";
        QTest::newRow("digit") << "Error 42"
                               << "Error 42.";
        QTest::newRow("slash sorts after the stop") << "Unable to write to /"
                                                    << "Unable to write to /.";
        QTest::newRow("trailing blank") << "Oops "
                                        << "Oops ";
        QTest::newRow("non-ASCII letter")
            << QStringLiteral("Fehler ü") << QStringLiteral("Fehler ü.");
        // There is no last character to look at, and no lone stop may appear.
        QTest::newRow("empty") << ""
                               << "";
    }

    void fullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(withFullStop(message), shown);
    }

    // The column holds the throwing code itself, so one test body covers an AppError, a standard
    // exception and a type that is neither.
    void errorEndsHandlerAndIsShown_data() {
        QTest::addColumn<std::function<void()>>("raise");
        QTest::addColumn<QString>("shown");
        QTest::newRow("AppError") << std::function<void()>([] {
            throw AppError::unableToWrite(QStringLiteral("/g/options.ini"));
        }) << "Unable to write to /g/options.ini.";
        QTest::newRow("std::exception") << std::function<void()>([] {
            throw std::out_of_range("List index out of bounds (3)");
        }) << "List index out of bounds (3)";
        // An int carries no message, so a fixed sentence is shown in its place.
        QTest::newRow("anything else")
            << std::function<void()>([] { throw 7; }) << "An unexpected error occurred.";
    }

    void errorEndsHandlerAndIsShown() {
        QFETCH(std::function<void()>, raise);
        QFETCH(QString, shown);
        TestEnvironment env;
        FakeServices services;
        QStringList steps;
        // The lambda works on local variables by reference and the checks follow at once, so
        // runGuarded has to call it before returning. The exception leaves the lambda at raise(),
        // which keeps the last step out of the list.
        runGuarded(services, [&] {
            steps << "first";
            raise();
            steps << "after the error";
        });
        QCOMPARE(steps, QStringList{"first"});
        QCOMPARE(services.errors.size(), 1);
        QCOMPARE(services.errors[0].title, QStringLiteral("GRVTest"));
        QCOMPARE(services.errors[0].text, shown);
    }

    void handlerWithoutErrorShowsNothing() {
        TestEnvironment env;
        FakeServices services;
        bool ran = false;
        runGuarded(services, [&] { ran = true; });
        QVERIFY(ran);
        QVERIFY(services.errors.isEmpty());
    }

    void eventLoopGoesOnAfterAnError() {
        TestEnvironment env;
        FakeServices services;
        QEventLoop loop;
        bool secondRan = false;
        // Both timers are due at once and the throwing one is started first. guarded has to stop
        // the exception inside the slot: if it got out into the event loop, the second handler
        // would not get its turn to quit.
        QTimer::singleShot(0, &loop, guarded(services, [] { throw AppError("Broken"); }));
        QTimer::singleShot(0, &loop, guarded(services, [&] {
                               secondRan = true;
                               loop.quit();
                           }));
        // Ends the loop with 1 after five seconds, so a lost quit() shows as a failed comparison
        // with 0 and not as a hang.
        QTimer::singleShot(5000, &loop, [&] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        QVERIFY(secondRan);
        QCOMPARE(services.errors.size(), 1);
        QCOMPARE(services.errors[0].text, QStringLiteral("Broken."));
    }
};

QTEST_MAIN(TestErrorHandler)
#include "test_error_handler.moc"
