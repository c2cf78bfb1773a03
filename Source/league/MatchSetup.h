// Builds the game record for a match from two of the season's clubs.
#pragma once

struct GameRecord;
struct ScheduleGame;
struct SeasonRecord;
struct TeamBlock;

/// The shell's menu state in which the game record is to be left as it is.
constexpr int MATCH_KEEP_GAME_MENU_STATE = 13;

/// Fills the block from a season team: names, record, manager, profile, rotation and fresh copies of its major
/// leaguers up to the roster limit, with an empty batting order. The side's controls, cameras and skill stay.
/// With `bKeepFatigue` the copies are as tired as the players are.
void Season_SetupGameTeam(TeamBlock* pBlock, SeasonRecord* pSeason, int iTeam, bool bKeepFatigue);

/// Makes the record ready for the first pitch of the entry's game: both rosters, starting pitchers and batting orders,
/// with the last game's statistics cleared. Set `bSeasonGame` or `bPlayoffGame` first: such a game takes the season's
/// settings and skill, and the computer rests its tired regulars (with `bRestForPeople` those of people too).
/// Who manages each side comes from the season teams, and controllers are unassigned.
void Season_BuildGame(GameRecord* pGame, SeasonRecord* pSeason, const ScheduleGame* pEntry, int iMenuState = 0,
                      bool bRestForPeople = false);

/// Builds both batting orders again from the season lineups, after the DH word or a starting pitcher has changed.
void Season_BuildGameLineups(GameRecord* pGame, const SeasonRecord* pSeason);

/// Puts the game's settings, both sides' choices and the season and playoff option templates back to their defaults.
void Season_ResetGameSettings();
