// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/button_tabs.h"
#include "widgets/number_field.h"
#include "widgets/paragraph_memo.h"
#include "widgets/screen_reader_support.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {
// Asks real widgets for what a screen reader would be told, such as role, name, value, state,
// children and text, and compares it with what the installed support must give. The support goes
// in once, in initTestCase, before any of these widgets exists, because Qt keeps the interface it
// first makes for an object. Each test then builds its own widgets and shares nothing else with
// the others. Where focus or the text cursor matters, key clicks move it first and the interface
// is read afterwards.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
} // namespace

class TestScreenReaderSupport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void choiceListSpeaksCaptionAndValue();
    void choiceListHasItsChosenItem();
    void pageTabsAreATabListOfOneStop();
    void rolesGiven_data();
    void rolesGiven();
    void windowIsAFrame();
    void textFieldsAreReadWhole_data();
    void textFieldsAreReadWhole();
    void memoLinesAreItsParagraphs();
};

void TestScreenReaderSupport::initTestCase() {
    installScreenReaderSupport();
}

void TestScreenReaderSupport::choiceListSpeaksCaptionAndValue() {
    QWidget window;
    auto* list = new QComboBox(&window);
    list->addItems({QStringLiteral("Glide"), QStringLiteral("Direct3D")});
    // The caption ends in a space, which the spoken name drops; the colon and the space before it
    // stay.
    list->setAccessibleName(QStringLiteral("Rasterizer : "));
    list->setCurrentIndex(1);
    QAccessibleInterface* reader = accessible(list);
    QCOMPARE(reader->role(), QAccessible::ComboBox);
    // The caption stays the name whatever is chosen; Qt 6.4 would give "Direct3D".
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Rasterizer :"));
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("Direct3D"));
    QVERIFY(reader->textInterface());
    QCOMPARE(reader->textInterface()->text(0, reader->textInterface()->characterCount()),
             QStringLiteral("Direct3D"));
    // The value interface gives the index of the choice, here 1, while the text interface gives
    // its words.
    QCOMPARE(reader->valueInterface()->currentValue().toInt(), 1);
    // The same interface is read again after the change, so it has to answer from the list as it
    // is now. "Glide" has five characters, so 0 to 5 is all of it.
    list->setCurrentIndex(0);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Rasterizer :"));
    QCOMPARE(reader->textInterface()->text(0, 5), QStringLiteral("Glide"));
}

// The change is told as the focus going to the chosen item (heard in the Orca
// flows); a new item each time, since a reader is silent about the item it is on.
void TestScreenReaderSupport::choiceListHasItsChosenItem() {
    QWidget window;
    auto* list = new QComboBox(&window);
    list->addItems({QStringLiteral("Game defaults"), QStringLiteral("Fastest")});
    // Adding items to an empty combo box selects the first one, so the choice has to be taken away
    // to get the state without a chosen item.
    list->setCurrentIndex(-1);
    QAccessibleInterface* reader = accessible(list);
    // The popup list first, with every item; then the chosen one, when there is one.
    QCOMPARE(reader->childCount(), 1);
    QCOMPARE(reader->child(0)->object(), list->view());
    list->setCurrentIndex(0);
    QCOMPARE(reader->childCount(), 2);
    QAccessibleInterface* first = reader->child(1);
    QCOMPARE(first->role(), QAccessible::ListItem);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Game defaults"));
    QCOMPARE(first->parent(), reader);
    // Both directions have to agree, as a reader may go from parent to child or back from the
    // child to its place.
    QCOMPARE(reader->indexOfChild(first), 1);
    // The id is kept because the interface behind first goes away with the next choice. From then
    // on first must not be used, while an id can still be looked up and gives null once its
    // interface is gone.
    const QAccessible::Id firstId = QAccessible::uniqueId(first);
    list->setCurrentIndex(1);
    QCOMPARE(reader->child(1)->text(QAccessible::Name), QStringLiteral("Fastest"));
    QVERIFY(QAccessible::uniqueId(reader->child(1)) != firstId);
    QVERIFY(!QAccessible::accessibleInterface(firstId));
}

void TestScreenReaderSupport::pageTabsAreATabListOfOneStop() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QPushButton(QStringLiteral("Before"), &window);
    auto* tabs = new ButtonTabs(&window);
    auto* after = new QPushButton(QStringLiteral("After"), &window);
    layout->addWidget(before);
    layout->addWidget(tabs);
    layout->addWidget(after);
    tabs->addTab(new QWidget, QStringLiteral("General"));
    tabs->addTab(new QWidget, QStringLiteral("Engine options"));
    tabs->addTab(new QWidget, QStringLiteral("Lighting"));
    // The tab buttons are made by addTab, after the After button exists, so the order of the stops
    // is set link by link to put them between Before and After.
    QWidget::setTabOrder(before, tabs->tabButton(0));
    QWidget::setTabOrder(tabs->tabButton(0), tabs->tabButton(1));
    QWidget::setTabOrder(tabs->tabButton(1), tabs->tabButton(2));
    QWidget::setTabOrder(tabs->tabButton(2), after);
    window.show();
    window.activateWindow();
    // Key clicks move the focus only as expected while the window is active, so the test waits for
    // that before it sends any.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QCOMPARE(accessible(tabs)->role(), QAccessible::PageTabList);
    QAccessibleInterface* engine = accessible(tabs->tabButton(1));
    QCOMPARE(engine->role(), QAccessible::PageTab);
    QCOMPARE(engine->text(QAccessible::Name), QStringLiteral("Engine options"));
    QVERIFY(accessible(tabs->tabButton(0))->state().selected);
    QVERIFY(!engine->state().selected);

    // Tab: one stop for the row, the shown tab.
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(tabs->tabButton(0)->hasFocus());
    // One Tab from the first button has to pass the other two, although they come next in the
    // order set above.
    QTest::keyClick(tabs->tabButton(0), Qt::Key_Tab);
    QVERIFY(after->hasFocus());

    // The arrows go round the tabs and show each one.
    tabs->tabButton(0)->setFocus();
    // Right goes from 0 to 1. The two Lefts below go from 1 to 0 and then round to 2, so both a
    // plain step and the wrap are covered.
    QTest::keyClick(tabs->tabButton(0), Qt::Key_Right);
    QVERIFY(tabs->tabButton(1)->hasFocus());
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(engine->state().selected);
    QTest::keyClick(tabs->tabButton(1), Qt::Key_Left);
    QTest::keyClick(tabs->tabButton(0), Qt::Key_Left);
    QCOMPARE(tabs->currentIndex(), 2);
    QVERIFY(tabs->tabButton(2)->hasFocus());
    // The shown tab is now the stop; the page the focus goes into is named by it.
    QTest::keyClick(tabs->tabButton(2), Qt::Key_Backtab);
    QVERIFY(before->hasFocus());
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(tabs->tabButton(2)->hasFocus());
    // The name is asked of the page's parent, not of the page itself, which was made without one.
    QCOMPARE(accessible(tabs->page(2)->parentWidget())->text(QAccessible::Name),
             QStringLiteral("Lighting"));
}

void TestScreenReaderSupport::rolesGiven_data() {
    QTest::addColumn<int>("spoken");
    QTest::addColumn<int>("role");
    // Both enums travel as int, which QTest stores and prints as it is; rolesGiven casts the first
    // back to SpokenRole.
    QTest::newRow("link") << int(SpokenRole::Link) << int(QAccessible::Link);
    QTest::newRow("group") << int(SpokenRole::Group) << int(QAccessible::Grouping);
}

// Given after the constructor has announced the caption, and so made an interface.
void TestScreenReaderSupport::rolesGiven() {
    QFETCH(int, spoken);
    QFETCH(int, role);
    QWidget window;
    auto* label = new QLabel(QStringLiteral(" Renderer "), &window);
    // This query makes the interface with its plain role, so the next step has to change what is
    // already there. The role is then fetched anew, and the name stays the label's text without
    // its outer spaces.
    QCOMPARE(accessible(label)->role(), QAccessible::StaticText);
    setSpokenRole(*label, SpokenRole(spoken));
    QCOMPARE(int(accessible(label)->role()), role);
    QCOMPARE(accessible(label)->text(QAccessible::Name), QStringLiteral("Renderer"));
}

void TestScreenReaderSupport::windowIsAFrame() {
    QWidget window;
    QDialog dialog;
    // The two are checked together so that the role for plain windows does not also replace the
    // dialog's more exact one.
    QCOMPARE(accessible(&window)->role(), QAccessible::Window);
    QCOMPARE(accessible(&dialog)->role(), QAccessible::Dialog);
}

void TestScreenReaderSupport::textFieldsAreReadWhole_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("text field") << "text"
                                << "~/game/";
    QTest::newRow("read only") << "read only"
                               << "3084758";
    QTest::newRow("number field") << "number"
                                  << "512";
    QTest::newRow("one character") << "text"
                                   << "x";
}

// A reader joins the attribute runs of a field's text into the piece it
// reads; with Qt's own runs, empty at each offset, it read "~/game/" as
// "~/game". Each run holds its offset, and the selection is the whole text.
void TestScreenReaderSupport::textFieldsAreReadWhole() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QWidget window;
    QWidget* field = nullptr;
    // The number field is filled through its own calls, then both kinds are read as a plain
    // QWidget, so the same checks hold for each.
    if (kind == "number") {
        auto* number = new NumberField(&window);
        number->setText(text);
        number->selectAll();
        field = number;
    } else {
        auto* line = new QLineEdit(text, &window);
        line->setReadOnly(kind == "read only");
        line->selectAll();
        field = line;
    }
    QAccessibleTextInterface* reader = accessible(field)->textInterface();
    QVERIFY(reader);
    QCOMPARE(reader->characterCount(), int(text.size()));
    QString joined;
    // Has no step of its own: the next offset is the end of the run just read. For "~/game/" a
    // single run from 0 to 7 finishes it in one pass.
    for (int offset = 0; offset < reader->characterCount();) {
        int start = -1;
        int end = -1;
        reader->attributes(offset, &start, &end);
        // A run includes its start and excludes its end. This also keeps the loop finite, since an
        // empty run at the offset would never move it on; the check leaves the test instead.
        QVERIFY2(start <= offset && offset < end,
                 qPrintable(QStringLiteral("run %1-%2 at %3").arg(start).arg(end).arg(offset)));
        joined += reader->text(offset, end);
        offset = end;
    }
    QCOMPARE(joined, text);
    QCOMPARE(reader->selectionCount(), 1);
    // Set to -1 so that a call which fills in nothing can't pass for a selection from 0.
    int start = -1;
    int end = -1;
    reader->selection(0, &start, &end);
    QCOMPARE(reader->text(start, end), text);
}

// A change of the preset memo wraps in its narrow box; one Down goes to the
// next change, which a screen reader reads as one line, whole.
void TestScreenReaderSupport::memoLinesAreItsParagraphs() {
    ParagraphMemo memo;
    memo.setReadOnly(true);
    // Has to follow setReadOnly, which sets interaction flags of its own and would undo these.
    // Keyboard selection is what gives a read-only text a cursor that the arrows can move.
    memo.setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    const QString first = QStringLiteral("Would change:");
    const QString change =
        QStringLiteral("Poof particles optimization level: 0 - none, best "
                       "quality \u2192 3 - non-critical cease incepting children");
    memo.setPlainText(first + u'\n' + change +
                      QStringLiteral("\nLight quality: Regular \u2192 Poor"));
    memo.resize(160, 200);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    // Makes sure the paragraph really wraps at this width. On one line, a step by screen line and
    // a step by paragraph would be the same, and the checks below would prove nothing.
    QVERIFY(memo.document()->findBlockByNumber(1).layout()->lineCount() > 1);
    QAccessibleTextInterface* reader = accessible(&memo)->textInterface();
    QVERIFY(reader);
    int start = -1;
    int end = -1;

    QTest::keyClick(&memo, Qt::Key_Down);
    // "Would change:" has 13 characters and the break after it is one more, so the second
    // paragraph starts at 14.
    QCOMPARE(memo.textCursor().position(), int(first.size()) + 1);
    QCOMPARE(
        reader->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end),
        change + u'\n');
    // A single Down passes all the wrapped lines of the change. The text read here has no newline
    // at its end, as it is the last paragraph.
    QTest::keyClick(&memo, Qt::Key_Down);
    QCOMPARE(
        reader->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end),
        QStringLiteral("Light quality: Regular \u2192 Poor"));
    QTest::keyClick(&memo, Qt::Key_Up);
    // Up has brought the cursor back to the change, so the line before it is the heading with its
    // newline.
    QCOMPARE(
        reader->textBeforeOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end),
        first + u'\n');
    // The call above left start at 0, the heading's beginning, so this asks at offset 3. The
    // argument is worked out before the call writes to start, and the run has to cover the whole
    // text, across paragraphs.
    reader->attributes(start + 3, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, reader->characterCount()));
}

QTEST_MAIN(TestScreenReaderSupport)
#include "test_screen_reader_support.moc"
