// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of Wine's registry files, on small files written here.
#include "player_identity.h"
#include "test_environment.h"
#include "wine_registry_file.h"

#include "services/registry_names.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks readWineRegistryString and wineRegistryText against registry text that is well formed,
// damaged, oversized or not a regular file. The usual path is to build bytes, write them as
// user.reg in a fresh TestEnvironment, ask for one value of one key, and compare the optional that
// comes back. A value that is absent, of another type or in a rejected file must come back as an
// empty optional, which is not the same as an empty string. Tables in the _data slots feed the
// slot of the same name, and the tests share no state beyond the read-only sample file.
const QString gameKey = RegistryNames::gameKey;

// What a prefix's user.reg looks like, with one of each kind of value.
QByteArray userReg() {
    // GRV_TEST_DATA must name the test data folder before the run. If it is unset the variable
    // reads as empty, and the path becomes /wine/user.reg at the root of the file system.
    return readBytes(qEnvironmentVariable("GRV_TEST_DATA") + QStringLiteral("/wine/user.reg"));
}

// The name is fixed, so a second call with the same environment writes to the same path. Callers
// make a new environment for each row.
QString writeFile(const TestEnvironment& env, const QByteArray& bytes) {
    const QString path = env.root() + QStringLiteral("/user.reg");
    writeBytes(path, bytes);
    return path;
}

// The seed fixes the sequence, so a failing run can be repeated with the same bytes.
QByteArray junk(int size, quint32 seed) {
    QRandomGenerator generator(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Many keys of ordinary size, then the game's key last: about the given size.
QByteArray largeRegistry(qsizetype size, bool withGame) {
    // The loop stops at the first key that reaches the size, so the result overshoots by less than
    // one key block of a few hundred bytes. The extra 4096 bytes reserved cover that and the
    // game's key, which avoids reallocating tens of megabytes.
    QByteArray bytes = "WINE REGISTRY Version 2\n";
    bytes.reserve(size + 4096);
    for (int key = 0; bytes.size() < size; ++key) {
        bytes += "\n[Software\\\\Vendor" + QByteArray::number(key) + "\\\\Settings] 1798128274\n";
        for (int value = 0; value < 8; ++value)
            bytes += "\"Value" + QByteArray::number(value) + "\"=\"C:\\\\Program Files\\\\x\"\n";
    }
    if (withGame)
        bytes += "\n[Software\\\\Talvenor\\\\Gravenmoor] 1\n\"Install Path\"=\"C:\\\\Late\"\n";
    return bytes;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for its namesake, so rename both together. QFETCH looks columns up by name, and its type must
// match the one given to addColumn.
class TestWineRegistry : public QObject {
    Q_OBJECT

private slots:
    void readsStringValues_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("found");
        QTest::newRow("path") << gameKey << "Install Path"
                              << "C:\\Games\\Graven moor" << true;
        // Key and value names match without regard to case, but the value itself comes back in the
        // case it was stored in.
        QTest::newRow("key and name in other case") << "SOFTWARE\\talvenor\\GRAVENMOOR"
                                                    << "install path"
                                                    << "C:\\Games\\Graven moor" << true;
        QTest::newRow("leading backslash") << "\\Software\\Talvenor\\Gravenmoor"
                                           << "Install Path"
                                           << "C:\\Games\\Graven moor" << true;
        QTest::newRow("quotes and backslash") << gameKey << "Quoted"
                                              << "say \"hi\" \\ back" << true;
        QTest::newRow("line break and tab") << gameKey << "Lines"
                                            << "one\ntwo\tthree" << true;
        QTest::newRow("hex code units")
            << gameKey << "Accents" << QStringLiteral("Jürgen ☺") << true;
        // The a after the last ü is itself a hex digit, so an escape cut short there would be
        // ambiguous: \xfca reads as one code unit, not as ü and a.
        QTest::newRow("as few hex digits as Wine needs")
            << gameKey << "Short hex" << QStringLiteral("Jürgen üa") << true;
        // An escape takes no more than four hex digits. The closing A could pass for a fifth, but
        // must stay text.
        QTest::newRow("four hex digits at most")
            << gameKey << "Four digits at most" << QStringLiteral("étéA") << true;
        // U+1F3AE does not fit in one UTF-16 code unit. It is stored as the pair D83C DFAE, and
        // both halves must survive to give one character.
        QTest::newRow("surrogate pair") << gameKey << "Pair" << QStringLiteral("🎮") << true;
        QTest::newRow("octal, cut at the NUL") << gameKey << "Octal"
                                               << "aAb" << true;
        QTest::newRow("raw UTF-8") << gameKey << "Raw UTF-8" << QStringLiteral("Später") << true;
        // A player's folder may be named in any script, and Wine writes it in
        // each of its string forms.
        const QString anyScript = QStringLiteral("C:\\Игры\\游戏\\🎮");
        QTest::newRow("any script: escapes") << gameKey << "Any script" << anyScript << true;
        QTest::newRow("any script: str(2)") << gameKey << "Any script, str(2)" << anyScript << true;
        QTest::newRow("any script: hex(1)") << gameKey << "Any script, hex(1)" << anyScript << true;
        QTest::newRow("any script: hex(2)") << gameKey << "Any script, hex(2)" << anyScript << true;
        // Case folding has to reach past ASCII: a comparison that folds only A to Z would not find
        // this key.
        QTest::newRow("any script: a key, in other case")
            << QStringLiteral("software\\talvenor\\ИГРЫ") << "Install Path"
            << QStringLiteral("C:\\Игры") << true;
        QTest::newRow("str(2)") << gameKey << "Expand"
                                << "%ProgramFiles%\\Gravenmoor" << true;
        // An empty name asks for the key's unnamed value; it does not mean that any value will do.
        QTest::newRow("unnamed value") << gameKey << ""
                                       << "the unnamed value" << true;
        QTest::newRow("hex(1): without the final NUL") << gameKey << "Unterminated"
                                                       << "C:\\Games" << true;
        QTest::newRow("hex(2): over two lines") << gameKey << "Wrapped"
                                                << "%ProgramFiles%\\GM" << true;
        QTest::newRow("padded with NULs") << gameKey << "Padded"
                                          << "C:\\Games\\Gravenmoor" << true;
        QTest::newRow("hex(1): cut at the first NUL") << gameKey << "Hex padded"
                                                      << "A" << true;
        QTest::newRow("hex(1): not hex") << gameKey << "Bad hex"
                                         << "" << false;
        QTest::newRow("blanks before and round =") << gameKey << "Spaced"
                                                   << "C:\\Spaced" << true;
        // Where an entry is repeated, the last one decides. The rows below carry this across a key
        // that appears twice: values from both places count, and a later dword hides an earlier
        // string instead of letting it show through.
        QTest::newRow("repeated value: the last") << gameKey << "Twice"
                                                  << "third" << true;
        QTest::newRow("repeated key: both seen") << gameKey << "Again"
                                                 << "from the second" << true;
        QTest::newRow("repeated key: a later dword") << gameKey << "Changed type"
                                                     << "" << false;
        QTest::newRow("str(7) is not a string") << gameKey << "Multi"
                                                << "" << false;
        QTest::newRow("dword is not a string") << gameKey << "Number"
                                               << "" << false;
        QTest::newRow("hex is not a string") << gameKey << "Blob"
                                             << "" << false;
        // A lookup does not descend into subkeys. The row named subkey asks for this same value
        // under its own key and finds it, so the miss here is down to the key and not to the
        // value.
        QTest::newRow("value of a subkey") << gameKey << "Only Below"
                                           << "" << false;
        QTest::newRow("value of another key") << gameKey << "Only Elsewhere"
                                              << "" << false;
        QTest::newRow("subkey") << gameKey + "\\Sub"
                                << "Only Below"
                                << "C:\\Sub" << true;
        QTest::newRow("parent is not the key") << "Software\\Talvenor"
                                               << "Install Path"
                                               << "" << false;
        QTest::newRow("missing key") << "Software\\Nobody"
                                     << "Install Path"
                                     << "" << false;
    }

    void readsStringValues() {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QFETCH(bool, found);
        TestEnvironment env;
        const QString path = writeFile(env, userReg());
        const std::optional<QString> value = readWineRegistryString(path, key, name);
        QCOMPARE(value.has_value(), found);
        if (found)
            QCOMPARE(*value, expected);
        // Reading must leave the file as it was, byte for byte.
        QCOMPARE(readBytes(path), userReg());
    }

    // The end column is the position just past the closing character: for abc" rest the quote is
    // at index 3, so end is 4. Rows that are not complete carry an empty text and 0 as fillers,
    // which are not compared.
    void escapes_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("end");
        // The explicit QByteArray matters, because Qt Test stores a bare string literal as a
        // QString, which would not match the column's type.
        QTest::newRow("plain") << QByteArray("abc\" rest") << "abc" << true << 4;
        QTest::newRow("escaped quote") << QByteArray("a\\\"b\"") << "a\"b" << true << 5;
        QTest::newRow("\\x then a non-digit") << QByteArray("\\x41g\"") << "Ag" << true << 6;
        // With no digit after it, \x is treated like any unknown escape: the backslash goes and
        // the letter stays, which gives xg.
        QTest::newRow("\\x without digits") << QByteArray("\\xg\"") << "xg" << true << 4;
        QTest::newRow("unknown escape") << QByteArray("\\q\\[\"") << "q[" << true << 5;
        QTest::newRow("carriage return, escape") << QByteArray("\\r\\e\"") << "\r\x1b" << true << 5;
        QTest::newRow("unterminated") << QByteArray("C:\\\\Gam") << "" << false << 0;
        QTest::newRow("ends in a backslash") << QByteArray("abc\\") << "" << false << 0;
        QTest::newRow("escaped close is text") << QByteArray("a\\]b] 1") << "a]b" << true << 5;
    }

    void escapes() {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        QFETCH(bool, complete);
        QFETCH(int, end);
        // Key headers end in ] and quoted strings in a double quote. Only the last row contains a
        // ], so a new quoted row with that character in it would be decoded with the wrong close.
        const char close = text.contains(']') ? ']' : '"';
        qsizetype position = 0;
        const std::optional<QString> decoded = wineRegistryText(text, position, close);
        // Compared first because QCOMPARE leaves the function on failure, so the optional is
        // dereferenced below only when it holds a value.
        QCOMPARE(decoded.has_value(), complete);
        if (complete) {
            QCOMPARE(*decoded, expected);
            QCOMPARE(position, qsizetype(end));
        }
    }

    void hostileFilesReadAsMissing_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray head =
            "WINE REGISTRY Version 2\n\n[Software\\\\Talvenor\\\\Gravenmoor] 1\n";
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("first line only") << QByteArray("WINE REGISTRY Version 2\n");
        // Everything after the first line is intact, so the game's value is there to be found. The
        // result is missing only because the file does not open with the expected line; the next
        // row does the same with a changed version number.
        QTest::newRow("no first line") << userReg().mid(userReg().indexOf('\n') + 1);
        QTest::newRow("another version") << userReg().replace("Version 2", "Version 1");
        QTest::newRow("truncated in the value") << head + "\"Install Path\"=\"C:\\\\Gam";
        QTest::newRow("truncated in the name") << head + "\"Install Pa";
        QTest::newRow("truncated in the header")
            << QByteArray("WINE REGISTRY Version 2\n\n[Software\\\\Talvenor\\\\Grav");
        QTest::newRow("header without ]")
            << QByteArray("WINE REGISTRY Version 2\n[Software\\\\Talvenor\\\\Gravenmoor\n"
                          "\"Install Path\"=\"C:\\\\x\"\n");
        QTest::newRow("binary junk") << "WINE REGISTRY Version 2\n" + junk(256 * 1024, 12);
        // The NUL is added as a single char because a QByteArray built from a literal ends at the
        // first NUL, which would drop the rest of the file.
        QTest::newRow("junk with a NUL in the header")
            << QByteArray("WINE REGISTRY Version 2\n[Software\\\\Talvenor") + '\0' +
                   QByteArray("\\\\Gravenmoor] 1\n\"Install Path\"=\"C:\\\\x\"\n");
        // The first line takes 24 bytes and the blank line one more, so mid(25) starts at the [ of
        // the game's key header.
        QTest::newRow("a line of 32 MiB before the key")
            << "WINE REGISTRY Version 2\n[" + QByteArray(32 << 20, 'x') + "\n" + head.mid(25);
        // 40 MiB is within the size the reader accepts, as largeFileIsReadToTheEnd shows, so this
        // file is missing the key and not refused for its size.
        QTest::newRow("large, without the key") << largeRegistry(40 << 20, false);
    }

    void hostileFilesReadAsMissing() {
        QFETCH(QByteArray, bytes);
        TestEnvironment env;
        const QString path = writeFile(env, bytes);
        // The expected value is an optional with nothing in it. An empty string would fail here,
        // since callers must be able to tell a missing value from one that is set but empty.
        QCOMPARE(readWineRegistryString(path, gameKey, QStringLiteral("Install Path")),
                 std::optional<QString>());
    }

    // A string longer than a Windows path can be is no path, in either form.
    void pathLengthBound_data() {
        QTest::addColumn<bool>("hex");
        QTest::addColumn<int>("length");
        for (const bool hex : {false, true}) {
            const char* form = hex ? "hex(1)" : "plain";
            QTest::addRow("%s, 32,767 characters: read", form) << hex << 32767;
            QTest::addRow("%s, 32,768 characters: missing", form) << hex << 32768;
        }
    }

    void pathLengthBound() {
        QFETCH(bool, hex);
        QFETCH(int, length);
        QString path = QStringLiteral("C:");
        // Grows the path two characters at a time from C: without passing the length. For 32,767
        // it stops at 32,766 and the b below fills the odd place; for 32,768 it lands exactly and
        // no b is added.
        while (path.size() + 2 <= length)
            path += QStringLiteral("\\a");
        if (path.size() < length)
            path += 'b';
        QCOMPARE(path.size(), length);
        QByteArray value;
        if (hex) {
            value = "hex(1):";
            // Writes each UTF-16 code unit low byte first, so C becomes 43,00, and then continues
            // on a new line. The added NUL ends the string as stored and does not count towards
            // the length. At ten bytes a character the value fills about 320 KiB, so the bound has
            // to apply to decoded characters, not to bytes in the file.
            for (const QChar c : path + QChar(0))
                value += QByteArray::number(c.unicode() & 0xff, 16).rightJustified(2, '0') + ',' +
                         QByteArray::number(c.unicode() >> 8, 16).rightJustified(2, '0') +
                         ",\\\n  ";
            // Removes the separator after the last unit: comma, backslash, line break and two
            // spaces. Left in place, it would continue the value onto the next line. Change the
            // count if the separator changes.
            value.chop(5);
        } else {
            // A backslash starts an escape in the quoted form, so each one is doubled and the text
            // in the file is longer than the path it stands for.
            value = '"' + path.toUtf8().replace("\\", "\\\\") + '"';
        }
        TestEnvironment env;
        const QString file = writeFile(
            env, "WINE REGISTRY Version 2\n[Software\\\\Talvenor\\\\Gravenmoor] 1\n\"Install "
                 "Path\"=" +
                     value + "\n");
        const std::optional<QString> read =
            readWineRegistryString(file, gameKey, QStringLiteral("Install Path"));
        QCOMPARE(read, length <= 32767 ? std::optional<QString>(path) : std::nullopt);
    }

    // A file larger than any prefix's own is passed over unread, however
    // little of it is on disk; one at the bound is read.
    void fileSizeBound_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the bound") << qint64(registryFileLimit) << true;
        QTest::newRow("a byte over") << qint64(registryFileLimit + 1) << false;
        // The shift is done in qint64 because 20 GiB does not fit in an int.
        QTest::newRow("20 GiB, sparse") << (qint64(20) << 30) << false;
    }

    void fileSizeBound() {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        TestEnvironment env;
        const QString path = writeFile(env, "WINE REGISTRY Version 2\n[Software\\\\Talvenor\\\\"
                                            "Gravenmoor] 1\n\"Install Path\"=\"C:\\\\GM\"\n");
        // Truncating to a larger size extends the file with zero bytes that need not take up disk
        // space. At the bound, the reader therefore has to find the value ahead of a long run of
        // NULs.
        QVERIFY(truncate(QFile::encodeName(path).constData(), size) == 0);
        bool tooLarge = false;
        QCOMPARE(readWineRegistryString(path, {gameKey}, QStringLiteral("Install Path"), &tooLarge),
                 read ? std::optional<QString>(QStringLiteral("C:\\GM")) : std::nullopt);
        // The flag tells a file refused for its size from one that was read without finding the
        // value; both return an empty optional.
        QCOMPARE(tooLarge, !read);
    }

    void largeFileIsReadToTheEnd() {
        TestEnvironment env;
        // The game's key is the last thing in the file, so a reader that stops early or reads only
        // a first part would miss it.
        const QString path = writeFile(env, largeRegistry(40 << 20, true));
        QCOMPARE(readWineRegistryString(path, gameKey, QStringLiteral("Install Path")),
                 std::optional<QString>(QStringLiteral("C:\\Late")));
    }

    void crLfLineEndsAreRead() {
        TestEnvironment env;
        // The first line gains a carriage return too, so the version check has to accept it as
        // well as the key and value lines.
        const QString path = writeFile(env, userReg().replace("\n", "\r\n"));
        QCOMPARE(readWineRegistryString(path, gameKey, QStringLiteral("Install Path")),
                 std::optional<QString>(QStringLiteral("C:\\Games\\Graven moor")));
    }

    void onlyRegularFilesAreRead_data() {
        QTest::addColumn<QString>("shape");
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("device") << "device";
        QTest::newRow("unreadable") << "unreadable";
    }

    void onlyRegularFilesAreRead() {
        QFETCH(QString, shape);
        TestEnvironment env;
        // The missing row matches none of the branches below, so nothing is created at this path.
        QString path = env.root() + QStringLiteral("/user.reg");
        if (shape == "folder")
            env.makeFolder(QStringLiteral("user.reg"));
        else if (shape == "fifo")
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        else if (shape == "device")
            path = QStringLiteral("/dev/zero");
        else if (shape == "unreadable")
            writeBytes(path, userReg());
        AsPlayer player(env.root());
        // Mode 0 keeps out only a reader that is not root, since root passes over permission bits.
        // The contents are valid, so a value coming back would mean the file had been opened.
        if (shape == "unreadable")
            QVERIFY(chmod(QFile::encodeName(path).constData(), 0) == 0);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(readWineRegistryString(path, gameKey, QStringLiteral("Install Path")),
                 std::optional<QString>());
        QVERIFY(timer.elapsed() < 2000); // a pipe with no writer never blocks the read
    }
};

// The reader needs no display, so a main without a GUI application lets the tests run on a
// headless machine. The moc file has to be included below because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestWineRegistry)
#include "test_wine_registry.moc"
