// SPDX-License-Identifier: GPL-3.0-or-later
#include "keymap_working_copy.h"

#include "profile/app_error.h"
#include "profile/atomic_file.h"
#include "profile/profile_file.h"
#include "services/killed_saves.h"
#include "services/paths.h"
#include "services/registry_names.h"
#include "services/windows_services.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy takes its source's mode, so a read-only default.kmp would make
// read-only copies that the next start could not refresh.
void makeOwnerWritable(const QString& path) {
    // A missing file is left alone, so this can run before the first copy exists. The other
    // permission bits are kept, and a failed change is not reported here.
    const QFileInfo info(path);
    if (info.isFile() && !(info.permissions() & QFileDevice::WriteOwner))
        QFile::setPermissions(path, info.permissions() | QFileDevice::WriteOwner);
}

// Unlike bytesOf, this keeps a file that is missing or cannot be opened (none) apart from an empty
// one (an empty array). Save and keymapNow depend on that difference.
std::optional<QByteArray> contentOf(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Tries a real open instead of reading permission bits; refreshCopies uses it to find out which
// side of a failed copy was at fault.
bool canRead(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

} // namespace

KeymapWorkingCopy::KeymapWorkingCopy(WindowsServices& services)
    : services_(services) {}

// Defined here because the header only declares ProfileFile, and the unique_ptr needs the complete
// type to delete it.
KeymapWorkingCopy::~KeymapWorkingCopy() = default;

QString KeymapWorkingCopy::keymapPath() const {
    return folderJoin(gameFolder_, "default.kmp");
}

QString KeymapWorkingCopy::backupPath() const {
    return folderJoin(gameFolder_, "default_backup.kmp");
}

QString KeymapWorkingCopy::workingCopyPath() const {
    return folderJoin(gameFolder_, "~keymaptmp.kmp");
}

// "jump;fast" gives "jump", a value without a semicolon comes back whole, and one that starts with
// a semicolon gives an empty string.
QString KeymapWorkingCopy::displayAction(const QString& storedValue) {
    const qsizetype semicolon = storedValue.indexOf(QLatin1Char(';'));
    return semicolon < 0 ? storedValue : storedValue.left(semicolon);
}

// Only records the outcome. The caller still has to return, and to unlock the folder if it holds
// the lock.
void KeymapWorkingCopy::refuse(State state, const QString& problem) {
    state_ = state;
    problem_ = problem;
}

// True means the folder lock is held, so a later failure has to release it, as Open does.
// gameFolder_ is set before the checks because the messages and the path methods are built from
// it.
bool KeymapWorkingCopy::takeGameFolder() {
    gameFolder_ = services_.readRegistryString(RegistryNames::gameKey, RegistryNames::installPath);
    if (gameFolder_.isEmpty()) {
        refuse(State::NoGameFolder,
               QCoreApplication::translate(
                   "KeymapWorkingCopy",
                   "No game folder is set. %1 GRVTuner --find-game lists the places "
                   "looked at.")
                   .arg(services_.installPathAdvice()));
        return false;
    }
    if (!QFileInfo(gameFolder_).isDir()) {
        refuse(State::GameFolderMissing,
               QCoreApplication::translate(
                   "KeymapWorkingCopy",
                   "The game folder %1 does not exist (see Help to set the right one).")
                   .arg(gameFolder_));
        return false;
    }
    // Two editors on one folder would share the one working copy.
    if (!lock_.tryLock(gameFolder_)) {
        refuse(State::AlreadyOpen,
               QCoreApplication::translate("KeymapWorkingCopy",
                                           "The keymap %1 is already open in another window.")
                   .arg(keymapPath()));
        return false;
    }
    return true;
}

// The backup is refreshed first and the first failure ends the loop, so the working copy is not
// touched unless the backup succeeded.
bool KeymapWorkingCopy::refreshCopies() {
    for (const QString& copy : {backupPath(), workingCopyPath()}) {
        // Needed on both sides of the copy: before, so that a read-only file from an earlier run
        // can be overwritten; after, because the new copy has taken over the mode of default.kmp.
        makeOwnerWritable(copy);
        const bool copied = services_.copyFile(keymapPath(), copy);
        makeOwnerWritable(copy);
        // A failed copy does not say which side failed, so the causes are tried in turn: the
        // source, then the folder, then the copy itself.
        if (copied)
            continue;
        // The stale copy is neither shown nor saved.
        if (!canRead(keymapPath()))
            refuse(State::KeymapUnreadable,
                   QCoreApplication::translate("KeymapWorkingCopy", "The keymap %1 cannot be read.")
                       .arg(keymapPath()));
        else if (!QFileInfo(gameFolder_).isWritable())
            refuse(State::NotWritable,
                   QCoreApplication::translate(
                       "KeymapWorkingCopy",
                       "The game folder %1 cannot be written, so the keymap cannot be "
                       "edited.")
                       .arg(gameFolder_));
        else
            refuse(State::NotWritable,
                   QCoreApplication::translate(
                       "KeymapWorkingCopy", "%1 cannot be written, so the keymap cannot be edited.")
                       .arg(copy));
        return false;
    }
    return true;
}

void KeymapWorkingCopy::Open() {
    if (!takeGameFolder())
        return;
    // Before default.kmp is read: a save killed in its last instant may have
    // taken another program's default.kmp out of its place.
    tidyAfterKilledSaves(services_, nullptr, gameFolder_, QStringLiteral("default.kmp"),
                         QStringLiteral("default"));
    const QFileInfo keymap(keymapPath());
    // Remembers where the working copy comes from, default.kmp or an earlier run; keymapAtOpen_
    // below depends on it.
    const bool copied = keymap.isFile();
    if (copied) {
        if (!refreshCopies()) {
            lock_.unlock();
            return;
        }
    } else if (QFileInfo(workingCopyPath()).isFile()) {
        // Without default.kmp, the working copy of an earlier run is all there is.
        makeOwnerWritable(workingCopyPath());
    } else {
        // A path that exists without being a file, such as a folder of that name, gets its own
        // message.
        refuse(
            State::KeymapMissing,
            keymap.exists()
                ? QCoreApplication::translate("KeymapWorkingCopy", "The keymap %1 is not a file.")
                      .arg(keymapPath())
                : QCoreApplication::translate("KeymapWorkingCopy", "The keymap %1 does not exist.")
                      .arg(keymapPath()));
        lock_.unlock();
        return;
    }
    file_ = std::make_unique<ProfileFile>(workingCopyPath());
    services_.setHiddenSystem(workingCopyPath());
    sections_ = file_->ReadSections();
    openedBytes_ = bytesOf(workingCopyPath());
    // Only a copy made just now says anything about default.kmp. With an earlier run's working
    // copy there was no default.kmp, so none is stored, and Save() then replaces only while there
    // still is none.
    keymapAtOpen_ = copied ? std::optional(openedBytes_) : std::nullopt;
}

// The actions are in display form, without the part from the first semicolon on, so writing one
// back unchanged would drop that part from the file.
QList<KeymapBinding> KeymapWorkingCopy::LoadSection(const QString& section) {
    QList<KeymapBinding> bindings;
    if (!file_)
        return bindings;
    // One read for the whole section: a keymap can hold many thousands.
    const QList<std::pair<QString, QString>> keys = file_->ReadSectionValues(section);
    bindings.reserve(keys.size());
    for (const auto& [key, value] : keys)
        bindings.append({key, displayAction(value)});
    return bindings;
}

std::optional<BoundAt> KeymapWorkingCopy::findBinding(const QString& hotkey) {
    if (!file_)
        return std::nullopt;
    for (const QString& section : sections_) {
        // Only the default itself counts as unbound; any other answer, even an empty one, is a
        // binding. The first hit ends the search, so a hotkey bound in two sections is reported
        // from the earlier one.
        const QString value = file_->ReadString(section, hotkey, unboundDefault);
        if (value != unboundDefault)
            return BoundAt{section, displayAction(value)};
    }
    return std::nullopt;
}

// Add, Change, Delete, Take and undo reach the file through here and need no check of their own;
// the lookups test file_ themselves.
ProfileFile& KeymapWorkingCopy::file() {
    if (!file_)
        throw AppError::unableToWrite(workingCopyPath());
    return *file_;
}

void KeymapWorkingCopy::Add(const QString& section, const QString& hotkey, const QString& action) {
    ProfileFile& file = this->file();
    file.WriteString(section, hotkey, action);
    file.UpdateFile();
}

void KeymapWorkingCopy::Change(const QString& section, const QString& hotkey,
                               const QString& action) {
    file().WriteString(section, hotkey, action);
}

void KeymapWorkingCopy::Delete(const QString& section, const QString& hotkey) {
    file().DeleteKey(section, hotkey);
}

void KeymapWorkingCopy::Take(const QString& fromSection, const QString& hotkey,
                             const QString& toSection, const QString& action) {
    ProfileFile& file = this->file();
    file.gatherWrites();
    try {
        // Deleting comes first because both sections may be the same: written first, the new
        // binding would be removed again by the delete.
        file.DeleteKey(fromSection, hotkey);
        file.WriteString(toSection, hotkey, action);
    } catch (...) {
        // Drops the gathered half of the move, so that a later write cannot carry it into the
        // file.
        file.dropWrites();
        throw;
    }
    file.UpdateFile();
}

QByteArray KeymapWorkingCopy::contents() {
    return file_ ? file_->contents() : QByteArray();
}

void KeymapWorkingCopy::undo(const ByteSplice& edit) {
    // Returns before file() can raise, so undoing an edit that changed nothing works even with no
    // working copy open.
    if (edit.isEmpty())
        return;
    ProfileFile& file = this->file();
    // The splice gives none when the bytes are no longer as the edit left them; the file is then
    // not written at all.
    const std::optional<QByteArray> before = edit.undo(file.contents());
    if (!before)
        throw AppError(
            QCoreApplication::translate("KeymapWorkingCopy",
                                        "%1 was changed outside the editor, so nothing was undone.")
                .arg(workingCopyPath()));
    file.replaceContents(*before);
}

bool KeymapWorkingCopy::Save(const std::optional<QByteArray>& replacing) {
    if (!editable())
        throw AppError(problem_);
    if (!QFileInfo(workingCopyPath()).isFile())
        throw AppError(
            QCoreApplication::translate("KeymapWorkingCopy",
                                        "The working copy %1 is missing, so %2 was not changed.")
                .arg(workingCopyPath(), keymapPath()));
    // Read once: the same bytes are written and then kept as the snapshots, so a change made to
    // the working copy in between still counts as unsaved.
    const std::optional<QByteArray> saved = contentOf(workingCopyPath());
    if (!saved)
        throw AppError::unableToWrite(keymapPath());
    // On Changed both snapshots stay as they were, so hasChanges() goes on reporting the edits and
    // the caller can save again with other expected bytes.
    switch (replaceFileIfUnchanged(keymapPath(), replacing, *saved)) {
    case ReplaceOutcome::Changed:
        return false;
    case ReplaceOutcome::Failed:
        throw AppError::unableToWrite(keymapPath());
    case ReplaceOutcome::Replaced:
        break;
    }
    // What is saved is no longer a change: the close after "Save & exit" must
    // not ask again, nor a later save take it for another program's.
    openedBytes_ = *saved;
    keymapAtOpen_ = openedBytes_;
    return true;
}

// Compares bytes and counts no edits, so an edit that was undone exactly leaves no change. False
// when nothing is open.
bool KeymapWorkingCopy::hasChanges() const {
    return file_ && bytesOf(workingCopyPath()) != openedBytes_;
}

// Also none when default.kmp is there but cannot be opened.
std::optional<QByteArray> KeymapWorkingCopy::keymapNow() const {
    return contentOf(keymapPath());
}

// The file is let go before the lock, so another editor cannot take the folder while this one
// still has the working copy open. The working copy stays on disk, where a later Open can fall
// back on it.
void KeymapWorkingCopy::Close() {
    file_.reset();
    lock_.unlock();
}
