// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/graphics_presets.h"

#include "catalogue/catalogue_pages.h"
#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"
#include "catalogue/rasterizer_rule.h"
#include "presets/builtin_presets.h"
#include "profile/app_error.h"
#include "profile/atomic_file.h"
#include "services/error_handler.h"
#include "services/handler_gate.h"
#include "services/paths.h"
#include "services/windows_services.h"
#include "widgets/form_helpers.h"
#include "widgets/paragraph_memo.h"
#include "widgets/readable_text.h"
#include "widgets/screen_reader_support.h"
#include "widgets/window_gate.h"

#include <algorithm>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QUrl>
#include <QVBoxLayout>
#include <sys/stat.h>
#include <utility>

namespace {

// One command-line argument may hold 128 KiB on Linux; the opener passes the
// address as one.
constexpr qsizetype maxMailAddressLength = 100000;

QString percentEncoded(const QString& text, const QByteArray& keep = {}) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

// A new message to address, in the form RFC 6068 gives (UTF-8, %0D%0A for
// the body's line ends).
QString mailtoAddress(const QString& address, const QString& subject, const QString& body) {
    QString crlf = body;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return QStringLiteral("mailto:") + percentEncoded(address, "@") + QStringLiteral("?subject=") +
           percentEncoded(subject) + QStringLiteral("&body=") + percentEncoded(crlf);
}

// A memo as high as a number of whole lines, scrolled or not: its text has no
// margin of its own (the room around it lies outside the lines). Its lines for
// the arrows and a screen reader are the notes' paragraphs and the changes,
// one each, however the width wraps them.
class WholeLinesMemo : public ParagraphMemo {
public:
    WholeLinesMemo(int lines, QWidget* parent)
        : ParagraphMemo(parent)
        , lines_(lines) {
        document()->setDocumentMargin(0);
        setViewportMargins(room, room, room, room);
        fit();
    }

protected:
    void changeEvent(QEvent* event) override {
        ParagraphMemo::changeEvent(event);
        // Its font is the form's only once its page joins the form.
        if (event->type() == QEvent::FontChange)
            fit();
    }

private:
    static constexpr int room = 3;
    void fit() { setFixedHeight(lines_ * fontMetrics().lineSpacing() + 2 * (frameWidth() + room)); }
    int lines_;
};

// What a Load of preset sets entry to: nothing for an option of a page it does
// not cover, nor for texts the option's rule refuses.
std::optional<QStringList> presetTexts(const Preset& preset, const CatalogueEntry& entry) {
    const VideoPage* page = videoPageOf(entry);
    if (!entry.saved || !page || !preset.pages.contains(page->name))
        return std::nullopt;
    std::optional<QStringList> texts = preset.texts(entry);
    if (!texts || !acceptsTexts(entry, *texts))
        return std::nullopt;
    return texts;
}

const Preset* builtinPreset(const QString& name) {
    for (const Preset& preset : builtinPresets()) {
        if (preset.name == name)
            return &preset;
    }
    return nullptr;
}

} // namespace

template <typename Handler> auto GraphicsPresets::guard(Handler handler) {
    return guarded(services_, handler);
}

GraphicsPresets::GraphicsPresets(WindowsServices& services, HandlerGate& gate, SaveView& view,
                                 PresetWindowRunner runWindow, std::function<void()> rasterizerRule,
                                 const QLabel& mailAddress, QWidget& form)
    : QObject(&form)
    , services_(services)
    , gate_(gate)
    , view_(view)
    , runWindow_(std::move(runWindow))
    , rasterizerRule_(std::move(rasterizerRule))
    , mailAddress_(mailAddress)
    , form_(form) {}

void GraphicsPresets::build(QGridLayout* grid, QWidget* parent, QLabel& caption) {
    cmbPresets = new QComboBox(parent);
    cmbPresets->setObjectName(QStringLiteral("cmbPresets"));
    cmbPresets->setInsertPolicy(QComboBox::InsertAlphabetically);
    // A long name is cut to the list's width; it never widens the list.
    cmbPresets->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbPresets->setMinimumContentsLength(10);
    nameChoiceListByCaption(*cmbPresets, caption);
    grid->addWidget(cmbPresets, 0, 0);
    memPreset = new WholeLinesMemo(3, parent);
    memPreset->setObjectName(QStringLiteral("memPreset"));
    memPreset->setReadOnly(true);
    // A caret the arrows move: a screen reader reads the memo a change at a
    // time, and the caret shows where the focus is.
    memPreset->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab moves on: the keyboard must not be trapped in a memo.
    memPreset->setTabChangesFocus(true);
    memPreset->setAccessibleName(tr("Preset notes and changes"));
    memPreset->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memPreset->setBackgroundRole(QPalette::Button);
    memPreset->viewport()->setBackgroundRole(QPalette::Button);

    grid->addWidget(memPreset, 1, 0, 2, 1);

    auto button = [parent](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setEnabled(false);
        return b;
    };
    Button3 = button("Button3", tr("Load"));
    Button4 = button("Button4", tr("Save..."));
    Button4->setEnabled(true);
    Button5 = button("Button5", tr("Send your preset !"));
    btnDetails = button("btnDetails", tr("Details..."));
    grid->addWidget(Button3, 0, 1);
    grid->addWidget(Button4, 0, 2);
    grid->addWidget(Button5, 1, 1, 1, 2, Qt::AlignTop);
    grid->addWidget(btnDetails, 2, 1, 1, 2, Qt::AlignTop);

    flPresets = new QListWidget(parent);
    flPresets->setObjectName(QStringLiteral("flPresets"));
    flPresets->setProperty("mask", presetMask());
    flPresets->setVisible(false);

    presetWindow_ = new frmSavePreset(
        services_,
        [this](QWidget* owner, const QString& name, const QStringList& pages,
               const QStringList& notes) { return savePreset(owner, name, pages, notes); },
        &form_);

    // The form is the context of every connection, so its teardown ends them
    // before anything they reach is gone.
    connect(cmbPresets, &QComboBox::currentIndexChanged, &form_,
            guard([this] { cmbPresetsChange(); }));
    connect(Button3, &QPushButton::clicked, &form_, gate_.wrap([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, &form_, gate_.wrap([this] { Button4Click(); }));
    connect(Button5, &QPushButton::clicked, &form_, gate_.wrap([this] { Button5Click(); }));
    connect(btnDetails, &QPushButton::clicked, &form_, gate_.wrap([this] { btnDetailsClick(); }));
    buildDetailsWindow();
    connect(presetWindow_, &QDialog::accepted, &form_, guard([this] { presetWindowAccepted(); }));
}

void GraphicsPresets::start() {
    followVideoControls();
    // Reading every preset's name costs a file each: the list is filled when
    // it is first shown, not while the window opens.
    cmbPresets->installEventFilter(this);
    if (cmbPresets->isVisible())
        fill();
}

bool GraphicsPresets::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbPresets && event->type() == QEvent::Show && !listed_)
        runGuarded(services_, [this] { fill(); });
    if (watched == cmbPresets && event->type() == QEvent::Resize && listed_)
        runGuarded(services_, [this] { fitRows(); });
    return QObject::eventFilter(watched, event);
}

// The memo tells what a load would change, so it follows every edit of them.
void GraphicsPresets::followVideoControls() {
    const auto refresh = guard([this] {
        if (!applying_ && chosen_)
            showChosen();
    });
    const auto& catalogue = optionsCatalogue();
    for (size_t index = 0; index < catalogue.size(); ++index) {
        // The compressed box too: no preset holds it, but the rasterizer rule changes it.
        if (!videoPageOf(catalogue[index]))
            continue;
        view_.follow(int(index), &form_, refresh);
    }
}

void GraphicsPresets::fill(const QString& choosePath) {
    const QString folder = presetsFolder();
    flPresets->clear();
    flPresets->addItems(presetFileNames(folder));
    QStringList files;
    for (int row = 0; row < flPresets->count(); ++row)
        files.append(flPresets->item(row)->text());
    choices_ = presetChoices(folder, files);
    listed_ = true;

    QStringList rows;
    int chosen = -1;
    for (size_t i = 0; i < choices_.size(); ++i) {
        rows.append(choices_[i].display);
        if (!choosePath.isEmpty() && choices_[i].path == choosePath)
            chosen = int(i);
    }
    {
        const QSignalBlocker quiet(cmbPresets);
        cmbPresets->clear();
        cmbPresets->addItems(rows);
        fitRows();
        cmbPresets->setCurrentIndex(chosen);
    }
    cmbPresetsChange();
}

// Rows as wide as the list at most, closed or open; a cut one keeps its whole
// text in its tooltip and its accessible name.
void GraphicsPresets::fitRows() {
    QStyleOptionComboBox option;
    option.initFrom(cmbPresets);
    option.editable = false;
    const int room =
        cmbPresets->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, cmbPresets)
            .width() -
        4;
    const QFontMetrics metrics(cmbPresets->font());
    for (int row = 0; row < cmbPresets->count() && size_t(row) < choices_.size(); ++row) {
        const QString whole = choices_[size_t(row)].display;
        const QString shown = metrics.elidedText(whole, Qt::ElideRight, room);
        cmbPresets->setItemText(row, shown);
        const QVariant kept = shown == whole ? QVariant() : QVariant(whole);
        cmbPresets->setItemData(row, kept, Qt::ToolTipRole);
        cmbPresets->setItemData(row, kept, Qt::AccessibleTextRole);
    }
    cmbPresets->setToolTip(cmbPresets->currentData(Qt::ToolTipRole).toString());
}

void GraphicsPresets::cmbPresetsChange() {
    const int row = cmbPresets->currentIndex();
    chosen_.reset();
    // Why the chosen file gives nothing, said in place of what it would change.
    QString nothing;
    if (row >= 0 && size_t(row) < choices_.size()) {
        const PresetChoice& choice = choices_[size_t(row)];
        if (choice.builtIn()) {
            if (const Preset* preset = builtinPreset(choice.name))
                chosen_ = *preset;
        } else if (const std::optional<QString> problem = presetReadProblem(choice.path)) {
            nothing = tr("This preset cannot be read: %1.").arg(*problem);
        } else if (Preset preset = readPreset(choice.path); holdsOptions(preset)) {
            chosen_ = std::move(preset);
        } else {
            nothing = tr("This preset holds no options to load.");
        }
    }
    cmbPresets->setToolTip(cmbPresets->currentData(Qt::ToolTipRole).toString());
    Button3->setEnabled(chosen_.has_value());
    Button5->setEnabled(chosen_ && !chosen_->builtIn());
    btnDetails->setEnabled(chosen_ || !nothing.isEmpty());
    if (chosen_)
        showChosen();
    else
        memPreset->setPlainText(nothing);
}

QStringList GraphicsPresets::wouldChange(const Preset& preset) const {
    const auto& catalogue = optionsCatalogue();
    // What each control would be saved as after Load, in the order Load sets
    // them: the rasterizer rule runs after entry 1, and the preset's own
    // texture boxes come after it.
    std::vector<std::optional<QStringList>> after(catalogue.size());
    const size_t rasterizer =
        size_t(requireCatalogueEntry(QStringLiteral("cmbRasterizer")).number - 1);
    setInLoadOrder(
        [&](const CatalogueEntry& entry) {
            const std::optional<QStringList> texts = presetTexts(preset, entry);
            if (texts)
                after[size_t(entry.number - 1)] = normalisedTexts(entry, *texts);
            return texts.has_value();
        },
        [&] {
            for (const auto& [box, texts] : rasterizerSettings(*after[rasterizer]))
                after[size_t(box)] = texts;
        });
    QStringList lines;
    for (size_t i = 0; i < catalogue.size(); ++i) {
        if (!after[i])
            continue;
        const CatalogueEntry& entry = catalogue[i];
        // Not view_.texts(): the compressed box is never saved, yet Load changes it.
        const QStringList now = view_.shown(int(i));
        // Load leaves a control at the preset's value as it is ("0x258" for 600).
        if (comparableTexts(entry, now) != *after[i])
            lines.append(tr("%1: %2 \u2192 %3", "option: now \u2192 after Load")
                             .arg(entryLabel(entry), valueDisplay(entry, now),
                                  valueDisplay(entry, *after[i])));
    }
    return lines;
}

void GraphicsPresets::showChosen() {
    QString text;
    const QString notes = shownPresetNotes(*chosen_).join(u'\n');
    if (!notes.trimmed().isEmpty())
        text = notes + QStringLiteral("\n\n");
    const QStringList changes = wouldChange(*chosen_);
    if (changes.isEmpty())
        text += tr("Matches the current settings.");
    else
        text += tr("Would change:") + u'\n' + changes.join(u'\n');
    memPreset->setPlainText(text);
}

void GraphicsPresets::loadChosenPreset() {
    if (!chosen_)
        return;
    const std::vector<QStringList> before = view_.all();
    {
        // The memo is told once, when every value is in place.
        const QScopedValueRollback applying(applying_, true);
        setInLoadOrder(
            [this](const CatalogueEntry& entry) {
                const std::optional<QStringList> texts = presetTexts(*chosen_, entry);
                if (texts)
                    view_.apply(entry.number - 1, *texts);
                return texts.has_value();
            },
            rasterizerRule_);
    }
    showChosen();
    tellLoaded(before);
}

// A screen reader hears nothing of a load: the values change on other tabs.
void GraphicsPresets::tellLoaded(const std::vector<QStringList>& before) {
    const std::vector<QStringList> after = view_.all();
    qsizetype changed = 0;
    for (size_t i = 0; i < after.size() && i < before.size(); ++i)
        changed += after[i] != before[i];
    announce(*Button3, changed == 1
                           ? tr("%1 loaded: 1 option changed.").arg(shownPresetName(*chosen_))
                           : tr("%1 loaded: %n options changed.", nullptr, int(changed))
                                 .arg(shownPresetName(*chosen_)));
}

void GraphicsPresets::openSaveWindow() {
    // A screen reader can press the button again while the window is open.
    if (presetWindow_->isVisible())
        return;
    presetWindow_->reset();
    // However it closes (Save, Cancel, Escape, its close box), the gate opens again.
    openHoldingGate(*presetWindow_, gate_, [this] { runWindow_(*presetWindow_); });
}

void GraphicsPresets::buildDetailsWindow() {
    detailsWindow_ =
        new QDialog(&form_, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    detailsWindow_->setObjectName(QStringLiteral("frmPresetDetails"));
    detailsWindow_->setWindowTitle(tr("Preset details"));
    auto* layout = new QVBoxLayout(detailsWindow_);
    memDetails = new QPlainTextEdit(detailsWindow_);
    memDetails->setObjectName(QStringLiteral("memDetails"));
    memDetails->setReadOnly(true);
    memDetails->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memDetails->setTabChangesFocus(true);
    memDetails->setAccessibleName(tr("Preset details"));
    layout->addWidget(memDetails);
    auto* close = new QPushButton(tr("Close"), detailsWindow_);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, detailsWindow_, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    centreOnScreen(*detailsWindow_);
}

void GraphicsPresets::btnDetailsClick() {
    const QString text = memPreset->toPlainText();
    const QString chosen =
        cmbPresets->currentIndex() >= 0 && size_t(cmbPresets->currentIndex()) < choices_.size()
            ? choices_[size_t(cmbPresets->currentIndex())].display
            : QString();
    const QString title = tr("Preset details: %1").arg(chosen);
    detailsWindow_->setWindowTitle(title);
    memDetails->setAccessibleName(title);
    memDetails->setPlainText(text);
    // Every line whole, without scrolling, as far as the screen has room; a
    // line of room to spare, as the rows of the text are a little taller.
    const QFontMetrics metrics(memDetails->font());
    int widest = 0;
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int margins =
        2 * (memDetails->frameWidth() + int(memDetails->document()->documentMargin())) + 8;
    const QSize wanted(widest + margins, int(lines.size() + 1) * metrics.lineSpacing() + margins);
    const QRect screen = form_.screen()->availableGeometry();
    memDetails->setMinimumSize(wanted.boundedTo(screen.size() - QSize(60, 120)));
    detailsWindow_->adjustSize();
    detailsWindow_->setFixedSize(detailsWindow_->sizeHint());
    openHoldingGate(*detailsWindow_, gate_, [this] {
        detailsWindow_->open();
        memDetails->setFocus();
    });
}

bool GraphicsPresets::savePreset(QWidget* owner, const QString& name, const QStringList& pages,
                                 const QStringList& notes) {
    for (const Preset& preset : builtinPresets()) {
        if (preset.name.compare(name, Qt::CaseInsensitive) == 0) {
            services_.showMessage(
                owner, tr("%1 is a built-in preset: choose another name.").arg(preset.name));
            return false;
        }
    }
    const QString folder = presetsFolder();
    QString target;
    QString replaced;
    // The folder as it is now, not as it was listed.
    for (const PresetChoice& choice : presetChoices(folder, presetFileNames(folder))) {
        if (!choice.builtIn() && choice.name.compare(name, Qt::CaseInsensitive) == 0) {
            target = choice.path;
            replaced = choice.name;
            break;
        }
    }
    if (target.isEmpty()) {
        target = folderJoin(folder, presetFileName(name));
        if (QFileInfo(target).isDir()) {
            services_.showMessage(owner, tr("%1 is a folder: choose another name.").arg(target));
            return false;
        }
        // Another name can make the same file name.
        if (QFileInfo(target).isFile()) {
            replaced = readPresetName(target);
            if (replaced.isEmpty())
                replaced = QFileInfo(target).completeBaseName();
        }
    }
    if (!replaced.isEmpty() &&
        services_.confirm(owner, tr("Replace the preset %1?").arg(replaced), ConfirmButtons::YesNo,
                          DefaultButton::Spares) != Answer::Yes)
        return false;
    makeParentFolder(target);
    writePreset(target, presetFromControls(view_, name, pages, notes));
    savedPath_ = target;
    return true;
}

void GraphicsPresets::presetWindowAccepted() {
    fill(savedPath_);
}

void GraphicsPresets::sendChosenPreset() {
    if (!chosen_ || chosen_->builtIn())
        return;
    QByteArray bytes;
    struct stat info {};
    if (!readRegularFile(nativeFileName(chosen_->path), bytes, info))
        throw AppError(tr("Unable to read %1").arg(chosen_->path));
    const QString name = choices_.at(size_t(cmbPresets->currentIndex())).name;
    const QString address =
        mailtoAddress(mailAddress_.text(), QStringLiteral("Gravenmoor preset: %1").arg(name),
                      presetFileText(bytes));
    if (address.size() > maxMailAddressLength) {
        services_.showMessage(&form_, tr("The preset %1 is too large to send by "
                                         "e-mail; attach the file %2 instead.")
                                          .arg(name, chosen_->path));
        return;
    }
    if (!services_.runCommand(QStringLiteral("start ") + address, WindowMode::Normal))
        throw AppError(tr("No mail program could be started to send the preset %1. "
                          "Its file is %2: attach it to a mail to %3.")
                           .arg(name, chosen_->path, mailAddress_.text()));
}
