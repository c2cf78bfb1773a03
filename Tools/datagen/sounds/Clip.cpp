#include "datagen/sounds/Clip.h"

#include "base/ByteWriter.h"
#include "datagen/common/DataSet.h"
#include "platform/sound/Speaker.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float DECAYS_TO_SILENCE = 7.0f;
constexpr float ECHO_SECONDS[] = {0.0531f, 0.0677f, 0.0793f, 0.0971f, 0.1139f, 0.1373f};
constexpr float DIFFUSER_SECONDS[] = {0.0051f, 0.0127f, 0.0223f};
constexpr float KNEE = 0.75f, CEILING = 0.97f;
constexpr std::size_t BANK_HEADER_BYTES = 12;

Clip Scaled(Clip clip, float fGain)
{
    for (float& f : clip)
        f *= fGain;
    return clip;
}

void Diffuse(Clip& clip, float fSeconds)
{
    Clip line(Samples(fSeconds));
    for (std::size_t i = 0; i < clip.size(); ++i) {
        float& fHeld = line[i % line.size()];
        const float fIn = clip[i] + 0.6f * fHeld;
        clip[i] = fHeld - 0.6f * fIn;
        fHeld = fIn;
    }
}

std::int16_t ToSample(float f)
{
    if (const float fOver = std::fabs(f) - KNEE; fOver > 0.0f)
        f = std::copysign(KNEE + (CEILING - KNEE) * std::tanh(fOver / (CEILING - KNEE)), f);
    return static_cast<std::int16_t>(f * 32767.0f);
}

} // namespace

Resonator::Resonator(float fHertz, float fQ)
{
    const float fAngle = TWO_PI * fHertz / RATE;
    const float fWidth = std::sin(fAngle) / (2.0f * fQ);
    fGain = fWidth / (1.0f + fWidth);
    fFeedback1 = -2.0f * std::cos(fAngle) / (1.0f + fWidth);
    fFeedback2 = (1.0f - fWidth) / (1.0f + fWidth);
}

Clip Clip_Ring(float fHertz, float fDecay)
{
    return Clip_Make(fDecay * DECAYS_TO_SILENCE,
                     [&](float t) { return std::sin(TWO_PI * fHertz * t) * std::exp(-t / fDecay); });
}

Clip Clip_Burst(Dice& dice, float fHertz, float fQ, float fDecay, float fAttack)
{
    Resonator filter(fHertz, fQ);
    const auto wave = [&](float t) {
        return filter(dice.Range(-1.0f, 1.0f)) * (t < fAttack ? t / fAttack : std::exp((fAttack - t) / fDecay));
    };
    return Clip_WithPeak(Clip_Make(fAttack + fDecay * DECAYS_TO_SILENCE, wave), 1.0f);
}

void Clip_Add(Clip& clip, const Clip& part, float fAt, float fGain)
{
    const std::size_t start = Samples(fAt);
    clip.resize(std::max(clip.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        clip[start + i] += part[i] * fGain;
}

Clip Clip_Speed(const Clip& clip, float fFactor)
{
    Clip result;
    for (double fAt = 0.0; fAt + 1.0 < static_cast<double>(clip.size()); fAt += fFactor) {
        const auto i = static_cast<std::size_t>(fAt);
        result.push_back(clip[i] + (clip[i + 1] - clip[i]) * static_cast<float>(fAt - static_cast<double>(i)));
    }
    return result;
}

void Clip_LowPass(Clip& clip, float fHertz)
{
    const float fShare = 1.0f - std::exp(-TWO_PI * fHertz / RATE);
    float fHeld = 0.0f;
    for (float& f : clip)
        f = fHeld += (f - fHeld) * fShare;
}

void Clip_Reverb(Clip& clip, float fWet, float fDecay)
{
    clip.resize(clip.size() + Samples(fDecay * 0.8f));
    Clip echoes(clip.size());
    for (const float fDelay : ECHO_SECONDS) {
        Clip line(Samples(fDelay));
        const float fFeedback = std::pow(0.001f, fDelay / fDecay);
        float fDull = 0.0f;
        for (std::size_t i = 0, at = 0; i < clip.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
            fDull += (line[at] - fDull) * 0.6f + 1e-12f; // The offset keeps denormal numbers, which are slow, away.
            echoes[i] += fDull;
            line[at] = clip[i] + fDull * fFeedback;
        }
    }
    for (const float fDelay : DIFFUSER_SECONDS)
        Diffuse(echoes, fDelay);
    Clip_Add(clip, echoes, 0.0f, fWet * 0.4f);
    Clip_FadeOut(clip, fDecay * 0.2f);
}

void Clip_Wrap(Clip& clip, float fSeconds)
{
    const std::size_t length = Samples(fSeconds);
    for (std::size_t i = length; i < clip.size(); ++i)
        clip[i % length] += clip[i];
    clip.resize(length);
}

void Clip_FadeOut(Clip& clip, float fSeconds)
{
    const std::size_t length = std::min(Samples(fSeconds), clip.size());
    for (std::size_t i = 0; i < length; ++i)
        clip[clip.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
}

Clip Clip_WithPeak(Clip clip, float fPeak)
{
    float fLargest = 1e-9f;
    for (const float f : clip)
        fLargest = std::max(fLargest, std::fabs(f));
    return Scaled(std::move(clip), fPeak / fLargest);
}

Clip Clip_WithLoudness(Clip clip, float fLevel)
{
    double fEnergy = 1e-12;
    for (const float f : clip)
        fEnergy += f * f;
    const auto fNow = static_cast<float>(std::sqrt(fEnergy / static_cast<double>(clip.size())));
    return Scaled(std::move(clip), fLevel / fNow);
}

namespace {

/// Resamples from SAMPLE_RATE; the twice-filtered top keeps what is dropped from folding back in.
Clip AtRate(const Clip& clip, int nSampleRate)
{
    if (nSampleRate == SAMPLE_RATE)
        return clip;
    Clip filtered = clip;
    for (int iPass = 0; iPass < 2; ++iPass)
        Clip_LowPass(filtered, 0.42f * static_cast<float>(nSampleRate));
    return Clip_Speed(filtered, RATE / static_cast<float>(nSampleRate));
}

} // namespace

void Bank_Write(std::string_view path, const ClipBank& bank, int nSampleRate)
{
    const Clip silence(Samples(0.02f));
    const int nSounds = bank.rbegin()->first + 1;
    ByteWriter out;
    out.U32(0);
    out.I32(nSounds);
    out.PadTo(BANK_HEADER_BYTES + 4 * (nSounds + 1));
    const auto markOffset = [&](int iEntry) {
        out.Patch(BANK_HEADER_BYTES + 4 * iEntry, static_cast<std::uint32_t>(out.Position() - BANK_HEADER_BYTES));
    };
    for (int iSound = 0; iSound < nSounds; ++iSound) {
        const Clip clip = AtRate(bank.contains(iSound) ? bank.at(iSound) : silence, nSampleRate);
        std::vector<std::int16_t> samples(clip.size());
        std::ranges::transform(clip, samples.begin(), ToSample);
        markOffset(iSound);
        const auto nRate = static_cast<std::uint32_t>(nSampleRate);
        out.Write(WaveFormat{.nSamplesPerSecond = nRate, .nBytesPerSecond = nRate * 2});
        out.Append({reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size() * 2});
        out.U32(0);
    }
    markOffset(nSounds);
    Data_Write(path, out.bytes);
}
