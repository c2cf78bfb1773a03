// A field on which the ball is real, and the fielders stand still until it comes to them.
#pragma once

#include "field/ball/BatContact.h"
#include "field/ball/Launch.h"
#include "field/ball/PitchFlight.h"
#include "field/fielders/Defense.h"
#include "field/park/ParkWalls.h"
#include "game/Batter.h"
#include "game/PitchBat.h"
#include "game/Scoring.h"
#include "support/BasePaths.h"

class LiveBall : public BasePaths {
public:
    /// A calm day without errors, and a right-handed batter in the box.
    explicit LiveBall(std::string_view bases = "---", int iOuts = 0) : BasePaths(bases, iOuts)
    {
        g_pGame->settings.bErrors = 0;
        g_pGame->settings.bWind = 0;
        TuningRecord& tuning = g_aTuning[SIDE_HOME];
        tuning.fComputerMinThrowMph = 62.0f;
        tuning.fComputerMaxThrowMph = 90.0f;
        tuning.fCatcherThrowPctComputer = 1.0f;
        g_pitch = {};
        g_batter = {.bInBox = true};
        Ball_InitForGame();
        Defense_ComputeSpots();
        Scoring_InitForGame();
        Scoring_BeginHalfInning();
        Scoring_BeginPlay();
        g_fielders.fElapsed = 1.0f;
        g_pGame->state.iState = g_pGame->state.iNextState = ATBAT_POST_PITCH;
    }

    static void ClearField()
    {
        for (int iFielder = 0; iFielder < FIELDER_COUNT; ++iFielder) {
            Actor_Get(iFielder).bActive = false;
        }
    }

    /// Steps the ball alone; false when the condition still doesn't hold after twenty seconds.
    static bool StepUntil(auto condition)
    {
        for (int iStep = 0; iStep < 500 && !condition(); ++iStep) {
            g_time.fNow += g_time.fStep;
            Ball_Update();
        }
        return condition();
    }

    static bool StepWhile(BallPhase iPhase)
    {
        return StepUntil([iPhase] { return g_ball.iPhase != iPhase; });
    }

    /// Releases a pitch at 125 ft a second, from 55 ft.
    static void Release(float fAcross, float fHeight, int iType = PITCH_FASTBALL)
    {
        g_pitch.plan = {.iType = iType, .fTargetX = fAcross, .fTargetY = fHeight, .fSpeed = 125.0f, .fMovement = 8.0f};
        Ball_ResetForPitch();
        g_ball.iPhase = BALL_PITCH;
        g_ball.vPosition = {38.89f, 5.5f, 38.89f};
        g_ball.fScheduledReleaseTime = g_time.fNow;
        g_ball.path.vTarget = Ball_GetPitchTarget(fAcross, fHeight);
        Ball_InitPitchPath();
        Ball_ApplyPitchMovement();
        Ball_PlacePitchControlPoint(0, g_ball.path.vTarget);
        Ball_PlacePitchControlPoint(1, g_ball.path.vTarget);
        Ball_ReleasePitch();
    }

    /// Puts a ball in play that comes down at a height over a point after so many seconds.
    static void Drive(const Vector3& vTarget, float fSeconds)
    {
        g_ball.vPosition = g_ball.vLastPosition = {0.0f, 3.0f, 0.0f};
        g_ball.iHolder = ACTOR_NONE;
        g_pitch.hit.iResult = RESULT_NO_FLIGHT;
        Target_SetVelocityToPoint(vTarget, fSeconds);
        BallBatColAct();
    }

    static void Hand(int iFielder, const Vector3& vPoint)
    {
        Actor_Get(iFielder).vPosition = Actor_Get(iFielder).vBodyPosition = vPoint;
        g_ball.iPhase = BALL_HELD;
        g_ball.iHolder = iFielder;
        g_ball.bHeldThisPlay = true;
    }
};
