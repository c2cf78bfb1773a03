// A stretch of mono sound, the tools that shape it, and the bank files that it ends up in. Times are seconds.
#pragma once

#include "datagen/common/Dice.h"

#include <map>
#include <string_view>
#include <vector>

constexpr int SAMPLE_RATE = 22050;
constexpr float RATE = SAMPLE_RATE;
constexpr float TWO_PI = 6.2831853f;

/// Samples from -1 to 1.
using Clip = std::vector<float>;

/// A bank's sounds by id.
using ClipBank = std::map<int, Clip>;

constexpr std::size_t Samples(float fSeconds)
{
    return static_cast<std::size_t>(fSeconds * RATE);
}

constexpr float Seconds(std::size_t nSamples)
{
    return static_cast<float>(nSamples) / RATE;
}

/// Calls `wave` with the time of each sample in turn.
Clip Clip_Make(float fSeconds, auto wave)
{
    Clip clip(Samples(fSeconds));
    for (std::size_t i = 0; i < clip.size(); ++i)
        clip[i] = wave(Seconds(i));
    return clip;
}

/// A band-pass filter with unit gain at its centre.
class Resonator {
public:
    Resonator(float fHertz, float fQ);

    float operator()(float fIn)
    {
        const float fOut = fGain * fIn + fState1;
        fState1 = fState2 - fFeedback1 * fOut;
        fState2 = -fGain * fIn - fFeedback2 * fOut;
        return fOut;
    }

private:
    float fGain, fFeedback1, fFeedback2;
    float fState1 = 0.0f, fState2 = 0.0f;
};

/// A struck body's ring, and a burst of noise around a pitch; both peak near 1 and lose 1/e in `fDecay`.
Clip Clip_Ring(float fHertz, float fDecay);
Clip Clip_Burst(Dice& dice, float fHertz, float fQ, float fDecay, float fAttack = 0.0003f);

/// Mixes `part` in, lengthening the clip as needed.
void Clip_Add(Clip& clip, const Clip& part, float fAt, float fGain);

/// Faster is also higher.
Clip Clip_Speed(const Clip& clip, float fFactor);

/// The same sound at another rate. Whatever lies above half the lower of the two rates is dropped first, so that
/// nothing folds back into the band that is kept.
Clip Clip_Resample(const Clip& clip, int nFromRate, int nToRate);

/// Gentle filters of one pole; the high-pass starts from the first sample, without a step.
void Clip_LowPass(Clip& clip, float fHertz);
void Clip_HighPass(Clip& clip, float fHertz);

/// Adds the echo of the stands, which takes `fDecay` to die away.
void Clip_Reverb(Clip& clip, float fWet, float fDecay);

/// Adds everything beyond `fSeconds` to the start, so that the clip loops without a seam, and takes out its average,
/// with which a loop would hold the speaker off its centre for as long as it plays.
void Clip_Wrap(Clip& clip, float fSeconds);
void Clip_FadeIn(Clip& clip, float fSeconds);
void Clip_FadeOut(Clip& clip, float fSeconds);

Clip Clip_WithPeak(Clip clip, float fPeak);

/// Turns the loudest moments down, smoothly and a little ahead of them, so that no sample passes the ceiling while
/// the rest keeps its level.
void Clip_Limit(Clip& clip, float fCeiling);

/// Sets the average (RMS) level.
Clip Clip_WithLoudness(Clip clip, float fLevel);

/// The RMS level of what is heard of a voice: the pauses between its words and the silence after them don't count.
float Clip_SpokenLoudness(const Clip& clip, int nSampleRate = SAMPLE_RATE);
Clip Clip_WithSpokenLoudness(Clip clip, float fLevel);

/// Rounds off peaks that would clip, and fills missing ids with a short silence. A lower rate than SAMPLE_RATE, which
/// saves room for what is heard under the crowd, is resampled to.
void Bank_Write(std::string_view path, const ClipBank& bank, int nSampleRate = SAMPLE_RATE);
