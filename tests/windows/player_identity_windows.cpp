// SPDX-License-Identifier: GPL-3.0-or-later
// A program under Wine runs as the one user of its prefix, who is an
// ordinary player already: there is no identity to give up.
#include "player_identity.h"

AsPlayer::AsPlayer(const QString&) {}

AsPlayer::~AsPlayer() = default;

// No groups to share files through: nothing to run as a member of one.
unsigned usersGroup() {
    return 0;
}

bool runAsMemberOf(unsigned, const std::function<bool()>&) {
    return false;
}
