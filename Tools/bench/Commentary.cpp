// Plays the seeded game of `games` with its sound, rendered offline at the game's own pace, and writes down what the
// announcers said: each sentence as it starts, with the game time and inning, and every phrase that was queued
// without a recorded line. The rendered sound is measured for clipping and silence, and can be kept as a WAV file.

#include "Audio/AudioPC/AudioPC.h"
#include "Audio/Sound.h"
#include "Audio/SoundBanks.h"
#include "Audio/announcer/PhraseTexts.h"
#include "Audio/announcer/SpeechQueue.h"
#include "base/Text.h"
#include "base/Timer.h"
#include "bench/Bench.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "platform/sound/Speaker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int RATE = 22050, STEP_MS = 40;
// 22050 * 40 / 1000 is exactly 882 samples per channel, so the sound and the clock do not drift
// apart through rounding.
constexpr int STEP_SAMPLES = RATE * STEP_MS / 1000;
constexpr int FULL_SCALE = 32767;
constexpr double QUIET_LEVEL = 0.002; ///< Share of full scale, as the root mean square of a step.

struct SpokenLine {
    double seconds;
    int iInning;
    bool bBottom;
    std::string text;
};

struct Transcript {
    std::vector<SpokenLine> lines;
    std::set<std::pair<int, int>> unrecorded; ///< Bank and sound.
};

// The speech callbacks are handed only phrases, so they reach the transcript and the clock through
// these globals.
Transcript transcript;
// Simulated time, moved on only by the loop in RunCommentary, one step at a time.
std::int64_t iClockMs = 0;

/// The player in a slot of the game's name banks.
const PlayerRecord* SlotPlayer(int iSlot)
{
    // Slots run through the first team and then the second: slot MAX_GAME_PLAYERS + 3 is place 3
    // of team 1. Places past the team's player count give null.
    const int iTeam = iSlot / MAX_GAME_PLAYERS, iPlace = iSlot % MAX_GAME_PLAYERS;
    if (iTeam < 0 || iTeam > 1 || iPlace >= g_pGame->aTeams[iTeam].nPlayers)
        return nullptr;
    return &g_pGame->aTeams[iTeam].aPlayers[iPlace];
}

// The search stops at the field's width, so a name that fills it without a terminating zero is
// still read correctly.
std::string Field(const char* pch, std::size_t nBytes)
{
    return {pch, std::find(pch, pch + nBytes, '\0')};
}

/// What a phrase says; empty when it has no line.
std::string TextOf(SoundRef phrase)
{
    const SoundBank iBank = phrase.iBank;
    if (iBank == SOUND_BANK_ANNOUNCER_FULL_NAMES || iBank == SOUND_BANK_ANNOUNCER_LAST_NAMES ||
        iBank == SOUND_BANK_STADIUM_ANNOUNCER_NAMES) {
        const PlayerRecord* pPlayer = SlotPlayer(phrase.iSound);
        if (!pPlayer)
            return {};
        const std::string last = Field(pPlayer->achLastName, sizeof(pPlayer->achLastName));
        return iBank == SOUND_BANK_ANNOUNCER_LAST_NAMES
                   ? last
                   : Field(pPlayer->achFirstName, sizeof(pPlayer->achFirstName)) + ' ' + last;
    }
    // Banks loaded from a list of ids number their sounds by place in the list.
    const BankSound* pSound = Sound_Find(iBank, phrase.iSound);
    // When the bank has no entry for the sound, its own number is looked up instead.
    const char* pszText = Phrase_GetText(iBank, pSound ? pSound->iFileSound : phrase.iSound);
    return pszText ? pszText : "";
}

// Runs as a phrase is queued, so a phrase without text is noted even if it is never spoken. The
// set keeps one entry however often it comes up.
void OnQueued(SoundRef phrase)
{
    if (TextOf(phrase).empty())
        transcript.unrecorded.emplace(phrase.iBank, phrase.iSound);
}

void OnSpoken(std::span<const SoundRef> sentence)
{
    std::string text;
    for (const SoundRef& part : sentence) {
        const std::string words = TextOf(part);
        // A part without text adds no space either: "A", "" and "B" become "A B".
        text += (text.empty() || words.empty() ? "" : " ") + words;
    }
    // The time is that of the simulated clock, so 12340 ms is noted as 12.34 seconds.
    transcript.lines.push_back({.seconds = iClockMs / 1000.0,
                                .iInning = g_pGame->iInning,
                                .bBottom = g_pGame->iSideAtBat == SIDE_HOME,
                                .text = text});
}

const SpeechObserver OBSERVER = {.queued = OnQueued, .spoken = OnSpoken};

/// A 16-bit stereo WAV file, whose sizes are filled in as it is closed.
class WavFile {
public:
    // An empty path gives a writer that ignores everything. RunCommentary therefore calls Write
    // without asking whether a file was wanted, and checks IsOpen only when one was.
    explicit WavFile(const std::string& path) : pFile(path.empty() ? nullptr : std::fopen(path.c_str(), "wb"))
    {
        // Holds the place of the 44 header bytes, with a data size of zero, so that the samples
        // follow at the right offset.
        WriteHeader(0);
    }
    ~WavFile()
    {
        if (!pFile)
            return;
        std::fseek(pFile, 0, SEEK_SET);
        // By now the number of data bytes is known, and the header is written again over the first
        // one.
        WriteHeader(nBytes);
        std::fclose(pFile);
    }
    // A copy would close the same file a second time.
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;

    bool IsOpen() const { return pFile != nullptr; }

    void Write(std::span<const std::int16_t> samples)
    {
        if (!pFile)
            return;
        // Little-endian, as the machines we build for are.
        std::fwrite(samples.data(), sizeof(std::int16_t), samples.size(), pFile);
        // The sizes in the header have 32 bits. Sound takes 88200 bytes a second, so the ten hours
        // that RunCommentary allows at most come to about 3.2 billion bytes and still fit.
        nBytes += static_cast<std::uint32_t>(samples.size_bytes());
    }

private:
    void WriteHeader(std::uint32_t nDataBytes)
    {
        if (!pFile)
            return;
        // Writes the low bytes of the number, which come first in memory on a little-endian
        // machine; that is how a 2-byte field can be taken from a 32-bit value.
        const auto word = [&](std::uint32_t u, int nBytesOf) { std::fwrite(&u, nBytesOf, 1, pFile); };
        std::fwrite("RIFF", 1, 4, pFile);
        // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 are 36, plus the
        // data.
        word(36 + nDataBytes, 4);
        std::fwrite("WAVEfmt ", 1, 8, pFile);
        // The format block: 16 bytes long, plain PCM, 2 channels, the sample rate, the bytes per
        // second, 4 bytes for a pair of samples, and 16 bits per sample.
        word(16, 4);
        word(1, 2);
        word(2, 2);
        word(RATE, 4);
        word(RATE * 4, 4);
        word(4, 2);
        word(16, 2);
        std::fwrite("data", 1, 4, pFile);
        word(nDataBytes, 4);
    }

    std::FILE* pFile;
    std::uint32_t nBytes = 0;
};

struct Rendering {
    double peak = 0;
    double sum = 0; ///< Of every sample, as shares of full scale: over their count, the offset from the centre.
    double nSamples = 0;
    long nClipped = 0;
    double longestQuiet = 0, quiet = 0; ///< Seconds.
    double renderSeconds = 0;           ///< Spent mixing.
};

// Takes exactly one step of sound, both channels together, since the quiet time grows by STEP_MS
// per call. The span must not be empty, as the level divides by its size.
void Measure(Rendering& rendering, std::span<const std::int16_t> samples)
{
    double sum = 0;
    for (const std::int16_t sample : samples) {
        // Widened to int first, because the magnitude of -32768 does not fit in 16 bits. Both ends
        // of the range count as clipped.
        const int iMagnitude = std::abs(static_cast<int>(sample));
        rendering.nClipped += iMagnitude >= FULL_SCALE;
        rendering.peak = std::max(rendering.peak, iMagnitude / 32768.0);
        rendering.sum += sample / 32768.0;
        sum += (sample / 32768.0) * (sample / 32768.0);
    }
    rendering.nSamples += static_cast<double>(samples.size());
    const double level = std::sqrt(sum / static_cast<double>(samples.size()));
    // Quiet steps add up until a louder one sets the time back to zero: 25 in a row make one
    // second. The threshold is a level of about 66 out of 32768.
    rendering.quiet = level < QUIET_LEVEL ? rendering.quiet + STEP_MS / 1000.0 : 0;
    rendering.longestQuiet = std::max(rendering.longestQuiet, rendering.quiet);
}

void LoadGameSounds()
{
    Sound_Reset();
    Sound_LoadGameBanks();
    Sound_LoadStadiumBanks();
    Sound_LoadStadiumSpecials();
    PdAudio_ApplyEAXSetting();
}

Json LinesJson()
{
    Json lines = Json::Array();
    for (const SpokenLine& line : transcript.lines) {
        lines.Nested("", Json()
                             .Number("seconds", std::round(line.seconds * 100) / 100)
                             .Number("inning", line.iInning)
                             .Text("half", line.bBottom ? "bottom" : "top")
                             .Text("text", line.text));
    }
    return lines;
}

Json UnrecordedJson()
{
    Json unrecorded = Json::Array();
    for (const auto& [iBank, iSound] : transcript.unrecorded)
        unrecorded.Nested("", Json().Number("bank", iBank).Number("sound", iSound));
    return unrecorded;
}

// Plays the same game twice, silently and then with sound, and succeeds only if both logged the
// same events and every queued phrase had a text.
bool RunCommentary(const BenchOptions& options, Json& result)
{
    const auto uSeed = static_cast<std::uint32_t>(options.Number("--seed", 1));
    const ComputerGame game = Game_PickComputerGame(uSeed, 0);

    // The same game without sound first, for what the sound costs.
    double start = Bench_Seconds();
    if (!Game_StartComputerGame(game))
        return Bench_Fail("The game's data could not be loaded.");
    Game_PlayToEnd();
    const double silentSeconds = Bench_Seconds() - start;
    // Game_HashEvents is not told which game to read, so the hash is taken before the second match
    // is built.
    const std::uint64_t uSilentHash = Game_HashEvents();

    WavFile wav(options.Text("--wav"));
    if (options.Has("--wav") && !wav.IsOpen())
        return Bench_Fail("The WAV file could not be written.");
    iClockMs = 0;
    // From here the timer follows the rendered steps instead of real time, so the pace of the
    // sound does not depend on how fast the bench runs.
    TIMER_SetClock([] { return iClockMs; });
    // Has to come before Sound_Init, so that the device it opens is the offline one.
    Speaker_UseLoopback(RATE);
    Sound_Init();
    if (!Sound_IsReady())
        return Bench_Fail("The offline sound device could not be opened.");
    transcript = {};
    Announcer_SetSpeechObserver(&OBSERVER);

    start = Bench_Seconds();
    if (!Game_BuildComputerMatch(game))
        return Bench_Fail("The game's data could not be loaded.");
    LoadGameSounds();
    if (!Game_InitMatch(false))
        return Bench_Fail("The game could not be started.");
    Rendering rendering;
    // Left and right samples alternate, 1764 values for a step.
    std::vector<std::int16_t> samples(2 * STEP_SAMPLES);
    int nSteps = 0;
    // Ten hours of game time are 900000 steps; the limit ends the run if the game never does.
    for (; !g_flow.bGameOver && nSteps < 10 * 3600 * 1000 / STEP_MS; ++nSteps) {
        // Each step plays a frame, renders the 40 ms of sound that go with it and then moves the
        // clock on by the same 40 ms. The clock moves before TIMER_Tick, so the timers see the new
        // time.
        Game_Frame();
        const double mixStart = Bench_Seconds();
        Speaker_Render(samples);
        rendering.renderSeconds += Bench_Seconds() - mixStart;
        Measure(rendering, samples);
        wav.Write(samples);
        iClockMs += STEP_MS;
        TIMER_Tick();
    }
    const double soundSeconds = Bench_Seconds() - start;
    const std::uint64_t uHash = Game_HashEvents();
    Announcer_SetSpeechObserver(nullptr);
    Sound_Shutdown();
    TIMER_SetClock(nullptr);

    const double gameSeconds = nSteps * STEP_MS / 1000.0;
    // The difference also holds loading the sounds, measuring them and writing the WAV file. It is
    // kept from going below zero, as timing noise can make the silent run the slower one. As a
    // share of game time, 45 extra seconds over 9000 are 0.5 percent.
    const double costOfSound = std::max(soundSeconds - silentSeconds, 0.0);
    result.Number("steps", nSteps)
        .Number("game_seconds", gameSeconds)
        .Text("hash", Text_Format("%016llx", static_cast<unsigned long long>(uHash)))
        .Flag("same_as_silent", uHash == uSilentHash)
        .Number("silent_seconds", silentSeconds)
        .Number("sound_seconds", soundSeconds)
        .Number("mixing_seconds", rendering.renderSeconds)
        .Number("core_share_percent", 100.0 * costOfSound / gameSeconds)
        .Number("peak", rendering.peak)
        .Number("offset", rendering.nSamples > 0 ? rendering.sum / rendering.nSamples : 0)
        .Number("clipped_samples", static_cast<double>(rendering.nClipped))
        .Number("longest_quiet_seconds", rendering.longestQuiet)
        .Number("line_count", static_cast<double>(transcript.lines.size()))
        .Nested("lines", LinesJson())
        .Nested("unrecorded", UnrecordedJson());
    return uHash == uSilentHash && transcript.unrecorded.empty();
}

const BenchCommand commentary("commentary", "--seed S [--wav FILE]", RunCommentary);

} // namespace
