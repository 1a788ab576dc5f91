// Stands in for the game's gm.exe under Wine: each start adds to a note
// beside itself the folder it runs in and its arguments, one line each.
#include <cstdio>
#include <cstring>
#include <windows.h>

int main(int argc, char** argv) {
    char self[MAX_PATH] = {};
    char folder[MAX_PATH] = {};
    if (!GetModuleFileNameA(nullptr, self, MAX_PATH) || !GetCurrentDirectoryA(MAX_PATH, folder))
        return 1;
    if (char* slash = std::strrchr(self, '\\'))
        std::strcpy(slash + 1, "gm-started.txt");
    std::FILE* note = std::fopen(self, "ab");
    if (!note)
        return 1;
    std::fprintf(note, "started in %s\n", folder);
    for (int i = 1; i < argc; ++i)
        std::fprintf(note, "argument %s\n", argv[i]);
    std::fclose(note);
    return 0;
}
