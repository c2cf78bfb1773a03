// A fixture that runs the sound manager on a device whose output the test hears, with a clock that the test turns.
#pragma once

#include "Audio/SoundBanks.h"
#include "base/Timer.h"
#include "game/GameFlow.h"
#include "league/GameRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

/// Levels as shares of full scale.
struct Heard {
    double fLeft = 0, fRight = 0; ///< Average.
    double fPeak = 0;
    double fLeap = 0;       ///< The largest change from one sample to the next: a click or a break in a tone.
    double fQuietest = 1e9; ///< Level of the quietest step.
    double fOffset = 0;     ///< The average sample: a mix off its centre holds the speakers' cones off theirs.

    double Level() const { return std::hypot(fLeft, fRight); }
};

class Listening : public testing::Test {
protected:
    static constexpr int RATE = 22050, STEP_MS = 40;
    static constexpr double QUIET = 0.001;

    void SetUp() override
    {
        settingsBefore = g_pGame->settings;
        // A new device starts from silence, not from the last samples of the test before.
        aiLast = {};
        TIMER_SetClock([] { return iNowMs; });
        Speaker_UseLoopback(RATE);
        Sound_Init();
        ASSERT_TRUE(Sound_IsReady());
        Sound_LoadMenuBanks();
        Sound_LoadGameBanks();
        Sound_LoadStadiumBanks();
    }

    // Tests turn the volumes and 3D sound and start matches; the next test hears with the settings it found, and
    // with no game under way that its sound steps would hear the crowd of.
    void TearDown() override
    {
        Sound_Shutdown();
        g_pGame->settings = settingsBefore;
        Game_ResetFlowState(false);
    }

    static Heard Listen(float fSeconds, void (*step)() = Sound_Update)
    {
        Heard heard;
        std::vector<std::int16_t> samples(2 * RATE * STEP_MS / 1000);
        const long nSteps = std::lround(fSeconds * 1000 / STEP_MS);
        for (long iStep = 0; iStep < nSteps; ++iStep) {
            Speaker_Render(samples);
            double fStep = 0;
            for (std::size_t i = 0; i < samples.size(); ++i) {
                const double f = samples[i] / 32768.0;
                (i % 2 ? heard.fRight : heard.fLeft) += f * f;
                fStep += f * f;
                heard.fOffset += f;
                heard.fPeak = std::fmax(heard.fPeak, std::fabs(f));
                const double fBefore = (i >= 2 ? samples[i - 2] : aiLast[i % 2]) / 32768.0;
                heard.fLeap = std::fmax(heard.fLeap, std::fabs(f - fBefore));
            }
            aiLast = {samples[samples.size() - 2], samples.back()};
            heard.fQuietest = std::fmin(heard.fQuietest, std::sqrt(fStep * 2 / static_cast<double>(samples.size())));
            iNowMs += STEP_MS;
            TIMER_Tick();
            step();
        }
        for (double* pSum : {&heard.fLeft, &heard.fRight})
            *pSum = std::sqrt(*pSum * 2 / static_cast<double>(samples.size() * nSteps));
        heard.fOffset /= static_cast<double>(samples.size() * nSteps);
        return heard;
    }

    GameSettings settingsBefore;
    static inline std::int64_t iNowMs = 0;
    static inline std::array<std::int16_t, 2> aiLast{};
};
