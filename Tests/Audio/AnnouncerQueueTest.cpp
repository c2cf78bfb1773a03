/*
 * Drives the speech queue and the announcer's saved state directly, starting neither a sound
 * device nor a match. The queue, g_time and g_announcer are global and outlive a test, so the
 * queue tests clear the queue before they fill it, and the score test writes the slot it reads
 * back.
 */
#include "Audio/announcer/AnnouncerState.h"
#include "Audio/announcer/SpeechQueue.h"
#include "game/GameTime.h"

#include <gtest/gtest.h>

TEST(SpeechQueue, AFullQueueStartsAfreshAndDropsTheNewPhrase)
{
    Announcer_ClearQueue();
    for (int i = 0; i < SPEECH_QUEUE_SIZE; ++i)
        Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_GENERIC, 100 + i, 1.0f, 0.0f);
    ASSERT_EQ(Announcer_GetQueue().size(), std::size_t{SPEECH_QUEUE_SIZE});
    // The queue already holds SPEECH_QUEUE_SIZE phrases, so this call empties it and 999 is lost
    // too; phrase 7 then lands at index 0.
    Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_GENERIC, 999, 1.0f, 0.0f);
    EXPECT_TRUE(Announcer_GetQueue().empty());
    Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_GENERIC, 7, 1.0f, 0.0f);
    ASSERT_EQ(Announcer_GetQueue().size(), 1u);
    EXPECT_EQ(Announcer_GetQueue()[0].iSound, 7);
}

TEST(SpeechQueue, APhraseExpiresAfterItsValidityAndDelayInGameTime)
{
    Announcer_ClearQueue();
    g_time.fNow = 40.0f;
    Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_GENERIC, 3, 2.0f, 1.0f);
    ASSERT_EQ(Announcer_GetQueue().size(), 1u);
    // 40 now + 2 validity + 1 delay = 43: waiting out the delay does not use up the validity.
    EXPECT_FLOAT_EQ(Announcer_GetQueue()[0].fExpiry, 43.0f);
    EXPECT_FLOAT_EQ(Announcer_GetQueue()[0].fDelay, 1.0f);
    Announcer_ClearQueue();
}

TEST(AnnouncerState, StartScoreOfAnUnknownTeamIsMinusOne)
{
    g_announcer.saved.aiStartRuns[1] = 4;
    const struct {
        int iTeam, iRuns;
    } cases[] = {{1, 4}, {2, -1}, {-1, -1}};
    for (const auto& [iTeam, iRuns] : cases) {
        // Starts at 0, so a -1 proves that the function wrote the result for an unknown team.
        int iOut = 0;
        Announcer_GetStartScore(iTeam, &iOut);
        EXPECT_EQ(iOut, iRuns) << "team " << iTeam;
    }
}

TEST(AnnouncerState, RunExpectancyFollowsOutsAndBases)
{
    EXPECT_FLOAT_EQ(Announcer_RunExpectancy(0, false, false, false), 0.49f);
    EXPECT_FLOAT_EQ(Announcer_RunExpectancy(1, true, false, true), 1.17f);
    // Outs can outweigh runners: full bases with two out are worth less than two men on with one
    // out, 0.76 against 1.17.
    EXPECT_FLOAT_EQ(Announcer_RunExpectancy(2, true, true, true), 0.76f);
}
