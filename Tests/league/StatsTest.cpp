/*
 * Checks a tree of statistics, kept by player and split by hand, year and level, through adding,
 * summing, packing, merging, appending and resetting. Most tests add counts, run one operation and
 * read the sums back, so the result does not depend on how many lines a sum is spread over; where
 * the number of lines matters, the node is looked at directly. Counts too large for their storage
 * turn up again and again, because one total then needs several lines. The trees are local to each
 * test, so the order of the tests does not matter.
 */
#include "league/Stats.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <limits>

namespace {

// Seen as plain floats, a totals type can be filled and compared without naming its fields, so a
// count added to it later is covered too. std::bit_cast compiles only when both sizes are equal,
// so the size of the type must be a multiple of a float's.
template <class Totals>
using Words = std::array<float, sizeof(Totals) / sizeof(float)>;

/// Every count different, and all too large for one byte.
template <class Totals>
Words<Totals> DistinctCounts()
{
    Words<Totals> words;
    for (std::size_t i = 0; i < words.size(); i++)
        words[i] = 300.0f + static_cast<float>(i);
    // One count goes beyond two bytes as well, while the others, 300, 302, 303 and so on, go
    // beyond one.
    words[1] = 70000;
    return words;
}

} // namespace

// The hits are powers of two, so each sum tells which lines went into it. The career in the majors
// gives 11 = 1 + 2 + 8: both lines of 2000 and the game, but neither the 4 from AA nor the 16 of
// the streak.
TEST(Stats, SumsTakeOnlyTheMatchingLines)
{
    StatsTree tree;
    Stats_AddBatting(&tree, {.fHits = 1}, 7, HAND_LEFT, 2000);
    Stats_AddBatting(&tree, {.fHits = 2}, 7, HAND_RIGHT, 2000);
    Stats_AddBatting(&tree, {.fHits = 4}, 7, HAND_RIGHT, 1999, LEVEL_AA);
    // A line entered for both hands belongs to neither one: the career of HAND_RIGHT at any level
    // is 6 = 2 + 4, without this 8.
    Stats_AddBatting(&tree, {.fHits = 8}, 7, HAND_BOTH, YEAR_GAME);
    Stats_AddBatting(&tree, {.fHits = 16}, 7, HAND_BOTH, YEAR_STREAK);

    // A finished career leaves out the game being played, so its sums are the career's less 8: 3
    // instead of 11 in the majors, 7 instead of 15 at any level.
    const struct {
        int iHand, iYear, iLevel;
        float fHits;
    } cases[] = {
        {HAND_LEFT, 2000, LEVEL_MAJORS, 1},
        {HAND_BOTH, 2000, LEVEL_MAJORS, 3},
        {HAND_BOTH, YEAR_CAREER, LEVEL_MAJORS, 11},
        {HAND_BOTH, YEAR_CAREER, LEVEL_ANY, 15},
        {HAND_BOTH, YEAR_CAREER, LEVEL_ANY_MINOR, 4},
        {HAND_RIGHT, YEAR_CAREER, LEVEL_ANY, 6},
        {HAND_BOTH, YEAR_STREAK, LEVEL_MAJORS, 16},
        {HAND_BOTH, 1999, LEVEL_AAA, 0},
        {HAND_BOTH, YEAR_FINISHED_CAREER, LEVEL_MAJORS, 3},
        {HAND_BOTH, YEAR_FINISHED_CAREER, LEVEL_ANY, 7},
    };
    for (const auto& [iHand, iYear, iLevel, fHits] : cases)
        EXPECT_EQ(Stats_GetBatting(&tree, 7, iYear, iHand, iLevel).fHits, fHits) << iHand << iYear << iLevel;

    // The 9 must be gone afterwards: a sum that finds no lines still sets the totals to 0. An id
    // without lines and a negative id are told apart by the result.
    BattingTotals totals{.fHits = 9};
    EXPECT_EQ(Stats_SumBatting(&tree, &totals, 8, HAND_BOTH, 2000, LEVEL_ANY), STATS_NOT_FOUND);
    EXPECT_EQ(totals.fHits, 0);
    EXPECT_EQ(Stats_SumBatting(&tree, &totals, -1, HAND_BOTH, 2000, LEVEL_ANY), STATS_BAD_ARGUMENT);
}

// A line of each kind goes from the game's tree into packed form, out into a second tree and from
// there into the year 2001, and every count must arrive unchanged.
TEST(Stats, EveryCountSurvivesOverflowPackingAndMerging)
{
    StatsTree game;
    Stats_AddBatting(&game, std::bit_cast<BattingTotals>(DistinctCounts<BattingTotals>()), 1, HAND_LEFT);
    Stats_AddPitching(&game, std::bit_cast<PitchingTotals>(DistinctCounts<PitchingTotals>()), 1, HAND_LEFT);
    Stats_AddFielding(&game, std::bit_cast<FieldingTotals>(DistinctCounts<FieldingTotals>()), 1, POSITION_CATCHER);

    PackedStats packed;
    StatsTree tree;
    ASSERT_EQ(Stats_PackPlayerLines(1, 12, &packed, &game), STATS_OK);
    ASSERT_EQ(Stats_UnpackPlayer(packed, &tree), STATS_OK);
    // Merging leaves the source lines where they are. The game has to be cleared afterwards, or
    // the career sum below, which takes in the game as well, would count everything twice.
    Stats_MergeYear(&tree, 1, 2001, &tree, 1, YEAR_GAME);
    Stats_ClearYear(&tree, YEAR_GAME);

    EXPECT_EQ(std::bit_cast<Words<BattingTotals>>(Stats_GetBatting(&tree, 1, YEAR_CAREER, HAND_LEFT)),
              DistinctCounts<BattingTotals>());
    EXPECT_EQ(std::bit_cast<Words<PitchingTotals>>(Stats_GetPitching(&tree, 1, 2001)),
              DistinctCounts<PitchingTotals>());
    EXPECT_EQ(std::bit_cast<Words<FieldingTotals>>(Stats_GetFielding(&tree, 1, 2001)),
              DistinctCounts<FieldingTotals>());
    // All the fielding was done as catcher, so asking for another position must give nothing
    // rather than the sum over positions.
    EXPECT_EQ(Stats_GetFielding(&tree, 1, 2001, POSITION_SHORTSTOP).fGames, 0);

    packed.nBatting = -1;
    EXPECT_EQ(Stats_UnpackPlayer(packed, &tree), STATS_BAD_ARGUMENT);
}

// One tree gets the game added on top of its season, the other gets it appended from a separate
// tree. The packed bytes are compared, so the lines themselves have to agree and not just their
// sums.
TEST(Stats, AGameKeptInATreeOfItsOwnJoinsTheSeasonAsIfItHadBeenKeptThere)
{
    // A career already there, then a game with a count that outgrows its byte and a player new to the tree.
    const auto playGame = [](StatsTree* pTree) {
        Stats_AddBatting(pTree, {.fAtBats = 4, .fHits = 2}, 7, HAND_LEFT);
        Stats_AddBatting(pTree, {.fAtBats = 1, .fWalks = 1}, 7, HAND_RIGHT);
        // Back to the left hand after a line for the right, so an addition must find its line even
        // when it is not the latest.
        Stats_AddBatting(pTree, {.fAtBats = 3, .fHits = 1}, 7, HAND_LEFT);
        Stats_AddFielding(pTree, {.fPutouts = 3, .fOutsPlayed = 27}, 7, POSITION_SHORTSTOP);
        Stats_AddPitching(pTree, {.fOuts = 27, .fBalks = 200}, 9, HAND_RIGHT);
    };
    StatsTree kept;
    StatsTree season;
    for (StatsTree* pTree : {&kept, &season}) {
        Stats_AddBatting(pTree, {.fGames = 30, .fAtBats = 100, .fHits = 31}, 7, HAND_LEFT, 2001);
        Stats_AddFielding(pTree, {.fGames = 30}, 7, POSITION_SHORTSTOP, 2001);
    }
    playGame(&kept);
    StatsTree game;
    playGame(&game);
    Stats_AppendTree(&season, game);

    for (const int id : {7, 9}) {
        PackedStats inPlace;
        PackedStats appended;
        ASSERT_EQ(Stats_PackPlayerLines(id, 0, &inPlace, &kept), STATS_OK);
        ASSERT_EQ(Stats_PackPlayerLines(id, 0, &appended, &season), STATS_OK);
        EXPECT_EQ(appended.bytes, inPlace.bytes) << "player " << id;
        EXPECT_EQ(appended.nPitching, inPlace.nPitching) << "player " << id;
    }
    // The comparison above would also pass if both trees had lost the same balks, so the count is
    // checked by itself.
    EXPECT_EQ(Stats_GetPitching(&season, 9, YEAR_GAME).fBalks, 200);
}

TEST(Stats, LinesMovedToAPlayerNewToTheSameTreeAreAllThere)
{
    // A new node moves the others of its tree; these ids put it before, between and after those there were.
    for (const int idNew : {1, 8, 5000}) {
        StatsTree tree;
        Stats_AddBatting(&tree, {.fHits = 3}, 7, HAND_LEFT);
        Stats_AddPitching(&tree, {.fOuts = 12}, 7, HAND_RIGHT);
        Stats_AddFielding(&tree, {.fPutouts = 2}, 7, POSITION_CATCHER);
        Stats_AddBatting(&tree, {.fHits = 1}, 9, HAND_LEFT);

        Stats_MergeYear(&tree, idNew, 2001, &tree, 7, YEAR_GAME);
        EXPECT_EQ(Stats_GetBatting(&tree, idNew, 2001).fHits, 3) << idNew;
        EXPECT_EQ(Stats_GetPitching(&tree, idNew, 2001).fOuts, 12) << idNew;
        EXPECT_EQ(Stats_GetFielding(&tree, idNew, 2001).fPutouts, 2) << idNew;

        // With idNew 8 the copy goes to player 9, who already has a hit of his own. He must end
        // with 3 and not 4, so a copy replaces what was there.
        Stats_CopyPlayer(&tree, 7, idNew + 1);
        EXPECT_EQ(Stats_GetBatting(&tree, idNew + 1, YEAR_GAME).fHits, 3) << idNew;
        EXPECT_EQ(Stats_GetBatting(&tree, 7, YEAR_GAME).fHits, 3) << idNew;
    }
}

// A refusal must come before anything is written, even when the bad count stands beside good ones.
TEST(Stats, AnAdditionWithACountBeyondAnyLineOrNotANumberChangesNothing)
{
    // The first and the last count of each kind, where a test that skips one end of the line would miss them.
    constexpr float TOO_MANY = 2'000'000.0f;
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    const float fInfinity = std::numeric_limits<float>::infinity();
    for (const float fBad : {TOO_MANY, -TOO_MANY, fNaN, fInfinity}) {
        SCOPED_TRACE(fBad);
        StatsTree tree;
        // With a good line already there, a refused addition that wiped the player would show as
        // well as one that added to him.
        Stats_AddBatting(&tree, {.fHits = 1}, 7, HAND_LEFT);
        const StatsNode before = tree.nodes.at(7);
        // The good hit beside the bad count would make the sum 2 if it were written before the
        // refusal.
        EXPECT_EQ(Stats_AddBatting(&tree, {.fGames = fBad, .fHits = 1}, 7, HAND_LEFT), STATS_BAD_ARGUMENT);
        EXPECT_EQ(Stats_AddBatting(&tree, {.fHits = 1, .fPinchHits = fBad}, 7, HAND_LEFT), STATS_BAD_ARGUMENT);
        EXPECT_EQ(Stats_AddPitching(&tree, {.fOuts = fBad}, 7, HAND_LEFT), STATS_BAD_ARGUMENT);
        EXPECT_EQ(Stats_AddPitching(&tree, {.fHits = 1, .fPitches = fBad}, 7, HAND_LEFT), STATS_BAD_ARGUMENT);
        EXPECT_EQ(Stats_AddFielding(&tree, {.fGames = fBad}, 7, POSITION_SHORTSTOP), STATS_BAD_ARGUMENT);
        EXPECT_EQ(Stats_AddFielding(&tree, {.fPutouts = 1, .fOutsPlayed = fBad}, 7, POSITION_SHORTSTOP),
                  STATS_BAD_ARGUMENT);
        const StatsNode& after = tree.nodes.at(7);
        EXPECT_EQ(after.batting.size(), before.batting.size());
        EXPECT_EQ(Stats_GetBatting(&tree, 7, YEAR_GAME).fHits, 1);
        EXPECT_TRUE(after.pitching.empty());
        EXPECT_TRUE(after.fielding.empty());
    }
    // Just under a million is accepted in either direction.
    StatsTree tree;
    EXPECT_EQ(Stats_AddPitching(&tree, {.fOuts = 999'999, .fPitches = -999'999}, 7, HAND_LEFT), STATS_OK)
        << "a count a line can hold, over several lines";
    EXPECT_EQ(Stats_GetPitching(&tree, 7, YEAR_GAME).fOuts, 999'999);
}

TEST(Stats, AGameMergedIntoAYearKeepsEveryCountWhereTheYearsLineIsFull)
{
    // Hits are kept in two bytes and intentional walks in one: a sum beyond either goes on in a further line.
    const struct {
        float fYearHits, fYearIntentional, fGameHits, fGameIntentional;
        std::size_t nYearLines;
    } cases[] = {
        {100, 10, 3, 1, 1},
        {32'000, 10, 1'000, 1, 2},
        {100, 120, 3, 10, 2},
        {32'767, 127, 32'767, 127, 2},
    };
    for (const auto& [fYearHits, fYearIntentional, fGameHits, fGameIntentional, nYearLines] : cases) {
        SCOPED_TRACE(fYearHits + fGameHits);
        StatsTree tree;
        Stats_AddBatting(&tree, {.fAtBats = 9, .fHits = fYearHits, .fIntentionalWalks = fYearIntentional}, 7, HAND_LEFT,
                         2001);
        Stats_AddBatting(&tree, {.fAtBats = 4, .fHits = fGameHits, .fIntentionalWalks = fGameIntentional}, 7,
                         HAND_LEFT);
        Stats_MergeYear(&tree, 7, 2001, &tree, 7, YEAR_GAME);
        Stats_ClearYear(&tree, YEAR_GAME);

        const BattingTotals year = Stats_GetBatting(&tree, 7, 2001, HAND_LEFT);
        // 9 + 4: a count that fits must be neither lost nor doubled when another one overflows.
        EXPECT_EQ(year.fAtBats, 13);
        EXPECT_EQ(year.fHits, fYearHits + fGameHits);
        EXPECT_EQ(year.fIntentionalWalks, fYearIntentional + fGameIntentional);
        EXPECT_EQ(tree.nodes.at(7).batting.size(), nYearLines);
    }
}

TEST(Stats, ATreeResetForAGameHoldsItsPlayersAloneAndOnlyThoseWithLinesJoinTheSeason)
{
    StatsTree game;
    Stats_AddBatting(&game, {.fHits = 2}, 30, HAND_LEFT);
    Stats_AddPitching(&game, {.fOuts = 3}, 31, HAND_LEFT);
    Stats_AddFielding(&game, {.fPutouts = 1}, 8, POSITION_CATCHER);

    // Out of order, with 8 given twice and a negative id that is skipped, which leaves four
    // players. Player 8 had a line, so he must stay but lose it.
    const int ids[] = {8, 40, -1, 12, 8, 5};
    Stats_ResetTreeFor(&game, ids);
    ASSERT_EQ(game.nodes.size(), 4u);
    for (const int id : {5, 8, 12, 40}) {
        const StatsNode* pNode = Stats_FindNode(&game, id);
        ASSERT_NE(pNode, nullptr) << id;
        EXPECT_TRUE(pNode->batting.empty() && pNode->pitching.empty() && pNode->fielding.empty()) << id;
    }
    EXPECT_EQ(Stats_FindNode(&game, 30), nullptr);

    Stats_AddBatting(&game, {.fWalks = 1}, 12, HAND_RIGHT);
    // Player 20 was not among those the tree was reset for; adding to him makes his node.
    Stats_AddBatting(&game, {.fHits = 1}, 20, HAND_RIGHT);
    StatsTree season;
    Stats_AppendTree(&season, game);
    // Only 12 and 20 have lines by now, so the empty nodes of 5, 8 and 40 must not reach the
    // season.
    EXPECT_EQ(season.nodes.size(), 2u);
    EXPECT_EQ(Stats_GetBatting(&season, 12, YEAR_GAME).fWalks, 1);
    EXPECT_EQ(Stats_GetBatting(&season, 20, YEAR_GAME).fHits, 1);
}

TEST(Stats, AnAddedCountIsTheNearestWholeNumberWithHalvesAwayFromZero)
{
    // 0.49999997 is the float just below a half; adding 0.5 to it in float gives 1, so rounding by
    // adding a half and cutting off would count it wrongly. 2.5 and -2.5 rule out rounding halves
    // to even. The last two end at exactly a million, which is still accepted.
    const struct {
        float fAdded, fCounted;
    } cases[] = {
        {0.4f, 0},   {0.49999997f, 0}, {0.5f, 1},   {1.4999999f, 1},         {2.5f, 3},
        {-0.5f, -1}, {-2.4f, -2},      {-2.5f, -3}, {999'999.5f, 1'000'000}, {-999'999.5f, -1'000'000},
    };
    for (const auto& [fAdded, fCounted] : cases) {
        StatsTree tree;
        ASSERT_EQ(Stats_AddPitching(&tree, {.fWins = fAdded, .fPitches = fAdded}, 7, HAND_LEFT), STATS_OK) << fAdded;
        const PitchingTotals totals = Stats_GetPitching(&tree, 7, YEAR_GAME);
        EXPECT_EQ(totals.fWins, fCounted) << fAdded;
        EXPECT_EQ(totals.fPitches, fCounted) << fAdded;
    }
}
