// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "byte_splice.h"
#include "folder_lock.h"

#include <memory>
#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class ProfileFile;
class WindowsServices;

// One binding as the editor lists it.
struct KeymapBinding {
    QString hotkey;
    QString displayAction; // the stored value cut at its first semicolon
};

// Where a hotkey is bound: the first section, in file order, that binds it.
struct BoundAt {
    QString section;
    QString displayAction;
};

// The hidden working copy of the game's default.kmp: every edit goes into it
// at once, and only Save copies it back over the game's file.
class KeymapWorkingCopy {
public:
    // Whether the keymap can be edited, and if not, why.
    enum class State {
        Editable,
        NoGameFolder,
        GameFolderMissing,
        AlreadyOpen,   // another editor has the game folder
        KeymapMissing, // no default.kmp and no earlier working copy
        KeymapUnreadable,
        NotWritable, // the backup or the working copy cannot be refreshed
    };

    explicit KeymapWorkingCopy(WindowsServices& services);
    ~KeymapWorkingCopy();
    KeymapWorkingCopy(const KeymapWorkingCopy&) = delete;
    KeymapWorkingCopy& operator=(const KeymapWorkingCopy&) = delete;

    // Takes the game folder for this editor, backs default.kmp up, replaces
    // the working copy with it, opens and hides the working copy and reads its
    // section names. When any of that cannot be done, nothing is opened, the
    // state says why and problem() says it to the user.
    void Open();
    State state() const { return state_; }
    bool editable() const { return state_ == State::Editable; }
    // Empty while the keymap can be edited.
    const QString& problem() const { return problem_; }
    // The section names read by Open, in file order.
    const QStringList& sections() const { return sections_; }

    QList<KeymapBinding> LoadSection(const QString& section);
    std::optional<BoundAt> findBinding(const QString& hotkey);
    // True when the hotkey has a value in any of the sections.
    bool IsBound(const QString& hotkey) { return findBinding(hotkey).has_value(); }
    void Add(const QString& section, const QString& hotkey, const QString& action);
    void Change(const QString& section, const QString& hotkey, const QString& action);
    void Delete(const QString& section, const QString& hotkey);
    // Moves a hotkey in one write: deletes it from the section holding it and
    // binds it to action in another (or the same) section. A write that cannot
    // be done changes neither.
    void Take(const QString& fromSection, const QString& hotkey, const QString& toSection,
              const QString& action);
    // The working copy's bytes now; an edit's splice is made from them before
    // and after it.
    QByteArray contents();
    // Puts back what an edit replaced, or raises when the working copy is no
    // longer as that edit left it.
    void undo(const ByteSplice& edit);
    // Puts the working copy in place of default.kmp while default.kmp still
    // holds replacing (none: while there is no default.kmp), or raises: a
    // missing working copy says so, a replace that fails "Unable to write to
    // <default.kmp>". False, changing nothing, when default.kmp holds
    // anything else: another program wrote it, at whatever instant.
    bool Save(const std::optional<QByteArray>& replacing);
    // The same while default.kmp is as Open copied it or the last Save wrote it.
    bool Save() { return Save(keymapAtOpen_); }
    // True when the working copy differs from what Open made of it, or from
    // what the last Save wrote to default.kmp.
    bool hasChanges() const;
    // default.kmp as Open copied it or the last Save wrote it; none when there
    // was none.
    const std::optional<QByteArray>& keymapAsOpened() const { return keymapAtOpen_; }
    // default.kmp now; none when there is none.
    std::optional<QByteArray> keymapNow() const;
    void Close();

    bool isOpen() const { return file_ != nullptr; }
    QString gameFolder() const { return gameFolder_; }
    QString keymapPath() const;
    QString backupPath() const;
    QString workingCopyPath() const;

    static QString displayAction(const QString& storedValue);

    static inline const QString noActionDefault = QStringLiteral("**no action set/error**");
    static inline const QString unboundDefault = QStringLiteral("**NONE**");

private:
    bool takeGameFolder();
    bool refreshCopies();
    void refuse(State state, const QString& problem);
    // The open working copy; a write before Open fails as a write would.
    ProfileFile& file();

    WindowsServices& services_;
    QString gameFolder_;
    FolderLock lock_;
    State state_ = State::Editable;
    QString problem_;
    QStringList sections_;
    std::unique_ptr<ProfileFile> file_;
    QByteArray openedBytes_;
    std::optional<QByteArray> keymapAtOpen_;
};
