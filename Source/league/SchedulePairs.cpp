// How often each pair of clubs meets: every club plays its season's games, a division rival more often than another
// club of its league, the other league as often as the interleague games allow, and never a pair for one game that
// could play a series.
#include "base/Random.h"
#include "league/Schedule.h"
#include "league/ScheduleShared.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

/// A division rival is met this many times as often as another club of the league,
constexpr float DIVISION_WEIGHT = 2.5f;
/// and, where interleague play favours the divisions that face each other, a club of another division of the other
/// league so many times as often as one of the division that faces it.
constexpr float OTHER_DIVISION_WEIGHT = 0.25f;

/// How often a club meets another, relative to the rest; 0 when they never meet.
float PairWeight(const Club& a, const Club& b, int iMode, bool bInterleague)
{
    if (a.iLeague == b.iLeague) {
        return a.iDivision == b.iDivision ? DIVISION_WEIGHT : 1.0f;
    }
    if (!bInterleague) {
        return 0.0f;
    }
    return iMode == INTERLEAGUE_FAVOR_INTERDIVISION && a.iDivision != b.iDivision ? OTHER_DIVISION_WEIGHT : 1.0f;
}

class PairPlanner {
public:
    PairPlanner(std::span<const Club> clubList, int nLength, int iModeIn, int nInterleague)
        : clubs(clubList), nGames(nLength), iMode(iModeIn), nInterleagueGames(nInterleague)
    {
    }

    bool Plan(PairCounts& counts)
    {
        counts = {};
        ideal = {};
        const int n = static_cast<int>(clubs.size());
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                ideal[i][j] = ideal[j][i] = std::min(IdealShare(i, j), IdealShare(j, i));
                counts[i][j] = counts[j][i] = static_cast<int>(std::floor(ideal[i][j]));
            }
        }
        for (int nPass = 0; nPass < 4 * n * n; ++nPass) {
            const int i = MostShort(counts);
            if (i < 0) {
                RemoveSingleGames(counts);
                return true;
            }
            if (!Fill(counts, i)) {
                return false;
            }
        }
        return false;
    }

private:
    bool Allowed(int i, int j) const
    {
        const bool bInterleague =
            nInterleagueGames > 0 || InterleagueShare(i) == nGames || InterleagueShare(j) == nGames;
        return i != j && PairWeight(clubs[i], clubs[j], iMode, bInterleague) > 0.0f;
    }

    float IdealShare(int i, int j) const
    {
        if (!Allowed(i, j)) {
            return 0.0f;
        }
        const bool bSameLeague = clubs[i].iLeague == clubs[j].iLeague;
        float fTotal = 0.0f;
        for (int k = 0; k < std::ssize(clubs); ++k) {
            if (Allowed(i, k) && (clubs[i].iLeague == clubs[k].iLeague) == bSameLeague) {
                fTotal += PairWeight(clubs[i], clubs[k], iMode, true);
            }
        }
        const int nInter = InterleagueShare(i);
        const int nShare = bSameLeague ? nGames - nInter : nInter;
        return static_cast<float>(nShare) * PairWeight(clubs[i], clubs[j], iMode, true) / fTotal;
    }

    /// The leagues' games against each other are shared out among each league's clubs; a club with no rival in
    /// its own league plays nobody else.
    int InterleagueShare(int i) const
    {
        const auto nOwn = Schedule_CountLeague(clubs, clubs[i].iLeague);
        if (nOwn == std::ssize(clubs)) {
            return 0;
        }
        if (nOwn == 1) {
            return nGames;
        }
        return nInterleagueGames > 0 ? std::min(nGames, nInterleagueGames / nOwn) : 0;
    }

    int Short(const PairCounts& counts, int i) const
    {
        return nGames - std::accumulate(counts[i].begin(), counts[i].begin() + std::ssize(clubs), 0);
    }

    int MostShort(const PairCounts& counts) const
    {
        int iBest = -1;
        for (int i = 0; i < std::ssize(clubs); ++i) {
            if (Short(counts, i) > 0 && (iBest < 0 || Short(counts, i) > Short(counts, iBest))) {
                iBest = i;
            }
        }
        return iBest;
    }

    void Add(PairCounts& counts, int i, int j, int nChange) const
    {
        counts[i][j] += nChange;
        counts[j][i] += nChange;
    }

    /// How much a pair's games fall short of its share; a pair that would otherwise not meet comes last.
    float Deficit(const PairCounts& counts, int i, int j) const
    {
        return ideal[i][j] - static_cast<float>(counts[i][j]) - (counts[i][j] == 0 ? 1.0f : 0.0f);
    }

    /// One more game for club i: with another short club, or in place of a game between two others.
    bool Fill(PairCounts& counts, int i)
    {
        const int n = static_cast<int>(clubs.size());
        const int iStart = RANDOM_Index(RANDOM_PLAY, n);
        int jBest = -1;
        for (int step = 0; step < n; ++step) {
            const int j = (iStart + step) % n;
            if (Allowed(i, j) && Short(counts, j) > 0 &&
                (jBest < 0 || Deficit(counts, i, j) > Deficit(counts, i, jBest))) {
                jBest = j;
            }
        }
        if (jBest >= 0) {
            Add(counts, i, jBest, 1);
            return true;
        }
        for (int step = 0; step < n * n; ++step) {
            const int j = (iStart + step) % n;
            const int k = (iStart + step / n) % n;
            if (j == k || j == i || k == i || counts[j][k] == 0) {
                continue;
            }
            if (Short(counts, i) >= 2 && Allowed(i, j) && Allowed(i, k)) {
                Add(counts, j, k, -1);
                Add(counts, i, j, 1);
                Add(counts, i, k, 1);
                return true;
            }
            // Club i takes j's game with k; k's lost game goes to another short club l.
            for (int l = 0; l < n; ++l) {
                if (l != i && l != j && l != k && Short(counts, l) > 0 && Allowed(i, j) && Allowed(k, l)) {
                    Add(counts, j, k, -1);
                    Add(counts, i, j, 1);
                    Add(counts, k, l, 1);
                    return true;
                }
            }
        }
        return false;
    }

    /// Whether a pair's count may change by one and still be none or a series.
    bool MayChange(const PairCounts& counts, int i, int j, int nChange) const
    {
        const int nAfter = counts[i][j] + nChange;
        return Allowed(i, j) && nAfter >= 0 && nAfter != 1;
    }

    /// How far the pair's games would move from its share.
    float Straying(const PairCounts& counts, int i, int j, int nChange) const
    {
        return std::abs(static_cast<float>(counts[i][j] + nChange) - ideal[i][j]) -
               std::abs(static_cast<float>(counts[i][j]) - ideal[i][j]);
    }

    /// A change of one game to four pairs round a cycle of clubs i, j, k and l.
    struct Cycle {
        int k = -1;
        int l = -1;
        int nChange = 0;
        float fStraying = 0.0f;
    };

    bool IsInterleague(int a, int b) const { return clubs[a].iLeague != clubs[b].iLeague; }

    /// The cycle that moves the four pairs' games least from their shares and keeps every club's games, and its games
    /// against the other league: i-j and k-l change one way, j-k and l-i the other.
    Cycle BestCycle(const PairCounts& counts, int i, int j) const
    {
        const int n = static_cast<int>(clubs.size());
        const bool bKind = IsInterleague(i, j);
        Cycle best;
        for (const int nChange : {1, -1}) {
            for (int k = 0; k < n; ++k) {
                for (int l = 0; l < n; ++l) {
                    if (k == i || k == j || l == i || l == j || k == l || IsInterleague(j, k) != bKind ||
                        IsInterleague(k, l) != bKind || IsInterleague(l, i) != bKind ||
                        !MayChange(counts, j, k, -nChange) || !MayChange(counts, k, l, nChange) ||
                        !MayChange(counts, l, i, -nChange)) {
                        continue;
                    }
                    const float fStraying = Straying(counts, i, j, nChange) + Straying(counts, j, k, -nChange) +
                                            Straying(counts, k, l, nChange) + Straying(counts, l, i, -nChange);
                    if (best.k < 0 || fStraying < best.fStraying) {
                        best = {.k = k, .l = l, .nChange = nChange, .fStraying = fStraying};
                    }
                }
            }
        }
        return best;
    }

    /// A pair that meets once is made to meet twice or not at all, round a cycle of four clubs.
    void RemoveSingleGames(PairCounts& counts) const
    {
        const int n = static_cast<int>(clubs.size());
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                if (counts[i][j] != 1) {
                    continue;
                }
                const Cycle cycle = BestCycle(counts, i, j);
                if (cycle.k >= 0) {
                    Add(counts, i, j, cycle.nChange);
                    Add(counts, j, cycle.k, -cycle.nChange);
                    Add(counts, cycle.k, cycle.l, cycle.nChange);
                    Add(counts, cycle.l, i, -cycle.nChange);
                }
            }
        }
    }

    std::span<const Club> clubs;
    int nGames;
    int iMode;
    int nInterleagueGames;
    std::array<std::array<float, MAX_TEAMS>, MAX_TEAMS> ideal{};
};

} // namespace

std::vector<Club> Schedule_CountedClubs(const SeasonRecord& season)
{
    std::vector<Club> clubs;
    const int nSlots = season.bCustomLeague ? MAX_TEAMS : NUM_CLUBS;
    for (int iTeam = 0; iTeam < nSlots; ++iTeam) {
        const TeamRecord& team = season.aTeams[iTeam];
        const bool bAllStars = iTeam >= NUM_CLUBS && (team.iKey == TEAM_NL_ALL_STARS || team.iKey == TEAM_AL_ALL_STARS);
        if (team.iKey != NO_TEAM && !bAllStars) {
            clubs.push_back({iTeam, team.iLeague, team.iDivision});
        }
    }
    return clubs;
}

int Schedule_CountLeague(std::span<const Club> clubs, int iLeague)
{
    return static_cast<int>(std::ranges::count(clubs, iLeague, &Club::iLeague));
}

float Schedule_OffDayShare(int nGroup)
{
    return nGroup % 2 != 0 && nGroup > 1 ? 1.0f + 1.0f / static_cast<float>(nGroup - 1) : 1.0f;
}

bool SchedulePairs_Plan(std::span<const Club> clubs, int nLength, int iMode, int nInterleague, PairCounts& counts)
{
    return PairPlanner(clubs, nLength, iMode, nInterleague).Plan(counts);
}
