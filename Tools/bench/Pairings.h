// Which clubs the games bench sends to each home club: a season's pairings, spread over the visitors evenly.
#pragma once

#include "game/GameSetup.h"
#include "league/SeasonRecord.h"

#include <cstdint>

/// The nth game of the seeded series with the demo's home club. As in a season, the clubs of the two leagues meet in
/// about one game of ten, and every club visits about as often as every other, so that the home clubs meet the
/// league as it is and not a few clubs of it.
ComputerGame Pairings_SeasonLikeGame(const SeasonRecord& season, std::uint32_t uSeed, int iGame);
