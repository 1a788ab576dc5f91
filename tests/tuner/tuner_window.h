// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fake_services.h"
#include "GRVTuner1.h"
#include "test_environment.h"

#include <functional>
#include <memory>
#include <QByteArray>
#include <QListWidget>
#include <QString>
#include <QTest>

// A sandbox with a game folder, the registry pointing at it, and the options
// window opened as the program opens it.
struct TunerWindow {
    TestEnvironment env;
    FakeServices services;
    QString game;
    std::unique_ptr<tuner::frmGRV> form;

    // options: the bytes of options.ini, or a null array for no file.
    explicit TunerWindow(const QByteArray& options, bool show = true,
                         PresetWindowRunner runPresetWindow = showPresetWindowModally);

    // The widget named. A page is made when first chosen: the page holding it
    // is chosen first, through the page list as a player does, unless the
    // window has it already.
    template <typename T> T* find(const QString& name) const {
        openPageOf(name);
        return form->findChild<T*>(name);
    }
    template <typename T> T* find(const char* name) const {
        return find<T>(QString::fromLatin1(name));
    }
    void openPageOf(const QString& name) const;
    // Chooses every page once, through the page list, and then the first again.
    void openEveryPage() const;
    // Shows each page and each of its tabs in turn, through the page list and
    // the tab buttons as a player does, and looks at the window each time.
    void showEachView(const std::function<void()>& look) const;
    QString optionsPath() const { return game + QStringLiteral("/options.ini"); }
    // A mouse click on a row of a list, inside its viewport.
    static void clickRow(QListWidget* list, int row);
    void clickButton(const char* name) const;
    // Changes one option as a player does, so that a save has something to
    // write: "EAX enabled" clicked on the Sound page.
    void clickEax() const;
};

// The demo options.ini of the repository.
QByteArray demoOptions();

// The lines of an options file that no catalogue entry writes, in file order
// (lines split at any line end).
QList<QByteArray> linesNotWrittenByCatalogue(const QByteArray& bytes);

// Empty when after differs from before only in lines the catalogue writes and
// in headers of the catalogue's sections added by a save; else the first
// difference.
QString unexpectedChange(const QByteArray& before, const QByteArray& after);
