// SPDX-License-Identifier: GPL-3.0-or-later
// GRVTuner in German and French: the options read in the player's language
// while options.ini gets exactly what it got in English, and numbers said
// with their language's plural forms.
#include "text_fit.h"
#include "tuner_window.h"

#include "presets/graphics_presets.h"
#include "presets/grvpreset.h"
#include "services/translations.h"
#include "trial/trial_question.h"
#include "widgets/rich_list_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Tests run once per data row, and each row names its language. The expected texts are spelled out
// in the rows, while the expected file contents are the same for all languages.
class TestTunerLanguages : public QObject {
    Q_OBJECT
private slots:
    void shownTranslatedSavedAsInEnglish_data();
    void shownTranslatedSavedAsInEnglish();
    void presetsReadTranslatedStoredInEnglish_data();
    void presetsReadTranslatedStoredInEnglish();
    void countsSaidInTheLanguage_data();
    void countsSaidInTheLanguage();
};

void TestTunerLanguages::shownTranslatedSavedAsInEnglish_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("mipMapItems");
    QTest::addColumn<QString>("eax");
    // The items stand in the order of the list, because the position is what gets stored:
    // GameMipMapLevel=2 selects the third, "Mittlere Detailstufe".
    QTest::newRow("de") << "de" << QStringList{"Aus", "Höchste Detailstufe", "Mittlere Detailstufe"}
                        << "EAX aktiviert (nicht empfohlen)";
    QTest::newRow("fr") << "fr" << QStringList{"Désactivé", "Détail maximal", "Détail moyen"}
                        << "EAX activé (déconseillé)";
}

// The lists are chosen by position and the resolutions by their text, which
// stays the file's: a save after a choice writes what it writes in English.
void TestTunerLanguages::shownTranslatedSavedAsInEnglish() {
    QFETCH(QString, language);
    QFETCH(QStringList, mipMapItems);
    QFETCH(QString, eax);
    // Loaded before the window is built, so that its texts are looked up in this language. Being
    // the earlier local, it is also destroyed after the window.
    const auto translations = useBuiltTranslations(language);
    const QByteArray demo = demoOptions();
    TunerWindow w(demo);

    auto* mipMap = w.find<QComboBox>("cmbMipMapping");
    // An entry missing from the list gives an empty text and fails the comparison.
    for (int i = 0; i < mipMapItems.size(); ++i)
        QCOMPARE(mipMap->itemText(i), mipMapItems[i]);
    QCOMPARE(mipMap->currentText(), mipMapItems[2]); // the demo's GameMipMapLevel=2
    auto* resolution = w.find<QComboBox>("cmbResolution");
    QCOMPARE(resolution->currentText(), QStringLiteral("800x600"));
    auto* box = w.find<QCheckBox>("chkEAX");
    QCOMPARE(box->text(), eax);
    // Screen readers announce the accessible name, so it has to be translated along with the
    // visible text.
    QCOMPARE(box->accessibleName(), eax);

    mipMap->setFocus();
    // Key presses make the combo box emit activated() as a player's choice does; setCurrentIndex
    // would not. Home picks the first entry, position 0, which is saved as GameMipMapLevel=0.
    QTest::keyClick(mipMap, Qt::Key_Home);
    QCOMPARE(mipMap->currentText(), mipMapItems[0]);
    // End picks the last entry. Its text "1280x1024" is split into the separate width and height
    // keys checked below.
    QTest::keyClick(resolution, Qt::Key_End);
    QCOMPARE(resolution->currentText(), QStringLiteral("1280x1024"));
    w.clickEax();
    w.clickButton("Button1");

    const QByteArray saved = readBytes(w.optionsPath());
    QVERIFY(saved.contains("GameMipMapLevel=0\r\n"));
    QVERIFY(saved.contains("GameScreenWidth=1280\r\nGameScreenHeight=1024\r\n"));
    QVERIFY(saved.contains("EnableAcoustics=1\r\n"));
    // An empty result means that nothing changed beyond what a save may change.
    QCOMPARE(unexpectedChange(demo, saved), QString());
}

void TestTunerLanguages::presetsReadTranslatedStoredInEnglish_data() {
    QTest::addColumn<QString>("language");
    // Sorting follows the translated names, so the same preset can stand at different positions:
    // the fastest is first in German and second in French.
    QTest::addColumn<QStringList>("builtIn"); // as the list sorts them
    QTest::addColumn<QString>("fastestNotes");
    QTest::addColumn<QString>("lighting");
    QTest::newRow("de") << "de" << QStringList{"Am schnellsten", "Am schönsten", "Spielstandard"}
                        << "Für langsame Rechner: jede Grafikoption auf ihrer schnellsten Stufe."
                        << "Beleuchtung";
    QTest::newRow("fr") << "fr"
                        << QStringList{"Le plus beau", "Le plus rapide", "Valeurs du jeu"}
                        // The memo's plain text has its no-break spaces as spaces.
                        << "Pour les machines lentes : chaque option vidéo à son réglage le plus "
                           "rapide."
                        << "Éclairage";
}

// A built-in preset is shown by its translated name and notes; a preset saved
// in another language names its pages as a file in English does.
void TestTunerLanguages::presetsReadTranslatedStoredInEnglish() {
    QFETCH(QString, language);
    QFETCH(QStringList, builtIn);
    QFETCH(QString, fastestNotes);
    QFETCH(QString, lighting);
    const auto translations = useBuiltTranslations(language);
    TunerWindow w(demoOptions(), true, [](frmSavePreset& window) {
        showPresetWindowModally(window);
        // A failing QVERIFY returns from this lambda only; the test is marked as failed, but its
        // function carries on.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    });
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 2);
    auto* list = w.find<QComboBox>("cmbPresets");
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed << list->itemText(i);
    QCOMPARE(listed, builtIn);
    // Any language other than "de" takes position 1, so a new row may need its own position here.
    const QString fastest = builtIn[language == QLatin1String("de") ? 0 : 1];
    list->setFocus();
    // The loop ends only when the name is reached, so the comparison of the listed names must come
    // first, and the selection must start at or above that entry.
    while (list->currentText() != fastest)
        QTest::keyClick(list, Qt::Key_Down);
    QVERIFY2(w.find<QPlainTextEdit>("memPreset")->toPlainText().startsWith(fastestNotes),
             qPrintable(w.find<QPlainTextEdit>("memPreset")->toPlainText()));

    QTest::mouseClick(w.find<QPushButton>("Button4"), Qt::LeftButton);
    frmSavePreset& window = w.form->graphicsPresets().presetWindow();
    // QTRY_VERIFY keeps the event loop running while it waits, which gives the window time to
    // appear.
    QTRY_VERIFY(window.isVisible());
    // The saved file lists a single page, so these clicks untick the other boxes. The box to keep
    // is found by its translated text.
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
        if (box->text() != lighting)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
    QTest::keyClicks(window.findChild<QLineEdit*>("txtPresetName"), QStringLiteral("Mine"));
    QTest::mouseClick(window.findChild<QPushButton*>("SaveButton"), Qt::LeftButton);
    // The file is read only after the window has closed, when the save is done.
    QTRY_VERIFY(!window.isVisible());
    const QByteArray saved =
        readBytes(w.env.dataHome() + QStringLiteral("/gravenmoor-tools/presets/Mine.vpre"));
    // The box read "Beleuchtung" or "Éclairage", yet the file says Lighting, so a preset can be
    // used in any language.
    QVERIFY2(saved.startsWith("[Preset]\r\nName=Mine\r\nPages=Lighting\r\n[Lighting]\r\n"),
             saved.constData());
}

void TestTunerLanguages::countsSaidInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QString>("said");
    // Kept as qint64 so that products such as 121 * minute match the column type, which QTest
    // compares exactly. The qint64(1000) casts serve the same end.
    const qint64 minute = 60 * 1000;
    QTest::newRow("de one") << "de" << qint64(1000)
                            << "Das Spiel endete nach 1 Sekunde mit dem Fehlercode 3.";
    QTest::newRow("de many") << "de" << qint64(5000)
                             << "Das Spiel endete nach 5 Sekunden mit dem Fehlercode 3.";
    // 121 minutes are 2 hours and 1 minute, and each number takes its own form: "Stunden" in the
    // plural, "Minute" in the singular.
    QTest::newRow("de hours and a minute")
        << "de" << 121 * minute
        << "Das Spiel endete nach 2 Stunden und 1 Minute mit dem Fehlercode 3.";
    // French counts zero as one.
    QTest::newRow("fr zero") << "fr" << qint64(400)
                             << "Le jeu s'est terminé après 0 seconde, avec le code d'erreur 3.";
    // 61 minutes are still given in minutes, whereas the 121 above are split into hours and
    // minutes.
    QTest::newRow("fr many") << "fr" << 61 * minute
                             << "Le jeu s'est terminé après 61 minutes, avec le code d'erreur 3.";
    // 180 minutes are exactly 3 hours, and the zero minutes are left out.
    QTest::newRow("fr hours") << "fr" << 180 * minute
                              << "Le jeu s'est terminé après 3 heures, avec le code d'erreur 3.";
}

void TestTunerLanguages::countsSaidInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(qint64, elapsedMs);
    QFETCH(QString, said);
    const auto translations = useBuiltTranslations(language);
    // The 3 is the code that the sentence repeats at its end, and elapsedMs decides both the unit
    // and the plural form.
    QCOMPARE(questionAfter({false, 3, elapsedMs}).detail, said);
}

QTEST_MAIN(TestTunerLanguages)
#include "test_tuner_languages.moc"
