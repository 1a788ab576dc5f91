// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the help page's table of options (the fragment the page takes in)
// from the texts the window shows, so the two never differ.

#include "catalogue/option_help.h"

#include <cstdio>
#include <QFile>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.htm\n", argv[0]);
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    const QByteArray bytes = optionHelpTable().toUtf8();
    return out.write(bytes) == bytes.size() && out.flush() ? 0 : 1;
}
