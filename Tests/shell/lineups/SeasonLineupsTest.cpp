/*
 * Checks the round trip between a club's stored lineup spots and the rows that show them, along
 * with the undo and the printed report. The tests write spots straight into g_season, turn them
 * into rows with Shell_MakeSeasonLineupRows, alter the rows and hand them to
 * Shell_StoreSeasonLineup, which updates the same record and the players' roles. References into
 * that record therefore show the old values until the store and the new ones after it.
 */
#include "shell/lineups/SeasonLineups.h"
#include "app/ShellText.h"
#include "shell/lineups/StaffReports.h"
#include "shell/rosters/SeasonUnderWay.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::HasSubstr;

namespace {

class SeasonLineups : public SeasonUnderWay {
protected:
    TeamRecord& Club() { return g_season.aTeams[PERSON]; }

    /// Nine position players of the level, for a lineup of whose spots some are changed by each test.
    std::vector<PlayerRecord*> Batters(int iLevel)
    {
        std::vector<PlayerRecord*> batters;
        for (PlayerRecord* pPlayer : Team_GetPlayers(&Club(), iLevel))
            if (!Player_IsPitcher(pPlayer))
                batters.push_back(pPlayer);
        return batters;
    }

    // Fills all LINEUP_SIZE spots from the front of the list, so batters must hold at least that
    // many. Positions run through eight values from POSITION_CATCHER and then start over: spot 7
    // gets POSITION_CATCHER + 7, spot 8 gets POSITION_CATCHER again.
    void SetLineup(int iLineup, const std::vector<PlayerRecord*>& batters)
    {
        for (int i = 0; i < LINEUP_SIZE; ++i)
            Club().aLineups[iLineup][i] = {batters[i]->id, POSITION_CATCHER + i % 8};
    }
};

} // namespace

TEST_F(SeasonLineups, SpotsWithoutAPlayerAreNamedForWhatTheyAre)
{
    const std::vector<PlayerRecord*> batters = Batters(LEVEL_MAJORS);
    // SetLineup takes the first nine; the rest give the bench somebody to hold.
    ASSERT_GE(batters.size(), 11u);
    SetLineup(LINEUP_VS_RIGHT, batters);
    auto& lineup = Club().aLineups[LINEUP_VS_RIGHT];
    // A vacant spot at POSITION_PITCHER reads as the pitcher's, while the vacant shortstop spot is
    // merely empty and keeps its position. An id that no player of the club has gives an empty row
    // whose position is a dash.
    lineup[8] = {NO_PLAYER, POSITION_PITCHER};
    lineup[4] = {NO_PLAYER, POSITION_SHORTSTOP};
    lineup[2].id = 30999; // he has left the club

    const SeasonLineupRows rows = Shell_MakeSeasonLineupRows(Club(), LINEUP_VS_RIGHT, LEVEL_MAJORS, {});
    ASSERT_EQ(rows.lineup.size(), 9u);
    const struct {
        int iSpot;
        std::string_view name, position;
    } cases[] = {{8, PITCHER_SLOT_ROW, "P "}, {4, EMPTY_ROW, "SS"}, {2, EMPTY_ROW, "-"}};
    for (const auto& [iSpot, name, position] : cases) {
        EXPECT_EQ(rows.lineup[iSpot].GetText(STATCOL_PLAYER), name) << iSpot;
        EXPECT_EQ(rows.lineup[iSpot].GetText(STATCOL_POS), position) << iSpot;
        EXPECT_EQ(rows.lineup[iSpot].GetId(), NO_PLAYER) << iSpot;
    }
    EXPECT_EQ(rows.lineup[0].pSource, batters[0]);
    EXPECT_EQ(rows.lineup[0].GetPosition(), POSITION_CATCHER) << "the spot's position, not his own";

    // The bench: the level's other position players, the ones who dropped out of the lineup among them.
    EXPECT_EQ(std::ranges::count(rows.bench, batters[4], &CPlayerListRow::pSource), 1);
    EXPECT_EQ(std::ranges::count(rows.bench, batters[0], &CPlayerListRow::pSource), 0);
    EXPECT_TRUE(std::ranges::none_of(rows.bench, [](const CPlayerListRow& row) {
        return Player_IsPitcher(row.pSource) || row.pSource->iLevel != LEVEL_MAJORS;
    }));
}

TEST_F(SeasonLineups, StoringTheListKeepsThePitchersSpotAndTellsPlayersWhereTheyStand)
{
    const std::vector<PlayerRecord*> batters = Batters(LEVEL_AA);
    ASSERT_GE(batters.size(), 10u);
    SetLineup(LINEUP_AA, batters);
    SeasonLineupRows rows = Shell_MakeSeasonLineupRows(Club(), LINEUP_AA, LEVEL_AA, {});
    // Batter 9 was left out by SetLineup, so he comes from the bench and pushes batter 3 out of
    // spot 3.
    rows.lineup[3] = CPlayerListRow(batters[9]);
    rows.lineup[3].SetPosition(POSITION_DH);
    rows.lineup[5] = CPlayerListRow::Empty(POSITION_PITCHER, PITCHER_SLOT_ROW);
    rows.lineup[6] = CPlayerListRow::Empty(POSITION_LEFT_FIELD);
    // The row carries the id of batter 0 but shows another name; storing accepts a row only when
    // both agree.
    CPlayerListRow impostor(batters[0]);
    impostor.SetText(STATCOL_PLAYER, "Someone, Else");
    rows.lineup[7] = impostor;
    // Read before the store: the rejected row clears the spot's id yet leaves it this position,
    // here POSITION_CATCHER + 7.
    const int iFormerPosition = Club().aLineups[LINEUP_AA][7].iPosition;

    Shell_StoreSeasonLineup(Club(), LINEUP_AA, LEVEL_AA, rows.lineup);
    const auto& lineup = Club().aLineups[LINEUP_AA];
    EXPECT_EQ(lineup[3].id, batters[9]->id);
    EXPECT_EQ(lineup[3].iPosition, POSITION_DH);
    EXPECT_EQ(lineup[5].id, NO_PLAYER);
    EXPECT_EQ(lineup[5].iPosition, POSITION_PITCHER);
    EXPECT_EQ(lineup[6].id, NO_PLAYER);
    EXPECT_EQ(lineup[6].iPosition, POSITION_LEFT_FIELD);
    EXPECT_EQ(lineup[7].id, NO_PLAYER) << "a row whose name and id disagree names nobody";
    EXPECT_EQ(lineup[7].iPosition, iFormerPosition);

    // Storing also writes to the players. The one who came in is a starter at the spot's position,
    // while the one who lost his spot goes to the bench and gets his main position back.
    EXPECT_EQ(batters[9]->iRole, ROLE_STARTER);
    EXPECT_EQ(batters[9]->iSeasonPosition, POSITION_DH);
    EXPECT_EQ(batters[3]->iRole, ROLE_BENCH);
    EXPECT_EQ(batters[3]->iSeasonPosition, batters[3]->iMainPosition);
}

TEST_F(SeasonLineups, TheSpotOfAPlayerWhoLeftKeepsItsPositionForWhoeverFillsIt)
{
    const std::vector<PlayerRecord*> batters = Batters(LEVEL_MAJORS);
    ASSERT_GE(batters.size(), 11u);
    SetLineup(LINEUP_VS_LEFT, batters);
    auto& lineup = Club().aLineups[LINEUP_VS_LEFT];
    // Two have left without the lineups being told; a third spot is empty.
    lineup[2] = {30999, POSITION_CENTER_FIELD};
    // This spot is left alone below, so the store itself has to clear the unknown id and still
    // keep right field.
    lineup[7] = {30998, POSITION_RIGHT_FIELD};
    const int iCutPosition = lineup[5].iPosition;
    lineup[5].id = NO_PLAYER;

    SeasonLineupRows rows = Shell_MakeSeasonLineupRows(Club(), LINEUP_VS_LEFT, LEVEL_MAJORS, {});
    EXPECT_EQ(rows.lineup[5].GetText(STATCOL_PLAYER), EMPTY_ROW);
    EXPECT_EQ(rows.lineup[5].GetPosition(), iCutPosition) << "an empty spot keeps its position";
    EXPECT_EQ(rows.lineup[2].GetText(STATCOL_POS), "-");
    // A bench player dropped on a departed one's row takes the row's position, which reads "-".
    ASSERT_FALSE(rows.bench.empty());
    CPlayerListRow arriving(rows.bench.front().pSource);
    // The departed player's row has no position to give, so the store falls back on the one in the
    // stored spot: center field for spot 2.
    arriving.SetPosition(rows.lineup[2].GetPosition());
    rows.lineup[2] = arriving;
    Shell_StoreSeasonLineup(Club(), LINEUP_VS_LEFT, LEVEL_MAJORS, rows.lineup);

    const struct {
        int iSpot, id, iPosition;
    } cases[] = {{2, rows.bench.front().pSource->id, POSITION_CENTER_FIELD},
                 {7, NO_PLAYER, POSITION_RIGHT_FIELD},
                 {5, NO_PLAYER, iCutPosition}};
    for (const auto& [iSpot, id, iPosition] : cases) {
        EXPECT_EQ(lineup[iSpot].id, id) << iSpot;
        EXPECT_EQ(lineup[iSpot].iPosition, iPosition) << iSpot;
    }
    // The player, too, gets the position resolved from the spot, not the dash of his row.
    EXPECT_EQ(rows.bench.front().pSource->iSeasonPosition, POSITION_CENTER_FIELD);
}

TEST_F(SeasonLineups, UndoPutsBackEveryClubsLineupsPositionsAndRoles)
{
    const std::vector<SeasonLineupsUndoEntry> undo = Shell_SaveSeasonLineupsUndo();
    // One entry for each club; the last club is changed below to show that the undo reaches the
    // end of the table.
    ASSERT_EQ(std::ssize(undo), g_season.num_teams);
    TeamRecord& last = g_season.aTeams[g_season.num_teams - 1];
    const SeasonLineupSpot lastSpot = last.aLineups[LINEUP_ROOKIE][0];
    PlayerRecord* pBatter = Batters(LEVEL_MAJORS).front();
    const int iRole = pBatter->iRole, iPosition = pBatter->iSeasonPosition;

    last.aLineups[LINEUP_ROOKIE][0] = {NO_PLAYER, POSITION_CENTER_FIELD};
    pBatter->iRole = ROLE_RELIEVER;
    pBatter->iSeasonPosition = POSITION_DH;
    Shell_RestoreSeasonLineupsUndo(undo);

    EXPECT_EQ(last.aLineups[LINEUP_ROOKIE][0].id, lastSpot.id);
    EXPECT_EQ(last.aLineups[LINEUP_ROOKIE][0].iPosition, lastSpot.iPosition);
    EXPECT_EQ(pBatter->iRole, iRole);
    EXPECT_EQ(pBatter->iSeasonPosition, iPosition);
}

TEST_F(SeasonLineups, ThePrintoutShowsTheStoredLineupsUnderTheirHeadings)
{
    const std::vector<PlayerRecord*> batters = Batters(LEVEL_MAJORS);
    for (const int iLineup : {LINEUP_VS_LEFT, LINEUP_VS_RIGHT, LINEUP_VS_LEFT_DH, LINEUP_VS_RIGHT_DH})
        SetLineup(iLineup, batters);
    Club().aLineups[LINEUP_VS_LEFT][8] = {NO_PLAYER, POSITION_PITCHER};
    Club().aLineups[LINEUP_VS_RIGHT][0] = {NO_PLAYER, POSITION_CATCHER};
    const StaffReportChoice majors{.iTeam = PERSON, .iLevel = LEVEL_MAJORS, .iPeriod = 1, .iHand = HAND_LEFT};

    EXPECT_EQ(Shell_LineupsHeaderLine(),
              "Name                          POS  B-T   AVG   HR   SB   CS    OBP   SLG   AB    H   2B   3B    R  RBI");
    const std::string text = Shell_FormatLineupsReport(majors, false);
    EXPECT_TRUE(text.starts_with("Stats: Last Year vs. Left\n\n Lineup vs. Left\n\n" + Shell_LineupsHeaderLine()))
        << text;
    EXPECT_THAT(text, HasSubstr("\nPITCHER SLOT\n"));
    EXPECT_THAT(text, HasSubstr(" Lineup vs. Right\n\n" + Shell_LineupsHeaderLine() + "\n\nEMPTY\n"));
    EXPECT_THAT(text, HasSubstr(" Lineup vs. Right with DH"));
    // Runs from batter 0's first row to the end of the text, so its first newline sits at the
    // width of that row, which must match the heading for the columns to line up.
    const std::string firstLine = text.substr(text.find(Shell_FormatPlayerName(batters[0])));
    EXPECT_EQ(firstLine.find('\n'), Shell_LineupsHeaderLine().size()) << firstLine;
    // The majors have several lineups and a plural title; the title for AAA below is singular.
    EXPECT_EQ(Shell_LineupsReportTitle(majors), "Majors lineups for Baltimore");

    const StaffReportChoice aaa{.iTeam = PERSON, .iLevel = LEVEL_AAA};
    EXPECT_EQ(Shell_LineupsReportTitle(aaa), "AAA lineup for Baltimore");
    EXPECT_THAT(Shell_FormatLineupsReport(aaa, true), HasSubstr("<h1>Lineups for Baltimore</h1>"));
}
