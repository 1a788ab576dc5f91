// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "binder_fixture.h"
#include "fake_services.h"
#include "GRVBinder1.h"
#include "GRVBinder2.h"
#include "GRVBinder3.h"
#include "player_identity.h"

#include "services/error_handler.h"
#include "widgets/rich_list_box.h"

#include <functional>
#include <memory>
#include <QListWidget>
#include <QTest>

// The editor window on a game folder, started as the program starts it, with
// a hotkey dialog that the test scripts instead of running it modally.
struct EditorFixture {
    // Who runs the editor: the suite's own user, or a player (see AsPlayer).
    enum class Run { AsSuite, AsPlayer };

    TestEnvironment env;
    GameFolder game;
    FakeServices services;
    std::function<void(binder::Form2&)> script; // what the user does in the dialog
    int dialogRuns = 0;
    std::function<void(binder::Form3&)> findScript; // what the user does in the finder
    int finderRuns = 0;
    std::unique_ptr<AsPlayer> player;
    std::unique_ptr<binder::Form1> form;

    // prepare runs on the game folder before the window is created, as the
    // player when run says so.
    explicit EditorFixture(const QByteArray& keymap = sampleKeymap(),
                           const std::function<void(const GameFolder&)>& prepare = {},
                           Run run = Run::AsSuite)
        : game(env, keymap) {
        if (run == Run::AsPlayer)
            player = std::make_unique<AsPlayer>(env.root());
        if (prepare)
            prepare(game);
        form = std::make_unique<binder::Form1>(services, [this](binder::Form2& dialog) {
            ++dialogRuns;
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                qFatal("the hotkey dialog was not shown");
            if (script)
                script(dialog);
            return dialog.result();
        });
        form->setKeyFinderRunner([this](binder::Form3& finder) {
            ++finderRuns;
            finder.show();
            if (!QTest::qWaitForWindowExposed(&finder))
                qFatal("the finder was not shown");
            if (findScript)
                findScript(finder);
            return finder.result();
        });
        runGuarded(services, [this] { form->FormCreate(); });
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the editor window was not shown");
    }

    QStringList rows() const {
        QStringList texts;
        for (int row = 0; row < form->lstHotkeys->count(); ++row)
            texts << form->lstHotkeys->item(row)->text() + "|" + form->lstHotkeys->freeText(row);
        return texts;
    }
};

inline void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(item).center());
}

inline int rowOf(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? -1 : list->row(found.first());
}

inline void clickRowNamed(QListWidget* list, const QString& text) {
    const int row = rowOf(list, text);
    if (row < 0)
        qFatal("no row %s", qPrintable(text));
    clickRow(list, row);
}
