#include "shell/setup/Volumes.h"

#include "Audio/Sound.h"
#include "league/GameRecord.h"

#include <vector>

namespace {

constexpr int MUSIC_CHANNEL = 0;
constexpr int CROWD_SAMPLE = 11, ANNOUNCER_SAMPLE = 129, VENDOR_SAMPLE = 23, STADIUM_SAMPLE = 0, PLAYER_SAMPLE = 121;

struct VolumeChannel {
    std::vector<SoundBank> banks; ///< The first holds the sample.
    int iSample;
    SoundFlags iSampleFlags = SOUND_PLAIN;
};

const VolumeChannel CHANNELS[NUM_VOLUME_LEVELS] = {
    {{SOUND_BANK_FRONTEND_MUSIC}, MUSIC_MENU, SOUND_LOOP},
    {{SOUND_BANK_GAME_SFX, SOUND_BANK_MENU_SFX}, SFX_BAT_HARD},
    {{SOUND_BANK_CROWD_GENERAL, SOUND_BANK_CROWD_AMBIENT, SOUND_BANK_CROWD_ORGAN, SOUND_BANK_CROWD_STADIUM,
      SOUND_BANK_STADIUM_SPECIALS},
     CROWD_SAMPLE,
     SOUND_LOOP},
    {{SOUND_BANK_ANNOUNCER_GENERIC, SOUND_BANK_ANNOUNCER_TEAM_NAMES, SOUND_BANK_ANNOUNCER_FULL_NAMES,
      SOUND_BANK_ANNOUNCER_LAST_NAMES, SOUND_BANK_ANNOUNCER_INTRO, SOUND_BANK_ANNOUNCER_DERBY, SOUND_BANK_CREDITS},
     ANNOUNCER_SAMPLE},
    {{SOUND_BANK_UMPIRE_CALLS}, UMPIRE_VOICE_PLAY_BALL},
    {{SOUND_BANK_CROWD_VENDORS, SOUND_BANK_CROWD_HECKLERS, SOUND_BANK_CROWD_FN_POSITIVE}, VENDOR_SAMPLE},
    {{SOUND_BANK_STADIUM_ANNOUNCER, SOUND_BANK_STADIUM_ANNOUNCER_NAMES}, STADIUM_SAMPLE},
    {{SOUND_BANK_PLAYER_VOICES}, PLAYER_SAMPLE},
};

} // namespace

void Shell_ApplyVolume(int iChannel, bool bPlaySample)
{
    const VolumeChannel& channel = CHANNELS[iChannel];
    const int iLevel = g_pGame->settings.aiVolume[iChannel];
    for (const SoundBank iBank : channel.banks)
        Sound_SetBankVolume(iBank, Sound_LevelToAttenuation(iLevel));

    const SoundBank iSampleBank = channel.banks.front();
    if (iChannel == MUSIC_CHANNEL) {
        Sound_SetVolume(iSampleBank, channel.iSample, 0);
        if (iLevel > 0 && Sound_IsPlaying(iSampleBank, channel.iSample))
            return;
    }
    Sound_Stop(iSampleBank, channel.iSample);
    if (iLevel > 0 && bPlaySample)
        Sound_Play(iSampleBank, channel.iSample, channel.iSampleFlags, nullptr, 0.0f);
}

void Shell_ApplyVolumes()
{
    for (int iChannel = 0; iChannel < NUM_VOLUME_LEVELS; ++iChannel)
        Shell_ApplyVolume(iChannel, false);
}
