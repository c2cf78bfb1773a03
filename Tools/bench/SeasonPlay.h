// Years of the default league as the season bench plays them, and the games of them that the games bench plays on the
// field instead of the quick game.
#pragma once

#include "shell/season/SeasonDriver.h"

#include <cstdint>
#include <functional>

/// Loads the default rosters as a new season of 162 games whose clubs the computer manages. False when they cannot be
/// loaded.
bool SeasonPlay_OpenDefaultLeague(bool bBoxScores);

/// The year's schedule as a new season of the game makes it: interleague games between the divisions that face each
/// other. False when none can be made.
bool SeasonPlay_MakeSchedule();

/// Plays the regular season to its end through the season's driver, which shows every game to the view.
void SeasonPlay_PlayRegularSeason(SeasonRunView& view);

/// A game of the season played on the field: its day and slot of the schedule and the steps it took.
struct FieldGame {
    int iDay = 0;
    int iSlot = 0;
    int nSteps = 0;
};

/// Called with each game played on the field once it is over and before the season records it; false stops the run.
using FieldGameSeen = std::function<bool(const GameRecord& game, const FieldGame& played)>;

/// Called after every step of a game on the field, to look on; it must change nothing.
using FieldStepSeen = std::function<void()>;

/// Opens the seeded season as the season bench does and plays it, with so many of its regular-season games spread
/// evenly over the year (over more years when one does not hold them) played on the field. Each of them is a season
/// game like any other, between the clubs as the year has left them, and its result, lines, wear and injuries go into
/// the season. False when the season cannot be opened, a game cannot be started or the caller stops the run.
bool SeasonPlay_PlayOnField(std::uint32_t uSeed, int nGames, const FieldGameSeen& seen,
                            const FieldStepSeen& stepSeen = {});
