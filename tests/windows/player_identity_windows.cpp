// SPDX-License-Identifier: GPL-3.0-or-later
// A program under Wine runs as the one user of its prefix, who is an
// ordinary player already: there is no identity to give up.
#include "player_identity.h"

AsPlayer::AsPlayer(const QString&) {}

AsPlayer::~AsPlayer() = default;
