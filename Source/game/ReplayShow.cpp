/*
 * Keeps one table of callbacks, read by reference and replaced whole.
 */
#include "game/ReplayShow.h"

namespace {

// Constant initialization sets these defaults before any start-up code can register, so they
// cannot overwrite a registered table.
constinit ReplayShow show = {
    .isPlayWorthReplay = [] { return false; },
    .requestReplay = [] {},
    .isRequested = [] { return false; },
    .beginPlayback = [] {},
    .playFrame = [] { return true; },
    .endedByPause = [] { return false; },
    .isShowingReel = [] { return false; },
    .nextReelPlay = [] { return false; },
    .keepPlay = [](int) { return false; },
};

} // namespace

const ReplayShow& Game_Replay()
{
    return show;
}

void Game_SetReplayShow(const ReplayShow& replayShow)
{
    // Copies every pointer, so a member left null replaces its default too.
    show = replayShow;
}
