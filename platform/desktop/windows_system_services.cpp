// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/windows_system_services.h"

#include "profile/app_error.h"
#include "services/command_line.h"
#include "services/paths.h"
#include "services/registry_names.h"
#include "services/system_error_text.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

namespace {

// Answers service calls through the Windows API: the game's folder from the registry, login
// programs, system and short paths, dialogs and program starts. createProcess runs a program
// directly in a given window mode and throws AppError on failure, while shellOpen goes through the
// Windows shell and returns false with the cause in GetLastError(). runCommand picks between the
// two by the command's text, startProgram uses the first and openDocument the second.
// loginPrograms and removeLoginProgram share runKeys, so the key name stored with an entry leads
// back to its registry key. gameSearch refills a member on each call and returns a reference to
// it.
int showCommand(WindowMode mode) {
    switch (mode) {
    case WindowMode::Maximized:
        return SW_SHOWMAXIMIZED;
    case WindowMode::Hidden:
        return SW_HIDE;
    case WindowMode::Normal:
        break;
    }
    return SW_SHOWNORMAL;
}

// Starts program with arguments, not waiting; in folder when given.
void createProcess(const QString& program, const QStringList& arguments, const QString& folder,
                   WindowMode mode) {
    const QString application = QDir::toNativeSeparators(program);
    // Not const, because CreateProcessW may write into the command line buffer it is given.
    std::wstring line = windowsCommandLine(application, arguments).toStdWString();
    const std::wstring app = application.toStdWString();
    const std::wstring cwd = QDir::toNativeSeparators(folder).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag wShowWindow is ignored and the window mode would have no effect.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = WORD(showCommand(mode));
    PROCESS_INFORMATION process{};
    // A program named without a folder is looked for as the system does.
    const bool pathGiven = application.contains(QLatin1Char('\\'));
    // With a null application name the system takes the program from the start of the command line
    // and searches its usual folders, adding .exe where there is no extension. A given path is
    // used exactly as it stands. A null folder lets the new program inherit the current one.
    if (!CreateProcessW(pathGiven ? app.c_str() : nullptr, line.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, folder.isEmpty() ? nullptr : cwd.c_str(), &startup, &process))
        throw AppError(QCoreApplication::translate("CommandLine", "Cannot start %1: %2")
                           .arg(application, systemErrorText(GetLastError())));
    // Closing the handles does not end the program; it only gives up this process's hold on it.
    // Both would leak otherwise.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

// False when the system found no program to open it with, or could not start
// one (GetLastError() says why).
bool shellOpen(QWidget* owner, const QString& what, const wchar_t* verb = L"open",
               const QString& parameters = QString()) {
    // A local path with backslashes; an address as it is.
    const QString target = QFileInfo(what).isAbsolute() && !what.contains(QStringLiteral("://"))
                               ? QDir::toNativeSeparators(what)
                               : what;
    // file and args are named variables because info keeps bare pointers into them until
    // ShellExecuteExW has returned.
    const std::wstring file = target.toStdWString();
    const std::wstring args = parameters.toStdWString();
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // NOASYNC makes the call finish its work before returning, which matters on a thread without a
    // message loop or one that ends soon after. NO_UI keeps the system's own error box away, so
    // the caller decides how a failure is reported.
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.hwnd = owner ? HWND(owner->window()->winId()) : nullptr;
    info.lpVerb = verb;
    info.lpFile = file.c_str();
    info.lpParameters = parameters.isEmpty() ? nullptr : args.c_str();
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&info) != FALSE;
}

// On success the returned length leaves out the terminating null, so it is the string's length. A
// failed call returns 0 and gives an empty string.
QString systemFolder() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    return QString::fromWCharArray(folder, int(length));
}

} // namespace

// registry_ copies registryBase before registryBase_ moves from it. Members are initialized in the
// order the class declares them, so swapping the two declarations would hand registry_ a
// moved-from string.
WindowsSystemServices::WindowsSystemServices(RebootRequest rebootRequest, QString registryBase)
    : LinuxServices(std::move(rebootRequest))
    , registry_(registryBase)
    , registryBase_(std::move(registryBase)) {}

// A missing value and an empty one both come back as an empty string. The base class's
// registry.ini and Wine prefix are not consulted.
QString WindowsSystemServices::readRegistryString(const QString& keyPath,
                                                  const QString& valueName) {
    return registry_.value(keyPath, valueName).value_or(QString());
}

std::unique_ptr<SettingsStore> WindowsSystemServices::openSettings(const QString& keyName) {
    return registry_.settings(keyName);
}

// %2 stands twice in the text and one argument fills both places. Passing both arguments in a
// single arg() call also keeps a percent sign in the first from being taken for a placeholder.
QString WindowsSystemServices::installPathAdvice() {
    return QCoreApplication::translate(
               "WindowsServices",
               "The game's setup writes it as the value \"%1\" of "
               "HKEY_CURRENT_USER\\%2 or HKEY_LOCAL_MACHINE\\%2: install the game again, "
               "or set that value to the game folder (see Help).")
        .arg(RegistryNames::installPath, RegistryNames::gameKey);
}

QString WindowsSystemServices::noInstallFound() {
    return QCoreApplication::translate(
               "WindowsServices",
               "No install of the game was found: its setup names the game folder in the "
               "value \"%1\" of HKEY_CURRENT_USER\\%2 or HKEY_LOCAL_MACHINE\\%2. "
               "GRVTuner --find-game lists the places looked at.")
        .arg(RegistryNames::installPath, RegistryNames::gameKey);
}

// The installs are the folders the game's key names, where its setup writes
// it for one user or for all; the first is the one read, so the one in use.
const GameSearch& WindowsSystemServices::gameSearch(SearchReach) {
    // Emptied first, so that a repeated search does not add to the old one. A reference returned
    // by an earlier call therefore shows the new result.
    search_ = GameSearch();
    for (const WindowsRegistry::PlacedValue& value :
         registry_.valueInEachPlace(RegistryNames::gameKey, RegistryNames::installPath)) {
        const QString folder = value.text.value_or(QString());
        QString finding = QStringLiteral("Install Path=") + folder;
        if (!value.text)
            finding = QCoreApplication::translate("FindGameReport", "no Install Path");
        else if (!QFileInfo(folder).isDir())
            finding += QCoreApplication::translate("FindGameReport", " (no folder)");
        else if (std::any_of(search_.installs.cbegin(), search_.installs.cend(),
                             [&](const GameInstall& install) {
                                 // Two places may name the same folder in different spellings:
                                 // "C:/Game/" and "c:/game" are equal once cleaned and compared
                                 // without case, so the second gets a report line but no second
                                 // install.
                                 return QString::compare(QDir::cleanPath(install.gameFolder),
                                                         QDir::cleanPath(folder),
                                                         Qt::CaseInsensitive) == 0;
                             }))
            finding += QCoreApplication::translate("FindGameReport", " (listed above)");
        else
            search_.installs.append({folder, QString(), value.place, value.changed});
        // Every place gets its line, including those without a value or with a folder that does
        // not exist; the installs hold just the existing folders, once each.
        search_.report << value.place + QStringLiteral(": ") + finding;
    }
    // Only the folder's existence has been checked here, not what it contains.
    search_.chosenHoldsGame = !search_.installs.isEmpty();
    return search_;
}

// The key is the game's own, as its setup wrote it: a choice holds for the
// window that made it.
void WindowsSystemServices::chooseGameInstall(const GameInstall&) {}

namespace {

const QString runKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");

// name does three jobs: it is shown to the user, gives subkeyOf the path to open, and identifies
// the key when an entry is removed. It must therefore start with the root's name and a backslash.
struct RunKey {
    HKEY root;
    QString name; // as regedit shows it
};

// The 32-bit programs' key is named by its path in the 64-bit view, as regedit shows it.
QList<RunKey> runKeys(const QString& base) {
    // With a base the whole Run path moves beneath it: base "Software\Test" gives
    // "Software\Test\Software\Microsoft\Windows\CurrentVersion\Run".
    const QString key = base.isEmpty() ? runKey : base + QLatin1Char('\\') + runKey;
    const QString key32 = QString(key).replace(QStringLiteral("Software\\Microsoft"),
                                               QStringLiteral("Software\\WOW6432Node\\Microsoft"));
    return {{HKEY_CURRENT_USER, QStringLiteral("HKEY_CURRENT_USER\\") + key},
            {HKEY_LOCAL_MACHINE, QStringLiteral("HKEY_LOCAL_MACHINE\\") + key},
            {HKEY_LOCAL_MACHINE, QStringLiteral("HKEY_LOCAL_MACHINE\\") + key32}};
}

// Drops the root's name, as RegOpenKeyExW gets the root as a handle:
// "HKEY_CURRENT_USER\Software\X" becomes "Software\X".
QString subkeyOf(const QString& shown) {
    return shown.section(QLatin1Char('\\'), 1);
}

} // namespace

QList<WindowsServices::LoginProgram> WindowsSystemServices::loginPrograms() {
    QList<LoginProgram> programs;
    for (const RunKey& run : runKeys(registryBase_)) {
        HKEY key = nullptr;
        // The 64-bit view is asked for explicitly, so that a 32-bit build is not redirected and
        // the WOW6432Node path means the same key in either build. A key that is missing or cannot
        // be read is passed over, and the others are still listed.
        if (RegOpenKeyExW(run.root, subkeyOf(run.name).toStdWString().c_str(), 0,
                          KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
            continue;
        // Marks where this key's entries begin, so that the sort below leaves earlier keys'
        // entries in place. It is an index because append() may move the list's storage and
        // invalidate an iterator.
        const qsizetype first = programs.size();
        // Each continue still advances index, so a skipped value cannot stall the loop. The loop
        // ends at the first status other than success or ERROR_MORE_DATA, normally the one for no
        // more values.
        for (DWORD index = 0;; ++index) {
            wchar_t name[16384];
            // Counted in characters, while size below is in bytes. RegEnumValueW overwrites both,
            // so they are set anew for each value.
            DWORD nameLength = DWORD(std::size(name));
            wchar_t data[32768];
            // Leaves room for one more character: at most 65534 bytes are read, which is 32767
            // characters, so the terminator written below lands at index 32767 at the latest.
            DWORD size = sizeof data - sizeof(wchar_t);
            DWORD type = 0;
            const LSTATUS status = RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                                                 reinterpret_cast<BYTE*>(data), &size);
            if (status == ERROR_MORE_DATA)
                continue;
            if (status != ERROR_SUCCESS)
                break;
            if (type != REG_SZ && type != REG_EXPAND_SZ)
                continue;
            // Registry text may be stored without a terminating null. Four bytes holding "ab" get
            // one at index 2; if the stored text has its own, the conversion stops there and this
            // one does no harm.
            data[size / sizeof(wchar_t)] = L'\0';
            // A REG_EXPAND_SZ text is kept as stored, with names such as %ProgramFiles%
            // unexpanded. The key's shown name goes along so that removeLoginProgram can find the
            // key again.
            programs.append({QString::fromWCharArray(name, int(nameLength)),
                             QString::fromWCharArray(data), run.name});
        }
        RegCloseKey(key);
        // Each key's programs by name, as Windows' own lists show them.
        std::sort(programs.begin() + first, programs.end(),
                  [](const LoginProgram& a, const LoginProgram& b) {
                      return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
                  });
    }
    return programs;
}

// The first key with the matching name settles the matter, by returning or by throwing. An entry
// whose key name matches none of them is left alone without an error.
void WindowsSystemServices::removeLoginProgram(const LoginProgram& program) {
    for (const RunKey& run : runKeys(registryBase_)) {
        if (run.name != program.key)
            continue;
        HKEY key = nullptr;
        // Only the right to set values is requested, which is what deleting one needs. For
        // HKEY_LOCAL_MACHINE an ordinary user is normally refused it, and that ends in the
        // AppError below.
        LSTATUS status = RegOpenKeyExW(run.root, subkeyOf(run.name).toStdWString().c_str(), 0,
                                       KEY_SET_VALUE | KEY_WOW64_64KEY, &key);
        if (status == ERROR_SUCCESS) {
            status = RegDeleteValueW(key, program.name.toStdWString().c_str());
            RegCloseKey(key);
        }
        // A key or value that is already gone counts as removed, so removing the same entry twice
        // succeeds.
        if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND)
            return;
        throw AppError(
            QCoreApplication::translate("CommandLine", "%1 cannot be removed from %2: %3.")
                .arg(program.name, program.key, systemErrorText(DWORD(status))));
    }
}

QString WindowsSystemServices::diskCacheRemark() {
    return QCoreApplication::translate("CommandLine", "No effect on this Windows.");
}

QString WindowsSystemServices::shortPathName(const QString& path) {
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    // Called without a buffer, this returns the size needed including the terminating null; the
    // second call returns the length without it. For "C:\PROGRA~1" that is 12 and then 11.
    const DWORD needed = GetShortPathNameW(name.c_str(), nullptr, 0);
    if (needed == 0)
        return path; // a volume without short names, or a missing path
    std::wstring shortName(needed, L'\0');
    const DWORD length = GetShortPathNameW(name.c_str(), shortName.data(), needed);
    // A length of needed or more means the name grew between the two calls and was not written;
    // the path is then returned unchanged, as after a failure.
    return length > 0 && length < needed ? QString::fromWCharArray(shortName.c_str(), int(length))
                                         : path;
}

// runCommand takes the system drive from the first two characters, so the result has to start with
// the drive letter and colon.
QString WindowsSystemServices::windowsDirectory() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
    return QString::fromWCharArray(folder, int(length));
}

namespace {

// An empty optional passes through as it is, so the caller can still tell no choice from a chosen
// path.
std::optional<QString> nativePath(const std::optional<QString>& path) {
    return path ? std::optional<QString>(QDir::toNativeSeparators(*path)) : std::nullopt;
}

} // namespace

std::optional<QString> WindowsSystemServices::selectDirectory(QWidget* owner, const QString& prompt,
                                                              const QString& initialFolder) {
    // The class name in front is needed: an unqualified call would come back to this override and
    // recurse without end.
    return nativePath(LinuxServices::selectDirectory(owner, prompt, initialFolder));
}

std::optional<QString> WindowsSystemServices::openFile(QWidget* owner, const QString& filter,
                                                       const QString& initialFolder) {
    return nativePath(LinuxServices::openFile(owner, filter, initialFolder));
}

// False comes only from the "start" form, when the shell could not open its target. The other
// forms return true or throw AppError. The window mode reaches only programs started through
// createProcess.
bool WindowsSystemServices::runCommand(const QString& commandLine, WindowMode mode) {
    const QString line = commandLine.trimmed();
    // White space must follow the verb, so "starter.exe" is not taken for it: "START  readme.txt"
    // opens "readme.txt", while a bare "start" goes on to be run as a program name.
    static const QRegularExpression startVerb(QStringLiteral("^start\\s+(.*)$"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    if (const auto match = startVerb.match(line); match.hasMatch())
        return shellOpen(nullptr, match.captured(1).trimmed());
    // The tools of the old Windows the programs name, as today's Windows has them.
    const QString system = systemFolder();
    // The whole line has to match, so the name followed by arguments is run as an ordinary command
    // further down.
    if (line.compare(QLatin1String("Scandiskw"), Qt::CaseInsensitive) == 0) {
        // The check of the system drive, in a console of its own, as an administrator.
        const QString drive = windowsDirectory().left(2);
        // The full path makes sure the system folder's own chkdsk is the one raised to
        // administrator rights.
        const QString chkdsk = folderJoin(system, QStringLiteral("chkdsk.exe"));
        // The "runas" verb asks for elevation, which CreateProcessW cannot do. Declining the
        // prompt makes the call fail and so ends in the AppError. With Windows in "C:\Windows" the
        // arguments are "C: /scan".
        if (!shellOpen(nullptr, chkdsk, L"runas", drive + QStringLiteral(" /scan")))
            throw AppError(QCoreApplication::translate("CommandLine", "Cannot start %1: %2")
                               .arg(chkdsk, systemErrorText(GetLastError())));
        return true;
    }
    if (line.compare(QLatin1String("Defrag"), Qt::CaseInsensitive) == 0) {
        createProcess(folderJoin(system, QStringLiteral("dfrgui.exe")), {}, {}, mode);
        return true;
    }
    // Runs of spaces count as one separator: "tool.exe  /a 1" starts tool.exe with the arguments
    // "/a" and "1".
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // An empty command starts nothing and still counts as success.
    if (!words.isEmpty())
        createProcess(words.first(), words.mid(1), {}, mode);
    return true;
}

void WindowsSystemServices::startProgram(const QString& programPath, WindowMode mode) {
    // A relative path is taken from the current folder; the system's search folders are not
    // consulted.
    QFileInfo program(programPath);
    // As the system's own search does, a name without its .exe means the .exe.
    if (!program.isFile() && !programPath.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        program = QFileInfo(programPath + QStringLiteral(".exe"));
    // If the .exe was tried as well, the message names that second path, since program has been
    // replaced by then.
    if (!program.isFile())
        throw AppError(
            QCoreApplication::translate("CommandLine", "Cannot start %1: there is no such file")
                .arg(QDir::toNativeSeparators(program.absoluteFilePath())));
    // The program runs in its own folder: "D:/Game/tool" with only tool.exe present starts
    // "D:\Game\tool.exe" in "D:\Game". The absolute path contains a backslash after conversion, so
    // createProcess does no search.
    createProcess(program.absoluteFilePath(), {}, program.absolutePath(), mode);
}

// Unlike startProgram this reports failure by returning false and does not throw. The owner's
// window becomes the parent of whatever window the shell may show.
bool WindowsSystemServices::openDocument(QWidget* owner, const QString& path) {
    return shellOpen(owner, path);
}
