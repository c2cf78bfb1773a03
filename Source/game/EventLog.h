// The game's event log: everything that happened, in order, for the announcer, the box score and the game summary.
#pragma once

#include <cstdint>
#include <span>

struct PlayerRecord;

constexpr int MAX_GAME_EVENTS = 5000;

/// Each with its value and its players A, B and C. A star marks the players that the caller of EventLog_Add names.
enum GameEventType {
    EVENT_PLATE_APPEARANCE = 0,     ///< Opens one. Pitcher, batter.
    EVENT_PLATE_APPEARANCE_END = 1, ///< Before the side changes, and once more at the end of the game. Pitcher, batter.
    EVENT_PITCH = 2,                ///< Pitcher, batter.
    EVENT_BALL = 3,                 ///< Pitcher, batter.
    EVENT_CALLED_STRIKE = 4,        ///< Logged after the strike is counted. Pitcher, batter, catcher.
    EVENT_SWINGING_STRIKE = 5,      ///< Likewise.
    EVENT_FOUL = 6,                 ///< Likewise.
    EVENT_BUNT_FOUL = 7,            ///< Likewise.
    EVENT_BUNT_STRIKEOUT = 8,       ///< Pitcher, batter, catcher.
    EVENT_HIT_BY_PITCH = 9,         ///< Pitcher, batter.
    EVENT_BALK = 10,                ///< Pitcher, batter.
    EVENT_WALK = 11,                ///< Pitcher, batter.
    EVENT_PICKOFF_THROW = 12,       ///< Value: base. Pitcher.
    EVENT_WILD_PITCH = 13,          ///< Pitcher, batter.
    EVENT_PASSED_BALL = 14,         ///< Catcher, batter, pitcher.
    EVENT_FLY_OUT = 15,             ///< Value: position. Pitcher, batter, fielder*.
    EVENT_FOUL_OUT = 16,            ///< Likewise.
    EVENT_SINGLE = 17,              ///< Pitcher, batter.
    EVENT_DOUBLE = 18,
    EVENT_TRIPLE = 19,
    EVENT_HOME_RUN = 20,
    EVENT_INSIDE_PARK_HOME_RUN = 21,
    EVENT_RUN = 22,                   ///< Runner*.
    EVENT_STOLEN_BASE = 23,           ///< Value: base. Runner*, pitcher, catcher.
    EVENT_CAUGHT_STEALING = 25,       ///< Likewise.
    EVENT_PICKED_OFF = 26,            ///< Value: base. Fielder*, runner*, pitcher.
    EVENT_FIELDED = 28,               ///< A fielder's part in a play. Fielder*.
    EVENT_FORCE_OUT = 29,             ///< Value: base, so 1 when the batter is out. Fielder*, runner*.
    EVENT_TAG_OUT = 30,               ///< Value: base. Fielder*, runner*.
    EVENT_FIELDING_ERROR = 31,        ///< Value: FieldingErrorKind. Fielder*, batter.
    EVENT_THROWING_ERROR = 32,        ///< Value: 1 on a pickoff attempt. Fielder*, batter.
    EVENT_PINCH_HITTER = 33,          ///< Newcomer*, the player he replaces*.
    EVENT_PINCH_RUNNER = 34,          ///< Likewise.
    EVENT_RELIEF_PITCHER = 35,        ///< Likewise.
    EVENT_DEFENSIVE_REPLACEMENT = 36, ///< Value: position. Likewise.
    EVENT_POSITION_CHANGE = 37,       ///< Value: position. Player*.
    EVENT_DOUBLE_PLAY = 40,           ///< Value: 1 if the batter grounded into it, as for a triple. Batter, pitcher.
    EVENT_TRIPLE_PLAY = 41,
    EVENT_RUN_BATTED_IN = 42,            ///< Value: outs at the time. Batter, pitcher.
    EVENT_INTENTIONAL_WALK = 43,         ///< Pitcher, batter.
    EVENT_LEFT_IN_SCORING_POSITION = 44, ///< With two outs. Batter, pitcher.
    EVENT_SACRIFICE_FLY = 45,            ///< Batter, pitcher.
    EVENT_OUTFIELD_ASSIST = 46,          ///< Value: base. Outfielder*, runner*.
    EVENT_SACRIFICE_BUNT = 47,           ///< Batter, pitcher.
    EVENT_GROUND_BALL = 48,              ///< Value: position. Fielder*, batter, the fielder again.
    EVENT_EJECTION = 49,                 ///< Value: umpire 0 to 3. Player*.
    EVENT_INJURY = 50,                   ///< Player*.
    EVENT_DROPPED_THIRD_STRIKE = 51,     ///< Pitcher, batter, catcher.
    EVENT_CATCHER_PICKOFF_THROW = 52,    ///< Value: base. Catcher.
    EVENT_PICKED_OFF_BY_CATCHER = 53,    ///< Value: base. Fielder*, runner*, catcher.
    EVENT_DROPPED_THROW = 54,            ///< Fielder*, batter.
    EVENT_RAIN_DELAY = 55,               ///< Value: minutes.
    EVENT_RAINED_OUT = 56,
};

enum FieldingErrorKind {
    ERROR_ON_FLY_BALL = 0,
    ERROR_ON_BOBBLE = 1,
    ERROR_ON_GROUND_BALL = 2,
    ERROR_ON_FOUL_FLY = 3,
};

/// One entry, with the situation as it stood when it was logged. Players are ids, -1 for none.
struct GameEvent {
    int32_t iSequence;
    int32_t iType; ///< GameEventType.
    int32_t iValue;
    int32_t idPlayerA;
    int32_t idPlayerB;
    int32_t idPlayerC;
    int32_t iSide; ///< At bat: 0 home, 1 visitors.
    int32_t iInning;
    int32_t iOuts;
    int32_t iBalls;
    int32_t iStrikes;
    int32_t iBattingSlot; ///< The batter's place in the order, 0 to 8.
    int32_t aiRuns[2];    ///< Home, visitors.
    int32_t nRunners;
    int32_t aidRunners[3]; ///< First, second, third.
};
static_assert(sizeof(GameEvent) == 72);

struct EventLog {
    int32_t nEvents;
    GameEvent aEvents[MAX_GAME_EVENTS];
};

extern EventLog g_eventLog;

void EventLog_Reset();

/// Appends an event. The caller names the starred players in their order; the others and the situation come from the
/// current game. A full log takes no more.
void EventLog_Add(int iType, int iValue = 0, const PlayerRecord* pFirst = nullptr,
                  const PlayerRecord* pSecond = nullptr);

/// The events from that index to the latest.
std::span<const GameEvent> EventLog_GetEvents(int iFirst = 0);

void EventLog_GetCount(int* pnCount);

/// Copies one event; false when there is none at that index.
bool EventLog_GetEvent(int iIndex, GameEvent* pEvent);

/// Points at one event, or at null.
void EventLog_GetEventPtr(int iIndex, const GameEvent** ppEvent);

/// Searches backwards, or forwards, from the start index for an event of that type that names the player while that
/// side bats; -1 stands for any player or side. Writes its index, or -1.
void EventLog_FindLast(int iStart, int* piIndex, int iType, int idPlayer, int iSide);
void EventLog_FindNext(int iStart, int* piIndex, int iType, int idPlayer, int iSide);
