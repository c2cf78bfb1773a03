// A person on the mound. He picks a pitch from the pitch key while the signs are given, and a spot once he is set.

#include "field/ball/Diamond.h"
#include "field/ball/PitchFlight.h"
#include "field/runners/Runner.h"
#include "game/Batter.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/Pads.h"
#include "game/PitchBat.h"
#include "game/Pitcher.h"
#include "game/PlayMoments.h"
#include "game/Sides.h"
#include "league/PlayerRecord.h"

#include <algorithm>
#include <span>

namespace {

/// By PadDirection: the pitch key, with the fastball in the middle where no arrow is held.
constexpr PitchType PITCH_BY_DIRECTION[PAD_DIR_COUNT] = {
    PITCH_SCREWBALL, PITCH_CHANGE_UP, PITCH_KNUCKLEBALL, PITCH_SLIDER,       PITCH_FASTBALL,
    PITCH_CURVE,     PITCH_SINKER,    PITCH_FORKBALL,    PITCH_SPLIT_FINGER,
};

/// By PadDirection, seen from behind the plate: the place in a ring of targets. A pitch off the plate that is aimed
/// nowhere goes into the dirt.
constexpr int RING_PLACES[PAD_DIR_COUNT] = {0, 1, 2, 7, 5, 3, 6, 5, 4};

constexpr int GRID_SIZE = 3;

/// Two arrows let go this close together were a diagonal let go, not a move to the arrow let go last.
constexpr float KEYS_APART_SECONDS = 0.15f;

bool IsDiagonal(PadDirection iDirection)
{
    return iDirection % GRID_SIZE != 1 && iDirection / GRID_SIZE != 1;
}

/// Up is a part of up-left and of up-right, left of up-left and of down-left.
bool IsPartOf(PadDirection iArrow, PadDirection iDiagonal)
{
    const bool bSameColumn = iArrow % GRID_SIZE == iDiagonal % GRID_SIZE && iArrow / GRID_SIZE == 1;
    const bool bSameRow = iArrow / GRID_SIZE == iDiagonal / GRID_SIZE && iArrow % GRID_SIZE == 1;
    return IsDiagonal(iDiagonal) && (bSameColumn || bSameRow);
}

/// The arrow held, or else the one last pressed: a tapped arrow stays chosen until another arrow or the button.
PadDirection ReadArrow(const GameRecord* pGame)
{
    const PadDirection iHeld = Input_GetPadDirection(pGame->pFielding->iPad);
    if (iHeld == PAD_DIR_NONE)
        return g_pitcher.iTappedArrow;
    if (IsDiagonal(iHeld))
        g_pitcher.fDiagonalAt = g_time.fNow;
    else if (IsPartOf(iHeld, g_pitcher.iTappedArrow) && g_time.fNow - g_pitcher.fDiagonalAt <= KEYS_APART_SECONDS)
        return g_pitcher.iTappedArrow;
    g_pitcher.iTappedArrow = iHeld;
    return iHeld;
}

/// Each choice starts afresh.
void ForgetArrow()
{
    g_pitcher.iTappedArrow = PAD_DIR_NONE;
}

/// The arrow's direction as it would be from behind the plate.
PadDirection ReadAim(const GameRecord* pGame)
{
    const PadDirection iDirection = ReadArrow(pGame);
    const int iColumn = iDirection % GRID_SIZE;
    return Game_IsViewFromOutfield() ? static_cast<PadDirection>(iDirection + 2 * (1 - iColumn)) : iDirection;
}

int WideIntent()
{
    return g_batter.bBatsLeft ? INTENT_WIDE_OF_LEFTY : INTENT_WIDE_OF_RIGHTY;
}

bool Throws(const PlayerRecord& pitcher, int iType)
{
    return iType == PITCH_FASTBALL ||
           std::ranges::count(std::span(pitcher.aPitches, pitcher.nPitchTypes), iType, &PitchRow::iType) > 0;
}

void ChoosePitch(GameRecord* pGame)
{
    const int iType = Pitcher_PitchForDirection(ReadArrow(pGame));
    if (Input_IsActionPressed(ACTION_INTENTIONAL_BALL)) {
        g_pitcher.iChosenIntent = WideIntent();
    } else if (Input_IsActionPressed(ACTION_PITCH) && Throws(*pGame->pFielding->pPitcher, iType)) {
        g_pitch.plan.iType = iType;
    } else {
        return;
    }
    ForgetArrow();
    pGame->state.bDefenseMenusDone = true;
}

/// The base that the pad points at; with none, that of the runner who has the most to gain by a steal.
int ChoosePickoffBase(PadDirection iAim)
{
    switch (iAim) {
    case PAD_DIR_RIGHT: return BASE_FIRST;
    case PAD_DIR_UP: return BASE_SECOND;
    case PAD_DIR_LEFT: return BASE_THIRD;
    default:
        return Runner_Get(RUNNER_FROM_FIRST).bActive    ? BASE_FIRST
               : Runner_Get(RUNNER_FROM_SECOND).bActive ? BASE_SECOND
                                                        : BASE_THIRD;
    }
}

int ReadIntent(PadDirection iAim)
{
    if (Input_IsActionPressed(ACTION_PITCH)) {
        return iAim == PAD_DIR_NONE ? INTENT_DOWN_THE_MIDDLE : INTENT_FIRST_STRIKE_TARGET + RING_PLACES[iAim];
    }
    if (Input_IsActionPressed(ACTION_PITCH_OFF_PLATE)) {
        return INTENT_FIRST_BALL_TARGET + RING_PLACES[iAim];
    }
    return Input_IsActionPressed(ACTION_INTENTIONAL_BALL) ? WideIntent() : -1;
}

void AimAndThrow(GameRecord* pGame)
{
    const PadDirection iAim = ReadAim(pGame);
    if (g_pitcher.iChosenIntent < 0) {
        g_pitcher.iChosenIntent = ReadIntent(iAim);
        if (g_pitcher.iChosenIntent >= 0)
            ForgetArrow();
    }
    const bool bAiming = g_pitcher.iChosenIntent < 0;
    Moments_Raise({.iKind = MOMENT_PITCHER_AIMS, .iValue = iAim, .bFlag = bAiming});
    if (g_flow.iPrePitchMs > 0) {
        return;
    }

    if (!bAiming) {
        PB_AimAt(g_pitcher.iChosenIntent);
        Pitcher_StartDelivery(pGame);
    } else if (Input_IsActionPressed(ACTION_PICKOFF) && Pitcher_StartPickoff(pGame, ChoosePickoffBase(iAim))) {
        Moments_Raise({.iKind = MOMENT_PITCHER_STOPS_AIMING});
    }
}

} // namespace

int Pitcher_PitchForDirection(int iDirection)
{
    return PITCH_BY_DIRECTION[iDirection];
}

void Pitcher_ReadControls(GameRecord* pGame)
{
    if (pGame->state.iState == ATBAT_MENUS && !pGame->state.bDefenseMenusDone) {
        ChoosePitch(pGame);
    } else if (pGame->state.iState == ATBAT_PRE_PITCH) {
        AimAndThrow(pGame);
    }
}
