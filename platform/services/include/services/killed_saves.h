// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;
class WindowsServices;

// Tidies what killed saves of the file fileName in folder left: the scratch
// files of names starting with namePrefix beside it, and beside the file it
// links to. A save replaces its file only while it holds what the save
// expected (replaceFileIfUnchanged); another program's write that a save
// killed in that instant had taken out goes back in place, or, when the file
// was changed again since, is kept aside and told of in a message on owner.
void tidyAfterKilledSaves(WindowsServices& services, QWidget* owner, const QString& folder,
                          const QString& fileName, const QString& namePrefix);
