/*
 * Brings the sound system's volume levels into line with the game's settings, one channel at a
 * time, and can play a sample so that the user hears the level he has chosen. One channel number
 * indexes the settings, the sample table and the sound system's levels alike, so all three must
 * keep the same order.
 */
#include "shell/setup/Volumes.h"

#include "Audio/Sound.h"
#include "Audio/SoundBankTable.h"
#include "league/GameRecord.h"

namespace {

constexpr int MUSIC_CHANNEL = 0;
constexpr int CROWD_SAMPLE = 11, ANNOUNCER_SAMPLE = 129, VENDOR_SAMPLE = 23, STADIUM_SAMPLE = 0, PLAYER_SAMPLE = 121;

/// What the user hears of a channel as he sets it: its banks are those that the bank table files under it.
struct VolumeSample {
    SoundBank iBank;
    int iSound;
    SoundFlags iFlags = SOUND_PLAIN;
};

// clang-format off
constexpr VolumeSample SAMPLES[NUM_VOLUME_LEVELS] = {
    {SOUND_BANK_FRONTEND_MUSIC, MUSIC_MENU, SOUND_LOOP},
    {SOUND_BANK_GAME_SFX, SFX_BAT_HARD},
    {SOUND_BANK_CROWD_GENERAL, CROWD_SAMPLE, SOUND_LOOP},
    {SOUND_BANK_ANNOUNCER_GENERIC, ANNOUNCER_SAMPLE},
    {SOUND_BANK_UMPIRE_CALLS, UMPIRE_VOICE_PLAY_BALL},
    {SOUND_BANK_CROWD_VENDORS, VENDOR_SAMPLE},
    {SOUND_BANK_STADIUM_ANNOUNCER, STADIUM_SAMPLE},
    {SOUND_BANK_PLAYER_VOICES, PLAYER_SAMPLE},
};
// clang-format on

constexpr bool EachSampleIsOfItsChannel()
{
    for (int iChannel = 0; iChannel < NUM_VOLUME_LEVELS; ++iChannel) {
        if (SOUND_BANKS[SAMPLES[iChannel].iBank].iCategory != iChannel)
            return false;
    }
    return true;
}
// A row out of order would let the user hear one channel while he sets another, so it stops the
// build.
static_assert(EachSampleIsOfItsChannel());

} // namespace

void Shell_ApplyVolume(int iChannel, bool bPlaySample)
{
    const VolumeSample& sample = SAMPLES[iChannel];
    const int iLevel = g_pGame->settings.aiVolume[iChannel];
    Sound_SetVolumeLevel(iChannel, iLevel);

    // Menu music that is already running plays on at the new level instead of starting over. At
    // level 0 it goes on to the stop below.
    if (iChannel == MUSIC_CHANNEL) {
        Sound_SetVolume(sample.iBank, sample.iSound, 0);
        if (iLevel > 0 && Sound_IsPlaying(sample.iBank, sample.iSound))
            return;
    }
    Sound_Stop(sample.iBank, sample.iSound);
    if (iLevel > 0 && bPlaySample)
        Sound_Play(sample.iBank, sample.iSound, sample.iFlags, nullptr, 0.0f);
}

void Shell_ApplyVolumes()
{
    for (int iChannel = 0; iChannel < NUM_VOLUME_LEVELS; ++iChannel)
        Shell_ApplyVolume(iChannel, false);
}
