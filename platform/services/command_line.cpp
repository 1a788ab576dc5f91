#include "command_line.h"

#include <QFileInfo>
#include <QRegularExpression>

CommandStart commandStartFor(const QString& commandLine) {
    CommandStart start;
    const QString line = commandLine.trimmed();
    static const QRegularExpression startVerb(QStringLiteral("^start\\s+(.*)$"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    if (const auto match = startVerb.match(line); match.hasMatch()) {
        // The rest of the line is one document or address, blanks and all.
        const QString target = match.captured(1);
        start.kind = CommandStart::Kind::Open;
        start.url = target.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(target)
                                                        : QUrl(target, QUrl::TolerantMode);
        return start;
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words = line.split(blanks, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return start;
    start.kind = CommandStart::Kind::Program;
    start.program = words.takeFirst();
    start.arguments = words;
    return start;
}

CommandStart programStartFor(const QString& programPath) {
    CommandStart start;
    if (programPath.isEmpty())
        return start;
    start.kind = CommandStart::Kind::Program;
    start.program = programPath;
    // A game expects to run in its own folder.
    if (programPath.contains(QLatin1Char('/')))
        start.workingDirectory = QFileInfo(programPath).absolutePath();
    return start;
}
