// SPDX-License-Identifier: GPL-3.0-or-later
#include "trial/trial_record.h"

#include "profile/app_error.h"
#include "services/paths.h"

#include <fcntl.h>
#include <QFile>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A few lines of its own, then the bytes of options.ini as they were:
//   GRVTuner: options.ini before a try in the game
//   Started: 2024-05-03T14:02:11Z
//   Before: 1234 bytes          (or "Before: no options.ini")
//   <empty line>
//   <the bytes>
const QByteArray heading = "GRVTuner: options.ini before a try in the game\n";
// Shared by writeTrialRecord and readTrialRecord: a changed text here makes records already on
// disk unreadable to the new program.
const QByteArray startedKey = "Started: ";
const QByteArray beforeKey = "Before: ";
const QByteArray noFile = "no options.ini";
const QByteArray bytesUnit = " bytes";

QString optionsPath(const QString& folder) {
    return folderJoin(folder, QStringLiteral("options.ini"));
}

// The line at from, without its end; from moves past it. None without an end.
std::optional<QByteArray> takeLine(const QByteArray& bytes, qsizetype& from) {
    // When no line end is left, from stays where it was.
    const qsizetype end = bytes.indexOf('\n', from);
    if (end < 0)
        return std::nullopt;
    QByteArray line = bytes.mid(from, end - from);
    from = end + 1;
    return line;
}

} // namespace

QString trialRecordPath(const QString& folder) {
    return folderJoin(folder, QStringLiteral("options_try.bak"));
}

void writeTrialRecord(const QString& folder, const TrialRecord& record) {
    // The time goes out in UTC, so ISODate ends it with Z and it reads back as the same moment in
    // any time zone. Fractions of a second are dropped.
    QByteArray bytes = heading + startedKey +
                       record.started.toUTC().toString(Qt::ISODate).toLatin1() + '\n' + beforeKey;
    // An empty options.ini is written as "0 bytes", which keeps it apart from there having been no
    // file.
    bytes += record.before ? QByteArray::number(record.before->size()) + bytesUnit : noFile;
    // The first line end closes the Before line, the second makes the empty line. Three bytes a=1
    // give "Before: 3 bytes", an empty line, then a=1.
    bytes += "\n\n" + record.before.value_or(QByteArray());
    const QString path = trialRecordPath(folder);
    // GameTrial::tryInGame writes the record before it saves, so a throw here comes while
    // options.ini is still untouched.
    if (!replaceFileContents(path, bytes, true))
        throw AppError::unableToWrite(path);
}

std::optional<TrialRecord> readTrialRecord(const QString& folder) {
    QByteArray bytes;
    struct stat info {};
    if (!readRegularFile(nativeFileName(trialRecordPath(folder)), bytes, info) ||
        !bytes.startsWith(heading))
        return std::nullopt;
    qsizetype at = heading.size();
    const std::optional<QByteArray> started = takeLine(bytes, at);
    const std::optional<QByteArray> before = takeLine(bytes, at);
    const std::optional<QByteArray> empty = takeLine(bytes, at);
    // The tests for a missing line come first, since the later ones dereference the optionals.
    if (!started || !before || !empty || !empty->isEmpty() || !started->startsWith(startedKey) ||
        !before->startsWith(beforeKey))
        return std::nullopt;
    TrialRecord record;
    record.started =
        QDateTime::fromString(QString::fromLatin1(started->mid(startedKey.size())), Qt::ISODate);
    const QByteArray size = before->mid(beforeKey.size());
    // Taken whole, not by lines: the bytes of options.ini may hold line ends of their own.
    const QByteArray rest = bytes.mid(at);
    if (!record.started.isValid())
        return std::nullopt;
    // Without an options.ini nothing may follow the empty line; a record with bytes there is
    // refused.
    if (size == noFile)
        return rest.isEmpty() ? std::optional(record) : std::nullopt;
    bool number = false;
    // The size must match the bytes that follow, so a record cut short is refused. A size that is
    // no number converts to 0, which would match an empty rest; number, set by that call, catches
    // this.
    if (!size.endsWith(bytesUnit) ||
        size.chopped(bytesUnit.size()).toLongLong(&number) != rest.size() || !number)
        return std::nullopt;
    record.before = rest;
    return record;
}

bool removeTrialRecord(const QString& folder) {
    const QString path = trialRecordPath(folder);
    // A record that was already gone counts as removed.
    return QFile::remove(path) || !QFile::exists(path);
}

ReplaceOutcome putBackOptions(const QString& folder, const TrialRecord& record,
                              const std::optional<QByteArray>& now) {
    const QString path = optionsPath(folder);
    if (record.before)
        return replaceFileIfUnchanged(path, now, *record.before);
    // Counted as Replaced, so that GameTrial goes on to remove the record.
    if (!now)
        return ReplaceOutcome::Replaced; // there is none, as before
    // The try made the file, so putting back means deleting it, and only while it still holds now.
    return removeFileIfUnchanged(path, *now);
}
