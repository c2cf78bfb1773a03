// The highlight register: the recorded plays of a game and how exciting each was.
#pragma once

#include <cstdint>

constexpr int MAX_REGISTER_PLAYS = 199;

/// Things that make a play worth seeing again, besides what it did to the score.
enum ExcitementFlag {
    EXCITEMENT_HARD_CATCH = 1,
    EXCITEMENT_HIT = 2,
    EXCITEMENT_EXTRA_BASES = 4,
    EXCITEMENT_HOME_RUN = 8,
    EXCITEMENT_DOUBLE_PLAY = 16,
    EXCITEMENT_ERROR = 32,
    EXCITEMENT_STEAL = 64,
    EXCITEMENT_STRIKEOUT = 128,
};

struct RegisterPlay {
    int32_t bSelected; ///< 1 when it is in the reel.
    float fExcitement;
    int32_t iFlags; ///< ExcitementFlag bits.
};

/// A play's index is the number of its replay file.
struct HighlightRegister {
    int32_t nPlays;
    int32_t iPendingFlags; ///< Of the play under way.
    RegisterPlay aPlays[MAX_REGISTER_PLAYS];
};

extern HighlightRegister g_register;

void Register_Reset();

/// Marks the play under way with an ExcitementFlag.
void Register_SetExcitementFlag(int iFlag);

/// Enters the play just ended and writes its replay file. The swing is the change it made to a side's chance to win.
void Register_AddPlay(float fWinSwing, int iRuns);

int Register_GetPlayCount();

/// Selects the most exciting plays for the reel, and no others.
void Register_SelectHighlightPlays(int nCount);
