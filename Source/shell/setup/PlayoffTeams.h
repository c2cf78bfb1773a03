// Filling a stand-alone playoff bracket of 8, 4 or 2 clubs: the clubs people chose, a draw of computer clubs for
// the places left, and the seeding of the seven series.
#pragma once

#include "base/Random.h"

#include <span>
#include <string>
#include <vector>

struct SeasonRecord;

constexpr int MAX_PLAYOFF_TEAMS = 8;

struct PlayoffSlot {
    int iTeam = -1; ///< -1 leaves the place to the draw.
    bool bHuman = false;
};

/// The chosen clubs from the first place on, up to the first open one; each is made a person's or the computer's.
/// Empty, with the reason, when a club is chosen twice.
std::vector<int> Playoffs_CollectSlots(SeasonRecord* pSeason, std::span<const PlayoffSlot> slots,
                                       std::string* pProblem);

/// Fills the list up to `nTeams` with computer clubs drawn evenly from those of 0 to `iLastTeam` not in it yet.
/// Returns the clubs drawn, in order; fewer when the league runs out of clubs.
std::vector<int> Playoffs_DrawTeams(SeasonRecord* pSeason, std::vector<int>& teams, int nTeams, int iLastTeam,
                                    RandomStream stream);

/// Resets the seven series and pairs the listed clubs: with 8 the first round, with 4 the two pennant series, with
/// 2 the final. The rounds before the first are skipped; the later ones wait for their feeders.
void Playoffs_SeedSeries(SeasonRecord* pSeason, std::span<const int> teams);
