/*
 * Runs drafts on a small season built by hand, both the rookie draft (`CDraft` made with true) and
 * the fantasy draft (made with false). The fixture empties `g_season` and sets up four clubs, and
 * tests add prospects and rostered men before they make the draft. `Start` lets the computer clubs
 * pick until the draft is complete or a person's club is on the clock. A person's pick then
 * returns nothing when it is taken, or the text of the refusal.
 */
#include "shell/season/Draft.h"
#include "base/File.h"
#include "league/SmallLeague.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Players are handled as pointers to the season's own records, so a test can see where a man ended
// up by reading him again after the draft.
class Draft : public testing::Test {
protected:
    void SetUp() override
    {
        Season_Free(&g_season);
        Game_ClearRecord(g_pGame);
        g_season.iYear = 2001;
        g_season.options.iRosterSize = 25;
        SetTeams(4);
        // A log from an earlier test must not run into this one's.
        FILE_Delete(DRAFT_LOG_FILE);
    }

    // A smaller number only lowers the count: the clubs past it keep their keys and names from
    // `SetUp`. The abbreviations T0, T1 and so on are what the log and the pick label show.
    static void SetTeams(int nTeams)
    {
        g_season.num_teams = nTeams;
        for (int iTeam = 0; iTeam < nTeams; iTeam++) {
            g_season.aTeams[iTeam].iKey = iTeam;
            Text_Copy(g_season.aTeams[iTeam].names.achAbbreviation, Text_Format("T%d", iTeam));
        }
    }

    /// A prospect in the pool; the higher `iRank`, the weaker.
    static PlayerRecord* AddProspect(int iPosition, float fOverall)
    {
        PlayerRecord player = MakePlayer(Season_GetFreePlayerId(&g_season), iPosition);
        player.iTeam = NO_TEAM;
        player.iLevel = LEVEL_DRAFT_POOL;
        player.fOverall = fOverall;
        Season_AddPlayer(&g_season, player);
        return Season_FindPlayer(&g_season, player.id);
    }

    // The club must have a free slot, for a full one gives a negative index. Tests that fill a
    // roster ask for a slot before each call.
    static PlayerRecord* AddToTeam(int iTeam, int iPosition, int iLevel)
    {
        PlayerRecord* pPlayer = AddProspect(iPosition, 0);
        pPlayer->iTeam = static_cast<std::int8_t>(iTeam);
        pPlayer->iLevel = static_cast<std::uint8_t>(iLevel);
        TeamRecord& team = g_season.aTeams[iTeam];
        team.apRoster[Team_FindFreeSlot(&team)] = pPlayer;
        return pPlayer;
    }

    // Counts every slot that points to the man, so 1 means that he is on one club and in one slot;
    // 0 or 2 would show a lost or doubled player.
    static int RosterSlotsHolding(const PlayerRecord* pPlayer)
    {
        int n = 0;
        for (int iTeam = 0; iTeam < g_season.num_teams; iTeam++)
            n += static_cast<int>(std::ranges::count(g_season.aTeams[iTeam].apRoster, pPlayer));
        return n;
    }

    // A club's wins and losses are kept as pitching figures in `teamStats`, under the club's
    // index.
    static void SetRecord(int iTeam, int iYear, float fWins, float fLosses)
    {
        Stats_AddPitching(&g_season.teamStats, {.fWins = fWins, .fLosses = fLosses}, iTeam, HAND_RIGHT, iYear);
    }
};

TEST_F(Draft, SnakeOrderRunsThereAndBackWithItsPickNumbers)
{
    g_season.draft.iDraftOrder = DRAFT_ORDER_SNAKE;
    const CDraft draft(&g_season, false);
    // These are places in the draft's own order, not club numbers. The club at the turn picks
    // twice running, in slots 3 and 4, and the label falls with the place on the way back.
    const int aiPositions[] = {0, 1, 2, 3, 3, 2, 1, 0};
    const int aiLabels[] = {1, 2, 3, 4, 4, 3, 2, 1};
    for (int iSlot = 0; iSlot < 8; iSlot++) {
        EXPECT_EQ(draft.TeamAt(iSlot), draft.TeamOrder()[aiPositions[iSlot]]) << "slot " << iSlot;
        EXPECT_EQ(draft.PickLabelAt(iSlot), aiLabels[iSlot]) << "slot " << iSlot;
    }
}

TEST_F(Draft, RookiesGoToTheWeakestClubsOfTheYearJustEndedFirst)
{
    // The year before ran the other way round; it must not count.
    const float afShares[][2] = {{60, 40}, {30, 70}, {50, 50}, {45, 55}};
    for (int iTeam = 0; iTeam < 4; iTeam++) {
        SetRecord(iTeam, g_season.iYear, afShares[iTeam][0], afShares[iTeam][1]);
        // Each club's two years add up to 100 wins and 100 losses, so counting both would leave
        // them level, and the earlier year alone would give 0, 2, 3, 1.
        SetRecord(iTeam, g_season.iYear - 1, afShares[iTeam][1], afShares[iTeam][0]);
    }
    const CDraft draft(&g_season, true);
    // The shares of games won are .300, .450, .500 and .600 for clubs 1, 3, 2 and 0.
    EXPECT_EQ(draft.StraightOrder(), (std::vector<int>{1, 3, 2, 0}));
}

TEST_F(Draft, AComputerRookieDraftEndsWhenThePoolRunsDry)
{
    std::vector<PlayerRecord*> prospects;
    for (int i = 0; i < 10; i++)
        prospects.push_back(AddProspect(POSITION_CATCHER + i % 8, 0.1f * i));
    CDraft draft(&g_season, true);
    // No club belongs to a person, so this one call makes all the picks.
    draft.Start();

    EXPECT_EQ(draft.Stage(), DRAFT_COMPLETE);
    EXPECT_EQ(draft.PicksMade(), 10);
    for (const PlayerRecord* pPlayer : prospects) {
        EXPECT_EQ(RosterSlotsHolding(pPlayer), 1) << pPlayer->id;
        EXPECT_EQ(pPlayer->iLevel, LEVEL_ROOKIE);
    }
    // Four clubs take their turns, so the ten fill two rounds and a half.
    EXPECT_NE(draft.Log().find("\nROUND: 3\n"), std::string::npos);
    EXPECT_EQ(draft.Log().find("\nROUND: 4\n"), std::string::npos) << draft.Log();
    EXPECT_NE(draft.Log().find("  PICK: 1 - T"), std::string::npos);
}

TEST_F(Draft, AFullClubLetsItsTurnGoBy)
{
    SetTeams(2);
    // Club 0 has no slot left, so its turns must pass without a pick and without ending the draft.
    // All three pitchers then go to club 1.
    while (Team_FindFreeSlot(&g_season.aTeams[0]) >= 0)
        AddToTeam(0, POSITION_CATCHER, LEVEL_AA);
    for (int i = 0; i < 3; i++)
        AddProspect(POSITION_PITCHER, 1);
    CDraft draft(&g_season, true);
    draft.Start();
    EXPECT_EQ(draft.Stage(), DRAFT_COMPLETE);
    EXPECT_EQ(Team_GetPlayers(&g_season.aTeams[1], LEVEL_ROOKIE).size(), 3u);
}

TEST_F(Draft, APersonsPickTakesAFreeSlotAndLeavesTheOthersAlone)
{
    SetTeams(1);
    g_season.aTeams[0].iManagedBy = MANAGED_BY_HUMAN;
    PlayerRecord* pMinorLeaguer = AddToTeam(0, POSITION_SHORTSTOP, LEVEL_AAA);
    AddToTeam(0, POSITION_CATCHER, LEVEL_MAJORS);
    PlayerRecord* pProspect = AddProspect(POSITION_CENTER_FIELD, 1);
    CDraft draft(&g_season, false);
    // The fantasy draft first releases the major leaguers, which empties slot 1, while the minor
    // leaguer keeps slot 0.
    draft.Start();
    ASSERT_EQ(draft.Stage(), DRAFT_WAITING);
    ASSERT_EQ(draft.TeamOnClock(), 0);

    EXPECT_EQ(draft.PickForPerson(nullptr), "First select a player.");
    EXPECT_EQ(draft.PickForPerson(pProspect), std::nullopt);
    const TeamRecord& team = g_season.aTeams[0];
    EXPECT_EQ(team.apRoster[0], pMinorLeaguer);
    EXPECT_EQ(team.apRoster[1], pProspect) << "the slot the major leaguer left";
    EXPECT_EQ(pProspect->iTeam, 0);
}

TEST_F(Draft, APersonMayTakeTheAdviceOfAMajorLeaguerTheListsDoNotShow)
{
    SetTeams(1);
    g_season.aTeams[0].iManagedBy = MANAGED_BY_HUMAN;
    PlayerRecord* pStar = AddToTeam(0, POSITION_SHORTSTOP, LEVEL_MAJORS);
    pStar->fOverall = 9;
    CDraft draft(&g_season, false);
    // `Pool` is filled when the draft is made, so the star is missing from it even after `Start`
    // sets him free. Taking the advice must therefore not depend on his being listed.
    ASSERT_TRUE(draft.Pool().empty()) << "the lists are gathered before START releases him";
    draft.Start();
    ASSERT_EQ(draft.Stage(), DRAFT_WAITING);
    ASSERT_EQ(draft.Recommend(0), pStar);

    EXPECT_EQ(draft.AcceptRecommendation(pStar), std::nullopt);
    EXPECT_EQ(pStar->iTeam, 0);
    EXPECT_EQ(RosterSlotsHolding(pStar), 1);
}

TEST_F(Draft, APersonMayDraftSixteenOfAKind)
{
    // The limit counts the men already on the roster: with fifteen pitchers the pick makes sixteen
    // and is taken, with sixteen it is refused.
    const struct {
        int nPitchers;
        bool bAccepted;
    } cases[] = {{15, true}, {16, false}};
    for (const auto& [nPitchers, bAccepted] : cases) {
        // Each case needs an empty season, or the pitchers of the first would count in the second.
        SetUp();
        SetTeams(1);
        g_season.aTeams[0].iManagedBy = MANAGED_BY_HUMAN;
        for (int i = 0; i < nPitchers; i++)
            AddToTeam(0, POSITION_PITCHER, LEVEL_ROOKIE);
        PlayerRecord* pPitcher = AddProspect(POSITION_PITCHER, 1);
        PlayerRecord* pBatter = AddProspect(POSITION_CATCHER, 1);
        CDraft draft(&g_season, true);
        draft.Start();
        const auto refusal = draft.PickForPerson(pPitcher);
        EXPECT_EQ(refusal.has_value(), !bAccepted) << nPitchers << " pitchers";
        if (bAccepted)
            continue;
        EXPECT_EQ(*refusal, "You have enough pitchers, please draft positional players.");
        EXPECT_EQ(pPitcher->iTeam, NO_TEAM);
        EXPECT_EQ(draft.PickForPerson(pBatter), std::nullopt) << "a batter still fits";
    }
}

TEST_F(Draft, APersonCannotDraftOntoAFullRoster)
{
    SetTeams(1);
    g_season.aTeams[0].iManagedBy = MANAGED_BY_HUMAN;
    while (Team_FindFreeSlot(&g_season.aTeams[0]) >= 0)
        AddToTeam(0, POSITION_CATCHER, LEVEL_AA);
    PlayerRecord* pProspect = AddProspect(POSITION_PITCHER, 1);
    CDraft draft(&g_season, true);
    // Unlike a computer club, a person's club with a full roster still gets its turn, and it is
    // the pick that is refused. The prospect stays in the pool.
    draft.Start();
    ASSERT_EQ(draft.Stage(), DRAFT_WAITING);
    EXPECT_TRUE(draft.PickForPerson(pProspect).has_value());
    EXPECT_EQ(pProspect->iLevel, LEVEL_DRAFT_POOL);
}

TEST_F(Draft, ADraftSavedWhileAPersonPicksResumesForTheSameClub)
{
    // Club 2 is the only one run by a person, so the draft stops there after any computer picks
    // that come before it.
    g_season.aTeams[2].iManagedBy = MANAGED_BY_HUMAN;
    for (int i = 0; i < 12; i++)
        AddProspect(POSITION_CATCHER + i % 8, 0.1f * i);
    CDraft draft(&g_season, true);
    draft.Start();
    ASSERT_EQ(draft.Stage(), DRAFT_WAITING);
    const int nPicks = draft.PicksMade();
    draft.Save(0);
    ASSERT_EQ(g_season.draft.iDraftSaved, 1);

    // A new draft on the same season stands in for reopening the game: what it knows of the picks
    // and the log has to come from what was saved.
    CDraft resumed(&g_season, true);
    ASSERT_TRUE(resumed.Resume());
    EXPECT_EQ(resumed.Stage(), DRAFT_WAITING);
    EXPECT_EQ(resumed.TeamOnClock(), 2);
    EXPECT_EQ(resumed.PicksMade(), nPicks);
    EXPECT_EQ(resumed.Log(), draft.Log());
    EXPECT_EQ(resumed.PickForPerson(resumed.Pool().front()), std::nullopt);
    EXPECT_GT(resumed.Log().size(), draft.Log().size());
    EXPECT_TRUE(resumed.Log().starts_with(draft.Log())) << "the log goes on after the saved lines";
}

TEST_F(Draft, AFinishedDraftIsNotResumed)
{
    AddProspect(POSITION_CATCHER, 1);
    CDraft draft(&g_season, true);
    draft.Start();
    ASSERT_EQ(draft.Stage(), DRAFT_COMPLETE);
    // Saving a finished draft leaves the mark unset, and without the mark `Resume` refuses.
    draft.Save(0);
    EXPECT_EQ(g_season.draft.iDraftSaved, 0);
    EXPECT_FALSE(CDraft(&g_season, true).Resume());
}

TEST_F(Draft, TheFantasyDraftDealsOutEveryMajorLeaguerAndDropsTheRest)
{
    SetTeams(2);
    g_season.draft.iDraftOrder = DRAFT_ORDER_RANDOM;
    // Two clubs of three make six picks from eight men. The two left over are removed from the
    // season, not kept without a club.
    g_season.options.iRosterSize = 3;
    // The team-control picker has released the major leaguers into the pool.
    for (int i = 0; i < 8; i++)
        AddProspect(i % 2 ? POSITION_PITCHER : POSITION_SHORTSTOP, 0);
    CDraft draft(&g_season, false);
    draft.Start();
    ASSERT_EQ(draft.Stage(), DRAFT_COMPLETE);
    EXPECT_EQ(draft.PicksMade(), 6) << "the picks end at two clubs of three";
    for (const auto& [id, player] : g_season.players.byId) {
        EXPECT_NE(player.iTeam, NO_TEAM) << id << " was kept without a club";
        EXPECT_EQ(RosterSlotsHolding(&player), 1) << id;
    }
    EXPECT_EQ(g_season.players.byId.size(), 6u);
}

TEST_F(Draft, ThePickLabelNamesClubPositionAndPlayer)
{
    PlayerRecord* pPlayer = AddProspect(POSITION_PITCHER, 1);
    Text_Copy(pPlayer->achFirstName, "Al");
    Text_Copy(pPlayer->achLastName, "Smith");
    // The position takes two characters, so a pitcher's P is followed by a space inside the
    // brackets.
    EXPECT_EQ(Draft_FormatPick(g_season.aTeams[1], *pPlayer), "T1 picks (P ) Al Smith");
}

} // namespace
