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

TEST_F(SeasonTransition, ArmAndGloveGrowAndDeclineWithAge)
{
    // On his birthday a player changes by 0.0035 of average for each year he is still short of 27, and by -0.0045 for
    // each year past 31; his arm and range by 12 points of rating for each point of average, his hands by 0.25.
    const struct {
        int iAge;
        float fRatingChange;
        float fHandsChange;
    } cases[] = {
        {22, 12.0f * 0.0035f * 4, 0.25f * 0.0035f * 4},   // 23 on his birthday
        {29, 0.0f, 0.0f},                                 // 30: in his prime
        {35, -12.0f * 0.0045f * 5, -0.25f * 0.0045f * 5}, // 36
    };
    for (const auto& [iAge, fRatingChange, fHandsChange] : cases) {
        SetUp();
        for (auto& [id, player] : g_season.players.byId) {
            player.iAge = static_cast<std::int8_t>(iAge);
            player.fArm = player.fInfieldRange = player.fOutfieldRange = 5.0f;
            player.fHands = 0.97f;
        }
        RANDOM_Seed(5);
        Season_CloseYear(&g_season);
        double arm = 0.0, range = 0.0, hands = 0.0;
        int nPlayers = 0;
        for (const auto& [id, player] : g_season.players.byId) {
            if (player.iLevel == LEVEL_DRAFT_POOL) {
                continue;
            }
            arm += player.fArm - 5.0f;
            range += player.fInfieldRange + player.fOutfieldRange - 10.0f;
            hands += player.fHands - 0.97f;
            ++nPlayers;
        }
        ASSERT_GE(nPlayers, 20) << "age " << iAge;
        EXPECT_NEAR(arm / nPlayers, fRatingChange, 0.03) << "age " << iAge;
        EXPECT_NEAR(range / nPlayers / 2, fRatingChange, 0.03) << "age " << iAge;
        EXPECT_NEAR(hands / nPlayers, fHandsChange, 0.0005) << "age " << iAge;
    }
}

} // namespace
