// The pitches of this game, so that pitcher and batter can each go by what the other has shown.
#pragma once

struct GameRecord;

constexpr int MAX_HISTORY_PITCHES = 256;

struct PitchHistoryEntry {
    int iPitcherId = -1;
    int iBatterId = -1;
    int iPitchType = 0;
    int iBalls = 0; ///< The count before the pitch.
    int iStrikes = 0;
    float fX = 0.0f; ///< Where it crossed the plate, feet.
    float fY = 0.0f;
    bool bSwung = false;
};

/// A ring of the latest pitches.
struct PitchHistory {
    int nRecorded = 0;
    PitchHistoryEntry aEntries[MAX_HISTORY_PITCHES];
};

extern PitchHistory g_history;

void History_Reset();

/// Appends the current pitch.
void History_Record(const GameRecord* pGame, int iPitchType, bool bSwung);

/// The pitch thrown so many pitches ago (0 the last), or null.
const PitchHistoryEntry* History_GetRecent(int iPitchesAgo);

/// How many of the last pitches in a row were of this type, from this pitcher to this batter.
int History_CountRepeats(int iPitcherId, int iBatterId, int iPitchType);
