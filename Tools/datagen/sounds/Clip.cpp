/*
 * Synthesizes rings and noise bursts, then mixes, filters, echoes and levels them as plain vectors
 * of floats, and packs finished clips into banks of 16-bit samples. Shaping works at SAMPLE_RATE,
 * and levels may pass 1 on the way, because only Bank_Write rounds peaks off and converts to
 * integers. Bank_Write also resamples, through filters that are designed on first use and kept in
 * a table under a lock, the only state that outlives a call. Steps that change the level, such as
 * the reverb, belong before the one that sets the final peak or loudness.
 */
#include "datagen/sounds/Clip.h"

#include "base/ByteWriter.h"
#include "datagen/common/DataSet.h"
#include "platform/sound/Speaker.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <numeric>
#include <span>

namespace {

// Seven decays leave e^-7, about 0.0009 of the start or 61 dB down, so cutting a clip there is not
// heard as a click.
constexpr float DECAYS_TO_SILENCE = 7.0f;
constexpr float ECHO_SECONDS[] = {0.0531f, 0.0677f, 0.0793f, 0.0971f, 0.1139f, 0.1373f};
constexpr float DIFFUSER_SECONDS[] = {0.0051f, 0.0127f, 0.0223f};
constexpr float KNEE = 0.75f, CEILING = 0.97f;
constexpr std::size_t BANK_HEADER_BYTES = 12;

// Resampling keeps the lower rate's band up to 80% of its top and has dropped everything by 80 dB at the top itself.
constexpr double RESAMPLING_PASSBAND = 0.8, RESAMPLING_STOP_DECIBELS = 80.0;
constexpr double PI = std::numbers::pi;
constexpr int SUM_LANES = 8; ///< Sums of products run side by side, which the processor does at once.

constexpr float LIMIT_ATTACK_SECONDS = 0.001f, LIMIT_RELEASE_SECONDS = 0.04f;

// Loudness is measured in blocks of 50 ms, and counts those within 10 dB of the average of all that are not silent.
constexpr float LOUDNESS_BLOCK_SECONDS = 0.05f;
// Both are powers, not amplitudes: 1e-6 is an RMS level of 0.001, and a tenth of the power is 10
// dB.
constexpr double LOUDNESS_SILENT_POWER = 1e-6, LOUDNESS_GATE_SHARE = 0.1;

Clip Scaled(Clip clip, float fGain)
{
    for (float& f : clip)
        f *= fGain;
    return clip;
}

// An all-pass filter: it smears echoes in time while leaving the strength of each frequency alone,
// which needs the same 0.6 in both places. The old value in the line must be used before it is
// overwritten. fSeconds must cover at least one sample, or the remainder has nothing to divide by.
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

// Up to the knee a sample passes unchanged; above it tanh bends it towards the ceiling, with no
// corner at the knee. An input of 1.0 becomes 0.75 + 0.22 * tanh(0.25 / 0.22), about 0.93. As the
// ceiling is below 1, the product fits 16 bits however loud the input.
std::int16_t ToSample(float f)
{
    if (const float fOver = std::fabs(f) - KNEE; fOver > 0.0f)
        f = std::copysign(KNEE + (CEILING - KNEE) * std::tanh(fOver / (CEILING - KNEE)), f);
    return static_cast<std::int16_t>(f * 32767.0f);
}

} // namespace

Resonator::Resonator(float fHertz, float fQ)
{
    // Coefficients of a two-pole band-pass, already divided by 1 + fWidth. A higher fQ narrows the
    // band. fHertz must stay between 0 and half of RATE: beyond that the sine turns negative and
    // the feedback grows without end.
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
    // The filter and the dice both carry state from call to call, so this relies on Clip_Make
    // asking for the samples in order. The final scaling is needed because a narrow filter lets
    // through much less noise than a wide one.
    const auto wave = [&](float t) {
        return filter(dice.Range(-1.0f, 1.0f)) * (t < fAttack ? t / fAttack : std::exp((fAttack - t) / fDecay));
    };
    return Clip_WithPeak(Clip_Make(fAttack + fDecay * DECAYS_TO_SILENCE, wave), 1.0f);
}

void Clip_Add(Clip& clip, const Clip& part, float fAt, float fGain)
{
    // fAt must not be negative, as the start is unsigned. The resize only lengthens, and fills the
    // gap with silence.
    const std::size_t start = Samples(fAt);
    clip.resize(std::max(clip.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        clip[start + i] += part[i] * fGain;
}

Clip Clip_Speed(const Clip& clip, float fFactor)
{
    Clip result;
    // Reads between neighbours by linear interpolation, and stops while i + 1 is still inside: 5
    // samples at factor 2 give those at 0 and 2. fFactor must be above 0, or the loop would not
    // end.
    for (double fAt = 0.0; fAt + 1.0 < static_cast<double>(clip.size()); fAt += fFactor) {
        const auto i = static_cast<std::size_t>(fAt);
        result.push_back(clip[i] + (clip[i + 1] - clip[i]) * static_cast<float>(fAt - static_cast<double>(i)));
    }
    return result;
}

namespace {

/// A low-pass of windowed sinc pulses, one row for each of the phases at which an output sample may fall between two
/// input samples. Row p weighs the input samples from `iFirst` on around the point p / nPhases past a sample.
struct ResamplingFilter {
    ResamplingFilter(int nFromRate, int nToRate)
    {
        // Reduces the ratio to the smallest whole numbers: 24000 to 22050 has a common 150, so
        // there are 147 phases and a step of 160.
        const int nCommon = std::gcd(nFromRate, nToRate);
        nPhases = nToRate / nCommon;
        nStep = nFromRate / nCommon;
        // Cycles per input sample: the lower rate's band, of which the window's slope takes the top fifth.
        const double fLowerTop = 0.5 * std::min(nFromRate, nToRate) / nFromRate;
        const double fCutoff = fLowerTop * (1.0 + RESAMPLING_PASSBAND) / 2.0;
        const double fSlope = fLowerTop * (1.0 - RESAMPLING_PASSBAND);
        // A Kaiser window, as long as its stopband needs.
        const double fBeta = 0.1102 * (RESAMPLING_STOP_DECIBELS - 8.7);
        const double fLength = (RESAMPLING_STOP_DECIBELS - 8.0) / (2.285 * 2.0 * PI * fSlope);
        // Rounds up so that the width is a multiple of SUM_LANES, on which the inner loop of
        // Clip_Resample relies. Halving the rate gives a slope of 0.05 and a length of about
        // 100.3, so nHalf is 4 * 13 = 52 and a row has 104 weights.
        nHalf = SUM_LANES / 2 * static_cast<int>(std::ceil(fLength / SUM_LANES));
        iFirst = 1 - nHalf;
        weights.resize(static_cast<std::size_t>(nPhases) * Width());
        for (int iPhase = 0; iPhase < nPhases; ++iPhase) {
            const std::span<float> row = Row(iPhase);
            double fSum = 0.0;
            for (int k = 0; k < Width(); ++k) {
                const double t = iFirst + k - static_cast<double>(iPhase) / nPhases;
                const double fWindow = t / nHalf;
                const double fSinc = t == 0.0 ? 1.0 : std::sin(2.0 * PI * fCutoff * t) / (2.0 * PI * fCutoff * t);
                // At phase 0 the last weight lies exactly on the window's edge. The test gives it
                // zero and keeps the root's argument from falling below zero.
                const double fTaper = std::abs(fWindow) >= 1.0
                                          ? 0.0
                                          : std::cyl_bessel_i(0.0, fBeta * std::sqrt(1.0 - fWindow * fWindow)) /
                                                std::cyl_bessel_i(0.0, fBeta);
                row[k] = static_cast<float>(fSinc * fTaper);
                fSum += row[k];
            }
            // Each phase passes a steady level unchanged.
            for (float& f : row)
                f = static_cast<float>(f / fSum);
        }
    }

    int Width() const { return 2 * nHalf; }
    std::span<float> Row(int iPhase)
    {
        return {weights.data() + static_cast<std::size_t>(iPhase) * Width(), static_cast<std::size_t>(Width())};
    }
    std::span<const float> Row(int iPhase) const
    {
        return {weights.data() + static_cast<std::size_t>(iPhase) * Width(), static_cast<std::size_t>(Width())};
    }

    int nPhases = 1, nStep = 1; ///< Output sample n falls n * nStep / nPhases input samples in.
    int nHalf = 0, iFirst = 0;
    std::vector<float> weights;
};

/// Each pair of rates is designed once: a filter takes longer to make than most clips take to pass through it.
const ResamplingFilter& FindResamplingFilter(int nFromRate, int nToRate)
{
    static std::mutex designing;
    static std::map<std::pair<int, int>, std::unique_ptr<const ResamplingFilter>> filters;
    // The lock is held during the design too, so a second thread that wants the same pair waits
    // instead of making it again. The returned reference outlives the lock because entries are not
    // erased or replaced.
    const std::lock_guard lock(designing);
    auto& pFilter = filters[{nFromRate, nToRate}];
    if (!pFilter)
        pFilter = std::make_unique<const ResamplingFilter>(nFromRate, nToRate);
    return *pFilter;
}

} // namespace

Clip Clip_Resample(const Clip& clip, int nFromRate, int nToRate)
{
    if (nFromRate == nToRate)
        return clip;
    const ResamplingFilter& filter = FindResamplingFilter(nFromRate, nToRate);
    // Room around the clip, so that every sum runs over whole rows.
    const auto nMargin = static_cast<std::size_t>(filter.Width());
    Clip padded(clip.size() + 2 * nMargin);
    std::ranges::copy(clip, padded.begin() + static_cast<std::ptrdiff_t>(nMargin));

    const auto nPhases = static_cast<std::uint64_t>(filter.nPhases);
    // Rounds up, so that each output point lies within the clip: 5 samples at half the rate give
    // 3, at 0, 2 and 4.
    const std::size_t nOut = (clip.size() * nPhases + filter.nStep - 1) / filter.nStep;
    Clip result(nOut);
    for (std::size_t n = 0; n < nOut; ++n) {
        // The position in units of 1 / nPhases, kept whole so that no error builds up over a long
        // clip. From 24000 to 22050, output 1 stands at 160: input sample 1, phase 13.
        const std::uint64_t uAt = n * static_cast<std::uint64_t>(filter.nStep);
        const std::span<const float> row = filter.Row(static_cast<int>(uAt % nPhases));
        const float* pIn = padded.data() + nMargin + uAt / nPhases + filter.iFirst;
        float afSums[SUM_LANES] = {};
        for (std::size_t k = 0; k < row.size(); k += SUM_LANES) {
            for (int iLane = 0; iLane < SUM_LANES; ++iLane)
                afSums[iLane] += pIn[k + iLane] * row[k + iLane];
        }
        result[n] = std::accumulate(std::begin(afSums), std::end(afSums), 0.0f);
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

void Clip_HighPass(Clip& clip, float fHertz)
{
    if (clip.empty())
        return;
    const float fKeep = 1.0f / (1.0f + TWO_PI * fHertz / RATE);
    // Taking the first sample as the one before it makes the first output 0, whatever level the
    // clip starts at.
    float fLastIn = clip.front(), fOut = 0.0f;
    for (float& f : clip) {
        fOut = fKeep * (fOut + f - fLastIn);
        fLastIn = f;
        f = fOut;
    }
}

void Clip_Reverb(Clip& clip, float fWet, float fDecay)
{
    // Makes room for the tail, whose last quarter the fade at the end brings down to silence.
    clip.resize(clip.size() + Samples(fDecay * 0.8f));
    Clip echoes(clip.size());
    for (const float fDelay : ECHO_SECONDS) {
        Clip line(Samples(fDelay));
        // A round trip of fDelay loses its share of 60 dB, so all the lines die away together
        // after about fDecay. For 0.1373 s and a decay of 2 s the factor is 0.62.
        const float fFeedback = std::pow(0.001f, fDelay / fDecay);
        float fDull = 0.0f;
        for (std::size_t i = 0, at = 0; i < clip.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
            fDull += (line[at] - fDull) * 0.6f + 1e-12f; // The offset keeps denormal numbers, which are slow, away.
            // Only what comes out of the line is added, so the echoes hold no dry sound and the
            // first one arrives a full delay late. The smoothing sits inside the loop, which makes
            // each repeat duller than the last.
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
    // Reads only beyond the loop and writes only within it, so no sample is folded twice: with a
    // length of 4, samples 4 and 8 both land on 0. This must come before the resize that cuts the
    // tail off. The length must be at least one sample.
    for (std::size_t i = length; i < clip.size(); ++i)
        clip[i % length] += clip[i];
    clip.resize(length);
    const auto fMean = static_cast<float>(std::accumulate(clip.begin(), clip.end(), 0.0) / static_cast<double>(length));
    for (float& f : clip)
        f -= fMean;
}

void Clip_FadeIn(Clip& clip, float fSeconds)
{
    // A raised cosine starts flatter than a straight ramp, so that even a loud first sound begins without a jump.
    const std::size_t length = std::min(Samples(fSeconds), clip.size());
    for (std::size_t i = 0; i < length; ++i)
        clip[i] *= 0.5f - 0.5f * std::cos(TWO_PI * 0.5f * static_cast<float>(i) / static_cast<float>(length));
}

void Clip_FadeOut(Clip& clip, float fSeconds)
{
    const std::size_t length = std::min(Samples(fSeconds), clip.size());
    // Counts back from the end, so the very last sample becomes exactly 0.
    for (std::size_t i = 0; i < length; ++i)
        clip[clip.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
}

Clip Clip_WithPeak(Clip clip, float fPeak)
{
    // The tiny start value keeps a silent clip from dividing by zero; it stays silent.
    float fLargest = 1e-9f;
    for (const float f : clip)
        fLargest = std::max(fLargest, std::fabs(f));
    return Scaled(std::move(clip), fPeak / fLargest);
}

void Clip_Limit(Clip& clip, float fCeiling)
{
    if (clip.empty())
        return;
    std::vector<float> gains(clip.size());
    std::ranges::transform(clip, gains.begin(),
                           [&](float f) { return std::fabs(f) > fCeiling ? fCeiling / std::fabs(f) : 1.0f; });
    // The gain comes back slowly after a peak, and goes down quickly ahead of one.
    const auto follow = [](float& fGain, float fHeld, float fShare) {
        // Only ever lowers a gain, so neither pass can undo the reduction that a peak needs. With
        // a ceiling of 0.5 and a peak of 1.0 the gain there is 0.5, and the next sample's may be
        // at most about 0.5006 after the recovery pass.
        fGain = std::min(fGain, fHeld + (1.0f - fHeld) * fShare);
    };
    const float fRecovery = 1.0f - std::exp(-1.0f / (LIMIT_RELEASE_SECONDS * RATE));
    const float fAnticipation = 1.0f - std::exp(-1.0f / (LIMIT_ATTACK_SECONDS * RATE));
    for (std::size_t i = 1; i < gains.size(); ++i)
        follow(gains[i], gains[i - 1], fRecovery);
    // Runs backwards, from the last sample but one, so that each gain is held down by the one
    // after it; this is what turns the level down ahead of a peak.
    for (std::size_t i = gains.size() - 1; i-- > 0;)
        follow(gains[i], gains[i + 1], fAnticipation);
    for (std::size_t i = 0; i < clip.size(); ++i)
        clip[i] *= gains[i];
}

Clip Clip_WithLoudness(Clip clip, float fLevel)
{
    double fEnergy = 1e-12;
    for (const float f : clip)
        fEnergy += f * f;
    const auto fNow = static_cast<float>(std::sqrt(fEnergy / static_cast<double>(clip.size())));
    return Scaled(std::move(clip), fLevel / fNow);
}

float Clip_SpokenLoudness(const Clip& clip, int nSampleRate)
{
    // A clip shorter than a block is one block.
    const std::size_t nBlock =
        std::clamp<std::size_t>(static_cast<std::size_t>(LOUDNESS_BLOCK_SECONDS * static_cast<float>(nSampleRate)), 1,
                                std::max<std::size_t>(clip.size(), 1));
    std::vector<double> powers;
    // Whole blocks only: a remainder at the end is not measured.
    for (std::size_t start = 0; start + nBlock <= clip.size(); start += nBlock) {
        double fEnergy = 0.0;
        for (std::size_t i = start; i < start + nBlock; ++i)
            fEnergy += clip[i] * clip[i];
        powers.push_back(fEnergy / static_cast<double>(nBlock));
    }
    const auto average = [](std::span<const double> values) {
        return values.empty() ? 0.0
                              : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    };
    // Silence goes first, or long pauses would pull the gate down. Block powers of 0.04, 0.04,
    // 0.001 and 0 leave three that average 0.027; the gate of 0.0027 drops the 0.001, and the
    // result is the root of 0.04, which is 0.2.
    std::erase_if(powers, [](double f) { return f < LOUDNESS_SILENT_POWER; });
    const double fGate = average(powers) * LOUDNESS_GATE_SHARE;
    std::erase_if(powers, [&](double f) { return f < fGate; });
    return static_cast<float>(std::sqrt(average(powers)));
}

Clip Clip_WithSpokenLoudness(Clip clip, float fLevel)
{
    const float fNow = std::max(Clip_SpokenLoudness(clip), 1e-9f);
    return Scaled(std::move(clip), fLevel / fNow);
}

void Bank_Write(std::string_view path, const ClipBank& bank, int nSampleRate)
{
    const Clip silence(Samples(0.02f));
    // The highest id sets the count, so the bank must not be empty. Ids 2 to 5 make 6 sounds, of
    // which 0 and 1 are silence.
    const int nSounds = bank.rbegin()->first + 1;
    ByteWriter out;
    out.U32(0);
    out.I32(nSounds);
    out.PadTo(BANK_HEADER_BYTES + 4 * (nSounds + 1));
    // Offsets count from the end of the header, where the table itself begins. The extra entry
    // after the last sound marks the end of the data, so each sound's extent is the difference of
    // two neighbours.
    const auto markOffset = [&](int iEntry) {
        out.Patch(BANK_HEADER_BYTES + 4 * iEntry, static_cast<std::uint32_t>(out.Position() - BANK_HEADER_BYTES));
    };
    for (int iSound = 0; iSound < nSounds; ++iSound) {
        const Clip clip = Clip_Resample(bank.contains(iSound) ? bank.at(iSound) : silence, SAMPLE_RATE, nSampleRate);
        std::vector<std::int16_t> samples(clip.size());
        // Converts after resampling, because the filter can overshoot a peak that fitted before.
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
