// The tools that shape the generator's sounds.
#include "BankClips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>

namespace {

/// Of unit amplitude; its phase is kept in double precision, since a float's error would itself be heard as noise.
Clip Tone(double fHertz, float fSeconds, int nRate = SAMPLE_RATE)
{
    Clip clip(static_cast<std::size_t>(fSeconds * static_cast<float>(nRate)));
    for (std::size_t i = 0; i < clip.size(); ++i)
        clip[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * fHertz * static_cast<double>(i) / nRate));
    return clip;
}

float Level(std::span<const float> samples)
{
    double fEnergy = 0.0;
    for (const float f : samples)
        fEnergy += f * f;
    return static_cast<float>(std::sqrt(fEnergy / static_cast<double>(samples.size())));
}

/// What is left of a tone in a bank written at a lower rate, away from the clip's two ends.
float LevelInBank(float fHertz, int nBankRate)
{
    const Clip tone = Clip_WithPeak(Tone(fHertz, 1.0f), 0.5f);
    Bank_Write("Sounds/Tone.Table", {{0, tone}}, nBankRate);
    const std::vector<BankClip> clips = ReadBankClips("Sounds/Tone.Table");
    EXPECT_EQ(clips.size(), 1u);
    if (clips.empty())
        return -1.0f;
    EXPECT_EQ(clips[0].format.nSamplesPerSecond, static_cast<std::uint32_t>(nBankRate));
    const std::span<const float> samples = clips[0].samples;
    const std::size_t nEdge = samples.size() / 10;
    return Level(samples.subspan(nEdge, samples.size() - 2 * nEdge)) / Level(tone);
}

TEST(Clip, ABankAtALowerRateKeepsItsBandAndLetsNothingAboveFoldBackIntoIt)
{
    constexpr int HALF_RATE = SAMPLE_RATE / 2;
    struct Case {
        float fHertz;
        float fLeast, fMost;
    };
    // Above half the bank's rate a tone would come back mirrored, as a note that was never played.
    constexpr Case CASES[] = {
        {.fHertz = 440.0f, .fLeast = 0.99f, .fMost = 1.01f},   {.fHertz = 3000.0f, .fLeast = 0.99f, .fMost = 1.01f},
        {.fHertz = 4400.0f, .fLeast = 0.97f, .fMost = 1.01f},  {.fHertz = 6000.0f, .fLeast = 0.0f, .fMost = 0.001f},
        {.fHertz = 8000.0f, .fLeast = 0.0f, .fMost = 0.0005f}, {.fHertz = 10000.0f, .fLeast = 0.0f, .fMost = 0.0005f},
    };
    for (const Case& test : CASES) {
        const float fLevel = LevelInBank(test.fHertz, HALF_RATE);
        EXPECT_GE(fLevel, test.fLeast) << test.fHertz << " Hz";
        EXPECT_LE(fLevel, test.fMost) << test.fHertz << " Hz";
    }
}

TEST(Clip, ResamplingUpKeepsTheToneAndAddsNoImageAboveTheOldBand)
{
    constexpr int SYNTH_RATE = 16000;
    const Clip tone = Tone(3000.0, 1.0f, SYNTH_RATE);
    const Clip up = Clip_Resample(tone, SYNTH_RATE, SAMPLE_RATE);
    ASSERT_NEAR(static_cast<double>(up.size()), tone.size() * RATE / SYNTH_RATE, 1.0);
    // The same tone sampled afresh at the new rate is what a perfect resampler gives.
    const Clip expected = Tone(3000.0, Seconds(up.size()));
    Clip error(up.size());
    for (std::size_t i = 0; i < up.size(); ++i)
        error[i] = up[i] - expected[i];
    const std::size_t nEdge = up.size() / 10;
    EXPECT_LT(Level(std::span(error).subspan(nEdge, up.size() - 2 * nEdge)), 0.002f);
}

TEST(Clip, FadesStartAndEndAtSilence)
{
    Clip clip(Samples(0.1f), 0.8f);
    Clip_FadeIn(clip, 0.005f);
    Clip_FadeOut(clip, 0.01f);
    EXPECT_EQ(clip.front(), 0.0f);
    EXPECT_LT(clip[4], 0.01f);
    EXPECT_LT(clip.back(), 0.01f);
    EXPECT_FLOAT_EQ(clip[clip.size() / 2], 0.8f);
}

TEST(Clip, AWrappedLoopIsCentredOnZero)
{
    // A tone above an offset, with a tail to wrap: the loop keeps the tone and loses the offset.
    constexpr float LOOP_SECONDS = 0.5f;
    const Clip clip = Clip_Make(0.6f, [](float t) { return 0.3f + 0.5f * std::sin(TWO_PI * 100.0f * t); });
    Clip loop = clip;
    Clip_Wrap(loop, LOOP_SECONDS);
    ASSERT_EQ(loop.size(), Samples(LOOP_SECONDS));
    EXPECT_NEAR(std::accumulate(loop.begin(), loop.end(), 0.0) / static_cast<double>(loop.size()), 0.0, 1e-6);
    const std::size_t iPast = Samples(0.2f), iLater = Samples(0.4f);
    EXPECT_NEAR(loop[iLater] - loop[iPast], clip[iLater] - clip[iPast], 1e-5f);
}

} // namespace
