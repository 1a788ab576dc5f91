// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/catalogue_values.h"
#include "catalogue/options_file.h"
#include "catalogue/rasterizer_rule.h"
#include "presets/grvpreset.h"

#include "services/handler_gate.h"
#include "widgets/game_install_chooser.h"

#include <array>
#include <functional>
#include <optional>
#include <QByteArray>
#include <QSet>
#include <QWidget>
#include <vector>

enum class OptionTab;
class ButtonTabs;
class ChangesDialog;
class DefaultMarks;
class GameTrial;
class GraphicsPresets;
class LinkLabel;
class NumberField;
class OptionSearch;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;
class RangeSlider;
class RichListBox;
class SystemTuningPage;
class WindowsServices;

namespace tuner {

// The options window: a navigation list choosing one of six pages, and the
// save, exit and help buttons under them. The controls of the options
// catalogue are bound to their entries once the pages are built; the ones the
// handlers use are members as well.
class frmGRV : public QWidget {
    Q_OBJECT
public:
    explicit frmGRV(WindowsServices& services,
                    PresetWindowRunner runPresetWindow = showPresetWindowModally,
                    QWidget* parent = nullptr);
    ~frmGRV() override;

    // Run once after construction, through the default error handler.
    void FormCreate();

    void lstOptionsClick();
    void lstOptionsSelectionChange();
    void cmbRasterizerChange();
    void tbMasterChange(RangeSlider* changed);
    void Button1Click() { saveAsked(); }
    void Button2Click() { close(); }
    void SpeedButton1Click() { browseGameFolder(); }
    void txtPathExit();
    // Chooses among the installs of the game found in Wine prefixes; another
    // one, once unsaved changes are saved or dropped as the player answers,
    // is loaded.
    void chooseInstallClick();
    void setInstallChooser(InstallChooserRunner run) { runInstallChooser_ = std::move(run); }
    void SpeedButton2Click() { backUpOptions(); }
    void SpeedButton7Click() { showHelp(); }
    void SpeedButton12Click() { chooseKeymap(); }
    void SpeedButton14Click() { startKeymapEditor(); }
    void webLabelClick(const LinkLabel* label);
    void mailLabelClick(const LinkLabel* label);
    // "Reset to defaults" of a page or tab: its options take the game's defaults.
    void resetClick(const std::vector<OptionTab>& tabs);
    // "Changes…": what a save would change in options.ini, line by line.
    void btnChangesClick();
    // "Try in game": saves, runs the game, then asks whether to keep the settings.
    void btnTryClick();
    // Whether the window may close: unsaved changes are saved, dropped or kept
    // as the player answers.
    bool FormCloseQuery();
    // The desktop session is ending: asks as closing does, when the session
    // lets it ask (mayAskUser); false keeps the session from ending.
    bool sessionMayEnd(const std::function<bool()>& mayAskUser);

    // The presets group, made with the Video configuration page.
    GraphicsPresets& graphicsPresets() const;
    OptionSearch& optionSearch() const { return *search_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Picks the game's folder and loads its options.ini unless one is loaded.
    void browseGameFolder();
    // Copies options.ini to a dated backup beside it.
    void backUpOptions();
    void showHelp();
    // Picks a keymap file for the game to use.
    void chooseKeymap();
    void startKeymapEditor();
    // The start benchmark times each step of the start on its own.
    friend struct TunerStartSteps;

    void buildNavigation();
    void buildBottomBar();
    QWidget* buildConfigurationPage();
    QWidget* buildSystemPage();
    QWidget* buildVideoPage();
    QWidget* buildVideoGeneralTab();
    QWidget* buildVideoEngineTab();
    QWidget* buildVideoLightingTab();
    QWidget* buildVideoCachesTab();
    QWidget* buildVideoOtherTab();
    QWidget* buildSoundPage();
    QWidget* buildSoundConfigurationTab();
    QWidget* buildKeyboardPage();
    QWidget* buildMiscPage();
    void putTabButtonsFirst(ButtonTabs* tabs);
    // A "Reset to defaults" button for the options on tabs; what names them
    // for a screen reader.
    QPushButton* resetButton(const std::vector<OptionTab>& tabs, const QString& what,
                             QWidget* parent);
    // Makes the page of the list's row when it is first chosen.
    void makePage(int row);
    void makeVideoPage();
    void makeSoundPage();
    void makeKeyboardPage();
    void placeCataloguePage(int row, QWidget* page, const std::vector<OptionTab>& tabs);
    void buildPageInPlace(int index, QWidget* page);
    void takeVideoControls();
    void enableTextureBoxes();
    static int rasterizerIndex();
    void connectHandlers();
    // Loads options.ini of the folder field. A folder without one shows the
    // game's defaults when missing says so; else the options shown stay.
    void loadFromFolderField(MissingOptions missing);
    // Button1Click, and the Yes of the close question: whether it saved, or
    // found nothing to save.
    bool saveAsked();
    // Says what a save did, in the status line under the page list and to a
    // screen reader; a change of an option clears it again.
    void tellSaved(const QString& what);
    void buildStatusLine();
    template <typename Handler> auto guard(Handler handler);
    // A try in the game: its place in the window (trial/game_trial.h).
    void makeTrial();
    void holdForTrial(bool held);
    void tellTrial(const QString& text);

    WindowsServices& services_;
    // The handlers that open a picker, a box or a program, and closing: none
    // runs while another one's modal window is up.
    HandlerGate gate_{services_};
    // Whether the controls hold the values of an options.ini; until they do, a
    // save may replace no options.ini but one this form wrote itself.
    bool optionsLoaded_ = false;
    QString savedInto_;
    // The options files this session has saved into: each got its backup,
    // of the file as it was before, at the first save.
    QSet<QString> backedUp_;
    // options.ini as this window last loaded or saved it (none: there was no
    // file), to tell when another program changed it meanwhile.
    QString knownPath_;
    std::optional<QByteArray> knownBytes_;
    PresetWindowRunner runPresetWindow_;
    InstallChooserRunner runInstallChooser_ = runInstallChooserModally;
    // What a save would write, and what it would have written after the load.
    SaveView saveView_{*this};
    DefaultMarks* marks_ = nullptr;
    OptionSearch* search_ = nullptr;
    ChangesDialog* changes_ = nullptr; // made when first asked for
    bool changesHoldGate_ = false;
    GameTrial* trial_ = nullptr;

    RichListBox* lstOptions = nullptr;
    QStackedWidget* Notebook1 = nullptr; // the six pages, one shown at a time
    // Which pages are made; the others are stand-ins until first chosen.
    std::array<bool, 6> made_{true, false, false, false, false, true};
    // What the rasterizer rule last did to the texture boxes, once it ran.
    std::optional<RasterizerEffect> textureRule_;
    QPushButton* Button1 = nullptr;      // "Save and exit": the save
    QPushButton* btnChanges = nullptr;   // "Changes…": opens changes_
    QPushButton* btnTry = nullptr;       // "Try in game": trial_
    QPushButton* Button2 = nullptr;      // "Exit": closes the window
    QToolButton* SpeedButton7 = nullptr; // "Help": opens GRVTunerHelp.htm
    QLabel* lblStatus = nullptr;         // what the last save or try did

    // Page 0
    QLineEdit* txtPath = nullptr;
    QToolButton* SpeedButton1 = nullptr; // folder picker for txtPath
    QToolButton* chooseInstallButton = nullptr;
    QLabel* Label54 = nullptr;           // red warning: no options.ini in the folder
    QLabel* lblNewOptions = nullptr;     // beside it: a save creates options.ini
    QToolButton* SpeedButton2 = nullptr; // "Backup INI file": a dated copy
    LinkLabel* Label22 = nullptr;        // the web address
    LinkLabel* Label59 = nullptr;        // the e-mail address of page 0

    // Pages 1 to 4, made when first chosen
    SystemTuningPage* systemTuning_ = nullptr;

    // Page 2
    ButtonTabs* videoTabs_ = nullptr;
    QComboBox* cmbRasterizer = nullptr;
    QComboBox* cmbPoofOptimization = nullptr;
    QCheckBox* chkUse16bit = nullptr;
    QCheckBox* chkCompressed = nullptr;
    GraphicsPresets* presets_ = nullptr;

    // Page 3
    ButtonTabs* soundTabs_ = nullptr;
    RangeSlider* tbMaster = nullptr;
    RangeSlider* tbMusic = nullptr;
    RangeSlider* tbSpeech = nullptr;
    QLabel* lblMaster = nullptr;
    QLabel* lblMusic = nullptr;
    QLabel* lblSpeech = nullptr;

    // Page 4 and 5
    QLineEdit* txtKeymap = nullptr;
    QToolButton* SpeedButton12 = nullptr; // keymap file picker for txtKeymap
    QToolButton* SpeedButton14 = nullptr; // "Launch Keymap editor": starts GRVBinder
    NumberField* speArrows = nullptr;
    LinkLabel* Label60 = nullptr; // the e-mail address of page 5
};
} // namespace tuner
