// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for ProfileFile: the input is the file's bytes, optionally
// followed by the marker "\0ops" and a short program of operations. Without a
// marker a fixed program runs, so every corpus file exercises every operation.
//
// Checked on every input, beyond "no crash and no sanitizer report":
// - a value read right after a write is the value written, after the read
//   rules (blanks trimmed, one outer pair of matching quotes removed), both
//   through the same object and through a fresh one reading the disk;
// - a write changes only the line of its key (or adds one line, or a header
//   and one line at the end); a delete removes only the line of its key; a
//   read, a listing or UpdateFile changes no byte;
// - a value holding a line break is refused with the write error and changes
//   nothing;
// - listings hold each name once, and a key is listed exactly when it reads;
// - the same writes gathered and committed at once leave the bytes that the
//   writes one by one left.
#include "profile_lines.h"

#include "profile/app_error.h"
#include "profile/profile_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The file around the operation being checked, shown when a check fails.
QByteArray g_before;
QByteArray g_after;

QByteArray escaped(const QByteArray& bytes) {
    QByteArray out;
    for (const char c : bytes.left(600)) {
        if (c >= 0x20 && c < 0x7f && c != '\\')
            out += c;
        else
            out += "\\x" +
                   QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
    }
    return bytes.size() > 600 ? out + "..." : out;
}

[[noreturn]] void fail(const char* what, const QString& detail = QString()) {
    std::fprintf(stderr, "profile_fuzz: %s %s\n  before: %s\n  after:  %s\n", what,
                 qPrintable(detail), escaped(g_before).constData(), escaped(g_after).constData());
    std::abort();
}

void check(bool ok, const char* what, const QString& detail = QString()) {
    if (!ok)
        fail(what, detail);
}

QString workPath() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/profile_fuzz-XXXXXX"));
    if (!dir.isValid())
        fail("no temporary folder");
    return dir.filePath(QStringLiteral("fuzz.ini"));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read back", path);
    g_before = g_after;
    g_after = file.readAll();
    return g_after;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write the input", path);
}

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// What reading a written value gives back.
QString afterReadRules(const QString& value) {
    qsizetype from = 0;
    qsizetype to = value.size();
    while (from < to && isBlank(value[from]))
        ++from;
    while (to > from && isBlank(value[to - 1]))
        --to;
    QString v = value.mid(from, to - from);
    if (v.size() >= 2 && v.front() == v.back() &&
        (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')))
        v = v.mid(1, v.size() - 2);
    return v;
}

bool hasDuplicates(const QStringList& names) {
    QStringList seen;
    for (const QString& name : names) {
        if (seen.contains(name, Qt::CaseInsensitive))
            return true;
        seen.append(name);
    }
    return false;
}

// The bytes after the marker, read one at a time (zero once used up).
class OpReader {
public:
    OpReader(const uint8_t* data, size_t size)
        : data_(data)
        , size_(size) {}
    bool atEnd() const { return pos_ >= size_; }
    uint8_t next() { return atEnd() ? 0 : data_[pos_++]; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

const QString nameChars =
    QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_#.-\\ \u00e9");

// A name that is a valid section or key: no "=", "]", ";" or line break, no
// blank at either end.
QString makeName(OpReader& in) {
    const int length = 1 + in.next() % 8;
    QString name;
    for (int i = 0; i < length; ++i)
        name += nameChars[in.next() % nameChars.size()];
    if (isBlank(name.front()))
        name.front() = QLatin1Char('x');
    if (isBlank(name.back()))
        name.back() = QLatin1Char('y');
    return name;
}

// Any text Windows-1252 can hold, line breaks included (those must be refused).
QString makeValue(OpReader& in) {
    const int selector = in.next();
    const int length = selector == 255 ? 300 : selector % 40;
    QString value;
    for (int i = 0; i < length; ++i) {
        const uint8_t b = in.next();
        if (b == '\t' || b == '\r' || b == '\n' || (b >= 0x20 && b < 0x7f) || b >= 0xa0)
            value += QChar(b);
        else if (b == 0x80)
            value += QChar(0x20ac);
        else
            value += QChar(0x20 + b % 0x5f);
    }
    return value;
}

class Session {
public:
    Session(const QString& path, ProfileEncoding encoding)
        : path_(path)
        , encoding_(encoding)
        , file_(path, encoding) {}

    QStringList sections() { return file_.ReadSections(); }
    QStringList keys(const QString& section) { return file_.ReadSection(section); }

    // Present keys read the same whatever the default; missing ones give it.
    bool present(const QString& section, const QString& key) {
        const QString a = file_.ReadString(section, key, QStringLiteral("\x01missing-a"));
        const QString b = file_.ReadString(section, key, QStringLiteral("\x01missing-b"));
        if (a == b)
            return true;
        check(a == QStringLiteral("\x01missing-a") && b == QStringLiteral("\x01missing-b"),
              "ReadString default mixed with value", section + QLatin1Char('/') + key);
        return false;
    }

    void readString(const QString& section, const QString& key) {
        const QByteArray before = readFile(path_);
        const bool isPresent = present(section, key);
        check(isPresent == keys(section).contains(key, Qt::CaseInsensitive),
              "ReadSection disagrees with ReadString", section + QLatin1Char('/') + key);
        check(readFile(path_) == before, "a read changed the file");
    }

    void readInteger(const QString& section, const QString& key) {
        const int a = file_.ReadInteger(section, key, 7);
        const int b = file_.ReadInteger(section, key, -9);
        check(a == b || (a == 7 && b == -9), "ReadInteger default mixed with value");
    }

    void list() {
        const QByteArray before = readFile(path_);
        const QStringList names = sections();
        check(!hasDuplicates(names), "ReadSections lists a name twice", names.join(u'|'));
        for (const QString& section : names.mid(0, 16)) {
            const QStringList listed = keys(section);
            check(!hasDuplicates(listed), "ReadSection lists a key twice", listed.join(u'|'));
            for (const QString& key : listed.mid(0, 16))
                check(present(section, key), "a listed key does not read", key);
        }
        check(readFile(path_) == before, "a listing changed the file");
    }

    void writeString(const QString& section, const QString& key, const QString& value) {
        const QByteArray before = readFile(path_);
        const QString expected = afterReadRules(value);
        const bool unchangedAllowed =
            present(section, key) && file_.ReadString(section, key, QString()) == expected;
        const bool breaks = value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'));
        bool refused = false;
        edits_.append([=](ProfileFile& f) { f.WriteString(section, key, value); });
        try {
            file_.WriteString(section, key, value);
        } catch (const AppError& e) {
            refused = true;
            check(e.message() == QStringLiteral("Unable to write to %1").arg(path_),
                  "wrong write error", e.message());
        }
        const QByteArray after = readFile(path_);
        if (breaks) {
            check(refused, "a value with a line break was written", value);
            check(after == before, "a refused write changed the file");
            return;
        }
        check(!refused, "a plain write was refused", section + QLatin1Char('/') + key);
        checkWriteDiff(before, after, section, key, unchangedAllowed);
        check(file_.ReadString(section, key, QStringLiteral("\x01")) == expected,
              "read after write differs", value);
        ProfileFile fresh(path_, encoding_);
        check(fresh.ReadString(section, key, QStringLiteral("\x01")) == expected,
              "the disk holds another value than was written", value);
    }

    void writeInteger(const QString& section, const QString& key, int value) {
        const QByteArray before = readFile(path_);
        const bool unchangedAllowed =
            present(section, key) &&
            file_.ReadString(section, key, QString()) == QString::number(value);
        edits_.append([=](ProfileFile& f) { f.WriteInteger(section, key, value); });
        file_.WriteInteger(section, key, value);
        checkWriteDiff(before, readFile(path_), section, key, unchangedAllowed);
        check(file_.ReadInteger(section, key, value ^ 1) == value, "ReadInteger after write");
        ProfileFile fresh(path_, encoding_);
        check(fresh.ReadInteger(section, key, value ^ 1) == value,
              "the disk holds another number than was written", QString::number(value));
    }

    void deleteKey(const QString& section, const QString& key) {
        const QByteArray before = readFile(path_);
        const bool wasPresent = present(section, key);
        edits_.append([=](ProfileFile& f) { f.DeleteKey(section, key); });
        file_.DeleteKey(section, key);
        const QByteArray after = readFile(path_);
        if (!wasPresent) {
            check(after == before, "deleting a missing key changed the file", key);
            return;
        }
        const ProfileLines a = ProfileLines::split(before, encoding_ == ProfileEncoding::Utf8);
        const ProfileLines b = ProfileLines::split(after, encoding_ == ProfileEncoding::Utf8);
        check(a.mark == b.mark && a.tail == b.tail,
              "delete changed the mark or the lone last byte");
        check(a.lines.size() == b.lines.size() + 1, "delete removed other than one line", key);
        qsizetype removed = 0;
        while (removed < b.lines.size() && a.lines[removed] == b.lines[removed])
            ++removed;
        bool othersKept = a.lines.mid(removed + 1) == b.lines.mid(removed);
        // A removed last line without a line end may take the line end before
        // it along, so the file still ends without one.
        const qsizetype last = a.lines.size() - 1;
        if (!othersKept && removed == last - 1 && a.ending(a.lines[last]).isEmpty() &&
            b.lines[removed] == a.body(a.lines[removed])) {
            removed = last;
            othersKept = true;
        }
        // A line ending in a lone CR before the removed one gains an LF when
        // an empty LF line follows, so the two do not merge into one CRLF line.
        const QByteArray lf = a.unitOf('\n');
        if (!othersKept && removed + 2 < a.lines.size() &&
            a.ending(a.lines[removed]) == a.unitOf('\r') &&
            b.lines[removed] == a.lines[removed] + lf && a.lines[removed + 2] == lf &&
            a.lines.mid(removed + 2) == b.lines.mid(removed + 1)) {
            ++removed;
            othersKept = true;
        }
        check(othersKept, "delete changed another line", key);
        check(a.keyOf(a.lines[removed]).compare(key, Qt::CaseInsensitive) == 0,
              "delete removed another key's line", a.text(a.lines[removed]));
    }

    void updateFile() {
        const QByteArray before = readFile(path_);
        file_.UpdateFile();
        check(readFile(path_) == before, "UpdateFile changed the file");
    }

    // Replays every write of the session on a copy of the input, gathered.
    void checkGathered(const QByteArray& input) {
        const QString path = path_ + QStringLiteral(".gathered");
        writeFile(path, input);
        ProfileFile gathered(path, encoding_);
        gathered.gatherWrites();
        for (const auto& edit : edits_) {
            try {
                edit(gathered);
            } catch (const AppError&) {
                // Refused one by one as well: the line-break values.
            }
        }
        gathered.commitWrites();
        check(readFile(path) == readFile(path_),
              "gathered writes left other bytes than the writes one by one");
    }

private:
    // The lines before and after a write: one line replaced (same key part,
    // same line end), one line added, or a header and a key line appended at
    // the end (with a line end added to a last line that had none).
    void checkWriteDiff(const QByteArray& before, const QByteArray& after, const QString& section,
                        const QString& key, bool unchangedAllowed) {
        if (before == after) {
            check(unchangedAllowed, "a write left the file unchanged", key);
            return;
        }
        const ProfileLines a = ProfileLines::split(before, encoding_ == ProfileEncoding::Utf8);
        const ProfileLines b = ProfileLines::split(after, encoding_ == ProfileEncoding::Utf8);
        if (!before.isEmpty())
            check(a.mark == b.mark && a.tail == b.tail,
                  "a write changed the mark or the lone last byte");
        QList<QByteArray> old = a.lines;
        QList<QByteArray> now = b.lines;
        qsizetype prefix = 0;
        while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
               old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
            ++suffix;
        QList<QByteArray> removed = old.mid(prefix, old.size() - prefix - suffix);
        QList<QByteArray> added = now.mid(prefix, now.size() - prefix - suffix);
        // A last line that only gained a line end is unchanged.
        if (!removed.isEmpty() && suffix == 0 && removed.size() == 1 && !added.isEmpty() &&
            a.ending(removed[0]).isEmpty() && b.body(added[0]) == removed[0]) {
            removed.clear();
            added.removeFirst();
            ++prefix;
        }
        // A key line added as the file's last line may go without a line end,
        // as the last line had none.
        const auto isKeyLine = [&](const QByteArray& line, bool mayLackEnd) {
            return b.text(line).startsWith(key + QLatin1Char('=')) &&
                   (mayLackEnd || !b.ending(line).isEmpty());
        };
        if (removed.size() == 1 && added.size() == 1) {
            check(!a.upToEquals(removed[0]).isEmpty(),
                  "a write changed, or merged into another, a line that holds no key",
                  b.text(added[0]));
            check(a.upToEquals(removed[0]) == b.upToEquals(added[0]),
                  "an update changed the key part of its line", b.text(added[0]));
            check(a.ending(removed[0]) == b.ending(added[0]), "an update changed a line end");
            check(a.keyOf(removed[0]).compare(key, Qt::CaseInsensitive) == 0,
                  "an update changed another key's line", a.text(removed[0]));
            return;
        }
        check(removed.isEmpty(), "a write removed or changed lines", key);
        if (added.size() == 1) {
            check(isKeyLine(added[0], suffix == 0), "an added line is not key=value",
                  b.text(added[0]));
            check(sectionOf(b, prefix).compare(section, Qt::CaseInsensitive) == 0 &&
                      firstHeader(b, section) == headerAbove(b, prefix),
                  "a key was added outside the first section of its name (or the header's name "
                  "reads otherwise)",
                  section);
            return;
        }
        check(added.size() == 2 && suffix == 0, "a write added other than one key or section",
              QString::number(added.size()));
        check(b.text(added[0]) == QLatin1Char('[') + section + QLatin1Char(']') &&
                  !b.ending(added[0]).isEmpty(),
              "a new section's header is not [name]", b.text(added[0]));
        check(isKeyLine(added[1], false), "a new section's line is not key=value",
              b.text(added[1]));
    }

    // The section a line belongs to: the name in the nearest header above it.
    static qsizetype headerAbove(const ProfileLines& f, qsizetype line) {
        while (--line >= 0 && headerName(f, f.lines[line]).isNull()) {
        }
        return line;
    }
    static QString sectionOf(const ProfileLines& f, qsizetype line) {
        const qsizetype header = headerAbove(f, line);
        return header < 0 ? QString() : headerName(f, f.lines[header]);
    }
    static qsizetype firstHeader(const ProfileLines& f, const QString& section) {
        for (qsizetype i = 0; i < f.lines.size(); ++i) {
            const QString name = headerName(f, f.lines[i]);
            if (!name.isNull() && name.compare(section, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
    // A header's name: after "[" up to the first "]" (or the line's end),
    // without blanks around it; null for a line that is no header.
    static QString headerName(const ProfileLines& f, const QByteArray& line) {
        const QString t = f.text(line);
        qsizetype i = 0;
        while (i < t.size() && isBlank(t[i]))
            ++i;
        if (i >= t.size() || t[i] != QLatin1Char('['))
            return QString();
        const qsizetype close = t.indexOf(QLatin1Char(']'), i + 1);
        QString name = t.mid(i + 1, close < 0 ? -1 : close - i - 1);
        while (!name.isEmpty() && isBlank(name.front()))
            name.remove(0, 1);
        while (!name.isEmpty() && isBlank(name.back()))
            name.chop(1);
        return name.isNull() ? QStringLiteral("") : name;
    }

    QString path_;
    ProfileEncoding encoding_;
    ProfileFile file_;
    QList<std::function<void(ProfileFile&)>> edits_;
};

QString pick(OpReader& in, const QStringList& existing) {
    const uint8_t selector = in.next();
    if ((selector & 0x80) && !existing.isEmpty())
        return existing[(selector & 0x7f) % existing.size()];
    return makeName(in);
}

void runProgram(Session& s, OpReader& in) {
    for (int op = 0; op < 16 && !in.atEnd(); ++op) {
        const uint8_t code = in.next();
        const QString section = pick(in, s.sections());
        const QString key = pick(in, s.keys(section));
        switch (code % 7) {
        case 0:
            s.readString(section, key);
            break;
        case 1:
            s.readInteger(section, key);
            break;
        case 2:
            s.writeString(section, key, makeValue(in));
            break;
        case 3: {
            uint32_t value = 0;
            for (int shift = 0; shift < 32; shift += 8)
                value |= static_cast<uint32_t>(in.next()) << shift;
            s.writeInteger(section, key, static_cast<int>(value));
            break;
        }
        case 4:
            s.deleteKey(section, key);
            break;
        case 5:
            s.list();
            break;
        default:
            s.updateFile();
            break;
        }
    }
}

// Every operation once, on what the file holds and on what it lacks.
void runFixedProgram(Session& s) {
    s.list();
    const QStringList sections = s.sections();
    const QString first = sections.isEmpty() ? QStringLiteral("Fuzz") : sections.first();
    const QStringList keys = s.keys(first);
    if (!keys.isEmpty()) {
        s.readInteger(first, keys.first());
        s.writeString(first, keys.first(), QStringLiteral(" \"quoted ; kept\"\t"));
        s.writeString(first, keys.first(), QStringLiteral("two\r\nlines"));
    }
    s.writeString(first, QStringLiteral("FuzzNew"), QStringLiteral("jump ; comment"));
    s.writeInteger(QStringLiteral("Fuzz Section"), QStringLiteral("Level"), -42);
    if (!keys.isEmpty())
        s.deleteKey(first, keys.first());
    s.deleteKey(QStringLiteral("No Such Section"), QStringLiteral("k"));
    s.readString(first, QStringLiteral("FuzzNew"));
    s.updateFile();
    s.list();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype marker = input.lastIndexOf(QByteArray("\0ops", 4));
    const QByteArray fileBytes = marker < 0 ? input : input.left(marker);
    const QString path = workPath();
    writeFile(path, fileBytes);

    if (marker < 0) {
        Session session(path, ProfileEncoding::Windows1252);
        runFixedProgram(session);
        session.checkGathered(fileBytes);
        return 0;
    }
    OpReader in(data + marker + 4, size - static_cast<size_t>(marker) - 4);
    const ProfileEncoding encoding =
        (in.next() & 1) ? ProfileEncoding::Utf8 : ProfileEncoding::Windows1252;
    Session session(path, encoding);
    runProgram(session, in);
    session.checkGathered(fileBytes);
    return 0;
}
