#include "league/Injuries.h"
#include "base/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

TEST(Injuries, EachInjuryIsSomethingHurtSomewhereForAsLongAsSuchAnInjuryLasts)
{
    // Knocks last days, tears and breaks of a leg or a knee end a summer; an arm wears out only on the mound.
    const struct {
        const char* pszInjury;
        int nLeastDays, nMostDays;
        bool bPitchersOnly;
    } lengths[] = {
        {"sore back", 1, 5, false},
        {"jammed finger", 1, 4, false},
        {"bruised knee", 1, 5, false},
        {"strained hamstring", 10, 20, false},
        {"torn knee ligament", 61, 120, false},
        {"broken leg", 61, 120, false},
        {"tired arm", 2, 6, true},
        {"torn rotator cuff", 90, 120, true},
    };
    RANDOM_Seed(4);
    for (const bool bPitcher : {false, true}) {
        std::map<std::string, int> seen;
        int nShort = 0;
        int nMonth = 0;
        constexpr int DRAWS = 4000;
        for (int i = 0; i < DRAWS; ++i) {
            const InjuryDraw injury = Injury_Draw(bPitcher);
            const auto [what, where] = Injury_Describe(injury.iKind);
            ASSERT_FALSE(what.empty() || where.empty()) << "kind " << int(injury.iKind);
            const std::string name = what + where;
            ++seen[name];
            nShort += injury.nDays <= 5;
            nMonth += injury.nDays >= 30;
            for (const auto& [pszInjury, nLeast, nMost, bPitchersOnly] : lengths) {
                if (name == pszInjury) {
                    EXPECT_GE(injury.nDays, nLeast) << name;
                    EXPECT_LE(injury.nDays, nMost) << name;
                    EXPECT_TRUE(bPitcher || !bPitchersOnly) << name << " of a batter";
                }
            }
        }
        EXPECT_GE(seen.size(), 10u) << (bPitcher ? "pitchers" : "batters");
        // Most injuries are knocks of a few days.
        EXPECT_NEAR(static_cast<double>(nShort) / DRAWS, 0.6, 0.08) << (bPitcher ? "pitchers" : "batters");
        // But a pitcher's arm, once hurt, often keeps him off the mound for a month or more: one injury in five,
        // twice a batter's share.
        EXPECT_NEAR(static_cast<double>(nMonth) / DRAWS, bPitcher ? 0.2 : 0.1, 0.04)
            << (bPitcher ? "pitchers" : "batters");
    }
    EXPECT_EQ(Injury_Describe(0).first, "injured");
    EXPECT_EQ(Injury_Describe(0).second, "");
}
