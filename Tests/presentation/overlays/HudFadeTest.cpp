/*
 * Checks the timed fades of overlay values: their ramp, their replacement, the limit on how many
 * run at once, and fades that take no time.
 */
#include "presentation/overlays/HudPanel.h"

#include <gtest/gtest.h>

TEST(HudFade, RampsByTheClockAndARenewedFadeStartsWhereTheOldOneStood)
{
    // Starts outside the fade's range, so the first check shows that starting a fade writes its
    // first value at once.
    float fOpacity = -1;
    ASSERT_TRUE(Hud_StartFade({.pValue = &fOpacity}, 0, 1, 200));
    EXPECT_FLOAT_EQ(fOpacity, 0);
    Hud_StepFades(50);
    EXPECT_FLOAT_EQ(fOpacity, 0.25f);

    // Shown again while it fades out, it comes back from where it stands.
    ASSERT_TRUE(Hud_StartFade({.pValue = &fOpacity}, fOpacity, 0, 100));
    // Half of 100 ms takes the value halfway from 0.25 to 0, which is 0.125. Had the old fade kept
    // running as well, it would have pulled the value up.
    Hud_StepFades(50);
    EXPECT_FLOAT_EQ(fOpacity, 0.125f);
    Hud_StepFades(500);
    EXPECT_FLOAT_EQ(fOpacity, 0);
    Hud_StepFades(50);
    EXPECT_FLOAT_EQ(fOpacity, 0) << "an ended fade stays where it ended";
}

TEST(HudFade, AtOnceIsImmediateAndAFullTableRefuses)
{
    // Sixteen fades fill the table; the seventeenth value is for the one that is refused.
    float afValues[17] = {};
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(Hud_StartFade({.pValue = &afValues[i]}, 0, 1, 1000)) << i;
    EXPECT_FALSE(Hud_StartFade({.pValue = &afValues[16]}, 0, 1, 1000));

    Hud_ClearFades();
    EXPECT_FLOAT_EQ(afValues[3], 1) << "clearing ends each fade at its goal";
    ASSERT_TRUE(Hud_StartFade({.pValue = &afValues[16]}, 0, 0.7f, 0));
    EXPECT_FLOAT_EQ(afValues[16], 0.7f);
}
