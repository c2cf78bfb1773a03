// Work scheduled in audio time: ten delayed requests, and ten ramps of a sound's volume or pan.
#pragma once

#include "Audio/SoundIds.h"

struct Vector3;

using DelayCallback = void (*)(SoundBank iBank, int iSound, int iFlags, const Vector3* pPosition);

enum FadeKind : int { FADE_VOLUME = 0, FADE_PAN = 1 };

enum FadeEnd : int {
    FADE_END_KEEP = 1,
    FADE_END_RETURN = 2, ///< Ramps back to the start value.
    FADE_END_STOP = 4,   ///< Stops a streamed sound.
    FADE_END_RETURN_AND_STOP = 8,
};

/// False when the delay is 0 or every controller is busy. Without a position the callback gets the origin.
bool Sound_StartDelay(SoundBank iBank, int iSound, int iFlags, float fDelay, const Vector3* pPosition,
                      DelayCallback callback);
void Sound_CancelDelay(SoundBank iBank, int iSound);
void Sound_ResetDelays();
void Sound_UpdateDelays(float fSeconds);

/// Replaces the sound's running fade. A target volume is relative to the bank's. Returns the slot; 0 also when the
/// sound stands at the target already, and -1 when nothing could be started.
int Sound_StartFade(SoundBank iBank, int iSound, FadeKind iKind, int iTarget, float fDuration, int iEndAction);

/// Leaves the sound at the value it has reached.
void Sound_CancelFade(SoundBank iBank, int iSound);
void Sound_ResetFades();
void Sound_UpdateFades(float fSeconds);
