// One club of the season: its names, its organisation from the Majors down, its lineups and its record.
#pragma once

#include "league/PlayerRecord.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TeamBlock;

constexpr int MAX_ROSTER_SLOTS = 120;
constexpr int LINEUP_SIZE = 9;
constexpr int ROTATION_SIZE = 5;
constexpr int MAX_TRADE_PLAYERS = 3;

constexpr int NUM_CLUBS = 30;
constexpr int TEAM_NL_ALL_STARS = 30;
constexpr int TEAM_AL_ALL_STARS = 31;
constexpr int MAX_TEAMS = 32;

enum ManagedBy { MANAGED_BY_COMPUTER = 0, MANAGED_BY_HUMAN = 1 };

/// In the standard league, teams 0 to 13 are the American League.
enum LeagueId { LEAGUE_NATIONAL = 0, LEAGUE_AMERICAN = 1, LEAGUE_ANY = 2 };

constexpr int DIVISIONS_PER_LEAGUE = 3;
constexpr int DIVISION_ANY = 3;

enum TeamLineupIndex {
    LINEUP_VS_LEFT = 0,
    LINEUP_VS_RIGHT = 1,
    LINEUP_VS_LEFT_DH = 2,
    LINEUP_VS_RIGHT_DH = 3,
    LINEUP_AAA = 4,
    LINEUP_AA = 5,
    LINEUP_ROOKIE = 6,
    NUM_TEAM_LINEUPS = 7,
};

/// Indexes a manager profile. 0 is neutral; negative values lower a tendency, positive ones raise it.
enum ManagerTendency {
    TENDENCY_PINCH_HIT_FOR_PITCHER = 0,
    TENDENCY_PINCH_HIT = 1,
    TENDENCY_DEFENSIVE_SUBSTITUTION = 2,
    TENDENCY_PITCHING_CHANGE = 3,
    TENDENCY_PITCH_OUT = 4,
    TENDENCY_INTENTIONAL_WALK = 5,
    TENDENCY_BLOWOUT_SUBSTITUTION = 6,
    TENDENCY_PICKOFF = 7,
    TENDENCY_PINCH_RUN = 8,
    TENDENCY_STEAL = 9,
    TENDENCY_HIT_AND_RUN = 10,
    TENDENCY_SACRIFICE = 11,
    TENDENCY_SQUEEZE = 12,
    NUM_TENDENCIES = 13,
};

struct TeamNames {
    char achNickname[16] = {};
    char achName[32] = {};     ///< The city; what captions, news and box scores show.
    char achClubKey[32] = {};  ///< The city, with "AL" or "NL" where it has two clubs.
    char achFullName[32] = {}; ///< The name, a blank and the nickname.
    char achAbbreviation[8] = {};
};

/// Over all the seasons played.
struct TeamAchievements {
    std::int32_t nSeasons = 0;
    std::int32_t nWildCards = 0;
    std::int32_t nDivisionTitles = 0;
    std::int32_t nDivisionChampionships = 0; ///< First-round series won.
    std::int32_t nPennants = 0;
    std::int32_t nChampionships = 0;
    std::int32_t nWins = 0;
    std::int32_t nLosses = 0;
    std::int32_t nPlayoffWins = 0;
    std::int32_t nPlayoffLosses = 0;
};

/// Without the DH, no player at POSITION_PITCHER marks where the day's pitcher bats.
struct SeasonLineupSpot {
    std::int32_t id = NO_PLAYER;
    std::int32_t iPosition = POSITION_NONE;
};

/// Index 0 of each pair is the offering team, 1 the team that is asked. -1 marks an empty place.
struct TradeRecord {
    std::int32_t aiTeams[2] = {NO_TEAM, NO_TEAM};
    std::int32_t iDay = -1;
    std::int32_t aiSlots[2][MAX_TRADE_PLAYERS] = {{-1, -1, -1}, {-1, -1, -1}}; ///< Roster slots of the players given.
    std::int32_t aIds[2][MAX_TRADE_PLAYERS] = {{-1, -1, -1}, {-1, -1, -1}};
    float fScore = 0; ///< Higher is better for the team that is asked.
};

static_assert(sizeof(TeamNames) == 120 && sizeof(TeamAchievements) == 40 && sizeof(TradeRecord) == 64);

/// league/RecordIO.cpp lists the fields that are stored.
struct TeamRecord {
    int iKey = NO_TEAM; ///< The club's place in the league order; NO_TEAM marks an unused record.
    TeamNames names;
    PlayerRecord* apRoster[MAX_ROSTER_SLOTS] = {};            ///< Into the season's player index; null is empty.
    SeasonLineupSpot aLineups[NUM_TEAM_LINEUPS][LINEUP_SIZE]; ///< By TeamLineupIndex.
    int aRotations[NUM_LEVELS][ROTATION_SIZE] = {             ///< Player ids, by PlayerLevel.
        {-1, -1, -1, -1, -1},
        {-1, -1, -1, -1, -1},
        {-1, -1, -1, -1, -1},
        {-1, -1, -1, -1, -1}};
    int iRotationTurn = 0; ///< Who in the Majors rotation starts the next game.
    int iManagedBy = MANAGED_BY_COMPUTER;
    int bLeagueUsesDH = 0;
    int iLeague = LEAGUE_NATIONAL;
    int iDivision = 0;
    int nWins = 0;
    int nLosses = 0;
    int nHomeWins = 0;
    int nHomeLosses = 0;
    int nPlayoffWins = 0;
    int nPlayoffLosses = 0;
    int bInContention = 1; ///< Still counted when ties are looked for.
    int iNeedsKind = 0;    ///< The club's strategy in a draft; with 1 it looks for no designated hitter.
    float afProfile[NUM_TENDENCIES] = {};
    TeamAchievements achievements;
    int iHomeStadium = 0;
    int nRosterCount = 0;            ///< The players it takes into a game.
    std::vector<TradeRecord> trades; ///< Proposals that its computer manager has yet to act on.
};

void Team_CopyNames(TeamBlock* pBlock, const TeamRecord* pTeam);

/// The roster slot that holds the player, or -1.
int Team_FindRosterSlot(const TeamRecord* pTeam, int id);

/// The first empty roster slot, or -1.
int Team_FindFreeSlot(const TeamRecord* pTeam);

/// The players at one level, or at LEVEL_ANY all of them, in roster order.
std::vector<PlayerRecord*> Team_GetPlayers(const TeamRecord* pTeam, int iLevel);

/// Takes a player out of every batting order and rotation; he stays on the roster. The starters after him in a
/// rotation move up one turn.
void Team_RemoveFromLineups(TeamRecord* pTeam, int id);

/// What a club is called where the `others` are named too: its city, unless one of them has the same city; then its
/// full name ("New York Mets"), or, where that is longer than `nMostChars`, its nickname.
std::string Team_DistinctName(const TeamNames& names, std::span<const TeamNames* const> others,
                              std::size_t nMostChars = std::string::npos);

/// Gives the club a new city, and the full name and abbreviation that go with it.
void Team_Rename(TeamRecord* pTeam, std::string_view name);

/// Whoever wears a number that an earlier roster slot has gets the first free one from 1 to 39.
void Team_MakeJerseyNumbersUnique(TeamRecord* pTeam);
