// What the broadcast flow asks of the replay between plays: whether a play is worth seeing again, the frames of a
// replay while it takes the place of the game step, and the plays kept for the highlight reel. The replay names its
// services as the program starts; without one no replay is ever shown, and no play is kept.
#pragma once

struct ReplayShow {
    bool (*isPlayWorthReplay)(); ///< The play just over, at the level of auto replays chosen.
    void (*requestReplay)();     ///< Shows it before the next step, staged as suits it.
    bool (*isRequested)();       ///< A replay waits to begin.
    void (*beginPlayback)();
    bool (*playFrame)();         ///< One frame of the replay shown; true when it has ended and the live game is back.
    bool (*endedByPause)();      ///< The last replay was left with the pause button.
    bool (*isShowingReel)();     ///< The highlight reel is under way.
    bool (*nextReelPlay)();      ///< Goes on with the reel; false once it is over, or left with the pause button.
    bool (*keepPlay)(int iPlay); ///< Saves the play just over as the register's play iPlay; false when it was not.
};

/// The replay's services, or those of a program without one, which show and keep nothing.
const ReplayShow& Game_Replay();
void Game_SetReplayShow(const ReplayShow& show);
