// SPDX-License-Identifier: GPL-3.0-or-later
#include "GRVTuner1.h"

#include "catalogue/catalogue_binding.h"
#include "catalogue/catalogue_pages.h"
#include "catalogue/options_catalogue.h"
#include "catalogue/options_file.h"
#include "catalogue/rasterizer_rule.h"
#include "catalogue/reset_to_defaults.h"
#include "pages/changes_dialog.h"
#include "pages/configuration_page.h"
#include "pages/default_marks.h"
#include "pages/handler_lifetime.h"
#include "pages/keyboard_page.h"
#include "pages/link_label.h"
#include "pages/misc_page.h"
#include "pages/option_search.h"
#include "pages/page_context.h"
#include "pages/sound_configuration_page.h"
#include "pages/video_configuration_page.h"
#include "presets/graphics_presets.h"
#include "system/system_tuning.h"
#include "trial/game_trial.h"

#include "profile/app_error.h"
#include "services/error_handler.h"
#include "services/paths.h"
#include "services/windows_services.h"
#include "widgets/form_helpers.h"
#include "widgets/lazy_page_stack.h"
#include "widgets/list_selection.h"
#include "widgets/rich_list_box.h"
#include "widgets/screen_reader_support.h"
#include "widgets/svg_images.h"
#include "widgets/window_gate.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace tuner {

namespace {
constexpr int clientWidth = 542;
constexpr int clientHeight = 395;
constexpr int navigationWidth = 185;
constexpr int bottomBarHeight = 35;
const int videoRow = tabPlace(OptionTab::VideoGeneral).pageRow;
const int soundRow = tabPlace(OptionTab::SoundConfiguration).pageRow;
const int keyboardRow = tabPlace(OptionTab::Keyboard).pageRow;
// A function, not a constant: a constant is made before any catalogue is installed.
QString tryDescription() {
    return frmGRV::tr("Saves as Save and exit does and starts the game; when the game ends, asks "
                      "whether to keep the settings or get the old ones back.");
}

// The image list holds eight drawings; the six pages use the first six.
QList<QIcon> navigationImages() {
    QList<QIcon> images;
    for (const char* name :
         {"configuration", "system", "video", "sound", "keyboard", "misc", "presets", "about"})
        images.append(svgIcon(QStringLiteral(":/tuner/icons/nav_%1.svg").arg(QLatin1String(name))));
    return images;
}
} // namespace

template <typename Handler> auto frmGRV::guard(Handler handler) {
    return guarded(services_, handler);
}

frmGRV::frmGRV(WindowsServices& services, PresetWindowRunner runPresetWindow, QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , runPresetWindow_(std::move(runPresetWindow)) {
    // No screen reader knows of the window before it shows; it learns of
    // every control then, so telling it of each one as it is made is waste.
    const QuietWhileMaking quiet;
    setObjectName(QStringLiteral("frmGRV"));
    setWindowTitle(tr("Gravenmoor Game Options & Tweaks - v.0.6 - ") +
                   tr("by the Gravenmoor tools team"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(svgWindowIcon(QStringLiteral(":/tuner/icons/grvtuner.svg")));
    setFormFont(*this, QStringLiteral("Arial"), 13);
    setFixedSize(clientWidth, clientHeight);

    buildNavigation();
    buildPages();
    buildBottomBar();
    buildStatusLine();
    makeTrial();
    connectHandlers();
    marks_ = new DefaultMarks(*this, saveView_);
    search_ = new OptionSearch(services_, *this, *lstOptions, *Notebook1);
    // Should the load fail half-way, closing still asks about what it changed.
    saveView_.rememberBaseline();

    centreOnScreen(*this);
    askBeforeSessionEnds(*this, [this](const std::function<bool()>& mayAskUser) {
        return sessionMayEnd(mayAskUser);
    });
}

frmGRV::~frmGRV() {
    disconnectChildren(*this);
}

void frmGRV::buildNavigation() {
    lstOptions = new RichListBox(this);
    lstOptions->setObjectName(QStringLiteral("lstOptions"));
    lstOptions->setAccessibleName(tr("Options pages"));
    lstOptions->setGeometry(0, 0, navigationWidth, clientHeight);
    lstOptions->setItemHeight(44);
    lstOptions->setImages(navigationImages(), QSize(44, 44));
    lstOptions->setSelectionColor(QColor(0, 64, 128));
    lstOptions->addItems({tr("Configuration"), tr("System optimizations"),
                          tr("Video configuration"), tr("Sound configuration"), tr("Keyboard"),
                          tr("Misc")});
    lstOptions->setAfterDraw(
        [](QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) {
            // The separator sits on the row's last pixel line, inside the row.
            painter->save();
            painter->setPen(QPen(Qt::black, 1));
            const QRect& r = option.rect;
            painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            painter->restore();
        });
}

void frmGRV::buildPages() {
    Notebook1 = new LazyPageStack(*lstOptions, this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    setSpokenRole(*Notebook1, SpokenRole::Group);
    Notebook1->setGeometry(navigationWidth, 0, clientWidth - navigationWidth,
                           clientHeight - bottomBarHeight);
    // Until its page is made, each option's value is held without a control,
    // so loads, saves, the presets and the close question reach every one.
    new CatalogueBinding(*this, CatalogueBinding::Controls::Later);
    configuration_ = new ConfigurationPage(Notebook1);
    Notebook1->addPage(configuration_);
    // The pages between are made when first chosen: the system page reads its
    // figures then (once in place, for a box it may raise is heard), the
    // others take the values held for their options.
    Notebook1->addLazyPage([this] { return makeSystemPage(); },
                           [this](QWidget&) { systemTuning_->readSystemSettings(); });
    Notebook1->addLazyPage([this] { return makeVideoPage(); });
    Notebook1->addLazyPage([this] { return makeSoundPage(); });
    Notebook1->addLazyPage([this] { return makeKeyboardPage(); });
    misc_ = new MiscPage(Notebook1);
    Notebook1->addPage(misc_);
}

PageContext frmGRV::pageContext() {
    return {services_, gate_, saveView_, *this, [this](const std::vector<OptionTab>& tabs) {
                resetClick(tabs);
            }};
}

QWidget* frmGRV::makeSystemPage() {
    auto* page = new QWidget(Notebook1);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    systemTuning_ = new SystemTuningPage(services_, gate_, page);
    layout->addWidget(systemTuning_);
    return page;
}

QWidget* frmGRV::makeVideoPage() {
    video_ = new VideoConfigurationPage(
        pageContext(), runPresetWindow_, [this] { cmbRasterizerChange(); },
        *configuration_->Label59, Notebook1);
    video_->bind();
    // activated is the user's choice (mouse, keys, wheel) and also a click on
    // the chosen item; a load's setCurrentIndex does not fire it.
    connect(video_->cmbRasterizer, &QComboBox::activated, this,
            guard([this] { cmbRasterizerChange(); }));
    enableTextureBoxes();
    return video_;
}

QWidget* frmGRV::makeSoundPage() {
    sound_ = new SoundConfigurationPage(pageContext(), Notebook1);
    sound_->bind();
    return sound_;
}

QWidget* frmGRV::makeKeyboardPage() {
    keyboard_ = new KeyboardPage(
        pageContext(), [this] { return gameFolder(); }, Notebook1);
    keyboard_->bind();
    return keyboard_;
}

QString frmGRV::gameFolder() const {
    return configuration_->txtPath->text();
}

void frmGRV::buildBottomBar() {
    auto* bar = new QWidget(this);
    bar->setGeometry(navigationWidth, clientHeight - bottomBarHeight, clientWidth - navigationWidth,
                     bottomBarHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(3, 4, 3, 6);
    row->setSpacing(3);
    Button1 = new QPushButton(tr("Save and exit"), bar);
    Button1->setObjectName(QStringLiteral("Button1"));
    btnChanges = new QPushButton(tr("Changes\u2026"), bar);
    btnChanges->setObjectName(QStringLiteral("btnChanges"));
    btnChanges->setAccessibleDescription(tr("Lists what a save would change in options.ini."));
    btnTry = new QPushButton(tr("Try in game"), bar);
    btnTry->setObjectName(QStringLiteral("btnTry"));
    btnTry->setAccessibleDescription(tryDescription());
    Button2 = new QPushButton(tr("Exit"), bar);
    Button2->setObjectName(QStringLiteral("Button2"));
    SpeedButton7 = makeSpeedButton(QStringLiteral("SpeedButton7"), tr("Help"), tr("Help"),
                                   svgIcon(QStringLiteral(":/tuner/icons/help.svg")), bar);
    row->addWidget(Button1);
    row->addWidget(btnChanges);
    row->addWidget(btnTry);
    row->addWidget(Button2);
    row->addStretch();
    row->addWidget(SpeedButton7);
    // Four captions and Help share the bar under the pages; the style's
    // 80-pixel floor for a push button would push them out of it, so each
    // may shrink to what its caption needs, and they stand a little closer.
    for (QPushButton* button : {Button1, btnChanges, btnTry, Button2})
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 10);
}

void frmGRV::connectHandlers() {
    connect(lstOptions, &QListWidget::currentRowChanged, this,
            guard([this] { lstOptionsClick(); }));
    connect(lstOptions->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            guard([this] { lstOptionsSelectionChange(); }));
    connect(Button1, &QPushButton::clicked, this, gate_.wrap([this] { Button1Click(); }));
    connect(btnChanges, &QPushButton::clicked, this, gate_.wrap([this] { btnChangesClick(); }));
    connect(btnTry, &QPushButton::clicked, this, gate_.wrap([this] { btnTryClick(); }));
    // Exit closes, and closing goes through the gate.
    connect(Button2, &QPushButton::clicked, this, guard([this] { Button2Click(); }));
    const ConfigurationPage& page = *configuration_;
    connect(page.SpeedButton1, &QToolButton::clicked, this,
            gate_.wrap([this] { SpeedButton1Click(); }));
    connect(page.txtPath, &QLineEdit::editingFinished, this, gate_.wrap([this] { txtPathExit(); }));
    connect(page.chooseInstallButton, &QToolButton::clicked, this,
            gate_.wrap([this] { chooseInstallClick(); }));
    connect(page.SpeedButton2, &QToolButton::clicked, this,
            gate_.wrap([this] { SpeedButton2Click(); }));
    connect(SpeedButton7, &QToolButton::clicked, this, gate_.wrap([this] { SpeedButton7Click(); }));
    connect(page.Label22, &LinkLabel::clicked, this,
            gate_.wrap([this, label = page.Label22] { webLabelClick(label); }));
    for (LinkLabel* mail : {page.Label59, misc_->Label60})
        connect(mail, &LinkLabel::clicked, this,
                gate_.wrap([this, mail] { mailLabelClick(mail); }));
}

void frmGRV::FormCreate() {
    configuration_->txtPath->setText(gameFolderFromRegistry(services_));
    Notebook1->setCurrentIndex(0);
    lstOptions->setCurrentRow(0);
    for (int row = 0; row < lstOptions->count(); ++row)
        lstOptions->setImageIndex(row, row);

    loadFromFolderField(MissingOptions::LoadDefaults);
}

void frmGRV::loadFromFolderField(MissingOptions missing) {
    const QString folder = gameFolder();
    QLabel* Label54 = configuration_->Label54;
    QLabel* lblNewOptions = configuration_->lblNewOptions;
    Label54->setVisible(false);
    tidyAfterKilledOptionsSaves(services_, folder, *this);
    const bool loaded = document_.load(folder, [&] {
        return loadOptions(
            folder, *this, [this] { cmbRasterizerChange(); }, missing);
    });
    Label54->setVisible(!loaded);
    // A save makes the file only in a folder that is there.
    lblNewOptions->setVisible(!loaded && QFileInfo(folderJoin(folder, QString())).isDir());
    lblNewOptions->setText(tr("No options.ini here yet: the game's defaults are "
                              "shown, and Save and exit creates the file with them "
                              "and your changes."));
    lblStatus->clear();
    // Without a file and its defaults, the options shown stay, and edits
    // made before still count as changes.
    if (loaded || missing == MissingOptions::LoadDefaults)
        saveView_.rememberBaseline(fileTexts(document_.knownPath()));
    trial_->lookForRecord(folder);
}

void frmGRV::lstOptionsClick() {
    Notebook1->showPage(lstOptions->currentRow());
    // A screen reader names the page the focus goes into by its list item.
    if (const QListWidgetItem* shown = lstOptions->currentItem())
        Notebook1->setAccessibleName(shown->text());
}

void frmGRV::lstOptionsSelectionChange() {
    makeSelectedRowCurrent(*lstOptions);
    keepCurrentRowSelected(*lstOptions);
}

void frmGRV::cmbRasterizerChange() {
    const QStringList rasterizer = saveView_.shown(rasterizerIndex());
    textureRule_ = rasterizerEffect(rasterizerPosition(rasterizer));
    enableTextureBoxes();
    for (const auto& [box, texts] : rasterizerSettings(rasterizer))
        saveView_.apply(box, texts);
}

// Until the rule first runs, the boxes are enabled as made.
void frmGRV::enableTextureBoxes() {
    if (!video_ || !textureRule_)
        return;
    video_->chkUse16bit->setEnabled(textureRule_->use16bitEnabled);
    video_->chkCompressed->setEnabled(textureRule_->compressedEnabled);
}

int frmGRV::rasterizerIndex() {
    return requireCatalogueEntry(QStringLiteral("cmbRasterizer")).number - 1;
}

GraphicsPresets& frmGRV::graphicsPresets() const {
    if (!video_)
        throw AppError(QStringLiteral("The presets are made with the Video configuration page"));
    return video_->presets();
}

bool frmGRV::saveAsked() {
    const QString folder = gameFolder();
    const QString options = OptionsDocument::pathIn(folder);
    if (const std::optional<QString> refusal = document_.refusal(folder))
        throw AppError(*refusal);
    // Nothing to change: options.ini and its backup stay as they are.
    if (const std::optional<QByteArray> bytes = optionsBytes(folder);
        bytes && changesAgainstFile(saveView_, options).empty()) {
        document_.saved(folder, bytes, false);
        saveView_.rememberBaseline();
        tellSaved(tr("Nothing to save: options.ini holds these options."));
        return true;
    }
    if (!services_.maySaveWhileGameRuns(this, folder))
        return false;
    if (document_.changedOnDisk(folder)) {
        switch (services_.confirm(this,
                                  tr("options.ini was changed by another program since "
                                     "it was loaded. Save your settings over it?"),
                                  ConfirmButtons::YesNoCancel, DefaultButton::Spares)) {
        case Answer::Yes:
            break;
        case Answer::No:
            loadFromFolderField(MissingOptions::LoadDefaults);
            tellSaved(tr("Nothing saved: options.ini was loaded again as the other "
                         "program left it, and the changes made here are gone."));
            return false;
        default:
            return false;
        }
    }
    const bool created = !QFileInfo(options).isFile();
    // The backup is the file as it was before this session's first save into it.
    document_.saved(folder, saveOptions(services_, folder, *this, document_.backupFor(folder)),
                    true);
    saveView_.rememberBaseline();
    // The folder holds the file now.
    configuration_->Label54->setVisible(false);
    configuration_->lblNewOptions->setVisible(false);
    const QString time = QLocale().toString(QTime::currentTime(), QLocale::ShortFormat);
    tellSaved(created ? tr("options.ini created at %1.").arg(time) : tr("Saved at %1.").arg(time));
    return true;
}

void frmGRV::buildStatusLine() {
    // Under the page list, in the room its six rows leave: the window's size is fixed.
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // Tall enough for what a try in the game tells; a save's line sits at its foot.
    lblStatus->setGeometry(6, clientHeight - 103, navigationWidth - 12, 97);
    lblStatus->raise();
    // What it says holds until an option changes.
    saveView_.whenMade(
        this, [this](int index) { saveView_.follow(index, this, [this] { lblStatus->clear(); }); });
}

void frmGRV::tellSaved(const QString& what) {
    lblStatus->setText(what);
    // After a question, once the reader is back in the window.
    announceWhenBack(*lblStatus, what);
}

// Qt sends no second close event while this one runs, so the question is
// never asked twice (the session ending, a screen reader pressing Exit).
CloseQuestion frmGRV::closeQuestion() {
    return {tr("Save the changes to options.ini?"),
            [this] { return saveView_.differsFromBaseline(); }, [this] { return saveAsked(); },
            [this] {
                return trial_->mayClose();
            }};
}

bool frmGRV::FormCloseQuery() {
    return mayClose(gate_, services_, *this, closeQuestion());
}

bool frmGRV::sessionMayEnd(const std::function<bool()>& mayAskUser) {
    return maySessionEnd(gate_, services_, *this, closeQuestion(), mayAskUser);
}

void frmGRV::closeEvent(QCloseEvent* event) {
    event->setAccepted(FormCloseQuery());
}

void frmGRV::browseGameFolder() {
    if (const auto folder = services_.selectDirectory(this, tr("Browse"))) {
        configuration_->txtPath->setText(*folder);
        if (!document_.holdsFile())
            loadFromFolderField(MissingOptions::LoadNothing);
    }
}

void frmGRV::chooseInstallClick() {
    if (services_.gameSearch(SearchReach::Everywhere).installs.isEmpty()) {
        services_.showMessage(this, services_.noInstallFound());
        return;
    }
    const std::optional<GameInstall> install =
        pickGameInstall(services_, runInstallChooser_, this, gameFolder());
    if (!install)
        return;
    const bool other = QDir::cleanPath(install->gameFolder) != QDir::cleanPath(gameFolder());
    if (other && saveView_.differsFromBaseline()) {
        switch (services_.confirm(this,
                                  tr("Save the changes to options.ini before switching "
                                     "to the install in %1?")
                                      .arg(install->gameFolder),
                                  ConfirmButtons::YesNoCancel)) {
        case Answer::Yes:
            if (!saveAsked())
                return;
            break;
        case Answer::No:
            break;
        default:
            return;
        }
    }
    services_.chooseGameInstall(*install);
    if (!other) {
        if (!document_.holdsFile())
            loadFromFolderField(MissingOptions::LoadNothing);
        return;
    }
    // The other install's own options, or its defaults: never this one's.
    configuration_->txtPath->setText(folderJoin(install->gameFolder, QString()));
    loadFromFolderField(MissingOptions::LoadDefaults);
}

void frmGRV::txtPathExit() {
    if (!document_.holdsFile())
        loadFromFolderField(MissingOptions::LoadNothing);
}

void frmGRV::backUpOptions() {
    const QString folder = gameFolder();
    if (const std::optional<QString> name = backUpOptionsDated(folder))
        services_.showMessage(this, tr("options.ini was backed up as %1.").arg(*name));
    else
        services_.showMessage(
            this,
            tr("There is no options.ini in %1 to back up.").arg(folderJoin(folder, QString())));
}

void frmGRV::showHelp() {
    const QString page = services_.programFolder() + QStringLiteral("GRVTunerHelp.htm");
    if (!services_.openDocument(this, page))
        throw helpPageNotShown(page);
}

void frmGRV::webLabelClick(const LinkLabel* label) {
    if (!services_.runCommand(QStringLiteral("start ") + label->text(), WindowMode::Hidden))
        throw AppError(tr("No web browser could be started to open %1.").arg(label->text()));
}

void frmGRV::mailLabelClick(const LinkLabel* label) {
    if (!services_.runCommand(QStringLiteral("start mailto:") + label->text(), WindowMode::Hidden))
        throw AppError(tr("No mail program could be started to write to %1.").arg(label->text()));
}

void frmGRV::resetClick(const std::vector<OptionTab>& tabs) {
    const auto changed = resetToDefaults(*this, tabs, [this] { cmbRasterizerChange(); });
    // Nothing else tells a screen reader: the values change out of its sight.
    announce(*this, resetSummary(*this, changed));
}

void frmGRV::btnChangesClick() {
    if (!changes_) {
        changes_ = new ChangesDialog(
            services_, saveView_,
            [this] { return folderJoin(gameFolder(), QStringLiteral("options.ini")); },
            [this] { cmbRasterizerChange(); },
            // An option of a page not made yet changes unheard.
            [this] { lblStatus->clear(); }, this);
    }
    if (changes_->isVisible())
        return;
    changes_->refresh();
    centreOnScreen(*changes_);
    openHoldingGate(*changes_, gate_);
    changes_->findChild<QWidget*>(QStringLiteral("lstChanges"))->setFocus();
}

void frmGRV::makeTrial() {
    TrialWindow window;
    window.save = [this] {
        return saveAsked();
    };
    window.reload = [this] {
        loadFromFolderField(MissingOptions::LoadDefaults);
    };
    // What the window shows differs from the file again, and closing asks.
    window.unsaved = [this](const std::optional<QByteArray>& file) {
        document_.knowBytes(file);
        saveView_.rememberBaseline(fileTexts(document_.knownPath()));
    };
    window.hold = [this](bool held) {
        holdForTrial(held);
    };
    window.tell = [this](const QString& text) {
        tellTrial(text);
    };
    trial_ = new GameTrial(services_, gate_, *this, std::move(window));
}

void frmGRV::btnTryClick() {
    trial_->tryInGame(gameFolder());
}

// Held while the game runs: the options, the folder, the save and the list
// of changes. Exit (which asks first), Help and "Try in game" (which says
// why it will not try again) stay.
void frmGRV::holdForTrial(bool held) {
    for (QWidget* control : {static_cast<QWidget*>(lstOptions), static_cast<QWidget*>(Notebook1),
                             static_cast<QWidget*>(Button1), static_cast<QWidget*>(btnChanges)})
        control->setEnabled(!held);
    for (const char* name : {"txtFind", "lstFound"})
        if (auto* search = findChild<QWidget*>(QLatin1String(name)))
            search->setEnabled(!held);
}

void frmGRV::tellTrial(const QString& text) {
    lblStatus->setText(text);
    announce(*lblStatus, text);
    // Whoever comes back to the button while the game runs hears that it runs.
    btnTry->setAccessibleDescription(trial_->gameRuns() ? text : tryDescription());
}

} // namespace tuner
