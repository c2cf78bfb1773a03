// The trades screen worked with the mouse, as a person works it.
#include "shell/rosters/ScreenOverSeason.h"
#include "shell/rosters/TradeAdviceDialog.h"
#include "shell/rosters/Trades.h"
#include "shell/rosters/TradesDialog.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using enum CTrades_Dialog::ControlId;

// Works the lists through the driver's mouse, so a test goes through selection, drag and drop as
// well as the trade rules behind them.
class TradesScreen : public ScreenOverSeason<CTrades_Dialog> {
protected:
    /// Drags the player's row onto his side's list of those it gives.
    void PutOnTable(int iList, int iTable, const PlayerRecord* pPlayer)
    {
        CPlayerListCtrl& list = List(iList);
        // The row is matched by the address of its player record, so callers pass the very pointer
        // held in g_season, not a copy.
        const auto row = std::ranges::find(list.GetRows(), pPlayer, &CPlayerListRow::pSource);
        // A failed ASSERT leaves only this helper; the calling test goes on, and its later checks
        // then fail as well.
        ASSERT_NE(row, list.GetRows().end());
        const int iItem = static_cast<int>(row - list.GetRows().begin());
        list.SetSelection(iItem);
        const CPoint from = RowPoint(list, iItem);
        const CPlayerListCtrl& table = List(iTable);
        // The drop point is 20 in from the table's left edge and halfway down its client area, so
        // it lies inside the list whether or not any rows are there yet.
        Driver_Drag(from, table.ClientToFrame({20, table.GetClientRect().Center().y}));
        Driver_Run();
    }

    bool IsEnabled(int iId) { return screen.Item(iId).IsWindowEnabled(); }
};

// Finds the batter with the highest or lowest fOverall at one level of a club, the first one on a
// tie. Pitchers are left out because the tests drag from the batters' lists. The level must hold
// at least one batter, since the result is dereferenced unchecked.
PlayerRecord* MostValued(int iTeam, int iLevel, bool bBest)
{
    std::vector<PlayerRecord*> batters = Team_GetPlayers(&g_season.aTeams[iTeam], iLevel);
    std::erase_if(batters, [](const PlayerRecord* p) { return Player_IsPitcher(p); });
    const auto it = bBest ? std::ranges::max_element(batters, {}, &PlayerRecord::fOverall)
                          : std::ranges::min_element(batters, {}, &PlayerRecord::fOverall);
    return *it;
}

} // namespace

TEST_F(TradesScreen, AGoodOfferIsTradedAndALopsidedOneOnlyNegotiated)
{
    ASSERT_EQ(screen.Combo(IDC_LEFT_TEAM).GetItemData(screen.Combo(IDC_LEFT_TEAM).GetCurSel()), PERSON);
    ASSERT_EQ(screen.Combo(IDC_RIGHT_TEAM).GetItemData(screen.Combo(IDC_RIGHT_TEAM).GetCurSel()), COMPUTER);
    PlayerRecord* pTheirBest = MostValued(COMPUTER, LEVEL_MAJORS, true);
    PlayerRecord* pMyWorst = MostValued(PERSON, LEVEL_ROOKIE, false);
    // PutOnTable finds only players the list is showing, so the left list has to be on the rookies
    // first. The right list is not touched: the test counts on it opening on the majors.
    Choose(IDC_LEFT_LEVEL, PANEL_ROOKIE);
    PutOnTable(IDC_LEFT_BATTERS, IDC_LEFT_TRADE, pMyWorst);
    PutOnTable(IDC_RIGHT_BATTERS, IDC_RIGHT_TRADE, pTheirBest);
    EXPECT_EQ(List(IDC_LEFT_TRADE).GetItemCount(), 1);
    EXPECT_EQ(std::ranges::count(List(IDC_LEFT_BATTERS).GetRows(), pMyWorst, &CPlayerListRow::pSource), 0);
    // An offer that the computer's club turns down swaps the two buttons: no trade, but room to
    // negotiate. The second half of the test expects the reverse.
    EXPECT_FALSE(IsEnabled(IDC_TRADE));
    EXPECT_TRUE(IsEnabled(IDC_NEGOTIATE));

    // Choosing a club again clears its table; the best for their worst is a trade.
    PlayerRecord* pMyBest = MostValued(PERSON, LEVEL_MAJORS, true);
    // The index chosen is the one already selected, so it is the choosing that clears the table,
    // not a change of club.
    Choose(IDC_LEFT_TEAM, screen.Combo(IDC_LEFT_TEAM).GetCurSel());
    Choose(IDC_LEFT_LEVEL, PANEL_MAJORS);
    PutOnTable(IDC_LEFT_BATTERS, IDC_LEFT_TRADE, pMyBest);
    PlayerRecord* pTheirWorst = MostValued(COMPUTER, LEVEL_MAJORS, false);
    Choose(IDC_RIGHT_TEAM, screen.Combo(IDC_RIGHT_TEAM).GetCurSel());
    PutOnTable(IDC_RIGHT_BATTERS, IDC_RIGHT_TRADE, pTheirWorst);
    // This has to be an ASSERT, because clicking a disabled button would make the checks after it
    // meaningless.
    ASSERT_TRUE(IsEnabled(IDC_TRADE));
    EXPECT_FALSE(IsEnabled(IDC_NEGOTIATE));

    Click(IDC_TRADE);
    // The trade moves the records themselves, so pointers taken before it can be asked for the new
    // club.
    EXPECT_EQ(pMyBest->iTeam, COMPUTER);
    EXPECT_EQ(pTheirWorst->iTeam, PERSON);
    EXPECT_EQ(List(IDC_LEFT_TRADE).GetItemCount(), 0);
    EXPECT_THAT(messages, testing::Contains("Are you sure you want to make this trade?"));
    EXPECT_EQ(g_season.news.back().iType, NEWS_TRADE);
}

class TradesAfterTheDeadline : public TradesScreen {
protected:
    // The nearest day that counts as late: a deadline on day 100 gives day 101. It is set ahead of
    // opening because the test reads the label as the screen first shows it.
    void BeforeOpening() override { g_season.cur_day = g_season.trade_deadline_day + 1; }
};

TEST_F(TradesAfterTheDeadline, TheCountIsGoneButAPersonMayStillTrade)
{
    EXPECT_EQ(screen.Label(IDC_DAYS_LEFT).GetWindowText(), "");
    PlayerRecord* pMyBest = MostValued(PERSON, LEVEL_MAJORS, true);
    PlayerRecord* pTheirWorst = MostValued(COMPUTER, LEVEL_MAJORS, false);
    PutOnTable(IDC_LEFT_BATTERS, IDC_LEFT_TRADE, pMyBest);
    PutOnTable(IDC_RIGHT_BATTERS, IDC_RIGHT_TRADE, pTheirWorst);
    ASSERT_TRUE(IsEnabled(IDC_TRADE));
    Click(IDC_TRADE);
    EXPECT_EQ(pMyBest->iTeam, COMPUTER);
    EXPECT_EQ(pTheirWorst->iTeam, PERSON);
}

TEST_F(TradesScreen, AdviceThatFindsNobodySaysSoAndCloses)
{
    // A club with nobody to offer.
    std::ranges::fill(g_season.aTeams[TEAM_AL_ALL_STARS].apRoster, nullptr);
    TradeRecord trade{.aiTeams = {TEAM_AL_ALL_STARS, COMPUTER}};
    trade.aIds[1][0] = MostValued(COMPUTER, LEVEL_MAJORS, true)->id;
    Shell_ShowTradeAdvice(trade);
    // ElementsAre demands this one message and no other.
    EXPECT_THAT(messages, testing::ElementsAre("No one player can make this trade."));
}

TEST_F(TradesScreen, AdviceOfEqualAveragesListsTheWidestMarginFirst)
{
    // Early in the year nobody has an average yet, so the list's sort by average keeps the order it was given.
    TradeRecord trade{.aiTeams = {PERSON, COMPUTER}};
    const PlayerRecord* pAsked = MostValued(COMPUTER, LEVEL_ROOKIE, false);
    trade.aIds[1][0] = pAsked->id;
    trade.aiSlots[1][0] = Team_FindRosterSlot(&g_season.aTeams[COMPUTER], pAsked->id);
    const std::vector<TradeRecord> candidates = Shell_FindTradeAdvice(trade);
    // The order can be told from its reverse only if the scores at the two ends differ. The front
    // has the lowest score, so candidates come narrowest margin first.
    ASSERT_GT(candidates.size(), 2u);
    ASSERT_LT(candidates.front().fScore, candidates.back().fScore);

    CTradeAdvice_Dialog advice(trade);
    advice.Create();
    Driver_Run();
    std::vector<int> shown, widestFirst;
    for (const CPlayerListRow& row :
         dynamic_cast<CPlayerListCtrl*>(advice.GetDlgItem(CTradeAdvice_Dialog::IDC_ADVICE))->GetRows())
        shown.push_back(row.GetId());
    // Read backwards, candidates scored 1, 4 and 9 are expected on screen as 9, 4 and 1.
    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate)
        widestFirst.push_back(candidate->aIds[0][0]);
    EXPECT_EQ(shown, widestFirst);
    advice.EndDialog(IDOK);
    Driver_Run();
}
