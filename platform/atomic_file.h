#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's content atomically: a complete new file is written beside
// it and renamed over the old one, so a crash leaves the old or the new file,
// never a mix. The old file's mode and user.* extended attributes are kept; a
// symbolic link is followed and stays a link. With durable, the file and its
// folder are synced before returning. On failure nothing is changed, no
// temporary file is left, and false is returned.
bool replaceFileContents(const QString& path, const QByteArray& bytes, bool durable = false);

// Copies the content of source over target the same way; an existing target
// keeps its own mode, attributes and link. A missing source copies nothing.
bool copyFileContents(const QString& source, const QString& target);
