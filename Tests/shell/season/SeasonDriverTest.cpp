#include "shell/season/SeasonDriver.h"
#include "app/SaveGame.h"
#include "app/input/Input.h"
#include "base/File.h"
#include "base/Random.h"
#include "base/Text.h"
#include "bench/Majors2000Table.h"
#include "game/EventLog.h"
#include "game/Matchup.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/Roster.h"
#include "league/Schedule.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "league/SeasonTransition.h"
#include "league/Trade.h"
#include "platform/Clock.h"
#include "platform/ui/Dialog.h"
#include "shell/lineups/Standings.h"
#include "shell/rosters/TradeOfferedDialog.h"
#include "support/ComputerLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

/// The default rosters as a season of computer clubs, with an empty schedule that each test fills.
class SeasonDriver : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ComputerLeague_Load()) << Season_GetSlotError();
        for (auto& day : g_season.aSchedule) {
            std::ranges::fill(day, ScheduleGame{});
        }
        RANDOM_Seed(5);
        questions.clear();
        Ui_SetMessageAnswerer([this](std::string_view text, MessageButtons buttons) {
            questions.emplace_back(text);
            return buttons == MB_OK ? IDOK : answer;
        });
    }

    // Some tests play from a saved slot, and the screens after them look for the default set's.
    void TearDown() override
    {
        Ui_SetMessageAnswerer(nullptr);
        achRosterPath = DEFAULT_ROSTER_FOLDER;
    }

    /// Selects the game as the calendar would, after listing the schedule.
    static void Select(int iDay, int iSlot)
    {
        Shell_ListRemainingGames();
        Shell_SelectListedGame(iDay, iSlot);
    }

    static bool IsPlayed(int iDay, int iSlot) { return g_season.aSchedule[iDay][iSlot].IsPlayed(); }

    /// Runs the calendar's QuickSIM to the playoffs, again where a run stops short, until the season is over.
    static void SimulateToTheEnd()
    {
        for (int iRun = 0; iRun < 5 && !season_over; ++iRun) {
            Shell_ListRemainingGames();
            sim_to_playoffs = true;
            Shell_RunSimulation(PLAY_SIMULATE, nullptr, true);
        }
    }

    std::vector<std::string> questions;
    CommandId answer = IDYES;
};

} // namespace

TEST_F(SeasonDriver, AQuickGameLeavesTheBooksOfAPlayedGame)
{
    ScheduleGame& entry = g_season.aSchedule[0][0];
    entry = {.iHomeTeam = 3, .iVisitingTeam = 7};
    const int iHomeTurn = g_season.aTeams[3].iRotationTurn;
    Select(0, 0);
    Shell_RunSimulation(PLAY_SIMULATE, nullptr);

    ASSERT_TRUE(entry.IsPlayed());
    // A schedule of one game is over after it, and its ties are announced; nothing else is asked.
    EXPECT_TRUE(std::ranges::none_of(questions, [](const std::string& text) { return text.starts_with("Quick Sim"); }))
        << "a game of today is simulated without asking";
    const TeamRecord& home = g_season.aTeams[3];
    const TeamRecord& visitors = g_season.aTeams[7];
    const bool bHomeWon = entry.nHomeRuns > entry.nVisitingRuns;
    EXPECT_EQ(home.nWins + home.nLosses, 1);
    EXPECT_EQ(home.nHomeWins, bHomeWon ? 1 : 0);
    EXPECT_EQ(visitors.nWins, bHomeWon ? 0 : 1);
    EXPECT_EQ(home.iRotationTurn, (iHomeTurn + 1) % ROTATION_SIZE);

    // The year's books of the clubs add up to the score, and each side's pitchers got 27 outs or more.
    const BattingTotals homeBatting = Stats_GetBatting(&g_season.teamStats, 3, g_season.iYear);
    const PitchingTotals homePitching = Stats_GetPitching(&g_season.teamStats, 3, g_season.iYear);
    const PitchingTotals visitorsPitching = Stats_GetPitching(&g_season.teamStats, 7, g_season.iYear);
    EXPECT_EQ(homeBatting.fRuns, entry.nHomeRuns);
    EXPECT_EQ(visitorsPitching.fRuns, entry.nHomeRuns);
    EXPECT_EQ(homePitching.fRuns, entry.nVisitingRuns);
    EXPECT_GE(homePitching.fOuts + visitorsPitching.fOuts, 51);
    EXPECT_EQ(homePitching.fWins + visitorsPitching.fWins, 1);
    EXPECT_EQ(homePitching.fLosses + visitorsPitching.fLosses, 1);
    EXPECT_EQ(homePitching.fWins, bHomeWon ? 1 : 0);
    EXPECT_EQ(homePitching.fGamesStarted + visitorsPitching.fGamesStarted, 2);
    EXPECT_GT(homePitching.fPitches, 80);

    // The game's lines reached every man's own books in the season's tree, which the game record names again.
    EXPECT_EQ(g_pGame->pStats, &g_season.playerStats);
    float fPlayersRuns = 0;
    float fPlayersOuts = 0;
    for (const PlayerRecord* pPlayer : home.apRoster) {
        if (pPlayer) {
            fPlayersRuns += Stats_GetBatting(&g_season.playerStats, pPlayer->id, g_season.iYear).fRuns;
            fPlayersOuts += Stats_GetPitching(&g_season.playerStats, pPlayer->id, g_season.iYear).fOuts;
        }
    }
    EXPECT_EQ(fPlayersRuns, entry.nHomeRuns);
    EXPECT_EQ(fPlayersOuts, homePitching.fOuts);

    // The pitchers of record are in the day's information, and nothing is left under the game's key.
    const PlayerRecord* pWinner = Season_FindPlayer(&g_season, entry.decisions.idWinner);
    ASSERT_NE(pWinner, nullptr);
    EXPECT_EQ(entry.decisions.fWinnerWins, 1);
    EXPECT_EQ(pWinner->iTeam, bHomeWon ? 3 : 7);
    EXPECT_NE(entry.decisions.idLoser, NO_PLAYER);
    EXPECT_EQ(Stats_GetBatting(&g_season.playerStats, pWinner->id, YEAR_GAME).fGames, 0);
    EXPECT_GT(g_eventLog.nEvents, 300);
    EXPECT_FALSE(g_pGame->bSimulated) << "set only while the game is simulated";
}

TEST_F(SeasonDriver, AStarterPassedOverIsStandInForByTheNextManAndTheRotationGoesOnFromHim)
{
    TeamRecord& club = g_season.aTeams[3];
    club.iRotationTurn = 0;
    const auto rotation = std::to_array(club.aRotations[LEVEL_MAJORS]);
    PlayerRecord* pHurt = Season_FindPlayer(&g_season, rotation[0]);
    ASSERT_NE(pHurt, nullptr);
    // He is out for the two games, but not for long enough to go on the disabled list, and nobody else gets hurt in
    // them: a man sent to the list leaves the rotation, and a new one would be drawn up the next morning.
    pHurt->nInjuryDays = 5;
    g_season.options.settings.bInjuries = 0;
    g_season.aSchedule[0][0] = {.iHomeTeam = 3, .iVisitingTeam = 7};
    g_season.aSchedule[1][0] = {.iHomeTeam = 3, .iVisitingTeam = 7};
    Select(1, 0);
    Shell_RunSimulation(PLAY_SIMULATE, nullptr, true);
    ASSERT_TRUE(IsPlayed(0, 0) && IsPlayed(1, 0));

    // The second man took the first game; the third, not the second again, took the next day's.
    const auto starts = [](int id) {
        return Stats_GetPitching(&g_season.playerStats, id, g_season.iYear).fGamesStarted;
    };
    EXPECT_EQ(starts(rotation[0]), 0);
    EXPECT_EQ(starts(rotation[1]), 1);
    EXPECT_EQ(starts(rotation[2]), 1);
    EXPECT_EQ(club.iRotationTurn, 3);
}

TEST_F(SeasonDriver, TheChecksAfterAGameAreForTheClubsThatPlayed)
{
    // Club 5 of the Central, a person's, was level when last checked and is 10 games behind club 6 before it plays.
    g_season.aTeams[5].iManagedBy = MANAGED_BY_HUMAN;
    Shell_CheckInterruptions(5);
    g_season.aTeams[5].nLosses = 20;
    g_season.aTeams[6].nWins = 20;
    g_season.options.abInterrupt[INTERRUPT_NOT_FIRST] = 1;
    g_season.aSchedule[0][0] = {.iHomeTeam = 5, .iVisitingTeam = 9};
    answer = IDNO;
    Select(0, 0);
    Shell_RunSimulation(PLAY_SIMULATE, nullptr);
    EXPECT_TRUE(IsPlayed(0, 0));
    ASSERT_FALSE(questions.empty());
    EXPECT_NE(questions[0].find(Text_View(g_season.aTeams[5].names.achName)), std::string::npos) << questions[0];
    EXPECT_NE(questions[0].find("is no longer in first position"), std::string::npos);
}

TEST_F(SeasonDriver, TheStandingsInterruptionsComeWhenTheClubsPlaceChanges)
{
    // Club 5, a person's, against club 6 for the Central; the rest of the division lies far behind.
    g_season.aTeams[5].iManagedBy = MANAGED_BY_HUMAN;
    for (const int iSwitch : {INTERRUPT_NOT_FIRST, INTERRUPT_5_GAMES_BACK, INTERRUPT_10_GAMES_BACK})
        g_season.options.abInterrupt[iSwitch] = 1;
    answer = IDNO;
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam)
        if (iTeam != 5 && iTeam != 6 && g_season.aTeams[iTeam].iDivision == g_season.aTeams[5].iDivision &&
            g_season.aTeams[iTeam].iLeague == g_season.aTeams[5].iLeague)
            g_season.aTeams[iTeam].nLosses = 40;
    const struct {
        int nWins5, nLosses5, nWins6, nLosses6;
        const char* pszAsked; // null: nothing
    } checks[] = {
        {0, 0, 0, 0, nullptr},                              // level, as the season starts
        {0, 1, 1, 0, "is no longer in first position"},     // 1 back
        {0, 1, 1, 0, nullptr},                              // still 1 back: checked again the same day
        {0, 2, 2, 0, nullptr},                              // 2 back
        {0, 5, 5, 0, "is now 5 games back"},                //
        {0, 5, 5, 0, nullptr},                              // an off day
        {0, 10, 10, 0, "is now 10 games back"},             //
        {12, 10, 10, 12, nullptr},                          // first again
        {12, 12, 13, 11, "is no longer in first position"}, // down again
    };
    for (const auto& [nWins5, nLosses5, nWins6, nLosses6, pszAsked] : checks) {
        g_season.aTeams[5].nWins = nWins5;
        g_season.aTeams[5].nLosses = nLosses5;
        g_season.aTeams[6].nWins = nWins6;
        g_season.aTeams[6].nLosses = nLosses6;
        questions.clear();
        EXPECT_FALSE(Shell_CheckInterruptions(5));
        const std::string shown = std::to_string(nWins5) + "-" + std::to_string(nLosses5);
        if (!pszAsked) {
            EXPECT_EQ(questions, std::vector<std::string>{}) << shown;
            continue;
        }
        ASSERT_EQ(questions.size(), 1u) << shown;
        EXPECT_NE(questions[0].find(pszAsked), std::string::npos) << shown << ": " << questions[0];
    }
}

TEST_F(SeasonDriver, ASeasonThatTakesThePlaceOfAnotherIsNotComparedWithIt)
{
    // Club 5, a person's, is checked while first. The season loaded after it, or made anew from the rosters, is of
    // the same year, and there club 5 is a game behind club 6 with more games played: its first check knows of no
    // change, and the next one sees it fall.
    for (const bool bRosterOnly : {false, true}) {
        const int iYear = g_season.iYear;
        const auto setStandings = [](int nWins5, int nLosses5, int nWins6, int nLosses6) {
            g_season.aTeams[5].iManagedBy = MANAGED_BY_HUMAN;
            g_season.options.abInterrupt[INTERRUPT_NOT_FIRST] = 1;
            g_season.aTeams[5].nWins = nWins5;
            g_season.aTeams[5].nLosses = nLosses5;
            g_season.aTeams[6].nWins = nWins6;
            g_season.aTeams[6].nLosses = nLosses6;
        };
        answer = IDNO;
        setStandings(1, 0, 0, 1);
        Shell_CheckInterruptions(5);
        ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, bRosterOnly)) << Season_GetSlotError();
        ASSERT_EQ(g_season.iYear, iYear);
        setStandings(2, 2, 3, 1);
        questions.clear();
        EXPECT_FALSE(Shell_CheckInterruptions(5));
        EXPECT_EQ(questions, std::vector<std::string>{}) << "roster only: " << bRosterOnly;

        setStandings(4, 2, 3, 2);
        EXPECT_FALSE(Shell_CheckInterruptions(5));
        setStandings(4, 3, 4, 2);
        EXPECT_FALSE(Shell_CheckInterruptions(5));
        ASSERT_EQ(questions.size(), 1u) << "roster only: " << bRosterOnly;
        EXPECT_NE(questions[0].find("is no longer in first position"), std::string::npos) << questions[0];
    }
}

TEST_F(SeasonDriver, AStopAskedForAtADayChangeIsKept)
{
    // A person's player heals overnight; the target game is the first of the next day.
    TeamRecord& club = g_season.aTeams[0];
    club.iManagedBy = MANAGED_BY_HUMAN;
    PlayerRecord* pHurt = club.apRoster[30];
    ASSERT_NE(pHurt, nullptr);
    pHurt->nInjuryDays = 1;
    g_season.options.abInterrupt[INTERRUPT_PLAYER_HEALED] = 1;
    g_season.aSchedule[0][0] = {.iHomeTeam = 2, .iVisitingTeam = 3};
    g_season.aSchedule[1][0] = {.iHomeTeam = 4, .iVisitingTeam = 5};
    Select(1, 0);
    Shell_RunSimulation(PLAY_SIMULATE, nullptr, true);

    EXPECT_TRUE(IsPlayed(0, 0));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("is now fully healed"), std::string::npos) << questions[0];
    EXPECT_FALSE(IsPlayed(1, 0)) << "the run ends at the stop, before the target game";
    EXPECT_EQ(g_season.cur_day, 1);
}

TEST_F(SeasonDriver, ARunSimulatesTheDaysBeforeItsTargetAndTheTarget)
{
    g_season.aSchedule[0][0] = {.iHomeTeam = 2, .iVisitingTeam = 3};
    g_season.aSchedule[0][1] = {.iHomeTeam = 4, .iVisitingTeam = 5};
    g_season.aSchedule[2][0] = {.iHomeTeam = 6, .iVisitingTeam = 7};
    g_season.aSchedule[2][1] = {.iHomeTeam = 8, .iVisitingTeam = 9};
    g_season.aSchedule[3][0] = {.iHomeTeam = 2, .iVisitingTeam = 4};
    Select(2, 1);
    answer = IDNO;
    Shell_RunSimulation(PLAY_SIMULATE, nullptr);
    EXPECT_FALSE(IsPlayed(0, 0)) << "No to the question changes nothing";

    answer = IDYES;
    Select(2, 1);
    Shell_RunSimulation(PLAY_SIMULATE, nullptr);
    EXPECT_TRUE(IsPlayed(0, 0) && IsPlayed(0, 1));
    EXPECT_FALSE(IsPlayed(2, 0)) << "on the target's day only the target and what follows it";
    EXPECT_TRUE(IsPlayed(2, 1));
    EXPECT_FALSE(IsPlayed(3, 0));
    EXPECT_EQ(g_season.cur_day, 2);
}

TEST_F(SeasonDriver, ARunLooksForInputAfterEveryGameButShowsItselfAtMostThirtyTimesASecond)
{
    /// Counts what the run asks of its window, and remembers the last day it showed.
    struct CountingView : SeasonRunView {
        void ShowMonthOfDay(int iDay) override
        {
            iShownDay = iDay;
            ++nShown;
        }
        void ShowStatus(const char*) override { ++nShown; }
        void Repaint() override { ++nShown; }
        bool PumpMessages() override
        {
            ++nPumps;
            return false;
        }
        int nShown = 0, nPumps = 0, iShownDay = -1;
    } view;
    g_season.options.nGames = 40;
    ASSERT_TRUE(Schedule_Generate(&g_season, INTERLEAGUE_EVEN, true, true));
    Shell_ListRemainingGames();
    sim_to_playoffs = true;
    const std::int64_t start = Clock_Milliseconds();
    Shell_RunSimulation(PLAY_SIMULATE, &view, true);
    const std::int64_t elapsed = Clock_Milliseconds() - start;

    int nPlayed = 0;
    for (const auto& day : g_season.aSchedule)
        nPlayed += static_cast<int>(std::ranges::count_if(day, &ScheduleGame::IsPlayed));
    ASSERT_GT(nPlayed, 20 * NUM_CLUBS / 2);
    EXPECT_EQ(view.nPumps, nPlayed) << "Escape and the stop button are heard after every game";
    // A frame shows the day's work, the game, its month and the days passed; the run also shows its first and last
    // month.
    EXPECT_LE(view.nShown, 4 * (elapsed * 30 / 1000 + 1) + 2) << nPlayed << " games in " << elapsed << " ms";
    EXPECT_EQ(view.iShownDay, g_season.cur_day) << "the run ends showing the day it reached";
}

TEST_F(SeasonDriver, ATooSmallOrganisationIsNamedWithWhatItLacks)
{
    // Club 4 keeps its 25 major leaguers but two of their position players.
    TeamRecord& club = g_season.aTeams[4];
    int nDropped = 0;
    for (PlayerRecord*& pPlayer : club.apRoster) {
        const bool bMajorBatter = pPlayer && pPlayer->iLevel == LEVEL_MAJORS && !Player_IsPitcher(pPlayer);
        if (pPlayer && (pPlayer->iLevel != LEVEL_MAJORS || (bMajorBatter && nDropped++ < 2))) {
            pPlayer = nullptr;
        }
    }
    EXPECT_EQ(Shell_CheckOrganizationSize(3), "");
    const std::string text = Shell_CheckOrganizationSize(4);
    EXPECT_NE(text.find("has an insufficient number of players"), std::string::npos);
    EXPECT_NE(text.find("(Need at least 25 players"), std::string::npos) << text;

    // A computer club's broken lineup is mended without a word.
    g_season.aTeams[3].aLineups[LINEUP_VS_RIGHT][0].id = NO_PLAYER;
    EXPECT_FALSE(Shell_CheckGameRosters(3, 6));
    EXPECT_TRUE(questions.empty());
    EXPECT_NE(g_season.aTeams[3].aLineups[LINEUP_VS_RIGHT][0].id, NO_PLAYER);
}

TEST_F(SeasonDriver, AShortSeasonEndsWithAChampionAndGoesOnIntoTheNextYear)
{
    g_season.options.nGames = 12;
    ASSERT_TRUE(Schedule_Generate(&g_season, INTERLEAGUE_EVEN, true, true));
    const int iYear = g_season.iYear;
    Shell_ListRemainingGames();
    sim_to_playoffs = true;
    Shell_RunSimulation(PLAY_SIMULATE, nullptr, true);
    SimulateToTheEnd();
    ASSERT_TRUE(season_over);
    int nGames = 0;
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        nGames += g_season.aTeams[iTeam].nWins + g_season.aTeams[iTeam].nLosses;
    }
    EXPECT_GE(nGames, 12 * NUM_CLUBS) << "every club played its games, and the tie-breakers come on top";

    int nPlayoffGames = 0;
    while (Shell_SimulatePlayoffGame(nullptr)) {
        ++nPlayoffGames;
    }
    EXPECT_GE(nPlayoffGames, 3 + 3 + 4 * 4);
    EXPECT_TRUE(Season_PlayoffsFinished());
    const int iChampion = g_season.aSeries[FINAL_SERIES].iWinner;
    ASSERT_NE(iChampion, NO_TEAM);
    Season_ClosePlayoffs(&g_season);
    EXPECT_EQ(g_season.aTeams[iChampion].achievements.nChampionships, 1);
    ASSERT_FALSE(g_season.awards.empty());
    EXPECT_EQ(g_season.awards.back().iChampion, iChampion);

    // A retired player's id may go to a rookie, so a player is known by his id and his name.
    std::map<int, std::pair<int, std::string>> ages;
    for (const auto& [id, player] : g_season.players.byId) {
        ages[id] = {player.iAge, std::string(player.achFirstName) + player.achLastName};
    }
    Season_CloseYear(&g_season);
    EXPECT_EQ(g_season.iSeasonTransition, SEASON_PREPARING_NEXT);
    Season_AssignRookies(&g_season);
    Season_OpenNextYear(&g_season);
    EXPECT_EQ(g_season.iYear, iYear + 1);
    EXPECT_EQ(g_season.iSeasonTransition, SEASON_REGULAR);
    EXPECT_TRUE(g_season.news.empty());
    EXPECT_EQ(clinched_count, 0);
    int nRetired = 0;
    for (const auto& [id, before] : ages) {
        const PlayerRecord* pPlayer = Season_FindPlayer(&g_season, id);
        const bool bSame = pPlayer && std::string(pPlayer->achFirstName) + pPlayer->achLastName == before.second;
        nRetired += !bSame;
        if (bSame) {
            EXPECT_EQ(pPlayer->iAge, before.first + 1) << id;
        }
    }
    EXPECT_EQ(std::ssize(g_season.retired), nRetired);
    EXPECT_GT(nRetired, 0);
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        const TeamRecord& team = g_season.aTeams[iTeam];
        EXPECT_EQ(team.nWins + team.nLosses, 0);
        EXPECT_EQ(Team_GetPlayers(&team, LEVEL_MAJORS).size(), 25u) << iTeam;
        EXPECT_EQ(team.achievements.nSeasons, 1);
    }
    for (const auto& [id, player] : g_season.players.byId) {
        EXPECT_NE(player.iLevel, LEVEL_DRAFT_POOL) << "every rookie has a club or is a free agent";
        EXPECT_LT(id, FIRST_ALL_STAR_ID) << "the All-Star copies are gone";
    }
}

TEST_F(SeasonDriver, YearAfterYearTheLeagueStopsGrowingOnceItsOrganisationsAreFull)
{
    // Each year brings more rookies than players retire, until the clubs have no room left; from then on those
    // nobody signs make room for the new class.
    const auto nStart = std::ssize(g_season.players.byId);
    std::vector<std::ptrdiff_t> growth;
    for (int iYear = 0; iYear < 12; ++iYear) {
        Season_CloseYear(&g_season);
        Season_AssignRookies(&g_season);
        Season_OpenNextYear(&g_season);
        growth.push_back(std::ssize(g_season.players.byId) - nStart);
    }
    EXPECT_LE(growth.back() - growth[8], NUM_CLUBS) << testing::PrintToString(growth);
}

/// What the Majors' batters make of the Majors' pitchers, per plate appearance: every batter against every pitcher's
/// repertoire, weighted by how often he throws each pitch.
PlateRates MajorsMatchups()
{
    std::vector<const PlayerRecord*> batters, pitchers;
    for (const auto& [id, player] : g_season.players.byId) {
        if (player.iLevel == LEVEL_MAJORS && player.iTeam != NO_TEAM) {
            (Player_IsPitcher(&player) ? pitchers : batters).push_back(&player);
        }
    }
    PlateRates total;
    std::ranges::fill(total.af, 0.0f);
    double weight = 0.0;
    for (const PlayerRecord* pPitcher : pitchers) {
        for (const PitchRow& row :
             std::span(pPitcher->aPitches).first(std::min<int>(pPitcher->nPitchTypes, MAX_PITCH_ROWS))) {
            for (const PlayerRecord* pBatter : batters) {
                const Matchup matchup = PB_BuildMatchup(*pBatter, *pPitcher, row);
                for (int iOutcome = 0; iOutcome < NUM_PLATE_OUTCOMES; ++iOutcome) {
                    total.af[iOutcome] += row.fUsage * matchup.rates.af[iOutcome];
                }
                weight += row.fUsage;
            }
        }
    }
    for (float& fRate : total.af) {
        fRate = static_cast<float>(fRate / weight);
    }
    return total;
}

TEST_F(SeasonDriver, YearAfterYearTheMajorsHitForThePowerAndStrikeOutAsTheyDidAtFirst)
{
    // Players grow, decline and retire, and rookies are modelled on those who stay; the Majors are then held to
    // their level. Who reaches them and how they age must not trade power or strikeouts for average. The clubs
    // choose their Majors first as they do each new year, so that only the years make the difference.
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        Roster_AutoManage(&g_season, iTeam, 0.0f, false);
    }
    const PlateRates first = MajorsMatchups();
    for (int iYear = 0; iYear < 10; ++iYear) {
        Season_CloseYear(&g_season);
        Season_AssignRookies(&g_season);
        Season_OpenNextYear(&g_season);
    }
    const PlateRates last = MajorsMatchups();
    const struct {
        const char* pszName;
        PlateOutcome iOutcome;
    } outcomes[] = {{"singles", PLATE_SINGLE},
                    {"doubles", PLATE_DOUBLE},
                    {"home runs", PLATE_HOME_RUN},
                    {"walks", PLATE_WALK},
                    {"strikeouts", PLATE_STRIKEOUT}};
    for (const auto& [pszName, iOutcome] : outcomes) {
        EXPECT_NEAR(last.af[iOutcome] / first.af[iOutcome], 1.0f, 0.05f) << pszName;
    }
}

TEST_F(SeasonDriver, QuickGamesScoreAsTheGamesOnTheFieldDo)
{
    // What a team makes of a game on the field, and how far 600 quick games may stray from it: a tenth for the
    // common events, a third for the rare ones, room enough for chance but not for a fault.
    g_season.options.nGames = 40;
    ASSERT_TRUE(Schedule_Generate(&g_season, INTERLEAGUE_EVEN, true, true));
    SimulateToTheEnd();
    ASSERT_TRUE(season_over);
    BattingTotals batting;
    FieldingTotals fielding;
    int nTeamGames = 0;
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        batting += Stats_GetBatting(&g_season.teamStats, iTeam, g_season.iYear);
        fielding += Stats_GetFielding(&g_season.teamStats, iTeam, g_season.iYear);
        nTeamGames += g_season.aTeams[iTeam].nWins + g_season.aTeams[iTeam].nLosses;
    }
    ASSERT_GE(nTeamGames, 40 * NUM_CLUBS);
    const struct {
        const char* pszName;
        float fTotal;
        float fOnTheField;
        float fLeeway;
    } figures[] = {
        {"runs", batting.fRuns, 4.90f, 0.1f},
        {"hits", batting.fHits, 9.47f, 0.1f},
        {"doubles", batting.fDoubles, 1.84f, 0.15f},
        {"home runs", batting.fHomeRuns, 1.16f, 0.15f},
        {"walks", batting.fWalks, 3.75f, 0.12f},
        {"strikeouts", batting.fStrikeouts, 6.28f, 0.1f},
        {"stolen bases", batting.fStolenBases, 0.54f, 0.33f},
        {"errors", fielding.fErrors, 0.69f, 0.33f},
        {"double plays", batting.fGroundedIntoDoublePlays, 0.96f, 0.33f},
    };
    for (const auto& [pszName, fTotal, fOnTheField, fLeeway] : figures) {
        EXPECT_NEAR(fTotal / static_cast<float>(nTeamGames), fOnTheField, fLeeway * fOnTheField) << pszName;
    }
}

TEST_F(SeasonDriver, AYearOfComputerClubsNeedsMoreArmsThanTheFiveStarters)
{
    // Arms get hurt and starters miss their turns, so that only some three of a club's pitchers work an inning for
    // every game of the year (in 2000, 83 of the 30 clubs' pitchers, 2.8 a club; these years give about 3.5, where
    // healthier arms gave 4.1); yet the starters who stay healthy finish their games as often as 2000's did. Three
    // years, for chance to even out.
    int nQualified = 0;
    PitchingTotals pitching;
    int nClubGames = 0;
    for (const std::uint32_t uSeed : {5u, 6u, 7u}) {
        ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER)) << Season_GetSlotError();
        for (TeamRecord& team : g_season.aTeams) {
            team.iManagedBy = MANAGED_BY_COMPUTER;
        }
        g_season.options.bSaveBoxScores = 0;
        Shell_ResetClinchList();
        season_over = sim_to_playoffs = false;
        RANDOM_Seed(uSeed);
        ASSERT_TRUE(Schedule_Generate(&g_season, INTERLEAGUE_EVEN, true, true));
        SimulateToTheEnd();
        ASSERT_TRUE(season_over);
        for (const auto& [id, player] : g_season.players.byId) {
            const PitchingTotals line = Stats_GetPitching(&g_season.playerStats, id, g_season.iYear);
            nQualified += player.iTeam != NO_TEAM && line.fOuts >= 3.0f * 162;
        }
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
            pitching += Stats_GetPitching(&g_season.teamStats, iTeam, g_season.iYear);
            nClubGames += g_season.aTeams[iTeam].nWins + g_season.aTeams[iTeam].nLosses;
        }
    }
    EXPECT_LE(static_cast<float>(nQualified) / (3 * NUM_CLUBS), 3.6f) << "qualified pitchers a club";
    EXPECT_NEAR(pitching.fCompleteGames / static_cast<float>(nClubGames), MAJORS_2000_GAMES.completeGames, 0.01)
        << "complete games";
}

TEST_F(SeasonDriver, PendingProposalsWaitForTheRoundOnTheEveOfTheDeadline)
{
    const auto countTrades = [] { return std::ranges::count(g_season.news, NEWS_TRADE, &NewsItem::iType); };
    const auto nTradesBefore = countTrades();
    g_season.options.bCpuTrades = 1;
    g_season.trade_deadline_day = 120;
    g_season.cur_day = 60;
    // Proposals that a season brought along, between clubs that each have a swap that suits both.
    for (int iTeam = 0; iTeam < NUM_CLUBS && g_season.trades.size() < 3; iTeam += 2) {
        if (const std::optional<TradeRecord> trade = Trade_FindSwap(&g_season, iTeam, iTeam + 1)) {
            g_season.trades.push_back(*trade);
        }
    }
    ASSERT_EQ(g_season.trades.size(), 3u);
    const std::vector<TradeRecord> proposals = g_season.trades;

    g_season.cur_day = g_season.trade_deadline_day;
    Season_RunCpuTrades(&g_season);
    EXPECT_EQ(g_season.trades.size(), proposals.size()) << "the deadline has passed";
    g_season.cur_day = g_season.trade_deadline_day - 1;
    g_season.options.bCpuTrades = 0;
    Season_RunCpuTrades(&g_season);
    EXPECT_EQ(g_season.trades.size(), proposals.size()) << "trading is off";
    EXPECT_EQ(countTrades(), nTradesBefore);

    g_season.options.bCpuTrades = 1;
    questions.clear();
    Season_RunCpuTrades(&g_season);
    EXPECT_TRUE(g_season.trades.empty());
    ASSERT_GT(countTrades(), nTradesBefore);
    EXPECT_EQ(questions, std::vector<std::string>{}) << "the trade news tells of them; a run goes on undisturbed";
    for (auto item = g_season.news.begin() + std::ssize(g_season.news) - (countTrades() - nTradesBefore);
         item != g_season.news.end(); ++item) {
        ASSERT_EQ(item->iType, NEWS_TRADE);
        EXPECT_EQ(Season_FindPlayer(&g_season, item->aIds[0])->iTeam, item->iOtherTeam) << "the players changed clubs";
        EXPECT_EQ(Season_FindPlayer(&g_season, item->aIds[MAX_TRADE_PLAYERS])->iTeam, item->iTeam);
    }
}

TEST_F(SeasonDriver, AComputerClubOffersAPersonOnlyWhatBothGainByAndNotAgainWhatHeTurnedDown)
{
    g_season.aTeams[0].iManagedBy = MANAGED_BY_HUMAN;
    g_season.options.bCpuTrades = 1;
    g_season.trade_deadline_day = 120;
    g_pGame->bSeasonGame = false; // no interruptions: the offers wait for the person
    std::uint32_t uDrawsOfTheDay = 0;
    for (int iPass = 0; iPass < 5000 && g_season.tradeOffers.empty(); ++iPass) {
        g_season.cur_day = iPass % 100;
        uDrawsOfTheDay = RANDOM_GetState(RANDOM_PLAY);
        Shell_PassDay();
    }
    ASSERT_FALSE(g_season.tradeOffers.empty());
    for (const TradeRecord& offer : g_season.tradeOffers) {
        EXPECT_EQ(offer.aiTeams[1], 0);
        EXPECT_TRUE(Trade_CpuAccepts(&g_season, offer)) << "the person's club gains by it";
        TradeRecord asOffering = offer;
        std::swap(asOffering.aiTeams[0], asOffering.aiTeams[1]);
        std::swap(asOffering.aIds[0], asOffering.aIds[1]);
        EXPECT_TRUE(Trade_CpuAccepts(&g_season, asOffering)) << "and so does the club that offers it";
    }

    const std::vector<TradeRecord> declined = g_season.tradeOffers;
    while (!g_season.tradeOffers.empty())
        Shell_DeclineTradeOffer();
    // The same day again, with the same draws: the clubs look at the same men.
    RANDOM_SetState(RANDOM_PLAY, uDrawsOfTheDay);
    Shell_PassDay();
    for (const TradeRecord& offer : g_season.tradeOffers)
        for (const TradeRecord& old : declined)
            EXPECT_FALSE(offer.aIds[0][0] == old.aIds[0][0] && offer.aIds[1][0] == old.aIds[1][0])
                << "offered again: " << old.aIds[0][0] << " for " << old.aIds[1][0];
    EXPECT_EQ(g_season.declinedOffers.size(), declined.size());
}

TEST_F(SeasonDriver, TheDaysBeforeTheDeadlineBringTradesAmongComputerClubsAndOffersToThePerson)
{
    g_season.aTeams[0].iManagedBy = MANAGED_BY_HUMAN;
    g_season.options.bCpuTrades = 1;
    g_season.trade_deadline_day = 122;
    g_pGame->bSeasonGame = false; // no interruptions: the offers wait for the person
    const std::size_t nNewsBefore = g_season.news.size();
    for (g_season.cur_day = 0; g_season.cur_day < g_season.trade_deadline_day + 20; ++g_season.cur_day) {
        Shell_PassDay();
        if (g_season.cur_day == g_season.trade_deadline_day - 1) {
            Season_RunCpuTrades(&g_season);
        }
    }
    std::set<int> clubs;
    std::map<int, std::set<int>> clubsOfTheDay;
    std::map<int, int> tradesAsked;
    int nTrades = 0;
    for (const NewsItem& item : std::span(g_season.news).subspan(nNewsBefore)) {
        if (item.iType == NEWS_TRADE) {
            clubs.insert({item.iTeam, item.iOtherTeam});
            ++tradesAsked[item.iOtherTeam];
            clubsOfTheDay[item.iDay].insert({item.iTeam, item.iOtherTeam});
            EXPECT_LT(item.iDay, g_season.trade_deadline_day) << "no trade after the deadline";
            ++nTrades;
        }
    }
    // Two clubs that agree on a swap make it when they agree, from April to the deadline: a few dozen trades in a
    // year, in which most clubs take part, on days of their own.
    EXPECT_GE(nTrades, 15);
    EXPECT_LE(nTrades, 60);
    EXPECT_GE(clubs.size(), 15u) << "trades all round the league";
    EXPECT_GE(clubsOfTheDay.size(), 10u) << "trades on many days";
    EXPECT_LT(clubsOfTheDay.begin()->first, 60) << "the first long before the deadline";
    for (const auto& [iDay, dayClubs] : clubsOfTheDay) {
        EXPECT_LE(dayClubs.size(), 6u) << "on day " << iDay << " much of the league traded at once";
    }
    // His club is called like any other, and hears every swap that suits it from a club that calls, where a computer
    // club takes one only when it is the first called that a swap suits: at least as many offers as a computer club
    // of his league took trades it was asked for.
    int nAsked = 0, nLeagueClubs = 0;
    for (int iTeam = 1; iTeam < NUM_CLUBS; ++iTeam) {
        if (g_season.aTeams[iTeam].iLeague == g_season.aTeams[0].iLeague) {
            nAsked += tradesAsked[iTeam];
            ++nLeagueClubs;
        }
    }
    ASSERT_GT(nLeagueClubs, 0);
    EXPECT_FALSE(g_season.tradeOffers.empty()) << "the person's club is called like any other";
    EXPECT_GE(static_cast<float>(g_season.tradeOffers.size()), static_cast<float>(nAsked) / nLeagueClubs)
        << "offers to the person against trades a computer club of his league was asked for";
    EXPECT_FALSE(clubs.contains(0)) << "the person answers offers himself";
}

TEST_F(SeasonDriver, ASeasonGameIn3DStartsFromACopyInTheSlotsTempFolder)
{
    const std::string slot = std::string(SAVES_FOLDER) + "\\TempCopy";
    ASSERT_TRUE(Season_SaveSlot(&g_season, slot));
    achRosterPath = slot;
    g_season.aTeams[0].nWins = 77;
    season_changed = true;
    ASSERT_TRUE(SaveGame_SaveSeasonToTemp());
    EXPECT_TRUE(season_changed) << "the person has not saved his season";
    EXPECT_EQ(std::string(g_season.achFolder), slot);
    SeasonRecord copy;
    ASSERT_TRUE(Season_LoadSlot(&copy, slot + "\\Temp", true)) << Season_GetSlotError();
    EXPECT_EQ(copy.aTeams[0].nWins, 77);
    SeasonRecord saved;
    ASSERT_TRUE(Season_LoadSlot(&saved, slot, true));
    EXPECT_NE(saved.aTeams[0].nWins, 77) << "the slot itself is untouched";

    // A file where the season's folder would go.
    const std::string blocked = std::string(SAVES_FOLDER) + "\\Blocked";
    ASSERT_TRUE(FILE_WriteAll(blocked, {}));
    achRosterPath = blocked;
    EXPECT_FALSE(SaveGame_SaveSeasonToTemp());
    EXPECT_EQ(questions.back(), "Couldn't create Season directory");
}

TEST_F(SeasonDriver, TheComputerMakesThePitchingChangesOfAPersonsClubInAQuickGame)
{
    constexpr int PERSON = 3, COMPUTER = 7, GAMES = 30;
    g_season.aTeams[PERSON].iManagedBy = MANAGED_BY_HUMAN;
    for (int iDay = 0; iDay < GAMES; ++iDay) {
        g_season.aSchedule[iDay][0] = {.iHomeTeam = iDay % 2 ? PERSON : COMPUTER,
                                       .iVisitingTeam = iDay % 2 ? COMPUTER : PERSON};
    }
    Shell_ListRemainingGames();
    for (int iDay = 0; iDay < GAMES; ++iDay) {
        Shell_SimulateOneGame(iDay, 0, true, nullptr);
        ASSERT_TRUE(g_season.aSchedule[iDay][0].IsPlayed()) << "day " << iDay;
    }
    const PitchingTotals person = Stats_GetPitching(&g_season.teamStats, PERSON, g_season.iYear);
    const PitchingTotals computer = Stats_GetPitching(&g_season.teamStats, COMPUTER, g_season.iYear);
    EXPECT_EQ(person.fGamesStarted, GAMES);
    // Starters who stay in however the game goes finish nearly all of them; real ones finish few.
    EXPECT_LT(person.fCompleteGames, GAMES / 3) << "the computer's club finished " << computer.fCompleteGames;
    EXPECT_EQ(g_pGame->aTeams[SIDE_HOME].iManagedBy + g_pGame->aTeams[SIDE_VISITORS].iManagedBy, MANAGED_BY_HUMAN)
        << "the game record still says who manages the clubs";
}

TEST_F(SeasonDriver, EveryManComesOutOfTheAllStarBreakRestedHoweverTheGameIsPlayed)
{
    const std::string slot = std::string(SAVES_FOLDER) + "\\AllStarBreak";
    ASSERT_TRUE(Season_SaveSlot(&g_season, slot));
    achRosterPath = slot;
    g_season.aSchedule[0][0] = {.iHomeTeam = TEAM_NL_ALL_STARS, .iVisitingTeam = TEAM_AL_ALL_STARS};
    const auto tireEveryone = [] {
        for (auto& [id, player] : g_season.players.byId) {
            player.fFatigue = 0.5f;
        }
    };
    // Those who play the game itself tire in it; the minor leaguers don't.
    const auto tiredMinorLeaguers = [] {
        return std::ranges::count_if(g_season.players.byId, [](const auto& entry) {
            return entry.second.iLevel != LEVEL_MAJORS && entry.second.fFatigue != 0;
        });
    };

    tireEveryone();
    ASSERT_TRUE(Shell_PrepareSeasonGame(0, 0, PLAY_IN_3D));
    EXPECT_EQ(tiredMinorLeaguers(), 0) << "the game is played on the field";

    tireEveryone();
    Shell_SimulateOneGame(0, 0, false, nullptr);
    EXPECT_TRUE(IsPlayed(0, 0));
    EXPECT_EQ(tiredMinorLeaguers(), 0) << "the game is simulated";
}

TEST_F(SeasonDriver, TheRunWritesItsDatesWithoutTheYear)
{
    g_season.aTeams[0].iManagedBy = MANAGED_BY_HUMAN;
    g_season.aSchedule[5][0] = {.iHomeTeam = 0, .iVisitingTeam = 3};
    g_season.aSchedule[160][2] = {.iHomeTeam = 4, .iVisitingTeam = 0};
    g_season.cur_day = 0;
    const std::string name0 = g_season.aTeams[0].names.achName;
    EXPECT_EQ(Shell_ListHumanGames(161, 0), "April 6 " + name0 + " vs. " + g_season.aTeams[3].names.achName + "\n" +
                                                "Sept 8 " + g_season.aTeams[4].names.achName + " vs. " + name0 + "\n");
    EXPECT_EQ(Shell_FormatSimmingStatus(160, 2), "Simming: Sept 8, game 2");
}

TEST_F(SeasonDriver, APersonGetsAGamepadBeforeTheKeyboard)
{
    // One attached device is the keyboard alone; five are the keyboard and four gamepads.
    const struct {
        int iTurn, nAttached, iController;
    } turns[] = {{0, 1, KEYBOARD_DEVICE}, {1, 1, KEYBOARD_DEVICE}, {0, 2, 1}, {1, 2, KEYBOARD_DEVICE}, {1, 5, 2}};
    for (const auto& [iTurn, nAttached, iController] : turns) {
        EXPECT_EQ(Input_GetControllerForTurn(iTurn, nAttached), iController) << iTurn << " of " << nAttached;
    }

    Input_SetDeviceReader([](int) { return 0u; });
    const struct {
        int iHomeManager, iVisitorsManager, iHomeController, iVisitorsController;
    } games[] = {
        {MANAGED_BY_HUMAN, MANAGED_BY_COMPUTER, 1, NO_CONTROLLER},
        {MANAGED_BY_COMPUTER, MANAGED_BY_HUMAN, NO_CONTROLLER, 1},
        {MANAGED_BY_HUMAN, MANAGED_BY_HUMAN, 1, 2},
    };
    for (const auto& [iHomeManager, iVisitorsManager, iHomeController, iVisitorsController] : games) {
        g_pGame->aTeams[SIDE_HOME].iManagedBy = iHomeManager;
        g_pGame->aTeams[SIDE_VISITORS].iManagedBy = iVisitorsManager;
        Shell_AssignControllers();
        EXPECT_EQ(g_pGame->aTeams[SIDE_HOME].iController, iHomeController) << iHomeManager << iVisitorsManager;
        EXPECT_EQ(g_pGame->aTeams[SIDE_VISITORS].iController, iVisitorsController) << iHomeManager << iVisitorsManager;
        EXPECT_EQ(Input_GetDefaultController(SIDE_VISITORS), iHomeManager == MANAGED_BY_HUMAN ? 2 : 1);
    }
    Input_SetDeviceReader(nullptr);
}
