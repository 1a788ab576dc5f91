// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/watched_program.h"

#include <QDateTime>
#include <QString>

// The question when a try of settings in the game is over.
QString keepTriedQuestion();

// What the question says besides, and which answer it offers first.
struct TrialQuestion {
    QString detail; // empty: nothing to add
    bool defaultNo = false;
};

// A game that ends sooner than this did not get far with the settings.
inline constexpr qint64 quickEndMs = 10000;

// After the game ended: a quick end or an error says so, and No comes first.
TrialQuestion questionAfter(const ProgramEnd& end);

// At a start after GRVTuner was ended during the try, when how the game went
// is not known: No comes first, as after a computer reset on a black screen.
TrialQuestion questionAfterRestart(const QDateTime& started);

// "1 second", "40 seconds", "3 minutes", "1 hour and 5 minutes".
QString spokenDuration(qint64 ms);
