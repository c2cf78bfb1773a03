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
    SoundBankState& bank = Sound_GetBank(iBank);
    const int nVoices = SOUND_BANKS[iBank].nSharedVoices;
    if (nVoices > 0 && IsNextVoiceHeld(bank))
        return;

    std::unique_ptr<SpeakerBuffer> pBuffer = bank.pFile->LoadSound(pSound->iFileSound);
    if (!pBuffer)
        return;
    pBuffer->SetPan(pSound->iPendingPan);
    pBuffer->SetVolume(std::exchange(pSound->iOwnVolume, 0) + bank.iVolumeOffset);
    if (!pBuffer->Play(iFlags & SOUND_LOOP))
        return;
    pSound->pBuffer = std::move(pBuffer);
    if (nVoices > 0)
        pSound->iSharedVoice = std::exchange(bank.iNextSharedVoice, (bank.iNextSharedVoice + 1) % nVoices);
}

void Sound_StopStream(SoundBank iBank, int iSound)
{
    if (BankSound* pSound = FindStream(iBank, iSound)) {
        pSound->pBuffer.reset();
        pSound->iSharedVoice = -1;
    }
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
    if (!bMuted && pSound->pBuffer->IsPlaying())
        return false;

    Sound_StopStream(iBank, iSound);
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
