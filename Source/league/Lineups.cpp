#include "league/Lineups.h"

#include "league/Ratings.h"

#include <algorithm>
#include <bit>

namespace {

/// Filling one more position beats any difference in runs.
constexpr float FILLED_POSITION_WORTH = 100.0f;
constexpr float UNREACHED = -1.0e9f;

constexpr float STARTER_ENDURANCE = 6.0f;

constexpr int LEADOFF = 0;
constexpr int SECOND_SPOT = 1;
constexpr int THIRD_SPOT = 2;
constexpr int CLEANUP = 3;

/// The spots in the order in which they get their pick.
constexpr int PICKING_ORDER[LINEUP_SIZE] = {THIRD_SPOT, CLEANUP, LEADOFF, SECOND_SPOT, 4, 5, 6, 7, 8};

float FitForSpot(const PlayerRecord* pPlayer, int iSpot, int iHand)
{
    const float fOnBase = Player_RateAgainst(pPlayer->batting.afOnBase, iHand);
    const float fSlugging = Player_RateAgainst(pPlayer->batting.afSlugging, iHand);
    switch (iSpot) {
    case LEADOFF: return fOnBase + 0.010f * pPlayer->fSpeed - 0.10f * fSlugging;
    case SECOND_SPOT: return fOnBase + 0.005f * pPlayer->fSpeed;
    case THIRD_SPOT: return 1.7f * fOnBase + fSlugging;
    case CLEANUP: return fSlugging;
    default: return fOnBase + fSlugging;
    }
}

} // namespace

FieldAssignment Lineup_AssignPositions(std::span<const LineupCandidate> candidates, bool bUseDH)
{
    // A set of filled positions is a bit mask, the catcher lowest. For each set, keep the best way found so far to
    // fill it while the candidates are taken in one by one.
    const int nPositions = bUseDH ? LINEUP_SIZE : LINEUP_SIZE - 1;
    const int nSets = 1 << nPositions;
    std::vector<float> worth(nSets, UNREACHED);
    std::vector<FieldAssignment> best(nSets);
    worth[0] = 0;

    for (const auto& [pPlayer, fBattingRuns] : candidates) {
        float afWorthAt[LINEUP_SIZE];
        for (int iBit = 0; iBit < nPositions; iBit++)
            afWorthAt[iBit] =
                FILLED_POSITION_WORTH + fBattingRuns + Player_FieldingRuns(pPlayer, POSITION_CATCHER + iBit);

        // Larger sets first, so that he is never added to a set that already has him.
        for (int iSet = nSets - 1; iSet > 0; iSet--) {
            for (unsigned uLeft = iSet; uLeft != 0; uLeft &= uLeft - 1) {
                const int iBit = std::countr_zero(uLeft);
                const int iWithout = iSet ^ (1 << iBit);
                if (worth[iWithout] == UNREACHED || worth[iWithout] + afWorthAt[iBit] <= worth[iSet])
                    continue;
                worth[iSet] = worth[iWithout] + afWorthAt[iBit];
                best[iSet] = best[iWithout];
                best[iSet][POSITION_CATCHER + iBit] = pPlayer;
            }
        }
    }
    return best[std::ranges::max_element(worth) - worth.begin()];
}

void Lineup_Build(std::span<SeasonLineupSpot, LINEUP_SIZE> lineup, std::span<PlayerRecord* const> batters, int iHand,
                  bool bUseDH)
{
    std::vector<LineupCandidate> candidates;
    for (PlayerRecord* pPlayer : batters)
        candidates.push_back({pPlayer, Player_BattingRuns(pPlayer, iHand)});
    const FieldAssignment field = Lineup_AssignPositions(candidates, bUseDH);

    std::vector<int> waiting;
    for (int iPosition = POSITION_CATCHER; iPosition <= (bUseDH ? POSITION_DH : POSITION_RIGHT_FIELD); iPosition++)
        waiting.push_back(iPosition);
    for (const int iSpot : PICKING_ORDER) {
        if (waiting.empty()) {
            lineup[iSpot] = {NO_PLAYER, POSITION_PITCHER};
            continue;
        }
        const auto pick = std::ranges::max_element(waiting, {}, [&](int iPosition) {
            return field[iPosition] ? FitForSpot(field[iPosition], iSpot, iHand) : UNREACHED;
        });
        lineup[iSpot] = {Player_GetId(field[*pick]), *pick};
        waiting.erase(pick);
    }
}

float Lineup_RunsAsStarter(const PlayerRecord* pPitcher)
{
    return Player_RunsAllowed(pPitcher) + 1.2f * std::max(0.0f, STARTER_ENDURANCE - pPitcher->fEndurance);
}
