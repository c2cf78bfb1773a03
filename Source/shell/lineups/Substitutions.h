// Pitching changes, roles and the double switch, as the bullpen screen's lists give them. What a change means on the
// field is settled by Game_ApplySubstitutions when play goes on.
#pragma once

#include "shell/lineups/LineupModel.h"

struct LineupSlot;

enum DoubleSwitchKind {
    DOUBLE_SWITCH_NONE = 0,
    DOUBLE_SWITCH_CHOSEN = 1,
    DOUBLE_SWITCH_FORCED = 2, ///< From the bullpen that the game itself opened.
};

/// From the popup's OK until the bullpen screen has finished the switch.
extern DoubleSwitchKind iDoubleSwitchKind;

struct BullpenRows {
    PlayerRows mound, rotation, relievers, closer;
};

/// He has left the game for good.
void Shell_MarkPlayerDone(int id);

/// Null with the designated hitter.
LineupSlot* Shell_FindPitcherSlot(TeamBlock* pTeam);

/// A batting side's new pitcher waits until it takes the field, unless the game asked for him.
void Shell_SendToMound(int iSide, PlayerRecord* pPitcher);

bool Shell_CanDoubleSwitch(int iSide);

/// Whoever has batted for a pitcher that must now be replaced, or null.
PlayerRecord* Shell_FindPitcherSlotBatter(int iSide);

/// Reads roles, rotation and pitcher back. False when the game needs a pitcher and the mound is empty.
bool Shell_ApplyBullpenLists(int iSide, const BullpenRows& rows);

/// The same, and then settles who is in the game.
bool Shell_CommitBullpen(int iSide, const BullpenRows& rows, PlayerRecord* pPitcherSlotBatter);

/// A pitching change that the other machine has made.
void Shell_BringInPitcher(int iSide, PlayerRecord* pPitcher);
