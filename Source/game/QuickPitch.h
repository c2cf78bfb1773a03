// The pitch of a quick game, drawn from the same outcome model as in 3D: the pitcher chooses and aims it, this game's
// plate umpire calls his own zone, and the batter answers as the signs tell him. Draws from stream 0.
#pragma once

#include "game/Manager.h"
#include "game/PitchModel.h"
#include "game/PitchTypes.h"

struct GameRecord;

/// The managers' calls for one pitch.
struct PitchSigns {
    int iDefense = DEFENSE_NONE;
    int iBatterCall = BATTER_CALL_NONE;
    bool bHitAndRun = false;    ///< The man on first goes with the pitch, and the batter chops at it.
    unsigned uRunnersGoing = 0; ///< The men off with the pitch, on a steal or the hit and run: 1 << base for each.
};

/// Draws this game's plate umpire, before its first pitch.
void QuickPitch_DrawUmpire(const GameRecord* pGame);

/// One pitch to the man at the plate, and what came of it; the pitch type is chosen again from the one before. A
/// ball or strike that he took comes back in the form that QuickPitch_WasTaken tells.
BattedBall QuickPitch_Throw(GameRecord* pGame, const PlateRates& hitting, int* piPitchType, const PitchSigns& signs,
                            PitchPlan& plan);

/// A pitch that he bunts at, for a sacrifice or for a hit.
BattedBall QuickPitch_Bunt(GameRecord* pGame, bool bSacrifice, PitchPlan& plan);

/// Whether the batter let the pitch go by, so that the umpire called it, rather than swinging through it.
bool QuickPitch_WasTaken(const BattedBall& ball);
