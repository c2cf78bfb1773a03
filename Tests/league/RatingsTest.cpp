/*
 * Checks that ratings and grades computed from a player's rates are centred on the average man,
 * and that evening out a pitcher's repertoire does not change what he allows overall.
 */
#include "league/Ratings.h"

#include "league/SmallLeague.h"

#include <cstring>

TEST(Ratings, AverageMenGradeInTheMiddleAndStarsStandOut)
{
    PlayerRecord player = MakePlayer(1, POSITION_SHORTSTOP);
    std::int8_t aiGrades[NUM_GRADES];
    Player_ComputeGrades(&player, aiGrades);
    for (const int iGrade : aiGrades)
        EXPECT_NEAR(iGrade, 55, 1);
    Player_UpdateRatings(&player);
    EXPECT_NEAR(player.fRunProduction, 7, 0.5);
    EXPECT_NEAR(player.fGlove, 0, 0.01);

    player.batting = EvenRates(0.330f, 0.430f, 0.620f);
    player.fInfieldRange = 8;
    Player_UpdateRatings(&player);
    Player_ComputeGrades(&player, aiGrades);
    EXPECT_GT(player.fRunProduction, 15);
    EXPECT_GT(player.fGlove, 0.2);
    EXPECT_GT(aiGrades[GRADE_POWER], 85);

    // Rating a player twice must change nothing, down to the last byte of the record, so no result
    // may feed back into its own input.
    const PlayerRecord once = player;
    Player_UpdateRatings(&player);
    EXPECT_EQ(std::memcmp(&once, &player, sizeof player), 0);

    const PlayerRecord blank;
    Player_ComputeGrades(&blank, aiGrades);
    for (const int iGrade : aiGrades)
        EXPECT_EQ(iGrade, 10);
}

TEST(Ratings, NormalisingARepertoireKeepsWhatItAllowsAsAWhole)
{
    PlayerRecord pitcher;
    pitcher.nPitchTypes = 2;
    pitcher.aPitches[0] = {.fUsage = 3, .allowed = EvenRates(0.300f, 0.360f, 0.480f)};
    pitcher.aPitches[1] = {.fUsage = 1, .allowed = EvenRates(0.100f, 0.120f, 0.160f)};
    // Usage 3 and 1 becomes 0.75 and 0.25, and the whole is 0.75 * 0.300 + 0.25 * 0.100 = 0.250.
    // The second pitch rises to 0.1875, so the first must fall to about 0.271.
    Player_NormalizePitchMix(&pitcher);
    EXPECT_FLOAT_EQ(pitcher.aPitches[0].fUsage, 0.75f);
    EXPECT_NEAR(Player_GetAllowedRates(&pitcher).afAverage[HAND_LEFT], 0.250f, 1e-5);
    EXPECT_NEAR(pitcher.aPitches[1].allowed.afAverage[HAND_LEFT], 0.1875f, 1e-5);
}
