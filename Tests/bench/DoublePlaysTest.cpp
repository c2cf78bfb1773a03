/*
 * Checks how double plays are told apart, counted over a game and set against the ground balls
 * that offered one. Small helpers build the event lists, filling in just the fields that matter
 * here. A play runs from a pitch to the next, and the runners named in the pitch event tell which
 * base a man who is later put out had started from.
 */
#include "bench/DoublePlays.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The numbers only have to differ, so that an out can be traced to the batter or to a runner.
constexpr int BATTER = 10;
constexpr int ON_FIRST = 11;
constexpr int ON_SECOND = 12;
constexpr int FIELDER = 20;

/// The pitch, with a man on first and one on second.
GameEvent Pitch()
{
    // The runners stand in order of base, first to third, and -1 marks an empty base.
    return {.iType = EVENT_PITCH, .idPlayerA = 1, .idPlayerB = BATTER, .aidRunners = {ON_FIRST, ON_SECOND, -1}};
}

// The value depends on the event: for a batted ball it is the fielder's position, 6 being the
// shortstop, and for an out it is the base. The man put out goes into the second player, or -1
// where the test names none.
GameEvent Event(int iType, int iValue = 0, int idRunner = -1)
{
    return {.iType = iType, .iValue = iValue, .idPlayerA = FIELDER, .idPlayerB = idRunner};
}

GameEvent StrikeThree()
{
    // The count of three is what makes this swing a strikeout.
    return {.iType = EVENT_SWINGING_STRIKE, .iStrikes = 3};
}

} // namespace

TEST(DoublePlays, EachIsToldByHowItsPlayWent)
{
    // After a catch, the position separates infield from outfield, and the base separates the
    // rest: a man from second put out at 2 was doubled off, while one put out at 3 was going on.
    const struct {
        const char* pszPlay;
        std::vector<GameEvent> play; ///< After the pitch, up to the double play.
        DoublePlayKind iKind;
    } cases[] = {
        {"six-four-three",
         {Event(EVENT_GROUND_BALL, 6), Event(EVENT_FORCE_OUT, 2, ON_FIRST), Event(EVENT_FORCE_OUT, 1, BATTER)},
         DOUBLE_PLAY_GROUND_BALL},
        {"a liner to short, the man off second doubled off",
         {Event(EVENT_FLY_OUT, 6), Event(EVENT_FORCE_OUT, 2, ON_SECOND)},
         DOUBLE_PLAY_INFIELD_CATCH_DOUBLED_OFF},
        {"a fly to center, the man off first doubled off",
         {Event(EVENT_FLY_OUT, 8), Event(EVENT_TAG_OUT, 1, ON_FIRST)},
         DOUBLE_PLAY_OUTFIELD_CATCH_DOUBLED_OFF},
        {"a fly to right, the man tagging from second thrown out at third",
         {Event(EVENT_FLY_OUT, 9), Event(EVENT_TAG_OUT, 3, ON_SECOND)},
         DOUBLE_PLAY_CATCH_THROWN_OUT_GOING_ON},
        {"strike three, the man from first thrown out stealing",
         {StrikeThree(), Event(EVENT_CAUGHT_STEALING, 2, ON_FIRST)},
         DOUBLE_PLAY_STRIKEOUT_CAUGHT_STEALING},
        {"strike two fouled off, then a pickoff", {Event(EVENT_FOUL), Event(EVENT_PICKED_OFF, 1)}, DOUBLE_PLAY_OTHER},
    };
    for (const auto& [pszPlay, play, iKind] : cases) {
        // An earlier pitch and a ball come first, so the search back from the double play has to
        // stop at the latest pitch.
        std::vector<GameEvent> events = {Pitch(), Event(EVENT_BALL), Pitch()};
        events.insert(events.end(), play.begin(), play.end());
        events.push_back(Event(EVENT_DOUBLE_PLAY));
        // The index is that of the double play itself, the last event: 3 + 3 + 1 events make it 6
        // for six-four-three.
        EXPECT_EQ(DoublePlays_Classify(events, static_cast<int>(events.size()) - 1), iKind) << pszPlay;
    }
}

TEST(DoublePlays, AGameCountsEachDoublePlayOnceAndNoTriplePlay)
{
    // The last play has a catch like some double plays, but ends in a triple play and must add
    // nothing to any kind.
    const std::vector<GameEvent> events = {Pitch(),
                                           Event(EVENT_GROUND_BALL, 4),
                                           Event(EVENT_DOUBLE_PLAY),
                                           Pitch(),
                                           StrikeThree(),
                                           Event(EVENT_CAUGHT_STEALING, 3, ON_SECOND),
                                           Event(EVENT_DOUBLE_PLAY),
                                           Pitch(),
                                           Event(EVENT_FLY_OUT, 5),
                                           Event(EVENT_TRIPLE_PLAY)};
    DoublePlayKinds kinds{};
    DoublePlays_Count(events, kinds);
    // Starts at zero for each kind, so comparing the whole also catches a play counted under a
    // wrong kind.
    DoublePlayKinds expected{};
    expected[DOUBLE_PLAY_GROUND_BALL] = 1;
    expected[DOUBLE_PLAY_STRIKEOUT_CAUGHT_STEALING] = 1;
    EXPECT_EQ(kinds, expected);
}

TEST(DoublePlays, AGroundBallToAnInfielderWithAManOnFirstAndFewerThanTwoOutIsAChance)
{
    GameEvent twoOut = Pitch();
    // The outs are those before the pitch; with two, one more ends the inning and no double play
    // is possible.
    twoOut.iOuts = 2;
    GameEvent secondOnly = Pitch();
    // The man on second stays, which shows that a runner alone is not enough: first base must be
    // taken.
    secondOnly.aidRunners[0] = -1;
    const GameEvent groundBall = Event(EVENT_GROUND_BALL, 6);
    // The first four plays are chances, ending in a double play, the lead man out, the batter out
    // and nobody out. The other four each break one condition: an outfielder's ball, two out,
    // first base empty, and a fly whose double play must not count here.
    const std::vector<GameEvent> events = {
        Pitch(),
        groundBall,
        Event(EVENT_FORCE_OUT, 2, ON_FIRST),
        Event(EVENT_FORCE_OUT, 1, BATTER),
        Event(EVENT_DOUBLE_PLAY),
        Pitch(),
        groundBall,
        Event(EVENT_FORCE_OUT, 2, ON_FIRST),
        Pitch(),
        Event(EVENT_GROUND_BALL, 4),
        Event(EVENT_FORCE_OUT, 1, BATTER),
        Pitch(),
        groundBall,
        Event(EVENT_SINGLE),
        Pitch(),
        Event(EVENT_GROUND_BALL, 8), // an outfielder's
        twoOut,
        groundBall,
        Event(EVENT_FORCE_OUT, 2, ON_FIRST),
        secondOnly,
        groundBall,
        Event(EVENT_FORCE_OUT, 1, BATTER),
        Pitch(),
        Event(EVENT_FLY_OUT, 6),
        Event(EVENT_TAG_OUT, 1, ON_FIRST),
        Event(EVENT_DOUBLE_PLAY),
    };
    GroundBallChances chances;
    DoublePlays_CountGroundBallChances(events, chances);
    // The four outcomes below add up to this number, so each chance falls under exactly one.
    EXPECT_EQ(chances.nChances, 4);
    EXPECT_EQ(chances.nDoublePlays, 1);
    EXPECT_EQ(chances.nLeadOutOnly, 1);
    EXPECT_EQ(chances.nBatterOutOnly, 1);
    EXPECT_EQ(chances.nNoOut, 1);
    // The shortstop fields the first, second and fourth chance, the second baseman the third.
    // Credit goes by who fielded the ball, not by who made the outs.
    EXPECT_EQ(chances.anChancesBy[POSITION_SHORTSTOP], 3);
    EXPECT_EQ(chances.anChancesBy[POSITION_SECOND_BASE], 1);
    EXPECT_EQ(chances.anDoublePlaysBy[POSITION_SHORTSTOP], 1);
    EXPECT_EQ(chances.anDoublePlaysBy[POSITION_SECOND_BASE], 0);
}
