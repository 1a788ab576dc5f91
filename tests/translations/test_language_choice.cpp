// SPDX-License-Identifier: GPL-3.0-or-later
// The language is the one the environment asks for, as gettext reads it, when
// a translation of it is shipped; English otherwise, and always in the C
// locale. The chosen language's catalogues, the project's and Qt's own, are
// installed while they are in use and gone after.
#include "services/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks how a language is chosen and what its catalogues do once in use. Two data-driven tests
// hand a list of wanted names to chosenLanguage, the first by way of languagesFromEnvironment and
// the second directly, and compare the pick, where an empty string means English. A third pins
// what shippedLanguages finds in a folder. The last two hold a TranslationsInUse and look at its
// effect through QCoreApplication::translate. Whatever reads the build's own catalogues needs
// GRV_PROGRAM_DIR set before the run.
class TestLanguageChoice : public QObject {
    Q_OBJECT
private slots:
    void chosenAsTheEnvironmentSays_data();
    void chosenAsTheEnvironmentSays();
    void namesOfOtherSystems_data();
    void namesOfOtherSystems();
    void shippedAreTheCataloguesInTheFolder();
    void installedWhileInUse_data();
    void installedWhileInUse();
    void englishAndUnshippedInstallNothing();

private:
    // With GRV_PROGRAM_DIR unset this becomes "/translations" at the root of the file system; no
    // test is skipped for that.
    static QString builtFolder() {
        return qEnvironmentVariable("GRV_PROGRAM_DIR") + QStringLiteral("/translations");
    }
};

void TestLanguageChoice::chosenAsTheEnvironmentSays_data() {
    // The variables LANGUAGE, LC_ALL, LC_MESSAGES and LANG; null is unset.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("chosen");
    // A default-made QString is null, unlike "", and the test puts only values that are not null
    // into the environment. The row for an empty LC_ALL relies on that difference, so none must
    // not become an empty literal.
    const QString none;
    QTest::newRow("LANG") << none << none << none << "de_DE.UTF-8"
                          << "de";
    QTest::newRow("LANG of another country") << none << none << none << "fr_CA.UTF-8"
                                             << "fr";
    // Country, codeset and modifier all fall away: de_AT.ISO-8859-15@euro comes down to de.
    QTest::newRow("LANG with codeset and modifier")
        << none << none << none << "de_AT.ISO-8859-15@euro"
        << "de";
    QTest::newRow("LANG without a translation") << none << none << none << "es_ES.UTF-8"
                                                << "";
    QTest::newRow("LC_MESSAGES over LANG") << none << none << "fr_FR.UTF-8"
                                           << "de_DE.UTF-8"
                                           << "fr";
    QTest::newRow("LC_ALL over the others") << none << "de_DE.UTF-8"
                                            << "fr_FR.UTF-8"
                                            << "fr_FR.UTF-8"
                                            << "de";
    QTest::newRow("empty LC_ALL counts as unset") << none << ""
                                                  << "fr_FR.UTF-8" << none << "fr";
    // The list is walked in order: es is not shipped, fr is, so de is not reached and LANG's
    // German does not count.
    QTest::newRow("LANGUAGE's list, first shipped") << "es:fr:de" << none << none << "de_DE.UTF-8"
                                                    << "fr";
    // English needs no catalogue, so en_GB ends the search at once, although de is shipped and
    // named both after it and in LANG.
    QTest::newRow("LANGUAGE naming English first") << "en_GB:de" << none << none << "de_DE.UTF-8"
                                                   << "";
    // A LANGUAGE that is set replaces the locale's language altogether: with es and it not
    // shipped, the result is English and not LANG's de.
    QTest::newRow("LANGUAGE with nothing shipped") << "es:it" << none << none << "de_DE.UTF-8"
                                                   << "";
    // Empty entries are passed over; they neither mean English nor end the list.
    QTest::newRow("LANGUAGE with empty entries") << "::fr" << none << none << "de_DE.UTF-8"
                                                 << "fr";
    QTest::newRow("C locale: LANGUAGE ignored") << "de" << none << none << "C"
                                                << "";
    // LC_ALL decides the locale here, and as C.UTF-8 counts as the C locale, neither LANGUAGE's fr
    // nor LANG's de is taken.
    QTest::newRow("C.UTF-8 locale") << "fr"
                                    << "C.UTF-8" << none << "de_DE.UTF-8"
                                    << "";
    QTest::newRow("POSIX locale") << none << none << "POSIX"
                                  << "de_DE.UTF-8"
                                  << "";
    // With none of the three locale variables set, the locale is C, so LANGUAGE has no say.
    QTest::newRow("no locale at all: LANGUAGE ignored") << "de" << none << none << none << "";
}

void TestLanguageChoice::chosenAsTheEnvironmentSays() {
    QFETCH(QString, language);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    // It starts out empty, so the locale of the machine that runs the test has no influence on the
    // rows.
    QProcessEnvironment environment;
    const QList<std::pair<const char*, QString>> variables = {
        {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
    for (const auto& [name, value] : variables)
        if (!value.isNull())
            environment.insert(QString::fromLatin1(name), value);
    // A fixed list, so these rows hold whatever languages the build ships.
    const QStringList shipped = {QStringLiteral("de"), QStringLiteral("fr")};
    QCOMPARE(chosenLanguage(languagesFromEnvironment(environment), shipped), chosen);
}

// Windows gives the display languages as "de-DE"; a regional catalogue wins
// over the language's own, and a region without one takes the language's.
void TestLanguageChoice::namesOfOtherSystems_data() {
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QStringList>("shipped");
    QTest::addColumn<QString>("chosen");
    const QStringList deFr = {"de", "fr"};
    QTest::newRow("Windows display language") << QStringList{"fr-FR", "en-US"} << deFr << "fr";
    QTest::newRow("English before German") << QStringList{"en-US", "de-DE"} << deFr << "";
    // Dutch is neither shipped nor English, so the search goes on to the second name.
    QTest::newRow("second display language") << QStringList{"nl-NL", "de-DE"} << deFr << "de";
    QTest::newRow("regional catalogue")
        << QStringList{"pt_BR.UTF-8"} << QStringList{"pt", "pt_BR"} << "pt_BR";
    QTest::newRow("region without its catalogue")
        << QStringList{"pt_PT.UTF-8"} << QStringList{"pt", "pt_BR"} << "pt";
    QTest::newRow("nothing shipped") << QStringList{"de_DE"} << QStringList{} << "";
}

void TestLanguageChoice::namesOfOtherSystems() {
    QFETCH(QStringList, wanted);
    QFETCH(QStringList, shipped);
    QFETCH(QString, chosen);
    QCOMPARE(chosenLanguage(wanted, shipped), chosen);
}

void TestLanguageChoice::shippedAreTheCataloguesInTheFolder() {
    // What the build made beside the programs.
    QCOMPARE(shippedLanguages(builtFolder()), (QStringList{"de", "fr"}));
    QTemporaryDir folder;
    for (const char* name : {"gravenmoor-tools_pt_BR.qm", "gravenmoor-tools_it.qm", "qtbase_de.qm",
                             "gravenmoor-tools_es.ts"}) {
        // Opening for writing creates the file and leaves it empty, so the listing is tested on
        // names alone, not on contents.
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The list is in order of name: it stands before pt_BR, although its file was made second.
    // Qt's qtbase_de.qm does not make de a shipped language, and a .ts file does not count as a
    // catalogue.
    QCOMPARE(shippedLanguages(folder.path()), (QStringList{"it", "pt_BR"}));
    // A folder that does not exist gives an empty list, not a failure.
    QCOMPARE(shippedLanguages(folder.filePath(QStringLiteral("missing"))), QStringList());
}

// The project's catalogue translates the window's texts, Debian's Qt
// translations the standard buttons.
void TestLanguageChoice::installedWhileInUse_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("de") << "de"
                        << "Gravenmoor starten"
                        << "Abbrechen";
    QTest::newRow("fr") << "fr"
                        << "Lancer Gravenmoor"
                        << "Annuler";
}

void TestLanguageChoice::installedWhileInUse() {
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, cancel);
    // Both lambdas translate anew at each call, so the same call shows the text with the
    // catalogues installed and, later, without them.
    const auto own = [] {
        return QCoreApplication::translate("launch::Form1", "Start Gravenmoor");
    };
    const auto qt = [] {
        return QCoreApplication::translate("QPlatformTheme", "Cancel");
    };
    {
        // The inner block bounds its life: its destructor has run before the two comparisons after
        // the block.
        const TranslationsInUse translations(builtFolder(), language);
        QCOMPARE(translations.language(), language);
        QVERIFY(translations.ownInstalled());
        QVERIFY(translations.qtInstalled());
        QCOMPARE(own(), caption);
        QCOMPARE(qt(), cancel);
    }
    // With no translator left, translate returns its source text. One that stayed installed would
    // also colour the next row and the test after it.
    QCOMPARE(own(), QStringLiteral("Start Gravenmoor"));
    QCOMPARE(qt(), QStringLiteral("Cancel"));
}

void TestLanguageChoice::englishAndUnshippedInstallNothing() {
    // A null name stands for English; es is a language the build has no catalogue for.
    for (const QString& language : {QString(), QStringLiteral("es")}) {
        const TranslationsInUse translations(builtFolder(), language);
        QVERIFY(!translations.ownInstalled());
        // Qt's own in a language the windows do not speak would mix two.
        QVERIFY(!translations.qtInstalled());
        QCOMPARE(QCoreApplication::translate("launch::Form1", "Start Gravenmoor"),
                 QStringLiteral("Start Gravenmoor"));
    }
}

// A QCoreApplication is enough for installing translators and calling translate, so the test needs
// no display.
QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "test_language_choice.moc"
