// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/regular_file_reader.h"

#include "profile/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <QFile>
#include <unistd.h>

namespace {
// Reads a regular file in chunks through one buffer, by line, by search or to the end. fill()
// replaces the buffer with the next chunk, and the other methods call it only once position_ has
// reached the buffer's end, since unread bytes would be lost otherwise. They share position_, so
// skipToLineStartingWith(), nextLine() and readRest() can follow one another, each going on where
// the last one stopped.
constexpr qsizetype chunkSize = 64 * 1024;
}

RegularFileReader::RegularFileReader(const QString& path)
    : fd_(openRegularFile(nativeFileName(path), &size_)) {
    unread_ = size_;
    if (fd_ >= 0 && fstat(fd_, &status_) != 0)
        status_ = {};
}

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
        // A signal can interrupt the read before any data arrives; that is no error, so it is
        // tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ended_ = true;
            buffer_.clear();
            return false;
        }
        // May fall below zero when the file has grown since it was opened, which is why the test
        // above is for <= 0.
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
        // Set once a byte is there to read, so an empty line still returns true, as does a last
        // line without a line end.
        any = true;
        const char* start = buffer_.constData() + position_;
        if (atStart) {
            if (*start == ' ' || *start == '\t') {
                ++position_;
                continue;
            }
            atStart = false;
            // With keep at 0 nothing is stored, but the loop still runs on to the line end, so the
            // next call starts on a fresh line.
            if (*start != first)
                keep = 0;
        }
        const qsizetype available = buffer_.size() - position_;
        const void* newline = memchr(start, '\n', size_t(available));
        const qsizetype length = newline ? static_cast<const char*>(newline) - start : available;
        // A line may span chunks, so the room left is worked out each time: with keep 5 and "abc"
        // held, a next piece "defg" adds only "de".
        if (keep < 0 || line.size() < keep)
            line.append(start, keep < 0 ? length : qMin(length, keep - line.size()));
        position_ += length;
        if (newline) {
            ++position_;
            break;
        }
    }
    atLineStart_ = true;
    // Done after the loop because CR and LF can fall into different chunks.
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
            // When looking back runs out of the searched bytes, atLineStart_ answers for what came
            // before them. position_ stays on the character found, so that nextLine() returns it
            // too.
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
        // If a chunk ends in "\n  " the next one still starts a line; after "a  " it does not. A
        // chunk of blanks alone leaves the earlier answer standing.
        if (back >= chunkStart)
            atLineStart_ = data[back] == '\n';
        position_ = size;
    }
}

bool RegularFileReader::fillAfter(qsizetype keepFrom) {
    if (fd_ < 0 || ended_ || unread_ <= 0) {
        ended_ = true;
        return false;
    }
    const qsizetype kept = buffer_.size() - keepFrom;
    memmove(buffer_.data(), buffer_.constData() + keepFrom, size_t(kept));
    buffer_.resize(kept + chunkSize);
    position_ = 0;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data() + kept, size_t(chunkSize));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ended_ = true;
            buffer_.resize(kept);
            return false;
        }
        unread_ -= n;
        buffer_.resize(kept + n);
        return true;
    }
}

namespace {

char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c;
}

// The word's letter least common in text, to scan for: the fewer false hits,
// the fewer checks.
qsizetype rarestLetter(const QByteArray& word) {
    static const QByteArray byFrequency = QByteArrayLiteral("etaoinsrhldcumfpgwybvkxjqz");
    qsizetype best = 0, bestRank = -1;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const qsizetype rank = byFrequency.indexOf(word[i]);
        const qsizetype known = rank < 0 ? byFrequency.size() : rank; // a digit: rarer still
        if (known > bestRank) {
            bestRank = known;
            best = i;
        }
    }
    return best;
}

bool holdsWordAt(const char* data, const QByteArray& word) {
    for (qsizetype i = 0; i < word.size(); ++i)
        if (data[i] != word[i] && data[i] != asciiUpper(word[i]))
            return false;
    return true;
}

} // namespace

bool RegularFileReader::skipToLineHolding(char first, const QByteArray& word, qsizetype reach) {
    const qsizetype anchor = rarestLetter(word);
    const char lower = word[anchor], upper = asciiUpper(lower);
    // Callers stand at a line's start; all before position_ is read.
    bool floorStartsLine = true;
    qsizetype from = position_; // what lies before was looked at already
    for (;;) {
        const char* data = buffer_.constData();
        const qsizetype size = buffer_.size();
        const char* const end = data + size;
        // The next of each letter from where it was last looked for; end
        // when there is none.
        const char* nextLower = nullptr;
        const char* nextUpper = upper == lower ? end : nullptr;
        const auto next = [&](const char*& at, char letter) {
            if (!at || (at < data + from && at != end)) {
                at = static_cast<const char*>(memchr(data + from, letter, size_t(size - from)));
                if (!at)
                    at = end;
            }
        };
        while (from < size) {
            next(nextLower, lower);
            next(nextUpper, upper);
            const char* hit = qMin(nextLower, nextUpper);
            if (hit == end) {
                from = size;
                break;
            }
            const qsizetype start = hit - data - anchor;
            if (start + word.size() > size) {
                from = qMax(start, position_); // the word may go on in the next chunk
                break;
            }
            from = hit - data + 1;
            if (start < position_ || !holdsWordAt(data + start, word))
                continue;
            // The line it is on, when that starts at most reach bytes before it.
            const qsizetype earliest = qMax(position_, start - reach);
            qsizetype lineStart = -1;
            for (qsizetype back = start - 1; back >= earliest && lineStart < 0; --back)
                if (data[back] == '\n')
                    lineStart = back + 1;
            if (lineStart < 0 && earliest == position_ && floorStartsLine)
                lineStart = position_;
            if (lineStart < 0)
                continue;
            qsizetype at = lineStart;
            while (at < start && (data[at] == ' ' || data[at] == '\t'))
                ++at;
            if (at < start && data[at] == first) {
                position_ = at;
                return true;
            }
        }
        // On to the next chunk, keeping what a line holding the word could
        // still start in.
        const qsizetype keepFrom = qMax(position_, from - reach);
        const bool keptStartsLine =
            keepFrom == position_ ? floorStartsLine : data[keepFrom - 1] == '\n';
        const qsizetype resume = from - keepFrom;
        if (!fillAfter(keepFrom))
            return false;
        floorStartsLine = keptStartsLine;
        from = resume;
    }
}

QByteArray RegularFileReader::readRest(qsizetype limit) {
    QByteArray bytes = buffer_.mid(position_);
    // Holding exactly limit bytes still asks for one more chunk, which is how a file of just that
    // size is told from a longer one.
    while ((limit < 0 || bytes.size() <= limit) && fill())
        bytes += buffer_;
    // The last chunk is already copied; marking it as read keeps a later call from returning it
    // again.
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
