// The season's players by id. A loop over all of them can also go through `pSeason->players.byId`.
#pragma once

struct PlayerRecord;
struct SeasonRecord;

enum PlayerIndexStatus { PLAYER_ADDED = 0, PLAYER_NOT_ADDED = 7 };

/// Null when there is none.
PlayerRecord* Season_FindPlayer(SeasonRecord* pSeason, int id);
const PlayerRecord* Season_FindPlayer(const SeasonRecord* pSeason, int id);

/// Walk the players in id order; null at the end. Players may be removed on the way.
PlayerRecord* Season_GetFirstPlayer(SeasonRecord* pSeason);
PlayerRecord* Season_GetNextPlayer(SeasonRecord* pSeason);

/// Adds a copy, unless its id is taken or negative. It joins no roster.
PlayerIndexStatus Season_AddPlayer(SeasonRecord* pSeason, const PlayerRecord& player);

/// An id that a new real player can take, or NO_PLAYER when they have run out.
int Season_GetFreePlayerId(const SeasonRecord* pSeason);

/// Removes him from the index and from every roster, lineup and rotation; each place he leaves goes to the man the
/// computer's order would put there. His statistics stay.
void Season_RemovePlayer(SeasonRecord* pSeason, int id);

/// Removes the temporary All-Star copies and their statistics.
void Season_RemoveAllStarPlayers(SeasonRecord* pSeason);

/// Removes every player, which empties the rosters.
void Season_FreePlayerIndex(SeasonRecord* pSeason);

/// Clears the fatigue of every player of the season.
void Season_ClearPlayerWord80();
