// Who meets whom in a round: what pairing two clubs is worth, the pairs of a round, and the clubs that share a round
// of four days where some are left over.
#include "base/Random.h"
#include "league/ScheduleSeries.h"

#include <algorithm>

namespace {

/// How much a pair counts for each game of the round it can fill,
constexpr float FILL_PULL = 1.5f;
/// for each share of the rounds left that its series would need,
constexpr float CROWDING_PULL = 10.0f;
/// and for each game that its clubs are behind the pace, where they can always be paired off
constexpr float BEHIND_PULL = 0.5f;
/// and where some clubs are left over.
constexpr float LEFT_OVER_PULL = 4.0f;
/// How much less a pair counts that has met as often as planned.
constexpr float OVERPLAY_PUSH = 12.0f;
/// How much less a pair counts for each day that its series would take a club beyond the longest run of days on.
constexpr float TIRED_PUSH = 10.0f;
/// How much less a pair counts whose series would leave a club behind the pace for good.
constexpr float UNFIT_PUSH = 30.0f;
/// How much less a pair of the two leagues counts outside an interleague block.
constexpr float ODD_CLUBS_PUSH = 100.0f;
/// How much more a round's interleague series count than others while a block is on.
constexpr float INTERLEAGUE_BLOCK_PULL = 8.0f;
/// A round of four days can be played in two halves.
constexpr int HALF_ROUND = FOUR_DAY_ROUND / 2;
/// A share of a club left over weighs its faults above any difference of games left.
constexpr int FAULT_WEIGHT = LONGEST_SERIES * MAX_TEAMS;
constexpr int NO_SHARE = 1 << 20;

} // namespace

void Schedule_SortPairChoices(std::vector<PairChoice>& choices)
{
    std::ranges::sort(choices, std::ranges::greater{}, &PairChoice::fWeight);
}

bool SeasonLayout::MayMeet(int i, int j, const Round& round, bool bBlock) const
{
    const auto mayPlay = [&](int k) {
        return anCarried[k] == 0 && (round.nDays > SHORTEST_SERIES || state[k].nDaysOn + round.nDays <= MOST_DAYS_ON);
    };
    return i != j && HasSeries(i, j) && mayPlay(i) && mayPlay(j) &&
           (!IsInterleague(i, j) || bBlock || bOddClubsMeet || IsLate(round));
}

bool SeasonLayout::HasSeries(int i, int j) const
{
    return FirstSeriesLength(i, j, SHORTEST_SERIES, LONGEST_SERIES) != NO_SERIES;
}

int SeasonLayout::Room(int i, int j) const
{
    const bool bMeet = planned[i][j] > 0 || !IsInterleague(i, j);
    return bMeet ? std::min(state[i].nLeft, state[j].nLeft) : 0;
}

int SeasonLayout::Playable(int i, int j, const Round& round) const
{
    const int nMost = std::min(round.nDays, LONGEST_SERIES);
    const int nRoom = std::min(Room(i, j), std::max(SHORTEST_SERIES, PlannedLeft(i, j)));
    return nRoom - nMost == 1 ? nMost - 1 : std::min(nRoom, nMost);
}

float SeasonLayout::PairWeight(int i, int j, const Round& round, bool bBlock) const
{
    const float fDue = static_cast<float>(planned[i][j]) * fProgress - static_cast<float>(planned[i][j] - left[i][j]);
    // A pair, or a club, with as many series to play as rounds are left can't wait.
    const float fCrowding = static_cast<float>(SeriesLeft(i, j) + std::max(anSeriesLeft[i], anSeriesLeft[j])) /
                            static_cast<float>(std::max(1, nRoundsLeft));
    // Where some clubs are left over each round, the clubs that are ahead are the ones left.
    const float fBehindPull = bWeekly ? BEHIND_PULL : LEFT_OVER_PULL;
    float fWeight = fDue + fBehindPull * (Behind(i) + Behind(j)) +
                    FILL_PULL * static_cast<float>(Playable(i, j, round)) + CROWDING_PULL * fCrowding +
                    IDLE_PULL * static_cast<float>(state[i].nDaysOff + state[j].nDaysOff);
    // Where some clubs are left over, a club due a day off is one of them.
    if (!bWeekly) {
        const auto daysTooMany = [&](int k) { return std::max(0, state[k].nDaysOn + round.nDays - MOST_DAYS_ON); };
        fWeight -= TIRED_PUSH * static_cast<float>(daysTooMany(i) + daysTooMany(j));
    }
    // A pair whose series would leave one of them more games than the later rounds can hold comes last.
    fWeight -= FitsPace(i, j, round) ? 0.0f : UNFIT_PUSH;
    // A pair meets beyond its plan only when nothing else will do.
    fWeight -= left[i][j] < SHORTEST_SERIES ? OVERPLAY_PUSH : 0.0f;
    // Clubs that have just met meet others first.
    fWeight -= aiLastMet[i][j] == iRoundNow - 1 ? REMATCH_PUSH : 0.0f;
    // Outside a block, the leagues meet only where their odd clubs are left.
    fWeight -= IsInterleague(i, j) && !bBlock ? ODD_CLUBS_PUSH : 0.0f;
    if (bBlock) {
        const bool bWanted = state[i].nInterleagueLeft > 0 || state[j].nInterleagueLeft > 0;
        fWeight += IsInterleague(i, j) ? INTERLEAGUE_BLOCK_PULL : (bWanted ? -INTERLEAGUE_BLOCK_PULL : 0.0f);
    }
    return fWeight + PAIR_JITTER * RANDOM_Uniform(RANDOM_PLAY);
}

std::vector<std::pair<int, int>> SeasonLayout::PairClubs(const Round& round, bool bBlock) const
{
    std::vector<PairChoice> choices;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (MayMeet(i, j, round, bBlock)) {
                choices.push_back({PairWeight(i, j, round, bBlock), i, j});
            }
        }
    }
    Schedule_SortPairChoices(choices);
    std::array<int, MAX_TEAMS> partner;
    partner.fill(-1);
    // A series that runs on from the last round takes a place on the first day.
    int nPairs = static_cast<int>(std::ranges::count_if(anCarried, [](int nDays) { return nDays > 0; })) / 2;
    for (const PairChoice& choice : choices) {
        if (partner[choice.i] < 0 && partner[choice.j] < 0 && nPairs < GAMES_PER_DAY) {
            partner[choice.i] = choice.j;
            partner[choice.j] = choice.i;
            ++nPairs;
        }
    }
    SwapInLeftOver(partner, nPairs, round, bBlock);
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < n; ++i) {
        if (partner[i] > i && partner[i] >= 0) {
            pairs.emplace_back(i, partner[i]);
        }
    }
    return pairs;
}

void SeasonLayout::SwapInLeftOver(std::array<int, MAX_TEAMS>& partner, int& nPairs, const Round& round,
                                  bool bBlock) const
{
    for (bool bChanged = true; bChanged;) {
        bChanged = false;
        for (int u = 0; u < n && !bChanged; ++u) {
            if (partner[u] >= 0 || state[u].nLeft == 0) {
                continue;
            }
            for (int a = 0; a < n && !bChanged; ++a) {
                const int b = partner[a];
                if (b < 0 || nPairs >= GAMES_PER_DAY || !MayMeet(u, a, round, bBlock)) {
                    continue;
                }
                for (int v = 0; v < n && !bChanged; ++v) {
                    if (v != u && partner[v] < 0 && MayMeet(b, v, round, bBlock)) {
                        partner[u] = a;
                        partner[a] = u;
                        partner[b] = v;
                        partner[v] = b;
                        ++nPairs;
                        bChanged = true;
                    }
                }
            }
        }
    }
}

bool SeasonLayout::ShareSeries(int x, std::vector<Series>& series, const Round& round, bool bBlock) const
{
    if (round.nDays != FOUR_DAY_ROUND) {
        return false;
    }
    // The share with the fewest faults: better a day off too many than a club idle all round.
    Series* pBest = nullptr;
    int yBest = -1, zBest = -1, iStartBest = 0, nLeastFaults = NO_SHARE;
    for (Series& shared : series) {
        if (shared.bShared) {
            continue;
        }
        for (const auto& [y, z] : {std::pair{shared.i, shared.j}, std::pair{shared.j, shared.i}}) {
            if (!MayMeet(x, y, round, bBlock || bShareAcross) || !LeavesSeries(x, y, HALF_ROUND) ||
                !LeavesSeries(y, z, HALF_ROUND) || !LeavesGames(y, FOUR_DAY_ROUND)) {
                continue;
            }
            for (const int iStartX : {0, HALF_ROUND}) {
                // The club shared plays four games, the other two: the one behind is shared.
                const int nFaultsHere =
                    FAULT_WEIGHT * (StartFaults(x, round, iStartX, HALF_ROUND) +
                                    StartFaults(z, round, HALF_ROUND - iStartX, HALF_ROUND) + MustRest(y, round)) +
                    state[z].nLeft - state[y].nLeft;
                if (nFaultsHere < nLeastFaults) {
                    nLeastFaults = nFaultsHere;
                    pBest = &shared;
                    yBest = y;
                    zBest = z;
                    iStartBest = iStartX;
                }
            }
        }
    }
    if (!pBest) {
        return false;
    }
    *pBest = {.i = yBest, .j = zBest, .iStart = HALF_ROUND - iStartBest, .nGames = HALF_ROUND, .bShared = true};
    series.push_back({.i = x, .j = yBest, .iStart = iStartBest, .nGames = HALF_ROUND, .bShared = true});
    return true;
}
