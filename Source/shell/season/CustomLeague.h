// The rules of the custom league set-up: how many clubs a division may hold, which source seasons have given their
// players to a draft, and how the division lists become the league.
#pragma once

#include "league/SeasonRecord.h"

#include <memory>
#include <string>
#include <vector>

constexpr int MAX_CUSTOM_TEAMS = NUM_CLUBS;
constexpr int MIN_CUSTOM_TEAMS_PER_DIVISION = 2;
constexpr int MAX_DRAFT_SOURCES = 10;

/// 30 less two for every division beyond the first, so that each of the others can still have its two.
int CustomLeague_MaxPerDivision(int nLeagues, int nDivisions);

/// The count label's text.
std::string CustomLeague_FormatTeamCount(int nTeams, int nLeagues, int nDivisions);

/// Replaces the source season with the one in the folder, and its name with the folder. A failed load leaves both as
/// they were, so that a draft still counts the loaded season's players under its own name.
bool CustomLeague_LoadSource(std::unique_ptr<SeasonRecord>& pSource, std::string& sourceName,
                             const std::string& folder);

enum SourceClaim { SOURCE_COPY_PLAYERS, SOURCE_PLAYERS_COPIED, SOURCE_LIMIT_REACHED };

/// The source seasons whose players went into one custom league's draft pool.
class CustomLeagueSources {
public:
    /// Whether this source's players are still to be copied; a source counts once it is claimed.
    SourceClaim Claim(const std::string& source);

private:
    std::vector<std::string> copied;
};

/// Copies a club of the source into the first free slot: with its players, or when a draft is set up without them,
/// the source's players then going into the pool once. The slot, or -1 with the reason in `pMessage` (empty when
/// there is no room).
int CustomLeague_AddTeam(SeasonRecord* pSeason, const SeasonRecord& source, const std::string& sourceName,
                         int iSourceTeam, CustomLeagueSources& sources, std::string* pMessage);

/// The league as the lists show it: the season team slots of each division, by league (0 the first) and division.
struct CustomLeagueLayout {
    int nLeagues = 1;
    int nDivisions = 1;
    std::vector<int> aDivisions[2][DIVISIONS_PER_LEAGUE];
    std::string aLeagueNames[2];
    std::string aDivisionNames[2][DIVISIONS_PER_LEAGUE];
    bool abDH[2] = {};
};

/// The first league's clubs have this LeagueId, so that the division bounds find them first.
constexpr int CustomLeague_LeagueId(int iLeague)
{
    return iLeague == 0 ? LEAGUE_AMERICAN : LEAGUE_NATIONAL;
}

/// Why the layout cannot be a league, or empty.
std::string CustomLeague_Check(const CustomLeagueLayout& layout);

/// Makes the season what the layout shows. A club in no division in use leaves it with its players; the others are
/// put in league and division order and numbered, so that every division's clubs lie together.
void CustomLeague_Commit(SeasonRecord* pSeason, const CustomLeagueLayout& layout);

/// In a custom league every club's key becomes its index, and its players' team follows.
void Shell_RenumberCustomLeagueTeams();
