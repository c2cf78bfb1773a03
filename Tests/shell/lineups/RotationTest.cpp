/*
 * Follows a pitching staff from the season into the lists of the rotation screen, back into the
 * season and out to the printout. Shell_CollectRotationStaff sorts the pitchers by role, health
 * and turn, Shell_MakeRotationRows turns them into rows, and Shell_StoreRotationLists goes the
 * other way. Collecting isn't just reading, as it can take the closer's job from a man who can't
 * play. The fixture tests work on the shared g_season, so they set the roles, turns and games they
 * depend on. An undo must be saved before the first change, since it puts back what it saw then.
 */
#include "shell/lineups/Rotation.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "shell/lineups/StaffReports.h"
#include "shell/rosters/SeasonUnderWay.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::HasSubstr;
using testing::Not;

namespace {

class Rotation : public SeasonUnderWay {
protected:
    TeamRecord& Club() { return g_season.aTeams[PERSON]; }

    // Pointers to the records in the season, so a role or an injury set through them is seen by
    // the code under test.
    std::vector<PlayerRecord*> Pitchers(int iLevel)
    {
        std::vector<PlayerRecord*> pitchers;
        for (PlayerRecord* pPlayer : Team_GetPlayers(&Club(), iLevel))
            if (Player_IsPitcher(pPlayer))
                pitchers.push_back(pPlayer);
        return pitchers;
    }

    static bool Lists(const std::vector<PlayerRecord*>& list, const PlayerRecord* pPlayer)
    {
        return std::ranges::count(list, pPlayer) > 0;
    }
};

} // namespace

TEST_F(Rotation, EachPitcherStandsWhereHisRoleAndHealthPutHim)
{
    const std::vector<PlayerRecord*> staff = Pitchers(LEVEL_MAJORS);
    ASSERT_GE(staff.size(), 9u);
    // The first six become starters but only five get a turn, which leaves staff[5] spare. Role
    // and health are overwritten for the whole staff, so the loaded roster can't sway the result.
    for (int i = 0; PlayerRecord * pPitcher : staff) {
        pPitcher->iRole = i < 6 ? ROLE_STARTER : ROLE_RELIEVER;
        pPitcher->nInjuryDays = pPitcher->nSuspensionDays = 0;
        if (i < ROTATION_SIZE)
            Club().aRotations[LEVEL_MAJORS][i] = pPitcher->id;
        ++i;
    }
    PlayerRecord* pHurtStarter = staff[1];
    pHurtStarter->nInjuryDays = 12;
    PlayerRecord* pSpareStarter = staff[5];
    PlayerRecord* pSecondCloser = staff[7];
    // He stands at 6, ahead of the second closer at 7, and so is the first one found.
    PlayerRecord* pSuspendedCloser = staff[6];
    pSuspendedCloser->iRole = pSecondCloser->iRole = ROLE_CLOSER;
    pSuspendedCloser->nSuspensionDays = 3;
    // Opens a turn in the middle, to show that the list keeps a gap there.
    Club().aRotations[LEVEL_MAJORS][3] = NO_PLAYER;

    const RotationStaff shown = Shell_CollectRotationStaff(Club(), LEVEL_MAJORS);
    EXPECT_EQ(shown.apStarters[0], staff[0]);
    // A hurt starter keeps his turn and is listed among the relievers as well, so one man can be
    // in two lists.
    EXPECT_EQ(shown.apStarters[1], pHurtStarter);
    EXPECT_EQ(shown.apStarters[3], nullptr);
    EXPECT_TRUE(Lists(shown.relievers, pHurtStarter)) << "hurt, so he can't start today either";
    EXPECT_TRUE(Lists(shown.relievers, pSpareStarter)) << "a starter without a place";
    EXPECT_FALSE(Lists(shown.relievers, staff[0]));

    // The first closer found is suspended: he loses the job in the season at once, and no one takes it.
    EXPECT_EQ(shown.pCloser, nullptr);
    EXPECT_EQ(pSuspendedCloser->iRole, ROLE_RELIEVER);
    EXPECT_TRUE(Lists(shown.relievers, pSuspendedCloser));
    EXPECT_FALSE(Lists(shown.relievers, pSecondCloser)) << "a healthy second closer is in no list";

    const RotationRows rows = Shell_MakeRotationRows(shown, {});
    EXPECT_EQ(rows.starters.size(), 5u);
    EXPECT_EQ(rows.starters[3].GetText(STATCOL_PLAYER), EMPTY_ROW);
    ASSERT_EQ(rows.closer.size(), 1u);
    EXPECT_EQ(rows.closer[0].GetText(STATCOL_PLAYER), EMPTY_ROW);
    EXPECT_EQ(rows.relievers.back().GetText(STATCOL_PLAYER), EMPTY_ROW);
    // The extra row is the empty one at the end.
    EXPECT_EQ(rows.relievers.size(), shown.relievers.size() + 1);
}

TEST_F(Rotation, ListsAreReadBackByNameAndIdAndTheLastListDecidesTheRole)
{
    const std::vector<PlayerRecord*> staff = Pitchers(LEVEL_AAA);
    ASSERT_GE(staff.size(), 4u);
    // The id belongs to a real pitcher but the name doesn't, so the row matches nobody and its
    // turn is stored as open.
    CPlayerListRow stranger(staff[2]);
    stranger.SetText(STATCOL_PLAYER, "Nobody, Known");
    // The star behind the name doesn't keep the row from being matched to its player.
    CPlayerListRow twice(staff[3]);
    twice.SetText(STATCOL_PLAYER, Shell_FormatPlayerName(staff[3]) + " *");
    const RotationRows rows = {
        .starters = {CPlayerListRow(staff[0]), CPlayerListRow::Empty(), stranger, twice},
        .relievers = {twice, CPlayerListRow::Empty()},
        .closer = {CPlayerListRow(staff[1])},
    };
    Shell_StoreRotationLists(Club(), LEVEL_AAA, rows);

    // Turn 1 is open because of the empty row, turn 2 because of the stranger, and turn 4 because
    // only four rows were given.
    const int expected[ROTATION_SIZE] = {staff[0]->id, NO_PLAYER, NO_PLAYER, staff[3]->id, NO_PLAYER};
    EXPECT_TRUE(std::ranges::equal(Club().aRotations[LEVEL_AAA], expected));
    EXPECT_EQ(staff[0]->iRole, ROLE_STARTER);
    EXPECT_EQ(staff[1]->iRole, ROLE_CLOSER);
    // Relievers are stored after starters, so the later role wins, though he still holds turn 3 in
    // the rotation.
    EXPECT_EQ(staff[3]->iRole, ROLE_RELIEVER) << "listed as a starter and then as a reliever";

    // During a game the season's staff is not the screen's to change.
    g_pGame->bInProgress = true;
    // Outside a game these empty lists would clear the rotation; here the call must change
    // nothing.
    Shell_StoreRotationLists(Club(), LEVEL_AAA, {.starters = {}, .relievers = {}, .closer = {}});
    g_pGame->bInProgress = false;
    EXPECT_EQ(Club().aRotations[LEVEL_AAA][0], staff[0]->id);
}

TEST_F(Rotation, UndoPutsBackEveryClubsRolesRotationsOfAllLevelsAndTurn)
{
    const std::vector<PlayerRecord*> aa = Pitchers(LEVEL_AA);
    ASSERT_GE(aa.size(), 5u);
    // Real men are put in first, so that clearing the rotation below is a change the undo has to
    // reverse.
    for (int i = 0; i < ROTATION_SIZE; ++i)
        Club().aRotations[LEVEL_AA][i] = aa[i]->id;
    // The last club in use shows that the undo runs through to the end of the league and not just
    // over the person's club.
    TeamRecord& last = g_season.aTeams[g_season.num_teams - 1];
    last.iRotationTurn = 1;
    // Copies, as Club() and last both refer to the live records.
    const TeamRecord clubBefore = Club(), lastBefore = last;
    PlayerRecord* pRookie = Pitchers(LEVEL_ROOKIE).front();
    const int iRookieRole = pRookie->iRole;
    const std::vector<RotationUndoEntry> undo = Shell_SaveRotationUndo();
    ASSERT_EQ(std::ssize(undo), g_season.num_teams);

    pRookie->iRole = ROLE_CLOSER;
    std::ranges::fill(Club().aRotations[LEVEL_AA], NO_PLAYER);
    last.aRotations[LEVEL_MAJORS][0] = NO_PLAYER;
    last.iRotationTurn = 4;
    Shell_RestoreRotationUndo(undo);

    EXPECT_EQ(pRookie->iRole, iRookieRole);
    EXPECT_TRUE(std::ranges::equal(Club().aRotations[LEVEL_AA], clubBefore.aRotations[LEVEL_AA]));
    EXPECT_TRUE(std::ranges::equal(last.aRotations[LEVEL_MAJORS], lastBefore.aRotations[LEVEL_MAJORS]));
    EXPECT_EQ(last.iRotationTurn, 1);
}

TEST_F(Rotation, TheRememberedClubCountsOnlyWhileItIsOneOfThisSeasons)
{
    const struct {
        // Clubs run from 0 to num_teams - 1, so NO_TEAM and num_teams both fall back to the
        // person's club.
        int iRemembered, iShown;
    } cases[] = {
        {3, 3}, {NO_TEAM, PERSON}, {g_season.num_teams, PERSON}, {g_season.num_teams - 1, g_season.num_teams - 1}};
    for (const auto& [iRemembered, iShown] : cases)
        EXPECT_EQ(Shell_ChooseShownTeam(iRemembered), iShown) << iRemembered;
    // With no club left in a person's hands, the fallback is the first club.
    Club().iManagedBy = MANAGED_BY_COMPUTER;
    EXPECT_EQ(Shell_ChooseShownTeam(g_season.num_teams), 0);
}

TEST_F(Rotation, NextGameNamesTheFirstUnplayedGameAndTheStarterWhoseTurnItIs)
{
    for (auto& day : g_season.aSchedule)
        std::ranges::fill(day, ScheduleGame{});
    // This game has a score and counts as played, so it is passed over. On day 4 the first game is
    // between two other clubs, which leaves the second as the answer.
    g_season.aSchedule[2][0] = {.iHomeTeam = PERSON, .iVisitingTeam = 5, .nHomeRuns = 4, .nVisitingRuns = 2};
    g_season.aSchedule[4][0] = {.iHomeTeam = 6, .iVisitingTeam = 7};
    g_season.aSchedule[4][1] = {.iHomeTeam = 8, .iVisitingTeam = PERSON};
    PlayerRecord* pStarter = Pitchers(LEVEL_MAJORS).front();
    Club().aRotations[LEVEL_MAJORS][2] = pStarter->id;
    Club().iRotationTurn = 2;

    const std::string info = Shell_FormatNextGameInfo(PERSON);
    // Day 4 is April 5, as day 0 is April 1. The club is the visitor there, so the opponent named
    // is the home team, 8.
    EXPECT_EQ(info, Text_Format("\n Next Game:\n  April 5 vs %s.\n\n Starting Pitcher:\n  %s %s.",
                                g_season.aTeams[8].names.achName, pStarter->achFirstName, pStarter->achLastName));

    g_season.aSchedule[4][1] = {};
    Club().aRotations[LEVEL_MAJORS][2] = NO_PLAYER;
    g_season.cur_day = g_season.options.nGames;
    EXPECT_EQ(Shell_FormatNextGameInfo(PERSON),
              "\n Next Game:\n  <No more games to play>.\n\n Starting Pitcher:\n  --- ---.");
}

TEST(RotationPrintout, InningsEarnedRunAverageAndRatesFollowTheOuts)
{
    const struct {
        float fOuts, fEarnedRuns, fInnings;
        const char* pszEra;
    } cases[] = {{27, 3, 9.0f, "3.00"},
                 {7, 2, 2.1f, "7.71"},
                 {0, 0, 0.0f, "--.--"},
                 {0, 1, 0.0f, "99.99"},
                 {2, 0, 0.2f, "--.--"}};
    // Innings are written with the odd outs behind the point: 7 outs are 2.1, two innings and one
    // out. The average is 27 times the earned runs over the outs, so 2 runs give 54 / 7 = 7.71.
    // Without a run it is dashes even after 2 outs, and a run without an out gives 99.99.
    for (const auto& [fOuts, fEarnedRuns, fInnings, pszEra] : cases) {
        EXPECT_FLOAT_EQ(Shell_InningsPitched(fOuts), fInnings) << fOuts;
        EXPECT_EQ(Shell_FormatEra(fEarnedRuns, fOuts), pszEra) << fOuts;
    }
    // A rate takes five characters; below one, a blank stands in place of the leading zero.
    EXPECT_EQ(Shell_FormatRate(0.25f), " .250");
    EXPECT_EQ(Shell_FormatRate(1.0f), "1.000");
}

TEST(RotationPrintout, EveryCellEndsUnderItsHeading)
{
    EXPECT_EQ(Shell_RotationHeaderLine(),
              "Name                           B-T   W   L   ERA     IP    K   BB    H    G   GS "
              "SHO   S  BS   2B   3B   HR  BK  WP   SB   CS   AVG   OBP   SLG");
    PlayerRecord pitcher;
    // The full name with its comma takes 32 characters, two more than the column holds, so the
    // line must cut it at 30 to keep the rest in place.
    Text_Copy(pitcher.achLastName, "Castellanos-Paz");
    Text_Copy(pitcher.achFirstName, "Bartholomew-Jon");
    pitcher.iBats = HAND_SWITCH;
    pitcher.iThrows = HAND_LEFT;
    // The figures are wide enough to fill their columns. 750 outs make 250.0 innings, and 101 * 27
    // / 750 rounds to 3.64.
    const PitchingTotals totals{.fOuts = 750,
                                .fHits = 210,
                                .fDoubles = 44,
                                .fTriples = 9,
                                .fHomeRuns = 31,
                                .fWalks = 88,
                                .fStrikeouts = 245,
                                .fEarnedRuns = 101,
                                .fStolenBases = 12,
                                .fCaughtStealing = 10,
                                .fWins = 21,
                                .fLosses = 11,
                                .fSaves = 0,
                                .fBlownSaves = 1,
                                .fShutouts = 3,
                                .fGamesStarted = 35,
                                .fGames = 35,
                                .fBalks = 2,
                                .fWildPitches = 14};
    const std::string header = Shell_RotationHeaderLine(), line = Shell_FormatRotationLine(pitcher, totals);
    ASSERT_EQ(line.size(), header.size()) << line;
    EXPECT_TRUE(line.starts_with("Castellanos-Paz, Bartholomew-J S-L"));
    EXPECT_THAT(line,
                HasSubstr(" S-L  21  11  3.64  250.0  245   88  210   35   35   3   0   1   44    9   31   2  14"));
    // Cells are aligned to the right, so the character under the last letter of a heading can't be
    // blank. W, for one, stands at 37, where the line has the last digit of 21. The search starts
    // at 4 to skip the name column, which is aligned to the left.
    for (std::size_t at = header.find_first_not_of(' ', 4); at != std::string::npos;) {
        const std::size_t end = header.find(' ', at);
        const std::size_t last = (end == std::string::npos ? header.size() : end) - 1;
        EXPECT_NE(line[last], ' ') << "under " << header.substr(at, last + 1 - at) << ": " << line;
        at = end == std::string::npos ? end : header.find_first_not_of(' ', end);
    }
}

TEST_F(Rotation, ThePrintoutListsPitchersOnlyAndThePageEscapesNames)
{
    PlayerRecord* pStarter = Pitchers(LEVEL_MAJORS).front();
    // Characters that mean something in HTML: the plain text must keep them and the page must
    // escape them.
    Text_Copy(pStarter->achLastName, "O'Neil<b>");
    // A man who doesn't pitch is put among the starters, so the report has to leave him out by
    // itself.
    PlayerRecord* pBatter = FirstAt(PERSON, LEVEL_MAJORS, false);
    const std::vector<CPlayerListRow> starters = {CPlayerListRow(pStarter), CPlayerListRow::Empty(),
                                                  CPlayerListRow(pBatter)};
    const StaffReportChoice choice{.iTeam = PERSON, .iLevel = LEVEL_MAJORS, .iPeriod = 0, .iHand = HAND_BOTH};

    const std::string text = Shell_FormatRotationReport(choice, starters, {}, {}, false);
    EXPECT_TRUE(text.starts_with("Majors Pitching Rotation,  Career,  Combined\n\nStarting Rotation:\n\n")) << text;
    // The closer's list is empty, yet its section still gets a title and a heading line.
    EXPECT_THAT(text, HasSubstr("\nCloser:\n\n" + Shell_RotationHeaderLine() + "\n\n"));
    EXPECT_THAT(text, HasSubstr("O'Neil<b>, "));
    EXPECT_THAT(text, Not(HasSubstr(pBatter->achLastName)));
    EXPECT_THAT(text, Not(HasSubstr("EMPTY")));
    EXPECT_EQ(Shell_RotationReportTitle(choice), "Majors Pitching Rotation for Baltimore Career Combined");

    const std::string page = Shell_FormatRotationReport(choice, starters, {}, {}, true);
    EXPECT_THAT(page, HasSubstr("<h1>Rotation for Baltimore</h1>"));
    EXPECT_THAT(page, HasSubstr("O&#39;Neil&lt;b&gt;, "));
    EXPECT_THAT(page, Not(HasSubstr("<b>,")));
    std::size_t nTables = 0;
    for (std::size_t at = page.find("</table>"); at != std::string::npos; at = page.find("</table>", at + 1))
        ++nTables;
    // One table for each of the three lists, the two empty ones included.
    EXPECT_EQ(nTables, 3u);
}
