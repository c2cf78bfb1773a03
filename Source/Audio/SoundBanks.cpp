/*
 * Keeps the state of each sound bank, and loads and unloads the banks in the groups that the
 * menus, a game or a stadium need. A load goes from a group through Sound_LoadBankAtLevel, which
 * turns the user's level into an attenuation, to Sound_LoadBank, which settles the path, checks
 * the number of sounds, opens the file and hands it to the static or the streaming loader. A bank
 * counts as loaded exactly when its list of sounds is not empty.
 */
#include "Audio/SoundBanks.h"

#include "Audio/AudioPC/AudioPC.h"
#include "Audio/AudioPC/Streams.h"
#include "Audio/SoundBankTable.h"
#include "Audio/announcer/AnnouncerUpdate.h"
#include "Audio/crowd/CrowdMixer.h"
#include "base/File.h"
#include "base/Random.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"

namespace {

constexpr SoundBank GAME_BANKS[] = {
    SOUND_BANK_CROWD_AMBIENT,     SOUND_BANK_CROWD_GENERAL,     SOUND_BANK_GAME_SFX,          SOUND_BANK_PLAYER_VOICES,
    SOUND_BANK_CROWD_ORGAN,       SOUND_BANK_CROWD_FN_POSITIVE, SOUND_BANK_CROWD_HECKLERS,    SOUND_BANK_CROWD_VENDORS,
    SOUND_BANK_ANNOUNCER_GENERIC, SOUND_BANK_BATTER_WALKUPS,    SOUND_BANK_STADIUM_ANNOUNCER,
};

// Never destroyed: a program that ends without Sound_Shutdown must not call the device from its exit handlers.
SoundBankState* const aBanks = new SoundBankState[SOUND_BANK_COUNT];
// Read only while a bank is being loaded, so a new pick has no effect until the umpire bank has
// been unloaded and loaded again.
const char* pszUmpireVoice = SOUND_BANKS[SOUND_BANK_UMPIRE_CALLS].pszPath;

constexpr int MAX_STATIC_SOUNDS = 999, MAX_STREAMED_SOUNDS = 4999;

std::string BankPath(SoundBank iBank, const char* pszPath)
{
    const SoundBankDesc& desc = SOUND_BANKS[iBank];
    // The fallback belongs to the table's own path; a path given by the caller is used as it
    // stands. For the generic announcer, AnnouncerGeneric.Table is taken only if
    // AnnouncerGeneric_QTB.Table does not exist.
    const char* pszFallback = pszPath ? nullptr : desc.pszFallback;
    if (!pszPath)
        pszPath = iBank == SOUND_BANK_UMPIRE_CALLS ? pszUmpireVoice : desc.pszPath;
    if (pszFallback && !SYSTEM_FileExists(std::string("/") + pszPath))
        pszPath = pszFallback;
    // From the root, whatever folder the game is working in.
    return std::string("/") + pszPath;
}

void StopAndUnload(std::span<const SoundBank> aiBanks)
{
    Sound_StopAll();
    for (const SoundBank iBank : aiBanks)
        Sound_UnloadBank(iBank);
}

} // namespace

SoundBankState& Sound_GetBank(SoundBank iBank)
{
    return aBanks[iBank];
}

BankSound* Sound_Find(SoundBank iBank, int iSound)
{
    // The loaded test must come first, because it also checks the range of iBank before aBanks is
    // indexed.
    if (!Sound_IsBankLoaded(iBank) || iSound < 0 || iSound >= std::ssize(aBanks[iBank].sounds))
        return nullptr;
    return &aBanks[iBank].sounds[iSound];
}

bool Sound_IsBankLoaded(SoundBank iBank)
{
    return iBank >= 0 && iBank < SOUND_BANK_COUNT && !aBanks[iBank].sounds.empty();
}

bool Sound_IsBankMuted(SoundBank iBank)
{
    return Sound_IsBankLoaded(iBank) && aBanks[iBank].iVolumeOffset <= SOUND_SILENT;
}

bool Sound_IsBankAudible(SoundBank iBank)
{
    return Sound_IsBankLoaded(iBank) && !Sound_IsBankMuted(iBank);
}

void Sound_LoadBank(SoundBank iBank, const char* pszPath, std::span<const int> aiIds, int iAttenuation)
{
    if (!Sound_IsReady() || Sound_IsBankLoaded(iBank))
        return;
    const std::string path = BankPath(iBank, pszPath);
    const bool bStatic = SOUND_BANKS[iBank].iKind != BANK_STREAMED;
    const int nSounds = aiIds.empty() ? PdAudio_ReadSoundCount(path) : static_cast<int>(aiIds.size());
    // A static bank of 999 sounds loads and one of 1000 does not. A count of 0 is refused as well,
    // since an empty list means an unloaded bank.
    if (nSounds <= 0 || nSounds > (bStatic ? MAX_STATIC_SOUNDS : MAX_STREAMED_SOUNDS))
        return;
    std::unique_ptr<BankFile> pFile = BankFile::Open(path);
    if (!pFile)
        return;
    // The state changes only from here on, so a refused load leaves the bank as it was. The static
    // loader borrows the file, which is released on return; the streaming loader takes ownership
    // of it.
    SoundBankState& bank = aBanks[iBank];
    bank.bStatic = bStatic;
    bank.iVolumeOffset = iAttenuation;
    if (bank.bStatic)
        Sound_LoadStaticBank(iBank, *pFile);
    else
        Sound_LoadStreamBank(iBank, std::move(pFile), aiIds);
}

void Sound_LoadBankAtLevel(SoundBank iBank, const char* pszPath, std::span<const int> aiIds)
{
    const int iLevel = g_pGame->settings.aiVolume[SOUND_BANKS[iBank].iCategory];
    Sound_LoadBank(iBank, pszPath, aiIds, Sound_LevelToAttenuation(iLevel));
}

void Sound_SetVolumeLevel(int iCategory, int iLevel)
{
    for (int iBank = 0; iBank < SOUND_BANK_COUNT; ++iBank) {
        // One category can cover several banks: VOLUME_CROWD reaches banks 3, 4, 7, 8, 9, 19 and
        // 22.
        if (SOUND_BANKS[iBank].iCategory == iCategory)
            Sound_SetBankVolume(static_cast<SoundBank>(iBank), Sound_LevelToAttenuation(iLevel));
    }
}

void Sound_UnloadBank(SoundBank iBank)
{
    SoundBankState& bank = aBanks[iBank];
    for (BankSound& sound : bank.sounds) {
        // Each sound gives up its buffer or voice before the bank is closed, and a static one is
        // stopped first.
        if (bank.bStatic) {
            PdAudio_StopStatic(sound);
            PdAudio_ReleaseStatic(sound);
        } else {
            PdAudio_ReleaseStreamVoice(sound);
        }
    }
    PdAudio_CloseBank(bank);
}

void Sound_PickUmpireVoice()
{
    pszUmpireVoice = UMPIRE_VOICE_FILES[RANDOM_Index(RANDOM_SHOW, std::size(UMPIRE_VOICE_FILES))];
}

void Sound_LoadMenuBanks()
{
    Sound_LoadBankAtLevel(SOUND_BANK_FRONTEND_MUSIC);
    Sound_LoadBankAtLevel(SOUND_BANK_MENU_SFX);
}

void Sound_UnloadMenuBanks()
{
    StopAndUnload({{SOUND_BANK_MENU_SFX, SOUND_BANK_FRONTEND_MUSIC}});
}

void Sound_LoadGameBanks()
{
    for (const SoundBank iBank : GAME_BANKS)
        Sound_LoadBankAtLevel(iBank);
}

void Sound_UnloadGameBanks()
{
    StopAndUnload(GAME_BANKS);
}

void Sound_LoadStadiumBanks()
{
    if (!Sound_IsReady())
        return;
    Announcer_LoadGameBanks();
    Crowd_LoadStadiumBank();
    Sound_LoadStadiumSpecials();
    // The pick has to precede the load, which reads the chosen path.
    Sound_PickUmpireVoice();
    Sound_LoadBankAtLevel(SOUND_BANK_UMPIRE_CALLS);
}

void Sound_UnloadStadiumBanks()
{
    Sound_UnloadBank(SOUND_BANK_UMPIRE_CALLS);
    Sound_UnloadBank(SOUND_BANK_STADIUM_SPECIALS);
    Crowd_UnloadStadiumBank();
    Announcer_UnloadGameBanks();
}

void Sound_LoadStadiumSpecials()
{
    for (const StadiumSpecials& specials : STADIUM_SPECIALS) {
        // A park without an entry leaves the bank unloaded.
        if (specials.iStadium == g_iStadium)
            Sound_LoadBankAtLevel(SOUND_BANK_STADIUM_SPECIALS, specials.pszPath);
    }
}

void Sound_UnloadStadiumSpecials()
{
    Sound_StopAll();
    Sound_UnloadBank(SOUND_BANK_STADIUM_SPECIALS);
}

void Sound_LoadDerbyBank()
{
    Sound_LoadBankAtLevel(SOUND_BANK_ANNOUNCER_DERBY);
}

void Sound_UnloadDerbyBank()
{
    Sound_StopAll();
    Sound_UnloadBank(SOUND_BANK_ANNOUNCER_DERBY);
}

void Sound_UnloadCreditsBank()
{
    Sound_StopAll();
    Sound_UnloadBank(SOUND_BANK_CREDITS);
}
