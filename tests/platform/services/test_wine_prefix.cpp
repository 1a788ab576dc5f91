// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the game's Wine prefix, and the services reading the game through it,
// on prefixes laid out here.
#include "fake_services.h"
#include "finder_runs.h"
#include "manager_files.h"
#include "test_environment.h"

#include "services/command_line.h"
#include "services/game_search.h"
#include "services/paths.h"
#include "services/registry.h"
#include "services/registry_names.h"
#include "services/wine_prefix.h"

#include <cstring>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Lays out Wine prefixes in a sandboxed home and checks which of them the search picks, what
// counts as a prefix, and how settings and folders are read through the one found. makePrefix and
// userReg write the registry files, placeOf says where each kind of prefix lies, and setChanged
// gives them their ages. The service tests finish their files first, then call warmFinderCache,
// and only then create FakeServices. The tests for YAML and for Steam's library list work on bytes
// alone.
const QString gameKey = RegistryNames::gameKey;

// Wine's registry files double each backslash, and the caller passes installPath already in that
// form. C++ doubles them once more: C:\\\\Games in a literal is C:\\Games in the file and C:\Games
// as the value.
QByteArray userReg(const QByteArray& installPath, const QByteArray& more = {}) {
    QByteArray bytes = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\n\n"
                       "[Software\\\\Wine] 1798128274\n\"Version\"=\"8.0\"\n";
    // Null leaves the game's key out altogether, while an empty array would still write the key,
    // with an empty value.
    if (!installPath.isNull())
        bytes += "\n[Software\\\\Talvenor\\\\Gravenmoor] 1798128274\n\"Install Path\"=\"" +
                 installPath + "\"\n";
    return bytes + more;
}

// A prefix as wineboot leaves it, as far as the search and the mapping look:
// system.reg, user.reg (with the game's key when installPath is not null, and
// the folder it names on C:, as written, unless told not to), drive_c/windows
// and the c: drive.
QString makePrefix(const QString& folder, const QByteArray& installPath = {},
                   bool makeGameFolder = true) {
    QDir().mkpath(folder + "/drive_c/windows");
    // The prefix tested for is four characters, C: and two backslashes, and mid(4) cuts off just
    // these. From C:\\Games\\lutris in the file's form comes the folder drive_c/Games/lutris.
    if (makeGameFolder && installPath.startsWith("C:\\\\"))
        QDir().mkpath(folder + "/drive_c/" +
                      QString::fromUtf8(installPath.mid(4)).replace("\\\\", "/"));
    QDir().mkpath(folder + "/dosdevices");
    QFile::link(QStringLiteral("../drive_c"), folder + "/dosdevices/c:");
    writeBytes(folder + "/system.reg", "WINE REGISTRY Version 2\n");
    writeBytes(folder + "/user.reg", userReg(installPath));
    return folder;
}

// A value in KiB of /proc/self/status, read without the allocations of Qt's files.
qint64 statusKib(const char* field) {
    char text[4096];
    const int fd = open("/proc/self/status", O_RDONLY);
    // Reads one byte less than the buffer holds, leaving room for the zero that strstr needs at
    // the end.
    const ssize_t n = fd >= 0 ? read(fd, text, sizeof text - 1) : -1;
    if (fd >= 0)
        close(fd);
    if (n <= 0)
        return -1;
    text[n] = 0;
    const char* at = strstr(text, field);
    // atoll skips the blanks after the field's name and stops before the unit. A field that is not
    // there gives -1, as a failed read does.
    return at ? atoll(at + strlen(field)) : -1;
}

// Sets the access and modification times of user.reg into the past, so that prefixes written
// within moments of each other get a definite order. A failing QVERIFY returns only from this
// helper: the test is marked as failed but runs on.
void setChanged(const QString& prefix, qint64 secondsAgo) {
    const QByteArray path = QFile::encodeName(prefix + "/user.reg");
    const timespec when{time(nullptr) - secondsAgo, 0};
    const timespec times[2] = {when, when};
    QVERIFY(utimensat(AT_FDCWD, path.constData(), times, 0) == 0);
}

// Every place the search looks, by the name the rows use.
QString placeOf(const TestEnvironment& env, const QString& name) {
    // HOME is read on every call and not kept, because each row runs in a sandbox of its own.
    const QString home = qEnvironmentVariable("HOME");
    const QMap<QString, QString> places = {
        {"chosen", env.root() + "/my prefixes/grv"},
        {"environment", env.root() + "/env-prefix"},
        {"dot-wine", home + "/.wine"},
        {"lutris", home + "/Games/gravenmoor"},
        {"bottles", env.dataHome() + "/bottles/bottles/Gravenmoor"},
        {"heroic", home + "/Games/Heroic/Prefixes/Gravenmoor"},
        {"heroic default", home + "/Games/Heroic/Prefixes/default/Gravenmoor"},
        {"steam", env.dataHome() + "/Steam/steamapps/compatdata/2460/pfx"},
        {"steam library", env.root() + "/Second Library/steamapps/compatdata/2461/pfx"},
    };
    // An unknown name gives an empty string. The row in which no prefix holds the game relies on
    // this: its expected name is empty, and so is the expected prefix.
    return places.value(name);
}

} // namespace

class TestWinePrefix : public QObject {
    Q_OBJECT

private slots:
    // The order under test is the chosen prefix, the environment's, ~/.wine, and then the
    // managers' prefixes from newest to oldest. A place without the game's key is passed over,
    // however early or new it is.
    void searchOrder_data() {
        QTest::addColumn<QStringList>("holding"); // prefixes with the game's key
        QTest::addColumn<QStringList>("without"); // prefixes without it
        // May name only places that the row also lists in holding or without, as setChanged needs
        // their user.reg to be there.
        QTest::addColumn<QStringList>("byAge");   // managed prefixes, newest first
        QTest::addColumn<QString>("found");
        const QStringList managers = {"lutris",         "bottles", "heroic",
                                      "heroic default", "steam",   "steam library"};
        QTest::newRow("chosen first")
            << (QStringList{"chosen", "environment", "dot-wine"} + managers) << QStringList()
            << managers << "chosen";
        QTest::newRow("chosen without the game")
            << (QStringList{"environment", "dot-wine"} + managers) << QStringList{"chosen"}
            << managers << "environment";
        QTest::newRow("then ~/.wine")
            << (QStringList{"dot-wine"} + managers) << QStringList{"chosen", "environment"}
            << managers << "dot-wine";
        QTest::newRow("managers: the newest")
            << managers << QStringList{"dot-wine"}
            << QStringList{"heroic",  "steam",          "lutris",
                           "bottles", "heroic default", "steam library"}
            << "heroic";
        // Steam's prefix is the newest at 100 seconds but lacks the key. Of the two that hold the
        // game, bottles at 200 seconds beats lutris at 300.
        QTest::newRow("newest without the game is passed over")
            << QStringList{"lutris", "bottles"} << QStringList{"steam"}
            << QStringList{"steam", "bottles", "lutris"} << "bottles";
        QTest::newRow("each manager alone: bottles")
            << QStringList{"bottles"} << QStringList() << QStringList{"bottles"} << "bottles";
        QTest::newRow("each manager alone: Heroic default")
            << QStringList{"heroic default"} << QStringList() << QStringList{"heroic default"}
            << "heroic default";
        QTest::newRow("each manager alone: Steam")
            << QStringList{"steam"} << QStringList() << QStringList{"steam"} << "steam";
        // This prefix lies outside the main Steam folder, in a library that libraryfolders.vdf
        // alone names, so it is found only when that file is read.
        QTest::newRow("a library libraryfolders.vdf lists")
            << QStringList{"steam library"} << QStringList{"steam"}
            << QStringList{"steam", "steam library"} << "steam library";
        QTest::newRow("none holds the game")
            << QStringList() << (QStringList{"chosen", "environment", "dot-wine"} + managers)
            << managers << "";
    }

    void searchOrder() {
        QFETCH(QStringList, holding);
        QFETCH(QStringList, without);
        QFETCH(QStringList, byAge);
        QFETCH(QString, found);
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        for (const QString& name : holding)
            makePrefix(placeOf(env, name), "C:\\\\Games\\\\" + name.toUtf8());
        for (const QString& name : without)
            makePrefix(placeOf(env, name));
        // Ages go up in steps of 100 seconds along the list: the first prefix is 100 seconds old,
        // the second 200 and the sixth 600.
        for (qsizetype age = 0; age < byAge.size(); ++age)
            setChanged(placeOf(env, byAge[age]), 100 + 100 * age);
        // The second library is listed by ~/.steam/steam, a link to the first.
        const QString steam = env.dataHome() + "/Steam";
        // Rows without a Steam prefix have no Steam folder yet, and both the link and the library
        // list below need it.
        QDir().mkpath(steam + "/steamapps");
        QDir().mkpath(home + "/.steam");
        QFile::link(steam, home + "/.steam/steam");
        writeBytes(steam + "/steamapps/libraryfolders.vdf",
                   "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.toUtf8() +
                       "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + env.root().toUtf8() +
                       "/Second Library\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"2461\"\t\t\"0\"\n\t\t}"
                       "\n\t}\n}\n");

        // The chosen and the environment's paths are passed even in rows that put nothing there,
        // so the search also meets places that do not exist.
        const PrefixPlaces places{placeOf(env, "chosen"), placeOf(env, "environment"), home};
        QCOMPARE(finderPrefix(places), placeOf(env, found));
    }

    void chosenPrefixMayStartAtHome() {
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        makePrefix(home + "/wine/grv", "C:\\\\Games");
        // This prefix holds the game as well, so a leading ~ that was not expanded would show up
        // as ~/.wine in the result.
        makePrefix(home + "/.wine", "C:\\\\Other");
        QCOMPARE(finderPrefix({"~/wine/grv", {}, home}), home + "/wine/grv");
    }

    // The reader has to cope with a comment, a key in capitals, escaped quotes and a file that
    // breaks off. A path key counts at any depth, which is why "not a library" is in the result,
    // while the last one has no value and adds nothing.
    void steamLibrariesFromVdf() {
        const QByteArray vdf = "// written by hand\n\"libraryfolders\"\n{\n"
                               "\"contentstatsid\" \"-1\"\n"
                               "\"0\" { \"path\" \"/home/me/.local/share/Steam\" "
                               "\"label\" \"\" }\n"
                               "\"1\" { \"PATH\" \"/mnt/games/Steam \\\"Lib\\\"\" "
                               "\"apps\" { \"path\" \"not a library\" } }\n"
                               "\"2\" { \"path\"";
        QCOMPARE(steamLibraries(vdf), (QStringList{"/home/me/.local/share/Steam",
                                                   "/mnt/games/Steam \"Lib\"", "not a library"}));
        // Ten bytes, with the length given because the first is zero. A path key followed by a
        // closing brace has no value and so names no library.
        QCOMPARE(steamLibraries(QByteArray("\0\xff{\"path\"}", 10)), QStringList());
    }

    // What makes a prefix: the search finds the game in a folder exactly
    // when a program there starts through Wine in it, and the keymap line
    // and the starter (both winePrefixOf) see the same prefix.
    void onePrefixNotion_data() {
        // A name ending in a slash is made as a folder, and -drive_c means that the prefix gets no
        // drive_c.
        QTest::addColumn<QStringList>("entries"); // of the folder, beside drive_c/Games/GM
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<QString>("gameFolder"); // below the folder, when a prefix
        const QString inDriveC = "drive_c/Games/GM";
        // The rows add up to one rule: a prefix needs drive_c and at least one of user.reg and
        // system.reg as a regular file. The dosdevices folder is not required.
        QTest::newRow("user.reg and system.reg")
            << QStringList{"user.reg", "system.reg", "dosdevices/c:"} << true << inDriveC;
        QTest::newRow("user.reg alone")
            << QStringList{"user.reg", "dosdevices/c:"} << true << inDriveC;
        QTest::newRow("system.reg alone")
            << QStringList{"system.reg", "dosdevices/c:"} << true << inDriveC;
        QTest::newRow("no dosdevices: C: is drive_c")
            << QStringList{"user.reg"} << true << inDriveC;
        QTest::newRow("no drive_c")
            << QStringList{"user.reg", "system.reg", "dosdevices/c:", "-drive_c"} << false << "";
        QTest::newRow("user.reg a folder, no system.reg")
            << QStringList{"user.reg/", "dosdevices/c:"} << false << "";
        QTest::newRow("no registry file") << QStringList{"dosdevices/c:"} << false << "";
    }

    void onePrefixNotion() {
        QFETCH(QStringList, entries);
        QFETCH(bool, prefix);
        QFETCH(QString, gameFolder);
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        const QString folder = home + "/.wine";
        // Without drive_c the game lies in a folder the c: link names all the same.
        const QString drive = entries.contains("-drive_c") ? "C drive" : "drive_c";
        const QString game = folder + '/' + drive + "/Games/GM";
        writeBytes(game + "/gm.exe", "MZ");
        const QByteArray registry = userReg("C:\\\\Games\\\\GM");
        if (entries.contains("user.reg"))
            writeBytes(folder + "/user.reg", registry);
        if (entries.contains("user.reg/"))
            QVERIFY(QDir().mkpath(folder + "/user.reg"));
        // Beside a user.reg this file stays without the game's key; alone it carries the key, so
        // the search has to read it there.
        if (entries.contains("system.reg"))
            writeBytes(folder + "/system.reg",
                       entries.contains("user.reg") ? userReg({}) : registry);
        if (entries.contains("dosdevices/c:")) {
            QVERIFY(QDir().mkpath(folder + "/dosdevices"));
            QVERIFY(QFile::link("../" + drive, folder + "/dosdevices/c:"));
        }
        const QString bin = env.makeFolder(QStringLiteral("bin"));
        writeBytes(bin + "/wine", "#!/bin/false\n");
        QVERIFY(chmod(QFile::encodeName(bin + "/wine").constData(), 0755) == 0);
        const QByteArray path = qgetenv("PATH");
        // PATH holds nothing but the sandbox's folder while programStartFor runs, so a Wine
        // installed on the machine plays no part. The old value is put back at once, before any
        // check could leave the test early.
        qputenv("PATH", QFile::encodeName(bin));
        const CommandStart start = programStartFor(game + "/gm.exe");
        qputenv("PATH", path);

        const GameSearch search = finderSearch({QString(), QString(), home});
        // The path lookup, the prepared start and the search must agree on each folder, so a
        // change to the rule in one of them alone fails here.
        QCOMPARE(winePrefixOf(game + "/gm.exe"), prefix ? folder : QString());
        QCOMPARE(start.winePrefix, prefix ? folder : QString());
        QCOMPARE(search.installs.size(), prefix ? 1 : 0);
        if (prefix) {
            QCOMPARE(search.installs[0].prefix, folder);
            QCOMPARE(search.installs[0].gameFolder, folder + '/' + gameFolder);
        } else {
            // A folder that is turned down is still reported, and exactly once.
            QCOMPARE(search.report.filter("Wine " + folder + ": not a Wine prefix").size(), 1);
        }
    }

    // The prefix: of a Lutris game config and Bottles' custom_bottles_path,
    // as YAML has them.
    void managersYaml_data() {
        QTest::addColumn<QByteArray>("yml");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("custom");
        QTest::newRow("block style") << QByteArray("game:\n  exe: gm.exe\n  prefix: /p/gm\n"
                                                   "custom_bottles_path: /b\n")
                                     << "/p/gm"
                                     << "/b";
        QTest::newRow("flow style") << QByteArray("{game: {prefix: '/p/gm'}, custom_bottles_path: "
                                                  "\"/b\"}")
                                    << "/p/gm"
                                    << "/b";
        QTest::newRow("any script")
            << QByteArray("game:\n  prefix: /Игры/游戏/🎮\n") << "/Игры/游戏/🎮"
            << "";
        QTest::newRow("a key given twice: the last")
            << QByteArray("game:\n  prefix: /first\ngame:\n  prefix: /second\n") << "/second"
            << "";
        // Unquoted, ~ and null are both YAML's null and count as no value. The next row shows that
        // a quoted ~ is ordinary text.
        QTest::newRow("null forms")
            << QByteArray("game:\n  prefix: ~\ncustom_bottles_path: null\n") << ""
            << "";
        QTest::newRow("quoted ~ is text") << QByteArray("game: {prefix: \"~\"}\n") << "~"
                                          << "";
        // Only a prefix directly below a top-level game counts. Here one lies too deep under other
        // and one too deep under game, so neither is taken.
        QTest::newRow("nested deeper, not the key")
            << QByteArray("other:\n  game:\n    prefix: /no\ngame:\n  sub: {prefix: /no}\n") << ""
            << "";
        // YAML allows a list as a key. It has to be skipped together with its value, or /no would
        // be taken for the prefix.
        QTest::newRow("a key that is a collection")
            << QByteArray("game:\n  ? [prefix]\n  : /no\n") << ""
            << "";
        QTest::newRow("prefix a list") << QByteArray("game:\n  prefix: [/a]\n") << ""
                                       << "";
        QTest::newRow("second document not read")
            << QByteArray("game: {exe: x}\n---\ngame: {prefix: /no}\n") << ""
            << "";
        // An error anywhere in the document discards what came before it: /p is read ahead of the
        // unclosed bracket and still not returned.
        QTest::newRow("malformed after the key")
            << QByteArray("game:\n  prefix: /p\n  bad: [\n") << ""
            << "";
        // A hundred thousand open brackets have to end in an empty result and must not exhaust the
        // stack.
        QTest::newRow("nesting past the depth") << QByteArray(100000, '[') << ""
                                                << "";
        // 1 MiB of 520,000 scalars, the key after them all.
        QByteArray many = "junk: [";
        // Each round adds two bytes and one scalar, so 1,040,000 bytes make about 520,000 scalars
        // and still leave room below 1 MiB (1,048,576 bytes) for the key.
        while (many.size() < 1040000)
            many += "a,";
        QTest::newRow("520,000 scalars before the key")
            << QByteArray(many + "a]\ngame:\n  prefix: /late\n") << "/late"
            << "";
    }

    void managersYaml() {
        QFETCH(QByteArray, yml);
        QFETCH(QString, prefix);
        QFETCH(QString, custom);
        // Both readers get the same bytes, so a row also shows that each ignores the other's key.
        QCOMPARE(lutrisGamePrefix(yml), prefix);
        QCOMPARE(bottlesCustomPath(yml), custom);
    }

    // Reading a YAML file of 1 MiB (as much as is read) holds a few MB
    // whatever it holds: a tree of its 520,000 scalars would take hundreds.
    void yamlReaderMemoryIsFlat() {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the address sanitizer's allocator keeps freed memory: no peak to measure");
#endif
        QByteArray many = "junk: [";
        // Stops within two bytes of the mark 32 bytes short of 1 MiB. The 25 bytes appended next
        // then still fit, which the check against managerFileLimit confirms.
        while (many.size() < (1 << 20) - 32)
            many += "a,";
        many += "a]\ngame: {prefix: /late}\n";
        QVERIFY(many.size() <= managerFileLimit);
        // A child process lets the peak be reset and read around this single call, away from what
        // earlier tests used. Its result comes back as the exit status.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The peak from here on: the parent's pages are not counted.
            const int clear = open("/proc/self/clear_refs", O_WRONLY);
            // On Linux, writing 5 to clear_refs sets the peak VmHWM back to the memory resident
            // now. Without that the peak could be an older, higher one, and the growth would read
            // as zero.
            const bool reset = clear >= 0 && write(clear, "5", 1) == 1;
            const qint64 before = statusKib("VmHWM:");
            const bool found = lutrisGamePrefix(many) == QLatin1String("/late");
            const qint64 grown = statusKib("VmHWM:") - before;
            // An exit status carries eight bits, so the growth is turned from KiB to MiB and
            // capped at 254, leaving 255 for a failed measurement. A growth of 5,000 KiB exits
            // with 4. _exit skips the exit handlers the child inherited from the test process.
            _exit(!reset || !found ? 255 : int(qMin<qint64>(grown >> 10, 254)));
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // A child killed by a signal has no exit status to read, so that case must fail first.
        QVERIFY(WIFEXITED(status));
        QVERIFY2(WEXITSTATUS(status) != 255, "no peak to measure, or the prefix not read");
        QVERIFY2(WEXITSTATUS(status) < 64,
                 qPrintable(QString::number(WEXITSTATUS(status)) + " MiB"));
    }

    void prefixOfAProgram_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("deep inside") << "pfx/drive_c/Games/Graven moor/gm.exe"
                                     << "pfx";
        // The search goes upwards from the program and takes the nearest prefix: inner is met
        // before pfx, though the file lies below both.
        QTest::newRow("prefix inside a prefix's drive") << "pfx/drive_c/inner/drive_c/gm.exe"
                                                        << "pfx/drive_c/inner";
        QTest::newRow("not below a prefix") << "Games/gm.exe"
                                            << "";
        // The folder half has a drive_c but no user.reg or system.reg, so it does not count.
        QTest::newRow("drive_c without registry files") << "half/drive_c/gm.exe"
                                                        << "";
    }

    void prefixOfAProgram() {
        QFETCH(QString, path);
        QFETCH(QString, prefix);
        TestEnvironment env;
        makePrefix(env.root() + "/pfx");
        makePrefix(env.root() + "/pfx/drive_c/inner");
        env.makeFolder("half/drive_c");
        QCOMPARE(winePrefixOf(env.root() + '/' + path),
                 prefix.isEmpty() ? QString() : env.root() + '/' + prefix);
    }

    void servicesReadTheGameInThePrefix() {
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        // With false the folder is not made under the registry's spelling. It is laid out below as
        // Games/Graven moor, so getting that path back proves that the name was looked up on disk.
        const QString prefix = makePrefix(home + "/.wine", "C:\\\\GAMES\\\\Graven Moor", false);
        // Replaces the user.reg that makePrefix wrote with one that also holds a launcher setting
        // and a Startup folder.
        writeBytes(prefix + "/user.reg",
                   userReg("C:\\\\GAMES\\\\Graven Moor",
                           "\n[GRVLaunch\\\\Settings] 1\n\"Grvfolder\"=\"c:\\\\games\\\\graven "
                           "moor\"\n\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\"
                           "Explorer\\\\Shell Folders] 1\n\"Startup\"=\"C:\\\\users\\\\me\"\n"));
        const QString game = env.makeFolder("home/.wine/drive_c/Games/Graven moor");
        const QByteArray userRegBefore = readBytes(prefix + "/user.reg");

        warmFinderCache();
        FakeServices services;
        QCOMPARE(services.readRegistryString(gameKey, "Install Path"), game);
        QCOMPARE(services.windowsDirectory(), prefix + "/drive_c/windows");
        auto settings = services.openSettings("GRVLaunch");
        // The setting holds the same folder in lower case. It is mapped like the install path, so
        // both reads give one spelling.
        QCOMPARE(settings->ReadString("Settings", "Grvfolder", "none"), game);
        QCOMPARE(settings->ReadString("Settings", "Other", "none"), QStringLiteral("none"));
        // The desktop's list of login programs stays the desktop's.
        QCOMPARE(
            services.readRegistryString(
                "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Startup"),
            env.root() + "/config/autostart");

        // Writes go to registry.ini, which is read first from then on.
        settings->WriteString("Settings", "Grvfolder", "/games/elsewhere");
        QCOMPARE(settings->ReadString("Settings", "Grvfolder", {}),
                 QStringLiteral("/games/elsewhere"));
        QCOMPARE(readBytes(prefix + "/user.reg"), userRegBefore);
        QVERIFY(readBytes(registryFilePath()).contains("Grvfolder=/games/elsewhere"));
        // Values read from the prefix are not copied over: registry.ini holds the setting that was
        // written but no install path.
        QVERIFY(!readBytes(registryFilePath()).contains("Install Path"));
    }

    void registryIniComesFirst() {
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        // Holds the game too, so the path that comes back tells which source is asked first.
        makePrefix(home + "/.wine", "C:\\\\Games");
        env.setInstallPath("/srv/Gravenmoor");
        warmFinderCache();
        FakeServices services;
        QCOMPARE(services.readRegistryString(gameKey, "Install Path"),
                 QStringLiteral("/srv/Gravenmoor"));
        // The game was not found in the prefix, so neither is the Windows folder.
        QCOMPARE(services.windowsDirectory(), env.settingsRoot() + "/windows");
    }

    void chosenPrefixInRegistryIni() {
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        // Three prefixes hold the game, each under a different folder name, so the path returned
        // shows which one was used.
        makePrefix(home + "/.wine", "C:\\\\From dot wine");
        const QString chosen = makePrefix(env.root() + "/Chosen Prefix", "C:\\\\Chosen");
        env.setRegistryValue("GRVTools\\Wine", "Prefix", chosen);
        qputenv("WINEPREFIX", QFile::encodeName(makePrefix(env.root() + "/env", "C:\\\\Env")));
        warmFinderCache();
        FakeServices services;
        QCOMPARE(services.readRegistryString(gameKey, "Install Path"), chosen + "/drive_c/Chosen");
        QCOMPARE(services.windowsDirectory(), chosen + "/drive_c/windows");
    }

    void withoutAnyPrefixNothingChanges() {
        TestEnvironment env;
        warmFinderCache();
        FakeServices services;
        QCOMPARE(services.readRegistryString(gameKey, "Install Path"), QString());
        QCOMPARE(services.windowsDirectory(), env.settingsRoot() + "/windows");
        // Looking for a prefix must leave no trace in the home folder. Hidden entries are
        // included, or a newly made .wine or .steam would go unnoticed.
        QVERIFY(QDir(env.root() + "/home")
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QVERIFY(!QFileInfo::exists(env.settingsRoot()));
    }
};

QTEST_GUILESS_MAIN(TestWinePrefix)
#include "test_wine_prefix.moc"
