// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>

// Runs the rest of a scope as an ordinary player, so rows about read-only and
// unreadable files see what a player sees. When the suite runs as root, the
// folder given is handed to uid/gid 65534 and the process takes that identity
// (real and effective, no supplementary groups) until the object goes; the
// saved identity stays root so it can come back. A suite that already runs as
// an ordinary user is left as it is.
class AsPlayer {
public:
    explicit AsPlayer(const QString& sandbox);
    ~AsPlayer();
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;

    // The uid and gid a root suite takes (nobody/nogroup on Debian).
    static constexpr unsigned playerId = 65534;

private:
    bool dropped_ = false;
};

// The id of the group "users" (100 on Debian when the system has none).
unsigned usersGroup();

// Runs work in a child process as the player (uid and gid 65534) who is a
// member of sharedGroup too, as the members of a group sharing a game folder
// are; true when work returned true there. Root only: the caller skips otherwise.
bool runAsMemberOf(unsigned sharedGroup, const std::function<bool()>& work);
