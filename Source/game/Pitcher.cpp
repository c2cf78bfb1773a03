/*
 * Drives the pitcher between pitches and through the start of each play. Pitcher_ResetForPitch
 * picks wind-up or stretch and puts him on the rubber; Pitcher_Update then fidgets him through the
 * menus, brings him set, and hands control to a person's pad or to the computer's signs. Both
 * routes end in Pitcher_StartDelivery or Pitcher_StartPickoff, which begin the play and ask for
 * the post-pitch state. The stretch and signature flags in g_pitcher choose the animation at each
 * step, so they have to be settled before a pose is asked for.
 */
#include "game/Pitcher.h"

#include "base/Random.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/ball/BallSize.h"
#include "field/ball/Throws.h"
#include "field/fielders/ThrowDecision.h"
#include "field/runners/Runner.h"
#include "game/EventLog.h"
#include "game/GameClock.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/GameTime.h"
#include "game/Manager.h"
#include "game/NetworkPlay.h"
#include "game/PitchBat.h"
#include "game/PlayMoments.h"
#include "game/Scoring.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

#include <algorithm>

PitcherControl g_pitcher;

namespace {

struct PitcherStyle {
    const char* pszName;
    DeliveryStyle iDelivery;
};

// Indexed by a player's iDelivery. The first four rows stand in DeliveryStyle order; the signature
// rows after them borrow one of those four for the arm slot.
constexpr PitcherStyle PITCHER_STYLES[NUM_PITCHER_STYLES] = {
    {"Overhand", DELIVERY_OVERHAND},
    {"Three Quarters", DELIVERY_THREE_QUARTERS},
    {"Sidearm", DELIVERY_SIDEARM},
    {"Submariner", DELIVERY_SUBMARINER},
    {"High Kick", DELIVERY_OVERHAND},
    {"Corkscrew", DELIVERY_OVERHAND},
    {"Drop and Drive", DELIVERY_THREE_QUARTERS},
    {"Slingshot", DELIVERY_SIDEARM},
    {"Hesitation", DELIVERY_THREE_QUARTERS},
    {"Windmill", DELIVERY_OVERHAND},
    {"Crossfire", DELIVERY_SIDEARM},
    {"Rocking Chair", DELIVERY_THREE_QUARTERS},
    {"Short Arm", DELIVERY_THREE_QUARTERS},
    {"Skyscraper", DELIVERY_OVERHAND},
    {"Knuckle Scraper", DELIVERY_SUBMARINER},
};

/// Where the ball leaves the hand, by DeliveryStyle: feet to his throwing side, and above the field.
struct ArmSlot {
    float fSide;
    float fHeight;
};
// Rows must keep the order of DeliveryStyle, which indexes them unchecked.
constexpr ArmSlot ARM_SLOTS[] = {{1.0f, 6.3f}, {1.8f, 5.8f}, {2.8f, 4.3f}, {2.4f, 2.6f}};
constexpr float STRIDE_FT = 5.0f;
constexpr float HEADING_TO_PLATE = 225.0f;
constexpr float HEADING_TO_THIRD_BASE_SIDE = 135.0f;

/// How long he holds the set position before the computer lets go, counted from the start of the state.
constexpr float WINDUP_SET_SECONDS = 0.7f;
constexpr float STRETCH_SET_SECONDS = 1.5f;
constexpr int SHORTEST_FIDGET_WAIT_MS = 1500;
constexpr int FIDGET_WAIT_SPREAD_MS = 12000;

/// One pose in its four forms.
struct Pose {
    int iWindup;
    int iStretch;
    SignaturePitcherTask iSignatureWindup;
    SignaturePitcherTask iSignatureStretch;
};
constexpr Pose TAKE_RUBBER = {TASK_TAKE_RUBBER_WINDUP, TASK_TAKE_RUBBER_STRETCH, SIGNATURE_TAKE_RUBBER_WINDUP,
                              SIGNATURE_TAKE_RUBBER_STRETCH};
constexpr Pose LOOK_IN = {TASK_LOOK_IN_WINDUP, TASK_LOOK_IN_STRETCH, SIGNATURE_LOOK_IN_WINDUP,
                          SIGNATURE_LOOK_IN_STRETCH};
constexpr Pose SHAKE_OFF = {TASK_SHAKE_OFF_WINDUP, TASK_SHAKE_OFF_STRETCH, SIGNATURE_SHAKE_OFF_WINDUP,
                            SIGNATURE_SHAKE_OFF_STRETCH};
constexpr Pose COME_SET = {TASK_SET_WINDUP, TASK_COME_SET, SIGNATURE_SET_WINDUP, SIGNATURE_COME_SET};

// The signature test comes first, so a signature pitcher never shows the ordinary tasks of a pose.
int TaskOf(const Pose& pose)
{
    if (g_pitcher.bSignature) {
        return Task_SignaturePitcher(g_pitcher.iSignature,
                                     g_pitcher.bStretch ? pose.iSignatureStretch : pose.iSignatureWindup);
    }
    return g_pitcher.bStretch ? pose.iStretch : pose.iWindup;
}

int CurrentDelivery()
{
    const PlayerRecord* pPitcher = Actor_Get(PITCHER).pPlayer;
    return pPitcher ? Pitcher_GetDeliveryStyle(pPitcher->iDelivery) : DELIVERY_OVERHAND;
}

void WaitToFidget()
{
    g_pitcher.iFidgetMs = SHORTEST_FIDGET_WAIT_MS + RANDOM_Index(RANDOM_PLAY, FIDGET_WAIT_SPREAD_MS);
}

// The wait runs down whatever he is doing, but a fidget starts only from the look-in pose. If time
// runs out during another task, the count stays below zero and he fidgets on the first step that
// finds him looking in again.
void Fidget()
{
    g_pitcher.iFidgetMs -= g_time.iStepMs;
    if (g_pitcher.iFidgetMs > 0 || Actor_Get(PITCHER).iCurrentTask != TaskOf(LOOK_IN)) {
        return;
    }
    const int iFidget =
        TASK_PITCHER_FIDGET_FIRST + RANDOM_Index(RANDOM_PLAY, TASK_PITCHER_FIDGET_LAST - TASK_PITCHER_FIDGET_FIRST + 1);
    // An ordinary fidget has no separate stretch form, so the same task fills both places.
    const Pose fidget = {iFidget, iFidget, SIGNATURE_FIDGET_WINDUP, SIGNATURE_FIDGET_STRETCH};
    Actor_SetTask(PITCHER, TaskOf(RANDOM_Chance(RANDOM_PLAY, 0.3f) ? SHAKE_OFF : fidget));
    WaitToFidget();
}

void ThrowOver(int iBase, bool bBalk)
{
    g_ball.bReturnThrow = true;
    g_ball.bHeldThisPlay = true;
    g_ball.bBalk = bBalk;
    g_ball.iErrorKind = bBalk ? BALL_ERROR_BALK : BALL_ERROR_NONE;
    g_ball.iPickoffBase = iBase;
    Ball_SetDisplayScale(BALL_DISPLAY_HELD);
    Fielder_CoverPickoff(iBase);
    // The pickoff tasks must be consecutive by base: base 3 gives the first-base task plus 2.
    Actor_SetTask(PITCHER, TASK_PICKOFF_FIRST_BASE + iBase - 1);
    if (!Fielder_BallToBase(iBase, THROW_DIRECT)) {
        // Nobody is there to take a throw, so he only steps off the rubber.
        g_ball.bReturnThrow = false;
        Actor_SetTask(PITCHER, TASK_FIELDER_HOLD_BALL);
    }
}

void ActOnSigns(GameRecord* pGame)
{
    if (g_flow.iPrePitchMs > 0 ||
        Game_GetPhaseTime() < (g_pitcher.bStretch ? STRETCH_SET_SECONDS : WINDUP_SET_SECONDS)) {
        return;
    }
    const int iCall = Manager_GetDefensiveCall();
    // Calls from DEFENSE_PICKOFF_FIRST upward map to bases 1, 2, 3. If the pickoff is refused
    // because the base is empty or out of range, he pitches instead, so a sign never leaves him
    // standing.
    if (iCall < DEFENSE_PICKOFF_FIRST || !Pitcher_StartPickoff(pGame, iCall - DEFENSE_PICKOFF_FIRST + 1)) {
        Pitcher_StartDelivery(pGame);
    }
}

} // namespace

void Pitcher_InitForGame()
{
    // Everything but the preview setting returns to its default, the signature included, so
    // Pitcher_RecognizeSignature has to run after this. A network game turns the preview off, and
    // it stays off for later games until set again.
    g_pitcher = {.bPitchPreview = g_pitcher.bPitchPreview && !g_pGame->bNetwork};
}

void Pitcher_ResetForPitch(const GameRecord* pGame)
{
    const PlayerRecord* pPitcher = pGame->pFielding->pPitcher;
    // Must be set before TaskOf below, which reads it to choose the stance.
    g_pitcher.bStretch = pGame->nRunners > 0 || pPitcher->bAlwaysStretch;
    g_pitcher.iPickoffBase = -1;
    g_pitcher.iPickoffRunner = -1;
    g_pitcher.iChosenIntent = -1;
    g_pitcher.iTappedArrow = PAD_DIR_NONE;
    Actor_Get(PITCHER).bQueued = false;
    Actor_SetTask(PITCHER, TaskOf(TAKE_RUBBER));
    WaitToFidget();
}

void Pitcher_Update(GameRecord* pGame)
{
    const GameStateBlock& state = pGame->state;
    if (state.iState == ATBAT_MENUS) {
        Fidget();
    } else if (state.iState == ATBAT_PRE_PITCH && state.bEntered) {
        Actor_SetTask(PITCHER, TaskOf(COME_SET));
    }

    // Once a change of state is pending, input is ignored, so one play cannot be started on top of
    // another.
    if (state.iNextState != state.iState) {
        return;
    }
    if (Side_PersonPitches(*pGame->pFielding)) {
        Pitcher_ReadControls(pGame);
    } else if (state.iState == ATBAT_PRE_PITCH) {
        ActOnSigns(pGame);
    }
}

void Pitcher_StartDelivery(GameRecord* pGame)
{
    Game_BeginPlay(pGame);
    const int iDelivery = CurrentDelivery();
    // The wind-up and stretch tasks must each follow DeliveryStyle order: a sidearmer, style 2,
    // gets the first task plus 2. A signature pitcher has one task for each form.
    Actor_SetTask(PITCHER, TaskOf({TASK_WINDUP_FIRST + iDelivery, TASK_STRETCH_PITCH_FIRST + iDelivery,
                                   SIGNATURE_WINDUP, SIGNATURE_STRETCH_PITCH}));
    // The release delay follows the same stretch flag as the motion above, so the ball leaves in
    // time with the arm.
    PB_StartPitch(pGame, g_time.fNow + (g_pitcher.bStretch ? STRETCH_PITCH_RELEASE_SECONDS : WINDUP_RELEASE_SECONDS));
    Pitcher_CountPitch(pGame);
    Moments_Raise({.iKind = MOMENT_PITCH_COUNTED});
    Game_MoveOn(SYNCH_PITCHINIT, ATBAT_POST_PITCH);
}

void Pitcher_CountPitch(GameRecord* pGame)
{
    // Other modes skip the books and the manager's count, but the clock still moves.
    if (pGame->iMode == GAME_MODE_NORMAL) {
        Scoring_OnPitch();
        Manager_OnPitchThrown(pGame);
    }
    Clock_Advance(CLOCK_PITCH);
}

bool Pitcher_StartPickoff(GameRecord* pGame, int iBase)
{
    // The range test guards the runner lookup. A refusal changes nothing, so the caller may still
    // deliver the pitch.
    if (iBase < 1 || iBase > 3 || !Runner_Get(iBase).bActive) {
        return false;
    }
    Game_BeginPlay(pGame);
    EventLog_Add(EVENT_PICKOFF_THROW, iBase);
    Clock_Advance(CLOCK_PICKOFF);
    ++g_runners.aiPickoffCounts[iBase];
    g_pitcher.iPickoffBase = iBase;
    g_pitcher.iPickoffRunner = iBase;
    g_pitcher.fThrowStartTime = g_time.fNow;
    g_pitch.iPlayResult = RESULT_LIVE_AFTER_PITCH;

    // Drawn before the throw because the ball's flags and the announced moment both carry it;
    // 0.019 is about one throw in 53.
    const bool bBalk = RANDOM_Chance(RANDOM_PLAY, PITCHER_BALK_CHANCE);
    ThrowOver(iBase, bBalk);
    Moments_Raise({.iKind = MOMENT_PICKOFF_THROWN, .iBase = iBase, .bFlag = bBalk});
    Game_RequestState(ATBAT_POST_PITCH);
    if (pGame->bNetwork) {
        Game_Network().planMasterForFielding();
    }
    return true;
}

Vector3 Pitcher_GetReleasePoint()
{
    const ActorRecord& pitcher = Actor_Get(PITCHER);
    const ArmSlot& slot = ARM_SLOTS[CurrentDelivery()];
    // A right-hander's arm is on the third-base side, and a left-hander's offset is negated: a
    // left-handed sidearmer lets go 2.8 feet toward first base, 4.3 feet up.
    const float fTowardThird = pitcher.keys.bLeftHanded ? -slot.fSide : slot.fSide;
    const Vector3 vHand = pitcher.vPosition + MATH_HeadingVector(HEADING_TO_PLATE) * STRIDE_FT +
                          MATH_HeadingVector(HEADING_TO_THIRD_BASE_SIDE) * fTowardThird;
    // The height comes from the arm slot alone; the pitcher's own height in vPosition is dropped.
    return {vHand.x, slot.fHeight, vHand.z};
}

void Pitcher_RecognizeSignature(const PlayerRecord* pPlayer)
{
    const int iStyle = pPlayer ? pPlayer->iDelivery : 0;
    g_pitcher.bSignature = iStyle >= FIRST_SIGNATURE_DELIVERY && iStyle < NUM_PITCHER_STYLES;
    // Counts from 1, with 0 for none: style 6 becomes signature 3. A null player counts as style
    // 0, which is not a signature.
    g_pitcher.iSignature = g_pitcher.bSignature ? iStyle - FIRST_SIGNATURE_DELIVERY + 1 : 0;
}

int Pitcher_GetDeliveryStyle(int iStyle)
{
    // A number outside the table falls back to overhand, which keeps the result a valid index for
    // ARM_SLOTS. Style 14, for example, gives the submariner's slot.
    return iStyle >= 0 && iStyle < NUM_PITCHER_STYLES ? PITCHER_STYLES[iStyle].iDelivery : DELIVERY_OVERHAND;
}

const char* Pitcher_GetStyleName(int iStyle)
{
    return iStyle >= 0 && iStyle < NUM_PITCHER_STYLES ? PITCHER_STYLES[iStyle].pszName : "";
}
