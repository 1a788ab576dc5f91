// SPDX-License-Identifier: GPL-3.0-or-later
// The editor with real, modal hotkey dialog and message boxes, while a screen
// reader presses buttons: modality does not stop it.
#include "binder_fixture.h"
#include "editor_fixture.h"
#include "fake_services.h"
#include "screen_reader.h"

#include "widgets/toolbar_button.h"

#include <deque>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

// The fake's records, with the real boxes of the Linux services on screen.
struct BoxServices : FakeServices {
    void showMessage(QWidget* owner, const QString& text) override {
        FakeServices::showMessage(owner, text);
        LinuxServices::showMessage(owner, text);
    }
    Answer confirm(QWidget* owner, const QString& text, ConfirmButtons buttons,
                   DefaultButton byDefault = DefaultButton::Acts,
                   const QString& detail = QString()) override {
        FakeServices::confirm(owner, text, buttons, byDefault, detail);
        return LinuxServices::confirm(owner, text, buttons, byDefault, detail);
    }
    void showError(const QString& title, const QString& text) override {
        FakeServices::showError(title, text);
        LinuxServices::showError(title, text);
    }
};

// Plays one step on each modal window as it becomes the active one, from
// inside that window's event loop. A modal window no step expects is noted
// and closed, and once the test has failed every modal window is closed, so
// a fault fails the test instead of hanging it.
class ModalDriver : public QObject {
public:
    using Step = std::function<void(QWidget&)>;

    ModalDriver() { poll(); }
    void then(Step step) { steps_.push_back(std::move(step)); }
    bool done() const { return steps_.empty(); }
    QStringList unexpected;

private:
    void poll() {
        // Armed afresh first, so that windows opened within a step are seen too.
        QTimer::singleShot(20, this, [this] { poll(); });
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && QTest::currentTestFailed()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            return;
        }
        if (!modal || modal == last_)
            return;
        last_ = modal;
        if (steps_.empty()) {
            unexpected << modal->metaObject()->className() + QStringLiteral(": ") +
                              modal->windowTitle();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            return;
        }
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        const QPointer<QWidget> window = modal;
        step(*modal);
        // A box a failed step left open is answered.
        if (window && qobject_cast<QMessageBox*>(window) && window->isVisible())
            qobject_cast<QDialog*>(window)->reject();
    }

    std::deque<Step> steps_;
    QPointer<QWidget> last_;
};

} // namespace

class TestBinderReentry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName("GRVBinder"); }
    void pressesUnderABoxInTheDialogDoNothing_data();
    void pressesUnderABoxInTheDialogDoNothing();
    void aBoxOutlivesItsOwner();
    void saveQuestionAnswers_data();
    void saveQuestionAnswers();
};

void TestBinderReentry::pressesUnderABoxInTheDialogDoNothing_data() {
    QTest::addColumn<bool>("modify");
    QTest::addColumn<QString>("boxText");
    QTest::newRow("message box, add mode")
        << false << "Hotkey already in use. Choose another one or delete the previous";
    QTest::newRow("error box, modify mode") << true << "List index out of bounds (-1)";
}

void TestBinderReentry::pressesUnderABoxInTheDialogDoNothing() {
    QFETCH(bool, modify);
    QFETCH(QString, boxText);
    TestEnvironment env;
    const QByteArray keymap = sampleKeymap() + "x=an_action_of_no_group\r\n";
    GameFolder game(env, keymap);
    BoxServices services;
    int dialogRuns = 0;
    binder::Form1 form(services, [&dialogRuns](binder::Form2& dialog) {
        ++dialogRuns;
        return binder::runHotkeyDialogModally(dialog);
    });
    runGuarded(services, [&form] { form.FormCreate(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.cmbSections->setCurrentIndex(2);
    form.cmbSectionsChange();
    clickRowNamed(form.lstHotkeys, "x");
    const QMap<QString, QByteArray> before = game.snapshot();

    QPointer<binder::Form2> opened;
    ModalDriver driver;
    driver.then([&](QWidget& window) {
        opened = qobject_cast<binder::Form2*>(&window);
        QVERIFY(opened);
        if (!modify)
            clickRowNamed(opened->ListBox1, "W");
        screenReader::doAction(opened->Button1, QAccessibleActionInterface::pressAction());
    });
    driver.then([&](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        QVERIFY(box);
        QCOMPARE(box->text(), boxText);
        for (QWidget* button :
             {static_cast<QWidget*>(form.ToolbarButton972),
              static_cast<QWidget*>(form.ToolbarButton973),
              static_cast<QWidget*>(form.ToolbarButton974),
              static_cast<QWidget*>(form.ToolbarButton975),
              static_cast<QWidget*>(form.ToolbarButton971), static_cast<QWidget*>(opened->Button1),
              static_cast<QWidget*>(opened->Button2)})
            screenReader::doAction(button, QAccessibleActionInterface::pressAction());
        QTest::qWait(300);
        QVERIFY(opened);
        QCOMPARE(form.hotkeyDialog(), opened.data());
        QVERIFY(opened->isVisible());
        QCOMPARE(dialogRuns, 1);
        // Above the dialog, but not its child.
        QVERIFY(!box->parentWidget());
        QCOMPARE(box->windowHandle()->transientParent(), opened->windowHandle());
        box->button(QMessageBox::Ok)->click();
    });
    driver.then([&](QWidget& window) {
        // Back in the same dialog, still open: Cancel was not pressed under the box.
        QCOMPARE(&window, static_cast<QWidget*>(opened.data()));
        // Pressed while the dialog itself is open: nothing either.
        screenReader::press(form.ToolbarButton972);
        QCOMPARE(form.hotkeyDialog(), opened.data());
        QTest::mouseClick(opened->Button2, Qt::LeftButton);
    });
    QTest::mouseClick(modify ? form.ToolbarButton973 : form.ToolbarButton972, Qt::LeftButton);

    QVERIFY(driver.done());
    QCOMPARE(driver.unexpected, QStringList{});
    QCOMPARE(dialogRuns, 1);
    QCOMPARE(services.messages.size(), modify ? 0 : 1);
    QCOMPARE(services.errors.size(), modify ? 1 : 0);
    QVERIFY(services.confirmations.isEmpty());
    QVERIFY(services.commands.isEmpty());
    QCOMPARE(services.terminateRequests, 0);
    QCOMPARE(game.snapshot(), before);
    QCOMPARE(form.lstHotkeys->count(), 2);
}

// The owner of an open box goes away (as a dialog would, disposed of by a
// handler run under the box): the box stays until it is answered.
void TestBinderReentry::aBoxOutlivesItsOwner() {
    TestEnvironment env;
    BoxServices services;
    auto* owner = new QWidget;
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner));
    ModalDriver driver;
    driver.then([&owner](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        QVERIFY(box);
        delete owner;
        owner = nullptr;
        QTest::qWait(50);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowHandle()->transientParent(), nullptr);
        box->button(QMessageBox::Ok)->click();
    });
    services.showMessage(owner, "Saved.");
    QVERIFY(driver.done());
    QVERIFY(!owner);
    QCOMPARE(services.messages, QStringList{"Saved."});
}

// The box of the question on closing with changes, answered each way.
void TestBinderReentry::saveQuestionAnswers_data() {
    QTest::addColumn<int>("press"); // a QMessageBox::StandardButton, 0 for Escape
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes) << int(Answer::Yes);
    QTest::newRow("no") << int(QMessageBox::No) << int(Answer::No);
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << int(Answer::Cancel);
    QTest::newRow("escape") << 0 << int(Answer::Cancel);
}

void TestBinderReentry::saveQuestionAnswers() {
    QFETCH(int, press);
    QFETCH(int, answer);
    TestEnvironment env;
    BoxServices services;
    ModalDriver driver;
    driver.then([press](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Save the changes to default.kmp?"));
        QCOMPARE(box->windowTitle(), QStringLiteral("GRVBinder"));
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        if (press == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(press))->click();
    });
    const Answer given =
        services.confirm(nullptr, "Save the changes to default.kmp?", ConfirmButtons::YesNoCancel);
    QVERIFY(driver.done());
    QCOMPARE(int(given), answer);
}

QTEST_MAIN(TestBinderReentry)
#include "test_binder_reentry.moc"
