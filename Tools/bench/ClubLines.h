// Each man's lines of the regular season with each club he played for, as a club's count of the men it used reads
// them: a man traded in the year counts for both clubs, and in each league with what he did there. The season keeps
// only a man's whole year, so the lines are gathered game by game from what his year grew by.
#pragma once

#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "league/Stats.h"

#include <map>
#include <utility>
#include <vector>

/// A man's lines with one club, or in one league.
struct ClubLine {
    BattingTotals batting;
    PitchingTotals pitching;
};

struct ClubLines {
    std::map<std::pair<int, int>, ClubLine> byClubAndPlayer; ///< By season team index and player id.
    std::map<int, ClubLine> counted;                         ///< By player id: his year's lines as counted so far.
    PitchingTotals starters;                                 ///< Each game's starters' lines.
    PitchingTotals relievers;                                ///< Everybody else's who pitched.
};

/// Adds to each man of the game just recorded, with the club he played for, what his season's lines grew by.
void ClubLines_CountGame(ClubLines& lines, const SeasonRecord& season, const GameRecord& game);

/// The men who pitched for each club, each once for every club he pitched for, over the season's clubs.
double ClubLines_PitchersPerClub(const ClubLines& lines, const SeasonRecord& season);

/// A man's year in one league.
struct LeagueYear {
    int id = 0;
    int iLeague = LEAGUE_NATIONAL;
    ClubLine line;
};

/// Each man's year in each league he played in, from his lines with its clubs.
std::vector<LeagueYear> ClubLines_LeagueYears(const ClubLines& lines, const SeasonRecord& season);
