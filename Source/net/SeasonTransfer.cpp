/*
 * Carries the host's season to the guest as images of fixed layout, handed to the chunk sender and
 * taken from the chunk receiver. The host packs the two teams of the game with their players,
 * settings and calendar into one season image, then sends batting, pitching and fielding lines as
 * separate statistics images, one step per call. The guest checks a season image completely before
 * it replaces g_season, and sets its own season aside until Net_RestoreOwnSeason. Statistics are
 * accepted only after a season image has been taken, since they are written straight into
 * g_season. Packing and reading share one set of offsets, so a change on one side has to be made
 * on both.
 */
#include "net/SeasonTransfer.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "league/Checks.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/RecordIO.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "league/Stats.h"
#include "net/NetDispatch.h"
#include "net/NetMessages.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>

namespace {

/// A run of bytes that a team image copies from the stored team record.
struct TeamField {
    std::size_t image;
    std::size_t stored;
    std::size_t size;
};

// Each entry gives the offset in the image, the offset in the stored record and the length.
// Net_PackTeam and Net_UnpackTeam both walk this table, in opposite directions. For instance {84,
// 116, 6} ties image bytes 84 to 89 to stored bytes 116 to 121.
constexpr TeamField TEAM_FIELDS[] = {
    {0, 0, 4},        // key
    {4, 4, 16},       // nickname
    {20, 20, 32},     // city
    {52, 84, 32},     // full name
    {84, 116, 6},     // abbreviation
    {332, 604, 288},  // the four major-league batting orders
    {620, 1108, 20},  // the major-league rotation
    {640, 1188, 4},   // rotation turn
    {644, 1192, 4},   // who manages it
    {648, 1196, 4},   // designated-hitter word
    {652, 1208, 4},   // wins
    {656, 1212, 4},   // losses
    {660, 1544, 144}, // strategy and manager profile
    {804, 1688, 4},   // home stadium
};

// The roster takes 2 bytes per slot in the image and 4 in the stored record, and league and
// division 1 byte against 4, so these are converted one by one and not listed in the table.
constexpr std::size_t TEAM_ROSTER = 90;
constexpr std::size_t STORED_ROSTER = 124;
constexpr std::size_t TEAM_LEAGUE = 330;
constexpr std::size_t TEAM_DIVISION = 331;
constexpr std::size_t TEAM_ROSTER_COUNT = 664; ///< Within the strategy area, where the stored record has none.
constexpr std::size_t TEAM_ROSTER_LIMIT = 668;
constexpr std::size_t STORED_LEAGUE = 1200;
constexpr std::size_t STORED_DIVISION = 1204;
constexpr std::size_t STORED_ROSTER_COUNT = 1716;

/// The parts of a received season's settings that stay this machine's own: the eight volumes with both sound
/// switches, and the five attract words. The spare word after those travels with the rest.
struct SettingsRun {
    std::size_t offset;
    std::size_t size;
};
// Each run reaches from its first member up to, but not including, the member named second, so a
// member inserted between them would stay local too.
constexpr SettingsRun OWN_SETTINGS[] = {
    {offsetof(GameSettings, aiVolume), offsetof(GameSettings, iMark) - offsetof(GameSettings, aiVolume)},
    {offsetof(GameSettings, bAttract), offsetof(GameSettings, aiAttractSpare[1]) - offsetof(GameSettings, bAttract)},
};

// Offsets in the season image. Before the options come the kind at 0, the team count at 4, the
// player count at 6 and three flags at 8, 12 and 16. The calendar's five words fill 1876 to 1895,
// and the two team numbers follow directly.
constexpr std::size_t SEASON_OPTIONS = 20;
constexpr std::size_t SEASON_TEAMS = 260;
constexpr std::size_t SEASON_CALENDAR = 1876;
constexpr std::size_t SEASON_TEAM_INDICES = 1896;
constexpr std::size_t SEASON_PLAYERS = 1900;
constexpr std::size_t SEASON_TITLE = 186220;
constexpr std::size_t TITLE_SIZE = 256;

// These tie the offsets to the record sizes: the build stops if a player record, a team image or a
// count changes size without them.
static_assert(SEASON_PLAYERS + MAX_IMAGE_PLAYERS * sizeof(PlayerRecord) == SEASON_TITLE);
static_assert(SEASON_TITLE + TITLE_SIZE == SEASON_IMAGE_SIZE);
static_assert(SEASON_TEAMS + NUM_SIDES * TEAM_IMAGE_SIZE == SEASON_CALENDAR);

// Reads one value at an offset without reporting failure, so the callers check the size of the
// image first.
template <class T>
T ReadAt(ByteSpan bytes, std::size_t offset)
{
    ByteReader in(bytes);
    in.Seek(offset);
    return in.Read<T>();
}

// The season must already have its full size, as the slice itself tests nothing. Side 1 starts at
// 260 + 808 = 1068.
ByteSpan TeamImage(ByteSpan season, int iSide)
{
    return season.subspan(SEASON_TEAMS + static_cast<std::size_t>(iSide) * TEAM_IMAGE_SIZE, TEAM_IMAGE_SIZE);
}

bool IsFlag(std::int32_t iValue)
{
    return iValue == 0 || iValue == 1;
}

/// The calendar words in the order of the image.
template <class Season>
auto CalendarOf(Season& season)
{
    // A const season yields pointers to const for packing and a mutable one yields writable
    // pointers for reading, so both directions follow this one order.
    return std::array{&season.num_teams, &season.iYear, &season.cur_day, &season.cur_game, &season.cur_series};
}

/// The image that the host is sending, and the statistics image under way.
Bytes pendingImage;
PackedStats sendingStats;

/// The guest's transfer, and its own season while the host's stands in for it.
SeasonReceiveView receiving;
// Null while g_season is this machine's own.
std::unique_ptr<SeasonRecord> pOwnSeason;

} // namespace

// Writes the team in its stored form first and then picks the runs out of it, so the field layout
// is known to Team_WriteRecord alone. Image bytes that nothing fills stay zero.
void Net_PackTeam(std::span<std::uint8_t, TEAM_IMAGE_SIZE> image, const TeamRecord& team, int iRosterLimit)
{
    ByteWriter stored;
    Team_WriteRecord(stored, team);
    std::ranges::fill(image, 0);
    for (const TeamField& field : TEAM_FIELDS)
        std::memcpy(image.data() + field.image, stored.bytes.data() + field.stored, field.size);
    for (int iSlot = 0; iSlot < MAX_ROSTER_SLOTS; iSlot++) {
        const auto id = static_cast<std::int16_t>(Player_GetId(team.apRoster[iSlot]));
        std::memcpy(image.data() + TEAM_ROSTER + 2 * static_cast<std::size_t>(iSlot), &id, sizeof(id));
    }
    image[TEAM_LEAGUE] = static_cast<std::uint8_t>(team.iLeague);
    image[TEAM_DIVISION] = static_cast<std::uint8_t>(team.iDivision);
    // Has to come after the table's runs: the strategy run covers image bytes 660 to 803 and would
    // overwrite both words at 664 and 668.
    const std::int32_t aiCounts[] = {team.nRosterCount, iRosterLimit};
    std::memcpy(image.data() + TEAM_ROSTER_COUNT, aiCounts, sizeof(aiCounts));
}

// Rebuilds a stored record from the image and lets Team_ReadRecord parse it. The players must
// already be in pSeason, because roster ids are looked up there.
bool Net_UnpackTeam(ByteSpan image, TeamRecord* pTeam, SeasonRecord* pSeason)
{
    if (image.size() != TEAM_IMAGE_SIZE)
        return false;
    ByteWriter stored;
    // Gives the buffer its full length before anything is copied into it, and leaves zero wherever
    // the image has nothing to offer.
    stored.Zeros(STORED_TEAM_RECORD_SIZE);
    for (const TeamField& field : TEAM_FIELDS)
        std::memcpy(stored.bytes.data() + field.stored, image.data() + field.image, field.size);
    for (int iSlot = 0; iSlot < MAX_ROSTER_SLOTS; iSlot++) {
        const int id = ReadAt<std::int16_t>(image, TEAM_ROSTER + 2 * static_cast<std::size_t>(iSlot));
        // A negative id, or one whose player did not come with the season, leaves the slot empty
        // instead of failing the team.
        const bool bKnown = id >= 0 && Season_FindPlayer(pSeason, id);
        stored.Patch(STORED_ROSTER + 4 * static_cast<std::size_t>(iSlot), std::int32_t{bKnown ? id : NO_PLAYER});
    }
    // The byte is read as signed before it is widened, so a stored 255 becomes -1 again.
    stored.Patch(STORED_LEAGUE, std::int32_t{static_cast<std::int8_t>(image[TEAM_LEAGUE])});
    stored.Patch(STORED_DIVISION, std::int32_t{static_cast<std::int8_t>(image[TEAM_DIVISION])});
    stored.Patch(STORED_ROSTER_COUNT, ReadAt<std::int32_t>(image, TEAM_ROSTER_COUNT));
    ByteReader in(stored.bytes);
    // The record must parse and also be used up exactly; bytes left over count as failure.
    return Team_ReadRecord(in, pTeam, pSeason) && in.AtEnd();
}

Bytes Net_MakeSeasonImage(const SeasonRecord& season, const GameRecord& game)
{
    ByteWriter out;
    // The full size is laid down first, and everything after that writes into place, so gaps and
    // unused player slots are zero.
    out.Zeros(SEASON_IMAGE_SIZE);
    out.Patch(0, std::int32_t{NET_CHUNK_SEASON});
    out.Patch(4, std::int16_t{NUM_SIDES});
    out.Patch(8, std::int32_t{game.bWorldSeries});
    out.Patch(12, std::int32_t{game.bAllStarGame});
    out.Patch(16, std::int32_t{game.bCustomLeague});
    out.Patch(SEASON_OPTIONS, season.options);
    std::size_t nPlayers = 0;
    for (int iSide = 0; iSide < NUM_SIDES; iSide++) {
        // Keeps the index inside aTeams: a team number of -1 packs team 0. Should both sides end
        // up with the same number, the reader refuses the image.
        const int iTeam = std::clamp(game.aTeams[iSide].iTeam, 0, MAX_TEAMS - 1);
        const TeamRecord& team = season.aTeams[iTeam];
        const std::size_t teamOffset = SEASON_TEAMS + static_cast<std::size_t>(iSide) * TEAM_IMAGE_SIZE;
        Net_PackTeam(std::span(out.bytes).subspan(teamOffset).first<TEAM_IMAGE_SIZE>(), team, season.iRosterLimit);
        out.Patch(SEASON_TEAM_INDICES + 2 * static_cast<std::size_t>(iSide), static_cast<std::int16_t>(iTeam));
        for (const PlayerRecord* pPlayer : team.apRoster) {
            // Empty slots are skipped, so the players lie close together, side 0 before side 1.
            // The count stops at the image's capacity.
            if (pPlayer && nPlayers < MAX_IMAGE_PLAYERS)
                out.Patch(SEASON_PLAYERS + sizeof(PlayerRecord) * nPlayers++, *pPlayer);
        }
    }
    // The player count is known only now, after both rosters have been walked.
    out.Patch(6, static_cast<std::int16_t>(nPlayers));
    // Each pass writes at the old offset and moves on by 4: 1876, 1880 and so on to 1892.
    std::size_t offset = SEASON_CALENDAR;
    for (const int* piWord : CalendarOf(season))
        out.Patch(std::exchange(offset, offset + 4), std::int32_t{*piWord});
    // At most 255 characters are copied, so the last byte stays zero and the title passes the
    // reader's test for a terminator.
    const std::size_t nTitle = strnlen(season.achPlayoffTitle, TITLE_SIZE - 1);
    std::memcpy(out.bytes.data() + SEASON_TITLE, season.achPlayoffTitle, nTitle);
    return std::move(out.bytes);
}

// All or nothing: the new season is built aside, and pSeason and pGame are written only after the
// last check has passed. On false both are as they were.
bool Net_ReadSeasonImage(ByteSpan image, const GameSettings& local, SeasonRecord* pSeason, GameRecord* pGame)
{
    if (image.size() != SEASON_IMAGE_SIZE)
        return false;
    ByteReader in(image);
    const std::int32_t iKind = in.I32();
    const std::int16_t nTeams = in.I16();
    const std::int16_t nPlayers = in.I16();
    std::int32_t abKinds[3];
    in.Read(abKinds);
    if (iKind != NET_CHUNK_SEASON || nTeams != NUM_SIDES || !InRange(nPlayers, 0, MAX_IMAGE_PLAYERS) ||
        !std::ranges::all_of(abKinds, IsFlag))
        return false;

    const auto pNew = std::make_unique<SeasonRecord>();
    SeasonRecord& season = *pNew;
    in.Read(season.options);
    // This machine's own volumes and attract words go in before the settings are checked, so the
    // check sees the combination that will be used.
    for (const auto& [offset, size] : OWN_SETTINGS)
        std::memcpy(reinterpret_cast<std::uint8_t*>(&season.options.settings) + offset,
                    reinterpret_cast<const std::uint8_t*>(&local) + offset, size);

    // Steps over the two team images, which wait until the players are in. The team numbers are
    // read straight after the calendar.
    in.Seek(SEASON_CALENDAR);
    for (int* piWord : CalendarOf(season))
        *piWord = in.I32();
    int aiTeams[NUM_SIDES];
    for (int& iTeam : aiTeams)
        iTeam = in.I16();
    // The limit belongs to the season but travels in each team image; the packer gives both the
    // same value, so side 0 is enough.
    season.iRosterLimit = ReadAt<std::int32_t>(TeamImage(image, 0), TEAM_ROSTER_LIMIT);
    const auto title = image.subspan(SEASON_TITLE, TITLE_SIZE);
    const std::span<const char> titleText(reinterpret_cast<const char*>(title.data()), title.size());
    // The title needs its terminator before Text_Copy may read it, and the team numbers must be
    // valid and different, because each side fills its own entry of aTeams.
    if (!in.Ok() || !Settings_AreValid(season.options) || !Season_HasValidCounts(season) ||
        !Text_IsTerminated(titleText) || !InRange(aiTeams[0], 0, MAX_TEAMS - 1) ||
        !InRange(aiTeams[1], 0, MAX_TEAMS - 1) || aiTeams[0] == aiTeams[1])
        return false;
    Text_Copy(season.achPlayoffTitle, titleText.data());

    for (int i = 0; i < nPlayers; i++) {
        const auto player = ReadAt<PlayerRecord>(image, SEASON_PLAYERS + sizeof(PlayerRecord) * i);
        // A record the index refuses, such as a second one with the same id, makes the whole image unsound.
        if (!Player_IsValid(player) || Season_AddPlayer(&season, player) != PLAYER_ADDED)
            return false;
    }
    // Only now can the roster ids be resolved, with every player of the image added.
    for (int iSide = 0; iSide < NUM_SIDES; iSide++) {
        if (!Net_UnpackTeam(TeamImage(image, iSide), &season.aTeams[aiTeams[iSide]], &season))
            return false;
    }

    // The target's old player index is let go before the new record, which brings its own, is
    // moved over it.
    Season_FreePlayerIndex(pSeason);
    *pSeason = std::move(season);
    pGame->bWorldSeries = abKinds[0] != 0;
    pGame->bAllStarGame = abKinds[1] != 0;
    pGame->bCustomLeague = abKinds[2] != 0;
    for (int iSide = 0; iSide < NUM_SIDES; iSide++) {
        pGame->aTeams[iSide].iTeam = aiTeams[iSide];
        pGame->aTeams[iSide].iManagedBy = pSeason->aTeams[aiTeams[iSide]].iManagedBy;
    }
    return true;
}

// Stamps the head over the first bytes of the packed lines: a 4-byte kind, then key and three
// counts of 2 bytes each, 12 in all. A buffer shorter than that is left untouched.
void Net_MakeStatsImage(PackedStats* pPacked, int iKind)
{
    ByteWriter head;
    head.I32(iKind);
    for (const int iValue : {pPacked->iKey, pPacked->nBatting, pPacked->nPitching, pPacked->nFielding})
        head.I16(static_cast<std::int16_t>(iValue));
    if (pPacked->bytes.size() >= head.bytes.size())
        std::ranges::copy(head.bytes, pPacked->bytes.begin());
}

bool Net_ReadStatsImage(ByteSpan image, int iKind, StatsTree* pTree)
{
    ByteReader in(image);
    const std::int32_t iImageKind = in.I32();
    PackedStats packed;
    packed.iKey = in.I16();
    packed.nBatting = in.I16();
    packed.nPitching = in.I16();
    packed.nFielding = in.I16();
    packed.headSize = STATS_IMAGE_HEAD_SIZE;
    // The key is a team number for team statistics and a player id otherwise, where any value from
    // 0 up passes.
    const bool bKey = iKind == NET_CHUNK_TEAM_STATS ? InRange(packed.iKey, 0, MAX_TEAMS - 1) : packed.iKey >= 0;
    if (!in.Ok() || iImageKind != iKind || !bKey)
        return false;
    packed.bytes.assign(image.begin(), image.end());
    return Stats_UnpackPlayer(packed, pTree) == STATS_OK;
}

void Net_StartStatsSend(PackedStats* pPacked, int iKind)
{
    Net_MakeStatsImage(pPacked, iKind);
    Net_BeginChunkSend(pPacked->bytes, iKind);
}

// The image is read into a separate record, so a refused one leaves g_season alone.
bool Net_ReceiveSeasonTransmit(ByteSpan image)
{
    auto pStub = std::make_unique<SeasonRecord>();
    if (!Net_ReadSeasonImage(image, g_pGame->settings, pStub.get(), g_pGame))
        return false;
    // The guest's own season waits aside, untouched, until the network game is over.
    if (!pOwnSeason)
        pOwnSeason = std::make_unique<SeasonRecord>(std::move(g_season));
    // After a first image this clears the record just moved from. After a later one it frees the
    // host's earlier season, while the guest's own stays in pOwnSeason.
    Season_Free(&g_season);
    g_season = std::move(*pStub);
    return true;
}

// Writes into g_season, so Net_ReceiveSeasonImage lets it run only when that is the host's.
bool Net_ReceiveTeamStats(ByteSpan image)
{
    return Net_ReadStatsImage(image, NET_CHUNK_TEAM_STATS, &g_season.teamStats);
}

bool Net_ReceivePlayerStats(ByteSpan image)
{
    if (!Net_ReadStatsImage(image, NET_CHUNK_PLAYER_STATS, &g_season.playerStats))
        return false;
    // The host's lines may hold those of a game it has not recorded.
    g_season.bStrayGameLines = true;
    return true;
}

void Net_ReceiveSeasonImage(int iKind, ByteSpan image)
{
    // Statistics belong to the host's season only: without it they would land in this machine's own.
    const bool bSeasonTaken = receiving.bSeasonTaken;
    bool bRead = false;
    // A kind not listed leaves bRead false and is refused like a bad image: it is traced and
    // changes nothing.
    switch (iKind) {
    case NET_CHUNK_SEASON: bRead = Net_ReceiveSeasonTransmit(image); break;
    case NET_CHUNK_TEAM_STATS: bRead = bSeasonTaken && Net_ReceiveTeamStats(image); break;
    case NET_CHUNK_PLAYER_STATS: bRead = bSeasonTaken && Net_ReceivePlayerStats(image); break;
    default: break;
    }
    if (!bRead)
        DEBUG_Trace("A season image of kind %d was refused\n", iKind);
    if (bRead && iKind == NET_CHUNK_SEASON)
        receiving.bSeasonTaken = true;
}

// Packs the season once; changes made to it afterwards do not reach the image that
// Net_StartSeasonSend sends.
void Net_PrepareSeasonSend(const SeasonRecord& season, const GameRecord& game)
{
    pendingImage = Net_MakeSeasonImage(season, game);
}

void Net_StartSeasonSend()
{
    Net_BeginChunkSend(pendingImage, NET_CHUNK_SEASON);
}

void Net_FreeSeasonSend()
{
    pendingImage = {};
}

// Takes one step: a team's lines, or one roster slot. An empty text means that this step sent
// nothing, as for an empty slot, and not that all is done; the end shows in the cursor's phase.
std::string Net_SendNextStatsImage(StatsSendCursor* pCursor, const SeasonRecord& season, const GameRecord& game)
{
    StatsSendCursor& at = *pCursor;
    // Must come before the team lookup, because at the end iHalf equals NUM_SIDES and would index
    // past aTeams.
    if (at.iPhase == STATS_PHASE_DONE)
        return {};
    const int iTeam = std::clamp(game.aTeams[at.iHalf].iTeam, 0, MAX_TEAMS - 1);
    std::string text;
    if (at.iPhase == STATS_PHASE_TEAMS) {
        if (Stats_PackPlayerLines(iTeam, STATS_IMAGE_HEAD_SIZE, &sendingStats, &season.teamStats) == STATS_OK) {
            text = Text_Format("Sending Team %d Stats", at.iHalf);
            Net_StartStatsSend(&sendingStats, NET_CHUNK_TEAM_STATS);
        }
        // After the last team the cursor starts over for the players, its other fields back at
        // their defaults.
        if (++at.iHalf == NUM_SIDES)
            at = {.iPhase = STATS_PHASE_PLAYERS};
        return text;
    }
    const PlayerRecord* pPlayer = season.aTeams[iTeam].apRoster[at.iSlot];
    if (pPlayer && Stats_PackPlayerLines(Player_GetId(pPlayer), STATS_IMAGE_HEAD_SIZE, &sendingStats,
                                         &season.playerStats) == STATS_OK) {
        text = Text_Format("Sending Team %d Player Stats", at.iHalf);
        Net_StartStatsSend(&sendingStats, NET_CHUNK_PLAYER_STATS);
    }
    // Slots run fastest: after the last slot of side 0 comes slot 0 of side 1, and after the last
    // slot of side 1 the phase is done.
    if (++at.iSlot == MAX_ROSTER_SLOTS) {
        at.iSlot = 0;
        if (++at.iHalf == NUM_SIDES)
            at.iPhase = STATS_PHASE_DONE;
    }
    return text;
}

// Turns network notices into what a progress display needs. It only watches the chunks go by; the
// images themselves reach Net_ReceiveSeasonImage.
void Net_TakeReceiveNotice(SeasonReceiveView* pView, NetNotify kind, ByteSpan message)
{
    SeasonReceiveView& view = *pView;
    if (kind == NET_NOTIFY_PLAYER_LEFT)
        view.bPeerLeft = true;
    const auto header = NetMsg_CheckShape(message);
    if (kind != NET_NOTIFY_MESSAGE || !header)
        return;
    if (header->dwType == NETMSG_SETUP) {
        view.bClosed = true;
        return;
    }
    NetSeasonChunkMsg chunk;
    if (header->dwType != NETMSG_SEASON_CHUNK || !NetMsg_Read(message, chunk))
        return;
    // A chunk of another kind than the one before opens a new stage with its own text.
    const bool bFirstOfKind = view.iKind != chunk.uKind;
    view.iKind = chunk.uKind;
    switch (chunk.uKind) {
    case NET_CHUNK_SEASON:
        if (bFirstOfKind) {
            view.text = "Receiving Season Data";
            view.iRange = static_cast<int>(chunk.uLength);
            view.iPosition = 0;
        }
        // Counts whole chunks, so a shorter last one carries the position past the range: an image
        // of two and a half chunks ends at three.
        view.iPosition += static_cast<int>(NET_CHUNK_BYTES);
        break;
    case NET_CHUNK_TEAM_STATS:
        if (bFirstOfKind) {
            view.text = "Receiving Team Stats";
            view.iRange = STATS_SEND_STEPS;
            view.iPosition = 0;
        }
        ++view.iPosition;
        break;
    // Range and position carry on from the team statistics, so both stages fill one bar.
    case NET_CHUNK_PLAYER_STATS:
        if (bFirstOfKind)
            view.text = "Receiving Player Stats";
        ++view.iPosition;
        break;
    default: break;
    }
}

// Starts from a blank view, so a season image has to be taken again before statistics are
// accepted.
void Net_BeginSeasonReceive()
{
    receiving = {};
    g_pNetSession->notify = [](NetNotify kind, std::uint32_t, ByteSpan message) {
        Net_TakeReceiveNotice(&receiving, kind, message);
    };
    Net_ExpectChunks(Net_ReceiveSeasonImage);
}

const SeasonReceiveView& Net_GetSeasonReceive()
{
    return receiving;
}

// Detaches both callbacks. The view stays readable, and the host's season stays in g_season until
// Net_RestoreOwnSeason.
void Net_EndSeasonReceive()
{
    g_pNetSession->notify = nullptr;
    Net_ExpectChunks(nullptr);
}

bool Net_HoldsStubSeason()
{
    return pOwnSeason != nullptr;
}

// Does nothing when no season is set aside, so a repeated call does no harm.
void Net_RestoreOwnSeason()
{
    if (!pOwnSeason)
        return;
    // The host's season is freed before the guest's own is moved back over it.
    Season_Free(&g_season);
    g_season = std::move(*pOwnSeason);
    pOwnSeason.reset();
}
