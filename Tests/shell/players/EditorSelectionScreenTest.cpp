// The way into the player editor worked with the mouse: the roster sets, the lists, and an edit seen in them.
#include "shell/players/EditorSelection.h"

#include "app/ShellFiles.h"
#include "platform/Files.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/players/PlayerEditor.h"
#include "shell/rosters/SeasonUnderWay.h"

#include <algorithm>
#include <memory>

namespace {

using enum CPlayerEdSel_Dialog::ControlId;

// Opens the dialog on a season under way, in an offscreen frame, and works it through the driver.
// Each helper that clicks also calls Driver_Run, so its effect is there when it returns.
class EditorSelectionScreen : public SeasonUnderWay {
protected:
    void SetUp() override
    {
        SeasonUnderWay::SetUp();
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
    }

    void TearDown() override
    {
        // The dialog is ended and the driver run before the base class tears down the season whose
        // players the rows point to. pScreen is null when a test stopped before Open.
        if (pScreen)
            pScreen->EndDialog(IDOK);
        Driver_Run();
        Desktop_SetFileAnswerer(nullptr);
        // Opening roster sets can change these globals, so both go back to their defaults for the
        // next test.
        g_pGame->bCustomLeague = false;
        achRosterPath = DEFAULT_ROSTER_FOLDER;
        SeasonUnderWay::TearDown();
    }

    void Open()
    {
        pScreen = std::make_unique<CPlayerEdSel_Dialog>();
        pScreen->Create();
        Driver_Run();
    }

    CPlayerListCtrl& List(int iId) const { return *dynamic_cast<CPlayerListCtrl*>(pScreen->GetDlgItem(iId)); }

    void ClickRow(int iList, int iItem)
    {
        const CPlayerListCtrl& list = List(iList);
        // The row's rectangle is in the list's own coordinates, while the driver clicks in the
        // frame's.
        Driver_Click(list.ClientToFrame({20, list.GetItemRect(iItem).Center().y}));
        Driver_Run();
    }

    void Click(int iButton)
    {
        Driver_Click(pScreen->Item(iButton));
        Driver_Run();
    }

    std::string ShownRoster() const
    {
        const CComboBox& rosters = pScreen->Combo(IDC_ROSTER);
        return rosters.GetCurSel() < 0 ? "" : rosters.GetText(rosters.GetCurSel());
    }

    /// The season file chooser answers with a file of the saves folder.
    static void AnswerWith(std::string_view name)
    {
        const std::string path = FILE_GetWritablePath("\\Stats\\Saves\\" + std::string(name));
        // The path is captured by value because the answerer is called after this function has
        // returned.
        Desktop_SetFileAnswerer([path](const FileQuestion&) { return std::optional(path); });
    }

    CFrameWnd frame;
    // Declared after frame, so that the dialog is destroyed first.
    std::unique_ptr<CPlayerEdSel_Dialog> pScreen;
};

} // namespace

TEST_F(EditorSelectionScreen, FromTheMainMenuTheListsShowTheChosenRosterSet)
{
    SetMenuState(MENUSTATE_MAIN);
    // The season is emptied, so the clubs found below can only come from the set the dialog loads.
    Season_Free(&g_season);
    Open();
    EXPECT_EQ(ShownRoster(), "Start of 2001");
    EXPECT_LT(pScreen->Combo(IDC_ROSTER).FindStringExact("Demo_QTB"), 0) << "the default set is listed once";
    ASSERT_EQ(g_season.num_teams, NUM_CLUBS);
    // The item data is the club's index in aTeams, which need not be its place in the combo box.
    const TeamRecord& team = g_season.aTeams[pScreen->Combo(IDC_TEAM).GetItemData(0)];
    EXPECT_EQ(List(IDC_BATTERS).GetItemCount(), std::ssize(EditorSelection_CollectPlayers(team, EDITOR_MAJORS, false)));
    EXPECT_GT(List(IDC_BATTERS).GetItemCount(), 0);
    EXPECT_GT(List(IDC_PITCHERS).GetItemCount(), 0);
}

TEST_F(EditorSelectionScreen, AnAcceptedEditShowsInTheListsAtOnce)
{
    Open();
    ASSERT_GT(List(IDC_BATTERS).GetItemCount(), 0);
    ClickRow(IDC_BATTERS, 0);
    ClickRow(IDC_PITCHERS, 0);
    EXPECT_EQ(List(IDC_BATTERS).GetSelection(), -1) << "only one list holds a selection";
    PlayerRecord* pPitcher = List(IDC_PITCHERS).GetRows()[0].pSource;

    std::string shownFirstName;
    // What happens inside the editor is queued before Driver_Run, which carries out the click and
    // then the queued step. That step fills shownFirstName, so the name is checked only after the
    // run.
    Driver_Click(pScreen->Item(IDC_EDIT_PLAYER));
    Driver_Then([&] {
        CDialog* pEditor = Driver_TopDialog();
        ASSERT_EQ(Driver_ClassName(*pEditor), "CPlayerEditor_Dialog");
        shownFirstName = pEditor->Item(IDC_EDIT_FIRST_NAME).GetWindowText();
        pEditor->Item(IDC_EDIT_LAST_NAME).SetWindowText("Quill");
        Driver_Click(*pEditor->GetDlgItem(IDOK));
    });
    Driver_Run();
    EXPECT_EQ(shownFirstName, pPitcher->achFirstName);
    EXPECT_STREQ(pPitcher->achLastName, "Quill");
    // Looked up by player, as the new last name can move the row within the list.
    const auto row = std::ranges::find(List(IDC_PITCHERS).GetRows(), pPitcher, &CPlayerListRow::pSource);
    ASSERT_NE(row, List(IDC_PITCHERS).GetRows().end());
    EXPECT_EQ(row->GetText(STATCOL_PLAYER).substr(0, 7), "Quill, ");
}

TEST_F(EditorSelectionScreen, ASavedLeagueOpensWithItsClubsAndAFailedOneChangesNothing)
{
    // A league of twenty clubs, saved as a season.
    g_season.num_teams = 20;
    g_season.bCustomLeague = 1;
    AnswerWith("Twenty.sea");
    ASSERT_TRUE(Shell_SaveSeasonAs(false));
    // The default roster replaces the twenty clubs in memory, so that the dialog has to read them
    // back from the saved file.
    ASSERT_TRUE(Shell_LoadDefaultRoster());
    SetMenuState(MENUSTATE_MAIN);

    Open();
    Click(IDC_OPEN_CUSTOM);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(g_season.num_teams, 20);
    EXPECT_TRUE(g_pGame->bCustomLeague);
    EXPECT_EQ(pScreen->Combo(IDC_TEAM).GetCount(), 20);
    EXPECT_EQ(ShownRoster(), "TwentySeason");
    EXPECT_GT(List(IDC_BATTERS).GetItemCount(), 0);

    // The stock sets still load from their own folders.
    Driver_Choose(pScreen->Combo(IDC_ROSTER), 0);
    Driver_Run();
    EXPECT_EQ(g_season.num_teams, NUM_CLUBS);
    Driver_Choose(pScreen->Combo(IDC_ROSTER), pScreen->Combo(IDC_ROSTER).FindStringExact("TwentySeason"));
    Driver_Run();
    EXPECT_EQ(g_season.num_teams, 20);

    const int nBatters = List(IDC_BATTERS).GetItemCount();
    // No such file was saved, so the load fails; season, roster name and rows must all stay as
    // they were.
    AnswerWith("Missing.sea");
    Click(IDC_OPEN_CUSTOM);
    EXPECT_EQ(messages, std::vector<std::string>{"Sorry - an error occured trying to load the selected roster."});
    EXPECT_EQ(g_season.num_teams, 20);
    EXPECT_EQ(ShownRoster(), "TwentySeason");
    ASSERT_EQ(List(IDC_BATTERS).GetItemCount(), nBatters);
    const PlayerRecord* pShown = List(IDC_BATTERS).GetRows()[0].pSource;
    // Compares addresses: an equal id in a copied record would not do, since an edit has to reach
    // the season's own player through the row's pointer.
    EXPECT_EQ(Season_FindPlayer(&g_season, pShown->id), pShown) << "the rows show players of the season";
}
