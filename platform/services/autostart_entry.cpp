// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/autostart_entry.h"

#include "profile/app_error.h"
#include "profile/atomic_file.h"
#include "services/paths.h"
#include "services/regular_file_reader.h"

#include <cerrno>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <unistd.h>

namespace {

const QByteArray ownMark = QByteArrayLiteral("X-GRVLaunch-Armed=true");
const QString windowsKey = QStringLiteral("X-GRVLaunch-Windows-Folder");
const QString prefixKey = QStringLiteral("X-GRVLaunch-Prefix");
const QString gameKey = QStringLiteral("X-GRVLaunch-Game-Folder");
constexpr qsizetype entrySizeLimit = 64 * 1024;

bool isOwn(const QByteArray& bytes) {
    for (const QByteArray& line : bytes.split('\n'))
        if (line.trimmed() == ownMark)
            return true;
    return false;
}

bool isOwn(const QString& entry) {
    return isOwn(readRegularFileOnly(entry));
}

bool entryExists(const QString& entry) {
    const QFileInfo info(entry);
    return info.exists() || info.isSymLink();
}

// A string value as the rules for desktop entries escape it.
QString escaped(const QString& text) {
    QString value;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    // A value's leading blanks would be read past.
    if (value.startsWith(QLatin1Char(' ')))
        value.replace(0, 1, QStringLiteral("\\s"));
    return value;
}

QString unescaped(const QString& raw) {
    QString text;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != QLatin1Char('\\') || i + 1 == raw.size()) {
            text += raw[i];
            continue;
        }
        switch (raw[++i].unicode()) {
        case 's':
            text += QLatin1Char(' ');
            break;
        case 'n':
            text += QLatin1Char('\n');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case 'r':
            text += QLatin1Char('\r');
            break;
        default:
            text += raw[i];
        }
    }
    return text;
}

QMap<QString, QString> entryKeys(const QByteArray& bytes) {
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line.trimmed() == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inGroup && equals > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(equals).trimmed(), unescaped(line.mid(equals + 1).trimmed()));
    }
    return keys;
}

QString folderOf(const QString& program) {
    const QString folder = folderOfExecutable(program);
    return folder.size() > 1 ? folder.chopped(1) : folder;
}

// Our link is the only link of that name in our folder; anything else is the user's.
void makeLink(const QString& program) {
    const QString link = AutostartEntry::linkPath();
    const QFileInfo info(link);
    if (info.exists() && !info.isSymLink())
        throw AppError(QCoreApplication::translate(
                           "AutostartEntry",
                           "%1 already exists and was not made by this program: move it away, "
                           "then try again.")
                           .arg(link));
    makeParentFolder(link);
    const QString scratch = link + QStringLiteral(".tmp-%1").arg(getpid());
    const QByteArray scratchName = QFile::encodeName(scratch);
    unlink(scratchName.constData());
    if (symlink(QFile::encodeName(program).constData(), scratchName.constData()) != 0)
        throw AppError::unableToWrite(link);
    if (rename(scratchName.constData(), QFile::encodeName(link).constData()) != 0) {
        unlink(scratchName.constData());
        throw AppError::unableToWrite(link);
    }
}

void removeIfThere(const QString& file, const QString& message) {
    if (unlink(QFile::encodeName(file).constData()) != 0 && errno != ENOENT)
        throw AppError(message.arg(file));
}

} // namespace

namespace AutostartEntry {

QString path() {
    return folderJoin(folderJoin(configHome(), QStringLiteral("autostart")),
                      QStringLiteral("grvlaunch-armed.desktop"));
}

QString linkPath() {
    return folderJoin(folderJoin(dataHome(), QStringLiteral("gravenmoor-tools")),
                      QStringLiteral("grvlaunch-armed"));
}

bool isPlainPath(const QString& path) {
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    for (const QChar c : path) {
        const char16_t u = c.unicode();
        const bool ascii = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                           (u >= '0' && u <= '9') || QStringLiteral("/._-+,@ ").contains(c);
        // Beyond ASCII every letter is fine; C1 controls are not letters.
        if (!ascii && (u < 0xA0 || c == QChar::ReplacementCharacter))
            return false;
    }
    return true;
}

QString execValue(const QString& plainPath) {
    if (plainPath.contains(QLatin1Char(' ')))
        return QLatin1Char('"') + plainPath + QLatin1Char('"');
    return plainPath;
}

QByteArray contents(const QString& exec, const ArmedPlace& place) {
    QByteArray entry = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Gravenmoor Starter\n"
                       "Comment=Starts Gravenmoor once in place of the desktop, then removes "
                       "itself\n"
                       "Exec=" +
                       execValue(exec).toUtf8() +
                       "\n"
                       "Terminal=false\n" +
                       ownMark + "\n";
    if (!place.windowsFolder.isEmpty()) {
        entry += (windowsKey + QLatin1Char('=') + escaped(place.windowsFolder)).toUtf8() + '\n';
        entry += (prefixKey + QLatin1Char('=') + escaped(place.prefix)).toUtf8() + '\n';
        entry += (gameKey + QLatin1Char('=') + escaped(place.gameFolder)).toUtf8() + '\n';
    }
    return entry;
}

void checkProgram(const QString& program) {
    if (program.isEmpty())
        throw AppError(QCoreApplication::translate(
            "AutostartEntry", "The next login cannot be armed: the starter cannot tell "
                              "which folder it was started from."));
    if (program.contains(QChar::ReplacementCharacter))
        throw AppError(
            QCoreApplication::translate("AutostartEntry",
                                        "The next login cannot be armed from %1: the folder's name "
                                        "is not valid UTF-8, which autostart entries require. Move "
                                        "the starter to another folder, then try again.")
                .arg(folderOf(program)));
    if (!isPlainPath(program) && !isPlainPath(linkPath()))
        throw AppError(QCoreApplication::translate(
                           "AutostartEntry",
                           "The next login cannot be armed from %1: desktops do not run "
                           "a program from there, nor from %2, where a link to it "
                           "would go. Move the starter to another folder, then try "
                           "again.")
                           .arg(folderOf(program), folderOf(linkPath())));
}

void write(const QString& program, const ArmedPlace& place) {
    checkProgram(program);
    const QString entry = path();
    if (entryExists(entry) && !isOwn(entry))
        throw AppError(QCoreApplication::translate(
                           "AutostartEntry",
                           "%1 already exists and was not made by this program: move it away, "
                           "then try again.")
                           .arg(entry));
    const bool plain = isPlainPath(program);
    if (plain && QFileInfo(linkPath()).isSymLink())
        unlink(QFile::encodeName(linkPath()).constData()); // left from an earlier place
    if (!plain)
        makeLink(program);
    const QString exec = plain ? program : linkPath();
    try {
        makeParentFolder(entry);
        if (!replaceFileContents(entry, contents(exec, place), true))
            throw AppError::unableToWrite(entry);
    } catch (const AppError&) {
        if (!plain)
            unlink(QFile::encodeName(linkPath()).constData());
        throw;
    }
}

std::optional<ArmedPlace> armedPlace() {
    const QByteArray bytes = readRegularFileOnly(path());
    if (!isOwn(bytes))
        return std::nullopt;
    const QMap<QString, QString> keys = entryKeys(bytes);
    if (keys.value(windowsKey).isEmpty())
        return std::nullopt;
    return ArmedPlace{keys.value(windowsKey), keys.value(prefixKey), keys.value(gameKey)};
}

bool isArmed() {
    const QByteArray bytes = readRegularFileOnly(path());
    if (!isOwn(bytes))
        return false;
    const QMap<QString, QString> keys = entryKeys(bytes);
    return keys.value(QStringLiteral("Hidden")) != QLatin1String("true") &&
           keys.value(QStringLiteral("X-GNOME-Autostart-enabled")) != QLatin1String("false");
}

QString armedProgram() {
    const QByteArray bytes = readRegularFileOnly(path());
    if (!isOwn(bytes))
        return QString();
    QString exec = entryKeys(bytes).value(QStringLiteral("Exec"));
    // The entry quotes a plain path with blanks, and nothing else.
    if (exec.size() > 1 && exec.startsWith(QLatin1Char('"')) && exec.endsWith(QLatin1Char('"')))
        exec = exec.mid(1, exec.size() - 2);
    const QFileInfo link(linkPath());
    if (exec == link.filePath() && link.isSymLink())
        return link.symLinkTarget();
    return exec;
}

bool isOwnEntry(const QString& file) {
    const QString entry = QFileInfo(path()).canonicalFilePath();
    return !entry.isEmpty() && QFileInfo(file).canonicalFilePath() == entry && isOwn(entry);
}

void removeOwn() {
    const QString entry = path();
    if (entryExists(entry) && isOwn(entry))
        removeIfThere(entry,
                      QCoreApplication::translate(
                          "AutostartEntry", "The autostart entry %1 could not be removed: delete "
                                            "it yourself, or the starter opens at every login."));
    if (QFileInfo(linkPath()).isSymLink())
        removeIfThere(linkPath(),
                      QCoreApplication::translate("AutostartEntry",
                                                  "The link %1 could not be removed: delete it "
                                                  "yourself."));
}

QString nameOf(const QString& file) {
    if (!file.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
        return QString();
    // A desktop entry is a few lines; a larger file is none.
    const BoundedFile read = readBoundedFile(file, entrySizeLimit);
    return read.tooLarge ? QString() : entryKeys(read.bytes).value(QStringLiteral("Name"));
}

QString changeNotice() {
    return QCoreApplication::translate("AutostartEntry", "Changes system.ini: see Help to undo.");
}

QFileInfoList startupFolderFiles(const QString& folder) {
    return QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
}

} // namespace AutostartEntry
