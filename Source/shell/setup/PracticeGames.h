// Turns the choices of the derby's and the practices' screens into a game record that is ready to start.
// The person has the home side, and the computer the visitors.
#pragma once

#include <vector>

struct HomeRunDerbyBlock;
struct PlayerRecord;

/// The season's player in a roster slot, or null.
PlayerRecord* Shell_GetRosterPlayer(int iTeam, int iRosterSlot);

/// Moves the chosen participants to the front, counts them and clears their results.
void Derby_PrepareParticipants(HomeRunDerbyBlock* pDerby);

/// From the derby block, which has at least one participant.
void Derby_BuildGame();

/// What the practice pitcher throws: PitchTypes, at most six. A running practice takes them up at once.
void Practice_StorePitchTypes(const std::vector<int>& kinds);

/// From the batting practice block, whose batter is chosen; with the pitcher's Hand and style.
void Practice_BuildBattingGame(int iHand, int iDelivery, const std::vector<int>& kinds);

/// From the pitching practice block, whose pitcher is chosen.
void Practice_BuildPitchingGame();

/// 0 to 10, or -1 when the PitchType is not in his repertoire.
int Practice_GetPitchQuality(const PlayerRecord& pitcher, int iType);

/// Gives both sides the devices of their team slots, and every device to both pads.
void Shell_AssignPracticeControllers();
