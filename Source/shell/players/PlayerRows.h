// The rows by which the search, the free agents and the editor's selection list players: his name, position, age,
// id and grades, and his summed statistics with what follows from them.
#pragma once

#include "shell/controls/PlayerListRow.h"

/// "L-R" and so on: how he bats, then how he throws.
std::string PlayerRow_GetBatsThrows(const PlayerRecord& player);

CPlayerListRow PlayerRow_FillBatting(PlayerRecord* pPlayer, const BattingTotals& totals, std::string_view team,
                                     std::string_view batsThrows);
CPlayerListRow PlayerRow_FillPitching(PlayerRecord* pPlayer, const PitchingTotals& totals, std::string_view team,
                                      std::string_view batsThrows);

/// The level at which he played the most games that year (or career, YEAR_CAREER): a man without a club keeps the
/// lines of wherever he last played. The Majors when he played nowhere.
int PlayerRow_LevelPlayedAt(const PlayerRecord& player, int iYear);

/// The level whose line a list that shows `iShown`'s gives him for the year: that one when he played there, else
/// the one where he played the most, so that nobody who played reads as having done nothing. `iShown` when he played
/// nowhere.
int PlayerRow_LineLevel(const PlayerRecord& player, int iYear, int iShown);

/// " [AAA]" and the like after the name of a man whose line is from another level than the list's `iShown`;
/// nothing when it is the same. Round brackets would mark him injured.
std::string PlayerRow_LevelNote(int iLevel, int iShown = LEVEL_MAJORS);
