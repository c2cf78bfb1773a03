// How a computer club's five-man rotation keeps its starters on their four days' rest: the ace takes the fifth man's
// turn when the off days have rested him, and the fifth man fills in for a man not yet rested.
#pragma once

struct PlayerRecord;
struct TeamBlock;

/// Whether his arm has had the rest a start asks for.
bool Rotation_IsRested(const PlayerRecord& pitcher);

/// In a season game of a computer club, the man who starts instead of the one whose turn it is: the rested ace in the
/// fifth man's turn, or the rested fifth man in the turn of a man still tired; the turn then waits for the tired man.
/// Null when the turn stands.
PlayerRecord* Rotation_ChooseInsteadOfTurn(TeamBlock& block, int iTurn);

/// Whether the game's starter was the fifth man filling in for a man who is to take his turn the next day.
bool Rotation_FifthManFilledIn(const TeamBlock& block, int iTurn);
