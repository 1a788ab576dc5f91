// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_identity.h"

#include "profile/atomic_file.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

FileIdentity identityOf(const struct stat& st) {
    // The values are positional and must stay in the order of FileIdentity's fields.
    return {true,
            quint64(st.st_dev),
            quint64(st.st_ino),
            qint64(st.st_size),
            {st.st_mtim.tv_sec, st.st_mtim.tv_nsec},
            {st.st_ctim.tv_sec, st.st_ctim.tv_nsec}};
}

} // namespace

FileIdentity fileIdentity(const QByteArray& nativePath, int* error) {
    struct stat st {};
    // stat follows links, so a link gets its target's identity; error is left unwritten on
    // success.
    if (stat(nativePath.constData(), &st) == 0)
        return identityOf(st);
    if (error)
        *error = errno;
    // exists stays false, so two missing files compare equal.
    return {};
}

bool readFileWithIdentity(const QByteArray& nativePath, QByteArray& bytes, FileIdentity& identity) {
    struct stat st {};
    if (!readRegularFile(nativePath, bytes, st))
        return false;
    // A second stat by name could describe a file renamed into place since the read.
    identity = identityOf(st);
    return true;
}
