/*
 * Checks how an order to a fielder takes hold: how long he waits, when it is refused, and how it
 * is called off. The tests give orders directly, then read the assignment or let time run and look
 * at the man himself.
 */
#include "Ballgame.h"

// A shortstop waits 600 ms at a rating of 10 and 900 at 0. Once 0.6 s have gone he starts at once,
// without the 300 ms that subtraction would leave.
TEST(FielderOrders, SlowReactionsDelayTheFirstStep)
{
    const struct {
        int iFielder;
        float fRating, fElapsed;
        int iDelayMs;
    } cases[] = {{SHORTSTOP, 10, 0, 600}, {SHORTSTOP, 0, 0, 900}, {SHORTSTOP, 0, 0.6f, 0}, {CATCHER, 6, 0.3f, 1200}};
    for (const auto& c : cases) {
        const Ballgame game("---");
        Actor_Get(c.iFielder).pPlayer->fReaction = c.fRating;
        g_fielders.fElapsed = c.fElapsed;
        Fielder_OrderToPoint(c.iFielder, 90, 90, ASSIGN_SUPPORT);
        EXPECT_EQ(Actor_Get(c.iFielder).iStartDelayMs, c.iDelayMs) << "case " << &c - cases;
    }
}

// The support order changes only the kind of his assignment: he keeps the chase's point, and the
// order to cover a base is then refused outright.
TEST(FielderOrders, BusyFielderCanOnlyBeReleasedFromTheChase)
{
    Ballgame game("---");
    Fielder_OrderToPoint(SHORTSTOP, 100, 60, ASSIGN_CHASE);
    g_fielders.afBusyUntil[SHORTSTOP] = g_time.fNow + 1.0f;
    Fielder_OrderToPoint(SHORTSTOP, 90, 90, ASSIGN_SUPPORT);
    Fielder_OrderToPoint(SHORTSTOP, 90, 90, ASSIGN_COVER_BASE);
    EXPECT_EQ(g_fielders.aAssignments[SHORTSTOP].iKind, ASSIGN_SUPPORT);
    EXPECT_EQ(g_fielders.aAssignments[SHORTSTOP].vPoint, (Vector3{100, 0, 60}));
}

TEST(FielderOrders, HoldCallsOffARunThatHasNotBegun)
{
    Ballgame game("---");
    const Vector3 vSpot = Actor_Get(SHORTSTOP).vBodyPosition;
    Fielder_OrderToPoint(SHORTSTOP, 90, 90, ASSIGN_COVER_BASE);
    Fielder_OrderToPoint(SHORTSTOP, vSpot.x, vSpot.z, ASSIGN_NONE);
    Actor_SetTask(SHORTSTOP, TASK_FIELDER_READY);
    // Two seconds outlast the 600 ms delay of a shortstop rated 10, so a run still pending would
    // show.
    game.Run(2.0f);
    EXPECT_EQ(Actor_Get(SHORTSTOP).vPosition, vSpot);
}

TEST(FielderOrders, DiverGetsUpEvenAfterTheThirdOut)
{
    for (const int iDive : {TASK_DIVE, TASK_SIDE_DIVE_A, TASK_SIDE_DIVE_B}) {
        Ballgame game("1--", 3);
        g_pGame->state.iState = ATBAT_POST_PITCH;
        Actor_SetTask(CENTER_FIELDER, iDive);
        game.Step();
        // He must be seen busy first, or the wait below could pass without a dive.
        ASSERT_FALSE(Fielder_IsFree(CENTER_FIELDER));
        EXPECT_TRUE(game.StepUntil([] { return Fielder_IsFree(CENTER_FIELDER); })) << "task " << iDive;
    }
}

// Distances run from the mound, not the plate. Half of 300 is 150, but for 160 he stands at 90
// rather than 80.
TEST(FielderOrders, RelayManGoesHalfwayOutForADeepBall)
{
    const struct {
        float fFromMound, fRelayFromMound;
    } cases[] = {{300.0f, 150.0f}, {160.0f, 90.0f}};
    for (const auto& c : cases) {
        const Ballgame game("---");
        const Vector3 vOut = MATH_HeadingVector(70.0f);
        g_fielders.iChaser = LEFT_FIELDER;
        g_fielders.aAssignments[LEFT_FIELDER] = {ASSIGN_CHASE, MOUND_CENTER + vOut * c.fFromMound};
        Fielder_SendCutoffMan(SHORTSTOP);
        const FielderAssignment& relay = g_fielders.aAssignments[SHORTSTOP];
        EXPECT_EQ(relay.iKind, ASSIGN_RELAY);
        EXPECT_NEAR(MATH_Distance(relay.vPoint, MOUND_CENTER + vOut * c.fRelayFromMound), 0.0f, 0.01f);
    }
}
