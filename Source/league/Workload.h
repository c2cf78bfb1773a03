// What a game takes out of a player. A regular plays nearly every day: a full game tires him a little more than a
// day's rest gives back, so that he needs a day off now and then, a catcher far more often than a first baseman.
#pragma once

#include "league/PlayerRecord.h"

/// What he did in one game.
struct GameWork {
    float fPlateAppearances = 0;
    float fOutsInTheField = 0; ///< Outs made while he played in the field.
    bool bPitched = false;
    bool bStarted = false; ///< As the pitcher.
};

/// The fatigue that the game adds to the copy of him that played it: a position player's in proportion to the part of
/// the game he played, a reliever's for getting loose and coming in; a starter is left needing at least four days.
float Workload_GameFatigue(const PlayerRecord& player, const GameWork& work);
