// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the seed corpus through the fuzz target in the ordinary build, so CI
// checks every seed without libFuzzer. The corpus is tests/data/corpus, found
// through GRV_TEST_DATA, or the folders and files given as arguments.
#include <cstdint>
#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

QStringList inputsOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.isDir())
        return {path};
    QStringList files;
    const QDir dir(path);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

} // namespace

int main(int argc, char** argv) {
    QStringList roots;
    for (int i = 1; i < argc; ++i)
        roots.append(QString::fromLocal8Bit(argv[i]));
    if (roots.isEmpty())
        roots.append(qEnvironmentVariable("GRV_TEST_DATA") + QStringLiteral("/corpus"));

    int count = 0;
    for (const QString& root : roots) {
        for (const QString& path : inputsOf(root)) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            std::printf("%s (%lld bytes)\n", qPrintable(path),
                        static_cast<long long>(bytes.size()));
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                   static_cast<size_t>(bytes.size()));
            ++count;
        }
    }
    std::printf("%d inputs replayed\n", count);
    // An empty corpus would pass without checking anything.
    return count > 0 ? 0 : 1;
}
