// SPDX-License-Identifier: GPL-3.0-or-later
// The real dialogs of LinuxServices, each answered by the test as soon as it
// is shown, so nothing waits for a person.
#include "test_environment.h"

#include "desktop/linux_services.h"

#include <functional>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

// Hands the next modal dialog to answer() once it is on screen.
void whenModalShown(std::function<void(QWidget*)> answer) {
    // The caller arms this before making the call that opens the dialog, because that call returns
    // only once the dialog is answered. Parenting the timer to qApp lets it outlive this function
    // and keep ticking inside the dialog's own event loop.
    auto* poll = new QTimer(qApp);
    // Both captures are copies, since the timer fires after whenModalShown() has returned. The
    // tests' own lambdas may capture locals by reference because the answer runs while the test
    // function is still blocked in the service call.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->deleteLater();
            // The timer stops before answer() runs, because answer() may process events itself, as
            // the QTRY_VERIFY wait further down does; another tick would then answer the same
            // dialog twice.
            poll->stop();
            // The dialog may be destroyed while answer() runs. QPointer turns null in that case,
            // so the visibility check below never touches a dead object.
            QPointer<QWidget> dialog = modal;
            answer(modal);
            // A failed check inside answer() must not leave the dialog waiting.
            if (dialog && dialog->isVisible())
                dialog->close();
        }
    });
    poll->start(10);
}

// Every file and folder below root, relative to it.
QStringList filesBelow(const QString& root) {
    QStringList found;
    // Hidden and System entries count as well, since settings usually land in dot folders such as
    // .config, and a listing without them would miss exactly those.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Cutting off root.size() characters leaves the leading slash: with root /tmp/a, the entry
    // /tmp/a/home becomes /home.
    while (it.hasNext())
        found << it.next().mid(root.size());
    // Directory iteration has no guaranteed order, and the callers compare two of these lists
    // element by element.
    found.sort();
    return found;
}

} // namespace

// Qt Test runs the private slots as tests in the order they are declared, and feeds each one that
// has a matching _data slot row by row. mailProgram() is a public slot so that it is not run as a
// test but can still be invoked by name as a URL handler.
class TestServicesDialogs : public QObject {
    Q_OBJECT

public slots:
    // Stands for the desktop's mail program: what it was handed.
    void mailProgram(const QUrl& url) { mailed_ << url; }

private slots:
    // The boxes opened without a title of their own are expected to show this name, so confirm()
    // and messageAndErrorBoxes() depend on it being set before they run.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("GRVTest")); }

    // Dialogs remember nothing on disk: the programs write only their own files.
    // First, so that the first dialog of the process runs in this sandbox.
    void dialogsLeaveNoFiles_data() {
        QTest::addColumn<bool>("folderPicker");
        QTest::newRow("folder picker") << true;
        QTest::newRow("file-open dialog") << false;
    }

    // Lists the sandbox before and after one complete dialog run and expects the same names. The
    // check covers files that appear or vanish, not changes inside a file.
    void dialogsLeaveNoFiles() {
        QFETCH(bool, folderPicker);
        TestEnvironment env;
        const QString folder = env.makeFolder(QStringLiteral("home/Desktop/game"));
        writeBytes(folder + "/default.kmp", "[Movement]\n");
        // Taken after the fixture files are written, so that a later difference can only come from
        // the dialog or the services.
        const QStringList before = filesBelow(env.root());
        {
            // The inner scope destroys the services before the second listing, so anything written
            // on destruction is caught too.
            LinuxServices services;
            whenModalShown([&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                QVERIFY(dialog);
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                // The folder row types an absolute path. The file row types a bare name, which
                // resolves against the folder handed to openFile().
                name->setText(folderPicker ? folder : QStringLiteral("default.kmp"));
                // QFileDialog declares accept() protected, while it is public in QDialog. The cast
                // only gets past the access check; the call is virtual and still runs the file
                // dialog's own version.
                static_cast<QDialog*>(dialog)->accept();
            });
            const std::optional<QString> chosen =
                folderPicker ? services.selectDirectory(nullptr, QStringLiteral("Select"))
                             : services.openFile(nullptr, QStringLiteral("Keymaps|*.kmp"), folder);
            QVERIFY(chosen);
        }
        // Work the dialog left queued runs now, so that a file written late would still show up in
        // the listing.
        QCoreApplication::processEvents();
        QCOMPARE(filesBelow(env.root()), before);
        // Nor anywhere else: where Qt keeps the dialogs' settings is fixed at
        // their first use in the process, which may have been another sandbox.
        QCOMPARE(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).allKeys(),
                 QStringList());
    }

    // Each row names the button set, the press and the answer expected. Escape must come back as
    // Cancel wherever the box has a Cancel button, and as No on a plain yes/no box.
    void confirm_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press"); // a QMessageBox::StandardButton, 0 for Escape
        QTest::addColumn<int>("answer");
        const int okCancel = int(ConfirmButtons::OkCancel);
        const int yesNo = int(ConfirmButtons::YesNo);
        QTest::newRow("ok") << okCancel << int(QMessageBox::Ok) << int(Answer::Ok);
        QTest::newRow("cancel") << okCancel << int(QMessageBox::Cancel) << int(Answer::Cancel);
        QTest::newRow("escape on ok/cancel") << okCancel << 0 << int(Answer::Cancel);
        QTest::newRow("yes") << yesNo << int(QMessageBox::Yes) << int(Answer::Yes);
        QTest::newRow("no") << yesNo << int(QMessageBox::No) << int(Answer::No);
        QTest::newRow("escape on yes/no") << yesNo << 0 << int(Answer::No);
        const int three = int(ConfirmButtons::YesNoCancel);
        QTest::newRow("yes of three") << three << int(QMessageBox::Yes) << int(Answer::Yes);
        QTest::newRow("no of three") << three << int(QMessageBox::No) << int(Answer::No);
        QTest::newRow("cancel of three")
            << three << int(QMessageBox::Cancel) << int(Answer::Cancel);
        QTest::newRow("escape on three") << three << 0 << int(Answer::Cancel);
    }

    void confirm() {
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(int, answer);
        LinuxServices services;
        // These are filled in while the box is open and checked after confirm() returns, when the
        // box can no longer be asked.
        QMessageBox::StandardButtons shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        whenModalShown([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            shown = box->standardButtons();
            icon = box->icon();
            title = box->windowTitle();
            // Zero is QMessageBox::NoButton, so it cannot be mistaken for a real button in the
            // table.
            if (press == 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(QMessageBox::StandardButton(press))->click();
        });
        QCOMPARE(int(services.confirm(nullptr, QStringLiteral("Delete this binding ?"),
                                      ConfirmButtons(buttons))),
                 answer);
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(title, QStringLiteral("GRVTest"));
        // The array is indexed with the numeric value of ConfirmButtons, so its order must follow
        // the enum. Reordering the enum, or adding a value to it, means changing this array too.
        const QMessageBox::StandardButtons expected[] = {
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Yes | QMessageBox::No,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
        QCOMPARE(shown, expected[buttons]);
    }

    // With Acts the key gives the agreeing answer, Yes or Ok. With Spares it gives the one that
    // changes nothing: No on a yes/no box, but Cancel as soon as the box has a Cancel button, even
    // beside a No.
    void defaultButtonSparesWhatAQuestionWouldOverwrite_data() {
        QTest::addColumn<ConfirmButtons>("buttons");
        QTest::addColumn<DefaultButton>("byDefault");
        QTest::addColumn<int>("key");
        QTest::addColumn<Answer>("answer");
        const DefaultButton acts = DefaultButton::Acts;
        const DefaultButton spares = DefaultButton::Spares;
        QTest::newRow("Enter on a question that acts")
            << ConfirmButtons::YesNo << acts << int(Qt::Key_Return) << Answer::Yes;
        QTest::newRow("Enter on ok/cancel that acts")
            << ConfirmButtons::OkCancel << acts << int(Qt::Key_Return) << Answer::Ok;
        QTest::newRow("Enter on yes/no that overwrites")
            << ConfirmButtons::YesNo << spares << int(Qt::Key_Return) << Answer::No;
        QTest::newRow("Space on yes/no that reboots")
            << ConfirmButtons::YesNo << spares << int(Qt::Key_Space) << Answer::No;
        QTest::newRow("Enter on ok/cancel that overwrites")
            << ConfirmButtons::OkCancel << spares << int(Qt::Key_Return) << Answer::Cancel;
        QTest::newRow("Enter on three that overwrites")
            << ConfirmButtons::YesNoCancel << spares << int(Qt::Key_Return) << Answer::Cancel;
        QTest::newRow("Space on three that overwrites")
            << ConfirmButtons::YesNoCancel << spares << int(Qt::Key_Space) << Answer::Cancel;
    }

    // The key goes where a player's goes: Enter to the box, Space to the
    // button with the focus.
    void defaultButtonSparesWhatAQuestionWouldOverwrite() {
        QFETCH(ConfirmButtons, buttons);
        QFETCH(DefaultButton, byDefault);
        QFETCH(int, key);
        QFETCH(Answer, answer);
        LinuxServices services;
        whenModalShown([&](QWidget* modal) {
            // focusWidget() names the child that has the focus within this window even when the
            // window itself is not active, so the Space rows do not depend on a window manager.
            QWidget* target = key == Qt::Key_Space ? modal->focusWidget() : modal;
            QVERIFY(target);
            QTest::keyClick(target, Qt::Key(key));
        });
        QCOMPARE(services.confirm(nullptr, QStringLiteral("Replace it?"), buttons, byDefault),
                 answer);
    }

    // Whether the desktop's opener could start anything, as Qt tells it; a
    // handler stands for the mail program, so nothing is started. (The
    // offscreen platform opens nothing; on X the opener is looked for on
    // PATH: test_tuner_real_boxes.)
    void openersThatCannotStartSaySo() {
        TestEnvironment env;
        const QString page = env.root() + QStringLiteral("/help.htm");
        writeBytes(page, "<html></html>");
        LinuxServices services;
        const QString mail = QStringLiteral("start mailto:someone@example.org?subject=x");
        // Both calls come before the handler is registered, so nothing can take the address or the
        // page and each must report failure.
        QVERIFY(!services.runCommand(mail, WindowMode::Hidden));
        QVERIFY(!services.openDocument(nullptr, page));
        // The handler is looked up by its slot name and called with a QUrl, so renaming
        // mailProgram() or changing its parameter breaks this without a compile error.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "mailProgram");
        const bool mailed = services.runCommand(mail, WindowMode::Hidden);
        // The handler is removed before the result is checked, because a failing QVERIFY returns
        // at once and would leave it registered for the tests that follow.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QVERIFY(mailed);
        // Exactly one address arrives, without the leading "start ". The earlier refused call must
        // not have reached the handler.
        QCOMPARE(mailed_,
                 QList<QUrl>{QUrl(QStringLiteral("mailto:someone@example.org?subject=x"))});
    }

    void messageAndErrorBoxes() {
        LinuxServices services;
        QList<QMessageBox::Icon> icons;
        QStringList titles;
        QStringList texts;
        // One recorder serves both boxes. A failed check in it returns from the lambda only, after
        // which whenModalShown() closes the box and the list comparisons below fail.
        const auto record = [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            icons << box->icon();
            titles << box->windowTitle();
            texts << box->text();
            box->button(QMessageBox::Ok)->click();
        };
        whenModalShown(record);
        services.showMessage(nullptr, QStringLiteral("Keymap saved"));
        // Each whenModalShown() answers a single dialog, so it is armed again for the second box.
        whenModalShown(record);
        services.showError(QStringLiteral("GRVBinder"), QStringLiteral("Unable to write to /x."));
        QCOMPARE(icons,
                 (QList<QMessageBox::Icon>{QMessageBox::Information, QMessageBox::Critical}));
        // showMessage() is given no title and falls back to the application name, while
        // showError() shows the title passed to it.
        QCOMPARE(titles, (QStringList{"GRVTest", "GRVBinder"}));
        QCOMPARE(texts, (QStringList{"Keymap saved", "Unable to write to /x."}));
    }

    void folderPickerShowsPromptAndStartsOnTheDesktop_data() {
        QTest::addColumn<bool>("desktopExists");
        QTest::newRow("desktop folder") << true;
        QTest::newRow("no desktop folder: home") << false;
    }

    void folderPickerShowsPromptAndStartsOnTheDesktop() {
        QFETCH(bool, desktopExists);
        TestEnvironment env;
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        // Guards the real home folder: nothing is created until the desktop path is known to lie
        // in the sandbox.
        QVERIFY(desktop.startsWith(env.root()));
        const QString home = qEnvironmentVariable("HOME");
        const QString start = desktopExists ? desktop : home;
        // makeFolder() takes a path relative to the root, so the root and its slash are cut off:
        // /tmp/a/home becomes home, and home/Games is made. In the second row this creates the
        // home folder without a Desktop in it.
        const QString chosen = env.makeFolder(start.mid(env.root().size() + 1) + "/Games");
        LinuxServices services;
        QString caption, startFolder, prefilled, promptShown;
        bool foldersOnly = false, promptAboveFolders = false, chooseEnabled = false;
        whenModalShown([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            caption = dialog->windowTitle();
            startFolder = dialog->directory().absolutePath();
            foldersOnly = dialog->fileMode() == QFileDialog::Directory &&
                          dialog->testOption(QFileDialog::ShowDirsOnly);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            // The prefilled name and the button state are read before a name is typed, so they
            // describe the dialog as it opens.
            prefilled = name->text();
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QVERIFY(buttons);
            chooseEnabled = buttons->buttons().first()->isEnabled();
            for (auto* label : dialog->findChildren<QLabel*>()) {
                if (label->text() != QStringLiteral("Select the game folder"))
                    continue;
                // A prompt that exists but is hidden is recorded as an empty string, so the
                // comparison with the prompt text fails.
                promptShown = label->isVisible() ? label->text() : QString();
                for (const char* view : {"listView", "treeView"}) {
                    auto* folders = dialog->findChild<QAbstractItemView*>(view);
                    // Only the visible view has a position that matters. Label and view may have
                    // different parents, so both are mapped to the dialog: a label at y 10 with
                    // height 20 ends at 30, and the view must start at 30 or below.
                    if (folders && folders->isVisible())
                        promptAboveFolders = label->mapTo(dialog, QPoint(0, label->height())).y() <=
                                             folders->mapTo(dialog, QPoint(0, 0)).y();
                }
            }
            // A relative name is typed on purpose: it resolves to the expected folder only if the
            // picker really stands in the start folder.
            name->setText(QStringLiteral("Games"));
            static_cast<QDialog*>(dialog)->accept();
        });
        QCOMPARE(services.selectDirectory(nullptr, QStringLiteral("Select the game folder")),
                 std::optional<QString>(chosen));
        QCOMPARE(promptShown, QStringLiteral("Select the game folder"));
        QVERIFY(promptAboveFolders);
        QVERIFY(caption != QStringLiteral("Select the game folder"));
        QCOMPARE(startFolder, start);
        QCOMPARE(prefilled, QString());
        QVERIFY(chooseEnabled);
        QVERIFY(foldersOnly);

        // A cancelled picker must return no value at all, which is different from returning an
        // empty path.
        whenModalShown([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        QCOMPARE(services.selectDirectory(nullptr, QStringLiteral("Again")),
                 std::optional<QString>());
    }

    // A prefix is most often below a hidden folder (~/.wine): the picker shows
    // those, starting in the folder it is given.
    void folderPickerStartsWhereToldAndShowsHiddenFolders() {
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        env.makeFolder(home.mid(env.root().size() + 1) + "/Desktop");
        env.makeFolder(home.mid(env.root().size() + 1) + "/.wine/drive_c");
        LinuxServices services;
        QString startFolder;
        bool hiddenListed = false;
        whenModalShown([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            startFolder = dialog->directory().absolutePath();
            auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            QVERIFY(list);
            const auto listed = [list] {
                // Rows are counted below the view's root index, because the model covers more of
                // the file system than the folder on display.
                const QAbstractItemModel* model = list->model();
                for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
                    if (model->index(row, 0, list->rootIndex()).data() == QStringLiteral(".wine"))
                        return true;
                return false;
            };
            // The file system model fills in the background, so the entry may appear some time
            // after the dialog does. The macro processes events for up to 5000 ms; on a timeout it
            // leaves the lambda with hiddenListed still false.
            QTRY_VERIFY_WITH_TIMEOUT(listed(), 5000);
            hiddenListed = true;
            dialog->reject();
        });
        QCOMPARE(services.selectDirectory(nullptr, QStringLiteral("Select"), home),
                 std::optional<QString>());
        QCOMPARE(startFolder, home);
        QVERIFY(hiddenListed);
    }

    void fileOpenDialogUsesQtFilters() {
        TestEnvironment env;
        const QString folder = env.makeFolder(QStringLiteral("game"));
        writeBytes(folder + "/default.kmp", "[Movement]\n");
        LinuxServices services;
        QStringList filters;
        QString startFolder;
        whenModalShown([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            filters = dialog->nameFilters();
            startFolder = dialog->directory().absolutePath();
            // Typed as a user would; selectFile() races with the folder's loading.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QStringLiteral("default.kmp"));
            static_cast<QDialog*>(dialog)->accept();
        });
        QCOMPARE(services.openFile(nullptr, QStringLiteral("Keymaps|*.kmp|All files|*.*"), folder),
                 std::optional<QString>(folder + "/default.kmp"));
        // The filter text is a list of label and pattern pairs split at the bars. "*.*" has to
        // become "*", since in Qt the former would hide names without a dot.
        QCOMPARE(filters, (QStringList{"Keymaps (*.kmp)", "All files (*)"}));
        QCOMPARE(startFolder, folder);
    }

private:
    // Never cleared, so it gathers addresses over the whole run. A second test that sends mail
    // through the handler would have to allow for what is already here.
    QList<QUrl> mailed_;
};

// These tests need a QApplication, which QTEST_MAIN creates. The class is declared in a source
// file, so its moc output has to be included below it.
QTEST_MAIN(TestServicesDialogs)
#include "test_services_dialogs.moc"
