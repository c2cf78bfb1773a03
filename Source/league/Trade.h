// How a computer-managed club judges a trade: what its organisation is worth before and after, by the players'
// ability and age and by what the club has at each position.
#pragma once

#include <functional>
#include <optional>
#include <span>

struct PlayerRecord;
struct SeasonRecord;
struct TradeRecord;

/// What the club's organisation is worth as it stands, without the players `leaving` (ids) and with those
/// `arriving`; on the scale of `PlayerRecord::fOverall`, a regular adding about 10.
float Roster_OrganizationValue(const SeasonRecord* pSeason, int iTeam, std::span<const int> leaving = {},
                               std::span<const PlayerRecord* const> arriving = {});

/// Whether the asked club, the trade's second, takes it: it gains by it, and does not give its ace (the best of its
/// big-league starters). The score is what it gains; a place of -1 takes no part.
/// `pfValueBefore` passes a value of its organisation computed before; null computes it.
bool Trade_CpuAccepts(const SeasonRecord* pSeason, const TradeRecord& trade, float* pfScore = nullptr,
                      const float* pfValueBefore = nullptr);

/// The same trade put to the club that offers it.
TradeRecord Trade_AsOffered(TradeRecord trade);

/// The swap of one of the club's major leaguers for one of the partner's that gains the club most while the partner
/// gains too, each by the reckoning of Trade_CpuAccepts: a person is offered only what the computer would take in his
/// place. Nobody sidelined is traded, nor either club's ace; `isRuledOut` (given id, wanted id) may bar more swaps.
/// None when no swap suits both.
std::optional<TradeRecord> Trade_FindSwap(const SeasonRecord* pSeason, int iTeam, int iPartner,
                                          const std::function<bool(int idGiven, int idWanted)>& isRuledOut = {});

/// A computer club calls a few others at random. Each club that a person manages among them is offered the swap
/// that suits both, if any, which joins the season's trade offers for him to answer; the first computer club that
/// takes a swap makes it with the caller, and the swap is returned to be carried out.
std::optional<TradeRecord> Trade_LookForTrade(SeasonRecord* pSeason, int iTeam);
