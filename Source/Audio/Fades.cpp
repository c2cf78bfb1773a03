/*
 * Keeps two fixed pools of slots, one for sounds waiting to start and one for volume or pan ramps,
 * and moves both on by the seconds handed to the update functions. A start call fills a slot, the
 * updates count it down, and the slot is free again once it is reset to its defaults. Slots name a
 * sound by bank and number rather than by pointer, so a fade looks its sound up again at each
 * step. A delay ends in its callback, a fade in what its iEndAction asks.
 */
#include "Audio/Fades.h"

#include "Audio/AudioPC/AudioPC.h"
#include "Audio/AudioPC/Streams.h"
#include "base/Math.h"

#include <algorithm>

namespace {

constexpr int POOL_SIZE = 10;

struct DelayController {
    bool bActive = false;
    SoundRef sound{};
    float fSecondsLeft = 0.0f;
    int iFlags = 0;
    Vector3 vPosition{};
    DelayCallback callback = nullptr;
};

struct SoundFade {
    bool bActive = false;
    SoundRef sound{};
    FadeKind iKind = FADE_VOLUME;
    float fDuration = 0.0f;
    float fElapsed = 0.0f;
    int iStart = 0;
    int iEnd = 0;
    int iEndAction = 0;
};

DelayController aDelays[POOL_SIZE];
SoundFade aFades[POOL_SIZE];

template <class Slot>
Slot* FindActive(Slot (&aSlots)[POOL_SIZE], SoundRef sound)
{
    const auto it = std::ranges::find_if(aSlots, [&](const Slot& slot) { return slot.bActive && slot.sound == sound; });
    return it == std::end(aSlots) ? nullptr : it;
}

template <class Slot>
Slot* FindFree(Slot (&aSlots)[POOL_SIZE])
{
    const auto it = std::ranges::find(aSlots, false, &Slot::bActive);
    return it == std::end(aSlots) ? nullptr : it;
}

int GetValue(SoundRef sound, const BankSound* pSound, FadeKind iKind)
{
    if (Sound_GetBank(sound.iBank).bStatic)
        return iKind == FADE_VOLUME ? PdAudio_GetStaticVolume(pSound) : PdAudio_GetStaticPan(pSound);
    return iKind == FADE_VOLUME ? PdAudio_GetStreamVolume(*pSound) : PdAudio_GetStreamPan(*pSound);
}

void SetValue(SoundRef sound, BankSound& bankSound, FadeKind iKind, int iValue)
{
    if (Sound_GetBank(sound.iBank).bStatic) {
        if (iKind == FADE_VOLUME)
            PdAudio_SetStaticVolume(bankSound, iValue, false);
        else
            PdAudio_SetStaticPan(bankSound, iValue);
    } else {
        if (iKind == FADE_VOLUME)
            PdAudio_SetStreamVolume(bankSound, iValue);
        else
            PdAudio_SetStreamPan(bankSound, iValue);
    }
}

void Sound_EndFade(SoundFade& fade)
{
    // The flags that finish are tested before those that return. A return swaps the two ends and
    // leaves a finishing flag behind, so the way back is the last: a ramp from 0 to -800 with
    // FADE_END_RETURN becomes one from -800 to 0 with FADE_END_KEEP.
    if (fade.iEndAction & (FADE_END_KEEP | FADE_END_STOP)) {
        if (fade.iEndAction & FADE_END_STOP)
            Sound_StopStream(fade.sound.iBank, fade.sound.iSound);
        fade = {};
    } else if (fade.iEndAction & (FADE_END_RETURN | FADE_END_RETURN_AND_STOP)) {
        std::swap(fade.iStart, fade.iEnd);
        fade.fElapsed = 0.0f;
        fade.iEndAction = fade.iEndAction & FADE_END_RETURN_AND_STOP ? FADE_END_STOP : FADE_END_KEEP;
    }
}

void Advance(SoundFade& fade, float fSeconds)
{
    BankSound* pSound = Sound_Find(fade.sound.iBank, fade.sound.iSound);
    // Without a buffer there is no value to set, so the fade goes straight to its end action. A
    // returning fade turns round here and is freed on the next step.
    if (!pSound || !pSound->pBuffer) {
        Sound_EndFade(fade);
        return;
    }
    fade.fElapsed += fSeconds;
    // Tested before the division below, so a fade with a duration of 0 takes its end value at the
    // first step. Setting iEnd itself also makes up for the fractions that the whole-number steps
    // drop.
    if (fade.fElapsed >= fade.fDuration) {
        SetValue(fade.sound, *pSound, fade.iKind, fade.iEnd);
        Sound_EndFade(fade);
        return;
    }
    // The step is added to the sound's present value, not worked out from fElapsed. From 0 to
    // -1000 in 2 seconds the rate is -500 a second, so 0.1 seconds lower the value by 50.
    const float fRate = static_cast<float>(fade.iEnd - fade.iStart) / fade.fDuration;
    SetValue(fade.sound, *pSound, fade.iKind,
             GetValue(fade.sound, pSound, fade.iKind) + static_cast<int>(fSeconds * fRate));
}

} // namespace

bool Sound_StartDelay(SoundBank iBank, int iSound, int iFlags, float fDelay, const Vector3* pPosition,
                      DelayCallback callback)
{
    DelayController* pDelay = FindFree(aDelays);
    if (!pDelay || fDelay == 0.0f)
        return false;
    *pDelay = {.bActive = true,
               .sound = {iBank, iSound},
               .fSecondsLeft = fDelay,
               .iFlags = iFlags,
               .vPosition = pPosition ? *pPosition : Vector3{},
               .callback = callback};
    return true;
}

void Sound_CancelDelay(SoundBank iBank, int iSound)
{
    if (DelayController* pDelay = FindActive(aDelays, {iBank, iSound}))
        *pDelay = {};
}

void Sound_ResetDelays()
{
    std::ranges::fill(aDelays, DelayController{});
}

void Sound_UpdateDelays(float fSeconds)
{
    for (DelayController& delay : aDelays) {
        if (!delay.bActive)
            continue;
        delay.fSecondsLeft -= fSeconds;
        if (delay.fSecondsLeft <= 0.0f) {
            // The callback gets a pointer into the slot, so the slot is cleared only after it
            // returns. Until then it counts as taken, and a delay started by the callback goes
            // into another slot.
            delay.callback(delay.sound.iBank, delay.sound.iSound, delay.iFlags, &delay.vPosition);
            delay = {};
        }
    }
}

int Sound_StartFade(SoundBank iBank, int iSound, FadeKind iKind, int iTarget, float fDuration, int iEndAction)
{
    const BankSound* pSound = Sound_Find(iBank, iSound);
    // The search goes by sound alone, so a new volume fade also replaces a running pan fade.
    SoundFade* pFade = FindActive(aFades, {iBank, iSound});
    if (!pFade)
        pFade = FindFree(aFades);
    if (!pSound || !pFade || Sound_IsBankMuted(iBank))
        return -1;

    const int iStart = GetValue({iBank, iSound}, pSound, iKind);
    // With a bank offset of -500, a target volume of -300 ends at -800. Pan has no offset.
    const int iEnd = iKind == FADE_VOLUME ? iTarget + Sound_GetBank(iBank).iVolumeOffset : iTarget;
    // A sound that is to stop must stop, even when it has no way to go.
    if (iStart == iEnd && !(iEndAction & FADE_END_STOP))
        return 0;
    *pFade = {.bActive = true,
              .sound = {iBank, iSound},
              .iKind = iKind,
              .fDuration = fDuration,
              .iStart = iStart,
              .iEnd = iEnd,
              .iEndAction = iEndAction};
    return static_cast<int>(pFade - aFades);
}

void Sound_CancelFade(SoundBank iBank, int iSound)
{
    if (SoundFade* pFade = FindActive(aFades, {iBank, iSound}))
        *pFade = {};
}

void Sound_ResetFades()
{
    std::ranges::fill(aFades, SoundFade{});
}

void Sound_UpdateFades(float fSeconds)
{
    for (SoundFade& fade : aFades) {
        if (fade.bActive)
            Advance(fade, fSeconds);
    }
}
