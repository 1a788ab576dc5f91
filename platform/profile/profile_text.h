// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "profile/profile_file.h"

#include <optional>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The bytes of a profile file held as lines, each with what it means. Every
// byte is kept: the byte-order mark, each line's own end, a missing final
// newline, lines that mean nothing. Lines are decoded only to be looked up; an
// edit encodes only the line it writes, so untouched lines stay byte for byte.
class ProfileText {
public:
    static ProfileText parse(const QByteArray& content, ProfileEncoding unmarked);
    // What a file that does not exist yet starts as.
    static ProfileText newFile(ProfileEncoding unmarked);

    QByteArray bytes() const;

    // The text after "=" with the blanks around it removed, quotes kept.
    std::optional<QString> rawValue(const QString& section, const QString& key) const;
    QStringList sectionNames() const;
    QStringList keyNames(const QString& section) const;
    // Each key of the section once, in order of first appearance, with its
    // raw value as rawValue gives it.
    QList<std::pair<QString, QString>> keyValues(const QString& section) const;

    // Both return false, changing nothing, when there is nothing to change.
    bool setValue(const QString& section, const QString& key, const QString& value);
    bool removeKey(const QString& section, const QString& key);

    // True when a line written now keeps every character of text: any valid
    // text in UTF-8 or UTF-16, only what the code page holds in Windows-1252.
    bool canHold(QStringView text) const;

private:
    enum class Encoding { Windows1252, Utf8, Utf16Le };
    enum class Kind { Other, Header, Key };
    struct Line {
        QByteArray bytes; // without its end
        QByteArray end;   // empty for an unterminated last line
        Kind kind = Kind::Other;
        // In code units: the name of a header or key, and a key's value.
        qsizetype nameBegin = 0, nameEnd = 0, valueBegin = 0, valueEnd = 0;
        QString folded; // the name, case-folded for matching
    };

    int width() const { return encoding_ == Encoding::Utf16Le ? 2 : 1; }
    char16_t unit(const QByteArray& bytes, qsizetype index) const {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
        return encoding_ == Encoding::Utf16Le ? char16_t(p[2 * index] | p[2 * index + 1] << 8)
                                              : char16_t(p[index]);
    }
    QString decode(const QByteArray& bytes, qsizetype begin, qsizetype end) const;
    QByteArray encode(const QString& text) const;
    void classify(Line& line) const;
    Line makeLine(const QString& text) const;
    void terminate(int index);

    // Maps each folded section name to its first header line, kept up to
    // date as lines come and go, so a lookup need not scan the file.
    void indexSections();
    void shiftSections(int from, int by);
    void insertLine(int index, Line line);
    int findSection(const QString& name) const;
    int sectionEnd(int header) const;
    int findKey(int header, const QString& key) const;

    Encoding encoding_ = Encoding::Windows1252;
    QByteArray mark_; // the byte-order mark, if any
    QByteArray eol_;  // the file's line-end style, for lines it gains
    QList<Line> lines_;
    QHash<QString, int> sections_;
    QByteArray content_; // what parse read; lines not written since are views into it
    QByteArray tail_;    // an odd byte at the end of a UTF-16 file
};
