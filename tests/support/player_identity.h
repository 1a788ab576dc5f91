// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
