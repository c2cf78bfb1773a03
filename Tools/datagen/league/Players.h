// Invents players, and the statistics of their past seasons.
#pragma once

#include "datagen/common/Dice.h"
#include "datagen/league/LeagueLevel.h"
#include "league/Stats.h"

struct PlayerOrder {
    int iPosition;
    int iRole;
    int iLevel;
    float fTalent; ///< In standard deviations of major leaguers.
};

/// Complete but for his name, id, team and number. His hitting, and what he allows, are drawn about the rules' levels
/// set off by `shift`; the draws are the same whatever the shift.
PlayerRecord Players_Invent(Dice& dice, const PlayerOrder& order, const LeagueLevel& shift);

/// Makes a starter his league's strikeout king: he strikes out far more than its other starters, keeps more hits off
/// than his other gifts would and works deep into his games. His past seasons are to be invented after.
void Players_CrownStrikeoutKing(PlayerRecord& player, const LeagueLevel& shift);

/// Makes a starter the best arm of his time, a strikeout king who also keeps far more hits off than his other gifts
/// would and walks hardly anybody. His past seasons are to be invented after.
void Players_CrownAce(PlayerRecord& player, const LeagueLevel& shift);

/// Makes a starter a workhorse, who works deep into his games as a strikeout king does; his past stays as it was.
void Players_MakeWorkhorse(PlayerRecord& player);

/// Adds his seasons up to 2000. `fPlayingTime` is the share of a full season that he had in the last of them.
void Players_InventHistory(Dice& dice, const PlayerRecord& player, float fPlayingTime, StatsTree& stats);
