// Scenes between plays: a player's argument with an umpire, and the manager's visit to the mound.
//
// This module places the people and the camera. The game flow's Special state runs the scene's clock and ends it.
#pragma once

struct Vector3;

struct ArgumentState {
    bool bArmed = false;   ///< A close call is disputed; the game flow starts the scene when the play is over.
    int iArmedArguer = -1; ///< Actor.
    int iArmedUmpire = -1; ///< Actor.
    int iReturnState = -1; ///< The at-bat state to go back to; -1 none.
    int iReturnSubstate = -1;
    bool bUnderWay = false;
    int iArguer = -1; ///< The actor in the scene under way.
};

extern ArgumentState g_argument;

/// Rolls for an argument over a close call. When one is due, keeps the at-bat state to return to; else forgets it.
bool Umpire_RollForArgument(bool bCloseCall);

/// Leaves an argument between two actors for the game flow to start.
void Umpire_ArmArgument(int iUmpire, int iArguer);

/// True when the batter disputes the called pitch; `bClassify` first classifies its location.
bool Umpire_CheckArgueOnPitch(bool bClassify);

/// Stands two actors face to face across the umpire's base and requests the Special state.
void Umpire_StartArgument(int iUmpire, int iArguer);

/// False when no state to return to is kept.
bool Umpire_GetArgumentReturnState(int* piState, int* piSubstate);

/// The side of the player who is arguing, or -1.
int Umpire_GetArguerSide();

void Umpire_ClearArgument();

/// From the pause menu: requests the pitching-change scene and stages it.
void Scene_StartMoundVisit();

/// Gathers the battery, the manager and perhaps the infielders on the mound.
void Scene_StageMoundVisit();
