// What kind of play each double play was, read from the game's event log, so that the benches and the tests of whole
// games and seasons can tell the engines' double plays apart and hold each kind to baseball.
#pragma once

#include "game/EventLog.h"
#include "league/PlayerRecord.h"

#include <array>
#include <span>

enum DoublePlayKind {
    DOUBLE_PLAY_GROUND_BALL = 0,           ///< Grounded to an infielder, two men forced or tagged.
    DOUBLE_PLAY_INFIELD_CATCH_DOUBLED_OFF, ///< Caught by an infielder, mostly a liner, with a man doubled off.
    DOUBLE_PLAY_OUTFIELD_CATCH_DOUBLED_OFF,
    DOUBLE_PLAY_CATCH_THROWN_OUT_GOING_ON, ///< Caught in the air, and a man thrown out tagging up for the next base.
    DOUBLE_PLAY_STRIKEOUT_CAUGHT_STEALING, ///< Strike three, and the catcher throws out the man going.
    DOUBLE_PLAY_OTHER,
    DOUBLE_PLAY_KIND_COUNT,
};

/// The names the benches print the kinds under, in the order of DoublePlayKind.
inline constexpr const char* DOUBLE_PLAY_KIND_NAMES[DOUBLE_PLAY_KIND_COUNT] = {
    "ground_ball",
    "infield_catch_doubled_off",
    "outfield_catch_doubled_off",
    "catch_thrown_out_going_on",
    "strikeout_caught_stealing",
    "other",
};

using DoublePlayKinds = std::array<int, DOUBLE_PLAY_KIND_COUNT>;

/// The kind of the double play logged at that index, read from the events of its play back to the pitch.
DoublePlayKind DoublePlays_Classify(std::span<const GameEvent> events, int iDoublePlay);

/// Adds each double play of the log to its kind; triple plays are left out.
void DoublePlays_Count(std::span<const GameEvent> events, DoublePlayKinds& kinds);

/// The ground balls that an infielder fields first with a man on first and fewer than two out, and how they ended.
struct GroundBallChances {
    int nChances = 0;
    int nDoublePlays = 0; ///< Triple plays too.
    int nLeadOutOnly = 0; ///< A man ahead of the batter put out, the batter safe.
    int nBatterOutOnly = 0;
    int nNoOut = 0;
    /// By the position of the infielder who fielded it, 1 to 6, at its number.
    std::array<int, POSITION_SHORTSTOP + 1> anChancesBy{};
    std::array<int, POSITION_SHORTSTOP + 1> anDoublePlaysBy{};
};

/// Adds the log's ground-ball double-play chances.
void DoublePlays_CountGroundBallChances(std::span<const GameEvent> events, GroundBallChances& chances);
