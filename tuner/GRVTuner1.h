// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/catalogue_values.h"
#include "catalogue/options_document.h"
#include "catalogue/options_file.h"
#include "catalogue/rasterizer_rule.h"
#include "presets/grvpreset.h"

#include "services/handler_gate.h"
#include "widgets/game_install_chooser.h"

#include <functional>
#include <optional>
#include <QWidget>
#include <vector>

enum class OptionTab;
class ChangesDialog;
struct CloseQuestion;
class ConfigurationPage;
class DefaultMarks;
class GameTrial;
class GraphicsPresets;
class KeyboardPage;
class LazyPageStack;
class LinkLabel;
class MiscPage;
class OptionSearch;
struct PageContext;
class QLabel;
class QPushButton;
class QToolButton;
class RichListBox;
class SoundConfigurationPage;
class SystemTuningPage;
class VideoConfigurationPage;
class WindowsServices;

namespace tuner {

// The options window: a navigation list choosing one of six pages (each a
// class of pages/, made when first chosen), the save, exit and help buttons
// under them, and the handlers that tie them to the options document.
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
    // What closing asks, and how it saves.
    CloseQuestion closeQuestion();
    // Picks the game's folder and loads its options.ini unless one is loaded.
    void browseGameFolder();
    // Copies options.ini to a dated backup beside it.
    void backUpOptions();
    void showHelp();
    // The start benchmark times each step of the start on its own.
    friend struct TunerStartSteps;

    void buildNavigation();
    void buildPages();
    void buildBottomBar();
    PageContext pageContext();
    // The pages made when first chosen: built, their options bound to the
    // values held for them, wired.
    QWidget* makeSystemPage();
    QWidget* makeVideoPage();
    QWidget* makeSoundPage();
    QWidget* makeKeyboardPage();
    void enableTextureBoxes();
    static int rasterizerIndex();
    void connectHandlers();
    // The folder field's text.
    QString gameFolder() const;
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
    // What was loaded and saved where, and options.ini as last known.
    OptionsDocument document_;
    PresetWindowRunner runPresetWindow_;
    InstallChooserRunner runInstallChooser_ = runInstallChooserModally;
    // What a save would write, and what it would have written after the load.
    SaveView saveView_{*this};
    DefaultMarks* marks_ = nullptr;
    OptionSearch* search_ = nullptr;
    ChangesDialog* changes_ = nullptr; // made when first asked for
    GameTrial* trial_ = nullptr;

    RichListBox* lstOptions = nullptr;
    LazyPageStack* Notebook1 = nullptr; // the six pages, one shown at a time
    // What the rasterizer rule last did to the texture boxes, once it ran.
    std::optional<RasterizerEffect> textureRule_;
    QPushButton* Button1 = nullptr;      // "Save and exit": the save
    QPushButton* btnChanges = nullptr;   // "Changes…": opens changes_
    QPushButton* btnTry = nullptr;       // "Try in game": trial_
    QPushButton* Button2 = nullptr;      // "Exit": closes the window
    QToolButton* SpeedButton7 = nullptr; // "Help": opens GRVTunerHelp.htm
    QLabel* lblStatus = nullptr;         // what the last save or try did

    // The pages; those of rows 1 to 4 once first chosen.
    ConfigurationPage* configuration_ = nullptr;
    SystemTuningPage* systemTuning_ = nullptr;
    VideoConfigurationPage* video_ = nullptr;
    SoundConfigurationPage* sound_ = nullptr;
    KeyboardPage* keyboard_ = nullptr;
    MiscPage* misc_ = nullptr;
};
} // namespace tuner
