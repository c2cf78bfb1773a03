// The level of a drawn league as its men play: an arm allows what he allows to the side the league's batters stand on.
#include "datagen/league/LeagueLevel.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int ARM_ID = 1;
constexpr int FIRST_BATTER_ID = 2;
constexpr float BATTERS_FACED = 800.0f;

/// What the arm allows to a batter who stands in from each side, by Hand.
constexpr RateSplits ARM_ALLOWS = {
    .afAverage = {0.300f, 0.240f}, .afOnBase = {0.380f, 0.300f}, .afSlugging = {0.500f, 0.380f}};

struct SideCase {
    const char* pszWhat;
    int iThrows;
    std::vector<int> batters; ///< Their Hand at bat, each playing a full season.
    float fAverage, fOnBase, fSlugging;
};

const SideCase SIDE_CASES[] = {
    {"left-handed batters against a right-hander", HAND_RIGHT, {HAND_LEFT, HAND_LEFT}, 0.300f, 0.380f, 0.500f},
    {"switch hitters bat left against a right-hander", HAND_RIGHT, {HAND_SWITCH}, 0.300f, 0.380f, 0.500f},
    {"switch hitters bat right against a left-hander", HAND_LEFT, {HAND_SWITCH}, 0.240f, 0.300f, 0.380f},
    {"right-handed batters against a left-hander", HAND_LEFT, {HAND_RIGHT}, 0.240f, 0.300f, 0.380f},
    {"half a league from each side", HAND_RIGHT, {HAND_LEFT, HAND_RIGHT}, 0.270f, 0.340f, 0.440f},
};

PlayerRecord Man(int id)
{
    PlayerRecord man;
    man.id = static_cast<std::int16_t>(id);
    man.battingLine.fAtBats = man.pitchingLine.fAtBats = 500.0f;
    return man;
}

/// A league of the case's batters and one arm, and what its manager plays them.
LeagueLevel Measure(const SideCase& side)
{
    const auto pSeason = std::make_unique<SeasonRecord>();
    PlayingTimes played;
    PlayerRecord arm = Man(ARM_ID);
    arm.iThrows = static_cast<std::uint8_t>(side.iThrows);
    arm.nPitchTypes = 1;
    arm.aPitches[0] = {.iType = PITCH_FASTBALL, .fUsage = 1.0f, .allowed = ARM_ALLOWS};
    Season_AddPlayer(pSeason.get(), arm);
    played.onTheMound[ARM_ID] = BATTERS_FACED;
    int id = FIRST_BATTER_ID;
    for (const int iBats : side.batters) {
        PlayerRecord batter = Man(id);
        batter.iBats = static_cast<std::uint8_t>(iBats);
        Season_AddPlayer(pSeason.get(), batter);
        played.atBat[id++] = 1.0f;
    }
    return LeagueLevel_Measure(*pSeason, played);
}

} // namespace

TEST(LeagueLevel, AnArmAllowsWhatHeAllowsToTheSideTheLeaguesBattersStandOn)
{
    for (const SideCase& side : SIDE_CASES) {
        const LevelLine allowed = Measure(side).allowed;
        EXPECT_NEAR(allowed.fAverage, side.fAverage, 1e-4) << side.pszWhat;
        EXPECT_NEAR(allowed.fAverage + allowed.fWalkPoints, side.fOnBase, 1e-4) << side.pszWhat;
        EXPECT_NEAR(allowed.fAverage + allowed.fPowerPoints, side.fSlugging, 1e-4) << side.pszWhat;
    }
}
