// Which recorded sound names a player or a club in this game. The name banks are too large to load whole, so each
// game loads the names of its own players, numbered by roster place, and the lines of its own intro.
//
// A player whose name was not recorded is called by where he plays.
#pragma once

#include "Audio/SoundIds.h"

#include <cstdint>
#include <string>
#include <string_view>

struct PlayerRecord;

/// Slot s of the game's name banks belongs to team s / 40, roster place s % 40.
constexpr int NAME_SLOTS = 80;
constexpr int NAME_KEY_BYTES = 64;

/// A row of the name tables that come with the name banks: a key, zero-padded, and the sound in the whole bank.
struct NameTableRecord {
    char achKey[NAME_KEY_BYTES];
    std::int32_t iSound; ///< 0: the name was not recorded.
};
static_assert(sizeof(NameTableRecord) == 68);

inline constexpr const char* FULL_NAME_TABLE = "Sounds/Full/AnnouncerFullNames.Keys";
inline constexpr const char* LAST_NAME_TABLE = "Sounds/Full/AnnouncerLastNames.Keys";

/// Lower-case letters only: "O'Neil" is "oneil".
inline std::string Announcer_NameKey(std::string_view name)
{
    std::string key;
    for (const char ch : name) {
        if (ch >= 'A' && ch <= 'Z')
            key += static_cast<char>(ch - 'A' + 'a');
        else if (ch >= 'a' && ch <= 'z')
            key += ch;
    }
    return key;
}

/// The last name's key, a blank and the first name's.
inline std::string Announcer_FullNameKey(std::string_view last, std::string_view first)
{
    return Announcer_NameKey(last) + ' ' + Announcer_NameKey(first);
}

/// `iKind` 0 asks for the full name (bank 13), 1 for the last name (bank 14); any other leaves the outputs alone.
void Announcer_GetName(const PlayerRecord* pPlayer, int* piBank, int* piSound, int iKind);

/// The position phrase of the field actor he is, -1 when he is none.
void Announcer_LookupPosition(const PlayerRecord* pPlayer, int* piSound);

/// Fills the players' slots and the two lists of NAME_SLOTS sounds in the whole banks.
void Announcer_BuildNameSlots(int* aiFullIds, int* aiLastIds, int nCount);

/// A club's sound in the whole team-name bank. `iType` 1 is the city, 2 and 3 the name; `iSide` picks the default.
int Announcer_TeamNameSound(int iSeasonTeam, int iType, int iSide);
int Announcer_TeamNameVariant(int iSeasonTeam, int iSide);

/// The home team's intro line, -1 when the club is not known.
int Announcer_HomeTeamIntro(int iSeasonTeam);
void Announcer_StadiumIntro(int* piLine, int* piTeam);

/// The day, night or rivalry line and the sky line (0 for none).
void Announcer_SkyLookup(int* piLine, int* piSky);

/// Whether the two clubs are old rivals.
bool Announcer_CheckRivalry();

/// The twelve sounds of a game's team-name bank.
enum GameTeamSound : int {
    GAME_TEAM_NAME = 0, ///< + side, each of these.
    GAME_TEAM_BARE_NAME = 2,
    GAME_TEAM_CLOSING_NAME = 4,
    GAME_TEAM_FULL_NAME = 6,
    GAME_TEAM_CITY = 8,
    GAME_TEAM_NICKNAME = 10,
};

/// The nine sounds of a game's intro bank.
enum GameIntroSound : int {
    GAME_INTRO_GREETING = 0,
    GAME_INTRO_BALLPARK = 1,
    GAME_INTRO_BALLPARK_TEAM = 2,
    GAME_INTRO_SKY = 3,
    GAME_INTRO_HOME_TEAM = 4,
    GAME_INTRO_OCCASION = 5, ///< Day, night, All-Star or rivalry.
    GAME_INTRO_SERIES_GAME = 6,
    GAME_INTRO_SERIES_2 = 7,
    GAME_INTRO_SERIES_3 = 8,
};
