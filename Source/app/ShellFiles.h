// The file dialogs of the front end. A slot is a folder beside an empty marker file, which is what the user picks.
#pragma once

#include <optional>
#include <string>

enum SlotKind { SLOT_SEASON, SLOT_PLAYOFFS, SLOT_HIGHLIGHTS };

/// "Stats\Saves\Mine.sea" gives "Stats\Saves\MineSeason".
std::string Shell_SeasonFolderFromMarker(std::string_view markerPath, SlotKind kind);

/// Asks for a marker file and returns its game path. Slots must lie in the game's own folder; any other is refused.
std::optional<std::string> Shell_ChooseMarker(SlotKind kind, bool bSave);

/// On OK, sets `achRosterPath` to the chosen season's folder.
bool Shell_ChooseSeasonFile();

/// False when the user cancels or, after a message, when saving fails.
bool Shell_SaveSeasonAs(bool bHighlights);
bool Shell_SavePlayoffsAs();

/// The file's text, or "Error opening file.".
std::string Shell_ReadTextFile(std::string_view path);
