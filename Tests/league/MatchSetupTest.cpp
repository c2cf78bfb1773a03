/*
 * Builds games out of a small season league and checks what reaches the game: its settings,
 * players, lineups and starting pitchers, and the answers it gives about series, streaks and the
 * mound. The tests share the global season and game. They change the season's records or the
 * game's flags first, then call Build with the home club and the visiting club, and then read the
 * two sides. A test that must know who plays builds once to find out and again to see the effect
 * of a change. Table tests whose cases leave statistics or tiredness behind run SetUp and TearDown
 * around each case.
 */
#include "league/GameDay.h"

#include "base/Math.h"
#include "league/SmallLeague.h"

#include <algorithm>
#include <vector>

using MatchSetup = SmallLeague;

// Runs, hits, tiredness and a rotation turn are planted before Build, so each expectation shows
// that a leftover was cleared or ignored, while the innings and the skill level chosen beforehand
// survive.
TEST_F(MatchSetup, AnExhibitionKeepsTheChosenSettingsAndStartsClean)
{
    g_pGame->settings.iInnings = 3;
    g_pGame->aiRuns[SIDE_HOME] = 4;
    home.iSkill = SKILL_MVP;
    home.anLineScore[2] = 4;
    Player(1)->fFatigue = 0.02f;
    Stats_AddBatting(&g_season.playerStats, {.fHits = 2}, 1, HAND_LEFT);
    // The turn points at the very slot that the next line empties. An exhibition that went by the
    // turn would find nobody there; slot 0 is expected to start instead.
    club.iRotationTurn = 4;
    club.aRotations[LEVEL_MAJORS][4] = NO_PLAYER;

    Build(0, 1);
    EXPECT_EQ(g_pGame->settings.iInnings, 3);
    EXPECT_EQ(home.iSkill, SKILL_MVP);
    EXPECT_EQ(g_pGame->aiRuns[SIDE_HOME] + home.anLineScore[2], 0);
    EXPECT_EQ(Team_FindPlayer(&home, 1)->fFatigue, 0);
    EXPECT_EQ(Stats_GetBatting(g_pGame->pStats, 1, YEAR_GAME).fHits, 0);
    EXPECT_EQ(g_pGame->pBatting, &visitors);
    EXPECT_EQ(home.pPitcher->id, club.aRotations[LEVEL_MAJORS][0]);
    EXPECT_EQ(home.aLineup[8].pPlayer, home.pPitcher);
    // Nine, because the pitcher bats for himself in ninth place. With a designated hitter ten men
    // are in the game, as in the test of the tired regulars.
    EXPECT_EQ(std::ranges::count(home.Players(), STATUS_IN_GAME, &PlayerRecord::iStatus), 9);
}

TEST_F(MatchSetup, TheHomeParkAndTheOpposingStarterChooseTheLineup)
{
    g_pGame->bSeasonGame = true;
    // Marks the leadoff man of each major-league lineup with 1 plus the lineup's index, so the
    // first batter's id tells which lineup Build took.
    for (int iLineup = 0; iLineup < LINEUP_AAA; iLineup++)
        club.aLineups[iLineup][0].id = 1 + iLineup;
    const struct {
        // The lineup observed is club 0's. Under DH_RULE_AL_ONLY it has a designated hitter at
        // home (iHome 0) but not at club 1's park (iHome 1), so the park decides and not the
        // club's own league.
        int iRule, iHome, iThrows, iLineup;
    } cases[] = {
        {DH_RULE_AL_ONLY, 0, HAND_RIGHT, LINEUP_VS_RIGHT_DH}, {DH_RULE_AL_ONLY, 1, HAND_LEFT, LINEUP_VS_LEFT},
        {DH_RULE_NL_ONLY, 1, HAND_LEFT, LINEUP_VS_LEFT_DH},   {DH_RULE_NL_ONLY, 0, HAND_RIGHT, LINEUP_VS_RIGHT},
        {DH_RULE_BOTH, 1, HAND_RIGHT, LINEUP_VS_RIGHT_DH},    {DH_RULE_NONE, 0, HAND_LEFT, LINEUP_VS_LEFT},
    };
    for (const auto& [iRule, iHome, iThrows, iLineup] : cases) {
        g_season.options.settings.iDHRule = iRule;
        Player(g_season.aTeams[1].aRotations[LEVEL_MAJORS][0])->iThrows = static_cast<std::uint8_t>(iThrows);
        // iHome serves twice: it is the number of the home club and also the side on which club 0
        // plays. With iHome 1, club 1 is at home and club 0 is aTeams[1].
        Build(iHome, 1 - iHome);
        EXPECT_EQ(g_pGame->aTeams[iHome].Batter()->id, 1 + iLineup) << iRule << " at " << iHome;
    }
}

// With one club on both sides, ids would clash, so the visitors' ids are moved up by
// MIRROR_ID_OFFSET.
TEST_F(MatchSetup, AClubMeetingItselfFieldsTwoSetsOfIds)
{
    Build(0, 0);
    EXPECT_EQ(visitors.pPitcher->id, home.pPitcher->id + MIRROR_ID_OFFSET);
    // The lookup by id must lead to the visitors' own record, not to the home side's twin of the
    // same man.
    for (const LineupSlot& slot : visitors.aLineup)
        EXPECT_EQ(GameDay_PlayerIdToPointer(slot.pPlayer->id), slot.pPlayer);
}

TEST_F(MatchSetup, TiredRegularsRestUnlessAPersonDecides)
{
    g_pGame->bSeasonGame = true;
    // This first Build only shows who leads off when everybody is rested; he is then tired in the
    // season's record, and the builds in the loop must react to it.
    Build(0, 1);
    const int idRegular = home.aLineup[0].pPlayer->id;
    Player(idRegular)->fFatigue = 0.006f;
    const struct {
        int iManagedBy;
        // Passed as Build's third argument. A computer club rests its man even when it is false,
        // while a person's club does so only when it is true.
        bool bRestForPeople, bPlays;
    } cases[] = {{MANAGED_BY_COMPUTER, false, false}, {MANAGED_BY_HUMAN, false, true}, {MANAGED_BY_HUMAN, true, false}};
    for (const auto& [iManagedBy, bRestForPeople, bPlays] : cases) {
        club.iManagedBy = iManagedBy;
        Build(0, 1, bRestForPeople);
        EXPECT_EQ(GameDay_IsInLineup(SIDE_HOME, Team_FindPlayer(&home, idRegular)), bPlays);
        // Ten with or without the regular, so a man who rests has been replaced and has not left a
        // hole.
        EXPECT_EQ(std::ranges::count(home.Players(), STATUS_IN_GAME, &PlayerRecord::iStatus), 10);
    }
}

TEST_F(MatchSetup, AnEverydayRegularSitsADayGameAfterANightGameOnceADayOffIsDue)
{
    // Sixty games into the year two days off are due. The regulars have played 58 but the first two of the order.
    const struct {
        // -1 for iYesterday leaves yesterday's schedule empty.
        int iYesterday, iToday;
        // Games played by the first two hitters in the order. Of the club's 60 games, 60 means
        // none missed and 59 one missed, both short of the two days off due; 58 means both have
        // been taken.
        float fFirstGames, fSecondGames;
        int iManagedBy;
        int iSitting; ///< The place in the order of the one who sits, or -1.
        const char* pszWhy;
    } cases[] = {
        {TIME_NIGHT, TIME_DAY, 60, 59, MANAGED_BY_COMPUTER, 0, "the one who has missed the fewest, and only he"},
        {TIME_NIGHT, TIME_DAY, 59, 60, MANAGED_BY_COMPUTER, 1, "the second has missed fewer"},
        {TIME_NIGHT, TIME_DAY, 58, 58, MANAGED_BY_COMPUTER, -1, "all have had their days off"},
        {TIME_NIGHT, TIME_NIGHT, 60, 60, MANAGED_BY_COMPUTER, -1, "two night games"},
        {TIME_DAY, TIME_DAY, 60, 60, MANAGED_BY_COMPUTER, -1, "a good night's sleep"},
        {-1, TIME_DAY, 60, 60, MANAGED_BY_COMPUTER, -1, "a day off yesterday"},
        {TIME_NIGHT, TIME_DAY, 60, 60, MANAGED_BY_HUMAN, -1, "a person's club plays whom he chose"},
    };
    for (const auto& [iYesterday, iToday, fFirstGames, fSecondGames, iManagedBy, iSitting, pszWhy] : cases) {
        SetUp();
        g_pGame->bSeasonGame = true;
        club.iManagedBy = iManagedBy;
        club.nWins = club.nLosses = 30;
        // Makes day 0 yesterday, which is the day of the schedule filled in below.
        g_season.cur_day = 1;
        if (iYesterday >= 0) {
            g_season.aSchedule[0][0] = {.iHomeTeam = 0, .iVisitingTeam = 1, .nHomeRuns = 3, .nVisitingRuns = 2};
            g_season.aSchedule[0][0].iDayNight = iYesterday;
        }
        // Built once just to learn the batting order, since the games played must be credited to
        // the men by their place in it.
        Build(0, 1);
        std::vector<int> order;
        for (const LineupSlot& slot : home.aLineup) {
            if (slot.iPosition == POSITION_PITCHER)
                continue;
            // The size is read before the man is added, so it is his place among the hitters: 0
            // for the first, 1 for the second. A pitcher in the order is skipped and takes no
            // place.
            const float fGames = order.empty() ? fFirstGames : order.size() == 1 ? fSecondGames : 58;
            order.push_back(slot.pPlayer->id);
            Stats_AddBatting(&g_season.playerStats, {.fGames = fGames}, order.back(), HAND_LEFT, g_season.iYear);
        }
        // Calls Season_BuildGame directly because today's time of day is carried by the schedule
        // entry.
        ScheduleGame entry{.iHomeTeam = 0, .iVisitingTeam = 1};
        entry.iDayNight = iToday;
        Season_BuildGame(g_pGame, &g_season, &entry, 0, false);
        for (int i = 0; i < std::ssize(order); ++i) {
            // Holds for the whole order, so a second man who rests would fail the case too; with
            // iSitting at -1 nobody may sit.
            EXPECT_EQ(GameDay_IsInLineup(SIDE_HOME, Team_FindPlayer(&home, order[i])), i != iSitting)
                << pszWhy << ": the " << i + 1 << "th";
        }
        TearDown();
    }
}

TEST_F(MatchSetup, InThePlayoffsAComputerClubStartsItsBestRestedStarterWhateverTheTurn)
{
    // The rotation is in order of merit, and a day off takes 0.011 of an arm's tiredness away.
    const struct {
        int iTurn;
        // Slots beyond the end of the list are left untouched. With {0.04f, 0.03f, 0.02f, 0.005f}
        // the fifth man is given no tiredness, yet the fourth is expected: the fifth does not
        // compete for the start.
        std::vector<float> fatigue; ///< Of the rotation's slots, in order.
        int iManagedBy;
        float fAceEarnedRuns; ///< Over 150 innings of his year.
        int iStarter;
        const char* pszWhy;
    } cases[] = {
        {4, {}, MANAGED_BY_COMPUTER, 0, 0, "all rested: the ace, not the fifth man whose turn it is"},
        {2, {0.02f}, MANAGED_BY_COMPUTER, 0, 1, "the ace pitched two days ago"},
        {0, {0.03f, 0.02f, 0.01f}, MANAGED_BY_COMPUTER, 0, 3, "the fourth is the only one rested"},
        {4, {0.04f, 0.03f, 0.02f, 0.005f}, MANAGED_BY_COMPUTER, 0, 3, "nobody rested: the freshest of four"},
        {3, {}, MANAGED_BY_HUMAN, 0, 3, "a person's club goes by its turn"},
        {4, {}, MANAGED_BY_COMPUTER, 150, 1, "an ace with a 9.00 earned run average has lost his place"},
    };
    g_pGame->bPlayoffGame = true;
    for (const auto& [iTurn, fatigue, iManagedBy, fAceEarnedRuns, iStarter, pszWhy] : cases) {
        SetUp();
        g_pGame->bPlayoffGame = true;
        club.iManagedBy = iManagedBy;
        club.iRotationTurn = iTurn;
        const auto& rotation = club.aRotations[LEVEL_MAJORS];
        for (std::size_t i = 0; i < fatigue.size(); ++i)
            Player(rotation[i])->fFatigue = fatigue[i];
        Stats_AddPitching(&g_season.playerStats, {.fOuts = 450, .fEarnedRuns = fAceEarnedRuns}, rotation[0], HAND_BOTH,
                          g_season.iYear);
        Build(0, 1);
        EXPECT_EQ(home.pStartingPitcher->id, rotation[iStarter]) << pszWhy;
        TearDown();
    }
}

TEST_F(MatchSetup, AComputerClubKeepsItsStartersOnFourDaysRest)
{
    // A start leaves an arm 0.055 tired and a day takes 0.011 away: one that pitched on the club's fourth game back
    // is still 0.011 tired when he has had only three days' rest, as when the club has played every day since.
    const struct {
        int iTurn;
        // A short list tires only the slots it names. {0, 0.011f} with turn 1 leaves the fifth man
        // fresher than the second, so he starts; when slot 4 also has 0.011f, nothing is gained
        // and the second man keeps his turn.
        std::vector<float> fatigue; ///< Of the rotation's slots, in order.
        int iManagedBy;
        bool bInjuredAce;
        int iStarter;
        const char* pszWhy;
    } cases[] = {
        {4, {0.011f}, MANAGED_BY_COMPUTER, false, 4, "no day off: the ace has had three days' rest"},
        {4, {}, MANAGED_BY_COMPUTER, false, 0, "a day off since his start: four days' rest, and the fifth man waits"},
        {3, {}, MANAGED_BY_COMPUTER, false, 3, "only the fifth man is passed over"},
        {4, {}, MANAGED_BY_COMPUTER, true, 4, "the ace is hurt"},
        {4, {}, MANAGED_BY_HUMAN, false, 4, "a person's club goes by its turn"},
        {1, {0, 0.011f}, MANAGED_BY_COMPUTER, false, 4, "the second man has had three days' rest: the fifth fills in"},
        {1, {0, 0.011f, 0, 0, 0.011f}, MANAGED_BY_COMPUTER, false, 1, "the fifth man is no fresher: the turn stands"},
        {2, {0, 0, 0.011f}, MANAGED_BY_HUMAN, false, 2, "a person's man pitches when his turn comes"},
    };
    for (const auto& [iTurn, fatigue, iManagedBy, bInjuredAce, iStarter, pszWhy] : cases) {
        SetUp();
        g_pGame->bSeasonGame = true;
        club.iManagedBy = iManagedBy;
        club.iRotationTurn = iTurn;
        const auto& rotation = club.aRotations[LEVEL_MAJORS];
        for (std::size_t i = 0; i < fatigue.size(); ++i)
            Player(rotation[i])->fFatigue = fatigue[i];
        Player(rotation[0])->nInjuryDays = bInjuredAce ? 10 : 0;
        Build(0, 1);
        EXPECT_EQ(home.pStartingPitcher->id, rotation[iStarter]) << pszWhy;
        TearDown();
    }
}

TEST_F(MatchSetup, KnowsTheSeriesAndTheStreak)
{
    PlayoffSeries& series = g_season.aSeries[FINAL_SERIES];
    series.iStatus = SERIES_IN_PROGRESS;
    std::fill_n(series.aDays, 7, ScheduleGame{0, 1});
    // The first game is played, 3 to 2, and the other six are not, so the game built next is
    // number 2 of the series.
    series.aDays[0] = {0, 1, 3, 2};
    g_pGame->bPlayoffGame = true;
    Build(1, 0);
    int iKind = 0, iGame = 0;
    EXPECT_TRUE(g_pGame->bWorldSeries && Season_GetSeriesGame(&iKind, &iGame));
    EXPECT_EQ(std::pair(iKind, iGame), std::pair(4, 2));

    // Club 0 loses on day 0, wins 5 to 1 on day 1 and wins 4 to 2 as the visitor on day 3. The
    // empty day 2 and today's unplayed game do not break the streak: 2 for club 0 and -2 for club
    // 1.
    g_season.aSchedule[0][0] = {0, 1, 0, 1};
    g_season.aSchedule[1][3] = {0, 1, 5, 1};
    g_season.aSchedule[3][0] = {1, 0, 2, 4};
    g_season.aSchedule[4][0] = {1, 0};
    g_season.cur_day = 4;
    EXPECT_EQ(Season_GetTeamStreak(0), 2);
    EXPECT_EQ(Season_GetTeamStreak(1), -2);
}

TEST_F(MatchSetup, ACustomLeagueCountsItsOwnDivisions)
{
    g_pGame->bCustomLeague = true;
    for (const auto& [k, iBound] : {std::pair{0, 0}, {1, 0}, {2, -1}, {3, -2}, {6, 1}, {7, 1}})
        EXPECT_EQ(League_GetDivisionBound(k), iBound) << k;
}

TEST(Mound, LiftsOnlyABallThatTouchesIt)
{
    // The ball starts below the mound's surface and is lifted until its centre is 0.12 above the
    // top. Asked again from that exact height, it must still count as touching.
    Vector3 vBall{MOUND_CENTRE_FT, 0.2f, MOUND_CENTRE_FT};
    EXPECT_TRUE(GameDay_GetMoundHeight(vBall, 0.12f));
    EXPECT_FLOAT_EQ(vBall.y, MOUND_HEIGHT_FT + 0.12f);
    EXPECT_TRUE(GameDay_GetMoundHeight(vBall, 0.12f));
    vBall.y = 3;
    EXPECT_FALSE(GameDay_GetMoundHeight(vBall, 0.12f));
    // At ground level but away from the mound, so height alone does not decide.
    Vector3 vGrass{30, 0, 30};
    EXPECT_FALSE(GameDay_GetMoundHeight(vGrass));
}
