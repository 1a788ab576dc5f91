// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuner_window.h"

#include "catalogue_table.h"

#include "catalogue/catalogue_pages.h"
#include "catalogue/options_catalogue.h"
#include "services/error_handler.h"
#include "widgets/button_tabs.h"

#include <QAbstractButton>
#include <QFile>
#include <QHash>
#include <QSet>

// Builds the real options window over a sandbox game folder and drives it by page rows and mouse
// clicks. It also compares options.ini before and after a save. The constructor sets the install
// path and any options file before it creates the form, and the page helpers then work through the
// list lstOptions. The comparison drops the keys a save writes and walks the remaining lines of
// both files side by side.
TunerWindow::TunerWindow(const QByteArray& options, bool show, PresetWindowRunner runPresetWindow) {
    game = env.makeFolder(QStringLiteral("Gravenmoor"));
    env.setInstallPath(game);
    // Null means no options.ini at all; an empty array that is not null still writes an empty
    // file.
    if (!options.isNull())
        writeBytes(optionsPath(), options);
    form = std::make_unique<tuner::frmGRV>(services, std::move(runPresetWindow));
    runGuarded(services, [this] { form->FormCreate(); });
    if (show) {
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("options window was not exposed");
    }
}

// A control that can already be found leaves the current page alone. A name in neither the table
// nor the catalogue keeps row at -1, so nothing is selected.
void TunerWindow::openPageOf(const QString& name) const {
    if (form->findChild<QObject*>(name))
        return;
    // The parts of the pages besides the catalogue's controls.
    static const QHash<QString, int> parts = {
        {QStringLiteral("tabsVideo"), 2},     {QStringLiteral("cmbPresets"), 2},
        {QStringLiteral("memPreset"), 2},     {QStringLiteral("flPresets"), 2},
        {QStringLiteral("btnDetails"), 2},    {QStringLiteral("tabsSound"), 3},
        {QStringLiteral("lblMaster"), 3},     {QStringLiteral("lblMusic"), 3},
        {QStringLiteral("lblSpeech"), 3},     {QStringLiteral("speArrows"), 4},
        {QStringLiteral("SpeedButton12"), 4}, {QStringLiteral("SpeedButton14"), 4},
    };
    int row = parts.value(name, -1);
    if (const CatalogueEntry* entry = catalogueEntry(name))
        row = tabPlace(entry->tab).pageRow;
    if (row >= 0)
        form->findChild<QListWidget*>(QStringLiteral("lstOptions"))->setCurrentRow(row);
}

void TunerWindow::openEveryPage() const {
    auto* pages = form->findChild<QListWidget*>(QStringLiteral("lstOptions"));
    // Runs backwards so that the first page is the one left selected.
    for (int row = pages->count() - 1; row >= 0; --row)
        pages->setCurrentRow(row);
}

// Needs a shown window: isVisible is false for the tabs of a hidden one, and each page would then
// get a single look.
void TunerWindow::showEachView(const std::function<void()>& look) const {
    auto* list = form->findChild<QListWidget*>(QStringLiteral("lstOptions"));
    for (int page = 0; page < list->count(); ++page) {
        clickRow(list, page);
        ButtonTabs* tabs = nullptr;
        for (ButtonTabs* shown : form->findChildren<ButtonTabs*>())
            tabs = tabs ? tabs : (shown->isVisible() ? shown : nullptr);
        for (int t = 0; t < (tabs ? tabs->count() : 1); ++t) {
            if (tabs)
                QTest::mouseClick(tabs->tabButton(t), Qt::LeftButton);
            look();
        }
    }
}

// A failed QVERIFY returns from this helper, not from the test that called it.
void TunerWindow::clickRow(QListWidget* list, int row) {
    QVERIFY(list && row < list->count());
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

void TunerWindow::clickButton(const char* name) const {
    auto* button = find<QAbstractButton>(name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TunerWindow::clickEax() const {
    clickRow(form->findChild<QListWidget*>(QStringLiteral("lstOptions")), 3);
    auto* eax = find<QAbstractButton>("chkEAX");
    QVERIFY(eax);
    // Clicks near the left edge, where the check mark sits; the centre of a wide check box can lie
    // beyond its text, where a click does nothing.
    QTest::mouseClick(eax, Qt::LeftButton, {}, QPoint(4, eax->height() / 2));
}

QByteArray demoOptions() {
    QFile file(QStringLiteral(GRV_DEMO_DIR "/options.ini"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("demo/options.ini is missing");
    return file.readAll();
}

namespace {

QString sectionOf(const QByteArray& trimmedHeader) {
    const qsizetype close = trimmedHeader.indexOf(']');
    // For "[Sound]" close is 6, so five characters are taken from index 1. Without a closing
    // bracket, -1 takes the rest of the line.
    return QString::fromLatin1(trimmedHeader.mid(1, close < 0 ? -1 : close - 1)).trimmed();
}

bool isCatalogueHeader(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return false;
    const QString section = sectionOf(trimmed);
    for (const CatalogueRow& r : catalogueTable()) {
        // Rows with an empty writeSection are skipped, or the header "[]" would match them.
        if (!r.writeSection.isEmpty() && r.writeSection.compare(section, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

// "section\nkey" in lower case for every key a save writes, from the
// hand-written table: a wrong key in the code must not widen what is ignored.
const QSet<QString>& writtenKeys() {
    static const QSet<QString> keys = [] {
        const QStringList all = keysASaveWrites();
        return QSet<QString>(all.begin(), all.end());
    }();
    return keys;
}

QList<QByteArray> linesNotWrittenByCatalogue(const QByteArray& bytes) {
    QList<QByteArray> kept;
    QString section;
    QByteArray unified = bytes;
    // The pairs go first; otherwise each "\r\n" would become two line ends and add blank lines.
    unified.replace("\r\n", "\n").replace('\r', '\n');
    for (const QByteArray& line : unified.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            section = sectionOf(trimmed).toLower();
            kept.append(line);
            continue;
        }
        const qsizetype eq = trimmed.indexOf('=');
        // Under [Sound], "MusicVolume = 33" is looked up as "sound\nmusicvolume". Comments, and
        // lines with no key before the equals sign, are kept.
        const bool written =
            eq > 0 && !trimmed.startsWith(';') &&
            writtenKeys().contains(section + u'\n' +
                                   QString::fromLatin1(trimmed.left(eq)).trimmed().toLower());
        if (!written)
            kept.append(line);
    }
    return kept;
}

// Returns a null string when nothing unexpected changed, otherwise a text about the first
// difference.
QString unexpectedChange(const QByteArray& before, const QByteArray& after) {
    const QList<QByteArray> old = linesNotWrittenByCatalogue(before);
    const QList<QByteArray> now = linesNotWrittenByCatalogue(after);
    qsizetype j = 0;
    for (qsizetype i = 0; i < old.size(); ++i, ++j) {
        // Steps over section headers that the save may have added, but only while they differ from
        // the old line, so a header present in both still matches.
        while (j < now.size() && now[j] != old[i] && isCatalogueHeader(now[j]))
            ++j;
        if (j >= now.size() || now[j] != old[i])
            return QStringLiteral("line %1 \"%2\" changed or lost")
                .arg(i + 1)
                .arg(QString::fromLatin1(old[i].left(80)));
    }
    for (; j < now.size(); ++j) {
        // After the last old line, only catalogue headers and empty lines may follow.
        if (!isCatalogueHeader(now[j]) && !now[j].isEmpty())
            return QStringLiteral("line \"%1\" added").arg(QString::fromLatin1(now[j].left(80)));
    }
    return QString();
}
