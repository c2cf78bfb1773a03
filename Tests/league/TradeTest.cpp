#include "league/Trade.h"
#include "base/Random.h"
#include "league/PlayerIndex.h"
#include "league/SeasonSlot.h"
#include "league/SmallLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

namespace {

/// Two clubs stocked alike, three men deep at every place in the field and fifteen pitchers, but that a club may lack
/// one place and have men of another in their stead.
class TwoClubs : public SmallLeague {
protected:
    void SetUp() override { StartEmpty(); }

    void Stock(int iTeam, int iMissing, int iInstead)
    {
        g_season.aTeams[iTeam].iKey = iTeam;
        for (int iPosition = POSITION_CATCHER; iPosition <= POSITION_RIGHT_FIELD; iPosition++) {
            for (int iRank = 0; iRank < 3; iRank++)
                Sign(iTeam, iPosition == iMissing ? iInstead : iPosition, iRank);
        }
        for (int i = 0; i < 15; i++)
            Sign(iTeam, POSITION_PITCHER, i / 3);
        Roster_AutoManage(&g_season, iTeam, 0, false);
    }
};

} // namespace

TEST_F(TwoClubs, AClubTradesWhatItHasPlentyOfForWhatItLacks)
{
    Stock(0, POSITION_CATCHER, POSITION_SHORTSTOP);
    Stock(1, POSITION_SHORTSTOP, POSITION_CATCHER);
    const std::optional<TradeRecord> swap = Trade_FindSwap(&g_season, 0, 1);
    ASSERT_TRUE(swap);
    EXPECT_EQ(Player(swap->aIds[0][0])->iMainPosition, POSITION_SHORTSTOP);
    EXPECT_EQ(Player(swap->aIds[1][0])->iMainPosition, POSITION_CATCHER);
    EXPECT_EQ(swap->aiSlots[1][0], Team_FindRosterSlot(&g_season.aTeams[1], swap->aIds[1][0]));
    EXPECT_TRUE(Trade_CpuAccepts(&g_season, *swap));
    EXPECT_TRUE(Trade_CpuAccepts(&g_season, Trade_AsOffered(*swap)));

    // Without a catcher to be had, the second club still pays for the shortstop it lacks.
    const auto noCatchers = [](int, int idWanted) { return Player(idWanted)->iMainPosition == POSITION_CATCHER; };
    const std::optional<TradeRecord> other = Trade_FindSwap(&g_season, 0, 1, noCatchers);
    ASSERT_TRUE(other);
    EXPECT_EQ(Player(other->aIds[0][0])->iMainPosition, POSITION_SHORTSTOP);
    EXPECT_NE(Player(other->aIds[1][0])->iMainPosition, POSITION_CATCHER);
    // Nor is a hurt catcher worth a sound shortstop.
    for (PlayerRecord* pPlayer : Team_GetPlayers(&g_season.aTeams[1], LEVEL_MAJORS)) {
        pPlayer->nInjuryDays = pPlayer->iMainPosition == POSITION_CATCHER ? 60 : 0;
    }
    const std::optional<TradeRecord> hurt = Trade_FindSwap(&g_season, 0, 1);
    EXPECT_TRUE(!hurt || Player(hurt->aIds[1][0])->nInjuryDays == 0);
}

TEST_F(TwoClubs, ClubsThatLackNothingDoNotTrade)
{
    Stock(0, POSITION_CATCHER, POSITION_CATCHER);
    Stock(1, POSITION_CATCHER, POSITION_CATCHER);
    EXPECT_FALSE(Trade_FindSwap(&g_season, 0, 1));
    EXPECT_FALSE(Trade_FindSwap(&g_season, 0, 0)) << "a club never trades with itself";
}

TEST_F(TwoClubs, AClubKeepsItsAceWhateverItIsOffered)
{
    Stock(0, POSITION_SHORTSTOP, POSITION_CATCHER);
    Stock(1, POSITION_CATCHER, POSITION_SHORTSTOP);
    // Each club's ace stands far above its other starters, and the second club lacks the catcher that the first has
    // plenty of: a swap of its ace for one gains it as much as a swap of any other arm would.
    int aidAces[2] = {NO_PLAYER, NO_PLAYER};
    for (const int iTeam : {0, 1}) {
        for (PlayerRecord* pPlayer : Team_GetPlayers(&g_season.aTeams[iTeam], LEVEL_MAJORS)) {
            if (aidAces[iTeam] == NO_PLAYER && pPlayer->iRole == ROLE_STARTER) {
                pPlayer->aPitches[0].allowed = EvenRates(0.255f, 0.325f, 0.410f);
                aidAces[iTeam] = pPlayer->id;
            }
        }
        ASSERT_NE(aidAces[iTeam], NO_PLAYER);
    }
    const auto firsts = Team_GetPlayers(&g_season.aTeams[0], LEVEL_MAJORS);
    const auto catcher = std::ranges::find(firsts, POSITION_CATCHER, &PlayerRecord::iMainPosition);
    ASSERT_NE(catcher, firsts.end());
    const int idCatcher = (*catcher)->id;
    TradeRecord trade{.aiTeams = {0, 1}};
    trade.aIds[0][0] = idCatcher;
    trade.aIds[1][0] = aidAces[1];
    float fScore = 0;
    EXPECT_FALSE(Trade_CpuAccepts(&g_season, trade, &fScore)) << "the second club gives its ace";
    EXPECT_GT(fScore, 0.5f) << "though by worth alone it would gain";

    const auto allButTheirAce = [&](int, int idWanted) { return idWanted != aidAces[1]; };
    EXPECT_FALSE(Trade_FindSwap(&g_season, 0, 1, allButTheirAce)) << "a club asks for another's ace";
    const auto allButOurAce = [&](int idGiven, int) { return idGiven != aidAces[1]; };
    EXPECT_FALSE(Trade_FindSwap(&g_season, 1, 0, allButOurAce)) << "a club offers its own ace";
    // Any other arm of its rotation may go for the catcher.
    const auto starters = Team_GetPlayers(&g_season.aTeams[1], LEVEL_MAJORS);
    const auto other = std::ranges::find_if(starters, [&](const PlayerRecord* pPlayer) {
        return pPlayer->iRole == ROLE_STARTER && pPlayer->id != aidAces[1];
    });
    ASSERT_NE(other, starters.end());
    trade.aIds[1][0] = (*other)->id;
    EXPECT_TRUE(Trade_CpuAccepts(&g_season, trade));
}

TEST(Trades, ClubsThatCallAroundProposeSwapsThatSuitBothAndOfferThemToThePerson)
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER)) << Season_GetSlotError();
    for (TeamRecord& team : g_season.aTeams) {
        team.iManagedBy = MANAGED_BY_COMPUTER;
    }
    constexpr int PERSON = 4;
    g_season.aTeams[PERSON].iManagedBy = MANAGED_BY_HUMAN;
    RANDOM_Seed(11);
    // About as many calls as the clubs make in a year before the deadline.
    constexpr int CALLS = 100;
    for (int iCall = 0; iCall < CALLS; ++iCall) {
        g_season.cur_day = iCall;
        const int iTeam = (iCall * 7) % NUM_CLUBS;
        if (iTeam != PERSON) {
            const std::size_t nWaiting = g_season.trades.size();
            // A swap two clubs agree on is left to the caller; here it waits unmade, and is not proposed again.
            if (const std::optional<TradeRecord> trade = Trade_LookForTrade(&g_season, iTeam)) {
                ASSERT_EQ(g_season.trades.size(), nWaiting);
                g_season.trades.push_back(*trade);
                for (const TradeRecord& offer : g_season.tradeOffers) {
                    for (const int iParty : {0, 1}) {
                        EXPECT_NE(offer.aIds[0][0], trade->aIds[iParty][0]) << "a man on offer to the person was dealt";
                    }
                }
            }
        }
    }
    EXPECT_GE(g_season.trades.size() + g_season.tradeOffers.size(), CALLS / 2u) << "most calls find a swap";
    std::set<int> clubs;
    std::set<std::pair<int, int>> swaps;
    for (const std::vector<TradeRecord>* pList : {&g_season.trades, &g_season.tradeOffers}) {
        for (const TradeRecord& trade : *pList) {
            const bool bOffer = pList == &g_season.tradeOffers;
            EXPECT_EQ(trade.aiTeams[1] == PERSON, bOffer) << "only a person's club is offered a trade to answer";
            EXPECT_NE(trade.aiTeams[0], PERSON);
            clubs.insert(trade.aiTeams[0]);
            EXPECT_TRUE(swaps.insert({trade.aIds[0][0], trade.aIds[1][0]}).second) << "proposed twice";
            EXPECT_TRUE(Trade_CpuAccepts(&g_season, trade)) << "the club asked gains by it";
            EXPECT_TRUE(Trade_CpuAccepts(&g_season, Trade_AsOffered(trade))) << "and so does the club that asks";
            for (const int iParty : {0, 1}) {
                const PlayerRecord* pPlayer = Season_FindPlayer(&g_season, trade.aIds[iParty][0]);
                ASSERT_NE(pPlayer, nullptr);
                EXPECT_EQ(pPlayer->iTeam, trade.aiTeams[iParty]);
                EXPECT_EQ(pPlayer->iLevel, LEVEL_MAJORS);
                EXPECT_FALSE(Player_IsSidelined(pPlayer));
                EXPECT_EQ(trade.aIds[iParty][1], NO_PLAYER) << "one man for one";
            }
        }
    }
    EXPECT_GE(clubs.size(), 10u) << "clubs all round the league trade";
    // A club that finds a computer partner at once has made its other calls too, and his club is one of them as
    // often as any other's: about one call in five reaches him, some fifteen offers in a hundred calls, where clubs
    // that stopped at the first swap that suited would make three or four.
    EXPECT_GE(g_season.tradeOffers.size(), 10u) << "the person's club is called as often as any other";
    Season_Free(&g_season);
}
