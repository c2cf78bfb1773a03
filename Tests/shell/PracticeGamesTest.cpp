/*
 * Plays the home run derby, batting practice and pitching practice from setup to end without a
 * person at the controls. The fixture loads the default season and builds a match, a test then
 * sets up its own kind of game over it, and Play runs frames while a small key function stands in
 * for the player. What is checked afterwards is the record that the game keeps in g_pGame and
 * g_practice. The derby's scoring rules are also tested alone, by feeding it swings directly.
 */
#include "shell/setup/PracticeGames.h"
#include "shell/season/PracticeSummary.h"

#include "app/input/Input.h"
#include "field/ball/Ball.h"
#include "game/Batter.h"
#include "game/Derby.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameTime.h"
#include "game/PitchBat.h"
#include "game/Practice.h"
#include "league/Roster.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// The buttons held in the current frame. Play writes them before Game_Frame, and the device reader
// hands them to the input code.
std::uint32_t iKeys = 0;

// Presses from 0.225 before the ball is due at the plate, and lets go once the pitch phase is
// over.
std::uint32_t SwingOnTime()
{
    const bool bNow = g_ball.iPhase == BALL_PITCH && g_ball.bPitchReleased && g_time.fNow >= g_ball.fPlateTime - 0.225f;
    return bNow ? PAD_BUTTON_1 : 0u;
}

// Depends on Play storing the result in iKeys: a press is followed by a release, so each press
// counts as a new one.
std::uint32_t KeepTapping()
{
    return iKeys ? 0u : PAD_BUTTON_1;
}

class Practice : public testing::Test {
protected:
    void SetUp() override
    {
        Input_Init();
        // The person has whichever device is his by default, a gamepad once one is attached.
        Input_SetDeviceReader([](int) { return iKeys; });
        ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
        ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(1, 0)));
    }

    void TearDown() override { Input_SetDeviceReader(nullptr); }

    // Gives a roster slot, not a player id. The team must have players at the major league level,
    // as the maximum of an empty range is undefined; of equals the first wins.
    static int SluggerOf(int iTeam)
    {
        const auto players = Team_GetPlayers(&g_season.aTeams[iTeam], LEVEL_MAJORS);
        const auto power = [](const PlayerRecord* pPlayer) { return pPlayer->battingLine.fHomeRuns; };
        return Roster_FindSlotById(iTeam, std::ranges::max(players, {}, power)->id);
    }

    // Asks done before each frame and once more at the end, so a condition with side effects must
    // bear being called again. The limit of 40000 frames keeps a game that gets stuck from hanging
    // the run. A failed ASSERT leaves this function, not the test that called it.
    static void Play(std::uint32_t (*keys)(), const std::function<bool()>& done)
    {
        Input_AttachDevicesToPads();
        ASSERT_TRUE(Game_InitMatch(false));
        for (int iStep = 0; iStep < 40000 && !done(); ++iStep) {
            iKeys = keys();
            Game_Frame();
        }
        ASSERT_TRUE(done());
    }
};

} // namespace

TEST(Derby, PointsBonusesAndTiesFollowTheRules)
{
    HomeRunDerbyBlock& derby = g_pGame->derby = {.nParticipants = 3, .nOuts = 2};
    // With two swings apiece, participant 0 gets the first home run and the foul, participant 1
    // the second home run and the 0, and participant 2 just the 250. He has a swing left, so the
    // derby is not over when the books are closed.
    const std::pair<DerbyResult, int> SWINGS[] = {
        {DERBY_HOME_RUN, 400}, {DERBY_FOUL, 300}, {DERBY_HOME_RUN, 400}, {DERBY_OTHER, 0}, {DERBY_OTHER, 250}};
    derby.aParticipants[1].iTeam = 7;
    for (const auto& [iResult, nFeet] : SWINGS)
        Derby_RecordSwing(g_pGame, iResult, nFeet);
    EXPECT_FALSE(Derby_IsOver(g_pGame));
    Derby_CloseBooks(g_pGame);

    for (int i = 0; const int nScore : {1900, 1900, 250}) {
        EXPECT_EQ(derby.aParticipants[i].nScore, nScore);
        EXPECT_EQ(derby.bestScores.aEntries[i].nValue, nScore);
        // Places count from 1 and participants from 0; the two who tie at 1900 are placed in
        // batting order.
        EXPECT_EQ(Derby_FindParticipantByPlace(derby, i + 1), i);
        ++i;
    }
    EXPECT_EQ(derby.bestDistances.aEntries[1].iTeam, 7) << "an equal distance goes below the earlier one";
    EXPECT_EQ(derby.aParticipants[2].aSwings[1].nDistance, DERBY_NOT_THROWN);
}

TEST_F(Practice, ADerbyGivesEachParticipantHisPitchesAndEnds)
{
    // A left-handed and a right-handed slugger, in both orders.
    for (const auto& [iFirst, iSecond] : {std::pair{4, 20}, {20, 4}}) {
        SCOPED_TRACE(testing::Message() << "clubs " << iFirst << ", " << iSecond);
        HomeRunDerbyBlock& derby = g_pGame->derby;
        // The block lives in g_pGame and still holds the first round's results when the clubs
        // change places.
        std::ranges::fill(derby.aParticipants, DerbyParticipant{});
        // Entries 1 and 3 are filled with gaps between them; Derby_PrepareParticipants moves them
        // together, so the results are read from entries 0 and 1.
        derby.aParticipants[1] = {iFirst, SluggerOf(iFirst)};
        derby.aParticipants[3] = {iSecond, SluggerOf(iSecond)};
        Derby_PrepareParticipants(&derby);
        Derby_BuildGame();
        Play(SwingOnTime, [] { return g_flow.bFinished; });

        ASSERT_EQ(derby.nParticipants, 2);
        EXPECT_EQ(g_pGame->pBatting->Batter()->id, Shell_GetRosterPlayer(iSecond, SluggerOf(iSecond))->id);
        for (const DerbyParticipant& participant : std::span(derby.aParticipants, 2)) {
            EXPECT_GE(participant.nHomeRuns, 2);
            EXPECT_GT(participant.nLongest, 330);
            EXPECT_NE(participant.aSwings[9].nDistance, DERBY_NOT_THROWN);
        }
    }
}

TEST_F(Practice, ThePracticePitcherKeepsToTheChosenPitchesAndTargets)
{
    BattingPracticeBlock& practice = g_pGame->battingPractice = {.iBatterTeam = 3, .iBatterSlot = SluggerOf(3)};
    std::ranges::fill(practice.abTargets, 0);
    // Target 3 must come out as the ball target of the same number, and 16 as a pitch down the
    // middle.
    practice.abTargets[3] = practice.abTargets[16] = 1;
    PlayerRecord* pBatter = Shell_GetRosterPlayer(3, practice.iBatterSlot);
    // Against a right-handed pitcher a switch hitter bats left, which must show in g_batter
    // without changing his record.
    pBatter->iBats = HAND_SWITCH;
    Practice_BuildBattingGame(HAND_RIGHT, 0, {PITCH_CURVE, PITCH_SINKER});

    std::set<int> kinds, intents;
    // The condition doubles as a probe: it runs between frames and notes the plan of the pitch
    // just thrown. Sets are used since the same pitch is seen in many frames.
    Play(SwingOnTime, [&] {
        if (g_pGame->state.iState == ATBAT_POST_PITCH) {
            kinds.insert(g_pitch.plan.iType);
            intents.insert(g_pitch.plan.iIntent);
        }
        return g_practice.nPitches == 40;
    });
    EXPECT_EQ(kinds, (std::set<int>{PITCH_CURVE, PITCH_SINKER}));
    EXPECT_EQ(intents, (std::set<int>{INTENT_FIRST_BALL_TARGET + 3, INTENT_DOWN_THE_MIDDLE}));
    EXPECT_GT(g_practice.Hits(), 0);
    const PracticeState& books = g_practice;
    // Every pitch ends up in exactly one of these counts. Doubles, triples and home runs are
    // already part of Hits() and would be counted twice here.
    EXPECT_EQ(books.nBalls + books.nStrikes + books.Hits() + books.nSacrificeBunts + books.nFouls + books.nFlyOuts +
                  books.nGroundOuts,
              40);
    EXPECT_GE(books.Hits(), books.nDoubles + books.nTriples + books.nHomeRuns);
    EXPECT_NE(Practice_FormatBattingSummary().find("\n*PITCHES THROWN...............40  ("), std::string::npos);
    EXPECT_TRUE(g_batter.bBatsLeft);
    EXPECT_EQ(pBatter->iBats, HAND_SWITCH) << "the season's record is left alone";
}

TEST_F(Practice, APitcherWorksWithOrWithoutABatterAndNobodyReachesBase)
{
    for (const int bUseBatter : {0, 1}) {
        const auto staff = Team_GetPlayers(&g_season.aTeams[5], LEVEL_MAJORS);
        PlayerRecord* pPitcher = *std::ranges::find_if(staff, Player_IsPitcher);
        g_pGame->pitchingPractice = {Shell_GetRosterPlayer(5, SluggerOf(5)), pPitcher, bUseBatter};
        Practice_BuildPitchingGame();
        // Waiting for the menus as well lets the sixtieth pitch be played out before the books are
        // read.
        Play(KeepTapping, [] { return g_pGame->state.iState == ATBAT_MENUS && g_practice.nPitches == 60; });
        EXPECT_EQ(g_pGame->pFielding->pPitcher->id, pPitcher->id);
        EXPECT_GT(g_practice.nStrikeouts, 0);
        // Balls in play are expected with a batter and ruled out without one, while strikeouts
        // must occur both ways.
        EXPECT_EQ(g_practice.Hits() + g_practice.nGroundOuts > 0, bUseBatter == 1);
        EXPECT_EQ(g_pGame->nRunners, 0);
    }
}
