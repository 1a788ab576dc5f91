// SPDX-License-Identifier: GPL-3.0-or-later
#include "GRVLaunch1.h"

#include "reboot_refusal.h"
#include "start_role.h"
#include "starter_stores.h"

#include "profile/app_error.h"
#include "profile/profile_file.h"
#include "services/armed_start.h"
#include "services/autostart_entry.h"
#include "services/error_handler.h"
#include "services/paths.h"
#include "services/windows_services.h"
#include "services/wine_prefix.h"
#include "widgets/etched_line.h"
#include "widgets/form_helpers.h"
#include "widgets/screen_reader_support.h"
#include "widgets/svg_images.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace launch {

namespace {

// Builds the starter's small fixed-size dialog and arms the game to start at the next login.
// create takes over the folder and decides whether the start button is on; chooseGameFolder
// replaces the folder and stores it in the settings. armGameStart checks the game, writes the
// start both to system.ini and to the autostart, undoes an earlier install's start, offers a
// reboot and ends the program. These steps share folder_ and the state of BitBtn1, and
// mentionStart has to run after either changes, to keep the spoken descriptions true.
QLabel* captionLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Kept apart from the text because Image1 swaps its text for a pixmap; this name is then what
    // a screen reader has to go by.
    label->setAccessibleName(text);
    return label;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAccessibleName(text);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}
} // namespace

Form1::Form1(WindowsServices& services, SettingsStore& settings, ProfileFile& systemIni,
             QWidget* parent)
    : QDialog(parent)
    , services_(services)
    , settings_(settings)
    , systemIni_(systemIni)
    , gate_(services) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Gravenmoor Starter"));
    // CustomizeWindowHint switches the default decorations off, so the window gets only those
    // listed here: a title, a system menu and a close button, with nothing to minimise or maximise
    // it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(svgWindowIcon(QStringLiteral(":/launch/icons/grvlaunch.svg")));
    // Has to come before buildControls, which derives the bold title font from the dialog's own
    // font.
    setFormFont(*this, QStringLiteral("Arial"), 12);
    buildControls();
    // Sized before it is centred, so that the position is worked out from the final size.
    setFixedSize(290, 121);
    centreOnScreen(*this);

    connect(BitBtn1, &QPushButton::clicked, this, gate_.wrap([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, gate_.wrap([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, gate_.wrap([this] { BitBtn3Click(); }));
}

// The controls are children of the dialog, which deletes them. The inner layouts are handed to the
// outer one, which is installed on the dialog by its constructor.
void Form1::buildControls() {
    Image1 = captionLabel(QStringLiteral("Image1"), tr("Gravenmoor Starter icon"), this);
    Image1->setPixmap(svgPixmap(QStringLiteral(":/launch/icons/grvlaunch.svg"), QSize(41, 41)));
    Image1->setFixedSize(41, 41);

    Label1 = captionLabel(QStringLiteral("Label1"), tr("Gravenmoor Starter "), this);
    QFont titleFont = font();
    titleFont.setBold(true);
    Label1->setFont(titleFont);
    // Changes a copy of the label's palette and sets it on this label alone, so the other texts
    // keep their colours.
    QPalette titlePalette = Label1->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label1->setPalette(titlePalette);
    Label2 = captionLabel(QStringLiteral("Label2"), tr("Gravenmoor tools, free for every player."),
                          this);
    Label3 = captionLabel(QStringLiteral("Label3"), AutostartEntry::changeNotice(), this);

    Bevel1 = new EtchedLine(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));

    BitBtn1 = button(QStringLiteral("BitBtn1"), tr("Start Gravenmoor"), this);
    BitBtn1->setDefault(true);
    // Off until FormCreate has the folder and a finished start, so an error before that point
    // leaves the game impossible to arm.
    BitBtn1->setEnabled(false);
    BitBtn2 = button(QStringLiteral("BitBtn2"), tr("Set GRV folder"), this);
    BitBtn3 = button(QStringLiteral("BitBtn3"), tr("Help"), this);
    BitBtn3->setIcon(svgIcon(QStringLiteral(":/launch/icons/help.svg")));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(Label1);
    texts->addWidget(Label2);
    texts->addWidget(Label3);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    // Shared out by stretch alone: the captions' own widths would overflow 290 pixels.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The stretches equal the widths in pixels: 290 less two margins of 6 and two gaps of 4 leaves
    // 270, which is 112 + 96 + 62. A change to the window width, margins or spacing needs new
    // numbers here to keep that.
    buttons->addWidget(BitBtn1, 112);
    buttons->addWidget(BitBtn2, 96);
    buttons->addWidget(BitBtn3, 62);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(5);
    layout->addLayout(top);
    layout->addWidget(Bevel1);
    layout->addLayout(buttons);

    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
}

// The Windows folder is taken from where system.ini lies, and the Wine prefix from that folder, so
// the three parts of the place fit together.
AutostartEntry::ArmedPlace Form1::placeToArm() {
    const QString windows = QFileInfo(systemIni_.path()).absolutePath();
    // An empty folder stays empty for checkGameThere to refuse. Any other is made absolute and
    // tidied ("/games/./grv/" becomes "/games/grv"), because a login need not share this program's
    // current directory.
    const QString game =
        folder_.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder_).absoluteFilePath());
    return {windows, winePrefixOf(windows), game};
}

void Form1::create(const StartRole& start) {
    runGuarded(services_, [this, &start] { FormCreate(start); });
}

void Form1::FormCreate(const StartRole& start) {
    folder_ = start.folderText();
    // Both conditions count: with a folder but an unfinished start the button stays off, which is
    // the last case in mentionStart. That call follows because it reads the button's state.
    BitBtn1->setEnabled(start.finished() && !folder_.isEmpty());
    mentionStart();
}

// Whatever the install, and on or off, the button tells what it does at the
// next login. A disabled button takes no focus, so a screen reader never
// meets it: the button the focus starts on tells why it is off.
void Form1::mentionStart() {
    const QString game = folderJoin(folder_, QStringLiteral("gm.exe"));
    QString starts;
    QString why;
    // The last case also arises when a folder is chosen while the button is off, since
    // chooseGameFolder does not turn it on.
    if (BitBtn1->isEnabled()) {
        starts = tr("Starts %1 at the next login").arg(game);
    } else if (folder_.isEmpty()) {
        starts = tr("Starts Gravenmoor at the next login once the GRV folder is set");
        why = tr("Start Gravenmoor is off: set the GRV folder first.");
    } else {
        starts = tr("Starts %1 at the next login once the starter is opened again").arg(game);
        why = tr("Start Gravenmoor is off until GRVLaunch is started again.");
    }
    BitBtn1->setToolTip(starts);
    BitBtn1->setAccessibleDescription(starts);
    // With BitBtn1 on, the reason is empty, which clears one set by an earlier call.
    BitBtn2->setAccessibleDescription(why);
}

// Raises instead of returning a result, so that armGameStart stops before its first write. A
// folder named gm.exe does not count as the game.
void Form1::checkGameThere(const QString& gameFolder) {
    if (!QFileInfo(folderJoin(gameFolder, QStringLiteral("gm.exe"))).isFile())
        throw AppError(tr("There is no gm.exe in %1: nothing was armed. Choose the "
                          "game's folder with \"Set GRV folder\", then open the "
                          "starter again.")
                           .arg(gameFolder.isEmpty() ? QStringLiteral("/") : gameFolder));
}

void Form1::disarmElsewhere(const std::optional<AutostartEntry::ArmedPlace>& before,
                            const QString& armedBefore, const QString& windowsNow) {
    // Nothing is undone when no earlier start is known or when it was in the same Windows folder:
    // there the new shell line has already replaced the old one, and putting the normal shell back
    // would disarm the new start. Absolute paths are compared, so a relative spelling of the same
    // folder still matches.
    if (!before || armedBefore.isEmpty() ||
        QFileInfo(before->windowsFolder).absoluteFilePath() ==
            QFileInfo(windowsNow).absoluteFilePath())
        return;
    const QString path = ArmedStart::systemIniIn(before->windowsFolder);
    // The earlier install may have been removed since; there is then no shell line left to put
    // back.
    if (!QFileInfo(path).isFile())
        return;
    // The new start is armed already: a failure here is told, and the
    // question still comes.
    try {
        ProfileFile earlier(path);
        ArmedStart::putNormalShellBack(earlier, armedBefore);
    } catch (const AppError& error) {
        reportError(services_, error.message());
    }
}

void Form1::armGameStart() {
    const QString program = services_.ownExecutablePath();
    const AutostartEntry::ArmedPlace place = placeToArm();
    // Refused before anything is written: nothing is armed.
    AutostartEntry::checkProgram(program);
    checkGameThere(place.gameFolder);
    // One start armed at a time: another install's is undone once this one is armed.
    const std::optional<AutostartEntry::ArmedPlace> before = AutostartEntry::armedPlace();
    // Both have to be read before AutostartEntry::write records the new start. Read later, they
    // would describe this install, and the earlier one could no longer be found.
    const QString armedBefore = AutostartEntry::armedProgram();
    // The line as it was before arming, kept for the way back if the autostart entry cannot be
    // written.
    const std::optional<QString> previous = ArmedStart::shellLine(systemIni_);
    ArmedStart::writeShell(systemIni_, program);
    // Nothing reads system.ini at a Linux login: the desktop session's
    // autostart runs the starter instead. Armed both ways, or not at all.
    try {
        AutostartEntry::write(program, place);
    } catch (const AppError&) {
        ArmedStart::putShellLineBack(systemIni_, previous);
        // Raised again to skip all that follows: the earlier install's start stays armed, no
        // reboot is offered and the starter stays open.
        throw;
    }
    // Only after both writes have succeeded, so a failed attempt never costs the user the start
    // that was armed before.
    disarmElsewhere(before, armedBefore, place.windowsFolder);
    // The question says nothing of what was done; a screen reader reads the
    // notice before it.
    announce(*this, tr("Armed: %1 starts at the next login.")
                        .arg(folderJoin(place.gameFolder, QStringLiteral("gm.exe"))));
    if (services_.confirm(this, tr("Reboot now ?"), ConfirmButtons::YesNo, DefaultButton::Spares) ==
        Answer::Yes) {
        // Reported before the end is asked for, which would close the box.
        if (const std::optional<QString> refusal = services_.reboot())
            reportError(services_, rebootRefusedMessage(*refusal));
    }
    // Reached after a yes, a no and a refused reboot alike; the start stays armed in each case.
    services_.terminate();
}

void Form1::chooseGameFolder() {
    const std::optional<QString> chosen =
        services_.selectDirectory(this, tr("Select GRV Folder"), pickerFolder());
    // Cancelling changes nothing: folder, setting and descriptions stay as they were.
    if (!chosen)
        return;
    // The short form is what is shown, stored and later armed, not the path as picked.
    folder_ = services_.shortPathName(*chosen);
    services_.showMessage(this, folder_);
    settings_.WriteString(StarterStores::folderSection, StarterStores::folderValue, folder_);
    // BitBtn1 keeps its state here. If it is on, the next click already arms the new folder, as
    // placeToArm reads folder_; if it is off, it waits for the starter to be opened again.
    mentionStart();
}

QString Form1::pickerFolder() {
    if (!folder_.isEmpty() && QFileInfo(folder_).isDir())
        return folder_;
    const QString prefix = winePrefixOf(QFileInfo(systemIni_.path()).absolutePath());
    return prefix.isEmpty() ? QString() : folderJoin(prefix, QStringLiteral("drive_c"));
}

void Form1::showHelp() {
    // The file name is appended without a separator, so programFolder() has to end with one.
    const QString page = services_.programFolder() + QStringLiteral("GRVLaunchHelp.htm");
    if (!services_.runCommand(QStringLiteral("start ") + page, WindowMode::Normal))
        throw helpPageNotShown(page);
}

} // namespace launch
