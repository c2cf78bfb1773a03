/*
 * Checks matrices, plane geometry, random streams, bit packing and timers against values worked
 * out by hand or by the standard library. The random, packing and timer functions keep state
 * between calls, so each test first sets the mode, seed, buffer or clock that it relies on.
 */
#include "base/Compress.h"
#include "base/Math.h"
#include "base/Random.h"
#include "base/Timer.h"

#include <gtest/gtest.h>

#include <random>

TEST(Math, AMatrixTimesItsInverseIsTheIdentity)
{
    Matrix4 m, scale, inverse;
    MATH_RotationZMatrix4(m, 0.7f);
    MATH_ScaleMatrix4(scale, 2, 3, 4);
    // The result is also an operand, so the product must not overwrite entries that it still
    // needs.
    MATH_MultiplyMatrix4(m, m, scale);
    m.m[3][0] = 5;
    ASSERT_TRUE(MATH_InvertMatrix4(inverse, m));
    MATH_MultiplyMatrix4(m, m, inverse);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m.m[i / 4][i % 4], IDENTITY_MATRIX.m[i / 4][i % 4], 1e-5f);
    EXPECT_FALSE(MATH_InvertMatrix4(inverse, Matrix4{}));
}

TEST(Math, SegmentsAndAngles)
{
    float x = 0, z = 0;
    // The height of 9 is ignored: only x and z count, and the lines meet at 2, 2.
    EXPECT_EQ(MATH_IntersectSegments2D({0, 0, 0}, {4, 9, 4}, {0, 0, 2}, {4, 0, 2}, x, z), SEGMENTS_CROSS);
    EXPECT_EQ(std::pair(x, z), std::pair(2.0f, 2.0f));
    EXPECT_EQ(MATH_IntersectSegments2D({0, 0, 0}, {1, 0, 1}, {0, 0, 2}, {4, 0, 2}, x, z), SEGMENTS_APART);
    EXPECT_EQ(MATH_IntersectSegments2D({0, 0, 0}, {2, 0, 2}, {1, 0, 1}, {3, 0, 3}, x, z), SEGMENTS_COLLINEAR);
    EXPECT_EQ(MATH_WrapAngle360(-450), 270);
    // In float, 360 - 1e-7 rounds to 360, which lies outside the range and has to become 0.
    EXPECT_EQ(MATH_WrapAngle360(-1e-7f), 0);
    EXPECT_FLOAT_EQ(MATH_Heading({1, 0, 0}), 90);
}

TEST(Random, TheTwisterIsTheStandardOne)
{
    RANDOM_SetMode(RANDOM_MODE_TWISTER);
    RANDOM_Seed(42);
    std::mt19937 reference(42);
    // The generator refills its 624 words, so 2000 draws go through several refills.
    for (int i = 0; i < 2000; ++i) {
        RANDOM_Uniform(RANDOM_PLAY);
        ASSERT_EQ(RANDOM_GetState(RANDOM_PLAY), reference());
    }
}

TEST(Random, PlayIsUntouchedByTheOtherStream)
{
    for (const RandomMode mode : {RANDOM_MODE_CONGRUENTIAL, RANDOM_MODE_TWISTER}) {
        RANDOM_SetMode(mode);
        RANDOM_Seed(7);
        const float fAlone = RANDOM_Gaussian(RANDOM_PLAY);
        RANDOM_Seed(7);
        RANDOM_Gaussian(RANDOM_SHOW);
        EXPECT_EQ(RANDOM_Gaussian(RANDOM_PLAY), fAlone);
    }
}

TEST(Random, ADrawOfExactlyOneStaysInsideTheTable)
{
    constexpr std::uint32_t BEFORE_ALL_ONES = 653637408;
    RANDOM_SetMode(RANDOM_MODE_CONGRUENTIAL);
    RANDOM_SetState(RANDOM_PLAY, BEFORE_ALL_ONES);
    ASSERT_EQ(RANDOM_Uniform(RANDOM_PLAY), 1.0f);
    // The draw above moved the state on, so it is set again. A draw of 1.0 times 5 would give
    // index 5, one past the last.
    RANDOM_SetState(RANDOM_PLAY, BEFORE_ALL_ONES);
    EXPECT_EQ(RANDOM_Index(RANDOM_PLAY, 5), 4);
}

TEST(Compress, PacksLowBitFirstAndCarriesTheRounding)
{
    std::uint8_t aBytes[3] = {};
    COMPRESS_SetBuffer(aBytes);
    COMPRESS_PutBit(true);
    // 99 does not fit in three bits and is stored as 7.
    COMPRESS_PutUnsignedInteger(99, 3);
    // -2.97 rounds to -3.00 in quarters, carrying into the whole part. From the low end the byte
    // holds 1, then 111, the sign 1, and 3 as 110.
    COMPRESS_PutSignedFloat(-2.97f, 3, 2);
    EXPECT_EQ(aBytes[0], 0b0111'1111);
    COMPRESS_SetBuffer(aBytes);
    EXPECT_EQ(COMPRESS_GetUnsignedInteger(4), 15u);
    EXPECT_EQ(COMPRESS_GetSignedFloat(3, 2), -3.0f);
    // Ten of the 24 bits are read, so 30 more run past the end and give 0.
    EXPECT_EQ(COMPRESS_GetUnsignedInteger(30), 0u);
}

TEST(Timer, ATimerThatRestartsItselfKeepsItsBeat)
{
    static std::int64_t now;
    static int iTicks;
    TIMER_SetClock([] { return now; });
    const TimerCallback tick = [] {
        ++iTicks;
        TIMER_Restart("LOGIC");
    };
    ASSERT_EQ(TIMER_Create(TIMER_COUNT_DOWN, 40, tick, "LOGIC"), TIMER_OK);
    ASSERT_EQ(TIMER_Create(TIMER_COUNT_UP, 0, nullptr, "AUDIO"), TIMER_OK);
    EXPECT_EQ(TIMER_Create(TIMER_COUNT_UP, 0, nullptr, "AUDIO"), TIMER_DUPLICATE);
    EXPECT_EQ(TIMER_Delete("TOO LONG"), TIMER_BAD_NAME);
    while (now < 4000) {
        // Steps of 16 do not divide 40, so the timer fires late, first at 48. The restart must
        // carry the 8 over: 4000 / 40 gives 100 ticks, while starting afresh each time would give
        // 83.
        now += 16;
        TIMER_Tick();
    }
    EXPECT_EQ(iTicks, 100);

    now += 500;
    // AUDIO leaves the 500 out and stays at 4000. LOGIC does not, but fires once and not for each
    // of the twelve periods missed.
    TIMER_SkipElapsed("AUDIO");
    TIMER_Tick();
    int iMs = 0;
    TIMER_GetMs("AUDIO", iMs);
    EXPECT_EQ(iMs, 4000);
    EXPECT_EQ(iTicks, 101);
}
