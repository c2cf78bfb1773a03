// Carrying a season into its next year: the finished year is closed, players age, develop and retire (the best into
// the Hall of Fame), rookies join the draft pool, and the clubs are made ready for a new schedule.
#pragma once

struct SeasonRecord;

/// Once the final is decided: counts the series won, pennants and titles, notes the champion and marks the season
/// finished.
void Season_ClosePlayoffs(SeasonRecord* pSeason);

/// Closes the year and makes the rookies: the Rookie-level players of people's clubs are released, the retired
/// leave, and a new class of draft-pool players appears. Sets `iSeasonTransition` to SEASON_PREPARING_NEXT.
void Season_CloseYear(SeasonRecord* pSeason);

/// Gives every rookie left in the draft pool to a club, as the computer would pick them.
void Season_AssignRookies(SeasonRecord* pSeason);

/// Opens the next year: clears the schedule, the playoffs, the news, the clinched list and the records, re-manages
/// the computer's clubs, advances `iYear` and sets `iSeasonTransition` back to SEASON_REGULAR. The schedule is made
/// afterwards, by the schedule options or Schedule_Generate.
void Season_OpenNextYear(SeasonRecord* pSeason);
