// What a step of play is handed from outside it: the pads, polled for the step (a view of the pads' state, which
// nothing changes while the step runs), and the heading of the camera by which a person's pad is turned, taken when
// they were polled. Both machines of a network game step on the same inputs.
#pragma once

#include "game/Pads.h"

#include <span>

struct StepInputs {
    std::span<const VirtualPad, PAD_COUNT> pads = g_aPads;
    float fViewHeading = 0.0f; ///< Degrees, as the camera's heading: a pad pushed up runs a fielder this way.

    /// The direction held on one of the pads; none for a side without a pad (-1).
    PadDirection HeldDirection(int iPad) const
    {
        return iPad >= 0 && iPad < PAD_COUNT ? Input_DirectionFromBits(pads[iPad].iHeld) : PAD_DIR_NONE;
    }
};

/// The inputs of the step under way; between steps, those of the last one.
const StepInputs& Game_GetStepInputs();

/// Game_RunFrame sets them itself; this serves play that is stepped in parts, as the tests do.
void Game_SetStepInputs(const StepInputs& inputs);
