// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/system_tuning.h"

#include "pages/handler_lifetime.h"

#include "profile/profile_file.h"
#include "services/armed_start.h"
#include "services/autostart_entry.h"
#include "services/error_handler.h"
#include "services/file_attributes.h"
#include "services/handler_gate.h"
#include "services/registry_names.h"
#include "services/windows_services.h"
#include "widgets/button_tabs.h"
#include "widgets/etched_line.h"
#include "widgets/form_helpers.h"
#include "widgets/list_selection.h"
#include "widgets/number_field.h"
#include "widgets/rich_list_box.h"
#include "widgets/screen_reader_support.h"
#include "widgets/svg_images.h"

#include <algorithm>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the system tuning page, fills it and carries out its buttons. The constructor creates the
// tabs, then chains the keyboard order and connects the buttons, both of which need the widgets
// the builders store in members. readSystemSettings later fills the cache fields and the startup
// list; until then the remembered cache figures are zero. The list rows, loginPrograms_ and
// startupFileCount_ describe one listing together: listStartupFolder renews all three, and
// deleteStartupItem relies on them to tell a file from a login program.
const QString vcacheSection = QStringLiteral("vcache");
// Stands in for each of the three vcache figures that system.ini does not give.
constexpr int cacheDefault = 256;
constexpr int noteIconSize = 24;

QLabel* plainLabel(const QString& text, QWidget* parent) {
    // QLabel by default guesses whether a text is rich text. Fixing the format shows tags or angle
    // brackets in a text as they are.
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QAbstractButton* speedButton(const QString& caption, const QString& name, QWidget* parent,
                             const QIcon& icon = {}) {
    return makeSpeedButton(name, caption, caption, icon, parent);
}

// A box of controls that a screen reader names by name as the focus enters
// it. Text shown in it that the name tells already is not read again there,
// nor as the tab is entered: each such label stands in a box named by it.
QWidget* namedBox(const QString& name, QWidget* parent) {
    // The box comes with a QVBoxLayout already installed. Callers add to it or cast to it, so
    // another kind of layout here would break their static_casts. The name is trimmed because some
    // captions carry blanks at their ends for looks.
    auto* box = new QWidget(parent);
    setSpokenRole(*box, SpokenRole::Group);
    box->setAccessibleName(name.trimmed());
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    return box;
}

QLabel* toldText(const QString& text, QWidget* box) {
    // box must already have a layout, as one from namedBox does. The label takes the teller's
    // trimmed name, not the raw text, so that both names are equal to the letter. It is returned
    // so that a caller can turn the word wrap off again.
    auto* teller = namedBox(text, box);
    auto* label = plainLabel(text, teller);
    label->setWordWrap(true);
    label->setAccessibleName(teller->accessibleName());
    teller->layout()->addWidget(label);
    box->layout()->addWidget(teller);
    return label;
}

// A note: an icon beside one line of text. told: the text is told by the
// box that holds the note.
QWidget* note(const QString& resource, const QString& text, QWidget* parent, bool told = false) {
    auto* row = told ? namedBox(text, parent) : new QWidget(parent);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(row);
    icon->setPixmap(svgPixmap(resource, QSize(noteIconSize, noteIconSize)));
    layout->addWidget(icon);
    auto* label = plainLabel(text, row);
    label->setWordWrap(true);
    if (told)
        label->setAccessibleName(row->accessibleName());
    layout->addWidget(label, 1);
    // A row from namedBox has its layout already, and Qt refuses a second one on the same widget.
    // The icon and text are therefore nested in the existing layout; a plain row takes the new
    // layout directly.
    if (told)
        static_cast<QVBoxLayout*>(row->layout())->addLayout(layout);
    else
        row->setLayout(layout);
    return row;
}

// A file of the Startup folder as the list shows it: a desktop entry by the
// name the desktop lists it by, any other file by its file name.
struct StartupFile {
    QFileInfo info;
    QString shown;
};

// The Startup folder's ordinary files: no folders, no dot files, nothing
// flagged hidden. Sorted by what is shown without regard to case, as a
// Windows list is.
QList<StartupFile> startupFiles(const QString& folder) {
    // QDir("") would be the working folder: an empty value lists nothing.
    if (folder.isEmpty())
        return {};
    QList<StartupFile> files;
    for (const QFileInfo& info : AutostartEntry::startupFolderFiles(folder)) {
        // The attributes are a set of bits, so a file with other flags besides the hidden one is
        // skipped as well.
        if (dosAttributes(info.filePath()) & DosHidden)
            continue;
        const QString name = AutostartEntry::nameOf(info.filePath()).trimmed();
        // An entry without a usable name still gets a readable row. info is kept beside the shown
        // text because deletion needs the real file name.
        files.append({info, name.isEmpty() ? info.fileName() : name});
    }
    // std::sort does not keep the order of equal items, so ties are settled in full: first without
    // case, then by the exact text, then by file name. Two entries both shown as "Player", from
    // a.desktop and b.desktop, are listed in that order each time.
    std::sort(files.begin(), files.end(), [](const StartupFile& a, const StartupFile& b) {
        const int folded = a.shown.compare(b.shown, Qt::CaseInsensitive);
        if (folded != 0)
            return folded < 0;
        return a.shown != b.shown ? a.shown < b.shown : a.info.fileName() < b.info.fileName();
    });
    return files;
}

bool isProgram(const QFileInfo& info) {
    // A desktop entry counts as a program even without the executable bit. The suffix is what
    // follows the last dot, so "my.game.desktop" qualifies, and so does "game.DESKTOP".
    return info.isExecutable() || info.suffix().compare(u"desktop", Qt::CaseInsensitive) == 0;
}

} // namespace

SystemTuningPage::SystemTuningPage(WindowsServices& services, HandlerGate& gate, QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , gate_(gate) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    systemTabs_ = new ButtonTabs(this);
    systemTabs_->setObjectName(QStringLiteral("pcSystem"));
    // The order of the addTab calls sets the indexes that setKeyboardOrder uses: 0 is the hard
    // disk and 1 the RAM tab, and the inner tabs count from 0 in the same way. A tab added or
    // moved here needs the list there changed too.
    systemTabs_->addTab(buildHardDiskTab(), tr("Hard disk"));

    ramTabs_ = new ButtonTabs(this);
    ramTabs_->setObjectName(QStringLiteral("pcRam"));
    ramTabs_->addTab(buildAutorunProgramsTab(), tr("Autorun programs"));
    ramTabs_->addTab(buildAutorunServicesTab(), tr("Autorun services"));
    ramTabs_->addTab(buildVirtualMemoryTab(), tr("Virtual memory"));
    systemTabs_->addTab(ramTabs_, tr("RAM"));

    layout->addWidget(systemTabs_);
    // Both calls use the buttons, fields and list that the builders above have just created. Run
    // earlier, they would work on null pointers.
    setKeyboardOrder();
    connectHandlers();
}

SystemTuningPage::~SystemTuningPage() {
    // QWidget deletes the child widgets only after this body has run and the page's own members
    // are gone. A signal sent by a dying child, such as a selection change of the list, must not
    // reach a handler that uses those members.
    disconnectChildren(*this);
}

// Tabs first, then the controls of the tab shown; hidden ones are skipped.
void SystemTuningPage::setKeyboardOrder() {
    const QList<QWidget*> order = {systemTabs_->tabButton(0),
                                   systemTabs_->tabButton(1),
                                   ramTabs_->tabButton(0),
                                   ramTabs_->tabButton(1),
                                   ramTabs_->tabButton(2),
                                   SpeedButton4,
                                   SpeedButton5,
                                   seChunk,
                                   txtChunk,
                                   seMaxCache,
                                   txtMaxCache,
                                   seMinCache,
                                   txtMinCache,
                                   SpeedButton6,
                                   FileListBox1,
                                   SpeedButton8,
                                   SpeedButton9};
    // Links neighbours from front to back, so each widget is placed after one whose own place is
    // already settled. The 17 widgets give 16 links.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Each text of the tab is read where the focus meets what it is about, not
// all at once as the tab is entered: the caption of the disk tools, and the
// advice and the note on restarting as the focus enters their boxes, the
// column's caption with each recommendation; only the note on DMA, which is
// about the whole tab, as the tab is.
QWidget* SystemTuningPage::buildHardDiskTab() {
    auto* tab = new QWidget(this);
    auto* layout = new QVBoxLayout(tab);

    QWidget* tools = namedBox(tr("Scan and defrag your HD regularly : "), tab);
    // The box's name was trimmed, so the blank after the colon is put back for display. The inner
    // box trims it once more and ends up with the same name as the outer one. The caption stays on
    // one line.
    toldText(tools->accessibleName() + QLatin1Char(' '), tools)->setWordWrap(false);
    auto* toolButtons = new QHBoxLayout;
    SpeedButton4 = speedButton(tr("Launch Scandisk"), QStringLiteral("SpeedButton4"), tools);
    SpeedButton5 = speedButton(tr("Launch Defrag"), QStringLiteral("SpeedButton5"), tools);
    toolButtons->addWidget(SpeedButton4);
    toolButtons->addWidget(SpeedButton5);
    toolButtons->addStretch();
    static_cast<QVBoxLayout*>(tools->layout())->addLayout(toolButtons);
    layout->addWidget(tools);

    layout->addWidget(plainLabel(tr(" HD Cache "), tab));
    layout->addWidget(new EtchedLine(tab));
    const QString advice = tr("Decrease values to gain memory, increase to gain HD performance.");
    const QString restartNote = tr("These changes will need a restart to take effect.");
    // On Windows the figures may do nothing, which is said beside Restore previous.
    const QString remark = services_.diskCacheRemark();
    // The spoken name gathers the advice, the restart note and, if there is one, the remark. These
    // are the same strings shown inside the box below, so a changed text has to stay shared
    // between both places.
    QString told =
        tr("HD Cache. %1 %2", "the group's name, its advice and its note").arg(advice, restartNote);
    if (!remark.isEmpty())
        told += QLatin1Char(' ') + remark;
    QWidget* cache = namedBox(told, tab);
    auto* cacheLayout = static_cast<QVBoxLayout*>(cache->layout());
    toldText(advice, cache);

    auto* grid = new QGridLayout;
    // Ends over the right-hand column; the page is too narrow for it to fit
    // above it alone. Each recommendation is named with it.
    const QString recommendedCaption = tr("Recommended for your setup :");
    QWidget* recommended = namedBox(recommendedCaption, cache);
    toldText(recommendedCaption, recommended)->setWordWrap(false);
    // Takes row 0 across columns 1 and 2, which is why the figures start at row 1.
    grid->addWidget(recommended, 0, 1, 1, 2, Qt::AlignRight);
    // The last two members are references to the page's own pointers. Assigning row.current or
    // row.recommended in the loop therefore sets seChunk, txtChunk and the others, even though the
    // rows are const.
    struct Row {
        const char* caption;
        const char* field;
        const char* recommendation;
        NumberField*& current;
        QLineEdit*& recommended;
    };
    const Row rows[] = {
        {QT_TR_NOOP("Chunk size :"), "seChunk", "txtChunk", seChunk, txtChunk},
        {QT_TR_NOOP("Max disk cache :"), "seMaxCache", "txtMaxCache", seMaxCache, txtMaxCache},
        {QT_TR_NOOP("Min disk cache :"), "seMinCache", "txtMinCache", seMinCache, txtMinCache},
    };
    int line = 1;
    for (const Row& row : rows) {
        // QT_TR_NOOP only marks the caption for the translators; the translation is looked up
        // here, when the tab is built.
        const QString caption = tr(row.caption);
        auto* label = plainLabel(caption, cache);
        row.current = new NumberField(cache);
        row.current->setObjectName(QString::fromLatin1(row.field));
        row.current->setAccessibleName(caption);
        label->setBuddy(row.current);
        row.recommended = new QLineEdit(cache);
        row.recommended->setObjectName(QString::fromLatin1(row.recommendation));
        row.recommended->setReadOnly(true);
        row.recommended->setAccessibleName(
            tr("%1 %2", "recommended for the row's caption").arg(recommendedCaption, caption));
        // Greyed like a disabled field, yet still reachable by keyboard.
        QPalette greyed = row.recommended->palette();
        greyed.setBrush(QPalette::Base, greyed.window());
        row.recommended->setPalette(greyed);
        grid->addWidget(label, line, 0);
        grid->addWidget(row.current, line, 1);
        grid->addWidget(row.recommended, line, 2);
        ++line;
    }
    cacheLayout->addLayout(grid);
    auto* restore = new QHBoxLayout;
    SpeedButton6 = speedButton(tr("Restore previous"), QStringLiteral("SpeedButton6"), cache);
    restore->addWidget(SpeedButton6);
    // Beside the button, where the full page has room for one more line.
    if (!remark.isEmpty())
        restore->addWidget(
            note(QStringLiteral(":/tuner/icons/system/info.svg"), remark, cache, true), 1);
    else
        restore->addStretch();
    cacheLayout->addLayout(restore);
    cacheLayout->addWidget(
        note(QStringLiteral(":/tuner/icons/system/note.svg"), restartNote, cache, true));
    layout->addWidget(cache);

    layout->addWidget(note(QStringLiteral(":/tuner/icons/system/info.svg"),
                           tr("You should activate DMA for all your hard disks if supported."),
                           tab));
    layout->addStretch();
    return tab;
}

QWidget* SystemTuningPage::buildAutorunProgramsTab() {
    auto* tab = new QWidget(this);
    auto* layout = new QVBoxLayout(tab);
    auto* caption =
        plainLabel(tr("You can free up some memory by removing auto-startup programs : "), tab);
    caption->setWordWrap(true);
    layout->addWidget(caption);

    FileListBox1 = new RichListBox(tab);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setAccessibleName(caption->text());
    FileListBox1->setItemHeight(16);
    // The images must stand in the order of FileImage: the program at 0, the document at 1.
    // listStartupFolder passes those values as indexes.
    FileListBox1->setImages({svgIcon(QStringLiteral(":/tuner/icons/system/program.svg")),
                             svgIcon(QStringLiteral(":/tuner/icons/system/document.svg"))},
                            QSize(16, 16));
    caption->setBuddy(FileListBox1);
    layout->addWidget(FileListBox1, 1);

    auto* buttons = new QHBoxLayout;
    SpeedButton8 = speedButton(tr("Delete"), QStringLiteral("SpeedButton8"), tab,
                               svgIcon(QStringLiteral(":/tuner/icons/system/delete.svg")));
    buttons->addWidget(SpeedButton8);
    buttons->addStretch();
    layout->addLayout(buttons);
    return tab;
}

QWidget* SystemTuningPage::buildAutorunServicesTab() {
    auto* tab = new QWidget(this);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(plainLabel(tr("Sorry, not implemented yet !!!"), tab));
    layout->addStretch();
    return tab;
}

QWidget* SystemTuningPage::buildVirtualMemoryTab() {
    auto* tab = new QWidget(this);
    auto* layout = new QVBoxLayout(tab);
    const QString lines[] = {
        tr("You can improve your performance by setting appropriately the virtual memory : "),
        tr("- set Manual  ;"),
        tr("- specify Maximum and Minimum the same size (approx. twice your RAM amount);"),
        tr("You should also :"),
        tr("- put the paging file on another drive ; "),
    };
    // Each line has a label of its own, so a long one wraps without running into the next.
    for (const QString& text : lines) {
        auto* label = plainLabel(text, tab);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* buttons = new QHBoxLayout;
    SpeedButton9 = speedButton(tr("Open Control panel"), QStringLiteral("SpeedButton9"), tab);
    buttons->addWidget(SpeedButton9);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    return tab;
}

// Button clicks pass through the window's gate. The selection handler goes through guarded
// instead, as it only makes the selected row the current one.
void SystemTuningPage::connectHandlers() {
    connect(SpeedButton4, &QAbstractButton::clicked, this,
            gate_.wrap([this] { SpeedButton4Click(); }));
    connect(SpeedButton5, &QAbstractButton::clicked, this,
            gate_.wrap([this] { SpeedButton5Click(); }));
    connect(SpeedButton6, &QAbstractButton::clicked, this,
            gate_.wrap([this] { SpeedButton6Click(); }));
    connect(SpeedButton8, &QAbstractButton::clicked, this,
            gate_.wrap([this] { SpeedButton8Click(); }));
    connect(SpeedButton9, &QAbstractButton::clicked, this,
            gate_.wrap([this] { SpeedButton9Click(); }));
    connect(FileListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            guarded(services_, [this] { makeSelectedRowCurrent(*FileListBox1); }));
}

void SystemTuningPage::readSystemSettings() {
    const quint64 memory = services_.totalPhysicalMemory();
    ProfileFile systemIni(folderJoin(services_.windowsDirectory(), QStringLiteral("system.ini")));

    // The figures are kept in members besides the fields, so that restoreReadCacheValues can undo
    // edits without reading system.ini again. The user's edits change the fields alone.
    readChunk_ = systemIni.ReadInteger(vcacheSection, QStringLiteral("chunksize"), cacheDefault);
    readMaxCache_ =
        systemIni.ReadInteger(vcacheSection, QStringLiteral("maxfilecache"), cacheDefault);
    readMinCache_ =
        systemIni.ReadInteger(vcacheSection, QStringLiteral("minfilecache"), cacheDefault);
    seChunk->setValue(readChunk_);
    seMaxCache->setValue(readMaxCache_);
    seMinCache->setValue(readMinCache_);

    // The chunk size is a fixed text, while the other two follow the memory. For a memory value of
    // 268435456 the shift by 14 gives a minimum of 16384 and the shift by 13 a maximum of 32768.
    // The maximum is thus twice the minimum, or one more where the shift drops a bit.
    txtChunk->setText(QStringLiteral("512"));
    txtMinCache->setText(QString::number(memory >> 14));
    txtMaxCache->setText(QString::number(memory >> 13));

    // Must be set before the listing, which reads the member. If it is empty, the list holds the
    // login programs alone.
    startupFolder_ =
        services_.readRegistryString(RegistryNames::shellFoldersKey, RegistryNames::startup);
    listStartupFolder();
}

// Files fill the first rows and login programs follow without a gap. With 3 files and 2 programs,
// rows 0 to 2 are files and rows 3 and 4 are programs. deleteStartupItem depends on this order, so
// the list must not be sorted or added to elsewhere.
void SystemTuningPage::listStartupFolder() {
    FileListBox1->clear();
    const QList<StartupFile> files = startupFiles(startupFolder_);
    for (const StartupFile& file : files) {
        FileListBox1->addItem(file.shown);
        const int row = FileListBox1->count() - 1;
        FileListBox1->setImageIndex(row, isProgram(file.info) ? ProgramImage : DocumentImage);
        // The file a row stands for, which Delete deletes.
        FileListBox1->setFreeText(row, file.info.fileName());
        // A row that already shows its file name needs no hint. Otherwise the tooltip and the
        // spoken description tell which file is behind the name.
        if (file.shown != file.info.fileName()) {
            QListWidgetItem* item = FileListBox1->item(row);
            item->setToolTip(file.info.fileName());
            item->setData(Qt::AccessibleDescriptionRole, file.info.fileName());
        }
    }
    loginPrograms_ = services_.loginPrograms();
    for (const WindowsServices::LoginProgram& program : loginPrograms_) {
        FileListBox1->addItem(program.name);
        const int row = FileListBox1->count() - 1;
        FileListBox1->setImageIndex(row, ProgramImage);
        // Both texts go into one arg call, which replaces the markers in a single pass. With two
        // chained calls, a "%2" inside the command itself would be taken for a marker.
        const QString started = tr("%1, started by %2").arg(program.command, program.key);
        FileListBox1->item(row)->setToolTip(started);
        FileListBox1->item(row)->setData(Qt::AccessibleDescriptionRole, started);
    }
    startupFileCount_ = int(files.size());
}

void SystemTuningPage::runScandisk() {
    services_.runCommand(QStringLiteral("Scandiskw"), WindowMode::Maximized);
}

void SystemTuningPage::runDefrag() {
    services_.runCommand(QStringLiteral("Defrag"), WindowMode::Normal);
}

void SystemTuningPage::restoreReadCacheValues() {
    // Uses the figures of the last readSystemSettings, not of the file as it is now, and leaves
    // the startup list alone.
    seChunk->setValue(readChunk_);
    seMaxCache->setValue(readMaxCache_);
    seMinCache->setValue(readMinCache_);
}

void SystemTuningPage::deleteStartupItem() {
    // Without a selection nothing happens, and of several selected rows only the first is handled.
    const QList<QListWidgetItem*> selected = FileListBox1->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = FileListBox1->row(selected.first());
    const QString file = folderJoin(startupFolder_, FileListBox1->freeText(row));
    // This test must come first, since a login program's row was given no file name and file means
    // nothing for it. With 3 files, row 4 is the program at position 1.
    if (row >= startupFileCount_)
        services_.removeLoginProgram(loginPrograms_.at(row - startupFileCount_));
    // The starter's entry goes with the shell line it armed, or the starter
    // would start the game when next opened.
    else if (AutostartEntry::isOwnEntry(file))
        ArmedStart::disarm(services_.windowsDirectory());
    else
        services_.deleteFile(file);
    // Lists again after each kind of removal, so that the rows, the file count and loginPrograms_
    // agree before the next click. It also shows what is really left, in case an entry is still
    // there.
    listStartupFolder();
}

void SystemTuningPage::openSystemProperties() {
    // sysdm.cpl is the System applet of the Control Panel, whose settings include the virtual
    // memory that this tab's advice is about.
    services_.runCommand(QStringLiteral("Control sysdm.cpl"), WindowMode::Maximized);
}
