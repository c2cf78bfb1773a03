/*
 * Plays real at-bats through Game_Frame in fixed time steps and checks the states, counts, outs,
 * walks and menus that follow. The fixture fills the shared g_pGame record and starts a match. Its
 * helpers then step until a wanted state is entered, and the tests write a play's outcome into
 * g_ball or g_pGame between steps for the next states to act on. The swing and pitch tests call
 * the PB functions directly thousands of times and count results. All of this lives in globals, so
 * the order of calls and the random seed matter.
 */
#include "base/Random.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/park/Stadium.h"
#include "game/Batter.h"
#include "game/Controls.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameTime.h"
#include "game/InGameMenus.h"
#include "game/ManagerOrders.h"
#include "game/PitchBat.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"

#include <gtest/gtest.h>

namespace {

/// A real game step with two teams of nine plain players, and plays that end as the test says.
class AtBat : public testing::Test {
protected:
    // The record is cleared before it is filled, and the match starts last, once both lineups and
    // pitchers are in place.
    void SetUp() override
    {
        RANDOM_Seed(3);
        Game_SetFixedStep(GAME_STEP_MS);
        Game_ClearRecord(g_pGame);
        g_pGame->pStats = &g_season.playerStats;
        g_pGame->settings.bInjuries = 0;
        std::int16_t idNext = 1;
        for (TeamBlock& team : g_pGame->aTeams) {
            team.nPlayers = LINEUP_SIZE;
            for (int i = 0; i < LINEUP_SIZE; ++i) {
                // The ids run on across both teams, 1 to 9 and then 10 to 18, so no two players
                // share one.
                team.aPlayers[i] = {
                    .id = idNext++, .iHeight = 73, .iWeight = 200, .fArm = 5, .fSpeed = 5, .fEndurance = 8};
                // Slot i holds player i at position i + 1, so aPlayers[0] leads off and also
                // pitches.
                team.aLineup[i] = {&team.aPlayers[i], i + 1};
            }
            team.pPitcher = &team.aPlayers[0];
        }
        Stadium_SetupForGame(false);
        ASSERT_TRUE(Game_InitMatch(false));
    }

    /// The states entered on the way, that one included.
    static std::vector<int> RunUntilEntering(int iState)
    {
        std::vector<int> entered;
        // The limit makes a state that never comes show up as a wrong list instead of a hang.
        // Testing for an empty list first keeps back() valid. A state already running does not
        // count: it must be entered anew.
        for (int iStep = 0; iStep < 2000 && (entered.empty() || entered.back() != iState); ++iStep) {
            Game_Frame();
            if (g_pGame->state.bEntered) {
                entered.push_back(g_pGame->state.iState);
            }
        }
        return entered;
    }

    /// The walk event of the plate appearance, or -1 when none came within the steps.
    static int RunUntilWalk()
    {
        for (int iStep = 0; iStep < 2000; ++iStep) {
            Game_Frame();
            for (const GameEvent& event : EventLog_GetEvents()) {
                if (event.iType == EVENT_WALK || event.iType == EVENT_INTENTIONAL_WALK) {
                    return event.iType;
                }
            }
        }
        return -1;
    }

    // Ends the pitch by hand as soon as its state is entered. The next state entered must be the
    // menus, with no new pre-at-bat, because the same batter stays up.
    static void FoulOffNextPitch()
    {
        RunUntilEntering(ATBAT_POST_PITCH);
        g_ball.iPhase = BALL_DEAD;
        g_ball.iDeadKind = DEAD_FOUL_BALL;
        g_ball.bUncatchableFoul = true;
        g_ball.bHeldThisPlay = true;
        EXPECT_EQ(RunUntilEntering(ATBAT_MENUS), std::vector<int>{ATBAT_MENUS});
    }

    // Returns when the scene after the third out begins, so a caller sees the record as it stands
    // before the sides change.
    static void RetireTheSide()
    {
        RunUntilEntering(ATBAT_POST_PITCH);
        g_ball.iPhase = BALL_HELD;
        g_pGame->iOuts = 3;
        RunUntilEntering(ATBAT_SPECIAL);
    }
};

} // namespace

TEST_F(AtBat, AGameRunsFromThePreGameSceneToItsFirstPitch)
{
    EXPECT_EQ(RunUntilEntering(ATBAT_POST_PITCH),
              (std::vector<int>{ATBAT_SPECIAL, ATBAT_PRE_AT_BAT, ATBAT_MENUS, ATBAT_PRE_PITCH, ATBAT_POST_PITCH}));
    EXPECT_EQ(g_ball.iPhase, BALL_PITCH);
    // Entering the state only schedules the pitch; its release still lies ahead.
    EXPECT_GT(g_ball.fScheduledReleaseTime, g_time.fNow);

    const ActorRecord& batter = Actor_Get(BATTER);
    EXPECT_EQ(batter.pPlayer, &g_pGame->aTeams[SIDE_VISITORS].aPlayers[0]);
    EXPECT_NEAR(batter.vPosition.x, 2.12f, 0.01f) << "a right-handed batter stands on the third-base side";
    EXPECT_NEAR(batter.vPosition.z, -2.12f, 0.01f);
}

TEST_F(AtBat, AFoulIsAStrikeButNeverTheThird)
{
    // The count goes to 1, then 2, and the third foul leaves it at 2.
    for (const int iStrikes : {1, 2, 2}) {
        FoulOffNextPitch();
        EXPECT_EQ(g_pGame->iStrikes, iStrikes);
    }
    EXPECT_EQ(g_pGame->iOuts, 0);
}

TEST_F(AtBat, SidesChangeOnlyAfterTheSceneAndATieGoesOn)
{
    // With one inning, the first bottom half can already be the last.
    g_pGame->settings.iInnings = 1;
    RetireTheSide();
    EXPECT_EQ(g_pGame->state.iSubstate, SPECIAL_POST_HALF_INNING);
    EXPECT_EQ(g_pGame->iSideAtBat, SIDE_VISITORS);

    // This call plays on through the change of sides, then retires the home side at 0-0 in the
    // only scheduled inning, so the game must go on.
    RetireTheSide();
    EXPECT_EQ(std::pair(g_pGame->iInning, g_pGame->iSideAtBat), std::pair(1, int{SIDE_HOME}));
    EXPECT_FALSE(g_flow.bGameOver);

    // Ends the top of the second. The visitors get their run only now, so the home side's three
    // outs leave it behind 0-1 and finish the game.
    RetireTheSide();
    g_pGame->aiRuns[SIDE_VISITORS] = 1;
    RetireTheSide();
    EXPECT_EQ(g_pGame->iInning, 2);
    EXPECT_EQ(g_pGame->state.iSubstate, SPECIAL_END_GAME);
    EXPECT_EQ(g_flow.nStalls, 0);
}

TEST_F(AtBat, TheHomeClubSeesMoreOfItsBattedBallsFallIn)
{
    // The same swing by the same hitter at the same pitch, with the same luck, for each club in turn.
    const auto countHits = [](int iSide) {
        // The side is set before the batter is fetched, because pBatting must already be the club
        // whose hitter gets these averages.
        Game_SetSideAtBat(g_pGame, iSide);
        g_pGame->pBatting->Batter()->batting = {
            .afAverage = {0.28f, 0.28f}, .afOnBase = {0.35f, 0.35f}, .afSlugging = {0.45f, 0.45f}};
        RANDOM_Seed(11);
        int nHits = 0;
        for (int iSwing = 0; iSwing < 4000; ++iSwing) {
            g_batter.swing.fBatHeight = g_pitch.plan.fTargetY;
            const int iResult = PB_ResolveSwing(g_pGame, 10.0f, 3.0f);
            // Counts hits by range, which relies on the results from single to home run being
            // consecutive values.
            nHits += iResult >= RESULT_SINGLE && iResult <= RESULT_HOME_RUN;
        }
        return nHits;
    };
    const int nHome = countHits(SIDE_HOME);
    const int nVisitors = countHits(SIDE_VISITORS);
    EXPECT_GT(nHome, nVisitors);
    // If the visitors had 1000 hits, the home club would need from 1001 to 1119.
    EXPECT_LT(nHome, nVisitors * 1.12f) << "an edge, not a rout";
}

TEST_F(AtBat, BallFourIsAnIntentionalWalkOnlyWhenThePersonOrderedOne)
{
    // He manages the club in the field, whose pitcher throws wide on both orders.
    const struct {
        std::uint32_t iOrder;
        int iWalk;
    } cases[] = {
        {ORDER_INTENTIONAL_WALK, EVENT_INTENTIONAL_WALK},
        {ORDER_PITCH_OUT, EVENT_WALK},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "order " << test.iOrder);
        // Starts each order from a fresh match, so the count and state of the first case do not
        // carry into the second.
        SetUp();
        TeamBlock& fielding = g_pGame->aTeams[SIDE_HOME];
        fielding.iManagedBy = MANAGED_BY_HUMAN;
        fielding.bManageOnly = 1;
        g_pGame->nHumanSides = 1;
        RunUntilEntering(ATBAT_PRE_AT_BAT);
        // Set once the plate appearance has begun, so that a single wide pitch makes the walk.
        g_pGame->iBalls = 3;
        Menu_SetManageOnlyFlags(test.iOrder);
        RunUntilEntering(ATBAT_MENUS);
        g_pGame->state.bDefenseMenusDone = true;
        EXPECT_EQ(RunUntilWalk(), test.iWalk);
    }
}

TEST_F(AtBat, ASideManagedOnlyLeavesTheMenusWhenItsManagerIsDone)
{
    // The program's menus stand in for a manager at bat who is done on his third turn.
    static int nTurns;
    static int iAsked;
    const InGameMenus shown = Game_Menus();
    Game_SetMenus({
        .runPausePages = [] {},
        .runOrdersMenu =
            [](int iRequests, int) {
                iAsked = iRequests;
                // Turns one and two leave the flag false; the third sets it.
                g_menusShown.bOrdersGiven = ++nTurns == 3;
            },
    });
    g_menusShown = {};
    TeamBlock& batting = g_pGame->aTeams[SIDE_VISITORS];
    batting.iManagedBy = MANAGED_BY_HUMAN;
    batting.bManageOnly = 1;
    g_pGame->nHumanSides = 1;
    RunUntilEntering(ATBAT_MENUS);
    // Drops any turn taken while the menus were being reached, so exactly three are counted from
    // here.
    nTurns = 0;
    const std::vector<int> entered = RunUntilEntering(ATBAT_PRE_PITCH);
    // The menus are global, so the earlier ones are put back for later tests.
    Game_SetMenus(shown);
    EXPECT_EQ(entered, std::vector<int>{ATBAT_PRE_PITCH});
    EXPECT_EQ(nTurns, 3) << "the menus had their turns until he was done, and no more";
    EXPECT_EQ(iAsked, MANAGE_REQUEST_OFFENSE);
}

TEST_F(AtBat, AFastballHangsAsOftenAsAnyPitch)
{
    // The pitch model's rates come back only if the 3D game throws its mistakes as often as the model does; the
    // plain arms here throw nothing but fastballs.
    constexpr int PITCHES = 4000;
    RunUntilEntering(ATBAT_POST_PITCH);
    int nHung = 0;
    for (int i = 0; i < PITCHES; ++i) {
        PB_TargetPitch(g_pGame);
        PB_StartPitch(g_pGame, g_time.fNow);
        ASSERT_EQ(g_pitch.plan.iType, PITCH_FASTBALL);
        // One in 25 of all 4000 pitches would be 160. The bound below is 80, which leaves room for
        // chance and for pitches he does not aim.
        nHung += PB_GetHangFactor() > 0.0f;
    }
    // A fresh arm hangs one pitch in 25 of those he aims.
    EXPECT_GT(nHung, PITCHES / 50);
}
