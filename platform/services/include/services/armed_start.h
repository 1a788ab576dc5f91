// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>

class ProfileFile;

// A start of the game armed for the next login: the shell value of [boot] in
// a system.ini naming the starter, and the starter's autostart entry
// (autostart_entry.h) that has the desktop session run it. What GRVLaunch,
// which arms it, and GRVTuner, which lists the entry among the programs
// started at login, both know of it.
namespace ArmedStart {

// The shell a system.ini names when nothing is armed.
QString normalShell();

// The system.ini of a Windows folder.
QString systemIniIn(const QString& windowsFolder);

// The shell value of [boot]; empty when there is no such line.
std::optional<QString> shellLine(ProfileFile& systemIni);

// Writes the shell value, making the Windows folder first: it appears with
// the first write into it.
void writeShell(ProfileFile& systemIni, const QString& shell);

// Puts back the shell line as shellLine read it: the value, or no line.
void putShellLineBack(ProfileFile& systemIni, const std::optional<QString>& shell);

// True when a shell value names program, as arming wrote it.
bool namesProgram(const QString& shell, const QString& program);

// Gives the shell line the normal shell when it names program; true when it
// did. Throws AppError("Unable to write to <path>") when it cannot.
bool putNormalShellBack(ProfileFile& systemIni, const QString& program);

// Undoes an armed start as a whole: the shell line of the system.ini the
// starter's own entry says it armed (of windowsFolderFound for an entry that
// says none) gets the normal shell back when it names the program the entry
// runs; then the entry and its link are removed. Throws AppError naming what
// cannot be changed; a system.ini that cannot be written leaves the entry.
void disarm(const QString& windowsFolderFound);

} // namespace ArmedStart
