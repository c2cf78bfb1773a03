// The rules of the trades screen and its advice: what each side's lists hold, the proposal built from the players
// a person has put on the table, and whether the other club takes it.
#pragma once

#include "shell/rosters/RosterMoves.h"
#include "shell/rosters/RosterRows.h"

#include <span>
#include <vector>

/// The trades screen's level choices: those of the rosters screen, the disabled list named short.
constexpr const char* TRADE_LEVEL_ITEMS = "Majors|AAA|AA|Rookie-A|DL|Inactive";

/// At most this many candidates are offered as advice, those the other club takes by the least margin.
constexpr int MAX_TRADE_ADVICE = 50;

/// A side's players of one level and kind, without those it already has on the table.
std::vector<CPlayerListRow> Shell_MakeTradeListRows(int iTeam, int iPanel, CollectKind kind,
                                                    std::span<const CPlayerListRow> onTheTable);

/// The person's club goes first: the left one when a person manages it, else the right one. Players are named by
/// their rows' ids.
TradeRecord Shell_BuildProposal(int iLeftTeam, int iRightTeam, std::span<const CPlayerListRow> leftGives,
                                std::span<const CPlayerListRow> rightGives);

/// Whether the proposal may be made: both clubs give someone, and the second club, if the computer manages it and
/// the season asks for its approval, takes it.
bool Shell_IsProposalAcceptable(const TradeRecord& trade);

/// Whether advice can help: the computer's club gives someone and the person's has room for one more.
bool Shell_MayNegotiate(const TradeRecord& trade);

/// The trades, each with one more of the person's players, that the other club would take; fewest first by score,
/// those of equal score in roster order.
std::vector<TradeRecord> Shell_FindTradeAdvice(const TradeRecord& trade);

/// The advice list's row of a player: his batting, and his level after his name.
CPlayerListRow Shell_MakeAdviceRow(PlayerRecord* pPlayer);

/// The advice list's rows before it sorts them by average: each candidate is put at the top, so that of equal
/// averages the one the other club takes by the widest margin comes first.
std::vector<CPlayerListRow> Shell_MakeAdviceRows(const TradeRecord& trade, std::span<const TradeRecord> candidates);

/// Days until the deadline, or a negative number once it has passed.
int Shell_DaysLeftToTrade();
