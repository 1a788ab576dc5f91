// SPDX-License-Identifier: GPL-3.0-or-later
// The options window, offscreen with the recording services, driven by mouse
// and keys as a user would.

#include "catalogue/catalogue_pages.h"
#include "catalogue_table.h"
#include "pages/link_label.h"
#include "screen_reader.h"
#include "tuner_window.h"

#include "profile/profile_file.h"
#include "services/error_handler.h"
#include "widgets/button_tabs.h"
#include "widgets/number_field.h"
#include "widgets/range_slider.h"
#include "widgets/rich_list_box.h"
#include "widgets/screen_reader_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QSvgRenderer>
#include <QTest>
#include <QTextLayout>
#include <QTreeWidget>

namespace {

// Builds the options window on chosen options.ini bytes, works it with mouse, keys and
// accessibility actions, and checks the controls, the calls recorded by the services and the bytes
// saved. A test makes its own window, so no state passes from one to the next. Answers for pickers
// and questions are queued before the click that needs them, and errors, messages and commands are
// read afterwards. Pages come into being when first chosen, so a test opens them before it looks
// at their controls or layout. catalogueTable() is the yardstick for which options exist, where
// they stand and what their defaults are.
QByteArray fileWith(const QByteArray& lines) {
    return "[Game]\r\n" + lines;
}

} // namespace

// Tests that need rows have a _data slot of the same name. What these slots share is set up once
// in initTestCase: the application name and the screen reader support.
class TestTunerWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setApplicationName(QStringLiteral("GRVTuner"));
        // Installed before the first window is made, because later tests ask Qt for the accessible
        // interfaces of its widgets and check their roles and names.
        installScreenReaderSupport();
    }

    void windowIsBuiltAsDesigned();
    void eachTabHoldsExactlyItsOptions();
    void frameHoldsTheClientAreaAndIsCentred();
    void navigationRowsAreDrawnAsDesigned();
    void iconsAreDrawn();
    void closedChoiceListsShowTheirItemsWhole();
    void wrappedCaptionsKeepTheirColon();
    void aValueOfItsOwnWidensNoList();
    void everyInputAnnouncesItsCaption();
    void navigationFollowsMouseAndKeys();
    void highlightedRowIsAlwaysThePageShown_data();
    void highlightedRowIsAlwaysThePageShown();
    void keyboardReachesThePageControls();
    void readAsAScreenReaderExpects();
    void glideRuleByTheUser();
    void rasterizerRuleAtLoad_data();
    void rasterizerRuleAtLoad();
    void volumeReadOuts();
    void numberFieldsStepAndSave();
    void warningWithoutOptionsFile();
    void noRegistryValueShowsRootFolder();
    void pickersFillTheFields();
    void installsSwitchWithTheirValues();
    void choosingTheFolderLoadsWhileNothingIsLoaded_data();
    void choosingTheFolderLoadsWhileNothingIsLoaded();
    void neverLoadedFormIsNotSavedOverAFile();
    void closingWithTheFolderTypedRunsNoHandler();
    void keymapTheFileCannotHoldIsRefused();
    void keymapPickedIsSaved();
    void keymapPickedIsStoredAsTheGameReadsIt_data();
    void keymapPickedIsStoredAsTheGameReadsIt();
    void startsGoThroughTheServices();
    void exitClosesWithoutSaving();
    void backupMakesNewDatedCopies();
    void demoRoundTripKeepsEveryOtherLine();
    void pagesNotOpenedSaveAsOpenedOnes();
    void saveErrorIsShownAndWindowStays();
};

// Goes from the outside in: the window itself, the page list, the tab rows, the bottom buttons,
// the sliders, and then each option of the table. The page shown is set back to the first one
// before the bottom bar is measured.
void TestTunerWindow::windowIsBuiltAsDesigned() {
    TunerWindow w(demoOptions());
    tuner::frmGRV& form = *w.form;
    QVERIFY(form.windowTitle().startsWith("Gravenmoor Game Options & Tweaks - v.0.6 - "));
    // The prefix checked above is 43 characters long, so more than 44 means that at least two
    // characters follow it.
    QVERIFY(form.windowTitle().size() > 44);
    QCOMPARE(form.size(), QSize(542, 395));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.font().family(), QStringLiteral("Arial"));
    QCOMPARE(form.font().pixelSize(), 13);

    auto* list = w.find<RichListBox>("lstOptions");
    QVERIFY(list);
    QCOMPARE(list->count(), 6);
    const QStringList captions{"Configuration",
                               "System optimizations",
                               "Video configuration",
                               "Sound configuration",
                               "Keyboard",
                               "Misc"};
    // The image of a row has the row's own number, so moving a caption without its image would
    // fail here.
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(list->item(row)->text(), captions[row]);
        QCOMPARE(list->imageIndex(row), row);
    }
    QCOMPARE(list->itemHeight(), 44);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(w.find<QStackedWidget>("Notebook1")->count(), 6);
    QCOMPARE(w.find<QStackedWidget>("Notebook1")->currentIndex(), 0);
    // The system page reads its figures when it is first shown.
    TunerWindow::clickRow(list, 1);
    QCOMPARE(w.find<QLineEdit>("txtChunk")->text(), QStringLiteral("512"));
    QCOMPARE(w.find<QLineEdit>("txtMinCache")->text(), QStringLiteral("4096"));
    TunerWindow::clickRow(list, 0);

    for (const char* tabs : {"tabsVideo", "tabsSound"}) {
        QVERIFY(w.find<ButtonTabs>(tabs));
        QCOMPARE(w.find<ButtonTabs>(tabs)->currentIndex(), 0);
    }
    QCOMPARE(w.find<ButtonTabs>("tabsVideo")->count(), 5);
    QCOMPARE(w.find<ButtonTabs>("tabsSound")->count(), 3);
    // Every tab caption is shown whole, however many tabs share the row.
    for (int page = 0; page < 6; ++page) {
        // Choosing the page lays it out, so the button widths measured next are the real ones.
        TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), page);
        for (ButtonTabs* tabs : form.findChildren<ButtonTabs*>()) {
            // Visibility is part of the loop condition: tab rows on pages not shown right now are
            // passed over, because their widths mean nothing yet.
            for (int t = 0; tabs->isVisible() && t < tabs->count(); ++t) {
                QAbstractButton* button = tabs->tabButton(t);
                QVERIFY2(button->width() >=
                             button->fontMetrics().horizontalAdvance(button->text()) + 8,
                         qPrintable(button->text()));
            }
        }
    }
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 0);
    // The bar under the pages holds its buttons side by side, each caption whole.
    QRect previous;
    for (const char* name : {"Button1", "btnChanges", "btnTry", "Button2", "SpeedButton7"}) {
        auto* button = w.find<QAbstractButton>(name);
        // Mapped into the form's coordinates, so that the places of all five buttons can be
        // compared with each other and with the form's own rectangle.
        const QRect place(button->mapTo(&form, QPoint()), button->size());
        QVERIFY2(form.rect().contains(place), name);
        // The first button has no neighbour, and the null rectangle lets it through.
        // QRect::right() is the last pixel inside, so a button from 10 to 59 and the next one
        // starting at 60 touch without overlapping and pass.
        QVERIFY2(previous.isNull() || place.left() > previous.right(), name);
        QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + 8,
                 name);
        previous = place;
    }

    // volumeReadOuts counts on these steps: with 4 and 10 the speech slider goes from 100 to 96
    // and then to 86.
    for (const char* name : {"tbMaster", "tbMusic", "tbSpeech"}) {
        auto* slider = w.find<RangeSlider>(name);
        QVERIFY(slider);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 100);
        QCOMPARE(slider->singleStep(), 4);
        QCOMPARE(slider->pageStep(), 10);
        QCOMPARE(slider->tickInterval(), 10);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBothSides);
    }
    QCOMPARE(w.find<QComboBox>("cmbPoofOptimization")->view()->minimumWidth(), 300);
    QCOMPARE(w.find<QComboBox>("cmbMipMapping")->itemText(2), QStringLiteral("Medium detal level"));
    QVERIFY(!w.find<QComboBox>("cmbRasterizer")->isEditable());
    auto* presets = w.find<QWidget>("flPresets");
    // isHidden() looks at the widget's own state. A plain check for not being visible would also
    // pass for any widget on a page that is not on screen.
    QVERIFY(presets && presets->isHidden());

    // Every option of the table has its control in the window, of its kind,
    // announced by its caption.
    for (const CatalogueRow& r : catalogueTable()) {
        auto* control = w.form->findChild<QWidget*>(r.control);
        QVERIFY2(control, qPrintable(r.control));
        // The first three letters of the control's name decide which class it must have. "tbMusic"
        // gives "tbM", which matches none of the four prefixes and so falls through to the slider.
        const QString prefix = r.control.left(3);
        const bool ofItsKind = prefix == "cmb"   ? qobject_cast<QComboBox*>(control) != nullptr
                               : prefix == "chk" ? qobject_cast<QCheckBox*>(control) != nullptr
                               : prefix == "spe" ? qobject_cast<NumberField*>(control) != nullptr
                               : prefix == "txt" ? qobject_cast<QLineEdit*>(control) != nullptr
                                                 : qobject_cast<QSlider*>(control) != nullptr;
        QVERIFY2(ofItsKind, qPrintable(r.control));
        // The accessible name is the caption without outer spaces, while a check box shows the
        // caption exactly as the table has it.
        QCOMPARE(control->accessibleName(), r.caption.trimmed());
        if (auto* box = qobject_cast<QCheckBox*>(control))
            QCOMPARE(box->text(), r.caption);
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            // The items are compared as a whole list, so an extra item, a missing one or a changed
            // order fails as well as a wrong text.
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items.append(list->itemText(i));
            QCOMPARE(items, choiceItems(r.control));
        }
    }
    QVERIFY(w.services.errors.isEmpty());
}

// The window's tabs and the presets' pages both hold what the table places
// on them, nothing more and nothing less.
void TestTunerWindow::eachTabHoldsExactlyItsOptions() {
    // Compares two lists for each tab: the options the table assigns to it, and those whose
    // controls really lie inside its widget. Both are gathered in the table's order, so they can
    // be compared directly without sorting.
    TunerWindow w(demoOptions());
    const auto rowsOn = [](const QString& tab) {
        QStringList controls;
        for (const CatalogueRow& r : catalogueTable()) {
            if (r.tab == tab)
                controls.append(r.control);
        }
        return controls;
    };
    const auto controlsIn = [&w](const QWidget* holder) {
        QStringList controls;
        for (const CatalogueRow& r : catalogueTable()) {
            // An option on a page not opened yet has no control: findChild gives null,
            // isAncestorOf answers false, and the option is simply not counted.
            if (holder->isAncestorOf(w.form->findChild<QWidget*>(r.control)))
                controls.append(r.control);
        }
        return controls;
    };
    auto* pages = w.find<QStackedWidget>("Notebook1");
    auto* navigation = w.find<RichListBox>("lstOptions");
    QStringList tabsSeen;
    for (int p = 0; p < pages->count(); ++p) {
        // As a player sees a page: once chosen.
        TunerWindow::clickRow(navigation, p);
        const QString page = navigation->item(p)->text();
        ButtonTabs* tabs = pages->widget(p)->findChild<ButtonTabs*>();
        // A page without a tab row is named in the table by its caption alone, one with tabs by
        // caption, slash and tab, in the form "Video configuration/" plus the tab's text.
        if (!tabs) {
            QCOMPARE(controlsIn(pages->widget(p)), rowsOn(page));
            tabsSeen.append(page);
            continue;
        }
        for (int t = 0; t < tabs->count(); ++t) {
            const QString tab = page + u'/' + tabs->tabButton(t)->text();
            // page(t) is the widget holding the tab's controls, so they can be checked without
            // bringing the tab to the front.
            QCOMPARE(controlsIn(tabs->page(t)), rowsOn(tab));
            tabsSeen.append(tab);
        }
    }
    // A tab the window names otherwise than the table leaves its rows unseen.
    for (const CatalogueRow& r : catalogueTable())
        QVERIFY2(tabsSeen.contains(r.tab), qPrintable(r.control + ": " + r.tab));

    // The presets name the video tabs in the window's order.
    auto* videoTabs = w.find<ButtonTabs>("tabsVideo");
    // The cast brings both counts to one type, as QCOMPARE wants. Checking them first also keeps
    // the index into videoPages() below within range.
    QCOMPARE(qsizetype(videoPages().size()), qsizetype(videoTabs->count()));
    for (int t = 0; t < videoTabs->count(); ++t)
        QCOMPARE(videoPages()[size_t(t)].controls,
                 rowsOn("Video configuration/" + videoTabs->tabButton(t)->text()));
}

// The size of the client area is checked before and after the frame arrives, because the frame
// must be added around the 542 by 395 pixels and not taken out of them.
void TestTunerWindow::frameHoldsTheClientAreaAndIsCentred() {
    TunerWindow w(demoOptions());
    tuner::frmGRV& form = *w.form;
    QCOMPARE(form.geometry().size(), QSize(542, 395));
    if (!framesAreReal())
        return; // offscreen every frame is zero: nothing more to see
    // The window manager adds its frame round the client area, which keeps its size.
    QTRY_VERIFY(form.frameGeometry().height() > 395);
    QCOMPARE(form.geometry().size(), QSize(542, 395));
    QVERIFY(form.frameGeometry().contains(form.geometry()));
    const QRect available = form.screen()->availableGeometry();
    // The larger of the horizontal and vertical distances between the two centres. One pixel is
    // allowed, since centres are whole numbers and an odd difference in size cannot be split
    // evenly.
    const auto offCentre = [&] {
        const QPoint d = form.frameGeometry().center() - available.center();
        return std::max(std::abs(d.x()), std::abs(d.y()));
    };
    // Polled, because a window manager places the window in its own time, after the call that
    // showed it has returned.
    QTRY_VERIFY2(offCentre() <= 1, qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                  .arg(form.frameGeometry().x())
                                                  .arg(form.frameGeometry().y())
                                                  .arg(form.frameGeometry().width())
                                                  .arg(form.frameGeometry().height())));
}

// Reads single pixels from a picture of the list, with row 2 selected and row 3 as the plain one
// to compare with.
void TestTunerWindow::navigationRowsAreDrawnAsDesigned() {
    TunerWindow w(demoOptions());
    auto* list = w.find<RichListBox>("lstOptions");
    TunerWindow::clickRow(list, 2);
    // The selected look stays while another control has the focus.
    w.find<QLineEdit>("txtPath")->setFocus();
    const QImage image = list->viewport()->grab().toImage();
    const QRect selected = list->visualItemRect(list->item(2));
    const QRect plain = list->visualItemRect(list->item(3));
    // Four pixels in from the right end, where the row's fill is expected to show and not its
    // image or caption.
    const int x = selected.right() - 4;
    QCOMPARE(image.pixelColor(x, selected.center().y()), QColor(0, 64, 128));
    QCOMPARE(image.pixelColor(x, plain.center().y()), list->palette().color(QPalette::Base));
    // Both rows end in a black line exactly one pixel high: the bottom row of pixels is black near
    // either end, and the one above it is not.
    for (const QRect& row : {selected, plain}) {
        QCOMPARE(image.pixelColor(x, row.bottom()), QColor(Qt::black));
        QCOMPARE(image.pixelColor(row.left() + 1, row.bottom()), QColor(Qt::black));
        QVERIFY(image.pixelColor(x, row.bottom() - 1) != QColor(Qt::black));
    }
    // The image of the selected row is drawn over the fill.
    int imagePixels = 0;
    // Counts the pixels in the leftmost 44 columns that differ from the fill; each comparison adds
    // 0 or 1. The loop stops before bottom(), so the black line is left out and cannot pass for a
    // part of the image.
    for (int y = selected.top(); y < selected.bottom(); ++y)
        for (int px = selected.left(); px < selected.left() + 44; ++px)
            imagePixels += image.pixelColor(px, y) != QColor(0, 64, 128);
    QVERIFY(imagePixels > 200);
}

void TestTunerWindow::iconsAreDrawn() {
    // Read from the resources built into the program, so an icon that was left out changes the
    // count below.
    const QStringList icons = QDir(QStringLiteral(":/tuner/icons")).entryList(QDir::Files);
    QCOMPARE(icons.size(), 12);
    for (const QString& name : icons) {
        QSvgRenderer renderer(":/tuner/icons/" + name);
        QVERIFY2(renderer.isValid(), qPrintable(name));
        QImage image(32, 32, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. Without this fill the counts of opaque pixels and
        // colours would depend on whatever was in memory.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        // Painting has to be finished before the pixels are read.
        painter.end();
        QSet<QRgb> colours;
        int opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // More than half opaque counts as drawn. The limit below works out as 1024 / 5 =
                // 204, so at least 205 pixels of the 1024 are needed.
                opaque += qAlpha(image.pixel(x, y)) > 128;
                colours.insert(image.pixel(x, y));
            }
        QVERIFY2(opaque > 32 * 32 / 5, qPrintable(name));
        QVERIFY2(colours.size() > 3, qPrintable(name));
    }
    TunerWindow w(demoOptions(), false);
    const QList<QIcon> images = w.form->findChild<RichListBox*>("lstOptions")->images();
    // The list holds eight images although it has six rows, so this number is not tied to the
    // number of pages.
    QCOMPARE(images.size(), 8);
    for (const QIcon& icon : images)
        QVERIFY(!icon.pixmap(44, 44).isNull());
}

// Measures the closed lists with the style's own geometry: the longest item must fit into the part
// of the list where the current text is drawn, and the list must lie wholly inside the form.
void TestTunerWindow::closedChoiceListsShowTheirItemsWhole() {
    TunerWindow w(demoOptions());
    QStringList checked;
    const auto checkShownLists = [&] {
        for (QComboBox* combo : w.form->findChildren<QComboBox*>()) {
            // Lists out of sight are left for the view in which they appear, as their width is not
            // settled before their layout has run.
            if (!combo->isVisible() || combo->count() == 0)
                continue;
            int longest = 0;
            for (int i = 0; i < combo->count(); ++i)
                longest =
                    std::max(longest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
            // The style works out the edit field from the rectangle in the option, which initFrom
            // copies from the widget; without it there would be no size to start from.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            // The style draws the text one pixel in from each side of the field.
            QVERIFY2(field.width() >= longest + 2, qPrintable(QStringLiteral("%1: %2 < %3")
                                                                  .arg(combo->objectName())
                                                                  .arg(field.width())
                                                                  .arg(longest + 2)));
            const QRect onForm(combo->mapTo(w.form.get(), QPoint(0, 0)), combo->size());
            QVERIFY2(w.form->rect().contains(onForm), qPrintable(combo->objectName()));
            checked.append(combo->objectName());
        }
    };
    // Each page and each of its tabs on screen, so that their layouts have run.
    w.showEachView(checkShownLists);
    // One list can be on screen in several views, as when it stands outside a row of tabs, so
    // repeats are dropped. Sorting makes the result independent of the order of the views.
    checked.removeDuplicates();
    checked.sort();
    // The complete list of names shows that each of these was really measured. A list that did not
    // come into view in any of the steps would otherwise pass without a check.
    QCOMPARE(checked,
             QStringList({"cmbDepth", "cmbLightQuality", "cmbMipMapping", "cmbPoofOptimization",
                          "cmbPresets", "cmbRasterizer", "cmbResolution", "cmbSpeakers"}));
}

// The lines a word-wrapped label breaks its text into, as it draws it.
QStringList wrappedLines(const QLabel& label) {
    // The margin is taken off on both sides, the indent once. A QLabel without an indent of its
    // own reports -1, which must not widen the line, hence the max with 0.
    const int width =
        label.contentsRect().width() - 2 * label.margin() - std::max(0, label.indent());
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes in, so it has to be set before
        // textLength() is read and before the next line is created.
        line.setLineWidth(width);
        lines << label.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// A caption that wraps keeps its colon with a word ("Max amount of meshes
// per frame :" once left the colon alone on its second line).
void TestTunerWindow::wrappedCaptionsKeepTheirColon() {
    TunerWindow w(demoOptions());
    int wrapped = 0;
    w.showEachView([&] {
        for (QLabel* label : w.form->findChildren<QLabel*>()) {
            // A caption is a label with a buddy, the control it names. Other wrapped texts, such
            // as notes, are not held to this rule.
            if (!label->isVisible() || !label->wordWrap() || !label->buddy())
                continue;
            const QStringList lines = wrappedLines(*label);
            // Adds 1 for a caption that takes more than one line, so the check after the loop can
            // tell that wrapping really took place.
            wrapped += lines.size() > 1;
            // Lines come trimmed, so a colon left alone is exactly ":". A last line such as "per
            // frame :" passes.
            QVERIFY2(!lines.contains(QStringLiteral(":")), qPrintable(lines.join(" | ")));
        }
    });
    // Some do wrap, or this would show nothing.
    QVERIFY(wrapped > 3);
}

// A long value of its own is cut in its item: no list grows past what its
// own items need, so no page's layout moves.
void TestTunerWindow::aValueOfItsOwnWidensNoList() {
    // Five options with values that their lists do not offer, made of a wide letter so that the
    // full text would clearly be broader than the usual items.
    const QByteArray junk = "[Game]\r\nGame Rasterizer=" + QByteArray(40, 'W') +
                            "\r\nGameScreenWidth=" + QByteArray(20, 'W') +
                            "\r\nGameScreenDepth=" + QByteArray(40, 'W') +
                            "\r\n[Lighting]\r\n"
                            "Lightquality=" +
                            QByteArray(40, 'W') +
                            "\r\n[Sound]\r\n"
                            "SpeakerConfig=" +
                            QByteArray(40, 'W') + "\r\n";
    TunerWindow plain(demoOptions());
    TunerWindow odd(junk);
    for (const char* name :
         {"cmbRasterizer", "cmbResolution", "cmbDepth", "cmbLightQuality", "cmbSpeakers"}) {
        auto* own = odd.find<QComboBox>(name);
        // The foreign value becomes one more item at the end of the list, and that item is
        // selected.
        QCOMPARE(own->count(), plain.find<QComboBox>(name)->count() + 1);
        QCOMPARE(own->currentIndex(), own->count() - 1);
        QVERIFY2(own->itemText(own->currentIndex()).endsWith(u'\u2026'), name);
        // The size hint is what the layout works from. As long as it is no larger than in the
        // plain window, the odd value cannot push its neighbours aside.
        QVERIFY2(own->sizeHint().width() <= plain.find<QComboBox>(name)->sizeHint().width(), name);
    }
}

void TestTunerWindow::everyInputAnnouncesItsCaption() {
    TunerWindow w(demoOptions(), false);
    // Controls exist only once their page has been opened, so without this most inputs would be
    // missing from the search.
    w.openEveryPage();
    const auto inputs = w.form->findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* widget : inputs) {
        const bool input =
            qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
            qobject_cast<QLineEdit*>(widget);
        // Line edits inside spin boxes and combo boxes belong to those.
        if (!input || qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) ||
            qobject_cast<QComboBox*>(widget->parentWidget()) ||
            qobject_cast<QAbstractSlider*>(widget->parentWidget()))
            continue;
        // Checked after the inner parts of other controls have been skipped: a slider without an
        // object name is not one of the window's own inputs.
        if (qobject_cast<QAbstractSlider*>(widget) && widget->objectName().isEmpty())
            continue; // scroll bars of lists and memos
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        // A button without an accessible name of its own is announced by its text, so the text
        // stands in for it. For other inputs an empty name is a failure.
        const QString name = widget->accessibleName().isEmpty() && button
                                 ? button->text()
                                 : widget->accessibleName();
        QVERIFY2(!name.trimmed().isEmpty(),
                 qPrintable(widget->objectName() + " " + widget->metaObject()->className()));
        ++checked;
    }
    // Guards the loop itself: if the filter above skipped too much, the test would otherwise pass
    // while having looked at hardly anything.
    QVERIFY(checked > 50);
    QCOMPARE(w.find<QWidget>("tbMusic")->accessibleName(), QStringLiteral("Music volume :"));
    QCOMPARE(w.find<QWidget>("speArrows")->accessibleName(),
             QStringLiteral("Arrows sensitivity :"));
}

// From row 3, Down leads to 4, two Ups to 2 and End to 5, the last row. The stack of pages must
// follow the list at each of these steps, whether the row came from the mouse or from the keys.
void TestTunerWindow::navigationFollowsMouseAndKeys() {
    TunerWindow w(demoOptions());
    auto* list = w.find<RichListBox>("lstOptions");
    auto* notebook = w.find<QStackedWidget>("Notebook1");
    TunerWindow::clickRow(list, 3);
    QCOMPARE(list->currentRow(), 3);
    QCOMPARE(notebook->currentIndex(), 3);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(notebook->currentIndex(), 4);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(notebook->currentIndex(), 2);
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(notebook->currentIndex(), 5);
    TunerWindow::clickRow(list, 0);
    QCOMPARE(notebook->currentIndex(), 0);
}

// "page" is the row that must be current and shown in the end. The test starts on row 3, so 3
// means that the action changes nothing and 4 that it moves on.
void TestTunerWindow::highlightedRowIsAlwaysThePageShown_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("page");
    QTest::newRow("click below the last row") << "below" << 3;
    QTest::newRow("Ctrl+click on the selected row") << "ctrl" << 3;
    QTest::newRow("screen reader selects a row") << "reader" << 4;
    QTest::newRow("screen reader toggles the selected row") << "reader again" << 3;
}

void TestTunerWindow::highlightedRowIsAlwaysThePageShown() {
    QFETCH(QString, action);
    QFETCH(int, page);
    TunerWindow w(demoOptions());
    auto* list = w.find<RichListBox>("lstOptions");
    TunerWindow::clickRow(list, 3);
    const QRect lastRow = list->visualItemRect(list->item(list->count() - 1));
    if (action == "below") {
        // Makes sure that there is empty space below the last row; otherwise the click would miss
        // the list or hit a row and prove nothing.
        QVERIFY(lastRow.bottom() + 20 < list->viewport()->height());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(lastRow.center().x(), lastRow.bottom() + 20));
    } else if (action == "ctrl") {
        // In a list with single selection, Ctrl+click on the selected item normally takes the
        // selection away, which would leave a page shown with no row highlighted.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(3)).center());
    } else {
        // What a screen reader does: the row's Toggle action, no click.
        QAccessibleInterface* row =
            QAccessible::queryAccessibleInterface(list)->child(action == "reader" ? 4 : 3);
        // Toggling a selected row could clear its selection in the same way as Ctrl+click, so the
        // rows for the screen reader cover both an unselected and the selected row.
        QVERIFY(row && row->actionInterface());
        row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    }
    QCOMPARE(list->currentRow(), page);
    QCOMPARE(w.find<QStackedWidget>("Notebook1")->currentIndex(), page);
    // The current row and the selection are separate states in Qt, so both are compared, and the
    // fill colour in the picture confirms what the user sees.
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>({list->item(page)}));
    const QImage image = list->viewport()->grab().toImage();
    const QRect shown = list->visualItemRect(list->item(page));
    QCOMPARE(image.pixelColor(shown.right() - 4, shown.center().y()), QColor(0, 64, 128));
}

// Roles and names as a screen reader expects them (what it then says is heard
// in the Orca flows).
void TestTunerWindow::readAsAScreenReaderExpects() {
    TunerWindow w(demoOptions());
    QCOMPARE(screenReader::accessible(w.form.get())->role(), QAccessible::Window);
    for (const char* name : {"Label22", "Label59"})
        QCOMPARE(screenReader::accessible(w.find<QWidget>(name))->role(), QAccessible::Link);
    screenReader::press(w.find<QWidget>("Label22"));
    // Waits for the command, since an action triggered through accessibility may be carried out
    // after the call has returned.
    QTRY_COMPARE(w.services.commands.size(), 1);
    QCOMPARE(w.services.commands[0].what, QStringLiteral("start http://grvtools.example.org/"));

    // The licence has a caret for the arrows to move.
    auto* licence = w.find<QPlainTextEdit>("memLicence");
    QVERIFY(licence->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    licence->setFocus();
    QCOMPARE(licence->textCursor().position(), 0);
    // The caret starts at position 0, so any later position shows that the arrow key moved the
    // caret and did not merely scroll the text.
    QTest::keyClick(licence, Qt::Key_Down);
    QVERIFY(licence->textCursor().position() > 0);

    // Each page and each group is named by its caption.
    QAccessibleInterface* notebook = screenReader::accessible(w.find<QWidget>("Notebook1"));
    QCOMPARE(notebook->text(QAccessible::Name), QStringLiteral("Configuration"));
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 2);
    // The same interface object is asked again after the page change: its name has to be worked
    // out at the time of asking and not kept from the first page.
    QCOMPARE(notebook->text(QAccessible::Name), QStringLiteral("Video configuration"));
    QAccessibleInterface* group =
        screenReader::accessible(w.find<QWidget>("cmbRasterizer")->parentWidget());
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Renderer"));
    QCOMPARE(screenReader::name(w.find<QWidget>("cmbRasterizer")), QStringLiteral("Rasterizer :"));
}

void TestTunerWindow::keyboardReachesThePageControls() {
    TunerWindow w(demoOptions());
    // Qt gives the keyboard focus to widgets of the active window, so the window is made active
    // before the focus is set and awaited.
    QApplication::setActiveWindow(w.form.get());
    auto* list = w.find<RichListBox>("lstOptions");
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QStringList reached;
    // Presses Tab more often than there are stops to expect and notes where the focus lands. Each
    // key goes to the widget that has the focus now, as it would from a real keyboard.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QWidget* focus = QApplication::focusWidget())
            reached << focus->objectName();
    }
    for (const char* name : {"txtPath", "SpeedButton1", "SpeedButton2", "Label22", "Label59",
                             "Button1", "Button2", "SpeedButton7"})
        QVERIFY2(reached.contains(QString::fromLatin1(name)), name);

    // The video page by arrow keys, then its first tab's controls by Tab.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(w.find<QStackedWidget>("Notebook1")->currentIndex(), 2);
    reached.clear();
    // Keeps the widgets themselves besides their names, because the tab buttons are compared as
    // objects below.
    QList<QWidget*> order;
    for (int i = 0; i < 25; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QWidget* focus = QApplication::focusWidget()) {
            reached << focus->objectName();
            order << focus;
        }
    }
    // The shown tab's button comes first, the row's only stop, then the
    // shown tab's controls.
    auto* tabs = w.find<ButtonTabs>("tabsVideo");
    QCOMPARE(order.value(0), tabs->tabButton(0));
    // The other tabs of the row must not be Tab stops, or a keyboard user would have to pass all
    // five before reaching the controls.
    for (int t = 1; t < tabs->count(); ++t)
        QVERIFY(!order.contains(tabs->tabButton(t)));
    for (const char* name : {"cmbRasterizer", "cmbResolution", "cmbDepth", "cmbMipMapping",
                             "memPreset", "chkCompressed", "chkHiresSky", "Button1"})
        QVERIFY2(reached.contains(QString::fromLatin1(name)), qPrintable(reached.join(',')));
    QVERIFY(reached.indexOf("cmbRasterizer") < reached.indexOf("Button1"));
    // The folder field is on the first page, which is out of sight now, so Tab must not lead
    // there.
    QVERIFY(!reached.contains("txtPath"));

    // The system page: its tab row, the shown tab's controls in order, then
    // the buttons under the pages.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(w.find<QStackedWidget>("Notebook1")->currentIndex(), 1);
    QList<QWidget*> systemRound;
    // Ends when the last bottom button is reached. The limit of 15 turns a broken Tab order into a
    // failed comparison below and not into an endless loop.
    for (int i = 0; i < 15 && !systemRound.contains(w.find<QWidget>("SpeedButton7")); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        systemRound << QApplication::focusWidget();
    }
    QCOMPARE(systemRound.value(0), w.find<ButtonTabs>("pcSystem")->tabButton(0));
    QStringList systemNames;
    // The first stop, the tab button, was compared as an object just before, so the names start
    // with the second one.
    for (QWidget* reachedWidget : systemRound.mid(1))
        systemNames << reachedWidget->objectName();
    QCOMPARE(systemNames,
             QStringList({"SpeedButton4", "SpeedButton5", "seChunk", "txtChunk", "seMaxCache",
                          "txtMaxCache", "seMinCache", "txtMinCache", "SpeedButton6", "Button1",
                          "btnChanges", "btnTry", "Button2", "SpeedButton7"}));
    // Its second tab: both rows of tab buttons first, then the shown tab's
    // controls, then the buttons under the pages and the find field.
    auto* system = w.find<ButtonTabs>("pcSystem");
    system->tabButton(1)->click();
    list->setFocus();
    QList<QWidget*> ramRound;
    // The focus is looked at before the key is pressed, so the find field itself still gets into
    // the list, as its last entry.
    for (int i = 0; i < 15 && QApplication::focusWidget() != w.find<QWidget>("txtFind"); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ramRound << QApplication::focusWidget();
    }
    // The second system tab holds a tab row of its own, so two tab buttons come one after the
    // other before the first real control.
    QCOMPARE(ramRound.mid(0, 2),
             (QList<QWidget*>{system->tabButton(1), w.find<ButtonTabs>("pcRam")->tabButton(0)}));
    QStringList ramNames;
    for (QWidget* reachedWidget : ramRound.mid(2))
        ramNames << reachedWidget->objectName();
    QCOMPARE(ramNames, QStringList({"FileListBox1", "SpeedButton8", "Button1", "btnChanges",
                                    "btnTry", "Button2", "SpeedButton7", "txtFind"}));
    system->tabButton(0)->click();

    // A link label works from the keyboard too.
    TunerWindow::clickRow(list, 0);
    auto* web = w.find<LinkLabel>("Label22");
    // Taken before the link gets the focus. Any difference in the later picture is then the sign
    // of focus that a keyboard user needs to see.
    const QImage unfocused = web->grab().toImage();
    web->setFocus();
    QTRY_VERIFY(web->hasFocus());
    QVERIFY2(web->grab().toImage() != unfocused, "a focused link label shows its focus");
    QTest::keyClick(web, Qt::Key_Return);
    QCOMPARE(w.services.commands.size(), 1);
}

// Steps the rasterizer from DirectX 7 to Glide and on to DirectX 6, and watches the two boxes that
// depend on it. Glide frees the 16-bit box and shuts off compressed textures; leaving Glide does
// the opposite.
void TestTunerWindow::glideRuleByTheUser() {
    TunerWindow w(fileWith("Game Rasterizer=2\r\n"));
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 2);
    auto* rasterizer = w.find<QComboBox>("cmbRasterizer");
    auto* use16 = w.find<QCheckBox>("chkUse16bit");
    auto* compressed = w.find<QCheckBox>("chkCompressed");
    // Ticked beforehand, so that the switch to Glide has a tick to remove.
    compressed->setChecked(true);

    rasterizer->setFocus();
    QTest::keyClick(rasterizer, Qt::Key_Down);
    QCOMPARE(rasterizer->currentText(), QStringLiteral("Glide (for 3dfx cards)"));
    QVERIFY(use16->isEnabled());
    QVERIFY(!compressed->isEnabled());
    QVERIFY(!compressed->isChecked());

    // The 16-bit box can be unticked while Glide is chosen. Leaving Glide must not only disable it
    // but also tick it again.
    QTest::mouseClick(use16, Qt::LeftButton);
    QVERIFY(!use16->isChecked());
    QTest::keyClick(rasterizer, Qt::Key_Down);
    QCOMPARE(rasterizer->currentText(), QStringLiteral("DirectX 6"));
    QVERIFY(compressed->isEnabled());
    QVERIFY(!use16->isEnabled());
    QVERIFY(use16->isChecked());
}

// A load differs from a change by the user: it sets which boxes are enabled but leaves their ticks
// as the file has them. In the first row compressed textures stay ticked although Glide disables
// the box, whereas glideRuleByTheUser expects that tick to be removed.
void TestTunerWindow::rasterizerRuleAtLoad_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("rasterizer");
    QTest::addColumn<bool>("use16Enabled");
    QTest::addColumn<bool>("use16Checked");
    QTest::addColumn<bool>("compressedEnabled");
    QTest::addColumn<bool>("compressedChecked");

    // Game Rasterizer=3 is the item at index 1, Glide, so the 16-bit box is enabled, and it stays
    // unticked as the file says.
    QTest::newRow("Glide with 16 bit off")
        << QByteArray("Game Rasterizer=3\r\n[Performance]\r\nUse16BitTextures=0\r\n"
                      "UseCompressedTextures=1\r\n")
        << 1 << true << false << false << true;
    // The value 2 is the item at index 0. The 16-bit box is disabled yet keeps the 0 from the
    // file, which a change by the user would have turned into a tick.
    QTest::newRow("DirectX 7 with 16 bit off")
        << QByteArray("Game Rasterizer=2\r\n[Performance]\r\nUse16BitTextures=0\r\n") << 0 << false
        << false << true << false;
    // The list's item of its own, after its three.
    QTest::newRow("a rasterizer of its own counts as not Glide")
        << QByteArray("Game Rasterizer=9\r\n[Performance]\r\nUseCompressedTextures=1\r\n") << 3
        << false << true << true << true;
}

void TestTunerWindow::rasterizerRuleAtLoad() {
    QFETCH(QByteArray, lines);
    QFETCH(int, rasterizer);
    QFETCH(bool, use16Enabled);
    QFETCH(bool, use16Checked);
    QFETCH(bool, compressedEnabled);
    QFETCH(bool, compressedChecked);

    TunerWindow w(fileWith(lines), false);
    QCOMPARE(w.find<QComboBox>("cmbRasterizer")->currentIndex(), rasterizer);
    QCOMPARE(w.find<QCheckBox>("chkUse16bit")->isEnabled(), use16Enabled);
    QCOMPARE(w.find<QCheckBox>("chkUse16bit")->isChecked(), use16Checked);
    QCOMPARE(w.find<QCheckBox>("chkCompressed")->isEnabled(), compressedEnabled);
    QCOMPARE(w.find<QCheckBox>("chkCompressed")->isChecked(), compressedChecked);
}

// The three values cover the lower end, a middle one and one past the upper end of the sliders.
void TestTunerWindow::volumeReadOuts() {
    TunerWindow w(
        QByteArray("[Sound]\r\nMasterVolume=0\r\nMusicVolume=75\r\nSpeechVolume=150\r\n"));
    auto* master = w.find<QLabel>("lblMaster");
    auto* music = w.find<QLabel>("lblMusic");
    auto* speech = w.find<QLabel>("lblSpeech");
    QCOMPARE(master->text(), QStringLiteral("0"));
    QCOMPARE(music->text(), QStringLiteral("75"));
    // Beyond the slider's end: it stands at 100 and reads out what a save keeps.
    QCOMPARE(w.find<RangeSlider>("tbSpeech")->value(), 100);
    QCOMPARE(speech->text(), QStringLiteral("150"));
    // The coloured part of the slider runs from 0 to the value, so it has to move along with the
    // handle; the same is checked again at 86.
    QCOMPARE(w.find<RangeSlider>("tbMusic")->selectionEnd(), 75);
    QCOMPARE(w.find<RangeSlider>("tbMusic")->selectionStart(), 0);

    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 3);
    auto* slider = w.find<RangeSlider>("tbSpeech");
    slider->setFocus();
    // Moving the speech slider refreshes the other two labels as well.
    master->setText(QStringLiteral("stale"));
    music->setText(QStringLiteral("stale"));
    // The step starts from the handle at 100 and not from the 150 in the file: 100 - 4 = 96, and
    // Page Down then gives 96 - 10 = 86.
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(music->text(), QStringLiteral("75"));
    QCOMPARE(master->text(), QStringLiteral("0"));
    QCOMPARE(speech->text(), QStringLiteral("96"));
    QTest::keyClick(slider, Qt::Key_PageDown);
    QCOMPARE(speech->text(), QStringLiteral("86"));
    QCOMPARE(slider->selectionEnd(), 86);
    QCOMPARE(music->text(), QStringLiteral("75"));
    QCOMPARE(master->text(), QStringLiteral("0"));

    // So does any other slider's change.
    master->setText(QStringLiteral("stale"));
    auto* musicSlider = w.find<RangeSlider>("tbMusic");
    musicSlider->setFocus();
    // One single step up: 75 + 4 = 79.
    QTest::keyClick(musicSlider, Qt::Key_Right);
    QCOMPARE(music->text(), QStringLiteral("79"));
    QCOMPARE(master->text(), QStringLiteral("0"));
}

void TestTunerWindow::numberFieldsStepAndSave() {
    TunerWindow w(demoOptions());
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 2);
    auto* tabs = w.find<ButtonTabs>("tabsVideo");
    QTest::mouseClick(tabs->tabButton(1), Qt::LeftButton);
    auto* middle = w.find<NumberField>("speMiddle");
    middle->setFocus();
    // The demo file has 2500 here and the arrow adds one step of 50.
    QTest::keyClick(middle, Qt::Key_Up);
    QCOMPARE(middle->text(), QStringLiteral("2550"));
    QTest::mouseClick(tabs->tabButton(3), Qt::LeftButton);
    auto* meshCache = w.find<NumberField>("speMeshCache");
    meshCache->setFocus();
    QTest::keyClick(meshCache, Qt::Key_Down);
    QCOMPARE(meshCache->text(), QStringLiteral("3072"));
    auto* meshes = w.find<NumberField>("speMaxMeshes");
    meshes->setFocus();
    // Selects the old number, so that the typed text replaces it.
    meshes->selectAll();
    // "7x" is not a number as a whole. The save writes it as 0, not as 7 and not as the former
    // value, and it does so although the field has not been left before the button is clicked.
    QTest::keyClicks(meshes, "7x");
    w.clickButton("Button1");
    const QByteArray saved = readBytes(w.optionsPath());
    QVERIFY(saved.contains("\r\nMiddleClippingPlaneDistance=2550\r\n"));
    QVERIFY(saved.contains("\r\nMeshCacheMemorySize=3072\r\n"));
    QVERIFY(saved.contains("\r\nMaxInstancesPerFrame=0\r\n"));
}

// A game folder the game never ran in: the window holds the game's defaults,
// as a load of an empty file gives, says that a save makes the file, and a
// save writes those defaults, not a file of zeros.
void TestTunerWindow::warningWithoutOptionsFile() {
    TunerWindow without(QByteArray{});
    QVERIFY(!without.find<QLabel>("Label54")->isHidden());
    QCOMPARE(without.find<QLabel>("Label54")->text(),
             QStringLiteral("Set the correct folder of Gravenmoor."));
    auto* created = without.find<QLabel>("lblNewOptions");
    QVERIFY(!created->isHidden());
    QCOMPARE(created->text(), QStringLiteral("No options.ini here yet: the game's defaults are "
                                             "shown, and Save and exit creates the file with "
                                             "them and your changes."));
    QCOMPARE(without.find<QComboBox>("cmbResolution")->currentText(), QStringLiteral("640x480"));
    QCOMPARE(without.find<QLabel>("lblMaster")->text(), QStringLiteral("100"));
    QCOMPARE(without.find<QLabel>("lblMusic")->text(), QStringLiteral("75"));
    QCOMPARE(without.find<QLineEdit>("txtKeymap")->text(), QStringLiteral("default.kmp"));
    QCOMPARE(without.find<QLineEdit>("txtPath")->text(), without.game + "/");

    without.clickButton("Button1");
    QVERIFY(without.services.errors.isEmpty());
    QVERIFY(without.services.confirmations.isEmpty());
    // Reads the new file back through ProfileFile and compares each option that is written with
    // the default in the table. "<missing>" is handed in as the fallback, so a key that is absent
    // cannot pass for one with an empty value.
    ProfileFile saved(without.optionsPath());
    for (const CatalogueRow& r : catalogueTable()) {
        // An option without a section to write to is not saved, so there is nothing to look up for
        // it.
        if (r.writeSection.isEmpty())
            continue;
        // Some options are stored under two keys of the same section; the second one has its own
        // default and is checked next.
        QCOMPARE(saved.ReadString(r.writeSection, r.writeKey, "<missing>"), r.defaultValue);
        if (!r.key2.isEmpty())
            QCOMPARE(saved.ReadString(r.writeSection, r.key2, "<missing>"), r.defaultValue2);
    }
    // The notices about the missing file have to go once the save has created it.
    QVERIFY(created->isHidden());
    QVERIFY(without.find<QLabel>("Label54")->isHidden());
    QVERIFY(without.find<QLabel>("lblStatus")->text().startsWith("options.ini created at "));
    // Nothing else there to back up.
    QCOMPARE(QDir(without.game).entryList(QDir::Files), QStringList{"options.ini"});

    // The counterpart with an options.ini in place: neither notice is shown, and the resolution
    // comes from the file instead of the default 640x480.
    TunerWindow with(demoOptions());
    QVERIFY(with.find<QLabel>("Label54")->isHidden());
    QVERIFY(with.find<QLabel>("lblNewOptions")->isHidden());
    QCOMPARE(with.find<QComboBox>("cmbResolution")->currentText(), QStringLiteral("800x600"));
}

void TestTunerWindow::noRegistryValueShowsRootFolder() {
    // Built from its parts rather than through TunerWindow, so that no install path is set for the
    // form to find.
    TestEnvironment env;
    FakeServices services;
    tuner::frmGRV form(services);
    runGuarded(services, [&form] { form.FormCreate(); });
    QCOMPARE(form.findChild<QLineEdit*>("txtPath")->text(), QStringLiteral("/"));
    // Whether the notice appears depends on the machine the test runs on, so the expected value is
    // worked out from the disk. The hidden state is right exactly when the root folder does hold
    // an options.ini.
    QCOMPARE(form.findChild<QLabel*>("Label54")->isHidden(), QFileInfo::exists("/options.ini"));
    // The folder "/" is never written by a test: no save here.
}

void TestTunerWindow::pickersFillTheFields() {
    TunerWindow w(demoOptions());
    auto* path = w.find<QLineEdit>("txtPath");
    // An empty answer stands for a picker that was cancelled, and the field must keep its folder.
    w.services.directoryAnswers.push_back(std::nullopt);
    w.clickButton("SpeedButton1");
    QCOMPARE(path->text(), w.game + "/");
    // The folder is taken over just as the picker returned it, with no slash added, unlike the
    // path put in at the start, which ends in one.
    w.services.directoryAnswers.push_back(QStringLiteral("/games/Other Copy"));
    w.clickButton("SpeedButton1");
    QCOMPARE(path->text(), QStringLiteral("/games/Other Copy"));
    QCOMPARE(w.services.directoryPrompts, QStringList({"Browse", "Browse"}));
    // Nothing is reloaded from the new folder.
    QCOMPARE(w.find<QComboBox>("cmbResolution")->currentText(), QStringLiteral("800x600"));

    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 4);
    // No file answer is queued, so this counts as cancelled: the call is recorded, with the folder
    // now in the field as its starting point, and the keymap stays as it was.
    w.clickButton("SpeedButton12");
    QCOMPARE(w.services.openFileCalls.size(), 1);
    QCOMPARE(w.services.openFileCalls[0],
             QStringList({"Keymaps|*.kmp|All files|*.*", "/games/Other Copy"}));
    QCOMPARE(w.find<QLineEdit>("txtKeymap")->text(), QStringLiteral("default.kmp"));
}

// "Installs...": the install in use is picked at first, another one is
// loaded with its own options, and unsaved changes are saved or dropped
// first, as the player answers.
void TestTunerWindow::installsSwitchWithTheirValues() {
    TunerWindow w(demoOptions());
    auto* path = w.find<QLineEdit>("txtPath");
    // Counts how often the chooser opens. It has to stay 0 for the first click, where no install
    // is found and a message takes its place.
    int runs = 0;
    QString pick; // the game folder of the row clicked; empty for Cancel
    QString preselected;
    bool okEnabled = false;
    // Stands in for the dialog's own event loop: it shows the chooser, notes its state at opening,
    // clicks a row and a button, and returns the result. The variables it captures let the test
    // choose a row beforehand and look at the notes afterwards.
    w.form->setInstallChooser([&](GameInstallChooser& chooser) {
        ++runs;
        chooser.show();
        QTreeWidget* list = chooser.list();
        preselected = list->currentItem() ? list->currentItem()->text(2) : QString();
        auto* buttons = chooser.findChild<QDialogButtonBox*>();
        // Read before any row is clicked, so it tells whether OK was available as the dialog
        // opened.
        okEnabled = buttons->button(QDialogButtonBox::Ok)->isEnabled();
        // Column 2 holds the game folder, the same column that the preselected row is read from.
        const QList<QTreeWidgetItem*> rows = list->findItems(pick, Qt::MatchExactly, 2);
        if (rows.isEmpty()) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return chooser.result();
        }
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(rows.first()).center());
        buttons->button(QDialogButtonBox::Ok)->click();
        return chooser.result();
    });
    w.clickButton("chooseInstallButton");
    QCOMPARE(runs, 0);
    QCOMPARE(w.services.messages,
             QStringList{"No install of the game was found in a Wine prefix. GRVTuner "
                         "--find-game lists the places looked at."});

    // Two installs in prefixes besides the one registry.ini names; one has
    // no options.ini yet.
    const QString home = qEnvironmentVariable("HOME");
    const QString wine = home + "/.wine/drive_c/GM";
    const QString other = home + "/Games/gm/drive_c/GM";
    // Makes two small Wine prefixes. In both, user.reg names C:\GM as the install path, and the
    // link dosdevices/c: leads to the prefix's own drive_c, so the two come out as different
    // folders, such as .wine/drive_c/GM in the home folder.
    for (const QString& prefix : {home + "/.wine", home + "/Games/gm"}) {
        QDir().mkpath(prefix + "/drive_c/GM");
        QDir().mkpath(prefix + "/dosdevices");
        QFile::link("../drive_c", prefix + "/dosdevices/c:");
        writeBytes(prefix + "/user.reg", "WINE REGISTRY Version 2\n[Software\\\\Talvenor\\\\"
                                         "Gravenmoor]\n\"Install Path\"=\"C:\\\\GM\"\n");
    }
    // Only this install gets an options.ini, so a volume of 33 shows that its file was loaded,
    // while 75, the default, shows the other one.
    const QByteArray wineOptions("[Sound]\r\nMusicVolume=33\r\n");
    writeBytes(wine + "/options.ini", wineOptions);
    auto* music = w.find<QLabel>("lblMusic");
    // Read back through the services each time it is called, so it gives the prefix stored at that
    // moment.
    const auto prefixChosen = [&w] {
        return w.services.readRegistryString("GRVTools\\Wine", "Prefix");
    };

    // The folder in use is none of them: nothing is picked, OK waits.
    pick = wine;
    w.clickButton("chooseInstallButton");
    QCOMPARE(preselected, QString());
    QVERIFY(!okEnabled);
    QCOMPARE(path->text(), wine + "/");
    QCOMPARE(music->text(), QStringLiteral("33"));
    QCOMPARE(prefixChosen(), home + "/.wine");
    // registry.ini's Install Path would still win over the choice: it follows.
    QCOMPARE(w.services.readRegistryString("Software\\Talvenor\\Gravenmoor", "Install Path"), wine);
    QVERIFY(w.services.confirmations.isEmpty());

    // Now it is picked; an unsaved change is asked about, and Cancel stays.
    w.clickEax();
    pick = other;
    w.services.confirmAnswers.push_back(Answer::Cancel);
    w.clickButton("chooseInstallButton");
    QCOMPARE(preselected, wine);
    // After Cancel nothing may have moved: the folder, the tick and the stored prefix are all
    // still those of the first install.
    QCOMPARE(w.services.confirmations.size(), 1);
    QCOMPARE(w.services.confirmations[0].text,
             "Save the changes to options.ini before switching to the install in " + other + "?");
    QCOMPARE(w.services.confirmations[0].buttons, ConfirmButtons::YesNoCancel);
    QCOMPARE(path->text(), wine + "/");
    QVERIFY(w.find<QCheckBox>("chkEAX")->isChecked());
    QCOMPARE(prefixChosen(), home + "/.wine");

    // No: the change is dropped, the other install's defaults shown.
    w.services.confirmAnswers.push_back(Answer::No);
    w.clickButton("chooseInstallButton");
    QCOMPARE(path->text(), other + "/");
    QCOMPARE(music->text(), QStringLiteral("75"));
    // The tick is gone along with the dropped change, and the other install has no file that could
    // have set it.
    QVERIFY(!w.find<QCheckBox>("chkEAX")->isChecked());
    QVERIFY(!w.find<QLabel>("Label54")->isHidden());
    QCOMPARE(prefixChosen(), home + "/Games/gm");
    QCOMPARE(readBytes(wine + "/options.ini"), wineOptions);

    // Yes: saved into the install in use, then the other one loaded.
    w.clickEax();
    pick = wine;
    w.services.confirmAnswers.push_back(Answer::Yes);
    w.clickButton("chooseInstallButton");
    QCOMPARE(preselected, other);
    // The third question in this window, after Cancel and No. The saved line is then looked for in
    // the folder that was in use when the question was put, not in the one switched to.
    QCOMPARE(w.services.confirmations.size(), 3);
    QVERIFY(readBytes(other + "/options.ini").contains("\r\nEnableAcoustics=1\r\n"));
    QCOMPARE(path->text(), wine + "/");
    QCOMPARE(music->text(), QStringLiteral("33"));
    QVERIFY(!w.find<QCheckBox>("chkEAX")->isChecked());
    QCOMPARE(readBytes(wine + "/options.ini"), wineOptions);
    QVERIFY(w.services.errors.isEmpty());

    // The install in use picked again: nothing asked, nothing reloaded.
    w.clickEax();
    // An unsaved tick is on the form at this point. Had the same install been loaded again, the
    // tick would be gone; had it been treated as a switch, there would be a fourth question.
    w.clickButton("chooseInstallButton");
    QCOMPARE(preselected, wine);
    QCOMPARE(w.services.confirmations.size(), 3);
    QVERIFY(w.find<QCheckBox>("chkEAX")->isChecked());
}

// Three ways for a folder to get into the field. A typed one counts when the field is left with
// Tab or confirmed with Enter.
void TestTunerWindow::choosingTheFolderLoadsWhileNothingIsLoaded_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("picker") << "picker";
    QTest::newRow("typed, then Tab") << "tab";
    QTest::newRow("typed, then Enter") << "enter";
}

void TestTunerWindow::choosingTheFolderLoadsWhileNothingIsLoaded() {
    QFETCH(QString, how);
    TunerWindow w(QByteArray{});
    QApplication::setActiveWindow(w.form.get());
    auto* warning = w.find<QLabel>("Label54");
    QVERIFY(!warning->isHidden());
    const QString real = w.env.makeFolder("Real Copy");
    const QByteArray options("[Game]\r\nGame Rasterizer=3\r\n[Sound]\r\nMusicVolume=33\r\n");
    writeBytes(real + "/options.ini", options);

    auto* path = w.find<QLineEdit>("txtPath");
    // Carries out the way named by the row, so the steps below read the same for all three. When
    // typing, the field needs the focus first and its old text selected, or the new path would be
    // added to the old one.
    const auto choose = [&](const QString& folder) {
        if (how == "picker") {
            w.services.directoryAnswers.push_back(folder);
            w.clickButton("SpeedButton1");
            return;
        }
        path->setFocus();
        QTRY_VERIFY(path->hasFocus());
        path->selectAll();
        QTest::keyClicks(path, folder);
        QTest::keyClick(path, how == "tab" ? Qt::Key_Tab : Qt::Key_Return);
    };
    // A folder without the file changes nothing and keeps the warning.
    choose(w.env.makeFolder("Empty"));
    // The volume of 75 below is the default, so the values shown have not been touched.
    QVERIFY(!warning->isHidden());
    QCOMPARE(w.find<QLabel>("lblMusic")->text(), QStringLiteral("75"));

    choose(real);
    QVERIFY(warning->isHidden());
    QCOMPARE(w.find<QLabel>("lblMusic")->text(), QStringLiteral("33"));
    // Game Rasterizer=3 is the second item of the list, index 1.
    QCOMPARE(w.find<QComboBox>("cmbRasterizer")->currentIndex(), 1);
    // The rasterizer rule ran as at any load: Glide enables the 16-bit box.
    QVERIFY(w.find<QCheckBox>("chkUse16bit")->isEnabled());
    QCOMPARE(w.find<QLineEdit>("txtKeymap")->text(), QStringLiteral("default.kmp"));

    // Once loaded, another folder is only the target of the next save.
    const QString other = w.env.makeFolder("Other");
    writeBytes(other + "/options.ini", "[Sound]\r\nMusicVolume=90\r\n");
    // The form now holds loaded values, so this folder is not read: its 90 does not appear, and
    // the save writes the 33 on screen over it. The folder loaded from keeps its bytes.
    choose(other);
    QCOMPARE(w.find<QLabel>("lblMusic")->text(), QStringLiteral("33"));
    w.clickButton("Button1");
    QVERIFY(w.services.errors.isEmpty());
    QVERIFY(readBytes(other + "/options.ini").startsWith("[Sound]\r\nMusicVolume=33\r\n"));
    QCOMPARE(readBytes(real + "/options.ini"), options);
}

void TestTunerWindow::neverLoadedFormIsNotSavedOverAFile() {
    TunerWindow w(QByteArray{});
    const QString real = w.env.makeFolder("Real Copy");
    const QByteArray options("[Sound]\r\nMusicVolume=33\r\n");
    writeBytes(real + "/options.ini", options);
    // Set without leaving the field: nothing has been loaded when Save is pressed.
    w.find<QLineEdit>("txtPath")->setText(real);
    // The form shows defaults that do not come from this file. Saving them would overwrite the
    // file's own options, so the save is refused before anything is written, a backup included.
    w.clickButton("Button1");
    QCOMPARE(w.services.errors.size(), 1);
    QCOMPARE(w.services.errors[0].text,
             real + "/options.ini has not been loaded: saving now would replace its options with "
                    "the ones shown, which are not its own. Choose its folder again with the "
                    "button beside the folder field, or type it and leave the field, to load it "
                    "first.");
    QCOMPARE(QDir(real).entryList(QDir::Files), QStringList({"options.ini"}));
    QCOMPARE(readBytes(real + "/options.ini"), options);

    // Into a folder without options.ini the save makes one, and may save there again.
    const QString fresh = w.env.makeFolder("Fresh");
    // The folder is given first with a closing slash and later without one. Both have to count as
    // the same place, or the second save would be refused as going over a file that was not
    // loaded.
    w.find<QLineEdit>("txtPath")->setText(fresh + "/");
    w.clickButton("Button1");
    w.find<QCheckBox>("chkEAX")->setChecked(true);
    w.find<QLineEdit>("txtPath")->setText(fresh);
    w.clickButton("Button1");
    // Still the one error from the refusal above, so both saves into the new folder went through.
    QCOMPARE(w.services.errors.size(), 1);
    QVERIFY(readBytes(fresh + "/options.ini").contains("\r\nEnableAcoustics=1\r\n"));
}

void TestTunerWindow::closingWithTheFolderTypedRunsNoHandler() {
    // Typed, not left: the field loses the focus only while the window is
    // taken apart, and no handler may run on a window half destroyed (the
    // sanitizer run sees it).
    TunerWindow w(QByteArray{});
    QApplication::setActiveWindow(w.form.get());
    const QString real = w.env.makeFolder("Real Copy");
    writeBytes(real + "/options.ini", "[Sound]\r\nMusicVolume=33\r\n");
    auto* path = w.find<QLineEdit>("txtPath");
    path->setFocus();
    QTRY_VERIFY(path->hasFocus());
    path->selectAll();
    QTest::keyClicks(path, real);
    // Destroys the form while the field still has the focus. The services outlive it, so an error
    // raised on the way would be recorded and seen in the next check.
    w.form.reset();
    QVERIFY(w.services.errors.isEmpty());
}

void TestTunerWindow::keymapTheFileCannotHoldIsRefused() {
    const QByteArray demo = demoOptions();
    TunerWindow w(demo);
    // Neither of the two letters, U+015D and U+0167, exists in the Windows Western character set,
    // so the path cannot be stored without changing it.
    w.services.openFileAnswers.push_back(QStringLiteral("/tmp/\u015d/\u0167.kmp"));
    w.clickButton("SpeedButton12");
    w.clickButton("Button1");
    QCOMPARE(w.services.errors.size(), 1);
    QCOMPARE(w.services.errors[0].title, QStringLiteral("GRVTuner"));
    QCOMPARE(w.services.errors[0].text,
             QStringLiteral("The field \"Keymap file\" holds characters that options.ini cannot "
                            "store: the file is written in the Windows Western character set. "
                            "Nothing was saved."));
    // The refusal comes before any writing: the file has its old bytes, and there is neither a
    // backup nor a temporary file next to it.
    QCOMPARE(readBytes(w.optionsPath()), demo);
    QCOMPARE(QDir(w.game).entryList(QDir::Files), QStringList({"options.ini"}));
}

void TestTunerWindow::keymapPickedIsSaved() {
    TunerWindow w(demoOptions());
    // The name has spaces and lies in a folder below the game's, so the whole path must come
    // through unquoted and uncut.
    const QString picked = w.game + "/keymaps/my fast keys.kmp";
    w.services.openFileAnswers.push_back(picked);
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 4);
    w.clickButton("SpeedButton12");
    QCOMPARE(w.find<QLineEdit>("txtKeymap")->text(), picked);
    w.clickButton("Button1");
    QVERIFY(w.services.errors.isEmpty());
    QVERIFY(readBytes(w.optionsPath()).contains("\r\nCurrent_Keymap=" + picked.toUtf8() + "\r\n"));
}

void TestTunerWindow::keymapPickedIsStoredAsTheGameReadsIt_data() {
    QTest::addColumn<bool>("inPrefix");  // the game folder inside a Wine prefix
    QTest::addColumn<QString>("picked"); // below the sandbox; {game}: the game folder
    QTest::addColumn<QString>("stored"); // {root}: the sandbox in backslashes, {sandbox}: as is
    // A keymap directly in the game folder is stored by its file name alone, with a Wine prefix or
    // without one. Elsewhere the full path is kept, and inside a prefix it is turned into a
    // Windows path.
    QTest::newRow("in the game folder") << false << "{game}/fast.kmp"
                                        << "fast.kmp";
    QTest::newRow("native game, elsewhere") << false << "keys/fast.kmp"
                                            << "{sandbox}/keys/fast.kmp";
    QTest::newRow("prefix, in the game folder") << true << "{game}/fast.kmp"
                                                << "fast.kmp";
    QTest::newRow("prefix, below the game folder")
        << true << "{game}/keymaps/my fast keys.kmp"
        << "C:\\Games\\Gravenmoor\\keymaps\\my fast keys.kmp";
    QTest::newRow("prefix, elsewhere on C") << true << "pfx/drive_c/users/me/fast.kmp"
                                            << "C:\\users\\me\\fast.kmp";
    // Not below drive_c, but z: is linked to the root of the file system, so the file can still be
    // reached as Z: plus its full path.
    QTest::newRow("prefix, outside its drives") << true << "keys/fast.kmp"
                                                << "Z:{root}\\keys\\fast.kmp";
}

void TestTunerWindow::keymapPickedIsStoredAsTheGameReadsIt() {
    QFETCH(bool, inPrefix);
    QFETCH(QString, picked);
    QFETCH(QString, stored);
    TunerWindow w(demoOptions());
    const QString root = w.env.root();
    QString game = w.game;
    // Sets up a prefix with its two drives as links and moves the window to the game folder inside
    // it. That folder has no options.ini, so the demo values stay on the form and the save below
    // creates the file there.
    if (inPrefix) {
        game = w.env.makeFolder("pfx/drive_c/Games/Gravenmoor");
        w.env.makeFolder("pfx/dosdevices");
        writeBytes(root + "/pfx/system.reg", "WINE REGISTRY Version 2\n");
        QVERIFY(QFile::link("../drive_c", root + "/pfx/dosdevices/c:"));
        QVERIFY(QFile::link("/", root + "/pfx/dosdevices/z:"));
        w.services.directoryAnswers.push_back(game);
        w.clickButton("SpeedButton1");
    }
    // replace() changes the string it is called on, so a copy of the fetched text is used here.
    const QString file =
        picked.startsWith("{game}") ? QString(picked).replace("{game}", game) : root + '/' + picked;
    writeBytes(file, "[Movement]\r\n");
    // The real path with links resolved: the temporary folder may itself be reached through a
    // link, and the expected Z: path is the resolved one.
    const QString backslashed = QFileInfo(root).canonicalFilePath().replace('/', '\\');
    stored.replace("{root}", backslashed).replace("{sandbox}", root);

    w.services.openFileAnswers.push_back(file);
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 4);
    w.clickButton("SpeedButton12");
    // The field shows what a save writes.
    QCOMPARE(w.find<QLineEdit>("txtKeymap")->text(), stored);
    w.clickButton("Button1");
    QVERIFY(w.services.errors.isEmpty());
    // Searched for between line ends, so the value must be the whole line. The same text was seen
    // in the field before, which means that the user sees what gets stored.
    QVERIFY(readBytes(game + "/options.ini")
                .contains("\r\nCurrent_Keymap=" + stored.toLatin1() + "\r\n"));
}

// Nothing is really started: the services note what would be opened, and the test compares the
// notes. Help is a document, the key binder a program, and the links are commands.
void TestTunerWindow::startsGoThroughTheServices() {
    TunerWindow w(demoOptions());
    const QString programFolder = w.env.programFolder() + "/";
    w.clickButton("SpeedButton7");
    QCOMPARE(w.services.documents, QStringList({programFolder + "GRVTunerHelp.htm"}));

    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 4);
    w.clickButton("SpeedButton14");
    QCOMPARE(w.services.programs.size(), 1);
    QCOMPARE(w.services.programs[0].what, programFolder + "GRVBinder");
    QCOMPARE(w.services.programs[0].mode, WindowMode::Normal);

    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 0);
    auto* web = w.find<LinkLabel>("Label22");
    auto* mail = w.find<LinkLabel>("Label59");
    QTest::mouseClick(web, Qt::LeftButton);
    QTest::mouseClick(mail, Qt::LeftButton);
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 5);
    QTest::mouseClick(w.find<LinkLabel>("Label60"), Qt::LeftButton);
    QCOMPARE(w.services.commands.size(), 3);
    // The commands are put together from the text shown on the labels, so a changed address on a
    // label changes what is opened as well.
    QCOMPARE(w.services.commands[0].what, "start " + web->text());
    QCOMPARE(w.services.commands[1].what, "start mailto:" + mail->text());
    QCOMPARE(w.services.commands[2].what, "start mailto:" + w.find<LinkLabel>("Label60")->text());
    // The window of the start command itself stays hidden; the binder above is started with a
    // normal one.
    for (const auto& command : w.services.commands)
        QCOMPARE(command.mode, WindowMode::Hidden);
    QCOMPARE(web->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(web->font().underline());
    QVERIFY(w.services.errors.isEmpty());

    // Without a browser or a mail program the window says so, and where.
    w.services.noOpeners = true;
    w.clickButton("SpeedButton7");
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 0);
    QTest::mouseClick(web, Qt::LeftButton);
    QTest::mouseClick(mail, Qt::LeftButton);
    QStringList told;
    for (const auto& error : w.services.errors)
        told << error.text;
    // The whole list is compared, in the order of the clicks, so a message that is missing,
    // doubled or swapped fails.
    QCOMPARE(told,
             (QStringList{"No web browser could be started to show the help. The help page "
                          "is " +
                              programFolder +
                              "GRVTunerHelp.htm: open it in a web "
                              "browser.",
                          "No web browser could be started to open " + web->text() + ".",
                          "No mail program could be started to write to " + mail->text() + "."}));
}

void TestTunerWindow::exitClosesWithoutSaving() {
    const QByteArray demo = demoOptions();
    TunerWindow w(demo);
    // Set by code and not by a click, which counts as a change all the same because the value
    // differs from the one loaded.
    w.find<QCheckBox>("chkEAX")->setChecked(true);
    QVERIFY(w.form->isVisible());
    // Asked whether to save the change first; No drops it.
    w.services.confirmAnswers.push_back(Answer::No);
    w.clickButton("Button2");
    QCOMPARE(w.services.confirmations.size(), 1);
    QVERIFY(!w.form->isVisible());
    QCOMPARE(readBytes(w.optionsPath()), demo);
    QCOMPARE(QDir(w.game).entryList(QDir::Files), QStringList({"options.ini"}));
}

void TestTunerWindow::backupMakesNewDatedCopies() {
    const QByteArray demo = demoOptions();
    TunerWindow w(demo);
    w.clickButton("SpeedButton2");
    // Pressed twice in a row, so both copies normally fall into the same minute. The second must
    // get a name of its own and not overwrite the first.
    w.clickButton("SpeedButton2");
    QVERIFY(w.services.errors.isEmpty());
    const QStringList copies = QDir(w.game).entryList({"options_*.bak"}, QDir::Files, QDir::Name);
    QCOMPARE(copies.size(), 2);
    for (const QString& copy : copies) {
        // The name carries the date, then hours and minutes, and a number where that name was
        // taken. The number is optional here, since the minute may change between the two clicks.
        QVERIFY2(QRegularExpression("^options_\\d{4}-\\d\\d-\\d\\d_\\d{4}(_\\d+)?\\.bak$")
                     .match(copy)
                     .hasMatch(),
                 qPrintable(copy));
        QCOMPARE(readBytes(w.game + "/" + copy), demo);
    }
    QCOMPARE(w.services.messages.size(), 2);
    // Sorting by name need not give the order in which the copies were made, so the first message
    // may name either of them.
    QVERIFY(w.services.messages[0].contains(copies[0]) ||
            w.services.messages[0].contains(copies[1]));
    QCOMPARE(readBytes(w.optionsPath()), demo);

    // Without a file to copy, the button gives a message and makes nothing: the folder holds just
    // the two earlier copies.
    QFile::remove(w.optionsPath());
    w.clickButton("SpeedButton2");
    QCOMPARE(w.services.messages.size(), 3);
    QVERIFY(w.services.messages[2].contains("no options.ini"));
    QCOMPARE(QDir(w.game).entryList(QDir::Files).size(), 2);
}

// Makes three edits the way a user would, saves, and checks that the file differs from the demo in
// what those edits and the added keys explain, and in nothing else.
void TestTunerWindow::demoRoundTripKeepsEveryOtherLine() {
    const QByteArray demo = demoOptions();
    TunerWindow w(demo);
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 2);
    auto* resolution = w.find<QComboBox>("cmbResolution");
    resolution->setFocus();
    QTest::keyClick(resolution, Qt::Key_Down);
    QTest::mouseClick(w.find<QCheckBox>("chkHiresSky"), Qt::LeftButton);
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 3);
    auto* music = w.find<RangeSlider>("tbMusic");
    music->setFocus();
    // One page step of 10 takes the demo's 60 to the 70 looked for below.
    QTest::keyClick(music, Qt::Key_PageUp);
    w.clickButton("Button1");
    QVERIFY(w.services.errors.isEmpty());

    const QByteArray saved = readBytes(w.optionsPath());
    // An empty text means that no line changed which should have stayed. The lines that were meant
    // to change are checked one by one after it.
    QCOMPARE(unexpectedChange(demo, saved), QString());
    QVERIFY(saved.contains("\r\nGameScreenWidth=1024\r\nGameScreenHeight=768\r\n"));
    QVERIFY(saved.contains("\r\nHiresSky=1\r\n"));
    QVERIFY(saved.contains("\r\nMusicVolume=70\r\n"));
    QVERIFY(saved.contains("\r\nPoofOptimization=1\r\n"));
    QVERIFY(saved.contains("\r\nPoofOptimize=1\r\n"));
    // The key DisableWinKey stands in two places after a save: here, where the demo file already
    // had it, and after Language, where the save adds it. The first must neither move nor vanish.
    QVERIFY(saved.contains("[Conversation]\r\nEnableAudio=1\r\nEnableText=1\r\n"
                           "EnableConvoReplies=1\r\nDisableWinKey=1\r\nTextSpeed=3\r\n"));
    QVERIFY(saved.contains("\r\nLanguage=english\r\nDisableWinKey=1\r\n"));
    QVERIFY(!saved.contains("\n\n") && !saved.contains("\r\r"));
    // As many line feeds as full line ends means that no line lost its carriage return when the
    // file was written.
    QCOMPARE(saved.count("\r\n"), saved.count("\n"));
    QCOMPARE(readBytes(w.game + "/options_backup.bak"), demo);
    // The new content goes through this temporary file, and none of it may remain after a save
    // that worked.
    QVERIFY(!QFileInfo::exists(w.game + "/options_tmp.bak"));
    QVERIFY(w.form->isVisible());
}

// A plain file takes the place of the folder, so the save fails at its first step. The file in the
// way must keep its one byte, and the window must stay open so that the folder can be corrected.
void TestTunerWindow::saveErrorIsShownAndWindowStays() {
    TunerWindow w(demoOptions());
    const QString file = w.env.root() + "/a-file";
    writeBytes(file, "x");
    w.find<QLineEdit>("txtPath")->setText(file);
    w.clickButton("Button1");
    QCOMPARE(w.services.errors.size(), 1);
    QCOMPARE(w.services.errors[0].title, QStringLiteral("GRVTuner"));
    QCOMPARE(w.services.errors[0].text, "Unable to write to " + file + "/options_tmp.bak.");
    QCOMPARE(readBytes(file), QByteArray("x"));
    QVERIFY(w.form->isVisible());
}

// A page is made when first chosen; a save writes the options of the pages
// never opened exactly as it writes them from their controls.
void TestTunerWindow::pagesNotOpenedSaveAsOpenedOnes() {
    // Values picked because the controls cannot show them as they stand: numbers outside the lists
    // and sliders, spaces around a number, a hexadecimal one, "yes" for a check box. Both ways of
    // saving have to treat them alike.
    const QByteArray odd = "[Game]\r\nGame Rasterizer=5\r\nGameScreenWidth=1600\r\n"
                           "GameScreenHeight=1200\r\nGameScreenDepth= 32 \r\n"
                           "[Performance]\r\nPoofOptimization=1\r\nPoofOptimize=3\r\n"
                           "MiddleClippingPlaneDistance=$FA0\r\nPoofFlames=yes\r\n"
                           "[Sound]\r\nMasterVolume=150\r\nSpeakerConfig=0\r\n"
                           "[Conversation]\r\nDisableWinKey=1\r\n"
                           "[Interface]\r\nCurrent_Keymap=my keys.kmp\r\n[Mods]\r\nKey=1\r\n";
    // Saved into a folder without options.ini, every option is written.
    const auto saveElsewhere = [](TunerWindow& w) {
        const QString copy = w.env.makeFolder("Copy");
        w.find<QLineEdit>("txtPath")->setText(copy);
        w.clickButton("Button1");
        return readBytes(copy + "/options.ini");
    };
    // Kept outside the block, so the bytes outlive the first window, which is gone before the
    // second one is made.
    QByteArray notOpened;
    {
        TunerWindow w(odd);
        // Looks in the form directly to make sure that these pages have not been made yet. If they
        // had, both halves of the test would save from controls and the comparison would show
        // nothing.
        for (const char* made : {"cmbResolution", "tbMaster", "txtKeymap"})
            QVERIFY2(!w.form->findChild<QWidget*>(made), made);
        notOpened = saveElsewhere(w);
        QVERIFY(w.services.errors.isEmpty());
    }
    TunerWindow w(odd);
    // Now the controls exist and have taken in the odd values, so this save goes through them.
    w.openEveryPage();
    QCOMPARE(saveElsewhere(w), notOpened);
    QVERIFY(w.services.errors.isEmpty());
    // What no control can show is kept as it came.
    for (const char* kept :
         {"Game Rasterizer=5", "GameScreenWidth=1600", "GameScreenHeight=1200",
          "MiddleClippingPlaneDistance=$FA0", "PoofFlames=yes", "MasterVolume=150",
          "SpeakerConfig=0", "PoofOptimize=3", "Current_Keymap=my keys.kmp"})
        QVERIFY2(notOpened.contains(QByteArray("\r\n") + kept + "\r\n"), kept);
}

// Supplies main() with a QApplication, which the widgets need. The moc output of the class
// follows, because the class is declared in this source file.
QTEST_MAIN(TestTunerWindow)
#include "test_tuner_window.moc"
