/*
 * Plays a computer game to a chosen point, saves it, disturbs the live game and checks what
 * loading the file brings back. PlayAndPause drives the global game, SaveGame_Save writes it, and
 * LoadGameData restores it with OpenMatch as the step that sets up park and match. The tests share
 * g_pGame, g_flow and the exhibition save on disk, so each writes its own save before it reads
 * one.
 */
#include "app/SaveGame.h"

#include "Audio/announcer/Announcer.h"
#include "Audio/announcer/AnnouncerState.h"
#include "base/File.h"
#include "field/park/Stadium.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/SeasonSlot.h"
#include "platform/ui/Dialog.h"
#include "presentation/menus/PausePages.h"
#include "shell/season/BoxScore.h"
#include "shell/setup/RestoreGameDialog.h"

#include <gtest/gtest.h>

#include <cstring>

#include <zlib.h>

namespace {

void PlayAndPause(int iGame, int iInning, int iState)
{
    ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(5, iGame)));
    const GameStateBlock& state = g_pGame->state;
    // Stops at the first frame with the inning reached, nRunners above zero, and both the current
    // and the next state equal to iState, so no change of state is pending.
    while (g_pGame->iInning < iInning || g_pGame->nRunners == 0 || state.iState != iState ||
           state.iNextState != iState) {
        // A game that ends before such a moment would otherwise keep the loop going for ever.
        ASSERT_FALSE(g_flow.bGameOver);
        Game_Frame();
    }
    Game_RequestState(ATBAT_WAIT_REMOTE);
    Game_Frame();
}

auto PlayOn()
{
    Game_Frame();
    Menu_ReturnToGame();
    Game_PlayToEnd();
    EXPECT_TRUE(g_flow.bGameOver);
    return std::pair(Game_HashEvents(), BoxScore_Format(g_pGame));
}

void OpenMatch()
{
    Stadium_SetupForGame(true);
    ASSERT_TRUE(Game_InitMatch(true));
}

/// The games are the default league's, whatever season the test before left. Messages go back to the screen
/// afterwards: an answerer left behind would write into a test that has ended.
class SaveGame : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true)); }
    void TearDown() override { Ui_SetMessageAnswerer(nullptr); }
};

} // namespace

TEST_F(SaveGame, ResumedGameEndsLikeTheOnePlayedThrough)
{
    for (const auto& [iInning, iState] : {std::pair(3, ATBAT_MENUS), std::pair(7, ATBAT_PRE_AT_BAT)}) {
        PlayAndPause(iInning, iInning, iState);
        ASSERT_EQ(SaveGame_Save(), 0);
        // Played on before the next PlayAndPause replaces the live game; the result is the
        // yardstick for the restored one.
        const auto playedThrough = PlayOn();

        PlayAndPause(20, 2, ATBAT_MENUS); // Other clubs in another park leave their traces everywhere.
        ASSERT_TRUE(LoadGameData(SAVE_EXHIBITION, OpenMatch));
        EXPECT_EQ(PlayOn(), playedThrough) << "saved in inning " << iInning;

        SaveGame_OnGameStopped();
        EXPECT_FALSE(CheckForSavedGame(SAVE_EXHIBITION));
    }
}

TEST_F(SaveGame, DamagedSaveIsRefusedAndStaysOnDisk)
{
    PlayAndPause(1, 1, ATBAT_MENUS);
    ASSERT_EQ(SaveGame_Save(), 0);
    const std::string path = SaveGame_GetPath(SAVE_EXHIBITION);
    const Bytes good = *FILE_ReadAll(path, SIZE_MAX);
    Bytes flipped = good;
    // One changed bit leaves the length as it was, so only a look at the contents can tell.
    flipped[good.size() / 2] ^= 1;

    std::string message;
    Ui_SetMessageAnswerer([&](std::string_view text, MessageButtons) {
        message = text;
        return IDOK;
    });
    // A marker: a refused load that had already written into the game would replace it.
    g_pGame->iInning = 8;
    for (const Bytes& damaged : {flipped, Bytes(good.begin(), good.end() - 1), Bytes()}) {
        ASSERT_TRUE(FILE_WriteAll(path, damaged));
        message.clear();
        EXPECT_TRUE(Shell_OfferSavedGame(SAVE_EXHIBITION));
        EXPECT_EQ(message, "Save game not loaded.");
        EXPECT_FALSE(LoadGameData(SAVE_EXHIBITION, OpenMatch));
        EXPECT_EQ(g_pGame->iInning, 8);
        EXPECT_EQ(FILE_ReadAll(path, SIZE_MAX), damaged);
    }
}

TEST_F(SaveGame, TheAnnouncerRemembersTheGameAndOlderSavesStillLoad)
{
    PlayAndPause(2, 4, ATBAT_MENUS);
    AnnouncerFlags& flags = Announcer_Flags();
    flags.bFourHitInningCalled = 1;
    flags.abCycleWatchCalled[1] = 1;
    flags.aiConsecutiveOuts[0] = 7; // Cleared on a resume.
    g_announcer.saved.fInningPitching.fHits = 3;
    ASSERT_EQ(SaveGame_Save(), 0);
    const std::string path = SaveGame_GetPath(SAVE_EXHIBITION);
    const Bytes saved = *FILE_ReadAll(path, SIZE_MAX);

    // A save written before the announcer's block was added: the same bytes without it, checksummed again.
    Bytes older(saved.begin(), saved.end() - sizeof(AnnouncerSaveBlock));
    // The first four bytes hold the checksum of all that follows, so a file of 100 bytes is summed
    // over 96. The block must be cut off before this.
    const auto uChecksum = static_cast<std::uint32_t>(crc32_z(0, older.data() + 4, older.size() - 4));
    std::memcpy(older.data(), &uChecksum, sizeof(uChecksum));

    for (const bool bOlder : {false, true}) {
        ASSERT_TRUE(FILE_WriteAll(path, bOlder ? older : saved));
        PlayAndPause(20, 2, ATBAT_MENUS);
        // Resets the announcer between save and load, so that the values checked below come from
        // the file.
        Announcer_NewGame(false);
        ASSERT_TRUE(LoadGameData(SAVE_EXHIBITION, OpenMatch)) << bOlder;
        EXPECT_EQ(flags.bFourHitInningCalled, bOlder ? 0 : 1);
        EXPECT_EQ(flags.abCycleWatchCalled[1], bOlder ? 0 : 1);
        EXPECT_EQ(g_announcer.saved.fInningPitching.fHits, bOlder ? 0.0f : 3.0f);
        EXPECT_EQ(flags.aiConsecutiveOuts[0], 0);
    }
    SaveGame_Clear(SAVE_EXHIBITION);
}
