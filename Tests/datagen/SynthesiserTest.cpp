/*
 * Speaks short lines through the synthesiser in four voices and checks that a repeated line gives
 * identical samples, and that each clip is centred on zero and quiet at both ends.
 */
#include "datagen/sounds/Synthesiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <thread>

namespace {

constexpr SynthManner EVEN = {.fStretch = 1.0f, .fPitchHertz = 100.0f, .fPitchSpread = 15.0f};

TEST(Synthesiser, TheSameWordsGiveTheSameSamplesWhateverWasSaidBeforeOrBeside)
{
    for (const SynthVoice iVoice : {SYNTH_BROADCASTER, SYNTH_DEEP_MAN, SYNTH_LIGHT_MAN, SYNTH_WOMAN}) {
        const Clip first = Synth_Say(iVoice, "Now batting, the shortstop.", EVEN);
        Synth_Say(SYNTH_WOMAN, "Hot dogs! Get your hot dogs!", EVEN);
        std::jthread beside([] {
            // Moves rand() on from another thread: a voice that drew its noise from a state shared
            // between threads would differ in the repeat below.
            for (int i = 0; i < 1000; ++i)
                (void)std::rand();
            Synth_Say(SYNTH_DEEP_MAN, "Peanuts!", EVEN);
        });
        beside.join();
        EXPECT_EQ(Synth_Say(iVoice, "Now batting, the shortstop.", EVEN), first) << iVoice;
    }
}

TEST(Synthesiser, EveryVoiceIsCentredAndFadesInAndOut)
{
    for (const SynthVoice iVoice : {SYNTH_BROADCASTER, SYNTH_DEEP_MAN, SYNTH_LIGHT_MAN, SYNTH_WOMAN}) {
        const Clip clip = Synth_Say(iVoice, "Safe at second!", EVEN);
        // Stops here on a clip that is too short, since the mean divides by its size and the edge
        // checks index five samples from each end.
        ASSERT_GT(clip.size(), Samples(0.3f)) << iVoice;
        float fPeak = 0.0f;
        for (const float f : clip)
            fPeak = std::max(fPeak, std::fabs(f));
        // The limits scale with the clip's own peak, so a quiet voice is held as strictly as a
        // loud one.
        const double fMean = std::accumulate(clip.begin(), clip.end(), 0.0) / static_cast<double>(clip.size());
        EXPECT_LT(std::fabs(fMean), 0.002 * fPeak) << iVoice;
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_LT(std::fabs(clip[i]), 0.005f * fPeak) << iVoice << " sample " << i;
            EXPECT_LT(std::fabs(clip[clip.size() - 1 - i]), 0.02f * fPeak)
                << iVoice << " sample " << i << " from the end";
        }
    }
}

} // namespace
