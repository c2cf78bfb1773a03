#include "datagen/sounds/Synthesiser.h"

#include "datagen/common/DataSet.h"

#include <flite/flite.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>

extern "C" {
cst_voice* register_cmu_us_kal16(const char* pszFolder);
cst_voice* register_cmu_us_rms(const char* pszFolder);
cst_voice* register_cmu_us_awb(const char* pszFolder);
cst_voice* register_cmu_us_slt(const char* pszFolder);
}

namespace {

// Whatever the synthesiser leaves below the lowest voice is an offset of the loudspeaker, not sound.
constexpr float LOWEST_VOICE_HERTZ = 40.0f;
constexpr float SILENCE_SHARE_OF_PEAK = 0.02f;
constexpr float FADE_IN_SECONDS = 0.005f, FADE_OUT_SECONDS = 0.01f;
constexpr unsigned NOISE_SEED = 1;

constexpr cst_voice* (*REGISTER_VOICE[SYNTH_VOICE_COUNT])(const char*) = {register_cmu_us_kal16, register_cmu_us_rms,
                                                                          register_cmu_us_awb, register_cmu_us_slt};

// The synthesiser keeps its voices and their settings for the whole program, and is not made for several threads.
std::mutex speaking;

cst_voice* GetVoice(SynthVoice iVoice)
{
    static cst_voice* apVoices[SYNTH_VOICE_COUNT] = {};
    if (!apVoices[iVoice]) {
        static const bool bStarted = (flite_init(), true);
        (void)bStarted;
        apVoices[iVoice] = REGISTER_VOICE[iVoice](nullptr);
    }
    return apVoices[iVoice];
}

void TrimSilence(Clip& clip)
{
    float fPeak = 0.0f;
    for (const float f : clip)
        fPeak = std::max(fPeak, std::fabs(f));
    const auto isHeard = [&](float f) { return std::fabs(f) > SILENCE_SHARE_OF_PEAK * fPeak; };
    clip.erase(std::find_if(clip.rbegin(), clip.rend(), isHeard).base(), clip.end());
    clip.erase(clip.begin(), std::ranges::find_if(clip, isHeard));
    Clip_FadeIn(clip, FADE_IN_SECONDS);
    Clip_FadeOut(clip, FADE_OUT_SECONDS);
}

} // namespace

Clip Synth_Say(SynthVoice iVoice, std::string_view text, const SynthManner& manner)
{
    Clip spoken;
    int nRate = SAMPLE_RATE;
    {
        const std::lock_guard lock(speaking);
        cst_voice* pVoice = GetVoice(iVoice);
        flite_feat_set_float(pVoice->features, "duration_stretch", manner.fStretch);
        flite_feat_set_float(pVoice->features, "int_f0_target_mean", manner.fPitchHertz);
        flite_feat_set_float(pVoice->features, "int_f0_target_stddev", manner.fPitchSpread);
        // The breath and hiss of some voices come from the C library's random numbers; starting them afresh makes a
        // clip depend on its own words alone.
        std::srand(NOISE_SEED);
        cst_wave* pWave = flite_text_to_wave(std::string(text).c_str(), pVoice);
        if (!pWave)
            Data_Fail("the synthesiser failed on \"" + std::string(text) + "\"");
        spoken.resize(pWave->num_samples);
        std::transform(pWave->samples, pWave->samples + pWave->num_samples, spoken.begin(),
                       [](short iSample) { return static_cast<float>(iSample) / 32768.0f; });
        nRate = pWave->sample_rate;
        delete_wave(pWave);
    }
    Clip clip = Clip_Resample(spoken, nRate, SAMPLE_RATE);
    Clip_HighPass(clip, LOWEST_VOICE_HERTZ);
    TrimSilence(clip);
    return clip;
}
