// SPDX-License-Identifier: GPL-3.0-or-later
// GRVLaunch's window in each language on a real X server, no text wider than
// its control; and a text planted too long, which the check must name.
#include "starter_fixture.h"
#include "text_fit.h"

#include "services/translations.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

// A translation of one text, too long for its button: what a translator
// might hand in.
class PlantedTranslation : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QLatin1String(context) == QLatin1String("launch::Form1") &&
                       QLatin1String(source) == QLatin1String("Set GRV folder")
                   ? QStringLiteral("Den Ordner des Spiels festlegen")
                   : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestLaunchTextsFit : public QObject {
    Q_OBJECT
private slots:
    void windowInEachLanguage_data();
    void windowInEachLanguage();
    void plantedTextIsNamed();
    void plantedTranslationIsNamed();
};

void TestLaunchTextsFit::windowInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : fitLanguages())
        QTest::newRow(language.isEmpty() ? "en" : qPrintable(language)) << language;
}

void TestLaunchTextsFit::windowInEachLanguage() {
    QFETCH(QString, language);
    const auto translations = useBuiltTranslations(language);
    TestEnvironment env;
    storeGameFolder(env, makeGameFolder(env));
    Starter starter;
    starter.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(starter.form.get()));
    TextFit fit;
    fit.look(*starter.form);
    QVERIFY2(fit.faults.isEmpty(), qPrintable(fit.faults.join(QLatin1Char('\n'))));
    // The window keeps the size it has in English, the first row.
    static const QStringList english = fit.windowSizes;
    QCOMPARE(fit.windowSizes, english);
}

void TestLaunchTextsFit::plantedTextIsNamed() {
    TestEnvironment env;
    Starter starter;
    starter.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(starter.form.get()));
    QCOMPARE(textsTooWide(*starter.form), QStringList());
    const QString tooLong = QStringLiteral("Choose the folder the game is installed in");
    starter.form->findChild<QAbstractButton*>(QStringLiteral("BitBtn2"))->setText(tooLong);
    const QStringList faults = textsTooWide(*starter.form);
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults[0].contains(tooLong), qPrintable(faults[0]));
}

// The same through a translator, as a shipped catalogue would bring it.
void TestLaunchTextsFit::plantedTranslationIsNamed() {
    TestEnvironment env;
    PlantedTranslation planted;
    QVERIFY(QCoreApplication::installTranslator(&planted));
    Starter starter;
    starter.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(starter.form.get()));
    const QStringList faults = textsTooWide(*starter.form);
    QCoreApplication::removeTranslator(&planted);
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults[0].startsWith(QStringLiteral("BitBtn2 \"Den Ordner des Spiels festlegen\"")),
             qPrintable(faults[0]));
}

QTEST_MAIN(TestLaunchTextsFit)
#include "test_launch_texts_fit.moc"
