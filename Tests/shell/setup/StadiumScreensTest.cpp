// The home stadium chooser and the stadium animations editor, worked as a person works them.
#include "engine/StadiumAnims.h"
#include "field/park/Stadium.h"
#include "field/park/StadiumTable.h"
#include "league/GameDay.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/rosters/ScreenOverSeason.h"
#include "shell/setup/StadiumDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using enum CHomeStadium_Dialog::ControlId;

// Drives the chooser over a season in progress. Each test makes its changes to the season first
// and then calls Open; Choose takes list positions, while ShownTeam and ShownStadium answer in
// league indices.
class HomeStadiums : public SeasonUnderWay {
protected:
    void SetUp() override
    {
        SeasonUnderWay::SetUp();
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
        // Cleared so that a test can tell whether opening the chooser is enough to mark the
        // season.
        season_changed = false;
        iHomeStadiumLastTeam = NO_TEAM;
    }

    // The chooser remembers its team for the rest of the run, which for the tests after this one is a new run.
    void TearDown() override
    {
        // The screen is a member and would otherwise outlive the base's TearDown, so it is
        // destroyed first, while the frame and the season are still there.
        pScreen.reset();
        Driver_Run();
        iHomeStadiumLastTeam = NO_TEAM;
        SeasonUnderWay::TearDown();
    }

    void Open()
    {
        pScreen = std::make_unique<CHomeStadium_Dialog>();
        pScreen->Create();
        Driver_Run();
    }

    void Choose(int iCombo, int iItem)
    {
        pScreen->Combo(iCombo).SetCurSel(iItem);
        // As in Win32, a selection set from code notifies nobody, so the message that a person's
        // choice would send is sent by hand.
        pScreen->Combo(iCombo).NotifyParent(CBN_SELCHANGE);
        Driver_Run();
    }

    int ShownTeam() const { return Shell_TranslateTeamIndex(pScreen->Combo(IDC_TEAM).GetCurSel(), TO_LEAGUE_ORDER); }

    int ShownStadium() const
    {
        return Shell_TranslateStadiumIndex(pScreen->Combo(IDC_STADIUM).GetCurSel(), TO_LEAGUE_ORDER);
    }

    CFrameWnd frame;
    std::unique_ptr<CHomeStadium_Dialog> pScreen;
};

} // namespace

TEST_F(HomeStadiums, AMovedClubKeepsItsNewParkAndOkPlaysThere)
{
    g_season.aTeams[PERSON].iManagedBy = MANAGED_BY_COMPUTER;
    Open();
    EXPECT_EQ(ShownTeam(), 0) << "nobody remembered and nobody human: the first club of league order";
    EXPECT_TRUE(pScreen->Item(IDC_STADIUM).IsWindowEnabled());
    EXPECT_TRUE(season_changed);

    const int iOldPark = g_season.aTeams[0].iHomeStadium;
    // The remainder keeps the index inside the table, and a step of 7 reaches a different park
    // unless the table's size divides 7.
    const int iNewPark = (iOldPark + 7) % STADIUM_COUNT;
    Choose(IDC_STADIUM, Shell_TranslateStadiumIndex(iNewPark, TO_LIST_POSITION));
    EXPECT_EQ(g_season.aTeams[0].iHomeStadium, iNewPark);

    // Showing another club must load that club's park and leave alone the one just given to club
    // 0.
    Choose(IDC_TEAM, Shell_TranslateTeamIndex(5, TO_LIST_POSITION));
    EXPECT_EQ(ShownStadium(), g_season.aTeams[5].iHomeStadium);
    EXPECT_EQ(g_season.aTeams[0].iHomeStadium, iNewPark);

    // Club 5 is on show now, so OK has to take its park, not club 0's new one.
    pScreen->OnOK();
    Driver_Run();
    EXPECT_EQ(g_iStadium, g_season.aTeams[5].iHomeStadium);
    EXPECT_EQ(g_stadium.iStadium, g_iStadium) << "the park is prepared";
}

TEST_F(HomeStadiums, OverThePlayoffsTheParksStayAndTheSeasonIsNotMarked)
{
    g_season.iSeasonTransition = SEASON_PLAYOFFS;
    Open();
    EXPECT_EQ(ShownTeam(), PERSON);
    EXPECT_FALSE(pScreen->Item(IDC_STADIUM).IsWindowEnabled());
    EXPECT_FALSE(season_changed);
}

namespace {

/// The editor of the park of the last game.
class StadiumAnimations : public ScreenOverSeason<CStadiumAnimations_Dialog> {};

} // namespace

// The same fields serve each slot in turn, so what is typed in the first slot must be stored on
// leaving it and read back on return.
TEST_F(StadiumAnimations, EditsEverySlotInItsOwnFieldsAndStopsAtTheEnds)
{
    using enum CStadiumAnimations_Dialog::ControlId;
    EXPECT_FALSE(screen.Item(IDC_PREVIOUS).IsWindowEnabled());
    screen.Edit(CStadiumAnimations_Dialog::ASSET_IDS[9]).SetWindowText("LAST.BMP");
    screen.Edit(IDC_NAME).SetWindowText("Scoreboard");
    // The editor starts on the first slot, so the walk takes one click fewer than there are slots:
    // 17 clicks reach ANIM #18.
    for (int i = 1; i < SA_EDITABLE_SLOTS; ++i) {
        Driver_Click(screen.Item(IDC_NEXT));
        Driver_Run();
    }
    EXPECT_EQ(screen.Item(IDC_SLOT).GetWindowText(), "ANIM #18");
    EXPECT_FALSE(screen.Item(IDC_NEXT).IsWindowEnabled());
    for (int i = 1; i < SA_EDITABLE_SLOTS; ++i) {
        Driver_Click(screen.Item(IDC_PREVIOUS));
        Driver_Run();
    }
    EXPECT_EQ(screen.Item(IDC_SLOT).GetWindowText(), "ANIM #1");
    EXPECT_EQ(screen.Edit(IDC_NAME).GetWindowText(), "Scoreboard");
    EXPECT_EQ(screen.Edit(CStadiumAnimations_Dialog::ASSET_IDS[9]).GetWindowText(), "LAST.BMP");
    EXPECT_FALSE(screen.Item(IDC_PREVIOUS).IsWindowEnabled());
}

TEST_F(StadiumAnimations, EveryParksFramesShowTheirWholeNames)
{
    // The field's frame and the margins of its text.
    constexpr int EDIT_BORDERS = 12;
    const StadiumAnimRecord first = SA_ReadAnimRecords(Stadium_GetFolderName(g_iStadium)).front();
    for (int i = 0; i < SA_FRAME_COUNT; ++i)
        EXPECT_EQ(screen.Edit(CStadiumAnimations_Dialog::ASSET_IDS[i]).GetWindowText(), first.assets[i]);
    // Keeps the width checks from passing on nothing, as they would if the records came back empty
    // or with very short names.
    std::size_t nLongest = 0;
    for (int iStadium = 0; iStadium < STADIUM_COUNT; ++iStadium) {
        for (const StadiumAnimRecord& record : SA_ReadAnimRecords(Stadium_GetFolderName(iStadium))) {
            for (int i = 0; i < SA_FRAME_COUNT; ++i) {
                CEdit& field = screen.Edit(CStadiumAnimations_Dialog::ASSET_IDS[i]);
                nLongest = std::max(nLongest, record.assets[i].size());
                // A name 100 pixels wide needs a client area of at least 112. The fields are only
                // measured here, and the editor stays on its own park.
                EXPECT_LE(CDC(&field).GetTextExtent(record.assets[i]).cx + EDIT_BORDERS, field.GetClientRect().Width())
                    << record.assets[i];
            }
        }
    }
    EXPECT_GT(nLongest, 20u) << "the parks have frames with their folders";
}
