/*
 * Checks a pitch from release to the call: its path and location, where a swing meets it, and how
 * it goes into the count, the outs and the runners' moves. The path tests evaluate the curve
 * directly, while the PitchEnd tests release a pitch and step the ball until it leaves BALL_PITCH,
 * which is when the result has been written to the game, event log and next state. Count, errors
 * and tuning go in before the release; the swing and the runners' moves go in after it but before
 * the stepping.
 */
#include "field/ball/LiveBall.h"

#include <vector>

// The break must bend the path only on the way, for any pitch type, without moving the end point
// or the arrival.
TEST(PitchFlight, EveryPitchCrossesThePlateAtItsTargetOnTime)
{
    LiveBall field;
    for (int iType = PITCH_FASTBALL; iType <= PITCH_SCREWBALL; ++iType) {
        field.Release(0.5f, 2.5f, iType);
        const float fFlight = g_ball.fPlateTime - g_ball.fReleaseTime;
        // The release is 55 ft out and 5.5 ft up and the target 2.5 ft up, a line of about 55.08
        // ft, which takes 0.441 seconds at 125 ft a second.
        EXPECT_NEAR(fFlight, 0.441f, 0.002f) << "pitch type " << iType;
        // Across the plate is square to the line from home to second, so half a foot splits into
        // 0.5 * 0.707 = 0.354 along x and the same against z. Positive is toward third.
        EXPECT_LT(MATH_Distance(Ball_EvalPitchPath(fFlight), {0.354f, 2.5f, -0.354f}), 0.02f) << "pitch type " << iType;
    }
}

TEST(PitchFlight, AHangingSliderKeepsOnlyItsShapeAndALeftHandersIsItsMirror)
{
    LiveBall field;
    g_pitch.plan = {.iType = PITCH_SLIDER, .fMovement = 9.0f, .fHang = 1.0f};
    for (const auto& [iThrows, fSide] : {std::pair{HAND_RIGHT, 2.053f}, {HAND_LEFT, -2.053f}}) {
        Actor_Get(PITCHER).pPlayer->iThrows = iThrows;
        // The path is set up afresh for each hand before the movement is applied, so the second
        // pass doesn't build on the first one's control points.
        Ball_InitPitchPath();
        Ball_ApplyPitchMovement();
        // (1.85, 1.33) turned by an overhand arm's 10 degrees, and lifted 2.67 ft.
        EXPECT_NEAR(g_ball.path.aControls[1].fSide, fSide, 0.002f);
        // The turn gives 1.33 * cos 10 - 1.85 * sin 10 = 0.99, and the lift makes it 3.66. Only
        // the side changes sign for a left-hander; the height is the same for both.
        EXPECT_NEAR(g_ball.path.aControls[1].fVertical, 3.659f, 0.002f);
    }
}

// The two edge flags are independent. At 0.75 across and 1.65 up the pitch is just off the side
// yet barely above the zone's bottom at 1.6, so both are set, while a pitch at 1.0 is too far
// below to count as just off.
TEST(PitchFlight, LocationsFallIntoColumnsRowsAndEdges)
{
    const struct {
        float fX, fY;
        PitchLocation expected;
    } cases[] = {
        {0.0f, 2.6f, {COLUMN_MIDDLE, ROW_MIDDLE, false, false}},
        {0.5f, 3.3f, {COLUMN_THIRD_SIDE, ROW_HIGH, false, false}},
        {-0.68f, 2.0f, {COLUMN_FIRST_SIDE, ROW_LOW, false, true}},
        {0.75f, 1.65f, {COLUMN_OFF_THIRD_SIDE, ROW_LOW, true, true}},
        {-1.0f, 3.65f, {COLUMN_OFF_FIRST_SIDE, ROW_ABOVE, true, false}},
        {0.0f, 1.0f, {COLUMN_MIDDLE, ROW_BELOW, false, false}},
    };
    for (const auto& [fX, fY, expected] : cases) {
        // Replaces the whole record, so nothing from the previous row carries over.
        g_pitch = {.plan = {.fTargetX = fX, .fTargetY = fY}, .fZoneBottom = 1.6f};
        const PitchLocation found = Ball_ClassifyPitchLocation();
        EXPECT_EQ(std::tie(found.iColumn, found.iRow, found.bJustOff, found.bJustOn),
                  std::tie(expected.iColumn, expected.iRow, expected.bJustOff, expected.bJustOn))
            << fX << ", " << fY;
    }
}

TEST(BatContact, TimingDecidesTheSwingFromEitherSide)
{
    // A left-handed batter is the mirror image: angles change sign, while the time and the
    // distance along the bat stay the same. Multiplying by the sign lets one set of expectations
    // serve both.
    for (const float fSign : {1.0f, -1.0f}) {
        LiveBall field;
        g_batter.bBatsLeft = fSign < 0.0f;
        field.Release(0.0f, 2.5f);
        // Changes only the start of the swing, so one released pitch can be swung at again and
        // again with different leads.
        const auto swing = [](float fSecondsBeforePlate) {
            g_batter.swing.fStartTime = g_ball.fPlateTime - fSecondsBeforePlate;
            return BallBatContact();
        };

        // The bat is square to the pitch a sixth of a second in, and its pivot is 3 ft from the plate.
        const BatContact square = swing(0.16667f);
        EXPECT_NEAR(square.fTime, g_ball.fPlateTime, 0.003f);
        EXPECT_NEAR(square.fHitAngle, 0.0f, 4.0f);
        EXPECT_NEAR(square.fAlong, 3.0f, 0.1f);
        EXPECT_LT(swing(0.2f).fHitAngle * fSign, -10.0f);

        // Any lead inside the sweep meets the pitch where the bat crosses its line, 3 ft out from the pivot: ahead of
        // the plate when early, behind it when late, and earlier the sooner he started.
        float fLastAngle = 90.0f;
        // The leads must stay in rising order, since each angle is compared with the one before;
        // starting from 90 lets the first one pass.
        for (const float fLead : {0.13f, 0.15f, 0.16f, 0.17f, 0.175f, 0.18f, 0.185f, 0.19f, 0.21f}) {
            SCOPED_TRACE(testing::Message() << "lead " << fLead << ", side " << fSign);
            const BatContact contact = swing(fLead);
            const float fAngle = contact.fHitAngle * fSign;
            // Where the bat points as the pitch reaches the plate: it starts to turn 0.1 seconds
            // in, at 90 degrees, and sweeps 1350 degrees a second. A lead of 0.13 gives 49.5, and
            // 0.21 gives -58.5.
            const float fAngleAtPlate = 90.0f - 1350.0f * (fLead - 0.1f);
            EXPECT_LT(fAngle, fLastAngle);
            // Contact lies between square and that angle. An early bat meets the ball sooner,
            // before it has turned so far, and a late one meets it behind the plate, after turning
            // further toward square.
            EXPECT_LE(std::min(fAngleAtPlate, 0.0f), fAngle);
            EXPECT_LE(fAngle, std::max(fAngleAtPlate, 0.0f));
            const float fRadians = fAngle * RADIANS_PER_DEGREE;
            EXPECT_NEAR(contact.fAlong, 3.0f / std::cos(fRadians), 0.15f);
            // The meeting point is 3 * tan(angle) ft from the plate along the pitch, divided by
            // its speed. At -45 degrees that is 3 ft ahead, or 0.024 seconds early.
            EXPECT_NEAR(contact.fTime, g_ball.fPlateTime + 3.0f * std::tan(fRadians) / 125.0f, 0.003f);
            fLastAngle = fAngle;
        }

        // Outside the sweep there is no contact. At 0.3 the bat has already gone all the way
        // round, so the angle stops at -90; at 0.05 it hasn't begun to turn, and at -0.3 he starts
        // after the ball has passed, so both stay at 90.
        for (const auto& [fLead, fAngle] : {std::pair{0.3f, -90.0f}, {0.05f, 90.0f}, {-0.3f, 90.0f}}) {
            const BatContact miss = swing(fLead);
            EXPECT_EQ(miss.fAlong, BAT_MISS_FT) << "lead " << fLead << ", side " << fSign;
            EXPECT_EQ(miss.fHitAngle, fAngle * fSign);
        }
    }
}

// The strike count is left at 3 after a strikeout, with the out added, and a hit batter changes
// neither balls nor strikes. Each row leads on to ATBAT_TAKE_BASE.
TEST(PitchEnd, TheCallGoesIntoTheCount)
{
    const struct {
        const char* pszName;
        float fAcross;
        bool bSwings;
        int iStrikesBefore, iBalls, iStrikes, iOuts, iEvent;
    } cases[] = {
        {"taken outside", -1.5f, false, 0, 1, 0, 0, EVENT_BALL},
        {"taken down the middle", 0.0f, false, 0, 0, 1, 0, EVENT_CALLED_STRIKE},
        {"chased", -1.5f, true, 1, 0, 2, 0, EVENT_SWINGING_STRIKE},
        {"strike three", 0.0f, false, 2, 0, 3, 1, EVENT_CALLED_STRIKE},
        {"hits the batter", 2.3f, false, 2, 0, 2, 0, EVENT_HIT_BY_PITCH},
    };
    for (const auto& pitch : cases) {
        SCOPED_TRACE(pitch.pszName);
        LiveBall field;
        g_pGame->iStrikes = pitch.iStrikesBefore;
        field.Release(pitch.fAcross, 2.5f);
        g_batter.swing.bSwung = pitch.bSwings;
        ASSERT_TRUE(field.StepWhile(BALL_PITCH));
        EXPECT_EQ(g_pGame->iBalls, pitch.iBalls);
        EXPECT_EQ(g_pGame->iStrikes, pitch.iStrikes);
        EXPECT_EQ(g_pGame->iOuts, pitch.iOuts);
        EXPECT_EQ(field.CountEvents(pitch.iEvent), 1);
        EXPECT_EQ(g_pGame->state.iNextState, ATBAT_TAKE_BASE);
    }
}

TEST(PitchEnd, ALateSwingAtABallHoldsUpTheCall)
{
    for (const bool bHeldBack : {true, false}) {
        LiveBall field;
        field.Release(-1.5f, 2.5f);
        // Starting just as the ball arrives, he hasn't committed yet, so whether this is a ball or
        // a strike depends on what he does next.
        g_batter.swing = {.fStartTime = g_ball.fPlateTime, .bStarted = true};
        ASSERT_TRUE(field.StepUntil([] { return g_ball.bCallDeferred; }));
        EXPECT_EQ(g_pGame->iBalls + g_pGame->iStrikes, 0);
        g_batter.swing.bChecked = bHeldBack;
        ASSERT_TRUE(field.StepWhile(BALL_PITCH));
        // The same pitch outside the zone is a ball if he held back and a strike if he went
        // through with it.
        EXPECT_EQ(bHeldBack ? g_pGame->iBalls : g_pGame->iStrikes, 1);
    }
}

// A walk normally ends the play at once. It goes on only if a man the walk leaves in place is
// trying for another base: with men on first and third, second is open, so the man on third isn't
// forced and his break for home keeps the ball live.
TEST(PitchEnd, BallFourStaysLiveOnlyForARunnerOnTheMoveWhomItDoesNotForce)
{
    // Each runner's feet off the base he held, toward the next, as ball four comes, and the base he is making for.
    struct Move {
        int iRunner;
        float fOffFt;
        int iTarget;
    };
    const struct {
        const char* pszCase;
        const char* pszBases;
        std::vector<Move> moves;
        bool bLive;
    } cases[] = {
        {"the forced man on first steals", "1--", {{RUNNER_FROM_FIRST, 0.0f, BASE_SECOND}}, false},
        {"the man on second steals third", "-2-", {{RUNNER_FROM_SECOND, 0.0f, BASE_THIRD}}, true},
        {"the man on first goes and the one on third gets back from his lead",
         "1-3",
         {{RUNNER_FROM_FIRST, 0.0f, BASE_SECOND}, {RUNNER_FROM_THIRD, 12.0f, BASE_THIRD}},
         false},
        {"the man on first goes and the one on third breaks for home",
         "1-3",
         {{RUNNER_FROM_FIRST, 0.0f, BASE_SECOND}, {RUNNER_FROM_THIRD, 12.0f, BASE_HOME}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        LiveBall field(c.pszBases);
        g_pGame->iBalls = 3;
        field.Release(-1.5f, 2.5f);
        for (const auto& [iRunner, fOffFt, iTarget] : c.moves) {
            const int iBase = Runner_Get(iRunner).iBase;
            ActorRecord& runner = Actor_Get(BATTER + iRunner);
            // A share of the way to the next base. The 12 ft lead matters for the man on third who
            // goes back: he is off his base, yet isn't trying to advance.
            runner.vPosition = runner.vBodyPosition =
                BaseTable[iBase] + (BaseTable[iBase + 1] - BaseTable[iBase]) * (fOffFt / BASE_PATH_FT);
            Runner_SetAction(iRunner, RUNNER_ADVANCE, iTarget);
        }
        ASSERT_TRUE(field.StepWhile(BALL_PITCH));
        EXPECT_EQ(g_pGame->state.iNextState, c.bLive ? ATBAT_POST_PITCH : ATBAT_TAKE_BASE);
        // The walk is in the log at this point only when the ball stays live; otherwise the game
        // moves to ATBAT_TAKE_BASE with no such event yet.
        EXPECT_EQ(field.CountEvents(EVENT_WALK), c.bLive ? 1 : 0);
        // The last move listed is the one that decides the case, so no row may leave its moves
        // empty.
        const Move& last = c.moves.back();
        EXPECT_EQ(Runner_Get(RUNNER_FROM_FIRST).bStealing, false) << "a base that the walk gives is not stolen";
        EXPECT_EQ(Runner_Get(last.iRunner).bStealing, last.iTarget > Runner_Get(last.iRunner).iBase && c.bLive);
    }
}

// With first occupied and fewer than two out the batter is out even though the ball got away. With
// two out he may run whoever is on first, and the out count stays at 2.
TEST(PitchEnd, AWildThirdStrikeFreesTheBatterOnlyWithFirstOpenOrTwoOut)
{
    const struct {
        const char* pszBases;
        int iOutsBefore, iOuts;
        bool bBatterRuns;
    } cases[] = {{"---", 0, 0, true}, {"1--", 0, 1, false}, {"1--", 2, 2, true}, {"12-", 1, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszBases) + ", " + std::to_string(c.iOutsBefore) + " out");
        LiveBall field(c.pszBases, c.iOutsBefore);
        g_pGame->settings.bErrors = 1;
        // A chance above 1, so that the pitch gets away every time instead of by luck.
        g_aTuning[SIDE_HOME].fWildPitchPct = 1.1f;
        g_pGame->iStrikes = 2;
        field.Release(0.0f, 0.1f);
        g_batter.swing.bSwung = true;
        ASSERT_TRUE(field.StepWhile(BALL_PITCH));
        EXPECT_EQ(g_ball.iPhase, BALL_ON_GROUND);
        // The field lies toward positive x and z, so a negative sum means the ball is rolling back
        // behind the plate.
        EXPECT_LT(g_ball.vVelocity.x + g_ball.vVelocity.z, 0.0f);
        EXPECT_EQ(g_pGame->iOuts, c.iOuts);
        EXPECT_EQ(Runner_Get(BATTER_RUNNER).bActive, c.bBatterRuns);
        // The kind of loose pitch is kept with the ball in every row, even when the batter is
        // already out, because other runners may still move up on it.
        EXPECT_EQ(g_ball.iLoosePitchEvent, EVENT_WILD_PITCH);
        EXPECT_EQ(field.CountEvents(EVENT_DROPPED_THIRD_STRIKE), c.bBatterRuns ? 1 : 0);
    }
}

// The scorer charges a wild pitch or passed ball only when a runner, the batter among them, moves up on it.
TEST(PitchEnd, ALoosePitchIsChargedOnceSomebodyMovesUpOnIt)
{
    const struct {
        const char* pszCase;
        int iRunner, iBase; ///< Who gains a base, and which; iRunner -1 when nobody does.
        int iOutsBefore;
        int nCharged;
    } cases[] = {
        {"thrown out at first, nobody moves", -1, 0, 0, 0},
        {"the batter reaches first", BATTER_RUNNER, BASE_FIRST, 0, 1},
        {"the man on second takes third", RUNNER_FROM_SECOND, BASE_THIRD, 0, 1},
        {"a base taken after the third out", BATTER_RUNNER, BASE_FIRST, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        LiveBall field("-2-");
        g_pGame->settings.bErrors = 1;
        // Both chances are raised, because this pitch is a good one down the middle: when the
        // catcher lets it by, the result is a passed ball and not a wild pitch.
        g_aTuning[SIDE_HOME].fWildPitchPct = g_aTuning[SIDE_HOME].fDroppedThirdStrikeBonusPct = 1.1f;
        g_pGame->iStrikes = 2;
        field.Release(0.0f, 2.5f);
        g_batter.swing.bSwung = true;
        ASSERT_TRUE(field.StepWhile(BALL_PITCH));
        ASSERT_TRUE(Runner_Get(BATTER_RUNNER).bActive);
        EXPECT_EQ(field.CountEvents(EVENT_PASSED_BALL), 0) << "charged before anybody moved";
        // Set only after the pitch is over. Three outs beforehand would change the strikeout
        // itself, while here they matter only to whether a later advance is charged.
        g_pGame->iOuts = c.iOutsBefore;
        if (c.iRunner >= 0) {
            Runner_ReachBase(BATTER + c.iRunner, c.iBase);
            // A second base gained on the same pitch must not bring a second charge, so the count
            // stays at 1.
            Runner_ReachBase(BATTER + c.iRunner, c.iBase + 1);
        }
        EXPECT_EQ(field.CountEvents(EVENT_PASSED_BALL), c.nCharged);
        EXPECT_EQ(field.CountEvents(EVENT_WILD_PITCH), 0);
    }
}

// Ball four moves up the batter and the men he forces; a pitch in the dirt that gets away then matters only to a man
// the walk leaves where he is, and is charged only once one of them moves up on it.
TEST(PitchEnd, BallFourGetsAwayOnlyToTheManTheWalkDoesNotForce)
{
    // With men on first and second, or on first alone, the walk pushes everybody along and the
    // loose ball gains nobody anything. A man on second alone, or on third with second open, is
    // left where he is and can use it.
    const struct {
        const char* pszBases;
        int iFreeRunner; ///< -1 when the walk forces everybody on.
    } cases[] = {{"1--", -1}, {"12-", -1}, {"-2-", RUNNER_FROM_SECOND}, {"1-3", RUNNER_FROM_THIRD}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszBases);
        LiveBall field(c.pszBases);
        g_pGame->settings.bErrors = 1;
        g_aTuning[SIDE_HOME].fWildPitchPct = 1.1f;
        g_pGame->iBalls = 3;
        field.Release(0.0f, 0.1f);
        ASSERT_TRUE(field.StepWhile(BALL_PITCH));
        const bool bMatters = c.iFreeRunner >= 0;
        // Zero means no loose pitch is remembered, although the ball was just as wild in every
        // row.
        EXPECT_EQ(g_ball.iLoosePitchEvent, bMatters ? EVENT_WILD_PITCH : 0);
        if (!bMatters) {
            continue;
        }
        EXPECT_EQ(field.CountEvents(EVENT_WALK), 1);
        Runner_ReachBase(BATTER, BASE_FIRST);
        // Among the rows that get this far, only the one with men on first and third has a runner
        // here for the walk to push to second.
        if (Runner_Get(RUNNER_FROM_FIRST).bActive) {
            Runner_ReachBase(BATTER + RUNNER_FROM_FIRST, BASE_SECOND);
        }
        EXPECT_EQ(field.CountEvents(EVENT_WILD_PITCH), 0) << "charged for the bases the walk gave";
        // One base past the one he held, which the walk didn't give him, so this is the advance
        // that brings the charge.
        Runner_ReachBase(BATTER + c.iFreeRunner, Runner_Get(c.iFreeRunner).iBase + 1);
        EXPECT_EQ(field.CountEvents(EVENT_WILD_PITCH), 1);
    }
}
