// The loaded banks and their sounds: the sound manager as the rest of the audio code sees it.
#pragma once

#include "Audio/AudioPC/BankFile.h"
#include "Audio/Sound.h"

#include <optional>

struct SoundRef {
    SoundBank iBank;
    int iSound;
    bool operator==(const SoundRef&) const = default;
};

struct BankSound {
    /// A static sound's, for as long as its bank is loaded.
    std::unique_ptr<SpeakerBuffer> pBuffer;
    int iFileSound = 0;
    int iOwnVolume = 0; ///< Without the bank's offset. A stream's is used up by its next start.

    // Streams only.
    int iPendingPan = 0;
    int iSharedVoice = -1;
    std::optional<SoundRef> chain;   ///< Starts when this one ends by itself.
    SpeakerStream* pVoice = nullptr; ///< While it plays: its own voice, or one of the bank's shared ones.
    std::unique_ptr<SpeakerStream> pOwnVoice;
    BankSoundData data;            ///< Of the play under way.
    std::size_t nRead = 0;         ///< Bytes of the data read so far.
    std::size_t nEndCountdown = 0; ///< Bytes still to be heard once the end of the data has been written.
    bool bPlaying = false;
    bool bLooping = false; ///< Goes round again at the end of its data; only for the play that asked.
    bool bEndWritten = false;
    bool bEndedByItself = false;
};

struct SoundBankState {
    bool bStatic = false;
    int iVolumeOffset = 0;
    int iNextSharedVoice = 0;
    std::unique_ptr<BankFile> pFile;                            ///< Streamed banks.
    std::vector<std::unique_ptr<SpeakerStream>> apSharedVoices; ///< Null where the device could not make one.
    std::vector<BankSound> sounds;                              ///< Empty while the bank is not loaded.
};

/// Whether the device has started.
bool Sound_IsReady();

/// The audio clock at the last step, in seconds.
float Sound_GetClock();

SoundBankState& Sound_GetBank(SoundBank iBank);

/// Null unless there is such a bank, it is loaded and it holds the sound.
BankSound* Sound_Find(SoundBank iBank, int iSound);

/// Loaded and not muted.
bool Sound_IsBankAudible(SoundBank iBank);

/// Does nothing to a loaded bank. A null path is the bank's own; with `aiIds`, a streamed bank's sound i is the
/// file's sound aiIds[i].
void Sound_LoadBank(SoundBank iBank, const char* pszPath, std::span<const int> aiIds, int iAttenuation);

/// At the user's level for the bank's category.
void Sound_LoadBankAtLevel(SoundBank iBank, const char* pszPath = nullptr, std::span<const int> aiIds = {});
void Sound_UnloadBank(SoundBank iBank);

/// Chooses the file that SOUND_BANK_UMPIRE_CALLS is next loaded from.
void Sound_PickUmpireVoice();
