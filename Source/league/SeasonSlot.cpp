/*
 * Turns a season into a folder of files and back. A table pairs each file name with a writer and a
 * reader; saving serialises into memory, parses the result into a trial record as a load would,
 * and then writes the files together with the season's texts. Loading fills a separate record,
 * checks ranges and text endings on the way, and replaces the caller's record only after every
 * file has passed. Failures leave their reason in one shared string. The global season gets extra
 * steps, such as clearing its changed flag.
 */
#include "league/SeasonSlot.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "league/Checks.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/RecordFields.h"
#include "league/RecordIO.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Has a name of its own because a reduced save skips this text and Season_ClearBoxScoreFile
// empties it.
constexpr std::string_view BOX_SCORES_FILE = "BoxScores.txt";

/// The texts that a season keeps in the saves folder while it is open.
constexpr std::string_view SEASON_TEXTS[] = {"DraftingResults.txt", "HallOfFamers.txt", BOX_SCORES_FILE};

constexpr int MAX_YEAR = INT16_MAX;

/// The playoffs go on after the schedule's last day.
constexpr int MAX_SEASON_DAY = 366;

constexpr int DRAFT_ORDER_LAST = 2;
constexpr int MAX_DRAFT_ROUNDS = 25;

// Set by Fail alone and not cleared by a success, so it means something only right after a load or
// save has returned false.
std::string slotError;

std::string PathIn(std::string_view folder, std::string_view name)
{
    return std::string(folder) + '\\' + std::string(name);
}

/// From the root, since the screens move the working directory about.
std::string SavesPath(std::string_view name)
{
    return '\\' + PathIn(SAVES_FOLDER, name);
}

// Returns false in every case, so that a caller can record the reason and leave in one statement.
bool Fail(std::string text)
{
    DEBUG_Trace("%s\n", text.c_str());
    slotError = std::move(text);
    return false;
}

// Both parties must be real clubs, since NO_TEAM is not accepted here, while a slot of -1 passes
// as an empty place in the offer.
bool IsValidTrade(const TradeRecord& trade)
{
    const auto isSlot = [](int iSlot) { return InRange(iSlot, -1, MAX_ROSTER_SLOTS - 1); };
    return std::ranges::all_of(std::array{0, 1}, [&](int iParty) {
        return InRange(trade.aiTeams[iParty], 0, MAX_TEAMS - 1) && std::ranges::all_of(trade.aiSlots[iParty], isSlot) &&
               std::ranges::all_of(trade.aIds[iParty], IsPlayerIdOrNone);
    });
}

// The texts are fixed arrays filled from a file, so each must contain its terminator before other
// code treats it as a string.
bool IsValidNews(const NewsItem& item)
{
    return item.iType <= NEWS_SUSPENSION && InRange(item.iDay, -1, MAX_SEASON_DAY) && IsTeamOrNone(item.iTeam) &&
           IsTeamOrNone(item.iOtherTeam) && Text_IsTerminated(item.achText) && Text_IsTerminated(item.achText2);
}

// Works for the different kinds of award entry alike, as long as they have the two name arrays and
// a team.
template <class Entries>
bool AreValidHonours(const Entries& entries)
{
    return std::ranges::all_of(entries, [](const auto& entry) {
        return Text_IsTerminated(entry.achFirstName) && Text_IsTerminated(entry.achLastName) &&
               IsTeamOrNone(entry.iTeam);
    });
}

bool IsValidAwards(const AwardsItem& item)
{
    const auto isTeam = [](const auto& stars) {
        return AreValidHonours(stars) && std::ranges::all_of(stars, IsPositionOrNone, &AllStarEntry::iPosition);
    };
    return IsTeamOrNone(item.iChampion) && AreValidHonours(item.aMostValuable) && AreValidHonours(item.aTripleCrown) &&
           AreValidHonours(item.aBestPitcher) && AreValidHonours(item.aBestReliever) &&
           AreValidHonours(item.aRookieHitter) && AreValidHonours(item.aRookiePitcher) &&
           std::ranges::all_of(item.aAllStars, isTeam);
}

// A score may be -1 as well as any count from 0 up; either team may be absent, so an empty
// schedule entry can pass.
bool IsValidGame(const ScheduleGame& game)
{
    return IsTeamOrNone(game.iHomeTeam) && IsTeamOrNone(game.iVisitingTeam) && game.nHomeRuns >= -1 &&
           game.nVisitingRuns >= -1 && InRange(game.iDayNight, TIME_NIGHT, TIME_DAY);
}

// The status test relies on SERIES_FINISHED being the lowest value of its enumeration and
// SERIES_UNUSED the highest; a new status has to lie between them. A feeder is the index of
// another series, or -1.
bool IsValidSeries(const PlayoffSeries& series)
{
    return InRange(series.iStatus, SERIES_FINISHED, SERIES_UNUSED) && std::ranges::all_of(series.aDays, IsValidGame) &&
           InRange(series.iStartDay, -1, MAX_SEASON_DAY) && InRange(series.iHomeFeeder, -1, FINAL_SERIES) &&
           InRange(series.iAwayFeeder, -1, FINAL_SERIES) && IsTeamOrNone(series.iWinner);
}

// When no draft is saved the other fields are not looked at, whatever they contain. Otherwise each
// entry of the team order must be a real club, while the shown team may be none.
bool IsValidDraft(const DraftInfo& draft)
{
    const auto isPick = [](int iPick) { return InRange(iPick, 0, 2 * MAX_TEAMS); };
    const auto isTeam = [](int iTeam) { return InRange(iTeam, 0, MAX_TEAMS - 1); };
    return !draft.iDraftSaved ||
           (InRange(draft.iDraftOrder, -1, DRAFT_ORDER_LAST) && InRange(draft.iRound, 0, MAX_DRAFT_ROUNDS) &&
            isPick(draft.iPick) && isPick(draft.iResumePick) && InRange(draft.iPickSlot, 0, MAX_TEAMS) &&
            std::ranges::all_of(draft.aiTeamOrder, isTeam) && IsTeamOrNone(draft.iShownTeam));
}

bool IsValidRetired(const RetiredRecord& record)
{
    return Text_IsTerminated(record.achLastName) && Text_IsTerminated(record.achFirstName) &&
           IsPositionOrNone(record.iPosition);
}

bool HasValidTexts(const SeasonRecord& s)
{
    const auto areTerminated = [](const auto& texts) {
        return std::ranges::all_of(texts, [](const auto& text) { return Text_IsTerminated(text); });
    };
    return Text_IsTerminated(s.achRoster) && Text_IsTerminated(s.achName) && Text_IsTerminated(s.achPlayoffTitle) &&
           areTerminated(s.aachLeagueNames) && std::ranges::all_of(s.aachDivisionNames, areTerminated);
}

// Both ends of each range are allowed: num_teams may equal MAX_TEAMS because it is a count, and
// cur_game may equal GAMES_PER_DAY, one past the last index of a day.
bool HasValidCounts(const SeasonRecord& s)
{
    const auto isSeriesLength = [](int nGames) { return InRange(nGames, 0, 7); };
    return InRange(s.num_teams, 0, MAX_TEAMS) && InRange(s.num_leagues, 0, 2) &&
           InRange(s.num_divisions, 0, 2 * DIVISIONS_PER_LEAGUE) && InRange(s.iYear, 0, MAX_YEAR) &&
           InRange(s.cur_day, 0, MAX_SEASON_DAY) && InRange(s.cur_game, -1, GAMES_PER_DAY) &&
           InRange(s.cur_series, -1, FINAL_SERIES) &&
           InRange(s.iSeasonTransition, SEASON_REGULAR, SEASON_PREPARING_NEXT) &&
           InRange(s.iRosterLimit, LINEUP_SIZE, MAX_GAME_PLAYERS) &&
           std::ranges::all_of(s.playoffLengths, isSeriesLength);
}

// The one list of fields for both directions, which keeps writer and reader in step. The order
// here is the file's layout: a field inserted, removed or moved changes where all later ones are
// read from. `Season` is const when writing and mutable when reading.
template <class Fields, class Season>
void ListSeason(Fields fields, Season& s)
{
    fields(s.achRoster, s.achName, s.achPlayoffTitle, s.options, s.playoffLengths, s.num_teams, s.num_leagues,
           s.num_divisions, s.bCustomLeague, s.aachLeagueNames, s.aachDivisionNames, s.iYear, s.cur_day, s.cur_game,
           s.cur_series, s.iSeasonTransition, s.bFinished, s.trade_deadline_day, s.iRosterLimit, s.iPlayoffStyle,
           s.trades, s.tradeOffers, s.news, s.awards);
}

void WriteSeason(ByteWriter& out, const SeasonRecord& season)
{
    ListSeason(FieldWriter(out), season);
    for (const TeamRecord& team : season.aTeams) {
        Team_WriteRecord(out, team);
        FieldWriter{out}(team.trades);
    }
    // Must stay last, because ReadSeason takes the end of the file at this point to mean that
    // there are no declined offers.
    FieldWriter{out}(season.declinedOffers);
}

bool ReadSeason(ByteReader& in, SeasonRecord& season)
{
    ListSeason(FieldReader(in), season);
    for (TeamRecord& team : season.aTeams) {
        // Takes the season as well as the team, for the roster refers to players that ReadPlayers
        // has already added to the same record.
        Team_ReadRecord(in, &team, &season);
        FieldReader{in}(team.trades);
        // A bad trade marks the reader as failed; ParseFile finds that through Ok() after this
        // function returns.
        in.Require(std::ranges::all_of(team.trades, IsValidTrade));
    }
    // Seasons saved before declined offers were kept end here.
    if (!in.AtEnd())
        FieldReader{in}(season.declinedOffers);
    return std::ranges::all_of(season.declinedOffers, IsValidTrade) && HasValidTexts(season) &&
           HasValidCounts(season) && Settings_AreValid(season.options) &&
           std::ranges::all_of(season.trades, IsValidTrade) && std::ranges::all_of(season.tradeOffers, IsValidTrade) &&
           std::ranges::all_of(season.news, IsValidNews) && std::ranges::all_of(season.awards, IsValidAwards);
}

void WritePlayers(ByteWriter& out, const SeasonRecord& season)
{
    // The count goes first so that the reader knows where the players end and the draft begins.
    // Ids are not written apart, since each record carries its own.
    out.U32(static_cast<std::uint32_t>(season.players.byId.size()));
    for (const auto& [id, player] : season.players.byId)
        out.Write(player);
    out.Write(season.draft);
}

bool ReadPlayers(ByteReader& in, SeasonRecord& season)
{
    // Testing Ok() in each round ends the loop at the first failure, so a damaged count of
    // billions does not keep it running past the end of the data.
    for (std::uint32_t nLeft = in.U32(); nLeft > 0 && in.Ok(); nLeft--) {
        const auto player = in.Read<PlayerRecord>();
        // A record that is valid by itself still fails the file when the season does not accept
        // it, for any result but PLAYER_ADDED.
        in.Require(Player_IsValid(player) && Season_AddPlayer(&season, player) == PLAYER_ADDED);
    }
    in.Read(season.draft);
    return IsValidDraft(season.draft);
}

void WriteStats(ByteWriter& out, const SeasonRecord& season)
{
    Stats_WriteTree(out, season.playerStats);
    Stats_WriteTree(out, season.teamStats);
}

bool ReadStats(ByteReader& in, SeasonRecord& season)
{
    // The player tree comes first, as in WriteStats; the team tree is not attempted if it fails.
    return Stats_ReadTree(in, &season.playerStats) && Stats_ReadTree(in, &season.teamStats);
}

void WriteScores(ByteWriter& out, const SeasonRecord& season)
{
    out.Write(season.aSchedule);
}

bool ReadScores(ByteReader& in, SeasonRecord& season)
{
    in.Read(season.aSchedule);
    return std::ranges::all_of(season.aSchedule, [](const auto& day) { return std::ranges::all_of(day, IsValidGame); });
}

void WritePlayoffs(ByteWriter& out, const SeasonRecord& season)
{
    out.Write(season.aSeries);
}

bool ReadPlayoffs(ByteReader& in, SeasonRecord& season)
{
    in.Read(season.aSeries);
    return std::ranges::all_of(season.aSeries, IsValidSeries);
}

void WriteRetired(ByteWriter& out, const SeasonRecord& season)
{
    FieldWriter{out}(season.retired);
}

bool ReadRetired(ByteReader& in, SeasonRecord& season)
{
    FieldReader{in}(season.retired);
    return std::ranges::all_of(season.retired, IsValidRetired);
}

// One file of a slot, with the functions that write and read its contents after the version text.
struct SlotFile {
    const char* pszName;
    void (*pWrite)(ByteWriter&, const SeasonRecord&);
    bool (*pRead)(ByteReader&, SeasonRecord&);
    // Read even when only the roster is wanted; files without this flag are then skipped.
    bool bPartOfRoster;
    // May be absent from the folder: the load goes on and leaves that part of the new record as
    // constructed.
    bool bOptional;
};

/// In the order of reading: the rosters name the players. The first three are the ones with checksums.
constexpr SlotFile SLOT_FILES[] = {
    {"Players.vn", WritePlayers, ReadPlayers, true, false},     {"Season.vn", WriteSeason, ReadSeason, true, false},
    {"Stats.vn", WriteStats, ReadStats, true, false},           {"Scores.vn", WriteScores, ReadScores, false, false},
    {"Playoffs.vn", WritePlayoffs, ReadPlayoffs, false, false}, {"Retired.vn", WriteRetired, ReadRetired, true, true},
};

// How many entries from the start of SLOT_FILES are summed; it has to agree with the array of
// three that Season_LoadChecksums fills.
constexpr int NUM_CHECKSUMS = 3;

// Accepts a file only if it starts with the current version text, its reader approves the values,
// and nothing is left over. Bytes remaining at the end mean that the layout did not match, even if
// each value looked plausible.
bool ParseFile(const SlotFile& file, ByteSpan contents, SeasonRecord& season)
{
    ByteReader in(contents);
    if (in.FixedText(RECORD_VERSION_SIZE) != RECORD_VERSION)
        return Fail(Text_Format("%s is not from this version of the game.", file.pszName));
    if (!file.pRead(in, season) || !in.Ok() || !in.AtEnd())
        return Fail(Text_Format("%s is damaged.", file.pszName));
    return true;
}

/// A save that would be refused later must not replace one that loads.
bool LoadsBack(std::span<const NamedFile> files)
{
    const auto pTrial = std::make_unique<SeasonRecord>();
    for (std::size_t i = 0; i < std::size(SLOT_FILES); i++) {
        // Pairs contents with readers by index, so `files` must be in the order of SLOT_FILES, as
        // Season_BuildSlotFiles returns them. One trial record serves them all, because the season
        // file needs the players read before it.
        if (!ParseFile(SLOT_FILES[i], files[i].contents, *pTrial))
            return false;
    }
    return true;
}

// Runs after the season has been replaced, so a text that cannot be written is only traced and the
// load still counts as a success.
void RestoreTexts(std::string_view folder)
{
    for (const std::string_view name : SEASON_TEXTS) {
        const auto text = FILE_ReadAll(PathIn(folder, name), SEASON_TEXT_MAX_BYTES);
        if (text && !FILE_WriteAll(SavesPath(name), *text))
            DEBUG_Trace("Season_LoadSlot could not restore %s\n", std::string(name).c_str());
    }
}

/// FNV-1a.
std::uint32_t Checksum(ByteSpan bytes)
{
    // Unsigned arithmetic wraps at 32 bits, which the hash depends on. Empty input returns this
    // starting value, 2166136261.
    std::uint32_t uSum = 2166136261u;
    for (const std::uint8_t uByte : bytes)
        uSum = (uSum ^ uByte) * 16777619u;
    return uSum;
}

} // namespace

std::string achRosterPath(DEFAULT_ROSTER_FOLDER);

bool Season_HasValidCounts(const SeasonRecord& season)
{
    return HasValidCounts(season);
}

bool Season_LoadSlot(SeasonRecord* pSeason, std::string_view folder, bool bRosterOnly)
{
    const std::string path(folder); // `folder` may lie in the record that is replaced.
    const auto pRead = std::make_unique<SeasonRecord>();
    for (const SlotFile& file : SLOT_FILES) {
        if (bRosterOnly && !file.bPartOfRoster)
            continue;
        const std::string filePath = PathIn(path, file.pszName);
        const auto contents = FILE_ReadAll(filePath, SLOT_FILE_MAX_BYTES);
        // Applies to the optional file too: if an unreadable list of retired players were taken
        // for an absent one, the next save would replace it with an empty list.
        if (!contents && FS_Exists(filePath))
            return Fail(Text_Format("%s is damaged.", file.pszName));
        if (!contents && !file.bOptional)
            return Fail(Text_Format("%s could not be opened.", filePath.c_str()));
        if (contents && !ParseFile(file, *contents, *pRead))
            return false;
    }
    // The files do not carry these two as fields of the season, so they are filled in before the
    // record is handed over.
    Text_Copy(pRead->achVersion, RECORD_VERSION);
    Text_Copy(pRead->achFolder, path);

    Season_FreePlayerIndex(pSeason);
    *pSeason = std::move(*pRead);
    // Only the global season is tied to the game record and the saves folder; loading into another
    // record leaves those alone.
    if (pSeason == &g_season) {
        season_changed = false;
        g_pGame->bCustomLeague = pSeason->bCustomLeague;
        g_pGame->pStats = &pSeason->playerStats;
        if (!bRosterOnly)
            RestoreTexts(path);
    }
    return true;
}

// Keeps the order of SLOT_FILES, on which LoadsBack relies, and starts each file with the version
// text that ParseFile asks for.
std::vector<NamedFile> Season_BuildSlotFiles(const SeasonRecord& season)
{
    std::vector<NamedFile> files;
    for (const SlotFile& file : SLOT_FILES) {
        ByteWriter out;
        out.FixedText(RECORD_VERSION, RECORD_VERSION_SIZE);
        file.pWrite(out, season);
        files.push_back({file.pszName, std::move(out.bytes)});
    }
    return files;
}

bool Season_SaveSlot(SeasonRecord* pSeason, std::string_view folder, std::string_view markerFile, bool bReduced)
{
    const std::string path(folder);
    // Has to come before the files are built, or the flag would be lacking from the saved season.
    // It is only ever raised here, never lowered.
    if (pSeason == &g_season && g_pGame->bCustomLeague)
        pSeason->bCustomLeague = 1;
    std::vector<NamedFile> files = Season_BuildSlotFiles(*pSeason);
    // The reason from the trial parse is kept behind the prefix, for example "The season was not
    // saved: Season.vn is damaged."
    if (!LoadsBack(files))
        return Fail("The season was not saved: " + slotError);
    for (const std::string_view name : SEASON_TEXTS) {
        if (bReduced && name == BOX_SCORES_FILE)
            continue;
        // A text that is there but cannot be read would go into the slot empty, in place of the last good copy.
        std::optional<Bytes> text = FILE_ReadAll(SavesPath(name), SEASON_TEXT_MAX_BYTES);
        if (!text && SYSTEM_FileExists(SavesPath(name)))
            return Fail(Text_Format("The season was not saved: %s could not be read.", std::string(name).c_str()));
        // A text that does not exist is stored as an empty file, so that loading this slot
        // overwrites whatever text another season left in the saves folder.
        files.push_back({std::string(name), std::move(text).value_or(Bytes())});
    }
    // The marker is attempted only after the slot's files have been written, so it does not appear
    // for a slot that failed.
    if (!FILE_WriteTogether(path, files) || (!markerFile.empty() && !FILE_WriteAll(markerFile, {})))
        return Fail("The season could not be written to " + path + ".");

    Text_Copy(pSeason->achFolder, path);
    if (pSeason == &g_season)
        season_changed = false;
    return true;
}

const std::string& Season_GetSlotError()
{
    return slotError;
}

// Sums the raw bytes, version text included, without parsing them. On false the array may be
// partly filled, and Season_GetSlotError is not updated.
bool Season_LoadChecksums(std::uint32_t auChecksums[3], std::string_view folder)
{
    for (int i = 0; i < NUM_CHECKSUMS; i++) {
        const auto contents = FILE_ReadAll(PathIn(folder, SLOT_FILES[i].pszName), SLOT_FILE_MAX_BYTES);
        if (!contents)
            return false;
        auChecksums[i] = Checksum(*contents);
    }
    return true;
}

bool Season_ClearBoxScoreFile()
{
    return FILE_WriteAll(SavesPath(BOX_SCORES_FILE), {});
}
