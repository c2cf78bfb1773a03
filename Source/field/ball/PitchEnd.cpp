/*
 * Settles a pitch that ends without being hit into play. Ball_EndPitch gets the plate umpire's
 * call, may put off the finish while a swing can still be held back, and then fills one Verdict
 * that is handed through every later step. The result must be recorded first, because it decides
 * whether a ball or a strike is counted, and the count in turn sets the walk and strikeout flags
 * that the settling steps read. The pitch then counts either as caught, where the play ends or
 * stays live for runners and pickoffs, or as loose behind the catcher. The steps also talk to each
 * other through g_ball, g_pitch, g_batter and g_pGame, so their order matters as much as their
 * arguments.
 */
#include "field/ball/PitchEnd.h"

#include "field/ball/Ball.h"
#include "field/ball/PitchFlight.h"
#include "field/ball/PlayContext.h"
#include "field/ball/Throws.h"
#include "field/fielders/Defense.h"
#include "field/fielders/HumanFielding.h"
#include "field/fielders/ThrowDecision.h"
#include "field/officials/Umpire.h"
#include "field/runners/Runner.h"
#include "game/Batter.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/GameTime.h"
#include "game/History.h"
#include "game/PitchBat.h"
#include "game/PlayMoments.h"
#include "game/PostedCalls.h"
#include "game/Practice.h"
#include "game/Scoring.h"

namespace {

/// For so long after its start a swing can still be held back.
constexpr float CHECK_SWING_SECONDS = 0.274995f;

/// The plate umpire's voice waits this long for the base umpire's answer.
constexpr float APPEAL_SECONDS = 1.8f;

constexpr float FOUL_TIP_TIMING_SECONDS = 0.1f;
constexpr float FOUL_TIP_RANGE_FT = 2.5f;
constexpr float FOUL_TIP_CHANCE = 0.2f;

/// How a pitch that gets past the catcher leaves him, in feet a second and degrees of heading: a wild pitch fast and
/// behind him, a passed ball toward the backstop, a dribbler anywhere at his feet.
struct Headings {
    float fFrom, fTo;
};
constexpr float WILD_PITCH_SLOWEST_FPS = 35.0f;
constexpr float WILD_PITCH_FASTEST_FPS = 80.0f;
constexpr Headings WILD_PITCH_HEADINGS = {180.0f, 270.0f};
constexpr float PASSED_BALL_SLOWEST_FPS = 25.0f;
constexpr float PASSED_BALL_FASTEST_FPS = 70.0f;
constexpr Headings PASSED_BALL_HEADINGS = {145.0f, 305.0f};
constexpr Headings DRIBBLER_HEADINGS = {0.0f, 359.5f};

/// A runner farther than this from his base is worth a throw.
constexpr float STRAYED_FT = 25.0f;

constexpr float UMPIRE_STEP_ASIDE_SECONDS = 0.5f;

/// What came of the pitch. Practice clears the count at once, so it can't be read back from there.
struct Verdict {
    // A bunt attempt is tested apart from this in RecordResult, so a strike on an offer does not
    // imply bSwung.
    bool bSwung = false;
    bool bBall = false;
    // This and bStrikeout are set only where the count is kept; otherwise both stay false and no
    // walk or strikeout follows.
    bool bWalk = false;
    bool bStrikeout = false;
};

bool IsPractice()
{
    return Ball_IsMode(GAME_MODE_BATTING_PRACTICE) || Ball_IsMode(GAME_MODE_PITCHING_PRACTICE);
}

bool IsCountKept()
{
    // Batting practice keeps no count, pitching practice keeps one only on request, and the other
    // modes all keep one.
    return !IsPractice() || (Ball_IsMode(GAME_MODE_PITCHING_PRACTICE) && g_practice.bKeepCount);
}

bool IsFullSwing()
{
    const SwingState& swing = g_batter.swing;
    // A swing that has started and was not checked counts already, even if bSwung has not been set
    // yet.
    return swing.bSwung || (swing.bStarted && !swing.bChecked);
}

/// A check swing has turned a ball into a strike.
bool IsStrikeOnAppeal()
{
    // This works because RecordResult writes the final result to g_pitch.iPlayResult and leaves
    // the plate umpire's own call in g_ball.iUmpireCall. Overwriting that call with a strike would
    // make this false for every appeal.
    return Batter_GetCheckSwingRuling() && g_ball.iUmpireCall == RESULT_BALL;
}

float GetPitchMph()
{
    return g_pitch.plan.fSpeed * MPH_PER_FOOT_PER_SECOND;
}

// ---- The call

bool JudgeSwing()
{
    // A batter still in a check-swing task when the pitch ends is held to have swung. The flag
    // goes into the shared swing state, not just the return value, because CallStrike reads it
    // later for the event log and the umpire's call.
    if (Task_IsAnyOf(Actor_Get(BATTER).iCurrentTask, TASK_CHECK_SWING_A, TASK_CHECK_SWING_B)) {
        g_batter.swing.bSwung = true;
    }
    return IsFullSwing() || g_batter.swing.bRuledSwing;
}

bool RollFoulTip()
{
    const SwingState& swing = g_batter.swing;
    // Bat and ball must nearly meet in both time and height, and then one chance in five decides.
    // A swing due at contact 0.06 s after the ball crosses, with the bat 2 ft off the pitch's
    // height, qualifies for the roll; one 0.12 s late does not. The roll stands last so that it is
    // made only for near misses.
    return MATH_Abs(g_ball.fPlateTime - (swing.fStartTime + SWING_TO_CONTACT_SECONDS)) < FOUL_TIP_TIMING_SECONDS &&
           MATH_Abs(swing.fBatHeight - g_pitch.plan.fTargetY) < FOUL_TIP_RANGE_FT && Ball_Chance(FOUL_TIP_CHANCE);
}

void RecordResult(Verdict& verdict)
{
    const bool bOffered = verdict.bSwung || (g_batter.swing.bBunt && Task_IsBunt(Actor_Get(BATTER).iCurrentTask));
    // An offer makes the pitch a strike wherever it went: a pitch called a ball but swung at is
    // stored as RESULT_STRIKE, and bBall comes out false. Any result other than RESULT_BALL sends
    // Ball_EndPitch to CallStrike.
    g_pitch.iPlayResult = bOffered ? RESULT_STRIKE : g_ball.iUmpireCall;
    verdict.bBall = g_pitch.iPlayResult == RESULT_BALL;
    Moments_Raise({.iKind = MOMENT_PITCH_RESULT_KNOWN, .iValue = g_pitch.iPlayResult});
    if (!IsPractice()) {
        History_Record(g_pGame, g_pitch.plan.iType, bOffered);
    }
    g_ball.bFoulTip = verdict.bSwung && RollFoulTip();
}

void AppealToBaseUmpire()
{
    const bool bLefty = g_batter.bBatsLeft;
    // The times rise from catcher to plate umpire to base umpire, 0.2, 0.9 and 1.4, and all fall
    // short of APPEAL_SECONDS, so the voice comes after the gesture. The base umpire signals safe
    // because only CallBall comes here, when the appeal has failed. A left-handed batter is
    // referred to third base, a right-handed one to first.
    Actor_SetTask(CATCHER, bLefty ? TASK_CATCHER_APPEAL_THIRD_BASE : TASK_CATCHER_APPEAL_FIRST_BASE, 0.2f);
    Actor_SetTask(UMPIRE_HP, bLefty ? TASK_PLATE_UMPIRE_APPEAL_THIRD_BASE : TASK_PLATE_UMPIRE_APPEAL_FIRST_BASE, 0.9f);
    Actor_SetTask(bLefty ? UMPIRE_3B : UMPIRE_1B, TASK_UMPIRE_SAFE, 1.4f);
}

int ChooseByStance(int iUsual, int iCrouched, int iClosed)
{
    return g_batter.iStance == STANCE_CROUCHED ? iCrouched : g_batter.iStance == STANCE_CLOSED ? iClosed : iUsual;
}

void StartWalk()
{
    // In pitching practice nobody goes to first: the walk is tallied and the next count starts
    // from nothing. The verdict still says bWalk afterwards.
    if (Ball_IsMode(GAME_MODE_PITCHING_PRACTICE)) {
        Ball_ClearCount();
        ++g_practice.nWalks;
        return;
    }
    g_runners.bBatterIsRunner = true;
    Moments_Raise({.iKind = MOMENT_BATTER_SENT_TO_FIRST});
    const int iTask = ChooseByStance(TASK_DROP_BAT_LEFTY, TASK_DROP_BAT_STANCE_2_LEFTY, TASK_DROP_BAT_STANCE_4_LEFTY);
    // Adding one picks the right-hander's task, so each of these left-handed tasks must be
    // directly followed by its right-handed twin in the task list.
    Actor_SetTask(BATTER, g_batter.bBatsLeft ? iTask : iTask + 1);
}

void CallBall(Verdict& verdict)
{
    if (IsCountKept()) {
        // The count goes up before the comparison, so the flag is set on the very ball that
        // reaches BALLS_FOR_WALK.
        verdict.bWalk = ++g_pGame->iBalls == BALLS_FOR_WALK;
        Scoring_OnBall();
        EventLog_Add(EVENT_BALL);
    } else {
        Moments_Raise({.iKind = MOMENT_BALL_CALLED});
    }

    // After an appeal the spoken call waits for the base umpire. Otherwise a ball is called aloud
    // when it just missed, or one time in four, and the rest pass in silence.
    if (Batter_GetCheckSwingAppeal()) {
        AppealToBaseUmpire();
        Ball_UmpireCalls(CALL_BALL, APPEAL_SECONDS);
    } else if (Ball_ClassifyPitchLocation().bJustOff || RANDOM_Chance(RANDOM_SHOW, 0.25f)) {
        Ball_UmpireCalls(CALL_BALL);
    }
    if (verdict.bWalk) {
        StartWalk();
    }
}

void CallStrike(Verdict& verdict)
{
    if (IsCountKept()) {
        verdict.bStrikeout = ++g_pGame->iStrikes == STRIKES_FOR_OUT;
        Scoring_OnStrike();
    } else {
        Moments_Raise({.iKind = MOMENT_STRIKE_CALLED});
    }
    if (!IsPractice()) {
        EventLog_Add(IsFullSwing() ? EVENT_SWINGING_STRIKE : EVENT_CALLED_STRIKE);
    }
    Umpire_CallStrike(g_batter.swing.bSwung);

    // The third strike gets no voice here, since RingUpBatter makes the strikeout call. A batter
    // who may still run on a dropped third strike is not rung up, and so gets no such call.
    if (verdict.bStrikeout) {
        return;
    }
    if (IsStrikeOnAppeal()) {
        Ball_UmpireCalls(CALL_STRIKE, APPEAL_SECONDS);
    } else {
        const bool bEmphatic = Ball_ClassifyPitchLocation().bJustOn || RANDOM_Chance(RANDOM_SHOW, 0.2f);
        Ball_UmpireCalls(bEmphatic ? CALL_STRIKE_EMPHATIC : CALL_STRIKE);
    }
}

// ---- The catcher holds it

void RingUpBatter()
{
    // Practice tallies the strikeout and clears the count without recording an out.
    if (Ball_IsMode(GAME_MODE_PITCHING_PRACTICE)) {
        Ball_ClearCount();
        ++g_practice.nStrikeouts;
    } else {
        Scoring_RecordOut(BATTER_RUNNER, OUT_STRIKEOUT);
    }
    Ball_UmpireCalls(CALL_STRIKEOUT);
    if (g_pGame->iSideAtBat == SIDE_VISITORS) {
        Moments_Raise({.iKind = MOMENT_PARK_SHOW_STARTS, .iValue = PARK_SHOW_STRIKEOUT});
    } else {
        Moments_Raise({.iKind = MOMENT_HOME_BATTER_RUNG_UP});
    }
}

void NotePitchInMitt()
{
    Moments_Raise({.iKind = MOMENT_PITCH_IN_MITT,
                   .iActor = CATCHER,
                   .vPlace = Actor_Get(CATCHER).vBodyPosition,
                   .fValue = GetPitchMph()});
}

void AnnouncePitch()
{
    if (!Ball_IsMode(GAME_MODE_BATTING_PRACTICE)) {
        Moments_Raise({.iKind = MOMENT_PITCH_CALLED,
                       .iValue = g_pitch.iPlayResult,
                       .iSecondValue = g_pitch.plan.iType,
                       .fValue = GetPitchMph()});
    } else if (g_aTuning[0].bPracticeAnnouncer) {
        Moments_Raise({.iKind = MOMENT_PRACTICE_PITCH_NAMED, .iValue = g_pitch.plan.iType});
    }
    Moments_Raise({.iKind = MOMENT_PITCH_TIMED});
}

/// An appeal's banner waits for the answer.
void PostPitchCall(const Verdict& verdict)
{
    if (verdict.bBall) {
        if (!Batter_GetCheckSwingAppeal()) {
            Game_PostCall(BANNER_BALL);
        }
    } else if (verdict.bStrikeout) {
        // The strikeout is tested before the foul tip, so a third strike that was tipped reads as
        // a strikeout.
        Game_PostCall(BANNER_STRIKEOUT);
    } else if (g_ball.bFoulTip) {
        Game_PostCall(BANNER_FOUL_TIP);
    } else if (!IsStrikeOnAppeal()) {
        Game_PostCall(BANNER_STRIKE);
    }
}

/// A man who is only getting back to the base he held, from a lead, is going nowhere.
bool IsOnTheMove(const RunnerRecord& runner)
{
    const Vector3& vRunner = Actor_Get(runner.iActor).vBodyPosition;
    // A man who held first and is heading for second is advancing, while one heading back to first
    // is not. The distance test still catches the second man if he is, say, 30 ft off the bag; a
    // 12 ft lead does not count.
    const bool bAdvancing = runner.iAction == RUNNER_ADVANCE && runner.iTargetBase > runner.iBaseAtPitch;
    return bAdvancing || MATH_GroundDistance(vRunner, BaseTable[runner.iBaseAtPitch]) > STRAYED_FT;
}

/// Runners whom the walk forces get their base for nothing. True when one of the others is on the move.
bool SettleRunnersOnWalk()
{
    bool bForced = true;
    bool bStraying = false;
    for (int iRunner = RUNNER_FROM_FIRST; iRunner < RUNNER_COUNT; ++iRunner) {
        RunnerRecord& runner = Runner_Get(iRunner);
        // The batter pushes the man on first, who pushes the man on second, and so on until the
        // first empty base breaks the chain for everyone beyond it. With men on first and third,
        // the man on first is forced, the empty second clears bForced, and the man on third is
        // judged by his own movement. The loop must therefore run upward from first.
        bForced = bForced && runner.bActive;
        if (bForced) {
            runner.bStealing = false;
            runner.bStealCreditPending = false;
        } else if (runner.bActive) {
            bStraying |= IsOnTheMove(runner);
        }
    }
    return bStraying;
}

void ReactToTakenPitch(const Verdict& verdict)
{
    const PitchPlan& plan = g_pitch.plan;
    if (verdict.bBall) {
        const bool bLow = plan.fTargetY < g_pitch.fZoneBottom && MATH_Abs(plan.fTargetX) < 2.0f;
        const bool bDucked = Task_InRange(Actor_Get(BATTER).iCurrentTask, TASK_DUCK_LOW, TASK_DUCK_HIGH);
        if (bLow && !verdict.bWalk && !g_batter.swing.bBunt && !bDucked && Ball_Chance(0.2f)) {
            Actor_SetTask(BATTER, ChooseByStance(TASK_TAKE_LOW_PITCH, TASK_TAKE_LOW_PITCH_STANCE_2,
                                                 TASK_TAKE_LOW_PITCH_STANCE_4));
        }
    } else if (!verdict.bSwung && g_pGame->iBalls == BALLS_FOR_WALK - 1 && Ball_Chance(0.3f)) {
        // On a taken strike with one ball short of a walk, the batter sometimes acts as if he had
        // walked.
        Actor_SetTask(BATTER, g_batter.bBatsLeft ? TASK_FALSE_WALK_LEFTY : TASK_FALSE_WALK_RIGHTY);
    }
}

void EndPlay(const Verdict& verdict)
{
    ReactToTakenPitch(verdict);
    Runner_StoreBasesToGame();
    for (int iFielder = FIRST_BASEMAN; iFielder < FIELDER_COUNT; ++iFielder) {
        // Each fielder gets his own random time up to half a second, so they do not all relax in
        // step.
        Actor_SetTask(iFielder, TASK_FIELDER_RELAX, Ball_Draw(0.0f, 0.5f));
    }
    Ball_RequestTakeBase();
}

void BringCatcherToHisFeet()
{
    switch (g_defense.iCatcherStance) {
    case CATCHER_STANCE_WIDE_A: Defense_PlaceCatcher(-7.0f, -2.0f); break;
    case CATCHER_STANCE_WIDE_B: Defense_PlaceCatcher(-3.5f, -7.0f); break;
    default: Defense_PlaceCatcher(-5.0f, -5.0f); break;
    }
    // The ball is placed from the catcher's body position, so he has to be moved first or it would
    // stay where he was crouching.
    g_ball.vPosition = Actor_Get(CATCHER).vBodyPosition + Vector3{0.0f, THROW_TARGET_HEIGHT_FT, 0.0f};
}

void ThrowBehindRunner()
{
    const int iBase = g_ball.iPickoffBase;
    Moments_Raise({.iKind = MOMENT_CATCHER_PICKOFF_THROWN, .iBase = iBase});
    EventLog_Add(EVENT_CATCHER_PICKOFF_THROW, iBase);
    Fielder_BallToBase(iBase, THROW_DIRECT);
    Runner_OrderAll(ORDER_PICKOFF_THROW);
    // Clearing the request keeps the same pickoff from being thrown again. SettleCaughtPitch takes
    // zero or less to mean no pickoff.
    g_ball.iPickoffBase = -1;
}

/// Ball four with the ball still in play: the batter and the men he forces have their bases.
void SendBatterToFirst()
{
    const bool bIntentional = PB_IsIntentionalWalk();
    EventLog_Add(bIntentional ? EVENT_INTENTIONAL_WALK : EVENT_WALK);
    Scoring_OnWalk(bIntentional);
    Runner_OrderAll(ORDER_BALL_FOUR);
}

void KeepBallLive(const Verdict& verdict, bool bRunnerMoving)
{
    BringCatcherToHisFeet();
    if (Ball_IsMode(GAME_MODE_NORMAL)) {
        Umpire_ScheduleReset(UMPIRE_STEP_ASIDE_SECONDS);
    }
    g_ball.iDisplayKind = BALL_DISPLAY_HELD;
    g_ball.bPitchReleased = false;
    g_ball.bHeldThisPlay = true;
    g_ball.bReturnThrow = false;
    // This replaces the ball or strike result, so AnnouncePitch, which reports it, has to run
    // before the ball is kept live.
    g_pitch.iPlayResult = RESULT_LIVE_AFTER_PITCH;
    Game_SetPostPlayDelay(POST_PLAY_SHORT);
    Fielder_TakeSteal(CATCHER);
    Moments_Raise({.iKind = MOMENT_PITCH_STAYS_LIVE});
    Ball_PitchPastZone();

    if (verdict.bWalk) {
        SendBatterToFirst();
    }
    if (g_ball.iPickoffBase > 0 && !bRunnerMoving) {
        ThrowBehindRunner();
    }
}

void TallyPractice(const Verdict& verdict)
{
    ++(verdict.bBall ? g_practice.nBalls : g_practice.nStrikes);
}

void SettleCaughtPitch(const Verdict& verdict)
{
    // The out is recorded before the checks for the end of the half inning below, so that a
    // strikeout for the third out is seen there and ends the play even with runners moving.
    if (verdict.bStrikeout) {
        RingUpBatter();
    }
    NotePitchInMitt();
    AnnouncePitch();

    bool bRunnerMoving = Runner_HasConflict();
    if (bRunnerMoving) {
        // With a runner in motion the tip is dropped before the banner is chosen, so the pitch is
        // posted as an ordinary strike.
        g_ball.bFoulTip = false;
    }
    PostPitchCall(verdict);
    if (bRunnerMoving && Ball_IsHalfInningOver()) {
        // This keeps a runner who was stealing home from scoring.
        g_ball.bBallInAir = true;
    } else if (bRunnerMoving && verdict.bWalk) {
        // Ball four can turn a steal into a free base. A man stealing from first is forced, so if
        // nobody else is moving this comes back false and, with no pickoff asked for, the play
        // ends.
        bRunnerMoving = SettleRunnersOnWalk();
    }

    if (Ball_IsHalfInningOver() || (!bRunnerMoving && g_ball.iPickoffBase <= 0)) {
        EndPlay(verdict);
    } else {
        KeepBallLive(verdict, bRunnerMoving);
    }
    if (IsPractice()) {
        TallyPractice(verdict);
    }
}

// ---- It gets past him

void SettleLoosePitch(const Verdict& verdict)
{
    // A batter who may not run on strike three is out all the same.
    const bool bDroppedThirdStrike = verdict.bStrikeout && Runner_Get(BATTER_RUNNER).bActive;
    if (verdict.bStrikeout && !bDroppedThirdStrike) {
        RingUpBatter();
    }
    Ball_GetPastCatcher();
    const bool bWildPitch = g_ball.iErrorKind == BALL_ERROR_WILD_PITCH;
    const BannerId iBanner = bWildPitch ? BANNER_WILD_PITCH : BANNER_PASSED_BALL;
    Game_PostCall(bDroppedThirdStrike ? BANNER_DROPPED_THIRD_STRIKE : iBanner);
    // The scorer charges it, and the strikeout, from the log, once somebody has moved up on it.
    g_ball.iLoosePitchEvent = bWildPitch ? EVENT_WILD_PITCH : EVENT_PASSED_BALL;
    Runner_ScheduleReturnToBase();
    Moments_Raise({.iKind = MOMENT_PITCH_GOT_PAST_CATCHER});
    Scoring_ClearOutKinds();
    Runner_CancelSteals();

    if (bDroppedThirdStrike) {
        EventLog_Add(EVENT_DROPPED_THIRD_STRIKE);
    } else if (verdict.bWalk) {
        SendBatterToFirst();
    }
    // The ball is loose, and the side in the field has to go after it from its own machine.
    Game_MeetInPlace(SYNCH_WILDPITCH);
}

Vector3 DrawLoosePitchVelocity()
{
    // The ball keeps a fifth of its vertical speed over the last step. A drop of 0.5 ft in a step
    // of 1/60 s is -30 ft/s, which leaves -6 ft/s. A step of zero gives no rise and avoids the
    // division.
    const float fRise =
        g_time.fStep > 0.0f ? 0.2f * (g_ball.vPosition.y - g_ball.vLastPosition.y) / g_time.fStep : 0.0f;
    if (g_ball.iErrorKind == BALL_ERROR_WILD_PITCH) {
        const float fSpeed = Ball_Draw(WILD_PITCH_SLOWEST_FPS, WILD_PITCH_FASTEST_FPS);
        return Ball_MakeVelocity(Ball_Draw(WILD_PITCH_HEADINGS.fFrom, WILD_PITCH_HEADINGS.fTo), fSpeed, fRise);
    }
    // The strike count has already been raised for this pitch, so a third strike that gets loose
    // draws from its own range of speeds.
    const float fSpeed = g_pGame->iStrikes >= STRIKES_FOR_OUT
                             ? Ball_Draw(LOOSE_THIRD_STRIKE_SLOWEST_FPS, LOOSE_THIRD_STRIKE_FASTEST_FPS)
                             : Ball_Draw(PASSED_BALL_SLOWEST_FPS, PASSED_BALL_FASTEST_FPS);
    // A ball slower than the dribbler limit may roll any way, and a faster one keeps to the
    // backstop side. Wild pitches have returned above and do not come under this rule.
    const Headings& headings = fSpeed < LOOSE_PITCH_DRIBBLER_FPS ? DRIBBLER_HEADINGS : PASSED_BALL_HEADINGS;
    const float fHeading = Ball_Draw(headings.fFrom, headings.fTo);
    return Ball_MakeVelocity(fHeading, fSpeed, fRise);
}

} // namespace

bool Ball_MayStillCheckSwing()
{
    const SwingState& swing = g_batter.swing;
    // The limit itself still counts as in time. A swing begun 0.2 s ago can be held back, one
    // begun 0.3 s ago cannot.
    return swing.bStarted && !swing.bChecked && g_time.fNow - swing.fStartTime <= CHECK_SWING_SECONDS;
}

void Ball_EndPitch(bool bDeferred)
{
    Moments_Raise({.iKind = MOMENT_PITCH_ENDS});
    if (!bDeferred) {
        g_ball.bVisible = false;
        g_ball.iUmpireCall = PB_CallTakenPitch();
        const SwingState& swing = g_batter.swing;
        // Only a ball is worth waiting for, since a strike stands whether or not he holds back.
        // Returning here leaves the phase, the holder and bPitchOver untouched and nothing
        // counted. A call with bDeferred true skips this block and finishes with the stored
        // umpire's call.
        if (g_ball.iUmpireCall == RESULT_BALL && !swing.bBunt && !swing.bSwung && Ball_MayStillCheckSwing()) {
            g_ball.bCallDeferred = true;
            return;
        }
    }
    g_ball.iPhase = BALL_HELD;
    g_ball.iHolder = CATCHER;
    g_ball.bPitchOver = true;
    g_ball.bFoulTip = false;
    g_ball.bCallDeferred = false;
    Scoring_BeginPlateAppearance();

    Verdict verdict{.bSwung = JudgeSwing()};
    // The derby has no balls, strikes or outs, so it leaves before anything is recorded or
    // counted.
    if (Ball_IsMode(GAME_MODE_HOME_RUN_DERBY)) {
        g_pitch.iLandingCall = verdict.bSwung ? LANDING_SWING_AND_MISS : LANDING_NONE;
        Moments_Raise({.iKind = MOMENT_DERBY_SWING_ENDS, .iValue = g_pitch.iLandingCall});
        Game_RequestState(ATBAT_TAKE_BASE);
        NotePitchInMitt();
        return;
    }

    RecordResult(verdict);
    verdict.bBall ? CallBall(verdict) : CallStrike(verdict);
    // The catcher's chance of losing the ball is tested in the normal mode only; in the other
    // modes the pitch is settled as caught.
    if (Ball_IsMode(GAME_MODE_NORMAL) && Fielder_CheckWildPitch()) {
        SettleLoosePitch(verdict);
    } else {
        SettleCaughtPitch(verdict);
    }
}

void Ball_ChargeLoosePitch()
{
    // Zero means nothing is pending. Nothing is charged once the side is out, and clearing the
    // event after logging it keeps one loose pitch from being charged twice.
    if (g_ball.iLoosePitchEvent == 0 || g_pGame->iOuts >= OUTS_PER_HALF_INNING) {
        return;
    }
    EventLog_Add(g_ball.iLoosePitchEvent);
    g_ball.iLoosePitchEvent = 0;
}

void Ball_GetPastCatcher()
{
    // These lines undo what Ball_EndPitch has just set, when it hid the ball, gave it to the
    // catcher and marked the pitch over. Run before that, they would be overwritten and the ball
    // would stay in his mitt.
    g_ball.iPhase = BALL_ON_GROUND;
    g_ball.iHolder = ACTOR_NONE;
    g_ball.iDisplayKind = BALL_DISPLAY_IN_PLAY;
    g_ball.bVisible = true;
    g_ball.bPitchOver = false;
    g_ball.bLandingInsidePark = true;
    g_ball.fLandingHeading = 180.0f;
    g_ball.bWildThrow = true;
    // The draw reads the error kind, the strike count and the ball's last two positions, so all of
    // them must be settled by now.
    g_ball.vVelocity = DrawLoosePitchVelocity();
    Defense_ClearThrowButtons();

    Umpire_PlaceAtPlate();
    Ball_FieldTakesOver();
    Moments_Raise({.iKind = MOMENT_PITCH_RUNS_TO_BACKSTOP});
}
