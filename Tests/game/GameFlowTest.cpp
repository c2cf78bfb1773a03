/*
 * Checks the parts that run a match around the play: frame time, the time of day, the end of a
 * game, state requests, substitutions, notifications and highlights. The tests call these
 * functions directly, without playing a match, and write the globals they need, such as g_pGame,
 * g_time and g_register. Frame time is tested first against a clock moved by hand and then with
 * fixed steps; since the step mode is global, each of those tests sets it before resetting the
 * time.
 */
#include "game/GameFlow.h"
#include "base/Timer.h"
#include "game/GameClock.h"
#include "game/GameTime.h"
#include "game/Highlights.h"
#include "game/Notifications.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"

#include <gtest/gtest.h>

namespace {

std::int64_t iFakeNowMs = 0;

// The order matters: the clock moves, the timer takes up the new time, and only then is the
// frame's step worked out.
void StepAfter(int iMs)
{
    iFakeNowMs += iMs;
    TIMER_Tick();
    Game_UpdateFrameTime();
}

/// Twelve players a side: the first nine bat in the order of their positions, the first of them pitching.
void FieldTwoTeams()
{
    Game_ClearRecord(g_pGame);
    for (TeamBlock& team : g_pGame->aTeams) {
        // Three more than bat, so indexes 9 to 11 are a bench for the substitution test.
        team.nPlayers = 12;
        for (int i = 0; i < LINEUP_SIZE; ++i) {
            team.aLineup[i] = {&team.aPlayers[i], i + 1};
        }
        team.pPitcher = &team.aPlayers[0];
    }
    Game_NoteStarters(g_pGame);
}

} // namespace

TEST(GameTime, SlowFramesAndPausesAreLeftOut)
{
    // Zero turns fixed steps off, so the step is measured from the clock.
    Game_SetFixedStep(0);
    TIMER_SetClock([] { return iFakeNowMs; });
    TIMER_Create(TIMER_COUNT_UP, 0, nullptr, "SYSTIME");
    TIMER_Tick();
    Game_ResetTime();

    StepAfter(40);
    // This frame counts for only 70 ms, so game time is 40 + 70 = 110 ms.
    StepAfter(500);
    EXPECT_EQ(g_time.iStepMs, 70);
    EXPECT_FLOAT_EQ(g_time.fNow, 0.11f);

    // While stopped, game time stands still although the step is still measured.
    TimingStop();
    StepAfter(40);
    EXPECT_FLOAT_EQ(g_time.fNow, 0.11f);
    EXPECT_EQ(g_time.iStepMs, 40) << "replays and the free camera still need a step";

    TimingStart();
    EXPECT_EQ(g_time.iStepMs, 0);
    StepAfter(40);
    EXPECT_FLOAT_EQ(g_time.fNow, 0.15f);
    // System time leaves nothing out: 40 + 500 + 40 + 40 = 620 ms.
    EXPECT_FLOAT_EQ(Game_GetSysTime(), 0.62f);
}

TEST(GameTime, FixedStepsDoNotDriftOverALongGame)
{
    Game_SetFixedStep(GAME_STEP_MS);
    Game_ResetTime();
    // Two hours at 25 steps a second, 180,000 steps. The exact comparison below would fail if
    // rounding errors from adding a fraction of a second each time built up.
    for (int i = 0; i < 25 * 3600 * 2; ++i) {
        Game_UpdateFrameTime();
    }
    EXPECT_EQ(g_time.fNow, 7200.0f);
}

TEST(GameClock, RainMovesTheTimeOfDayButNotTheTimeOfGame)
{
    Clock_InitForGame(false);
    // The delay is in seconds: 300 of them move 12:00 to 12:05, while the elapsed time stays at
    // 0:00.
    Clock_AddRainDelay(5 * 60);
    int iHour = 0;
    int iMinute = 0;
    bool bAfternoon = true;
    Clock_GetTimeOfDay(&iHour, &iMinute, &bAfternoon);
    EXPECT_EQ(std::tuple(iHour, iMinute, bAfternoon), std::tuple(12, 5, false));
    Clock_GetElapsedTime(&iHour, &iMinute);
    EXPECT_EQ(std::tuple(iHour, iMinute), std::tuple(0, 0));
}

TEST(GameFlow, TheGameIsOverOnlyWhenTheLoserHasHadHisLastTurn)
{
    // From the ninth on, a home lead ends the game after the top half, or at once in the bottom
    // half, even with nobody out. A visitors' lead ends it only after the home side's third out,
    // and a tie goes on even in the 25th.
    const struct {
        int iInning, iSide, iOuts, iHomeLead;
        bool bOver;
    } cases[] = {{8, SIDE_HOME, 3, 5, false},     {9, SIDE_VISITORS, 2, 5, false},  {9, SIDE_VISITORS, 3, 1, true},
                 {9, SIDE_VISITORS, 3, 0, false}, {9, SIDE_VISITORS, 3, -4, false}, {9, SIDE_HOME, 0, 1, true},
                 {9, SIDE_HOME, 2, -1, false},    {9, SIDE_HOME, 3, -1, true},      {9, SIDE_HOME, 3, 0, false},
                 {25, SIDE_HOME, 3, 0, false},    {12, SIDE_HOME, 1, 1, true}};
    Game_ClearRecord(g_pGame);
    Game_ResetFlowState(false);
    for (const auto& [iInning, iSide, iOuts, iHomeLead, bOver] : cases) {
        g_pGame->iInning = iInning;
        g_pGame->iSideAtBat = iSide;
        g_pGame->iOuts = iOuts;
        // Five runs for the visitors keep the home score positive even at a lead of -4.
        g_pGame->aiRuns[SIDE_VISITORS] = 5;
        g_pGame->aiRuns[SIDE_HOME] = 5 + iHomeLead;
        EXPECT_EQ(Game_IsOver(), bOver) << "inning " << iInning << ", side " << iSide << ", outs " << iOuts << ", lead "
                                        << iHomeLead;
    }
}

TEST(GameFlow, ARequestedStateBeginsWithTheNextStepAndIsEnteredOnce)
{
    const GameStateBlock& state = g_pGame->state;
    // Both requests name the same state, so the second shows that a running state is entered again
    // for a new scene.
    for (const int iScene : {SPECIAL_ARGUMENT, SPECIAL_POST_HALF_INNING}) {
        Game_RequestState(ATBAT_SPECIAL, iScene);
        EXPECT_NE(state.iSubstate, iScene);
        Game_StepState();
        EXPECT_TRUE(state.bEntered);
        EXPECT_EQ(state.iSubstate, iScene);
        Game_StepState();
        EXPECT_FALSE(state.bEntered);
    }
    EXPECT_EQ(state.iPreviousSubstate, SPECIAL_ARGUMENT);
}

TEST(Substitutions, NewcomersTakeTheirPlacesOnce)
{
    FieldTwoTeams();
    TeamBlock& batting = *g_pGame->pBatting;
    TeamBlock& fielding = *g_pGame->pFielding;
    // The runner is also the fourth batter, so replacing him in the lineup must change the man on
    // base too.
    g_pGame->apRunners[1] = &batting.aPlayers[3];

    // A pinch runner, and a double switch that bats the new pitcher seventh.
    Game_SaveLineupSnapshot(g_pGame);
    // The snapshot has to come before these edits, since the newcomers are found by comparing the
    // lineups with it.
    batting.aLineup[3].pPlayer = &batting.aPlayers[9];
    fielding.pPitcher = &fielding.aPlayers[10];
    // The new pitcher takes the seventh slot and the new left fielder the old pitcher's first, so
    // players 0 and 6 both leave.
    fielding.aLineup[6] = {&fielding.aPlayers[10], POSITION_PITCHER};
    fielding.aLineup[0] = {&fielding.aPlayers[11], POSITION_LEFT_FIELD};
    // The new pitcher stands in both pPitcher and the lineup but counts once. The second call
    // finds nothing left to apply.
    EXPECT_EQ(Game_ApplySubstitutions(g_pGame), 3);
    EXPECT_EQ(Game_ApplySubstitutions(g_pGame), 0);

    EXPECT_EQ(g_pGame->apRunners[1], &batting.aPlayers[9]);
    for (const PlayerRecord* pGone : {&batting.aPlayers[3], &fielding.aPlayers[0], &fielding.aPlayers[6]}) {
        EXPECT_EQ(pGone->iStatus, STATUS_DONE);
    }
    EXPECT_EQ(fielding.pPitcher->iAppearanceOrder, 2);
    // A key between 7 and 8 places him after the seventh starter and before the eighth.
    EXPECT_GT(fielding.pPitcher->fBattingOrderKey, 7.0f);
    EXPECT_LT(fielding.pPitcher->fBattingOrderKey, 8.0f);
    EXPECT_EQ(fielding.aPlayers[11].iPosition, POSITION_LEFT_FIELD);
}

TEST(Notifications, EachIsShownForItsTimeAndAFullRingDropsTheNewest)
{
    Game_ResetNotifications();
    // At half a second an update, a notification lasting one second is seen in two updates.
    g_time = {.fStep = 0.5f};
    for (int i = 0; i < MAX_NOTIFICATIONS + 3; ++i) {
        Game_AddNotification(std::to_string(i).c_str(), "", "", "", 1.0f);
    }
    std::vector<std::string> shown;
    for (int i = 0; i < 100; ++i) {
        NotificationUpdate();
        if (g_notifications.bShowing) {
            shown.emplace_back(g_notifications.aEntries[g_notifications.iFirst].achTitle);
        }
    }
    // Stops here on a wrong count, so front() and back() are not called on an empty list. The last
    // title, 15, shows that 16, 17 and 18 were dropped.
    ASSERT_EQ(shown.size(), 2u * MAX_NOTIFICATIONS);
    EXPECT_EQ(shown.front(), "0");
    EXPECT_EQ(shown.back(), "15");
}

TEST(Highlights, ASelectionTakesTheBestPlaysAndDropsTheLastOne)
{
    // The weakest play starts out selected. Choosing two must clear it and mark those worth 9 and
    // 5, leaving the plays in their order.
    g_register = {4, 0, {{1, 1.0f, 0}, {0, 9.0f, 0}, {0, 3.0f, 0}, {0, 5.0f, 0}}};
    Register_SelectHighlightPlays(2);
    std::vector<int> selected;
    for (int i = 0; i < Register_GetPlayCount(); ++i) {
        selected.push_back(g_register.aPlays[i].bSelected);
    }
    EXPECT_EQ(selected, (std::vector{0, 1, 0, 1}));
}
