#include "Audio/AudioPC/AudioPC.h"
#include "Audio/AudioPC/Streams.h"
#include "Audio/Fades.h"
#include "Audio/Listening.h"
#include "Audio/crowd/CrowdSounds.h"
#include "base/ByteWriter.h"
#include "base/File.h"
#include "base/Math.h"
#include "league/GameRecord.h"
#include "net/NetErrors.h"
#include "platform/ui/Dialog.h"

using Sound = Listening;

TEST_F(Sound, MenuMusicLoopsWithoutAGapOrClippingUntilItIsMuted)
{
    Sound_Play(SOUND_BANK_FRONTEND_MUSIC, MUSIC_MENU, SOUND_LOOP, nullptr, 0.0f);
    for (int iSecond = 0; iSecond < 70; ++iSecond) {
        const Heard heard = Listen(1.0f, Sound_UpdateMenu);
        ASSERT_GT(heard.Level(), 0.02) << iSecond;
        ASSERT_LT(heard.fPeak, 0.9) << iSecond;
    }
    Sound_SetBankVolume(SOUND_BANK_FRONTEND_MUSIC, Sound_LevelToAttenuation(0));
    Listen(0.2f, Sound_UpdateMenu);
    EXPECT_LT(Listen(0.2f, Sound_UpdateMenu).Level(), QUIET);
}

TEST_F(Sound, AGameStepServicesFourStreamsAndLeavesTheMenuMusicToTheMenu)
{
    Sound_Play(SOUND_BANK_FRONTEND_MUSIC, MUSIC_MENU, SOUND_LOOP, nullptr, 0.0f);
    for (int iSound = 0; iSound < 6; ++iSound)
        Sound_Play(SOUND_BANK_CROWD_GENERAL, iSound, SOUND_LOOP, nullptr, 0.0f);
    for (const SoundBank iBank : {SOUND_BANK_FRONTEND_MUSIC, SOUND_BANK_CROWD_GENERAL})
        Sound_SetBankVolume(iBank, SOUND_SILENT);

    // A muted bank's streams are stopped as they are serviced.
    const auto nPlaying = [] {
        int n = 0;
        for (int iSound = 0; iSound < 6; ++iSound)
            n += Sound_IsPlaying(SOUND_BANK_CROWD_GENERAL, iSound);
        return n;
    };
    ASSERT_EQ(nPlaying(), 6);
    Sound_StepGame();
    EXPECT_EQ(nPlaying(), 2);
    Sound_StepGame();
    EXPECT_EQ(nPlaying(), 0);
    EXPECT_TRUE(Sound_IsPlaying(SOUND_BANK_FRONTEND_MUSIC, MUSIC_MENU));
    Sound_StepMenu();
    EXPECT_FALSE(Sound_IsPlaying(SOUND_BANK_FRONTEND_MUSIC, MUSIC_MENU));
}

TEST_F(Sound, EffectsAndCallsAreHeardAfterTheirDelay)
{
    const SoundRef cases[] = {{SOUND_BANK_MENU_SFX, MENU_SFX_SELECT},
                              {SOUND_BANK_GAME_SFX, SFX_BAT_CRUSHED},
                              {SOUND_BANK_GAME_SFX, SFX_SLIDE},
                              {SOUND_BANK_UMPIRE_CALLS, UMPIRE_VOICE_STRIKE},
                              {SOUND_BANK_CROWD_HECKLERS, HECKLE_GLASSES.iFirst}};
    for (const auto& [iBank, iSound] : cases) {
        Sound_Play(iBank, iSound, SOUND_POSITIONED, nullptr, 0.5f);
        EXPECT_LT(Listen(0.4f).Level(), QUIET) << iBank;
        EXPECT_GT(Listen(4.0f).fPeak, 0.05) << iBank;
    }
}

TEST_F(Sound, ThirdBaseIsOnTheLeftFromBehindThePlate)
{
    const Vector3 vThird = {90, 0, 0};
    EXPECT_NEAR(Sound_PanFromPosition(vThird, {}, 45.0f), -1272, 1);
    Sound_SetPan(SOUND_BANK_CROWD_AMBIENT, 0, -7000);
    Sound_Play(SOUND_BANK_CROWD_AMBIENT, 0, SOUND_PLAIN, nullptr, 0.0f);
    const Heard panned = Listen(1.0f);
    EXPECT_GT(panned.fLeft, 3 * panned.fRight);
    Sound_StopAll();

    g_pGame->settings.b3DSound = 1;
    PdAudio_SetListener({-10, 5, -10}, {1, 0, 1});
    Sound_Play(SOUND_BANK_GAME_SFX, SFX_SLIDE, SOUND_POSITIONED, &vThird, 0.0f);
    const Heard placed = Listen(1.0f);
    EXPECT_GT(placed.fLeft, 1.5 * placed.fRight);
}

TEST_F(Sound, SharedVoicesRotateAndChainsFollow)
{
    constexpr SoundBank ORGAN = SOUND_BANK_CROWD_ORGAN;
    for (const int iPiece : {0, 1})
        Sound_Play(ORGAN, iPiece, SOUND_PLAIN, nullptr, 0.0f);
    Sound_Stop(ORGAN, 1);
    Sound_Play(ORGAN, 2, SOUND_PLAIN, nullptr, 0.0f);
    EXPECT_FALSE(Sound_IsPlaying(ORGAN, 2)) << "the next voice is still held";

    Sound_SetChain(ORGAN, 0, SOUND_BANK_CROWD_GENERAL, CROWD_CHEER);
    Listen(6.0f);
    EXPECT_FALSE(Sound_IsPlaying(ORGAN, 0));
    EXPECT_TRUE(Sound_IsPlaying(SOUND_BANK_CROWD_GENERAL, CROWD_CHEER));
}

TEST_F(Sound, AFadeRampsFromTheBanksLevelReturnsAndStops)
{
    constexpr SoundBank BANK = SOUND_BANK_CROWD_AMBIENT;
    Sound_Play(BANK, 0, SOUND_LOOP, nullptr, 0.0f);
    Sound_StartFade(BANK, 0, FADE_VOLUME, -2500, 2.0f, FADE_END_RETURN_AND_STOP);
    Sound_UpdateFades(1.0f);
    EXPECT_EQ(Sound_Find(BANK, 0)->pBuffer->GetVolume(), -1760);
    Sound_UpdateFades(1.0f);
    EXPECT_EQ(Sound_Find(BANK, 0)->pBuffer->GetVolume(), -3010);
    Sound_UpdateFades(2.0f);
    EXPECT_FALSE(Sound_IsPlaying(BANK, 0));
}

TEST_F(Sound, MissingAndDamagedBanksAreSilent)
{
    constexpr SoundBank BANK = SOUND_BANK_CREDITS;
    Sound_LoadBank(BANK, "nowhere.Table", {}, 0);
    EXPECT_FALSE(Sound_IsBankLoaded(BANK));

    // A sound with no format, one that ends beyond the file, and one that ends before it starts.
    ByteWriter file;
    for (const std::uint32_t uWord : {0u, 3u, 0u, 16u, 100u, 0xfffffff0u, 8u})
        file.U32(uWord);
    file.PadTo(200);
    ASSERT_TRUE(FILE_WriteAll("bad.Table", file.bytes));
    Sound_LoadBank(BANK, "bad.Table", {}, 0);
    ASSERT_TRUE(Sound_IsBankLoaded(BANK));
    for (int iSound = -1; iSound <= 3; ++iSound) {
        Sound_Play(BANK, iSound, SOUND_PLAIN, nullptr, 0.0f);
        EXPECT_FALSE(Sound_IsPlaying(BANK, iSound));
    }
    Sound_Play(static_cast<SoundBank>(99), 0, SOUND_PLAIN, nullptr, 0.0f);
    EXPECT_LT(Listen(0.2f).Level(), QUIET);

    // A static bank reads its sounds at once, and tells of each that cannot be played.
    constexpr SoundBank VOICES = SOUND_BANK_PLAYER_VOICES;
    std::vector<std::string> shown;
    Ui_SetMessageAnswerer([&shown](std::string_view text, MessageButtons) {
        shown.emplace_back(text);
        return IDOK;
    });
    Sound_UnloadBank(VOICES);
    Sound_LoadBank(VOICES, "bad.Table", {}, 0);
    Ui_SetMessageAnswerer(nullptr);
    ASSERT_TRUE(Sound_IsBankLoaded(VOICES));
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.front(), DxError_GetDirectSoundText(SOUND_RESULT_BAD_SOUND));
    for (int iSound = 0; iSound < 3; ++iSound)
        Sound_Play(VOICES, iSound, SOUND_PLAIN, nullptr, 0.0f);
    EXPECT_LT(Listen(0.2f).Level(), QUIET);
}
