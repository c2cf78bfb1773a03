// The box score's notes ("2B: ...", "SB: ...", "DP: ..."), gathered from the event log of the current game.
#pragma once

#include "game/EventLog.h"

#include <array>
#include <span>
#include <vector>

class BoxScorePage;

enum BoxScoreCategory {
    NOTE_DOUBLES = 0,
    NOTE_TRIPLES = 1,
    NOTE_HOME_RUNS = 2,
    NOTE_STOLEN_BASES = 3,
    NOTE_CAUGHT_STEALING = 4,
    NOTE_WILD_PITCHES = 5,
    NOTE_PASSED_BALLS = 6,
    NOTE_HIT_BY_PITCH = 7,
    NOTE_ERRORS = 8,
    NOTE_PICKED_OFF = 9,
    NOTE_GROUNDED_INTO_DOUBLE_PLAY = 10,
    NOTE_GROUNDED_INTO_TRIPLE_PLAY = 11,
    NOTE_DOUBLE_PLAYS = 12,
    NOTE_TRIPLE_PLAYS = 13,
    NOTE_RUNS_BATTED_IN = 14,
    NOTE_TWO_OUT_RUNS_BATTED_IN = 15,
    NOTE_BALKS = 16,
    NOTE_INTENTIONAL_WALKS = 17,
    NOTE_LEFT_IN_SCORING_POSITION = 18,
    NOTE_SACRIFICE_FLIES = 19,
    NOTE_OUTFIELD_ASSISTS = 20,
    NOTE_SACRIFICE_BUNTS = 21,
    NOTE_EJECTIONS = 22,
};

constexpr int EITHER_SIDE = -1;

/// The current game's events sorted by type once, since a box score writes some thirty notes and each needs only a few
/// types of event. Made after the game's last event.
class BoxScoreNotes {
public:
    BoxScoreNotes();

    /// In the order of the log.
    std::span<const GameEvent* const> OfType(GameEventType iType) const { return m_aByType[iType]; }

private:
    std::array<std::vector<const GameEvent*>, EVENT_RAINED_OUT + 1> m_aByType; ///< Each in the order of the log.
};

/// Writes what happened of that kind while the side was at bat; nothing when nothing did.
void BoxScore_WriteCategory(BoxScorePage& page, const BoxScoreNotes& notes, BoxScoreCategory iCategory, int iSideAtBat);
