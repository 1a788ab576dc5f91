// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "profile/atomic_file.h"

#include <memory>
#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a try of settings in the game leaves beside options.ini until the
// player keeps them or gets the old ones back: options.ini as it was before
// the try, or that there was none. It lies beside the file it puts back, so
// that whichever GRVTuner loads that folder next finds it, also after the one
// that made it was ended during the game, and on the same disk, which the
// try's save has just written.
struct TrialRecord {
    QDateTime started;
    std::optional<QByteArray> before; // none: there was no options.ini
};

// options_try.bak in folder.
QString trialRecordPath(const QString& folder);

// Written through a durable atomic replace, so that a reset of the computer
// during the game (a screen that shows nothing) leaves it whole; throws
// AppError("Unable to write to <path>") when it cannot be written.
void writeTrialRecord(const QString& folder, const TrialRecord& record);

// The record in folder; none when there is none, or the file there is not one.
std::optional<TrialRecord> readTrialRecord(const QString& folder);

// Once the player has chosen; false when it stays.
bool removeTrialRecord(const QString& folder);

// Held by the GRVTuner that is to ask about a try, from the try's start until
// the player has answered: another one loading the folder meanwhile leaves
// the question to it. The kernel lets it go with its process, so a record
// whose GRVTuner was ended is the next one's to ask about.
class TrialWatch {
public:
    // None when another process holds it, or there is no record.
    static std::unique_ptr<TrialWatch> take(const QString& folder);
    ~TrialWatch();
    TrialWatch(const TrialWatch&) = delete;
    TrialWatch& operator=(const TrialWatch&) = delete;

private:
    // A descriptor on Linux, a handle on Windows.
    explicit TrialWatch(qintptr held)
        : held_(held) {}
    qintptr held_;
};

// Whether another process holds the watch of folder's record.
bool trialWatchedElsewhere(const QString& folder);

// Puts folder's options.ini back as record has it, byte for byte, only while
// it still holds now (what it held a moment before: none when there was no
// file), so nothing another program writes in that instant is lost. Changed:
// it held something else, which is left in place.
ReplaceOutcome putBackOptions(const QString& folder, const TrialRecord& record,
                              const std::optional<QByteArray>& now);
