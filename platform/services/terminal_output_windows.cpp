// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/terminal_output.h"

#include <QString>

#include <windows.h>

namespace {

// Standard output or error as the program was given it, else the parent's
// console.
class TerminalOutput : public QIODevice {
public:
    explicit TerminalOutput(DWORD handle)
        : handle_(handle) {
        // Only marks the device writable; the handle is looked for at the first write.
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (!ready_) {
            // Set before the search, so that a failed one is not repeated at each write.
            ready_ = true;
            find();
        }
        if (out_ == nullptr)
            return size; // nowhere to write: nobody to tell either
        if (console_) {
            // A console takes UTF-16, whose length differs from the bytes given: "é" is two bytes
            // but one unit. The result therefore counts the bytes, not what was written.
            const std::wstring text = QString::fromUtf8(data, size).toStdWString();
            DWORD written = 0;
            WriteConsoleW(out_, text.c_str(), DWORD(text.size()), &written, nullptr);
            return size;
        }
        qint64 done = 0;
        // WriteFile may take less than it was offered, so the rest is offered again. If 6 of 10
        // bytes go out before a failure, the result is 6; -1 means that none did.
        while (done < size) {
            DWORD written = 0;
            if (!WriteFile(out_, data + done, DWORD(size - done), &written, nullptr) ||
                written == 0)
                return done > 0 ? done : -1;
            done += written;
        }
        return done;
    }

private:
    void find() {
        HANDLE given = GetStdHandle(handle_);
        if (given == nullptr || given == INVALID_HANDLE_VALUE) {
            // Without a parent console out_ stays null, and writeData drops the text while
            // reporting it as written.
            if (!AttachConsole(ATTACH_PARENT_PROCESS))
                return;
            given =
                CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
            if (given == INVALID_HANDLE_VALUE)
                return;
            // The prompt came back when the program started: the answer
            // begins on a line of its own.
            DWORD written = 0;
            WriteConsoleW(given, L"\r\n", 2, &written, nullptr);
        }
        DWORD mode = 0;
        // GetConsoleMode fails for a file or a pipe, so redirected output gets the bytes
        // unchanged.
        console_ = GetConsoleMode(given, &mode) != 0;
        out_ = given;
    }

    DWORD handle_;
    bool ready_ = false;
    bool console_ = false;
    HANDLE out_ = nullptr;
};

} // namespace

std::unique_ptr<QIODevice> openTerminalOutput(TerminalStream stream) {
    return std::make_unique<TerminalOutput>(stream == TerminalStream::Errors ? STD_ERROR_HANDLE
                                                                             : STD_OUTPUT_HANDLE);
}
