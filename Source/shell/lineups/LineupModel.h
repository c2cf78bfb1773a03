// The rules of a match's batting orders, as the lineup screens edit them through rows of players.
#pragma once

#include "shell/controls/PlayerList.h"
#include "shell/controls/PlayerListRow.h"

struct TeamBlock;

using PlayerRows = std::span<const CPlayerListRow>;

/// Why play cannot start or go on, with `iFirstSide` checked first; empty when it can.
std::string Shell_ValidateLineup(int iFirstSide);

/// How a bench player may be dropped on the order during a game: the last man on the bench may only fill a hole in
/// the order, if there is one; otherwise he takes the place of the man he is dropped on.
DropMode Shell_GetBenchDropRule(int iSide);

/// The side's available position players or pitchers who are not in the lineup.
std::vector<PlayerRecord*> Shell_CollectBenchPlayers(int iSide, PlayerKind kind);

/// Slots that are empty, or whose player has left the game.
int Shell_CountOpenSlots(const TeamBlock& team);

/// After a drop during a game: a pitcher who now stands in the pitcher's slot comes in. True when one did.
bool Shell_ReadPitcherSlot(PlayerRows order, int iSide);

/// Rebuilds the side's batting order from nine rows. A player whose row has gone leaves the game.
void Shell_MatchOrderList(PlayerRows order, int iSide);

/// Gives a player a position in this game, and rates him there.
void Shell_PlaceAtPosition(PlayerRecord* pPlayer, int iPosition);

/// Marks who is in the game, and rates them at their positions.
void Shell_RefreshTeamsInPlay();

/// The last step before the first pitch, or before play goes on.
void Shell_PrepareTeamsForPlay();

/// The slot's number; "1B" to "3B" for a runner; "AB" or "DUE" for the side's current batter.
std::string Shell_FormatOrderNumber(int iSide, int iSlot);

/// Whether the user may change a side: his own, or either while an exhibition is being set up.
bool Shell_MayManageSide(int iSide);
