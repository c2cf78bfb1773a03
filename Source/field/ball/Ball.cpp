/*
 * Moves the one shared ball, g_ball, through a game step and settles what becomes of it.
 * Ball_Update picks a handler by iPhase, and the handlers change the phase themselves through
 * catches, drops, calls and tosses, so a step may end in another phase than it began. The phase is
 * therefore noted last, which lets bPhaseChanged cover the whole step. Ball_InitForGame has to
 * come first, since it sets the ground surfaces that Ball_ResetForPitch carries from pitch to
 * pitch. Moments_Raise announces events such as a dropped throw or a wall hit.
 */
#include "field/ball/Ball.h"

#include "field/actors/ActorMovement.h"
#include "field/ball/BallFlight.h"
#include "field/ball/BatContact.h"
#include "field/ball/Catches.h"
#include "field/ball/FieldMarkers.h"
#include "field/ball/PitchEnd.h"
#include "field/ball/PitchFlight.h"
#include "field/ball/PlayContext.h"
#include "field/ball/Throws.h"
#include "field/fielders/HumanFielding.h"
#include "field/fielders/ThrowDecision.h"
#include "field/officials/Umpire.h"
#include "field/park/ParkWalls.h"
#include "field/park/Stadium.h"
#include "field/runners/Runner.h"
#include "field/runners/RunnerAI.h"
#include "game/Batter.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/PitchBat.h"
#include "game/PlayEventCodes.h"
#include "game/PlayMoments.h"
#include "game/PostedCalls.h"
#include "game/Scoring.h"

#include <algorithm>

BallState g_ball;

namespace {

constexpr float INFIELD_FLY_MIN_HANG_SECONDS = 2.5f;
constexpr float INFIELD_FLY_SQUARE_FT = 130.0f;

/// A throw caught this near a base, this soon after a runner touched it, gets the umpire's safe call.
constexpr float CLOSE_PLAY_RANGE_FT = 20.0f;
constexpr float CLOSE_PLAY_SECONDS = 2.0f;

constexpr float THROW_BACK_MIN_HEIGHT_FT = 10.0f;
constexpr float THROW_BACK_SPEED = 30.0f;
constexpr float TOSS_SPEED = 18.0f;

GroundSurface GetSurface(bool bGrass)
{
    const TuningRecord& tuning = g_aTuning[0];
    return bGrass ? GroundSurface{tuning.fBounceGrass, tuning.fFrictionGrass}
                  : GroundSurface{tuning.fBounceTurf, tuning.fFrictionTurf};
}

// ---- The pitch

void StartDuckWhenDue()
{
    // A negative time means that no duck is due. It is cleared before the batter is looked at, so
    // if he is swinging or bunting when the moment comes, the duck is dropped for good.
    if (g_ball.fDuckTime < 0.0f || g_time.fNow < g_ball.fDuckTime) {
        return;
    }
    g_ball.fDuckTime = -1.0f;
    const bool bOffering = Task_InRange(Actor_Get(BATTER).iCurrentTask, TASK_SWING_FIRST, TASK_BUNT_LAST);
    if (!bOffering && !g_batter.swing.bStarted) {
        Actor_SetTask(BATTER, g_ball.iDuckTask);
    }
}

bool CheckHitByPitch()
{
    if (g_ball.bHitByPitchChecked || g_pitch.fTimeToPlate > 0.0f) {
        return false;
    }
    // Set whether or not he was hit, because UpdatePitch waits for this check before it ends a
    // pitch whose path is over.
    g_ball.bHitByPitchChecked = true;
    return g_batter.bInBox && Ball_GetPitchInsideDistance() > HIT_BATTER_OFFSET_FT;
}

void UpdatePitch()
{
    if (g_ball.bCallDeferred) {
        if (!Ball_MayStillCheckSwing()) {
            Ball_EndPitch(true);
        }
        return;
    }
    if (!g_ball.bPitchReleased) {
        if (g_time.fNow >= g_ball.fScheduledReleaseTime) {
            Ball_ReleasePitch();
        }
        return;
    }

    const bool bPathOver = Ball_StepPitchFlight();
    g_pitch.fTimeToPlate -= g_time.fStep;
    StartDuckWhenDue();

    // The hit batter is tested first, so a pitch that strikes him cannot also be batted in the
    // same step. A path that is over still waits until both checks have been made.
    if (CheckHitByPitch()) {
        Ball_HitByPitch();
    } else if (Ball_CheckBatContact()) {
        BallBatColAct();
    } else if (bPathOver && g_ball.bHitByPitchChecked && g_ball.bContactChecked) {
        Ball_EndPitch(false);
        Moments_Raise({.iKind = MOMENT_PLAY_EVENT_BY_ACTORS,
                       .iActor = ACTOR_NONE,
                       .iValue = PLAY_EVENT_BALL_FIELDED,
                       .iSecondValue = CATCHER});
    }
}

// ---- A free ball

void UpdateFlyBall()
{
    const float fStep = g_time.fStep;
    if (!g_ball.bCurveOff) {
        // The curve bends only the ground direction: at 10 degrees a second, a step of 0.02
        // seconds turns it by 0.2 degrees, while the rise or fall is passed through unchanged.
        g_ball.fCurveHeading = MATH_WrapAngle360(g_ball.fCurveHeading + g_ball.fCurveRate * fStep);
        g_ball.vVelocity = Ball_MakeVelocity(g_ball.fCurveHeading, g_ball.fCurveSpeed, g_ball.vVelocity.y);
    }
    g_ball.fRemainingHangTime -= fStep;
    Ball_CheckInfieldFly();

    // Ball and landing marker are shifted by the same amount, so the wind does not pull them
    // apart.
    const Vector3 vDrift = g_stadium.wind.vBallDrift * fStep;
    g_ball.vPosition.x += vDrift.x;
    g_ball.vPosition.z += vDrift.z;
    Cursor_Move(MARKER_LANDING, vDrift.x, vDrift.z);

    const Vector3& vMarker = Cursor_GetPoint(MARKER_LANDING);
    if (!Stadium_IntersectWalls(vMarker.x, vMarker.y, vMarker.z)) {
        Cursor_Show(MARKER_LANDING, false);
    } else if (g_ball.fRemainingHangTime >= 0.0f && !Ball_IsMode(GAME_MODE_HOME_RUN_DERBY)) {
        Cursor_Show(MARKER_LANDING, true);
    }
}

bool IsOutOfPlayAndAtRest()
{
    // The toss after a half inning is a dead ball that still has to fly, hence the exception. A
    // home run that was not held also keeps moving until it is both beyond the walls and out of
    // sight.
    if (g_ball.iPhase != BALL_DEAD || g_ball.iDeadKind == DEAD_INNING_OVER) {
        return false;
    }
    const bool bInStands = g_ball.bBeyondWalls && !g_ball.bVisible;
    return g_ball.iDeadKind == DEAD_WALK || g_ball.iDeadKind == DEAD_BALK || g_ball.bHeldThisPlay || bInStands;
}

void CheckWalls()
{
    const Vector3& vBall = g_ball.vPosition;
    // bBeyondWalls ends the test once the ball has cleared the wall; without it the ball would be
    // judged afresh each step.
    if (g_ball.bHeldThisPlay || g_ball.bBeyondWalls || Ball_IsDead(DEAD_HOME_RUN) || Ball_IsDead(DEAD_INNING_OVER) ||
        Stadium_IsInsideWalls(vBall.x, vBall.y, vBall.z)) {
        return;
    }
    float fWallHeight = 0.0f;
    const bool bBelowTop = Stadium_BallHitsWall(&fWallHeight);
    g_ball.vWallPoint = {g_wallHit.vPoint.x, fWallHeight, g_wallHit.vPoint.z};
    if (bBelowTop) {
        g_ball.bHitWall = true;
        Moments_Raise({.iKind = MOMENT_PLAY_EVENT_AT_PLACE, .vPlace = g_wallHit.vPoint, .iValue = PLAY_EVENT_WALL_HIT});
        Ball_HitWall();
    } else {
        g_ball.bBeyondWalls = true;
    }
}

void UpdateFreeBall()
{
    if (!IsOutOfPlayAndAtRest()) {
        Ball_StepPhysics();
        CheckWalls();
    }
}

// ---- In the fielders' hands

void UpdateHeldBall()
{
    // A ball in a fielder's hands cancels a pending throw from the stands. UpdateThrowBack runs
    // after this in the same step and finds nothing to count.
    g_ball.iThrowBackMs = 0;
    if (g_ball.iHolder == ACTOR_NONE) {
        return;
    }
    if (!g_ball.bDetached) {
        const Vector3& vHolder = Actor_Get(g_ball.iHolder).vBodyPosition;
        g_ball.vPosition.x = vHolder.x;
        g_ball.vPosition.z = vHolder.z;
    }
    Ball_CheckBasePlays();
    Fielder_UpdateThrowRelease();
}

void DropThrow(int iReceiver)
{
    g_ball.iErrorKind = BALL_ERROR_CATCHING;
    g_ball.errorReport = {.iEvent = EVENT_DROPPED_THROW, .iFielder = iReceiver};
    // Ball_ComeLoose clears iHolder, so the error has to be recorded before it, while the holder
    // can still be passed on.
    Scoring_RecordError(iReceiver, g_ball.iHolder);

    const float fHeading = MATH_WrapAngle360(Ball_Draw(0.0f, 360.0f));
    const float fSpeed = Ball_Draw(5.0f, 8.0f);
    const float fRise = Ball_Draw(-2.0f, 6.0f);
    Ball_ComeLoose(Ball_MakeVelocity(fHeading, fSpeed, fRise));

    const ActorRecord& receiver = Actor_Get(iReceiver);
    // The difference is wrapped into one full turn, and its upper half is his right. Facing 90
    // with the ball going off at 45 gives 315, so right; at 135 it gives 45, so left.
    const bool bToHisRight = MATH_WrapAngle360(fHeading - receiver.fHeading) >= 180.0f;
    if (Task_IsStretch(receiver.iCurrentTask)) {
        Actor_SetTask(iReceiver, bToHisRight ? TASK_STRETCH_FUMBLE_RIGHT : TASK_STRETCH_FUMBLE_LEFT);
    } else {
        Actor_SetTask(iReceiver, bToHisRight ? TASK_FUMBLE_RIGHT : TASK_FUMBLE_LEFT);
    }
    g_fielders.afBusyUntil[iReceiver] = g_time.fNow + ERROR_RECOVERY_SECONDS;
    Fielder_ResumeLooseBall();
    Moments_Raise({.iKind = MOMENT_THROW_DROPPED, .iActor = iReceiver});
}

void LetThrowGetAway(int iReceiver)
{
    g_ball.iPhase = BALL_ON_GROUND;
    g_ball.iHolder = ACTOR_NONE;
    // CheckWalls passes over a ball that was held this play, so this must be cleared for the loose
    // throw to meet the walls. Its velocity is kept, unlike in DropThrow.
    g_ball.bHeldThisPlay = false;
    g_ball.bThrowActive = false;
    g_ball.bReturnThrow = false;
    g_ball.iPickoffBase = -1;
    Moments_Raise({.iKind = MOMENT_THROW_GETS_PAST, .iActor = iReceiver});
    Fielder_OnBallPastReceiver(iReceiver);
    Moments_Raise({.iKind = MOMENT_THROW_RUNS_LOOSE});
}

void CallBalk()
{
    g_ball.iPhase = BALL_DEAD;
    g_ball.iDeadKind = DEAD_BALK;
    Game_PostCall(BANNER_BALK);
    Game_OnBalk();
    Runner_CancelSteals();
    for (int iRunner = RUNNER_FROM_FIRST; iRunner < RUNNER_COUNT; ++iRunner) {
        RunnerRecord& runner = Runner_Get(iRunner);
        if (runner.bActive) {
            // Counted from the base he held at the pitch, not from where he is now: a runner from
            // first is awarded second even if he had already set off for it.
            runner.iAwardedBase = runner.iBaseAtPitch + 1;
        }
    }
}

void CallRunnersSafeAt(int iBase)
{
    const BaseTouch& touch = g_runners.aBaseTouches[iBase];
    if (g_time.fNow - touch.fTime >= CLOSE_PLAY_SECONDS) {
        return;
    }
    // At home the runner is taken from the touch record, while at the other bases the active
    // runners whose iBase matches are looked up.
    if (iBase == BASE_HOME) {
        Umpire_CallAtBase(iBase, touch.iRunner);
        return;
    }
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        if (runner.bActive && runner.iBase == iBase) {
            Umpire_CallAtBase(iBase, iRunner);
        }
    }
}

void CatchThrow(int iReceiver)
{
    float fDistance = 0.0f;
    const int iBase = Ball_CountHomeAsFourth(Fielder_GetNearestBase(iReceiver, &fDistance));
    const bool bAtBase = fDistance < CLOSE_PLAY_RANGE_FT;
    if (bAtBase) {
        g_ball.afBaseArrivalTimes[iBase] = g_time.fNow;
    }

    Ball_GiveToFielder(iReceiver);
    // After a balk no base play is looked for here. Otherwise the safe call comes only when
    // Ball_CheckBasePlays answers false and the half inning goes on.
    if (g_ball.bBalk) {
        CallBalk();
    } else if (!Ball_CheckBasePlays() && bAtBase && !Ball_IsHalfInningOver()) {
        CallRunnersSafeAt(iBase);
    }
}

void UpdateThrownBall()
{
    if (!g_ball.bPitchReleased) {
        return;
    }
    Ball_StepPhysics();
    if (Fielder_GetCutOffTarget() != ACTOR_NONE && g_fielders.cutOff.bCutItOff) {
        Fielder_CheckCutOffThrow();
    }
    // The catch is a matter of time, not of distance: once fCatchTime has passed, the throw is
    // settled wherever the ball is.
    if (g_time.fNow <= g_ball.fCatchTime) {
        return;
    }

    int iReceiver = Fielder_GetReceiver();
    if (iReceiver == ACTOR_NONE) {
        iReceiver = Runner_FindNearestFielder(g_ball.vPosition.x, g_ball.vPosition.z, nullptr);
    }
    if (g_ball.bDroppedThrow) {
        DropThrow(iReceiver);
    } else if (g_ball.bWildThrow) {
        LetThrowGetAway(iReceiver);
    } else {
        CatchThrow(iReceiver);
    }
}

// ---- After the play

void ThrowDeadBall(const Vector3& vFrom, const Vector3& vVelocity)
{
    g_ball.vPosition = vFrom;
    g_ball.vVelocity = vVelocity;
    g_ball.bVisible = true;
    g_ball.bRolling = false;
    // Both callers run after UpdatePhase, so the first step of movement is made here.
    Ball_StepFlightOnly(vVelocity * g_time.fStep);
    Moments_Raise({.iKind = MOMENT_DEAD_BALL_THROWN});
}

/// Back the way it came, but from the corners into fair ground rather than into the seats along the line.
float ChooseThrowBackHeading()
{
    const float fLanding = g_ball.fLandingHeading;
    const float fHeading = MATH_WrapAngle360(fLanding + 180.0f + Ball_Draw(-30.0f, 30.0f));
    // Landing at 80 with a draw of -20 gives 240, which is below 270, so a new heading from 270 to
    // 300 is drawn. Landing at 10 with a draw of 0 gives 190, above 180, and ends between 150 and
    // 180.
    if (fLanding > 70.0f && fLanding < 225.0f && fHeading < 270.0f) {
        return Ball_Draw(270.0f, 300.0f);
    }
    if ((fLanding < 20.0f || fLanding > 225.0f) && fHeading > 180.0f) {
        return Ball_Draw(150.0f, 180.0f);
    }
    return fHeading;
}

void UpdateThrowBack()
{
    if (g_ball.iThrowBackMs <= 0) {
        return;
    }
    // Stopping at 0 makes the throw happen once: with steps of 16 ms, 40 goes to 24, 8 and 0, the
    // ball is thrown on the third step, and the test above then ends it.
    g_ball.iThrowBackMs = std::max(g_ball.iThrowBackMs - g_time.iStepMs, 0);
    if (g_ball.iThrowBackMs > 0) {
        return;
    }
    Vector3 vFan = g_ball.vHomeRunPosition;
    vFan.y = std::max(vFan.y, THROW_BACK_MIN_HEIGHT_FT);
    g_ball.bThrownBack = true;
    ThrowDeadBall(vFan, Ball_MakeVelocity(ChooseThrowBackHeading(), THROW_BACK_SPEED, THROW_BACK_SPEED));
    Moments_Raise({.iKind = MOMENT_BALL_THROWN_BACK});
}

void UpdateTossToMound()
{
    // TossBallToMound starts the countdown. Once it has run out, this test keeps the toss from
    // firing again, even if there was nobody to throw.
    if (!Ball_IsHalfInningOver() || g_ball.fTossCountdown <= 0.0f) {
        return;
    }
    g_ball.fTossCountdown -= g_time.fStep;
    const int iThrower = g_pGame->iStrikes >= STRIKES_FOR_OUT ? CATCHER : g_ball.iHolder;
    if (g_ball.fTossCountdown > 0.0f || iThrower == ACTOR_NONE) {
        return;
    }
    g_ball.iPhase = BALL_DEAD;
    // This kind keeps the ball moving in IsOutOfPlayAndAtRest and makes CheckWalls leave it alone.
    g_ball.iDeadKind = DEAD_INNING_OVER;
    const int iTask = g_ball.iTossTask;
    const float fHeading = MATH_Heading(MOUND_CENTER - Actor_Get(iThrower).vBodyPosition) + Ball_Draw(-2.0f, 2.0f);
    const float fRise = Ball_Draw(5.0f, 10.0f);
    ThrowDeadBall(Ball_GetThrowReleasePoint(iThrower, MOUND_CENTER, iTask, Ball_GetThrowReleaseTime(iTask)),
                  Ball_MakeVelocity(fHeading, TOSS_SPEED, fRise));
}

void UpdatePhase()
{
    switch (g_ball.iPhase) {
    case BALL_PITCH: UpdatePitch(); break;
    case BALL_IN_AIR:
        UpdateFlyBall();
        UpdateFreeBall();
        break;
    case BALL_ON_GROUND:
    case BALL_DEAD: UpdateFreeBall(); break;
    case BALL_HELD: UpdateHeldBall(); break;
    case BALL_FIELDING: UpdateThrownBall(); break;
    }
}

void NotePhase()
{
    g_ball.bPhaseChanged = g_ball.iPhase != g_ball.iNotedPhase;
    if (g_ball.bPhaseChanged) {
        g_ball.iPreviousPhase = g_ball.iNotedPhase;
        g_ball.iNotedPhase = g_ball.iPhase;
    }
}

} // namespace

void Ball_InitForGame()
{
    g_ball = {};
    g_ball.infield = GetSurface(g_stadium.bInfieldGrass);
    g_ball.outfield = GetSurface(g_stadium.bOutfieldGrass);
    Stadium_RestoreWind();
}

void Ball_ResetForPitch()
{
    BallState fresh;
    fresh.vPosition = fresh.vLastPosition = MOUND_CENTER + Vector3{0.0f, THROW_TARGET_HEIGHT_FT, 0.0f};
    // Carried over so that NotePhase can still see the reset as a change of phase.
    fresh.iNotedPhase = g_ball.iNotedPhase;
    fresh.infield = g_ball.infield;
    fresh.outfield = g_ball.outfield;
    // Ball_Update draws these when the at-bat menus are entered; a plain reset would lose them.
    std::ranges::copy(g_ball.afPitchRandoms, fresh.afPitchRandoms);
    g_ball = fresh;

    Cursor_Show(MARKER_LANDING, false);
    Moments_Raise({.iKind = MOMENT_BALL_READY_FOR_PITCH});
}

void Ball_Update()
{
    const GameStateBlock& state = g_pGame->state;
    if (state.iState == ATBAT_MENUS && state.bEntered) {
        for (float& fRandom : g_ball.afPitchRandoms) {
            fRandom = Ball_Draw();
        }
    }
    if (state.iState == ATBAT_SPECIAL && state.iSubstate == SPECIAL_END_GAME) {
        g_ball.bVisible = false;
    } else {
        UpdatePhase();
        UpdateThrowBack();
        UpdateTossToMound();
    }
    NotePhase();
}

void Ball_ComeLoose(const Vector3& vVelocity)
{
    g_ball.iPhase = BALL_ON_GROUND;
    g_ball.iHolder = ACTOR_NONE;
    g_ball.vVelocity = vVelocity;
    g_ball.iDisplayKind = BALL_DISPLAY_IN_PLAY;
    g_ball.bVisible = true;
    g_ball.bRolling = false;
    g_ball.bBallLoose = true;
    g_ball.bLandingInsidePark = true;
    g_ball.bHeldThisPlay = false;
    g_ball.bDetached = false;
    g_ball.bThrowActive = false;
    g_ball.bDroppedThrow = false;
    g_ball.bReturnThrow = false;
    Defense_ClearThrowButtons();
}

void Ball_CheckInfieldFly()
{
    // The countdown crosses zero once, so the call is weighed a single time for each start of the
    // timer.
    if (g_ball.iInfieldFlyMs <= 0) {
        return;
    }
    g_ball.iInfieldFlyMs -= g_time.iStepMs;
    const bool bForceAtThird = g_pGame->apRunners[0] && g_pGame->apRunners[1];
    if (g_ball.iInfieldFlyMs > 0 || g_pGame->iOuts >= 2 || !bForceAtThird || !Ball_IsInfieldFlyCatchable()) {
        return;
    }
    Scoring_ClearPendingPlay();
    g_ball.bInfieldFly = true;
    Runner_PutOut(BATTER_RUNNER, OUT_FLY);
    Runner_CountOffBase();
    Runner_OrderAll(ORDER_INFIELD_FLY);
    Game_PostCall(BANNER_INFIELD_FLY);
    Runner_CancelSteals();
}

bool Ball_IsInfieldFlyCatchable()
{
    const Vector3& vLanding = g_ball.vLanding;
    const int iPlay = Fielder_GetAIState();
    // Both coordinates must be under 130 feet: (100, 120) passes and (100, 135) does not. A
    // foul-pop play may count too, since fairness is judged from the landing point itself.
    return g_ball.fHangTime > INFIELD_FLY_MIN_HANG_SECONDS && Stadium_IsFair(vLanding.x, vLanding.y, vLanding.z) &&
           std::max(vLanding.x, vLanding.z) < INFIELD_FLY_SQUARE_FT &&
           (iPlay == FIELDER_PLAY_FLY || iPlay == FIELDER_PLAY_FOUL_POP);
}
