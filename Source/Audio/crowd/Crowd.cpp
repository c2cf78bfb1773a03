// The crowd's frame: how excited it is, and how much hangs on the man at the plate.
#include "Audio/crowd/Crowd.h"

#include "Audio/announcer/AnnouncerState.h"
#include "Audio/crowd/CrowdMixer.h"
#include "field/runners/Runner.h"
#include "game/Manager.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

#include <algorithm>

// The one record of the crowd's mood. This code sets the level and tension, and the mixer and the
// reactions read them.
CrowdMood g_crowd;

namespace {

constexpr float DERBY_TENSION = 8.0f;
constexpr int ROUT_RUNS = 8;

/// By the side at bat, then by inning.
constexpr float INNING_TERMS[NUM_SIDES][9] = {{0.5f, 0.49f, 0.48f, 0.47f, 0.46f, 0.47f, 0.49f, 0.55f, 0.65f},
                                              {0.5f, 0.49f, 0.48f, 0.47f, 0.46f, 0.47f, 0.49f, 0.5f, 0.6f}};

/// By the difference in runs.
constexpr float LEADING_TERMS[ROUT_RUNS + 1] = {0.2f, 0.2f, 0.2f, 0.19f, 0.18f, 0.16f, 0.14f, 0.12f, 0.1f};
constexpr float TRAILING_TERMS[ROUT_RUNS + 1] = {0.2f, 0.2f, 0.19f, 0.17f, 0.14f, 0.1f, 0.08f, 0.06f, 0.04f};

// Adds an inning term, a margin term and a share of the tension. In the fifth inning with the home
// side 2 ahead and a tension of 10 that is 0.46 + 0.2 + 0.05 = 0.71, before runners count.
float GetGameLevel(const GameRecord& game)
{
    const int iHomeLead = game.aiRuns[SIDE_HOME] - game.aiRuns[SIDE_VISITORS];
    // Capped at the tables' last index, so a lead of 12 reads the same entry as one of 8. A tie
    // reads the trailing table.
    const int iMargin = std::min(std::abs(iHomeLead), ROUT_RUNS);
    float fLevel = INNING_TERMS[game.iSideAtBat][std::clamp(game.iInning, 1, 9) - 1] +
                   (iHomeLead > 0 ? LEADING_TERMS : TRAILING_TERMS)[iMargin] +
                   0.001f * static_cast<float>(game.iInning) * g_crowd.fTension;

    const float fPerBase = Crowd_IsHomeBatting() ? 0.02f : 0.01f;
    const float fOutsCost = game.iOuts < 3 ? 0.005f * static_cast<float>(game.iOuts) : 0.0f;
    int nOnBase = 0;
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        if (Runner_Get(iRunner).bActive) {
            // The batter counts as one step and the man from third as four. With the home side up,
            // all four active and one out, this adds 0.2 - 0.02 = 0.18.
            fLevel += fPerBase * static_cast<float>(iRunner + 1) - fOutsCost;
            nOnBase += iRunner != BATTER_RUNNER;
        }
    }
    // Full bases in a game that is no rout lift a level under 0.8 to 0.85, while 0.82 stays as it
    // is.
    return nOnBase == 3 && iMargin < ROUT_RUNS && fLevel < 0.8f ? 0.85f : std::min(fLevel, 1.0f);
}

void Crowd_UpdateLevel()
{
    const bool bDerby = g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY;
    g_crowd.fLevel =
        bDerby ? 0.7f + 0.01f * static_cast<float>(g_pGame->derbyProgress.iParticipant) : GetGameLevel(*g_pGame);
}

bool IsWithinARun(const WinSituation& situation)
{
    return std::abs(situation.aiRuns[SIDE_HOME] - situation.aiRuns[SIDE_VISITORS]) <= 1;
}

/// The swing in the chance to win between a single and an out.
void Crowd_UpdateTension()
{
    // If the chance to win is 50% now, 58% after a single and 46% after an out, the tension is 8 +
    // 4 = 12.
    const WinSituation now = Game_GetWinSituation(g_pGame);
    WinSituation single = now, out = now;
    // The single scores the man on third and moves the others up one base.
    single.aiRuns[now.iSideAtBat] += now.abRunners[2];
    const bool abAfterSingle[] = {true, now.abRunners[0], now.abRunners[1]};
    std::ranges::copy(abAfterSingle, single.abRunners);
    ++out.iOuts;

    // This batter against this pitcher; after either play the next man is up.
    const TeamBlock& batting = *g_pGame->pBatting;
    const PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
    const PlayerRecord* pNext = batting.aLineup[(batting.iBatter + 1) % LINEUP_SIZE].pPlayer;
    const float fNow = Manager_GetMatchupWinProbability(now, batting.Batter(), pPitcher);
    g_crowd.fTension = 100.0f * (std::fabs(Manager_GetMatchupWinProbability(single, pNext, pPitcher) - fNow) +
                                 std::fabs(fNow - Manager_GetMatchupWinProbability(out, pNext, pPitcher)));
    // Sets a floor for a close game with a man on third: a computed 3 in the ninth becomes 13.
    if (now.abRunners[2] && IsWithinARun(now) && IsWithinARun(single) && g_crowd.fTension < 4.0f)
        g_crowd.fTension = static_cast<float>(now.iInning + 4);
    g_announcer.iPlayOuts = g_pGame->iOuts;
}

void UpdateGame()
{
    const GameStateBlock& state = g_pGame->state;
    if (state.iState == ATBAT_SPECIAL && state.iSubstate <= SPECIAL_POST_HALF_INNING) {
        g_crowd.nStrikeoutsInHalf = 0;
        std::ranges::copy(g_pGame->aiRuns, g_crowd.aiRunsAtHalfInning);
    }
    const bool bNewBatter = state.bEntered && state.iState == ATBAT_PRE_AT_BAT;
    if (bNewBatter)
        Crowd_UpdateTension();
    // The level uses the tension, so it follows Crowd_UpdateTension. Reactions come before
    // Crowd_BatterUp, which overwrites the counts they compare with.
    Crowd_UpdateLevel();
    Crowd_StateReactions();
    if (bNewBatter)
        Crowd_BatterUp();
    Crowd_UpdateStands(bNewBatter);
}

} // namespace

void Crowd_Reset()
{
    if (!Crowd_IsPresent())
        return;
    g_crowd = {};
    std::ranges::copy(g_pGame->aiRuns, g_crowd.aiRunsAtHalfInning);
    std::ranges::copy(g_pGame->aiRuns, g_crowd.aiRunsAtBatter);
    Crowd_ResetMixer();
    Crowd_ResetStands();
}

void Crowd_Update()
{
    if (!Crowd_IsPresent())
        return;
    if (g_pGame->bReplayViewer) {
        // The game stands still under a replay, so its change flags are stale.
    } else if (g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY) {
        g_crowd.fTension = DERBY_TENSION;
        Crowd_UpdateLevel();
        Crowd_StateReactions();
    } else {
        UpdateGame();
    }
    // Runs last, so that cues queued in this frame can start in it.
    Crowd_Mix();
}
