// How a batted ball ends: the deep fly that may be gone, the home run itself, the ball off the wall, the ball that
// drops in, the ground-rule double, and the fielder who can't hold on to it.
#include "Audio/Sound.h"
#include "Audio/announcer/CallGroups.h"
#include "Audio/announcer/CallKit.h"
#include "Audio/announcer/Calls.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/park/ParkWalls.h"
#include "field/park/Stadium.h"
#include "field/runners/Runner.h"
#include "field/runners/RunnerAI.h"
#include "game/EventLog.h"
#include "game/GameTime.h"
#include "game/Notifications.h"
#include "league/GameRecord.h"

#include <algorithm>

namespace {

/// Parks with a landmark of their own: a short porch in left, a big scoreboard in right-center, and one whose
/// left-field wall hides a window at its foot.
constexpr int STADIUM_WITH_WINDOW = 0;
// These park numbers are compared with g_stadium.iStadium, and each one opens a branch of its own
// in the deep-fly, home-run or wall calls.
constexpr int STADIUM_WITH_TALL_LEFT_WALL = 1;
constexpr int STADIUM_WITH_IVY = 19;
constexpr int STADIUM_WITH_POOL = 25;

// A recovery counts as quick only when it comes strictly sooner than this after the knock-down, so
// one at exactly 1.2 seconds gets no remark.
constexpr float LOOSE_BALL_RECOVERY_SECONDS = 1.2f;
constexpr float WIND_REMARK_MPH = 10.0f;

// Game time of the last knock-down call. The start value lies far in the past, so a recovery with
// no knock-down before it isn't taken for a quick one: at clock 0 the gap is already 100 seconds.
float g_fLooseBallTime = -100.0f;

int OccupiedBases()
{
    return g_pGame->nRunners;
}

// Fair ground spans directions 0 to 90, so these are the five-degree bands just outside each line:
// above 90 on the left side, below 360 on the right. The ball must also carry to within 20 feet of
// that side's wall. With a left wall at 330, direction 92 and a landing at 310 pass, while 309
// does not.
bool IsNearFoulPole(float fDirection, float L)
{
    return (fDirection > 90.0f && fDirection < 95.0f && L >= Announcer_Flags().fWallDistanceLeft - 20.0f) ||
           (fDirection > 355.0f && fDirection < 360.0f && L >= Announcer_Flags().fWallDistanceRight - 20.0f);
}

/// Within the frame of the window at the foot of that park's left-field wall.
bool IsInWindowBox(const Vector3& v)
{
    return g_stadium.iStadium == STADIUM_WITH_WINDOW && v.x >= 172.0f && v.x <= 177.0f && v.y >= 2.0f && v.y <= 9.0f &&
           v.z >= 348.0f && v.z <= 352.0f;
}

/// The wind held up a ball that would have been out in still air.
bool WindKeptItIn()
{
    // The wind speed is held in feet per second and converted before it is compared with the mph
    // limit. The still-air distance tested below has to be up to date, which is why
    // CallWallBallInGame refreshes it just before calling here.
    const bool bWindy = g_stadium.wind.fSpeed * MPH_PER_FOOT_PER_SECOND >= WIND_REMARK_MPH;
    return g_announcer.flight.fStillAirDistance > g_announcer.flight.fWall && bWindy && g_pGame->settings.bWind &&
           !g_stadium.bRoofClosed;
}

// The first matching branch wins, so the order ranks the remarks: special places first, then
// closeness to the wall, then sheer distance or speed. R is one draw shared by the branches that
// have several wordings.
void CallDeepFly(float R)
{
    const BattedBallFlight& f = g_announcer.flight;
    const float L = f.fLanding, W = f.fWall, dir = f.fDirection;
    int iPhrase = 0;
    if (Announcer_Flags().bBallClearsWall && IsNearFoulPole(dir, L)) {
        iPhrase = PHRASE_DEEP_FLY_FAIR_OR_FOUL;
    } else if (g_stadium.iStadium == STADIUM_WITH_POOL && L > W + 50.0f && Announcer_Flags().bBallClearsWall &&
               dir > 20.0f && dir < 45.0f) {
        iPhrase = PHRASE_DEEP_FLY_TOWARD_THE_POOL;
    } else if (L > W && f.fHeightAtWall > f.fWallHeight - 10.0f && f.fHeightAtWall < f.fWallHeight + 15.0f) {
        // The ball carries past the wall's distance but passes it close to the top. With a 12-foot
        // wall, heights between 2 and 27 feet qualify.
        iPhrase = PHRASE_DEEP_FLY_AT_THE_WALL;
    } else if (L > W - 5.0f && L < W + 5.0f) {
        // Landing within five feet of the wall on either side leaves the outcome open, so the
        // three wordings share the draw about equally.
        iPhrase = R < 0.33f   ? PHRASE_DEEP_FLY_WARNING_TRACK
                  : R < 0.66f ? PHRASE_DEEP_FLY_ON_THE_TRACK
                              : PHRASE_DEEP_FLY_WAY_BACK;
    } else if (L > W + 50.0f && Announcer_Flags().bBallClearsWall) {
        iPhrase = PHRASE_DEEP_FLY_CRUSHED;
    } else if (f.fLaunchSpeed > 130.0f && Announcer_Flags().bBallClearsWall) {
        iPhrase = PHRASE_DEEP_FLY_SCORCHED;
    } else if (L - W > 60.0f && R < 0.8f) {
        // A ball landing more than 60 feet past the wall gets here only when bBallClearsWall is
        // false, because the branch for more than 50 feet has already taken those that clear it.
        iPhrase = PHRASE_DEEP_FLY_HIGH_AND_DEEP;
    } else {
        iPhrase = PHRASE_DEEP_FLY_BACK_SHE_GOES;
    }
    // The delay is a third of the hang time, so the remark falls while the ball is still up: a
    // 4.5-second fly is called after 1.5 seconds.
    Call_Say(iPhrase, 1.0f, f.fHangTime / 3.0f);
    // Announcer_HomeRunCall tests this flag, which keeps a second deep-fly remark off the same
    // ball.
    Announcer_Flags().bDeepFlyCalled = true;
}

// Picks by priority and sets flags on the way, so it should run once per home run. It writes
// *pfDelay only in the leadoff case; the caller must set a default beforehand.
int ChooseHomeRunPhrase(bool bOffWall, float* pfDelay)
{
    const BattedBallFlight& f = g_announcer.flight;
    const GameRecord& game = *g_pGame;
    const int n = OccupiedBases();
    const float L = f.fLanding, W = f.fWall;
    // A leadoff homer needs the first inning, no outs, empty bases and no runs yet for the batting
    // side. The flag keeps the line from being used again while it stays set.
    if (game.iInning == 1 && game.iOuts == 0 && n == 0 && Call_BattingRuns() == 0 &&
        !Announcer_Flags().bLeadoffHomerCalled) {
        Announcer_Flags().bLeadoffHomerCalled = true;
        *pfDelay = f.fHangTime / 3.0f;
        return PHRASE_HOME_RUN_LEADOFF;
    }
    // The count leaves out the batter, so three runners make a grand slam and two make a three-run
    // homer.
    if (n == 3) {
        Announcer_Flags().bGrandSlamRemarkDue = true;
        const int iMargin = std::abs(game.aiRuns[0] - game.aiRuns[1]);
        // The bigger line needs a margin under three and the seventh inning or later. At 5-3 in
        // the seventh the margin is 2 and it is used; the same score in the sixth gets the
        // ordinary one.
        return iMargin < 3 && game.iInning > 6 ? PHRASE_HOME_RUN_GRAND_SLAM_BIG : PHRASE_HOME_RUN_GRAND_SLAM;
    }
    // Four times in ten the run count is passed over, and the homer can still earn one of the
    // remarks below on where or how far it went. The wording takes a fresh draw.
    if (n == 2 && Announcer_Draw() < 0.6f) {
        return Announcer_Draw() < 0.5f ? PHRASE_HOME_RUN_THREE_RUN : PHRASE_HOME_RUN_THREE_RUN_SHOT;
    }
    if (n == 1 && Announcer_Draw() < 0.6f) {
        return PHRASE_HOME_RUN_TWO_RUN;
    }
    if (bOffWall) {
        return PHRASE_HOME_RUN_OFF_THE_POLE;
    }
    if (g_stadium.iStadium == STADIUM_WITH_TALL_LEFT_WALL && f.fDirection > 58.0f && f.fDirection < 90.0f) {
        return PHRASE_HOME_RUN_OVER_THE_TALL_WALL;
    }
    // CallHomeRun raises this count only after the phrase is chosen, so 1 means one earlier homer
    // has been counted, not the present one.
    if (Announcer_Flags().iHomeRunsInInning == 1) {
        return PHRASE_HOME_RUN_BACK_TO_BACK;
    }
    // Both distance lines also demand 50 feet beyond the wall. With the wall at 400, a 560-foot
    // ball gets this line and a 470-foot ball the next; with the wall at 430, 470 feet falls short
    // of 480 and gets a plain call.
    if (L > 550.0f && L > W + 50.0f) {
        return PHRASE_HOME_RUN_MONSTER;
    }
    if (L > 450.0f && L > W + 50.0f) {
        return PHRASE_HOME_RUN_LONG_ONE;
    }
    constexpr int PLAIN[] = {PHRASE_HOME_RUN_A, PHRASE_HOME_RUN_B, PHRASE_HOME_RUN_C, PHRASE_HOME_RUN_D,
                             PHRASE_HOME_RUN_E, PHRASE_HOME_RUN_F, PHRASE_HOME_RUN_G};
    return Sound_RandomElement(PLAIN);
}

// The flag is tested and set before anything is said, so a repeated report of the same homer
// changes neither the speech nor the inning's count.
void CallHomeRun(bool bOffWall)
{
    if (Announcer_Flags().bHomeRunCalled) {
        return;
    }
    Announcer_Flags().bHomeRunCalled = true;
    float fDelay = 0.0f;
    const int iPhrase = ChooseHomeRunPhrase(bOffWall, &fDelay);
    Call_Say(iPhrase, 1.0f, fDelay);
    Announcer_MilestoneCall(MILESTONE_HOME_RUNS, g_pGame->pBatting->Batter());
    ++Announcer_Flags().iHomeRunsInInning;
    Announcer_Flags().bHomeRunPending = true;
    // Clearing this keeps Announcer_BallComesDown from also treating the homer as a fly that
    // dropped in.
    Announcer_Flags().bFlyBall = false;
    Announcer_HomeRunPitchAnalysis();
}

// Park-specific remarks are tried before the general ones, and each returns at once, so one
// contact gets a single call.
void CallWallBallInGame()
{
    const Vector3& v = g_ball.vPosition;
    const float a = Call_Direction(v.x, v.z);
    if (g_stadium.iStadium == STADIUM_WITH_TALL_LEFT_WALL && v.y > 22.5f && a > 58.0f && a <= 90.0f) {
        Call_Say(PHRASE_OFF_THE_TALL_WALL, 1.0f);
        return;
    }
    // The draw is made only in this park. Four times in five the ball goes on to the ordinary wall
    // calls.
    if (g_stadium.iStadium == STADIUM_WITH_IVY && Announcer_Draw() < 0.2f) {
        Call_Say(PHRASE_OFF_THE_IVY, 1.0f);
        return;
    }
    if (IsInWindowBox(v)) {
        Announcer_SayDerby(DERBY_THROUGH_THE_WINDOW, 5.0f);
        return;
    }
    // WindKeptItIn reads this field, so it must be filled from the windless landing point before
    // the next line runs.
    g_announcer.flight.fStillAirDistance = MATH_GroundLength(g_ball.vLandingNoWind);
    const bool bHeldUp = WindKeptItIn() && v.y <= g_announcer.flight.fWallHeight - 10.0f;
    Call_Say(bHeldUp ? PHRASE_WIND_HELD_IT_IN : PHRASE_OFF_THE_WALL, 1.0f);
}

// The window is tested before height, since a ball in its frame would also fit one of the height
// bands. With a 37-foot wall, contact above 32 feet is the top, 7 feet or lower is the bottom, and
// anything between gets the plain line.
void CallWallBallInDerby()
{
    const Vector3& v = g_ball.vPosition;
    const float H = g_announcer.flight.fWallHeight;
    if (IsInWindowBox(v)) {
        Announcer_SayDerby(DERBY_THROUGH_THE_WINDOW, 5.0f);
    } else if (v.y > H - 5.0f) {
        Announcer_SayDerby(DERBY_OFF_TOP_OF_WALL, 5.0f);
    } else if (v.y <= H - 30.0f) {
        Announcer_SayDerby(DERBY_OFF_BOTTOM_OF_WALL, 5.0f);
    } else {
        Announcer_SayDerby(DERBY_OFF_THE_WALL, 5.0f);
    }
}

// The foul lines run along the x and z axes, and a negative coordinate is foul ground. A landing
// at x = -3 is just foul; x = 0 counts as fair.
bool IsJustFoul(const Vector3& vLanding)
{
    return (vLanding.z >= -5.0f && vLanding.z < 0.0f) || (vLanding.x >= -5.0f && vLanding.x < 0.0f);
}

// Judged where the ball met the wall's line rather than where it landed, since a ball can cross on
// one side of the foul line and come down on the other.
bool CrossedWallInFoulGround()
{
    return g_ball.vWallPoint.x < 0.0f || g_ball.vWallPoint.z < 0.0f;
}

// Both branches that call the runner from second use this before they speak, so the two flags are
// set together whether or not his name can be said.
void NoteRunnerFromSecondGoing()
{
    Announcer_SetRunnerCallFlag(RUNNER_FROM_SECOND, 3);
    Announcer_SetRunnerCallFlag(RUNNER_FROM_SECOND, 4);
}

/// A fair fly that drops in: who it fell between, and what the runners can do.
void CallFlyDropsIn(float R)
{
    const BattedBallFlight& f = g_announcer.flight;
    const float L = f.fLanding, W = f.fWall;
    float dn = 0.0f;
    const int iNearest = Runner_FindNearestFielder(g_ball.vLanding.x, g_ball.vLanding.z, &dn);
    // Distance of the nearest fielder from the plate. When it is less than L the ball came down
    // behind him, and the tests below then accept a much smaller gap. It is 0 when no fielder is
    // found.
    const float dh = iNearest >= 0 ? MATH_GroundLength(Actor_Get(iNearest).vPosition) : 0.0f;
    const bool bOutfielder = Actor_IsOutfielder(iNearest);
    const bool bLoadedAtStart =
        Announcer_Flags().bRunnerOn1st && Announcer_Flags().bRunnerOn2nd && Announcer_Flags().bRunnerOn3rd;
    // This is also true with the bases loaded, so a loaded-bases fly that misses the first test
    // can still match the next two.
    const bool bSecondAndThird = Announcer_Flags().bRunnerOn2nd && Announcer_Flags().bRunnerOn3rd;
    const bool bOnlySecond =
        Announcer_Flags().bRunnerOn2nd && !Announcer_Flags().bRunnerOn1st && !Announcer_Flags().bRunnerOn3rd;
    // The flags above tell who was on base, while this asks whether that runner is still active.
    // The pointer is null when he isn't, and the branches that name him check for that.
    const PlayerRecord* pFromSecond =
        Runner_Get(RUNNER_FROM_SECOND).bActive ? Call_RunnerPlayer(RUNNER_FROM_SECOND) : nullptr;
    const Vector3& vLanding = g_ball.vLanding;

    // With the bases loaded, a ball 30 feet from the fielder qualifies if he stands at 280 and it
    // lands at 300, but not if he stands at 310. At a gap of 75 with the fielder deeper than the
    // ball, this test fails and the next, which asks for 70, takes it.
    if (bOutfielder && bLoadedAtStart && (dn > 80.0f || (dn > 25.0f && dh < L))) {
        Call_Say(PHRASE_DROPS_IN_BASES_CLEARING, 1.0f);
    } else if (bOutfielder && bSecondAndThird && (dn > 70.0f || (dn > 20.0f && dh < L))) {
        Call_Say(PHRASE_DROPS_IN_TWO_COMING_IN, 1.0f);
    } else if (bSecondAndThird && (dn > 60.0f || (dn > 10.0f && dh < L))) {
        NoteRunnerFromSecondGoing();
        if (pFromSecond) {
            Announcer_SaySentence({Announcer_Phrase(PHRASE_DROPS_IN_HERE_COMES), Call_LastName(pFromSecond)}, 1.0f);
        } else {
            Call_Say(PHRASE_DROPS_IN, 1.0f);
        }
    } else if (Call_HasLastName(pFromSecond) && bOnlySecond && (dn > 40.0f || (dn > 5.0f && dh < L))) {
        NoteRunnerFromSecondGoing();
        Announcer_SaySentence({Announcer_Phrase(PHRASE_DROPS_IN_RUNNER_FROM_SECOND), Call_LastName(pFromSecond)}, 1.0f);
    } else if (Announcer_Flags().bGapCalled) {
        // A gap call has already been made for this ball, so the follow-up tells how it turned
        // out: more than 40 feet from a fielder it rolls on, otherwise the draw picks a wording.
        Call_Say(dn > 40.0f ? PHRASE_GAP_ROLLING_TO_WALL : R < 0.5f ? PHRASE_GAP_CUT_OFF : PHRASE_GAP_FALLS_IN, 1.0f);
    } else if (L > f.fDeepLimit && L > W - 25.0f) {
        Call_Say(R < 0.5f ? PHRASE_DROPS_IN_AT_THE_TRACK : PHRASE_DROPS_IN_DEEP, 1.0f);
    } else if (L > 300.0f && dn > 40.0f) {
        Call_Say(PHRASE_DROPS_IN_NOBODY_THERE, 1.0f);
    } else if (vLanding.x < 3.0f || vLanding.z < 3.0f) {
        // Because the lines lie on the axes, the smaller coordinate is the distance from the
        // nearer line. A landing at x = 4 misses this band and gets the just-fair wording below.
        Call_Say(PHRASE_DROPS_ON_THE_CHALK, 1.0f);
    } else if (vLanding.x < 5.0f || vLanding.z < 5.0f) {
        Call_Say(R < 0.5f ? PHRASE_DROPS_JUST_FAIR : PHRASE_DROPS_FAIR_BY_INCHES, 1.0f);
    } else if (MATH_GroundDistance(Actor_Get(BATTER).vBodyPosition, BaseTable[1]) <
                   MATH_GroundDistance(g_ball.vPosition, BaseTable[1]) &&
               g_ball.iErrorKind == BALL_ERROR_NONE) {
        // The plain line is kept for when the batter is nearer to BaseTable[1] than the ball is
        // and no error was made. Otherwise nothing is said.
        Call_Say(R < 0.5f ? PHRASE_DROPS_IN_FOR_A_HIT : PHRASE_DROPS_IN, 1.0f);
    }
}

} // namespace

void Announcer_HomeRunCall(HomeRunCallKind iKind, bool bOffWall)
{
    // The derby is handed on before the checks below, which apply to ordinary games alone.
    if (g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY) {
        Announcer_DerbyHomeRunCall(iKind, bOffWall);
        return;
    }
    if (g_pGame->iMode != GAME_MODE_NORMAL || !Announcer_MaySpeakGeneric()) {
        return;
    }
    const float R = Announcer_Draw();
    if (iKind == HOME_RUN_CALL_DEEP_FLY) {
        // A deep-fly remark is pointless once the homer itself has been called, and it is made at
        // most once while its flag stands.
        if (!Announcer_Flags().bHomeRunCalled && !Announcer_Flags().bDeepFlyCalled) {
            CallDeepFly(R);
        }
        return;
    }
    CallHomeRun(bOffWall);
}

void Announcer_GroundRuleDouble()
{
    if (!Announcer_MaySpeakGeneric()) {
        return;
    }
    Call_Say(Announcer_Draw() >= 0.5f ? PHRASE_GROUND_RULE_DOUBLE : PHRASE_GROUND_RULE_DOUBLE_BOUNCED_OUT, 5.0f, 0.5f);
    // The ball is settled, so Announcer_BallComesDown must not go on to call it as dropping in.
    Announcer_Flags().bFlyBall = false;
}

void Announcer_BallOffWall()
{
    const int iMode = g_pGame->iMode;
    if ((iMode != GAME_MODE_NORMAL && iMode != GAME_MODE_HOME_RUN_DERBY) || !Announcer_MaySpeak() ||
        g_ball.iErrorKind != BALL_ERROR_NONE) {
        return;
    }
    // Worked out before the next statement sets bLandingCallMade. In the other order every call
    // would find the flag already set and stay silent.
    const bool bSilent = Announcer_Flags().bLandingCallSuppressed || Announcer_Flags().bLandingCallMade ||
                         !g_announcer.flight.bFairQuadrant;
    Announcer_Flags().bLandingCallMade = true;
    // The derby remarks on wall balls only while the ball still counts as a fly; in a game, a ball
    // that no longer does gets the grounder line instead.
    if (bSilent || (!Announcer_Flags().bFlyBall && iMode == GAME_MODE_HOME_RUN_DERBY)) {
        return;
    }
    if (iMode == GAME_MODE_HOME_RUN_DERBY) {
        CallWallBallInDerby();
    } else if (Announcer_Flags().bFlyBall) {
        CallWallBallInGame();
    } else {
        Call_Say(PHRASE_GROUNDER_OFF_THE_WALL, 1.0f);
    }
}

void Announcer_BallComesDown()
{
    const int iMode = g_pGame->iMode;
    if ((iMode != GAME_MODE_NORMAL && iMode != GAME_MODE_HOME_RUN_DERBY) || !Announcer_MaySpeakGeneric()) {
        return;
    }
    const float R = Announcer_Draw();
    const BattedBallFlight& f = g_announcer.flight;
    const float L = f.fLanding, W = f.fWall, dir = f.fDirection;
    // The same five-degree bands beyond the foul lines that IsNearFoulPole uses, here without its
    // distance test.
    const bool bJustOutside = (dir > 90.0f && dir < 95.0f) || (dir > 355.0f && dir < 360.0f);
    if (iMode == GAME_MODE_HOME_RUN_DERBY) {
        if (L > W && bJustOutside && CrossedWallInFoulGround()) {
            Announcer_SayDerby(DERBY_JUST_FOUL, 1.0f);
        }
        // Announcer_BallOffWall needs this flag in the derby, so a ball that reaches the wall
        // after landing brings no remark.
        Announcer_Flags().bFlyBall = false;
        return;
    }
    const Vector3& vLanding = g_ball.vLanding;
    const bool bJustFoul = IsJustFoul(vLanding);
    float dn = 0.0f;
    Runner_FindNearestFielder(vLanding.x, vLanding.z, &dn);
    // The deep variant needs the nearest fielder more than 40 feet away and a landing past the
    // deep limit but short of the wall. It goes first because the next test can match the same
    // ball.
    if (bJustFoul && dn > 40.0f && L > f.fDeepLimit && L < W) {
        Call_Say(PHRASE_JUST_FOUL_DEEP, 1.0f);
    } else if ((bJustFoul && f.fHangTime <= L / 100.0f && L > f.fShallowLimit && L < W) ||
               (L > W && bJustOutside && CrossedWallInFoulGround())) {
        // Inside the park the ball must be hit hard: hang time in seconds may be at most a
        // hundredth of the distance in feet, so a 300-foot ball has to land within 3 seconds. Past
        // the wall, it must have crossed in foul ground just outside a line.
        Call_Say(PHRASE_JUST_FOUL, 1.0f);
    } else if (L < W && L > 140.0f && Announcer_Flags().bFlyBall && !Announcer_Flags().bLandingCallSuppressed &&
               !Announcer_Flags().bBuntCalled) {
        // Cleared before the call, so this fly is described only once even if the branch chosen
        // inside says nothing.
        Announcer_Flags().bFlyBall = false;
        CallFlyDropsIn(R);
    }
}

void Announcer_InsideParkHomeRun()
{
    if (Announcer_MaySpeakGeneric()) {
        Call_Say(PHRASE_INSIDE_THE_PARK_HOME_RUN, 5.0f);
    }
}

void Announcer_ErrorCall()
{
    if (!Announcer_MaySpeakGeneric()) {
        return;
    }
    const float R = Announcer_Draw();
    // Set before the event is examined, so it holds even when the report is no fielding error or
    // the draw leaves it unspoken.
    Announcer_Flags().bCatchCallMade = true;
    if (g_ball.errorReport.iEvent != EVENT_FIELDING_ERROR) {
        return;
    }
    Announcer_Flags().iCatchCallFielder = g_ball.errorReport.iFielder;
    // Half of the errors pass without a word, though the fielder has been recorded by then. Over
    // all errors on balls in the air, about 35 in 100 get the dropped-fly line and 15 the other.
    if (R >= 0.5f) {
        return;
    }
    if (g_ball.iPhase == BALL_IN_AIR) {
        Call_Say(Announcer_Draw() < 0.7f ? PHRASE_ERROR_DROPS_THE_FLY : PHRASE_ERROR_BOOTED, 5.0f);
    } else if (g_ball.iPhase == BALL_ON_GROUND) {
        Call_Say(PHRASE_ERROR_BOOTED, 5.0f);
    }
}

void Announcer_KnockDownCall()
{
    if (!Announcer_MaySpeak()) {
        return;
    }
    Call_Say(Announcer_Draw() >= 0.5f ? PHRASE_KNOCKED_DOWN : PHRASE_CANT_HANG_ON, 4.0f);
    // Starts the clock that Announcer_QuickRecovery reads. It is set only when the knock-down
    // could be spoken of, so the recovery remark always follows up on a call.
    g_fLooseBallTime = g_time.fNow;
    Announcer_Flags().bCatchCallMade = true;
}

void Announcer_QuickRecovery()
{
    if (!Announcer_MaySpeak()) {
        return;
    }
    if (g_time.fNow - g_fLooseBallTime < LOOSE_BALL_RECOVERY_SECONDS) {
        Call_Say(PHRASE_QUICK_RECOVERY, 4.0f);
    }
    // Set whether or not the recovery was quick enough for a remark.
    Announcer_Flags().bCatchCallMade = true;
}
