/*
 * Keeps one set of inputs; copying it copies the view of the pads, not their state.
 */
#include "game/StepInputs.h"

namespace {

StepInputs inputs;

} // namespace

const StepInputs& Game_GetStepInputs()
{
    return inputs;
}

void Game_SetStepInputs(const StepInputs& stepInputs)
{
    inputs = stepInputs;
}
