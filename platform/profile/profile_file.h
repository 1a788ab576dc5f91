#pragma once

#include <memory>
#include <QString>
#include <QStringList>

// Which encoding a file without a byte-order mark is read and written in.
enum class ProfileEncoding { Windows1252, Utf8 };

// A text file of [sections] and key=value lines, bound to a path. Opening reads
// and creates nothing. Every write reaches the disk before it returns, changes
// only the line it writes and keeps every other byte of the file.
// A write that cannot be done throws AppError("Unable to write to <path>").
class ProfileFile {
public:
    explicit ProfileFile(const QString& path,
                         ProfileEncoding unmarked = ProfileEncoding::Windows1252);
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    const QString& path() const;

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue);
    int ReadInteger(const QString& section, const QString& key, int defaultValue);
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    QStringList ReadSections();
    QStringList ReadSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);
    // Makes everything written so far durable.
    void UpdateFile();

    // How many times the file has been parsed since opening (for measurements).
    int parseCount() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
