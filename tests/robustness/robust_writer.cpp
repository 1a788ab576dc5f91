// SPDX-License-Identifier: GPL-3.0-or-later
// Helper for the crash and reader tests: rewrites one key of a profile file in
// a loop, reporting each completed write on stdout, until it is killed.
//   robust_writer <file> <first state> [gathered]
// With gathered, each state is one commit of gathered writes: the key's new
// value among writes to other keys that end where they began.
// It ends by itself after half a minute, so a test that dies cannot leave it
// running.
#include "writer_states.h"

#include "profile/profile_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <QElapsedTimer>

int main(int argc, char** argv) {
    const bool gathered = argc == 4 && std::strcmp(argv[3], "gathered") == 0;
    if (argc != 3 && !gathered) {
        std::fprintf(stderr, "usage: robust_writer <file> <first state> [gathered]\n");
        return 2;
    }
    ProfileFile file(QString::fromLocal8Bit(argv[1]));
    const qint64 first = std::atoll(argv[2]);
    const QString section = QString::fromLatin1(writer_states::section);
    const QString key = QString::fromLatin1(writer_states::key);
    QElapsedTimer clock;
    clock.start();
    for (qint64 n = first; clock.elapsed() < 30000; ++n) {
        if (gathered) {
            file.gatherWrites();
            file.WriteString(QStringLiteral("Game"), QStringLiteral("Name"), QStringLiteral("x"));
            file.WriteString(section, QStringLiteral("passing"), QStringLiteral("1"));
            file.WriteString(section, key, writer_states::payloadValue(n + 1));
            file.WriteString(section, key, writer_states::payloadValue(n));
            file.DeleteKey(section, QStringLiteral("passing"));
            file.WriteString(QStringLiteral("Game"), QStringLiteral("Name"),
                             QStringLiteral("Caf\u00e9"));
            file.commitWrites();
        } else {
            file.WriteString(section, key, writer_states::payloadValue(n));
        }
        std::printf("%lld\n", static_cast<long long>(n));
        std::fflush(stdout);
    }
    return 0;
}
