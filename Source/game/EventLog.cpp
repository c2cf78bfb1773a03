/*
 * Keeps the game's events in one fixed array, g_eventLog, and finds them again by index, type,
 * player or side. A caller of EventLog_Add hands over a type, a value and at most two players;
 * GetRoles says which people belong in places A, B and C for that type, and PlayerInRole looks up
 * the rest in g_pGame. Each entry is a snapshot of that moment, so an event must be logged before
 * the batter, the count or the side it speaks of changes.
 */
#include "game/EventLog.h"

#include "game/Sides.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <array>

EventLog g_eventLog;

namespace {

/// Where one of an event's three players comes from.
enum Role { NOBODY, FIRST_NAMED, SECOND_NAMED, THE_PITCHER, THE_BATTER, THE_CATCHER };

// A list shorter than three is filled up with zeros, so NOBODY must stay the first Role. A type
// without a case gets pitcher and batter, and players named by the caller are then dropped: a new
// event with a starred player needs its own case.
std::array<Role, 3> GetRoles(int iType)
{
    switch (iType) {
    case EVENT_CALLED_STRIKE:
    case EVENT_SWINGING_STRIKE:
    case EVENT_FOUL:
    case EVENT_BUNT_FOUL:
    case EVENT_BUNT_STRIKEOUT:
    case EVENT_DROPPED_THIRD_STRIKE: return {THE_PITCHER, THE_BATTER, THE_CATCHER};
    case EVENT_PICKOFF_THROW: return {THE_PITCHER};
    case EVENT_PASSED_BALL: return {THE_CATCHER, THE_BATTER, THE_PITCHER};
    case EVENT_FLY_OUT:
    case EVENT_FOUL_OUT: return {THE_PITCHER, THE_BATTER, FIRST_NAMED};
    case EVENT_STOLEN_BASE:
    case EVENT_CAUGHT_STEALING: return {FIRST_NAMED, THE_PITCHER, THE_CATCHER};
    case EVENT_PICKED_OFF: return {FIRST_NAMED, SECOND_NAMED, THE_PITCHER};
    case EVENT_PICKED_OFF_BY_CATCHER: return {FIRST_NAMED, SECOND_NAMED, THE_CATCHER};
    case EVENT_FIELDING_ERROR:
    case EVENT_THROWING_ERROR:
    case EVENT_DROPPED_THROW: return {FIRST_NAMED, THE_BATTER};
    case EVENT_DOUBLE_PLAY:
    case EVENT_TRIPLE_PLAY:
    case EVENT_RUN_BATTED_IN:
    case EVENT_LEFT_IN_SCORING_POSITION:
    case EVENT_SACRIFICE_FLY:
    case EVENT_SACRIFICE_BUNT: return {THE_BATTER, THE_PITCHER};
    case EVENT_GROUND_BALL: return {FIRST_NAMED, THE_BATTER, FIRST_NAMED};
    case EVENT_CATCHER_PICKOFF_THROW: return {THE_CATCHER};
    case EVENT_RUN:
    case EVENT_FIELDED:
    case EVENT_FORCE_OUT:
    case EVENT_TAG_OUT:
    case EVENT_PINCH_HITTER:
    case EVENT_PINCH_RUNNER:
    case EVENT_RELIEF_PITCHER:
    case EVENT_DEFENSIVE_REPLACEMENT:
    case EVENT_POSITION_CHANGE:
    case EVENT_OUTFIELD_ASSIST:
    case EVENT_EJECTION:
    case EVENT_INJURY: return {FIRST_NAMED, SECOND_NAMED};
    case EVENT_RAIN_DELAY:
    case EVENT_RAINED_OUT: return {};
    default: return {THE_PITCHER, THE_BATTER};
    }
}

/// The player in the role as the game stands. Most events leave out the catcher, who takes a search to find.
const PlayerRecord* PlayerInRole(Role role, const PlayerRecord* pFirst, const PlayerRecord* pSecond)
{
    const GameRecord& game = *g_pGame;
    switch (role) {
    case FIRST_NAMED: return pFirst;
    case SECOND_NAMED: return pSecond;
    case THE_PITCHER: return game.pFielding->pPitcher;
    case THE_BATTER: return game.pBatting->Batter();
    case THE_CATCHER: return Side_GetFielder(*game.pFielding, POSITION_CATCHER);
    default: return nullptr;
    }
}

// A negative id or side is tested first and matches every event, so a search cannot ask for
// entries whose player place is empty.
bool Matches(const GameEvent& event, int iType, int idPlayer, int iSide)
{
    const bool bNamed =
        idPlayer < 0 || event.idPlayerA == idPlayer || event.idPlayerB == idPlayer || event.idPlayerC == idPlayer;
    return event.iType == iType && bNamed && (iSide < 0 || event.iSide == iSide);
}

bool IsLogged(int iIndex)
{
    return iIndex >= 0 && iIndex < g_eventLog.nEvents;
}

// Tests the start index itself, then walks by iStep, 1 or -1, until it leaves the logged range. A
// start outside that range, as in an empty log, gives -1 at once.
int Find(int iStart, int iStep, int iType, int idPlayer, int iSide)
{
    for (int iIndex = iStart; IsLogged(iIndex); iIndex += iStep) {
        if (Matches(g_eventLog.aEvents[iIndex], iType, idPlayer, iSide)) {
            return iIndex;
        }
    }
    return -1;
}

} // namespace

void EventLog_Reset()
{
    // The slots past the last event are saved and compared too, so an earlier game may leave nothing in them.
    g_eventLog = {};
}

void EventLog_Add(int iType, int iValue, const PlayerRecord* pFirst, const PlayerRecord* pSecond)
{
    // Later events are dropped silently once the array is full; the earlier ones keep their
    // indices, which equal their iSequence.
    if (g_eventLog.nEvents >= MAX_GAME_EVENTS) {
        return;
    }
    const GameRecord& game = *g_pGame;
    const auto [roleA, roleB, roleC] = GetRoles(iType);
    g_eventLog.aEvents[g_eventLog.nEvents] = {
        .iSequence = g_eventLog.nEvents,
        .iType = iType,
        .iValue = iValue,
        .idPlayerA = Player_GetId(PlayerInRole(roleA, pFirst, pSecond)),
        .idPlayerB = Player_GetId(PlayerInRole(roleB, pFirst, pSecond)),
        .idPlayerC = Player_GetId(PlayerInRole(roleC, pFirst, pSecond)),
        .iSide = game.iSideAtBat,
        .iInning = game.iInning,
        .iOuts = game.iOuts,
        .iBalls = game.iBalls,
        .iStrikes = game.iStrikes,
        .iBattingSlot = game.pBatting->iBatter,
        .aiRuns = {game.aiRuns[SIDE_HOME], game.aiRuns[SIDE_VISITORS]},
        .nRunners = game.nRunners,
        .aidRunners = {Player_GetId(game.apRunners[0]), Player_GetId(game.apRunners[1]),
                       Player_GetId(game.apRunners[2])},
    };
    ++g_eventLog.nEvents;
}

std::span<const GameEvent> EventLog_GetEvents(int iFirst)
{
    // The clamp keeps any start legal: with 10 events, -3 gives all of them and 12 an empty span.
    // The span views the log itself, so events added later are not in it and a reset wipes what it
    // shows.
    return {g_eventLog.aEvents + std::clamp(iFirst, 0, g_eventLog.nEvents), g_eventLog.aEvents + g_eventLog.nEvents};
}

void EventLog_GetCount(int* pnCount)
{
    *pnCount = g_eventLog.nEvents;
}

bool EventLog_GetEvent(int iIndex, GameEvent* pEvent)
{
    if (!IsLogged(iIndex)) {
        return false;
    }
    *pEvent = g_eventLog.aEvents[iIndex];
    return true;
}

void EventLog_GetEventPtr(int iIndex, const GameEvent** ppEvent)
{
    *ppEvent = IsLogged(iIndex) ? &g_eventLog.aEvents[iIndex] : nullptr;
}

// A start past the end falls back to the latest event: with 10 events, 5000 begins at 9. A
// negative start finds nothing.
void EventLog_FindLast(int iStart, int* piIndex, int iType, int idPlayer, int iSide)
{
    *piIndex = Find(std::min(iStart, g_eventLog.nEvents - 1), -1, iType, idPlayer, iSide);
}

// The start index is included, so to go on from a hit, pass its index plus one.
void EventLog_FindNext(int iStart, int* piIndex, int iType, int idPlayer, int iSide)
{
    *piIndex = Find(std::max(iStart, 0), 1, iType, idPlayer, iSide);
}
