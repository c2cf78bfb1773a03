/*
 * Checks how clubs and players are copied from a source season into an empty one, and how a copied
 * club is removed again. The fixture fills g_season with the small league, then swaps it into
 * source, so that g_season is the empty target. The tests follow ids through rotations, lineups,
 * rosters and statistics, since a copied player gets a new id and each reference to him must
 * change with it.
 */
#include "league/CustomLeague.h"
#include "league/SmallLeague.h"

#include <memory>

namespace {

/// The small league as a source season, and an empty season to build a custom league in.
class CustomLeagueCopy : public SmallLeague {
protected:
    void SetUp() override
    {
        SmallLeague::SetUp();
        source = std::make_unique<SeasonRecord>();
        // From here on changes meant for the source must go through source, as g_season now holds
        // the empty record.
        std::swap(*source, g_season);
        TeamRecord& team = source->aTeams[0];
        // Wins, a human manager and a trade are set so that the copy can be seen to drop them.
        team.nWins = 90;
        team.iManagedBy = MANAGED_BY_HUMAN;
        team.trades.push_back({});
        idStarter = team.aRotations[LEVEL_MAJORS][0];
        Stats_AddPitching(&source->playerStats, {.fOuts = 27, .fWins = 1}, idStarter, HAND_RIGHT, 2000);
    }

    // The record itself still belongs to the unique_ptr, which deletes it after this call.
    void TearDown() override { Season_Free(source.get()); }

    std::unique_ptr<SeasonRecord> source;
    int idStarter = NO_PLAYER;
};

} // namespace

TEST_F(CustomLeagueCopy, AClubComesWithItsMajorLeaguersUnderNewIdsAndAFreshRecord)
{
    ASSERT_TRUE(Season_CopyTeamFromLeague(&g_season, 5, *source, 0, true));
    const TeamRecord& team = g_season.aTeams[5];
    EXPECT_EQ(team.iKey, 5);
    EXPECT_EQ(team.nWins, 0);
    EXPECT_EQ(team.iManagedBy, MANAGED_BY_COMPUTER);
    EXPECT_TRUE(team.trades.empty());

    // The new id is read from the copied rotation, which also proves that the rotation was
    // translated. The name then shows that it is the same man.
    const int idNewStarter = team.aRotations[LEVEL_MAJORS][0];
    const PlayerRecord* pStarter = Season_FindPlayer(&g_season, idNewStarter);
    ASSERT_NE(pStarter, nullptr);
    EXPECT_STREQ(pStarter->achLastName, Season_FindPlayer(source.get(), idStarter)->achLastName);
    EXPECT_EQ(pStarter->iTeam, 5);
    EXPECT_EQ(Team_FindRosterSlot(&team, idNewStarter), Team_FindRosterSlot(&source->aTeams[0], idStarter));
    EXPECT_EQ(Stats_GetPitching(&g_season.playerStats, idNewStarter, 2000).fWins, 1);

    EXPECT_EQ(Team_GetPlayers(&team, LEVEL_AAA).size(), 0u);
    EXPECT_EQ(team.aRotations[LEVEL_AAA][0], NO_PLAYER) << "a minor leaguer left behind leaves no id";
    // A lineup may have gaps, but it must not name anyone who is not on the copied roster.
    for (const auto& lineup : team.aLineups)
        for (const SeasonLineupSpot& spot : lineup)
            EXPECT_TRUE(spot.id == NO_PLAYER || Team_FindRosterSlot(&team, spot.id) >= 0);
    EXPECT_EQ(source->aTeams[0].apRoster[0]->iTeam, 0) << "the source stays as it was";
}

TEST_F(CustomLeagueCopy, ForADraftClubsComeEmptyAndThePlayersGoToThePool)
{
    // With false as the last argument the club comes without its players.
    ASSERT_TRUE(Season_CopyTeamFromLeague(&g_season, 0, *source, 1, false));
    EXPECT_TRUE(Team_GetPlayers(&g_season.aTeams[0], LEVEL_ANY).empty());

    const int nCopied = Season_CopyPlayersFromLeague(&g_season, *source);
    EXPECT_EQ(nCopied, std::ssize(source->players.byId));
    for (const auto& [id, player] : g_season.players.byId) {
        EXPECT_EQ(player.iLevel, LEVEL_DRAFT_POOL);
        EXPECT_EQ(player.iTeam, NO_TEAM);
    }
}

TEST_F(CustomLeagueCopy, ARemovedClubTakesItsPlayersAlong)
{
    Season_CopyTeamFromLeague(&g_season, 0, *source, 0, true);
    Season_CopyTeamFromLeague(&g_season, 1, *source, 1, true);
    // Counted before the removal, so that the players left can be compared with exactly the second
    // club's.
    const std::size_t nSecondClub = Team_GetPlayers(&g_season.aTeams[1], LEVEL_ANY).size();
    // Kept now, because the removal clears the club. This starter has a pitching line from the
    // fixture, so the check that his statistics are gone has something to find.
    const int idStarterCopy = g_season.aTeams[0].aRotations[LEVEL_MAJORS][0];

    Season_RemoveTeam(&g_season, 0);
    EXPECT_EQ(g_season.aTeams[0].iKey, NO_TEAM);
    EXPECT_EQ(g_season.players.byId.size(), nSecondClub);
    EXPECT_EQ(Season_FindPlayer(&g_season, idStarterCopy), nullptr);
    EXPECT_FALSE(g_season.playerStats.nodes.contains(idStarterCopy));
}

TEST_F(CustomLeagueCopy, SlotsAndClubsOutOfRangeAreRefused)
{
    // Each pair is a slot and a source club, of which just one is bad.
    for (const auto& [iSlot, iClub] : {std::pair{-1, 0}, {NUM_CLUBS, 0}, {0, -1}, {0, 7}, {0, MAX_TEAMS}})
        EXPECT_FALSE(Season_CopyTeamFromLeague(&g_season, iSlot, *source, iClub, true)) << iSlot << " " << iClub;
    // A refused copy must leave no player behind.
    EXPECT_TRUE(g_season.players.byId.empty());
}
