// The sound banks of the data set as the game plays them: centred, and the announcers clear, even and without clicks.
#include "Audio/SoundBankTable.h"
#include "BankClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace {

constexpr SoundBank PLAY_BY_PLAY_BANKS[] = {SOUND_BANK_ANNOUNCER_GENERIC,    SOUND_BANK_ANNOUNCER_TEAM_NAMES,
                                            SOUND_BANK_ANNOUNCER_FULL_NAMES, SOUND_BANK_ANNOUNCER_LAST_NAMES,
                                            SOUND_BANK_ANNOUNCER_INTRO,      SOUND_BANK_ANNOUNCER_DERBY};
constexpr SoundBank PUBLIC_ADDRESS_BANKS[] = {SOUND_BANK_STADIUM_ANNOUNCER, SOUND_BANK_STADIUM_ANNOUNCER_NAMES};
constexpr SoundBank CREDITS_BANKS[] = {SOUND_BANK_CREDITS};

/// The banks of each voice.
constexpr std::span<const SoundBank> SPEAKERS[] = {PLAY_BY_PLAY_BANKS, PUBLIC_ADDRESS_BANKS, CREDITS_BANKS};

std::vector<std::string> AllBankFiles()
{
    std::vector<std::string> paths;
    for (const SoundBankDesc& bank : SOUND_BANKS)
        paths.emplace_back(bank.pszPath);
    paths.insert(paths.end(), std::begin(UMPIRE_VOICE_FILES), std::end(UMPIRE_VOICE_FILES));
    for (const StadiumSpecials& specials : STADIUM_SPECIALS)
        paths.emplace_back(specials.pszPath);
    return paths;
}

/// The spoken clips of the banks, without the short silences that stand in for missing lines.
std::vector<BankClip> SpokenClips(std::span<const SoundBank> banks)
{
    std::vector<BankClip> clips;
    for (const SoundBank iBank : banks) {
        std::vector<BankClip> bank = ReadBankClips(SOUND_BANKS[iBank].pszPath);
        EXPECT_FALSE(bank.empty()) << SOUND_BANKS[iBank].pszPath;
        std::erase_if(bank, [](const BankClip& clip) { return IsSilent(clip.samples); });
        clips.insert(clips.end(), bank.begin(), bank.end());
    }
    return clips;
}

double Mean(const Clip& clip)
{
    return std::accumulate(clip.begin(), clip.end(), 0.0) / static_cast<double>(std::max<std::size_t>(clip.size(), 1));
}

double Decibels(double fLevel)
{
    return 20.0 * std::log10(fLevel);
}

TEST(SoundData, EveryBankIsCentredOnZero)
{
    // An offset adds up over the many streams of a game and pushes the whole mix off its centre.
    constexpr double MOST_FOR_A_BANK = 0.001, MOST_FOR_A_SOUND = 0.004;
    for (const std::string& path : AllBankFiles()) {
        const std::vector<BankClip> clips = ReadBankClips(path);
        ASSERT_FALSE(clips.empty()) << path;
        double fSum = 0.0, fCount = 0.0;
        for (const BankClip& clip : clips) {
            fSum += Mean(clip.samples) * static_cast<double>(clip.samples.size());
            fCount += static_cast<double>(clip.samples.size());
            EXPECT_LT(std::fabs(Mean(clip.samples)), MOST_FOR_A_SOUND) << path << " sound " << clip.iSound;
        }
        EXPECT_LT(std::fabs(fSum / fCount), MOST_FOR_A_BANK) << path;
    }
}

TEST(SoundData, TheAnnouncersSpeakAtTheGamesRateAndReachAboveTheTelephonesBand)
{
    // What lies above 4 kHz is what a telephone drops: the sounds that tell "f" from "s" and "th".
    constexpr int TELEPHONE_TOP_RATE = 8000;
    constexpr double LEAST_SHARE_ABOVE = 0.001;
    for (const std::span<const SoundBank> banks : SPEAKERS) {
        double fAll = 0.0, fAbove = 0.0;
        for (const BankClip& clip : SpokenClips(banks)) {
            ASSERT_EQ(clip.format.nSamplesPerSecond, static_cast<std::uint32_t>(SAMPLE_RATE))
                << SOUND_BANKS[banks[0]].pszPath << " sound " << clip.iSound;
            const Clip telephone = Clip_Resample(clip.samples, SAMPLE_RATE, TELEPHONE_TOP_RATE);
            const Clip band = Clip_Resample(telephone, TELEPHONE_TOP_RATE, SAMPLE_RATE);
            for (std::size_t i = 0; i < clip.samples.size(); ++i) {
                fAll += clip.samples[i] * clip.samples[i];
                const float fOver = clip.samples[i] - (i < band.size() ? band[i] : 0.0f);
                fAbove += fOver * fOver;
            }
        }
        EXPECT_GT(fAbove / fAll, LEAST_SHARE_ABOVE) << SOUND_BANKS[banks[0]].pszPath;
    }
}

TEST(SoundData, EverySpokenClipFadesInSoThatSentencesJoinWithoutAClick)
{
    constexpr std::size_t FIRST_SAMPLES = 5;
    constexpr float MOST_AT_THE_START = 0.02f;
    for (const std::span<const SoundBank> banks : SPEAKERS) {
        int nJumps = 0;
        float fWorst = 0.0f;
        for (const BankClip& clip : SpokenClips(banks)) {
            float fStart = 0.0f, fEnd = 0.0f;
            for (std::size_t i = 0; i < std::min(FIRST_SAMPLES, clip.samples.size()); ++i) {
                fStart = std::max(fStart, std::fabs(clip.samples[i]));
                fEnd = std::max(fEnd, std::fabs(clip.samples[clip.samples.size() - 1 - i]));
            }
            nJumps += std::max(fStart, fEnd) > MOST_AT_THE_START;
            fWorst = std::max({fWorst, fStart, fEnd});
        }
        EXPECT_EQ(nJumps, 0) << SOUND_BANKS[banks[0]].pszPath << ": the worst starts or ends at " << fWorst;
    }
}

/// How loud a clip is while it speaks, measured apart from the generator's own levelling: the RMS of its 10 ms frames
/// that come within 20 dB of its loudest one, so that pauses and breaths do not count.
double SpokenLevel(const Clip& samples, int nSampleRate)
{
    constexpr double FRAME_SECONDS = 0.01, GATE_BELOW_LOUDEST = 0.01;
    const std::size_t nFrame = std::max<std::size_t>(static_cast<std::size_t>(FRAME_SECONDS * nSampleRate), 1);
    std::vector<double> powers;
    for (std::size_t start = 0; start + nFrame <= samples.size(); start += nFrame) {
        double fEnergy = 0.0;
        for (std::size_t i = start; i < start + nFrame; ++i)
            fEnergy += samples[i] * samples[i];
        powers.push_back(fEnergy / static_cast<double>(nFrame));
    }
    if (powers.empty())
        return 0.0;
    const double fGate = std::ranges::max(powers) * GATE_BELOW_LOUDEST;
    std::erase_if(powers, [&](double f) { return f < fGate; });
    return std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size()));
}

double Median(std::vector<double> values)
{
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

TEST(SoundData, PhrasesAndNamesAreSpokenAtOneLoudness)
{
    // A name strung between two phrases must neither stand out of the sentence nor sink into it: each bank of a voice
    // speaks at the voice's level, and no clip strays from it by as much as a listener notices at once.
    constexpr double MOST_OFF_FOR_A_BANK_DB = 1.0, MOST_OFF_FOR_A_CLIP_DB = 3.0;
    for (const std::span<const SoundBank> banks : SPEAKERS) {
        std::vector<std::vector<double>> levels;
        std::vector<double> voice;
        for (const SoundBank iBank : banks) {
            levels.emplace_back();
            for (const BankClip& clip : SpokenClips(std::span(&iBank, 1)))
                levels.back().push_back(
                    Decibels(SpokenLevel(clip.samples, static_cast<int>(clip.format.nSamplesPerSecond))));
            voice.insert(voice.end(), levels.back().begin(), levels.back().end());
        }
        const double fVoice = Median(voice);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const auto [fQuietest, fLoudest] = std::ranges::minmax(levels[i]);
            EXPECT_LT(std::fabs(Median(levels[i]) - fVoice), MOST_OFF_FOR_A_BANK_DB)
                << SOUND_BANKS[banks[i]].pszPath << " against its voice's " << fVoice << " dBFS";
            EXPECT_LT(std::max(fLoudest - fVoice, fVoice - fQuietest), MOST_OFF_FOR_A_CLIP_DB)
                << SOUND_BANKS[banks[i]].pszPath << ": from " << fQuietest << " to " << fLoudest << " dBFS against "
                << fVoice;
        }
    }
}

} // namespace
