// The popup in which the derby and the practices choose one player, worked as a person works it.
#include "league/Roster.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/controls/PlayerList.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/rosters/SeasonUnderWay.h"
#include "shell/setup/PlayerSelectDialog.h"
#include "shell/setup/PracticeGames.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using enum CPlayerSelect_Dialog::ControlId;

// The dialog gets pointers to iTeam and iSlot: it opens on the choice they hold and OK writes the
// new choice back, so a test sets them before Open and reads them after PressOk.
class PlayerSelect : public SeasonUnderWay {
protected:
    static constexpr int CLUB = 3;

    void SetUp() override
    {
        SeasonUnderWay::SetUp();
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
    }

    void Open(bool bPitchers)
    {
        pScreen = std::make_unique<CPlayerSelect_Dialog>(bPitchers, &iTeam, &iSlot);
        pScreen->Create();
        Driver_Run();
    }

    void TearDown() override
    {
        pScreen.reset();
        Driver_Run();
        SeasonUnderWay::TearDown();
    }

    // The cast is dereferenced without a check, so Open must have been called and IDC_PLAYERS must
    // be a player list.
    CPlayerListCtrl& List() { return *dynamic_cast<CPlayerListCtrl*>(pScreen->GetDlgItem(IDC_PLAYERS)); }

    // Returns the roster record behind the chosen row, or null when no row is chosen, so tests can
    // compare players by address.
    const PlayerRecord* Selected()
    {
        const int iRow = List().GetSelection();
        return iRow < 0 ? nullptr : List().GetRows()[iRow].pSource;
    }

    // Setting a combo box's selection from code does not notify its parent, so the change message
    // is sent by hand; without it the list would keep the former club. The club is first
    // translated into its position in the combo box.
    void ShowClub(int iClub)
    {
        pScreen->Combo(IDC_TEAM).SetCurSel(Shell_TranslateTeamIndex(iClub, TO_LIST_POSITION));
        pScreen->Combo(IDC_TEAM).NotifyParent(CBN_SELCHANGE);
        Driver_Run();
    }

    void PressOk()
    {
        pScreen->OnOK();
        Driver_Run();
    }

    CFrameWnd frame;
    std::unique_ptr<CPlayerSelect_Dialog> pScreen;
    // -1 in both stands for no earlier choice.
    int iTeam = -1, iSlot = -1;
};

} // namespace

// Choosing a club is not yet choosing a player. After the switch to club 4 no row is selected, and
// OK leaves club 3 and its slot untouched; both change together once a row has been taken.
TEST_F(PlayerSelect, OpensOnTheChosenPlayerAndAnotherClubLeavesTheChoiceUntilARowIsTaken)
{
    const PlayerRecord* pChosen = FirstAt(CLUB, LEVEL_MAJORS, false);
    ASSERT_NE(pChosen, nullptr);
    iTeam = CLUB;
    iSlot = Roster_FindSlotById(CLUB, pChosen->id);
    Open(false);
    EXPECT_EQ(Selected(), pChosen);

    ShowClub(CLUB + 1);
    EXPECT_EQ(Selected(), nullptr) << "another club's list starts unchosen";
    PressOk();
    EXPECT_EQ(iTeam, CLUB);
    EXPECT_EQ(iSlot, Roster_FindSlotById(CLUB, pChosen->id)) << "OK without a row keeps the earlier choice";

    Open(false);
    ShowClub(CLUB + 1);
    List().SetSelection(2);
    // Read before OK, so that the club and slot written back can be checked against the very
    // record that was selected.
    const PlayerRecord* pTaken = Selected();
    PressOk();
    EXPECT_EQ(iTeam, CLUB + 1);
    EXPECT_EQ(Shell_GetRosterPlayer(iTeam, iSlot), pTaken);
}

TEST_F(PlayerSelect, WithNothingChosenThePitchersOfTheFirstClubShowAndOnlyItsFirstSlotIsChosen)
{
    Open(true);
    EXPECT_EQ(Shell_TranslateTeamIndex(pScreen->Combo(IDC_TEAM).GetCurSel(), TO_LEAGUE_ORDER), 0);
    for (const CPlayerListRow& row : List().GetRows())
        EXPECT_TRUE(Player_IsPitcher(row.pSource));
    // The expected choice depends on the roster: slot 0 of club 0 is selected if a pitcher stands
    // there, and otherwise nothing is. The slot may be empty, so null is tested first.
    const PlayerRecord* pFirstSlot = Shell_GetRosterPlayer(0, 0);
    EXPECT_EQ(Selected(), pFirstSlot && Player_IsPitcher(pFirstSlot) ? pFirstSlot : nullptr);
}
