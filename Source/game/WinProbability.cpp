// The chance of winning, from the runs that league-average teams score out of each situation.

#include "game/Manager.h"

#include "base/Math.h"
#include "game/Matchup.h"
#include "game/Sides.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int LARGEST_LEAD = 20;
constexpr int MOST_RUNS_IN_INNING = 12;
constexpr int MOST_HALF_INNINGS = 18;
constexpr float HOME_WINS_EXTRA_INNINGS = 0.52f;

/// What the rest of a half-inning brings.
struct RunOutlook {
    float fChanceToScore;
    float fExpectedRuns;
};

/// By outs, then by the occupied bases: 1 first, 2 second, 4 third.
constexpr RunOutlook RUN_OUTLOOKS[OUTS_PER_HALF_INNING][8] = {
    {{.29f, .55f},
     {.44f, .95f},
     {.63f, 1.19f},
     {.64f, 1.57f},
     {.86f, 1.48f},
     {.88f, 1.90f},
     {.86f, 2.05f},
     {.87f, 2.42f}},
    {{.17f, .30f}, {.28f, .57f}, {.41f, .72f}, {.43f, .97f}, {.66f, .98f}, {.65f, 1.24f}, {.69f, 1.47f}, {.67f, 1.65f}},
    {{.08f, .12f}, {.14f, .25f}, {.22f, .34f}, {.23f, .47f}, {.26f, .39f}, {.28f, .54f}, {.28f, .63f}, {.33f, .82f}},
};

/// The home team's chance by its lead, from -LARGEST_LEAD up.
using ChanceByLead = std::array<float, 2 * LARGEST_LEAD + 1>;

constexpr float AtLead(const ChanceByLead& chances, int iHomeLead)
{
    return chances[std::clamp(iHomeLead, -LARGEST_LEAD, LARGEST_LEAD) + LARGEST_LEAD];
}

/// Once a side has scored, each further run is taken to be as likely as the one before.
constexpr float PlayOutHalf(const ChanceByLead& afterwards, int iHomeLead, bool bHomeBats, RunOutlook outlook)
{
    const float fAnotherRun = 1.0f - outlook.fChanceToScore / outlook.fExpectedRuns;
    float fChance = 0.0f;
    float fAtLeast = 1.0f;
    for (int nRuns = 0; nRuns <= MOST_RUNS_IN_INNING; ++nRuns) {
        const float fGoesOn = nRuns == MOST_RUNS_IN_INNING ? 0.0f : nRuns == 0 ? outlook.fChanceToScore : fAnotherRun;
        fChance += fAtLeast * (1.0f - fGoesOn) * AtLead(afterwards, iHomeLead + (bHomeBats ? nRuns : -nRuns));
        fAtLeast *= fGoesOn;
    }
    return fChance;
}

/// Between half-innings, by how many of them are still to be played.
constexpr auto HOME_CHANCES = [] {
    std::array<ChanceByLead, MOST_HALF_INNINGS> table{};
    for (int nHalves = 0; nHalves < MOST_HALF_INNINGS; ++nHalves) {
        for (int iLead = -LARGEST_LEAD; iLead <= LARGEST_LEAD; ++iLead) {
            const float fAtTheEnd = iLead == 0 ? HOME_WINS_EXTRA_INNINGS : iLead > 0 ? 1.0f : 0.0f;
            table[nHalves][iLead + LARGEST_LEAD] =
                nHalves == 0 ? fAtTheEnd : PlayOutHalf(table[nHalves - 1], iLead, nHalves % 2 == 1, RUN_OUTLOOKS[0][0]);
        }
    }
    return table;
}();

/// Runners move up as many bases as the batter; a walk moves only those who are forced, and an out nobody.
WinSituation After(WinSituation situation, int iOutcome)
{
    if (iOutcome == PLATE_STRIKEOUT || iOutcome == PLATE_OUT_IN_PLAY) {
        ++situation.iOuts;
        return situation;
    }
    bool(&abRunners)[3] = situation.abRunners;
    int& nRuns = situation.aiRuns[situation.iSideAtBat];
    if (iOutcome == PLATE_WALK) {
        if (bool* pbOpen = std::ranges::find(abRunners, false); pbOpen != std::end(abRunners)) {
            *pbOpen = true;
        } else {
            ++nRuns;
        }
        return situation;
    }
    for (int iBase = 0; iBase <= iOutcome - PLATE_SINGLE; ++iBase) {
        nRuns += abRunners[2];
        abRunners[2] = abRunners[1];
        abRunners[1] = abRunners[0];
        abRunners[0] = iBase == 0;
    }
    return situation;
}

/// All that the chance of winning depends on, once the situation is boiled down.
struct WinKey {
    int iHalvesAfter; ///< Into HOME_CHANCES.
    int iHomeLead;
    int iOuts; ///< 0 to 2, or OUTS_PER_HALF_INNING once the side is out.
    int iBases;
    bool bHomeBats;

    /// Everything but the lead, in one word that is never negative.
    int Shape() const { return ((iHalvesAfter * 2 + bHomeBats) * (OUTS_PER_HALF_INNING + 1) + iOuts) * 8 + iBases; }
};

WinKey BoilDown(const WinSituation& now)
{
    const bool bHomeBats = now.iSideAtBat == SIDE_HOME;
    const int nHalvesAfter = 2 * std::max(0, now.iScheduledInnings - now.iInning) + (bHomeBats ? 0 : 1);
    return {.iHalvesAfter = std::min(nHalvesAfter, MOST_HALF_INNINGS - 1),
            .iHomeLead = now.aiRuns[SIDE_HOME] - now.aiRuns[SIDE_VISITORS],
            .iOuts = now.iOuts >= OUTS_PER_HALF_INNING ? OUTS_PER_HALF_INNING : std::max(0, now.iOuts),
            .iBases = now.abRunners[0] + 2 * now.abRunners[1] + 4 * now.abRunners[2],
            .bHomeBats = bHomeBats};
}

float WorkOutWinProbability(const WinKey& key)
{
    const ChanceByLead& afterwards = HOME_CHANCES[key.iHalvesAfter];
    const float fHome = key.iOuts >= OUTS_PER_HALF_INNING ? AtLead(afterwards, key.iHomeLead)
                                                          : PlayOutHalf(afterwards, key.iHomeLead, key.bHomeBats,
                                                                        RUN_OUTLOOKS[key.iOuts][key.iBases]);
    return std::clamp(key.bHomeBats ? fHome : 1.0f - fHome, 0.0f, 1.0f);
}

/// The chances of the situations met lately. The scorer asks before and after every play, and games keep coming back
/// to the same few situations.
struct RememberedChance {
    int iShape = -1;
    int iHomeLead = 0;
    float fChance = 0.0f;
};
constexpr int REMEMBERED_BITS = 10;
/// Room for every shape below the lead in a remembered chance's key.
constexpr int SHAPE_BITS = 11;
std::array<RememberedChance, size_t{1} << REMEMBERED_BITS> aRememberedChances;

} // namespace

float Manager_GetWinProbability(const WinSituation* pSituation)
{
    const WinKey key = BoilDown(*pSituation);
    const int iShape = key.Shape();
    const std::uint32_t uKey = static_cast<std::uint32_t>(iShape) ^ static_cast<std::uint32_t>(key.iHomeLead)
                                                                        << SHAPE_BITS;
    RememberedChance& slot = aRememberedChances[MATH_HashSlot(uKey, REMEMBERED_BITS)];
    if (slot.iShape != iShape || slot.iHomeLead != key.iHomeLead) {
        slot = {.iShape = iShape, .iHomeLead = key.iHomeLead, .fChance = WorkOutWinProbability(key)};
    }
    return slot.fChance;
}

float Manager_GetMatchupWinProbability(const GameRecord* pGame, const PlayerRecord* pBatter,
                                       const PlayerRecord* pPitcher)
{
    if (!pBatter || !pPitcher || pGame->iOuts >= OUTS_PER_HALF_INNING) {
        return Game_GetWinProbability(pGame);
    }
    return Manager_GetMatchupWinProbability(Game_GetWinSituation(pGame), pBatter, pPitcher);
}

float Manager_GetMatchupWinProbability(const WinSituation& now, const PlayerRecord* pBatter,
                                       const PlayerRecord* pPitcher)
{
    if (!pBatter || !pPitcher || now.iOuts >= OUTS_PER_HALF_INNING) {
        return Manager_GetWinProbability(&now);
    }
    const PitchRow everything = pPitcher->nPitchTypes > 0 ? PitchRow{.allowed = Player_GetAllowedRates(pPitcher)}
                                                          : PB_GetPitchRow(*pPitcher, PITCH_FASTBALL);
    const PlateRates rates = PB_BuildMatchup(*pBatter, *pPitcher, everything).rates;

    // Only the difference from an average matchup is used, which cancels what the plain baserunning leaves out.
    float fChance = Manager_GetWinProbability(&now);
    for (int iOutcome = 0; iOutcome < NUM_PLATE_OUTCOMES; ++iOutcome) {
        const WinSituation next = After(now, iOutcome);
        fChance += (rates.af[iOutcome] - LEAGUE_RATES.af[iOutcome]) * Manager_GetWinProbability(&next);
    }
    return std::clamp(fChance, 0.0f, 1.0f);
}
