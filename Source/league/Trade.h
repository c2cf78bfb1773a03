// How a computer-managed club judges a trade: what its organisation is worth before and after, by the players'
// ability and age and by what the club has at each position.
#pragma once

#include <span>

struct PlayerRecord;
struct SeasonRecord;
struct TradeRecord;

/// What the club's organisation is worth as it stands, without the players `leaving` (ids) and with those
/// `arriving`; on the scale of `PlayerRecord::fOverall`, a regular adding about 10.
float Roster_OrganizationValue(const SeasonRecord* pSeason, int iTeam, std::span<const int> leaving = {},
                               std::span<const PlayerRecord* const> arriving = {});

/// Whether the asked club, the trade's second, takes it. The score is what it gains; a place of -1 takes no part.
/// `pfValueBefore` passes a value of its organisation computed before; null computes it.
bool Trade_CpuAccepts(const SeasonRecord* pSeason, const TradeRecord& trade, float* pfScore = nullptr,
                      const float* pfValueBefore = nullptr);
