/*
 * Turns a list of clubs into a playoff bracket in three steps: collecting the chosen clubs, adding
 * drawn ones at the end, and seeding the series from the result. A club's place in the list
 * decides whom it meets, so the order must be kept between the steps. The first two steps also
 * mark in the season who manages each club.
 */
#include "shell/setup/PlayoffTeams.h"

#include "league/SeasonRecord.h"
#include "league/SeasonResults.h"

#include <algorithm>

namespace {

/// Which round a series belongs to, and the two that feed it.
struct SeriesShape {
    int iRound;
    // Indices of series, or -1 where no series feeds this one.
    int iHomeFeeder, iAwayFeeder;
};

// Series 0 and 1 feed series 4, 2 and 3 feed series 5, and these two feed the final, series 6.
constexpr SeriesShape SERIES_SHAPES[NUM_PLAYOFF_SERIES] = {
    {0, -1, -1}, {0, -1, -1}, {0, -1, -1}, {0, -1, -1}, {1, 0, 1}, {1, 2, 3}, {2, 4, 5},
};

/// The places of the list that meet in each series, by bracket size.
struct Pairing {
    int iSeries, iHome, iAway;
};

// Each place meets the one four further on. Even places fall in series 0 and 1, odd ones in 2 and
// 3, so places 0 and 1 cannot meet before the final. The four-team table keeps the same split.
constexpr Pairing EIGHT_TEAM_PAIRINGS[] = {{0, 0, 4}, {1, 2, 6}, {2, 1, 5}, {3, 3, 7}};
constexpr Pairing FOUR_TEAM_PAIRINGS[] = {{4, 0, 2}, {5, 1, 3}};
constexpr Pairing TWO_TEAM_PAIRINGS[] = {{FINAL_SERIES, 0, 1}};

// The limits must match those of iFirstRound in Playoffs_SeedSeries; five to seven clubs are
// paired as four.
std::span<const Pairing> PairingsFor(std::size_t nTeams)
{
    if (nTeams >= MAX_PLAYOFF_TEAMS)
        return EIGHT_TEAM_PAIRINGS;
    return nTeams >= 4 ? std::span<const Pairing>(FOUR_TEAM_PAIRINGS) : TWO_TEAM_PAIRINGS;
}

} // namespace

// An empty result can also mean that the first place is open, so a caller has to look at pProblem,
// which is cleared at the start, to recognise an error.
std::vector<int> Playoffs_CollectSlots(SeasonRecord* pSeason, std::span<const PlayoffSlot> slots, std::string* pProblem)
{
    std::vector<int> teams;
    pProblem->clear();
    for (const PlayoffSlot& slot : slots) {
        if (slot.iTeam < 0 || slot.iTeam >= MAX_TEAMS)
            break;
        if (std::ranges::find(teams, slot.iTeam) != teams.end()) {
            *pProblem = "A team can only be in the playoffs once.";
            return {};
        }
        pSeason->aTeams[slot.iTeam].iManagedBy = slot.bHuman ? MANAGED_BY_HUMAN : MANAGED_BY_COMPUTER;
        teams.push_back(slot.iTeam);
    }
    return teams;
}

std::vector<int> Playoffs_DrawTeams(SeasonRecord* pSeason, std::vector<int>& teams, int nTeams, int iLastTeam,
                                    RandomStream stream)
{
    std::vector<int> candidates;
    for (int iTeam = 0; iTeam <= iLastTeam && iTeam < MAX_TEAMS; iTeam++)
        if (pSeason->aTeams[iTeam].iKey != NO_TEAM && std::ranges::find(teams, iTeam) == teams.end())
            candidates.push_back(iTeam);

    std::vector<int> drawn;
    while (std::ssize(teams) < nTeams && !candidates.empty()) {
        // Scales the draw to just under the number of candidates, and the cast cuts off the
        // fraction: 0.5 with five candidates gives 2.49 and picks index 2. The clamp keeps
        // rounding at the ends inside the list.
        const float fDraw = RANDOM_Uniform(stream) * (static_cast<float>(candidates.size()) - 0.00001f);
        const auto iPick =
            std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(fDraw), 0, std::ssize(candidates) - 1);
        const int iTeam = candidates[iPick];
        // Removing the club keeps it from being drawn twice, and makes the loop end when the
        // candidates run out.
        candidates.erase(candidates.begin() + iPick);
        pSeason->aTeams[iTeam].iManagedBy = MANAGED_BY_COMPUTER;
        teams.push_back(iTeam);
        drawn.push_back(iTeam);
    }
    return drawn;
}

void Playoffs_SeedSeries(SeasonRecord* pSeason, std::span<const int> teams)
{
    const std::size_t nTeams = teams.size();
    // Eight clubs start in round 0, four in round 1 and two in round 2, the final.
    const int iFirstRound = nTeams >= MAX_PLAYOFF_TEAMS ? 0 : nTeams >= 4 ? 1 : 2;
    for (int iSeries = 0; iSeries < NUM_PLAYOFF_SERIES; iSeries++) {
        const SeriesShape& shape = SERIES_SHAPES[iSeries];
        PlayoffSeries& series = pSeason->aSeries[iSeries];
        // Clears the results of an earlier bracket before the new values go in.
        series = PlayoffSeries();
        series.iStatus = shape.iRound < iFirstRound ? SERIES_UNUSED : SERIES_WAITING;
        series.iPattern = pSeason->playoffLengths[shape.iRound];
        series.iHomeFeeder = shape.iHomeFeeder;
        series.iAwayFeeder = shape.iAwayFeeder;
    }
    for (const Pairing& pairing : PairingsFor(nTeams)) {
        // With fewer than two clubs the final has no full pair, so it is left waiting instead of
        // reading past the list.
        if (static_cast<std::size_t>(std::max(pairing.iHome, pairing.iAway)) >= nTeams)
            continue;
        pSeason->aSeries[pairing.iSeries].iStatus = SERIES_IN_PROGRESS;
        Season_SetupSeries(pSeason, pairing.iSeries, teams[pairing.iHome], teams[pairing.iAway]);
    }
}
