// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_environment.h"

#include "profile/app_error.h"
#include "widgets/button_tabs.h"
#include "widgets/etched_line.h"
#include "widgets/form_helpers.h"
#include "widgets/number_field.h"
#include "widgets/range_slider.h"
#include "widgets/rich_list_box.h"
#include "widgets/toolbar_button.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Two flat colours, so a tinted or dimmed copy shows in the pixels.
QIcon twoColourIcon(QSize size) {
    // With a 16x16 icon the green part is the 8x8 square at the top left and the rest stays red.
    // The pattern is not symmetric, so a shifted or mirrored copy fails an exact comparison as
    // well.
    QPixmap pixmap(size);
    pixmap.fill(QColor(200, 30, 30));
    QPainter painter(&pixmap);
    painter.fillRect(QRect(QPoint(0, 0), size / 2), QColor(30, 160, 40));
    return QIcon(pixmap);
}

// The fixed format matters because QImage equality needs matching formats as well as matching
// pixels. Works on a widget that has not been shown, which toolbarButtonLayout relies on.
QImage grabImage(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Column of the first pixel in the row band that is not the given fill.
int firstInkColumn(const QImage& image, const QRect& band, QColor fill) {
    // Columns form the outer loop, so the first hit is the leftmost ink at whatever height it
    // lies. The result is in image coordinates, not relative to the band, and is -1 when the band
    // holds nothing but the fill.
    for (int x = band.left(); x <= band.right(); ++x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (image.pixelColor(x, y) != fill)
                return x;
    return -1;
}

// Matches the colour exactly, so blended pixels at glyph edges do not count. The loops include
// right() and bottom(), which in a QRect are the last column and row inside it; the count for a
// uniform area is therefore width times height.
int countPixels(const QImage& image, const QRect& area, QColor colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// A list in a window beside a line edit that can take the focus from it.
struct ListWindow {
    // The layout makes the window the parent of both widgets, so the window deletes them and the
    // two raw pointers must not be deleted separately.
    QWidget window;
    RichListBox* list = new RichListBox;
    QLineEdit* other = new QLineEdit;

    // Activation is only requested here. A test that depends on focus must still wait for the
    // window to become active, as listSelectionFill does; the tests that only grab pixels need
    // not.
    explicit ListWindow(const QStringList& rows, int itemHeight = 24) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(other);
        list->addItems(rows);
        list->setItemHeight(itemHeight);
        window.resize(200, 200);
        window.show();
        window.activateWindow();
    }

    // visualItemRect answers in viewport coordinates, while image() covers the whole list
    // including its frame. Adding the viewport's position makes the two agree; with a one-pixel
    // frame, row 0 would start at (1, 1) rather than (0, 0).
    QRect rowRect(int row) const {
        return list->visualItemRect(list->item(row)).translated(list->viewport()->pos());
    }
    QImage image() { return grabImage(*list); }
};

} // namespace

// Exercises the widgets from outside, through rendered pixels, simulated input and signals. Qt
// Test runs the private slots in the order declared, and a slot ending in _data supplies the rows
// for the slot of the same name, which fetches them by column name. A column's name and type must
// therefore match in both. Most slots build their own widgets, so the environment member is the
// only state they share.
class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    void listSelectionFill_data();
    void listSelectionFill();
    void listImagesAndText();
    void listDrawHooks();
    void listRowErrors_data();
    void listRowErrors();

    void numberFieldValue_data();
    void numberFieldValue();
    void numberFieldKeepsAnyText();
    void numberFieldSteps_data();
    void numberFieldSteps();

    void rangeSliderBand_data();
    void rangeSliderBand();

    void buttonTabsClick();
    void buttonTabsScreenReader();
    void buttonTabsKeyboard_data();
    void buttonTabsKeyboard();

    void etchedLine();
    void toolbarButtonLayout_data();
    void toolbarButtonLayout();

    void centredFrame_data();
    void centredFrame();

private:
    // Built with the test object, after QTEST_MAIN has created the application and before the
    // first slot runs, and kept until the last one ends.
    TestEnvironment env_;
};

void TestWidgets::listSelectionFill_data() {
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QColor>("colour"); // invalid: the default
    QTest::newRow("own colour, focused") << true << QColor(0, 64, 128);
    QTest::newRow("own colour, unfocused") << false << QColor(0, 64, 128);
    // An invalid QColor makes the test skip setSelectionColor, so the list is left with the fill
    // it picks by itself.
    QTest::newRow("default, unfocused") << false << QColor();
}

void TestWidgets::listSelectionFill() {
    QFETCH(bool, focused);
    QFETCH(QColor, colour);
    // Full blocks give pixels of exactly the text colour.
    ListWindow w({QStringLiteral("\u2588\u2588 one"), QStringLiteral("\u2588\u2588 two")});
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // Must come before the grab below, and is left out for the default row so that the palette
    // fallback is what gets painted.
    if (colour.isValid())
        w.list->setSelectionColor(colour);
    w.list->setCurrentRow(1);
    (focused ? static_cast<QWidget*>(w.list) : w.other)->setFocus();
    // Focus can change through the event loop, so the state is polled before anything is drawn; a
    // grab made too early could show the other focus state.
    QTRY_COMPARE(w.list->hasFocus(), focused);

    const QPalette palette = w.list->palette();
    // The Active group is expected even when the line edit has the focus: the selection must not
    // fade to the Inactive colours.
    const QColor fill =
        colour.isValid() ? colour : palette.color(QPalette::Active, QPalette::Highlight);
    const QImage image = w.image();
    // The samples lie two pixels in from the right end, beyond the short texts, so they read the
    // background. Row 0 is sampled too, to show that the fill stays within the current row.
    const QRect selected = w.rowRect(1);
    QCOMPARE(selected.width(), w.list->viewport()->width());
    QCOMPARE(image.pixelColor(selected.right() - 2, selected.center().y()), fill);
    QCOMPARE(image.pixelColor(w.rowRect(0).right() - 2, w.rowRect(0).center().y()),
             palette.color(QPalette::Base));
    // No focus rectangle: the selected row's edges are all fill.
    const QRect edges[] = {{selected.topLeft(), QSize(selected.width(), 1)},
                           {selected.bottomLeft(), QSize(selected.width(), 1)},
                           {selected.topLeft(), QSize(1, selected.height())},
                           {selected.topRight(), QSize(1, selected.height())}};
    // Each strip is one pixel thick, so the matching count must equal its full length. A single
    // dotted or differently coloured pixel makes the comparison fail.
    for (const QRect& edge : edges)
        QCOMPARE(countPixels(image, edge, fill), edge.width() * edge.height());
    // The text is in the highlighted-text colour, never the normal one.
    QVERIFY(countPixels(image, selected,
                        palette.color(QPalette::Active, QPalette::HighlightedText)) > 20);
    // Together with the lower bound above, this rules out text that is drawn twice or in the wrong
    // role: some highlighted-text pixels must exist and not one in the normal text colour.
    QCOMPARE(countPixels(image, selected, palette.color(QPalette::Active, QPalette::Text)), 0);
}

void TestWidgets::listImagesAndText() {
    const QSize size(16, 16);
    const QIcon icon = twoColourIcon(size);
    ListWindow w({QStringLiteral("pic"), QStringLiteral("pic"), QStringLiteral("jump"),
                  QStringLiteral(" jump"), QStringLiteral("far")},
                 30);
    // The second argument of setImageIndex is a position in this one-image list, so 0 is valid and
    // 7 is not. Rows 2 and 3 are given no index and serve as the plain-text baseline.
    w.list->setImages({icon}, size);
    w.list->setImageIndex(0, 0);
    w.list->setImageIndex(1, 0);
    w.list->setImageIndex(4, 7); // beyond the image list: text only
    w.list->setCurrentRow(1);
    QCOMPARE(w.list->visualItemRect(w.list->item(0)).height(), 30);

    const QImage image = w.image();
    // Normal mode at pixel ratio 1.0 gives the untinted 16x16 original. It is converted like the
    // grabbed image so that the two can be compared directly.
    const QImage expected =
        icon.pixmap(size, 1.0, QIcon::Normal).toImage().convertToFormat(QImage::Format_RGB32);
    for (int row : {0, 1}) {
        // At the row's left, vertically centred, undimmed whether selected or not.
        const QRect r = w.rowRect(row);
        // The offset 7 is (30 - 16) / 2, from the row height and image height set above; change
        // either and this number must follow.
        QCOMPARE(image.copy(QRect(r.left(), r.top() + 7, 16, 16)), expected);
    }
    const QColor base = w.list->palette().color(QPalette::Base);
    // If the row has no ink, firstInkColumn gives -1 and the subtraction leaves a negative number,
    // which is why the checks below test for >= 0 before trusting a position.
    const auto textStart = [&](int row) {
        const QRect r = w.rowRect(row);
        return firstInkColumn(image, r, base) - r.left();
    };
    // Text follows the image; a leading blank stays a blank.
    const QRect pic = w.rowRect(0);
    // The search starts just past the 16-pixel image so the icon's own pixels cannot count as
    // text. The strict comparison also demands a gap: the first column after the image must be
    // empty, and -1 for missing text fails too.
    QVERIFY(firstInkColumn(image, QRect(pic.left() + 16, pic.top(), pic.width() - 16, pic.height()),
                           base) > pic.left() + 16);
    QVERIFY(textStart(2) >= 0);
    // The same word is drawn in both rows, so a difference of more than one pixel can only come
    // from the leading blank.
    QVERIFY(textStart(3) > textStart(2) + 1);
    // Starting before column 16 shows that no room is reserved for an image that cannot be found.
    QVERIFY(textStart(4) >= 0 && textStart(4) < 16);
}

void TestWidgets::listDrawHooks() {
    ListWindow w({QStringLiteral("header"), QStringLiteral("plain"), QStringLiteral("chosen")});
    const QColor grey(128, 128, 128);
    const QColor selection(0, 64, 128);
    w.list->setSelectionColor(selection);
    w.list->setCurrentRow(2);
    QList<int> afterRows;
    // The return value decides who paints: true suppresses the list's own drawing of the row,
    // false lets it go ahead. The three rows cover a custom fill, normal drawing, and a fill with
    // the brush that the list prepared.
    w.list->setBeforeDraw(
        [&](QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
            if (index.row() == 1)
                return false;
            // Row 0 draws its own look; row 2 fills with the brush it was handed.
            painter->fillRect(option.rect, index.row() == 0 ? QBrush(grey) : painter->brush());
            return true;
        });
    // The line goes one pixel above the row's bottom edge, so it stays inside the row and can be
    // found at a known height. It has to appear on suppressed rows as well as on row 1.
    w.list->setAfterDraw(
        [&](QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
            afterRows << index.row();
            painter->setPen(Qt::black);
            painter->drawLine(option.rect.left(), option.rect.bottom() - 1, option.rect.right(),
                              option.rect.bottom() - 1);
        });

    const QImage image = w.image();
    const QColor base = w.list->palette().color(QPalette::Base);
    const QColor expectedFill[] = {grey, base, selection};
    for (int row = 0; row < 3; ++row) {
        const QRect r = w.rowRect(row);
        // Two pixels below the top keeps this sample clear of the hook's black line, and two from
        // the right keeps it clear of the text.
        QCOMPARE(image.pixelColor(r.right() - 2, r.top() + 2), expectedFill[row]);
        const QRect line(r.left(), r.bottom() - 1, r.width(), 1);
        QCOMPARE(countPixels(image, line, Qt::black), line.width());
    }
    // The suppressed rows carry no text of the list's own.
    QCOMPARE(countPixels(image, w.rowRect(0), grey),
             w.rowRect(0).width() * (w.rowRect(0).height() - 1));
    // The hook's line takes one pixel row, 24 - 1 = 23 rows remaining. Row 1 must have fewer base
    // pixels than that area holds, which proves that its text was drawn; row 0 had to match the
    // same area exactly.
    QVERIFY(countPixels(image, w.rowRect(1), base) <
            w.rowRect(1).width() * (w.rowRect(1).height() - 1));
    // Membership is checked instead of an exact list because a row may be painted more than once,
    // for example by the window's own repaint and then by the grab.
    QVERIFY(afterRows.contains(0) && afterRows.contains(1) && afterRows.contains(2));
}

void TestWidgets::listRowErrors_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("no selection") << -1;
    // With two items the valid rows are 0 and 1, so 2 is the first index past the end.
    QTest::newRow("past the end") << 2;
}

void TestWidgets::listRowErrors() {
    QFETCH(int, row);
    RichListBox list;
    list.addItems({QStringLiteral("a"), QStringLiteral("b")});
    const QString message = QStringLiteral("List index out of bounds (%1)").arg(row);
    // Readers and writers share one table so that they are held to the same rule and the same
    // message, for example "List index out of bounds (-1)". The lambdas refer to the local list
    // and row.
    const std::function<void()> calls[] = {
        [&] { list.itemText(row); },
        [&] { list.freeText(row); },
        [&] { list.setFreeText(row, QStringLiteral("x")); },
        [&] { list.imageIndex(row); },
        [&] { list.setImageIndex(row, 0); },
    };
    // The message is compared inside the handler, and a call that returns normally reaches QFAIL.
    // Only AppError is caught, so an exception of another type is not accepted as a correct
    // answer.
    for (const auto& call : calls) {
        try {
            call();
            QFAIL("no error raised");
        } catch (const AppError& error) {
            QCOMPARE(error.message(), message);
        }
    }
    // Row 1 is valid and was never given an image, so it answers -1 instead of raising, and the
    // rejected calls have not altered it.
    QCOMPARE(list.imageIndex(1), -1);
}

void TestWidgets::numberFieldValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Text that is not a whole number in full counts as 0; the leading 12 is not salvaged. The
    // fraction below follows the same rule and gives 0, not 1.
    QTest::newRow("trailing text") << "12a" << 0;
    QTest::newRow("negative") << "-5" << -5;
    // The dollar sign marks hexadecimal: 1 * 16 + 15 = 31.
    QTest::newRow("hex") << "$1F" << 31;
    QTest::newRow("leading blanks") << "  40" << 40;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("fraction") << "1.5" << 0;
}

void TestWidgets::numberFieldValue() {
    QFETCH(QString, text);
    QFETCH(int, value);
    NumberField field;
    field.setText(text);
    QCOMPARE(field.value(), value);
    // Reading the value must not normalise the text, so "$1F" and the leading blanks are still
    // there afterwards.
    QCOMPARE(field.text(), text);
}

void TestWidgets::numberFieldKeepsAnyText() {
    QWidget window;
    auto* field = new NumberField(&window);
    auto* other = new QLineEdit(&window);
    // The widgets are placed by hand, without a layout. Nothing stretches the field, so the width
    // checked near the end is its own.
    other->move(0, 40);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    // Attached before typing so that each of the five characters in "12a x" accounts for one
    // signal.
    QSignalSpy changes(field, &NumberField::textChanged);
    QTest::keyClicks(field, QStringLiteral("12a x"));
    QCOMPARE(field->text(), QStringLiteral("12a x"));
    QCOMPARE(changes.count(), 5);
    QCOMPARE(changes.last().at(0).toString(), QStringLiteral("12a x"));
    // Leaving the field or pressing Enter neither rejects nor rewrites it.
    QTest::keyClick(field, Qt::Key_Return);
    other->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    QCOMPARE(field->text(), QStringLiteral("12a x"));
    QCOMPARE(field->value(), 0);
    // Setting a value replaces the unparsable text, and the last check shows that this is
    // announced through the same signal as typing.
    field->setValue(-300);
    QCOMPARE(field->text(), QStringLiteral("-300"));
    // Without bounds to measure, the field still offers room for a number.
    QVERIFY(field->width() > field->fontMetrics().horizontalAdvance(QStringLiteral("-123456")));
    QCOMPARE(changes.last().at(0).toString(), QStringLiteral("-300"));
}

void TestWidgets::numberFieldSteps_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("byArrow"); // else by key
    QTest::addColumn<QString>("result");
    // Text that is no number steps from 0, so 0 + 50 gives 50 and the row below gives 0 - 50 =
    // -50.
    QTest::newRow("not a number, arrow up") << "abc" << 50 << true << true << "50";
    QTest::newRow("not a number, arrow down") << "abc" << 50 << false << true << "-50";
    QTest::newRow("Up key") << "7" << 1 << true << false << "8";
    QTest::newRow("Down key below zero") << "0" << 4 << false << false << "-4";
    // 31 + 1 = 32, written back in decimal; the hexadecimal notation is not kept.
    QTest::newRow("hex is stepped as its value") << "$1F" << 1 << true << false << "32";
    // These are the limits of a 32-bit int. A step beyond them leaves the text as it is, even when
    // the step is 10 as in the next row.
    QTest::newRow("no wrap at the top") << "2147483647" << 1 << true << false << "2147483647";
    QTest::newRow("no wrap at the bottom") << "-2147483648" << 10 << false << true << "-2147483648";
}

void TestWidgets::numberFieldSteps() {
    QFETCH(QString, text);
    QFETCH(int, step);
    QFETCH(bool, up);
    QFETCH(bool, byArrow);
    QFETCH(QString, result);
    NumberField field;
    field.resize(100, 24);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setText(text);
    field.setSingleStep(step);
    // Created after setText so that only a change made by the step is counted.
    QSignalSpy changes(&field, &NumberField::textChanged);
    if (byArrow) {
        // The arrow's position is not exposed, so it is computed from the style with options
        // describing a framed spin box with both arrows. These must agree with how the field lays
        // itself out, or the click lands elsewhere.
        QStyleOptionSpinBox opt;
        opt.initFrom(&field);
        opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        opt.buttonSymbols = QAbstractSpinBox::UpDownArrows;
        opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        opt.frame = true;
        const QRect arrow = field.style()->subControlRect(
            QStyle::CC_SpinBox, &opt, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, &field);
        QTest::mouseClick(&field, Qt::LeftButton, {}, arrow.center());
    } else {
        QTest::keyClick(&field, up ? Qt::Key_Up : Qt::Key_Down);
    }
    QCOMPARE(field.text(), result);
    // A step that leaves the text alone must stay silent, as at the int limits; a step that
    // changes it must signal.
    QCOMPARE(changes.isEmpty(), result == text);
}

void TestWidgets::rangeSliderBand_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("position");
    // The handle is parked at an end of the range so that it does not cover the band. In the 0 to
    // 60 row it sits on the band's end instead, which the tolerance has to absorb.
    QTest::newRow("middle, handle at the left") << 30 << 70 << 0;
    QTest::newRow("middle, handle at the right") << 30 << 70 << 100;
    QTest::newRow("from zero to the position") << 0 << 60 << 60;
    QTest::newRow("end past the maximum") << 50 << 250 << 0;
    QTest::newRow("empty") << 0 << 0 << 50;
}

void TestWidgets::rangeSliderBand() {
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, position);
    RangeSlider slider;
    slider.setRange(0, 100);
    slider.setTickInterval(10);
    slider.setTickPosition(QSlider::TicksBothSides);
    slider.setValue(position);
    // Set after the range. An end of 250 is passed on as it is, and the painted band is expected
    // to stop at the maximum.
    slider.setSelection(start, end);
    slider.resize(300, slider.sizeHint().height());
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));

    const QImage image = grabImage(slider);
    const QColor highlight = slider.palette().color(QPalette::Highlight);
    // One pixel row at half the height is scanned; first keeps the earliest highlighted column and
    // last the latest, with -1 meaning that none was seen.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, image.height() / 2) == highlight) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    // An empty selection must paint no highlight at all, not even a one-pixel mark, and has no
    // ends to measure.
    if (end == start) {
        QCOMPARE(first, -1);
        return;
    }
    // The band's ends sit where the handle's centre would; allow half a handle.
    const int handle = slider.style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &slider);
    // The handle's centre travels from half a handle to the width less half a handle. With a
    // 20-pixel handle and 300 pixels, 30 maps to 10 + 280 * 30 / 100 = 94, and 250 is capped at
    // 100 and maps to 290.
    const auto at = [&](int value) {
        return handle / 2 + (image.width() - handle) * qMin(value, 100) / 100;
    };
    QVERIFY2(first >= 0, "no band painted");
    QVERIFY2(qAbs(first - at(start)) <= handle / 2 + 1, qPrintable(QString::number(first)));
    QVERIFY2(qAbs(last - at(end)) <= handle / 2 + 1, qPrintable(QString::number(last)));
}

void TestWidgets::buttonTabsClick() {
    ButtonTabs tabs;
    QWidget* pages[] = {new QWidget, new QWidget, new QWidget};
    QCOMPARE(tabs.addTab(pages[0], QStringLiteral("General")), 0);
    QCOMPARE(tabs.addTab(pages[1], QStringLiteral("Engine options")), 1);
    QCOMPARE(tabs.addTab(pages[2], QStringLiteral("Lighting")), 2);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    // Attached after the tabs are added and shown, so that picking the initial tab is not counted
    // among the changes.
    QSignalSpy changes(&tabs, &ButtonTabs::currentChanged);

    QCOMPARE(tabs.count(), 3);
    QCOMPARE(tabs.currentIndex(), 0);
    // isVisible needs visible ancestors too, so this can only be checked once the tabs are on
    // screen.
    QVERIFY(pages[0]->isVisible() && !pages[1]->isVisible() && !pages[2]->isVisible());
    QVERIFY(tabs.tabButton(0)->isChecked());
    QCOMPARE(tabs.tabButton(1)->text(), QStringLiteral("Engine options"));

    QTest::mouseClick(tabs.tabButton(2), Qt::LeftButton);
    QCOMPARE(tabs.currentIndex(), 2);
    QVERIFY(pages[2]->isVisible() && !pages[0]->isVisible());
    QVERIFY(tabs.tabButton(2)->isChecked() && !tabs.tabButton(0)->isChecked());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toInt(), 2);
    // Clicking the shown tab again changes nothing.
    QTest::mouseClick(tabs.tabButton(2), Qt::LeftButton);
    QVERIFY(tabs.tabButton(2)->isChecked());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(tabs.page(1), pages[1]);
}

// A screen reader toggles a tab through the accessibility interface, with no click.
void TestWidgets::buttonTabsScreenReader() {
    const QString action = QAccessibleActionInterface::toggleAction();
    ButtonTabs tabs;
    QWidget* pages[] = {new QWidget, new QWidget};
    tabs.addTab(pages[0], QStringLiteral("Hard disk"));
    tabs.addTab(pages[1], QStringLiteral("RAM"));
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    // Qt's accessibility cache owns the returned interface, so the test does not delete it.
    QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(tabs.tabButton(1));
    QVERIFY(tab && tab->actionInterface());
    QVERIFY(tab->actionInterface()->actionNames().contains(action));
    tab->actionInterface()->doAction(action);
    // Polled, so the switch may also arrive through the event loop. Page and button are then
    // checked together because a toggle that skips the click path could update one without the
    // other.
    QTRY_COMPARE(tabs.currentIndex(), 1);
    QVERIFY(pages[1]->isVisible() && !pages[0]->isVisible());
    QVERIFY(tabs.tabButton(1)->isChecked() && !tabs.tabButton(0)->isChecked());
}

void TestWidgets::buttonTabsKeyboard_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("right arrow") << QList<int>{Qt::Key_Right};
    QTest::newRow("down arrow") << QList<int>{Qt::Key_Down};
    // With two tabs, going left from 0 wraps to 1, the same place the right arrow reaches. The
    // expected result is therefore shared by these rows.
    QTest::newRow("left arrow, round the row") << QList<int>{Qt::Key_Left};
    QTest::newRow("enter on the shown tab, then an arrow")
        << QList<int>{Qt::Key_Return, Qt::Key_Right};
}

void TestWidgets::buttonTabsKeyboard() {
    QFETCH(QList<int>, keys);
    ButtonTabs tabs;
    tabs.addTab(new QWidget, QStringLiteral("Configuration"));
    tabs.addTab(new QWidget, QStringLiteral("Sound cache"));
    tabs.show();
    tabs.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tabs));
    tabs.tabButton(0)->setFocus();
    QTRY_VERIFY(tabs.tabButton(0)->hasFocus());
    QSignalSpy changes(&tabs, &ButtonTabs::currentChanged);
    // The focus widget is looked up anew for each key, so a second key goes wherever the first one
    // left the focus.
    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(tabs.currentIndex(), 1);
    // For the Enter row this shows that Enter on the shown tab emitted nothing and that only the
    // arrow counted.
    QCOMPARE(changes.count(), 1);
    QVERIFY(tabs.tabButton(1)->hasFocus());
}

void TestWidgets::etchedLine() {
    QWidget window;
    auto* line = new EtchedLine(&window);
    line->setGeometry(0, 0, 100, 10); // the fixed height wins
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The geometry asked for a height of 10, and the comparison below needs exactly two pixel
    // rows, 0 and 1.
    QCOMPARE(line->height(), 2);
    const QImage image = grabImage(*line);
    // Sunken: a dark line over a light one.
    QVERIFY(qGray(image.pixel(50, 0)) < qGray(image.pixel(50, 1)));
}

void TestWidgets::toolbarButtonLayout_data() {
    QTest::addColumn<QStringList>("texts"); // set one after the other
    QTest::addColumn<int>("style");
    // With an empty list setText is never called, so this row tests the button as constructed.
    QTest::newRow("icon only") << QStringList{} << int(Qt::ToolButtonIconOnly);
    QTest::newRow("with caption") << QStringList{"Add new"} << int(Qt::ToolButtonTextBesideIcon);
    QTest::newRow("caption removed")
        << QStringList{"Modify action", ""} << int(Qt::ToolButtonIconOnly);
}

void TestWidgets::toolbarButtonLayout() {
    QFETCH(QStringList, texts);
    QFETCH(int, style);
    QWidget window;
    auto* button = new ToolbarButton(&window);
    // A plain tool button, set up by hand to look as the other one should. It is given its style
    // explicitly, while ToolbarButton must derive it from the text; matching images prove that it
    // did.
    auto* reference = new QToolButton(&window);
    const QIcon icon = twoColourIcon(QSize(16, 16));
    for (QToolButton* b : {static_cast<QToolButton*>(button), reference})
        b->setIcon(icon);
    for (const QString& text : texts) {
        button->setText(text);
        reference->setText(text);
    }
    reference->setToolButtonStyle(Qt::ToolButtonStyle(style));
    // Both get the same width, but only the reference is told the height of 22. The button must
    // bring that height itself, or the images would differ in size.
    reference->setFixedSize(button->sizeHint().width(), 22);
    button->setFixedWidth(button->sizeHint().width());
    // Rendered unshown, so that neither has the focus.

    QCOMPARE(button->height(), 22);
    QCOMPARE(button->sizeHint().width(), reference->sizeHint().width());
    QVERIFY(!button->autoRaise());
    QCOMPARE(grabImage(*button), grabImage(*reference));
}

// A window is centred by its frame, which a window manager adds only after
// the window is mapped; offscreen the frame is the client area.
void TestWidgets::centredFrame_data() {
    QTest::addColumn<bool>("modal");
    QTest::newRow("window") << false;
    QTest::newRow("modal dialog") << true;
}

void TestWidgets::centredFrame() {
    QFETCH(bool, modal);
    QDialog window;
    // The client height of 121 is the yardstick below: a taller frame geometry means that the
    // window manager has added its frame.
    window.setFixedSize(290, 121);
    centreOnScreen(window);
    QRect frame;
    if (modal) {
        // exec() blocks until the dialog closes, so the waiting and measuring run from a timer
        // inside the dialog's own event loop. The frame is stored before reject() ends that loop.
        QTimer::singleShot(0, &window, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(window.frameGeometry().height() > 121 || !framesAreReal());
            QCoreApplication::processEvents();
            frame = window.frameGeometry();
            window.reject();
        });
        window.exec();
    } else {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Where frames are not real the height would stay at 121, so the second condition lets the
        // wait end at once.
        QTRY_VERIFY(window.frameGeometry().height() > 121 || !framesAreReal());
        QTRY_COMPARE(window.frameGeometry().center(),
                     window.screen()->availableGeometry().center());
        frame = window.frameGeometry();
    }
    if (framesAreReal())
        QVERIFY2(frame.height() > window.height(), "no window manager frame");
    const QPoint offset = frame.center() - window.screen()->availableGeometry().center();
    // One pixel is allowed because the centre of an even-sized rectangle is rounded. Manhattan
    // length adds both axes, so the offset may be one pixel in x or in y, but not in both.
    QVERIFY2(offset.manhattanLength() <= 1, qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
}

// Creates a QApplication, which widgets need, before constructing the test object.
QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
