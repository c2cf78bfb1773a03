/*
 * Checks who closes for club 0 of a small league as his year, his ratings and his health change.
 * Each test writes pitching totals, pitches or injury days straight into g_season, lets
 * Closer_Review or Roster_AutoManage decide, and reads the outcome from the roles on the major
 * league roster. Closer_Review is expected to return true just when the job changes hands, whether
 * it is taken from a man or given back to him. Where a test runs a table of cases, its loop calls
 * SetUp and TearDown itself, so that the roles and totals of one case do not reach the next.
 */
#include "league/Closer.h"

#include "league/Ratings.h"
#include "league/Roster.h"
#include "league/SmallLeague.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

class Closer : public SmallLeague {
protected:
    static PlayerRecord* FindCloser()
    {
        // Only the major league level is searched, so a closer who is on the disabled list counts
        // as no closer at all.
        const std::vector<PlayerRecord*> majors = Team_GetPlayers(&g_season.aTeams[0], LEVEL_MAJORS);
        const auto found = std::ranges::find(majors, ROLE_CLOSER, &PlayerRecord::iRole);
        // The list dies with this call, so the player's own pointer is handed out and not the
        // iterator. Null means that nobody holds the role.
        return found == majors.end() ? nullptr : *found;
    }

    /// The reliever whom the ratings put first, the closer left out.
    static PlayerRecord* BestOtherReliever()
    {
        std::vector<PlayerRecord*> relievers;
        for (PlayerRecord* pPlayer : Team_GetPlayers(&g_season.aTeams[0], LEVEL_MAJORS)) {
            if (Player_IsPitcher(pPlayer) && pPlayer->iRole == ROLE_RELIEVER)
                relievers.push_back(pPlayer);
        }
        // The fewest runs allowed win, and of equals the one listed first. The pen must hold at
        // least one reliever besides the closer, for the least element of an empty list is its
        // end, which cannot be dereferenced.
        return *std::ranges::min_element(relievers, {}, Player_RunsAllowed);
    }

    /// Takes the closer off the top of his pen: the best other reliever is given his pitches.
    static void MatchRatings(const PlayerRecord* pCloser, PlayerRecord* pNext)
    {
        // The pitches and their count are copied together so that they agree. Role, id and yearly
        // totals stay his own: the two men then differ in what they have done, not in how they
        // throw.
        std::ranges::copy(pCloser->aPitches, pNext->aPitches);
        pNext->nPitchTypes = pCloser->nPitchTypes;
    }

    /// The closer and the best other reliever, whom his ratings put level with the closer unless he is the plain best.
    static std::pair<PlayerRecord*, PlayerRecord*> CloserAndNext(bool bPlainBest)
    {
        PlayerRecord* pCloser = FindCloser();
        // Picked by his own ratings, before the closer's pitches are copied to him.
        PlayerRecord* pNext = BestOtherReliever();
        // A missing closer is passed on as null, because a fatal assertion cannot be used in a
        // function that returns a value. The callers assert on the first of the pair.
        if (pCloser && !bPlainBest) {
            MatchRatings(pCloser, pNext);
        }
        return {pCloser, pNext};
    }

    static void GiveYear(const PlayerRecord* pPitcher, const PitchingTotals& year)
    {
        // The totals are added to what the year already holds, so two calls for one pitcher make
        // one longer year.
        Stats_AddPitching(&g_season.playerStats, year, pPitcher->id, HAND_BOTH, g_season.iYear);
    }
};

} // namespace

TEST_F(Closer, KeepsTheJobThroughABadNightButNotThroughABadMonth)
{
    // Earned runs a game are fEarnedRuns * 27 / fOuts: 9 runs in 33 outs give 7.36. The cases come
    // in near pairs that fence in the limits. Four of ten chances blown keeps the job, five of ten
    // loses it. The same 6.30 is forgiven over 20 innings but not over 60. Holds count as leads
    // kept: six blown beside four saves would be six of ten, but with twenty holds it is six of
    // thirty.
    const struct {
        PitchingTotals year;
        bool bKeeps;
        const char* pszWhy;
    } cases[] = {
        {{.fOuts = 27, .fEarnedRuns = 9, .fSaves = 8, .fBlownSaves = 1}, true, "one bad night in nine innings"},
        {{.fOuts = 33, .fEarnedRuns = 9, .fSaves = 8, .fBlownSaves = 1}, true, "7.36 over 11 innings, 8 of 9 saved"},
        {{.fOuts = 75, .fEarnedRuns = 16, .fSaves = 20, .fBlownSaves = 3},
         true,
         "5.76 over 25 innings, 20 of 23 saved"},
        {{.fOuts = 96, .fEarnedRuns = 18, .fSaves = 24, .fBlownSaves = 4},
         true,
         "5.06 over 32 innings, 24 of 28 saved"},
        {{.fOuts = 30, .fEarnedRuns = 4, .fSaves = 4, .fBlownSaves = 2}, true, "two of his first six chances blown"},
        {{.fOuts = 45, .fEarnedRuns = 5, .fSaves = 6, .fBlownSaves = 4}, true, "four of his first ten chances blown"},
        {{.fOuts = 180, .fEarnedRuns = 20, .fSaves = 38, .fBlownSaves = 7}, true, "seven of 45 chances blown"},
        {{.fOuts = 150, .fEarnedRuns = 15, .fSaves = 4, .fBlownSaves = 6, .fHolds = 20},
         true,
         "a setup man's six leads lost beside his twenty holds"},
        {{.fOuts = 24, .fEarnedRuns = 3, .fSaves = 4, .fBlownSaves = 4}, true, "four of his first eight blown"},
        {{.fOuts = 60, .fEarnedRuns = 13, .fSaves = 14, .fBlownSaves = 2}, true, "5.85 over 20 innings"},
        {{.fOuts = 165, .fEarnedRuns = 30, .fSaves = 30, .fBlownSaves = 4}, true, "4.91 over 55 innings"},
        {{.fOuts = 99, .fEarnedRuns = 15, .fSaves = 24, .fBlownSaves = 7}, true, "4.09 over 33 innings, 7 of 31 blown"},
        {{.fOuts = 54, .fEarnedRuns = 11, .fSaves = 8, .fBlownSaves = 3}, true, "5.50 over 18 innings, 3 of 11 blown"},
        {{.fOuts = 45, .fEarnedRuns = 5, .fSaves = 5, .fBlownSaves = 5}, false, "five of ten chances blown"},
        {{.fOuts = 90, .fEarnedRuns = 10, .fSaves = 13, .fBlownSaves = 9}, false, "nine of 22 chances blown"},
        // Leads kept outweigh runs that are high but not far out of line.
        {{.fOuts = 45, .fEarnedRuns = 12, .fSaves = 10, .fBlownSaves = 1}, true, "7.20 over 15 innings, 10 of 11"},
        {{.fOuts = 60, .fEarnedRuns = 14, .fSaves = 14, .fBlownSaves = 2}, true, "6.30 over 20 innings, 14 of 16"},
        {{.fOuts = 96, .fEarnedRuns = 20, .fSaves = 24, .fBlownSaves = 4}, true, "5.63 over 32 innings, 24 of 28"},
        {{.fOuts = 156, .fEarnedRuns = 30, .fSaves = 30, .fBlownSaves = 5}, true, "5.19 over 52 innings, 30 of 35"},
        {{.fOuts = 165, .fEarnedRuns = 31, .fSaves = 30, .fBlownSaves = 4}, true, "5.07 over 55 innings, 30 of 34"},
        {{.fOuts = 60, .fEarnedRuns = 18, .fSaves = 14, .fBlownSaves = 2}, false, "8.10 over 20 innings"},
        {{.fOuts = 120, .fEarnedRuns = 32, .fSaves = 25, .fBlownSaves = 3}, false, "7.20 over 40 innings"},
        {{.fOuts = 180, .fEarnedRuns = 42, .fSaves = 35, .fBlownSaves = 4}, false, "6.30 over 60 innings"},
        {{.fOuts = 74, .fEarnedRuns = 16, .fSaves = 20, .fBlownSaves = 6},
         false,
         "5.84 over 25 innings, 6 of 26 blown"},
        {{.fOuts = 99, .fEarnedRuns = 20, .fSaves = 24, .fBlownSaves = 7},
         false,
         "5.45 over 33 innings, 7 of 31 blown"},
    };
    for (const auto& [year, bKeeps, pszWhy] : cases) {
        SetUp();
        PlayerRecord* pCloser = FindCloser();
        ASSERT_NE(pCloser, nullptr);
        // Must be looked up before the review: once the job has changed hands he is the closer
        // himself, and the man who lost it is among the relievers.
        PlayerRecord* pNext = BestOtherReliever();
        GiveYear(pCloser, year);
        EXPECT_EQ(Closer_Review(&g_season, 0), !bKeeps) << pszWhy;
        EXPECT_EQ(pCloser->iRole, bKeeps ? ROLE_CLOSER : ROLE_RELIEVER) << pszWhy;
        // The role has to land on the best other reliever, not merely leave the old closer.
        EXPECT_EQ(FindCloser(), bKeeps ? pCloser : pNext) << pszWhy;
        TearDown();
    }
}

// The ratings alone would put the failed man first, so this shows that his year is weighed as well
// when the whole roster is sorted.
TEST_F(Closer, AFailedCloserIsNotGivenTheJobBackWhenTheClubIsSortedAgain)
{
    PlayerRecord* pFailed = FindCloser();
    ASSERT_NE(pFailed, nullptr);
    PlayerRecord* pNext = BestOtherReliever();
    // A better arm by the ratings than anyone else in the bullpen has had a month to forget.
    pFailed->aPitches[0].allowed = EvenRates(0.200f, 0.260f, 0.300f);
    // That is 7.36 over 22 innings with six of 18 chances blown, against 2.40 over 15 innings for
    // the other man.
    GiveYear(pFailed, {.fOuts = 66, .fEarnedRuns = 18, .fSaves = 12, .fBlownSaves = 6});
    GiveYear(pNext, {.fOuts = 45, .fEarnedRuns = 4, .fSaves = 1});
    Roster_AutoManage(&g_season, 0, 40, false);
    EXPECT_EQ(FindCloser(), pNext);

    // The same arm with a good year is the best choice for a club that has no closer yet.
    pFailed->iRole = pNext->iRole = ROLE_RELIEVER;
    // Without this the bad month would still count against him, and the choice could not fall to
    // his ratings.
    Stats_ClearYear(&g_season.playerStats, g_season.iYear);
    Roster_AutoManage(&g_season, 0, 40, false);
    EXPECT_EQ(FindCloser(), pFailed);
}

TEST_F(Closer, GetsTheJobBackFromTheDisabledListIfProvenOrElseUnlessHisStandInHasSavedMore)
{
    // A proven closer, plainly the best of his pen, gets the job back however well his stand-in did.
    const struct {
        // The closer himself has ten saves, so 3 is fewer and 12 is more. Only the man who is both
        // outsaved and no better than his pen stays out.
        float fStandInSaves;
        bool bPlainBest, bBackToHim;
    } cases[] = {{3, true, true}, {12, true, true}, {3, false, true}, {12, false, false}};
    for (const auto& [fStandInSaves, bPlainBest, bBackToHim] : cases) {
        SetUp();
        PlayerRecord* pCloser = FindCloser();
        ASSERT_NE(pCloser, nullptr);
        if (!bPlainBest) {
            MatchRatings(pCloser, BestOtherReliever());
        }
        GiveYear(pCloser, {.fOuts = 30, .fEarnedRuns = 3, .fSaves = 10, .fBlownSaves = 1});
        pCloser->nInjuryDays = 15;
        Roster_AutoManage(&g_season, 0, 40, false);
        PlayerRecord* pStandIn = FindCloser();
        ASSERT_NE(pStandIn, nullptr);
        ASSERT_NE(pStandIn, pCloser);
        // Same outs, runs and blown saves as the closer's, so that the saves alone set the two
        // years apart.
        GiveYear(pStandIn, {.fOuts = 30, .fEarnedRuns = 3, .fSaves = fStandInSaves, .fBlownSaves = 1});

        pCloser->nInjuryDays = 0;
        // The calendar moves on by the days the injury took, so that the date agrees with his
        // health.
        g_season.cur_day += 15;
        Roster_AutoManage(&g_season, 0, 40, false);
        const std::string why =
            "stand-in's saves " + std::to_string(static_cast<int>(fStandInSaves)) + (bPlainBest ? ", proven" : "");
        ASSERT_EQ(pCloser->iLevel, LEVEL_MAJORS) << why;
        EXPECT_EQ(FindCloser(), bBackToHim ? pCloser : pStandIn) << why;
        EXPECT_EQ((bBackToHim ? pStandIn : pCloser)->iRole, ROLE_RELIEVER) << why;
        TearDown();
    }
}

TEST_F(Closer, KeepsTheJobWhileDayToDayButNotOnTheDisabledList)
{
    // The limit lies between seven and eight days, so both sides of it are tried.
    const struct {
        int nInjuryDays;
        bool bKeeps;
    } cases[] = {{1, true}, {7, true}, {8, false}, {30, false}};
    for (const auto& [nInjuryDays, bKeeps] : cases) {
        SetUp();
        PlayerRecord* pCloser = FindCloser();
        ASSERT_NE(pCloser, nullptr);
        PlayerRecord* pNext = BestOtherReliever();
        pCloser->nInjuryDays = static_cast<std::int16_t>(nInjuryDays);
        // The review alone must take the job from him, before the roster call below moves him to
        // the disabled list.
        EXPECT_EQ(Closer_Review(&g_season, 0), !bKeeps) << nInjuryDays << " days out";
        EXPECT_EQ(FindCloser(), bKeeps ? pCloser : pNext) << nInjuryDays << " days out";
        Roster_AutoManage(&g_season, 0, 40, false);
        EXPECT_EQ(pCloser->iLevel, bKeeps ? LEVEL_MAJORS : LEVEL_DISABLED) << nInjuryDays << " days out";
        EXPECT_EQ(pCloser->iRole == ROLE_CLOSER, bKeeps) << nInjuryDays << " days out";
        TearDown();
    }
}

TEST_F(Closer, OneHardlyBetterThanHisSetupMenLosesTheJobAtHisFirstRunOfBlownLeadsOrAMonthOfHardInnings)
{
    // The same year is judged by who else is in the pen. Three of seven blown costs the job only
    // when another reliever is as good, and even then three of five in 15 outs is too soon.
    // Likewise 6.26 over 46 innings is forgiven the pen's best alone, while 5.85 over 20 is
    // forgiven either.
    const struct {
        bool bPlainBest;
        PitchingTotals year;
        bool bKeeps;
        const char* pszWhy;
    } cases[] = {
        {true, {.fOuts = 24, .fEarnedRuns = 3, .fSaves = 4, .fBlownSaves = 3}, true, "the pen's best, 3 of 7 blown"},
        {false, {.fOuts = 24, .fEarnedRuns = 3, .fSaves = 4, .fBlownSaves = 3}, false, "one of two alike, 3 of 7"},
        {false, {.fOuts = 24, .fEarnedRuns = 3, .fSaves = 6, .fBlownSaves = 1}, true, "one of two alike, 1 of 7"},
        {false, {.fOuts = 15, .fEarnedRuns = 3, .fSaves = 2, .fBlownSaves = 3}, true, "one of two alike, too soon"},
        // Leads kept carry the pen's best through hard innings, not a man his manager could do without.
        {true, {.fOuts = 138, .fEarnedRuns = 32, .fSaves = 32, .fBlownSaves = 4}, true, "the pen's best, 6.26 over 46"},
        {false, {.fOuts = 138, .fEarnedRuns = 32, .fSaves = 32, .fBlownSaves = 4}, false, "one of two alike, 6.26"},
        {false,
         {.fOuts = 90, .fEarnedRuns = 17, .fSaves = 22, .fBlownSaves = 2},
         true,
         "one of two alike, 5.10 over 30"},
        {false,
         {.fOuts = 60, .fEarnedRuns = 13, .fSaves = 14, .fBlownSaves = 1},
         true,
         "one of two alike, 5.85 over 20"},
    };
    for (const auto& [bPlainBest, year, bKeeps, pszWhy] : cases) {
        SetUp();
        const auto [pCloser, pNext] = CloserAndNext(bPlainBest);
        ASSERT_NE(pCloser, nullptr);
        GiveYear(pCloser, year);
        EXPECT_EQ(Closer_Review(&g_season, 0), !bKeeps) << pszWhy;
        EXPECT_EQ(FindCloser(), bKeeps ? pCloser : pNext) << pszWhy;
        TearDown();
    }
}

TEST_F(Closer, TheProvenCloserTakesTheNinthBackOnceHisYearNoLongerFailsHim)
{
    // Taken out of the ninth after a bad month (8.10 over 20 innings), he then pitches well in the middle innings.
    const PitchingTotals badMonth = {.fOuts = 60, .fEarnedRuns = 18, .fSaves = 14, .fBlownSaves = 2};
    // Added to the bad month this makes 23 earned runs in 150 outs, or 4.14 over 50 innings.
    const PitchingTotals goodSpell = {.fOuts = 90, .fEarnedRuns = 5, .fHolds = 6};
    const struct {
        bool bPlainBest;
        float fSaves;
        bool bRecovered, bBack;
        const char* pszWhy;
    } cases[] = {
        {true, 14, true, true, "the pen's best, his year sound again"},
        {true, 14, false, false, "the pen's best, still failing"},
        {false, 14, true, false, "one of two alike"},
        {true, 2, true, false, "the pen's best, but two saves are no closer's year"},
    };
    for (const auto& [bPlainBest, fSaves, bRecovered, bBack, pszWhy] : cases) {
        SetUp();
        const auto [pCloser, pNext] = CloserAndNext(bPlainBest);
        ASSERT_NE(pCloser, nullptr);
        PitchingTotals month = badMonth;
        month.fSaves = fSaves;
        GiveYear(pCloser, month);
        // The first review has to take the job away, or the second would have nothing to give
        // back.
        ASSERT_TRUE(Closer_Review(&g_season, 0)) << pszWhy;
        ASSERT_EQ(FindCloser(), pNext) << pszWhy;
        if (bRecovered) {
            GiveYear(pCloser, goodSpell);
        }
        // Without a recovery the second review must change nothing, so the job does not swing back
        // and forth on an unchanged year.
        EXPECT_EQ(Closer_Review(&g_season, 0), bBack) << pszWhy;
        EXPECT_EQ(FindCloser(), bBack ? pCloser : pNext) << pszWhy;
        EXPECT_EQ(pNext->iRole, bBack ? ROLE_RELIEVER : ROLE_CLOSER) << pszWhy;
        // The club's weekly look at its roster names the same man.
        Roster_AutoManage(&g_season, 0, 40, false);
        EXPECT_EQ(FindCloser(), bBack ? pCloser : pNext) << pszWhy;
        TearDown();
    }
}
