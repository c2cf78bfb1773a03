// The ways in which a ball goes out of play.
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/ball/PlayContext.h"
#include "field/officials/Umpire.h"
#include "field/park/Stadium.h"
#include "field/runners/Runner.h"
#include "game/Batter.h"
#include "game/GameFlow.h"
#include "game/History.h"
#include "game/PitchBat.h"
#include "game/PlayEventCodes.h"
#include "game/PlayMoments.h"
#include "game/PostedCalls.h"
#include "game/Practice.h"
#include "game/Scoring.h"

namespace {

// Compared with nRunners, which leaves out the batter.
constexpr int BASES_LOADED = 3;
constexpr float PITCHER_DEJECTION_CHANCE = 0.6f;
constexpr float THROW_BACK_CHANCE = 0.2f;
constexpr int THROW_BACK_DELAY_MS = 1000;

constexpr float WARNING_DELAY_SECONDS = 2.0f;

// Sets the phase and the reason together, so that a dead ball is not left with the kind of an
// earlier one.
void KillBall(BallDeadKind iKind)
{
    g_ball.iPhase = BALL_DEAD;
    g_ball.iDeadKind = iKind;
}

void WaitForBaseAward()
{
    Game_SetPostPlayDelay(Ball_IsMode(GAME_MODE_NORMAL) ? POST_PLAY_DEAD_BALL : POST_PLAY_SHORT);
}

// Counts the runners and the batter on top of the score, so the runs of this homer must not be in
// aiRuns yet. Trailing 3-5 with two on gives 3 + 2 + 1 = 6, which beats 5; with one on it is 5,
// only a tie, and false. It is also true for a side that was already ahead.
bool HomeRunTakesLead()
{
    const int iSide = g_pGame->iSideAtBat;
    return g_pGame->aiRuns[iSide] + g_pGame->nRunners + 1 > g_pGame->aiRuns[1 - iSide];
}

void ReactToHomeRun()
{
    const bool bGrandSlam = g_pGame->nRunners == BASES_LOADED;
    Game_PostCall(bGrandSlam ? BANNER_GRAND_SLAM : BANNER_HOME_RUN);
    // A grand slam dejects the pitcher without a roll; any other homer needs both the 0.6 chance
    // and the lead.
    if (bGrandSlam || (Ball_Chance(PITCHER_DEJECTION_CHANCE) && HomeRunTakesLead())) {
        // Both ends of the range count, hence the one added; the dejected tasks must be numbered
        // without gaps.
        const int nTasks = TASK_PITCHER_DEJECTED_LAST - TASK_PITCHER_DEJECTED_FIRST + 1;
        Actor_SetTask(PITCHER, TASK_PITCHER_DEJECTED_FIRST + RANDOM_Index(RANDOM_PLAY, nTasks));
    }
    Actor_SetTask(BASE_COACH_1B, TASK_COACH_CHEER);
    Actor_SetTask(BASE_COACH_3B, TASK_COACH_CHEER);

    if (g_pGame->iSideAtBat == SIDE_HOME) {
        Moments_Raise({.iKind = MOMENT_PARK_SHOW_STARTS, .iValue = PARK_SHOW_HOME_RUN});
        if (g_stadium.iStadium == STADIUM_KAUFFMAN) {
            Moments_Raise({.iKind = MOMENT_PARK_SHOW_STARTS, .iValue = PARK_SHOW_FOUNTAINS});
        }
    } else if (!g_ball.bHomeRunOffWall && Ball_IsMode(GAME_MODE_NORMAL) &&
               (g_stadium.iStadium == STADIUM_WRIGLEY || Ball_Chance(THROW_BACK_CHANCE))) {
        // Only a visitors' homer that didn't come off the wall is thrown back: always at Wrigley,
        // one time in five elsewhere.
        g_ball.iThrowBackMs = THROW_BACK_DELAY_MS;
    }
}

void NotePitchHitsBatter()
{
    // The flag tells a high hit by the duck chosen for the batter, not by the task he is in now.
    Moments_Raise({.iKind = MOMENT_PITCH_HITS_BATTER,
                   .iActor = BATTER,
                   .vPlace = Actor_Get(BATTER).vBodyPosition,
                   .iValue = g_pGame->iSideAtBat,
                   .bFlag = g_ball.iDuckTask == TASK_HIT_BY_PITCH_HIGH});
}

// Moves up only the runners whom the batter forces: the loop ends at the first empty base. With
// men on first and third, the one from first advances and the one on third stays.
void MakeRoomForHitBatter()
{
    Runner_CancelSteals();
    for (int iRunner = RUNNER_FROM_FIRST; iRunner < RUNNER_COUNT && Runner_Get(iRunner).bActive; ++iRunner) {
        Runner_SetAction(iRunner, RUNNER_ADVANCE, iRunner + 1);
    }
    // This holds up a runner who was stealing home and isn't forced there.
    g_ball.bBallInAir = g_pGame->nRunners < BASES_LOADED;
}

void GlanceOffBatter()
{
    // Back to where the ball was a step ago, so that it rebounds from in front of the batter and
    // not from inside him. Both x and z are drawn positive, which sends it out between the foul
    // lines, and y is mostly downward.
    g_ball.vPosition = g_ball.vLastPosition;
    g_ball.vVelocity.x = Ball_Draw(3.0f, 13.0f);
    g_ball.vVelocity.y = Ball_Draw(-25.0f, 5.0f);
    g_ball.vVelocity.z = Ball_Draw(3.0f, 13.0f);
}

} // namespace

void Ball_HomeRun(bool bOffWall)
{
    KillBall(DEAD_HOME_RUN);
    g_ball.vHomeRunPosition = g_ball.vPosition;
    // Set before ReactToHomeRun, which reads it to decide on a throw-back.
    g_ball.bHomeRunOffWall = bOffWall;
    g_ball.bBallInAir = false;
    g_pitch.iPlayResult = RESULT_HOME_RUN;
    g_pitch.iLandingCall = LANDING_HOME_RUN;

    WaitForBaseAward();
    if (Ball_IsMode(GAME_MODE_NORMAL)) {
        Moments_Raise({.iKind = MOMENT_BALL_LEAVES_PARK});
    }
    Runner_OrderAll(ORDER_HOME_RUN);
    Moments_Raise({.iKind = MOMENT_HOME_RUN, .bFlag = bOffWall});
    Scoring_SetHitBases(4);

    ReactToHomeRun();
    Moments_Raise({.iKind = MOMENT_PLAY_EVENT_AT_PLACE, .vPlace = g_ball.vPosition, .iValue = PLAY_EVENT_HOME_RUN});
}

void Ball_GroundRuleDouble()
{
    KillBall(DEAD_GROUND_RULE_DOUBLE);
    Scoring_SetHitBases(2);
    WaitForBaseAward();
    Runner_OrderAll(ORDER_TWO_BASE_AWARD);
    // The batter's two bases and the runners' award hold in every mode; just the announcement is
    // kept to a normal game.
    if (Ball_IsMode(GAME_MODE_NORMAL)) {
        Moments_Raise({.iKind = MOMENT_GROUND_RULE_DOUBLE});
        Game_PostCall(BANNER_GROUND_RULE_DOUBLE);
    }
}

void Ball_FoulBall()
{
    KillBall(DEAD_FOUL_BALL);
    g_ball.bFoulDead = true;
    g_pitch.iPlayResult = RESULT_FOUL;
    g_pitch.iLandingCall = LANDING_FOUL;
    // No base is awarded on a foul, so the wait is the short one whatever the mode.
    Game_SetPostPlayDelay(POST_PLAY_SHORT);
    Runner_OrderAll(ORDER_STOP);
    Moments_Raise({.iKind = MOMENT_FOUL_BALL});
    Scoring_OnFoul();
    if (!g_ball.bUncatchableFoul) {
        Umpire_CallFoulBall();
    }

    // A foul bunt with two strikes is strike three, while with one strike it is an ordinary foul.
    // The test needs iStrikes to be the count before this foul.
    const bool bBuntedOut = g_batter.swing.bBunted && g_pGame->iStrikes == STRIKES_FOR_OUT - 1;
    Game_PostCall(bBuntedOut ? BANNER_STRIKEOUT : BANNER_FOUL_BALL);
    Ball_UmpireCalls(bBuntedOut ? CALL_STRIKE_THREE : CALL_FOUL_BALL);
}

void Ball_HitByPitch()
{
    NotePitchHitsBatter();
    g_pitch.iPlayResult = RESULT_HIT_BY_PITCH;
    KillBall(DEAD_HIT_BY_PITCH);
    Ball_RequestTakeBase();

    Scoring_BeginPlateAppearance();
    History_Record(g_pGame, g_pitch.plan.iType, false);
    Scoring_ClearOutKinds();
    MakeRoomForHitBatter();
    Scoring_OnHitByPitch();
    Game_PostCall(BANNER_HIT_BY_PITCH);

    GlanceOffBatter();
    // A batter already in one of the hit-by-pitch tasks keeps it, so his reaction doesn't start
    // over; otherwise he goes into the duck chosen for this pitch.
    if (!Task_InRange(Actor_Get(BATTER).iCurrentTask, TASK_HIT_BY_PITCH_LOW, TASK_HIT_BY_PITCH_HIGH)) {
        Actor_SetTask(BATTER, g_ball.iDuckTask);
    }
    if (Game_CheckHitBatterWarning()) {
        // Turned to suit the side the batter stands on, before the warning task is set.
        Actor_Get(UMPIRE_HP).fHeading = g_batter.bBatsLeft ? 90.0f : 0.0f;
        Actor_SetTask(UMPIRE_HP, TASK_PLATE_UMPIRE_WARN, WARNING_DELAY_SECONDS);
    }
    Moments_Raise({.iKind = MOMENT_BATTER_SENT_TO_FIRST});
    if (Ball_IsMode(GAME_MODE_PITCHING_PRACTICE)) {
        Ball_ClearCount();
        ++g_practice.nHitByPitch;
    }
}
