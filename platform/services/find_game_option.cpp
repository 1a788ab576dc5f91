// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/find_game_report.h"

AnsweredOption findGameOption() {
    return {QCommandLineOption(QStringLiteral("find-game"),
                               QStringLiteral(QT_TRANSLATE_NOOP(
                                   "ProgramOptions",
                                   "Shows where the game was looked for and found, and exits."))),
            [](QTextStream& out) {
                const FindGameReport report = findGameReport();
                out << report.text;
                out.flush();
                return report.found ? 0 : 1;
            }};
}
