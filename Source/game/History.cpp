/*
 * Remembers the latest pitches in a ring that History_Record fills and the other functions read
 * backwards from the newest.
 */
#include "game/History.h"

#include "game/PitchBat.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

PitchHistory g_history;

void History_Reset()
{
    g_history = {};
}

void History_Record(const GameRecord* pGame, int iPitchType, bool bSwung)
{
    const PlayerRecord* pPitcher = pGame->pFielding->pPitcher;
    const PlayerRecord* pBatter = pGame->pBatting->Batter();
    // The count grows without wrapping and only the slot wraps: pitch 257 overwrites slot 0. An id
    // of -1 marks a missing player.
    g_history.aEntries[g_history.nRecorded++ % MAX_HISTORY_PITCHES] = {.iPitcherId = pPitcher ? pPitcher->id : -1,
                                                                       .iBatterId = pBatter ? pBatter->id : -1,
                                                                       .iPitchType = iPitchType,
                                                                       .iBalls = pGame->iBalls,
                                                                       .iStrikes = pGame->iStrikes,
                                                                       .fX = g_pitch.plan.fTargetX,
                                                                       .fY = g_pitch.plan.fTargetY,
                                                                       .bSwung = bSwung};
}

// After 300 pitches, 0 ago reads slot 299 % 256 = 43 and 255 ago reads slot 44, the oldest left.
// Older or negative requests give null.
const PitchHistoryEntry* History_GetRecent(int iPitchesAgo)
{
    if (iPitchesAgo < 0 || iPitchesAgo >= g_history.nRecorded || iPitchesAgo >= MAX_HISTORY_PITCHES) {
        return nullptr;
    }
    return &g_history.aEntries[(g_history.nRecorded - 1 - iPitchesAgo) % MAX_HISTORY_PITCHES];
}

// The counter doubles as the age of the pitch looked at. The first mismatch or the end of the
// history stops it, so the result is at most 256.
int History_CountRepeats(int iPitcherId, int iBatterId, int iPitchType)
{
    int nRepeats = 0;
    while (const PitchHistoryEntry* pEntry = History_GetRecent(nRepeats)) {
        if (pEntry->iPitcherId != iPitcherId || pEntry->iBatterId != iBatterId || pEntry->iPitchType != iPitchType) {
            break;
        }
        ++nRepeats;
    }
    return nRepeats;
}
