/*
 * Runs the umpires: places them for the game, moves them as the at-bat state changes, and has them
 * signal and voice their calls. Umpire_Update drives this each step: it reacts to a newly entered
 * state, lets the base umpires track the ball, finishes a third-strike call that was waiting, and
 * returns umpires to idling when their signals have run their time. The call functions choose a
 * task and raise moments, and those for fair, foul, out and safe also schedule that return in the
 * umpire's record in g_umpires. A close play may arm an argument for the game flow to start later.
 */
#include "field/officials/Umpire.h"

#include "field/officials/Posts.h"
#include "field/officials/StagedScenes.h"
#include "field/runners/RunnerShared.h"
#include "game/Batter.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/PitchBat.h"
#include "game/PlayEventCodes.h"
#include "game/PlayMoments.h"
#include "game/PostedCalls.h"
#include "game/Scoring.h"

#include <span>

UmpireState g_umpires;

namespace {

// The order must follow the actor numbers from UMPIRE_HP upward, because GetPost subtracts
// UMPIRE_HP to find a row. The plate umpire must stay first, because BASE_UMPIRE_POSTS is this
// table without its first row.
constexpr OfficialPost UMPIRE_POSTS[UMPIRE_COUNT] = {
    {UMPIRE_HP, {-8.0f, 0.0f, -8.0f}, 45.0f, TASK_PLATE_UMPIRE_STAND},
    {UMPIRE_1B, {-2.0f, 0.0f, 115.0f}, 180.0f, TASK_UMPIRE_IDLE},
    {UMPIRE_2B, {110.0f, 0.0f, 120.0f}, 225.0f, TASK_UMPIRE_IDLE},
    {UMPIRE_3B, {115.0f, 0.0f, -2.0f}, 270.0f, TASK_UMPIRE_IDLE},
};
constexpr std::span BASE_UMPIRE_POSTS = std::span(UMPIRE_POSTS).subspan<1>();

constexpr float LINE_START_FT = 10.0f;
constexpr float STAND_ASIDE_CHANCE = 0.1f;
constexpr int STAND_ASIDE_FIRST_INNING = 3;
constexpr float CONSIDERED_CALL_SECONDS = 0.5f;
constexpr float CLOSE_PLAY_FT = 4.0f;
constexpr float ROUTINE_FORCE_FT = 8.0f;
constexpr float SAFE_CALL_INTERVAL_SECONDS = 2.0f;
constexpr float SAFE_BANNER_SECONDS = 2.0f;

const OfficialPost& GetPost(int iActor)
{
    return UMPIRE_POSTS[iActor - UMPIRE_HP];
}

UmpireRecord& GetRecord(int iActor)
{
    return g_umpires.aRecords[iActor - UMPIRE_HP];
}

int GetUmpireOfBase(int iBase)
{
    // The remainder turns BASE_HOME into 0, so a runner coming home is judged by the plate umpire,
    // while the other bases map to their own umpires.
    return UMPIRE_HP + iBase % BASE_HOME;
}

int FindUmpireNearestBall()
{
    int iNearest = ACTOR_NONE;
    float fNearest = 0.0f;
    for (const OfficialPost& post : UMPIRE_POSTS) {
        const ActorRecord& umpire = Actor_Get(post.iActor);
        const float fDistance = MATH_GroundDistance(umpire.vBodyPosition, g_ball.vPosition);
        // Inactive umpires are passed over, and on equal distances the earlier post wins. The
        // result is ACTOR_NONE when nobody is active, as can happen outside a normal game, so
        // callers test for it.
        if (umpire.bActive && (iNearest == ACTOR_NONE || fDistance < fNearest)) {
            iNearest = post.iActor;
            fNearest = fDistance;
        }
    }
    return iNearest;
}

bool IsHolding(int iActor, int iTask)
{
    const ActorRecord& umpire = Actor_Get(iActor);
    return umpire.iCurrentTask == iTask && umpire.bHold;
}

bool Chance(float fProbability)
{
    return RANDOM_Chance(RANDOM_PLAY, fProbability);
}

void Say(int iActor, UmpireCall iCall, float fDelay)
{
    Moments_Raise({.iKind = MOMENT_UMPIRE_CALLS,
                   .iActor = iActor,
                   .vPlace = Actor_Get(iActor).vBodyPosition,
                   .iValue = iCall,
                   .fDelay = fDelay});
}

void RecoverAfter(int iActor, float fSoonest, float fLatest, UmpireRecovery iRecovery = UMPIRE_RECOVER_IDLE)
{
    UmpireRecord& record = GetRecord(iActor);
    // There is one pending recovery per umpire, so a new signal replaces the time and manner of
    // the last one.
    record.bRecoveryPending = true;
    record.fRecoveryTime = g_time.fNow + RANDOM_Range(RANDOM_PLAY, fSoonest, fLatest);
    record.iRecovery = iRecovery;
}

// ---- Each step

Vector3 ChooseSecondBaseSpot()
{
    // A man on first or second decides the spot, even when third is occupied too. Only with both
    // of them empty does a runner on third matter, and only with empty bases does the batter's
    // hand.
    if (Runner_IsBaseOccupied(BASE_FIRST) || Runner_IsBaseOccupied(BASE_SECOND)) {
        return {70.0f, 0.0f, 80.0f};
    }
    if (Runner_IsBaseOccupied(BASE_THIRD)) {
        return {130.0f, 0.0f, 73.0f};
    }
    return g_batter.bBatsLeft ? Vector3{110.0f, 0.0f, 120.0f} : Vector3{120.0f, 0.0f, 110.0f};
}

void AwaitBatter()
{
    const bool bStandAside = g_pGame->iInning >= STAND_ASIDE_FIRST_INNING && Chance(STAND_ASIDE_CHANCE);
    // The flag is written on both outcomes, so a mirrored stance from an earlier batter doesn't
    // linger. It is set only when he stands aside for a right-handed batter.
    Actor_SetLeftHanded(UMPIRE_HP, bStandAside && !g_batter.bBatsLeft);
    if (bStandAside) {
        Actor_SetTask(UMPIRE_HP, TASK_PLATE_UMPIRE_STAND_ASIDE);
    } else {
        Actor_SetTask(UMPIRE_HP, Chance(0.5f) ? TASK_PLATE_UMPIRE_STAND : TASK_PLATE_UMPIRE_LEAN);
    }
}

void AwaitSigns()
{
    // He is about to get a new stance, so a reset still waiting from the last play is dropped
    // before it can move him.
    g_umpires.fResetTime = -1.0f;
    if (IsHolding(UMPIRE_HP, TASK_PLATE_UMPIRE_STAND_ASIDE) || IsHolding(UMPIRE_HP, TASK_STRIKE_CALL_A)) {
        Actor_SetTask(UMPIRE_HP, TASK_PLATE_UMPIRE_STAND);
    } else if (Chance(0.5f)) {
        Actor_SetTask(UMPIRE_HP, TASK_PLATE_UMPIRE_LEAN);
    } else {
        Actor_SetTask(UMPIRE_HP, TASK_PLATE_UMPIRE_STAND, 1.0f);
    }
}

/// On a third strike in the dirt he waits to see the catcher hold it before he rings the batter up.
bool MightThirdStrikeBeDropped()
{
    // The batter may run when first base is empty, or, even with a man on first, once the out
    // count has reached OUTS_PER_INNING.
    const bool bBatterMayRun = !Runner_IsBaseOccupied(BASE_FIRST) || g_pGame->iOuts >= OUTS_PER_INNING;
    return g_pGame->iStrikes >= 3 && bBatterMayRun &&
           g_pitch.plan.fTargetY < g_aTuning[1 - g_pGame->iSideAtBat].fPassedBallZoneLow;
}

// Called only on the step in which a state is entered, so the random choices of stance are made
// once per state instead of flickering from step to step.
void EnterState()
{
    switch (g_pGame->state.iState) {
    case ATBAT_PRE_AT_BAT:
        Umpire_PositionBaseUmpires();
        AwaitBatter();
        break;
    case ATBAT_MENUS:
        Umpire_PositionBaseUmpires();
        AwaitSigns();
        break;
    case ATBAT_PRE_PITCH:
        // An umpire who is already leaning keeps that stance for the pitch; any other stance
        // changes to the crouch after 0.2 seconds.
        if (Actor_Get(UMPIRE_HP).iCurrentTask != TASK_PLATE_UMPIRE_LEAN) {
            Actor_SetTask(UMPIRE_HP, TASK_PLATE_UMPIRE_CROUCH, 0.2f);
        }
        break;
    case ATBAT_POST_PITCH:
        if (g_ball.iPhase == BALL_DEAD && IsHolding(UMPIRE_HP, TASK_PLATE_UMPIRE_WARN)) {
            Actor_Get(UMPIRE_HP).fHeading = GetPost(UMPIRE_HP).fHeading;
            Actor_SetTask(UMPIRE_HP, TASK_PLATE_UMPIRE_STAND, 0.2f);
        }
        break;
    case ATBAT_TAKE_BASE:
        // Watching defers the call: Umpire_Update rings the batter up once this task has reached
        // its hold.
        if (MightThirdStrikeBeDropped()) {
            Actor_SetTask(UMPIRE_HP, TASK_PLATE_UMPIRE_WATCH);
        }
        break;
    default: break;
    }
}

void FollowPlay()
{
    for (const OfficialPost& post : BASE_UMPIRE_POSTS) {
        // A finished fair signal becomes idle on this step, and he starts turning with the ball on
        // the next, since only idle umpires do so. An umpire in the middle of another signal isn't
        // turned.
        if (IsHolding(post.iActor, TASK_UMPIRE_FAIR)) {
            Actor_SetTask(post.iActor, TASK_UMPIRE_IDLE);
        } else if (Actor_Get(post.iActor).iCurrentTask == TASK_UMPIRE_IDLE) {
            Runner_FaceBall(post.iActor);
        }
    }
}

void RecoverWhenDue(const OfficialPost& post)
{
    UmpireRecord& record = GetRecord(post.iActor);
    if (!record.bRecoveryPending || g_time.fNow < record.fRecoveryTime) {
        return;
    }
    // Cleared before the task is set, so each scheduled recovery runs once.
    record.bRecoveryPending = false;
    ActorRecord& umpire = Actor_Get(post.iActor);
    float fUnwindSeconds = 0.0f;
    if (record.iRecovery == UMPIRE_RECOVER_REVERSE) {
        umpire.bReversed = true;
        umpire.bHold = false;
        // The signal plays backward from where it stands, and the idle task is delayed by that
        // same time. An animation time of 1500 milliseconds gives a delay of 1.5 seconds; without
        // it the arm would snap down.
        fUnwindSeconds = static_cast<float>(umpire.iAnimTime) / 1000.0f;
    }
    Actor_SetTask(post.iActor, post.iIdleTask, fUnwindSeconds);
}

// ---- Strikes

bool WasSwingChecked()
{
    return g_batter.swing.bStarted && g_batter.swing.bChecked;
}

int ChooseStrikeThreeCall(bool bSwung)
{
    if (bSwung) {
        return TASK_STRIKE_THREE_A;
    }
    if (WasSwingChecked()) {
        return TASK_STRIKE_THREE_HE_WENT;
    }
    // The chance of a punch-out comes from the tuning of the fielding side. This is reached only
    // for a pitch taken without a checked swing.
    if (Chance(g_aTuning[1 - g_pGame->iSideAtBat].fPunchOutPct)) {
        return TASK_STRIKE_THREE_PUNCH_OUT;
    }
    const float fChoice = RANDOM_Uniform(RANDOM_PLAY);
    // A punch-out aside, the calls split about in thirds: 0.2 gives the style drawn for this game,
    // 0.5 gives call A and 0.8 gives call B.
    if (fChoice < 0.33f) {
        return g_umpires.iStrikeThreeTask;
    }
    return fChoice < 0.66f ? TASK_STRIKE_THREE_A : TASK_STRIKE_THREE_B;
}

/// The appeal goes to the umpire who faces the batter.
void PlayOutAppeal()
{
    const bool bLefty = g_batter.bBatsLeft;
    // The delays make the appeal read as a conversation: the catcher asks at 0.2 seconds, the
    // plate umpire points at 0.8 and the base umpire answers at 1.3. All three must choose the
    // same base, so they share one test of the batter's hand.
    Actor_SetTask(CATCHER, bLefty ? TASK_CATCHER_APPEAL_THIRD_BASE : TASK_CATCHER_APPEAL_FIRST_BASE, 0.2f);
    Actor_SetTask(UMPIRE_HP, bLefty ? TASK_PLATE_UMPIRE_APPEAL_THIRD_BASE : TASK_PLATE_UMPIRE_APPEAL_FIRST_BASE, 0.8f);
    Actor_SetTask(bLefty ? UMPIRE_3B : UMPIRE_1B, TASK_UMPIRE_OUT, 1.3f);
}

// ---- Fair and foul

void SignalOnLine(int iActor, int iTask)
{
    // Following the ball may have turned him, so he is squared to his post first. Only the
    // third-base umpire mirrors the signal, as he faces the plate from the opposite line.
    Actor_Get(iActor).fHeading = GetPost(iActor).fHeading;
    Actor_SetLeftHanded(iActor, iActor == UMPIRE_3B);
    Actor_SetTask(iActor, iTask);
    RecoverAfter(iActor, 2.0f, 4.0f);
}

// ---- Out and safe

void LogOut(int iRunner, int iKind)
{
    const int iActor = BATTER + iRunner;
    // A tag raises two events: the tag itself with the man who holds the ball, then the general
    // runner-out event below. A caught stealing raises only the second, and a fly out raises none
    // here.
    if (iKind == OUT_TAG) {
        Moments_Raise({.iKind = MOMENT_PLAY_EVENT_BY_ACTORS,
                       .iActor = iActor,
                       .iValue = PLAY_EVENT_TAG_OUT,
                       .iSecondValue = g_ball.iHolder});
    }
    if (iKind == OUT_TAG || iKind == OUT_CAUGHT_STEALING) {
        Moments_Raise({.iKind = MOMENT_PLAY_EVENT_BY_ACTORS,
                       .iActor = iActor,
                       .iValue = PLAY_EVENT_RUNNER_OUT,
                       .iSecondValue = ACTOR_NONE});
    } else if (iKind == OUT_FORCE) {
        Moments_Raise({.iKind = MOMENT_PLAY_EVENT_BY_ACTORS,
                       .iActor = iActor,
                       .iValue = PLAY_EVENT_FORCE_OUT,
                       .iSecondValue = g_ball.iHolder});
    } else if (iKind == OUT_STRIKEOUT) {
        Moments_Raise({.iKind = MOMENT_PLAY_EVENT_BY_ACTORS,
                       .iActor = BATTER,
                       .iValue = PLAY_EVENT_STRIKEOUT,
                       .iSecondValue = ACTOR_NONE});
    }
}

int ChooseOutSignal(int iUmpire, int iKind, float fShortBy)
{
    // A fly, or a force won by 8 feet or more, gets the plain signal without a random draw. A
    // force by 10 feet is plain, while one by 3 feet is firm or emphatic with even odds.
    if (iKind == OUT_FLY || (iKind == OUT_FORCE && fShortBy >= ROUTINE_FORCE_FT)) {
        return TASK_UMPIRE_OUT;
    }
    const float fChoice = RANDOM_Uniform(RANDOM_PLAY);
    if (iKind == OUT_FORCE) {
        return fChoice < 0.5f ? TASK_UMPIRE_OUT_FIRM : TASK_UMPIRE_OUT_EMPHATIC;
    }
    if (iUmpire != UMPIRE_HP) {
        return fChoice < 0.4f ? TASK_UMPIRE_OUT_EMPHATIC : TASK_UMPIRE_OUT;
    }
    // The plate umpire is the more theatrical: emphatic half the time, firm 30% and plain 20%. At
    // a base, outs that aren't forces are emphatic 40% of the time and plain otherwise.
    return fChoice < 0.5f ? TASK_UMPIRE_OUT_EMPHATIC : fChoice < 0.8f ? TASK_UMPIRE_OUT_FIRM : TASK_UMPIRE_OUT;
}

void SignalOut(int iUmpire, int iKind, float fShortBy)
{
    const int iSignal = ChooseOutSignal(iUmpire, iKind, fShortBy);
    // The infield fly is announced without the half-second pause that an ordinary fly out gets. It
    // must be tested first, because it is a fly out too.
    if (iKind == OUT_FLY && g_ball.bInfieldFly) {
        Say(iUmpire, CALL_INFIELD_FLY, 0.0f);
    } else if (iKind == OUT_FLY) {
        Say(iUmpire, CALL_OUT_ON_FLY, CONSIDERED_CALL_SECONDS);
    } else if (iSignal == TASK_UMPIRE_OUT) {
        Say(iUmpire, CALL_OUT, CONSIDERED_CALL_SECONDS);
    } else {
        Say(iUmpire, CALL_OUT_EMPHATIC, 0.0f);
    }
    Actor_SetTask(iUmpire, iSignal, iSignal == TASK_UMPIRE_OUT_EMPHATIC ? 0.0f : CONSIDERED_CALL_SECONDS);
    RecoverAfter(iUmpire, 1.5f, 2.5f);
}

/// `fSafeBy` is the seconds since the runner touched the base.
int ChooseSafeSignal(float fSafeBy, float fBallDistance)
{
    if (fSafeBy < 0.0f) {
        return Chance(0.3f) ? TASK_UMPIRE_SAFE_FIRM : TASK_UMPIRE_SAFE_EMPHATIC;
    }
    if (fSafeBy > 0.0f) {
        // Between 0.25 and 1.25 seconds, the longer he has been on the base, the likelier the
        // plain signal: at 0.5 seconds the chance is 25%, at 1.0 it is 75%. Outside that span it
        // is certain.
        const bool bRoutine = fSafeBy <= 0.25f || fSafeBy >= 1.25f || Chance(fSafeBy - 0.25f);
        return bRoutine ? TASK_UMPIRE_SAFE : TASK_UMPIRE_SAFE_EMPHATIC;
    }
    // Reached only when the touch falls on this very moment; the ball's distance then tells a
    // close play from an easy one.
    if (fBallDistance >= 5.0f) {
        return TASK_UMPIRE_SAFE;
    }
    return Chance(0.5f) ? TASK_UMPIRE_SAFE_FIRM : TASK_UMPIRE_SAFE_EMPHATIC;
}

void SignalSafe(int iUmpire, int iSignal)
{
    // Umpire_CallAtBase reads this time to keep the same umpire from repeating the safe call
    // within 2 seconds.
    GetRecord(iUmpire).fLastCallTime = g_time.fNow;
    if (iSignal == TASK_UMPIRE_SAFE_EMPHATIC) {
        Actor_SetTask(iUmpire, iSignal);
        Say(iUmpire, CALL_SAFE_EMPHATIC, 0.0f);
    } else {
        Actor_SetTask(iUmpire, iSignal, CONSIDERED_CALL_SECONDS);
        Say(iUmpire, CALL_SAFE, CONSIDERED_CALL_SECONDS);
    }
    RecoverAfter(iUmpire, 1.2f, 2.2f);
    Game_PostCall(BANNER_SAFE, SAFE_BANNER_SECONDS);
}

} // namespace

void Umpire_PlaceForGame(bool bPlaced)
{
    for (UmpireRecord& record : g_umpires.aRecords) {
        // Looks, weight and height are set separately and must outlive the reset, so they are
        // carried over while the remaining fields return to their defaults.
        record = {.iLooks = record.iLooks, .iWeight = record.iWeight, .iHeight = record.iHeight};
    }
    g_umpires.fResetTime = -1.0f;
    g_umpires.iStrikeThreeTask = Chance(0.5f) ? TASK_STRIKE_THREE_STYLE_A : TASK_STRIKE_THREE_STYLE_B;
    g_argument = {};

    float fFeet = LINE_START_FT;
    for (const OfficialPost& post : UMPIRE_POSTS) {
        const bool bRealGame = g_pGame->iMode == GAME_MODE_NORMAL;
        // A normal game uses all the umpires, in line or at their posts. Pitching practice keeps
        // only the plate umpire, always at his post, and other modes have none.
        if (bRealGame && !bPlaced) {
            Official_PlaceInLine(post, fFeet);
        } else if (bRealGame || (g_pGame->iMode == GAME_MODE_PITCHING_PRACTICE && post.iActor == UMPIRE_HP)) {
            Official_PlaceAtPost(post);
        } else {
            Actor_Get(post.iActor).bActive = false;
        }
        // Advances for every post, so the line stands at about 10, 13, 16 and 19 feet.
        fFeet += OFFICIAL_LINE_SPACING_FT;
    }
    // Comes after the posts are filled, because it moves the second-base umpire from his table
    // spot to the one that suits the runners and the batter.
    if (bPlaced) {
        Umpire_PositionBaseUmpires();
    }
}

void Umpire_PlaceAll()
{
    for (const OfficialPost& post : UMPIRE_POSTS) {
        Official_PlaceAtPost(post);
    }
}

void Umpire_PlaceAtPlate()
{
    // Clearing the time here makes a scheduled reset fire once, and also cancels it when the plate
    // umpire is placed for some other reason.
    g_umpires.fResetTime = -1.0f;
    Official_PlaceAtPost(GetPost(UMPIRE_HP));
}

void Umpire_PositionBaseUmpires()
{
    if (g_pGame->iMode != GAME_MODE_NORMAL) {
        return;
    }
    for (const OfficialPost& post : BASE_UMPIRE_POSTS) {
        const Vector3 vSpot = post.iActor == UMPIRE_2B ? ChooseSecondBaseSpot() : post.vSpot;
        ActorRecord& umpire = Actor_Get(post.iActor);
        umpire.vPosition = umpire.vBodyPosition = vSpot;
        // He is moved at once, so a queued move and a pending recovery are both dropped; either
        // could otherwise act on him after he has settled.
        umpire.bQueued = false;
        Actor_FaceHomePlate(post.iActor);
        Actor_SetTask(post.iActor, TASK_UMPIRE_IDLE);
        GetRecord(post.iActor).bRecoveryPending = false;
    }
}

void Umpire_WalkToSpots()
{
    if (g_pGame->iMode != GAME_MODE_NORMAL) {
        return;
    }
    for (const OfficialPost& post : UMPIRE_POSTS) {
        Official_SendToPost(post, 0.85f, 1.3f);
    }
}

void Umpire_WalkOutBaseUmpires()
{
    for (const OfficialPost& post : BASE_UMPIRE_POSTS) {
        // Each coordinate gets its own 2 to 22 feet, so they drift outward from their posts and
        // don't keep formation.
        const float fX = post.vSpot.x + RANDOM_Range(RANDOM_PLAY, 2.0f, 22.0f);
        const float fZ = post.vSpot.z + RANDOM_Range(RANDOM_PLAY, 2.0f, 22.0f);
        Actor_StartTaskToPoint(post.iActor, TASK_WALK, fX, fZ, MOVE_FACE_HOME);
    }
}

void Umpire_Update()
{
    // Entry is handled first, so the checks below see the tasks that the new state has just
    // assigned.
    if (g_pGame->state.bEntered) {
        EnterState();
    }
    if (Runner_IsState(ATBAT_POST_PITCH)) {
        FollowPlay();
    }
    // Waits for the hold because Umpire_CallStrike refuses while the watching task is still
    // moving. The strike-three task then replaces it, so this doesn't repeat.
    if (Runner_IsState(ATBAT_TAKE_BASE) && g_pGame->iStrikes >= 3 && IsHolding(UMPIRE_HP, TASK_PLATE_UMPIRE_WATCH)) {
        Umpire_CallStrike(true);
    }
    for (const OfficialPost& post : UMPIRE_POSTS) {
        RecoverWhenDue(post);
    }
    // A negative time means that no reset is scheduled.
    if (g_umpires.fResetTime >= 0.0f && g_time.fNow > g_umpires.fResetTime) {
        Umpire_PlaceAtPlate();
    }
}

void Umpire_ScheduleReset(float fSeconds)
{
    g_umpires.fResetTime = g_time.fNow + fSeconds;
}

void Umpire_CallStrike(bool bSwung)
{
    const ActorRecord& umpire = Actor_Get(UMPIRE_HP);
    // While he is still watching for a dropped third strike the call is ignored; Umpire_Update
    // makes it when the watch reaches its hold.
    if (umpire.iCurrentTask == TASK_PLATE_UMPIRE_WATCH && !umpire.bHold) {
        return;
    }
    if (g_pGame->iStrikes >= 3) {
        const int iCall = ChooseStrikeThreeCall(bSwung);
        Actor_SetTask(UMPIRE_HP, iCall);
        if (iCall == TASK_STRIKE_THREE_PUNCH_OUT) {
            Moments_Raise({.iKind = MOMENT_UMPIRE_PUNCHES_OUT});
        }
    } else if (bSwung) {
        Actor_SetTask(UMPIRE_HP, TASK_STRIKE_CALL_A);
    } else if (!WasSwingChecked() || PB_CallTakenPitch() != RESULT_BALL) {
        Actor_SetTask(UMPIRE_HP, Chance(0.33f) ? TASK_STRIKE_CALL_B : TASK_STRIKE_CALL_A);
    } else if (Batter_GetCheckSwingRuling()) {
        PlayOutAppeal();
    } else {
        Actor_SetTask(UMPIRE_HP, TASK_STRIKE_CALL_HE_WENT);
    }
}

void Umpire_SignalFairFoul()
{
    const float fHeading = MATH_Heading(g_ball.vPosition);
    // Headings start at 0 on the first-base line and reach 90 on the third-base line. So 10 or 355
    // goes to first, 80 goes to third, and 20 through 70 is too far from either line to need a
    // signal.
    const int iUmpire = fHeading < 20.0f || fHeading > 350.0f ? UMPIRE_1B : fHeading > 70.0f ? UMPIRE_3B : ACTOR_NONE;
    if (iUmpire == ACTOR_NONE || !Actor_Get(iUmpire).bActive) {
        return;
    }
    SignalOnLine(iUmpire, TASK_UMPIRE_FAIR);
    if (g_ball.vPosition.x < 1.0f || g_ball.vPosition.z < 1.0f) {
        Say(iUmpire, CALL_FOUL_ON_LINE, 0.0f);
    }
}

void Umpire_CallFoulBall()
{
    if (g_pGame->iMode != GAME_MODE_NORMAL) {
        return;
    }
    Actor_SetTask(UMPIRE_HP, TASK_PLATE_UMPIRE_FOUL);
    RecoverAfter(UMPIRE_HP, 2.0f, 3.0f);
    // The plate umpire has already signalled by now; a ball beyond the walls just gets no second
    // signal from along the line.
    if (g_ball.bBeyondWalls) {
        return;
    }
    const float fHeading = MATH_Heading(g_ball.vPosition);
    // The foul side decides who joins in: heading 340 brings the first-base umpire and 100 the
    // third-base umpire, while a ball straight back at 225 is left to the plate umpire.
    if (fHeading < 45.0f || fHeading > 315.0f) {
        SignalOnLine(UMPIRE_1B, TASK_UMPIRE_FOUL);
    } else if (fHeading > 45.0f && fHeading < 135.0f) {
        SignalOnLine(UMPIRE_3B, TASK_UMPIRE_FOUL);
    }
}

void Umpire_CallFoulNearest()
{
    if (const int iUmpire = FindUmpireNearestBall(); iUmpire != ACTOR_NONE) {
        Actor_SetTask(iUmpire, TASK_PLATE_UMPIRE_FOUL);
        // The foul signal is played backward to bring his arms down, and he then returns to his
        // own post's idle task.
        RecoverAfter(iUmpire, 1.5f, 3.0f, UMPIRE_RECOVER_REVERSE);
    }
}

void Umpire_CallPlay(int iRunner, int iKind)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    // A force is measured to the base he was forced to, and other outs to the next base. The same
    // base later picks the umpire for an argument, who may not be the one nearest the ball who
    // signals.
    const int iBase = iKind == OUT_FORCE ? runner.iForcedBase : runner.iNextBase;
    const float fShortBy = Runner_GetDistanceToBase(iRunner, iBase);
    LogOut(iRunner, iKind);
    Moments_Raise({.iKind = MOMENT_OUT_CALLED, .iActor = iRunner, .iValue = iKind});
    if (const int iUmpire = FindUmpireNearestBall(); iUmpire != ACTOR_NONE && iKind != OUT_STRIKEOUT) {
        SignalOut(iUmpire, iKind, fShortBy);
    }

    // Nobody stops to argue while runners are still on the bases.
    const bool bClose =
        (iKind == OUT_TAG || iKind == OUT_FORCE) && fShortBy < CLOSE_PLAY_FT && Runner_CountActive() == 0;
    // The roll is made for plays that aren't close too, because that is what clears a return state
    // kept from an earlier one.
    if (Umpire_RollForArgument(bClose)) {
        Umpire_ArmArgument(GetUmpireOfBase(iBase), BATTER + iRunner);
        Game_SetPostPlayDelay(POST_PLAY_SHORT);
    }
}

void Umpire_CallAtBase(int iBase, int iRunner)
{
    const int iUmpire = GetUmpireOfBase(iBase);
    const float fSafeBy = g_time.fNow - g_runners.aBaseTouches[iBase].fTime;
    const float fBallDistance = MATH_GroundDistance(g_ball.vPosition, BaseTable[iBase]);
    // No safe call is made once the side is out, or within 2 seconds of this umpire's last one.
    // The argument roll and the runner-safe event below still go ahead.
    if (g_pGame->iOuts < OUTS_PER_INNING &&
        g_time.fNow - GetRecord(iUmpire).fLastCallTime >= SAFE_CALL_INTERVAL_SECONDS) {
        SignalSafe(iUmpire, ChooseSafeSignal(fSafeBy, fBallDistance));
        Moments_Raise({.iKind = MOMENT_SAFE_CALLED, .iActor = iRunner, .iBase = iBase});
    }
    // Close means that the ball is within 4 feet of the base and the touch within a second of now.
    // A ball 3 feet away 0.4 seconds after the touch qualifies; 6 feet away doesn't.
    const bool bClose = fBallDistance < CLOSE_PLAY_FT && MATH_Abs(fSafeBy) < 1.0f;
    if (Umpire_RollForArgument(bClose) && Actor_IsFielder(g_ball.iHolder)) {
        Umpire_ArmArgument(iUmpire, g_ball.iHolder);
    }
    Moments_Raise({.iKind = MOMENT_PLAY_EVENT_BY_ACTORS,
                   .iActor = BATTER + iRunner,
                   .iValue = PLAY_EVENT_RUNNER_SAFE,
                   .iSecondValue = ACTOR_NONE});
}

// Here and in the accessors below, iUmpire is a position in the records starting from 0, not an
// actor number as in the rest of the code.
void Umpire_SetLooks(int iUmpire, int iLooks)
{
    g_umpires.aRecords[iUmpire].iLooks = iLooks;
}

void Umpire_SetWeight(int iUmpire, int iPounds)
{
    g_umpires.aRecords[iUmpire].iWeight = iPounds;
}

void Umpire_SetHeight(int iUmpire, int iInches)
{
    g_umpires.aRecords[iUmpire].iHeight = iInches;
}

int Umpire_GetLooks(int iUmpire)
{
    return g_umpires.aRecords[iUmpire].iLooks;
}

int Umpire_GetWeight(int iUmpire)
{
    return g_umpires.aRecords[iUmpire].iWeight;
}

int Umpire_GetHeight(int iUmpire)
{
    return g_umpires.aRecords[iUmpire].iHeight;
}
