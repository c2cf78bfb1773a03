/*
 * Writes a running game to a checksummed file and rebuilds the game from it. SaveGameData fixes
 * the order of the parts, and ReadSavedGame must take them back in the same order. LoadGameData
 * puts a checked file into the global game record and the play state, and SaveGame_Resume then
 * lays the user's choice of managers and devices over it. resumedFrom links a load to the end of
 * that game, when SaveGame_OnGameStopped decides whether the save is given up. The season copy in
 * the "Temp" folder is separate from all this.
 */
#include "app/SaveGame.h"

#include "Audio/announcer/Announcer.h"
#include "Audio/announcer/AnnouncerState.h"
#include "app/App.h"
#include "app/Attract.h"
#include "app/GameEngine.h"
#include "app/Shell.h"
#include "app/input/Input.h"
#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/File.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "field/actors/Actor.h"
#include "game/GameFlow.h"
#include "game/PlaySnapshot.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/RecordIO.h"
#include "league/SeasonSlot.h"
#include "platform/ui/Dialog.h"
#include "presentation/field/BallDisplay.h"
#include "shell/setup/TeamSelectionDialog.h"

#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <zlib.h>

namespace {

// Width of the fixed text field for the roster folder. Writer and reader share it, so changing it
// shifts everything behind that field and makes existing saves unreadable.
constexpr std::size_t ROSTER_PATH_SIZE = 260;

/// The game, the statistics of the players in it and the state of the play come to a few hundred kilobytes.
constexpr std::size_t SAVE_FILE_MAX_BYTES = 64u << 20;

// The parsed contents of a save, held apart from the globals so that a file can be checked in full
// before anything is replaced.
struct SavedGame {
    // Loaded again for an exhibition game only; the other kinds are resumed in the season that is
    // already open.
    std::string rosterFolder;
    GameRecord record;
    StatsTree stats; ///< Of the players in the game.
    PlaySnapshot play;
    /// What the announcer remembers of the game; saves from before he did have none.
    std::optional<AnnouncerSaveBlock> announcer;
};

/// The save that the running game came from.
std::optional<SaveKind> resumedFrom;

// For a season or playoffs the save lies in the folder of the open roster set, so the path changes
// whenever achRosterPath does.
std::string FolderOf(SaveKind kind)
{
    return kind == SAVE_EXHIBITION ? std::string(SAVES_FOLDER) : achRosterPath;
}

std::uint32_t Checksum(ByteSpan bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

// Copies the nodes of the players on the two teams out of the game's whole tree. A player without
// a node is passed over.
StatsTree StatsOfBothTeams(const GameRecord& game)
{
    StatsTree stats;
    for (const TeamBlock& team : game.aTeams)
        for (const PlayerRecord& player : team.Players())
            if (const auto node = game.pStats->nodes.find(player.id); node != game.pStats->nodes.end())
                stats.nodes.insert(*node);
    return stats;
}

Bytes SaveGameData()
{
    ByteWriter out;
    // Holds the place of the checksum, which can be computed only when all the rest has been
    // written.
    out.U32(0);
    out.FixedText(RECORD_VERSION, RECORD_VERSION_SIZE);
    out.FixedText(achRosterPath.empty() ? DEFAULT_ROSTER_FOLDER : achRosterPath, ROSTER_PATH_SIZE);
    Game_WriteRecord(out, *g_pGame);
    Stats_WriteTree(out, StatsOfBothTeams(*g_pGame));
    PlaySnapshot::Take().Write(out);
    AnnouncerSaveBlock announcer;
    Announcer_SaveState(&announcer);
    // The block goes out as raw memory, so its size and layout are part of the file format.
    out.Append({reinterpret_cast<const std::uint8_t*>(&announcer), sizeof(announcer)});
    // Covers everything behind the checksum's own four bytes, the same span that ReadSavedGame
    // checks.
    out.Patch(0, Checksum(ByteSpan(out.bytes).subspan(sizeof(std::uint32_t))));
    return std::move(out.bytes);
}

// Returns null for a file that is absent, damaged, of another record version or not a resumable
// game. No global is written to on the way.
std::unique_ptr<SavedGame> ReadSavedGame(SaveKind kind)
{
    const std::optional<Bytes> file = FILE_ReadAll(SaveGame_GetPath(kind), SAVE_FILE_MAX_BYTES);
    if (!file)
        return nullptr;
    ByteReader in(*file);
    const std::uint32_t uChecksum = in.U32();
    // The order matters: the rest of the file is measured only after the checksum itself was read,
    // and the version text is taken only once the checksum agrees.
    if (!in.Ok() || uChecksum != Checksum(ByteSpan(*file).subspan(in.Position())) ||
        in.FixedText(RECORD_VERSION_SIZE) != RECORD_VERSION)
        return nullptr;

    auto pSaved = std::make_unique<SavedGame>();
    pSaved->rosterFolder = in.FixedText(ROSTER_PATH_SIZE);
    if (!Game_ReadRecord(in, &pSaved->record, &g_season) || !Stats_ReadTree(in, &pSaved->stats) ||
        !pSaved->play.Read(in))
        return nullptr;
    // Bytes left at this point must be exactly one announcer block; a shorter or longer remainder
    // rejects the whole file.
    if (!in.AtEnd()) {
        const ByteSpan block = in.Take(sizeof(AnnouncerSaveBlock));
        if (!in.Ok() || !in.AtEnd())
            return nullptr;
        pSaved->announcer.emplace();
        std::memcpy(&*pSaved->announcer, block.data(), block.size());
    }

    GameRecord& game = pSaved->record;
    // These would point into a roster set that is about to be replaced.
    game.pitchingPractice.pBatter = game.pitchingPractice.pPitcher = nullptr;
    // Matches what SaveGame_Save is willing to write, a normal game without a network, and also
    // demands a pitcher on both sides.
    if (game.iMode != GAME_MODE_NORMAL || game.bNetwork || !game.aTeams[SIDE_HOME].pPitcher ||
        !game.aTeams[SIDE_VISITORS].pPitcher)
        return nullptr;
    return pSaved;
}

/// A season's game can only be resumed in the season as it stands now.
bool SaveSeasonOfGame(SaveKind kind)
{
    // An exhibition needs no season written and passes at once. Otherwise the open roster set must
    // lie under the saves folder and be saved there first, so that the game file and its season
    // belong together.
    return kind == SAVE_EXHIBITION ||
           (achRosterPath.starts_with(SAVES_FOLDER) && Season_SaveSlot(&g_season, achRosterPath));
}

constexpr std::string_view TEMP_FOLDER = "Temp";
constexpr std::string_view UNNAMED_SEASON_FOLDER = "Season";

// The openMatch step of SaveGame_Resume. It has no parameters because LoadGameData has filled the
// global game record before calling it.
void LeaveMenusForGame()
{
    Shell_StopAttractTimer();
    App_DisableMenuBar();
    App_ShellTransition(TRANSITION_LEAVE_MENUS);
    Shell_ShowLoadingScreen();
    GameEngineStart(true);
}

} // namespace

std::string SaveGame_GetPath(SaveKind kind)
{
    return FolderOf(kind) + "\\SaveGame.sav";
}

int SaveGame_Save()
{
    const GameRecord& game = *g_pGame;
    // Only a game in the ATBAT_WAIT_REMOTE state can be saved; at any other moment the call
    // reports failure without touching the disk.
    if (game.iMode != GAME_MODE_NORMAL || game.bNetwork || game.state.iState != ATBAT_WAIT_REMOTE)
        return 1;
    // The playoff flag is tested first, so a game with both flags set is saved as a playoff game.
    const SaveKind kind = game.bPlayoffGame ? SAVE_PLAYOFFS : game.bSeasonGame ? SAVE_SEASON : SAVE_EXHIBITION;
    return SaveSeasonOfGame(kind) && FILE_WriteAll(SaveGame_GetPath(kind), SaveGameData()) ? 0 : 1;
}

bool CheckForSavedGame(SaveKind kind)
{
    return FS_Exists(SaveGame_GetPath(kind));
}

bool SaveGame_ReadHeader(SaveKind kind, GameRecord* pRecord)
{
    const auto pSaved = ReadSavedGame(kind);
    if (pSaved)
        Game_CopyRecord(pRecord, &pSaved->record);
    return pSaved != nullptr;
}

bool LoadGameData(SaveKind kind, void (*openMatch)())
{
    const auto pSaved = ReadSavedGame(kind);
    if (!pSaved)
        return false;
    if (kind == SAVE_EXHIBITION) {
        if (!Season_LoadSlot(&g_season, pSaved->rosterFolder, true))
            return false;
        achRosterPath = pSaved->rosterFolder;
    }
    Game_CopyRecord(g_pGame, &pSaved->record);
    // The tree may still hold this year's figures from another game. They are cleared first, then
    // the saved nodes replace those of their players.
    Stats_ClearYear(g_pGame->pStats, YEAR_GAME);
    for (auto& [id, node] : pSaved->stats.nodes)
        g_pGame->pStats->nodes[id] = std::move(node);

    // Opening the match needs the park, the weather and the umpires, and then resets the modules and draws numbers.
    pSaved->play.Restore();
    openMatch();
    // Opening the match works on the global record and resets the modules, so record and play are
    // both put back a second time. Without this the game would go on from whatever the opening
    // left behind.
    Game_CopyRecord(g_pGame, &pSaved->record);
    pSaved->play.Restore();
    // The announcer takes up where he left off; after an older save he starts afresh, as at a half-inning.
    if (pSaved->announcer) {
        Announcer_LoadState(&*pSaved->announcer);
    } else {
        const AnnouncerSaveBlock fresh{};
        Announcer_LoadState(&fresh);
        Announcer_NewGame(false);
        Announcer_NewBatter(false);
    }
    Announcer_NewGame(true);
    resumedFrom = kind;
    return true;
}

int SaveGame_Resume(SaveKind kind, const GameRecord& choices)
{
    if (!LoadGameData(kind, LeaveMenusForGame))
        return 1;
    // Counted anew from the chosen managers, since the saved count belongs to those who played
    // before. With one human and one computer side it ends at 1.
    g_pGame->nHumanSides = 0;
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        TeamBlock& team = g_pGame->aTeams[iSide];
        team.iManagedBy = choices.aTeams[iSide].iManagedBy;
        team.iController = choices.aTeams[iSide].iController;
        g_pGame->nHumanSides += team.IsHuman();
    }
    Shell_FillTeamSlots();
    Shell_SelectCurrentMatchup();
    GameDay_AssignControllers();
    Input_AttachDevicesToPads();
    // The models were made before the choices above were applied, so they are brought up to date
    // when a world stands.
    if (GameEngine_IsRunning()) {
        Actor_RefreshModels();
        Ball_PlaceModel();
    }
    return 0;
}

void SaveGame_Clear(SaveKind kind)
{
    const std::string path = SaveGame_GetPath(kind);
    // The copy must come before the delete. A failed copy is ignored, and the save is removed all
    // the same.
    if (const std::optional<Bytes> file = FILE_ReadAll(path, SAVE_FILE_MAX_BYTES))
        (void)FILE_WriteAll(FolderOf(kind) + "\\LastSave.sav", *file);
    FILE_Delete(path);
}

void SaveGame_OnGameStopped()
{
    // Emptied at every stop, so a later game cannot clear this save. A game left before its end
    // keeps its file.
    if (const auto kind = std::exchange(resumedFrom, std::nullopt); kind && g_flow.bGameOver)
        SaveGame_Clear(*kind);
}

std::string SaveGame_GetSeasonFolder()
{
    // The saves folder by itself is not a slot, hence the length test; such a path falls through
    // to the season's name.
    if (achRosterPath.starts_with(SAVES_FOLDER) && achRosterPath.size() > SAVES_FOLDER.size())
        return achRosterPath;
    const std::string_view name = g_season.achName;
    return std::string(SAVES_FOLDER) + "\\" +
           std::string(!name.empty() && FILE_IsPlainName(name) ? name : UNNAMED_SEASON_FOLDER);
}

bool SaveGame_SaveSeasonToTemp()
{
    const std::string folder = SaveGame_GetSeasonFolder();
    // Looked up before saving, which may create the folder; it only chooses the message shown on
    // failure.
    const bool bHadFolder = !FILE_List(folder).empty();
    // A copy for the game to start from is no save of the person's: the slot stays the one he saved.
    const std::string savedIn = g_season.achFolder;
    const bool bChanged = season_changed;
    const bool bSaved = Season_SaveSlot(&g_season, folder + "\\" + std::string(TEMP_FOLDER));
    Text_Copy(g_season.achFolder, savedIn);
    season_changed = bChanged;
    if (!bSaved) {
        DEBUG_Trace("%s", Season_GetSlotError().c_str());
        Ui_MessageBox(bHadFolder ? "Couldn't create Temp Save directory" : "Couldn't create Season directory");
    }
    return bSaved;
}
