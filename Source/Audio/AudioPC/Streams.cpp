#include "Audio/AudioPC/Streams.h"

#include "Audio/SoundBankTable.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int MAX_STREAMED_SOUNDS = 4999;

BankSound* FindStream(SoundBank iBank, int iSound)
{
    BankSound* pSound = Sound_Find(iBank, iSound);
    return pSound && !Sound_GetBank(iBank).bStatic ? pSound : nullptr;
}

bool IsNextVoiceHeld(const SoundBankState& bank)
{
    return std::ranges::find(bank.sounds, bank.iNextSharedVoice, &BankSound::iSharedVoice) != bank.sounds.end();
}

} // namespace

void Sound_LoadStreamBank(SoundBank iBank, std::unique_ptr<BankFile> pFile, std::span<const int> aiIds)
{
    const int nSounds = aiIds.empty() ? pFile->GetSoundCount() : static_cast<int>(aiIds.size());
    if (nSounds > MAX_STREAMED_SOUNDS)
        return;
    SoundBankState& bank = Sound_GetBank(iBank);
    bank.pFile = std::move(pFile);
    for (int i = 0; i < nSounds; ++i)
        bank.sounds.emplace_back().iFileSound = aiIds.empty() ? i : aiIds[i];
}

void Sound_PlayStream(SoundBank iBank, int iSound, int iFlags)
{
    BankSound* pSound = FindStream(iBank, iSound);
    if (!pSound)
        return;
    Sound_StopStream(iBank, iSound);
    if (!PdAudio_AttachStreamVoice(iBank, *pSound))
        return;
    PdAudio_SetStreamPan(*pSound, pSound->iPendingPan);
    PdAudio_SetStreamVolume(*pSound, std::exchange(pSound->iOwnVolume, 0) + Sound_GetBank(iBank).iVolumeOffset);
    if (!PdAudio_StartStreamVoice(*pSound, iFlags & SOUND_LOOP))
        PdAudio_StopStreamVoice(*pSound);
}

bool PdAudio_AttachStreamVoice(SoundBank iBank, BankSound& sound)
{
    SoundBankState& bank = Sound_GetBank(iBank);
    const int nVoices = SOUND_BANKS[iBank].nSharedVoices;
    if (nVoices > 0 && IsNextVoiceHeld(bank))
        return false;
    sound.pBuffer = bank.pFile->LoadSound(sound.iFileSound);
    if (!sound.pBuffer)
        return false;
    if (nVoices > 0)
        sound.iSharedVoice = std::exchange(bank.iNextSharedVoice, (bank.iNextSharedVoice + 1) % nVoices);
    return true;
}

bool PdAudio_StartStreamVoice(BankSound& sound, bool bLoop)
{
    return sound.pBuffer && sound.pBuffer->Play(bLoop);
}

bool PdAudio_StopStreamVoice(BankSound& sound)
{
    sound.iSharedVoice = -1;
    return std::exchange(sound.pBuffer, nullptr) != nullptr;
}

bool PdAudio_StreamNeedsService(const BankSound& sound)
{
    return sound.pBuffer && !sound.pBuffer->IsPlaying();
}

void PdAudio_SetStreamVolume(BankSound& sound, int iVolume)
{
    if (sound.pBuffer)
        sound.pBuffer->SetVolume(iVolume);
}

void PdAudio_SetStreamPan(BankSound& sound, int iPan)
{
    if (sound.pBuffer)
        sound.pBuffer->SetPan(iPan);
}

int PdAudio_GetStreamVolume(const BankSound& sound)
{
    return sound.pBuffer ? sound.pBuffer->GetVolume() : SOUND_SILENT;
}

int PdAudio_GetStreamPan(const BankSound& sound)
{
    return sound.pBuffer ? sound.pBuffer->GetPan() : 0;
}

void PdAudio_ReleaseStreamVoice(BankSound& sound)
{
    PdAudio_StopStreamVoice(sound);
}

void PdAudio_CloseBank(SoundBankState& bank)
{
    bank = {};
}

void Sound_StopStream(SoundBank iBank, int iSound)
{
    if (BankSound* pSound = FindStream(iBank, iSound))
        PdAudio_StopStreamVoice(*pSound);
}

bool Sound_IsPlaying(SoundBank iBank, int iSound)
{
    const BankSound* pSound = FindStream(iBank, iSound);
    return pSound && pSound->pBuffer;
}

bool Sound_ServiceStream(SoundBank iBank, int iSound)
{
    BankSound* pSound = FindStream(iBank, iSound);
    if (!pSound || !pSound->pBuffer)
        return false;
    const bool bMuted = Sound_IsBankMuted(iBank);
    if (!bMuted && !PdAudio_StreamNeedsService(*pSound))
        return false;

    PdAudio_StopStreamVoice(*pSound);
    if (const auto next = std::exchange(pSound->chain, std::nullopt); next && !bMuted)
        Sound_PlayStream(next->iBank, next->iSound, SOUND_PLAIN);
    return true;
}

void Sound_SetChain(SoundBank iBank, int iSound, SoundBank iNextBank, int iNextSound)
{
    if (BankSound* pSound = FindStream(iBank, iSound); pSound && Sound_IsBankLoaded(iNextBank))
        pSound->chain = {iNextBank, iNextSound};
}

std::optional<SoundRef> Sound_GetChain(SoundBank iBank, int iSound)
{
    const BankSound* pSound = FindStream(iBank, iSound);
    return pSound ? pSound->chain : std::nullopt;
}

void Sound_ClearChain(SoundBank iBank, int iSound)
{
    if (BankSound* pSound = FindStream(iBank, iSound))
        pSound->chain.reset();
}

void Sound_ClearStreamFlags(SoundBank iBank, int iSound)
{
    Sound_StopStream(iBank, iSound);
}
