// Which side each machine plays in a game between two: in a season's game the host keeps its own club.
#include "league/GameRecord.h"
#include "shell/setup/TeamSelectionDialog.h"

#include <gtest/gtest.h>

namespace {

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
        Game_ClearRecord(g_pGame);
        g_pGame->bSeasonGame = c.bSeason;
        g_pGame->aTeams[SIDE_HOME].iManagedBy = c.iHomeManager;
        g_pGame->aTeams[SIDE_VISITORS].iManagedBy = c.iVisitorsManager;
        EXPECT_EQ(CTeamSelection_Dialog::ComputeUserSide(true), c.iHostSide) << c.bSeason << c.iHomeManager;
        EXPECT_EQ(CTeamSelection_Dialog::ComputeUserSide(false), c.iGuestSide) << c.bSeason << c.iHomeManager;
    }
}

} // namespace
