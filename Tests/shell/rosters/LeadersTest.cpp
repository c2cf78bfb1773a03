/*
 * Checks who gets onto the leaders lists, what their rows hold and how a list is exported. The
 * tests write directly into the shared season and game, then pass a LeaderFilter to
 * Leaders_CollectPlayers for the players or to Leaders_MakeRows for finished rows, so the records
 * must be set before the call. Qualifying is tested on single rows whose columns are filled by
 * hand. The export and timing tests also load the rows into a CPlayerListCtrl, which first needs
 * the offscreen interface and a created dialog to attach to.
 */
#include "shell/rosters/Leaders.h"
#include "app/Exports.h"
#include "base/Text.h"
#include "league/Stats.h"
#include "platform/ui/Ui.h"
#include "shell/rosters/SeasonUnderWay.h"

#include <gmock/gmock.h>

#include <chrono>

using testing::ElementsAre;

namespace {

class Leaders : public SeasonUnderWay {
protected:
    // Reduces the players to a set of clubs, so a comparison shows a club that is missing or
    // doesn't belong, whatever the number of players.
    static std::set<int> ClubsIn(const std::vector<PlayerRecord*>& players)
    {
        std::set<int> clubs;
        for (const PlayerRecord* pPlayer : players)
            clubs.insert(pPlayer->iTeam);
        return clubs;
    }

    static std::set<int> ClubsOfLeague(int iLeague)
    {
        std::set<int> clubs;
        for (int iTeam = 0; iTeam < g_season.num_teams; iTeam++)
            if (g_season.aTeams[iTeam].iLeague == iLeague)
                clubs.insert(iTeam);
        return clubs;
    }
};

} // namespace

TEST_F(Leaders, LeagueFilterTakesTheClubsOfThatLeagueAlsoInACustomLeague)
{
    // The standard league has to come first, because the custom pass reassigns the clubs and
    // nothing in the loop puts them back.
    for (const bool bCustom : {false, true}) {
        g_pGame->bCustomLeague = bCustom;
        if (bCustom) {
            g_season.num_leagues = 2;
            // Clubs 0, 3, 6 and so on go to league 0, which gives 10 and 20 of the 30 clubs. So
            // uneven a split shows whether the filter reads the league from the club's record.
            for (int iTeam = 0; iTeam < g_season.num_teams; iTeam++)
                g_season.aTeams[iTeam].iLeague = iTeam % 3 == 0 ? 0 : 1;
        }
        for (int iEntry = 0; iEntry < 2; iEntry++) {
            const int iLeague = Leaders_LeagueOfEntry(iEntry);
            const LeaderFilter filter{.iLeague = iLeague};
            EXPECT_EQ(ClubsIn(Leaders_CollectPlayers(filter)), ClubsOfLeague(iLeague)) << bCustom << iEntry;
            EXPECT_EQ(Leaders_MakeRows({.iTeamEntry = LEADERS_TEAM_TOTALS, .iLeague = iLeague}).size(),
                      ClubsOfLeague(iLeague).size());
        }
        EXPECT_EQ(ClubsIn(Leaders_CollectPlayers({.iLeague = LEAGUE_ANY})).size(), 30u);
    }
    // The custom flag is still set from the last pass. There an entry is the league's own number,
    // while in the standard league entry 0 stands for the American League.
    EXPECT_EQ(Leaders_LeagueOfEntry(0), 0);
    g_pGame->bCustomLeague = false;
    EXPECT_EQ(Leaders_LeagueOfEntry(0), LEAGUE_AMERICAN);
}

TEST_F(Leaders, PeriodTextBecomesAYearKey)
{
    // The playoffs flag turns "Current" into the playoffs, while the text "Playoffs" needs no
    // flag. Text that is neither a known word nor a year falls back on YEAR_GAME.
    const struct {
        const char* pszText;
        bool bPlayoffs;
        int iKey;
    } cases[] = {{"Current", false, g_season.iYear},
                 {"Current", true, YEAR_PLAYOFFS},
                 {"Playoffs", false, YEAR_PLAYOFFS},
                 {"Career", false, YEAR_CAREER},
                 {"Previous Year", false, g_season.iYear - 1},
                 {"1999", false, 1999},
                 {"abc", false, YEAR_GAME}};
    for (const auto& [pszText, bPlayoffs, iKey] : cases)
        EXPECT_EQ(Leaders_ParsePeriod(pszText, bPlayoffs), iKey) << pszText;
}

TEST_F(Leaders, QualifyingGoesByTheClubsGamesOrAFullSeason)
{
    g_season.iYear = 2003;
    PlayerRecord* pBatter = FirstAt(PERSON, LEVEL_MAJORS, false);
    // Ten games played put the line at 31 at-bats and walks for the current year: 28 + 3 qualifies
    // and 28 + 2 doesn't. The 2002 cases show that a past year ignores this record.
    g_season.aTeams[PERSON].nWins = 6;
    g_season.aTeams[PERSON].nLosses = 4;
    CPlayerListRow row(pBatter);
    const struct {
        int iYear;
        float fAtBats, fWalks;
        bool bQualifies;
    } cases[] = {
        {YEAR_CAREER, 500, 2, false},   {YEAR_CAREER, 500, 3, true},   // 502.2
        {g_season.iYear, 28, 2, false}, {g_season.iYear, 28, 3, true}, // 3.1 x 10 games
        {2002, 500, 3, true},           {2002, 500, 2, false},         // a finished season of 162 games
    };
    for (const auto& [iYear, fAtBats, fWalks, bQualifies] : cases) {
        row[STATCOL_AB] = fAtBats;
        row[STATCOL_BB] = fWalks;
        EXPECT_EQ(Leaders_Qualifies({.iYear = iYear, .bQualify = true}, pBatter, row), bQualifies)
            << iYear << " " << fAtBats + fWalks;
    }
    // Pitchers need 162 innings, which is 162 x 3 = 486 outs, so 485 falls one short. The category
    // in the filter picks this rule, though the row belongs to a batter.
    row[STATCOL_OUTS] = 485;
    EXPECT_FALSE(Leaders_Qualifies({.iCategory = LEADERS_PITCHING, .iYear = YEAR_CAREER}, pBatter, row));
    row[STATCOL_OUTS] = 486;
    EXPECT_TRUE(Leaders_Qualifies({.iCategory = LEADERS_PITCHING, .iYear = YEAR_CAREER}, pBatter, row));
}

TEST_F(Leaders, AFielderExactlyOnTheLineQualifies)
{
    // 0.6 games a club game: at 90 club games 54 qualify and 53 do not.
    g_season.iYear = 2003;
    PlayerRecord* pFielder = FirstAt(PERSON, LEVEL_MAJORS, false);
    CPlayerListRow row(pFielder);
    const LeaderFilter fielding{.iCategory = LEADERS_FIELDING, .iYear = g_season.iYear, .bQualify = true};
    // These are multiples of five, so six tenths of them is a whole number, such as 27 of 45. As
    // 0.6 has no exact binary form, a product could land just above that number and shut out a man
    // who is exactly on the line.
    for (const int nClubGames : {25, 45, 50, 85, 90, 95, 100, 105}) {
        g_season.aTeams[PERSON].nWins = nClubGames / 2;
        g_season.aTeams[PERSON].nLosses = nClubGames - nClubGames / 2;
        // Worked out in integers, so the expected value carries no rounding of its own.
        const int nOnTheLine = nClubGames * 6 / 10;
        row[STATCOL_G] = static_cast<float>(nOnTheLine);
        EXPECT_TRUE(Leaders_Qualifies(fielding, pFielder, row)) << nOnTheLine << " of " << nClubGames;
        row[STATCOL_G] = static_cast<float>(nOnTheLine - 1);
        EXPECT_FALSE(Leaders_Qualifies(fielding, pFielder, row)) << nOnTheLine - 1 << " of " << nClubGames;
    }
}

TEST_F(Leaders, MajorsIncludeTheDisabledListAndClubsCountTheirGames)
{
    PlayerRecord* pHurt = FirstAt(COMPUTER, LEVEL_MAJORS, false);
    // The filter below names no level, and its default has to count him among the majors all the
    // same.
    pHurt->iLevel = LEVEL_DISABLED;
    const std::vector<PlayerRecord*> majors = Leaders_CollectPlayers({.iTeamEntry = 2, .iTeam = COMPUTER});
    EXPECT_EQ(std::ranges::count(majors, pHurt), 1);
    EXPECT_TRUE(Leaders_CollectPlayers({.iTeamEntry = 2, .iTeam = COMPUTER, .iLevel = LEVEL_AAA}).size() > 0);

    g_season.aTeams[COMPUTER].nWins = 20;
    g_season.aTeams[COMPUTER].nLosses = 19;
    g_season.aTeams[COMPUTER].nPlayoffWins = 3;
    for (const bool bPlayoffs : {false, true}) {
        const std::vector<CPlayerListRow> teams = Leaders_MakeRows(
            {.iTeamEntry = LEADERS_TEAM_TOTALS, .iCategory = LEADERS_FIELDING, .bPlayoffs = bPlayoffs});
        ASSERT_EQ(teams.size(), 30u);
        // Games are wins plus losses, 20 + 19 = 39, or just the playoff ones, here 3 wins. The
        // rows must come in club order for this index to find the right club.
        EXPECT_EQ(teams[COMPUTER][STATCOL_G], bPlayoffs ? 3 : 39);
        EXPECT_EQ(teams[COMPUTER].GetId(), NO_PLAYER);
    }
}

TEST_F(Leaders, RetiredPitchersShowTheirSaveRate)
{
    RetiredRecord closer{.iPosition = POSITION_PITCHER};
    Text_Copy(closer.achLastName, "Eck");
    Text_Copy(closer.achFirstName, "Den");
    closer.pitching.fSaves = 30;
    closer.pitching.fBlownSaves = 10;
    RetiredRecord catcher{.iPosition = POSITION_CATCHER};
    g_season.retired = {catcher, closer};

    // The shortstop filter has no effect on pitchers, who would otherwise vanish from the list;
    // for batters it does apply, as the last check shows.
    const std::vector<CPlayerListRow> pitchers = Leaders_MakeRetiredRows(LEADERS_PITCHING, POSITION_SHORTSTOP);
    ASSERT_EQ(pitchers.size(), 1u);
    EXPECT_EQ(pitchers[0].GetText(STATCOL_PLAYER), "Eck, Den");
    EXPECT_EQ(pitchers[0][STATCOL_SVOP], 40);
    // The rate is a percentage: 30 saves in 30 + 10 chances make 75.
    EXPECT_EQ(pitchers[0][STATCOL_SV_PCT], 75);
    EXPECT_EQ(Leaders_MakeRetiredRows(LEADERS_BATTING, POSITION_NONE).size(), 1u);
    EXPECT_TRUE(Leaders_MakeRetiredRows(LEADERS_BATTING, POSITION_SHORTSTOP).empty());
}

TEST_F(Leaders, ExportNamesEveryRowInItsFirstCellAndLeavesTheIdOut)
{
    Ui_StartOffscreen();
    constexpr int IDC_LIST = 10;
    constexpr ControlLayout LAYOUT[] = {{CONTROL_CANVAS, IDC_LIST, Box(0, 0, 700, 300)}};
    CFrameWnd frame;
    frame.Create("Test");
    CDialog screen{{{700, 300}, LAYOUT}};
    screen.Create();
    CPlayerListCtrl list;
    list.SubclassDlgItem(IDC_LIST, &screen);

    PlayerRecord* pPlayer = FirstAt(PERSON, LEVEL_MAJORS, false);
    // The comma in the name forces the CSV writer to put the cell in quotes. As the cell is looked
    // up by the whole name, the injury set next mustn't add anything to it.
    Text_Copy(pPlayer->achLastName, "Smith, Jr.");
    pPlayer->nInjuryDays = 5;
    list.ShowColumns(VIEW_LEADER_BATTING);
    list.SetRows(Leaders_MakeRows({.iTeamEntry = 2, .iTeam = PERSON}));
    const std::vector<std::vector<std::string>> cells = Leaders_ExportCells(list);
    ASSERT_EQ(cells.size(), list.GetRows().size() + 1);
    // The ID column is the one left out of the export.
    EXPECT_EQ(cells[0].size(), VIEW_LEADER_BATTING.size() - 1);
    EXPECT_EQ(cells[0].front(), "Player");
    EXPECT_EQ(cells[0].back(), "Running");
    const auto smith = std::ranges::find(cells, std::string(pPlayer->achFirstName) + " Smith, Jr.",
                                         [](const auto& line) { return line[0]; });
    ASSERT_NE(smith, cells.end());
    EXPECT_THAT(Csv_FormatRow(*smith),
                testing::StartsWith("\"" + std::string(pPlayer->achFirstName) + " Smith, Jr.\",BAL,"));

    list.ShowColumns(VIEW_TEAM_PITCHING);
    list.SetRows(Leaders_MakeRows({.iTeamEntry = LEADERS_TEAM_TOTALS, .iCategory = LEADERS_PITCHING}));
    EXPECT_EQ(Leaders_ExportCells(list)[1][0], "BAL");

    EXPECT_EQ(Leaders_ExportTitle(LEADERS_ALL_PLAYERS, ""), "League Leaders for all active players");
    // The mark after the club's name in the team box doesn't belong in a title and is cut off
    // together with its space.
    EXPECT_EQ(Leaders_ExportTitle(2, "Baltimore Orioles *"), "League Leaders for Baltimore Orioles");
}

TEST_F(Leaders, AListOverTheWholeLeagueFillsQuickly)
{
    // Four seasons' lines for everybody, against each hand.
    for (const auto& [id, player] : g_season.players.byId) {
        for (int iYear = 1998; iYear <= 2001; iYear++) {
            for (const int iHand : {HAND_LEFT, HAND_RIGHT}) {
                Stats_AddBatting(&g_season.playerStats, {.fGames = 1, .fAtBats = 4, .fHits = 1}, id, iHand, iYear);
                Stats_AddPitching(&g_season.playerStats, {.fOuts = 3}, id, iHand, iYear);
                Stats_AddFielding(&g_season.playerStats, {.fGames = 1}, id, player.iMainPosition, iYear);
            }
        }
    }
    Ui_StartOffscreen();
    constexpr ControlLayout LAYOUT[] = {{CONTROL_CANVAS, 10, Box(0, 0, 768, 378)}};
    CFrameWnd frame;
    frame.Create("Test");
    CDialog screen{{{768, 378}, LAYOUT}};
    screen.Create();
    CPlayerListCtrl lists[3];
    const ColumnView views[] = {VIEW_LEADER_BATTING, VIEW_LEADER_PITCHING, VIEW_LEADER_FIELDING};
    // Lists and views are indexed by category further down, so their order must match the values
    // of LEADERS_BATTING, LEADERS_PITCHING and LEADERS_FIELDING.
    for (int i = 0; i < 3; i++) {
        lists[i].SubclassDlgItem(10, &screen);
        lists[i].ShowColumns(views[i]);
        lists[i].SortByColumn(5, false);
    }

    const auto start = std::chrono::steady_clock::now();
    std::size_t nRows = 0;
    for (const int iCategory : {LEADERS_BATTING, LEADERS_PITCHING, LEADERS_FIELDING}) {
        lists[iCategory].SetRows(Leaders_MakeRows({.iCategory = iCategory, .iYear = YEAR_CAREER}));
        // The sort column was chosen while the list was empty, so the new rows are put in order
        // here, inside the measured time.
        lists[iCategory].Resort();
        nRows += lists[iCategory].GetRows().size();
    }
    const double fMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("three_lists_ms", std::to_string(fMs));
    EXPECT_GT(nRows, 3 * 700u);
#ifndef __SANITIZE_ADDRESS__
    // The limit is an average per list. It is left out under AddressSanitizer, whose checks slow
    // the code down.
    EXPECT_LT(fMs / 3, 100.0);
#endif
}
