// Small questions about the two sides: who is in charge of what, and how the game stands.
#pragma once

#include "league/GameRecord.h"

#include <string>

struct WinSituation;

constexpr int OUTS_PER_HALF_INNING = 3;

inline bool Side_IsManagedOnly(const TeamBlock& team)
{
    return team.IsHuman() && team.bManageOnly;
}

inline bool Side_PersonBats(const TeamBlock& team)
{
    return team.IsHuman() && !team.bManageOnly && !team.bAssistBatting;
}

inline bool Side_PersonPitches(const TeamBlock& team)
{
    return team.IsHuman() && !team.bManageOnly && !team.bAssistPitching;
}

inline bool Side_ComputerAligns(const TeamBlock& team)
{
    return !team.IsHuman() || team.bAssistAlignment;
}

/// Whether the batting camera looks in from behind the pitcher, which swaps left and right on the pads.
bool Game_IsViewFromOutfield();

/// Who plays a PlayerPosition, or null.
PlayerRecord* Side_GetFielder(const TeamBlock& team, int iPosition);

/// First and last name.
std::string Game_GetFullName(const PlayerRecord& player);

WinSituation Game_GetWinSituation(const GameRecord* pGame);

/// The chance that the side at bat wins from here.
float Game_GetWinProbability(const GameRecord* pGame);
