// SPDX-License-Identifier: GPL-3.0-or-later
#include "GRVBinder3.h"

#include "hotkey_composer.h"

#include "services/error_handler.h"
#include "widgets/form_helpers.h"
#include "widgets/list_selection.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace binder {

namespace {

// Builds a fixed-size search window over the bindings of a keymap and hands back the one the
// player picks. A change of modifiers or key runs a search by hotkey, a change of text runs one by
// action, and both end in showFound, which fills the list. The list rows and found_ stay in step,
// so a selected row leads back to its binding. Choosing a row copies that binding into chosen_
// before the dialog is accepted; closing it otherwise leaves chosen_ empty.
constexpr int clientWidth = 369;
constexpr int clientHeight = 330;
constexpr int foundTop = 174;
constexpr int buttonTop = clientHeight - 32;

// In the language installed, which a constant would miss.
QString nothingYet() {
    return QCoreApplication::translate("binder::Form3",
                                       "Choose a hotkey, or type part of an action.");
}

} // namespace

// The finder is made from the keymap before any widget exists, so the searches have their data
// from the start. The positions below are plain pixels, which works because the window cannot be
// resized.
Form3::Form3(WindowsServices& services, KeymapWorkingCopy& keymap, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , services_(services)
    , gate_(services)
    , finder_(keymap) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Find key"));
    setFormFont(*this, QStringLiteral("Tahoma"), 11);
    setFixedSize(clientWidth, clientHeight);

    Label1 = new QLabel(tr("Press a hotkey : "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 100, 14);
    composer_ = new HotkeyComposer(this);
    // These fields point to the composer's own widgets, so that the rest of the form can place
    // them in the tab order and give them focus.
    btnShift = composer_->btnShift;
    btnCtrl = composer_->btnCtrl;
    btnAlt = composer_->btnAlt;
    ListBox1 = composer_->ListBox1;
    composer_->placeToggles(QRect(112, 4, 60, 22), 4);
    composer_->placeKeys(QRect(8, 32, 353, 92));
    ListBox1->setAccessibleName(tr("Press a hotkey : "));
    Label1->setBuddy(ListBox1);
    connect(composer_, &HotkeyComposer::modifiersChanged, this,
            guarded(services_, [this] { searchByHotkey(); }));
    connect(composer_, &HotkeyComposer::keyChosen, this,
            guarded(services_, [this] { searchByHotkey(); }));

    Label2 = new QLabel(tr("Or type part of an action : "), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 136, 150, 14);
    txtAction = new QLineEdit(this);
    txtAction->setObjectName(QStringLiteral("txtAction"));
    txtAction->setAccessibleName(tr("Or type part of an action : "));
    Label2->setBuddy(txtAction);
    txtAction->setGeometry(160, 132, 201, 21);
    connect(txtAction, &QLineEdit::textChanged, this,
            guarded(services_, [this] { searchByAction(); }));

    // Without an accessible name of its own the label is read by its text,
    // and Qt announces each change of it.
    lblFound = new QLabel(nothingYet(), this);
    lblFound->setObjectName(QStringLiteral("lblFound"));
    lblFound->setGeometry(8, foundTop - 18, 353, 14);

    lstFound = new QListWidget(this);
    lstFound->setObjectName(QStringLiteral("lstFound"));
    lstFound->setAccessibleName(tr("Bindings found"));
    // The list ends 8 pixels above the buttons: 298 - 8 - 174 gives a height of 116.
    lstFound->setGeometry(8, foundTop, 353, buttonTop - 8 - foundTop);
    lstFound->setUniformItemSizes(true);
    lstFound->setSelectionMode(QAbstractItemView::SingleSelection);
    keepCurrentRowOnSelection(*lstFound);
    connect(lstFound, &QListWidget::itemActivated, this, gate_.wrap([this] { lstFoundChoose(); }));
    // Button1 is created only further down. The list must stay empty until then, since a selection
    // change would reach a pointer not yet set.
    connect(lstFound, &QListWidget::itemSelectionChanged, this,
            [this] { Button1->setEnabled(selectedRow(*lstFound) >= 0); });

    Button1 = new QPushButton(tr("Show"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Enter pressed in the text box clicks Show, provided that a selected row has enabled it.
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Button1->setGeometry(clientWidth - 8 - 2 * 75 - 6, buttonTop, 75, 24);
    connect(Button1, &QPushButton::clicked, this, gate_.wrap([this] { Button1Click(); }));

    Button2 = new QPushButton(tr("Close"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Keeps Close from becoming the default button when it gets the focus.
    Button2->setAutoDefault(false);
    Button2->setGeometry(clientWidth - 8 - 75, buttonTop, 75, 24);
    connect(Button2, &QPushButton::clicked, this, gate_.wrap([this] { reject(); }));

    // Each call places its second widget after its first, so the pairs must run in this order to
    // form one chain.
    setTabOrder(btnShift, btnCtrl);
    setTabOrder(btnCtrl, btnAlt);
    setTabOrder(btnAlt, ListBox1);
    setTabOrder(ListBox1, txtAction);
    setTabOrder(txtAction, lstFound);
    setTabOrder(lstFound, Button1);
    setTabOrder(Button1, Button2);
    ListBox1->setFocus();
    centreOnScreen(*this);
}

Form3::~Form3() = default;

// Whichever input changed last decides the list: text already typed stays in its box while the
// hotkey's bindings are shown.
void Form3::searchByHotkey() {
    const QString hotkey = composer_->name();
    if (hotkey.isEmpty()) {
        showFound({}, nothingYet());
        return;
    }
    showFound(finder_.byHotkey(hotkey), tr("What %1 does:").arg(hotkey));
}

void Form3::searchByAction() {
    // Text of spaces alone counts as empty.
    const QString part = txtAction->text().trimmed();
    // Back to the hotkey once the text is gone.
    if (part.isEmpty()) {
        searchByHotkey();
        return;
    }
    showFound(finder_.byAction(part), tr("Actions holding \"%1\":").arg(part));
}

void Form3::showFound(const QList<qsizetype>& found, const QString& what) {
    // Replaced together with the rows: with found holding 4, 9 and 17, row 2 of the list stands
    // for binding 17.
    found_ = found;
    QStringList rows;
    rows.reserve(found.size());
    for (qsizetype index : found)
        rows << BindingFinder::rowText(finder_.at(index));
    lstFound->clear();
    lstFound->addItems(rows);
    // The rows just added are unselected, so Show waits for a choice.
    Button1->setEnabled(false);
    // The prompt is recognised by its text and gets no count, as no search was made.
    if (what == nothingYet())
        lblFound->setText(what);
    else if (found.isEmpty())
        lblFound->setText(what + tr(" nothing"));
    else
        lblFound->setText(what + (found.size() == 1
                                      ? tr(" 1 binding")
                                      : tr(" %n bindings", nullptr, int(found.size()))));
}

void Form3::Button1Click() {
    lstFoundChoose();
}

void Form3::lstFoundChoose() {
    // An activation with no row selected leaves the window open.
    const int row = selectedRow(*lstFound);
    if (row < 0)
        return;
    chosen_ = finder_.at(found_.at(row));
    accept();
}

} // namespace binder
