// What follows from a player's abilities: the ratings that managers and the announcer go by, and his display grades.
#pragma once

#include <cstdint>

struct PitchRow;
struct PlayerRecord;
struct RateSplits;

enum PlayerGrade {
    GRADE_HITTING = 0,
    GRADE_POWER = 1,
    GRADE_ARM = 2,
    GRADE_RUNNING = 3,
    GRADE_FIELDING = 4,
    GRADE_EYE = 5,
    GRADE_STUFF = 6,
    GRADE_CONTROL = 7,
    GRADE_ENDURANCE = 8,
    NUM_GRADES = 9,
};

/// Recomputes the fields that PlayerRecord marks as derived. It reads none of them and changes nothing else.
void Player_UpdateRatings(PlayerRecord* pPlayer);

/// Each from 10 to 100; an average major leaguer has about 55.
void Player_ComputeGrades(const PlayerRecord* pPlayer, std::int8_t aiGrades[NUM_GRADES]);

/// Runs in 27 outs from a lineup that hits at these rates against a Hand or HAND_BOTH; the league's average is about 5.
float Player_RunsPerGame(const RateSplits& rates, int iHand);

/// Runs a game that he adds as one of nine batters, with his legs; about 0.57 for an average one.
float Player_BattingRuns(const PlayerRecord* pPlayer, int iHand);

/// His infield or outfield range, whichever the position needs.
float Player_GetRange(const PlayerRecord* pPlayer, int iPosition);

/// Runs a game that batters score against him.
float Player_RunsAllowed(const PlayerRecord* pPlayer);

/// Runs a game that his glove saves at a position over an average regular; far below 0 where he is a stranger.
float Player_FieldingRuns(const PlayerRecord* pPlayer, int iPosition);

/// His worth today, batter or pitcher, on the scale of `fRunProduction`.
float Player_CurrentValue(const PlayerRecord* pPlayer);

/// Draws the rates of pitches whose usages add up to 1 closer together, keeping what they allow as a whole.
void Manager_NormalizePitchRows(PitchRow* pRows, int nRows);

/// Scales the usages of his pitches to a sum of 1 and evens out their rates.
void Player_NormalizePitchMix(PlayerRecord* pPlayer);
