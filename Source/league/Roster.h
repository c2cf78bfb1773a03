// The computer's running of a club (who plays at which level, where, and in what order) and small roster look-ups.
#pragma once

struct PlayerRecord;
struct SeasonRecord;
struct TeamBlock;

/// Sorts the whole organisation into its levels, best first, and sets positions, roles, the seven batting orders and
/// the four rotations. The injured and suspended go on the disabled list and come off it; players for whom no level
/// has room are released. `fLimitScale` limits the moves: 0 sorts by merit alone, and at 40 a player keeps his level
/// unless another is clearly better. Limited moves are those of a season under way: the club then judges its pitchers
/// by what they allowed at the Majors this year as well as by their ratings, keeps the men of its bullpen there, and
/// gives a turn of the rotation left free to a starter called up from the farm. With `bKeepLevels` nobody who can
/// play changes level. An All-Star team only gets its lineups and rotation.
/// The limit of a season under way: a player keeps his level unless another is clearly better.
constexpr float ROSTER_SEASON_LIMIT_SCALE = 40.0f;

void Roster_AutoManage(SeasonRecord* pSeason, int iTeam, float fLimitScale, bool bKeepLevels);

/// The same for a range of levels only; the others keep their players and lineups.
void Roster_ManageLevels(SeasonRecord* pSeason, int iTeam, float fLimitScale, int iFirstLevel, int iLastLevel);

/// Signs the best free agents into the club's empty roster slots while a level that the season keeps full has fewer
/// than 25 players, with a news item for each.
void Roster_SignFreeAgents(SeasonRecord* pSeason, int iTeam);

/// Fills every empty spot of the club's batting orders from the players of the order's level who can play, as the
/// computer's order would, leaving the rest of each order as it is: a club that has lost a regular is never left
/// with a hole. Position players go first; a level without one left takes a pitcher from outside the rotation. An
/// empty turn of a rotation goes to the level's best starter from the bullpen, never its closer.
void Roster_FillLineupHoles(SeasonRecord* pSeason, int iTeam);

/// Calls up from the club's farm the man the computer would bring up in the place of one who is leaving its Majors:
/// for his turn of the rotation a starter, who takes the turn, else a pitcher for the bullpen or a position player
/// for the bench who can play his position. The one leaving and the rest of the club stay as they are, and so do the
/// holes in the batting orders, his and those the call-up leaves on the farm. Returns the man, or null when the farm
/// has nobody fit to come up, or the one leaving is no major leaguer.
PlayerRecord* Roster_CallUpStandIn(SeasonRecord* pSeason, int iTeam, const PlayerRecord& gone);

/// How many players the computer keeps at a club's Majors.
int Roster_MajorsSize(const SeasonRecord* pSeason);

/// The index of the record with that id, or -1.
int Roster_FindPlayerIndex(int id, const PlayerRecord* pRecords, int nRecords);

/// The slot of a team of the season that holds the player, or -1.
int Roster_FindSlotById(int iTeam, int id);

/// Fills the home side's batting order with its nine biggest home run hitters of the year 2000.
void Roster_FillLineupByBatting();

/// Marks exactly the batting order and the pitcher as in the game, leaving alone whoever is out of it or warming up.
/// Returns the pitcher.
PlayerRecord* Roster_ResetPlayingStatus(TeamBlock* pBlock);
