// The calls that the announcer makes of his own accord: the frame dispatcher and the pitch calls reach these, and each
// group of calls reaches the others through them. All of them keep the silence rule of SpeechQueue.h themselves.
#pragma once

struct PlayerRecord;

// Between pitches

/// As a plate appearance begins: the stadium announcer's introduction and the scene.
void Announcer_BatterUp();

/// As the pitcher starts his delivery: one remark about the batter or the situation.
void Announcer_PrePitchRemark();

/// Whether a hit here would likely drive in a run that matters.
bool Announcer_IsRbiChance();

/// On strike three.
void Announcer_StrikeoutCall();

// The batted ball

/// As the ball leaves the bat: measures its flight and calls it.
void Announcer_TrackBattedBall();

/// Every frame of a grounder on the ground.
void Announcer_GrounderThrough();

// Hits, after the scorer has ruled one; R is the hit call's draw

void Announcer_SingleCall(float R);
void Announcer_DoubleCall(float R);
void Announcer_TripleCall(float R);

// Runners

/// Every frame while a runner who moved up during the pitch waits to be called.
void Announcer_RunnerAdvanceOnPitch();

// Season context

/// Late in a season, once for each club in the first inning: where the race stands. False when nothing fits.
bool Announcer_PennantRaceRemark(int iSide, int iInning);

/// The clinch and elimination fields of one team (0 or 1), from its season team index.
void Announcer_ComputeRaceStatus(int iSeasonTeam, int iTeam);

/// Where a season team stands in its division, or among its league's clubs that lead none: the clubs ahead of it,
/// its lead (negative, over the nearest pursuer; 0 when shared) or deficit in games, and the rival whose record
/// decides its magic or elimination number (a club ahead when it trails), NO_TEAM when it has no rival.
void Announcer_DivisionStanding(int iSeasonTeam, int* pnAhead, float* pfMargin, int* piRival);
void Announcer_WildCardStanding(int iSeasonTeam, int* pnAhead, float* pfMargin, int* piRival);

/// Once per team in a season game: its record.
void Announcer_TeamRecordCall();

/// Whether this plate appearance began with three balls in a row.
bool Announcer_StartedWithThreeBalls();

/// From his base batting line; 0 without at-bats.
float Announcer_GetSluggingPct(const PlayerRecord* pPlayer);

// Substitutions

/// When the game resumes with the warm-up option on: the relievers of both clubs who have started to get loose.
void Announcer_CheckBullpen();

// Signature calls, each answering with a phrase or SIGNATURE_CALL_NONE

/// Every frame: the game as it stood when the plate appearance began.
void Announcer_TakePitchSnapshot();
int Announcer_SituationCall();
int Announcer_TyingRunCall();
int Announcer_StarHitterCall(const PlayerRecord* pBatter);
int Announcer_BatterMilestoneCall(const PlayerRecord* pBatter);

/// After every pitch not put in play: the streaks of inside and outside pitches.
int Announcer_PitchLocationCall();

// Home run derby

/// Between swings.
void Announcer_DerbyStatusCall();
