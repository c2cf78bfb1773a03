/*
 * Turns the run estimates from the ratings into positions on the field, batting orders and a score
 * for starters. Lineup_Build first lets Lineup_AssignPositions settle who plays where, and only
 * then deals the filled positions out to the batting spots, so the order never changes who plays.
 * Lineup_FillEmptySpots repairs a finished order without moving anybody in it. Nothing is kept
 * between calls.
 */
#include "league/Lineups.h"

#include "league/Ratings.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

/// Filling one more position beats any difference in runs.
constexpr float FILLED_POSITION_WORTH = 100.0f;
// Ranks below any real fit, so a position without a man is picked only when no filled one is
// waiting.
constexpr float UNREACHED = -1.0e9f;

constexpr float STARTER_ENDURANCE = 6.0f;

/// Runs a game by which a platoon partner must outhit a regular against this hand to take his place.
constexpr float PLATOON_LEAST_GAIN = 0.12f;

constexpr int LEADOFF = 0;
constexpr int SECOND_SPOT = 1;
constexpr int THIRD_SPOT = 2;
constexpr int CLEANUP = 3;

/// The spots in the order in which they get their pick.
constexpr int PICKING_ORDER[LINEUP_SIZE] = {THIRD_SPOT, CLEANUP, LEADOFF, SECOND_SPOT, 4, 5, 6, 7, 8};

// The scales differ from spot to spot, so results compare only between men considered for the same
// spot. For leadoff, ten more of speed weigh as much as 0.100 of on-base, while slugging counts
// slightly against a man and so leaves the sluggers for later spots.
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
    // An assignment problem: each position takes one candidate or stays open (worth nothing), each candidate fills
    // at most one position, and the total worth is the most it can be. Solved by the Hungarian method on the
    // positions (rows) against the candidates and one "open" column per position, minimising the negated worth.
    const int nRows = bUseDH ? LINEUP_SIZE : LINEUP_SIZE - 1;
    const int nCandidates = static_cast<int>(candidates.size());
    // The open columns cost 0 and there is one for each row, so every row finds a place even
    // without candidates: 5 candidates for 8 positions make 13 columns.
    const int nColumns = nCandidates + nRows;
    std::vector<double> cost(static_cast<std::size_t>(nRows) * nColumns, 0.0);
    for (int iCandidate = 0; iCandidate < nCandidates; iCandidate++) {
        const auto& [pPlayer, fBattingRuns] = candidates[iCandidate];
        for (int iRow = 0; iRow < nRows; iRow++) {
            // A filled position costs about -100 against 0 for an open one, so runs decide only
            // between assignments that fill equally many positions.
            const float fWorth =
                FILLED_POSITION_WORTH + fBattingRuns + Player_FieldingRuns(pPlayer, POSITION_CATCHER + iRow);
            cost[static_cast<std::size_t>(iRow) * nColumns + iCandidate] = -fWorth;
        }
    }

    // Potentials of rows (u) and columns (v); rowOf[j] is the row that column j serves, 0 for none (rows count from 1).
    constexpr double INFINITE = 1.0e18;
    std::vector<double> u(nRows + 1, 0.0), v(nColumns + 1, 0.0), least(nColumns + 1);
    std::vector<int> rowOf(nColumns + 1, 0), way(nColumns + 1, 0);
    std::vector<char> used(nColumns + 1);
    // Each pass places one more row; rows placed earlier stay placed but may move to other
    // columns. Column 0 is no real column and only holds the row being placed.
    for (int iRow = 1; iRow <= nRows; iRow++) {
        rowOf[0] = iRow;
        int j0 = 0;
        std::ranges::fill(least, INFINITE);
        std::ranges::fill(used, 0);
        do {
            used[j0] = 1;
            const int i0 = rowOf[j0];
            double delta = INFINITE;
            int j1 = 0;
            for (int j = 1; j <= nColumns; j++) {
                if (used[j])
                    continue;
                const double fReduced = cost[static_cast<std::size_t>(i0 - 1) * nColumns + (j - 1)] - u[i0] - v[j];
                if (fReduced < least[j]) {
                    least[j] = fReduced;
                    way[j] = j0;
                }
                if (least[j] < delta) {
                    delta = least[j];
                    j1 = j;
                }
            }
            // Shifting the potentials by delta keeps the reduced costs of unused columns from
            // going negative and those of matched pairs at zero, which the next search step relies
            // on.
            for (int j = 0; j <= nColumns; j++) {
                if (used[j]) {
                    u[rowOf[j]] += delta;
                    v[j] -= delta;
                } else {
                    least[j] -= delta;
                }
            }
            j0 = j1;
        } while (rowOf[j0] != 0);
        // A free column has been reached: going back along the path, each column takes over the
        // row of the one before it, until the new row has left column 0.
        do {
            const int j1 = way[j0];
            rowOf[j0] = rowOf[j1];
            j0 = j1;
        } while (j0 != 0);
    }

    FieldAssignment field{};
    // Only the candidates' columns are read, so a position served by an open column stays null.
    for (int j = 1; j <= nCandidates; j++) {
        if (rowOf[j] != 0)
            field[POSITION_CATCHER + rowOf[j] - 1] = candidates[j - 1].pPlayer;
    }
    return field;
}

void Lineup_Build(std::span<SeasonLineupSpot, LINEUP_SIZE> lineup, std::span<PlayerRecord* const> batters, int iHand,
                  bool bUseDH, std::span<const SeasonLineupSpot> everyday)
{
    std::vector<LineupCandidate> candidates;
    for (PlayerRecord* pPlayer : batters) {
        const bool bRegular = std::ranges::count(everyday, pPlayer->id, &SeasonLineupSpot::id) > 0;
        // The bonus belongs to the man, not to his position, so regulars may still trade places. A
        // regular worth 0.50 counts as 0.62 and keeps out a partner worth 0.60 with an equal
        // glove.
        candidates.push_back({pPlayer, Player_BattingRuns(pPlayer, iHand) + (bRegular ? PLATOON_LEAST_GAIN : 0.0f)});
    }
    const FieldAssignment field = Lineup_AssignPositions(candidates, bUseDH);

    std::vector<int> waiting;
    for (int iPosition = POSITION_CATCHER; iPosition <= (bUseDH ? POSITION_DH : POSITION_RIGHT_FIELD); iPosition++)
        waiting.push_back(iPosition);
    for (const int iSpot : PICKING_ORDER) {
        // Without the DH, eight positions wait for nine spots. They run out at the last entry of
        // PICKING_ORDER, which must therefore stay the ninth spot, where the pitcher bats.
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

std::array<PlayerRecord*, LINEUP_SIZE> Lineup_FillEmptySpots(std::span<SeasonLineupSpot, LINEUP_SIZE> lineup,
                                                             std::span<PlayerRecord* const> batters, int iHand)
{
    std::array<PlayerRecord*, LINEUP_SIZE> filled{};
    std::vector<PlayerRecord*> waiting;
    for (PlayerRecord* pPlayer : batters)
        if (std::ranges::find(lineup, pPlayer->id, &SeasonLineupSpot::id) == lineup.end())
            waiting.push_back(pPlayer);
    for (int iSpot = 0; iSpot < LINEUP_SIZE && !waiting.empty(); iSpot++) {
        SeasonLineupSpot& spot = lineup[iSpot];
        // The pitcher's spot holds no id either; only its position tells it from a hole.
        if (spot.id != NO_PLAYER || spot.iPosition == POSITION_PITCHER)
            continue;
        // Holes are filled greedily from the top of the order, so an earlier spot may take a man
        // who would have suited a later one better.
        const auto best = std::ranges::max_element(waiting, {}, [&](const PlayerRecord* pPlayer) {
            return Player_BattingRuns(pPlayer, iHand) + Player_FieldingRuns(pPlayer, spot.iPosition);
        });
        spot.id = (*best)->id;
        filled[iSpot] = *best;
        waiting.erase(best);
    }
    return filled;
}

float Lineup_RunsAsStarter(const PlayerRecord* pPitcher)
{
    // An endurance of 4.5 adds 1.2 * 1.5 = 1.8 runs; from 6 upwards nothing is added.
    return Player_RunsAllowed(pPitcher) + 1.2f * std::max(0.0f, STARTER_ENDURANCE - pPitcher->fEndurance);
}
