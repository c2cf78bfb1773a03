// Moving players within an organisation and between clubs: levels, cuts and trades, written straight into the
// season. Every move finds its players by id, so a list or an offer that has gone stale moves nobody.
#pragma once

#include "app/Shell.h"
#include "league/TeamRecord.h"

#include <optional>
#include <string>
#include <vector>

/// The trade being built, or the offer being shown.
extern TradeRecord* const pCurrentTrade;

/// While a computer club's offer is on show; what it opens may only be looked at.
extern bool bTradeOfferOpen;

/// Players of `pCurrentSeasonTeam` at the level, all of them or only batters or pitchers.
int Shell_CountRosterStatus(int iLevel);
int Shell_CountLevelBatters(int iLevel);
int Shell_CountLevelPitchers(int iLevel);

enum CollectKind { COLLECT_BATTERS = 6, COLLECT_PITCHERS = 7 };

/// Of `pCurrentSeasonTeam`, in roster order.
std::vector<PlayerRecord*> Shell_CollectLevelPlayers(int iLevel, CollectKind kind);

/// Gives one of the club's players a level: a pitcher who changes level goes to the bullpen, and one who comes up
/// to the Majors does so today. Nothing happens when the club has no such player.
void Shell_SetPlayerLevel(int id, int iLevel, int iTeam);

/// Takes out of the club's batting orders and rotations whoever no longer plays at their level.
void Shell_ClearStaleLineups(int iTeam);

/// Releases one of the club's players with a news item; false when he isn't on it. Whoever the club's orders and
/// rotations would pick next takes his places in them.
bool Shell_CutPlayer(int iTeam, int id);

/// Exchanges two players of two clubs, each taking the other's roster slot and level. False, with nothing changed,
/// when either is no longer where the caller saw him.
bool Shell_SwapPlayers(int idA, int iSlotA, int iTeamA, int idB, int iSlotB, int iTeamB, bool bShowMessage);

/// Sends a player to another club's Inactive list; false, with nothing changed, when he isn't on the first club or
/// the other has no room.
bool Shell_MovePlayerToInactive(int id, int iSlot, int iFromTeam, int iToTeam, bool bShowMessage = true);

/// Why the trade can't be made as it stands: a player who has left, or a club without room. None when it can.
std::optional<std::string> Shell_CheckTrade(const TradeRecord& trade);

/// Carries a checked trade out whole, with its news item, and lets the computer's clubs mend their rosters. A
/// regular traded away leaves no hole: whoever the order would pick next takes his spot. A trade between two
/// computer clubs shows no messages: it is told in the trade news.
void Shell_ExecuteTrade(const TradeRecord& trade, bool bShowMessages = true);
