// The step of a game between two machines: both run every frame of play in lock step, one deciding it and the other
// following.
#pragma once

#include <cstdint>

/// Where the step of a network game stands.
struct NetStepState {
    int iFrame = 0;               ///< Frames run since the last barrier; both machines number them alike.
    int iEpoch = 0;               ///< Barriers passed.
    int nCalls = 0;               ///< Steps, for the keep-alives.
    bool bRan = false;            ///< The last step ran its frame.
    std::int64_t iLastMoveMs = 0; ///< When a frame last ran, or lock step last let this machine run alone.
};

extern NetStepState g_netStep;

/// Game time after which a silent partner is taken for gone.
constexpr float NET_SILENCE_GRACE_SECONDS = 15.0f;

/// One 40 ms step of a network game.
void Game_FrameNetwork();

/// Runs the menus' resume sequence when the synch point of a pause, the bullpen or the lineups completes.
void Game_OnSynchComplete(int iPoint);

/// Tells the other machine of each side managed here whose pitcher differs from the snapshot's.
void Game_SendPitcherChanges();

/// With the query flag only answers which side is managed on the other machine; without it also brings in that side's
/// player with this id to pitch.
int Game_RemotePitchingChange(bool bQuery, int idPlayer);
