#include "bench/ClubLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int YEAR = 2001;
constexpr int AMERICAN_CLUB = 0;
constexpr int NATIONAL_CLUB = 1;

/// What one man did in a game for the club he played for; a man with empty lines sat on the bench.
struct Appearance {
    int iTeam;
    int id;
    PitchingTotals pitching;
    BattingTotals batting;
};

/// Two clubs, one of each league, whose men play games and are traded between them.
class ClubLinesTest : public testing::Test {
protected:
    ClubLinesTest()
    {
        season->num_teams = 2;
        season->iYear = YEAR;
        season->aTeams[AMERICAN_CLUB].iLeague = LEAGUE_AMERICAN;
        season->aTeams[NATIONAL_CLUB].iLeague = LEAGUE_NATIONAL;
    }

    /// The game goes into each man's season lines, as recording it does, and then into the club lines.
    void Play(const std::vector<Appearance>& appearances)
    {
        game->aTeams[SIDE_HOME].iTeam = AMERICAN_CLUB;
        game->aTeams[SIDE_VISITORS].iTeam = NATIONAL_CLUB;
        for (TeamBlock& team : game->aTeams) {
            team.nPlayers = 0;
        }
        for (const Appearance& man : appearances) {
            TeamBlock& team = game->aTeams[man.iTeam == AMERICAN_CLUB ? SIDE_HOME : SIDE_VISITORS];
            team.aPlayers[team.nPlayers++].id = static_cast<std::int16_t>(man.id);
            Stats_AddPitching(&season->playerStats, man.pitching, man.id, HAND_RIGHT, YEAR);
            Stats_AddBatting(&season->playerStats, man.batting, man.id, HAND_RIGHT, YEAR);
        }
        ClubLines_CountGame(lines, *season, *game);
    }

    /// His year in the league, or an empty one.
    LeagueYear YearOf(int id, int iLeague) const
    {
        const std::vector<LeagueYear> years = ClubLines_LeagueYears(lines, *season);
        const auto found = std::ranges::find_if(
            years, [&](const LeagueYear& year) { return year.id == id && year.iLeague == iLeague; });
        return found == years.end() ? LeagueYear{} : *found;
    }

    std::unique_ptr<SeasonRecord> season = std::make_unique<SeasonRecord>();
    std::unique_ptr<GameRecord> game = std::make_unique<GameRecord>();
    ClubLines lines;
};

constexpr int TRADED_PITCHER = 7;
constexpr int NATIONAL_PITCHER = 8;
constexpr int TRADED_BATTER = 9;

} // namespace

TEST_F(ClubLinesTest, ATradedManCountsForEachClubWithWhatHeDidThere)
{
    Play({{AMERICAN_CLUB, TRADED_PITCHER, {.fOuts = 9, .fEarnedRuns = 1, .fGames = 1}},
          {AMERICAN_CLUB, TRADED_BATTER, {}, {.fGames = 1, .fAtBats = 4, .fHits = 2}},
          {NATIONAL_CLUB, NATIONAL_PITCHER, {.fOuts = 18, .fGames = 1}}});
    // The trade: both men now play for the National League club, whose own pitcher sits this one out.
    Play({{NATIONAL_CLUB, TRADED_PITCHER, {.fOuts = 6, .fGames = 1}},
          {NATIONAL_CLUB, TRADED_BATTER, {}, {.fGames = 1, .fAtBats = 3, .fHits = 1}},
          {NATIONAL_CLUB, NATIONAL_PITCHER}});

    // Three men pitched for the two clubs: the traded one for each, the other for his own.
    EXPECT_DOUBLE_EQ(ClubLines_PitchersPerClub(lines, *season), 1.5);
    const struct {
        int id, iLeague;
        float fOuts, fGames, fAtBats, fHits;
    } cases[] = {
        {TRADED_PITCHER, LEAGUE_AMERICAN, 9, 1, 0, 0},    {TRADED_PITCHER, LEAGUE_NATIONAL, 6, 1, 0, 0},
        {NATIONAL_PITCHER, LEAGUE_NATIONAL, 18, 1, 0, 0}, {TRADED_BATTER, LEAGUE_AMERICAN, 0, 0, 4, 2},
        {TRADED_BATTER, LEAGUE_NATIONAL, 0, 0, 3, 1},
    };
    for (const auto& [id, iLeague, fOuts, fGames, fAtBats, fHits] : cases) {
        const LeagueYear year = YearOf(id, iLeague);
        EXPECT_EQ(year.line.pitching.fOuts, fOuts) << "man " << id << " in league " << iLeague;
        EXPECT_EQ(year.line.pitching.fGames, fGames) << "man " << id << " in league " << iLeague;
        EXPECT_EQ(year.line.batting.fAtBats, fAtBats) << "man " << id << " in league " << iLeague;
        EXPECT_EQ(year.line.batting.fHits, fHits) << "man " << id << " in league " << iLeague;
    }
    EXPECT_EQ(YearOf(TRADED_PITCHER, LEAGUE_AMERICAN).line.pitching.fEarnedRuns, 1);
    EXPECT_EQ(YearOf(TRADED_PITCHER, LEAGUE_NATIONAL).line.pitching.fEarnedRuns, 0);
}
