#include "league/Injuries.h"
#include "base/Random.h"
#include "league/PlayerRecord.h"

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
    // Most of a batter's injuries are knocks of a few days. A pitcher hurt on the mound has nearly always strained or
    // torn something in his arm: six times in seven he goes on the disabled list, and three in five keep him off the
    // mound for a month or more.
    struct Shares {
        double fShort, fMonth, fDisabledList;
    };
    constexpr Shares BATTERS = {.fShort = 0.6, .fMonth = 0.1, .fDisabledList = 0.37};
    constexpr Shares PITCHERS = {.fShort = 0.11, .fMonth = 0.61, .fDisabledList = 0.86};
    RANDOM_Seed(4);
    for (const bool bPitcher : {false, true}) {
        std::map<std::string, int> seen;
        int nShort = 0;
        int nMonth = 0;
        int nListed = 0;
        constexpr int DRAWS = 4000;
        for (int i = 0; i < DRAWS; ++i) {
            const InjuryDraw injury = Injury_Draw(bPitcher);
            const auto [what, where] = Injury_Describe(injury.iKind);
            ASSERT_FALSE(what.empty() || where.empty()) << "kind " << int(injury.iKind);
            const std::string name = what + where;
            ++seen[name];
            nShort += injury.nDays <= 5;
            nMonth += injury.nDays >= 30;
            PlayerRecord player;
            player.nInjuryDays = static_cast<std::int16_t>(injury.nDays);
            nListed += Injury_NeedsDisabledList(player);
            for (const auto& [pszInjury, nLeast, nMost, bPitchersOnly] : lengths) {
                if (name == pszInjury) {
                    EXPECT_GE(injury.nDays, nLeast) << name;
                    EXPECT_LE(injury.nDays, nMost) << name;
                    EXPECT_TRUE(bPitcher || !bPitchersOnly) << name << " of a batter";
                }
            }
        }
        const Shares& expected = bPitcher ? PITCHERS : BATTERS;
        const char* pszWho = bPitcher ? "pitchers" : "batters";
        EXPECT_GE(seen.size(), 10u) << pszWho;
        EXPECT_NEAR(static_cast<double>(nShort) / DRAWS, expected.fShort, 0.04) << pszWho;
        EXPECT_NEAR(static_cast<double>(nMonth) / DRAWS, expected.fMonth, 0.04) << pszWho;
        EXPECT_NEAR(static_cast<double>(nListed) / DRAWS, expected.fDisabledList, 0.04) << pszWho;
    }
    EXPECT_EQ(Injury_Describe(0).first, "injured");
    EXPECT_EQ(Injury_Describe(0).second, "");
}
