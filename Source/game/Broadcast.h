// The moments of a game at which the flow cues camera, overlays, replay, crowd and announcer. Nothing here draws from
// the play's random stream; the flow's own state that the cues set is the end of the highlights (`g_flow.bFinished`)
// and a pause asked for by the replay's controls (`g_controls.bPausePending`).
#pragma once

struct PlayerRecord;

void Broadcast_BeginGame();

/// A SpecialSubstate begins.
void Broadcast_SceneBegins(int iSubstate);

/// The pre-game scene is over.
void Broadcast_PlayBall();
void Broadcast_HalfInningBegins();

/// The next man is due; the managers may still change him.
void Broadcast_NewBatter();

/// He is on his way to the plate, or back at it after a break.
void Broadcast_BatterUp(bool bNewBatter);
void Broadcast_LineupChanged();
void Broadcast_GiveSigns();
void Broadcast_PitcherSet();
void Broadcast_PlayBegins();
void Broadcast_HomeRun();

/// Every step while runners take bases on a dead ball.
void Broadcast_FollowAward();

/// The play has been scored, and count, outs and runners still stand: enters it for the highlights and may ask for
/// its replay.
void Broadcast_PlayOver();

void Broadcast_Injury(int iActor);
void Broadcast_BenchesWarned();
void Broadcast_Ejection(const PlayerRecord* pPlayer);

/// Takes down the panels about the batter and the pitcher.
void Broadcast_HideMatchup();

/// Starts a requested replay or shows its next frame; true while one takes the place of the game step.
bool Broadcast_RunReplay();
