// SPDX-License-Identifier: GPL-3.0-or-later
// GRVBinder's windows in each language on a real X server: the editor, the
// hotkey dialog in both modes and the key finder, with no text wider than its
// control; and a text planted too long, which the check must name.
#include "editor_fixture.h"
#include "text_fit.h"

#include "services/translations.h"
#include "widgets/toolbar_button.h"

#include <QAbstractButton>
#include <QTest>

class TestBinderTextsFit : public QObject {
    Q_OBJECT
private slots:
    void everyWindowInEachLanguage_data();
    void everyWindowInEachLanguage();
    void plantedTextIsNamed();
};

void TestBinderTextsFit::everyWindowInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : fitLanguages())
        QTest::newRow(language.isEmpty() ? "en" : qPrintable(language)) << language;
}

void TestBinderTextsFit::everyWindowInEachLanguage() {
    QFETCH(QString, language);
    const auto translations = useBuiltTranslations(language);
    EditorFixture fixture;
    TextFit fit;
    fit.look(*fixture.form);

    fixture.script = [&](binder::Form2& dialog) {
        fit.look(dialog);
        dialog.reject();
    };
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton); // add mode
    clickRow(fixture.form->lstHotkeys, 0);
    QTest::mouseClick(fixture.form->ToolbarButton973, Qt::LeftButton); // modify mode
    QCOMPARE(fixture.dialogRuns, 2);

    fixture.findScript = [&](binder::Form3& finder) {
        fit.look(finder);
        finder.reject();
    };
    QTest::mouseClick(fixture.form->ToolbarButton977, Qt::LeftButton);
    QCOMPARE(fixture.finderRuns, 1);

    QVERIFY2(fit.faults.isEmpty(), qPrintable(fit.faults.join(QLatin1Char('\n'))));
    // The windows keep the sizes they have in English, the first row.
    static const QStringList english = fit.windowSizes;
    QCOMPARE(fit.windowSizes, english);
}

void TestBinderTextsFit::plantedTextIsNamed() {
    EditorFixture fixture;
    QCOMPARE(textsTooWide(*fixture.form), QStringList());
    const QString tooLong = QStringLiteral("Modify the action of the binding chosen in the list");
    fixture.form->ToolbarButton973->setText(tooLong);
    const QStringList faults = textsTooWide(*fixture.form);
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults[0].contains(tooLong), qPrintable(faults[0]));
}

QTEST_MAIN(TestBinderTextsFit)
#include "test_binder_texts_fit.moc"
