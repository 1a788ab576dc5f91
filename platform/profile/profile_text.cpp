// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_text.h"

#include "profile/windows1252.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <utility>

namespace {

// Holds a profile file as a list of lines, answers lookups by section and key, and edits single
// lines without re-encoding the rest. parse picks the encoding, cuts the bytes into lines and has
// classify note where each name and value lies; the section index is then built from those
// results. Lookups go from the index to a header, then scan forward to the next header. Edits
// change the line list and must keep the index in step, since it stores line numbers. bytes joins
// mark, lines, line ends and tail back into a file.
const QByteArray utf8Mark("\xEF\xBB\xBF");
const QByteArray utf16LeMark("\xFF\xFE");

// Only space and tab are trimmed; any other white space stays part of a name or value.
bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// Stored names and names asked for both pass through here, so the two sides of a comparison are
// folded alike.
QString fold(QString name) {
    return std::move(name).toCaseFolded();
}

} // namespace

QString ProfileText::decode(const QByteArray& bytes, qsizetype begin, qsizetype end) const {
    // Offsets count code units, so they are scaled to bytes: units 3 to 5 of a UTF-16 line are
    // bytes 6 to 10.
    const QByteArrayView part =
        QByteArrayView(bytes).sliced(begin * width(), (end - begin) * width());
    // A part is decoded on its own: every mark in it is a character (where
    // fromUtf8 would drop a leading one), and UTF-16 units stay as they are,
    // lone surrogates too.
    constexpr auto whole =
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
    switch (encoding_) {
    case Encoding::Windows1252:
        return decodeWindows1252(part);
    case Encoding::Utf8:
        return QStringDecoder(QStringDecoder::Utf8, whole).decode(part);
    case Encoding::Utf16Le:
        break;
    }
    return QStringDecoder(QStringDecoder::Utf16LE, whole).decode(part);
}

QByteArray ProfileText::encode(const QString& text) const {
    switch (encoding_) {
    case Encoding::Windows1252:
        // Characters the code page lacks become '?' here, which is why canHold exists to ask
        // beforehand.
        return encodeWindows1252(text);
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Utf16Le:
        break;
    }
    // Without the WriteBom flag the encoder emits no mark, so encoded pieces can be placed
    // anywhere in the file.
    return QStringEncoder(QStringEncoder::Utf16LE, QStringConverter::Flag::Stateless).encode(text);
}

// Works out kind, offsets and folded name from line.bytes alone, so it has to run again after
// those bytes change. For " Width = 640 " the name is units 1 to 6 and the value units 9 to 12,
// ends excluded. Offsets are meaningful only for the kinds that set them.
void ProfileText::classify(Line& line) const {
    line.kind = Kind::Other;
    line.folded.clear();
    const qsizetype n = line.bytes.size() / width();
    qsizetype i = 0;
    while (i < n && isBlank(unit(line.bytes, i)))
        ++i;
    if (i == n || unit(line.bytes, i) == u';')
        return;

    qsizetype nameBegin = i;
    qsizetype nameEnd = i;
    // For "[ Video ] x" the name ends up as units 2 to 7, and what follows the bracket is ignored.
    // "[]" is still a header, with an empty name, and so still ends the section before it.
    if (unit(line.bytes, i) == u'[') {
        // The name runs to the first ']' or, without one, to the end.
        nameBegin = i + 1;
        nameEnd = nameBegin;
        while (nameEnd < n && unit(line.bytes, nameEnd) != u']')
            ++nameEnd;
        while (nameBegin < nameEnd && isBlank(unit(line.bytes, nameBegin)))
            ++nameBegin;
        line.kind = Kind::Header;
    } else {
        // The first '=' splits the line, so a value may contain more of them. A line without one
        // stays Other.
        qsizetype equals = i;
        while (equals < n && unit(line.bytes, equals) != u'=')
            ++equals;
        if (equals == n)
            return;
        nameEnd = equals;
        qsizetype valueBegin = equals + 1;
        while (valueBegin < n && isBlank(unit(line.bytes, valueBegin)))
            ++valueBegin;
        // Stopping at valueBegin keeps the range valid for "a=   ", where both ends land on n and
        // the value is empty.
        qsizetype valueEnd = n;
        while (valueEnd > valueBegin && isBlank(unit(line.bytes, valueEnd - 1)))
            --valueEnd;
        line.valueBegin = valueBegin;
        line.valueEnd = valueEnd;
        line.kind = Kind::Key;
    }
    while (nameEnd > nameBegin && isBlank(unit(line.bytes, nameEnd - 1)))
        --nameEnd;
    // "=value" names no key that could be asked for.
    if (line.kind == Kind::Key && nameEnd == nameBegin) {
        line.kind = Kind::Other;
        return;
    }
    line.nameBegin = nameBegin;
    line.nameEnd = nameEnd;
    line.folded = fold(decode(line.bytes, nameBegin, nameEnd));
}

ProfileText ProfileText::newFile(ProfileEncoding unmarked) {
    ProfileText text;
    if (unmarked == ProfileEncoding::Utf8) {
        text.encoding_ = Encoding::Utf8;
        text.mark_ = utf8Mark;
    }
    // Single bytes are right here because a new file is Windows-1252 or UTF-8, never UTF-16.
    text.eol_ = "\r\n";
    return text;
}

// A mark in the content decides the encoding; unmarked is consulted only when there is none.
ProfileText ProfileText::parse(const QByteArray& content, ProfileEncoding unmarked) {
    ProfileText text;
    if (content.startsWith(utf8Mark)) {
        text.encoding_ = Encoding::Utf8;
        text.mark_ = utf8Mark;
    } else if (content.startsWith(utf16LeMark)) {
        text.encoding_ = Encoding::Utf16Le;
        text.mark_ = utf16LeMark;
    } else if (unmarked == ProfileEncoding::Utf8) {
        text.encoding_ = Encoding::Utf8;
    }
    // These depend on encoding_, so they come after it is settled: in UTF-16 each is two bytes.
    const QByteArray cr = text.encode(QStringLiteral("\r"));
    const QByteArray lf = text.encode(QStringLiteral("\n"));
    const QByteArray crlf = cr + lf;

    // Untouched lines stay views into the content read, which the text keeps.
    text.content_ = content;
    // The views point into content_'s buffer, so content_ must not be modified while any line
    // still refers to it.
    const char* const body = text.content_.constData() + text.mark_.size();
    const int w = text.width();
    // A lone byte after the last whole UTF-16 unit stays last, after all lines,
    // so that lines added before it stay aligned.
    const qsizetype size = (text.content_.size() - text.mark_.size()) / w * w;
    text.tail_ = text.content_.sliced(text.mark_.size() + size);
    const auto view = [&](qsizetype begin, qsizetype end) {
        return QByteArray::fromRawData(body + begin, end - begin);
    };
    const QByteArrayView all(body, size);
    const qsizetype lfs = all.count('\n');
    text.lines_.reserve((lfs > 0 ? lfs : all.count('\r')) / w + 1);
    qsizetype begin = 0;
    for (qsizetype i = 0; i + w <= size; i += w) {
        const char c = body[i];
        // In UTF-16 the high byte must be zero too: U+010A is stored as 0A 01 and is a letter, not
        // a line feed.
        if ((c != '\r' && c != '\n') || (w == 2 && body[i + 1] != 0))
            continue;
        Line line;
        line.bytes = view(begin, i);
        // The length test comes first so that the look at the next unit stays inside the body.
        // Taking CR and LF together avoids an extra empty line between them.
        if (c == '\r' && i + 2 * w <= size && body[i + w] == '\n' && (w == 1 || !body[i + w + 1])) {
            line.end = crlf;
            i += w;
        } else {
            line.end = c == '\r' ? cr : lf;
        }
        text.lines_.append(std::move(line));
        begin = i + w;
    }
    // The rest is an unterminated line.
    if (begin < size) {
        Line line;
        line.bytes = view(begin, size);
        text.lines_.append(std::move(line));
    }
    for (Line& line : text.lines_)
        text.classify(line);
    // Needs the kinds and folded names that classify has just set.
    text.indexSections();
    // The first line's end sets the style for added lines; an empty file or a single unterminated
    // line gives CRLF.
    text.eol_ = !text.lines_.isEmpty() && !text.lines_.front().end.isEmpty()
                    ? text.lines_.front().end
                    : crlf;
    return text;
}

QByteArray ProfileText::bytes() const {
    qsizetype size = mark_.size() + tail_.size();
    for (const Line& line : lines_)
        size += line.bytes.size() + line.end.size();
    QByteArray out;
    out.reserve(size);
    out.append(mark_);
    for (const Line& line : lines_) {
        out.append(line.bytes);
        out.append(line.end);
    }
    out.append(tail_);
    return out;
}

// When a section name repeats, the first header wins, so lookups and edits never reach the later
// ones.
void ProfileText::indexSections() {
    sections_.clear();
    for (int i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Header && !sections_.contains(lines_[i].folded))
            sections_.insert(lines_[i].folded, i);
    }
}

// Moves the index entries at or after from, matching a line inserted or removed there.
void ProfileText::shiftSections(int from, int by) {
    for (int& header : sections_) {
        if (header >= from)
            header += by;
    }
}

void ProfileText::insertLine(int index, Line line) {
    lines_.insert(index, std::move(line));
    shiftSections(index, 1);
    // A line may read as a header whatever it was written as ("[k=v").
    const Line& added = std::as_const(lines_)[index];
    // Compared after the shift. With a header of the same name formerly at 5, inserting at 3
    // leaves it at 6, and 6 > 3 makes the new line the first. An unknown name yields index + 1,
    // which passes as well.
    if (added.kind == Kind::Header && sections_.value(added.folded, index + 1) > index)
        sections_.insert(added.folded, index);
}

int ProfileText::findSection(const QString& name) const {
    return sections_.value(fold(name), -1);
}

// Any header ends the section, even one that repeats the same name.
int ProfileText::sectionEnd(int header) const {
    int i = header + 1;
    while (i < lines_.size() && lines_[i].kind != Kind::Header)
        ++i;
    return i;
}

// Expects a valid header index; returns the first of several equal keys.
int ProfileText::findKey(int header, const QString& key) const {
    const QString folded = fold(key);
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Kind::Key && lines_[i].folded == folded)
            return i;
    }
    return -1;
}

std::optional<QString> ProfileText::rawValue(const QString& section, const QString& key) const {
    const int header = findSection(section);
    const int line = header < 0 ? -1 : findKey(header, key);
    if (line < 0)
        return std::nullopt;
    const Line& l = lines_[line];
    return decode(l.bytes, l.valueBegin, l.valueEnd);
}

// Repeated names appear once, spelled as in their first header.
QStringList ProfileText::sectionNames() const {
    QStringList names;
    QSet<QString> seen;
    for (const Line& line : lines_) {
        if (line.kind == Kind::Header && !seen.contains(line.folded)) {
            seen.insert(line.folded);
            names.append(decode(line.bytes, line.nameBegin, line.nameEnd));
        }
    }
    return names;
}

QStringList ProfileText::keyNames(const QString& section) const {
    QStringList names;
    const int header = findSection(section);
    if (header < 0)
        return names;
    QSet<QString> seen;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Key && !seen.contains(line.folded)) {
            seen.insert(line.folded);
            names.append(decode(line.bytes, line.nameBegin, line.nameEnd));
        }
    }
    return names;
}

QList<std::pair<QString, QString>> ProfileText::keyValues(const QString& section) const {
    QList<std::pair<QString, QString>> pairs;
    const int header = findSection(section);
    if (header < 0)
        return pairs;
    QSet<QString> seen;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const Line& line = lines_[i];
        // Skipping repeats keeps the first value, the same one findKey would lead to.
        if (line.kind == Kind::Key && !seen.contains(line.folded)) {
            seen.insert(line.folded);
            pairs.append({decode(line.bytes, line.nameBegin, line.nameEnd),
                          decode(line.bytes, line.valueBegin, line.valueEnd)});
        }
    }
    return pairs;
}

// Classifies the text as it would be read back, so the kind follows from the bytes and not from
// what the caller meant to write.
ProfileText::Line ProfileText::makeLine(const QString& text) const {
    Line line;
    line.bytes = encode(text);
    line.end = eol_;
    classify(line);
    return line;
}

// A line without an end must get one before another follows, or the two would run together. Index
// -1, from an empty file, is accepted.
void ProfileText::terminate(int index) {
    if (index >= 0 && lines_[index].end.isEmpty())
        lines_[index].end = eol_;
}

bool ProfileText::setValue(const QString& section, const QString& key, const QString& value) {
    const int header = findSection(section);
    if (header < 0) {
        terminate(int(lines_.size()) - 1);
        insertLine(int(lines_.size()), makeLine(QLatin1Char('[') + section + QLatin1Char(']')));
        insertLine(int(lines_.size()), makeLine(key + QLatin1Char('=') + value));
        return true;
    }
    const int existing = findKey(header, key);
    if (existing >= 0) {
        const Line& old = std::as_const(lines_)[existing];
        if (decode(old.bytes, old.valueBegin, old.valueEnd) == value)
            return false;
        Line& line = lines_[existing];
        // Everything up to the value is kept as it was: "Width = 640" set to 800 keeps the 8 units
        // "Width = " and appends "800". Blanks after the old value go.
        line.bytes = line.bytes.left(line.valueBegin * width()) + encode(value);
        classify(line);
        return true;
    }
    // The new key goes after the section's last key, ahead of trailing blank lines and comments,
    // or right after the header when there are no keys. With keys at 5 and 6 and a blank line at
    // 7, it is inserted at 7.
    int after = header;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (std::as_const(lines_)[i].kind == Kind::Key)
            after = i;
    }
    terminate(after);
    // The line it follows lends its line end: in a file of mixed ends, a lone CR
    // ahead of a line that begins with LF would read as one CRLF.
    Line line = makeLine(key + QLatin1Char('=') + value);
    line.end = lines_[after].end;
    insertLine(after + 1, std::move(line));
    return true;
}

// Removes only the first match; a later duplicate of the key then becomes the one found.
bool ProfileText::removeKey(const QString& section, const QString& key) {
    const int header = findSection(section);
    const int line = header < 0 ? -1 : findKey(header, key);
    if (line < 0)
        return false;
    // A key line, never a header: the sections after it only move up.
    lines_.removeAt(line);
    shiftSections(line, -1);
    // A lone CR now meeting an empty LF line would merge the two into one CRLF
    // and lose that line; the CR gains its LF instead, which reads the same.
    const QByteArray lf = encode(QStringLiteral("\n"));
    // With "x\r", "k=v\n" and "\n", removing the middle line leaves "x\r" before "\n"; the result
    // is "x\r\n" and "\n", still two lines.
    if (line > 0 && line < lines_.size() && lines_[line].bytes.isEmpty() &&
        lines_[line].end.startsWith(lf) && lines_[line - 1].end == encode(QStringLiteral("\r")))
        lines_[line - 1].end += lf;
    return true;
}

// Lone surrogates make text invalid UTF-16, so the Unicode encodings refuse them.
bool ProfileText::canHold(QStringView text) const {
    return encoding_ == Encoding::Windows1252 ? windows1252CanHold(text) : text.isValidUtf16();
}
