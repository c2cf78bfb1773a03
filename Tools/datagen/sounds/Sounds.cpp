// The sound set: effects, music, the crowd and the voices on the field and in the stands.
#include "datagen/sounds/Sounds.h"

#include "Audio/SoundBankTable.h"
#include "datagen/common/DataSet.h"

namespace {

void Write(SoundBank iBank, const ClipBank& bank)
{
    Bank_Write(SOUND_BANKS[iBank].pszPath, bank);
}

/// Voices on the field and in the stands are heard under the crowd, where half the rate of the effects is plenty;
/// so is the music of the ballpark's loudspeakers.
constexpr int VOICE_RATE = SAMPLE_RATE / 2;
constexpr int CROWD_RATE = SAMPLE_RATE / 2;

void WriteVoices(SoundBank iBank, const ClipBank& bank)
{
    Bank_Write(SOUND_BANKS[iBank].pszPath, bank, VOICE_RATE);
}

void WriteVoicesAndEffects()
{
    WriteVoices(SOUND_BANK_UMPIRE_CALLS, Voices_Umpire(0));
    for (int i = 0; i < std::ssize(UMPIRE_VOICE_FILES); ++i)
        Bank_Write(UMPIRE_VOICE_FILES[i], Voices_Umpire(i), VOICE_RATE);
    Write(SOUND_BANK_PLAYER_VOICES, Voices_Players());
    WriteVoices(SOUND_BANK_CROWD_HECKLERS, Voices_Hecklers());
    WriteVoices(SOUND_BANK_CROWD_VENDORS, Voices_Vendors());
    WriteVoices(SOUND_BANK_CROWD_FN_POSITIVE, Voices_Chants());

    const CrowdBanks crowd = Stands_Make(Voices_GetRecordings());
    // A crowd is a roar of many voices under the announcer: the effects' full rate would only make it hiss.
    Bank_Write(SOUND_BANKS[SOUND_BANK_CROWD_GENERAL].pszPath, crowd.reactions, CROWD_RATE);
    Bank_Write(SOUND_BANKS[SOUND_BANK_CROWD_AMBIENT].pszPath, crowd.ambience, CROWD_RATE);

    ClipBank effects = Effects_Game();
    effects[SFX_CROWD_RISE] = crowd.rise;
    effects[SFX_BATTER_CRY] = Voices_Players()[VOICE_CRY_FIRST];
    Write(SOUND_BANK_GAME_SFX, effects);
}

void WriteMusicAndParks()
{
    Write(SOUND_BANK_MENU_SFX, Effects_Menu());
    Write(SOUND_BANK_FRONTEND_MUSIC, {{MUSIC_MENU, Music_Menu()}});
    Write(SOUND_BANK_CROWD_ORGAN, Music_Organ());
    // Played over the ballpark's loudspeakers, which carry no more.
    Bank_Write(SOUND_BANKS[SOUND_BANK_BATTER_WALKUPS].pszPath, Music_WalkUps(), VOICE_RATE);
    Write(SOUND_BANK_CROWD_STADIUM, Effects_Stadium());
    for (int i = 0; i < std::ssize(STADIUM_SPECIALS); ++i)
        Bank_Write(STADIUM_SPECIALS[i].pszPath, Effects_Neighbourhood(i));
}

const DataSet sounds("sounds", [] {
    Data_ForEach(2, [](int iHalf) { iHalf == 0 ? WriteVoicesAndEffects() : WriteMusicAndParks(); });
});

} // namespace
