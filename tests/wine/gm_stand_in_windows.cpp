// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the game's gm.exe under Wine: each start adds to a note
// beside itself the folder it runs in and its arguments, one line each. While
// a file gm-stay.txt lies beside it, it keeps running, as the game would.
#include <cstdio>
#include <cstring>
#include <windows.h>

int main(int argc, char** argv) {
    char self[MAX_PATH] = {};
    char folder[MAX_PATH] = {};
    if (!GetModuleFileNameA(nullptr, self, MAX_PATH) || !GetCurrentDirectoryA(MAX_PATH, folder))
        return 1;
    char* slash = std::strrchr(self, '\\');
    if (!slash)
        return 1;
    std::strcpy(slash + 1, "gm-started.txt");
    std::FILE* note = std::fopen(self, "ab");
    if (!note)
        return 1;
    std::fprintf(note, "started in %s\n", folder);
    for (int i = 1; i < argc; ++i)
        std::fprintf(note, "argument %s\n", argv[i]);
    std::fclose(note);
    std::strcpy(slash + 1, "gm-stay.txt");
    while (GetFileAttributesA(self) != INVALID_FILE_ATTRIBUTES)
        Sleep(20);
    return 0;
}
