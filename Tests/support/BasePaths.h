// A field on which only the runners and officials act: the test plays the ball's part by hand.
#pragma once

#include "base/Random.h"
#include "base/Tuning.h"
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/fielders/FielderAI.h"
#include "field/officials/Coach.h"
#include "field/officials/Umpire.h"
#include "field/park/Stadium.h"
#include "field/runners/Runner.h"
#include "field/runners/RunnerAI.h"
#include "game/EventLog.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// Puts teams, actors and officials in place through the game's globals, so only one instance can
// be in use at a time. A test usually goes from TakeLeads or Pitch to Hit, then to Land or
// GiveBall, with Run between them to let time pass, and reads the result through StoreBases,
// CountEvents or FeetFromBase.
class BasePaths {
public:
    /// `bases` shows the occupied ones: "1-3" is first and third. Everybody runs 25 ft a second.
    explicit BasePaths(std::string_view bases, int iOuts = 0)
    {
        RANDOM_Seed(7);
        SetUpTeams();
        g_time = {.fNow = 100.0f, .fStep = 0.04f, .iStepMs = 40};
        g_ball = {};
        g_fielders = {};
        EventLog_Reset();
        Stadium_SetupForGame(false);
        // A constructor can't use gtest's ASSERT macros, which return from the function, so a
        // failure here is reported and the set-up goes on.
        EXPECT_TRUE(Actor_InitAll());

        g_pGame->iOuts = iOuts;
        for (int iBase = BASE_FIRST; iBase <= BASE_THIRD; ++iBase) {
            // Needs three characters, and just the dash has a meaning. "1-3" puts player 1 on
            // first and player 3 on third, leaving player 0 to bat.
            if (bases[iBase - 1] != '-') {
                g_pGame->apRunners[iBase - 1] = Player(iBase);
                g_pGame->apResponsiblePitchers[iBase - 1] = g_pGame->pFielding->pPitcher;
                ++g_pGame->nRunners;
            }
        }
        constexpr Vector3 SPOTS[] = {{43, 0, 43},  {-3, 0, -3},  {15, 0, 92},   {65, 0, 105}, {92, 0, 15},
                                     {105, 0, 65}, {265, 0, 85}, {220, 0, 220}, {85, 0, 265}};
        for (int iFielder = PITCHER; iFielder <= RIGHT_FIELDER; ++iFielder) {
            Actor_Place(iFielder, &g_pGame->pFielding->aPlayers[iFielder], SPOTS[iFielder], 225.0f, TASK_FIELDER_IDLE);
        }
        Actor_Place(BATTER, Player(BATTER_RUNNER), {2.5f, 0.0f, -2.5f}, 315.0f, TASK_BATTER_IDLE);
        Umpire_PlaceForGame(true);
        Coach_PlaceForGame(true);
        Runner_InitForGame(false);
        Runner_PlaceOnBases();
        Enter(ATBAT_MENUS);
    }

    static PlayerRecord* Player(int iRunner) { return &g_pGame->pBatting->aPlayers[iRunner]; }

    void Run(float fSeconds)
    {
        // Stopping half a step early keeps rounding from adding or losing a step: 0.6 seconds at
        // 0.04 gives 15 steps, since the fourteenth ends at 0.56, below the limit of 0.58.
        for (const float fEnd = g_time.fNow + fSeconds - 0.02f; g_time.fNow < fEnd;) {
            g_time.fNow += g_time.fStep;
            Runner_Update();
            Umpire_Update();
            Coach_Update();
            Actor_MoveAll();
            Actor_AnimateAll();
            // Cleared after the first step, so one step alone sees the state as just entered.
            g_pGame->state.bEntered = false;
        }
    }

    /// Runs the state's first step.
    void Enter(AtBatState iState)
    {
        g_pGame->state.iState = iState;
        g_pGame->state.bEntered = true;
        Run(g_time.fStep);
    }

    void TakeLeads()
    {
        Runner_OrderAll(ORDER_TAKE_LEADS);
        Enter(ATBAT_PRE_PITCH);
        Run(2.0f);
    }

    void Pitch()
    {
        TakeLeads();
        // Set before the state is entered, because Enter already runs a step that reads the ball.
        g_ball.iPhase = BALL_PITCH;
        Enter(ATBAT_POST_PITCH);
        Run(0.6f);
    }

    /// The ball hangs over its landing point until the test says otherwise.
    void Hit(const Vector3& vLanding, float fHangTime)
    {
        g_ball.iPhase = BALL_IN_AIR;
        g_ball.iHolder = ACTOR_NONE;
        g_ball.bBallHit = g_ball.bBallInAir = g_ball.bLandingInsidePark = true;
        g_ball.fContactTime = g_time.fNow;
        g_ball.vPosition = g_ball.vLanding = vLanding;
        g_ball.fLandingHeading = MATH_Heading(vLanding);
        g_ball.fHangTime = g_ball.fRemainingHangTime = fHangTime;
        // The batter has to be a runner before forces are worked out, since he is the one who
        // creates them, and the order to run comes last, when both are settled.
        Runner_ClearStealPlans();
        Runner_MakeBatterRunner();
        Runner_ComputeForces();
        Runner_OrderAll(ORDER_BALL_IN_PLAY);
    }

    void Land()
    {
        g_ball.iPhase = BALL_ON_GROUND;
        // Forces are worked out while bBallInAir is still true; the runners get their order after
        // it is cleared.
        Runner_ComputeForces();
        g_ball.bBallInAir = false;
        Runner_OrderAll(ORDER_BALL_LANDED);
    }

    void GiveBall(int iFielder)
    {
        g_ball.iPhase = BALL_HELD;
        g_ball.iHolder = iFielder;
        g_ball.bHeldThisPlay = true;
        // Copied once, so call this again if the fielder moves. bBallInAir is left as it was: true
        // straight after Hit, false after Land.
        g_ball.vPosition = Actor_Get(iFielder).vPosition;
    }

    void KillBall(BallDeadKind iKind)
    {
        g_ball.iPhase = BALL_DEAD;
        g_ball.iDeadKind = iKind;
        g_ball.bFoulDead = iKind == DEAD_FOUL_BALL;
    }

    /// Who ends on first, second and third, by runner index: "01-" has the batter on first and nobody on third.
    static std::string StoreBases()
    {
        Runner_StoreBasesToGame();
        std::string bases;
        for (const PlayerRecord* pRunner : g_pGame->apRunners) {
            // The distance from player 0 is the runner's index, which fits one character up to 9.
            bases += pRunner ? static_cast<char>('0' + (pRunner - Player(0))) : '-';
        }
        return bases;
    }

    static int CountEvents(int iType)
    {
        int nEvents = 0;
        for (int iEvent = 0; iEvent < g_eventLog.nEvents; ++iEvent) {
            nEvents += g_eventLog.aEvents[iEvent].iType == iType;
        }
        return nEvents;
    }

    static float FeetFromBase(int iRunner, int iBase)
    {
        return MATH_GroundDistance(Actor_Get(BATTER + iRunner).vPosition, BaseTable[iBase]);
    }

    /// Hands the runners to a person who presses nothing.
    static void LeaveToPerson() { g_pGame->pBatting->iManagedBy = MANAGED_BY_HUMAN; }

private:
    void SetUpTeams()
    {
        Game_ClearRecord(g_pGame);
        // The record points into this object, so it must not be used for statistics after the
        // object is gone.
        g_pGame->pStats = &m_stats;
        for (int iSide = 0; iSide < NUM_SIDES; ++iSide) {
            TeamBlock& team = g_pGame->aTeams[iSide];
            team.iTeam = iSide;
            team.nPlayers = LINEUP_SIZE + 1;
            for (int iSlot = 0; iSlot < team.nPlayers; ++iSlot) {
                PlayerRecord& player = team.aPlayers[iSlot];
                player.id = static_cast<std::int16_t>(100 * iSide + iSlot);
                player.fSpeed = player.fFieldingSpeed = player.fArm = 5.0f;
            }
            for (int iSlot = 0; iSlot < LINEUP_SIZE; ++iSlot) {
                team.aLineup[iSlot] = {&team.aPlayers[iSlot], iSlot + 1};
            }
            team.pPitcher = team.pStartingPitcher = &team.aPlayers[0];

            // The reference is to the table's own entry, so the values below take effect in the
            // game.
            TuningRecord& tuning = g_aTuning[iSide] = {};
            // With the slowest and fastest speeds equal, a player's rating makes no difference to
            // his pace.
            tuning.fComputerSlowestRunnerSpeed = tuning.fComputerFastestRunnerSpeed = 25.0f;
            tuning.fHumanSlowestRunnerSpeed = tuning.fHumanFastestRunnerSpeed = 25.0f;
            // Zero chances keep these two random events out of the tests.
            tuning.fPickoffCaughtLeaningPct = tuning.fArgueOnClosePlayPct = 0.0f;
        }
    }

    StatsTree m_stats;
};
