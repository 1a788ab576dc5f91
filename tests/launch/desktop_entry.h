// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A desktop entry read as a desktop session reads it, written from the
// published rules for desktop entries alone, apart from the code that writes
// entries: the keys of [Desktop Entry] with the string escapes undone, and
// Exec split into program and arguments by the quoting rules, never by a
// shell.

#include <optional>
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

inline QString unescapedDesktopString(const QString& raw) {
    QString text;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != QLatin1Char('\\') || i + 1 == raw.size()) {
            text += raw[i];
            continue;
        }
        const QChar next = raw[++i];
        if (next == QLatin1Char('s'))
            text += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            text += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else if (next == QLatin1Char('\\'))
            text += QLatin1Char('\\');
        else
            text += QLatin1Char('\\') + next;
    }
    return text;
}

// The keys of the [Desktop Entry] group, values unescaped.
inline QMap<QString, QString> desktopEntryKeys(const QByteArray& bytes) {
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QByteArray& rawLine : bytes.split('\n')) {
        const QString line = QString::fromUtf8(rawLine);
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || line.startsWith(QLatin1Char('#')) || equals < 0)
            continue;
        keys.insert(line.left(equals).trimmed(), unescapedDesktopString(line.mid(equals + 1)));
    }
    return keys;
}

// Exec (already unescaped) as program and arguments; empty when a quote is
// left open. "%%" stands for "%"; other field codes expand to nothing here.
inline std::optional<QStringList> execArguments(const QString& exec) {
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < exec.size() &&
                       QStringLiteral("\"`$\\").contains(exec[i + 1])) {
                word += exec[++i];
            } else {
                word += c;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        words << word;
    QStringList arguments;
    for (const QString& w : words) {
        QString expanded;
        for (qsizetype i = 0; i < w.size(); ++i) {
            if (w[i] == QLatin1Char('%') && i + 1 < w.size()) {
                if (w[++i] == QLatin1Char('%'))
                    expanded += QLatin1Char('%');
            } else {
                expanded += w[i];
            }
        }
        if (!expanded.isEmpty() || w.isEmpty())
            arguments << expanded;
    }
    return arguments;
}
