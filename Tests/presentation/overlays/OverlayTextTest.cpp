/*
 * Checks the texts laid over the picture: the banners that announce calls, and the line that sums
 * up a batter's game. The banner tests show or post a call, run the animation for a given time and
 * look at which banner is still up. They share the game mode and the practice flag, which the
 * fixture resets along with the banner. The batter's line is formatted from totals added to the
 * season's statistics.
 */
#include "game/GameTime.h"
#include "game/PostedCalls.h"
#include "game/Practice.h"
#include "league/GameRecord.h"
#include "league/PlayerRecord.h"
#include "league/SeasonRecord.h"
#include "league/Stats.h"
#include "presentation/overlays/Banners.h"
#include "presentation/overlays/BatterPanels.h"
#include "presentation/overlays/HudContent.h"

#include <gtest/gtest.h>

namespace {

// Runs the banner in steps of 0.05 seconds. The small allowance keeps rounding in the sum from
// adding a step: 0.5 seconds is 10 steps, not 11.
void Animate(float fSeconds)
{
    g_time.fStep = 0.05f;
    for (float fDone = 0; fDone < fSeconds - 0.001f; fDone += g_time.fStep)
        Hud_AnimateBanner();
}

struct Banners : testing::Test {
    void SetUp() override
    {
        Hud_EnableBanners(true);
        Hud_ClearBanner();
        g_pGame->iMode = GAME_MODE_NORMAL;
        g_practice.bBannerShown = false;
    }
};

TEST_F(Banners, TheSameBannerIsExtendedNeverRestartedAndLeavesAfterItsTime)
{
    Hud_ShowBanner(BANNER_STRIKE, 1.0f);
    Animate(0.5f);
    Hud_ShowBanner(BANNER_STRIKE, 1.0f);
    // Now 1.4 seconds after the first call but 0.9 after the second, so the banner is up only
    // because its time was extended.
    Animate(0.9f);
    EXPECT_EQ(Hud_GetBanner(), BANNER_STRIKE) << "extended to a second from the second call";
    Animate(0.2f);
    // At 1.6 seconds the banner's time, which ended at 1.5, is over and it is already leaving.
    // This call must not renew it, so it is gone 0.25 seconds later.
    Hud_ShowBanner(BANNER_STRIKE, 1.0f);
    Animate(0.15f);
    EXPECT_EQ(Hud_GetBanner(), BANNER_STRIKE) << "still growing and fading";
    Animate(0.1f);
    EXPECT_EQ(Hud_GetBanner(), BANNER_NONE) << "a call while it leaves does not bring it back";

    Hud_ShowBanner(BANNER_BALL, 1.0f);
    Hud_ShowBanner(BANNER_FOUL_BALL, 2.0f);
    // Past the one second of the first banner, within the two of the second.
    Animate(1.5f);
    EXPECT_EQ(Hud_GetBanner(), BANNER_FOUL_BALL) << "another banner takes over with its own time";
    EXPECT_FALSE(g_practice.bBannerShown) << "only practice heeds the flag";
}

TEST_F(Banners, ACallThatPlayPostsStaysUpForItsOwnTimeUnlessPlayGivesOne)
{
    Game_PostCall(BANNER_STRIKE);
    EXPECT_EQ(Hud_GetBanner(), BANNER_STRIKE);
    Animate(2.0f);
    EXPECT_EQ(Hud_GetBanner(), BANNER_NONE) << "a strike's own second is long over";

    Game_PostCall(BANNER_STRIKE, 3.0f);
    // The same two seconds that ended the strike above leave this one up, as its given three
    // replace its own time.
    Animate(2.0f);
    EXPECT_EQ(Hud_GetBanner(), BANNER_STRIKE);
}

TEST_F(Banners, SwitchedOffTheyClearWhatIsUpAndPracticeStillAddsItsOwn)
{
    Hud_ShowBanner(BANNER_HOME_RUN, 3.5f);
    Hud_EnableBanners(false);
    g_pGame->iMode = GAME_MODE_BATTING_PRACTICE;
    // Even in practice mode a banner shown while they are switched off leaves the flag alone.
    Hud_ShowBanner(BANNER_SINGLE, 2.0f);
    EXPECT_EQ(Hud_GetBanner(), BANNER_NONE);
    EXPECT_FALSE(g_practice.bBannerShown);

    Hud_EnableBanners(true);
    Hud_ShowBanner(BANNER_NONE, 0);
    EXPECT_FALSE(g_practice.bBannerShown) << "a clear is no banner";
    Hud_ShowBanner(BANNER_SINGLE, 2.0f);
    EXPECT_TRUE(g_practice.bBannerShown);
}

TEST(BatterGameLine, CountsInTheirOrderWithinFiftyCharacters)
{
    // Counts of zero are left out and a count of one stands without its number. Intentional walks
    // are taken out of the walks: 2 walks, 1 of them intentional, read "BB, IBB".
    const struct {
        BattingTotals today;
        const char* pszLine;
    } cases[] = {
        {{}, ""},
        {{.fWalks = 1}, "BB"},
        {{.fAtBats = 3}, "0 for 3"},
        {{.fAtBats = 4, .fHits = 3, .fHomeRuns = 3, .fWalks = 1, .fRunsBattedIn = 0}, "3 for 4 - 3 HR, BB"},
        {{.fAtBats = 2, .fWalks = 2, .fIntentionalWalks = 1}, "0 for 2 - BB, IBB"},
        // "3 HBP" would not stay under 50 characters; the shorter "R" after it still fits.
        {{.fAtBats = 5,
          .fHits = 4,
          .fDoubles = 2,
          .fTriples = 1,
          .fHomeRuns = 1,
          .fStrikeouts = 1,
          .fRunsBattedIn = 4,
          .fRuns = 1,
          .fHitByPitch = 3,
          .fGroundedIntoDoublePlays = 1,
          .fSacrificeFlies = 1},
         "4 for 5 - 2 2B, 3B, HR, SF, GIDP, 4 RBI, K, R"},
    };
    // Each case gets a new id, from 9101 on, because totals are added to the season under the id
    // and would otherwise carry over into the next line.
    int id = 9100;
    for (const auto& [today, pszLine] : cases) {
        PlayerRecord batter{};
        batter.id = ++id;
        Stats_AddBatting(&g_season.playerStats, today, batter.id, HAND_RIGHT);
        EXPECT_EQ(HUD_FormatBatterGameLine(&batter), pszLine);
    }
}

} // namespace
