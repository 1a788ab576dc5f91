// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class TranslationsInUse;

// The texts of window's visible controls that do not fit them, as Qt's style
// lays them out: a label or a button narrower than its text, a wrapped label
// lower than its lines, a choice list item wider than the list's field, a
// list row, a column header or a placeholder wider than its room, and a
// control with a text that reaches out of what holds it. One line each: the
// control, its text and the pixels it has and needs.
QStringList textsTooWide(QWidget& window);

// Calls look once for every set of button-style tabs on window in every
// state, nested ones too, and once before; the first tab of each is shown
// again afterwards.
void throughEveryTab(QWidget& window, const std::function<void()>& look);

// Collects the texts too wide over several looks, each fault once, and the
// size of each window looked at ("frmGRV 542x395"), which no language may
// change.
struct TextFit {
    QStringList faults;
    QStringList windowSizes;
    void look(QWidget& window);
};

// The languages the fit is checked in: English, the programs' own, and each
// shipped translation.
QStringList fitLanguages();

// The translations of language from the build's program folder, installed
// while it lives; English installs nothing. Fails the test when a shipped
// language's catalogue cannot be installed.
std::unique_ptr<TranslationsInUse> useBuiltTranslations(const QString& language);
