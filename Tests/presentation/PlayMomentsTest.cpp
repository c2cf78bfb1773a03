/*
 * Checks how moments of play reach their listeners, and that listening changes nothing in the
 * game. One kind of listener writes each moment into a shared list under its own number, the other
 * only counts. Both leave their results in globals, which the fixture empties before each test.
 * The last test plays one computer game twice, with the broadcast listening and then with nobody,
 * and compares events, steps and state.
 */
#include "game/PlayMoments.h"

#include "game/GameSetup.h"
#include "game/PlaySnapshot.h"
#include "presentation/PlayListeners.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

namespace {

struct Heard {
    int iListener;
    MomentKind iKind;
    int iActor;
    int iBase;
    float fValue;
    friend bool operator==(const Heard&, const Heard&) = default;
};

std::vector<Heard> heard;

// Each LISTENER value makes a function with its own address, so one body can be registered as
// several listeners and a record tells which of them wrote it.
template <int LISTENER>
void Note(const Moment& moment)
{
    heard.push_back({LISTENER, moment.iKind, moment.iActor, moment.iBase, moment.fValue});
}

int nMomentsHeard = 0;

void Count(const Moment&)
{
    ++nMomentsHeard;
}

struct PlayedGame {
    std::uint64_t uEvents;
    int nSteps;
    std::vector<Bytes> play;
};

// Picks the game with the same arguments on each call, so two results can be compared. Events and
// state are taken only after the game has been played to its end.
PlayedGame PlayComputerGame()
{
    EXPECT_TRUE(Game_StartComputerGame(Game_PickComputerGame(4, 0)));
    const int nSteps = Game_PlayToEnd();
    return {Game_HashEvents(), nSteps, PlaySnapshot::Take().Modules()};
}

/// Each test starts with nobody listening, and leaves the broadcast listening as every other test expects.
class PlayMoments : public testing::Test {
protected:
    void SetUp() override
    {
        Moments_ClearListeners();
        heard.clear();
        nMomentsHeard = 0;
    }

    void TearDown() override
    {
        Moments_ClearListeners();
        PlayListeners_Listen();
    }
};

TEST_F(PlayMoments, EveryListenerHearsEachMomentOnceInTheOrderTheyListened)
{
    Moments_Listen(Note<1>);
    Moments_Listen(Note<2>);
    // Listening again neither adds a call nor moves the listener: the moment below gives three
    // records, 1, 2, 3, not four.
    Moments_Listen(Note<1>);
    Moments_Listen(Note<3>);

    Moments_Raise({.iKind = MOMENT_SAFE_CALLED, .iActor = 2, .iBase = 3});
    // All have heard it before play goes on.
    EXPECT_EQ(heard.size(), 3u);
    Moments_Raise({.iKind = MOMENT_PITCH_IN_MITT, .iActor = 1, .fValue = 91.5f});

    const std::vector<Heard> expected = {
        {1, MOMENT_SAFE_CALLED, 2, 3, 0.0f},    {2, MOMENT_SAFE_CALLED, 2, 3, 0.0f},
        {3, MOMENT_SAFE_CALLED, 2, 3, 0.0f},    {1, MOMENT_PITCH_IN_MITT, 1, 0, 91.5f},
        {2, MOMENT_PITCH_IN_MITT, 1, 0, 91.5f}, {3, MOMENT_PITCH_IN_MITT, 1, 0, 91.5f},
    };
    EXPECT_EQ(heard, expected);

    Moments_ClearListeners();
    Moments_Raise({.iKind = MOMENT_BALL_CALLED});
    EXPECT_EQ(heard.size(), expected.size());
}

TEST_F(PlayMoments, AListenerBeyondTheRoomForThemStopsTheProgramRatherThanGoUnheard)
{
    // In this style the death test runs in a fresh process that executes the test again from its
    // start, so the eight listeners are in place there too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr MomentListener ROOM_FULL[] = {Note<1>, Note<2>, Note<3>, Note<4>, Note<5>, Note<6>, Note<7>, Note<8>};
    // Ties the list to the limit, so that a changed limit stops the build rather than leaving room
    // for the ninth listener.
    static_assert(std::size(ROOM_FULL) == MAX_MOMENT_LISTENERS);
    for (const MomentListener listener : ROOM_FULL) {
        Moments_Listen(listener);
    }
    // One that already listens is not one more.
    Moments_Listen(Note<1>);
    Moments_Raise({.iKind = MOMENT_BALL_CALLED});
    EXPECT_EQ(heard.size(), std::size(ROOM_FULL));

    EXPECT_DEATH(Moments_Listen(Note<9>), "room for 8 listeners");
}

TEST_F(PlayMoments, AGamePlaysTheSameWhetherOrNotTheBroadcastListens)
{
    PlayListeners_Listen();
    Moments_Listen(Count);
    const PlayedGame broadcast = PlayComputerGame();
    // Without this, two games that nobody heard would also compare equal.
    ASSERT_GT(nMomentsHeard, broadcast.nSteps);

    Moments_ClearListeners();
    nMomentsHeard = 0;
    const PlayedGame silent = PlayComputerGame();
    EXPECT_EQ(nMomentsHeard, 0);

    EXPECT_EQ(silent.uEvents, broadcast.uEvents);
    EXPECT_EQ(silent.nSteps, broadcast.nSteps);
    EXPECT_TRUE(silent.play == broadcast.play) << "play's state differs at the end of the game";
}

} // namespace
