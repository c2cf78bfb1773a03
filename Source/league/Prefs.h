// The preference files: what the set-up screens last chose. A load that fails changes nothing.
#pragma once

#include "league/GameSettings.h"

/// What a new season and new playoffs start from.
extern SeasonOptions g_seasonOptions;
extern PlayoffOptions g_playoffOptions;

/// Shows the user a message about a preference file; the application sets it.
extern void (*Prefs_ShowMessage)(const char* pszText);

/// "exPrefs.bin": both teams, the game's settings and the two templates above. `bKeepLive` keeps attract mode as it is.
bool Prefs_SaveExhibition();
bool Prefs_LoadExhibition(bool bKeepLive);

// The derby's and the practices' files hold their teams, their own block and the park. Loading them leaves the
// game's settings alone.

bool Prefs_SaveHomeRunDerby();
bool Prefs_LoadHomeRunDerby();
bool Prefs_SaveBattingPractice();
bool Prefs_LoadBattingPractice();
bool Prefs_SavePitchingPractice();
bool Prefs_LoadPitchingPractice();

/// "hrbest.bin": the derby's two all-time tables.
bool Prefs_SaveHomeRunBests();
bool Prefs_LoadHomeRunBests();
void Prefs_ClearHomeRunBests();
