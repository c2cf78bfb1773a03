/*
 * Checks how a custom league is put together from the clubs of another season, from the room in a
 * division to the committed league. The fixture moves a two-club season out of `g_season` into
 * `source`, and tests then copy its clubs back one at a time through `Add`, so that `g_season` is
 * the league being built. `Add` hands back the slot the club took, or -1 when it is refused. The
 * other tests need no season or load one of their own.
 */
#include "base/Text.h"
#include "league/CustomLeague.h"
#include "league/SeasonSlot.h"
#include "league/SmallLeague.h"
#include "shell/season/CustomLeague.h"
#include "shell/season/EditTeamNamesDialog.h"

#include <memory>

namespace {

/// A source season of two clubs, and an empty custom season drafting or not.
class CustomLeagueBuild : public SmallLeague {
protected:
    void SetUp() override
    {
        SmallLeague::SetUp();
        Text_Copy(g_season.aTeams[0].names.achName, "Boston");
        Text_Copy(g_season.aTeams[1].names.achName, "Texas");
        source = std::make_unique<SeasonRecord>();
        // The names must be set before this swap, while `g_season` still holds the two clubs.
        // Afterwards it is a fresh record with no clubs.
        std::swap(*source, g_season);
        g_season.draft.iDraftOrder = NO_DRAFT_ORDER;
    }

    void TearDown() override { Season_Free(source.get()); }

    // The name, not the record, tells one source from another: the same `*source` can stand for
    // many seasons under different names.
    int Add(int iClub, CustomLeagueSources& sources, const std::string& sourceName = "Stats\\Rom\\Demo_QTB")
    {
        return CustomLeague_AddTeam(&g_season, *source, sourceName, iClub, sources, &message);
    }

    std::unique_ptr<SeasonRecord> source;
    std::string message;
};

} // namespace

TEST(CustomLeagueRules, ADivisionKeepsRoomForTheOthersTwoClubs)
{
    // Of 30 clubs, two are held back for each other division in the whole league. Two leagues of
    // three divisions have five others, so one division may hold 30 - 2 * 5 = 20.
    const struct {
        int nLeagues, nDivisions, nMost;
    } cases[] = {{1, 1, 30}, {1, 2, 28}, {1, 3, 26}, {2, 1, 28}, {2, 2, 24}, {2, 3, 20}};
    for (const auto& [nLeagues, nDivisions, nMost] : cases) {
        EXPECT_EQ(CustomLeague_MaxPerDivision(nLeagues, nDivisions), nMost) << nLeagues << "x" << nDivisions;
        EXPECT_NE(CustomLeague_FormatTeamCount(3, nLeagues, nDivisions).find(Text_Format("MAX: %d per", nMost)),
                  std::string::npos);
    }
}

TEST_F(CustomLeagueBuild, ADraftCopiesEachSourcesPlayersOnceAndASecondLeagueAgain)
{
    g_season.draft.iDraftOrder = DRAFT_ORDER_SNAKE;
    const std::size_t nSourcePlayers = source->players.byId.size();
    CustomLeagueSources firstLeague;
    EXPECT_EQ(Add(0, firstLeague), 0);
    EXPECT_EQ(Add(1, firstLeague), 1);
    EXPECT_EQ(g_season.players.byId.size(), nSourcePlayers) << "the second club of a source brings no one new";
    EXPECT_TRUE(Team_GetPlayers(&g_season.aTeams[0], LEVEL_ANY).empty());

    Season_Free(&g_season);
    g_season.draft.iDraftOrder = DRAFT_ORDER_SNAKE;
    // The emptied season needs a new list of sources. The first list already counts this source as
    // copied, so no players would come with the club.
    CustomLeagueSources secondLeague;
    Add(0, secondLeague);
    EXPECT_EQ(g_season.players.byId.size(), nSourcePlayers) << "a new league's pool starts from its own sources";
}

TEST_F(CustomLeagueBuild, TheEleventhSourceOfADraftIsRefused)
{
    g_season.draft.iDraftOrder = DRAFT_ORDER_CYCLE;
    CustomLeagueSources sources;
    // The source has only two clubs, so they take turns, while each new name counts as one more
    // source.
    for (int i = 0; i < MAX_DRAFT_SOURCES; i++)
        ASSERT_GE(Add(i % 2, sources, Text_Format("Source%d", i)), 0);
    EXPECT_EQ(Add(0, sources, "Source10"), -1);
    EXPECT_EQ(message, "Limit reached:  you cannot use a team from this season, please use a previous one.");
    EXPECT_EQ(g_season.num_teams, MAX_DRAFT_SOURCES);
}

TEST_F(CustomLeagueBuild, WithoutADraftClubsBringTheirPlayersAndThirtyIsTheLimit)
{
    CustomLeagueSources sources;
    // All the clubs come under one source name, so the limit on clubs is what stops the next one.
    // That refusal leaves no message, unlike the one for too many sources.
    for (int i = 0; i < MAX_CUSTOM_TEAMS; i++)
        ASSERT_EQ(Add(i % 2, sources), i);
    EXPECT_FALSE(Team_GetPlayers(&g_season.aTeams[29], LEVEL_MAJORS).empty());
    EXPECT_EQ(Add(0, sources), -1);
    EXPECT_TRUE(message.empty());
    EXPECT_EQ(g_season.num_teams, MAX_CUSTOM_TEAMS);
}

TEST_F(CustomLeagueBuild, TheLeagueIsWhatTheListsShowInDivisionOrder)
{
    CustomLeagueSources sources;
    for (int i = 0; i < 6; i++)
        Add(i % 2, sources);
    // Read before the commit, which gives slot 2 to another club. Clubs 0 and 4 were copied from
    // the same source club and stay, so the dropped club's players must have ids of their own.
    const int idDroppedPlayer = g_season.aTeams[2].apRoster[0]->id;
    // Clubs 2 and 5 were dragged out of the divisions, or lie in lists that one division a league leaves unused.
    CustomLeagueLayout layout{.nLeagues = 2, .nDivisions = 1};
    // Slots are dealt out league by league in list order: old clubs 3, 1, 0 and 4 become 0, 1, 2
    // and 3.
    layout.aDivisions[0][0] = {3, 1};
    layout.aDivisions[1][0] = {0, 4};
    layout.abDH[0] = true;
    layout.aLeagueNames[0] = "Eastern";
    ASSERT_EQ(CustomLeague_Check(layout), "");
    CustomLeague_Commit(&g_season, layout);

    EXPECT_EQ(g_season.num_teams, 4);
    EXPECT_EQ(g_season.num_leagues, 2);
    EXPECT_EQ(g_season.num_divisions, 1);
    EXPECT_EQ(Season_FindPlayer(&g_season, idDroppedPlayer), nullptr);
    for (int iSlot = 0; iSlot < MAX_TEAMS; iSlot++) {
        const TeamRecord& team = g_season.aTeams[iSlot];
        // Six slots were filled before, so those past the fourth must be emptied and not merely
        // left out of the count.
        if (iSlot >= 4) {
            EXPECT_EQ(team.iKey, NO_TEAM) << iSlot;
            continue;
        }
        EXPECT_EQ(team.iKey, iSlot);
        EXPECT_EQ(team.iLeague, iSlot < 2 ? LEAGUE_AMERICAN : LEAGUE_NATIONAL);
        EXPECT_EQ(team.bLeagueUsesDH, iSlot < 2);
        // The men must follow their club to its new slot: those of old club 3 now carry 0.
        for (const PlayerRecord* pPlayer : Team_GetPlayers(&team, LEVEL_ANY))
            EXPECT_EQ(pPlayer->iTeam, iSlot);
    }
    EXPECT_EQ(Text_View(g_season.aachLeagueNames[LEAGUE_AMERICAN]), "Eastern");
}

TEST(CustomLeagueRules, LimitsOfTheLayout)
{
    CustomLeagueLayout tooFew{.nLeagues = 1, .nDivisions = 2};
    tooFew.aDivisions[0][0] = {0, 1, 2};
    tooFew.aDivisions[0][1] = {3};
    EXPECT_EQ(CustomLeague_Check(tooFew), "Every division needs at least 2 teams.");

    CustomLeagueLayout tooMany{.nLeagues = 2, .nDivisions = 3};
    for (int iLeague = 0; iLeague < 2; iLeague++)
        for (int iDivision = 0; iDivision < 3; iDivision++)
            tooMany.aDivisions[iLeague][iDivision] = {0, 1};
    // The padding repeats club 0, which does not matter here, as the size of the list is what
    // breaks the limit.
    tooMany.aDivisions[0][0].resize(21);
    EXPECT_EQ(CustomLeague_Check(tooMany), "A division can hold at most 20 teams with this league setup.");
}

TEST_F(CustomLeagueBuild, RenamingChecksOtherClubsOnlyAndLeavesRoomToTerminate)
{
    // The names are checked in `g_season`, so the two-club season goes back there for this test.
    std::swap(*source, g_season);
    EXPECT_FALSE(EditTeamNames_IsNameTaken(g_season, 0, "Boston")) << "its own name";
    EXPECT_FALSE(EditTeamNames_IsNameTaken(g_season, 0, "TEXAS")) << "letter case counts";
    EXPECT_TRUE(EditTeamNames_IsNameTaken(g_season, 0, "Texas"));

    TeamRecord& team = g_season.aTeams[0];
    EditTeamNames_Store(&team, "Springfield", "", "SPRGF");
    // The full name is the place, a space and the nickname, so an empty nickname leaves the space
    // at the end.
    EXPECT_EQ(Text_View(team.names.achFullName), "Springfield ");
    EXPECT_EQ(Text_View(team.names.achAbbreviation), "SPRG");
    EXPECT_TRUE(Text_IsTerminated(team.names.achAbbreviation));
    // Hands the season back to `source`, which is what `TearDown` frees.
    std::swap(*source, g_season);
}

TEST_F(CustomLeagueBuild, AClubPastTheSlotOfOneDraggedOutStillHoldsItsName)
{
    CustomLeagueSources sources;
    ASSERT_EQ(Add(0, sources), 0);
    ASSERT_EQ(Add(1, sources), 1);
    // Texas stays in slot 1 while the count falls to one. A search of only the first `num_teams`
    // slots would stop after the empty slot 0 and miss it.
    Season_RemoveTeam(&g_season, 0);
    g_season.num_teams--;
    EXPECT_TRUE(EditTeamNames_IsNameTaken(g_season, 2, "Texas"));
    EXPECT_FALSE(EditTeamNames_IsNameTaken(g_season, 2, "Boston"));
}

TEST(CustomLeagueRules, AFailedLoadKeepsTheSourceSeasonAndItsName)
{
    auto pSource = std::make_unique<SeasonRecord>();
    std::string name;
    ASSERT_TRUE(CustomLeague_LoadSource(pSource, name, std::string(DEFAULT_ROSTER_FOLDER))) << Season_GetSlotError();
    const int nTeams = pSource->num_teams;
    ASSERT_GT(nTeams, 0);
    // The failed load must leave both the record and the name from the first load, so that the two
    // still belong together.
    EXPECT_FALSE(CustomLeague_LoadSource(pSource, name, "Stats\\Saves\\NoSuchSeason"));
    EXPECT_EQ(name, DEFAULT_ROSTER_FOLDER);
    EXPECT_EQ(pSource->num_teams, nTeams);
    Season_Free(pSource.get());
}
