// SPDX-License-Identifier: GPL-3.0-or-later
// GRVBinder on Windows, where Current_Keymap may name the keymap by a drive
// path of its own: the line about another keymap only when it is another.
#include "editor_fixture.h"

#include <QDir>
#include <QLabel>
#include <QtTest>

class TestWindowsBinder : public QObject {
    Q_OBJECT
private slots:
    void lineAboutTheKeymapTheGameUses_data() {
        QTest::addColumn<QString>("value"); // %1: the game folder, as Windows writes it
        QTest::addColumn<bool>("another");
        QTest::newRow("default.kmp by its drive path") << "%1\\default.kmp" << false;
        QTest::newRow("in other case, with slashes") << "%1/DEFAULT.KMP" << false;
        QTest::newRow("through a folder above") << "%1\\keys\\..\\default.kmp" << false;
        QTest::newRow("another folder's default.kmp") << "%1\\keys\\default.kmp" << true;
        QTest::newRow("another drive") << "C:\\Keys\\default.kmp" << true;
    }
    void lineAboutTheKeymapTheGameUses() {
        QFETCH(QString, value);
        QFETCH(bool, another);
        QString written;
        EditorFixture fixture(sampleKeymap(), [&](const GameFolder& game) {
            QVERIFY(QDir().mkpath(game.path + QStringLiteral("/keys")));
            written = value.arg(QDir::toNativeSeparators(game.path));
            writeBytes(game.file("options.ini"),
                       "[Interface]\r\nCurrent_Keymap=" + written.toUtf8() + "\r\n");
        });
        auto* line = fixture.form->findChild<QLabel*>(QStringLiteral("lblGameKeymap"));
        QVERIFY(line);
        QCOMPARE(line->isVisible(), another);
        if (another)
            QCOMPARE(line->text(), QStringLiteral("The game uses %1 (Current_Keymap in "
                                                  "options.ini); this editor changes default.kmp.")
                                       .arg(written));
    }
};

QTEST_MAIN(TestWindowsBinder)
#include "test_windows_binder.moc"
