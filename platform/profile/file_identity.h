// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

// What tells one version of a file from another without reading it: the
// volume and the file on it, its size, and when its content and its metadata
// last changed, to the finest step the system keeps.
struct FileIdentity {
    bool exists = false;
    quint64 volume = 0;
    quint64 file = 0;
    qint64 size = 0;
    qint64 modified[2] = {};
    qint64 changed[2] = {};

    bool operator==(const FileIdentity&) const = default;
};

// The identity of what is at nativePath (see nativeFileName()); error gets
// errno's word for why there is nothing.
FileIdentity fileIdentity(const QByteArray& nativePath, int* error = nullptr);

// Reads a whole regular file as readRegularFile does; identity is the file's
// as it was read.
bool readFileWithIdentity(const QByteArray& nativePath, QByteArray& bytes, FileIdentity& identity);
