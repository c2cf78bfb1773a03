// Which clubs the games bench sends to each home club: a season's pairings, spread over the visitors evenly.
#pragma once

#include "game/GameSetup.h"
#include "league/SeasonRecord.h"

#include <cstdint>

/// Gives every club the men its manager keeps once the year is under way. The saved rosters are those of opening day,
/// when many clubs still keep at the farm men whom the first look at the roster brings up to play every day; a
/// season's games, and the league's level, are those of the men its reorganisations pick.
void Pairings_OrganiseClubs(SeasonRecord& season);

/// The nth game of the seeded series with the demo's home club. As in a season, the clubs of the two leagues meet in
/// about one game of ten, and every club visits about as often as every other, so that the home clubs meet the
/// league as it is and not a few clubs of it.
ComputerGame Pairings_SeasonLikeGame(const SeasonRecord& season, std::uint32_t uSeed, int iGame);
