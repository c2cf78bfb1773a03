// Carrying a season into its next year.
#include "shell/season/NextSeason.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/rosters/SeasonUnderWay.h"
#include "shell/rosters/TeamRostersDialog.h"

#include <algorithm>

namespace {

// Adds an offscreen main window to the season under way that the base class sets up. The base's
// SetUp runs first, and the Ui is started before the frame is created.
class NextSeason : public SeasonUnderWay {
protected:
    void SetUp() override
    {
        SeasonUnderWay::SetUp();
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
    }

    CFrameWnd frame;
};

} // namespace

TEST_F(NextSeason, APersonManagesHisRookiesBeforeTheNewYearStarts)
{
    g_season.iSeasonTransition = SEASON_PREPARING_NEXT;
    const int iYear = g_season.iYear;
    answer = IDNO;
    bool bRostersShown = false;
    int iPhaseOnScreen = -1;
    Driver_Then([&] {
        CDialog* pTop = Driver_TopDialog();
        if (!pTop || Driver_ClassName(*pTop) != "CTeamRosters_Dialog")
            return;
        bRostersShown = true;
        // The phase has to be read while the roster screen is up; by the time the run returns it
        // is SEASON_REGULAR again.
        iPhaseOnScreen = g_season.iSeasonTransition;
        pTop->EndDialog(IDOK);
    });
    Season_StartNextSeason();
    Driver_Run();

    EXPECT_TRUE(bRostersShown);
    // Only between seasons may a level be cut below its minimum or filled beyond the roster limit.
    EXPECT_EQ(iPhaseOnScreen, SEASON_PREPARING_NEXT);
    EXPECT_EQ(g_season.iSeasonTransition, SEASON_REGULAR);
    EXPECT_EQ(g_season.iYear, iYear + 1);
    const auto told = [&](std::string_view text) { return std::ranges::count(messages, text); };
    EXPECT_EQ(told("Hit OK to manage your Rookies."), 1);
    // messages keeps the texts in the order they were shown, so a smaller position means an
    // earlier message. The rookies have to be dealt with before the new schedule is discussed.
    EXPECT_LT(std::ranges::find(messages, "Hit OK to manage your Rookies."),
              std::ranges::find(messages, "Would you like to change your schedule options?"));
}

TEST_F(NextSeason, WithoutAPersonsClubNoRosterScreenOpens)
{
    // Apart from this line the season starts as in the test above, so the missing roster screen is
    // due to the club's manager.
    g_season.aTeams[PERSON].iManagedBy = MANAGED_BY_COMPUTER;
    g_season.iSeasonTransition = SEASON_PREPARING_NEXT;
    answer = IDNO;
    bool bRostersShown = false;
    Driver_Then([&] {
        CDialog* pTop = Driver_TopDialog();
        if (pTop && Driver_ClassName(*pTop) == "CTeamRosters_Dialog") {
            bRostersShown = true;
            // The screen is closed even though it should not appear, so that a wrong one fails the
            // check below and does not wait for an answer.
            pTop->EndDialog(IDOK);
        }
    });
    Season_StartNextSeason();
    Driver_Run();

    EXPECT_FALSE(bRostersShown);
    EXPECT_EQ(std::ranges::count(messages, "Hit OK to manage your Rookies."), 0);
}
