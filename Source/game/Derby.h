// The books of the home run derby: each swing's points, the bonuses, the standings and the all-time tables.
#pragma once

#include "league/GameRecord.h"

/// For a home run, for the most of them and for the longest.
constexpr int DERBY_BONUS_POINTS = 500;

/// The distance of a pitch that was never thrown, because the derby was given up.
constexpr int DERBY_NOT_THROWN = -1;

/// Enters the pitch for the man at the plate. After his last one the next man is up.
void Derby_RecordSwing(GameRecord* pGame, DerbyResult iResult, int nFeet);
bool Derby_IsOver(const GameRecord* pGame);

/// Awards the bonuses and enters the final scores in the all-time table.
void Derby_CloseBooks(GameRecord* pGame);

/// Whether nobody has more of a figure than this participant, who has some.
bool Derby_Leads(const HomeRunDerbyBlock& derby, int iParticipant, int DerbyParticipant::*figure);

/// Who came in at a place from 1 on, the earlier man on equal scores; -1 when fewer took part.
int Derby_FindParticipantByPlace(const HomeRunDerbyBlock& derby, int iPlace);

/// Ranks an entry behind all that are as good; the last falls off.
void Derby_EnterBest(HomeRunDerbyBest* pTable, const DerbyBestEntry& entry);
