/*
 * Draws random numbers from two streams, each with its own state, under one mode that both share.
 * Every draw passes through NextWord, which advances the stream by the Mersenne Twister or by a
 * congruential step. Both leave their latest word in uWord, so a switch to the congruential mode
 * goes on from the last word drawn.
 */
#include "base/Random.h"

#include "base/Math.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint32_t TWISTER_WORDS = 624;
constexpr std::uint32_t TWISTER_SHIFT = 397;

RandomSnapshot SeededStream(std::uint32_t uSeed)
{
    // uNext starts past the last word, so the first twister draw renews the table before using it.
    RandomSnapshot stream{.uNext = TWISTER_WORDS, .auTwister = {uSeed}};
    for (std::uint32_t i = 1; i < TWISTER_WORDS; ++i)
        stream.auTwister[i] = 1812433253u * (stream.auTwister[i - 1] ^ (stream.auTwister[i - 1] >> 30)) + i;
    // Gives the congruential mode a starting word before anything is drawn.
    stream.uWord = stream.auTwister[TWISTER_WORDS - 1];
    return stream;
}

std::array<RandomSnapshot, 2> SeededStreams(std::uint32_t uSeed)
{
    // The second seed is altered so that the two streams don't repeat each other.
    return {SeededStream(uSeed), SeededStream(uSeed ^ 0x9e3779b9u)};
}

RandomMode currentMode = RANDOM_MODE_TWISTER;
std::array<RandomSnapshot, 2> streams = SeededStreams(1);

std::uint32_t TwistWord(std::uint32_t uWord, std::uint32_t uNext, std::uint32_t uShifted)
{
    // Joins the top bit of one word to the low 31 bits of the next.
    const std::uint32_t u = (uWord & 0x80000000u) | (uNext & 0x7fffffffu);
    return uShifted ^ (u >> 1) ^ (u & 1 ? 0x9908b0dfu : 0);
}

/// Renews all the words in place; the loops are split where the indices wrap, which spares a division per word.
void Twist(RandomSnapshot& stream)
{
    std::uint32_t* au = stream.auTwister;
    constexpr std::uint32_t UNSHIFTED = TWISTER_WORDS - TWISTER_SHIFT;
    std::uint32_t i = 0;
    for (; i < UNSHIFTED; ++i)
        au[i] = TwistWord(au[i], au[i + 1], au[i + TWISTER_SHIFT]);
    // From here the shifted index wraps to words already renewed: i = 227 reads au[0]. The loops
    // must therefore run in ascending order.
    for (; i < TWISTER_WORDS - 1; ++i)
        au[i] = TwistWord(au[i], au[i + 1], au[i - UNSHIFTED]);
    au[i] = TwistWord(au[i], au[0], au[i - UNSHIFTED]);
    stream.uNext = 0;
}

std::uint32_t NextWord(RandomSnapshot& stream)
{
    if (currentMode == RANDOM_MODE_CONGRUENTIAL)
        return stream.uWord = stream.uWord * 1664525u + 1013904223u;

    if (stream.uNext >= TWISTER_WORDS)
        Twist(stream);
    std::uint32_t u = stream.auTwister[stream.uNext++];
    // Tempering changes only the word handed out; the table keeps the raw one.
    u ^= u >> 11;
    u ^= (u << 7) & 0x9d2c5680u;
    u ^= (u << 15) & 0xefc60000u;
    return stream.uWord = u ^ (u >> 18);
}

} // namespace

void RANDOM_Seed(std::uint32_t uSeed)
{
    streams = SeededStreams(uSeed);
}

void RANDOM_SetMode(RandomMode mode)
{
    currentMode = mode;
}

RandomMode RANDOM_GetMode()
{
    return currentMode;
}

std::uint32_t RANDOM_GetState(RandomStream stream)
{
    return streams[stream].uWord;
}

int RANDOM_SetState(RandomStream stream, std::uint32_t uState)
{
    // One word is the whole state only in the congruential mode. In another mode nothing changes
    // and the result is not 0; the twister's state needs RANDOM_Save and RANDOM_Restore.
    if (currentMode == RANDOM_MODE_CONGRUENTIAL)
        streams[stream].uWord = uState;
    return currentMode - RANDOM_MODE_CONGRUENTIAL;
}

RandomSnapshot RANDOM_Save(RandomStream stream)
{
    return streams[stream];
}

void RANDOM_Restore(RandomStream stream, const RandomSnapshot& snapshot)
{
    streams[stream] = snapshot;
}

// The 1 added moves the range to (0, 1]: a word of 0 gives 2^-24 and the largest gives 1.
// RANDOM_Gaussian relies on this, as the logarithm of 0 is infinite.
float RANDOM_Uniform(RandomStream stream)
{
    // The top 24 bits are the generator's best, and all that a float holds exactly.
    return static_cast<float>((NextWord(streams[stream]) >> 8) + 1) * 0x1p-24f;
}

float RANDOM_Gaussian(RandomStream stream)
{
    // The Box-Muller transform, which takes two draws for each value: first the radius, then the
    // angle.
    const float fRadius = std::sqrt(-2.0f * std::log(RANDOM_Uniform(stream)));
    return fRadius * std::cos(2.0f * MATH_PI * RANDOM_Uniform(stream));
}

int RANDOM_Index(RandomStream stream, int iCount)
{
    const int iIndex = static_cast<int>(RANDOM_Uniform(stream) * static_cast<float>(iCount));
    // A draw of exactly 1 would give iCount itself, so 6 of 6 is cut to 5. A count of 0 gives
    // index 0.
    return std::max(0, std::min(iIndex, iCount - 1));
}

bool RANDOM_Chance(RandomStream stream, float fProbability)
{
    return RANDOM_Uniform(stream) < fProbability;
}

float RANDOM_Range(RandomStream stream, float fLow, float fHigh)
{
    return MATH_Lerp(fLow, fHigh, RANDOM_Uniform(stream));
}
