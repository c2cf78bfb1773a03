/*
 * Runs the man at the plate from his walk-up to the end of his swing, sharing one g_batter with
 * the pitch code. Batter_StepIn and Batter_ResetForPitch call up the batter, clear the last swing
 * and place him; Batter_Update then advances him each step according to the at-bat state. While a
 * pitch is coming, a person's controls or BatForComputer start, check or bunt through the same
 * functions. The marks they leave in SwingState tell whether he took, held back or offered.
 */
#include "game/Batter.h"

#include "base/Random.h"
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/GameTime.h"
#include "game/Manager.h"
#include "game/Matchup.h"
#include "game/PitchBat.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

#include <algorithm>

BatterControl g_batter;

namespace {

struct BattingStyle {
    const char* pszName;
    BattingStance iStance;
};

// Indexed by a player's iStance. The first five rows follow BattingStance, and the signature rows
// start at FIRST_SIGNATURE_STANCE, so a row moved across that boundary changes which tasks a
// batter uses.
constexpr BattingStyle BATTING_STYLES[NUM_BATTING_STYLES] = {
    {"Normal", STANCE_NORMAL},
    {"Open", STANCE_OPEN},
    {"Crouched", STANCE_CROUCHED},
    {"Wide", STANCE_WIDE},
    {"Closed", STANCE_CLOSED},
    {"Upright", STANCE_NORMAL},
    {"Bat Waggle", STANCE_NORMAL},
    {"Leg Kick", STANCE_OPEN},
    {"Deep Crouch", STANCE_CROUCHED},
    {"Flat Bat", STANCE_NORMAL},
    {"High Hands", STANCE_CLOSED},
    {"Toe Tap", STANCE_OPEN},
    {"Wide Open", STANCE_OPEN},
    {"Choked Up", STANCE_CROUCHED},
    {"Rocker", STANCE_WIDE},
    {"Statue", STANCE_NORMAL},
    {"Coiled", STANCE_CLOSED},
    {"Windmill", STANCE_NORMAL},
    {"Low Hands", STANCE_WIDE},
    {"Peekaboo", STANCE_CLOSED},
    {"Flamingo", STANCE_NORMAL},
    {"Sit Down", STANCE_WIDE},
    {"Elbow Flap", STANCE_NORMAL},
    {"Shoulder Rest", STANCE_OPEN},
    {"Pigeon Toed", STANCE_CROUCHED},
    {"Bat Pointer", STANCE_CLOSED},
    {"Plate Crowder", STANCE_CROUCHED},
    {"Slapper", STANCE_OPEN},
};

constexpr float BOX_FROM_PLATE_FT = 3.0f;
constexpr float RIGHTY_BOX_HEADING = 135.0f; ///< From the plate; he faces the other way.
constexpr float LEFTY_BOX_HEADING = 315.0f;
constexpr float WALK_UP_FT = 18.0f;
constexpr float WALK_UP_SHOWN_CHANCE = 0.5f;
constexpr float LONGEST_WALK_UP_SECONDS = 5.0f;

/// A swing can be held back until the bat starts to come round.
constexpr float SWING_COMMITTED_SECONDS = 0.1f;
// Only a swing the computer means to check is stopped at this point; such a swing is never marked
// as swung in Batter_Update.
constexpr float COMPUTER_CHECKS_AFTER_SECONDS = 0.06f;
constexpr float SWING_HEIGHT_STEP_FT = ZONE_HEIGHT_FT / 3.0f;

constexpr int SHORTEST_FIDGET_WAIT_MS = 1000;
constexpr int FIDGET_WAIT_SPREAD_MS = 9000;

float BoxHeading()
{
    return g_batter.bBatsLeft ? LEFTY_BOX_HEADING : RIGHTY_BOX_HEADING;
}

Vector3 BoxPoint()
{
    return MATH_HeadingVector(BoxHeading()) * BOX_FROM_PLATE_FT;
}

// The plain and alternative stances are runs of tasks in BattingStance order. A wide stance (3) in
// set 1 gives TASK_ALT_STANCE_FIRST + STANCE_TYPE_COUNT + 3.
int StanceTask()
{
    if (g_batter.bSignature) {
        return Task_SignatureBatter(g_batter.iSignature, SIGNATURE_STANCE);
    }
    return g_batter.iStance + (g_batter.iStanceSet < 0
                                   ? TASK_STANCE_FIRST
                                   : TASK_ALT_STANCE_FIRST + STANCE_TYPE_COUNT * g_batter.iStanceSet);
}

void PlaceInBox(PlayerRecord* pPlayer)
{
    // Must come before StanceTask, which reads the stance and signature noted here. BoxPoint and
    // BoxHeading need bBatsLeft, already set by CallBatter.
    Batter_RecognizeSignature(pPlayer);
    Actor_Place(BATTER, pPlayer, BoxPoint(), BoxHeading() + 180.0f, StanceTask());
    Actor_SetModelKind(BATTER, MODEL_BATTER);
    Actor_Get(BATTER).turn.bActive = false;
}

/// Finds out who is up; null when pitching practice does without a batter.
PlayerRecord* CallBatter(const GameRecord* pGame)
{
    const bool bBoxEmpty = pGame->iMode == GAME_MODE_PITCHING_PRACTICE && !pGame->pitchingPractice.bUseBatter;
    PlayerRecord* pPlayer = bBoxEmpty ? nullptr : pGame->pBatting->Batter();
    // Clears the guessed pitch and the computer's swing time as well, so both have to be set after
    // this call to count for the coming pitch.
    g_batter.swing = {};
    g_batter.bInBox = pPlayer != nullptr;
    // The side he bats from depends on the current pitcher, so a pitching change must be settled
    // before the batter is called.
    g_batter.bBatsLeft = pPlayer && PB_BatsLeft(*pPlayer, *pGame->pFielding->pPitcher);
    Actor_Get(BATTER).bActive = false;
    return pPlayer;
}

void WatchWalkUp(const GameRecord* pGame)
{
    g_batter.bWalkUpPending = false;
    // A walk-up that isn't shown counts as arrived at once, so he goes straight to stepping in.
    // One that is shown ends within half a foot of the box, or at the time limit, because
    // PreAtBat_Update waits for bWalkUpDone.
    const bool bArrived = !g_batter.bWalkUpShown || MATH_GroundDistance(Actor_Get(BATTER).vPosition, BoxPoint()) < 0.5f;
    if (bArrived || Game_GetPhaseTime() > LONGEST_WALK_UP_SECONDS) {
        PlaceInBox(pGame->pBatting->Batter());
        // The step-in or fidget replaces the stance task that PlaceInBox has just given him.
        if (g_batter.bSignature) {
            Actor_SetTask(BATTER, Task_SignatureBatter(g_batter.iSignature, SIGNATURE_STEP_IN));
        } else {
            Actor_SetTask(BATTER,
                          TASK_BATTER_FIDGET_FIRST +
                              RANDOM_Index(RANDOM_PLAY, TASK_BATTER_FIDGET_LAST - TASK_BATTER_FIDGET_FIRST + 1));
        }
        g_batter.bWalkUpDone = true;
    }
}

void WaitToFidget()
{
    // Gives 1000 to 9999 ms.
    g_batter.iFidgetMs = SHORTEST_FIDGET_WAIT_MS + RANDOM_Index(RANDOM_PLAY, FIDGET_WAIT_SPREAD_MS);
}

void Fidget()
{
    // Counts down only in ATBAT_MENUS, since Batter_Update calls this in no other state.
    g_batter.iFidgetMs -= g_time.iStepMs;
    if (g_batter.iFidgetMs > 0) {
        return;
    }
    // Drawn even for a signature batter, who doesn't use it, so the random sequence advances
    // equally for both kinds.
    const int iRoutine =
        TASK_BOX_ROUTINE_FIRST + RANDOM_Index(RANDOM_PLAY, TASK_BOX_ROUTINE_LAST - TASK_BOX_ROUTINE_FIRST + 1);
    Actor_SetTask(BATTER,
                  g_batter.bSignature ? Task_SignatureBatter(g_batter.iSignature, SIGNATURE_BOX_ROUTINE) : iRoutine);
    WaitToFidget();
}

/// 0 to 2: which third of a span a place lies in.
int ThirdOf(float fPlace, float fFrom, float fLength)
{
    // With fFrom 1.5 and fLength 2, a place of 2.5 gives 1.5, cut to 1. Places outside the span go
    // to the nearest end third.
    return std::clamp(static_cast<int>(3.0f * (fPlace - fFrom) / fLength), 0, 2);
}

/// He meets the ball at its own height, and misses it at any.
int ChooseSwingHeight()
{
    const int iHeight = ThirdOf(g_pitch.plan.fTargetY, g_pitch.fZoneBottom, ZONE_HEIGHT_FT);
    // A miss moves the height by -1, 0 or 1 before clamping: for a low pitch the draws give 0, 0
    // and 1, so it is never swung at high.
    return g_batter.swing.bComputerContact ? iHeight : std::clamp(iHeight + RANDOM_Index(RANDOM_PLAY, 3) - 1, 0, 2);
}

void BatForComputer(const GameRecord* pGame)
{
    SwingState& swing = g_batter.swing;
    const int iCall = Manager_GetBatterCall();
    // A butcher boy squares like a bunter, but isn't a bunt call, so at his swing time he goes on
    // to swing away.
    if (pGame->state.bEntered && (Batter_IsBuntCall(iCall) || iCall == BATTER_CALL_BUTCHER_BOY)) {
        Batter_SquareToBunt();
    }
    if (swing.bStarted && swing.bComputerChecks && g_time.fNow >= swing.fStartTime + COMPUTER_CHECKS_AFTER_SECONDS) {
        Batter_CheckSwing();
    }
    if (swing.fComputerSwingTime == NO_SWING || g_time.fNow < swing.fComputerSwingTime) {
        return;
    }

    // Cleared so that the decision is carried out once per pitch.
    swing.fComputerSwingTime = NO_SWING;
    if (Batter_IsBuntCall(iCall) && swing.bComputerSwings) {
        // A bunter has no swing to start: staying squared at this moment is his offer, and he no
        // longer counts as taking.
        swing.bSwung = true;
        swing.bTook = false;
    } else if (swing.bComputerSwings || swing.bComputerChecks) {
        // A batter who will check starts a real swing too; the test above stops it on a later
        // step.
        Batter_StartSwing(ChooseSwingHeight());
    } else if (swing.bBunt) {
        // He squared but won't offer, so he pulls the bat back and the pitch stays taken.
        swing.bBunt = false;
        Batter_ReturnToStance(0.0f);
    }
}

} // namespace

void Batter_InitForGame()
{
    g_batter = {};
}

void Batter_StepIn(GameRecord* pGame, bool bNewBatter)
{
    PlayerRecord* pPlayer = CallBatter(pGame);
    g_batter.bWalkUpPending =
        pPlayer && bNewBatter && pGame->settings.bBatterWalkUp && pGame->iMode == GAME_MODE_NORMAL;
    // A walk-up not chosen for showing is still pending, so WatchWalkUp plays the step-in either
    // way.
    g_batter.bWalkUpShown = g_batter.bWalkUpPending && RANDOM_Chance(RANDOM_PLAY, WALK_UP_SHOWN_CHANCE);
    g_batter.bWalkUpDone = !g_batter.bWalkUpPending;
    if (!pPlayer) {
        return;
    }

    // Done even when he will walk up, because it also notes his stance and signature; the placing
    // below then moves him 18 feet from the box.
    PlaceInBox(pPlayer);
    if (g_batter.bWalkUpShown) {
        const Vector3 vBox = BoxPoint();
        const bool bFromThirdBaseSide = g_flow.bStadiumSide == (pGame->iSideAtBat == SIDE_VISITORS);
        const Vector3 vStart = vBox + MATH_HeadingVector(bFromThirdBaseSide ? 160.0f : 290.0f) * WALK_UP_FT;
        Actor_Place(BATTER, pPlayer, vStart, 0.0f, TASK_BATTER_IDLE);
        Actor_StartTaskToPoint(BATTER, TASK_WALK, vBox.x, vBox.z, MOVE_FACE_HOME);
    }
}

void Batter_ResetForPitch(GameRecord* pGame)
{
    // Ends a walk-up that was skipped, so he is in the box for the pitch wherever he had got to.
    g_batter.bWalkUpPending = false;
    g_batter.bWalkUpDone = true;
    if (PlayerRecord* pPlayer = CallBatter(pGame)) {
        PlaceInBox(pPlayer);
        WaitToFidget();
    }
}

void Batter_Update(GameRecord* pGame)
{
    if (!g_batter.bInBox) {
        return;
    }
    const GameStateBlock& state = pGame->state;
    SwingState& swing = g_batter.swing;
    const bool bPitchComing = state.iState == ATBAT_POST_PITCH && g_ball.iPhase == BALL_PITCH;
    if (state.iState == ATBAT_PRE_AT_BAT && !g_batter.bWalkUpDone && !state.bEntered) {
        WatchWalkUp(pGame);
    } else if (state.iState == ATBAT_MENUS) {
        Fidget();
    } else if (state.iState == ATBAT_PRE_PITCH && state.bEntered) {
        Batter_ReturnToStance(0.0f);
    } else if (bPitchComing && state.bEntered) {
        // He is taking until a swing or bunt clears this. It is set before the controls are read,
        // so an offer on the very first step isn't overwritten.
        swing.bTook = true;
    }

    if (Side_PersonBats(*pGame->pBatting)) {
        Batter_ReadControls(pGame);
    } else if (bPitchComing) {
        BatForComputer(pGame);
    }
    // Tested after the controls, so a check in the step that reaches the limit still holds the
    // swing back.
    if (swing.bStarted && !swing.bChecked && !swing.bComputerChecks &&
        g_time.fNow >= swing.fStartTime + SWING_COMMITTED_SECONDS) {
        swing.bSwung = true;
    }
}

void Batter_StartSwing(int iHeight)
{
    SwingState& swing = g_batter.swing;
    // One swing per pitch: bStarted stays set, even after a check, until the swing is cleared.
    if (swing.bStarted) {
        return;
    }
    swing.bStarted = true;
    swing.bTook = false;
    swing.bBunt = false;
    swing.fStartTime = g_time.fNow;
    swing.iHeight = std::clamp<int>(iHeight, SWING_LOW, SWING_HIGH);
    // The middle of the chosen third: a level swing is 1.5 steps above the bottom of the zone.
    swing.fBatHeight = g_pitch.fZoneBottom + SWING_HEIGHT_STEP_FT * (static_cast<float>(swing.iHeight) + 0.5f);
    // More than half a step above the ball. For a level swing, that means a ball less than one
    // step above the bottom of the zone.
    swing.bSwungOver = swing.fBatHeight > g_pitch.plan.fTargetY + SWING_HEIGHT_STEP_FT / 2.0f;

    // Mirrored for a right-handed batter, so a given third lies on the same side relative to
    // either batter.
    const float fOutside = g_batter.bBatsLeft ? g_pitch.plan.fTargetX : -g_pitch.plan.fTargetX;
    // A home run takes precedence over two strikes; otherwise two strikes give the lowest effort.
    const int iEffort = g_pitch.hit.iResult == RESULT_HOME_RUN ? 2 : g_pGame->iStrikes == 2 ? 0 : 1;
    Actor_SetTask(
        BATTER, Task_Swing(iEffort, swing.iHeight, ThirdOf(fOutside, -ZONE_HALF_WIDTH_FT, 2.0f * ZONE_HALF_WIDTH_FT)));
}

void Batter_CheckSwing()
{
    SwingState& swing = g_batter.swing;
    // Since a swing can be checked only once, the ruling below is asked for once and can't change.
    if (!swing.bStarted || swing.bChecked || swing.bSwung) {
        return;
    }
    swing.bChecked = true;
    const CheckedSwingRuling ruling = PB_RuleCheckedSwing();
    swing.bAppeal = ruling.bAppealed;
    swing.bRuledSwing = ruling.bWentRound;

    // The swing runs backward into the stance.
    ActorRecord& batter = Actor_Get(BATTER);
    // If the swing task isn't current yet there is nothing to run backward, so the stance is
    // requested directly.
    if (Task_IsSwing(batter.iCurrentTask)) {
        batter.bReversed = true;
    } else {
        Batter_ReturnToStance(0.0f);
    }
}

void Batter_SquareToBunt()
{
    // The controls call this on every step the button is held; the bBunt test keeps the task from
    // restarting each time.
    if (!g_batter.swing.bStarted && !g_batter.swing.bBunt) {
        g_batter.swing.bBunt = true;
        Actor_SetTask(BATTER, TASK_SQUARE_TO_BUNT_FIRST + g_batter.iStance);
    }
}

bool Batter_IsBuntCall(int iCall)
{
    return iCall == BATTER_CALL_SACRIFICE || iCall == BATTER_CALL_SQUEEZE || iCall == BATTER_CALL_BUNT_FOR_HIT;
}

void Batter_ResetCheckSwing()
{
    g_batter.swing.bAppeal = false;
    g_batter.swing.bRuledSwing = false;
}

bool Batter_GetCheckSwingAppeal()
{
    return g_batter.swing.bAppeal;
}

bool Batter_GetCheckSwingRuling()
{
    return g_batter.swing.bRuledSwing;
}

// A style outside the table becomes "Normal". Style 5 is signature 1 and style 27 is signature 23.
// The stance set comes from the id, so it stays the same from game to game: id 9 gives -1, 7 gives
// 0 and 8 gives 1.
void Batter_RecognizeSignature(const PlayerRecord* pPlayer)
{
    const int iStyle = pPlayer && pPlayer->iStance < NUM_BATTING_STYLES ? std::max<int>(pPlayer->iStance, 0) : 0;
    g_batter.iStance = BATTING_STYLES[iStyle].iStance;
    g_batter.bSignature = iStyle >= FIRST_SIGNATURE_STANCE;
    g_batter.iSignature = g_batter.bSignature ? iStyle - FIRST_SIGNATURE_STANCE + 1 : 0;

    // Each man keeps to one of the three forms of his stance.
    g_batter.iStanceSet = pPlayer ? std::max<int>(pPlayer->id, 0) % 3 - 1 : -1;
}

void Batter_ReturnToStance(float fDelay)
{
    Actor_SetTask(BATTER, StanceTask(), fDelay);
}

const char* Batter_GetStanceName(int iStyle)
{
    return iStyle >= 0 && iStyle < NUM_BATTING_STYLES ? BATTING_STYLES[iStyle].pszName : "";
}
