// A person's control of the chaser: steering, leaps and dives, and the throws once he has the ball. The other eight
// fielders stay with the computer.
//
// `iPad` is the fielding side's pad. Bases count 0 (home) to 3.
#pragma once

#include <cstdint>

/// A run that the holder carries on with while the pad is left alone.
enum HumanThrowState : int {
    HUMAN_THROW_NONE = 0,
    HUMAN_THROW_RUN_TO_BASE = 1,
    HUMAN_THROW_CHASE_RUNNER = 2,
};

struct HumanFieldingState {
    HumanThrowState iThrowState = HUMAN_THROW_NONE;
    int iChasedActor = -1;
    bool bDirectionHeld = false; ///< In the step before.

    std::uint32_t iBufferedActions = 0; ///< One bit a GameAction: throws asked for while he was still catching,
    int iBufferedDirection = -1;        ///< and the PadDirection that went with them, or -1.
};

extern HumanFieldingState g_humanFielding;

/// The base that a pad direction points at; a diagonal points at two.
struct PadBases {
    int iBase = -1; ///< -1 without a direction.
    bool bAmbiguous = false;
    int iSecondBase = -1;
};

/// Each step until somebody has held the ball.
void Defense_SteerHumanFielder(int iPad);

/// Each step after that.
void Defense_ControlHumanHolder(int iPad);

/// Runs him where the pad points, as the camera sees it.
void Defense_MoveHumanFielder(int iFielder, int iPad);

/// Of a diagonal's two bases, the one that a runner is making for comes first.
PadBases Defense_PadToBase(int iDirection);

/// Where a throw without a direction goes.
int Defense_ChooseAutoBase(int iHolder);

/// Gives the person the fielder nearest the ball instead of the chaser; false when he has no such choice now.
bool Fielder_SwitchToNearest();

void Defense_ClearThrowButtons();

/// The chaser has come to the end of a move: the run that a person ordered is over.
void Fielder_EndChase();
