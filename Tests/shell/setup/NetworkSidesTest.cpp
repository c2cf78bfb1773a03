// Which side each machine plays in a game between two: in a season's game the host keeps its own club.
#include "league/GameRecord.h"
#include "net/NetSession.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/rosters/SeasonUnderWay.h"
#include "shell/setup/TeamSelectionDialog.h"

#include <gtest/gtest.h>

namespace {

// In a season's game the host gets the side a person manages, even when that is the visitors, and
// the guest gets the other one. With persons on both sides, or outside a season, the host is at
// home.
TEST(NetworkSides, InASeasonGameTheHostPlaysThePersonsClubAndTheGuestTheOther)
{
    constexpr int PERSON = MANAGED_BY_HUMAN, COMPUTER = MANAGED_BY_COMPUTER;
    const struct {
        bool bSeason;
        int iHomeManager, iVisitorsManager;
        int iHostSide, iGuestSide;
    } cases[] = {
        {false, PERSON, COMPUTER, SIDE_HOME, SIDE_VISITORS},
        {true, PERSON, COMPUTER, SIDE_HOME, SIDE_VISITORS},
        {true, COMPUTER, PERSON, SIDE_VISITORS, SIDE_HOME},
        {true, PERSON, PERSON, SIDE_HOME, SIDE_VISITORS},
    };
    for (const auto& c : cases) {
        // Clearing the record in each pass keeps the managers and season flag of one case out of
        // the next.
        Game_ClearRecord(g_pGame);
        g_pGame->bSeasonGame = c.bSeason;
        g_pGame->aTeams[SIDE_HOME].iManagedBy = c.iHomeManager;
        g_pGame->aTeams[SIDE_VISITORS].iManagedBy = c.iVisitorsManager;
        EXPECT_EQ(CTeamSelection_Dialog::ComputeUserSide(true), c.iHostSide) << c.bSeason << c.iHomeManager;
        EXPECT_EQ(CTeamSelection_Dialog::ComputeUserSide(false), c.iGuestSide) << c.bSeason << c.iHomeManager;
    }
}

// Adds an offscreen window and the team selection dialog to a season under way; the base class is
// set up first and torn down last.
class NetworkTeamSelection : public SeasonUnderWay {
protected:
    using Ids = CTeamSelection_Dialog::ColumnIds;

    void SetUp() override
    {
        SeasonUnderWay::SetUp();
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
    }

    // The dialog is ended here if a test left it open, and Driver_Run handles its closing before
    // the season beneath it is torn down. The network flags are global, so they are put back too.
    void TearDown() override
    {
        if (pScreen)
            pScreen->EndDialog(IDCANCEL);
        Driver_Run();
        g_pGame->bNetwork = false;
        g_pNetSession->bHost = false;
        SeasonUnderWay::TearDown();
    }

    // The pointer to member picks which control ID to read from the column, so one helper serves
    // all the assists in either column. The dialog must have been created.
    bool Enabled(int iColumn, int Ids::*control) const
    {
        return pScreen->GetDlgItem(CTeamSelection_Dialog::COLUMNS[iColumn].*control)->IsWindowEnabled();
    }

    CFrameWnd frame;
    // Declared after the frame and so destroyed before it.
    std::unique_ptr<CTeamSelection_Dialog> pScreen;
};

TEST_F(NetworkTeamSelection, EachMachineSetsItsOwnAssistsInASeasonGameAndOnlySeesTheOthers)
{
    constexpr int Ids::*ASSISTS[] = {&Ids::iBatting,  &Ids::iPitching,  &Ids::iRunning,     &Ids::iFielding,
                                     &Ids::iThrowing, &Ids::iAlignment, &Ids::iSubstitution};
    // The season's person manages the host's club; the guest plays the club the computer manages.
    for (const bool bHost : {true, false}) {
        g_pGame->bSeasonGame = true;
        g_pGame->bNetwork = true;
        g_pNetSession->bHost = bHost;
        // PERSON and COMPUTER are clubs here, not the kinds of manager that the first test calls
        // by those names.
        g_pGame->aTeams[SIDE_HOME].iTeam = PERSON;
        g_pGame->aTeams[SIDE_HOME].iManagedBy = MANAGED_BY_HUMAN;
        g_pGame->aTeams[SIDE_VISITORS].iTeam = COMPUTER;
        g_pGame->aTeams[SIDE_VISITORS].iManagedBy = MANAGED_BY_COMPUTER;
        // The dialog is told which side this machine plays. The host gets the home side and the
        // guest the visitors, yet in both passes column 0 is the machine's own and column 1 the
        // other's.
        pScreen = std::make_unique<CTeamSelection_Dialog>(CTeamSelection_Dialog::ComputeUserSide(bHost));
        pScreen->Create();
        Driver_Run();
        for (const auto assist : ASSISTS) {
            EXPECT_TRUE(Enabled(0, assist)) << "host " << bHost;
            EXPECT_FALSE(Enabled(1, assist)) << "host " << bHost;
        }
        // A change in this machine's column leaves the other machine's alone.
        Driver_Click(pScreen->Item(CTeamSelection_Dialog::COLUMNS[0].iManageOnly));
        Driver_Run();
        for (const auto assist : ASSISTS)
            EXPECT_FALSE(Enabled(1, assist)) << "host " << bHost;
        // The dialog is ended and its messages are handled before the object is destroyed, so that
        // the next pass starts with no window left over.
        pScreen->EndDialog(IDCANCEL);
        Driver_Run();
        pScreen.reset();
    }
}

} // namespace
