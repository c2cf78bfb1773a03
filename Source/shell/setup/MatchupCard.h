// What the card before a season game says about each team.
#pragma once

#include <string>

/// The record, starter, leaders, league ranks, streaks and series of one side of the game record.
std::string Matchup_DescribeSide(int iSide);
