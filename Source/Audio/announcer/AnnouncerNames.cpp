/*
 * Chooses the recordings that the announcer needs for one game and loads banks that hold only
 * those. Announcer_LoadGameBanks matches the players against the name tables and gives each a
 * slot, then picks sounds for the clubs, the ballpark, the sky and the series. Two kinds of number
 * are in use: the tables here hold sound numbers within a file, and once such a list has been
 * passed as a bank's ids, a sound is asked for by its place in the list. That is why
 * Announcer_GetName can answer with a player's slot, falling back on his position when he has no
 * recording. The ballpark and series choices also leave flags in g_announcer.
 */
#include "Audio/announcer/AnnouncerNames.h"

#include "Audio/SoundBanks.h"
#include "Audio/announcer/AnnouncerState.h"
#include "Audio/announcer/AnnouncerUpdate.h"
#include "Audio/announcer/Phrases.h"
#include "Audio/announcer/SpeechQueue.h"
#include "base/ByteReader.h"
#include "base/File.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "field/actors/Actor.h"
#include "field/actors/ActorTasks.h"
#include "field/park/Stadium.h"
#include "league/Clubs.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "presentation/world/StadiumSetup.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Said for a club that no row matches. They follow the table's name ids, 0 to 31, so the offsets
// for the other spoken forms apply to them too.
constexpr int DEFAULT_HOME_TEAM_SOUND = 32, DEFAULT_VISITORS_SOUND = 33;

/// A key for each name that the announcer can say: some tens of kilobytes.
constexpr std::size_t NAME_TABLE_MAX_BYTES = 16u << 20;
// Name ids run from 0 to 33, so each form fills a block of 34 and the offsets are multiples of 34.
// Another name id would run into the next block.
constexpr int BARE_NAME_OFFSET = 34, CLOSING_NAME_OFFSET = 68, FULL_NAME_OFFSET = 102;
constexpr int FIRST_NICKNAME_SOUND = 170, LAST_NICKNAME_SOUND = 196;
constexpr int STANDARD_TEAMS = 32;
// The batter counts as being at the plate in tasks 1 to 177.
constexpr int LAST_BATTER_AT_PLATE_TASK = 177;
// Six forms for each of the two sides make up the twelve. The slot constants used as indexes must
// stay below these sizes.
constexpr int GAME_INTRO_SOUNDS = 9, GAME_TEAM_SOUNDS = 12;

/// How a club of a custom league was recognised, which picks its nickname.
enum TeamMatch { MATCH_NONE, MATCH_STANDARD, MATCH_FULL_NAME, MATCH_CITY, MATCH_NICKNAME };

/// A club's nickname as the lookup says it: one sound, or a second one on part of the draw.
struct TeamVariant {
    // Negative in NO_VARIANT, which sends the lookup to the default sound for the side.
    int iSound;
    int iOther = -1;
    float fOtherFrom = 0.0f; ///< `iOther` from this draw on; below it when `bOtherBelow`.
    bool bOtherBelow = false;

    constexpr int Pick(float fDraw) const
    {
        // A draw equal to the limit belongs to the upper part. With {180, 181, 0.5f}, 0.49 gives
        // 180 and 0.5 gives 181; with {188, 189, 0.2f, true}, 0.1 gives 189 and 0.2 gives 188.
        if (iOther < 0)
            return iSound;
        return (bOtherBelow ? fDraw < fOtherFrom : fDraw >= fOtherFrom) ? iOther : iSound;
    }
};
constexpr TeamVariant NO_VARIANT = {-1};

// One row for each standard club, at the index of its team number. The four variants differ
// because a club known only by its city or nickname may need another sound than one whose full
// name matched.
struct TeamSounds {
    int iCity;
    int iName;
    TeamVariant standard; ///< A standard league's club.
    TeamVariant fullName; ///< Recognised by its full name.
    TeamVariant city;     ///< By its city.
    TeamVariant nickname; ///< By its nickname.
};

// In league order; the All-Star teams last.
constexpr TeamSounds TEAM_SOUNDS[STANDARD_TEAMS] = {
    {155, 19, {190}, {190}, {19}, {190}},
    {161, 25, {25}, {195}, {25}, {25}},
    {153, 17, {17}, {188, 189, 0.2f, true}, {17}, {188}},
    {139, 3, {173}, {173}, {3}, {173}},
    {145, 9, {180, 181, 0.5f}, {180, 181, 0.5f}, {9}, {180, 181, 0.5f}},
    {143, 7, {7}, {177, 178, 0.5f}, {7}, {177}},
    {150, 14, {185}, {185}, {14}, {185}},
    {164, 28, {28}, {28}, {28}, NO_VARIANT},
    {163, 27, {196}, {196}, {196}, NO_VARIANT},
    {165, 29, {29}, {29}, {29}, NO_VARIANT},
    {137, 1, {171}, {171}, {1}, {171}},
    {136, 0, {170}, {170}, {0}, {170}},
    {151, 15, {186}, {186}, {15}, {186}},
    {159, 23, {23}, {23}, {23}, NO_VARIANT},
    {140, 4, {4}, {4}, {4}, NO_VARIANT},
    {152, 16, {187}, {187}, {16}, {187}},
    {148, 12, {12}, {12}, {12}, NO_VARIANT},
    {154, 18, {18}, {18}, {18}, NO_VARIANT},
    {157, 21, {192}, {192}, {192}, {192}},
    {144, 8, {179}, {179}, {8}, {179}},
    {160, 24, {194}, {194}, {24}, {194}},
    {138, 2, {172}, {172}, {2}, {172}},
    {141, 5, {174}, {174}, {5}, {174}},
    {158, 22, {193}, {193}, {22}, {193}},
    {142, 6, {175, 176, 0.8f}, {175, 176, 0.8f}, {6}, {175, 176, 0.8f}},
    {146, 10, {182}, {182}, {10}, {182}},
    {162, 26, {26}, {26}, {26}, NO_VARIANT},
    {147, 11, {183}, {183}, {183}, NO_VARIANT},
    {156, 20, {191}, {191}, {20}, {191}},
    {149, 13, {184}, {184}, {13}, {184}},
    {31, 31, {31}, {31}, {31}, {31}},
    {30, 30, {30}, {30}, {30}, {30}},
};

// The default limits of 1.1 lie above a draw from 0 to 1, so a row without them always gives its
// first line. Where there is a third line its limit must be the higher, as it is tested first.
struct BallparkLine {
    int iStadium;
    int iTeam;
    int iLine;
    int iSecondLine = 0; ///< From the draw `fSecondFrom` on.
    float fSecondFrom = 1.1f;
    int iThirdLine = 0; ///< From `fThirdFrom` on.
    float fThirdFrom = 1.1f;
};

constexpr BallparkLine BALLPARK_LINES[] = {
    {0, 19, 40},
    {1, 25, 41},
    {2, 17, 59, 60, 0.7f, 61, 0.85f},
    {3, 3, 72},
    {4, 9, 71},
    {5, 7, 42, 43, 0.8f},
    {6, 14, 44},
    {7, 28, 47, 48, 0.8f},
    {8, 27, 55},
    {9, 29, 57, 58, 0.6f},
    {10, 1, 32},
    {11, 0, 63},
    {12, 15, 69},
    {36, 15, 69},
    {13, 23, 38, 39, 0.6f},
    {14, 4, 35, 36, 0.9f},
    {15, 16, 49, 50, 0.5f},
    {16, 12, 54},
    {17, 18, 59, 60, 0.7f, 62, 0.85f},
    {18, 21, 64, 65, 0.7f},
    {19, 8, 42, 43, 0.8f},
    {20, 24, 37},
    {21, 2, 52},
    {32, 2, 52},
    {22, 5, 56},
    {33, 5, 56},
    {23, 22, 66},
    {24, 6, 70},
    {25, 10, 33},
    {26, 26, 45, 46, 0.5f},
    {27, 11, 53},
    {28, 20, 67},
    {41, 20, 67},
    {31, 18, 59},
    {35, 18, 59},
    {38, 28, 75},
    {39, 24, 78},
    {40, 21, 77},
    {42, 22, 74},
    {43, 13, 79},
    {44, 21, 73},
};
// For a stadium that has no row. The -1 is not compared with anything.
constexpr BallparkLine OTHER_BALLPARK = {-1, 13, 68};
constexpr int FLORIDA_PARK = 15, FLORIDA_SUNNY_LINE = 51;
constexpr int FIRST_DAY_BALLPARK_LINE = 142;
constexpr int ALL_STAR_LINES[] = {141, 91, 90};

// The draw is made over the whole list, and only afterwards is 84 exchanged for 85 when the game
// is not by day.
constexpr int GREETINGS[] = {97, 128, 82, 83, 86, 87, 84};
constexpr int DAY_GREETING = 84, NIGHT_GREETING = 85;

// Only the first `nLines` entries count; the rest are zeros and must not be drawn.
struct SkyLines {
    int nLines;
    int aiLines[8];
};
// Indexed by the sky's own number, so the rows must keep that order and reach as far as
// SKY_NIGHT_RAIN.
constexpr SkyLines SKY_LINES[] = {
    {6, {112, 98, 99, 109, 96, 110}},
    {3, {98, 99, 114}},
    {2, {115, 116}},
    {6, {99, 101, 109, 111, 96, 110}},
    {5, {112, 99, 109, 96, 110}},
    {5, {113, 114, 98, 111, 110}},
    {5, {113, 114, 98, 99, 110}},
    {5, {113, 114, 98, 111, 110}},
    {3, {89, 95, 88}},
    {4, {112, 113, 89, 88}},
};
constexpr int DAY_LINES[] = {105, 106}, NIGHT_LINES[] = {107, 108}, RIVALRY_LINES[] = {103, 104};
constexpr int UNKNOWN_SKY_LINE = 98;

// Old rivals, by the name ids of the two clubs.
constexpr int RIVALRIES[][2] = {{25, 17}, {13, 11}, {0, 24}, {22, 21}};

constexpr int SERIES_THREE_GAMES[] = {117, 118, 119};
constexpr int SERIES_FOUR_GAMES[] = {122, 123, 124, 125};
constexpr int SERIES_SECOND_LINE = 126, SERIES_THIRD_LINE = 130;

struct ActorPhrase {
    int iActor;
    int iPhrase;
};
// The batter is left out because his phrase depends on what he is doing; Announcer_LookupPosition
// handles him after this table.
constexpr ActorPhrase POSITION_PHRASES[] = {
    {PITCHER, PHRASE_PITCHER},
    {CATCHER, PHRASE_CATCHER},
    {FIRST_BASEMAN, PHRASE_FIRST_BASEMAN},
    {SECOND_BASEMAN, PHRASE_SECOND_BASEMAN},
    {THIRD_BASEMAN, PHRASE_THIRD_BASEMAN},
    {SHORTSTOP, PHRASE_SHORTSTOP},
    {LEFT_FIELDER, PHRASE_LEFT_FIELDER},
    {CENTER_FIELDER, PHRASE_CENTER_FIELDER},
    {RIGHT_FIELDER, PHRASE_RIGHT_FIELDER},
    {BASERUNNER1, PHRASE_RUNNER},
    {BASERUNNER2, PHRASE_RUNNER},
    {BASERUNNER3, PHRASE_RUNNER},
};

std::vector<NameTableRecord> ReadNameTable(const char* pszPath)
{
    // An absent file gives an empty table, which is no error: no name is found, and players are
    // called by their positions.
    std::vector<NameTableRecord> table;
    const std::optional<Bytes> file = FILE_ReadAll(std::string("/") + pszPath, NAME_TABLE_MAX_BYTES);
    if (!file)
        return table;
    ByteReader in(*file);
    // The file is nothing but records of equal size, so a remainder means that it is cut short or
    // of another format.
    if (!in.Require(file->size() % sizeof(NameTableRecord) == 0))
        return table;
    while (!in.AtEnd() && in.Ok()) {
        NameTableRecord record{};
        const ByteSpan key = in.Take(NAME_KEY_BYTES);
        record.iSound = in.I32();
        // Ok is tested first, since a failed read may leave no last byte to look at. The key must
        // end in a zero so that it can be compared as a string. One bad record discards the whole
        // table, including the records already read.
        if (!in.Ok() || key.back() != 0 || record.iSound < 0)
            return {};
        std::memcpy(record.achKey, key.data(), NAME_KEY_BYTES);
        table.push_back(record);
    }
    return table;
}

const std::vector<NameTableRecord>& FullNames()
{
    // Read at the first call and kept until the program ends, so pointers into it stay valid. An
    // empty result is kept too, and the file is not tried again.
    static const std::vector<NameTableRecord> table = ReadNameTable(FULL_NAME_TABLE);
    return table;
}

const std::vector<NameTableRecord>& LastNames()
{
    static const std::vector<NameTableRecord> table = ReadNameTable(LAST_NAME_TABLE);
    return table;
}

const NameTableRecord* FindName(const std::vector<NameTableRecord>& table, const std::string& key)
{
    // The first of several equal keys wins. A stored key has at most NAME_KEY_BYTES - 1
    // characters, so a longer one finds nothing rather than matching by its beginning.
    const auto it = std::ranges::find_if(table, [&](const NameTableRecord& record) {
        return std::strncmp(record.achKey, key.c_str(), NAME_KEY_BYTES) == 0;
    });
    return it == table.end() ? nullptr : &*it;
}

std::string Field(const char* pchText, std::size_t size)
{
    // A name may fill its array with no closing zero, so the length is bounded by the array's
    // size.
    return {pchText, strnlen(pchText, size)};
}

const TeamRecord* SeasonTeam(int iSeasonTeam)
{
    return iSeasonTeam >= 0 && iSeasonTeam < MAX_TEAMS ? &g_season.aTeams[iSeasonTeam] : nullptr;
}

int FindClub(std::string_view name, const char* ClubInfo::*pField)
{
    for (int i = 0; i < STANDARD_TEAMS; ++i) {
        // The lowest row wins when clubs share a field, as two clubs of one city would.
        if (Text_EqualNoCase(name, CLUBS[i].*pField))
            return i;
    }
    return -1;
}

/// The row of the standard table, or -1. A custom league's club is known by its full name; failing that by its city
/// or its nickname, where `bByCity` or `bByNickname` allow.
int FindTeamRow(int iSeasonTeam, TeamMatch* pMatch, bool bByCity, bool bByNickname)
{
    *pMatch = MATCH_NONE;
    // In the standard league the team number is itself the row. It is returned unchecked, which is
    // why the callers test it against STANDARD_TEAMS.
    if (!g_pGame->bCustomLeague) {
        *pMatch = MATCH_STANDARD;
        return iSeasonTeam;
    }
    const TeamRecord* pTeam = SeasonTeam(iSeasonTeam);
    if (!pTeam)
        return -1;
    const TeamNames& names = pTeam->names;
    // The order is the order of preference: a full name beats a city, and a city beats a nickname.
    // A way that the caller does not allow is entered as -1 and so passed over.
    const std::pair<TeamMatch, int> tries[] = {
        {MATCH_FULL_NAME, FindClub(Field(names.achFullName, sizeof(names.achFullName)), &ClubInfo::pszFullName)},
        {MATCH_CITY, bByCity ? FindClub(Field(names.achName, sizeof(names.achName)), &ClubInfo::pszCity) : -1},
        {MATCH_NICKNAME,
         bByNickname ? FindClub(Field(names.achNickname, sizeof(names.achNickname)), &ClubInfo::pszNickname) : -1},
    };
    for (const auto& [match, iRow] : tries) {
        if (iRow >= 0) {
            *pMatch = match;
            return iRow;
        }
    }
    return -1;
}

int DefaultTeamSound(int iSide)
{
    return iSide == SIDE_HOME ? DEFAULT_HOME_TEAM_SOUND : DEFAULT_VISITORS_SOUND;
}

/// The name id in one of its four spoken forms; the fans' names have one form only.
int NameForm(int iName, int iOffset)
{
    return iName >= FIRST_NICKNAME_SOUND && iName <= LAST_NICKNAME_SOUND ? iName : iName + iOffset;
}

void LoadTeamBank()
{
    int aiIds[GAME_TEAM_SOUNDS] = {};
    for (int iSide = 0; iSide < 2; ++iSide) {
        const int iTeam = g_pGame->aTeams[iSide].iTeam;
        // For team 0 of the standard league the name is 19, which gives 53, 87 and 121 for the
        // bare, closing and full forms; its city is 155 and its nickname 190. Each goes to the
        // slot for its form plus the side.
        const int iName = Announcer_TeamNameSound(iTeam, 2, iSide);
        aiIds[GAME_TEAM_NAME + iSide] = iName;
        aiIds[GAME_TEAM_BARE_NAME + iSide] = NameForm(iName, BARE_NAME_OFFSET);
        aiIds[GAME_TEAM_CLOSING_NAME + iSide] = NameForm(iName, CLOSING_NAME_OFFSET);
        aiIds[GAME_TEAM_FULL_NAME + iSide] = NameForm(iName, FULL_NAME_OFFSET);
        aiIds[GAME_TEAM_CITY + iSide] = Announcer_TeamNameSound(iTeam, 1, iSide);
        aiIds[GAME_TEAM_NICKNAME + iSide] = Announcer_TeamNameVariant(iTeam, iSide);
    }
    Sound_LoadBankAtLevel(SOUND_BANK_ANNOUNCER_TEAM_NAMES, nullptr, aiIds);
}

void AddSeriesLines(int* aiIds)
{
    int iKind = 0, iGame = 0;
    // Cleared before the early returns, so that a game outside a series does not keep the flag of
    // the game before.
    g_announcer.bSeriesIntro = false;
    if (!Season_GetSeriesGame(&iKind, &iGame) || iGame < 1)
        return;
    if (iKind == 3)
        aiIds[GAME_INTRO_SERIES_GAME] = SERIES_THREE_GAMES[std::min(iGame, 3) - 1];
    else if (iKind == 4 && iGame <= 4)
        aiIds[GAME_INTRO_SERIES_GAME] = SERIES_FOUR_GAMES[iGame - 1];
    else
        return;
    aiIds[GAME_INTRO_SERIES_2] = SERIES_SECOND_LINE;
    aiIds[GAME_INTRO_SERIES_3] = SERIES_THIRD_LINE;
    g_announcer.bSeriesIntro = true;
    g_announcer.iSeriesPhraseKind = Season_GetSeriesKind();
    // An unexpected kind is only traced; the series introduction remains switched on.
    if (g_announcer.iSeriesPhraseKind != SERIES_KIND_LEAGUE && g_announcer.iSeriesPhraseKind != SERIES_KIND_FINAL)
        DEBUG_Trace("Unrecognized series type.");
}

void LoadIntroBank()
{
    int aiIds[GAME_INTRO_SOUNDS] = {};
    const int iGreeting = Sound_RandomElement(GREETINGS);
    const bool bNight = g_pGame->settings.iDayNight != TIME_DAY;
    aiIds[GAME_INTRO_GREETING] = iGreeting == DAY_GREETING && bNight ? NIGHT_GREETING : iGreeting;
    Announcer_StadiumIntro(&aiIds[GAME_INTRO_BALLPARK], &aiIds[GAME_INTRO_BALLPARK_TEAM]);
    // Must follow Announcer_StadiumIntro, whose line it replaces. The team chosen there is kept.
    if (g_pGame->bSeasonGame && g_season.cur_day == 0)
        aiIds[GAME_INTRO_BALLPARK] = FIRST_DAY_BALLPARK_LINE;
    Announcer_SkyLookup(&aiIds[GAME_INTRO_OCCASION], &aiIds[GAME_INTRO_SKY]);
    // Said before the home club's city: the visitors, and a club no table knows by a plain word.
    const int iVisitors = Announcer_HomeTeamIntro(g_pGame->aTeams[SIDE_VISITORS].iTeam);
    aiIds[GAME_INTRO_HOME_TEAM] = iVisitors < 0 ? INTRO_VISITORS_TAKE_ON : iVisitors;
    AddSeriesLines(aiIds);
    Sound_LoadBankAtLevel(SOUND_BANK_ANNOUNCER_INTRO, nullptr, aiIds);
}

} // namespace

void Announcer_BuildNameSlots(int* aiFullIds, int* aiLastIds, int nCount)
{
    // The whole array becomes the bank's list of ids, so a slot with no name still needs a value.
    // Such a slot is not asked for, because its player holds NO_NAME_SLOT.
    std::fill(aiFullIds, aiFullIds + nCount, 0);
    std::fill(aiLastIds, aiLastIds + nCount, 0);
    for (int iTeam = 0; iTeam < 2; ++iTeam) {
        TeamBlock& team = g_pGame->aTeams[iTeam];
        const int nPlayers = std::clamp(team.nPlayers, 0, MAX_GAME_PLAYERS);
        for (int j = 0; j < nPlayers; ++j) {
            PlayerRecord& player = team.aPlayers[j];
            // Reset before anything can skip the player, or he could keep a slot from an earlier
            // game that now holds another man's name.
            player.iFullNameSlot = player.iLastNameSlot = NO_NAME_SLOT;
            // Each side has a fixed block: the first side's third player gets slot 2 and the
            // second side's gets MAX_GAME_PLAYERS + 2, however many players the first side has.
            const int iSlot = iTeam * MAX_GAME_PLAYERS + j;
            if (iSlot >= nCount)
                continue;
            const std::string last = Field(player.achLastName, sizeof(player.achLastName));
            const std::string first = Field(player.achFirstName, sizeof(player.achFirstName));
            // A table entry with sound 0 counts as no recording, the same value that fills the
            // empty slots.
            if (const NameTableRecord* pFull = FindName(FullNames(), Announcer_FullNameKey(last, first));
                pFull && pFull->iSound != 0) {
                // The slot is stored in one byte, so slots must stay within 255 and must not equal
                // NO_NAME_SLOT.
                player.iFullNameSlot = static_cast<std::uint8_t>(iSlot);
                aiFullIds[iSlot] = pFull->iSound;
            }
            // Looked up separately from the full name, so a player may have either recording
            // without the other.
            if (const NameTableRecord* pLast = FindName(LastNames(), Announcer_NameKey(last));
                pLast && pLast->iSound != 0) {
                player.iLastNameSlot = static_cast<std::uint8_t>(iSlot);
                aiLastIds[iSlot] = pLast->iSound;
            }
        }
    }
}

void Announcer_LoadGameBanks()
{
    int aiFullIds[NAME_SLOTS], aiLastIds[NAME_SLOTS];
    // Done before the check below, so that the players' slots are set for this game even when no
    // bank is loaded.
    Announcer_BuildNameSlots(aiFullIds, aiLastIds, NAME_SLOTS);
    g_announcer.bAllStarGame = false;
    if (!Sound_IsReady() || g_pGame->settings.bSimulated)
        return;
    // Both full-name banks get the same ids, so one iFullNameSlot serves the stadium announcer and
    // the play-by-play announcer alike.
    Sound_LoadBankAtLevel(SOUND_BANK_STADIUM_ANNOUNCER_NAMES, nullptr, aiFullIds);
    Sound_LoadBankAtLevel(SOUND_BANK_ANNOUNCER_FULL_NAMES, nullptr, aiFullIds);
    Sound_LoadBankAtLevel(SOUND_BANK_ANNOUNCER_LAST_NAMES, nullptr, aiLastIds);
    LoadTeamBank();
    LoadIntroBank();
}

void Announcer_UnloadGameBanks()
{
    for (const SoundBank iBank :
         {SOUND_BANK_ANNOUNCER_INTRO, SOUND_BANK_ANNOUNCER_TEAM_NAMES, SOUND_BANK_ANNOUNCER_LAST_NAMES,
          SOUND_BANK_ANNOUNCER_FULL_NAMES, SOUND_BANK_STADIUM_ANNOUNCER_NAMES})
        Sound_UnloadBank(iBank);
}

void Announcer_LookupPosition(const PlayerRecord* pPlayer, int* piSound)
{
    *piSound = -1;
    for (const auto& [iActor, iPhrase] : POSITION_PHRASES) {
        if (Actor_Get(iActor).pPlayer == pPlayer) {
            *piSound = iPhrase;
            return;
        }
    }
    const ActorRecord& batter = Actor_Get(BATTER);
    if (batter.pPlayer == pPlayer) {
        // Once his task is outside 1 to 177 he is called a runner: 177 still gives the batter's
        // phrase, 178 does not.
        const bool bAtThePlate = batter.iCurrentTask >= 1 && batter.iCurrentTask <= LAST_BATTER_AT_PLATE_TASK;
        *piSound = bAtThePlate ? PHRASE_BATTER : PHRASE_RUNNER;
        return;
    }
    // The sound stays -1, which the caller must test before using it.
    DEBUG_Trace("Couldn't find match in Announcer_LookupPosition()");
}

void Announcer_GetName(const PlayerRecord* pPlayer, int* piBank, int* piSound, int iKind)
{
    if (!pPlayer) {
        DEBUG_Trace("Error - NULL player pointer in Announcer_GetName");
        *piBank = SOUND_BANK_ANNOUNCER_GENERIC;
        *piSound = PHRASE_SOMEONE;
        return;
    }
    if (iKind != NAME_FULL && iKind != NAME_LAST) {
        DEBUG_Trace("Missed a case in Announcer_GetName");
        // Neither output has been written here, so a caller that passes another kind keeps
        // whatever its variables held.
        return;
    }
    // The slot is also the number of the sound in its bank, because the ids were listed by slot.
    const int iSlot = iKind == NAME_FULL ? pPlayer->iFullNameSlot : pPlayer->iLastNameSlot;
    if (iSlot != NO_NAME_SLOT) {
        *piBank = iKind == NAME_FULL ? SOUND_BANK_ANNOUNCER_FULL_NAMES : SOUND_BANK_ANNOUNCER_LAST_NAMES;
        *piSound = iSlot;
        return;
    }
    int iPosition = -1;
    Announcer_LookupPosition(pPlayer, &iPosition);
    if (iPosition < 0)
        DEBUG_Trace("Error - Unable to match position in Announcer_GetName");
    *piBank = SOUND_BANK_ANNOUNCER_GENERIC;
    // Nobody on the field: not a position he doesn't play.
    *piSound = iPosition < 0 ? PHRASE_SOMEONE : iPosition;
}

bool Announcer_HasNameSound(const PlayerRecord* pPlayer)
{
    // Asks about the last name only; a player with just a full-name recording gives false.
    return pPlayer && pPlayer->iLastNameSlot != NO_NAME_SLOT;
}

int Announcer_TeamNameSound(int iSeasonTeam, int iType, int iSide)
{
    // Here -1 means that he may not speak at all. An unknown club gives the default sound for its
    // side instead.
    if (!Announcer_MaySpeak())
        return -1;
    TeamMatch match = MATCH_NONE;
    // In a custom league the type decides how loosely a club is recognised: type 2 also accepts
    // its city, type 3 its nickname, and type 1 nothing but the full name. Types 2 and 3 both
    // return the name.
    const int iRow = FindTeamRow(iSeasonTeam, &match, iType == 2, iType == 3);
    if (iRow < 0 || iRow >= STANDARD_TEAMS)
        return DefaultTeamSound(iSide);
    return iType == 1 ? TEAM_SOUNDS[iRow].iCity : TEAM_SOUNDS[iRow].iName;
}

int Announcer_TeamNameVariant(int iSeasonTeam, int iSide)
{
    if (!Announcer_MaySpeak())
        return -1;
    // Drawn once whatever the club, even when its variant has a single sound.
    const float fDraw = Announcer_Draw();
    TeamMatch match = MATCH_NONE;
    const int iRow = FindTeamRow(iSeasonTeam, &match, true, true);
    if (iRow < 0 || iRow >= STANDARD_TEAMS)
        return DefaultTeamSound(iSide);
    const TeamSounds& sounds = TEAM_SOUNDS[iRow];
    const TeamVariant* pVariant = nullptr;
    // The way the club was recognised picks the column. Row 0 gives 190 for a full name but 19 for
    // a city alone.
    switch (match) {
    case MATCH_STANDARD: pVariant = &sounds.standard; break;
    case MATCH_FULL_NAME: pVariant = &sounds.fullName; break;
    case MATCH_CITY: pVariant = &sounds.city; break;
    case MATCH_NICKNAME: pVariant = &sounds.nickname; break;
    case MATCH_NONE: break;
    }
    // Clubs with NO_VARIANT fall through to the default for the side, although their row was
    // found.
    if (pVariant && pVariant->iSound >= 0)
        return pVariant->Pick(fDraw);
    return DefaultTeamSound(iSide);
}

int Announcer_HomeTeamIntro(int iSeasonTeam)
{
    if (!Announcer_MaySpeak())
        return -1;
    TeamMatch match = MATCH_NONE;
    const int iRow = FindTeamRow(iSeasonTeam, &match, false, false);
    // No default here: the caller has its own words for a club that is not recognised.
    if (iRow < 0 || iRow >= STANDARD_TEAMS)
        return -1;
    return TEAM_SOUNDS[iRow].iName;
}

void Announcer_StadiumIntro(int* piLine, int* piTeam)
{
    // The outputs are left alone, so the caller must have set them beforehand; LoadIntroBank
    // starts with zeros.
    if (!Announcer_MaySpeak())
        return;
    const float fDraw = Announcer_Draw();
    const int aiTeams[2] = {g_pGame->aTeams[0].iTeam, g_pGame->aTeams[1].iTeam};
    // Either side may be the home team. The flag is set before the line is chosen, which depends
    // on it.
    g_announcer.bAllStarGame = (aiTeams[0] == TEAM_NL_ALL_STARS && aiTeams[1] == TEAM_AL_ALL_STARS) ||
                               (aiTeams[0] == TEAM_AL_ALL_STARS && aiTeams[1] == TEAM_NL_ALL_STARS);
    const int iStadium = g_stadiumSetup.iStadium;
    const auto it = std::ranges::find(BALLPARK_LINES, iStadium, &BallparkLine::iStadium);
    const BallparkLine& park = it == std::end(BALLPARK_LINES) ? OTHER_BALLPARK : *it;
    *piTeam = park.iTeam;
    if (g_announcer.bAllStarGame) {
        *piLine = Sound_RandomElement(ALL_STAR_LINES);
        return;
    }
    // The same draw serves both choices. In this park under sky 1, a draw below 0.3 gives 51, from
    // 0.3 up to 0.5 gives 49, and from 0.5 gives 50.
    if (iStadium == FLORIDA_PARK && g_stadiumSetup.iSky == 1 && fDraw < 0.3f) {
        *piLine = FLORIDA_SUNNY_LINE;
        return;
    }
    *piLine = fDraw >= park.fThirdFrom ? park.iThirdLine : fDraw >= park.fSecondFrom ? park.iSecondLine : park.iLine;
}

void Announcer_SkyLookup(int* piLine, int* piSky)
{
    if (!Announcer_MaySpeak())
        return;
    const float fDraw = Announcer_Draw();
    // A closed roof hides the weather, so the sky is treated as none whatever the setup says.
    const int iSky = g_stadiumSetup.bRoofClosed ? SKY_NONE : g_stadiumSetup.iSky;
    const bool bNight = g_pGame->settings.iDayNight != TIME_DAY;
    const auto pick = [&](const int(&aiLines)[2]) { return aiLines[fDraw >= 0.5f ? 1 : 0]; };
    // With no sky to go by, the day or night setting picks the pair of lines; otherwise the sky's
    // own number does, from SKY_NIGHT_CLEAR upwards being night.
    if (iSky == SKY_NONE) {
        *piSky = 0;
        *piLine = bNight ? pick(NIGHT_LINES) : pick(DAY_LINES);
    } else if (iSky < SKY_NONE || iSky > SKY_NIGHT_RAIN) {
        // A sky outside the table must not index it, so fixed lines are used: 106 and 98.
        DEBUG_Trace("Hit default in Announcer_SkyLookup()");
        *piLine = DAY_LINES[1];
        *piSky = UNKNOWN_SKY_LINE;
    } else {
        const SkyLines& lines = SKY_LINES[iSky];
        *piLine = iSky >= SKY_NIGHT_CLEAR ? pick(NIGHT_LINES) : pick(DAY_LINES);
        *piSky = Sound_RandomElement(std::span(lines.aiLines, lines.nLines));
    }
    // Comes last because it overrides the day or night line; the sky line stays. The second draw
    // is made only for rivals.
    if (Announcer_CheckRivalry())
        *piLine = Announcer_Draw() >= 0.5f ? RIVALRY_LINES[1] : RIVALRY_LINES[0];
}

bool Announcer_CheckRivalry()
{
    // By the clubs' names, which is what the pairs hold.
    const int iHome = Announcer_TeamNameSound(g_pGame->aTeams[0].iTeam, 2, SIDE_HOME);
    const int iVisitors = Announcer_TeamNameSound(g_pGame->aTeams[1].iTeam, 2, SIDE_VISITORS);
    // The pairs count in either order: {25, 17} fits standard teams 1 and 2, whichever is at home.
    // Two unknown clubs give 32 and 33, which are in no pair.
    return std::ranges::any_of(RIVALRIES, [&](const int(&aiPair)[2]) {
        return (aiPair[0] == iHome && aiPair[1] == iVisitors) || (aiPair[1] == iHome && aiPair[0] == iVisitors);
    });
}
