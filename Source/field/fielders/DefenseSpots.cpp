// Where the fielders stand for the pitch, and how they get there.
#include "base/Random.h"
#include "base/Tuning.h"
#include "field/fielders/Defense.h"
#include "field/fielders/FielderCommon.h"
#include "field/fielders/HumanFielding.h"
#include "field/park/ParkWalls.h"
#include "game/GameTime.h"
#include "game/ManagerOrders.h"
#include "game/PlayMoments.h"
#include "game/Practice.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <bit>

namespace {

/// At the front corner of the bag, a stride from the runner on it, who leads off behind him.
constexpr Vector3 HOLDING_RUNNER_SPOT = {1.0f, 0.0f, 88.0f};
/// A stride behind third and a few steps off the line: from here he takes the force on the bag himself.
constexpr Vector3 FORCE_AT_THIRD_SPOT = {92.0f, 0.0f, 10.0f};
constexpr float FACING_CENTER_FIELD = 45.0f;
constexpr float RUBBER_END_FT = 0.7071f;
constexpr float MAX_DAWDLE_SECONDS = 1.3f;

// Each table follows the bits of its group of the alignment word. Angles are degrees from the first-base line.
constexpr float OUTFIELD_ANGLES[3][3] = {{66, 45, 24}, {70, 45, 20}, {74, 45, 16}};
constexpr float OUTFIELD_SHIFTS[] = {5.6f, 2.8f, 0.0f, -2.8f, -5.6f};
constexpr float INFIELD_ANGLES[3][4] = {
    {5.08f, 36.03f, 80.54f, 53.97f}, {5.08f, 33.03f, 80.54f, 56.97f}, {2.08f, 33.03f, 83.54f, 56.97f}};
constexpr float INFIELD_SHIFTS[] = {4.0f, 2.0f, 0.0f, -2.0f, -4.0f};

/// Which of a group's settings is chosen, counting from its lowest bit; `iNormal` when not exactly one is.
int GetSetting(std::uint32_t iGroup, std::uint32_t iNormal)
{
    const std::uint32_t iBits = Menu_GetAlignmentFlags() & iGroup;
    return std::countr_zero(std::has_single_bit(iBits) ? iBits : iNormal) - std::countr_zero(iGroup);
}

float GetOutfieldDepth(float fAngle)
{
    constexpr float CLOSE_IN_FT = 235.0f;
    constexpr float SHARE_OF_FENCE[] = {0.0f, 0.71f, 0.77f, 0.83f};
    const int iDepth = GetSetting(ALIGN_OF_DEPTH_MASK, ALIGN_OF_DEPTH_NORMAL);
    return iDepth == 0 ? CLOSE_IN_FT : SHARE_OF_FENCE[iDepth] * Stadium_GetFenceDistance(fAngle);
}

bool IsHoldingRunner()
{
    return (Menu_GetAlignmentFlags() & ALIGN_HOLD_RUNNER) && g_pGame->apRunners[0];
}

/// With men on first and second and a double play on, the computer's third baseman plays near his bag, unless the
/// infield is in for the run. A person who aligns his own side keeps his man where he put him.
bool IsForceOnAtThird()
{
    return g_pGame->apRunners[0] && g_pGame->apRunners[1] && g_pGame->iOuts < 2 && !Defense_IsInfieldIn() &&
           Side_ComputerAligns(*g_pGame->pFielding);
}

/// The spots that also depend on the runners and on the pitcher's choice.
void UpdateSpotsForPitch()
{
    Defense_ComputeInfieldSpots();
    if (IsHoldingRunner()) {
        g_defense.avSpots[FIRST_BASEMAN] = HOLDING_RUNNER_SPOT;
    }
    if (IsForceOnAtThird()) {
        g_defense.avSpots[THIRD_BASEMAN] = FORCE_AT_THIRD_SPOT;
    }
    g_defense.avSpots[PITCHER] = MOUND_CENTER + Vector3{g_defense.fRubberOffset, 0.0f, -g_defense.fRubberOffset};
    g_defense.avSpots[CATCHER] = CATCHER_SPOT;
}

/// Null when the lineup leaves the position open.
PlayerRecord* FindPlayerFor(int iFielder)
{
    const TeamBlock& team = *g_pGame->pFielding;
    if (iFielder == PITCHER) {
        return team.pPitcher;
    }
    const LineupSlot* pSlot = std::ranges::find(team.aLineup, iFielder + 1, &LineupSlot::iPosition);
    return pSlot == std::end(team.aLineup) ? nullptr : pSlot->pPlayer;
}

int ChooseIdleTask()
{
    return RANDOM_Chance(RANDOM_PLAY, 0.5f) ? TASK_FIELDER_RELAXED : TASK_FIELDER_IDLE;
}

void PlaceWhereHeStands(int iFielder, int iTask)
{
    const ActorRecord& actor = Actor_Get(iFielder);
    Actor_Place(iFielder, FindPlayerFor(iFielder), Vector3{actor.vPosition}, actor.fHeading, iTask);
}

void PlaceBatteryForHitting()
{
    Moments_Raise({.iKind = MOMENT_STEP_PLAYED});
    if (const PlayerRecord* pBatter = g_pGame->pBatting->Batter(); pBatter && pBatter->iTeam != NO_TEAM) {
        g_pGame->aTeams[SIDE_HOME].iTeam = pBatter->iTeam;
    }
    PlaceWhereHeStands(PITCHER, TASK_PITCHER_IDLE);
    Actor_Place(CATCHER, FindPlayerFor(CATCHER), CATCHER_SPOT, FACING_CENTER_FIELD, TASK_PITCHER_IDLE);
}

/// He tends to stand at the end of the rubber that is nearer the runner.
float ChooseRubberOffset()
{
    if (g_pGame->apRunners[2] && RANDOM_Uniform(RANDOM_PLAY) > 0.6f) {
        return RUBBER_END_FT;
    }
    if (g_pGame->apRunners[0] && RANDOM_Uniform(RANDOM_PLAY) > 0.6f) {
        return -RUBBER_END_FT;
    }
    return RUBBER_END_FT * static_cast<float>(RANDOM_Index(RANDOM_PLAY, 3) - 1);
}

void UpdateRubberOffset()
{
    const GameStateBlock& state = g_pGame->state;
    if (state.iPreviousState == ATBAT_SPECIAL &&
        (state.iPreviousSubstate == SPECIAL_PRE_GAME || state.iPreviousSubstate == SPECIAL_POST_HALF_INNING)) {
        g_defense.fRubberOffset = 0.0f;
    }
    const TeamBlock& team = *g_pGame->pFielding;
    if (state.iState == ATBAT_PRE_AT_BAT && g_pGame->settings.bMoveablePitcher &&
        (!team.IsHuman() || team.bAssistPitching)) {
        g_defense.fRubberOffset = ChooseRubberOffset();
    }
}

void PutOnSpot(int iFielder)
{
    ActorRecord& actor = Actor_Get(iFielder);
    actor.vPosition = actor.vBodyPosition = actor.vMoveTarget = g_defense.avSpots[iFielder];
    actor.fArrivalTime = g_time.fNow;
    actor.iStartDelayMs = 0;
    actor.bQueued = false;
    actor.turn = {};
    Actor_FaceHomePlate(iFielder);
}

/// How a fielder goes back to his spot when he is in no hurry: the first task with the given chance, else the second.
struct Gait {
    int iUsualTask;
    float fChance;
    int iOtherTask;
};

Gait GetGait(int iFielder)
{
    if (iFielder == PITCHER) {
        return {TASK_WALK, 0.5f, TASK_JOG};
    }
    if (iFielder == CATCHER) {
        return {TASK_WALK, 0.75f, TASK_JOG};
    }
    return Actor_IsOutfielder(iFielder) ? Gait{TASK_FIELDER_RUN, 0.85f, TASK_JOG}
                                        : Gait{TASK_JOG, 0.85f, TASK_FIELDER_RUN};
}

void ReturnToSpot(int iFielder, bool bImmediate)
{
    const Vector3& vSpot = g_defense.avSpots[iFielder];
    const bool bHolding = iFielder == FIRST_BASEMAN && IsHoldingRunner();
    if (bImmediate || bHolding) {
        Actor_StartTaskToPoint(iFielder, TASK_FIELDER_RUN, vSpot.x, vSpot.z,
                               bHolding ? MOVE_FACE_MOUND : MOVE_FACE_HOME);
        return;
    }
    const Gait gait = GetGait(iFielder);
    const int iTask = RANDOM_Chance(RANDOM_PLAY, gait.fChance) ? gait.iUsualTask : gait.iOtherTask;
    const float fDelay = RANDOM_Range(RANDOM_PLAY, 0.0f, MAX_DAWDLE_SECONDS);
    Actor_StartTaskToPoint(iFielder, iTask, vSpot.x, vSpot.z, MOVE_FACE_HOME, fDelay);
}

} // namespace

void Defense_ComputeInfieldSpots()
{
    const auto& afAngles = INFIELD_ANGLES[GetSetting(ALIGN_IF_DEFENSE_MASK, ALIGN_IF_DEFENSE_NORMAL)];
    const float fShift = INFIELD_SHIFTS[GetSetting(ALIGN_IF_SHIFT_MASK, ALIGN_IF_SHIFT_NORMAL)];
    const int iDepth = GetSetting(ALIGN_IF_DEPTH_MASK, ALIGN_IF_DEPTH_NORMAL);
    const bool bGuardLines = (Menu_GetAlignmentFlags() & ALIGN_IF_DEFENSE_MASK) == ALIGN_IF_DEFENSE_GUARD_LINES;
    const TuningRecord& tuning = g_aTuning[1 - g_pGame->iSideAtBat];

    for (int i = FIRST_BASEMAN; i <= SHORTSTOP; ++i) {
        const bool bOnLine = bGuardLines && (i == FIRST_BASEMAN || i == THIRD_BASEMAN);
        const float fAngle = afAngles[i - FIRST_BASEMAN] + (bOnLine ? 0.0f : fShift);
        g_defense.avSpots[i] = MATH_HeadingVector(fAngle) * tuning.aafInfieldDepth[i - FIRST_BASEMAN][iDepth];
    }
}

bool Defense_IsInfieldIn()
{
    return (Menu_GetAlignmentFlags() & ALIGN_IF_DEPTH_MASK) == ALIGN_IF_DEPTH_SHALLOW;
}

bool Defense_GivesUpRunOnGrounder(int iFielder)
{
    const bool bBehindRunner = iFielder == FIRST_BASEMAN || iFielder == SECOND_BASEMAN || iFielder == SHORTSTOP;
    return g_ball.bBallHit && g_pGame->iOuts < 2 && bBehindRunner && !Defense_IsInfieldIn();
}

void Defense_ComputeOutfieldSpots()
{
    const auto& afAngles = OUTFIELD_ANGLES[GetSetting(ALIGN_OF_SPREAD_MASK, ALIGN_OF_SPREAD_NORMAL)];
    const float fShift = OUTFIELD_SHIFTS[GetSetting(ALIGN_OF_SHIFT_MASK, ALIGN_OF_SHIFT_NORMAL)];
    for (int i = LEFT_FIELDER; i <= RIGHT_FIELDER; ++i) {
        const float fAngle = afAngles[i - LEFT_FIELDER] + fShift;
        g_defense.avSpots[i] = MATH_HeadingVector(fAngle) * GetOutfieldDepth(fAngle);
    }
}

void Defense_ComputeSpots()
{
    g_humanFielding = {};
    g_defense = {};
    g_fielders = {};
    Defense_ComputeOutfieldSpots();
    UpdateSpotsForPitch();
    std::copy_n(&g_defense.avSpots[LEFT_FIELDER], std::size(g_fielders.avReturnPoints), g_fielders.avReturnPoints);
}

void Defense_PlaceFielders()
{
    const int iMode = g_pGame->iMode;
    if (iMode == GAME_MODE_HOME_RUN_DERBY || iMode == GAME_MODE_BATTING_PRACTICE) {
        PlaceBatteryForHitting();
        return;
    }
    const int iState = g_pGame->state.iState;
    const bool bPaused = iState == ATBAT_WAIT_REMOTE || iState == ATBAT_WAIT_LOCAL;
    const int iLast = iMode == GAME_MODE_NORMAL || g_practice.bFullDefense ? RIGHT_FIELDER : CATCHER;
    for (int i = PITCHER; i <= iLast; ++i) {
        PlaceWhereHeStands(i, i == PITCHER && bPaused ? TASK_PITCHER_IDLE : ChooseIdleTask());
    }
}

void Defense_PlaceCatcher(float fX, float fZ)
{
    Actor_Place(CATCHER, FindPlayerFor(CATCHER), {fX, 0.0f, fZ}, FACING_CENTER_FIELD, TASK_FIELDER_READY);
}

void Defense_ResetForPitch()
{
    UpdateRubberOffset();
    UpdateSpotsForPitch();
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        PutOnSpot(i);
    }

    const int iState = g_pGame->state.iState;
    if (iState != ATBAT_MENUS) {
        Actor_SetTask(PITCHER, TASK_PITCHER_IDLE);
    }
    Actor_SetTask(CATCHER, iState == ATBAT_PRE_AT_BAT ? TASK_CATCHER_STAND : TASK_CATCHER_CROUCH);
    Defense_ClearCatcherSignal();
    for (int i = FIRST_BASEMAN; i < FIELDER_COUNT; ++i) {
        Actor_SetTask(i, ChooseIdleTask());
    }
    Actor_Get(UMPIRE_HP).fHeading = FACING_CENTER_FIELD;
}

void Defense_ReturnToSpots(bool bImmediate)
{
    UpdateSpotsForPitch();
    if (!Fielder_IsAtPoint(PITCHER, g_defense.avSpots[PITCHER])) {
        ReturnToSpot(PITCHER, bImmediate);
    }
    if (g_pGame->iMode != GAME_MODE_NORMAL) {
        return;
    }
    for (int i = bImmediate ? FIRST_BASEMAN : CATCHER; i < FIELDER_COUNT; ++i) {
        ReturnToSpot(i, bImmediate);
    }
}
