// A whole year of computer clubs, read as a fan reads a season: who played every day, who closed, who started in
// October.
#include "base/Random.h"
#include "bench/ClubLines.h"
#include "bench/Majors2000Table.h"
#include "league/Closer.h"
#include "league/Form.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/Schedule.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "platform/ui/Dialog.h"
#include "shell/lineups/Standings.h"
#include "shell/season/SeasonDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

/// Watches the bullpens as the year is played. A closer who was failing at the end of a day, with an arm in his
/// bullpen who was sound and not failing, has lost the job before the next day's games.
class BullpenWatch : public SeasonRunView {
public:
    void OnGameRecorded() override
    {
        if (g_season.cur_day != iDay) {
            for (const int id : failing) {
                const PlayerRecord* pCloser = Season_FindPlayer(&g_season, id);
                if (pCloser && pCloser->iRole == ROLE_CLOSER && !HasPlayedOut(pCloser->iTeam)) {
                    kept.push_back(std::string(pCloser->achLastName) + " on day " + std::to_string(g_season.cur_day));
                }
            }
            nFailed += std::ssize(failing);
            iDay = g_season.cur_day;
        }
        failing = FailingClosers();
    }

    /// The closers who were failing and whom a day's look at the bullpen should have replaced.
    int nFailed = 0;
    /// Those who were not.
    std::vector<std::string> kept;

private:
    /// A club whose schedule is played out has no next day on which to change its closer, while a tie-break game
    /// is still to come for others.
    static bool HasPlayedOut(int iTeam)
    {
        return iTeam >= 0 && iTeam < NUM_CLUBS &&
               g_season.aTeams[iTeam].nWins + g_season.aTeams[iTeam].nLosses >= g_season.options.nGames;
    }

    static bool IsFailing(const PlayerRecord& pitcher)
    {
        return Closer_IsFailing(Form_Year(g_season, pitcher, LEVEL_MAJORS));
    }

    /// Failing closers with another arm in the bullpen whom the manager, by his own judgement, still trusts with a
    /// lead: one hardly better than the rest of his pen is not, once he has lost a few of his first chances.
    static std::vector<int> FailingClosers()
    {
        std::vector<int> closers;
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
            const std::vector<PlayerRecord*> relievers = Closer_Bullpen(g_season, iTeam);
            const auto closer = std::ranges::find(relievers, ROLE_CLOSER, &PlayerRecord::iRole);
            const bool bOther = std::ranges::any_of(relievers, [&](const PlayerRecord* pPlayer) {
                return pPlayer->iRole == ROLE_RELIEVER && !Player_IsSidelined(pPlayer) &&
                       !Closer_HasLostTrust(g_season, relievers, *pPlayer, LEVEL_MAJORS);
            });
            if (closer != relievers.end() && bOther && IsFailing(**closer)) {
                closers.push_back((*closer)->id);
            }
        }
        return closers;
    }

    int iDay = -1;
    std::vector<int> failing;
};

/// Watches the bullpens, and gathers each man's lines with each club he played for as the bench reads them.
class YearWatch : public BullpenWatch {
public:
    void OnGameRecorded() override
    {
        BullpenWatch::OnGameRecorded();
        if (!g_pGame->bAllStarGame) {
            ClubLines_CountGame(clubLines, g_season, *g_pGame);
        }
    }

    ClubLines clubLines;
};

/// One regular season of 162 games of the default league, every club run by the computer, played once for all the
/// tests of the year.
class ComputerSeason : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Game_ClearRecord(g_pGame);
        ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER)) << Season_GetSlotError();
        for (TeamRecord& team : g_season.aTeams) {
            team.iManagedBy = MANAGED_BY_COMPUTER;
        }
        g_season.options.bSaveBoxScores = 0;
        g_season.options.nGames = 162;
        std::ranges::fill(g_season.options.abInterrupt, 0);
        g_pGame->bSeasonGame = true;
        Shell_ResetClinchList();
        stop_simulating = simulating = sim_to_playoffs = season_over = false;
        Ui_SetMessageAnswerer([](std::string_view, MessageButtons buttons) { return buttons == MB_OK ? IDOK : IDYES; });
        RANDOM_Seed(3);
        ASSERT_TRUE(Schedule_Generate(&g_season, INTERLEAGUE_EVEN, true, true));
        for (int iRun = 0; iRun < 10 && !season_over; ++iRun) {
            Shell_ListRemainingGames();
            sim_to_playoffs = true;
            Shell_RunSimulation(PLAY_SIMULATE, &bullpens, true);
        }
        ASSERT_TRUE(season_over);
    }

    /// The tests after these load the real league afresh when they find none.
    static void TearDownTestSuite()
    {
        Ui_SetMessageAnswerer(nullptr);
        season_over = sim_to_playoffs = false;
        Season_Free(&g_season);
        Game_ClearRecord(g_pGame);
    }

    static inline YearWatch bullpens;

    static BattingTotals Batting(int id) { return Stats_GetBatting(&g_season.playerStats, id, g_season.iYear); }
    static PitchingTotals Pitching(int id) { return Stats_GetPitching(&g_season.playerStats, id, g_season.iYear); }
};

} // namespace

TEST_F(ComputerSeason, RegularsComeToThePlateAsOftenAsEverydayPlayersDo)
{
    constexpr float GAMES_MISSING_ONE = 161;
    // In 2000 a club's regulars came to the plate 600 to 700 times, and the leaders some 740.
    std::vector<std::vector<float>> clubs(NUM_CLUBS);
    std::vector<float> everyone;
    int nEveryDay = 0;
    for (const auto& [id, player] : g_season.players.byId) {
        if (!Player_IsPitcher(&player) && player.iTeam >= 0 && player.iTeam < NUM_CLUBS) {
            clubs[player.iTeam].push_back(Batting(id).PlateAppearances());
            everyone.push_back(clubs[player.iTeam].back());
            nEveryDay += Batting(id).fGames >= GAMES_MISSING_ONE;
        }
    }
    std::vector<float> regulars;
    for (std::vector<float>& club : clubs) {
        std::ranges::sort(club, std::greater{});
        regulars.insert(regulars.end(), club.begin(), club.begin() + 8);
    }
    std::ranges::sort(regulars);
    std::ranges::sort(everyone, std::greater{});
    EXPECT_GE(regulars[regulars.size() / 2], 590) << "the median regular";
    EXPECT_GE(everyone[0], 710) << "the leader";
    EXPECT_GE(everyone[29], 650) << "the thirtieth";
    // Nor do they play every day: even the least tiring positions take a day off now and then, and of some 250
    // regulars only a handful played all or all but one of their club's games. No leadoff man of the time came to the
    // plate 780 times.
    EXPECT_LE(nEveryDay, 5) << "men who missed at most one game";
    EXPECT_LE(everyone[0], 780) << "the leader";
    EXPECT_LT(std::ranges::count_if(everyone, [](float f) { return f >= 700; }), 40) << "men with 700";
}

TEST_F(ComputerSeason, SavesAreSharedAsIn2000AndNoFailingCloserKeepsPilingThemUp)
{
    // As in 2000: so many saves a club game, and the top saver no more than a little above the best of 2000's.
    std::vector<float> saves;
    std::vector<float> leagueSaves[2];
    for (const auto& [id, player] : g_season.players.byId) {
        const PitchingTotals year = Pitching(id);
        const float fEarnedRunAverage = year.fOuts > 0 ? 27 * year.fEarnedRuns / year.fOuts : 0.0f;
        if (year.fSaves == 0) {
            continue;
        }
        saves.push_back(year.fSaves);
        if (player.iTeam >= 0 && player.iTeam < NUM_CLUBS) {
            leagueSaves[g_season.aTeams[player.iTeam].iLeague == LEAGUE_NATIONAL].push_back(year.fSaves);
        }
        // A closer who lost the job may go on pitching, and his earned runs climb, in the innings that matter less.
        if (year.fSaves >= 25 && player.iRole == ROLE_CLOSER) {
            EXPECT_LT(fEarnedRunAverage, 6.0f)
                << player.achLastName << " saved " << year.fSaves << " and blew " << year.fBlownSaves;
        }
    }
    float fClubGames = 0;
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        fClubGames += g_season.aTeams[iTeam].nWins + g_season.aTeams[iTeam].nLosses;
    }
    const float fSavesPerGame = std::reduce(saves.begin(), saves.end()) / fClubGames;
    EXPECT_NEAR(fSavesPerGame, MAJORS_2000_GAMES.saves, 0.11 * MAJORS_2000_GAMES.saves) << "saves per club game";
    std::ranges::sort(saves, std::greater{});
    const Majors2000Leaders& savers = MAJORS_2000_LEADERS.saves;
    EXPECT_LE(saves[0], 1.07 * std::max(savers.al[0], savers.nl[0]));
    EXPECT_LE(std::ranges::count_if(saves, [](float f) { return f >= 40; }), 8) << "pitchers with 40 saves";
    // Each club has a man whose job the ninth is, and most keep him for months: a league without closers has its
    // tenth man near a dozen.
    for (std::vector<float>& league : leagueSaves) {
        std::ranges::sort(league, std::greater{});
        ASSERT_GE(league.size(), 10u);
        EXPECT_GE(league[9], 15) << "the tenth best of a league";
    }
    // A closer who has blown too many, or gives up more than five and a half over thirty innings, loses the job the
    // next day, unless the whole bullpen is failing too. Some do fail in a year.
    EXPECT_GT(bullpens.nFailed, 0) << "closers who failed";
    EXPECT_EQ(bullpens.kept, std::vector<std::string>{}) << "failing closers who kept the job";
}

TEST_F(ComputerSeason, EachClubsMenAddUpToItsBooksThoughSomeChangedClubs)
{
    // What the bench reads club by club: every man's lines with a club add up to the club's own books, those of the
    // men traded in the year too, who count for each club they pitched for.
    std::vector<ClubLine> clubs(NUM_CLUBS);
    std::map<int, int> clubsOfMan;
    for (const auto& [key, line] : bullpens.clubLines.byClubAndPlayer) {
        const auto& [iTeam, id] = key;
        ASSERT_TRUE(iTeam >= 0 && iTeam < NUM_CLUBS) << "club " << iTeam;
        clubs[iTeam].batting += line.batting;
        clubs[iTeam].pitching += line.pitching;
        ++clubsOfMan[id];
    }
    EXPECT_GT(std::ranges::count_if(clubsOfMan, [](const auto& entry) { return entry.second > 1; }), 10)
        << "men who played for two clubs";
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        const BattingTotals batting = Stats_GetBatting(&g_season.teamStats, iTeam, g_season.iYear);
        const PitchingTotals pitching = Stats_GetPitching(&g_season.teamStats, iTeam, g_season.iYear);
        const struct {
            const char* pszWhat;
            float fMen, fClub;
        } books[] = {
            {"at bats", clubs[iTeam].batting.fAtBats, batting.fAtBats},
            {"hits", clubs[iTeam].batting.fHits, batting.fHits},
            {"home runs", clubs[iTeam].batting.fHomeRuns, batting.fHomeRuns},
            {"stolen bases", clubs[iTeam].batting.fStolenBases, batting.fStolenBases},
            {"outs pitched", clubs[iTeam].pitching.fOuts, pitching.fOuts},
            {"pitchers' games", clubs[iTeam].pitching.fGames, pitching.fGames},
            {"earned runs", clubs[iTeam].pitching.fEarnedRuns, pitching.fEarnedRuns},
            {"strikeouts", clubs[iTeam].pitching.fStrikeouts, pitching.fStrikeouts},
        };
        for (const auto& [pszWhat, fMen, fClub] : books) {
            EXPECT_EQ(fMen, fClub) << pszWhat << " of club " << iTeam;
        }
    }
    // Nor does a man who changed clubs go uncounted by the club he left.
    int nPitchersAtTheEnd = 0;
    for (const auto& [id, player] : g_season.players.byId) {
        nPitchersAtTheEnd += player.iTeam >= 0 && player.iTeam < NUM_CLUBS && Pitching(id).fGames > 0;
    }
    EXPECT_GT(ClubLines_PitchersPerClub(bullpens.clubLines, g_season) * NUM_CLUBS, nPitchersAtTheEnd);
}
