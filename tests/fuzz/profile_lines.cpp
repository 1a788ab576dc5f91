// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_lines.h"

#include <QStringDecoder>

namespace {

// Cuts a buffer into pieces that give back the same bytes when joined as mark, lines and tail, and
// reads the text, key or line end out of one such line. split settles the kind from the leading
// bytes and the caller's flag, and the other methods step by the unit width of that kind. A line
// must therefore go back to an object of the kind that cut it. Line ends and "=" are looked for in
// the raw units, keys in the decoded text.
int unitWidth(ProfileLines::Kind kind) {
    return kind == ProfileLines::Kind::Utf16 ? 2 : 1;
}

// The code unit at byte offset i (a lone trailing byte of a UTF-16 file is
// never a line end).
int unitAt(const QByteArray& bytes, qsizetype i, int width) {
    if (width == 1)
        return static_cast<unsigned char>(bytes[i]);
    if (i + 1 >= bytes.size())
        return -1;
    // Low byte first: 0A 00 is a line feed, while 00 0A is the unit 0x0A00 and ends no line.
    return static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
}

// A line is decoded on its own: a mark at its start is a character, and an
// unfinished sequence at its end is an error, not something to wait for.
constexpr auto wholeText =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// Windows-1252 bytes 0x80 to 0x9F; the five it leaves undefined stand for
// themselves, as in the profile layer.
const char16_t high1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes outside 0x80 to 0x9F have the same number in Unicode, so only those 32 need the
        // table: 0x80 takes entry 0, the euro sign, and 0xE9 stays U+00E9.
        text += (b >= 0x80 && b < 0xA0) ? QChar(high1252[b - 0x80]) : QChar(b);
    }
    return text;
}

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

ProfileLines ProfileLines::split(const QByteArray& bytes, bool unmarkedUtf8) {
    ProfileLines result;
    if (bytes.startsWith("\xff\xfe")) {
        result.kind = Kind::Utf16;
        result.mark = bytes.left(2);
    } else if (bytes.startsWith("\xef\xbb\xbf")) {
        result.kind = Kind::Utf8;
        result.mark = bytes.left(3);
    } else if (unmarkedUtf8) {
        result.kind = Kind::Utf8;
    }
    const int width = unitWidth(result.kind);
    qsizetype start = result.mark.size();
    qsizetype end = bytes.size();
    // FF FE 41 00 0A leaves three bytes after the mark, so the last 0A becomes the tail and cannot
    // be taken for a line end.
    if ((end - start) % width != 0) {
        result.tail = bytes.right(1);
        --end;
    }
    qsizetype i = start;
    while (i < end) {
        const int unit = unitAt(bytes, i, width);
        if (unit == '\n' || unit == '\r') {
            qsizetype lineEnd = i + width;
            // CR LF counts as one end and a CR alone as an end too: "a\r\r\nb" is cut into "a\r",
            // "\r\n" and "b".
            if (unit == '\r' && lineEnd < end && unitAt(bytes, lineEnd, width) == '\n')
                lineEnd += width;
            result.lines.append(bytes.mid(start, lineEnd - start));
            start = i = lineEnd;
        } else {
            i += width;
        }
    }
    if (start < end)
        result.lines.append(bytes.mid(start, end - start));
    return result;
}

QByteArray ProfileLines::ending(const QByteArray& line) const {
    const int width = unitWidth(kind);
    qsizetype end = line.size();
    qsizetype start = end;
    // Goes back over at most two units, enough for CR LF. split leaves no more than one line end
    // in a line, so nothing of the body is taken.
    while (start - width >= 0 && (line.size() - start) < 2 * width) {
        const int unit = unitAt(line, start - width, width);
        if (unit != '\n' && unit != '\r')
            break;
        start -= width;
    }
    return line.mid(start, end - start);
}

QByteArray ProfileLines::body(const QByteArray& line) const {
    return line.left(line.size() - ending(line).size());
}

QString ProfileLines::text(const QByteArray& line) const {
    const QByteArray b = body(line);
    switch (kind) {
    case Kind::Utf16: {
        QStringDecoder decoder(QStringConverter::Utf16LE, wholeText);
        return decoder.decode(b);
    }
    case Kind::Utf8: {
        QStringDecoder decoder(QStringConverter::Utf8, wholeText);
        return decoder.decode(b);
    }
    case Kind::Bytes:
        break;
    }
    return fromWindows1252(b);
}

QString ProfileLines::keyOf(const QByteArray& line) const {
    const QString t = text(line);
    qsizetype end = t.indexOf(QLatin1Char('='));
    if (end < 0)
        return QString();
    qsizetype begin = 0;
    while (begin < end && isBlank(t[begin]))
        ++begin;
    // Stops at begin, so a key of blanks alone comes out empty, just as a line without "=" does.
    while (end > begin && isBlank(t[end - 1]))
        --end;
    return t.mid(begin, end - begin);
}

QByteArray ProfileLines::upToEquals(const QByteArray& line) const {
    const int width = unitWidth(kind);
    for (qsizetype i = 0; i + width <= line.size(); i += width) {
        // Whole units are compared, so a 3D byte that is half of another UTF-16 character is not
        // taken for "=".
        if (unitAt(line, i, width) == '=')
            return line.left(i + width);
    }
    return QByteArray();
}

QByteArray ProfileLines::unitOf(char c) const {
    QByteArray unit(1, c);
    if (kind == Kind::Utf16)
        unit += '\0';
    return unit;
}
