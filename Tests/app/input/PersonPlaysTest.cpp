#include "app/input/Input.h"
#include "field/ball/Ball.h"
#include "game/Batter.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameTime.h"
#include "game/PitchBat.h"
#include "league/GameRecord.h"
#include "presentation/menus/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int ROOKIE = 0;
constexpr int MVP = 4;
// Bounds PlayUntil, so that a game that never reaches its goal fails the test instead of hanging
// it.
constexpr int MOST_STEPS = 400000;

// The keys now held, which the reader set in SetUp looks up whenever it is asked about the
// keyboard. PlayUntil and Press both leave it at 0, so that plain Game_Frame loops after them run
// with nothing held.
std::uint32_t iKeys = 0;

class PersonPlays : public testing::Test {
protected:
    void SetUp() override
    {
        Input_Init();
        // Other devices report nothing held, so real hardware cannot disturb a game.
        Input_SetDeviceReader([](int iDevice) { return iDevice == KEYBOARD_DEVICE ? iKeys : 0u; });
    }

    void TearDown() override { Input_SetDeviceReader(nullptr); }

    /// The person has one side, and every assist but the one that the test takes away.
    static TeamBlock& Start(int iGame, int iSide)
    {
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function must
        // return a reference.
        EXPECT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(3, iGame)));
        TeamBlock& team = g_pGame->aTeams[iSide];
        team.iManagedBy = MANAGED_BY_HUMAN;
        team.iPad = 0;
        team.iController = 0;
        team.bAssistBatting = team.bAssistPitching = team.bAssistBaseRunning = 1;
        team.bAssistFielding = team.bAssistThrowing = team.bAssistSubstitution = 1;
        Input_AttachDevicesToPads();
        Menu_CreatePausePanel();
        EXPECT_TRUE(Game_InitMatch(false));
        return team;
    }

    // Asks done before each frame, so nothing is played when it already holds, and asks keys
    // afresh each frame, so they can follow the ball.
    static void PlayUntil(const std::function<bool()>& done, const std::function<std::uint32_t()>& keys)
    {
        for (int iStep = 0; iStep < MOST_STEPS && !done(); ++iStep) {
            iKeys = keys();
            Game_Frame();
        }
        iKeys = 0;
        // A failure here ends only this function; the calling test goes on to its own checks.
        ASSERT_TRUE(done()) << "state " << g_pGame->state.iState << ", inning " << g_pGame->iInning << ", score "
                            << g_pGame->aiRuns[SIDE_VISITORS] << "-" << g_pGame->aiRuns[SIDE_HOME];
    }

    // Plays one frame with the keys down and one with them up, so that a second press of the same
    // button is a new press and not a long hold.
    static void Press(std::uint32_t iBits)
    {
        for (const std::uint32_t iHeld : {iBits, 0u}) {
            iKeys = iHeld;
            Game_Frame();
        }
    }

    // Returns at once if the state is already reached. To wait for the next time round, a test
    // must first wait for some other state.
    static void WaitFor(AtBatState iState)
    {
        PlayUntil([=] { return g_pGame->state.iState == iState; }, [] { return 0u; });
    }

    /// Swings at strikes, at their height and so many seconds late; gives his hits in sixteen games, enough that the
    /// luck of the games played does not hide what timing is worth.
    static int CountHits(int iSkill, float fLate)
    {
        int nHits = 0;
        for (int iGame = 0; iGame < 16; ++iGame) {
            // Each skill and delay goes through the same sixteen game numbers, so the totals can
            // be compared.
            TeamBlock& team = Start(iGame, SIDE_VISITORS);
            team.bAssistBatting = 0;
            team.iSkill = iSkill;
            PlayUntil([] { return g_flow.bGameOver; },
                      [&]() -> std::uint32_t {
                          const float fAboveKnees = g_pitch.plan.fTargetY - g_pitch.fZoneBottom;
                          // A strike is aimed less than 0.9 from the middle and at most about 0.2
                          // outside the zone's bottom or top: a target 0.1 below the knees still
                          // draws a swing, one 0.3 below does not.
                          const bool bStrike = std::abs(g_pitch.plan.fTargetX) < 0.9f && fAboveKnees > -0.2f &&
                                               fAboveKnees < ZONE_HEIGHT_FT + 0.2f;
                          // Holds the keys back until his side bats and a released strike is near.
                          // With the ball due at 10.0 he swings from 9.775 on, or from 9.855 when
                          // he is 0.08 late.
                          if (g_pGame->pBatting != &team || g_ball.iPhase != BALL_PITCH || !g_ball.bPitchReleased ||
                              !bStrike || g_time.fNow < g_ball.fPlateTime - 0.225f + fLate) {
                              return 0;
                          }
                          // The arrow follows the height: up above 1.33, down below 0.67, and none
                          // between.
                          return PAD_BUTTON_1 | (fAboveKnees > 1.33f ? PAD_UP : fAboveKnees < 0.67f ? PAD_DOWN : 0u);
                      });
            EXPECT_EQ(g_flow.nStalls, 0);
            nHits += team.nHits;
        }
        // Puts the total into the test report under a name such as skill0_timed or skill4_late.
        RecordProperty("skill" + std::to_string(iSkill) + (fLate > 0 ? "_late" : "_timed"), nHits);
        return nHits;
    }
};

} // namespace

TEST_F(PersonPlays, GoodTimingAndAnEasyLevelBringMoreHits)
{
    int anTimed[MVP + 1] = {};
    for (int iSkill = ROOKIE; iSkill <= MVP; ++iSkill) {
        SCOPED_TRACE(iSkill);
        anTimed[iSkill] = CountHits(iSkill, 0.0f);
        // Whole-number arithmetic: 81 late hits give 405 / 4 = 101, so at least 102 timed ones are
        // needed.
        EXPECT_GT(anTimed[iSkill], CountHits(iSkill, 0.08f) * 5 / 4) << "timing pays on every level";
    }
    EXPECT_GT(anTimed[ROOKIE], anTimed[MVP] * 3 / 2);
}

TEST_F(PersonPlays, ThePitcherWaitsForHisPitchAndHisSpot)
{
    Start(0, SIDE_HOME).bAssistPitching = 0;
    g_pGame->pBatting->iBattingCamera = 0;
    // The button chooses between the strike targets and the ball targets, and the arrows choose
    // the place among them; with no arrow the pitch goes down the middle.
    const struct {
        std::uint32_t iKeys;
        int iIntent;
    } CASES[] = {{PAD_BUTTON_1, INTENT_DOWN_THE_MIDDLE},
                 {PAD_BUTTON_1 | PAD_UP | PAD_LEFT, INTENT_FIRST_STRIKE_TARGET},
                 {PAD_BUTTON_2 | PAD_RIGHT, INTENT_FIRST_BALL_TARGET + 3}};
    for (const auto& pitch : CASES) {
        WaitFor(ATBAT_MENUS);
        // Two choices make a pitch: the type in the menus, then the spot. In each state 300 frames
        // without a key must change nothing before the press moves the game on.
        for (const AtBatState iWaiting : {ATBAT_MENUS, ATBAT_PRE_PITCH}) {
            for (int iStep = 0; iStep < 300; ++iStep) {
                Game_Frame();
            }
            ASSERT_EQ(g_pGame->state.iState, iWaiting);
            Press(iWaiting == ATBAT_MENUS ? PAD_BUTTON_1 : pitch.iKeys);
        }
        WaitFor(ATBAT_POST_PITCH);
        EXPECT_EQ(g_pitch.plan.iType, PITCH_FASTBALL);
        EXPECT_EQ(g_pitch.plan.iIntent, pitch.iIntent);
    }
}

TEST_F(PersonPlays, ATappedArrowStaysChosenUntilAnotherArrowOrTheButton)
{
    Start(0, SIDE_HOME).bAssistPitching = 0;
    g_pGame->pBatting->iBattingCamera = 0;
    // The curve lies to the right on the pitch key.
    PlayerRecord& pitcher = *g_pGame->pFielding->pPitcher;
    pitcher.aPitches[0].iType = PITCH_CURVE;
    // Slot 0 must count as one of his pitches. The template argument is spelt out because the
    // literal 1 is an int, and std::max cannot deduce one type from two.
    pitcher.nPitchTypes = std::max<std::uint8_t>(pitcher.nPitchTypes, 1);
    constexpr std::uint32_t UP_LEFT = PAD_UP | PAD_LEFT;
    // Keys seldom come up in the same frame, so one or two frames of a lone arrow after a diagonal
    // keep the diagonal, while five frames choose the arrow still held.
    const struct {
        const char* pszCase;
        std::vector<std::uint32_t> aim; ///< The keys down in each step before the wait.
        int nWaitSteps;                 ///< Between letting the arrows go and the button.
        int iIntent;
    } CASES[] = {
        {"a diagonal tapped just before", {UP_LEFT, 0}, 0, INTENT_FIRST_STRIKE_TARGET},
        {"a diagonal tapped and held a while", {UP_LEFT, UP_LEFT, UP_LEFT, 0}, 10, INTENT_FIRST_STRIKE_TARGET},
        {"a diagonal tapped two seconds before", {UP_LEFT, 0}, 50, INTENT_FIRST_STRIKE_TARGET},
        {"a diagonal whose left arrow comes up first", {UP_LEFT, PAD_UP, 0}, 20, INTENT_FIRST_STRIKE_TARGET},
        {"a diagonal whose up arrow comes up first", {UP_LEFT, PAD_LEFT, PAD_LEFT, 0}, 0, INTENT_FIRST_STRIKE_TARGET},
        {"a diagonal left for the arrow still held",
         {UP_LEFT, PAD_UP, PAD_UP, PAD_UP, PAD_UP, PAD_UP, 0},
         0,
         INTENT_FIRST_STRIKE_TARGET + 1},
        {"a diagonal, then another arrow",
         {UP_LEFT, 0, 0, PAD_DOWN | PAD_RIGHT, 0},
         20,
         INTENT_FIRST_STRIKE_TARGET + 4},
    };
    for (const auto& [pszCase, aim, nWaitSteps, iIntent] : CASES) {
        SCOPED_TRACE(pszCase);
        WaitFor(ATBAT_MENUS);
        // The first round taps right to choose the curve and the second aims. Both go through the
        // same idle frames, tap, wait and button, so the chosen pitch must outlast the wait too.
        for (const std::vector<std::uint32_t>& keys : {std::vector<std::uint32_t>{PAD_RIGHT, 0}, aim}) {
            for (int iStep = 0; iStep < 300; ++iStep) {
                Game_Frame();
            }
            // Each list ends in 0, so the wait that follows runs with the arrows released.
            for (const std::uint32_t iHeld : keys) {
                iKeys = iHeld;
                Game_Frame();
            }
            for (int iStep = 0; iStep < nWaitSteps; ++iStep) {
                Game_Frame();
            }
            Press(PAD_BUTTON_1);
        }
        WaitFor(ATBAT_POST_PITCH);
        EXPECT_EQ(g_pitch.plan.iType, PITCH_CURVE);
        EXPECT_EQ(g_pitch.plan.iIntent, iIntent);
    }
}

TEST_F(PersonPlays, HoldingTheBuntButtonLaysOneDown)
{
    Start(0, SIDE_VISITORS).bAssistBatting = 0;
    // The visitors bat first, so leaving the first inning without a bunt ends the attempt early
    // and lets the next line report it.
    PlayUntil([] { return g_batter.swing.bBunted || g_pGame->iInning > 1; }, [] { return PAD_BUTTON_2; });
    EXPECT_TRUE(g_batter.swing.bBunted);
}

TEST_F(PersonPlays, APauseAskedForDuringAPitchWaitsForItsEnd)
{
    Start(0, SIDE_HOME);
    WaitFor(ATBAT_POST_PITCH);
    Press(PAD_PAUSE);
    EXPECT_EQ(g_pGame->state.iState, ATBAT_POST_PITCH);
    WaitFor(ATBAT_WAIT_REMOTE);
    // One pitch thrown shows that the pause came after the pitch under way and before another.
    EXPECT_EQ(g_pGame->aTeams[SIDE_HOME].pPitcher->nPitchesThrown, 1);
}
