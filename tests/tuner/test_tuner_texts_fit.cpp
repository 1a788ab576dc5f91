// SPDX-License-Identifier: GPL-3.0-or-later
// GRVTuner's windows in each language on a real X server: every page, every
// tab and the windows opened from them, with no text wider than its control.
// Then texts planted too long, one kind of control at a time, which the
// check must name.
#include "text_fit.h"
#include "tuner_window.h"

#include "pages/changes_dialog.h"
#include "presets/grvpreset.h"
#include "services/translations.h"
#include "widgets/button_tabs.h"
#include "widgets/game_install_chooser.h"
#include "widgets/rich_list_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

const QString tooLong =
    QStringLiteral("A text planted far too long for any control of this window");

QLabel* captionOf(QWidget& window, const char* control) {
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() && label->buddy()->objectName() == QLatin1String(control))
            return label;
    return nullptr;
}

QLabel* labelReading(QWidget& window, const QString& text) {
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

} // namespace

class TestTunerTextsFit : public QObject {
    Q_OBJECT
private slots:
    void everyViewInEachLanguage_data();
    void everyViewInEachLanguage();
    void plantedTextIsNamed_data();
    void plantedTextIsNamed();
};

void TestTunerTextsFit::everyViewInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : fitLanguages())
        QTest::newRow(language.isEmpty() ? "en" : qPrintable(language)) << language;
}

void TestTunerTextsFit::everyViewInEachLanguage() {
    QFETCH(QString, language);
    const auto translations = useBuiltTranslations(language);
    TextFit fit;
    int presetWindows = 0;
    TunerWindow w(demoOptions(), true, [&](frmSavePreset& window) {
        ++presetWindows;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        fit.look(window);
        window.reject();
    });
    auto* pages = w.find<RichListBox>("lstOptions");
    for (int page = 0; page < pages->count(); ++page) {
        TunerWindow::clickRow(pages, page);
        QCOMPARE(w.find<QStackedWidget>("Notebook1")->currentIndex(), page);
        throughEveryTab(*w.form, [&] { fit.look(*w.form); });
    }

    // The preset window, from "Save..." on the video page.
    TunerWindow::clickRow(pages, 2);
    QTest::mouseClick(w.find<QAbstractButton>("Button4"), Qt::LeftButton);
    QCOMPARE(presetWindows, 1);

    // A built-in preset's details. The window takes the size of what it
    // shows, so its size is not held to the English one.
    auto* presets = w.find<QComboBox>("cmbPresets");
    presets->setFocus();
    QTest::keyClick(presets, Qt::Key_Home);
    QTest::mouseClick(w.find<QAbstractButton>("btnDetails"), Qt::LeftButton);
    QDialog* details = nullptr;
    QTRY_VERIFY((details = w.form->findChild<QDialog*>(QStringLiteral("frmPresetDetails"))) &&
                details->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(details));
    fit.faults << textsTooWide(*details);
    details->reject();

    // What a save would change, with one change to list.
    w.clickEax();
    QTest::mouseClick(w.find<QAbstractButton>("btnChanges"), Qt::LeftButton);
    ChangesDialog* changes = nullptr;
    QTRY_VERIFY((changes = w.form->findChild<ChangesDialog*>()) && changes->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(changes));
    fit.look(*changes);
    changes->reject();

    // The chooser of the game's installs.
    const QList<GameInstall> installs = {
        {w.game, w.env.root() + QStringLiteral("/.wine"), QStringLiteral("Wine"), {}},
        {w.game, w.env.root() + QStringLiteral("/Games/gm"), QStringLiteral("Lutris"), {}},
    };
    GameInstallChooser chooser(installs, 0);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    fit.look(chooser);

    QVERIFY2(fit.faults.isEmpty(), qPrintable(fit.faults.join(QLatin1Char('\n'))));
    // The windows keep the sizes they have in English, the first row.
    static const QStringList english = fit.windowSizes;
    QCOMPARE(fit.windowSizes, english);
}

// Each kind of control the check reads, made to hold a text too long for it.
void TestTunerTextsFit::plantedTextIsNamed_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<std::function<void(QWidget&)>>("plant");
    QTest::newRow("push button") << 0 << std::function<void(QWidget&)>([](QWidget& window) {
        window.findChild<QAbstractButton*>(QStringLiteral("Button1"))->setText(tooLong);
    });
    QTest::newRow("check box") << 2 << std::function<void(QWidget&)>([](QWidget& window) {
        window.findChild<QAbstractButton*>(QStringLiteral("chkHiresSky"))->setText(tooLong);
    });
    QTest::newRow("caption") << 2 << std::function<void(QWidget&)>([](QWidget& window) {
        captionOf(window, "cmbDepth")->setText(tooLong);
    });
    // One word longer than the line, as a compound of some languages is.
    QTest::newRow("wrapped label") << 1 << std::function<void(QWidget&)>([](QWidget& window) {
        QLabel* label = labelReading(
            window,
            QStringLiteral("Decrease values to gain memory, increase to gain HD performance."));
        QVERIFY(label && label->wordWrap());
        label->setText(
            QStringLiteral("Festplattenzwischenspeicherverwaltungseinstellungsempfehlungen: ") +
            tooLong);
    });
    QTest::newRow("choice list item") << 2 << std::function<void(QWidget&)>([](QWidget& window) {
        window.findChild<QComboBox*>(QStringLiteral("cmbRasterizer"))->setItemText(2, tooLong);
    });
    QTest::newRow("page list row") << 0 << std::function<void(QWidget&)>([](QWidget& window) {
        window.findChild<RichListBox*>(QStringLiteral("lstOptions"))->item(5)->setText(tooLong);
    });
    // Wide enough for its text, in a row without room for it: the next button
    // is drawn over its end.
    QTest::newRow("covered by its neighbour")
        << 0 << std::function<void(QWidget&)>([](QWidget& window) {
               auto* button = window.findChild<QPushButton*>(QStringLiteral("btnTry"));
               button->setText(tooLong);
               button->setMinimumWidth(button->fontMetrics().horizontalAdvance(tooLong) + 20);
           });
    QTest::newRow("tab") << 2 << std::function<void(QWidget&)>([](QWidget& window) {
        window.findChild<ButtonTabs*>(QStringLiteral("tabsVideo"))->tabButton(4)->setText(tooLong);
    });
}

void TestTunerTextsFit::plantedTextIsNamed() {
    QFETCH(int, page);
    QFETCH(std::function<void(QWidget&)>, plant);
    TunerWindow w(demoOptions());
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), page);
    QCOMPARE(textsTooWide(*w.form), QStringList());
    plant(*w.form);
    const QStringList faults = textsTooWide(*w.form);
    // What the planted text squeezes is named too: a longer item widens its
    // list, and the caption beside it loses room.
    QVERIFY2(std::any_of(faults.begin(), faults.end(),
                         [](const QString& found) { return found.contains(tooLong); }),
             qPrintable(faults.join('\n')));
}

QTEST_MAIN(TestTunerTextsFit)
#include "test_tuner_texts_fit.moc"
