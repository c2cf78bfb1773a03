#include "league/SeasonTransition.h"

#include "SmallLeague.h"
#include "base/Random.h"

#include <vector>

namespace {

using SeasonTransition = SmallLeague;

TEST_F(SeasonTransition, ARookieHasJustTheGrowthOfHisBirthdaysUpToThePeakAheadOfHim)
{
    // Every player is the same 27-year-old, past his growth and not yet declining, so a rookie is his model less
    // what his birthdays to 27 will bring: 0.0035 of average for each year still short of 27 on each birthday, which
    // makes 0.0525 at 21, 0.035 at 22, 0.021 at 23 and 0.0105 at 24. Chance moves the models a little each year.
    constexpr float LEAGUE_AVERAGE = 0.270f;
    const auto growthAhead = [](int iAge) {
        float fGrowth = 0.0f;
        for (int iBirthday = iAge + 1; iBirthday <= 27; ++iBirthday) {
            fGrowth += 0.0035f * static_cast<float>(27 - iBirthday);
        }
        return fGrowth;
    };
    double shortfall = 0.0, expected = 0.0;
    int nRookies = 0;
    for (int iSeed = 1; iSeed <= 4; ++iSeed) {
        SetUp();
        for (auto& [id, player] : g_season.players.byId) {
            player.iAge = 27;
            player.batting = EvenRates(LEAGUE_AVERAGE, 0.345f, 0.437f);
        }
        RANDOM_Seed(iSeed);
        for (int iYear = 0; iYear < 5; ++iYear) {
            Season_CloseYear(&g_season);
            std::vector<int> rookies;
            for (const auto& [id, player] : g_season.players.byId) {
                if (player.iLevel == LEVEL_DRAFT_POOL) {
                    rookies.push_back(id);
                }
                if (player.iLevel != LEVEL_DRAFT_POOL || Player_IsPitcher(&player)) {
                    continue;
                }
                shortfall += LEAGUE_AVERAGE - Player_BlendHands(player.batting.afAverage);
                expected += growthAhead(player.iAge);
                ++nRookies;
            }
            for (const int id : rookies) {
                Season_RemovePlayer(&g_season, id);
            }
        }
    }
    ASSERT_GE(nRookies, 10);
    EXPECT_NEAR(shortfall / nRookies, expected / nRookies, 0.005) << nRookies << " rookies";
}

} // namespace
