// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the Windows file code of this library shares: wide paths and handles
// that close themselves.
#include <QByteArray>
#include <QString>

#include <windows.h>

namespace win32 {

// The paths this library's functions take as bytes are UTF-8 there; the
// system is asked with the wide calls, so no name goes through a code page.
inline std::wstring widePath(const QByteArray& nativePath) {
    return QString::fromUtf8(nativePath).toStdWString();
}
inline std::wstring widePath(const QString& path) {
    return path.toStdWString();
}

class Handle {
public:
    explicit Handle(HANDLE h = INVALID_HANDLE_VALUE)
        : h_(h) {}
    ~Handle() { reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle(Handle&& o) noexcept
        : h_(o.release()) {}
    Handle& operator=(Handle&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = o.release();
        }
        return *this;
    }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    HANDLE get() const { return h_; }
    HANDLE release() {
        HANDLE h = h_;
        h_ = INVALID_HANDLE_VALUE;
        return h;
    }
    void reset() {
        if (valid())
            CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE h_;
};

// Every share mode: other programs may read, write, rename and delete the
// file while it is open here, as they could on Linux.
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens an existing file (not a folder, not a device) for reading.
Handle openForReading(const std::wstring& path);

// Reads what a handle holds from its start.
bool readAll(HANDLE file, QByteArray& bytes);

// errno for the last Windows error, for callers that report as the C library does.
int errnoOfLastError();

} // namespace win32
