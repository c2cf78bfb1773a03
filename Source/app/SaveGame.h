// Saving a paused game and resuming it. The file holds everything that play depends on, so the game comes back on its
// pause page and goes on exactly as it would have.
#pragma once

#include <string>

struct GameRecord;

/// An exhibition game has one save of its own; the others lie in the slot of the season or playoffs that are open.
enum SaveKind { SAVE_SEASON = 0, SAVE_PLAYOFFS = 1, SAVE_EXHIBITION = 2 };

std::string SaveGame_GetPath(SaveKind kind);

/// 0 on success; anything else when saving failed or was cancelled.
int SaveGame_Save();

bool CheckForSavedGame(SaveKind kind);

/// Checks the whole file and gives its game record; false when it is damaged.
bool SaveGame_ReadHeader(SaveKind kind, GameRecord* pRecord);

/// Makes the saved game the current one. `openMatch` sets up the stadium and the modules for the loaded record; the
/// state of play is put back after it. False, with nothing changed, when the file or its roster set cannot be read.
bool LoadGameData(SaveKind kind, void (*openMatch)());

/// Leaves the front end for the saved game, with the managers and devices of `choices`; 0 on success.
int SaveGame_Resume(SaveKind kind, const GameRecord& choices);

/// Gives the saved game up. It stays behind as "LastSave.sav" until the next one is given up.
void SaveGame_Clear(SaveKind kind);

/// A resumed game that has been played to its end no longer needs its save.
void SaveGame_OnGameStopped();

/// The folder under the saves folder that the season is saved in: its slot, or one named after it while it has none.
std::string SaveGame_GetSeasonFolder();

/// Before a season or playoff game in 3D: writes the season as it stands into the "Temp" folder of its save folder,
/// making both as needed. The season's own slot, its folder and its unsaved state stay as they were. False, after
/// the message, when it could not be written.
bool SaveGame_SaveSeasonToTemp();
