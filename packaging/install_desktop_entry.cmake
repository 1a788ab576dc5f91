# SPDX-License-Identifier: GPL-3.0-or-later
# Run at install time: installs one desktop entry whose Exec line names its
# launcher by the full installed path. The prefix is only known then
# (cmake --install --prefix), and a bare command name works only when that
# bin folder is on the desktop session's PATH, which ~/.local/bin often is not.
#
# Set by the caller: GRV_ENTRY_SOURCE (the entry, with "Exec=<command>"),
# GRV_COMMAND, GRV_LAUNCHER (full path), GRV_ENTRY_DIR (scratch folder),
# GRV_APPLICATIONS (the applications folder below the prefix).

# A relative prefix is taken from the folder cmake --install runs in.
get_filename_component(GRV_LAUNCHER "${GRV_LAUNCHER}" ABSOLUTE)

# The desktop entry quoting rules: a path with reserved characters is quoted,
# with " ` $ and \ escaped inside; % starts a field code, so it is doubled;
# then the value's own escaping doubles every backslash.
set(exec "${GRV_LAUNCHER}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
if(NOT exec STREQUAL GRV_LAUNCHER OR GRV_LAUNCHER MATCHES "[ \t\n'><~|&;*?#()]")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")

file(READ "${GRV_ENTRY_SOURCE}" entry)
string(FIND "${entry}" "\nExec=${GRV_COMMAND}\n" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${GRV_ENTRY_SOURCE} has no line Exec=${GRV_COMMAND}")
endif()
string(REPLACE "\nExec=${GRV_COMMAND}\n" "\nExec=${exec}\n" entry "${entry}")
get_filename_component(name "${GRV_ENTRY_SOURCE}" NAME)
file(WRITE "${GRV_ENTRY_DIR}/${name}" "${entry}")
# Always copied: the entry depends on the prefix, not only on the file's time.
set(always "$ENV{CMAKE_INSTALL_ALWAYS}")
set(ENV{CMAKE_INSTALL_ALWAYS} 1)
file(INSTALL "${GRV_ENTRY_DIR}/${name}" DESTINATION "${GRV_APPLICATIONS}")
set(ENV{CMAKE_INSTALL_ALWAYS} "${always}")
