/*
 * Plays the crowd through the loopback device of the Listening fixture and checks both the level
 * of the mix and which sounds are playing. The fixture's tests start a game between computer teams
 * and let time pass with Listen, whose step function decides whether the game, a menu or only the
 * sound moves on. The crowd takes the situation from the global game record, so the record is set
 * before the crowd is told of an event. The last test needs no sound and only looks up names in
 * the league.
 */
#include "Audio/crowd/Crowd.h"
#include "Audio/Listening.h"
#include "Audio/crowd/CrowdMixer.h"
#include "Audio/crowd/CrowdSounds.h"
#include "app/GameEngine.h"
#include "base/Random.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <cstring>

namespace {

class Crowd : public Listening {
protected:
    static void StartGame()
    {
        ComputerGame game = Game_PickComputerGame(1, 0);
        game.settings.iInnings = 3;
        ASSERT_TRUE(Game_StartComputerGame(game));
        g_pGame->settings.bSimulated = 0;
    }

    /// The crowd in its opening loops, without the organ, while the teams wait for a pitch.
    static void StartBeforeAPitch()
    {
        StartGame();
        g_flow.iStartPhase = GAME_START_RUNNING;
        g_pGame->state = {.iState = ATBAT_MENUS};
        Crowd_Reset();
        Crowd_StartAmbience(true);
    }

    static std::vector<int> PlayingLoops()
    {
        std::vector<int> loops;
        for (int iLoop = 0; iLoop < AMBIENT_LOOP_COUNT; ++iLoop) {
            if (Sound_IsPlaying(SOUND_BANK_CROWD_AMBIENT, iLoop))
                loops.push_back(iLoop);
        }
        return loops;
    }

    static int CountLoops() { return static_cast<int>(PlayingLoops().size()); }
};

} // namespace

TEST_F(Crowd, RisesWhenTheHomeTeamScoresAndSettlesBackIntoItsLoops)
{
    StartBeforeAPitch();
    Listen(9.0f);
    const double fCalm = Listen(2.0f).Level();
    EXPECT_EQ(CountLoops(), 2);

    // Crowd_RunScored takes no arguments, so the side at bat and its run must stand in the record
    // before the call.
    Game_SetSideAtBat(g_pGame, SIDE_HOME);
    g_pGame->aiRuns[SIDE_HOME] = 1;
    Crowd_RunScored();
    EXPECT_GT(Listen(3.0f).Level(), 1.5 * fCalm);
    EXPECT_TRUE(Sound_IsPlaying(SOUND_BANK_CROWD_GENERAL, CROWD_CHEER_BIG));
    EXPECT_EQ(CountLoops(), 0);
    Listen(8.0f);
    EXPECT_EQ(CountLoops(), 2);
}

TEST_F(Crowd, AfterAScreenItSettlesBackIntoItsOpeningLoopsWithoutTheOrgan)
{
    StartBeforeAPitch();
    Listen(3.0f);
    ASSERT_EQ(PlayingLoops(), (std::vector{3, 4})) << "the opening pair";

    // A cheer pushes the loops out, and a crowd whose team still trails by eight brings back its calmest pair.
    Game_SetSideAtBat(g_pGame, SIDE_HOME);
    g_pGame->aiRuns[SIDE_HOME] = 1;
    g_pGame->aiRuns[SIDE_VISITORS] = 9;
    Crowd_RunScored();
    Listen(12.0f);
    ASSERT_EQ(PlayingLoops(), (std::vector{0, 1}));

    g_pGame->iPendingScreen = IN_GAME_SCREEN_LINEUP;
    GameEngineSuspend();
    // 0.2 seconds are five steps of 40 ms, left out of the measurement so that the sound has time
    // to die away.
    Listen(0.2f, Sound_UpdateMenu);
    EXPECT_LT(Listen(2.0f, Sound_UpdateMenu).Level(), QUIET) << "the screen is shown";
    GameEngineResume();
    Listen(3.0f);
    // The opening pair is back, not the calm pair 0 and 1 that played before the screen.
    EXPECT_EQ(PlayingLoops(), (std::vector{3, 4}));
    for (const int iPiece : {ORGAN_PRE_GAME, ORGAN_PRE_GAME_WALTZ})
        EXPECT_FALSE(Sound_IsPlaying(SOUND_BANK_CROWD_ORGAN, iPiece)) << iPiece;
}

TEST_F(Crowd, FillsAWholeGameCentredWithoutClippingOrChangingIt)
{
    StartGame();
    int nSeconds = 0;
    double fOffsets = 0;
    while (!g_flow.bGameOver) {
        // Game_Frame as the step plays the game itself, 25 frames to each second heard.
        const Heard heard = Listen(1.0f, Game_Frame);
        ASSERT_GT(heard.Level(), QUIET) << "second " << nSeconds;
        ASSERT_LT(heard.fPeak, 0.999) << "second " << nSeconds;
        fOffsets += heard.fOffset;
        ASSERT_LT(++nSeconds, 10000);
    }
    EXPECT_LT(std::fabs(fOffsets / nSeconds), 0.001);
    // The event count and the state of the play generator stand for the course of the game; a
    // sound that drew from RANDOM_PLAY would shift them.
    const auto withSound = std::pair(g_eventLog.nEvents, RANDOM_GetState(RANDOM_PLAY));

    // The same start and the same number of frames, now without sound, must end in the same state.
    Sound_Shutdown();
    StartGame();
    for (int iSecond = 0; iSecond < nSeconds; ++iSecond)
        Listen(1.0f, Game_Frame);
    EXPECT_EQ(std::pair(g_eventLog.nEvents, RANDOM_GetState(RANDOM_PLAY)), withSound);
}

TEST(CrowdChants, EveryChantedNameBelongsToAMajorLeaguerOfTheDefaultLeague)
{
    ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(1, 0)));
    for (const char* pszName : CHANTED_NAMES) {
        const bool bFound = std::ranges::any_of(g_season.players.byId, [&](const auto& entry) {
            const PlayerRecord& player = entry.second;
            // The comparison stops at the size of the field, so a first name that fills it without
            // a closing zero is not read past its end.
            return player.iLevel == LEVEL_MAJORS &&
                   std::strncmp(player.achFirstName, pszName, sizeof(player.achFirstName)) == 0;
        });
        EXPECT_TRUE(bFound) << pszName;
    }
}
