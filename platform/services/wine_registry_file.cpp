// SPDX-License-Identifier: GPL-3.0-or-later
#include "wine_registry_file.h"

#include "services/regular_file_reader.h"

namespace {

const QByteArray fileHeader = QByteArrayLiteral("WINE REGISTRY Version 2");

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QString withoutLeadingBackslashes(const QString& keyPath) {
    qsizetype start = 0;
    while (start < keyPath.size() && keyPath[start] == QLatin1Char('\\'))
        ++start;
    return keyPath.mid(start);
}

char16_t simpleEscape(char c) {
    switch (c) {
    case 'n':
        return u'\n';
    case 't':
        return u'\t';
    case 'r':
        return u'\r';
    case 'a':
        return u'\a';
    case 'b':
        return u'\b';
    case 'e':
        return u'\x1b';
    case 'f':
        return u'\f';
    case 'v':
        return u'\v';
    default:
        return char16_t(uchar(c));
    }
}

// The longest a header line can be and still name the key: every character
// written as \xXXXX, the brackets and a leading backslash or two.
qsizetype headerLimit(const QString& key) {
    return key.size() * 6 + 16;
}

// The longest value line kept: a Windows path of 32,767 characters written
// out as hex(1): bytes, with room to spare. Longer values read as missing.
constexpr qsizetype valueLimit = 256 * 1024;

// The key as bytes when it is plain ASCII, as the names the programs ask for are.
QByteArray asciiName(const QString& key) {
    for (const QChar c : key)
        if (c.unicode() >= 0x80)
            return {};
    return key.toLatin1();
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// The longest part of a key path that every key asked for has, as the bytes
// a header naming one of them holds it in (lower case): Wine writes ASCII
// characters of a name as themselves, but for \\, \", [ and ], which it
// escapes. Empty when the keys share no such part.
QByteArray sharedWord(const QStringList& keys) {
    QByteArray best;
    for (const QString& part : keys.value(0).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        bool plain = part.size() > qsizetype(best.size());
        for (const QChar c : part)
            plain = plain && c.unicode() > 0x20 && c.unicode() < 0x7f &&
                    !QByteArrayView("\"[]").contains(char(c.unicode()));
        for (const QString& key : keys)
            plain = plain && key.split(QLatin1Char('\\')).contains(part, Qt::CaseInsensitive);
        if (plain)
            best = part.toLatin1().toLower();
    }
    return best;
}

// Whether a header line names the key, told from its bytes while they hold
// nothing but ASCII and doubled backslashes (as Wine writes ASCII names);
// empty when that cannot tell.
std::optional<bool> namesAsciiKey(QByteArrayView line, const QByteArray& key) {
    qsizetype i = 1;
    while (i + 1 < line.size() && line[i] == '\\' && line[i + 1] == '\\')
        i += 2;
    qsizetype k = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ']')
            return k == key.size();
        if (uchar(c) >= 0x80)
            return std::nullopt;
        if (c == '\\') {
            if (i + 1 >= line.size() || line[i + 1] != '\\')
                return std::nullopt;
            ++i;
        }
        ++i;
        if (k >= key.size() || asciiLower(c) != asciiLower(key[k]))
            return false;
        ++k;
    }
    return false;
}

bool namesKey(QByteArrayView line, const QString& key, const QByteArray& asciiKey) {
    if (!asciiKey.isEmpty())
        if (const std::optional<bool> named = namesAsciiKey(line, asciiKey))
            return *named;
    qsizetype position = 1;
    const std::optional<QString> name = wineRegistryText(line.toByteArray(), position, ']');
    return name && withoutLeadingBackslashes(*name).compare(key, Qt::CaseInsensitive) == 0;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArrayView withoutLeadingBlanks(QByteArrayView line) {
    qsizetype start = 0;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    return line.sliced(start);
}

// Where the value of a line "name"=... (or @=... for the unnamed value) starts,
// past the = and the blanks round it, when the line names valueName; else -1.
qsizetype valueStart(const QByteArray& line, const QString& valueName) {
    qsizetype position = 1;
    if (line.startsWith('@')) {
        if (!valueName.isEmpty())
            return -1;
    } else {
        const std::optional<QString> name = wineRegistryText(line, position, '"');
        if (!name || name->compare(valueName, Qt::CaseInsensitive) != 0)
            return -1;
    }
    while (position < line.size() && isBlank(line[position]))
        ++position;
    if (position >= line.size() || line[position] != '=')
        return -1;
    ++position;
    while (position < line.size() && isBlank(line[position]))
        ++position;
    return position;
}

QString cutAtNul(QString text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

bool isHexString(QByteArrayView value) {
    return value.startsWith("hex(1):") || value.startsWith("hex(2):");
}

// hex(1): and hex(2): bytes, comma-separated pairs of hex digits, as UTF-16LE.
std::optional<QString> hexString(QByteArrayView value) {
    QString text;
    int low = -1;
    qsizetype i = 7;
    while (i < value.size()) {
        if (value[i] == ',' || isBlank(value[i])) {
            ++i;
            continue;
        }
        if (i + 1 >= value.size())
            return std::nullopt;
        const int high = hexDigit(value[i]), second = hexDigit(value[i + 1]);
        if (high < 0 || second < 0)
            return std::nullopt;
        const int byte = high * 16 + second;
        i += 2;
        if (low < 0) {
            low = byte;
        } else {
            text += QChar(char16_t(byte << 8 | low));
            low = -1;
        }
    }
    return cutAtNul(text); // an odd last byte is half a character: dropped
}

// The string a value holds (its text after the =), cut at its first NUL as
// Wine hands it to programs; empty when the value is of another type.
std::optional<QString> stringOf(const QByteArray& value) {
    if (isHexString(value))
        return hexString(value);
    qsizetype position = value.startsWith("str(2):") ? 7 : 0;
    if (position >= value.size() || value[position] != '"')
        return std::nullopt;
    ++position;
    const std::optional<QString> text = wineRegistryText(value, position, '"');
    return text ? std::optional<QString>(cutAtNul(*text)) : std::nullopt;
}

std::optional<QString> pathOf(const QByteArray& value) {
    std::optional<QString> text = stringOf(value);
    if (text && text->size() > maxWindowsPath)
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> wineRegistryText(const QByteArray& line, qsizetype& position, char close) {
    QString text;
    qsizetype runStart = position;
    const auto takeRun = [&](qsizetype end) {
        if (end > runStart)
            text += QString::fromUtf8(line.constData() + runStart, end - runStart);
    };
    while (position < line.size()) {
        const char c = line[position];
        if (c == close) {
            takeRun(position);
            ++position;
            return text;
        }
        if (c != '\\') {
            ++position;
            continue;
        }
        takeRun(position);
        if (++position >= line.size())
            return std::nullopt;
        const char escaped = line[position++];
        if (escaped == 'x' && position < line.size() && hexDigit(line[position]) >= 0) {
            char16_t unit = 0;
            for (int digits = 0; digits < 4 && position < line.size(); ++digits) {
                const int digit = hexDigit(line[position]);
                if (digit < 0)
                    break;
                unit = char16_t(unit * 16 + digit);
                ++position;
            }
            text += QChar(unit);
        } else if (escaped >= '0' && escaped <= '7') {
            char16_t unit = char16_t(escaped - '0');
            for (int digits = 1; digits < 3 && position < line.size(); ++digits) {
                const char digit = line[position];
                if (digit < '0' || digit > '7')
                    break;
                unit = char16_t(unit * 8 + (digit - '0'));
                ++position;
            }
            text += QChar(unit);
        } else if (uchar(escaped) >= 0x80) {
            // A backslash before a multi-byte character escapes the character.
            --position;
        } else {
            text += QChar(simpleEscape(escaped));
        }
        runStart = position;
    }
    return std::nullopt;
}

std::optional<QString> readWineRegistryString(const QString& path, const QString& keyPath,
                                              const QString& valueName) {
    return readWineRegistryString(path, QStringList{keyPath}, valueName);
}

std::optional<QString> readWineRegistryString(const QString& path, const QStringList& keyPaths,
                                              const QString& valueName, bool* tooLarge) {
    WineRegistryRead read = readWineRegistryFile(path, keyPaths, valueName);
    if (tooLarge)
        *tooLarge = read.tooLarge;
    return read.value;
}

WineRegistryRead readWineRegistryFile(const QString& path, const QStringList& keyPaths,
                                      const QString& valueName) {
    WineRegistryRead read;
    QStringList keys;
    QList<QByteArray> asciiKeys;
    qsizetype limit = 0;
    for (const QString& keyPath : keyPaths) {
        keys << withoutLeadingBackslashes(keyPath);
        asciiKeys << asciiName(keys.last());
        limit = qMax(limit, headerLimit(keys.last()));
    }
    RegularFileReader file(path);
    read.opened = file.isOpen();
    read.status = file.status();
    read.tooLarge = file.size() > registryFileLimit;
    if (read.tooLarge)
        return read;
    QByteArray line;
    if (!file.nextLine(line, fileHeader.size() + 16) || line.trimmed() != fileHeader)
        return read;
    // A key may appear more than once and a value be given again: the last
    // wins, as Wine loads the file, so the whole file is read.
    QList<std::optional<QString>> found(keys.size());
    qsizetype inKey = -1;
    // Lines outside the keys matter only when they are headers, so only as
    // much of them is kept as a header naming a key can be long.
    // A header naming a key holds their shared word: only the lines that
    // hold it need be looked at, found by scanning for it.
    const QByteArray word = sharedWord(keys);
    const auto skipToHeader = [&] {
        return word.isEmpty() ? file.skipToLineStartingWith('[')
                              : file.skipToLineHolding('[', word, limit);
    };
    while (inKey >= 0 ? file.nextLine(line, valueLimit + 1)
                      : skipToHeader() && file.nextLine(line, limit)) {
        const QByteArrayView text = withoutLeadingBlanks(line);
        if (text.startsWith('[')) {
            inKey = -1;
            for (qsizetype k = 0; k < keys.size() && inKey < 0; ++k)
                if (namesKey(text, keys[k], asciiKeys[k]))
                    inKey = k;
            continue;
        }
        if (inKey < 0 || !(text.startsWith('"') || text.startsWith('@')))
            continue;
        QByteArray assignment = text.toByteArray();
        const qsizetype start = valueStart(assignment, valueName);
        if (start < 0)
            continue;
        QByteArray value = assignment.mid(start);
        // Wine wraps long hex values: a backslash ends each line but the last.
        QByteArray more;
        while (isHexString(value) && value.endsWith('\\') && value.size() <= valueLimit &&
               file.nextLine(more, valueLimit + 1)) {
            value.chop(1);
            value += withoutLeadingBlanks(more);
        }
        found[inKey] = value.size() > valueLimit ? std::nullopt : pathOf(value);
    }
    for (const std::optional<QString>& value : found)
        if (value) {
            read.value = value;
            break;
        }
    return read;
}
