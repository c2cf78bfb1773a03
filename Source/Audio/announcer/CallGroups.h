// How the groups of play calls reach one another: the batted-ball calls hand over to the home-run and derby calls,
// the hit and out calls to the milestone and signature lookups, the end of the game to the series remark.
#pragma once

#include "Audio/announcer/Announcer.h"

#include "Audio/SoundBanks.h"

#include <span>

struct PlayerRecord;

// The batted ball

void Announcer_BuntCall();
void Announcer_FoulBallCall();
void Announcer_HitToOutfield();
void Announcer_GroundBallCall();

/// Whether the ball is headed between two outfielders: side 0 the right-center gap, 1 the left-center gap.
bool Announcer_IsInOutfieldGap(int iSide);

// Runners

/// Forgets which runners have been remarked on reaching or rounding which bases; at the start of every play.
void Announcer_ClearRunnerCallFlags();

/// A remark about the runner (0-3) reaching or rounding the base (1-4) has been made.
void Announcer_SetRunnerCallFlag(int iRunner, int iBase);

// Game intro and game over

/// The number of times a team took the lead; -1 while the announcer may not speak.
int Announcer_CountLeadChanges();

/// The largest lead either team held after any half-inning; -1 while the announcer may not speak.
int Announcer_GetBiggestLead();

/// The phrase that gives a final score of up to nine runs.
int Announcer_FinalScorePhrase(int iWinnerRuns, int iLoserRuns);

/// The parts of the opening that Announcer_StopIntro stops; the derby's opening uses it too.
void Announcer_SetIntroChain(std::span<const SoundRef> parts);

// Season context and milestones

/// A career milestone (a MilestoneKind) reached in this game; true when it was called.
bool Announcer_MilestoneCall(int iKind, const PlayerRecord* pPlayer);
void Announcer_SeriesWinnerCall(int iWinnerTeam, int iLoserTeam);

/// After a home-run call: what the pitcher threw.
void Announcer_HomeRunPitchAnalysis();

// Signature calls

int Announcer_StadiumSignatureCall(int iStadium);
int Announcer_TeamSignatureIntro(int iSeasonTeam);
int Announcer_SkySignatureCall(int iSky);
int Announcer_StrikeoutRecordCall(const PlayerRecord* pPitcher);
int Announcer_BasesLoadedCall();
int Announcer_InningSignatureCall();
int Announcer_HitMilestoneCall(const PlayerRecord* pBatter);
int Announcer_HitSignatureCall();
int Announcer_AdvanceSignatureCall();
int Announcer_LineupSignatureCall(const PlayerRecord* pFielder);

// Home run derby

void Announcer_DerbyFlightCall();
void Announcer_DerbyHomeRunCall(int iKind, bool bPlain);

/// A line of the derby announcer, when he may speak.
void Announcer_SayDerby(int iLine, float fValid, float fDelay = 0.0f);
