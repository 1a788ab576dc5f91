// Helper for the crash and reader tests: rewrites one key of a profile file in
// a loop, reporting each completed write on stdout, until it is killed.
//   robust_writer <file> <first state>
// It ends by itself after half a minute, so a test that dies cannot leave it
// running.
#include "profile_file.h"
#include "writer_states.h"

#include <cstdio>
#include <cstdlib>
#include <QElapsedTimer>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: robust_writer <file> <first state>\n");
        return 2;
    }
    ProfileFile file(QString::fromLocal8Bit(argv[1]));
    const qint64 first = std::atoll(argv[2]);
    QElapsedTimer clock;
    clock.start();
    for (qint64 n = first; clock.elapsed() < 30000; ++n) {
        file.WriteString(QString::fromLatin1(writer_states::section),
                         QString::fromLatin1(writer_states::key), writer_states::payloadValue(n));
        std::printf("%lld\n", static_cast<long long>(n));
        std::fflush(stdout);
    }
    return 0;
}
