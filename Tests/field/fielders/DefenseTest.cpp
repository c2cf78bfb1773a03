/*
 * Checks where the defense stands, who charges a bunt, when a pitch gets away and what a player
 * loses out of position. Most tests build a Ballgame, whose constructor puts the shared globals
 * into a known state, then overwrite some of them, call the defense and read the result back from
 * the actors or the ball. Settings must go in after the Ballgame is built, since its constructor
 * resets the ball, the spots and the error setting. The last test plays whole computer games
 * instead.
 */
#include "Ballgame.h"
#include "field/park/ParkWalls.h"
#include "game/Batter.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/Pitcher.h"

namespace {

// Starts from ALIGN_DEFAULT, so one call never builds on the last. The groups are cleared before
// the new bits go in, or a new value would mix with the default's bits in its group; with iGroups
// at 0 the bits are only added.
void Align(std::uint32_t iGroups, std::uint32_t iBits)
{
    Menu_SetAlignmentFlags((ALIGN_DEFAULT & ~iGroups) | iBits);
    Defense_ComputeOutfieldSpots();
    // Comes last because it moves the men to their spots, and the tests read their positions
    // straight afterwards.
    Defense_ResetForPitch();
}

} // namespace

TEST(Defense, AlignmentSetsAngleAndDepth)
{
    const Ballgame game("---");
    constexpr std::uint32_t INFIELD = ALIGN_IF_DEFENSE_MASK | ALIGN_IF_SHIFT_MASK;
    constexpr std::uint32_t GUARD_AND_SHIFT = ALIGN_IF_DEFENSE_GUARD_LINES | ALIGN_IF_SHIFT_FAR_LEFT;
    const struct {
        std::uint32_t iGroups, iBits;
        int iFielder;
        // Degrees from the first-base line toward third, and feet from the plate.
        float fAngle, fDistance;
    } cases[] = {
        {0, 0, SHORTSTOP, 56.97f, 134.5f},
        {0, 0, LEFT_FIELDER, 70.0f, 0.77f * Stadium_GetFenceDistance(70.0f)},
        {INFIELD, GUARD_AND_SHIFT, FIRST_BASEMAN, 2.08f, 98.34f},
        {INFIELD, GUARD_AND_SHIFT, THIRD_BASEMAN, 83.54f, 99.17f},
        {INFIELD, GUARD_AND_SHIFT, SECOND_BASEMAN, 37.03f, 134.5f},
        {INFIELD, ALIGN_IF_DEFENSE_DOUBLE_PLAY | ALIGN_IF_SHIFT_RIGHT, THIRD_BASEMAN, 78.54f, 99.17f},
        {ALIGN_IF_DEPTH_MASK, ALIGN_IF_DEPTH_SHALLOW, SECOND_BASEMAN, 33.03f, 105.5f},
        {ALIGN_OF_DEPTH_MASK | ALIGN_OF_SHIFT_MASK, ALIGN_OF_DEPTH_CLOSE_IN | ALIGN_OF_SHIFT_FAR_RIGHT, RIGHT_FIELDER,
         14.4f, 235.0f},
        {~0u, 0, FIRST_BASEMAN, 5.08f, 93.35f}, // A damaged word counts as normal.
    };
    for (const auto& c : cases) {
        Align(c.iGroups, c.iBits);
        const Vector3& vSpot = Actor_Get(c.iFielder).vPosition;
        EXPECT_NEAR(MATH_Heading(vSpot), c.fAngle, 0.01f) << "case " << &c - cases;
        EXPECT_NEAR(MATH_GroundLength(vSpot), c.fDistance, 0.01f) << "case " << &c - cases;
    }
}

TEST(Defense, FirstBasemanHoldsOnlyARunnerWhoIsThere)
{
    const Ballgame game("1--");
    Align(0, ALIGN_HOLD_RUNNER);
    const Vector3 vHolding = Actor_Get(FIRST_BASEMAN).vPosition;
    // At the bag, and a stride from the runner standing on it.
    EXPECT_LT(MATH_GroundDistance(vHolding, BaseTable[BASE_FIRST]), 2.5f);
    EXPECT_GE(MATH_GroundDistance(vHolding, BaseTable[BASE_FIRST]), 2.0f);

    // The hold flag stays set and only the runner goes, so the flag alone must not keep the first
    // baseman at the bag.
    g_pGame->apRunners[0] = nullptr;
    Defense_ResetForPitch();
    EXPECT_NEAR(MATH_GroundLength(Actor_Get(FIRST_BASEMAN).vPosition), 98.34f, 0.01f);
}

// He moves up only with men on first and second, fewer than two out, the infield not drawn in and
// no person aligning the side. Each false case breaks one of these: in "-23" nobody on first
// forces the man on second.
TEST(Defense, WithAForceAtThirdAndADoublePlayOnTheThirdBasemanPlaysNearHisBag)
{
    const struct {
        const char* pszBases;
        int iOuts;
        std::uint32_t iDepth;
        bool bNearBag;
        bool bPersonAligns = false;
    } cases[] = {
        {"12-", 0, ALIGN_IF_DEPTH_NORMAL, true},        {"123", 1, ALIGN_IF_DEPTH_BACK, true},
        {"12-", 2, ALIGN_IF_DEPTH_NORMAL, false},       {"1--", 0, ALIGN_IF_DEPTH_NORMAL, false},
        {"-23", 0, ALIGN_IF_DEPTH_NORMAL, false},       {"123", 0, ALIGN_IF_DEPTH_SHALLOW, false}, // In for the run.
        {"12-", 0, ALIGN_IF_DEPTH_NORMAL, false, true}, // Where the person who aligns the side put him.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszBases << ", " << c.iOuts << " out");
        const Ballgame game(c.pszBases, c.iOuts);
        // Set before Align, since the reset inside it places him and must already see who aligns
        // the side.
        if (c.bPersonAligns) {
            g_pGame->pFielding->iManagedBy = MANAGED_BY_HUMAN;
            g_pGame->pFielding->bAssistAlignment = 0;
        }
        Align(ALIGN_IF_DEFENSE_MASK | ALIGN_IF_DEPTH_MASK, ALIGN_IF_DEFENSE_DOUBLE_PLAY | c.iDepth);
        const float fFromBag = MATH_GroundDistance(Actor_Get(THIRD_BASEMAN).vPosition, BaseTable[BASE_THIRD]);
        // A stride or two off the bag, or his alignment's spot, three strides and more away.
        EXPECT_EQ(fFromBag < 12.0f, c.bNearBag) << fFromBag << " ft";
    }
}

TEST(Defense, WithBasesEmptyOnlyTheThirdBasemanChargesABunt)
{
    Ballgame game("---");
    Align(0, ALIGN_BUNT_DEFENSE);
    g_ball.iPhase = BALL_PITCH;
    // Step clears bEntered after its updates, so Defense_Update is called by hand while it is
    // still set. The run that follows gives the men time to arrive.
    g_pGame->state = {.iState = ATBAT_POST_PITCH, .bEntered = true};
    Defense_Update();
    game.Run(4.0f);
    EXPECT_EQ(Actor_Get(THIRD_BASEMAN).vPosition, (Vector3{32, 0, 7}));
    for (const int iFielder : {FIRST_BASEMAN, SECOND_BASEMAN, SHORTSTOP}) {
        EXPECT_EQ(Actor_Get(iFielder).vPosition, g_defense.avSpots[iFielder]);
    }
}

TEST(Defense, TheCornersChargeOnTheSignOrWhenTheySeeTheBatterSquareAround)
{
    const struct {
        bool bSign, bSquared, bCharge;
    } cases[] = {{false, false, false}, {false, true, true}, {true, false, true}};
    for (const auto& [bSign, bSquared, bCharge] : cases) {
        Ballgame game("1--");
        Align(0, bSign ? std::uint32_t{ALIGN_BUNT_DEFENSE} : 0u);
        // Written in each case, the false ones too: it is a global, and the squared batter of the
        // second case must not carry over into the third.
        g_batter.swing.bBunt = bSquared;
        g_ball.iPhase = BALL_PITCH;
        g_pGame->state = {.iState = ATBAT_POST_PITCH, .bEntered = true};
        Defense_Update();
        game.Run(4.0f);
        const Vector3 vFirst = bCharge ? Vector3{7, 0, 32} : g_defense.avSpots[FIRST_BASEMAN];
        const Vector3 vThird = bCharge ? Vector3{32, 0, 7} : g_defense.avSpots[THIRD_BASEMAN];
        EXPECT_EQ(Actor_Get(FIRST_BASEMAN).vPosition, vFirst) << "sign " << bSign << ", squared " << bSquared;
        EXPECT_EQ(Actor_Get(THIRD_BASEMAN).vPosition, vThird) << "sign " << bSign << ", squared " << bSquared;
    }
}

// With a man on first and one ball, a pitch at 0.1 ft is wild and one at 0.5 ft a passed ball. At
// 3.0 ft it gets away only on a third strike the batter may run on: with first occupied, not with
// nobody out, but with two out. Ball four with only first occupied counts as nothing, since the
// walk moves that man up anyway.
TEST(Defense, PitchGetsAwayOnlyWhenSomebodyCanRunOnIt)
{
    constexpr float DIRT = 0.1f, LOW = 0.5f, BELT = 3.0f;
    // On strike three the batter runs with first base open or two out; otherwise only the men on base can move up.
    const struct {
        const char* pszBases;
        // The count after this pitch: four balls is a walk, three strikes a strikeout.
        int iBalls, iStrikes, iOuts;
        float fHeight;
        BallErrorKind iExpected;
        bool bBatterRuns;
    } cases[] = {
        {"1--", 1, 0, 0, DIRT, BALL_ERROR_WILD_PITCH, false}, {"1--", 1, 0, 0, LOW, BALL_ERROR_PASSED_BALL, false},
        {"1--", 0, 1, 0, BELT, BALL_ERROR_NONE, false},       {"---", 1, 0, 0, DIRT, BALL_ERROR_NONE, false},
        {"1--", 4, 0, 0, DIRT, BALL_ERROR_NONE, false},       {"---", 0, 3, 0, BELT, BALL_ERROR_PASSED_BALL, true},
        {"1--", 0, 3, 0, DIRT, BALL_ERROR_WILD_PITCH, false}, {"1--", 0, 3, 0, BELT, BALL_ERROR_NONE, false},
        {"1--", 0, 3, 2, BELT, BALL_ERROR_PASSED_BALL, true}, {"12-", 0, 3, 2, DIRT, BALL_ERROR_WILD_PITCH, true},
    };
    for (const auto& c : cases) {
        const Ballgame game(c.pszBases);
        TuningRecord& tuning = g_aTuning[SIDE_HOME];
        // High enough to take chance out of it, so that the count, the bases, the outs and the
        // height decide.
        tuning.fWildPitchPct = tuning.fPassedBallPct = tuning.fDroppedThirdStrikeBonusPct = 2.0f;
        g_pGame->settings.bErrors = true;
        g_pGame->iBalls = c.iBalls;
        g_pGame->iStrikes = c.iStrikes;
        g_pGame->iOuts = c.iOuts;
        g_pitch.plan = {.fTargetY = c.fHeight};

        SCOPED_TRACE(&c - cases);
        const bool bGotAway = Fielder_CheckWildPitch();
        EXPECT_EQ(g_ball.iErrorKind, c.iExpected);
        EXPECT_EQ(bGotAway, c.iExpected != BALL_ERROR_NONE);
        EXPECT_EQ(Runner_Get(BATTER_RUNNER).bActive, c.bBatterRuns);
    }
}

// Infield positions start from the range of 4.0, outfield ones from 8.0. A left fielder in center
// has a fit of 0.7, which takes his range to 7.1 and his hands from 0.9 to 0.885. Throwing left
// costs a shortstop a point of range and 0.15 of hands, though his fit stays 1.0.
TEST(Defense, PlayerOutOfPositionLosesRangeAndHands)
{
    const struct {
        int iKnown, iPlayed;
        Hand iThrows;
        float fRange, fFielding, fFit;
    } cases[] = {
        {POSITION_SHORTSTOP, POSITION_SHORTSTOP, HAND_RIGHT, 4.0f, 0.9f, 1.0f},
        {POSITION_SHORTSTOP, POSITION_SHORTSTOP, HAND_LEFT, 3.0f, 0.75f, 1.0f},
        {POSITION_CATCHER, POSITION_FIRST_BASE, HAND_LEFT, 3.0f, 0.875f, 0.5f},
        {POSITION_FIRST_BASE, POSITION_CATCHER, HAND_RIGHT, 1.0f, 0.7f, 0.0f},
        {POSITION_LEFT_FIELD, POSITION_CENTER_FIELD, HAND_RIGHT, 7.1f, 0.885f, 0.7f},
        {POSITION_LEFT_FIELD, POSITION_DH, HAND_RIGHT, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        PlayerRecord player;
        player.iThrows = c.iThrows;
        player.fInfieldRange = 4.0f;
        player.fOutfieldRange = 8.0f;
        player.fHands = 0.9f;
        player.afFamiliarity[c.iKnown - 1] = 1.0f;

        SCOPED_TRACE(&c - cases);
        // These start without a value, so the function must write all three in each case, the DH's
        // zeros included.
        float fRange, fFielding, fFit;
        Defense_RatePositionFit(&player, c.iPlayed, &fRange, &fFielding, &fFit);
        EXPECT_FLOAT_EQ(fRange, c.fRange);
        EXPECT_FLOAT_EQ(fFielding, c.fFielding);
        EXPECT_FLOAT_EQ(fFit, c.fFit);
    }
}

TEST(Defense, TheRunnerOnFirstLeadsOffPastTheFirstBasemanNotThroughHim)
{
    int nHeld = 0, nInside = 0;
    for (int iGame = 0; iGame < 4; ++iGame) {
        ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(2, iGame)));
        while (!g_flow.bGameOver) {
            Game_Frame();
            const int iState = g_pGame->state.iState;
            const bool bBetweenPitches =
                iState == ATBAT_MENUS || iState == ATBAT_PRE_PITCH || iState == ATBAT_TAKE_BASE;
            const ActorRecord& runner = Actor_Get(BASERUNNER1);
            // Steps during a pickoff don't count, as the play itself brings the two men together
            // at the bag.
            if (!bBetweenPitches || !runner.bActive || g_ball.iPhase != BALL_HELD || g_pitcher.iPickoffBase >= 0)
                continue;
            ++nHeld;
            nInside += MATH_GroundDistance(runner.vPosition, Actor_Get(FIRST_BASEMAN).vPosition) < 1.5f;
        }
    }
    // Without enough steps counted, the zero expected below would prove nothing.
    ASSERT_GT(nHeld, 1000) << "runners on first between pitches";
    EXPECT_EQ(nInside, 0) << "steps with the runner inside the first baseman";
}
