#include "league/Trade.h"

#include "league/PlayerIndex.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <vector>

namespace {

/// How much of a player's worth counts, by his place in the club's order of batters or of pitchers: a big-league
/// regular's in full, a reserve's in part, and a deep prospect's a little.
struct DepthWeight {
    int nPlayers;
    float fWeight;
};

constexpr DepthWeight BATTER_DEPTH[] = {{9, 1.0f}, {5, 0.5f}, {14, 0.25f}, {999, 0.05f}};
constexpr DepthWeight PITCHER_DEPTH[] = {{5, 1.0f}, {7, 0.6f}, {12, 0.25f}, {999, 0.05f}};

/// The best man at each fielding position counts once more by this share, so that a club misses most what it has
/// least of.
constexpr float POSITION_NEED_SHARE = 0.35f;

/// A player out for this many days or more is worth half as much.
constexpr float HALF_WORTH_INJURY_DAYS = 120.0f;

/// A trade must gain the club at least this much; nobody trades for nothing.
constexpr float LEAST_GAIN = 0.05f;

float PlayerWorth(const PlayerRecord* pPlayer)
{
    PlayerRecord judged = *pPlayer;
    Player_UpdateRatings(&judged);
    const float fInjury = std::clamp(pPlayer->nInjuryDays / HALF_WORTH_INJURY_DAYS, 0.0f, 1.0f);
    return judged.fOverall * (1.0f - 0.5f * fInjury);
}

struct Valued {
    const PlayerRecord* pPlayer;
    float fWorth;
};

float DepthValue(std::vector<Valued>& players, std::span<const DepthWeight> depth)
{
    std::ranges::sort(players, std::ranges::greater{}, &Valued::fWorth);
    float fValue = 0;
    std::size_t iNext = 0;
    for (const auto& [nPlayers, fWeight] : depth) {
        for (int i = 0; i < nPlayers && iNext < players.size(); i++)
            fValue += fWeight * players[iNext++].fWorth;
    }
    return fValue;
}

float PositionNeedValue(const std::vector<Valued>& batters)
{
    float afBest[POSITION_DH] = {};
    for (const auto& [pPlayer, fWorth] : batters) {
        const int iPosition = pPlayer->iMainPosition;
        if (iPosition >= POSITION_CATCHER && iPosition < POSITION_DH)
            afBest[iPosition] = std::max(afBest[iPosition], fWorth);
    }
    float fValue = 0;
    for (const float fBest : afBest)
        fValue += POSITION_NEED_SHARE * fBest;
    return fValue;
}

} // namespace

float Roster_OrganizationValue(const SeasonRecord* pSeason, int iTeam, std::span<const int> leaving,
                               std::span<const PlayerRecord* const> arriving)
{
    if (iTeam < 0 || iTeam >= MAX_TEAMS)
        return 0;
    std::vector<Valued> batters, pitchers;
    const auto add = [&](const PlayerRecord* pPlayer) {
        (Player_IsPitcher(pPlayer) ? pitchers : batters).push_back({pPlayer, PlayerWorth(pPlayer)});
    };
    for (const PlayerRecord* pPlayer : pSeason->aTeams[iTeam].apRoster) {
        if (pPlayer && std::ranges::find(leaving, pPlayer->id) == leaving.end())
            add(pPlayer);
    }
    for (const PlayerRecord* pPlayer : arriving) {
        if (pPlayer)
            add(pPlayer);
    }
    return DepthValue(batters, BATTER_DEPTH) + DepthValue(pitchers, PITCHER_DEPTH) + PositionNeedValue(batters);
}

bool Trade_CpuAccepts(const SeasonRecord* pSeason, const TradeRecord& trade, float* pfScore, const float* pfValueBefore)
{
    const int iAsked = trade.aiTeams[1];
    std::vector<int> leaving;
    std::vector<const PlayerRecord*> arriving;
    for (int i = 0; i < MAX_TRADE_PLAYERS; i++) {
        if (trade.aIds[1][i] != NO_PLAYER)
            leaving.push_back(trade.aIds[1][i]);
        if (trade.aIds[0][i] != NO_PLAYER)
            arriving.push_back(Season_FindPlayer(pSeason, trade.aIds[0][i]));
    }
    const float fBefore = pfValueBefore ? *pfValueBefore : Roster_OrganizationValue(pSeason, iAsked);
    const float fScore = Roster_OrganizationValue(pSeason, iAsked, leaving, arriving) - fBefore;
    if (pfScore)
        *pfScore = fScore;
    return fScore >= LEAST_GAIN;
}
