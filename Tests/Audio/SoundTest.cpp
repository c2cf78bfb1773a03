/*
 * Plays sounds and judges them mostly by what Listen measures: level, peak, offset, quietest
 * stretch, steepest step and the balance of left and right. The first tests use the game's own
 * banks for streaming, delays, panning, shared voices, fades and volume rows. The later ones write
 * small bank files, damaged ones or sine tones of known length and loudness, so that the expected
 * results can be worked out from the numbers. Order matters throughout: a sound's voice depends on
 * what was played before it, and its state is checked at moments chosen from its length.
 */
#include "Audio/AudioPC/AudioPC.h"
#include "Audio/AudioPC/Streams.h"
#include "Audio/Fades.h"
#include "Audio/Listening.h"
#include "Audio/SoundBankTable.h"
#include "Audio/crowd/CrowdSounds.h"
#include "base/ByteWriter.h"
#include "base/File.h"
#include "base/Math.h"
#include "league/GameRecord.h"
#include "net/NetErrors.h"
#include "platform/ui/Dialog.h"
#include "presentation/menus/MenuPage.h"
#include "presentation/menus/OptionPages.h"
#include "shell/setup/Volumes.h"

#include <set>

using Sound = Listening;

TEST_F(Sound, MenuMusicLoopsCentredWithoutAGapOrClippingUntilItIsMuted)
{
    Sound_Play(SOUND_BANK_FRONTEND_MUSIC, MUSIC_MENU, SOUND_LOOP, nullptr, 0.0f);
    double fOffset = 0;
    constexpr int SECONDS = 70;
    for (int iSecond = 0; iSecond < SECONDS; ++iSecond) {
        const Heard heard = Listen(1.0f, Sound_UpdateMenu);
        ASSERT_GT(heard.Level(), 0.02) << iSecond;
        ASSERT_LT(heard.fPeak, 0.9) << iSecond;
        // Each second adds a seventieth of its offset, so the sum is the mean over the whole run.
        // One second may swing to a side without failing the test.
        fOffset += heard.fOffset / SECONDS;
    }
    EXPECT_LT(std::fabs(fOffset), 0.0002);
    Sound_SetBankVolume(SOUND_BANK_FRONTEND_MUSIC, Sound_LevelToAttenuation(0));
    // This first stretch is not measured: it gives the mute time to reach the stream and what is
    // already under way time to run out.
    Listen(0.2f, Sound_UpdateMenu);
    EXPECT_LT(Listen(0.2f, Sound_UpdateMenu).Level(), QUIET);
}

TEST_F(Sound, AGameStepServicesFourStreamsAndLeavesTheMenuMusicToTheMenu)
{
    Sound_Play(SOUND_BANK_FRONTEND_MUSIC, MUSIC_MENU, SOUND_LOOP, nullptr, 0.0f);
    for (int iSound = 0; iSound < 6; ++iSound)
        Sound_Play(SOUND_BANK_CROWD_GENERAL, iSound, SOUND_LOOP, nullptr, 0.0f);
    // The banks are muted only after all seven streams have been started, so from here a stream
    // that has stopped is one that has been serviced.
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
    // Four of the six crowd streams are serviced by the first step, which leaves 2, and the rest
    // by the second. That second step has only two crowd streams to deal with, and still the music
    // plays on until the menu's own step.
    Sound_StepGame();
    EXPECT_EQ(nPlaying(), 2);
    Sound_StepGame();
    EXPECT_EQ(nPlaying(), 0);
    EXPECT_TRUE(Sound_IsPlaying(SOUND_BANK_FRONTEND_MUSIC, MUSIC_MENU));
    Sound_StepMenu();
    EXPECT_FALSE(Sound_IsPlaying(SOUND_BANK_FRONTEND_MUSIC, MUSIC_MENU));
}

namespace {

/// Of static banks and streamed ones.
constexpr SoundRef DELAYED_SOUNDS[] = {{SOUND_BANK_MENU_SFX, MENU_SFX_SELECT},
                                       {SOUND_BANK_GAME_SFX, SFX_BAT_CRUSHED},
                                       {SOUND_BANK_GAME_SFX, SFX_SLIDE},
                                       {SOUND_BANK_UMPIRE_CALLS, UMPIRE_VOICE_STRIKE},
                                       {SOUND_BANK_CROWD_HECKLERS, HECKLE_GLASSES.iFirst},
                                       {SOUND_BANK_PLAYER_VOICES, VOICES_GLOVE[0]}};

} // namespace

TEST_F(Sound, EffectsAndCallsAreHeardAfterTheirDelay)
{
    for (const auto& [iBank, iSound] : DELAYED_SOUNDS) {
        Sound_Play(iBank, iSound, SOUND_POSITIONED, nullptr, 0.5f);
        // The sound is due at 0.5 seconds, so the first 0.4 must be quiet, and it starts about 0.1
        // seconds into the next window. The peak is taken there because a short effect would
        // hardly raise the level of four seconds.
        EXPECT_LT(Listen(0.4f).Level(), QUIET) << iBank;
        EXPECT_GT(Listen(4.0f).fPeak, 0.05) << iBank;
    }
}

/// A replay stops every sound of the live play before it plays its own track; one still waiting on its delay is
/// stopped with them.
TEST_F(Sound, ASoundStoppedWithAllTheOthersWhileItWaitsOnItsDelayIsNeverHeard)
{
    for (const auto& [iBank, iSound] : DELAYED_SOUNDS) {
        Sound_Play(iBank, iSound, SOUND_POSITIONED, nullptr, 0.3f);
        Sound_StopAll();
        // Listening goes well past the 0.3 second delay, so a start that was still pending would
        // be heard.
        EXPECT_LT(Listen(2.0f).fPeak, QUIET) << iBank;
    }
}

TEST_F(Sound, ThirdBaseIsOnTheLeftFromBehindThePlate)
{
    const Vector3 vThird = {90, 0, 0};
    // A negative pan is to the left, which the pan of -7000 below confirms by what is heard.
    EXPECT_NEAR(Sound_PanFromPosition(vThird, {}, 45.0f), -1272, 1);
    Sound_SetPan(SOUND_BANK_CROWD_AMBIENT, 0, -7000);
    Sound_Play(SOUND_BANK_CROWD_AMBIENT, 0, SOUND_PLAIN, nullptr, 0.0f);
    const Heard panned = Listen(1.0f);
    EXPECT_GT(panned.fLeft, 3 * panned.fRight);
    Sound_StopAll();

    // With 3D sound on, the side comes from the listener and the sound's position instead of a
    // pan. The listener stands behind the plate and looks along the diagonal between x and z, so
    // third base, far out on x, lies to one side. The required difference is smaller than for the
    // hard pan above.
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
    // Pieces 0 and 1 hold the two voices. Stopping piece 1 frees the second, but the turn has come
    // round to the first, which piece 0 still holds, so piece 2 does not play even though a voice
    // is free.
    Sound_Stop(ORGAN, 1);
    Sound_Play(ORGAN, 2, SOUND_PLAIN, nullptr, 0.0f);
    EXPECT_FALSE(Sound_IsPlaying(ORGAN, 2)) << "the next voice is still held";

    // The chain is set while piece 0 is already playing. Six seconds must outlast the piece but
    // not the cheer that follows it.
    Sound_SetChain(ORGAN, 0, SOUND_BANK_CROWD_GENERAL, CROWD_CHEER);
    Listen(6.0f);
    EXPECT_FALSE(Sound_IsPlaying(ORGAN, 0));
    EXPECT_TRUE(Sound_IsPlaying(SOUND_BANK_CROWD_GENERAL, CROWD_CHEER));
}

TEST_F(Sound, AFadeRampsFromTheBanksLevelReturnsAndStops)
{
    constexpr SoundBank BANK = SOUND_BANK_CROWD_AMBIENT;
    Sound_Play(BANK, 0, SOUND_LOOP, nullptr, 0.0f);
    // The target is added to the bank's own level, here -510. Halfway through the two seconds the
    // volume is -510 - 1250 = -1760, and at the end -510 - 2500 = -3010. The way back takes
    // another two seconds, and only then does the sound stop.
    Sound_StartFade(BANK, 0, FADE_VOLUME, -2500, 2.0f, FADE_END_RETURN_AND_STOP);
    Sound_UpdateFades(1.0f);
    EXPECT_EQ(PdAudio_GetStreamVolume(*Sound_Find(BANK, 0)), -1760);
    Sound_UpdateFades(1.0f);
    EXPECT_EQ(PdAudio_GetStreamVolume(*Sound_Find(BANK, 0)), -3010);
    Sound_UpdateFades(2.0f);
    EXPECT_FALSE(Sound_IsPlaying(BANK, 0));
}

TEST_F(Sound, EveryBankLoadsAndIsSetUnderOneVolumeRowOnBothVolumeScreens)
{
    // The row of each bank, SOUND_BANK_MENU_SFX onward.
    constexpr VolumeCategory ROWS[SOUND_BANK_COUNT] = {VOLUME_EFFECTS,
                                                       VOLUME_MUSIC,
                                                       VOLUME_EFFECTS,
                                                       VOLUME_CROWD,
                                                       VOLUME_CROWD,
                                                       VOLUME_HECKLERS,
                                                       VOLUME_HECKLERS,
                                                       VOLUME_CROWD,
                                                       VOLUME_CROWD,
                                                       VOLUME_CROWD,
                                                       VOLUME_UMPIRE,
                                                       VOLUME_ANNOUNCER,
                                                       VOLUME_ANNOUNCER,
                                                       VOLUME_ANNOUNCER,
                                                       VOLUME_ANNOUNCER,
                                                       VOLUME_ANNOUNCER,
                                                       VOLUME_ANNOUNCER,
                                                       VOLUME_STADIUM_ANNOUNCER,
                                                       VOLUME_STADIUM_ANNOUNCER,
                                                       VOLUME_CROWD,
                                                       VOLUME_STADIUM_ANNOUNCER,
                                                       VOLUME_PLAYER_VOICES,
                                                       VOLUME_CROWD};
    const auto eachBank = [](auto act) {
        for (int iBank = 0; iBank < SOUND_BANK_COUNT; ++iBank)
            act(static_cast<SoundBank>(iBank));
    };
    eachBank([](SoundBank iBank) { Sound_LoadBankAtLevel(iBank); });
    eachBank([](SoundBank iBank) { ASSERT_TRUE(Sound_IsBankLoaded(iBank)) << iBank; });

    // Each user of the rows turns one row down to 0 with every other at 9.
    const auto allUp = [&] {
        std::ranges::fill(g_pGame->settings.aiVolume, MAX_VOLUME_LEVEL);
        eachBank([](SoundBank iBank) { Sound_SetBankVolume(iBank, 0); });
    };
    const auto atLoad = [&](int iRow) {
        allUp();
        g_pGame->settings.aiVolume[iRow] = 0;
        // Each bank is unloaded first, because this case tests the level that a bank is given as
        // it loads.
        eachBank([](SoundBank iBank) {
            Sound_UnloadBank(iBank);
            Sound_LoadBankAtLevel(iBank);
        });
    };
    const auto preferences = [&](int iRow) {
        allUp();
        g_pGame->settings.aiVolume[iRow] = 0;
        Shell_ApplyVolume(iRow, false);
    };
    const auto audioPage = [&](int iRow) {
        allUp();
        // The page's left() lowers a row by one step, so the row starts at 1 to arrive at 0.
        g_pGame->settings.aiVolume[iRow] = 1;
        Menu_AudioPage().items[iRow].left();
    };
    const struct {
        const char* pszUser;
        std::function<void(int)> turnDown;
    } users[] = {{"loading", atLoad}, {"the preferences", preferences}, {"the audio page", audioPage}};

    for (const auto& [pszUser, turnDown] : users) {
        for (int iRow = 0; iRow < NUM_VOLUME_LEVELS; ++iRow) {
            turnDown(iRow);
            std::set<int> muted, expected;
            eachBank([&](SoundBank iBank) {
                if (Sound_IsBankMuted(iBank))
                    muted.insert(iBank);
                // ROWS is filled by position. A new bank without an entry would still compile and
                // take the category whose value is 0.
                if (ROWS[iBank] == iRow)
                    expected.insert(iBank);
            });
            // Comparing whole sets catches both a bank that the row failed to mute and one that it
            // muted by mistake.
            EXPECT_EQ(muted, expected) << pszUser << " turning down row " << iRow;
        }
    }
}

TEST_F(Sound, MissingAndDamagedBanksAreSilent)
{
    constexpr SoundBank BANK = SOUND_BANK_CREDITS;
    Sound_LoadBank(BANK, "nowhere.Table", {}, 0);
    EXPECT_FALSE(Sound_IsBankLoaded(BANK));

    // A sound with no format, one that ends beyond the file, and one that ends before it starts.
    ByteWriter file;
    // Three header words, with the count of 3 in the middle, are followed by four offsets counted
    // from the end of the header; each sound ends where the next begins. Sound 0 runs from 16,
    // just behind the table, to 100 and holds only zeros. Sound 1 runs from 100 to 0xfffffff0, and
    // sound 2 from there back to 8.
    for (const std::uint32_t uWord : {0u, 3u, 0u, 16u, 100u, 0xfffffff0u, 8u})
        file.U32(uWord);
    file.PadTo(200);
    ASSERT_TRUE(FILE_WriteAll("bad.Table", file.bytes));
    Sound_LoadBank(BANK, "bad.Table", {}, 0);
    ASSERT_TRUE(Sound_IsBankLoaded(BANK));
    // Ids -1 and 3 lie just outside the bank's three sounds and must be refused like the damaged
    // ones.
    for (int iSound = -1; iSound <= 3; ++iSound) {
        Sound_Play(BANK, iSound, SOUND_PLAIN, nullptr, 0.0f);
        EXPECT_FALSE(Sound_IsPlaying(BANK, iSound));
    }
    // A bank number outside the enum must be ignored as well.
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
    // The answerer refers to the local list of messages, so it is removed as soon as the load is
    // over.
    Ui_SetMessageAnswerer(nullptr);
    ASSERT_TRUE(Sound_IsBankLoaded(VOICES));
    // One message comes for each of the three sounds, yet the bank itself still counts as loaded.
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.front(), DxError_GetDirectSoundText(SOUND_RESULT_BAD_SOUND));
    for (int iSound = 0; iSound < 3; ++iSound)
        Sound_Play(VOICES, iSound, SOUND_PLAIN, nullptr, 0.0f);
    EXPECT_LT(Listen(0.2f).Level(), QUIET);
}

namespace {

constexpr int TONE_RATE = 22050, TONE_PERIOD = 50; // 441 Hz, in whole samples so that any whole count of periods joins.

// The amplitude is a fraction of full 16-bit scale, and the length is rounded down to whole
// periods when written. A period is 50 samples at any rate, so half the rate also halves the
// pitch.
struct Tone {
    double fSeconds;
    double fAmplitude;
    std::uint32_t nRate = TONE_RATE;
};

/// A bank file of sine tones, each a whole number of periods long.
void WriteToneBank(const char* pszPath, std::span<const Tone> tones)
{
    ByteWriter file;
    file.U32(0);
    file.U32(static_cast<std::uint32_t>(tones.size()));
    file.U32(0);
    const std::size_t table = file.Position();
    // Room is kept for one offset more than there are tones; each is patched in once its position
    // is known.
    file.PadTo(table + 4 * (tones.size() + 1));
    for (std::size_t i = 0; i < tones.size(); ++i) {
        // Offsets leave out the 12-byte header. With four tones the table takes 20 bytes after it,
        // so the first tone lies at byte 32 and its offset is 20.
        file.Patch(table + 4 * i, static_cast<std::uint32_t>(file.Position() - 12));
        const std::uint32_t nRate = tones[i].nRate;
        // PCM, mono, 16 bits: two bytes a sample, hence 2 * nRate bytes a second.
        file.Write(WaveFormat{1, 1, nRate, 2 * nRate, 2, 16});
        // The integer division drops a part period: 0.1 seconds at 22050 is about 2205 samples,
        // which becomes 44 periods or 2200 samples.
        const auto nSamples = static_cast<long>(tones[i].fSeconds * nRate) / TONE_PERIOD * TONE_PERIOD;
        for (long iSample = 0; iSample < nSamples; ++iSample)
            file.I16(static_cast<std::int16_t>(32767 * tones[i].fAmplitude *
                                               std::sin(2 * MATH_PI * static_cast<double>(iSample) / TONE_PERIOD)));
        file.U32(0);
    }
    // The extra offset gives the last tone its end.
    file.Patch(table + 4 * tones.size(), static_cast<std::uint32_t>(file.Position() - 12));
    ASSERT_TRUE(FILE_WriteAll(pszPath, file.bytes));
}

// The constants below index this table. The short tone has a third of the long one's amplitude,
// and the tests tell the two apart by that ratio.
constexpr Tone TONES[] = {{9.9, 0.3}, {1.0, 0.1}, {0.1, 0.3}, {1.0, 0.3, 11025}};
constexpr int LONG_TONE = 0, SHORT_TONE = 1, BLIP = 2, OTHER_RATE = 3;

void LoadTones(SoundBank iBank)
{
    WriteToneBank("tones.Table", TONES);
    Sound_UnloadBank(iBank);
    Sound_LoadBank(iBank, "tones.Table", {}, 0);
    ASSERT_TRUE(Sound_IsBankLoaded(iBank));
}

/// A tone's steepest step, as the speakers give it from the middle.
double ToneLeap(double fAmplitude)
{
    // A sine changes fastest where it crosses zero, by the sine of one sample's angle. The root of
    // one half is each speaker's share of a centred sound. An amplitude of 0.3 gives about 0.0266,
    // and the tests allow one and a half times that before they call it a click.
    return fAmplitude * std::sin(2 * MATH_PI / TONE_PERIOD) * std::sqrt(0.5);
}

} // namespace

// The stadium announcer's bank streams from its file through two shared voices, the ambience from its copy in memory
// through four; the names from the file, each through its own voice.
TEST_F(Sound, ASoundLongerThanItsBufferPlaysThroughUnbrokenAndItsChainFollows)
{
    for (const SoundBank iBank :
         {SOUND_BANK_STADIUM_ANNOUNCER, SOUND_BANK_CROWD_AMBIENT, SOUND_BANK_ANNOUNCER_LAST_NAMES}) {
        LoadTones(iBank);
        Sound_Play(iBank, LONG_TONE, SOUND_PLAIN, nullptr, 0.0f);
        Sound_SetChain(iBank, LONG_TONE, iBank, SHORT_TONE);
        // The tone lasts just under 9.9 seconds, so this window stops about 0.1 seconds short of
        // its end: it covers the whole run of refills while the sound must still count as playing.
        const Heard heard = Listen(9.8f);
        // A late or missing refill would show as a quiet stretch, and a badly joined one as a step
        // steeper than the tone's own.
        EXPECT_GT(heard.fQuietest, 0.8 * heard.Level()) << iBank;
        EXPECT_LT(heard.fLeap, 1.5 * ToneLeap(0.3)) << iBank;
        EXPECT_TRUE(Sound_IsPlaying(iBank, LONG_TONE)) << iBank;

        // The chain starts as the end is heard, and ends in its turn.
        Listen(0.2f);
        EXPECT_FALSE(Sound_IsPlaying(iBank, LONG_TONE)) << iBank;
        EXPECT_TRUE(Sound_IsPlaying(iBank, SHORT_TONE)) << iBank;
        // The chained tone has amplitude 0.1 against 0.3, so a third of the level shows that it is
        // the one being heard.
        EXPECT_NEAR(Listen(0.5f).Level(), heard.Level() / 3, heard.Level() / 10) << iBank;
        Listen(1.5f);
        EXPECT_FALSE(Sound_IsPlaying(iBank, SHORT_TONE)) << iBank;
        EXPECT_LT(Listen(0.2f).Level(), QUIET) << iBank;
        // A chain is used up once it has been followed, so playing the long tone again would not
        // bring the short one back.
        EXPECT_FALSE(Sound_GetChain(iBank, LONG_TONE)) << iBank;

        // This tone is at 11025, not the 22050 of the others. The two banks with shared voices
        // refuse it; the names, with a voice for each sound, play it.
        Sound_Play(iBank, OTHER_RATE, SOUND_PLAIN, nullptr, 0.0f);
        EXPECT_EQ(Sound_IsPlaying(iBank, OTHER_RATE), iBank == SOUND_BANK_ANNOUNCER_LAST_NAMES)
            << "shared voices take one format";
        Sound_Stop(iBank, OTHER_RATE);
    }
}

TEST_F(Sound, ALoopShorterThanASegmentJoinsWithoutAClickAndEndsWithItsPlay)
{
    constexpr SoundBank BANK = SOUND_BANK_STADIUM_ANNOUNCER;
    LoadTones(BANK);
    Sound_Play(BANK, BLIP, SOUND_LOOP, nullptr, 0.0f);
    // The blip is about 0.1 seconds long, so twelve seconds hold some 120 joins. It is made of
    // whole periods, so a correct join is no steeper than the tone itself.
    const Heard heard = Listen(12.0f);
    EXPECT_GT(heard.fQuietest, 0.9 * heard.Level());
    EXPECT_LT(heard.fLeap, 1.5 * ToneLeap(0.3));

    // Stopped, and played again once: the loop is not kept.
    Sound_Stop(BANK, BLIP);
    Sound_Play(BANK, BLIP, SOUND_PLAIN, nullptr, 0.0f);
    // A second is ten times the blip's length: if the loop flag had survived the stop, it would
    // still be playing.
    Listen(1.0f);
    EXPECT_FALSE(Sound_IsPlaying(BANK, BLIP));
    EXPECT_LT(Listen(0.2f).Level(), QUIET);
}

TEST_F(Sound, AStopBeforeTheFirstRefillLeavesNoOtherSoundInTheVoice)
{
    constexpr SoundBank BANK = SOUND_BANK_STADIUM_ANNOUNCER;
    LoadTones(BANK);
    const auto level = [](int iSound) {
        Sound_Play(BANK, iSound, SOUND_PLAIN, nullptr, 0.0f);
        return Listen(0.5f).Level();
    };
    const double fQuiet = level(SHORT_TONE);
    // The quiet tone has used the first of the bank's two voices. The long tone then takes the
    // second and is stopped with no listening in between, so the next play comes round to the
    // first voice again. Old sound left there would pull the level below three times the quiet
    // tone's.
    Sound_Stop(BANK, SHORT_TONE);
    Sound_Play(BANK, LONG_TONE, SOUND_PLAIN, nullptr, 0.0f);
    Sound_Stop(BANK, LONG_TONE);
    // The first voice still holds the start of the quiet tone.
    EXPECT_NEAR(level(LONG_TONE), 3 * fQuiet, fQuiet / 3);

    // A partial bank maps its sounds to the file's through the list; an id the file lacks is silent.
    Sound_UnloadBank(BANK);
    // A sound's number is its place in this list: 0 plays the file's sound 2, and 1 asks for 99,
    // which a file of four sounds does not have.
    const int aiIds[] = {BLIP, 99};
    Sound_LoadBank(BANK, "tones.Table", aiIds, 0);
    Sound_Play(BANK, 1, SOUND_PLAIN, nullptr, 0.0f);
    EXPECT_FALSE(Sound_IsPlaying(BANK, 1));
    Sound_Play(BANK, 0, SOUND_PLAIN, nullptr, 0.0f);
    EXPECT_TRUE(Sound_IsPlaying(BANK, 0));
    // Number 2 is past the end of the list and must not play, although the file has a sound 2.
    EXPECT_FALSE(Sound_IsPlaying(BANK, 2));
}
