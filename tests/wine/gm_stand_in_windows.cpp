// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the game's gm.exe under Wine: each start adds to a note
// beside itself the folder it runs in and its arguments, one line each. While
// a file gm-stay.txt lies beside it, it keeps running, as the game would. A
// gm-exit-code.txt beside it makes it end at once with that code; a
// gm-writes.txt is what it writes over options.ini in its folder as it ends,
// in place, as the game writes its settings. Names go through the wide
// calls, so a folder outside the ANSI code page works; the note is UTF-8.
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

namespace {

wchar_t self[MAX_PATH] = {};
wchar_t* name = nullptr; // where the file name goes in self

const wchar_t* beside(const wchar_t* file) {
    std::wcscpy(name, file);
    return self;
}

bool exists(const wchar_t* path) {
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

void writeUtf8(std::FILE* to, const wchar_t* text) {
    char bytes[4 * MAX_PATH];
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
    if (size > 1)
        std::fwrite(bytes, 1, size_t(size - 1), to);
}

void writeOptions() {
    std::FILE* from = _wfopen(beside(L"gm-writes.txt"), L"rb");
    if (!from)
        return;
    std::FILE* to = _wfopen(L"options.ini", L"wb");
    char buffer[4096];
    for (size_t n; to && (n = std::fread(buffer, 1, sizeof buffer, from)) > 0;)
        std::fwrite(buffer, 1, n, to);
    if (to)
        std::fclose(to);
    std::fclose(from);
}

} // namespace

int main() {
    wchar_t folder[MAX_PATH] = {};
    if (!GetModuleFileNameW(nullptr, self, MAX_PATH) || !GetCurrentDirectoryW(MAX_PATH, folder))
        return 1;
    name = std::wcsrchr(self, L'\\');
    if (!name)
        return 1;
    ++name;
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::FILE* note = _wfopen(beside(L"gm-started.txt"), L"ab");
    if (!note || !argv)
        return 1;
    std::fputs("started in ", note);
    writeUtf8(note, folder);
    std::fputs("\n", note);
    for (int i = 1; i < argc; ++i) {
        std::fputs("argument ", note);
        writeUtf8(note, argv[i]);
        std::fputs("\n", note);
    }
    std::fclose(note);
    if (std::FILE* code = _wfopen(beside(L"gm-exit-code.txt"), L"rb")) {
        char text[16] = {};
        std::fread(text, 1, sizeof text - 1, code);
        std::fclose(code);
        writeOptions();
        return std::atoi(text);
    }
    while (exists(beside(L"gm-stay.txt")))
        Sleep(20);
    writeOptions();
    return 0;
}
