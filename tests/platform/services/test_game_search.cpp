// SPDX-License-Identifier: GPL-3.0-or-later
// The places the game finder looks in, laid out here as each manager lays
// them out, its bounds on the managers' files, and the report --find-game
// prints through the built programs.
#include "finder_runs.h"
#include "player_identity.h"
#include "search_places.h"
#include "test_environment.h"

#include "services/find_game_report.h"
#include "services/game_search.h"
#include "services/paths.h"
#include "services/registry_names.h"

#include <fcntl.h>
#include <optional>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Written alone, this head is a registry file that holds no key at all, which is how the tests say
// "the file is there, the game is not in it". The doubled backslashes reach the file as two.
const QByteArray registryHead = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\n";

// Both arguments go in as they are, so callers pass them already escaped the way the file wants
// them: "C:\\\\Games\\\\GM" in the source is C:\\Games\\GM in the file and the value C:\Games\GM.
// The key follows the head after a blank line, and more keys can be appended to the result, as
// machineKeys_data does.
QByteArray gameKeyWith(const QByteArray& keyPath, const QByteArray& folder) {
    return registryHead + "\n[" + keyPath + "] 1798128274\n\"Install Path\"=\"" + folder + "\"\n";
}

// A prefix as wineboot leaves it, as far as the finder looks; the game's key
// in user.reg when installPath is given.
QString makePrefix(const QString& folder, const QByteArray& installPath = {}) {
    // The folder C:\Games\GM is made whether or not a key names it, since an install whose folder
    // is missing does not count. Tests that name another folder have to make it themselves, or
    // mean it to be missing.
    QDir().mkpath(folder + "/drive_c/Games/GM");
    QDir().mkpath(folder + "/dosdevices");
    // The link's target is relative to dosdevices, as a symbolic link is resolved from the folder
    // it lies in, so c: leads to this prefix's own drive_c wherever the prefix stands.
    QFile::link(QStringLiteral("../drive_c"), folder + "/dosdevices/c:");
    writeBytes(folder + "/system.reg", registryHead);
    // Null and empty differ here: the default argument is null and writes no key, while
    // QByteArray("") is empty but not null and writes a key with an empty Install Path. The
    // "empty" row of whatIsAGameFolder depends on that, so isEmpty() would turn it into a test of
    // a missing key.
    writeBytes(folder + "/user.reg",
               installPath.isNull()
                   ? registryHead
                   : gameKeyWith("Software\\\\Talvenor\\\\Gravenmoor", installPath));
    return folder;
}

// {home}, {data}, {config}, {root} and {var} (the Flatpak apps' folder) of the sandbox.
QString expand(const TestEnvironment& env, QString text) {
    // HOME is read at the time of the call, so the caller's TestEnvironment must stand already. A
    // marker not in this list, such as {prefix}, passes through unchanged and is left to the
    // caller.
    const QString home = qEnvironmentVariable("HOME");
    text.replace("{home}", home);
    text.replace("{data}", env.dataHome());
    text.replace("{config}", env.root() + "/config");
    text.replace("{root}", env.root());
    text.replace("{var}", home + "/.var/app");
    return text;
}

// The fixed seed gives the same bytes in each run, so a failure on junk can be repeated.
QByteArray junk(qsizetype size) {
    QRandomGenerator generator(20261226);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Three Lutris prefixes: the game in user.reg, the game in system.reg, and
// no game.
QStringList layInstalls() {
    // The order of the returned list is relied on by index: [0] has its key in user.reg and [1] in
    // system.reg, and the cache tests rewrite just those files to change an answer. A search
    // therefore finds two installs in three prefixes.
    const QString home = qEnvironmentVariable("HOME");
    const QStringList prefixes = {makePrefix(home + "/Games/user", "C:\\\\Games\\\\GM"),
                                  makePrefix(home + "/Games/machine"),
                                  makePrefix(home + "/Games/none")};
    // This replaces the bare system.reg from makePrefix. The user.reg beside it stays without a
    // key, so the search has to go on to system.reg to find the game here.
    writeBytes(prefixes[1] + "/system.reg",
               gameKeyWith("Software\\\\Talvenor\\\\Gravenmoor", "C:\\\\Games\\\\GM"));
    return prefixes;
}

// The registry files of the prefixes opened from its making on, as inotify
// tells.
class RegistryFileOpens {
public:
    // The files must exist before this is constructed, because a watch is set on an existing file.
    // Opens made earlier are not seen, which lets a test run a first search and then count just
    // what the next one opens. IN_NONBLOCK is what lets files() come to an end when no event is
    // waiting.
    explicit RegistryFileOpens(const QStringList& prefixes)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const QString& prefix : prefixes)
            for (const char* name : {"/user.reg", "/system.reg"}) {
                const QString file = prefix + name;
                watches_.insert(
                    inotify_add_watch(fd_, QFile::encodeName(file).constData(), IN_OPEN), file);
            }
    }
    ~RegistryFileOpens() { close(fd_); }

    // The files opened since the last call.
    QStringList files() {
        // Reading takes the events off the queue, so the next call reports later opens alone. The
        // result has each file once, however often it was opened, and is sorted, so tests can
        // compare it with a list without knowing the order in which the finder opens files.
        QStringList opened;
        // The bytes are read in place as inotify_event structures below, so the buffer needs that
        // type's alignment, which a plain char array does not promise.
        alignas(inotify_event) char events[4096];
        ssize_t n;
        // One read may bring several events and more may wait than fit in the buffer, so it is
        // repeated until nothing is pending; the non-blocking descriptor then returns -1 instead
        // of waiting.
        while ((n = read(fd_, events, sizeof events)) > 0)
            for (char* at = events; at < events + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (!opened.contains(watches_.value(event->wd)))
                    opened << watches_.value(event->wd);
                // Events vary in length: the fixed header is followed by len bytes of name.
                // Stepping by the header's size alone would land inside the name of an event that
                // carries one.
                at += sizeof(inotify_event) + event->len;
            }
        opened.sort();
        return opened;
    }

private:
    int fd_;
    // Watch descriptor to file path. An event for a watched file carries the descriptor but no
    // name, so this is the way back to the path.
    QHash<int, QString> watches_;
};

// With no chosen prefix and no $WINEPREFIX, what is left to search is what can be found from home:
// ~/.wine and the managers' places. The fields stand in the order programPlaces() fills them.
PrefixPlaces homeOnly() {
    return {QString(), QString(), qEnvironmentVariable("HOME")};
}

} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot of the same name with
// _data. A failed check returns from the slot at once, so anything a test changes for the whole
// process has to be put back before its checks. Most searches go through finderSearch() or
// warmFinderCache() and so run with and without a cache; the two cache tests call searchGame()
// directly, because they decide themselves when the memory is forgotten and count the files
// opened.
class TestGameSearch : public QObject {
    Q_OBJECT

private slots:
    // Each place alone: the prefix the game is in, and the manager's file
    // that names it (when one does).
    void eachPlace_data() {
        QTest::addColumn<QString>("prefix");
        // Empty where the manager's usual folder is enough for the finder, in which case eachPlace
        // writes no file and content is unused.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("manager");
        QTest::newRow("Lutris") << "{home}/Games/Gravenmoor"
                                << "" << QByteArray() << "Lutris";
        QTest::newRow("Bottles") << "{data}/bottles/bottles/Gravenmoor"
                                 << "" << QByteArray() << "Bottles";
        // Heroic's prefixes are looked for at two depths, straight below Prefixes and below
        // Prefixes/default, so each depth has a row, here and for the Flatpak.
        QTest::newRow("Heroic prefixes") << "{home}/Games/Heroic/Prefixes/Gravenmoor"
                                         << "" << QByteArray() << "Heroic";
        QTest::newRow("Heroic default prefixes")
            << "{home}/Games/Heroic/Prefixes/default/Gravenmoor"
            << "" << QByteArray() << "Heroic";
        QTest::newRow("Steam, data") << "{data}/Steam/steamapps/compatdata/2460/pfx"
                                     << "" << QByteArray() << "Steam";
        QTest::newRow("Steam, .steam/steam") << "{home}/.steam/steam/steamapps/compatdata/2460/pfx"
                                             << "" << QByteArray() << "Steam";
        const QString steam = "{var}/com.valvesoftware.Steam";
        QTest::newRow("Flatpak Steam, .local/share")
            << steam + "/.local/share/Steam/steamapps/compatdata/2460/pfx"
            << "" << QByteArray() << "Steam";
        QTest::newRow("Flatpak Steam, data") << steam + "/data/Steam/steamapps/compatdata/2460/pfx"
                                             << "" << QByteArray() << "Steam";
        QTest::newRow("Flatpak Steam, .steam/steam")
            << steam + "/.steam/steam/steamapps/compatdata/2460/pfx"
            << "" << QByteArray() << "Steam";
        // The library's path has a space in it, so a reader that ended the value at white space
        // instead of at the closing quote would look in "{root}/Games" and find nothing.
        QTest::newRow("Flatpak Steam, a library its vdf lists")
            << "{root}/Games Disk/steamapps/compatdata/2460/pfx"
            << steam + "/.local/share/Steam/steamapps/libraryfolders.vdf"
            << QByteArray("\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"{root}/Games "
                          "Disk\"\n\t}\n}\n")
            << "Steam";
        QTest::newRow("Flatpak Bottles")
            << "{var}/com.usebottles.bottles/data/bottles/bottles/Gravenmoor"
            << "" << QByteArray() << "Bottles";
        // The path is in single quotes here and in double quotes in the Flatpak row below, so both
        // YAML quotings are read. Both paths contain a space.
        QTest::newRow("Bottles' custom folder")
            << "{root}/My Bottles/Gravenmoor"
            << "{data}/bottles/data.yml"
            << QByteArray("notifications: true\ncustom_bottles_path: '{root}/My Bottles'\n")
            << "Bottles";
        QTest::newRow("Flatpak Bottles' custom folder")
            << "{root}/Flat Bottles/Gravenmoor"
            << "{var}/com.usebottles.bottles/data/bottles/data.yml"
            << QByteArray("custom_bottles_path: \"{root}/Flat Bottles\"\n") << "Bottles";
        // The prefix stands between other keys and sections, so it has to be picked out of the
        // game: mapping. {prefix} is filled in by eachPlace with the path of the row's first
        // column, already expanded.
        const QByteArray lutrisGame = "game:\n  exe: drive_c/Games/GM/gm.exe\n  prefix: {prefix}\n"
                                      "  arch: win64\nsystem: {}\nwine:\n  version: system\n";
        QTest::newRow("Lutris config")
            << "{root}/anywhere/gravenmoor"
            << "{config}/lutris/games/gravenmoor-1766.yml" << lutrisGame << "Lutris";
        QTest::newRow("Lutris config in the data folder")
            << "{root}/anywhere/gravenmoor"
            << "{data}/lutris/games/gravenmoor-1766.yml" << lutrisGame << "Lutris";
        QTest::newRow("Flatpak Lutris config")
            << "{root}/anywhere/gravenmoor"
            << "{var}/net.lutris.Lutris/config/lutris/games/gm.yml" << lutrisGame << "Lutris";
        QTest::newRow("Flatpak Lutris data")
            << "{root}/anywhere/gravenmoor"
            << "{var}/net.lutris.Lutris/data/lutris/games/gm.yml" << lutrisGame << "Lutris";
        // The ~ stays in the file as it is, and the expected prefix is the full path below HOME,
        // so it is the finder that must expand it.
        QTest::newRow("Lutris prefix below home")
            << "{home}/wine/gm"
            << "{config}/lutris/games/gm.yml" << QByteArray("game:\n  prefix: ~/wine/gm\n")
            << "Lutris";
        // Beside the game's object stands "version", whose value is a string. The finder must get
        // past a member that is no object to read winePrefix from the one that is.
        const QByteArray heroicGame = "{\n  \"gravenmoor\": {\n    \"autoInstallDxvk\": true,\n"
                                      "    \"winePrefix\": \"{prefix}\",\n    \"wineVersion\": "
                                      "{\"type\": \"wine\"}\n  },\n  \"version\": \"v0\"\n}\n";
        QTest::newRow("Heroic config")
            << "{root}/heroic/gravenmoor"
            << "{config}/heroic/GamesConfig/gravenmoor.json" << heroicGame << "Heroic";
        // Cyrillic, Chinese and an emoji outside the 16-bit range, which takes two QChars: the
        // path must come through JSON, QString and the file system's encoding unchanged.
        QTest::newRow("Heroic config, a prefix in any script")
            << "{root}/Игры/游戏/🎮"
            << "{config}/heroic/GamesConfig/gravenmoor.json" << heroicGame << "Heroic";
        QTest::newRow("Flatpak Heroic config")
            << "{root}/heroic/gravenmoor"
            << "{var}/com.heroicgameslauncher.hgl/config/heroic/GamesConfig/gravenmoor.json"
            << heroicGame << "Heroic";
        QTest::newRow("Flatpak Heroic prefixes")
            << "{var}/com.heroicgameslauncher.hgl/Games/Heroic/Prefixes/default/Gravenmoor"
            << "" << QByteArray() << "Heroic";
        QTest::newRow("Flatpak Heroic prefixes, not default")
            << "{var}/com.heroicgameslauncher.hgl/Games/Heroic/Prefixes/Gravenmoor"
            << "" << QByteArray() << "Heroic";
    }

    void eachPlace() {
        QFETCH(QString, prefix);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, manager);
        TestEnvironment env;
        // Expanded first and kept, since the same full path is used to lay out the prefix, to fill
        // the manager's file and to compare the result with.
        prefix = expand(env, prefix);
        makePrefix(prefix, "C:\\\\Games\\\\GM");
        // The content's own markers are expanded before {prefix} is replaced, so the prefix goes
        // in as a finished path. For the "Lutris config" row the file then reads "prefix: "
        // followed by the sandbox's root and /anywhere/gravenmoor.
        if (!file.isEmpty())
            writeBytes(
                expand(env, file),
                expand(env, QString::fromUtf8(content)).replace("{prefix}", prefix).toUtf8());

        const GameSearch search = finderSearch(homeOnly());
        // Exactly one: the prefix must not be counted again when it can be reached by a second
        // way.
        QCOMPARE(search.installs.size(), 1);
        QCOMPARE(search.installs[0].prefix, prefix);
        QCOMPARE(search.installs[0].gameFolder, prefix + "/drive_c/Games/GM");
        QCOMPARE(search.installs[0].manager, manager);
        // The report is a list of lines, and contains() wants a whole line equal to this one,
        // where filter() in other tests takes part of a line. The two values are put in by a
        // single arg() call, so a percent sign in a path would not be taken for a place marker.
        QVERIFY(search.report.contains(QStringLiteral("%1 %2: the game: Install Path C:\\Games\\GM "
                                                      "in user.reg is %2/drive_c/Games/GM")
                                           .arg(manager, prefix)));
        // The shorter question, for the prefix alone, must agree with the full search.
        QCOMPARE(finderPrefix(homeOnly()), prefix);
    }

    // The help's table of the managers names every place the search walks,
    // in the manager's own row.
    void everyPlaceIsInTheHelp() {
        QFile file(QStringLiteral(GRV_HELP_DIR "/search-details.htm"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // simplified() turns each run of white space, line breaks included, into one space, so a
        // place's text is found even where the page's source wraps it.
        const QString help = QString::fromUtf8(file.readAll()).simplified();
        for (const SearchPlace& place : searchPlaces()) {
            const QString manager = QString::fromLatin1(place.manager);
            // The first row whose first cell starts with the manager's name is taken. The tags
            // must touch the name in the page's source: a space or line break after <td> would
            // make the row count as missing.
            const qsizetype row = help.indexOf("<tr><td>" + manager);
            QVERIFY2(row >= 0, qPrintable(manager + " has no row in the help's table"));
            const QString line = help.mid(row, help.indexOf("</tr>", row) - row);
            // The place's help text is what must be in the row; its path serves the failure
            // message alone. Searching the one row and not the page catches a place listed under
            // the wrong manager.
            QVERIFY2(line.contains(QString::fromLatin1(place.help)),
                     qPrintable(QStringLiteral("%1 %2 is not in its row of the help: %3")
                                    .arg(manager, QString::fromLatin1(place.path),
                                         QString::fromLatin1(place.help))));
        }
    }

    // HKEY_LOCAL_MACHINE when user.reg lacks the game: plain, then below
    // Wow6432Node, where a 32-bit installer's key lands in a 64-bit prefix.
    void machineKeys_data() {
        QTest::addColumn<QByteArray>("userReg");
        QTest::addColumn<QByteArray>("systemReg");
        QTest::addColumn<QString>("found"); // below drive_c; empty: not found
        QTest::addColumn<QString>("file");
        // Key paths as the file spells them, with two backslashes for each separator.
        const QByteArray plain = "Software\\\\Talvenor\\\\Gravenmoor";
        const QByteArray wow = "Software\\\\Wow6432Node\\\\Talvenor\\\\Gravenmoor";
        QTest::newRow("user.reg first")
            << gameKeyWith(plain, "C:\\\\User") << gameKeyWith(plain, "C:\\\\Machine") << "User"
            << "user.reg";
        QTest::newRow("system.reg")
            << registryHead << gameKeyWith(plain, "C:\\\\Machine") << "Machine"
            << "system.reg";
        QTest::newRow("Wow6432Node") << registryHead << gameKeyWith(wow, "C:\\\\Wow") << "Wow"
                                     << "system.reg";
        // The Wow6432Node key is written first in the file, so a search that took the first match
        // in file order would answer Wow. The expected Plain shows that the key's path decides,
        // not its position.
        QTest::newRow("plain before Wow6432Node") << registryHead
                                                  << gameKeyWith(wow, "C:\\\\Wow") + "\n[" + plain +
                                                         "] 1\n\"Install Path\"=\"C:\\\\Plain\"\n"
                                                  << "Plain"
                                                  << "system.reg";
        QTest::newRow("no user.reg")
            << QByteArray() << gameKeyWith(plain, "C:\\\\Machine") << "Machine"
            << "system.reg";
        // The empty found column selects the branch of machineKeys that expects no install and a
        // line saying so.
        QTest::newRow("in neither") << registryHead << registryHead << ""
                                    << "";
    }

    void machineKeys() {
        QFETCH(QByteArray, userReg);
        QFETCH(QByteArray, systemReg);
        QFETCH(QString, found);
        QFETCH(QString, file);
        TestEnvironment env;
        const QString prefix = makePrefix(qEnvironmentVariable("HOME") + "/.wine");
        // An empty column means that the file is missing altogether, unlike a row with
        // registryHead, where user.reg is there but lacks the key. Both must lead on to
        // system.reg.
        if (userReg.isEmpty())
            QFile::remove(prefix + "/user.reg");
        else
            writeBytes(prefix + "/user.reg", userReg);
        writeBytes(prefix + "/system.reg", systemReg);
        // All four folders exist in every row, so the answer depends on which key was read and not
        // on which folder happens to be there.
        for (const char* folder : {"User", "Machine", "Wow", "Plain"})
            QVERIFY(QDir().mkpath(prefix + "/drive_c/" + folder));
        const GameSearch search = finderSearch(homeOnly());
        if (found.isEmpty()) {
            QVERIFY(search.installs.isEmpty());
            QVERIFY(search.report.contains(
                "Wine " + prefix +
                ": no Install Path in [Software\\Talvenor\\Gravenmoor] of user.reg or system.reg"));
            return;
        }
        QCOMPARE(search.installs.size(), 1);
        QCOMPARE(search.installs[0].gameFolder, prefix + "/drive_c/" + found);
        // One line and no more, even in the rows where a second key also names an existing folder:
        // the key that lost must not be reported as a game as well.
        QCOMPARE(search.report.filter("Wine " + prefix + ": the game").size(), 1);
        QVERIFY(search.report.filter("Wine " + prefix + ": the game")[0].contains(" in " + file +
                                                                                  " is "));
    }

    // Values that name no Windows folder read as missing, never as the
    // working folder or a Linux path; a relative Prefix= starts at home.
    void whatIsAGameFolder_data() {
        QTest::addColumn<QByteArray>("installPath");
        QTest::addColumn<bool>("found");
        QTest::newRow("the working folder") << QByteArray(".") << false;
        QTest::newRow("Linux path") << QByteArray("/etc") << false;
        QTest::newRow("relative") << QByteArray("Games\\\\GM") << false;
        // Not null, so makePrefix does write the key, with nothing between the quotes. The value
        // is there and must be turned down.
        QTest::newRow("empty") << QByteArray("") << false;
        // Eight backslashes in the source are four in the file and two in the value, which is
        // \\?\C:\Games\GM. The long-path prefix has to come off before the drive letter can be
        // followed.
        QTest::newRow("long form") << QByteArray("\\\\\\\\?\\\\C:\\\\Games\\\\GM") << true;
        // The folder on disk is Games/GM, and the test expects that spelling back for c:\games\gm:
        // names are matched without regard to case, as on Windows, and the result is the path
        // Linux can open.
        QTest::newRow("drive path") << QByteArray("c:\\\\games\\\\gm") << true;
    }

    void whatIsAGameFolder() {
        QFETCH(QByteArray, installPath);
        QFETCH(bool, found);
        TestEnvironment env;
        const QString prefix = makePrefix(qEnvironmentVariable("HOME") + "/.wine", installPath);
        const GameSearch search = finderSearch(homeOnly());
        QCOMPARE(search.installs.size(), found ? 1 : 0);
        if (found)
            QCOMPARE(search.installs[0].gameFolder, prefix + "/drive_c/Games/GM");
        else
            QVERIFY(search.report.filter("is no Windows folder").size() == 1);
    }

    void relativeChosenPrefixStartsAtHome() {
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        makePrefix(home + "/prefixes/gm", "C:\\\\Games\\\\GM");
        // A second install the finder could reach. UntilChosen must stop at the chosen prefix,
        // which holds the game, so this one must not turn up and the count stays 1.
        makePrefix(home + "/.wine", "C:\\\\Games\\\\GM");
        // The chosen prefix is given without a leading slash and must be found below the home
        // passed beside it, as the full path expected below shows.
        const GameSearch search =
            finderSearch({"prefixes/gm", QString(), home}, SearchReach::UntilChosen);
        QVERIFY(search.chosenHoldsGame);
        QCOMPARE(search.installs.size(), 1);
        QCOMPARE(search.installs[0].prefix, home + "/prefixes/gm");
    }

    // Every install, each prefix once however it is reached; the chosen one
    // first, then $WINEPREFIX, ~/.wine, then the managers' newest first.
    void everyInstallOnce() {
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        const QString wine = makePrefix(home + "/.wine", "C:\\\\Games\\\\GM");
        const QString lutris = makePrefix(home + "/Games/gm", "C:\\\\Games\\\\GM");
        writeBytes(env.root() + "/config/lutris/games/gm.yml",
                   "game:\n  prefix: " + lutris.toUtf8() + "\n");
        qputenv("WINEPREFIX", QFile::encodeName(wine));
        const GameSearch search = finderSearch({lutris, wine, home});
        QCOMPARE(search.installs.size(), 2);
        QCOMPARE(search.installs[0].prefix, lutris);
        QCOMPARE(search.installs[1].prefix, wine);
        // Five ways lead to two prefixes. The chosen prefix and $WINEPREFIX are looked at first;
        // then ~/.wine repeats the second, while ~/Games/gm and the path in gm.yml both repeat the
        // first, which makes three repeats.
        QCOMPARE(search.report.filter("looked at already").size(), 3);
    }

    // A manager's file over 1 MiB is skipped and named; one of 1 MiB is read.
    void managerFilesAreBounded() {
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        const QString steam = env.dataHome() + "/Steam";
        const QString library = env.root() + "/Library";
        makePrefix(library + "/steamapps/compatdata/2460/pfx", "C:\\\\Games\\\\GM");
        QByteArray vdf = "\"libraryfolders\" { \"1\" { \"path\" \"" + library.toUtf8() + "\" } }\n";
        // A comment line pads the file to the bound exactly: the 3 taken off are the two slashes
        // and the line break, so the sum is 1024 * 1024 whatever the length of the library's path.
        vdf += "//" + QByteArray(1024 * 1024 - vdf.size() - 3, 'x') + "\n";
        QCOMPARE(vdf.size(), 1024 * 1024);
        writeBytes(steam + "/steamapps/libraryfolders.vdf", vdf);
        const QString junkVdf =
            home + "/.var/app/com.valvesoftware.Steam/data/Steam/steamapps/libraryfolders.vdf";
        writeBytes(junkVdf, junk(20 << 20));
        const QString bigYml = env.root() + "/config/lutris/games/big.yml";
        QByteArray yml = "game:\n  prefix: " + home.toUtf8() + "/.wine\n";
        // The shift binds tighter than the comparison, so 83-byte comment lines are added until
        // the file passes 5 MiB. Its start is well-formed and names a real prefix, so it is the
        // size alone that keeps it from being read.
        while (yml.size() <= 5 << 20)
            yml += "# " + QByteArray(80, 'y') + "\n";
        writeBytes(bigYml, yml);
        makePrefix(home + "/.wine", "C:\\\\Games\\\\GM");
        const QString bigJson = env.root() + "/config/heroic/GamesConfig/big.json";
        // The padding value alone is 1 MiB, and the JSON around it takes the file just past the
        // bound.
        writeBytes(bigJson, "{\"gm\": {\"winePrefix\": \"" + home.toUtf8() + "/.wine\", \"x\": \"" +
                                QByteArray(1024 * 1024, 'z') + "\"}}");

        const GameSearch search = finderSearch(homeOnly());
        QCOMPARE(search.installs.size(), 2); // ~/.wine and the library's
        // Nothing but the vdf of exactly 1 MiB names this library, so finding it proves that a
        // file at the bound is still read.
        QCOMPARE(search.installs[1].prefix, library + "/steamapps/compatdata/2460/pfx");
        for (const QString& skipped : {junkVdf, bigYml, bigJson})
            QVERIFY2(search.report.filter(skipped + ": skipped: larger than 1 MiB").size() == 1,
                     qPrintable(skipped));
    }

    // A registry file larger than any prefix's own is skipped unread and
    // named; the prefix's other file is still read.
    void largeRegistryFilesAreSkipped() {
        TestEnvironment env;
        const QString prefix = makePrefix(qEnvironmentVariable("HOME") + "/.wine");
        writeBytes(prefix + "/user.reg",
                   gameKeyWith("Software\\\\Talvenor\\\\Gravenmoor", "C:\\\\Elsewhere"));
        // Growing the file with truncate() leaves a hole instead of written data, so 20 GiB cost
        // hardly any disk space. It comes after writeBytes, so the key still stands at the start:
        // were the file read, user.reg's C:\Elsewhere would come before system.reg. The qint64 is
        // needed because 20 << 30 does not fit in an int.
        QVERIFY(truncate(QFile::encodeName(prefix + "/user.reg").constData(), qint64(20) << 30) ==
                0);
        writeBytes(prefix + "/system.reg",
                   gameKeyWith("Software\\\\Talvenor\\\\Gravenmoor", "C:\\\\Games\\\\GM"));
        const GameSearch search = finderSearch(homeOnly());
        QCOMPARE(search.installs.size(), 1);
        QCOMPARE(search.installs[0].gameFolder, prefix + "/drive_c/Games/GM");
        QVERIFY(
            search.report.contains("Wine " + prefix + "/user.reg: skipped: larger than 64 MiB"));
    }

    // Paths that would be taken from wherever the program was started are
    // not taken: a relative $WINEPREFIX (Wine refuses one) and a relative
    // library of libraryfolders.vdf (Steam writes absolute ones).
    void relativePathsAreIgnored() {
        TestEnvironment env;
        const QString here = env.makeFolder("started here");
        const QString steam = env.dataHome() + "/Steam";
        // A complete install waits at each spot the relative paths could lead to: "prefix" and
        // "Library" from the working folder, and "Library" from Steam's own folder. Whichever way
        // a path were wrongly resolved, an install would appear and the test would fail.
        for (const QString& folder :
             {here + "/prefix", here + "/Library/steamapps/compatdata/1/pfx",
              steam + "/Library/steamapps/compatdata/1/pfx"})
            makePrefix(folder, "C:\\\\Games\\\\GM");
        writeBytes(steam + "/steamapps/libraryfolders.vdf",
                   "\"libraryfolders\" { \"1\" { \"path\" \"Library\" } }\n");
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here));
        const GameSearch search = finderSearch({QString(), "prefix", qEnvironmentVariable("HOME")});
        // The working folder is put back before the results are checked, since a failed check
        // leaves the test at once and later tests would then run from here.
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(search.installs.isEmpty());
        QVERIFY(search.report.contains(
            "$WINEPREFIX: prefix ignored: not an absolute path, as Wine needs"));
        QVERIFY(search.report.contains("Steam " + steam +
                                       "/steamapps/libraryfolders.vdf: library Library ignored: "
                                       "not an absolute path"));
    }

    // What a file holds cannot forge a line of --find-game's report nor
    // reach the terminal raw: a prefix path and an Install Path of each kind
    // of control character.
    void reportShowsControlCharactersEscaped_data() {
        QTest::addColumn<QByteArray>("text"); // as YAML writes it in a double-quoted scalar
        QTest::addColumn<QString>("shown");
        QTest::newRow("line break")
            << QByteArray("\\nGame folder: /forged") << "\\nGame folder: /forged";
        QTest::newRow("carriage return")
            << QByteArray("\\rGame folder: /forged") << "\\rGame folder: /forged";
        QTest::newRow("terminal escape")
            << QByteArray("\\e[2J\\e]0;title\\a") << "\\x1b[2J\\x1b]0;title\\x07";
        // YAML's \x takes exactly two digits, so this is U+009B followed by "2J", and \N is
        // U+0085. Both lie in the range 0x80 to 0x9f.
        QTest::newRow("C1 control") << QByteArray("\\x9b2J\\N") << "\\x9b2J\\x85";
        QTest::newRow("line separator")
            << QByteArray("\\LGame folder: /forged") << "\\u2028Game folder: /forged";
    }

    void reportShowsControlCharactersEscaped() {
        QFETCH(QByteArray, text);
        QFETCH(QString, shown);
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        // No prefix is made at this path. It is there for the line in which the report repeats it.
        writeBytes(env.root() + "/config/lutris/games/gm.yml",
                   "game:\n  prefix: \"" + home.toUtf8() + "/x" + text + "\"\n");
        // The game's folder named with the same characters (no separator), in user.reg.
        QString folder = QString::fromUtf8(text).replace('/', '_');
        // The YAML escapes become the real characters here, because the folder on disk needs those
        // and user.reg writes them in another form. YAML's names are case-sensitive, so \n above
        // and \N below do not get in each other's way.
        folder.replace("\\n", "\n")
            .replace("\\r", "\r")
            .replace("\\e", "\x1b")
            .replace("\\a", "\a");
        folder.replace("\\x9b", QChar(0x9b))
            .replace("\\N", QChar(0x85))
            .replace("\\L", QChar(0x2028));
        const QString prefix = makePrefix(home + "/.wine");
        // The folder must really exist under this name, control characters and all, or the install
        // would not count and the report would have no "Game folder:" line with the path.
        QDir().mkpath(prefix + "/drive_c/GM" + folder);
        // Wine's registry files write such characters as \x with four hex digits, so U+009B
        // followed by "2J" becomes \x009b2J. Padding to four keeps the "2", itself a hex digit,
        // from being read as part of the number.
        QByteArray escapedFolder;
        for (const QChar c : folder)
            escapedFolder +=
                c.unicode() < 0x20 || c.unicode() > 0x7e
                    ? "\\x" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0')
                    : QByteArray(1, char(c.unicode()));
        writeBytes(prefix + "/user.reg",
                   gameKeyWith("Software\\\\Talvenor\\\\Gravenmoor", "C:\\\\GM" + escapedFolder));

        warmFinderCache();
        // The leading :: is needed because this class has a test slot of the same name, which
        // would hide the function.
        const FindGameReport report = ::findGameReport();
        QVERIFY(report.found);
        for (const QChar c : report.text) {
            // Allowed are the line break, printable ASCII and what lies from 0xa0 up, without the
            // two Unicode separators U+2028 and U+2029. That rules out the other C0 controls, tab
            // included, DEL and the C1 controls.
            const char16_t u = c.unicode();
            QVERIFY2(u == '\n' || (u >= 0x20 && u != 0x7f && (u < 0x80 || u >= 0xa0) &&
                                   u != 0x2028 && u != 0x2029),
                     qPrintable(QString::number(u, 16)));
        }
        const QStringList lines = report.text.split('\n', Qt::SkipEmptyParts);
        // Had a line break from either file come through raw, the text after it would start a line
        // of its own with "Game folder: " and the count would be 2.
        QCOMPARE(lines.filter(QRegularExpression("^Game folder: ")).size(), 1);
        QVERIFY(lines.contains("Lutris " + env.root() + "/config/lutris/games/gm.yml: prefix " +
                               home + "/x" + shown));
        QVERIFY(lines.contains("Game folder: " + prefix + "/drive_c/GM" +
                               QString(shown).replace('/', '_')));
    }

    // A start where no registry file changed reads none: the cache the last
    // search wrote answers, and only the files' identities are asked for. A
    // file that changed is read again, and only it.
    void steadyStartReadsNoRegistryFile() {
        TestEnvironment env;
        const QStringList prefixes = layInstalls();
        const GameSearch first = searchGame(homeOnly());
        QCOMPARE(first.installs.size(), 2);
        QVERIFY(QFileInfo(RegistryMemo::cachePath()).isFile());
        // Forgetting what is in memory leaves the cache file as the one source that can spare the
        // next search from opening the registry files.
        RegistryMemo::forget();

        // Made after the first search, which had to open the files to learn them, so that its
        // opens are not counted.
        RegistryFileOpens opens(prefixes);
        const GameSearch again = searchGame(homeOnly());
        QCOMPARE(opens.files(), QStringList());
        QCOMPARE(again.report, first.report);

        RegistryMemo::forget();
        // The new value C:\Games is a folder too, as the parent of Games/GM, so the count stays at
        // two installs. The changed path in the report is what shows that the new content was used
        // and not the cached one.
        writeBytes(prefixes[0] + "/user.reg",
                   gameKeyWith("Software\\\\Talvenor\\\\Gravenmoor", "C:\\\\Games"));
        const GameSearch changed = searchGame(homeOnly());
        QCOMPARE(opens.files(), QStringList{prefixes[0] + "/user.reg"});
        QCOMPARE(changed.installs.size(), 2);
        QVERIFY(changed.report.filter("Install Path C:\\Games in user.reg").size() == 1);
    }

    // A cache that cannot be trusted or written gives the answers no cache
    // gives, and one that can be written is rebuilt.
    void untrustedCacheGivesTheAnswersOfNone_data() {
        QTest::addColumn<QString>("cache");
        // Whether the search under test can leave a good cache behind, so that the one after it
        // opens no registry file. It is false where nothing can be written at the path: a folder
        // or a pipe is in the way, or its folder refuses new files.
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("none") << "none" << true;
        QTest::newRow("a byte of a value changed") << "damaged" << true;
        QTest::newRow("cut off") << "truncated" << true;
        QTest::newRow("of another version") << "version" << true;
        QTest::newRow("another program's file") << "foreign" << true;
        QTest::newRow("larger than its bound") << "huge" << true;
        QTest::newRow("its files changed since") << "stale" << true;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("a named pipe") << "pipe" << false;
        QTest::newRow("its folder read-only") << "read-only" << false;
    }

    void untrustedCacheGivesTheAnswersOfNone() {
        QFETCH(QString, cache);
        QFETCH(bool, rebuilt);
        TestEnvironment env;
        const QStringList prefixes = layInstalls();
        const QString path = RegistryMemo::cachePath();
        searchGame(homeOnly());
        RegistryMemo::forget();
        QByteArray bytes = readBytes(path);
        // Makes sure there is a real cache to spoil. An almost empty file would leave the cases
        // below, such as cutting off 20 bytes, with nothing to test.
        QVERIFY(bytes.size() > 100);
        if (cache == "none") {
            QFile::remove(path);
        } else if (cache == "damaged") {
            // The value C:\Games\GM of a user.reg, in hex: one digit changed.
            const qsizetype at = bytes.indexOf(QByteArray("C:\\Games\\GM").toHex());
            QVERIFY(at > 0);
            // The digit changed is the second of the C, hex 43, which becomes 44: the entry now
            // says D:\Games\GM and is still well-formed hex. Reading it without an error is
            // therefore not enough; the change itself has to be noticed.
            bytes[at + 1] = bytes[at + 1] == '3' ? '4' : '3';
            writeBytes(path, bytes);
        } else if (cache == "truncated") {
            writeBytes(path, bytes.left(bytes.size() - 20));
        } else if (cache == "version") {
            writeBytes(path, QByteArray(bytes).replace("registry files 1 ", "registry files 2 "));
        } else if (cache == "foreign") {
            writeBytes(path, "[Desktop Entry]\nName=Not ours\n");
        } else if (cache == "huge") {
            // A good cache with padding after it: its own bytes plus maxFileSize zeros are over
            // the bound whatever the cache's length.
            writeBytes(path, bytes + QByteArray(RegistryMemo::maxFileSize, '0'));
        } else if (cache == "stale") {
            // The cache still says that this prefix holds the game, while the file no longer does.
            // Believing it would give two installs where a search without a cache finds one.
            writeBytes(prefixes[1] + "/system.reg", registryHead);
        } else if (cache == "folder") {
            QFile::remove(path);
            QVERIFY(QDir().mkpath(path));
        } else if (cache == "pipe") {
            QFile::remove(path);
            // Opening a pipe for reading waits until someone writes to it, and nobody does here,
            // so a finder that simply opened the path would hang the test.
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        }
        // An optional, so that the read-only case can take it up here and keep it beyond its
        // branch, through both searches, until the reset below.
        std::optional<AsPlayer> player;
        if (cache == "read-only") {
            // With the old cache gone and its folder at mode 0555, there is nothing to read and no
            // new file can be made.
            QFile::remove(path);
            player.emplace(env.root());
            QVERIFY(chmod(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), 0555) ==
                    0);
        }
        const GameSearch search = searchGame(homeOnly());
        // Rebuilt: the next start reads no registry file.
        RegistryMemo::forget();
        RegistryFileOpens opens(prefixes);
        searchGame(homeOnly());
        // Checked in both directions: a rebuilt cache means that no registry file was opened, and
        // where none could be written at least one must have been opened again.
        QCOMPARE(opens.files().isEmpty(), rebuilt);
        if (player) {
            // Write permission comes back while the identity that took it away is still held, and
            // before the clean-up below.
            QVERIFY(chmod(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), 0755) ==
                    0);
            player.reset();
        }

        // What a search with no cache at all answers.
        RegistryMemo::forget();
        // The casts to void give both branches one type and drop the results. What stands at the
        // path may be a folder, a pipe, a file or nothing, and only the folder needs
        // removeRecursively.
        QFileInfo(path).isDir() ? void(QDir(path).removeRecursively()) : void(QFile::remove(path));
        const GameSearch none = searchGame(homeOnly());
        // The whole report is compared and not just the installs, so a bad cache may not even
        // change how the search explains itself.
        QCOMPARE(search.report, none.report);
        QCOMPARE(search.installs.size(), none.installs.size());
        for (qsizetype i = 0; i < none.installs.size(); ++i)
            QCOMPARE(search.installs[i].gameFolder, none.installs[i].gameFolder);
    }

    // Manager files of every kind of junk are read past without a crash.
    void hostileManagerFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("binary junk") << junk(64 * 1024);
        // A parser that calls itself for each open bracket would go 200000 calls deep and could
        // run out of stack.
        QTest::newRow("deep nesting") << QByteArray(200000, '[');
        QTest::newRow("a list, not a mapping") << QByteArray("- game:\n    prefix: /x\n");
        QTest::newRow("prefix is a mapping") << QByteArray("game:\n  prefix: {a: 1}\n");
        QTest::newRow("unterminated quote") << QByteArray("game:\n  prefix: \"/x\n");
        QTest::newRow("empty") << QByteArray();
    }

    void hostileManagerFiles() {
        QFETCH(QByteArray, content);
        TestEnvironment env;
        // The same content goes to every kind of reader in one run: YAML for Lutris and Bottles,
        // JSON for Heroic and, below, Steam's vdf. Each therefore also meets text meant for
        // another format.
        for (const char* file : {"/config/lutris/games/x.yml", "/data/bottles/data.yml",
                                 "/config/heroic/GamesConfig/x.json"})
            writeBytes(env.root() + file, content);
        writeBytes(env.dataHome() + "/Steam/steamapps/libraryfolders.vdf", content);
        const GameSearch search = finderSearch(homeOnly());
        QVERIFY(search.installs.isEmpty());
        QVERIFY(!search.report.filter("no prefix of game:").isEmpty() ||
                !search.report.filter("no such").isEmpty());
    }

    // --find-game of each program: the report with no display, exit 0 when
    // found and 1 when not.
    // An install whose folder is gone counts as none.
    void findGameReport_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("folderGone");
        for (const char* program : {"GRVTuner", "GRVBinder", "GRVLaunch"}) {
            QTest::addRow("%s, found", program) << program << true << false;
            QTest::addRow("%s, not found", program) << program << false << false;
            QTest::addRow("%s, the folder gone", program) << program << false << true;
        }
    }

    void findGameReport() {
        QFETCH(QString, program);
        QFETCH(bool, installed);
        QFETCH(bool, folderGone);
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        QString newest, older;
        if (installed) {
            older = makePrefix(home + "/Games/older", "C:\\\\Games\\\\GM");
            newest = makePrefix(home + "/Games/newest", "C:\\\\Games\\\\GM");
            const timespec past[2] = {{time(nullptr) - 600, 0}, {time(nullptr) - 600, 0}};
            // The report puts the newest prefix first, and these two are made within moments of
            // each other. Dating the older one's user.reg ten minutes back makes the order
            // certain.
            QVERIFY(utimensat(AT_FDCWD, QFile::encodeName(older + "/user.reg"), past, 0) == 0);
        }
        // makePrefix makes Games/GM but not Games/Gone, so the key names a folder that is not
        // there. The older variable is used again to keep this prefix for the check of its line.
        if (folderGone)
            older = makePrefix(home + "/Games/gone", "C:\\\\Games\\\\Gone");
        warmFinderCache();
        QProcess process;
        // Taken after TestEnvironment was made, so the child process is given the variables as
        // they stand in the sandbox. It shares no memory with the test, so whatever
        // warmFinderCache() learned can reach it through the cache file alone.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables the program has no display to connect to, so it must print the
        // report before it needs one.
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(display);
        process.setProcessEnvironment(environment);
        process.start(qEnvironmentVariable("GRV_PROGRAM_DIR") + '/' + program, {"--find-game"});
        QVERIFY(process.waitForFinished(30000));
        const QStringList lines =
            QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // Checked before the exit code, which has a meaning only when the process ended normally
        // and did not crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), installed ? 0 : 1);
        QVERIFY(lines.contains("Prefix in registry.ini: not set"));
        QVERIFY(lines.contains("$WINEPREFIX: not set"));
        QVERIFY(lines.contains("Wine " + home + "/.wine: no such folder"));
        QVERIFY(
            lines.contains("registry.ini " + env.settingsRoot() + "/registry.ini: no such file"));
        if (!installed) {
            QCOMPARE(lines.last(), QStringLiteral("Game folder: not found"));
            if (folderGone)
                QVERIFY(lines.contains("Lutris " + older +
                                       ": Install Path C:\\Games\\Gone in user.reg is " + older +
                                       "/drive_c/Games/Gone: no such folder"));
            return;
        }
        // The answer comes last, in a fixed order: the newest install's folder, its prefix, then
        // the others found.
        QCOMPARE(
            lines.mid(lines.size() - 3),
            (QStringList{"Game folder: " + newest + "/drive_c/Games/GM", "Prefix: " + newest,
                         "Also found: " + older + "/drive_c/Games/GM (prefix " + older + ")"}));
        // Asking for the report must leave no trace in the settings: their folder did not exist
        // before and must not have been made.
        QVERIFY(!QFileInfo::exists(env.settingsRoot()));
    }

    // --find-game in the language the system asks for; the places keep the
    // names the help page gives them.
    void findGameReportInTheLanguageAsked_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("notSet");
        QTest::addColumn<QString>("notFound");
        QTest::newRow("de") << "de_DE.UTF-8"
                            << "$WINEPREFIX: nicht gesetzt"
                            << "Spielordner: nicht gefunden";
        // The French text has a no-break space before the colon, written as an escape because it
        // looks like a plain space in the source. A plain space would not match.
        QTest::newRow("fr") << "fr_FR.UTF-8"
                            << "$WINEPREFIX: non défini"
                            << "Dossier du jeu\u00a0: introuvable";
    }

    void findGameReportInTheLanguageAsked() {
        QFETCH(QString, locale);
        QFETCH(QString, notSet);
        QFETCH(QString, notFound);
        TestEnvironment env;
        warmFinderCache();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(display);
        // LC_ALL overrides LANG and the other LC_ variables, so the locale of the machine the test
        // runs on does not matter.
        environment.insert(QStringLiteral("LC_ALL"), locale);
        process.setProcessEnvironment(environment);
        process.start(qEnvironmentVariable("GRV_PROGRAM_DIR") + "/GRVTuner", {"--find-game"});
        QVERIFY(process.waitForFinished(30000));
        // Read as UTF-8 whatever the test's own locale, because both rows run the program in a
        // UTF-8 one.
        const QStringList lines =
            QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(lines.contains(notSet), qPrintable(lines.join('\n')));
        QCOMPARE(lines.last(), notFound);
    }
};

// The guiless main makes a QCoreApplication, so the tests themselves need no display either.
QTEST_GUILESS_MAIN(TestGameSearch)
#include "test_game_search.moc"
