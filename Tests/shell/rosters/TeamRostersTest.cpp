/*
 * Checks the roster rules without opening a screen, by calling the shell functions directly on the
 * loaded season. The tests cover how a list is filled, when a cut is refused, how levels are
 * stored after a drop, and what the exports print. They change the shared season in place,
 * thinning a level or renaming a player, and rely on the fixture loading it again before each
 * test. Expected results are mostly read back from the season's records or searched for in the
 * exported text.
 */
#include "shell/rosters/TeamRosters.h"
#include "base/Text.h"
#include "league/Stats.h"
#include "shell/rosters/RosterExport.h"
#include "shell/rosters/SeasonUnderWay.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

class TeamRosters : public SeasonUnderWay {
protected:
    static RosterList Fill(int iTeam, int iPanel, CollectKind kind)
    {
        return Shell_FillRosterList(iTeam, iPanel, kind, {});
    }

    // The check for no rows must come first, as back() may not be called on an empty vector.
    static bool EndsInEmptyRow(const RosterList& list)
    {
        return !list.rows.empty() && list.rows.back().GetText(STATCOL_PLAYER) == EMPTY_ROW;
    }

    /// Moves players of the person's club off a level until it has `nLeft` batters.
    static void ThinBatters(int iLevel, int nLeft)
    {
        // The counting function is given only a level, so the club has to be made current first.
        pCurrentSeasonTeam = &g_season.aTeams[PERSON];
        // Each pass moves one batter, so 13 batters with nLeft at 10 take three passes, and a
        // level already at nLeft is left alone. iLevel must not be LEVEL_INACTIVE, or the move
        // would change nothing and the loop would never end.
        while (Shell_CountLevelBatters(iLevel) > nLeft)
            FirstAt(PERSON, iLevel, false)->iLevel = LEVEL_INACTIVE;
    }
};

} // namespace

TEST_F(TeamRosters, OnlyAPersonsClubOffersOpenPlacesAndTheDisabledListAlwaysDoes)
{
    const struct {
        int iTeam, iPanel;
        bool bEmptyRow;
        // Three answers are possible: true, false, or nullopt where the fill doesn't decide the
        // matter.
        std::optional<bool> bDraggable;
    } cases[] = {
        {PERSON, PANEL_MAJORS, false, true}, // 25 players: the roster limit
        {PERSON, PANEL_DISABLED, true, std::nullopt},  {PERSON, PANEL_INACTIVE, false, std::nullopt},
        {COMPUTER, PANEL_MAJORS, false, std::nullopt}, {COMPUTER, PANEL_DISABLED, false, std::nullopt},
    };
    for (const auto& [iTeam, iPanel, bEmptyRow, bDraggable] : cases) {
        const RosterList list = Fill(iTeam, iPanel, COLLECT_BATTERS);
        EXPECT_EQ(EndsInEmptyRow(list), bEmptyRow) << iTeam << " panel " << iPanel;
        EXPECT_EQ(list.bDraggable, bDraggable) << iTeam << " panel " << iPanel;
    }

    ThinBatters(LEVEL_AAA, LEAST_LEVEL_BATTERS);
    const RosterList thin = Fill(PERSON, PANEL_AAA, COLLECT_BATTERS);
    EXPECT_TRUE(EndsInEmptyRow(thin));
    // An optional without a value does not equal false, so this demands an outright refusal to
    // drag, not just an undecided list.
    EXPECT_EQ(thin.bDraggable, false);
    // The empty row at the end is not counted as a player.
    EXPECT_EQ(Shell_CountListedPlayers(thin.rows), LEAST_LEVEL_BATTERS);
}

TEST_F(TeamRosters, CutsKeepAPlayingLevelFullButNotTheDisabledOrInactiveLists)
{
    // Must come before the inactive batter is looked up, because thinning is what moves batters to
    // that level.
    ThinBatters(LEVEL_AAA, LEAST_LEVEL_BATTERS);
    PlayerRecord* pInactive = FirstAt(PERSON, LEVEL_INACTIVE, false);
    PlayerRecord* pMajor = FirstAt(PERSON, LEVEL_MAJORS, false);
    const CPlayerListRow inactive(pInactive), major(pMajor), theirs(FirstAt(COMPUTER, LEVEL_MAJORS, false));
    const CPlayerListRow empty = CPlayerListRow::Empty();
    const struct {
        int iTeam, iPanel;
        const CPlayerListRow* pRow;
        // nullopt means the cut may go ahead. The same empty row gets a different answer in the
        // majors and in AAA: at the least number of batters, the level's minimum is reported ahead
        // of the missing selection.
        std::optional<std::string> problem;
    } cases[] = {
        {COMPUTER, PANEL_MAJORS, &theirs, "You can only cut players from teams you're managing (marked with *)."},
        {PERSON, PANEL_MAJORS, nullptr, "Select a player first."},
        {PERSON, PANEL_MAJORS, &empty, "Select a player first."},
        {PERSON, PANEL_AAA, &empty, "Can't cut any more players at this level.  You must have at least 10 players."},
        {PERSON, PANEL_MAJORS, &theirs, "Couldn't find this player in the team."},
        {PERSON, PANEL_INACTIVE, &inactive, std::nullopt},
        {PERSON, PANEL_MAJORS, &major, std::nullopt},
    };
    for (const auto& [iTeam, iPanel, pRow, problem] : cases)
        EXPECT_EQ(Shell_CheckCut(iTeam, iPanel, COLLECT_BATTERS, pRow), problem) << iTeam << " panel " << iPanel;

    // AAA is still at its minimum here, so only the change of season phase can lift the refusal
    // seen above.
    g_season.iSeasonTransition = SEASON_PREPARING_NEXT;
    EXPECT_EQ(Shell_CheckCut(PERSON, PANEL_AAA, COLLECT_BATTERS, &major), std::nullopt);
}

TEST_F(TeamRosters, EveryListedPlayerTakesHisListsLevelAfterADrop)
{
    TeamRecord& team = g_season.aTeams[PERSON];
    PlayerRecord* pBatter = FirstAt(PERSON, LEVEL_MAJORS, false);
    PlayerRecord* pPitcher = FirstAt(PERSON, LEVEL_AAA, true);
    // Both men are put in first place on purpose, so that moving them would leave a hole in the
    // AAA rotation and in the batting order.
    team.aRotations[LEVEL_AAA][0] = pPitcher->id;
    team.aLineups[LINEUP_VS_RIGHT][0].id = pBatter->id;

    // The batter was dropped on the AAA pitcher's row: they change lists, each row keeping its own player.
    std::vector<CPlayerListRow> majors = Fill(PERSON, PANEL_MAJORS, COLLECT_PITCHERS).rows;
    std::vector<CPlayerListRow> aaa = Fill(PERSON, PANEL_AAA, COLLECT_PITCHERS).rows;
    majors.emplace_back(pPitcher);
    // The pitcher must leave this list, or he would stand in both and be given two levels.
    std::erase_if(aaa, [&](const CPlayerListRow& row) { return row.GetId() == pPitcher->id; });
    aaa.emplace_back(pBatter);
    const ShownList lists[] = {{&majors, PANEL_MAJORS}, {&aaa, PANEL_AAA}};
    Shell_StoreRosterLevels(PERSON, lists);

    EXPECT_EQ(pBatter->iLevel, LEVEL_AAA);
    EXPECT_EQ(pPitcher->iLevel, LEVEL_MAJORS);
    EXPECT_EQ(pPitcher->iRole, ROLE_RELIEVER);
    EXPECT_EQ(pPitcher->iCallUpDay, g_season.cur_day);
    // Neither leaves a hole: the next man of the level he left takes his turn and his spot.
    const PlayerRecord* pStarter = Player(team.aRotations[LEVEL_AAA][0]);
    ASSERT_NE(pStarter, nullptr);
    EXPECT_NE(pStarter, pPitcher);
    EXPECT_EQ(pStarter->iLevel, LEVEL_AAA);
    const PlayerRecord* pLeadOff = Player(team.aLineups[LINEUP_VS_RIGHT][0].id);
    ASSERT_NE(pLeadOff, nullptr);
    EXPECT_NE(pLeadOff, pBatter);
    EXPECT_EQ(pLeadOff->iLevel, LEVEL_MAJORS);
}

TEST_F(TeamRosters, ExportsShowEachLevelOnceInOrderAndEscapeNames)
{
    PlayerRecord* pBatter = FirstAt(PERSON, LEVEL_MAJORS, false);
    // The name holds four characters that the web page must escape, while the plain text keeps
    // them as they are.
    Text_Copy(pBatter->achLastName, "O'Hare<&>");
    // AAA is asked for first, yet the majors heading must open the text: the order comes from the
    // levels, not from the choice.
    const RosterExportChoice choice{.iTeam = PERSON, .aiPanels = {PANEL_AAA, PANEL_MAJORS}};
    const std::string text = Shell_FormatRosterExport(choice, false);
    const auto majors = text.find("Roster: Majors Current Season Combined\n\n\n");
    EXPECT_EQ(majors, 0u);
    EXPECT_NE(text.find("Roster: AAA Current Season Combined"), std::string::npos);
    EXPECT_THAT(text, HasSubstr("Name                           POS B-T   AVG   HR"));
    // Every pitching field stands apart from the next, even the widest.
    EXPECT_THAT(text, HasSubstr("Name                           B-T   W   L    ERA     IP    K"));
    EXPECT_THAT(text, HasSubstr("--.--"));

    const RosterExportChoice same{.iTeam = PERSON, .aiPanels = {PANEL_MAJORS, PANEL_MAJORS}};
    const std::string once = Shell_FormatRosterExport(same, false);
    // Searching from position 1 steps past the heading at the very start, so any hit would be a
    // second copy.
    EXPECT_EQ(once.find("Roster: Majors", 1), std::string::npos);

    const std::string page = Shell_FormatRosterExport(choice, true);
    EXPECT_THAT(page, AllOf(HasSubstr("O&#39;Hare&lt;&amp;&gt;"), Not(HasSubstr("O'Hare<")),
                            HasSubstr("<title>Rosters for Baltimore</title>")));

    // The inactive list is printed with the major-league numbers of its players.
    PlayerRecord* pResting = FirstAt(PERSON, LEVEL_AAA, false);
    pResting->iLevel = LEVEL_INACTIVE;
    ASSERT_EQ(Stats_AddBatting(&g_season.playerStats, {.fGames = 2, .fAtBats = 8, .fHomeRuns = 3}, pResting->id,
                               HAND_RIGHT, g_season.iYear, LEVEL_MAJORS),
              STATS_OK);
    const std::string inactive =
        Shell_FormatRosterExport({.iTeam = PERSON, .aiPanels = {PANEL_INACTIVE, PANEL_INACTIVE}}, true);
    const auto rowStart = inactive.find(Text_Format("<td>%s, ", pResting->achLastName));
    ASSERT_NE(rowStart, std::string::npos);
    // Cuts out the text from his name to the end of his row, so that a 3 or an 8 in a later row
    // can't satisfy the check.
    const std::string row = inactive.substr(rowStart, inactive.find("</tr>", rowStart) - rowStart);
    EXPECT_THAT(row, AllOf(HasSubstr("<td>3</td>"), HasSubstr("<td>8</td>")));

    // A pitcher's innings keep their whole number, and no earned runs read as no average at all.
    PlayerRecord* pReliever = FirstAt(PERSON, LEVEL_MAJORS, true);
    // Two outs make no whole inning and two thirds of one, written 0.2. The earned runs are left
    // at zero.
    ASSERT_EQ(
        Stats_AddPitching(&g_season.playerStats, {.fOuts = 2}, pReliever->id, HAND_RIGHT, g_season.iYear, LEVEL_MAJORS),
        STATS_OK);
    const std::string majorsPage =
        Shell_FormatRosterExport({.iTeam = PERSON, .aiPanels = {PANEL_MAJORS, PANEL_MAJORS}}, true);
    const auto pitcherAt = majorsPage.find(Text_Format("<td>%s, ", pReliever->achLastName));
    ASSERT_NE(pitcherAt, std::string::npos);
    EXPECT_THAT(majorsPage.substr(pitcherAt, majorsPage.find("</tr>", pitcherAt) - pitcherAt),
                AllOf(HasSubstr("<td>--.--</td><td>0.2</td>"), Not(HasSubstr("<td>.2</td>"))));

    const std::string report = Shell_FormatTeamScoutingReport(PERSON);
    // The scouting report is plain text, so the awkward name appears unescaped.
    EXPECT_THAT(report, HasSubstr("O'Hare<&>, "));
    // One heading line and one line for each player at any level: 40 players would give 41 line
    // ends.
    EXPECT_EQ(std::ranges::count(report, '\n'), 1 + Team_GetPlayers(&g_season.aTeams[PERSON], LEVEL_ANY).size());
}
