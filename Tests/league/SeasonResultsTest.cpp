/*
 * Runs Season_RecordGameResult on a finished game and checks what it leaves in the season:
 * standings, injuries, suspensions, rosters, batting orders, the rotation, statistics and news.
 * The fixture loads the default rosters into the global g_season and builds g_pGame from them. A
 * test then marks the game's players or adds to the game's statistics, records the result and
 * reads the season back, often after Season_RunDailyRosterWork has played the days that follow.
 * Since the season, the game and the two last-player pointers are globals, tests that loop over
 * cases call SetUp again so that no case inherits the one before.
 */
#include "league/SeasonResults.h"
#include "league/GameRecord.h"
#include "league/Injuries.h"
#include "league/Lineups.h"
#include "league/MatchSetup.h"
#include "league/PlayerIndex.h"
#include "league/SeasonEvents.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

/// A game of the default rosters between clubs 0 (at home) and 1, built and "played" 4 to 2.
class GameResult : public testing::Test {
protected:
    // Leaves a fresh season with a game ready to record. Tests may call it again in mid-body, so
    // what they change in the globals has to be put back here, by the load or by hand.
    void SetUp() override
    {
        // The game is cleared before the season is loaded, and built only after, since
        // Season_BuildGame takes its players from the loaded season and its clubs from entry.
        Game_ClearRecord(g_pGame);
        ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER)) << Season_GetSlotError();
        // With the interruptions off, a test gets only the ones it switches on itself.
        std::ranges::fill(g_season.options.abInterrupt, 0);
        last_injury_player = last_healed_player = nullptr;
        // Assigning a whole new entry also zeroes the fields not named here, so runs and decisions
        // written by an earlier case do not linger.
        entry = {.iHomeTeam = 0, .iVisitingTeam = 1};
        g_pGame->bSeasonGame = true;
        Season_BuildGame(g_pGame, &g_season, &entry);
        g_pGame->aiRuns[SIDE_HOME] = 4;
        g_pGame->aiRuns[SIDE_VISITORS] = 2;
    }

    /// The first batter of a side's order, as the game has him and as the season does.
    static PlayerRecord& Copy(int iSide) { return *g_pGame->aTeams[iSide].aLineup[0].pPlayer; }
    // Looks up by id the man Copy returns, so both speak of the same player: tests write to Copy
    // before the result is recorded and read Original afterwards. The lookup is dereferenced at
    // once, so the id must be one the season knows.
    static PlayerRecord& Original(int iSide) { return *Season_FindPlayer(&g_season, Copy(iSide).id); }

    // The line of the schedule being played. Recording reads the two clubs from it and writes the
    // runs and the pitching decisions back into it.
    ScheduleGame entry;
};

} // namespace

// Hurts the home side's first batter for 12 days, with a kind of injury that has a text of its
// own, and follows him into the standings, the disabled list, the batting orders and the news.
TEST_F(GameResult, AnInjuredComputerPlayerGoesOnTheDisabledListAndIntoTheNews)
{
    InjuryKind iHamstring = 1;
    // Finds the injury by its two texts, so the test does not depend on its number. The old value
    // is compared before the increment, so kinds 1 to 255 are tried and the search then fails
    // instead of running on.
    while (Injury_Describe(iHamstring) != std::pair<std::string, std::string>{"strained", " hamstring"}) {
        ASSERT_LT(iHamstring++, 255) << "no strained hamstring among the injuries";
    }
    Copy(SIDE_HOME).nInjuryDays = 12;
    Copy(SIDE_HOME).iInjury = iHamstring;
    // The id is kept because the later checks look for this man in lists he should have left.
    const int id = Copy(SIDE_HOME).id;
    Season_RecordGameResult(g_pGame, &g_season, &entry, false);

    EXPECT_EQ(entry.nHomeRuns, 4);
    // The score is 4 to 2, so club 0 gets a home win and club 1 a loss.
    EXPECT_EQ(g_season.aTeams[0].nHomeWins, 1);
    EXPECT_EQ(g_season.aTeams[1].nLosses, 1);
    EXPECT_EQ(Original(SIDE_HOME).nInjuryDays, 12);
    EXPECT_EQ(Season_FindPlayer(&g_season, id)->iLevel, LEVEL_DISABLED);
    // This goes through all the club's batting orders, those from LINEUP_AAA on included, where
    // the next test stops at LINEUP_AAA.
    for (const auto& lineup : g_season.aTeams[0].aLineups) {
        EXPECT_TRUE(std::ranges::none_of(lineup, [&](const SeasonLineupSpot& spot) { return spot.id == id; }));
    }
    // Asserted, not merely expected, because back() on an empty list is undefined.
    ASSERT_FALSE(g_season.news.empty());
    EXPECT_EQ(g_season.news.back().iType, NEWS_INJURY);
    EXPECT_EQ(g_season.news.back().aIds[0], id);
    EXPECT_EQ(g_season.news.back().fValue, 12);
    // What he hurt goes with him and into the news, which writes "12 days - strained hamstring", not "injured".
    EXPECT_EQ(Original(SIDE_HOME).iInjury, iHamstring);
    // The news holds the injury in two pieces, and the second brings its own leading space, so
    // joining them gives the readable phrase.
    EXPECT_EQ(std::string(g_season.news.back().achText) + g_season.news.back().achText2, "strained hamstring");
    EXPECT_EQ(last_injury_player, nullptr) << "nobody to tell about a computer club's injury";
}

// Records the same 12-day injury for a computer's club and for a person's. With the interruptions
// off, both clubs have the man moved and his spots filled; they differ only in when the
// replacement reaches the roster.
TEST_F(GameResult, AnInjuredRegularsSpotGoesToTheBenchAndAManComesUpFromTheFarmForHisPlaceOnTheRoster)
{
    for (const int iManagedBy : {MANAGED_BY_COMPUTER, MANAGED_BY_HUMAN}) {
        SCOPED_TRACE(iManagedBy);
        SetUp();
        TeamRecord& club = g_season.aTeams[0];
        club.iManagedBy = iManagedBy;
        // A full copy, taken after the manager is set, because club is a reference into the season
        // and changes when the result is recorded.
        const TeamRecord before = club;
        const int id = Copy(SIDE_HOME).id;
        // Counts anew at each call, so the same expression serves before the game, after it and
        // after the roster work.
        const auto nMajors = [&] { return std::ssize(Team_GetPlayers(&club, LEVEL_MAJORS)); };
        const auto nBefore = nMajors();
        Copy(SIDE_HOME).nInjuryDays = 12;
        Season_RecordGameResult(g_pGame, &g_season, &entry, false);

        ASSERT_EQ(Original(SIDE_HOME).iLevel, LEVEL_DISABLED);
        // Compares spot by spot: a spot that was not the injured man's must keep its player, and
        // one that was his must now hold a man of club 0 who is on the major roster.
        for (int iLineup = 0; iLineup < LINEUP_AAA; iLineup++) {
            for (int iSpot = 0; iSpot < LINEUP_SIZE; iSpot++) {
                const SeasonLineupSpot& was = before.aLineups[iLineup][iSpot];
                const SeasonLineupSpot& now = club.aLineups[iLineup][iSpot];
                if (was.id != id) {
                    EXPECT_EQ(now.id, was.id) << iLineup << " " << iSpot;
                    continue;
                }
                const PlayerRecord* pStandIn = Season_FindPlayer(&g_season, now.id);
                ASSERT_NE(pStandIn, nullptr) << iLineup << " " << iSpot;
                EXPECT_EQ(pStandIn->iTeam, 0);
                EXPECT_EQ(pStandIn->iLevel, LEVEL_MAJORS);
            }
        }
        // The computer calls up its own club's man in the next day's roster work, and a person's at once.
        EXPECT_EQ(nMajors(), iManagedBy == MANAGED_BY_COMPUTER ? nBefore - 1 : nBefore);
        Season_RunDailyRosterWork(&g_season, 0, true);
        EXPECT_EQ(nMajors(), nBefore);
    }
}

// Hurts the starting pitcher of a person's club for 40 days and works out beforehand what the club
// should look like, with the move and without it. The roster, the rotation and the batting orders
// are then compared whole, so a stray extra move would show.
TEST_F(GameResult, TheComputerFillsTheSpotOfAPersonsStarterItSentToTheDisabledListAndDoesNothingElse)
{
    // The computer moves a person's injured man only while both of these interruptions are off.
    const struct {
        // The index of the one interruption to switch on, or -1 for none, which must not be used
        // as an index.
        int iSwitchOn;
        bool bMoved;
    } cases[] = {{-1, true}, {INTERRUPT_PLAYER_INJURED, false}, {INTERRUPT_CPU_ROSTER_MOVES, false}};
    for (const auto& [iSwitchOn, bMoved] : cases) {
        SetUp();
        SCOPED_TRACE("switch on: " + std::to_string(iSwitchOn));
        TeamRecord& club = g_season.aTeams[0];
        club.iManagedBy = MANAGED_BY_HUMAN;
        if (iSwitchOn >= 0) {
            g_season.options.abInterrupt[iSwitchOn] = 1;
        }
        const TeamRecord before = club;
        const std::vector<PlayerRecord*> majorsBefore = Team_GetPlayers(&club, LEVEL_MAJORS);
        // The expected replacement is the pitcher from the three farm levels, not sidelined, with
        // the lowest Lineup_RunsAsStarter. On a tie the first one found stays, as the comparison
        // is strict.
        PlayerRecord* pBestFarmStarter = nullptr;
        for (const int iLevel : {LEVEL_AAA, LEVEL_AA, LEVEL_ROOKIE}) {
            for (PlayerRecord* pPlayer : Team_GetPlayers(&club, iLevel)) {
                if (Player_IsPitcher(pPlayer) && !Player_IsSidelined(pPlayer) &&
                    (!pBestFarmStarter || Lineup_RunsAsStarter(pPlayer) < Lineup_RunsAsStarter(pBestFarmStarter))) {
                    pBestFarmStarter = pPlayer;
                }
            }
        }
        ASSERT_NE(pBestFarmStarter, nullptr);
        PlayerRecord& starter = *g_pGame->aTeams[SIDE_HOME].pStartingPitcher;
        // A reference, so after the result is recorded it shows the new rotation; the old one is
        // read from before.
        const auto& rotation = club.aRotations[LEVEL_MAJORS];
        // His place has to be found now, while he still holds it. A man who is not in the rotation
        // would give the position past its end, which the next line catches.
        const auto iTurn = std::ranges::find(rotation, static_cast<int>(starter.id)) - std::begin(rotation);
        ASSERT_LT(iTurn, ROTATION_SIZE);
        starter.nInjuryDays = 40;
        Season_RecordGameResult(g_pGame, &g_season, &entry, false);
        // The next day's roster work leaves a person's club alone, whatever the switches.
        Season_RunDailyRosterWork(&g_season, 0, !g_season.options.abInterrupt[INTERRUPT_CPU_ROSTER_MOVES]);

        std::vector<PlayerRecord*> expected = majorsBefore;
        if (bMoved) {
            // When the move is made, the expected roster differs by one man: the farm pitcher
            // stands where the starter was. Otherwise it stays as it was.
            std::ranges::replace(expected, Season_FindPlayer(&g_season, starter.id), pBestFarmStarter);
        }
        std::vector<PlayerRecord*> majors = Team_GetPlayers(&club, LEVEL_MAJORS);
        // Both lists are sorted by pointer because only who is on the roster matters here, not the
        // order in which Team_GetPlayers returns them.
        std::ranges::sort(expected);
        std::ranges::sort(majors);
        EXPECT_EQ(majors, expected) << "a man from the farm for the one sent down";
        EXPECT_EQ(Season_FindPlayer(&g_season, starter.id)->iLevel, bMoved ? LEVEL_DISABLED : LEVEL_MAJORS);
        for (int i = 0; i < ROTATION_SIZE; i++) {
            // Only the hurt man's turn may change. If he was at turn 0 and was moved, rotation[0]
            // is the farm pitcher and turns 1 and up match the old rotation.
            EXPECT_EQ(rotation[i], i == iTurn && bMoved ? pBestFarmStarter->id : before.aRotations[LEVEL_MAJORS][i])
                << "turn " << i;
        }
        for (int iLineup = 0; iLineup < LINEUP_AAA; iLineup++) {
            // Only the ids are compared, through the projections; the other fields of a spot are
            // not checked.
            EXPECT_TRUE(std::ranges::equal(club.aLineups[iLineup], before.aLineups[iLineup], {}, &SeasonLineupSpot::id,
                                           &SeasonLineupSpot::id))
                << "batting order " << iLineup;
        }
    }
}

// Tries injuries on both sides of the limit: with 7 days left he keeps his level and his spots,
// with 8 he goes on the disabled list and out of the batting orders.
TEST_F(GameResult, AComputerClubKeepsAManWhoIsDayToDayOnItsRosterAndInItsLineups)
{
    const struct {
        int nInjuryDays;
        bool bOnTheList;
    } cases[] = {{1, false}, {7, false}, {8, true}, {40, true}};
    for (const auto& [nInjuryDays, bOnTheList] : cases) {
        SetUp();
        // A known day, so that the day noted on the disabled list can be checked against it.
        g_season.cur_day = 30;
        const int id = Copy(SIDE_HOME).id;
        Copy(SIDE_HOME).nInjuryDays = static_cast<std::int16_t>(nInjuryDays);
        Season_RecordGameResult(g_pGame, &g_season, &entry, false);

        EXPECT_EQ(Original(SIDE_HOME).iLevel, bOnTheList ? LEVEL_DISABLED : LEVEL_MAJORS) << nInjuryDays;
        if (bOnTheList) {
            EXPECT_EQ(Original(SIDE_HOME).iDisabledListDay, 30) << nInjuryDays;
        }
        const auto& lineups = g_season.aTeams[0].aLineups;
        // Looks only at the orders before LINEUP_AAA; being in any one of them is enough.
        const bool bInALineup = std::any_of(lineups, lineups + LINEUP_AAA, [&](const auto& lineup) {
            return std::ranges::count(lineup, id, &SeasonLineupSpot::id) > 0;
        });
        EXPECT_EQ(bInALineup, !bOnTheList) << nInjuryDays;
        // The injury is news in all four cases, even when the man stays on the roster.
        EXPECT_EQ(g_season.news.back().iType, NEWS_INJURY) << nInjuryDays;
    }
}

// Runs the same ejection with the season's suspensions on and off, then gives the man two more
// days directly to see how the daily roster work counts them down.
TEST_F(GameResult, AnEjectedManSitsOutTheDaysOfHisSuspensionOnlyWhileTheSeasonHasThem)
{
    for (const bool bSuspensions : {true, false}) {
        SetUp();
        // The option is stated in the negative, so the flag is turned round here.
        g_season.options.bNoSuspensions = !bSuspensions;
        Copy(SIDE_HOME).nSuspensionDays = 2;
        PlayerRecord& ejected = Original(SIDE_HOME);
        // Counted beforehand so that only the news this game adds is measured.
        const auto nNewsBefore = std::ranges::count(g_season.news, NEWS_SUSPENSION, &NewsItem::iType);
        Season_RecordGameResult(g_pGame, &g_season, &entry, false);

        EXPECT_EQ(ejected.nSuspensionDays, bSuspensions ? 2 : 0);
        EXPECT_EQ(ejected.iLevel, LEVEL_MAJORS) << "the disabled list is for the injured";
        EXPECT_EQ(std::ranges::count(g_season.news, NEWS_SUSPENSION, &NewsItem::iType) - nNewsBefore,
                  bSuspensions ? 1 : 0);
        // A man brought suspended by the rosters sits out nothing once the season is without suspensions.
        ejected.nSuspensionDays = 2;
        // With suspensions on, the two days go 2, 1, 0 over the two runs. With them off, the first
        // run already clears them to 0.
        Season_RunDailyRosterWork(&g_season, 0, true);
        EXPECT_EQ(ejected.nSuspensionDays, bSuspensions ? 1 : 0) << "suspensions " << bSuspensions;
        Season_RunDailyRosterWork(&g_season, 0, true);
        EXPECT_EQ(ejected.nSuspensionDays, 0);
    }
}

// Uses the visitors because club 1 is the one put under a person here. The injury must be reported
// through last_injury_player while the man stays at his level.
TEST_F(GameResult, APersonIsToldOfAnInjuryAndDecidesTheMoveHimself)
{
    g_season.aTeams[1].iManagedBy = MANAGED_BY_HUMAN;
    g_season.options.abInterrupt[INTERRUPT_PLAYER_INJURED] = 1;
    Copy(SIDE_VISITORS).nInjuryDays = 5;
    const int iLevel = Original(SIDE_VISITORS).iLevel;
    Season_RecordGameResult(g_pGame, &g_season, &entry, false);
    // The pointer must be to the season's record of the man, not to the game's.
    EXPECT_EQ(last_injury_player, &Original(SIDE_VISITORS));
    EXPECT_EQ(Original(SIDE_VISITORS).iLevel, iLevel) << "the switch keeps the computer's hands off";

    // He heals day by day; the day he is well again the healed interruption has him.
    g_season.options.abInterrupt[INTERRUPT_PLAYER_HEALED] = 1;
    // Each run takes one day off, so four runs bring 5 days down to 1 and nothing is reported yet;
    // the fifth run reaches 0 and sets last_healed_player.
    for (int iDay = 0; iDay < 4; ++iDay) {
        Season_RunDailyRosterWork(&g_season, 1, false);
    }
    EXPECT_EQ(last_healed_player, nullptr);
    Season_RunDailyRosterWork(&g_season, 1, false);
    EXPECT_EQ(Original(SIDE_VISITORS).nInjuryDays, 0);
    EXPECT_EQ(last_healed_player, &Original(SIDE_VISITORS));
}

// Gives the first batter two hits and the pitcher a win, then follows those lines into the year,
// the club's totals and the streak, and the pitcher's tiredness through the nights after the
// start.
TEST_F(GameResult, TheGameGoesIntoTheYearAndStreaksAndTiredArmsRest)
{
    PlayerRecord& starter = *g_pGame->aTeams[SIDE_HOME].pPitcher;
    Stats_AddBatting(g_pGame->pStats, {.fGames = 1, .fAtBats = 4, .fHits = 2}, Copy(SIDE_HOME).id, HAND_RIGHT);
    Stats_AddPitching(g_pGame->pStats, {.fOuts = 27, .fWins = 1, .fGames = 1}, starter.id, HAND_BOTH);
    starter.fFatigue = 0.01f; // a short outing
    Season_RecordGameResult(g_pGame, &g_season, &entry, false);

    const int iYear = g_season.iYear;
    const BattingTotals year = Stats_GetBatting(&g_season.playerStats, Copy(SIDE_HOME).id, iYear);
    EXPECT_EQ(year.fHits, 2);
    EXPECT_EQ(year.fAtBats, 4);
    // The game's own line must be empty once it has been added to the year, or the next game would
    // add to it.
    EXPECT_EQ(Stats_GetBatting(&g_season.playerStats, Copy(SIDE_HOME).id, YEAR_GAME).fHits, 0);
    // The streak counts games with a hit, not hits, so two hits in one game make it 1.
    EXPECT_EQ(Stats_GetBatting(&g_season.playerStats, Copy(SIDE_HOME).id, YEAR_STREAK).fHits, 1) << "a hitting streak";
    EXPECT_EQ(Stats_GetPitching(&g_season.teamStats, 0, iYear).fWins, 1) << "the club's own line";
    EXPECT_EQ(entry.decisions.idWinner, starter.id);

    // The night of the start is the first of his nights' rest, so he pitches again on the fifth day after it with
    // four days' rest, and on the fourth with only three.
    PlayerRecord& rested = *Season_FindPlayer(&g_season, starter.id);
    // The outing left only 0.01, but a start is raised to 0.055, which is five nights at 0.011
    // each. After four nights 0.011 is left, and after the fifth nothing but rounding, hence the
    // check against 0.001 below instead of zero.
    EXPECT_FLOAT_EQ(rested.fFatigue, 0.055f) << "a start needs four days' rest, however short";
    for (int iNight = 0; iNight < 4; ++iNight) {
        Season_RunDailyRosterWork(&g_season, 0, true);
    }
    EXPECT_GT(rested.fFatigue, 0.0f) << "three days' rest";
    Season_RunDailyRosterWork(&g_season, 0, true);
    EXPECT_LT(rested.fFatigue, 0.001f) << "four days' rest after a start";
}

// Sets the turn to the second man and varies only his tiredness, then checks both who starts and
// whose turn is next. A fill-in must not use up the turn: it stays at 1 when the fifth man pitches
// and moves to 2 when the second man does.
TEST_F(GameResult, AFifthManWhoFillsInForATiredArmLeavesHimTheTurn)
{
    // Club 0 is run by the computer. A day takes 0.011 of an arm's tiredness away.
    const struct {
        float fSecondManFatigue;
        // Both are zero-based places in the rotation, so 4 is the fifth man and 1 the second.
        int iStarter, iNextTurn;
        const char* pszWhy;
    } cases[] = {
        {0.011f, 4, 1, "three days' rest: the fifth man fills in, and the second man goes tomorrow"},
        {0.0f, 1, 2, "rested: the second man takes his turn"},
    };
    for (const auto& [fSecondManFatigue, iStarter, iNextTurn, pszWhy] : cases) {
        SetUp();
        TeamRecord& club = g_season.aTeams[0];
        const auto& rotation = club.aRotations[LEVEL_MAJORS];
        club.iRotationTurn = 1;
        for (const int id : rotation)
            Season_FindPlayer(&g_season, id)->fFatigue = 0.0f;
        Season_FindPlayer(&g_season, rotation[1])->fFatigue = fSecondManFatigue;
        // SetUp built its game before the turn and the tiredness were set, and the starter is
        // chosen while building, so the game is built again and given its score again.
        Season_BuildGame(g_pGame, &g_season, &entry);
        g_pGame->aiRuns[SIDE_HOME] = 4;
        g_pGame->aiRuns[SIDE_VISITORS] = 2;
        EXPECT_EQ(g_pGame->aTeams[SIDE_HOME].pStartingPitcher->id, rotation[iStarter]) << pszWhy;
        Season_RecordGameResult(g_pGame, &g_season, &entry, false);
        EXPECT_EQ(club.iRotationTurn, iNextTurn) << pszWhy;
    }
}

// Plays the same game twice, once with its statistics in the season's tree and once in a separate
// one, and expects the same totals, news and decision from both.
TEST_F(GameResult, AGameKeptInItsOwnTreeCountsOnceAsOneKeptInTheSeasonsDoes)
{
    for (const bool bOwnTree : {false, true}) {
        SetUp();
        StatsTree own;
        if (bOwnTree) {
            // The switch comes before any line is added, so the whole game is kept in the separate
            // tree.
            g_pGame->pStats = &own;
        }
        const int idBatter = Copy(SIDE_HOME).id;
        const int idStarter = g_pGame->aTeams[SIDE_HOME].pPitcher->id;
        const int iYear = g_season.iYear;
        const BattingTotals yearBefore = Stats_GetBatting(&g_season.playerStats, idBatter, iYear);
        const int nCareerBefore =
            static_cast<int>(Stats_GetBatting(&g_season.playerStats, idBatter, YEAR_CAREER).fHits);
        // Enough hits to pass his next 500 career hits in this one game.
        const int nHits = 500 - nCareerBefore % 500;
        const float fHits = static_cast<float>(nHits);
        Stats_AddBatting(g_pGame->pStats, {.fGames = 1, .fAtBats = fHits, .fHits = fHits}, idBatter, HAND_RIGHT);
        Stats_AddPitching(g_pGame->pStats, {.fOuts = 27, .fWins = 1, .fGames = 1}, idStarter, HAND_BOTH);
        Season_RecordGameResult(g_pGame, &g_season, &entry, false);

        SCOPED_TRACE(bOwnTree ? "a tree of its own" : "the season's tree");
        EXPECT_EQ(Stats_GetBatting(&g_season.playerStats, idBatter, iYear).fHits, yearBefore.fHits + fHits);
        EXPECT_EQ(Stats_GetBatting(&g_season.playerStats, idBatter, YEAR_CAREER).fHits, nCareerBefore + nHits);
        EXPECT_EQ(Stats_GetBatting(&g_season.playerStats, idBatter, YEAR_GAME).fGames, 0);
        EXPECT_EQ(Stats_GetBatting(&own, idBatter, YEAR_GAME).fGames, 0) << "the game's lines are counted once";
        EXPECT_EQ(Stats_GetPitching(&g_season.teamStats, 0, iYear).fWins, 1);
        EXPECT_EQ(entry.decisions.idWinner, idStarter);
        const auto isMark = [&](const NewsItem& item) {
            // The value is matched as well as the man, so the mark must be announced with the
            // right total, and exactly once.
            return item.iType == NEWS_CAREER_HITS && item.aIds[0] == idBatter &&
                   item.fValue == static_cast<float>(nCareerBefore + nHits);
        };
        EXPECT_EQ(std::ranges::count_if(g_season.news, isMark), 1);
        // The separate tree lives only until the end of this pass, so the game must not go on
        // pointing at it.
        EXPECT_EQ(g_pGame->pStats, &g_season.playerStats) << "the next reader finds the season's tree";
    }
}

// One man both bats and pitches in each case, so a single game tests both streaks. Two walks
// without an at-bat, and a game pitched without a decision, count neither for nor against him.
TEST_F(GameResult, AStreakGoesOnWithAHitOrWinEndsWithoutOneAndStandsWhenNotTried)
{
    // He comes in on a hitting streak of 3 and a winning streak of 2.
    const struct {
        BattingTotals batting;
        PitchingTotals pitching;
        float fHitStreak;
        float fWinStreak;
    } cases[] = {
        {{.fGames = 1, .fAtBats = 4, .fHits = 1}, {.fWins = 1, .fGames = 1}, 4, 3},
        {{.fGames = 1, .fAtBats = 4}, {.fLosses = 1, .fGames = 1}, 0, 0},
        {{.fGames = 1, .fWalks = 2}, {.fGames = 1}, 3, 2},
    };
    for (const auto& [batting, pitching, fHitStreak, fWinStreak] : cases) {
        SetUp();
        const int id = Copy(SIDE_HOME).id;
        // Streaks are kept in the season's tree as ordinary lines under YEAR_STREAK, with the
        // length held in the hits or the wins. A hit then makes 3 into 4, and a win makes 2 into
        // 3.
        Stats_AddBatting(&g_season.playerStats, {.fHits = 3}, id, HAND_BOTH, YEAR_STREAK);
        Stats_AddPitching(&g_season.playerStats, {.fWins = 2}, id, HAND_BOTH, YEAR_STREAK);
        Stats_AddBatting(g_pGame->pStats, batting, id, HAND_RIGHT);
        Stats_AddPitching(g_pGame->pStats, pitching, id, HAND_BOTH);
        Season_RecordGameResult(g_pGame, &g_season, &entry, false);

        EXPECT_EQ(Stats_GetBatting(&g_season.playerStats, id, YEAR_STREAK).fHits, fHitStreak);
        EXPECT_EQ(Stats_GetPitching(&g_season.playerStats, id, YEAR_STREAK).fWins, fWinStreak);
    }
}

// Puts the man one steal and one win short of a mark, then plays games that do or do not add to
// the count in question. Being close to a mark must not be enough.
TEST_F(GameResult, ACareerMarkIsNewsWhenTheGameAddsTheCountThatPassesIt)
{
    // He comes in one short of a round number; a game that adds nothing to that count passes no mark.
    const struct {
        NewsType iMark;
        BattingTotals batting;
        PitchingTotals pitching;
        bool bNews;
    } cases[] = {
        {NEWS_CAREER_STOLEN_BASES, {.fGames = 1, .fWalks = 1, .fStolenBases = 1}, {}, true},
        {NEWS_CAREER_STOLEN_BASES, {.fGames = 1, .fAtBats = 1, .fHits = 1}, {}, false},
        {NEWS_CAREER_WINS, {}, {.fOuts = 27, .fWins = 1, .fGames = 1}, true},
        {NEWS_CAREER_WINS, {}, {.fOuts = 27, .fGames = 1}, false},
    };
    for (const auto& [iMark, batting, pitching, bNews] : cases) {
        SetUp();
        SCOPED_TRACE(std::string("mark ") + std::to_string(iMark) + (bNews ? ", passed" : ", not passed"));
        const int id = Copy(SIDE_HOME).id;
        const int iLastYear = g_season.iYear - 1;
        const int nSteals = static_cast<int>(Stats_GetBatting(&g_season.playerStats, id, YEAR_CAREER).fStolenBases);
        const int nWins = static_cast<int>(Stats_GetPitching(&g_season.playerStats, id, YEAR_CAREER).fWins);
        // Brings his steals to a number ending in 99: with 37 he gets 162 and stands at 199, so
        // one more makes 200. They go into last year's line to count for the career but not for
        // the current year.
        Stats_AddBatting(&g_season.playerStats, {.fStolenBases = static_cast<float>(199 - nSteals % 100)}, id,
                         HAND_BOTH, iLastYear);
        // Wins go by fifties: with 12 he gets 87 and stands at 99, and with 60 he gets 89 and
        // stands at 149, so one more win reaches 100 or 150.
        Stats_AddPitching(&g_season.playerStats, {.fWins = static_cast<float>(99 - nWins % 50)}, id, HAND_BOTH,
                          iLastYear);
        Stats_AddBatting(g_pGame->pStats, batting, id, HAND_RIGHT);
        Stats_AddPitching(g_pGame->pStats, pitching, id, HAND_BOTH);
        Season_RecordGameResult(g_pGame, &g_season, &entry, false);

        const auto isMark = [&](const NewsItem& item) { return item.iType == iMark && item.aIds[0] == id; };
        EXPECT_EQ(std::ranges::count_if(g_season.news, isMark), bNews ? 1 : 0);
    }
}

// Tries one feat from each side, because the two club fields of the news item have to swap with
// the side the player is on.
TEST_F(GameResult, AFeatIsNewsOfThePlayersOwnClubAgainstTheOtherClub)
{
    // The news line reads "the player (the item's other team) with N against the item's team".
    const struct {
        int iSide;
        BattingTotals batting;
        NewsType iFeat;
    } cases[] = {
        {SIDE_HOME, {.fGames = 1, .fAtBats = 5, .fHits = 5}, NEWS_FIVE_HITS},
        {SIDE_VISITORS, {.fGames = 1, .fAtBats = 4, .fHits = 3, .fHomeRuns = 3}, NEWS_THREE_HOME_RUNS},
    };
    for (const auto& [iSide, batting, iFeat] : cases) {
        SetUp();
        const int id = Copy(iSide).id;
        Stats_AddBatting(g_pGame->pStats, batting, id, HAND_RIGHT);
        Season_RecordGameResult(g_pGame, &g_season, &entry, false);

        // Searches by feat and player, since the same game may put other items in the news as
        // well.
        const auto feat = std::ranges::find_if(
            g_season.news, [&](const NewsItem& item) { return item.iType == iFeat && item.aIds[0] == id; });
        // Has to stop the test when nothing is found, as feat is dereferenced below.
        ASSERT_NE(feat, g_season.news.end()) << "side " << iSide;
        const int iClub = iSide == SIDE_HOME ? entry.iHomeTeam : entry.iVisitingTeam;
        const int iOpponent = iSide == SIDE_HOME ? entry.iVisitingTeam : entry.iHomeTeam;
        // The player's own club is in iOtherTeam and the opponent in iTeam: for the home batter
        // these are 0 and 1, for the visitor 1 and 0.
        EXPECT_EQ(feat->iOtherTeam, iClub) << "side " << iSide;
        EXPECT_EQ(feat->iTeam, iOpponent) << "side " << iSide;
    }
}
