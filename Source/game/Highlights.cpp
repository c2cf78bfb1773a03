/*
 * Scores each finished play for excitement and picks the best for the reel. Flags raised during a
 * play gather in iPendingFlags until Register_AddPlay takes them, so they must be set before it is
 * called.
 */
#include "game/Highlights.h"

#include "game/ReplayShow.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

HighlightRegister g_register;

namespace {

constexpr struct {
    ExcitementFlag iFlag;
    float fWorth;
} FLAG_WORTH[] = {{EXCITEMENT_HARD_CATCH, 5.0f}, {EXCITEMENT_HIT, 1.5f},         {EXCITEMENT_EXTRA_BASES, 2.5f},
                  {EXCITEMENT_HOME_RUN, 8.0f},   {EXCITEMENT_DOUBLE_PLAY, 4.0f}, {EXCITEMENT_ERROR, 1.5f},
                  {EXCITEMENT_STEAL, 2.0f},      {EXCITEMENT_STRIKEOUT, 1.0f}};

constexpr float WORTH_OF_WHOLE_GAME = 40.0f;
constexpr float WORTH_OF_RUN = 2.0f;

} // namespace

void Register_Reset()
{
    g_register = {};
}

void Register_SetExcitementFlag(int iFlag)
{
    g_register.iPendingFlags |= iFlag;
}

void Register_AddPlay(float fWinSwing, int iRuns)
{
    // A swing of -0.25 with two runs is worth 10 + 4, and the hit and home run flags add 1.5 and 8
    // for 23.5. The exchange clears the pending flags even if the play is not kept, so none leak
    // into the next.
    RegisterPlay play = {.bSelected = 0,
                         .fExcitement =
                             WORTH_OF_WHOLE_GAME * std::fabs(fWinSwing) + WORTH_OF_RUN * static_cast<float>(iRuns),
                         .iFlags = std::exchange(g_register.iPendingFlags, 0)};
    for (const auto& [iFlag, fWorth] : FLAG_WORTH) {
        play.fExcitement += (play.iFlags & iFlag) ? fWorth : 0.0f;
    }
    // The count rises only once the replay is kept, so register index and replay number stay in
    // step.
    if (g_register.nPlays < MAX_REGISTER_PLAYS && Game_Replay().keepPlay(g_register.nPlays)) {
        g_register.aPlays[g_register.nPlays++] = play;
    }
}

int Register_GetPlayCount()
{
    return g_register.nPlays;
}

void Register_SelectHighlightPlays(int nCount)
{
    const std::span plays(g_register.aPlays, static_cast<size_t>(g_register.nPlays));
    std::vector<size_t> ranking(plays.size());
    std::iota(ranking.begin(), ranking.end(), 0);
    // Stable, so of two equal plays the earlier ranks higher.
    std::ranges::stable_sort(ranking, [&](size_t a, size_t b) { return plays[a].fExcitement > plays[b].fExcitement; });
    for (size_t iRank = 0; iRank < ranking.size(); ++iRank) {
        // Written for every play, which also clears an earlier selection.
        plays[ranking[iRank]].bSelected = static_cast<int>(iRank) < nCount;
    }
}
