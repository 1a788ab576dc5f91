// SPDX-License-Identifier: GPL-3.0-or-later
// Helper for the killed-replace test: replaces <file> while it holds
// other_program::before() with other_program::saved(), telling each point of
// the replace on stdout as it comes, then the outcome.
//   robust_replace <file> <kill at> <theirs at> rename|in-place
// At the point numbered <theirs at> another program writes theirs() over the
// file (as robust_replace takes no turn for it, it is that other program), and
// at the point numbered <kill at> the process kills itself; -1 for neither.
#include "other_program.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <QString>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: robust_replace <file> <kill at> <theirs at> rename|in-place\n");
        return 2;
    }
    const QByteArray path = argv[1];
    const int killAt = std::atoi(argv[2]);
    const int theirsAt = std::atoi(argv[3]);
    const bool inPlace = std::strcmp(argv[4], "in-place") == 0;
    bool wrote = true;
    setReplaceStepHook([&](ReplaceStep point) {
        const int step = int(point);
        std::printf("%s\n", other_program::stepName(step));
        std::fflush(stdout);
        if (step == theirsAt)
            wrote = other_program::write(path, other_program::theirs(), inPlace);
        if (step == killAt)
            raise(SIGKILL);
    });
    const ReplaceOutcome outcome = replaceFileIfUnchanged(
        QString::fromLocal8Bit(path), other_program::before(), other_program::saved());
    const char* said = outcome == ReplaceOutcome::Replaced  ? "replaced"
                       : outcome == ReplaceOutcome::Changed ? "changed"
                                                            : "failed";
    std::printf("%s\n", wrote ? said : "their write failed");
    return 0;
}
