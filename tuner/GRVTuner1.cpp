// SPDX-License-Identifier: GPL-3.0-or-later
#include "GRVTuner1.h"

#include "catalogue/catalogue_binding.h"
#include "catalogue/catalogue_pages.h"
#include "catalogue/options_catalogue.h"
#include "catalogue/options_file.h"
#include "catalogue/rasterizer_rule.h"
#include "catalogue/reset_to_defaults.h"
#include "pages/changes_dialog.h"
#include "pages/default_marks.h"
#include "pages/handler_lifetime.h"
#include "pages/keymap_choice.h"
#include "pages/link_label.h"
#include "pages/option_search.h"
#include "presets/graphics_presets.h"
#include "system/system_tuning.h"
#include "trial/game_trial.h"

#include "profile/app_error.h"
#include "services/error_handler.h"
#include "services/paths.h"
#include "services/windows_services.h"
#include "widgets/button_tabs.h"
#include "widgets/form_helpers.h"
#include "widgets/list_selection.h"
#include "widgets/range_slider.h"
#include "widgets/rich_list_box.h"
#include "widgets/screen_reader_support.h"
#include "widgets/svg_images.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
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
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QTime>
#include <QToolButton>
#include <utility>

namespace tuner {

namespace {
constexpr int clientWidth = 542;
constexpr int clientHeight = 395;
constexpr int navigationWidth = 185;
constexpr int bottomBarHeight = 35;
constexpr int systemPage = 1;
const std::vector<OptionTab> videoTabs = {OptionTab::VideoGeneral, OptionTab::VideoEngine,
                                          OptionTab::VideoLighting, OptionTab::VideoCaches,
                                          OptionTab::VideoOther};
const std::vector<OptionTab> soundTabs = {OptionTab::SoundConfiguration, OptionTab::SoundCache,
                                          OptionTab::SoundConversation};
const int videoRow = tabPlace(OptionTab::VideoGeneral).pageRow;
const int soundRow = tabPlace(OptionTab::SoundConfiguration).pageRow;
const int keyboardRow = tabPlace(OptionTab::Keyboard).pageRow;
const QString tryDescription =
    QStringLiteral("Saves as Save and exit does and starts the game; when the game ends, asks "
                   "whether to keep the settings or get the old ones back.");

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
    setWindowTitle(QStringLiteral("Gravenmoor Game Options & Tweaks - v.0.6 - ") +
                   QStringLiteral("by the Gravenmoor tools team"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(svgWindowIcon(QStringLiteral(":/tuner/icons/grvtuner.svg")));
    setFormFont(*this, QStringLiteral("Arial"), 13);
    setFixedSize(clientWidth, clientHeight);

    buildNavigation();
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    setSpokenRole(*Notebook1, SpokenRole::Group);
    Notebook1->setGeometry(navigationWidth, 0, clientWidth - navigationWidth,
                           clientHeight - bottomBarHeight);
    // Until its page is made, each option's value is held without a control,
    // so loads, saves, the presets and the close question reach every one.
    new CatalogueBinding(*this, CatalogueBinding::Controls::Later);
    Notebook1->addWidget(buildConfigurationPage());
    // The pages between are made when first chosen: the system page reads its
    // figures then, the others take the values held for their options.
    for (int page = systemPage; page <= keyboardRow; ++page)
        Notebook1->addWidget(new QWidget(Notebook1));
    Notebook1->addWidget(buildMiscPage());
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
    lstOptions->setAccessibleName(QStringLiteral("Options pages"));
    lstOptions->setGeometry(0, 0, navigationWidth, clientHeight);
    lstOptions->setItemHeight(44);
    lstOptions->setImages(navigationImages(), QSize(44, 44));
    lstOptions->setSelectionColor(QColor(0, 64, 128));
    lstOptions->addItems({QStringLiteral("Configuration"), QStringLiteral("System optimizations"),
                          QStringLiteral("Video configuration"),
                          QStringLiteral("Sound configuration"), QStringLiteral("Keyboard"),
                          QStringLiteral("Misc")});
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

void frmGRV::buildBottomBar() {
    auto* bar = new QWidget(this);
    bar->setGeometry(navigationWidth, clientHeight - bottomBarHeight, clientWidth - navigationWidth,
                     bottomBarHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(3, 4, 3, 6);
    row->setSpacing(3);
    Button1 = new QPushButton(QStringLiteral("Save and exit"), bar);
    Button1->setObjectName(QStringLiteral("Button1"));
    btnChanges = new QPushButton(QStringLiteral("Changes\u2026"), bar);
    btnChanges->setObjectName(QStringLiteral("btnChanges"));
    btnChanges->setAccessibleDescription(
        QStringLiteral("Lists what a save would change in options.ini."));
    btnTry = new QPushButton(QStringLiteral("Try in game"), bar);
    btnTry->setObjectName(QStringLiteral("btnTry"));
    btnTry->setAccessibleDescription(tryDescription);
    Button2 = new QPushButton(QStringLiteral("Exit"), bar);
    Button2->setObjectName(QStringLiteral("Button2"));
    SpeedButton7 = makeSpeedButton(QStringLiteral("SpeedButton7"), QStringLiteral("Help"),
                                   QStringLiteral("Help"),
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

// The tab buttons are made after their pages, so the focus chain would reach
// them only after every control of every tab; a keyboard user meets them first.
void frmGRV::putTabButtonsFirst(ButtonTabs* tabs) {
    // Qt places a widget after the whole focus group of the one it follows,
    // so the buttons must follow the last Tab stop before the tabs, never a
    // container of them.
    QWidget* before = lstOptions;
    for (QWidget* w = lstOptions->nextInFocusChain(); w != tabs && !tabs->isAncestorOf(w);
         w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->isAncestorOf(tabs))
            before = w;
    }
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget::setTabOrder(before, tabs->tabButton(i));
        before = tabs->tabButton(i);
    }
}

// The controls the handlers use by name, as the binding holds them.
void frmGRV::takeVideoControls() {
    const CatalogueBinding& bound = CatalogueBinding::of(*this);
    const auto entry = [](const char* control) -> const CatalogueEntry& {
        return requireCatalogueEntry(QString::fromLatin1(control));
    };
    cmbRasterizer = &bound.control<QComboBox>(entry("cmbRasterizer"));
    cmbPoofOptimization = &bound.control<QComboBox>(entry("cmbPoofOptimization"));
    chkUse16bit = &bound.control<QCheckBox>(entry("chkUse16bit"));
    chkCompressed = &bound.control<QCheckBox>(entry("chkCompressed"));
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
    connect(SpeedButton1, &QToolButton::clicked, this, gate_.wrap([this] { SpeedButton1Click(); }));
    connect(txtPath, &QLineEdit::editingFinished, this, gate_.wrap([this] { txtPathExit(); }));
    connect(chooseInstallButton, &QToolButton::clicked, this,
            gate_.wrap([this] { chooseInstallClick(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, gate_.wrap([this] { SpeedButton2Click(); }));
    connect(SpeedButton7, &QToolButton::clicked, this, gate_.wrap([this] { SpeedButton7Click(); }));
    connect(Label22, &LinkLabel::clicked, this, gate_.wrap([this] { webLabelClick(Label22); }));
    for (LinkLabel* mail : {Label59, Label60})
        connect(mail, &LinkLabel::clicked, this,
                gate_.wrap([this, mail] { mailLabelClick(mail); }));
}

void frmGRV::FormCreate() {
    txtPath->setText(gameFolderFromRegistry(services_));
    Notebook1->setCurrentIndex(0);
    lstOptions->setCurrentRow(0);
    for (int row = 0; row < lstOptions->count(); ++row)
        lstOptions->setImageIndex(row, row);

    loadFromFolderField(MissingOptions::LoadDefaults);
}

void frmGRV::loadFromFolderField(MissingOptions missing) {
    const QString folder = txtPath->text();
    Label54->setVisible(false);
    tidyAfterKilledSaves(services_, folder, *this);
    // Read before the load: a change in between is asked about at the next save.
    knownPath_ = QDir::cleanPath(folderJoin(folder, QStringLiteral("options.ini")));
    knownBytes_ = optionsBytes(folder);
    optionsLoaded_ = loadOptions(
        services_, folder, *this, [this] { cmbRasterizerChange(); }, missing);
    Label54->setVisible(!optionsLoaded_);
    // A save makes the file only in a folder that is there.
    lblNewOptions->setVisible(!optionsLoaded_ && QFileInfo(folderJoin(folder, QString())).isDir());
    lblNewOptions->setText(QStringLiteral("No options.ini here yet: the game's defaults are "
                                          "shown, and Save and exit creates the file with them "
                                          "and your changes."));
    lblStatus->clear();
    // Without a file and its defaults, the options shown stay, and edits
    // made before still count as changes.
    if (optionsLoaded_ || missing == MissingOptions::LoadDefaults)
        saveView_.rememberBaseline(fileTexts(knownPath_));
    trial_->lookForRecord(folder);
}

void frmGRV::lstOptionsClick() {
    const int row = lstOptions->currentRow();
    if (row >= 0 && size_t(row) < made_.size() && !std::exchange(made_[size_t(row)], true))
        makePage(row);
    Notebook1->setCurrentIndex(lstOptions->currentRow());
    // A screen reader names the page the focus goes into by its list item.
    if (const QListWidgetItem* shown = lstOptions->currentItem())
        Notebook1->setAccessibleName(shown->text());
}

// Made without telling a screen reader (see QuietWhileMaking), which
// learns of a page as it shows; what the system page then reads may raise a
// box, which it hears.
void frmGRV::makePage(int row) {
    {
        const QuietWhileMaking quiet;
        if (row == systemPage)
            buildPageInPlace(systemPage, buildSystemPage());
        else if (row == videoRow)
            makeVideoPage();
        else if (row == soundRow)
            makeSoundPage();
        else if (row == keyboardRow)
            makeKeyboardPage();
    }
    if (row == systemPage)
        systemTuning_->readSystemSettings();
}

// A page's options take their held values before it joins the window.
void frmGRV::placeCataloguePage(int row, QWidget* page, const std::vector<OptionTab>& tabs) {
    CatalogueBinding::of(*this).bindTabs(*page, tabs);
    buildPageInPlace(row, page);
}

void frmGRV::makeVideoPage() {
    placeCataloguePage(videoRow, buildVideoPage(), videoTabs);
    putTabButtonsFirst(videoTabs_);
    takeVideoControls();
    // activated is the user's choice (mouse, keys, wheel) and also a click on
    // the chosen item; a load's setCurrentIndex does not fire it.
    connect(cmbRasterizer, &QComboBox::activated, this, guard([this] { cmbRasterizerChange(); }));
    cmbPoofOptimization->view()->setMinimumWidth(300);
    enableTextureBoxes();
    presets_->start();
}

void frmGRV::makeSoundPage() {
    placeCataloguePage(soundRow, buildSoundPage(), soundTabs);
    putTabButtonsFirst(soundTabs_);
    for (RangeSlider* slider : {tbMaster, tbMusic, tbSpeech}) {
        connect(slider, &QSlider::valueChanged, this,
                guard([this, slider] { tbMasterChange(slider); }));
        tbMasterChange(slider);
    }
}

void frmGRV::makeKeyboardPage() {
    placeCataloguePage(keyboardRow, buildKeyboardPage(), {OptionTab::Keyboard});
    connect(SpeedButton12, &QToolButton::clicked, this,
            gate_.wrap([this] { SpeedButton12Click(); }));
    connect(SpeedButton14, &QToolButton::clicked, this,
            gate_.wrap([this] { SpeedButton14Click(); }));
}

// page takes the place of the stand-in at index, first in the Tab order after
// the navigation list as if it had been built with the window.
void frmGRV::buildPageInPlace(int index, QWidget* page) {
    QWidget* standIn = Notebook1->widget(index);
    Notebook1->insertWidget(index, page);
    Notebook1->removeWidget(standIn);
    delete standIn;
    // A widget made now joins the Tab order at its end, after the buttons
    // under the pages; the other pages' controls are hidden while it shows.
    QList<QWidget*> stops;
    for (QWidget* w = page->nextInFocusChain(); page->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            stops.append(w);
    }
    QWidget* before = lstOptions;
    for (QWidget* stop : stops) {
        QWidget::setTabOrder(before, stop);
        before = stop;
    }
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
    if (!chkUse16bit || !textureRule_)
        return;
    chkUse16bit->setEnabled(textureRule_->use16bitEnabled);
    chkCompressed->setEnabled(textureRule_->compressedEnabled);
}

int frmGRV::rasterizerIndex() {
    return requireCatalogueEntry(QStringLiteral("cmbRasterizer")).number - 1;
}

GraphicsPresets& frmGRV::graphicsPresets() const {
    if (!presets_)
        throw AppError(QStringLiteral("The presets are made with the Video configuration page"));
    return *presets_;
}

void frmGRV::tbMasterChange(RangeSlider* changed) {
    changed->setSelection(0, changed->value());
    // What a save writes: the position, or a volume of its own the slider
    // cannot reach ("150"), until the player moves it.
    const auto readOut = [](const RangeSlider* slider) {
        return savedTexts(requireCatalogueEntry(slider->objectName()), *slider).value(0);
    };
    lblMaster->setText(readOut(tbMaster));
    lblMusic->setText(readOut(tbMusic));
    lblSpeech->setText(readOut(tbSpeech));
}

bool frmGRV::saveAsked() {
    const QString folder = txtPath->text();
    const QString options = QDir::cleanPath(folderJoin(folder, QStringLiteral("options.ini")));
    if (!optionsLoaded_ && services_.fileExists(options) && options != savedInto_)
        throw AppError(QStringLiteral("%1 has not been loaded: saving now would replace its "
                                      "options with the ones shown, which are not its own. "
                                      "Choose its folder again with the button beside the folder "
                                      "field, or type it and leave the field, to load it first.")
                           .arg(options));
    // Nothing to change: options.ini and its backup stay as they are.
    if (const std::optional<QByteArray> bytes = optionsBytes(folder);
        bytes && changesAgainstFile(saveView_, options).empty()) {
        knownPath_ = options;
        knownBytes_ = bytes;
        saveView_.rememberBaseline();
        tellSaved(QStringLiteral("Nothing to save: options.ini holds these options."));
        return true;
    }
    if (!services_.maySaveWhileGameRuns(this, folder))
        return false;
    if (options == knownPath_ && optionsBytes(folder) != knownBytes_) {
        switch (services_.confirm(this,
                                  QStringLiteral("options.ini was changed by another program since "
                                                 "it was loaded. Save your settings over it?"),
                                  ConfirmButtons::YesNoCancel, DefaultButton::Spares)) {
        case Answer::Yes:
            break;
        case Answer::No:
            loadFromFolderField(MissingOptions::LoadDefaults);
            tellSaved(QStringLiteral("Nothing saved: options.ini was loaded again as the other "
                                     "program left it, and the changes made here are gone."));
            return false;
        default:
            return false;
        }
    }
    const bool created = !services_.fileExists(options);
    // The backup is the file as it was before this session's first save into it.
    const Backup backup = backedUp_.contains(options) ? Backup::Keep : Backup::Make;
    knownBytes_ = saveOptions(services_, folder, *this, backup);
    backedUp_.insert(options);
    knownPath_ = options;
    if (!optionsLoaded_)
        savedInto_ = options;
    saveView_.rememberBaseline();
    // The folder holds the file now.
    Label54->setVisible(false);
    lblNewOptions->setVisible(false);
    const QString time = QLocale().toString(QTime::currentTime(), QLocale::ShortFormat);
    tellSaved(created ? QStringLiteral("options.ini created at %1.").arg(time)
                      : QStringLiteral("Saved at %1.").arg(time));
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
bool frmGRV::FormCloseQuery() {
    if (!trial_->mayClose())
        return false;
    if (!saveView_.differsFromBaseline())
        return true;
    switch (services_.confirm(this, QStringLiteral("Save the changes to options.ini?"),
                              ConfirmButtons::YesNoCancel)) {
    case Answer::Yes:
        // A failed save raises, and the window stays open with the error shown;
        // so it does when a question about the save is answered otherwise.
        return saveAsked();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

bool frmGRV::sessionMayEnd(const std::function<bool()>& mayAskUser) {
    if (!saveView_.differsFromBaseline() || !mayAskUser())
        return true;
    bool mayEnd = false;
    gate_.run([this, &mayEnd] { mayEnd = FormCloseQuery(); });
    return mayEnd;
}

void frmGRV::closeEvent(QCloseEvent* event) {
    // Not while a modal window of this one is up: it would close under it.
    bool mayClose = false;
    gate_.run([this, &mayClose] { mayClose = FormCloseQuery(); });
    event->setAccepted(mayClose);
}

void frmGRV::browseGameFolder() {
    if (const auto folder = services_.selectDirectory(this, QStringLiteral("Browse"))) {
        txtPath->setText(*folder);
        if (!optionsLoaded_)
            loadFromFolderField(MissingOptions::LoadNothing);
    }
}

void frmGRV::chooseInstallClick() {
    if (services_.gameSearch(SearchReach::Everywhere).installs.isEmpty()) {
        services_.showMessage(this, QStringLiteral("No install of the game was found in a Wine "
                                                   "prefix. GRVTuner --find-game lists the "
                                                   "places looked at."));
        return;
    }
    const std::optional<GameInstall> install =
        pickGameInstall(services_, runInstallChooser_, this, txtPath->text());
    if (!install)
        return;
    const bool other = QDir::cleanPath(install->gameFolder) != QDir::cleanPath(txtPath->text());
    if (other && saveView_.differsFromBaseline()) {
        switch (services_.confirm(this,
                                  QStringLiteral("Save the changes to options.ini before switching "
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
        if (!optionsLoaded_)
            loadFromFolderField(MissingOptions::LoadNothing);
        return;
    }
    // The other install's own options, or its defaults: never this one's.
    txtPath->setText(folderJoin(install->gameFolder, QString()));
    loadFromFolderField(MissingOptions::LoadDefaults);
}

void frmGRV::txtPathExit() {
    if (!optionsLoaded_)
        loadFromFolderField(MissingOptions::LoadNothing);
}

void frmGRV::backUpOptions() {
    const QString folder = txtPath->text();
    const QString options = folderJoin(folder, QStringLiteral("options.ini"));
    if (!services_.fileExists(options)) {
        services_.showMessage(this, QStringLiteral("There is no options.ini in %1 to back up.")
                                        .arg(folderJoin(folder, QString())));
        return;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HHmm"));
    QString name = QStringLiteral("options_%1.bak").arg(stamp);
    for (int counter = 2; services_.fileExists(folderJoin(folder, name)); ++counter)
        name = QStringLiteral("options_%1_%2.bak").arg(stamp).arg(counter);
    const QString target = folderJoin(folder, name);
    services_.copyFileOrRaise(options, target);
    services_.showMessage(this, QStringLiteral("options.ini was backed up as %1.").arg(name));
}

void frmGRV::showHelp() {
    const QString page = services_.programFolder() + QStringLiteral("GRVTunerHelp.htm");
    if (!services_.openDocument(this, page))
        throw helpPageNotShown(page);
}

void frmGRV::chooseKeymap() {
    if (const auto file = services_.openFile(this, QStringLiteral("Keymaps|*.kmp|All files|*.*"),
                                             txtPath->text()))
        txtKeymap->setText(keymapText(txtPath->text(), *file));
}

void frmGRV::startKeymapEditor() {
    // Linux names are case-sensitive: the binder is installed as GRVBinder.
    services_.startProgram(services_.programFolder() + QStringLiteral("GRVBinder"),
                           WindowMode::Normal);
}

void frmGRV::webLabelClick(const LinkLabel* label) {
    if (!services_.runCommand(QStringLiteral("start ") + label->text(), WindowMode::Hidden))
        throw AppError(
            QStringLiteral("No web browser could be started to open %1.").arg(label->text()));
}

void frmGRV::mailLabelClick(const LinkLabel* label) {
    if (!services_.runCommand(QStringLiteral("start mailto:") + label->text(), WindowMode::Hidden))
        throw AppError(
            QStringLiteral("No mail program could be started to write to %1.").arg(label->text()));
}

QPushButton* frmGRV::resetButton(const std::vector<OptionTab>& tabs, const QString& what,
                                 QWidget* parent) {
    QPushButton* button = makeResetButton(what, parent);
    connect(button, &QPushButton::clicked, this, guard([this, tabs] { resetClick(tabs); }));
    return button;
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
            [this] { return folderJoin(txtPath->text(), QStringLiteral("options.ini")); },
            [this](int index) {
                if (index == rasterizerIndex())
                    cmbRasterizerChange();
                // An option of a page not made yet changes unheard.
                lblStatus->clear();
            },
            this);
        connect(changes_, &QDialog::finished, this, [this] {
            if (std::exchange(changesHoldGate_, false))
                gate_.release();
        });
    }
    if (changes_->isVisible())
        return;
    changes_->refresh();
    // Opened without an event loop of its own: the gate stays shut until it
    // closes, so no other handler of the window runs under it.
    gate_.hold();
    changesHoldGate_ = true;
    centreOnScreen(*changes_);
    changes_->open();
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
        knownBytes_ = file;
        saveView_.rememberBaseline(fileTexts(knownPath_));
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
    trial_->tryInGame(txtPath->text());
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
    btnTry->setAccessibleDescription(trial_->gameRuns() ? text : tryDescription);
}

} // namespace tuner
