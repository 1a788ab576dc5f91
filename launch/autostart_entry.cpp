#include "autostart_entry.h"

#include "app_error.h"
#include "atomic_file.h"
#include "paths.h"
#include "regular_file_reader.h"

#include <cerrno>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {

const QByteArray ownMark = QByteArrayLiteral("X-GRVLaunch-Armed=true");

bool isOwn(const QString& entry) {
    const QByteArray bytes = readRegularFileOnly(entry);
    for (const QByteArray& line : bytes.split('\n'))
        if (line.trimmed() == ownMark)
            return true;
    return false;
}

// exists() follows links and is false for a dangling one. The second test catches that, so such a
// link also counts as taken.
bool entryExists(const QString& entry) {
    const QFileInfo info(entry);
    return info.exists() || info.isSymLink();
}

} // namespace

namespace AutostartEntry {

QString path() {
    return folderJoin(folderJoin(configHome(), QStringLiteral("autostart")),
                      QStringLiteral("grvlaunch-armed.desktop"));
}

QString execValue(const QString& program) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c == QLatin1Char('%') ? QStringLiteral("%%") : QString(c);
    }
    quoted += QLatin1Char('"');
    // The string escapes of the file come on top of the quoting.
    QString value;
    for (const QChar c : quoted) {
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
    return value;
}

QByteArray contents(const QString& program) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Gravenmoor Starter\n"
           "Comment=Starts Gravenmoor once in place of the desktop, then removes itself\n"
           "Exec=" +
           execValue(program).toUtf8() +
           "\n"
           "Terminal=false\n" +
           ownMark + "\n";
}

void write(const QString& program) {
    const QString entry = path();
    if (entryExists(entry) && !isOwn(entry))
        throw AppError(
            QStringLiteral("%1 already exists and was not made by this program: move it away, "
                           "then try again.")
                .arg(entry));
    makeParentFolder(entry);
    if (!replaceFileContents(entry, contents(program), true))
        throw AppError::unableToWrite(entry);
}

void removeOwn() {
    const QString entry = path();
    if (!entryExists(entry) || !isOwn(entry))
        return;
    if (unlink(QFile::encodeName(entry).constData()) != 0 && errno != ENOENT)
        throw AppError(QStringLiteral("The autostart entry %1 could not be removed: delete it "
                                      "yourself, or the starter opens at every login.")
                           .arg(entry));
}

} // namespace AutostartEntry
