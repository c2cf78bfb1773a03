/*
 * Checks where batted balls are sent, how they fly, bounce and roll, and what play or event comes
 * of them. The launch tests put the ball at the plate, ask for a result and read the planned
 * landing from g_ball.launch without flying it, often many times, because the outcome varies. The
 * flight tests build a LiveBall, which sets up the field, aim the ball at a point with a given
 * hang time and step until it lands, stops or is held. Results are read from the global ball, game
 * and fielder records, so wind, bounce and positions must be set after the LiveBall is built and
 * before the ball is hit.
 */
#include "field/ball/BallFlight.h"
#include "field/ball/LiveBall.h"

#include <vector>

namespace {

// A negative distance gives a point short of the fence.
Vector3 BeyondFence(float fHeading, float fFeet)
{
    return MATH_HeadingVector(fHeading) * (Stadium_GetFenceDistance(fHeading) + fFeet);
}

// The listener receives only the moment, so it finds the test's list through this pointer. While
// it is null the listener ignores what it hears, which matters because it stays registered after
// the test that added it.
std::vector<int>* pParkShows = nullptr;

void NoteParkShow(const Moment& moment)
{
    if (pParkShows && moment.iKind == MOMENT_PARK_SHOW_STARTS)
        pParkShows->push_back(moment.iValue);
}

} // namespace

TEST(Launch, PowerSetsTheLongestBall)
{
    // Power is slugging less average. From 0.02 to 0.115 the longest ball gains 70 ft; the same
    // slope would reach 540 ft at 0.21 and about 606 at 0.3, so 540 there shows that the gain
    // stops. Both hands get equal numbers, so the choice of hand cannot change the answer.
    for (const auto& [fIsolated, fFeet] : {std::pair{0.02f, 400.0f}, {0.115f, 470.0f}, {0.3f, 540.0f}}) {
        const PlayerRecord batter{
            .batting = {.afAverage = {0.25f, 0.25f}, .afSlugging = {0.25f + fIsolated, 0.25f + fIsolated}}};
        EXPECT_NEAR(Target_GetLongestBall(&batter), fFeet, 0.1f);
    }
}

TEST(Launch, EachResultLandsWhereItsNameSays)
{
    // A row says on which side of the lines and of the walls the ball must land, and how near and
    // how far from the plate. The limits are loose where the launch has a choice, and those for
    // grounders allow a tenth of a foot of rounding around 10 and 40.
    const struct {
        PitchResult iResult;
        float fFlag;
        bool bFair, bInsidePark;
        float fNearest, fFarthest;
    } cases[] = {
        {RESULT_HOME_RUN, 0.5f, true, false, 300.0f, 546.0f}, {RESULT_FLY_OUT, 0.0f, true, true, 0.0f, 400.0f},
        {RESULT_GROUND_OUT, 0.0f, true, true, 9.9f, 40.1f},   {RESULT_SINGLE, 1.0f, true, true, 129.0f, 320.0f},
        {RESULT_FOUL_POP, 0.0f, false, true, 25.0f, 340.0f},  {RESULT_FOUL, 1.0f, false, false, 40.0f, 400.0f},
    };
    LiveBall field;
    Actor_Get(BATTER).pPlayer->batting.afSlugging[HAND_RIGHT] = 0.5f;
    for (const auto& hit : cases) {
        for (float fAngle = 12.0f; fAngle < 79.0f; fAngle += 0.5f) {
            SCOPED_TRACE(testing::Message() << "result " << hit.iResult << " at " << fAngle);
            // The launch leaves the ball's record changed, so its position is put back at the
            // plate, 3 ft up, before the next one.
            g_ball.vPosition = {0.0f, 3.0f, 0.0f};
            Target_LaunchBall(fAngle, hit.iResult, hit.fFlag);
            const Vector3 v = g_ball.launch.vLanding;
            // The foul lines are the x and z axes, so a ball is fair when neither coordinate is
            // negative. The hundredth of a foot lets a ball on the line count as fair.
            ASSERT_EQ(v.x > -0.01f && v.z > -0.01f, hit.bFair);
            // The height of the landing point is passed too, so the wall test is made at that
            // height and not on the ground.
            ASSERT_EQ(Stadium_IntersectWalls(v.x, v.y, v.z), hit.bInsidePark);
            ASSERT_GE(MATH_GroundLength(v), hit.fNearest);
            ASSERT_LE(MATH_GroundLength(v), hit.fFarthest);
        }
    }
}

TEST(Launch, ALinerOutComesAtTheInfielderWhereHeStandsAndPopUpsStillHangInTheAir)
{
    LiveBall field;
    const struct {
        int iInfielder;
        float fAngle;
        Vector3 vStanding; ///< Well away from where he would stand without a shift or a runner to hold.
    } cases[] = {{SHORTSTOP, 60.0f, {95.0f, 0.0f, 95.0f}}, {FIRST_BASEMAN, 5.0f, {3.0f, 0.0f, 84.0f}}};
    for (const auto& [iInfielder, fAngle, vStanding] : cases) {
        // An actor has two positions, and both are moved so that the launch cannot see him in two
        // places.
        Actor_Get(iInfielder).vPosition = Actor_Get(iInfielder).vBodyPosition = vStanding;
        int nLiners = 0;
        int nPopUps = 0;
        for (int iTry = 0; iTry < 400; ++iTry) {
            SCOPED_TRACE(testing::Message() << "fielder " << iInfielder << " try " << iTry);
            g_ball.vPosition = {0.0f, 3.0f, 0.0f};
            Target_LaunchBall(fAngle, RESULT_FLY_OUT, 0.0f);
            const BallLaunch& launch = g_ball.launch;
            // Hang time alone marks a liner. It must come within the home fielders' catch radius
            // of the man's real position, but take at least 0.6 s. Anything slower that lands
            // within 150 ft is a pop-up and must hang for 2.4 s, so a short ball between 1.5 and
            // 2.4 s fails.
            if (launch.fLandingTime < 1.5f) {
                ++nLiners;
                ASSERT_LE(MATH_GroundDistance(launch.vLanding, vStanding), g_aTuning[SIDE_HOME].fCatchRadius + 0.01f);
                ASSERT_GE(launch.fLandingTime, 0.6f);
            } else if (MATH_GroundLength(launch.vLanding) < 150.0f) {
                ++nPopUps;
                ASSERT_GE(launch.fLandingTime, 2.4f);
            }
        }
        // About one fly out in ten is a liner to an infielder, and some are pop-ups.
        EXPECT_GT(nLiners, 20) << iInfielder;
        // With 400 tries, one in ten is about 40 liners, so the limit of 20 leaves room for
        // chance. The counts also keep the checks in the loop from passing because no such ball
        // was ever hit.
        EXPECT_GT(nPopUps, 0) << iInfielder;
    }
}

TEST(Launch, AHighFlyToTheOutfieldCarriesToTheOutfielderOrBeyond)
{
    // A ball that hangs four seconds or more was hit high enough to carry: it comes down no more than a few strides in
    // front of the center fielder, who plays deep, though it may send him back to the wall. A pop-up to an infielder
    // comes down short of the outfield grass where he plays.
    constexpr float MOST_IN_FRONT_FT = 50.0f;
    constexpr float POP_UPS_WITHIN_FT = 240.0f;
    constexpr Vector3 DEEP_CENTER = {250.0f, 0.0f, 250.0f};
    LiveBall field;
    Actor_Get(CENTER_FIELDER).vPosition = Actor_Get(CENTER_FIELDER).vBodyPosition = DEEP_CENTER;
    // 250 ft along both axes is about 353.6 ft from the plate, so a high ball may not land nearer
    // than about 303.6.
    const float fDepth = MATH_GroundLength(DEEP_CENTER);
    int nHigh = 0;
    int nBehind = 0;
    for (int iTry = 0; iTry < 1000; ++iTry) {
        g_ball.vPosition = {0.0f, 3.0f, 0.0f};
        Target_LaunchBall(45.0f, RESULT_FLY_OUT, 0.0f);
        const float fLanding = MATH_GroundLength(g_ball.launch.vLanding);
        // Low balls and infield pop-ups are left out. A high ball landing between 240 and 303 ft
        // is still counted, and fails the check below.
        if (g_ball.launch.fLandingTime < 4.0f || fLanding < POP_UPS_WITHIN_FT) {
            continue;
        }
        ++nHigh;
        // The comparison adds 1 when the ball lands deeper than he plays, so he must sometimes be
        // sent back.
        nBehind += fLanding > fDepth;
        ASSERT_GE(fLanding, fDepth - MOST_IN_FRONT_FT) << "try " << iTry << ", hanging " << g_ball.launch.fLandingTime;
    }
    EXPECT_GT(nHigh, 300);
    EXPECT_GT(nBehind, 100);
}

TEST(Launch, AFoulNearALineStaysFoul)
{
    LiveBall field;
    for (int iTry = 0; iTry < 200; ++iTry) {
        g_ball.vPosition = {3.0f, 2.0f, 3.0f};
        // The angles lie 9 degrees inside either line, and the ball starts in fair ground, so the
        // launch itself must push it foul. Odd tries go to the first base side and even ones to
        // the third base side; the flag changes after a hundred.
        Target_LaunchBall(iTry % 2 ? 9.0f : 81.0f, RESULT_FOUL, iTry < 100 ? 0.0f : 1.0f);
        // A foul ball has crossed one of the two axes, so the smaller coordinate is negative.
        ASSERT_LT(std::min(g_ball.launch.vLanding.x, g_ball.launch.vLanding.z), 0.0f) << "try " << iTry;
    }
}

// The straight line to the target has a heading of about 7 degrees. Leaving at more than 14 means
// the ball bends back on its way, and it must still come down within a foot of the landing point
// worked out at the start, with the wind included.
TEST(BallFlight, AHookInTheWindComesDownWhereItWasAimed)
{
    LiveBall field;
    field.ClearField();
    g_stadium.wind.vBallDrift = {5.0f, 0.0f, -2.0f};
    field.Drive({30.0f, 0.0f, 250.0f}, 4.0f);
    EXPECT_LT(MATH_Distance(g_ball.vLanding, {30.0f, 0.0f, 250.0f}), 0.5f);
    EXPECT_GT(MATH_Heading(g_ball.vVelocity), 14.0f);
    ASSERT_TRUE(field.StepWhile(BALL_IN_AIR));
    EXPECT_LT(MATH_GroundDistance(g_ball.vPosition, g_ball.vLanding), 1.0f);
}

TEST(Launch, AHomeRunLeavesTheParkWhicheverWayTheWindBlows)
{
    // The strongest wind on the ball, 8 ft a second, blowing in from centre, down each line and out.
    constexpr float GALE = 8.0f;
    const struct {
        const char* pszWind;
        Vector3 vDrift;
    } winds[] = {{"calm", {}},
                 {"in from centre", MATH_HeadingVector(45.0f) * -GALE},
                 {"in from left", {-GALE, 0.0f, 0.0f}},
                 {"in from right", {0.0f, 0.0f, -GALE}},
                 {"out to centre", MATH_HeadingVector(45.0f) * GALE}};
    LiveBall field;
    field.ClearField();
    Actor_Get(BATTER).pPlayer->batting = {.afAverage = {0.25f, 0.25f}, .afSlugging = {0.5f, 0.5f}};
    for (const auto& [pszWind, vDrift] : winds) {
        g_stadium.wind.vBallDrift = vDrift;
        for (float fAngle = 3.0f; fAngle < 90.0f; fAngle += 3.0f) {
            for (const float fQuality : {-1.0f, 0.0f}) {
                SCOPED_TRACE(testing::Message() << pszWind << ", at " << fAngle << ", hit " << fQuality);
                // The reset comes first, since the position, holder and hit set below are what the
                // bat contact then works from. One field serves all the winds and angles, so
                // nothing may be left over from the last ball.
                Ball_ResetForPitch();
                g_ball.vPosition = g_ball.vLastPosition = {0.0f, 3.0f, 0.0f};
                g_ball.iHolder = ACTOR_NONE;
                g_pitch.hit = {.iResult = RESULT_HOME_RUN, .fAngle = fAngle, .fFlag = fQuality};
                BallBatColAct();
                ASSERT_TRUE(field.StepWhile(BALL_IN_AIR));
                ASSERT_EQ(g_ball.iPhase, BALL_DEAD);
                ASSERT_EQ(g_ball.iDeadKind, DEAD_HOME_RUN);
            }
        }
    }
}

TEST(DeadBall, TheParkCelebratesOnlyItsOwnClubsHomeRunsAndKauffmansFountainsPlayForThem)
{
    const struct {
        int iSideAtBat;
        int iStadium;
        // The order counts as well: the fountains follow the home run show. An empty list means
        // that no show may start at all.
        std::vector<int> shows;
    } cases[] = {
        {SIDE_HOME, STADIUM_SHEA, {PARK_SHOW_HOME_RUN}},
        {SIDE_HOME, STADIUM_KAUFFMAN, {PARK_SHOW_HOME_RUN, PARK_SHOW_FOUNTAINS}},
        {SIDE_VISITORS, STADIUM_KAUFFMAN, {}},
    };
    Moments_Listen(NoteParkShow);
    for (const auto& [iSideAtBat, iStadium, shows] : cases) {
        LiveBall field;
        g_pGame->iSideAtBat = iSideAtBat;
        g_stadium.iStadium = iStadium;
        std::vector<int> started;
        // Set only after the field is built, so moments from setting up are not counted, and
        // cleared again before the list goes out of scope.
        pParkShows = &started;
        Ball_HomeRun(false);
        pParkShows = nullptr;
        EXPECT_EQ(started, shows) << "side at bat " << iSideAtBat << ", park " << iStadium;
    }
}

// It travels about 87 ft in half a second and stays too low for a normal catching point, so the
// play point has to fall back to the landing spot.
TEST(BallFlight, ALinerThatNeverReachesGloveHeightIsPlayedWhereItLands)
{
    LiveBall field;
    field.Drive({85.0f, 0.0f, 20.0f}, 0.5f);
    EXPECT_LT(MATH_Distance(g_fielders.vPlayPoint, {85.0f, 0.0f, 20.0f}), 0.5f);
}

TEST(BallFlight, TheWallsAndLinesDecideThePlay)
{
    // fBeyondFence is where the ball would come down if no wall stood in the way. The ball aimed 6
    // ft beyond the fence is still low enough there to strike it and stay in play. Its iDeadKind
    // is only a filler, as the kind is compared for dead balls alone.
    const struct {
        const char* pszName;
        float fHeading, fBeyondFence, fSeconds;
        BallPhase iPhase;
        BallDeadKind iDeadKind;
    } cases[] = {
        {"over the fence", 45.0f, 40.0f, 5.0f, BALL_DEAD, DEAD_HOME_RUN},
        {"into the foul seats", 110.0f, 40.0f, 5.0f, BALL_DEAD, DEAD_FOUL_BALL},
        {"on the foul grass", 100.0f, -40.0f, 3.0f, BALL_DEAD, DEAD_FOUL_BALL},
        {"off the wall", 45.0f, 6.0f, 3.0f, BALL_ON_GROUND, DEAD_FOUL_BALL},
        {"one hop over", 45.0f, -45.0f, 5.0f, BALL_DEAD, DEAD_GROUND_RULE_DOUBLE},
    };
    for (const auto& hit : cases) {
        SCOPED_TRACE(hit.pszName);
        LiveBall field;
        field.ClearField();
        // The bounce is fixed so that the ball landing 45 ft short hops over the fence whatever
        // the park's own turf does.
        g_ball.outfield.fBounce = 0.7f;
        field.Drive(BeyondFence(hit.fHeading, hit.fBeyondFence), hit.fSeconds);
        // A ball that has stopped moving along the ground is done, dead or not, so one condition
        // serves all the rows.
        ASSERT_TRUE(field.StepUntil([] { return MATH_GroundLength(g_ball.vVelocity) == 0.0f; }));
        EXPECT_EQ(g_ball.iPhase, hit.iPhase);
        if (hit.iPhase == BALL_DEAD) {
            EXPECT_EQ(g_ball.iDeadKind, hit.iDeadKind);
        } else {
            EXPECT_TRUE(g_ball.bHitWall);
            EXPECT_TRUE(Stadium_IsInsideWalls(g_ball.vPosition.x, 0.0f, g_ball.vPosition.z));
        }
    }
}

// The two forecasts must undo each other, and the real ball must then cover the same ground. For
// the rolling ball, the first step covers 48.05 x 0.04, or 1.92 ft, and the loss is taken after
// each step; 25 shrinking steps add up to 33.71 ft.
TEST(BallFlight, TheFieldersForecastOfAGrounderIsWhatItThenDoes)
{
    LiveBall field;
    field.ClearField();
    // A slow chopper.
    field.Drive({6.0f, 0.0f, 20.0f}, 1.1f);
    const Vector3 vFrom = g_ball.vPosition;
    const float fSpeed = MATH_GroundLength(g_ball.vVelocity);
    const float fFeet = Ball_GroundTravelDistance(2.0f, fSpeed, g_ball.vVelocity.y, vFrom.y);
    EXPECT_NEAR(Ball_GroundTravelTime(fFeet, fSpeed, g_ball.vVelocity.y, vFrom.y), 2.0f, 0.01f);

    // 1.98 s falls between 49 steps, 1.96 s, and 50 steps, 2.00 s. Rounding in the clock therefore
    // cannot move the stop away from the fiftieth step.
    const float fEnd = g_time.fNow + 1.98f;
    field.StepUntil([fEnd] { return g_time.fNow > fEnd; });
    EXPECT_NEAR(MATH_GroundDistance(g_ball.vPosition, vFrom), fFeet, 1.0f);

    // Rolling on grass, 50 ft a second skids to 48.05 and then loses 3.12% in each of a second's 25 steps.
    EXPECT_NEAR(Ball_GroundTravelDistance(1.0f, 50.0f, 0.0f, g_ball.fRadius), 33.71f, 0.05f);
    // With no speed the time is still finite, 10 ft at 4 ft a second. The distance for a ball at 3
    // ft a second is 0, so the two functions do not undo each other for very slow balls.
    EXPECT_FLOAT_EQ(Ball_GroundTravelTime(10.0f, 0.0f, 0.0f, g_ball.fRadius), 2.5f);
    EXPECT_EQ(Ball_GroundTravelDistance(5.0f, 3.0f, 0.0f, g_ball.fRadius), 0.0f);
}

TEST(InfieldFly, NeedsAForceAtThirdAndRetiresTheBatterOnce)
{
    const struct {
        const char* pszBases;
        int iOuts;
        bool bCalled;
    } cases[] = {{"12-", 0, true}, {"123", 1, true}, {"12-", 2, false}, {"1-3", 0, false}};
    for (const auto& [pszBases, iOuts, bCalled] : cases) {
        SCOPED_TRACE(pszBases);
        LiveBall field(pszBases, iOuts);
        g_fielders.iPlayState = FIELDER_PLAY_FLY;
        field.Drive(Actor_Get(SHORTSTOP).vPosition, 4.0f);
        ASSERT_TRUE(field.StepWhile(BALL_IN_AIR));
        EXPECT_EQ(g_ball.bInfieldFly, bCalled);
        EXPECT_EQ(g_ball.iHolder, SHORTSTOP);
        // The catch must not add a second out to the one already made by the call, so the total
        // rises by one in all four cases, and one fly out is told.
        EXPECT_EQ(g_pGame->iOuts, iOuts + 1);
        EXPECT_EQ(field.CountEvents(EVENT_FLY_OUT), 1);
    }
}

TEST(InfieldFly, ADroppedOneIsToldAsTheBattersOutAndNotAsAGroundBall)
{
    // Out before anybody touches it: when it falls untouched and is picked up, the play-by-play still has the batter's
    // out, and no grounder of his.
    LiveBall field("12-", 0);
    g_fielders.iPlayState = FIELDER_PLAY_FLY;
    field.Drive(Actor_Get(SHORTSTOP).vPosition, 4.0f);
    // The call comes while the ball is still in the air, and the out is made with it. The
    // infielders are moved only afterwards, so the call is judged with them in their places.
    ASSERT_TRUE(field.StepUntil([] { return g_ball.bInfieldFly; }));
    // The infielders lose it in the sun and find it when it has come down.
    for (int iFielder = PITCHER; iFielder <= SHORTSTOP; ++iFielder) {
        // Halving the position brings a man halfway in toward home, too far away to reach the ball
        // before it lands.
        Actor_Get(iFielder).vPosition = Actor_Get(iFielder).vBodyPosition = Actor_Get(iFielder).vPosition * 0.5f;
    }
    ASSERT_TRUE(field.StepWhile(BALL_IN_AIR));
    // The shortstop is set down on the ball itself once it has landed, so that somebody picks it
    // up. That is the moment when a ground ball would otherwise be told.
    Actor_Get(SHORTSTOP).vPosition = Actor_Get(SHORTSTOP).vBodyPosition = g_ball.vPosition;
    ASSERT_TRUE(field.StepUntil([] { return g_ball.iHolder != ACTOR_NONE; }));
    EXPECT_EQ(g_pGame->iOuts, 1);
    EXPECT_EQ(field.CountEvents(EVENT_FLY_OUT), 1);
    EXPECT_EQ(field.CountEvents(EVENT_GROUND_BALL), 0);
}
