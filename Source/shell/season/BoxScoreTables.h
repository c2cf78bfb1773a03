// The box score's tables for the current game, and the notes on its pitchers.
#pragma once

#include <span>

class BoxScorePage;
struct GameEvent;

void BoxScore_WriteLineScore(BoxScorePage& page);
void BoxScore_WriteBattingTable(BoxScorePage& page, int iSide);
void BoxScore_WritePitchingTable(BoxScorePage& page, int iSide);

/// The paragraph on pitchers who left in an inning without getting an out in it. From the game's pitch events.
void BoxScore_WriteBattersFaced(BoxScorePage& page, std::span<const GameEvent* const> pitches);

/// Pitches and strikes, ground balls and fly balls, and batters faced, within the open section.
void BoxScore_WritePitchingCounts(BoxScorePage& page, std::span<const GameEvent* const> pitches);
