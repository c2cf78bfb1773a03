// The league leaders: season statistics of players, whole clubs or retired players, narrowed by club, league,
// position, hand, period and level, optionally to those who qualify; and the list as a spreadsheet or a web page.
#pragma once

#include "league/TeamRecord.h"
#include "shell/controls/PlayerList.h"

#include <string>
#include <vector>

enum LeaderCategory { LEADERS_BATTING = 0, LEADERS_PITCHING = 1, LEADERS_FIELDING = 2 };

/// The club combo's first two entries; a club's entry carries its season index.
enum LeaderTeamEntry { LEADERS_ALL_PLAYERS = 0, LEADERS_TEAM_TOTALS = 1, NUM_FIXED_TEAM_ENTRIES = 2 };

/// The level combo's entries: the four playing levels, then the retired.
constexpr int LEADERS_RETIRED = 4;

struct LeaderFilter {
    int iTeamEntry = LEADERS_ALL_PLAYERS;
    int iTeam = NO_TEAM;           ///< For a club's entry.
    int iLeague = LEAGUE_ANY;      ///< LeagueId.
    int iPosition = POSITION_NONE; ///< Any.
    int iHand = HAND_BOTH;
    int iCategory = LEADERS_BATTING;
    int iYear = YEAR_CAREER; ///< A statistics year key.
    int iLevel = LEVEL_MAJORS;
    bool bQualify = false;
    bool bPlayoffs = false; ///< Seen from the playoffs menu: clubs' games are their post-season ones.
};

/// The league entries of the league combo, and the league of each; a custom league has its own names.
std::vector<std::string> Leaders_GetLeagueItems();
int Leaders_LeagueOfEntry(int iEntry);

/// The period combo's text as a year key: "Current", "Playoffs", "Career", "Previous Year" or a year; 0 for text
/// that is none of them.
int Leaders_ParsePeriod(std::string_view text, bool bPlayoffs);

/// The players whom the filter's club, league, position and level take in, in club and roster order.
std::vector<PlayerRecord*> Leaders_CollectPlayers(const LeaderFilter& filter);

/// Whether a player's totals are enough to lead: plate appearances, outs or games by his club's games played.
bool Leaders_Qualifies(const LeaderFilter& filter, const PlayerRecord* pPlayer, const CPlayerListRow& row);

/// The rows of the filter's category: a row for each player, or with team totals for each club.
std::vector<CPlayerListRow> Leaders_MakeRows(const LeaderFilter& filter);

/// Every retired batter (of the position, unless it is any) or every retired pitcher, in the file's order.
std::vector<CPlayerListRow> Leaders_MakeRetiredRows(int iCategory, int iPosition);

/// The list as it shows, without its id column; a player's first cell is his name, first name first.
std::vector<std::vector<std::string>> Leaders_ExportCells(const CPlayerListCtrl& list);

/// The heading of an export of this club entry, with the name it shows.
std::string Leaders_ExportTitle(int iTeamEntry, std::string_view teamName);
