/*
 * Credits each game's statistics to the club a player appeared for, by comparing his year's totals
 * with a copy taken when they were last counted. ClubLines_CountGame builds the per-club lines and
 * has to run once the season holds a game's statistics and before the next game adds more, or the
 * growth of both would go to one club. The other two functions only read those lines, and leave
 * out team indexes that are not among the season's clubs.
 */
#include "bench/ClubLines.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

/// Every count of a line, one after another.
template <typename Totals>
using Counts = std::array<float, sizeof(Totals) / sizeof(float)>;

/// What a line grew by since it was counted.
template <typename Totals>
Totals GrowthOf(const Totals& now, const Totals& counted)
{
    // The totals are treated as a plain row of floats, so a newly added float count joins the
    // subtraction by itself.
    static_assert(sizeof(Totals) % sizeof(float) == 0);
    Counts<Totals> grown = std::bit_cast<Counts<Totals>>(now);
    const Counts<Totals> before = std::bit_cast<Counts<Totals>>(counted);
    for (std::size_t i = 0; i < grown.size(); ++i) {
        grown[i] -= before[i];
    }
    return std::bit_cast<Totals>(grown);
}

template <typename Totals>
bool IsEmpty(const Totals& totals)
{
    return std::ranges::all_of(std::bit_cast<Counts<Totals>>(totals), [](float f) { return f == 0; });
}

bool IsSeasonClub(const SeasonRecord& season, int iTeam)
{
    return iTeam >= 0 && iTeam < season.num_teams;
}

} // namespace

void ClubLines_CountGame(ClubLines& lines, const SeasonRecord& season, const GameRecord& game)
{
    for (const TeamBlock& team : game.aTeams) {
        for (const PlayerRecord& player : team.Players()) {
            const ClubLine now = {.batting = Stats_GetBatting(&season.playerStats, player.id, season.iYear),
                                  .pitching = Stats_GetPitching(&season.playerStats, player.id, season.iYear)};
            // A player met for the first time gets a new entry here, so all that his year holds so
            // far counts as growth. Later, a year of 12 games against 11 counted gives 1.
            ClubLine& counted = lines.counted[player.id];
            const ClubLine grown = {.batting = GrowthOf(now.batting, counted.batting),
                                    .pitching = GrowthOf(now.pitching, counted.pitching)};
            // Players listed for the game whose totals did not change get no entry with the club.
            if (IsEmpty(grown.batting) && IsEmpty(grown.pitching)) {
                continue;
            }
            ClubLine& line = lines.byClubAndPlayer[{team.iTeam, player.id}];
            line.batting += grown.batting;
            line.pitching += grown.pitching;
            if (grown.pitching.fGames > 0) {
                (grown.pitching.fGamesStarted > 0 ? lines.starters : lines.relievers) += grown.pitching;
            }
            // The copy moves forward only after the growth is credited; otherwise the next call
            // would credit this game again.
            counted = now;
        }
    }
}

double ClubLines_PitchersPerClub(const ClubLines& lines, const SeasonRecord& season)
{
    // Entries are per club and player, so 60 of them over 30 clubs give 2.0.
    const auto nPitchers = std::ranges::count_if(lines.byClubAndPlayer, [&](const auto& entry) {
        return IsSeasonClub(season, entry.first.first) && entry.second.pitching.fGames > 0;
    });
    return season.num_teams > 0 ? static_cast<double>(nPitchers) / season.num_teams : 0.0;
}

std::vector<LeagueYear> ClubLines_LeagueYears(const ClubLines& lines, const SeasonRecord& season)
{
    std::map<std::pair<int, int>, LeagueYear> byLeagueAndPlayer;
    for (const auto& [key, line] : lines.byClubAndPlayer) {
        const auto& [iTeam, id] = key;
        if (!IsSeasonClub(season, iTeam)) {
            continue;
        }
        const int iLeague = season.aTeams[iTeam].iLeague;
        // Two clubs of one league add up in the same entry, while clubs of different leagues make
        // two. The map's order leaves the result sorted by league, then by player id.
        LeagueYear& year = byLeagueAndPlayer[{iLeague, id}];
        year.id = id;
        year.iLeague = iLeague;
        year.line.batting += line.batting;
        year.line.pitching += line.pitching;
    }
    std::vector<LeagueYear> years;
    for (const auto& [key, year] : byLeagueAndPlayer) {
        years.push_back(year);
    }
    return years;
}
