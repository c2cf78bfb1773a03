/*
 * Lists the season's free agents with their statistics for a period, level and split, and signs a
 * chosen one to a club managed by a human. The pool is not stored: it is gathered from g_season
 * each time the lists are filled. Signing runs in a fixed order: FreeAgents_CheckSigning, the
 * question to the user, then FreeAgents_Sign, which relies on the check having passed. All three
 * take the level from FreeAgents_ChooseLevel, so the level named in the question is the one the
 * player gets. The scouting report is built as plain text in fixed columns and handed to the
 * printer.
 */
#include "shell/players/FreeAgents.h"

#include "app/App.h"
#include "app/Shell.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/PlayerIndex.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Ui.h"
#include "shell/controls/PrintEngine.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/players/PlayerRows.h"
#include "shell/players/ScoutingReport.h"

#include <algorithm>

namespace {

using enum CFreeAgents_Dialog::ControlId;

// Holds for each minor level of a club separately. The majors have their own limit,
// g_season.iRosterLimit.
constexpr int MINOR_LEVEL_LIMIT = 25;
/// The two names together are padded to this width, so that the age starts under "Age".
constexpr int NAMES_WIDTH = 28;

// The values are the indexes of the Period combo, so the order must match its words.
enum PeriodItem { PERIOD_CAREER = 0, PERIOD_PREVIOUS_SEASON = 1, PERIOD_CURRENT_SEASON = 2 };
// The index of "Total" in the Split combo. That index is passed on unchanged as the hand of the
// statistics.
constexpr int SPLIT_TOTAL = 2;

// Indexed by level. Four words are enough, since FreeAgents_ChooseLevel goes no further than the
// rookie level.
constexpr const char* SIGNING_LEVEL_WORDS[] = {"Major", "AAA", "AA", "Rookie-A"};
// Indexed by the player's iLevel. Each word is padded to eight characters to keep the columns
// after it aligned.
constexpr const char* SCOUTING_LEVEL_WORDS[] = {"Majors  ", "AAA     ", "AA      ", "Rookie  ",
                                                "Cut     ", "Any     ", "Inactive", "Disabled"};

constexpr int FILTER_TOP = 104, LIST_TOP = 144, BUTTONS_TOP = 516;

// The two lists share one box and only one is visible at a time; the pitchers' list starts hidden.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_LABEL, IDC_STATIC, Box(20, 70, 70, 24), "Sign to"},
    {CONTROL_COMBO, IDC_TEAM, Box(92, 70, 280, 24)},
    {CONTROL_LABEL, IDC_STATIC, Box(20, FILTER_TOP, 70, 24), "Period"},
    {CONTROL_COMBO, IDC_PERIOD, Box(92, FILTER_TOP, 170, 24), "Career|Previous Season|Current Season"},
    {CONTROL_LABEL, IDC_STATIC, Box(284, FILTER_TOP, 50, 24), "Level"},
    {CONTROL_COMBO, IDC_LEVEL, Box(336, FILTER_TOP, 130, 24), "Majors|AAA|AA|Rookie-A"},
    {CONTROL_LABEL, IDC_STATIC, Box(488, FILTER_TOP, 50, 24), "Split"},
    {CONTROL_COMBO, IDC_SPLIT, Box(540, FILTER_TOP, 110, 24), "vs. L|vs. R|Total"},
    {CONTROL_CANVAS, IDC_BATTERS_LIST, Box(20, LIST_TOP, 760, ListHeight(22))},
    {CONTROL_CANVAS, IDC_PITCHERS_LIST, Box(20, LIST_TOP, 760, ListHeight(22)), "", STYLE_HIDDEN},
    {CONTROL_BUTTON, IDC_BATTERS, Box(20, BUTTONS_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "Batters"},
    {CONTROL_BUTTON, IDC_PITCHERS, Box(132, BUTTONS_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "Pitchers"},
    {CONTROL_BUTTON, IDC_SIGN, Box(676, BUTTONS_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "Sign Player"},
    {CONTROL_BUTTON, IDC_SCOUTING_REPORT, FooterButton(0, 124), "Scouting Report"},
    {CONTROL_BUTTON, IDC_PRINT_SCOUTING_REPORT, FooterButton(0, 160).Moved(136, 0), "Print Scouting Report"},
    {CONTROL_BUTTON, IDCANCEL, FooterButton(-2), "Cancel"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
};

// Goes by iLevel alone, so an injured player still takes up a place at his level. Empty roster
// slots don't count.
int CountAtLevel(const TeamRecord& team, int iLevel)
{
    return static_cast<int>(std::ranges::count_if(
        team.apRoster, [iLevel](const PlayerRecord* pPlayer) { return pPlayer && pPlayer->iLevel == iLevel; }));
}

// In a season of 2001 the previous season gives 2000. A combo without a selection (-1) falls to
// the current season.
int PeriodYear(int iPeriodItem)
{
    switch (iPeriodItem) {
    case PERIOD_CAREER: return YEAR_CAREER;
    case PERIOD_PREVIOUS_SEASON: return g_season.iYear - 1;
    default: return g_season.iYear;
    }
}

// Fills four columns for two or three digits: 85 becomes "85  " and 100 becomes "100 ".
std::string GradeCell(int iGrade)
{
    return std::to_string(iGrade) + (iGrade >= 100 ? " " : "  ");
}

} // namespace

// The pointers lead into the season's own player records, so signing through them changes the
// season itself.
std::vector<PlayerRecord*> FreeAgents_BuildPool()
{
    std::vector<PlayerRecord*> pool;
    for (auto& [id, player] : g_season.players.byId)
        if (Player_IsFreeAgent(player))
            pool.push_back(&player);
    return pool;
}

// Picks the period in which more of the pool played, then the level where most of them played in
// that year. With 12 men active this year and 300 the year before, it opens on the previous
// season. A tie also goes to the previous season, so an empty pool gives that and level 0.
FreeAgentsFilters FreeAgents_ChooseOpeningFilters(std::span<const PlayerRecord* const> pool)
{
    const auto playedIn = [](const PlayerRecord* pPlayer, int iYear) {
        // One game at any level is enough, batting or pitching, against either hand.
        return Stats_GetBatting(&g_season.playerStats, pPlayer->id, iYear, HAND_BOTH, LEVEL_ANY).fGames > 0 ||
               Stats_GetPitching(&g_season.playerStats, pPlayer->id, iYear, HAND_BOTH, LEVEL_ANY).fGames > 0;
    };
    // A few men cut this year say less about the pool than the many who played the year before.
    const auto countPlayedIn = [&](int iYear) {
        return std::ranges::count_if(pool, [&](const PlayerRecord* p) { return playedIn(p, iYear); });
    };
    const bool bThisSeason = countPlayedIn(g_season.iYear) > countPlayedIn(g_season.iYear - 1);
    const int iPeriodItem = bThisSeason ? PERIOD_CURRENT_SEASON : PERIOD_PREVIOUS_SEASON;
    const int iYear = PeriodYear(iPeriodItem);
    int anPlayed[NUM_LEVELS] = {};
    for (const PlayerRecord* pPlayer : pool)
        if (playedIn(pPlayer, iYear))
            ++anPlayed[PlayerRow_LevelPlayedAt(*pPlayer, iYear)];
    // On equal counts max_element keeps the first, which is the lower level number. The result is
    // used directly as an index into the Level combo.
    return {.iPeriodItem = iPeriodItem, .iLevel = static_cast<int>(std::ranges::max_element(anPlayed) - anPlayed)};
}

// The statistics level comes from PlayerRow_LineLevel and need not be the filter's own. The note
// added to the name is made from both levels.
CPlayerListRow FreeAgents_MakeRow(PlayerRecord* pPlayer, const FreeAgentsFilters& filters, int iHand)
{
    const int iYear = PeriodYear(filters.iPeriodItem);
    const int iLevel = PlayerRow_LineLevel(*pPlayer, iYear, filters.iLevel);
    const std::string batsThrows = PlayerRow_GetBatsThrows(*pPlayer);
    CPlayerListRow row =
        Player_IsPitcher(pPlayer)
            ? PlayerRow_FillPitching(
                  pPlayer, Stats_GetPitching(&g_season.playerStats, pPlayer->id, iYear, iHand, iLevel), "", batsThrows)
            : PlayerRow_FillBatting(pPlayer, Stats_GetBatting(&g_season.playerStats, pPlayer->id, iYear, iHand, iLevel),
                                    "", batsThrows);
    row.SetText(STATCOL_PLAYER, row.GetText(STATCOL_PLAYER) + PlayerRow_LevelNote(iLevel, filters.iLevel));
    return row;
}

// Fills the majors first, then AAA, AA and rookie, and gives -1 when all four are full. With a
// limit of 25, a club with 25 major leaguers and 24 men in AAA gets the next one in AAA, and the
// one after him in AA.
int FreeAgents_ChooseLevel(const TeamRecord& team)
{
    if (CountAtLevel(team, LEVEL_MAJORS) < g_season.iRosterLimit)
        return LEVEL_MAJORS;
    for (const int iLevel : {LEVEL_AAA, LEVEL_AA, LEVEL_ROOKIE})
        if (CountAtLevel(team, iLevel) < MINOR_LEVEL_LIMIT)
            return iLevel;
    return -1;
}

// Returns the refusal to show, or nothing when the signing may go ahead. The order matters: the
// team number is checked before it is used as an index, and the player before he is read.
std::optional<std::string> FreeAgents_CheckSigning(int iTeam, const PlayerRecord* pPlayer)
{
    if (iTeam < 0 || iTeam >= g_season.num_teams || g_season.aTeams[iTeam].iManagedBy != MANAGED_BY_HUMAN)
        return "You can only sign players onto teams you're managing (marked with *).";
    if (!pPlayer)
        return "Select a player first.";
    const TeamRecord& team = g_season.aTeams[iTeam];
    if (FreeAgents_ChooseLevel(team) < 0)
        return "Can't sign this player because there's no more room left on this team.";
    if (!Player_IsFreeAgent(*pPlayer))
        return "Couldn't find this player in the Free Agent pool.";
    // Room at a level does not ensure a free roster slot: players at levels that
    // FreeAgents_ChooseLevel doesn't count, such as inactive ones, take up slots too.
    if (Team_FindFreeSlot(&team) < 0)
        return "Couldn't sign this player because there's no more room left in this team.";
    return std::nullopt;
}

// Call only after FreeAgents_CheckSigning has passed: with a full club the level is -1, which is
// no index into the words.
std::string FreeAgents_GetQuestion(int iTeam, const PlayerRecord& player)
{
    const TeamRecord& team = g_season.aTeams[iTeam];
    return Text_Format("Sign %s %s as a %s to %s?", player.achFirstName, player.achLastName,
                       SIGNING_LEVEL_WORDS[FreeAgents_ChooseLevel(team)], Season_ClubName(g_season, iTeam).c_str());
}

// Makes no checks of its own. A level of -1 or a missing roster slot would be written as it is, so
// FreeAgents_CheckSigning has to come first with no change to the club in between.
void FreeAgents_Sign(int iTeam, PlayerRecord* pPlayer)
{
    TeamRecord& team = g_season.aTeams[iTeam];
    // Chosen before the player joins the roster, so that he isn't counted against the limit
    // himself.
    const int iLevel = FreeAgents_ChooseLevel(team);
    NewsItem news{.iType = NEWS_SIGNING, .iDay = g_season.cur_day, .iTeam = iTeam};
    news.aIds[0] = pPlayer->id;
    Season_AddNewsItem(&g_season, news);
    // Roster slot, team and level belong together: the level counts go through apRoster, while the
    // player's own record names his club.
    team.apRoster[Team_FindFreeSlot(&team)] = pPlayer;
    pPlayer->iTeam = static_cast<std::int8_t>(iTeam);
    pPlayer->iLevel = static_cast<std::uint8_t>(iLevel);
    // The call-up day is set only for a signing to the majors.
    if (iLevel == LEVEL_MAJORS)
        pPlayer->iCallUpDay = static_cast<std::int16_t>(g_season.cur_day);
    season_changed = true;
}

std::string FreeAgents_BuildScoutingText(std::span<const PlayerRecord* const> players)
{
    std::string text = "Name                          Age Pos Level   HFA Pow Eye PAS Ctl End Stf Fld Run Arm\n";
    for (const PlayerRecord* pPlayer : players) {
        std::string name = Text_Format("%s, %s", pPlayer->achLastName, pPlayer->achFirstName);
        // The header's "Age" starts at column 30, which is the 28 for the names plus the comma and
        // space. A name of 11 characters gets 19 spaces; one longer than 30 is not cut and pushes
        // its row to the right.
        name.resize(std::max<std::size_t>(name.size(), NAMES_WIDTH + std::string_view(", ").size()), ' ');
        // A level beyond the table adds no word instead of reading past its end.
        const bool bKnownLevel = pPlayer->iLevel < std::size(SCOUTING_LEVEL_WORDS);
        text += name + std::to_string(pPlayer->iAge) + "  " + Shell_GetPositionText(pPlayer->iMainPosition) + "  " +
                (bKnownLevel ? SCOUTING_LEVEL_WORDS[pPlayer->iLevel] : "");
        std::int8_t aiGrades[NUM_GRADES];
        Player_ComputeGrades(pPlayer, aiGrades);
        for (const PlayerGrade grade : {GRADE_HITTING, GRADE_POWER, GRADE_EYE, GRADE_ARM, GRADE_CONTROL,
                                        GRADE_ENDURANCE, GRADE_STUFF, GRADE_FIELDING, GRADE_RUNNING, GRADE_ARM})
            text += GradeCell(aiGrades[grade]);
        text += "\n";
    }
    return text;
}

CFreeAgents_Dialog::CFreeAgents_Dialog() : CShellDialog({FULL_SCREEN, CONTROLS}, "FreeAgents.bmp") {}

void CFreeAgents_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    SetButtonKind(IDC_BATTERS, BUTTON_BATTERS);
    SetButtonKind(IDC_PITCHERS, BUTTON_PITCHERS);
    SetButtonKind(IDC_SCOUTING_REPORT, BUTTON_SCOUTING_REPORT);
    SetButtonKind(IDC_PRINT_SCOUTING_REPORT, BUTTON_PRINT_SCOUTING_REPORT);
    Shell_FillTeamCombo(&Combo(IDC_TEAM));
    // Opens on the first club managed by a human, or on club 0 without one. The season's index
    // becomes a list position, the reverse of what GetTeam does.
    Combo(IDC_TEAM).SetCurSel(Shell_TranslateTeamIndex(std::max(Season_GetFirstHumanTeam(), 0), TO_LIST_POSITION));
    const std::vector<PlayerRecord*> pool = FreeAgents_BuildPool();
    // Worked out once, on opening. The combos must hold these values before RefreshLists reads
    // them.
    const FreeAgentsFilters opening = FreeAgents_ChooseOpeningFilters(pool);
    Combo(IDC_PERIOD).SetCurSel(opening.iPeriodItem);
    Combo(IDC_LEVEL).SetCurSel(opening.iLevel);
    Combo(IDC_SPLIT).SetCurSel(SPLIT_TOTAL);
    batters.SubclassDlgItem(IDC_BATTERS_LIST, this);
    pitchers.SubclassDlgItem(IDC_PITCHERS_LIST, this);
    batters.ShowColumns(VIEW_BATTING);
    pitchers.ShowColumns(VIEW_PITCHING);
    for (CPlayerListCtrl* pList : {&batters, &pitchers})
        pList->bDragEnabled = pList->bPopupsEnabled = false;
    ShowPitchers(false);
    RefreshLists();

    // The pool is the same for every club, so a new team needs no new lists.
    OnSelect(IDC_TEAM, [this] { Invalidate(); });
    for (const int iId : {IDC_PERIOD, IDC_LEVEL, IDC_SPLIT})
        OnSelect(iId, [this] { RefreshLists(); });
    OnClick(IDC_BATTERS, [this] { ShowPitchers(false); });
    OnClick(IDC_PITCHERS, [this] { ShowPitchers(true); });
    OnClick(IDC_SIGN, [this] { OnSignPlayer(); });
    OnClick(IDC_SCOUTING_REPORT, [this] {
        if (ShownList().GetSelection() < 0)
            Ui_MessageBox("Select a player first.");
        else
            CScoutingReport_Dialog(CScoutingReport_Dialog::BY_ID,
                                   ShownList().GetRows()[ShownList().GetSelection()].GetId())
                .DoModal();
    });
    OnClick(IDC_PRINT_SCOUTING_REPORT, [this] { OnPrintScoutingReport(); });
}

// Both lists keep their rows while hidden, so switching only changes which is visible.
// OnPrintScoutingReport reads the flag as well.
void CFreeAgents_Dialog::ShowPitchers(bool bPitchers)
{
    bShowPitchers = bPitchers;
    batters.ShowWindow(!bPitchers);
    pitchers.ShowWindow(bPitchers);
}

// Fills both lists, the hidden one included, so that ShowPitchers never has to.
void CFreeAgents_Dialog::RefreshLists()
{
    const CWaitCursor waiting;
    const FreeAgentsFilters filters{.iPeriodItem = Combo(IDC_PERIOD).GetCurSel(),
                                    .iLevel = std::max(Combo(IDC_LEVEL).GetCurSel(), 0)};
    const int iHand = std::max(Combo(IDC_SPLIT).GetCurSel(), 0);
    std::vector<CPlayerListRow> batterRows, pitcherRows;
    for (PlayerRecord* pPlayer : FreeAgents_BuildPool())
        (Player_IsPitcher(pPlayer) ? pitcherRows : batterRows).push_back(FreeAgents_MakeRow(pPlayer, filters, iHand));
    batters.SetRows(std::move(batterRows));
    pitchers.SetRows(std::move(pitcherRows));
    batters.Resort();
    pitchers.Resort();
}

// Without a selection the index is -1. A custom league passes it through and
// FreeAgents_CheckSigning refuses it; otherwise the translation gives 0.
int CFreeAgents_Dialog::GetTeam() const
{
    return Shell_TranslateTeamIndex(Combo(IDC_TEAM).GetCurSel(), TO_LEAGUE_ORDER);
}

void CFreeAgents_Dialog::OnSignPlayer()
{
    CPlayerListCtrl& list = ShownList();
    const int iItem = list.GetSelection();
    // The row's id is looked up afresh, so that a player who has been signed meanwhile is not signed twice.
    PlayerRecord* pPlayer = iItem < 0 ? nullptr : Season_FindPlayer(&g_season, list.GetRows()[iItem].GetId());
    const int iTeam = GetTeam();
    if (const std::optional<std::string> refusal = FreeAgents_CheckSigning(iTeam, pPlayer)) {
        Ui_MessageBox(*refusal);
        return;
    }
    // Anything but Yes leaves the season and the list as they were.
    if (Ui_MessageBox(FreeAgents_GetQuestion(iTeam, *pPlayer), MB_YESNO) != IDYES)
        return;
    pCurrentSeasonTeam = &g_season.aTeams[iTeam];
    FreeAgents_Sign(iTeam, pPlayer);
    // Taking out the one row spares a rebuild of both lists and keeps the order of the rest.
    list.DeleteRow(iItem);
}

void CFreeAgents_Dialog::OnPrintScoutingReport()
{
    std::vector<const PlayerRecord*> shown;
    // Follows the rows of the visible list, so the report has their order. Rows whose player can't
    // be found in the season are left out.
    for (const CPlayerListRow& row : ShownList().GetRows())
        if (const PlayerRecord* pPlayer = Season_FindPlayer(&g_season, row.GetId());
            pPlayer && Player_IsPitcher(pPlayer) == bShowPitchers)
            shown.push_back(pPlayer);
    CTextPrintJob job;
    job.title = "Free Agent Scouting Report";
    job.footer = std::string("Printed by ") + PRODUCT_TITLE;
    job.pSourceWindow = this;
    const std::string text = FreeAgents_BuildScoutingText(shown);
    job.Print(&text);
}

void CFreeAgents_Dialog::OnPaint(CDC& dc)
{
    // The base class paints first, so the date lies on top of its background.
    CShellDialog::OnPaint(dc);
    Shell_PaintSeasonDate(dc);
}
