// SPDX-License-Identifier: GPL-3.0-or-later
#include "trial/trial_question.h"

#include <csignal>
#include <QCoreApplication>
#include <QLocale>

namespace {

// A negative n means a text without a number. From 0 up, Qt picks the catalogue's plural form for
// n and puts n in place of %n.
QString translated(const char* text, int n = -1) {
    return QCoreApplication::translate("TrialQuestion", text, nullptr, n);
}

// The English for one is a text of its own, so that a catalogue needs no
// English plural forms.
QString counted(qint64 n, const char* one, const char* many) {
    // Only exactly 1 takes the text of its own; 0 goes to many and reads "0 seconds".
    return n == 1 ? translated(one) : translated(many, int(n));
}

// Signals of a program's own fault, as opposed to one that stopped it (on
// Linux; Windows tells an exception as an exit code).
bool isCrash(int signal) {
#ifdef SIGBUS
    // Windows' <csignal> has no SIGBUS, so this test is compiled only where the signal is defined.
    if (signal == SIGBUS)
        return true;
#endif
    // Any other signal, such as SIGKILL or SIGTERM, makes questionAfter say that the game was
    // stopped, not that it crashed.
    return signal == SIGSEGV || signal == SIGABRT || signal == SIGILL || signal == SIGFPE;
}

// An exit code as a player could look it up: a Windows exception's in hex.
QString codeText(int code) {
    if (code >= 0 && code <= 0xffff)
        return QString::number(code);
    // The cast keeps the 32 bits of a negative code: -1073741819 becomes 0xC0000005, and 65536 is
    // padded to 0x00010000. The prefix is joined on after toUpper, so its x stays small.
    return QStringLiteral("0x") +
           QString::number(quint32(code), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

} // namespace

QString spokenDuration(qint64 ms) {
    const qint64 seconds = ms / 1000;
    // Seconds are told up to 119, and 120000 ms is the first "2 minutes". Divisions drop the
    // remainder, so 179 seconds are "2 minutes" too.
    if (seconds < 120)
        return counted(seconds, QT_TRANSLATE_NOOP("TrialQuestion", "1 second"),
                       QT_TRANSLATE_N_NOOP("TrialQuestion", "%n seconds"));
    const qint64 minutes = seconds / 60;
    if (minutes < 120)
        return counted(minutes, QT_TRANSLATE_NOOP("TrialQuestion", "1 minute"),
                       QT_TRANSLATE_N_NOOP("TrialQuestion", "%n minutes"));
    const QString hours = counted(minutes / 60, QT_TRANSLATE_NOOP("TrialQuestion", "1 hour"),
                                  QT_TRANSLATE_N_NOOP("TrialQuestion", "%n hours"));
    // 7500000 ms are 125 minutes, told as "2 hours and 5 minutes"; 120 minutes leave no remainder
    // and give "2 hours" alone.
    return minutes % 60 == 0
               ? hours
               : QCoreApplication::translate("TrialQuestion", "%1 and %2")
                     .arg(hours,
                          counted(minutes % 60, QT_TRANSLATE_NOOP("TrialQuestion", "1 minute"),
                                  QT_TRANSLATE_N_NOOP("TrialQuestion", "%n minutes")));
}

QString keepTriedQuestion() {
    return QCoreApplication::translate("TrialQuestion", "Keep the settings you just tried?");
}

TrialQuestion questionAfter(const ProgramEnd& end) {
    const QString after = spokenDuration(end.elapsedMs);
    // Tested before the exit code, because code holds a signal number when crashed is set.
    if (end.crashed)
        return {isCrash(end.code)
                    ? QCoreApplication::translate("TrialQuestion",
                                                  "The game crashed after %1 (signal %2).")
                          .arg(after)
                          .arg(end.code)
                    : QCoreApplication::translate("TrialQuestion",
                                                  "The game was stopped after %1 (signal %2).")
                          .arg(after)
                          .arg(end.code),
                true};
    if (end.code != 0)
        return {QCoreApplication::translate("TrialQuestion",
                                            "The game ended after %1, with the error code %2.")
                    .arg(after, codeText(end.code)),
                true};
    // Reached only with exit code 0: 9999 ms still counts as a quick end, 10000 ms does not.
    if (end.elapsedMs < quickEndMs)
        return {QCoreApplication::translate("TrialQuestion", "The game ended after %1.").arg(after),
                true};
    // No detail and defaultNo false: GameTrial::askToKeep then offers Yes first.
    return {};
}

TrialQuestion questionAfterRestart(const QDateTime& started) {
    // GameTrial stamps a record in UTC, while the player is told the local date and time.
    const QDateTime local = started.toLocalTime();
    const QLocale locale;
    return {QCoreApplication::translate(
                "TrialQuestion", "GRVTuner was ended while the game ran, so it asks now. The try "
                                 "started on %1 at %2.")
                .arg(locale.toString(local.date(), QLocale::ShortFormat),
                     locale.toString(local.time(), QLocale::ShortFormat)),
            true};
}
