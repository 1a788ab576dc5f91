// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_environment.h"

#include "widgets/svg_images.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// Wider than tall, with a gradient and a curve, so the scaling, the
// antialiasing and the greying all show in the pixels.
const QByteArray drawing =
    "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'>"
    "<defs><linearGradient id='g'><stop offset='0' stop-color='#c03020'/>"
    "<stop offset='1' stop-color='#2080f0' stop-opacity='0.6'/></linearGradient></defs>"
    "<rect x='1' y='1' width='28' height='18' rx='4' fill='url(#g)'/>"
    "<circle cx='10' cy='10' r='6' fill='#30a040' stroke='#101010'/></svg>";

// The same size as the other drawing but different in colour, so a second reading of the file
// would show in the pixels and not in the size.
const QByteArray otherDrawing = "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'>"
                                "<rect width='30' height='20' fill='#ffff00'/></svg>";

// Both sides of a comparison pass through here, so that they differ in pixels only and not in the
// image format.
QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Takes the way of QIcon::paint instead of pixmap(). The background has to be filled, as a new
// QImage holds undefined pixels; with it transparent, a drawing placed elsewhere in the area also
// fails the comparison.
QImage painted(const QIcon& icon, QSize area, QIcon::Mode mode) {
    QImage image(area, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(0, 0), area), Qt::AlignCenter, mode);
    return image;
}

// The sizes and ARGB pixels of _NET_WM_ICON, as the window manager reads them.
QList<QImage> windowManagerIcons(const QWidget& window) {
    // Null on any platform but X11, so callers have to check the platform first.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const char name[] = "_NET_WM_ICON";
    // The length leaves out the closing NUL, which X does not count: 12 for this name. The 0
    // before it asks for the atom to be made if it does not exist yet.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    // Offset and length count in units of 4 bytes, so 1 << 20 allows 4 MiB. The 0 after the
    // connection leaves the property in place after reading.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, xcb_window_t(window.winId()),
                                                atom->atom, XCB_ATOM_CARDINAL, 0, 1 << 20),
                               nullptr);
    QList<QImage> icons;
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / 4;
    // The property is a row of images, each as width, height and then the pixels line by line. An
    // image of 16 by 10 takes 2 + 160 values, so the next one begins 162 further on. The loop ends
    // when no full pair of width and height is left.
    for (int at = 0; at + 2 <= count;) {
        const int width = int(values[at]), height = int(values[at + 1]);
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, values[at + 2 + y * width + x]);
        icons.append(image);
        at += 2 + width * height;
    }
    // xcb hands its replies to the caller, who frees them. The images hold their own pixels by
    // now; values points into the reply and ends with it.
    std::free(reply);
    std::free(atom);
    return icons;
}

} // namespace

// The measure throughout is QIcon(path), the same file drawn by Qt's own SVG support: svgIcon and
// svgWindowIcon have to match it pixel by pixel. The drawing is written once and shared by the
// tests, so a test that needs a changed or broken file writes one under another name.
class TestSvgImages : public QObject {
    Q_OBJECT
    TestEnvironment env;
    QString path;

private slots:
    void initTestCase() {
        path = env.root() + QStringLiteral("/drawing.svg");
        writeBytes(path, drawing);
    }

    void iconLooksAsTheSvgPluginDrawsIt_data() {
        QTest::addColumn<bool>("window");
        QTest::addColumn<int>("size");
        QTest::addColumn<QIcon::Mode>("mode");
        // 16 and 128 are among the sizes a window's icon renders ahead, 44 is not, so the rows
        // cover both ways.
        for (int size : {16, 44, 128}) {
            const QByteArray n = QByteArray::number(size);
            QTest::newRow(n + " normal") << false << size << QIcon::Normal;
            QTest::newRow(n + " disabled") << false << size << QIcon::Disabled;
            QTest::newRow(n + " selected") << false << size << QIcon::Selected;
            QTest::newRow(n + " active") << false << size << QIcon::Active;
        }
        // A window's icon: sizes rendered ahead, and others as any icon.
        QTest::newRow("window 16 normal") << true << 16 << QIcon::Normal;
        QTest::newRow("window 128 normal") << true << 128 << QIcon::Normal;
        // Only the normal mode is rendered ahead, so this row takes the ordinary way at a size
        // that is otherwise ready.
        QTest::newRow("window 128 disabled") << true << 128 << QIcon::Disabled;
        QTest::newRow("window 44 normal") << true << 44 << QIcon::Normal;
    }
    void iconLooksAsTheSvgPluginDrawsIt() {
        QFETCH(bool, window);
        QFETCH(int, size);
        QFETCH(QIcon::Mode, mode);
        const QIcon reference(path);
        const QIcon icon = window ? svgWindowIcon(path) : svgIcon(path);
        const QSize asked(size, size);

        QCOMPARE(icon.actualSize(asked, mode), reference.actualSize(asked, mode));
        const QImage expected = imageOf(reference.pixmap(asked, mode));
        // The drawing is 30 by 20, so size 44 gives 44 by 29, rounded down. This also guards the
        // comparisons: if Qt could not draw the file, two empty images would be equal and prove
        // nothing.
        QCOMPARE(expected.size(), QSize(size, size * 2 / 3));
        QCOMPARE(imageOf(icon.pixmap(asked, mode)), expected);
        // Asked again, from what was kept, and on through a copy.
        QCOMPARE(imageOf(QIcon(icon).pixmap(asked, mode)), expected);
        // An area that is not square, 23 by 16 for size 16, so the icon is also painted at a size
        // that no line above asked for, and has to be centred as Qt does it.
        const QSize area(size + 7, size);
        QCOMPARE(painted(icon, area, mode), painted(reference, area, mode));
    }

    void drawingIsReadWhenFirstDrawnAndOnlyThen() {
        const QString later = env.root() + QStringLiteral("/later.svg");
        // The path is all the icon has to go on here; a version that read the file at once would
        // find nothing and fail the comparison below.
        const QIcon icon = svgIcon(later);
        // Made before its file exists, it draws once the file is there...
        writeBytes(later, drawing);
        QVERIFY(!icon.isNull());
        const QImage first = imageOf(icon.pixmap(QSize(44, 44)));
        QCOMPARE(first, imageOf(QIcon(path).pixmap(QSize(44, 44))));
        // ...and every later size and mode comes from that one reading.
        writeBytes(later, otherDrawing);
        // Another size and another mode than before, so a kept pixmap cannot answer. The old
        // drawing still has to come out, though the file now holds the yellow one.
        QCOMPARE(imageOf(icon.pixmap(QSize(128, 128), QIcon::Disabled)),
                 imageOf(QIcon(path).pixmap(QSize(128, 128), QIcon::Disabled)));
    }

    void unreadableDrawingIsNoIcon_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing file") << QStringLiteral("none.svg") << QByteArray();
        QTest::newRow("missing resource") << QStringLiteral(":/none.svg") << QByteArray();
        QTest::newRow("no SVG") << QStringLiteral("text.svg") << QByteArray("plain text\n");
        // The first 90 bytes end inside the linearGradient tag: the svg element opens properly and
        // then the XML breaks off.
        QTest::newRow("broken SVG") << QStringLiteral("broken.svg") << drawing.left(90);
    }
    void unreadableDrawingIsNoIcon() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        // A name with a leading colon is a Qt resource and is used as it stands; the others are
        // files in the test's folder.
        const QString file = name.startsWith(u':') ? name : env.root() + u'/' + name;
        // Empty content means that no file is written, which is what the "missing" rows need.
        if (!content.isEmpty())
            writeBytes(file, content);
        const QIcon icon = svgIcon(file);
        const QIcon reference(file);
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            QVERIFY(icon.pixmap(QSize(32, 32), mode).isNull());
            QCOMPARE(icon.actualSize(QSize(32, 32), mode), reference.actualSize(QSize(32, 32)));
        }
        // The test does not fix the value of isNull(), only that it is the same as for Qt's own
        // icon of this file.
        QCOMPARE(icon.isNull(), reference.isNull());
        QCOMPARE(painted(icon, QSize(20, 20), QIcon::Normal),
                 painted(reference, QSize(20, 20), QIcon::Normal));
    }

    // A window's icon says it has the sizes it renders ahead, which the X
    // platform then asks for; another icon has none of its own.
    void windowIconHasTheSizesRenderedAhead() {
        // Lists are compared in order, so the sizes have to be reported from small to large.
        const QList<QSize> sizes{QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(128, 128)};
        QCOMPARE(svgWindowIcon(path).availableSizes(), sizes);
        QVERIFY(svgWindowIcon(path).availableSizes(QIcon::Disabled).isEmpty());
        QVERIFY(svgIcon(path).availableSizes().isEmpty());
    }

    void windowManagerGetsTheIconAtEverySize_data() {
        QTest::addColumn<bool>("ahead");
        QTest::newRow("any icon") << false;
        QTest::newRow("a window's icon") << true;
    }
    // The window manager gets the drawing at each of the sizes a desktop shows
    // (title bar, task bar, window switcher) as soon as the window is mapped.
    void windowManagerGetsTheIconAtEverySize() {
        QFETCH(bool, ahead);
        // windowManagerIcons needs the X11 interface, which is null elsewhere, so the test has to
        // leave before calling it.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the window manager's icon exists only on an X server");
        QWidget window;
        // Set before show(), so that the property is there when the window is mapped.
        window.setWindowIcon(ahead ? svgWindowIcon(path) : svgIcon(path));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QImage> icons = windowManagerIcons(window);
        QList<int> widths;
        for (const QImage& image : icons) {
            widths.append(image.width());
            // The property holds plain ARGB, so the reference is converted to that format and not
            // to the premultiplied one used in the other tests. Only the width is asked for; the
            // height follows from the drawing.
            const QImage expected =
                QIcon(path).pixmap(image.width()).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(image, expected);
        }
        // Expected in both rows: an icon that names no sizes of its own still has to reach the
        // window manager at these four.
        QCOMPARE(widths, (QList<int>{16, 32, 64, 128}));
    }
};

// The application is made before the test object and outlives it, as pixmaps and widgets need it
// for as long as they exist.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestSvgImages test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_svg_images.moc"
