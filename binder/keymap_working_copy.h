#pragma once

#include <memory>
#include <QList>
#include <QString>
#include <QStringList>

class ProfileFile;
class QWidget;
class WindowsServices;

// One binding as the editor lists it.
struct KeymapBinding {
    QString hotkey;
    QString displayAction; // the stored value cut at its first semicolon
};

// The hidden working copy of the game's default.kmp: every edit goes into it
// at once, and only Save copies it back over the game's file.
class KeymapWorkingCopy {
public:
    explicit KeymapWorkingCopy(WindowsServices& services);
    ~KeymapWorkingCopy();
    KeymapWorkingCopy(const KeymapWorkingCopy&) = delete;
    KeymapWorkingCopy& operator=(const KeymapWorkingCopy&) = delete;

    // Backs default.kmp up, replaces the working copy with it, opens and hides
    // the working copy and reads its section names.
    void Open();
    // The section names read by Open, in file order.
    const QStringList& sections() const { return sections_; }

    QList<KeymapBinding> LoadSection(const QString& section);
    // True when the hotkey has a value in any of the sections.
    bool IsBound(const QString& hotkey);
    void Add(const QString& section, const QString& hotkey, const QString& action);
    void Change(const QString& section, const QString& hotkey, const QString& action);
    void Delete(const QString& section, const QString& hotkey);
    // Copies the working copy over default.kmp, tells the user and ends the
    // program. A copy that fails raises "Unable to write to <default.kmp>".
    void Save(QWidget* owner);
    void Close();

    bool isOpen() const { return file_ != nullptr; }
    QString gameFolder() const { return gameFolder_; }
    QString keymapPath() const;
    QString backupPath() const;
    QString workingCopyPath() const;

    static QString displayAction(const QString& storedValue);

    static inline const QString noActionDefault = QStringLiteral("**no action set/error**");
    static inline const QString unboundDefault = QStringLiteral("**NONE**");
    static inline const QString savedMessage =
        QStringLiteral("GRV Keymap settings saved ok on file : default.kmp");

private:
    // The open working copy; a write before Open fails as a write would.
    ProfileFile& file();

    WindowsServices& services_;
    QString gameFolder_;
    QStringList sections_;
    std::unique_ptr<ProfileFile> file_;
};
