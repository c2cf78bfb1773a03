// A league of one's own, put together from the clubs and players of other seasons.
#pragma once

struct SeasonRecord;

/// Adds a copy of every real player of the source, with a new id and his statistics, to the season's draft pool.
/// Returns how many were copied; they stop when the ids run out.
int Season_CopyPlayersFromLeague(SeasonRecord* pSeason, const SeasonRecord& source);

/// Copies a club of the source into a team slot, with a clean record of wins and losses and no pending trades. With
/// players, those not at AAA, AA or Rookie-A come along with new ids and their statistics, and its lineups and
/// rotations follow the new ids; otherwise, or for a minor leaguer, the roster slot stays empty. False, with nothing
/// changed, when the slot or the club is out of range.
bool Season_CopyTeamFromLeague(SeasonRecord* pSeason, int iSlot, const SeasonRecord& source, int iSourceTeam,
                               bool bWithPlayers);

/// Takes a club out of the season: its players leave the index with their statistics, and the slot becomes unused.
void Season_RemoveTeam(SeasonRecord* pSeason, int iSlot);
