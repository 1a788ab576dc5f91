// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the game's gm.exe under Wine: each start adds to a note
// beside itself the folder it runs in and its arguments, one line each. While
// a file gm-stay.txt lies beside it, it keeps running, as the game would. A
// gm-exit-code.txt beside it makes it end at once with that code; a
// gm-writes.txt is what it writes over options.ini in its folder as it ends,
// in place, as the game writes its settings.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <windows.h>

namespace {

char self[MAX_PATH] = {};
char* name = nullptr; // where the file name goes in self

const char* beside(const char* file) {
    std::strcpy(name, file);
    return self;
}

bool exists(const char* path) {
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

void writeOptions() {
    std::FILE* from = std::fopen(beside("gm-writes.txt"), "rb");
    if (!from)
        return;
    std::FILE* to = std::fopen("options.ini", "wb");
    char buffer[4096];
    for (size_t n; to && (n = std::fread(buffer, 1, sizeof buffer, from)) > 0;)
        std::fwrite(buffer, 1, n, to);
    if (to)
        std::fclose(to);
    std::fclose(from);
}

} // namespace

int main(int argc, char** argv) {
    char folder[MAX_PATH] = {};
    if (!GetModuleFileNameA(nullptr, self, MAX_PATH) || !GetCurrentDirectoryA(MAX_PATH, folder))
        return 1;
    name = std::strrchr(self, '\\');
    if (!name)
        return 1;
    ++name;
    std::FILE* note = std::fopen(beside("gm-started.txt"), "ab");
    if (!note)
        return 1;
    std::fprintf(note, "started in %s\n", folder);
    for (int i = 1; i < argc; ++i)
        std::fprintf(note, "argument %s\n", argv[i]);
    std::fclose(note);
    if (std::FILE* code = std::fopen(beside("gm-exit-code.txt"), "rb")) {
        char text[16] = {};
        std::fread(text, 1, sizeof text - 1, code);
        std::fclose(code);
        writeOptions();
        return std::atoi(text);
    }
    while (exists(beside("gm-stay.txt")))
        Sleep(20);
    writeOptions();
    return 0;
}
