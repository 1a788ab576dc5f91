// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/file_attributes.h"

#include <cerrno>
#include <QByteArray>
#include <QFile>
#include <sys/xattr.h>

namespace {
const char attributeName[] = "user.DOSATTRIB";
}

bool setDosAttributes(const QString& path, int attributes) {
    const QByteArray file = QFile::encodeName(path);
    if (attributes == 0)
        return removexattr(file.constData(), attributeName) == 0 || errno == ENODATA;
    // Hexadecimal text without a terminating NUL, the form other readers expect.
    const QByteArray text = "0x" + QByteArray::number(attributes, 16);
    return setxattr(file.constData(), attributeName, text.constData(), size_t(text.size()), 0) == 0;
}

int dosAttributes(const QString& path) {
    const QByteArray file = QFile::encodeName(path);
    char buffer[64] = {};
    const ssize_t length = getxattr(file.constData(), attributeName, buffer, sizeof buffer - 1);
    if (length <= 0)
        return 0;
    // Some writers add a NUL or follow the text with binary data.
    const QByteArray text(buffer, qstrnlen(buffer, size_t(length)));
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 0);
    return ok ? value : 0;
}
