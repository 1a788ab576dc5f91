// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/regular_file_reader.h"

#include "profile/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <QFile>
#include <unistd.h>

namespace {
constexpr qsizetype chunkSize = 64 * 1024;
}

RegularFileReader::RegularFileReader(const QString& path)
    : fd_(openRegularFile(nativeFileName(path), &unread_)) {}

RegularFileReader::~RegularFileReader() {
    if (fd_ >= 0)
        close(fd_);
}

bool RegularFileReader::fill() {
    // The file is read as long as it was when opened: a read at its end
    // would only say so.
    if (fd_ < 0 || ended_ || unread_ <= 0) {
        ended_ = true;
        buffer_.clear();
        return false;
    }
    buffer_.resize(chunkSize);
    position_ = 0;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data(), size_t(chunkSize));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ended_ = true;
            buffer_.clear();
            return false;
        }
        unread_ -= n;
        buffer_.resize(n);
        return true;
    }
}

bool RegularFileReader::nextLine(QByteArray& line, qsizetype keep, char first) {
    line.truncate(0); // keeps the buffer for the next line
    bool any = false;
    bool atStart = first != 0;
    for (;;) {
        if (position_ >= buffer_.size() && !fill())
            break;
        any = true;
        const char* start = buffer_.constData() + position_;
        if (atStart) {
            if (*start == ' ' || *start == '\t') {
                ++position_;
                continue;
            }
            atStart = false;
            if (*start != first)
                keep = 0;
        }
        const qsizetype available = buffer_.size() - position_;
        const void* newline = memchr(start, '\n', size_t(available));
        const qsizetype length = newline ? static_cast<const char*>(newline) - start : available;
        if (keep < 0 || line.size() < keep)
            line.append(start, keep < 0 ? length : qMin(length, keep - line.size()));
        position_ += length;
        if (newline) {
            ++position_;
            break;
        }
    }
    atLineStart_ = true;
    if (line.endsWith('\r'))
        line.chop(1);
    return any;
}

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
} // namespace

bool RegularFileReader::skipToLineStartingWith(char first) {
    for (;;) {
        if (position_ >= buffer_.size() && !fill())
            return false;
        const char* data = buffer_.constData();
        const qsizetype size = buffer_.size();
        const qsizetype chunkStart = position_;
        // Only the lines that start with first matter: jump from one first
        // to the next and look back for the line's start.
        while (position_ < size) {
            const void* hit = memchr(data + position_, first, size_t(size - position_));
            if (!hit)
                break;
            const qsizetype at = static_cast<const char*>(hit) - data;
            qsizetype back = at - 1;
            while (back >= chunkStart && isBlank(data[back]))
                --back;
            if (back < chunkStart ? atLineStart_ : data[back] == '\n') {
                position_ = at;
                return true;
            }
            position_ = at + 1;
            atLineStart_ = false;
        }
        // What the next chunk starts in: a line begun with nothing but blanks?
        qsizetype back = size - 1;
        while (back >= chunkStart && isBlank(data[back]))
            --back;
        if (back >= chunkStart)
            atLineStart_ = data[back] == '\n';
        position_ = size;
    }
}

QByteArray RegularFileReader::readRest(qsizetype limit) {
    QByteArray bytes = buffer_.mid(position_);
    while ((limit < 0 || bytes.size() <= limit) && fill())
        bytes += buffer_;
    position_ = buffer_.size();
    return bytes;
}

BoundedFile readBoundedFile(const QString& path, qsizetype limit) {
    RegularFileReader file(path);
    BoundedFile read;
    read.opened = file.isOpen();
    read.bytes = file.readRest(limit);
    if (read.bytes.size() > limit) {
        read.tooLarge = true;
        read.bytes = QByteArray();
    }
    return read;
}

QByteArray readRegularFileOnly(const QString& path) {
    return RegularFileReader(path).readRest();
}
