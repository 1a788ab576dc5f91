// SPDX-License-Identifier: GPL-3.0-or-later
// The help texts of the options: one for each of the 50 controls, and the
// help page's table of options made from them.

#include "catalogue/option_help.h"
#include "catalogue/options_catalogue.h"
#include "catalogue_table.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>

namespace {

// A caption as the table names it: without the colon the window shows after it.
QString shortCaption(const CatalogueRow& row) {
    QString caption = row.caption.trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace

class TestOptionHelp : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasOneOrTwoSentences();
    void helpPageTableIsTheSource();
};

void TestOptionHelp::everyControlHasOneOrTwoSentences() {
    QCOMPARE(int(optionsCatalogue().size()), catalogueTable().size());
    for (const CatalogueRow& row : catalogueTable()) {
        const QString help = optionHelp(row.control);
        QVERIFY2(help.size() > 40, qPrintable(row.control));
        QVERIFY2(help.endsWith(u'.'), qPrintable(row.control));
        // A sentence ends at a full stop followed by a blank or the end.
        const qsizetype sentences = help.count(QRegularExpression(QStringLiteral("\\.(\\s|$)")));
        QVERIFY2(sentences >= 1 && sentences <= 2, qPrintable(row.control + ": " + help));
    }
    QVERIFY(optionHelp(QStringLiteral("speArrows")).isEmpty());
}

// The page the program opens, as the build wrote it beside the program.
void TestOptionHelp::helpPageTableIsTheSource() {
    QFile page(qEnvironmentVariable("GRV_PROGRAM_DIR") + QStringLiteral("/GRVTunerHelp.htm"));
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    const QString html = QString::fromUtf8(page.readAll());
    const QRegularExpressionMatch table =
        QRegularExpression(QStringLiteral("<table id=\"options\">(.*?)</table>"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(html);
    QVERIFY2(table.hasMatch(), "the page has its table of options");
    QStringList rows;
    QRegularExpressionMatchIterator cells =
        QRegularExpression(QStringLiteral("<tr><td>(.*?)</td><td>(.*?)</td></tr>"))
            .globalMatch(table.captured(1));
    while (cells.hasNext()) {
        const QRegularExpressionMatch cell = cells.next();
        rows.append(QTextDocumentFragment::fromHtml(cell.captured(1)).toPlainText() + u'|' +
                    QTextDocumentFragment::fromHtml(cell.captured(2)).toPlainText());
    }
    QStringList expected;
    for (const CatalogueRow& row : catalogueTable())
        expected.append(shortCaption(row) + u'|' + optionHelp(row.control));
    QCOMPARE(rows, expected);
}

QTEST_MAIN(TestOptionHelp)
#include "test_option_help.moc"
