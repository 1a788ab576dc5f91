// SPDX-License-Identifier: GPL-3.0-or-later
#include "player_identity.h"
#include "test_environment.h"

#include "profile/app_error.h"
#include "profile/atomic_file.h"
#include "profile/profile_file.h"
#include "profile/profile_integer.h"
#include "profile/windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Checks how an INI-style text file is read, listed and edited, comparing raw bytes on disk
// wherever an edit must leave the rest alone, along with number parsing, Windows-1252 conversion
// and the helpers that copy or replace a file. Most cases are table driven: a slot ending in _data
// fills rows, and Qt Test runs the slot of the same name once for each row. Tests that write to
// disk do so below the root of their own TestEnvironment, so they share no files. The one value
// they share is this fallback string, which no row uses as real content, so getting it back means
// that nothing was found, while an empty string means that an empty value was.
const QString def = QStringLiteral("DEF");

// Puts the low byte first by arithmetic, so the result does not depend on the host's byte order:
// U+20AC becomes AC 20. It works on UTF-16 units, so a surrogate pair gives four bytes. No mark is
// added; callers prepend utf16Mark where the content needs one.
QByteArray utf16le(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// Byte order marks in front of test content. Neither holds a zero byte, so building them from a
// plain C string keeps their full length.
const QByteArray utf16Mark("\xFF\xFE");
const QByteArray utf8Mark("\xEF\xBB\xBF");

// Follows links and gives 0 when stat fails. A file replaced by a rename gets another inode even
// if its bytes are the same, which is how equalValueWritesNothing tells a skipped write from a
// repeated one.
ino_t inodeOf(const QString& path) {
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// What a path is without following a link: its type, inode and link target.
QString kindOf(const QString& path) {
    struct stat st {};
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    // Only the type bits of the mode are kept, so a change of permissions alone would not show
    // here. The last part is empty for anything that is not a link.
    return QStringLiteral("%1 %2 %3")
        .arg(st.st_mode & S_IFMT)
        .arg(st.st_ino)
        .arg(QFileInfo(path).symLinkTarget());
}

// The kinds of path that specialFilesReadAsMissingAndStayAsTheyAre puts where an ini file is
// expected. The device is reached through a link because creating a device node needs privileges
// and creating a link does not.
enum class Special { Fifo, Socket, DeviceLink };

// A socket file stays there after its descriptor is closed.
bool makeSocketFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The comparison refuses a name that exactly fills sun_path, which leaves room for the
    // terminating zero. That zero comes from the empty initialiser above, since the copy below
    // takes only the name itself.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    memcpy(address.sun_path, name.constData(), name.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    // It is bind that creates the entry in the file system; nothing has to listen on the socket.
    // If no descriptor was obtained, the test on fd skips the call.
    const bool bound =
        fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return bound;
}

} // namespace

// Lets Qt Test store a Special in a data column, which goes through QVariant. The macro
// specialises a Qt template and so has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Special)

class TestProfileFile : public QObject {
    Q_OBJECT

private slots:
    // An expected value of def means that the lookup must find nothing. The rows differ in one
    // rule of the format each, so a failing row names the rule that broke.
    void reads_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        // Content goes in as raw bytes, but section and key are decoded from UTF-8. An umlaut in a
        // name is therefore written as two bytes in the arguments even where the content holds it
        // as one Windows-1252 byte.
        const auto row = [](const char* name, const QByteArray& content, const char* section,
                            const char* key, const QString& expected, bool utf8 = false) {
            QTest::newRow(name) << content << utf8 << QString::fromUtf8(section)
                                << QString::fromUtf8(key) << expected;
        };
        row("crlf", "[S]\r\nk=v\r\n", "S", "k", "v");
        row("lf", "[S]\nk=v\n", "S", "k", "v");
        // Asks for the second key, because a reader that did not end lines at a lone CR would take
        // "v\rj=w" as the value of k.
        row("cr only", "[S]\rk=v\rj=w\r", "S", "j", "w");
        row("unterminated last line", "[S]\r\nk=v", "S", "k", "v");
        // Blanks are trimmed at both ends of the section name, key and value, but the two spaces
        // inside "v  x" stay.
        row("blanks around names and value", "  [ S ]  \r\n \t k \t= \t v  x \t\r\n", "S", "k",
            "v  x");
        row("names ignore case", "[Game]\r\nHiresSky=1\r\n", "GAME", "hIRESsky", "1");
        // A missing closing bracket does not spoil a header: the name runs to the end of the line.
        // With a bracket it ends at the first one, so the next row's "[S] junk ]" is also section
        // S.
        row("header without bracket", "[S\r\nk=v\r\n", "S", "k", "v");
        row("text after bracket", "[S] junk ]\r\nk=v\r\n", "S", "k", "v");
        // A semicolon after leading blanks hides the whole line, so even asking for ";k" finds
        // nothing. A hash sign has no such meaning, and "#k" in the next row is an ordinary key.
        row("comment line", "[S]\r\n \t;k=v\r\n", "S", ";k", def);
        row("hash key", "[S]\r\n#k=v\r\n", "S", "#k", "v");
        row("line without equals", "[S]\r\nk\r\nk2 v\r\n", "S", "k", def);
        row("before first header", "k=v\r\n[S]\r\n", "S", "k", def);
        // A line that starts with the equals sign has no usable key, so asking for the empty name
        // gives the fallback and not "v".
        row("empty key name", "[S]\r\n=v\r\n", "S", "", def);
        // Sections that differ only in case are duplicates, and only the first one counts. The row
        // after this shows that its keys are not merged either: b exists in the later [s] alone
        // and is not found.
        row("first duplicate section", "[S]\r\na=1\r\n[T]\r\n[s]\r\na=2\r\nb=3\r\n", "S", "a", "1");
        row("later duplicate section unseen", "[S]\r\na=1\r\n[s]\r\nb=3\r\n", "S", "b", def);
        row("first duplicate key", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1");
        // Blanks are trimmed before quotes are removed, so quoting is the way to keep blanks at
        // the ends of a value.
        row("double quotes", "[S]\r\nk=\" x \"\r\n", "S", "k", " x ");
        row("single quotes", "[S]\r\nk='y'\r\n", "S", "k", "y");
        // Quotes go only when the same kind stands at both ends, and only one pair goes: \"\"y\"\"
        // reads as \"y\". A single quote character is not a pair with itself and stays.
        row("mismatched quotes", "[S]\r\nk=\"y'\r\n", "S", "k", "\"y'");
        row("lone quote", "[S]\r\nk=\"\r\n", "S", "k", "\"");
        row("one pair only", "[S]\r\nk=\"\"y\"\"\r\n", "S", "k", "\"y\"");
        row("inner quotes", "[S]\r\nk=a \"b\"\r\n", "S", "k", "a \"b\"");
        // A semicolon starts a comment only at the beginning of a line. Behind a value it belongs
        // to that value.
        row("inline comment", "[S]\r\nk=jump ; comment\r\n", "S", "k", "jump ; comment");
        // A key that is present with nothing after the equals sign gives an empty string, not the
        // fallback.
        row("empty value", "[S]\r\nk=\r\n", "S", "k", "");
        row("key of another section", "[S]\r\n[T]\r\nk=v\r\n", "S", "k", def);
        row("missing section", "[S]\r\nk=v\r\n", "T", "k", def);
        // Byte 80 is the euro sign. Bytes 81 and 9D have no character assigned in Windows-1252 and
        // map to the code points of the same number, so no byte is lost in decoding.
        row("windows-1252", "[S]\r\nk=\x80\xE4\x81\x9D\r\n", "S", "k",
            QString::fromUtf8("\u20AC\u00E4\u0081\u009D"));
        // Case is ignored beyond ASCII too: Ä in the content matches ä in the request. The
        // literals are split because a hex escape swallows all hex digits that follow, and the b
        // and e of \"ber\" would join \\xDC.
        row("windows-1252 name ignores case",
            "[\xC4pfel]\r\n\xDC"
            "ber=1\r\n",
            "\xC3\xA4PFEL",
            "\xC3\xBC"
            "BER",
            "1");
        // The row helper passes the Windows-1252 setting here, so this row and the next show that
        // a mark in the content overrides the encoding given to the constructor.
        row("utf-8 mark", utf8Mark + "[S]\r\nk=\xC3\xA4\r\n", "S", "k", QStringLiteral("\u00E4"));
        row("utf-16le mark", utf16Mark + utf16le(QStringLiteral("[S]\r\nk=\u00E4\u20AC\r\n")), "S",
            "k", QStringLiteral("\u00E4\u20AC"));
        // The same two bytes, C3 A4, are one character in this row and two in the next. Without a
        // mark only the constructor argument decides.
        row("unmarked utf-8", "[S]\nk=/home/\xC3\xA4\n", "S", "k", QStringLiteral("/home/\u00E4"),
            true);
        row("unmarked windows-1252", "[S]\nk=/home/\xC3\xA4\n", "S", "k",
            QStringLiteral("/home/\u00C3\u00A4"));
    }
    void reads() {
        QFETCH(QByteArray, content);
        QFETCH(bool, utf8);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        TestEnvironment env;
        const QString path = env.root() + "/f.ini";
        writeBytes(path, content);
        ProfileFile file(path, utf8 ? ProfileEncoding::Utf8 : ProfileEncoding::Windows1252);
        QCOMPARE(file.ReadString(section, key, def), expected);
        // A whole section read at once reads each key the same way.
        QString inSection = def;
        // Takes the first match, because lookups by key must also prefer the first duplicate. The
        // fallback doubles as the sign that nothing has matched yet, which works since no row has
        // it as a value.
        for (const auto& [name, value] : file.ReadSectionValues(section))
            if (name.compare(key, Qt::CaseInsensitive) == 0 && inSection == def)
                inSection = value;
        QCOMPARE(inSection, expected);
        // Reading must leave the bytes alone, even where names, line ends or quotes are irregular.
        QCOMPARE(readBytes(path), content);
    }

    // Whether a write keeps every character depends on the file's own encoding.
    void canHoldFollowsTheFile_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<bool>("utf8Unmarked");
        QTest::addColumn<bool>("holdsAny");
        QTest::newRow("Windows-1252") << QByteArray("[S]\r\nk=v\r\n") << false << false;
        QTest::newRow("no file") << QByteArray() << false << false;
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF[S]\r\n") << false << true;
        // The length is given because the text holds zero bytes; a plain C string would end after
        // the first bracket. It counts two bytes of mark and three units of two bytes, 8 in all.
        QTest::newRow("UTF-16LE mark") << QByteArray("\xFF\xFE[\0S\0]\0", 8) << false << true;
        // Where there is no content to look at, the answer follows the encoding a new file would
        // be given.
        QTest::newRow("registry.ini, no file") << QByteArray() << true << true;
    }

    void canHoldFollowsTheFile() {
        QFETCH(QByteArray, content);
        QFETCH(bool, utf8Unmarked);
        QFETCH(bool, holdsAny);
        TestEnvironment env;
        const QString path = env.root() + "/f.ini";
        // Empty content stands for no file at all, and the comparison at the end relies on
        // readBytes giving an empty array for a missing path.
        if (!content.isEmpty())
            writeBytes(path, content);
        ProfileFile file(path, utf8Unmarked ? ProfileEncoding::Utf8 : ProfileEncoding::Windows1252);
        // Both é and the euro sign exist in Windows-1252, so this text fits in every row. The two
        // below hold characters outside it and fit only where the encoding is Unicode.
        QVERIFY(file.canHold(QStringLiteral("caf\u00E9 \u20AC")));
        QCOMPARE(file.canHold(QStringLiteral("\u65E5\u672C.kmp")), holdsAny);
        QCOMPARE(file.canHold(QStringLiteral("x\U0001F600")), holdsAny);
        // Not text at all: a lone surrogate.
        QVERIFY(!file.canHold(QString(QChar(0xD800))));
        // Asking is not writing: the file is unchanged, and a missing one has not been created.
        QCOMPARE(readBytes(path), content);
    }

    void windows1252RoundTripsEveryByte() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = decodeWindows1252(all);
        // One character for each byte is what lets all 256 values survive the way back. An
        // unassigned byte such as 8D keeps its own number instead of sharing a replacement
        // character.
        QCOMPARE(text.size(), 256);
        QCOMPARE(text[0x80], QChar(0x20AC));
        QCOMPARE(text[0x8D], QChar(0x008D));
        QCOMPARE(text[0x9F], QChar(0x0178));
        QCOMPARE(encodeWindows1252(text), all);
        // U+0080 is refused although byte 80 exists, because that byte means the euro sign. The
        // character outside the basic plane is two UTF-16 units but gives a single question mark,
        // so four characters make four bytes.
        QCOMPARE(encodeWindows1252(QStringLiteral("\u0080\u0100\U0001F600\u20AC")),
                 QByteArray("???\x80"));

        // What the encoder would turn into '?' is what a program must refuse first.
        QVERIFY(windows1252CanHold(text));
        for (const char* refused : {"\u0100", "\u0080", "x\U0001F600", "\u4E2D"})
            QVERIFY2(!windows1252CanHold(QString::fromUtf8(refused)), refused);
    }

    // Even the parent folder is missing here. Reads give their fallback or an empty list, and a
    // delete followed by an update has nothing to store, so neither may create the folder or the
    // file.
    void readsFromMissingFile() {
        TestEnvironment env;
        const QString path = env.root() + "/none/f.ini";
        ProfileFile file(path);
        QCOMPARE(file.ReadString("S", "k", def), def);
        QCOMPARE(file.ReadInteger("S", "k", 7), 7);
        QVERIFY(file.ReadSections().isEmpty());
        QVERIFY(file.ReadSection("S").isEmpty());
        file.DeleteKey("S", "k");
        file.UpdateFile();
        QVERIFY(!QFileInfo::exists(env.root() + "/none"));
    }

    // Rows that are not numbers carry 0 only to fill the column; integers() does not compare it.
    void integers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << "12" << true << 12;
        // Blanks are accepted in front of a number but not behind it, as the row with a trailing
        // blank shows.
        QTest::newRow("leading blanks") << " \t12" << true << 12;
        QTest::newRow("minus") << "-7" << true << -7;
        QTest::newRow("plus") << "+5" << true << 5;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("dollar hex") << "$1F" << true << 31;
        QTest::newRow("0x hex") << "0x1f" << true << 31;
        QTest::newRow("0X hex") << "0X1F" << true << 31;
        // Hex digits give a 32-bit pattern that is then taken as signed, so FFFFFFFF is -1 and not
        // an overflow. A ninth digit, as in $100000000, needs 33 bits and is refused.
        QTest::newRow("hex is 32-bit") << "$FFFFFFFF" << true << -1;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int, so a minus sign in
        // front of it would act on a wider type. The two rows after this lie one step outside the
        // range at either end.
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("too large") << "2147483648" << false << 0;
        QTest::newRow("too small") << "-2147483649" << false << 0;
        QTest::newRow("hex too large") << "$100000000" << false << 0;
        QTest::newRow("far too large") << "99999999999999999999999" << false << 0;
        QTest::newRow("trailing text") << "12abc" << false << 0;
        QTest::newRow("trailing blank") << "12 " << false << 0;
        QTest::newRow("fraction") << "1.5" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("double sign") << "--1" << false << 0;
        QTest::newRow("prefix only") << "0x" << false << 0;
        QTest::newRow("dollar only") << "$" << false << 0;
        QTest::newRow("bad hex digit") << "$1G" << false << 0;
        QTest::newRow("inline comment") << "1 ; one" << false << 0;
    }
    void integers() {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(int, value);
        const std::optional<int> parsed = parseProfileInteger(text);
        QCOMPARE(parsed.has_value(), isNumber);
        // The comparison above has already ended the test on a mismatch, so the optional holds a
        // value whenever it is dereferenced here.
        if (isNumber)
            QCOMPARE(*parsed, value);
    }

    void readIntegerFallsBackToDefault() {
        TestEnvironment env;
        const QString path = env.root() + "/f.ini";
        // The parser itself refuses a trailing blank and quotes, yet n and q read as numbers,
        // because the blanks and the quote pair are removed from the value first. An empty value
        // and \"4x\" give the caller's fallback.
        writeBytes(path, "[S]\r\nn = 42 \r\nq=\"9\"\r\ne=\r\nt=4x\r\n");
        ProfileFile file(path);
        QCOMPARE(file.ReadInteger("s", "N", -1), 42);
        QCOMPARE(file.ReadInteger("S", "q", -1), 9);
        QCOMPARE(file.ReadInteger("S", "e", -1), -1);
        QCOMPARE(file.ReadInteger("S", "t", -1), -1);
        QCOMPARE(file.ReadInteger("S", "missing", -1), -1);
    }

    void listings() {
        TestEnvironment env;
        const QString path = env.root() + "/f.ini";
        // Holds lines that must not be listed: a key before the first header, a comment, a line
        // without an equals sign, a second b in capitals, and the z of a later section that
        // repeats [Keys].
        writeBytes(path, "lost=1\r\n[Keys]\r\nb=1\r\n;c=2\r\nnot a key\r\na=2\r\nB=3\r\n"
                         "#h=4\r\n[Other]\r\n[KEYS]\r\nz=9\r\n[ Third \r\n");
        ProfileFile file(path);
        QCOMPARE(file.ReadSections(), QStringList({"Keys", "Other", "Third"}));
        // Keys come in file order, not sorted, and a duplicate is listed once in the spelling of
        // its first line.
        QCOMPARE(file.ReadSection("keys"), QStringList({"b", "a", "#h"}));
        QVERIFY(file.ReadSection("Other").isEmpty());
        QVERIFY(file.ReadSection("Missing").isEmpty());
    }

    // In both QByteArray columns a null array means that no file exists, while an empty one that
    // is not null means a file of zero bytes. The string \"\" gives the second kind, QByteArray()
    // the first.
    void writes_data() {
        QTest::addColumn<QByteArray>("before"); // null: no file
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("remove"); // DeleteKey instead of WriteString
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after"); // null: still no file

        const auto write = [](const char* name, const QByteArray& before, const char* section,
                              const char* key, const QString& value, const QByteArray& after,
                              bool utf8 = false) {
            QTest::newRow(name) << before << utf8 << false << QString::fromUtf8(section)
                                << QString::fromUtf8(key) << value << after;
        };
        const auto remove = [](const char* name, const QByteArray& before, const char* section,
                               const char* key, const QByteArray& after) {
            QTest::newRow(name) << before << false << true << QString::fromUtf8(section)
                                << QString::fromUtf8(key) << QString() << after;
        };
        // The line is edited in place: the stored spelling of the key and the blanks around the
        // equals sign stay. The old \"; note\" goes, since it was part of the value.
        write("update keeps spelling and spacing", "[S]\r\n  Key \t=  old ; note\r\nz=1\r\n", "s",
              "KEY", "new", "[S]\r\n  Key \t=  new\r\nz=1\r\n");
        write("update of an empty value", "[S]\r\nk=\r\n", "S", "k", "v", "[S]\r\nk=v\r\n");
        write("update of a quoted value", "[S]\r\nk=\"a b\"\r\n", "S", "k", "c", "[S]\r\nk=c\r\n");
        write("update of the first duplicate key", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "9",
              "[S]\r\nk=9\r\nk=2\r\n");
        // The k in the later [S] can not be reached by a read, so the write adds a new line to the
        // first [S] instead of changing the later one.
        write("first duplicate section gets the key", "[S]\r\n[T]\r\n[S]\r\nk=1\r\n", "S", "k", "2",
              "[S]\r\nk=2\r\n[T]\r\n[S]\r\nk=1\r\n");
        // A new key goes below the last key of its section, past the comment in between but ahead
        // of the blank line, so the gap before [T] stays where it was.
        write("new key after the last key line", "[S]\r\na=1\r\n; c\r\nb=2\r\n\r\n[T]\r\nx=1\r\n",
              "S", "new", "3", "[S]\r\na=1\r\n; c\r\nb=2\r\nnew=3\r\n\r\n[T]\r\nx=1\r\n");
        // With no key to follow, the new line goes straight below the header, ahead of blank lines
        // and comments.
        write("new key right after a bare header", "[S]\r\n\r\n; c\r\n[T]\r\n", "S", "k", "v",
              "[S]\r\nk=v\r\n\r\n; c\r\n[T]\r\n");
        // The last line has to be ended before anything is added, or the result would be
        // \"a=1b=2\". The added line is ended as well.
        write("new key after an unterminated line", "[S]\r\na=1", "S", "b", "2",
              "[S]\r\na=1\r\nb=2\r\n");
        write("new section after a final newline", "[S]\r\na=1\r\n", "T", "k", "v",
              "[S]\r\na=1\r\n[T]\r\nk=v\r\n");
        write("new section without a final newline", "[S]\r\na=1", "T", "k", "v",
              "[S]\r\na=1\r\n[T]\r\nk=v\r\n");
        write("new section in an empty file", "", "T", "k", "v", "[T]\r\nk=v\r\n");
        // Added lines use the line ends already in the file, here LF and in the next row CR. Only
        // where there are none to follow is CRLF used.
        write("lf style kept", "[S]\na=1\n", "S", "b", "2", "[S]\na=1\nb=2\n");
        write("cr style kept", "[S]\ra=1\r", "T", "k", "v", "[S]\ra=1\r[T]\rk=v\r");
        write("new file uses crlf", QByteArray(), "S", "k", "v", "[S]\r\nk=v\r\n");
        // A new file in UTF-8 mode starts with a mark, so its encoding can be told from its bytes
        // later. The next row shows that an existing file without one is not given one.
        write("new utf-8 file gets a mark", QByteArray(), "Software\\Talvenor", "Install Path",
              QStringLiteral("/home/\u00E4"),
              utf8Mark + "[Software\\Talvenor]\r\nInstall Path=/home/\xC3\xA4\r\n", true);
        write("unmarked utf-8 file stays unmarked", "[S]\n", "S", "k", QStringLiteral("\u00E4"),
              "[S]\nk=\xC3\xA4\n", true);
        write("utf-8 mark kept", utf8Mark + "[S]\r\nk=1\r\n", "S", "k", QStringLiteral("\u00E4"),
              utf8Mark + "[S]\r\nk=\xC3\xA4\r\n");
        write("utf-16le mark kept", utf16Mark + utf16le("[S]\r\nk=1\r\n"), "S", "k",
              QStringLiteral("\u00E4\u20AC"),
              utf16Mark + utf16le(QStringLiteral("[S]\r\nk=\u00E4\u20AC\r\n")));
        // Bytes of lines that are not written are carried over as they are, including those with
        // no assigned character. The new value is encoded: euro sign, ä and U+0081 become 80 E4
        // 81.
        write("untouched windows-1252 bytes kept",
              "[S]\r\nold=\x81\x8D\x8F\x90\x9D\xFF\x80\r\nk=1\r\n", "S", "k",
              QStringLiteral("\u20AC\u00E4\u0081"),
              "[S]\r\nold=\x81\x8D\x8F\x90\x9D\xFF\x80\r\nk=\x80\xE4\x81\r\n");
        write("unencodable characters become ?", "[S]\r\nk=1\r\n", "S", "k",
              QStringLiteral("a\u0101\U0001F600b"), "[S]\r\nk=a??b\r\n");
        // The line goes as a whole, together with its indentation and the text behind the value.
        remove("delete removes only that line", "[S]\r\na=1\r\n K = 2 ; c\r\nb=3\r\n", "s", "k",
               "[S]\r\na=1\r\nb=3\r\n");
        remove("delete of the last key keeps the header", "[S]\r\nk=2\r\n[T]\r\n", "S", "k",
               "[S]\r\n[T]\r\n");
        // Only the first of two equal keys is removed, so the second becomes the one that reads
        // find.
        remove("delete of the first duplicate", "[S]\r\nk=1\r\nk=2\r\n", "S", "k",
               "[S]\r\nk=2\r\n");
        remove("delete of an unterminated last line", "[S]\r\na=1\r\nk=2", "S", "k",
               "[S]\r\na=1\r\n");
        // Taking out \"k=1\\n\" would put the CR of the header right before the LF of the empty
        // line, and the two would count as one line end. The header is therefore given CRLF, which
        // keeps the empty line.
        remove("delete keeps a cr and an empty lf line apart", "[S]\rk=1\n\n[T]\r", "S", "k",
               "[S]\r\n\n[T]\r");
        remove("delete of a missing key", "[S]\r\nk=1\r\n", "S", "x", "[S]\r\nk=1\r\n");
        // A delete looks only where a read would look, in the first section of the name, so this k
        // is out of its reach.
        remove("delete of a key in a later duplicate section", "[S]\r\n[S]\r\nk=1\r\n", "S", "k",
               "[S]\r\n[S]\r\nk=1\r\n");
        remove("delete in a missing file", QByteArray(), "S", "k", QByteArray());
    }
    void writes() {
        QFETCH(QByteArray, before);
        QFETCH(bool, utf8);
        QFETCH(bool, remove);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        TestEnvironment env;
        const QString path = env.root() + "/f.ini";
        if (!before.isNull())
            writeBytes(path, before);
        ProfileFile file(path, utf8 ? ProfileEncoding::Utf8 : ProfileEncoding::Windows1252);
        if (remove)
            file.DeleteKey(section, key);
        else
            file.WriteString(section, key, value);
        QCOMPARE(QFileInfo::exists(path), !after.isNull());
        QCOMPARE(readBytes(path), after);
        // Counts the entries whose name contains the file's name, so a leftover temporary file
        // named after it would be noticed.
        QCOMPARE(entriesOf(env.root()).filter("f.ini").size(), after.isNull() ? 0 : 1);

        // The next open parses what was written back to the same text.
        ProfileFile reopened(path, utf8 ? ProfileEncoding::Utf8 : ProfileEncoding::Windows1252);
        // Only values that must come back unchanged are read again. Latin-1 and UTF-8 bytes agree
        // just for plain ASCII, so the comparison skips values whose reading depends on the
        // encoding.
        if (!remove && !value.contains(u'?') && value.toLatin1() == value.toUtf8())
            QCOMPARE(reopened.ReadString(section, key, def), value);
    }

    void laterReadsSeeEarlierWrites() {
        TestEnvironment env;
        const QString path = env.root() + "/f.ini";
        ProfileFile file(path);
        file.WriteString("Binds", "ctrl+a", "Jump");
        file.WriteInteger("Binds", "count", -12);
        QCOMPARE(file.ReadString("binds", "CTRL+A", def), QStringLiteral("Jump"));
        QCOMPARE(file.ReadInteger("Binds", "count", 0), -12);
        QCOMPARE(file.ReadSection("Binds"), QStringList({"ctrl+a", "count"}));
        file.DeleteKey("Binds", "ctrl+a");
        QCOMPARE(file.ReadString("Binds", "ctrl+a", def), def);
        // Writes that are not gathered are on disk already, so this call must not change the
        // result.
        file.UpdateFile();
        QCOMPARE(readBytes(path), QByteArray("[Binds]\r\ncount=-12\r\n"));
    }

    // Gathered writes leave the bytes the same writes leave one by one, on
    // every file of the corpus, and reads see them before the commit.
    void gatheredWritesLeaveTheBytesOfWritesOneByOne_data() {
        QTest::addColumn<QString>("fixture"); // empty: no file
        QTest::newRow("no file") << QString();
        // If GRV_TEST_DATA is not set, the path is /corpus; where no such folder exists, the row
        // without a file is the only one left.
        const QDir corpus(qEnvironmentVariable("GRV_TEST_DATA") + "/corpus");
        for (const QString& name : corpus.entryList(QDir::Files))
            QTest::newRow(qPrintable(name)) << corpus.filePath(name);
    }
    void gatheredWritesLeaveTheBytesOfWritesOneByOne() {
        QFETCH(QString, fixture);
        TestEnvironment env;
        const QString oneByOne = env.root() + "/one.ini";
        const QString gathered = env.root() + "/gathered.ini";
        if (!fixture.isEmpty()) {
            writeBytes(oneByOne, readBytes(fixture));
            writeBytes(gathered, readBytes(fixture));
        }
        // Updates, additions, deletions, a write of the value already there,
        // and a key written, deleted and written again; then what reads see.
        const auto edit = [](ProfileFile& file) {
            // A fixture without any section still gets its edits, in a section S that the writes
            // below create.
            const QString first = file.ReadSections().value(0, "S");
            const QStringList keys = file.ReadSection(first);
            // With a single key the first and the last are the same line, which is then changed
            // and deleted.
            if (!keys.isEmpty()) {
                file.WriteString(first, keys.first(), "changed");
                file.DeleteKey(first, keys.last());
            }
            file.WriteString(first, "added", "1");
            file.WriteInteger("New Section", "n", -5);
            // Names the same key in another case with the value it has by now, so this must
            // neither add a section nor change a byte.
            file.WriteString("new section", "N", "-5");
            file.DeleteKey("New Section", "missing");
            file.DeleteKey(first, "added");
            // After the delete this is a new key, so it takes the capital given here. Both
            // characters exist in Windows-1252 and survive in either kind of encoding.
            file.WriteString(first, "Added", QStringLiteral("\u00e9\u20ac"));
            // Taken before the commit, so comparing these strings shows whether pending edits are
            // visible to the listings as well as to single reads.
            return QStringList{file.ReadSections().join('|'), file.ReadSection(first).join('|'),
                               file.ReadString(first, "added", def),
                               file.ReadString("New Section", "n", def)};
        };
        ProfileFile one(oneByOne);
        const QStringList expected = edit(one);
        ProfileFile batch(gathered);
        batch.gatherWrites();
        QCOMPARE(edit(batch), expected);
        // Up to the commit the disk must look untouched. Without a fixture both sides are empty,
        // so the next check makes sure that no empty file was created.
        QCOMPARE(readBytes(gathered), readBytes(fixture));
        QCOMPARE(QFileInfo::exists(gathered), !fixture.isEmpty());
        batch.commitWrites();
        QCOMPARE(readBytes(gathered), readBytes(oneByOne));
        QCOMPARE(ProfileFile(gathered).ReadString("New Section", "n", def), QStringLiteral("-5"));
    }

    // Another program's change made while writes are gathered is kept: the
    // gathered writes go onto the file as it is at the commit.
    void gatheredWritesFollowTheFileOnDisk() {
        TestEnvironment env;
        const QString path = env.root() + "/f.ini";
        writeBytes(path, "[S]\r\na=1\r\n");
        ProfileFile file(path);
        file.gatherWrites();
        file.WriteString("S", "b", "2");
        // A second object on the same path stands in for the other program; it is not gathering,
        // so its write lands at once.
        ProfileFile(path).WriteString("S", "a", "elsewhere");
        // The reader has to pick up the foreign change to a and still show its own pending b on
        // top of it.
        QCOMPARE(file.ReadString("S", "a", def), QStringLiteral("elsewhere"));
        QCOMPARE(file.ReadString("S", "b", def), QStringLiteral("2"));
        // UpdateFile commits gathered writes just as commitWrites does.
        file.UpdateFile();
        QCOMPARE(readBytes(path), QByteArray("[S]\r\na=elsewhere\r\nb=2\r\n"));

        // Writes left uncommitted never reach the disk.
        {
            // The inner block ends the object's life without a commit, so its destructor must not
            // write what is pending.
            ProfileFile dropped(path);
            dropped.gatherWrites();
            dropped.WriteString("S", "a", "dropped");
        }
        QCOMPARE(readBytes(path), QByteArray("[S]\r\na=elsewhere\r\nb=2\r\n"));
        // After a commit, writes go through again.
        file.WriteString("S", "c", "3");
        QCOMPARE(readBytes(path), QByteArray("[S]\r\na=elsewhere\r\nb=2\r\nc=3\r\n"));
    }

    // Edits that add or remove lines ahead of a section must not lose it: the
    // first of duplicate sections still wins and names still ignore case.
    void lookupsFollowEditsThatMoveLines() {
        TestEnvironment env;
        const QString path = env.root() + "/f.kmp";
        writeBytes(path, "[A]\r\na=1\r\n[B]\r\nb=2\r\n[a]\r\nc=3\r\n[C]\r\nd=4\r\n");
        ProfileFile file(path);
        // Asks for names in other case than they are stored. The c of A exists only in the later
        // [a], and section D does not exist yet, so both start out as the fallback.
        const auto reads = [&] {
            return QStringList{file.ReadString("b", "B", def), file.ReadString("A", "c", def),
                               file.ReadString("c", "D", def), file.ReadString("D", "K", def)};
        };
        QCOMPARE(reads(), (QStringList{"2", def, "4", def}));

        // Adds a line to the first [A], which pushes B, the second [a] and C down by one. The two
        // deletes below then pull them up again by two.
        file.WriteString("a", "x", "5");
        QCOMPARE(reads(), (QStringList{"2", def, "4", def}));
        file.DeleteKey("A", "A");
        file.DeleteKey("a", "X");
        QCOMPARE(reads(), (QStringList{"2", def, "4", def}));
        file.WriteString("d", "k", "6");
        QCOMPARE(reads(), (QStringList{"2", def, "4", "6"}));
        file.WriteString("B", "e", "7");
        // Puts a c into the first [A]. The read now gives 8, and the old c=3 in the later [a]
        // stays hidden but remains in the file.
        file.WriteString("A", "c", "8");
        QCOMPARE(reads(), (QStringList{"2", "8", "4", "6"}));
        QCOMPARE(file.ReadString("b", "e", def), QStringLiteral("7"));
        QCOMPARE(file.ReadSections(), (QStringList{"A", "B", "C", "d"}));
        // All these edits were followed without parsing the file again; the first parse is the
        // only one.
        QCOMPARE(file.parseCount(), 1);
        QCOMPARE(readBytes(path), QByteArray("[A]\r\nc=8\r\n[B]\r\nb=2\r\ne=7\r\n[a]\r\nc=3\r\n"
                                             "[C]\r\nd=4\r\n[d]\r\nk=6\r\n"));
    }

    void equalValueWritesNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("written");
        // The stored value is compared without the blanks around it, and since nothing is written
        // the trailing blanks stay in the file too.
        QTest::newRow("same value") << QByteArray("[S]\r\nk = v  \r\n") << "v" << false;
        QTest::newRow("same raw text with quotes")
            << QByteArray("[S]\r\nk=\"v\" ; c\r\n") << "\"v\" ; c" << false;
        // Reading this k gives v, the same as the value written, but the text in the file has
        // quotes around it. The comparison is with the text, so the write goes ahead and drops the
        // quotes.
        QTest::newRow("quotes are not the same text")
            << QByteArray("[S]\r\nk=\"v\"\r\n") << "v" << true;
        QTest::newRow("case differs") << QByteArray("[S]\r\nk=v\r\n") << "V" << true;
    }
    void equalValueWritesNothing() {
        QFETCH(QByteArray, content);
        QFETCH(QString, value);
        QFETCH(bool, written);
        TestEnvironment env;
        const QString path = env.root() + "/f.ini";
        writeBytes(path, content);
        const ino_t before = inodeOf(path);
        ProfileFile file(path);
        file.WriteString("S", "k", value);
        // The bytes alone would not show a needless rewrite of the same content; the inode does.
        QCOMPARE(inodeOf(path) != before, written);
        QCOMPARE(readBytes(path) != content, written);
    }

    void longValueRoundTrips() {
        TestEnvironment env;
        const QString path = env.root() + "/f.ini";
        QString value;
        // 65536 characters are one more than a 16-bit length can count, so a length cut to that
        // size would show.
        for (int i = 0; i < 64 * 1024; ++i)
            value.append(QChar(u'a' + i % 26));
        ProfileFile(path).WriteString("S", "k", value);
        QCOMPARE(readBytes(path), "[S]\r\nk=" + value.toLatin1() + "\r\n");
        QCOMPARE(ProfileFile(path).ReadString("S", "k", def), value);
    }

    // Only what another program changes makes the file be parsed again.
    void parsesOncePerChange() {
        TestEnvironment env;
        const QString path = env.root() + "/f.ini";
        QByteArray content = "[S]\r\n";
        for (int i = 0; i < 50; ++i)
            content += "k" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
        writeBytes(path, content);
        ProfileFile file(path);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(file.ReadInteger("S", "k" + QString::number(i), -1), i);
        // Fifty lookups share the one parse made for the first of them.
        QCOMPARE(file.parseCount(), 1);

        file.WriteString("S", "k1", "one");
        file.DeleteKey("S", "k2");
        QCOMPARE(file.ReadString("S", "k1", def), QStringLiteral("one"));
        // The object's own write and delete update what it holds, so the reads after them need no
        // new parse.
        QCOMPARE(file.parseCount(), 1);

        // Same size, rewritten in place: only the times tell.
        QByteArray changed = readBytes(path);
        // Matches one place only, since k33=33 does not contain \"k3=3\". One digit changes, and
        // the size stays the same.
        changed.replace("k3=3", "k3=7");
        writeBytes(path, changed);
        QCOMPARE(file.ReadInteger("S", "k3", -1), 7);
        QCOMPARE(file.parseCount(), 2);

        // With the file gone, what was parsed before must not be served, nor come back with the
        // next write: the new file holds just the one key.
        QVERIFY(QFile::remove(path));
        QCOMPARE(file.ReadString("S", "k3", def), def);
        file.WriteString("S", "k", "v");
        QCOMPARE(readBytes(path), QByteArray("[S]\r\nk=v\r\n"));
    }

    void hostileInput_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("after"); // after writing key = "v"

        // Every byte value but the line ends, on LF-ended lines.
        QRandomGenerator random(20261222);
        // The fixed seed makes the same bytes on every run. The leading x keeps random bytes from
        // forming a byte order mark at the start, which would change how the rest is read.
        QByteArray junk = "x";
        // An opening bracket could start a section header and a CR would mix line ends, so both
        // are turned into LF. The expected result can then be stated simply: the junk unchanged,
        // followed by a new section on LF-ended lines.
        for (int i = 0; i < 8192; ++i) {
            const char c = char(random.bounded(256));
            junk += (c == '\r' || c == '[') ? '\n' : c;
        }
        junk += '\n';
        QTest::newRow("binary junk") << junk << "Grv"
                                     << "k" << junk + "[Grv]\nk=v\n";

        // The literal macro takes its size from the array and so keeps the zero bytes inside. The
        // value to replace is two zero bytes and an x; the zero before [T] has to survive the
        // write.
        const QByteArray nul = QByteArrayLiteral("[S]\r\na=\0\0x\r\n\0[T]\r\nb=1\r\n");
        QByteArray nulAfter = nul;
        nulAfter.replace(QByteArrayLiteral("a=\0\0x"), "a=v");
        QTest::newRow("nul bytes") << nul << "S"
                                   << "a" << nulAfter;

        // The key to change lies behind a value of 10 MB, which must be carried over whole.
        const QByteArray huge(10 * 1024 * 1024, 'x');
        QTest::newRow("10 MB line") << "[S]\r\nbig=" + huge + "\r\nk=1\r\n"
                                    << "S"
                                    << "k"
                                    << "[S]\r\nbig=" + huge + "\r\nk=v\r\n";
        QTest::newRow("duplicate sections") << QByteArray("[S]\r\nk=1\r\n[s]\r\nk=2\r\n") << "S"
                                            << "k" << QByteArray("[S]\r\nk=v\r\n[s]\r\nk=2\r\n");
        // Changing a value in an unterminated last line does not add a line end, unlike adding a
        // line after it.
        QTest::newRow("unterminated header") << QByteArray("[S\r\nk=1") << "S"
                                             << "k" << QByteArray("[S\r\nk=v");
        // Neither header names a section that a write could use; both stay, and the new section is
        // added behind them.
        QTest::newRow("header without name") << QByteArray("[]\r\n[\r\n") << "S"
                                             << "k" << QByteArray("[]\r\n[\r\n[S]\r\nk=v\r\n");
        QTest::newRow("utf-8 mark only") << utf8Mark << "S"
                                         << "k" << utf8Mark + "[S]\r\nk=v\r\n";
        // The lone C3 can not be decoded, yet it comes out as the same byte because its line is
        // not written. Encoding the whole text afresh would lose it.
        QTest::newRow("invalid utf-8 after mark") << utf8Mark + "[S]\r\nj=\xC3\r\nk=\xFF\xFE\r\n"
                                                  << "S"
                                                  << "k" << utf8Mark + "[S]\r\nj=\xC3\r\nk=v\r\n";
        // An odd last byte is no full UTF-16 unit. It is kept as the last byte, and text is added
        // in front of it, since adding behind it would shift all later units by one byte.
        QTest::newRow("utf-16le odd last byte")
            << utf16Mark + utf16le("[S]\r\n") + "A"
            << "S"
            << "k" << utf16Mark + utf16le("[S]\r\nk=v\r\n") + "A";
        QTest::newRow("cr only") << QByteArray("[S]\ra=1\r\r[T]\rb=2") << "T"
                                 << "c" << QByteArray("[S]\ra=1\r\r[T]\rb=2\rc=v\r");
        // The added line copies the CR of the line it follows, not the LF at the top of the file.
        QTest::newRow("mixed line ends") << QByteArray("[S]\na=1\r\nb=2\r") << "S"
                                         << "c" << QByteArray("[S]\na=1\r\nb=2\rc=v\r");
        // The added line must not end in a lone CR before the empty LF line.
        QTest::newRow("cr before an empty lf line")
            << QByteArray("[a]\rk=1\n\n[b]\rx=1\r") << "a"
            << "n" << QByteArray("[a]\rk=1\nn=v\n\n[b]\rx=1\r");
        QTest::newRow("utf-16le odd byte after an unterminated line")
            << utf16Mark + utf16le("[S]\r\nk=1") + "A"
            << "T"
            << "k" << utf16Mark + utf16le("[S]\r\nk=1\r\n[T]\r\nk=v\r\n") + "A";
        // The single byte looks like an opening bracket but is half a unit, so it must not be
        // taken as a header.
        QTest::newRow("utf-16le lone byte only")
            << utf16Mark + "["
            << "T"
            << "k" << utf16Mark + utf16le("[T]\r\nk=v\r\n") + "[";
    }
    void hostileInput() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        TestEnvironment env;
        const QString path = env.root() + "/f.ini";
        writeBytes(path, content);
        ProfileFile file(path);
        // The results are dropped on purpose. This walks through everything the parser found, so
        // broken content meets the listing and reading code before the write.
        for (const QString& name : file.ReadSections()) {
            for (const QString& k : file.ReadSection(name))
                file.ReadString(name, k, def);
        }
        file.WriteString(section, key, "v");
        QCOMPARE(readBytes(path), after);
        QCOMPARE(file.ReadString(section, key, def), QStringLiteral("v"));
    }

    // Each write refused one by one is refused as well when gathered: at the
    // write or at the commit, with the same error and nothing changed.
    void failedWrites_data() {
        QTest::addColumn<QString>("target"); // below the sandbox
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("gathered");
        const auto row = [](const char* name, const char* target, const char* key,
                            const char* value) {
            // Adds each case twice, with the suffix in the name telling the gathered run from the
            // direct one.
            for (const bool gathered : {false, true})
                QTest::addRow("%s%s", name, gathered ? ", gathered" : "")
                    << target << key << value << gathered;
        };
        row("parent is a regular file", "plain.txt/f.ini", "k", "v");
        row("missing folder", "missing/f.ini", "k", "v");
        row("target is a folder", "folder", "k", "v");
        row("link that loops", "loop.ini", "k", "v");
        // Written as it stands, this value would add a section of its own and a key in it. A line
        // end in a value or key is refused rather than stored.
        row("value with line feed", "f.ini", "k", "1\n[Evil]\nx=1");
        row("value with carriage return", "f.ini", "k", "1\rx=2");
        row("key with line feed", "f.ini", "k\nx", "1");
        // The refusal must come before the file is created, which the comparison of folder entries
        // checks.
        row("value with line break, new file", "new.ini", "k", "a\r\nb");
    }
    void failedWrites() {
        QFETCH(QString, target);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, gathered);
        TestEnvironment env;
        const QString root = env.root();
        const QByteArray old = "[S]\r\nk=old\r\n";
        writeBytes(root + "/plain.txt", "not a folder");
        writeBytes(root + "/f.ini", old);
        QVERIFY(QDir(root).mkdir("folder"));
        // The link's target is its own name, so following it never ends at a file.
        QVERIFY(QFile::link("loop.ini", root + "/loop.ini"));
        // Listed after all the targets are in place, so any later difference comes from the write
        // under test.
        const QStringList entries = entriesOf(root);

        const QString path = root + "/" + target;
        ProfileFile file(path);
        if (gathered)
            file.gatherWrites();
        try {
            file.WriteString("S", key, value);
            // Without gathering, the write above has thrown already and this line is not reached.
            // With gathering either of the two calls may throw, and both must give the same
            // message.
            file.commitWrites();
            QFAIL("the write did not fail");
        } catch (const AppError& e) {
            QCOMPARE(e.message(), "Unable to write to " + path);
        }
        QCOMPARE(entriesOf(root), entries);
        QCOMPARE(readBytes(root + "/f.ini"), old);
        QCOMPARE(readBytes(root + "/plain.txt"), QByteArray("not a folder"));
        QVERIFY(entriesOf(root + "/folder").isEmpty());
        // A refused value must not stay pending either, or reads would show something that is not
        // on disk. The other targets have no old value to ask for.
        if (target == "f.ini")
            QCOMPARE(file.ReadString("S", "k", def), QStringLiteral("old"));
    }

    // A hand-edited keymap: every byte not written survives a series of edits.
    void handEditedFileKeepsItsBytes() {
        TestEnvironment env;
        const QString data = qEnvironmentVariable("GRV_TEST_DATA") + "/profile/";
        const QString path = env.root() + "/default.kmp";
        writeBytes(path, readBytes(data + "keymap_before.kmp"));
        ProfileFile file(path);
        // É finds the section stored with é. The curly quotes are not the plain quote characters
        // that get removed, so they stay part of the value.
        QCOMPARE(file.ReadString(QStringLiteral("caf\u00C9"), "F", def),
                 QStringLiteral("\u201COrder\u201D \u20AC"));
        // The blanks before the semicolon belong to the value together with the text after it;
        // only the ends are trimmed.
        QCOMPARE(file.ReadString("Movement", "w", def), QStringLiteral("MoveForward   ; walk"));
        file.WriteString("movement", "W", "Sneak");
        file.DeleteKey("Movement", "s");
        file.WriteString("Movement", "a", "StrafeLeft");
        file.WriteString("Magic", "m", QStringLiteral("Cast \u20AC"));
        QCOMPARE(readBytes(path), readBytes(data + "keymap_after.kmp"));
        QCOMPARE(file.ReadSections(),
                 QStringList({"Movement", "Combat", QStringLiteral("Caf\u00E9"), "Magic"}));
        QCOMPARE(file.ReadSection("Combat"), QStringList({"ctrl+a", "#ctrl+b"}));
        QCOMPARE(file.ReadSection("Movement"), QStringList({"w", "shift+w", "a"}));
    }

    void writeThroughDanglingLinkCreatesTheTarget() {
        TestEnvironment env;
        const QString link = env.root() + "/link.ini";
        // The link is relative to its own folder and leads into a folder that is not there yet.
        // The first write therefore fails, as missing folders are not created on the way.
        QVERIFY(QFile::link("store/real.ini", link));
        QVERIFY_THROWS_EXCEPTION(AppError, ProfileFile(link).WriteString("S", "k", "v"));
        env.makeFolder("store");
        ProfileFile(link).WriteString("S", "k", "v");
        // A rename onto the link's own path would have put a regular file in its place. The new
        // file must appear at the target instead.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readBytes(env.root() + "/store/real.ini"), QByteArray("[S]\r\nk=v\r\n"));
    }

    // The rename must not get round a file the user may not write.
    void readOnlyFileIsNotReplaced() {
        TestEnvironment env;
        const QString path = env.root() + "/f.ini";
        writeBytes(path, "[S]\r\nk=1\r\n");
        AsPlayer player(env.root());
        // A rename needs write access to the folder and not to the file it replaces, so the file's
        // own permission has to be looked at before.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        ProfileFile file(path);
        QVERIFY_THROWS_EXCEPTION(AppError, file.WriteString("S", "k", "2"));
        QCOMPARE(readBytes(path), QByteArray("[S]\r\nk=1\r\n"));
    }

    // Nothing but a regular file is opened: a named pipe would block the open
    // until a writer came, a device could act on it.
    void specialFilesReadAsMissingAndStayAsTheyAre_data() {
        QTest::addColumn<Special>("special");
        QTest::newRow("named pipe") << Special::Fifo;
        QTest::newRow("socket") << Special::Socket;
        QTest::newRow("link to a device") << Special::DeviceLink;
    }
    void specialFilesReadAsMissingAndStayAsTheyAre() {
        QFETCH(Special, special);
        TestEnvironment env;
        const QString path = env.root() + "/special.ini";
        const QString source = env.root() + "/source.ini";
        writeBytes(source, "[S]\r\nk=1\r\n");
        switch (special) {
        case Special::Fifo:
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            break;
        case Special::Socket:
            QVERIFY(makeSocketFile(path));
            break;
        case Special::DeviceLink:
            // The link itself is harmless to lstat; what it leads to has to be judged, because
            // opening the path would open the device.
            QVERIFY(QFile::link("/dev/null", path));
            break;
        }
        const QString before = kindOf(path);
        const QStringList entries = entriesOf(env.root());

        ProfileFile file(path);
        // Returning at all is part of the check: an ordinary open of a pipe for reading waits
        // until somebody writes.
        QCOMPARE(file.ReadString("S", "k", def), def);
        QVERIFY(file.ReadSections().isEmpty());
        try {
            file.WriteString("S", "k", "v");
            QFAIL("the write did not fail");
        } catch (const AppError& e) {
            QCOMPARE(e.message(), "Unable to write to " + path);
        }
        // Deleting from something that reads as missing has nothing to do, so these two calls
        // return quietly where the write above throws.
        file.DeleteKey("S", "k");
        file.UpdateFile();
        // The helpers refuse a special file on their own, as the source of a copy and as the
        // target. In the second call the source is a regular file, so only the target can be the
        // cause.
        QVERIFY(!copyFileContents(path, env.root() + "/copy.ini"));
        QVERIFY(!copyFileContents(source, path));
        QVERIFY(!replaceFileContents(path, "new", true));

        // Same type, inode and link target as before, so the entry was not replaced by a regular
        // file. The list below also shows that the refused copy left no copy.ini behind.
        QCOMPARE(kindOf(path), before);
        QCOMPARE(entriesOf(env.root()), entries);
    }
};

// Builds a main with an event loop but no GUI, so the tests run without a display. The include
// below is needed because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestProfileFile)
#include "test_profile_file.moc"
