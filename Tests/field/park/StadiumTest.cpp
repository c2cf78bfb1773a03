/*
 * Checks the park walls, wind, crowd and park factors through global state. SetUpPark comes after
 * the team record or tuning a test depends on, because setup works out attendance and park factors
 * from them. The wall tests put a ball across a wall with CrossWall, ask whether it hit, then
 * reflect it and ask again where it is. Home plate is the origin, with heading 0 running along +z
 * to right field and heading 90 along +x to left field.
 */
#include "field/park/Stadium.h"
#include "base/ByteWriter.h"
#include "base/Random.h"
#include "base/Tuning.h"
#include "field/ball/Ball.h"
#include "field/park/ParkWalls.h"
#include "field/park/WallFile.h"
#include "game/GameTime.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"

#include <gtest/gtest.h>

namespace {

constexpr int TROPICANA_FIELD = 4;

void SetUpPark(int iStadium)
{
    g_iStadium = iStadium;
    // CrossWall divides by this step, so it has to be set before any ball is placed.
    g_time.fStep = 0.04f;
    Stadium_SetupForGame(false);
}

/// Every way of asking must agree.
void ExpectInside(const Vector3& v, bool bInside)
{
    // ASSERT_EQ leaves only this helper, not the test that called it, so the long loops also look
    // at HasFailure() to stop after the first bad point.
    ASSERT_EQ(std::tuple(Stadium_IntersectWalls(v.x, 0, v.z), Stadium_IsInsideWalls(v.x, 0, v.z),
                         Stadium_TestWalls(v.x, 0, v.z, false)),
              std::tuple(bInside, bInside, bInside))
        << "park " << g_iStadium << " at " << v.x << ", " << v.z;
}

/// One step of a ball that crosses the wall line.
void CrossWall(const Vector3& vFrom, const Vector3& vTo)
{
    g_ball.iPhase = BALL_IN_AIR;
    g_ball.vLastPosition = vFrom;
    g_ball.vPosition = vTo;
    // The velocity agrees with the two positions: from x = -40 to x = -44 in 0.04 s is -100 ft/s.
    g_ball.vVelocity = (vTo - vFrom) / g_time.fStep;
    ASSERT_FALSE(Stadium_IsInsideWalls(vTo.x, vTo.y, vTo.z));
}

TEST(Walls, EveryParkIsClosedAllRoundAndMatchesItsFences)
{
    for (int iStadium = 0; iStadium < STADIUM_COUNT; ++iStadium) {
        SetUpPark(iStadium);
        const StadiumShape& shape = STADIUM_TABLE[iStadium].shape;
        EXPECT_NEAR(Stadium_GetFenceDistance(90), shape.fence.iLeft, 0.1f);
        EXPECT_NEAR(Stadium_GetFenceDistance(45), shape.fence.iCenter, 0.1f);
        EXPECT_NEAR(Stadium_GetFenceDistance(0), shape.fence.iRight, 0.1f);
        // Heading 225 points directly away from center field, behind the plate.
        EXPECT_NEAR(Stadium_GetFenceDistance(225), shape.iBackstop, 0.1f);
        ExpectInside({0, 0, 0}, true);
        ExpectInside({0, 0, 500}, false);
        ExpectInside({500, 0, 0}, false);

        // Quarter degrees pass exactly through many of the corners.
        for (float fAngle = 0.0f; fAngle < 360.0f && !HasFailure(); fAngle += 0.25f) {
            // Scaling moves the point along the ray from the plate: for a fence at 400 ft the
            // probes lie at 396, 404 and 720 ft. The farthest one catches walls that would take
            // ground well beyond them for the inside.
            const Vector3 vWall = Stadium_GetFencePoint(fAngle);
            ExpectInside(vWall * 0.99f, true);
            ExpectInside(vWall * 1.01f, false);
            ExpectInside(vWall * 1.8f, false);
        }
        for (const auto& avSpots : g_stadium.avDugoutSpots) {
            for (const Vector3& vSpot : avSpots)
                EXPECT_TRUE(Stadium_IsInsideWallsAhead(vSpot.x, 0, vSpot.z, MATH_Heading(vSpot))) << iStadium;
        }
    }
}

TEST(Walls, BallLosesMoreSpeedTheSquarerItHits)
{
    // The first park's first-base dugout railing is the line x = -42, 4.5 ft high.
    SetUpPark(0);
    const struct {
        Vector3 vFrom, vTo;
        float fHeading, fSpeedKept;
    } cases[] = {{{-40, 2, 50}, {-44, 2, 50}, 90, 0.161f}, {{-41, 2, 50}, {-43, 2, 53.4641f}, 30, 0.426f}};
    // Both balls cover 4 ft in the step, or 100 ft/s. The first flies along heading 270, square to
    // the rail, and returns at 90 with 16.1 ft/s. The second comes in at 330, 60 degrees off the
    // square, and leaves at 30 with 42.6 ft/s.
    for (const auto& [vFrom, vTo, fHeading, fSpeedKept] : cases) {
        CrossWall(vFrom, vTo);
        float fHeight = 0.0f;
        EXPECT_TRUE(Stadium_BallHitsWall(&fHeight));
        EXPECT_FLOAT_EQ(fHeight, 4.5f);
        EXPECT_FALSE(Stadium_BallAboveStep());
        Stadium_ReflectBallOffWall(false);
        EXPECT_NEAR(MATH_Heading(g_ball.vVelocity), fHeading, 0.05f);
        EXPECT_NEAR(MATH_GroundLength(g_ball.vVelocity), 100.0f * fSpeedKept, 0.05f);
        ExpectInside(g_ball.vPosition, true);
    }
}

TEST(Walls, HeightAtTheCrossingDecidesUnlessAnErrorLetTheBallGo)
{
    SetUpPark(0);
    // The rail at x = -42 is met a quarter of the way along, at a height of 5 - 0.25 = 4.75 ft.
    // That clears 4.5 ft, although the ball ends the step at 4 ft.
    CrossWall({-41, 5, 50}, {-45, 4, 54});
    EXPECT_FALSE(Stadium_BallHitsWall(nullptr));
    g_ball.iPhase = BALL_ON_GROUND;
    g_ball.iErrorKind = BALL_ERROR_THROWING;
    EXPECT_TRUE(Stadium_BallHitsWall(nullptr));
}

TEST(Walls, FoulPoleIsAHomeRunAboveTheFence)
{
    SetUpPark(0);
    EXPECT_FLOAT_EQ(Stadium_GetFencePoint(89.99f).y, 7.0f);
    EXPECT_FLOAT_EQ(Stadium_GetFencePoint(0.001f).y, 21.0f);
    for (const float fHeight : {5.0f, 40.0f}) {
        // Both balls meet the wall line beside the left-field foul line, where the fence is 7 ft
        // high. Both must hit something, but only the one at 40 ft is above the step.
        CrossWall({331, fHeight, 0.5f}, {335, fHeight, 0.5f});
        EXPECT_TRUE(Stadium_BallHitsWall(nullptr));
        EXPECT_EQ(Stadium_BallAboveStep(), fHeight > 7.0f);
    }
    Stadium_ReflectBallOffWall(true);
    EXPECT_NEAR(MATH_Heading(g_ball.vVelocity), 270.0f, 0.05f);
}

TEST(Walls, BallThatHitsAnyWallAtAnyAngleComesBackInside)
{
    RANDOM_Seed(3);
    for (int iTrial = 0; iTrial < 20000 && !HasFailure(); ++iTrial) {
        // Trials 0 to 499 use park 0, and the last 500 use park 39.
        if (iTrial % 500 == 0)
            SetUpPark(iTrial / 500);
        // Every other ball goes into the right-field corner.
        const float fAngle = RANDOM_Range(RANDOM_PLAY, -2.0f, iTrial % 2 ? 2.0f : 358.0f);
        // The start is a thousandth inside the fence, 0.4 ft for one at 400 ft, so a 5 ft move in
        // a random direction often crosses it. Moves that stay inside are skipped.
        const Vector3 vFrom = Stadium_GetFencePoint(fAngle) * 0.999f;
        const Vector3 vTo = vFrom + MATH_HeadingVector(RANDOM_Range(RANDOM_PLAY, 0.0f, 360.0f)) * 5.0f;
        if (Stadium_IsInsideWalls(vTo.x, 0, vTo.z))
            continue;
        CrossWall(vFrom, vTo);
        Stadium_ReflectBallOffWall(false);
        ExpectInside(g_ball.vPosition, true);
        // Being inside is not enough, since a ball thrown back to the middle of the park would
        // pass that check too.
        EXPECT_LT(MATH_GroundDistance(g_ball.vPosition, vFrom), 40.0f) << fAngle;
    }
}

TEST(Walls, BadFileLeavesAParkWithoutWalls)
{
    const auto File = [](int nPoints, float fX, float fFlag, bool bEnded) {
        ByteWriter out;
        out.Zeros(WALL_FILE_HEADER_SIZE);
        for (int i = 0; i < nPoints; ++i)
            out.Write(WallFilePoint{fX - 20.0f * static_cast<float>(i), 10, 300, fFlag});
        if (bEnded)
            out.Write(WallFilePoint{0, WALL_FILE_END_HEIGHT, 0, 0});
        return out.bytes;
    };
    // Sixty points are accepted and 61 refused. The other bad files are empty, lack the end
    // record, carry a flag of -1 or hold a coordinate that is not a number.
    EXPECT_TRUE(Stadium_BuildWalls(File(60, 300, 0, true)));
    for (const Bytes& file : {Bytes{}, File(61, 300, 0, true), File(9, 300, 0, false), File(3, 300, -1, true),
                              File(9, std::nanf(""), 0, true)}) {
        // Real walls are loaded first, so the last check shows that a refused file also clears
        // them: a point 566 ft out counts as inside only when no wall is left.
        SetUpPark(0);
        EXPECT_FALSE(Stadium_BuildWalls(file));
        ExpectInside({400, 0, 400}, true);
    }
}

TEST(Stadium, RoofShutsOutSkyAndWind)
{
    SetUpPark(TROPICANA_FIELD);
    Stadium_UpdateWind();
    EXPECT_EQ(g_stadium.iSky, SKY_NONE);
    EXPECT_EQ(g_stadium.wind.iDisplayedMph, 0);
    EXPECT_EQ(g_stadium.wind.vBallDrift, Vector3{});
}

TEST(Stadium, WindWandersAroundItsBaseAndSurvivesAResumedGame)
{
    RANDOM_Seed(5);
    SetUpPark(0);
    StadiumWind& wind = g_stadium.wind;
    wind.fBaseSpeed = 15.0f;
    wind.fBaseDirection = 180.0f;
    Stadium_RestoreWind();
    Vector3 vSum{};
    for (int i = 0; i < 3000; ++i) {
        Stadium_UpdateWind();
        ASSERT_NEAR(wind.fSpeed, 15.0f, 13.0f);
        // Adding the vectors lets the wandering cancel out, so the heading of the sum shows the
        // prevailing direction.
        vSum += wind.vBallDrift;
    }
    EXPECT_NEAR(MATH_Heading(vSum), 180.0f, 15.0f);
    EXPECT_NEAR(MATH_Length(wind.vBallDrift), 0.42f * wind.fSpeed, 0.001f);

    const Vector3 vBefore = wind.vVelocity;
    // A resumed game must keep its wind. The reference still points into g_stadium, so the next
    // line reads the state after setup.
    Stadium_SetupForGame(true);
    EXPECT_EQ(wind.vVelocity, vBefore);
}

TEST(Stadium, CrowdFollowsTheOccasionAndFitsThePark)
{
    // Team 30 lies past the thirty clubs, 0 to 29, and fills the park even outside the playoffs.
    // For club 0 in a playoff game the record decides: 81-81 fills about half and 0-162 far less,
    // while 0-0 must not be taken for a losing record.
    const struct {
        int iHome, nHomeWins, nHomeLosses;
        bool bPlayoff;
        float fLow, fHigh;
    } cases[] = {{30, 0, 0, false, 0.98f, 1.0f},
                 {0, 0, 0, true, 0.95f, 1.0f},
                 {0, 81, 81, true, 0.45f, 0.55f},
                 {0, 0, 162, true, 0.1f, 0.2f},
                 {16, 0, 0, false, 0.2f, 0.3f}};
    for (const auto& [iHome, nHomeWins, nHomeLosses, bPlayoff, fLow, fHigh] : cases) {
        TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
        home.iTeam = iHome;
        home.nWins = nHomeWins;
        home.nLosses = nHomeLosses;
        g_pGame->bPlayoffGame = bPlayoff;
        for (int i = 0; i < 20; ++i) {
            SetUpPark(0);
            EXPECT_GE(g_stadium.fAttendanceRatio, fLow - 0.001f) << iHome;
            EXPECT_LE(g_stadium.fAttendanceRatio, fHigh) << iHome;
        }
    }
}

TEST(Stadium, TuningCanOverrideTheParkFactors)
{
    const std::pair<int, float> cases[] = {{0, 0.63f}, {1, 1.37f}, {2, 1.0f}, {3, 0.48f}, {4, 0.63f}};
    for (const auto& [iEffects, fTriples] : cases) {
        // Settings 0 and 4 both give this park's own 0.63, while 1 to 3 replace it. Ending on 4
        // therefore leaves the park's own factors in force.
        g_aTuning[0].iParkEffects = iEffects;
        SetUpPark(0);
        EXPECT_EQ(g_stadium.afParkFactors[PARK_TRIPLES], fTriples);
    }
}

/// A league that plays in its clubs' own parks hits as the league does: over the thirty home parks every factor
/// averages one, however far Coors Field and Dodger Stadium stand from it.
TEST(Stadium, TheClubsHomeParksTogetherPlayLikeTheLeague)
{
    constexpr int HOME_CLUBS = 30;
    ParkFactors afMean{};
    for (int iTeam = 0; iTeam < HOME_CLUBS; ++iTeam) {
        // The mean runs over clubs, not parks, so a park shared by two clubs would count twice.
        const ParkFactors& afFactors = Stadium_GetInfo(Stadium_GetHomePark(iTeam)).afParkFactors;
        for (int i = 0; i < PARK_FACTOR_COUNT; ++i) {
            afMean[i] += afFactors[i] / HOME_CLUBS;
        }
    }
    for (int i = 0; i < PARK_FACTOR_COUNT; ++i) {
        EXPECT_NEAR(afMean[i], 1.0f, 0.001f) << "factor " << i;
    }
    EXPECT_EQ(Stadium_GetInfo(STADIUM_COORS).afParkFactors, HITTERS_PARK_FACTORS);
    EXPECT_EQ(Stadium_GetInfo(STADIUM_DODGER).afParkFactors, PITCHERS_PARK_FACTORS);
}

} // namespace
