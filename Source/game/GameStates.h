// The at-bat states, for the game step to run. Each has work on entry and work for every step, the entry step included.
#pragma once

#include "game/NetworkPlay.h"

struct GameRecord;

/// Seconds, by game pace from slowest to fastest.
using PacedSeconds = float[5];

float Game_AtPace(const PacedSeconds& afSeconds);

/// Seconds of game time since the current state, or its current phase, began.
float Game_GetPhaseTime();
void Game_EnterPhase(int iPhase);

/// Requests a state; in a network game both machines first meet at the synch point.
void Game_MoveOn(NetSynchPoint iPoint, int iState, int iSubstate = 0);

/// In a network game both machines meet at the synch point and then go on in the state where they stood, which is
/// not entered again; elsewhere nothing happens.
void Game_MeetInPlace(NetSynchPoint iPoint);

// BetweenPitches.cpp
void PreAtBat_Enter(GameRecord* pGame);
void PreAtBat_Update(GameRecord* pGame);
void Menus_Enter(GameRecord* pGame);
void Menus_Update(GameRecord* pGame);
void PrePitch_Enter(GameRecord* pGame);
void PrePitch_Update(GameRecord* pGame);

// PlayResult.cpp

/// A pitch or a pickoff throw starts: notes the situation for the scorer and the broadcast.
void Game_BeginPlay(GameRecord* pGame);
void TakeBase_Enter(GameRecord* pGame);

/// Every step of ATBAT_POST_PITCH and ATBAT_TAKE_BASE.
void Play_Update(GameRecord* pGame);

// Innings.cpp

/// After a play has been scored: closes the half-inning or the game if it is over, and notes the state that follows
/// in g_flow.iStateAfterScene.
void Innings_ChooseNextState(GameRecord* pGame);

/// Turns to the next half-inning, if the last one is over.
void Innings_ChangeSides(GameRecord* pGame);
void Innings_BeginHalf(GameRecord* pGame);

// Incidents.cpp

/// Rolls for an injury on the play just ended; true when somebody had to leave.
bool Incidents_CheckInjury(GameRecord* pGame);

/// Between half-innings of a wet game: perhaps a delay. True when the game is called.
bool Incidents_CheckRain(GameRecord* pGame);

/// The umpire's last word after an argument or a brawl; true when somebody was thrown out.
bool Incidents_SettleArgument(GameRecord* pGame);
bool Incidents_SettleBrawl(GameRecord* pGame);

// SpecialState.cpp
void Special_Enter(GameRecord* pGame);
void Special_Update(GameRecord* pGame);

/// Goes on to the state noted in g_flow.iStateAfterScene.
void Special_Resume();
