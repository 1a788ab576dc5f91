// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the help page's tables (the fragments the page takes in) from what
// the window itself uses, so the two never differ: the options with their
// help texts, and what each built-in preset sets.

#include "catalogue/option_help.h"
#include "presets/builtin_presets.h"

#include <cstdio>
#include <QFile>

namespace {
bool write(const char* path, const QString& text) {
    QFile out(QString::fromLocal8Bit(path));
    const QByteArray bytes = text.toUtf8();
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           out.write(bytes) == bytes.size() && out.flush();
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OPTION-TABLE.htm PRESET-TABLE.htm\n", argv[0]);
        return 2;
    }
    for (const auto& [path, text] :
         {std::pair{argv[1], optionHelpTable()}, std::pair{argv[2], builtinPresetTable()}}) {
        if (!write(path, text)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path);
            return 1;
        }
    }
    return 0;
}
