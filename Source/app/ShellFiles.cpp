/*
 * Lets the user pick a saved slot and turns the picked marker file into the slot's folder. Opening
 * and saving both go through Shell_ChooseMarker, which yields a path relative to the user folder
 * or nothing. Saving then hands the derived folder and the marker to Season_SaveSlot, while
 * opening only records the folder in achRosterPath.
 */
#include "app/ShellFiles.h"

#include "base/Text.h"
#include "league/SeasonSlot.h"
#include "platform/Files.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace {

struct SlotForm {
    const char* pszKind;
    const char* pszExtension;
    const char* pszFolderSuffix;
};

// Indexed by SlotKind, so the rows must keep the order of that enum.
constexpr SlotForm SLOT_FORMS[] = {
    {"Season files", "sea", "Season"},
    {"Playoff files", "pla", "Playoffs"},
    {"Highlight files", "hil", "Highlights"},
};

std::string SavesFolder()
{
    return FILE_GetWritablePath('\\' + std::string(SAVES_FOLDER));
}

bool SaveSlotAs(SlotKind kind)
{
    const std::optional<std::string> marker = Shell_ChooseMarker(kind, true);
    if (!marker)
        return false;
    // Made after the dialog has closed, so the wait cursor covers only the saving.
    const CWaitCursor waiting;
    if (Season_SaveSlot(&g_season, Shell_SeasonFolderFromMarker(*marker, kind), *marker))
        return true;
    Ui_MessageBox("Error trying to save this file.\n\n" + Season_GetSlotError());
    return false;
}

} // namespace

std::string Shell_SeasonFolderFromMarker(std::string_view markerPath, SlotKind kind)
{
    // Looks for a separator as well as a dot, so a dot in a folder's name isn't taken for an
    // extension: "My.Saves\Mine" stays whole and gets only the suffix.
    const std::size_t last = markerPath.find_last_of(".\\/");
    const bool bHasExtension = last != std::string_view::npos && markerPath[last] == '.';
    return std::string(bHasExtension ? markerPath.substr(0, last) : markerPath) + SLOT_FORMS[kind].pszFolderSuffix;
}

std::optional<std::string> Shell_ChooseMarker(SlotKind kind, bool bSave)
{
    const std::optional<std::string> chosen = Desktop_ChooseFile({.bSave = bSave,
                                                                  .title = bSave ? "Save As" : "Open",
                                                                  .folder = SavesFolder(),
                                                                  .kind = SLOT_FORMS[kind].pszKind,
                                                                  .extension = SLOT_FORMS[kind].pszExtension});
    if (!chosen)
        return std::nullopt;
    // Gives no path for a file outside the user folder, which is refused with a message below.
    std::optional<std::string> path = Files_RelativeTo(*chosen, Files_UserFolder());
    if (path)
        std::ranges::replace(*path, '/', '\\');
    else
        Ui_MessageBox("Please choose a file in the game's own folder:\n" + SavesFolder());
    return path;
}

bool Shell_ChooseSeasonFile()
{
    const std::optional<std::string> marker = Shell_ChooseMarker(SLOT_SEASON, false);
    // A cancelled or refused choice leaves achRosterPath as it was.
    if (marker)
        achRosterPath = Shell_SeasonFolderFromMarker(*marker, SLOT_SEASON);
    return marker.has_value();
}

bool Shell_SaveSeasonAs(bool bHighlights)
{
    return SaveSlotAs(bHighlights ? SLOT_HIGHLIGHTS : SLOT_SEASON);
}

bool Shell_SavePlayoffsAs()
{
    return SaveSlotAs(SLOT_PLAYOFFS);
}

std::string Shell_ReadTextFile(std::string_view path)
{
    const std::optional<Bytes> file = FILE_ReadAll(path, SEASON_TEXT_MAX_BYTES);
    return std::string(file ? Bytes_AsText(*file) : "Error opening file.");
}
