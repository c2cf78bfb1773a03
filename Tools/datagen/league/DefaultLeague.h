// The default league: thirty clubs of invented players, their All-Star teams and some free agents.
#pragma once

#include <cstdint>

struct SeasonRecord;

/// The dice that draw the league of the data set.
inline constexpr std::uint64_t DEFAULT_LEAGUE_DICE = 2002;

/// Draws the leagues built from now on with other dice: the same rules, other men. Any change to one man's draw
/// changes who the league is from him on, so a figure is only the rules' when it holds over leagues of many dice.
void DefaultLeague_DrawWith(std::uint64_t uDice);

/// Always the same league for the same dice.
void DefaultLeague_Build(SeasonRecord& season);
