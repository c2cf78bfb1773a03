// How the computer makes a batting order and a rotation out of a group of players.
#pragma once

#include "league/TeamRecord.h"

#include <array>
#include <span>

/// Who plays where, indexed by PlayerPosition; the pitcher's entry stays null.
using FieldAssignment = std::array<PlayerRecord*, NUM_POSITIONS + 1>;

struct LineupCandidate {
    PlayerRecord* pPlayer;
    float fBattingRuns; ///< What he adds a game wherever he plays.
};

/// The eight or, with the DH, nine whose bats and gloves together are worth the most runs.
FieldAssignment Lineup_AssignPositions(std::span<const LineupCandidate> candidates, bool bUseDH);

/// Fills a batting order against a Hand or HAND_BOTH. Without the DH the pitcher bats ninth; positions for which
/// nobody is left get empty spots. The men of an `everyday` order, the one against right-handers, keep their places
/// unless another is clearly better against this hand: a club platoons only where it gains by it.
void Lineup_Build(std::span<SeasonLineupSpot, LINEUP_SIZE> lineup, std::span<PlayerRecord* const> batters, int iHand,
                  bool bUseDH, std::span<const SeasonLineupSpot> everyday = {});

/// Puts into each empty spot of a batting order (not the pitcher's) the one of `batters` not in it yet who adds the
/// most runs at the spot's position, as the order itself would have picked him; the spots keep their positions and
/// the others stay as they are. Returns who was put in, by spot, null where nothing changed.
std::array<PlayerRecord*, LINEUP_SIZE> Lineup_FillEmptySpots(std::span<SeasonLineupSpot, LINEUP_SIZE> lineup,
                                                             std::span<PlayerRecord* const> batters, int iHand);

/// Runs a game that he would allow as a starter, counting the innings he would leave to the bullpen; lower is better.
float Lineup_RunsAsStarter(const PlayerRecord* pPitcher);
