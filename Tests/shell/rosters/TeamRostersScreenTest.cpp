// The rosters screen worked with the mouse, as a person works it.
#include "base/File.h"
#include "platform/ui/Desktop.h"
#include "shell/rosters/ScreenOverSeason.h"
#include "shell/rosters/TeamRosters.h"
#include "shell/rosters/TeamRostersDialog.h"

#include <algorithm>
#include <cstdio>

namespace {

using enum CTeamRosters_Dialog::ControlId;

class TeamRostersScreen : public ScreenOverSeason<CTeamRosters_Dialog> {
protected:
    // Both points are worked out before the mouse moves, so iTargetItem counts the rows as they
    // stood before the drop.
    void Drag(int iFrom, int iItem, int iTo, int iTargetItem)
    {
        Driver_Drag(RowPoint(List(iFrom), iItem), RowPoint(List(iTo), iTargetItem));
        Driver_Run();
    }
};

} // namespace

TEST_F(TeamRostersScreen, ABatterDroppedOnAPitcherOfTheOtherLevelSwapsLevelsWithHim)
{
    CPlayerListCtrl& majors = List(IDC_LEFT_BATTERS);
    CPlayerListCtrl& aaa = List(IDC_RIGHT_PITCHERS);
    ASSERT_TRUE(majors.bDragEnabled);
    // The records are kept rather than the row numbers, because the drop refills the lists and row
    // 0 may then hold somebody else.
    PlayerRecord* pBatter = majors.GetRows()[0].pSource;
    PlayerRecord* pPitcher = aaa.GetRows()[0].pSource;
    ASSERT_TRUE(pBatter && pPitcher);
    ASSERT_EQ(pBatter->iLevel, LEVEL_MAJORS);
    ASSERT_EQ(pPitcher->iLevel, LEVEL_AAA);

    Drag(IDC_LEFT_BATTERS, 0, IDC_RIGHT_PITCHERS, 0);
    EXPECT_EQ(pBatter->iLevel, LEVEL_AAA);
    EXPECT_EQ(pPitcher->iLevel, LEVEL_MAJORS);
    EXPECT_TRUE(season_changed);

    // After the refill each is listed where he now plays, batters with batters.
    const auto lists = [&](int iId, const PlayerRecord* pPlayer) {
        return std::ranges::count(List(iId).GetRows(), pPlayer, &CPlayerListRow::pSource);
    };
    EXPECT_EQ(lists(IDC_RIGHT_BATTERS, pBatter), 1);
    EXPECT_EQ(lists(IDC_LEFT_PITCHERS, pPitcher), 1);
    // Neither count can be negative, so a sum of 0 proves that both men have left the lists they
    // started in.
    EXPECT_EQ(lists(IDC_LEFT_BATTERS, pBatter) + lists(IDC_RIGHT_PITCHERS, pPitcher), 0);
}

TEST_F(TeamRostersScreen, CutAsksFirstAndReleasesTheSelectedPlayer)
{
    CPlayerListCtrl& aaa = List(IDC_RIGHT_BATTERS);
    Driver_Click(RowPoint(aaa, 1));
    Driver_Run();
    // The player is read back through the list's selection, so the test follows whoever the click
    // really selected.
    PlayerRecord* pPlayer = aaa.GetRows()[aaa.GetSelection()].pSource;
    ASSERT_TRUE(pPlayer);

    // With No as the reply, the one question must be asked and the player must stay with his club.
    answer = IDNO;
    Click(IDC_CUT_PLAYER);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Cut " + std::string(pPlayer->achFirstName) + " " + std::string(pPlayer->achLastName) +
                               " from Baltimore?");
    EXPECT_EQ(pPlayer->iTeam, PERSON);

    answer = IDYES;
    Click(IDC_CUT_PLAYER);
    // The record outlives the cut: the player leaves the club but can still be read through the
    // same pointer.
    EXPECT_EQ(pPlayer->iTeam, NO_TEAM);
    EXPECT_EQ(std::ranges::count(aaa.GetRows(), pPlayer, &CPlayerListRow::pSource), 0);
}

TEST_F(TeamRostersScreen, RosterPrintsOnWidePages)
{
    const std::string path = FILE_GetWritablePath("\\roster.pdf");
    // The path has to be set before the click, since the click is what prints.
    Desktop_PrintToFile(path);
    Click(IDC_PRINT);
    Desktop_PrintToFile("");
    const std::optional<Bytes> pdf = FILE_ReadAll("\\roster.pdf", SIZE_MAX);
    ASSERT_TRUE(pdf);
    const std::string_view text = Bytes_AsText(*pdf);
    EXPECT_TRUE(text.starts_with("%PDF"));
    float fWidth = 0, fHeight = 0;
    // Both numbers must be read, so sscanf has to return 2. A box of [0 0 792 612], for example,
    // gives a width of 792 over a height of 612 and passes as a wide page.
    ASSERT_EQ(std::sscanf(std::string(text.substr(text.find("/MediaBox"))).c_str(), "/MediaBox [0 0 %f %f]", &fWidth,
                          &fHeight),
              2);
    EXPECT_GT(fWidth, fHeight);
    EXPECT_TRUE(messages.empty());
}

TEST_F(TeamRostersScreen, WhileAnOfferIsShownTheRostersCanOnlyBeLookedAt)
{
    // The flag goes up after SetUp has opened the screen, so each round changes the left level
    // first and then looks at the controls.
    bTradeOfferOpen = true;
    for (const int iPanel : {PANEL_MAJORS, PANEL_DISABLED}) {
        Choose(IDC_LEFT_LEVEL, iPanel);
        EXPECT_FALSE(screen.Item(IDC_CUT_PLAYER).IsWindowEnabled());
        for (const int iList : {IDC_LEFT_BATTERS, IDC_LEFT_PITCHERS, IDC_RIGHT_BATTERS, IDC_RIGHT_PITCHERS})
            EXPECT_FALSE(List(iList).bDragEnabled) << iList << " panel " << iPanel;
    }
    // The flag is not part of the fixture, so it is put back for the tests that follow. The checks
    // above are all EXPECTs, which don't return early, so this line is reached even when one
    // fails.
    bTradeOfferOpen = false;
}
