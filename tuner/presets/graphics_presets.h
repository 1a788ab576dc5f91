// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "presets/grvpreset.h"
#include "presets/preset_file.h"
#include "presets/preset_store.h"

#include <functional>
#include <optional>
#include <QObject>
#include <vector>

class HandlerGate;
class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class SaveView;
class WindowsServices;

// The group " Graphics presets " of the video page: the list of presets, the
// memo telling what the chosen one would change, and its buttons.
class GraphicsPresets : public QObject {
    Q_OBJECT
public:
    // rasterizerRule runs after a preset sets the rasterizer, as after a load;
    // mailAddress is the About page's e-mail label.
    // gate: the window's, through which the group's buttons run.
    GraphicsPresets(WindowsServices& services, HandlerGate& gate, SaveView& view,
                    PresetWindowRunner runWindow, std::function<void()> rasterizerRule,
                    const QLabel& mailAddress, QWidget& form);

    // Makes the group's controls in its grid, under caption.
    void build(QGridLayout* grid, QWidget* parent, QLabel& caption);
    // Lists the presets and keeps the memo in step with the video controls.
    void start();
    // Re-reads the presets folder; the preset of path is chosen if listed.
    void fill(const QString& choosePath = QString());

    void cmbPresetsChange();
    void Button3Click() { loadChosenPreset(); }
    void Button4Click() { openSaveWindow(); }
    void Button5Click() { sendChosenPreset(); }
    // "Details...": all the memo says, in a window that shows it whole.
    void btnDetailsClick();
    void presetWindowAccepted();
    bool savePreset(QWidget* owner, const QString& name, const QStringList& pages,
                    const QStringList& notes);

    // One line per control whose value loading preset would change.
    QStringList wouldChange(const Preset& preset) const;
    frmSavePreset& presetWindow() const { return *presetWindow_; }
    QDialog& detailsWindow() const { return *detailsWindow_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the chosen preset's values into the options, in the window only.
    void loadChosenPreset();
    // "Save...": the window that stores the options as a preset.
    void openSaveWindow();
    // "Send your preset !": a message with the chosen preset's file as its text.
    void sendChosenPreset();
    template <typename Handler> auto guard(Handler handler);
    void followVideoControls();
    void showChosen();
    void tellLoaded(const std::vector<QStringList>& before);
    void fitRows();
    void buildDetailsWindow();

    WindowsServices& services_;
    HandlerGate& gate_;
    SaveView& view_;
    PresetWindowRunner runWindow_;
    std::function<void()> rasterizerRule_;
    const QLabel& mailAddress_;
    QWidget& form_;

    QComboBox* cmbPresets = nullptr;
    QPlainTextEdit* memPreset = nullptr;
    QPushButton* Button3 = nullptr;    // Load
    QPushButton* Button4 = nullptr;    // Save...
    QPushButton* Button5 = nullptr;    // Send your preset !
    QPushButton* btnDetails = nullptr; // "Details...": opens detailsWindow_
    QListWidget* flPresets = nullptr;
    frmSavePreset* presetWindow_ = nullptr;
    QDialog* detailsWindow_ = nullptr;
    QPlainTextEdit* memDetails = nullptr;

    std::vector<PresetChoice> choices_;
    std::optional<Preset> chosen_;
    QString savedPath_;
    bool applying_ = false;
    bool listed_ = false;
};
