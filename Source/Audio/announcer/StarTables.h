// The tables that come with the announcer's banks and name the players he has something special to say about: the
// league's best hitters and starting pitchers, and its closers. The data generator picks them from the default league.
#pragma once

#include <cstdint>
#include <vector>

constexpr int STAR_NAME_BYTES = 16;
constexpr int STAR_SOUNDS = 4;
constexpr std::int32_t STAR_NO_SOUND = 0xFFFFFF;
constexpr std::int32_t STAR_END_OF_TABLE = -1;

/// One player; the table ends with a record whose id is STAR_END_OF_TABLE.
struct StarRecord {
    char achFirstName[STAR_NAME_BYTES]; ///< Upper case, zero-padded.
    char achLastName[STAR_NAME_BYTES];
    std::int32_t id;
    std::int32_t aiSounds[STAR_SOUNDS]; ///< Phrases about him; STAR_NO_SOUND where there are fewer.
};
static_assert(sizeof(StarRecord) == 52);

inline constexpr const char* STAR_HITTER_TABLE = "Sounds/Full/AnnouncerStarHitters.Table";
inline constexpr const char* STAR_PITCHER_TABLE = "Sounds/Full/AnnouncerStarPitchers.Table";

inline constexpr const char* CLOSER_TABLE = "Sounds/Full/AnnouncerClosers.Table";

/// The records before the end mark; empty when the file is missing or malformed.
std::vector<StarRecord> Announcer_ReadStarTable(const char* pszPath);

struct PlayerRecord;

/// His record: the same id, and the same first and last names in any case; null when he is not in the table.
const StarRecord* Announcer_FindStar(const std::vector<StarRecord>& table, const PlayerRecord* pPlayer);
