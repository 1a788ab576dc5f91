// SPDX-License-Identifier: GPL-3.0-or-later
// The lazy page host: a page made when first shown, once, and the Tab order
// it then takes, as a keyboard user goes round the window.

#include "widgets/button_tabs.h"
#include "widgets/lazy_page_stack.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

QLineEdit* field(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// A page of two fields, or of button tabs over two tabs of one field each
// (the tabs' own order left as they are made: buttons after the fields).
QWidget* makePage(const QString& name, bool tabbed, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(field(name + ".first", page));
    if (!tabbed) {
        layout->addWidget(field(name + ".second", page));
        return page;
    }
    auto* tabs = new ButtonTabs(page);
    for (const char* tab : {"a", "b"}) {
        auto* content = new QWidget;
        (new QVBoxLayout(content))->addWidget(field(name + "." + tab, content));
        tabs->addTab(content, QString::fromLatin1(tab));
    }
    layout->addWidget(tabs);
    return page;
}

// A window as the programs make theirs: the list that chooses the pages, the
// pages, and a button under them made before any page is.
struct Window {
    QWidget window;
    QListWidget* list = new QListWidget(&window);
    LazyPageStack* pages = new LazyPageStack(*list, &window);
    QPushButton* under = nullptr;
    int made = 0;
    QStringList placed;

    Window() {
        list->setObjectName(QStringLiteral("list"));
        pages->addPage(makePage(QStringLiteral("p0"), false, pages));
        under = new QPushButton(QStringLiteral("Under"), &window);
        under->setObjectName(QStringLiteral("under"));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(pages);
        layout->addWidget(under);
        for (const auto& [name, tabbed] : {std::pair{"p1", false}, std::pair{"p2", true}})
            pages->addLazyPage(
                [this, name = QString::fromLatin1(name), tabbed = tabbed] {
                    ++made;
                    return makePage(name, tabbed, pages);
                },
                [this](QWidget& page) { placed << page.objectName(); });
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window did not become active");
    }

    // The names of the stops from the list round to it again.
    QStringList tabRound() {
        list->setFocus();
        QStringList names;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus == list)
                break;
            names << focus->objectName();
        }
        return names;
    }
};

} // namespace

class TestLazyPageStack : public QObject {
    Q_OBJECT

private slots:
    void madeOnceWhenFirstShown();
    void aLatePageComesRightAfterTheAnchor_data();
    void aLatePageComesRightAfterTheAnchor();
    void aPageKeepsTheOrderItGaveItself();
};

void TestLazyPageStack::madeOnceWhenFirstShown() {
    Window w;
    QCOMPARE(w.pages->count(), 3);
    QVERIFY(w.pages->isMade(0));
    QVERIFY(!w.pages->isMade(1));
    QCOMPARE(w.made, 0);

    w.pages->showPage(1);
    QCOMPARE(w.made, 1);
    QCOMPARE(w.placed, QStringList{"p1"});
    QCOMPARE(w.pages->currentWidget()->objectName(), QStringLiteral("p1"));
    QCOMPARE(w.pages->indexOf(w.pages->currentWidget()), 1);
    QCOMPARE(w.pages->count(), 3);

    w.pages->showPage(0);
    w.pages->showPage(1);
    QCOMPARE(w.made, 1);
    QCOMPARE(w.placed, QStringList{"p1"});
    QVERIFY(!w.pages->isMade(2));
}

void TestLazyPageStack::aLatePageComesRightAfterTheAnchor_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("tab"); // chosen once the page shows
    QTest::addColumn<QStringList>("round");
    QTest::newRow("made with the window")
        << 0 << 0 << QStringList{"p0.first", "p0.second", "under"};
    QTest::newRow("made late") << 1 << 0 << QStringList{"p1.first", "p1.second", "under"};
    // Only the shown tab's button is a stop, and it comes before the tab's field.
    QTest::newRow("made late, with tabs")
        << 2 << 0 << QStringList{"p2.first", "<button>", "p2.a", "under"};
    QTest::newRow("made late, second tab chosen")
        << 2 << 1 << QStringList{"p2.first", "<button>", "p2.b", "under"};
}

void TestLazyPageStack::aLatePageComesRightAfterTheAnchor() {
    QFETCH(int, page);
    QFETCH(int, tab);
    QFETCH(QStringList, round);
    Window w;
    w.pages->showPage(page);
    const auto* tabs = w.pages->currentWidget()->findChild<ButtonTabs*>();
    if (tabs)
        tabs->tabButton(tab)->click();
    QStringList reached = w.tabRound();
    if (tabs) {
        // The button has no name of its own.
        const qsizetype at = round.indexOf("<button>");
        w.list->setFocus();
        for (qsizetype i = 0; i <= at; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tabs->tabButton(tab));
        reached[at] = QStringLiteral("<button>");
    }
    QCOMPARE(reached, round);
}

// The system page puts its two rows of tab buttons first itself: nothing is
// moved where the buttons already come before their tabs' controls.
void TestLazyPageStack::aPageKeepsTheOrderItGaveItself() {
    Window w;
    QWidget* page = nullptr;
    ButtonTabs* tabs = nullptr;
    w.pages->addLazyPage([&] {
        page = makePage(QStringLiteral("p3"), true, w.pages);
        tabs = page->findChild<ButtonTabs*>();
        // Its own order: both buttons, then the field over the tabs, then theirs.
        const QList<QWidget*> order = {
            tabs->tabButton(0), tabs->tabButton(1), page->findChild<QWidget*>("p3.first"),
            page->findChild<QWidget*>("p3.a"), page->findChild<QWidget*>("p3.b")};
        for (qsizetype i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
        return page;
    });
    w.pages->showPage(3);
    QCOMPARE(w.tabRound().mid(1), (QStringList{"p3.first", "p3.a", "under"}));
    w.list->setFocus();
    QTest::keyClick(w.list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tabs->tabButton(0));
}

QTEST_MAIN(TestLazyPageStack)
#include "test_lazy_page_stack.moc"
