/*
 * Builds a text report on one club and shows it for the club picked in the combo box. ShowSummary
 * joins the all-time achievements and the season summary into the member `text`, and the view, the
 * printout and the HTML page all use that same string. The two build functions work from the
 * records passed to them and need no window. Club numbers come in two orders, list position and
 * league order, and ShownTeam translates between them.
 */
#include "shell/season/TeamSummary.h"

#include "app/App.h"
#include "app/Exports.h"
#include "app/ShellArt.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "shell/controls/PrintEngine.h"
#include "shell/lineups/Standings.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/season/LeagueNews.h"

namespace {

using enum CTeamSummary_Dialog::ControlId;

constexpr CFont TEXT_FONT = {.iHeight = 12, .face = FONT_FIXED};

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_COMBO, IDC_TEAM, Box(548, 64, 240, 24)},
    {CONTROL_TEXT_VIEW, IDC_TEXT, Box(122, 98, 666, 450)},
    {CONTROL_BUTTON, IDC_PRINT, FooterButton(0), "Print"},
    {CONTROL_BUTTON, IDC_SAVE_AS_HTML, FooterButton(1), "Save as HTML"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
};

// One news block: its heading, the kind of news to look for, and the line that stands in when
// there is none.
struct NewsSectionText {
    const char* pszHeading;
    int iType;
    const char* pszNone;
};

constexpr NewsSectionText NEWS_SECTIONS[] = {
    {"\nTRADES:\n\n", NEWS_TRADE, "  No Trade news at this time...\n\n"},
    {"INJURIES:\n\n", NEWS_INJURY, "  No Injury news at this time...\n\n"},
    {"SUSPENSIONS:\n\n", NEWS_SUSPENSION, "  No Suspension news at this time...\n"},
};

/// The team's Majors players of one kind on a streak, one line each.
std::string Streaks(const SeasonRecord& season, const TeamRecord& team, bool bPitchers)
{
    std::string lines;
    // Only players at the Majors level are looked at, so a streak in the minors is not reported.
    for (const PlayerRecord* pPlayer : Team_GetPlayers(&team, LEVEL_MAJORS)) {
        if (Player_IsPitcher(pPlayer) != bPitchers)
            continue;
        // Under YEAR_STREAK the usual counters hold the length of the streak in games: wins for a
        // pitcher, hits for a batter.
        const float fStreak =
            bPitchers ? Stats_GetPitching(&season.playerStats, pPlayer->id, YEAR_STREAK, HAND_BOTH, LEVEL_MAJORS).fWins
                      : Stats_GetBatting(&season.playerStats, pPlayer->id, YEAR_STREAK, HAND_BOTH, LEVEL_MAJORS).fHits;
        // Seven games is the least that counts: a streak of 6 is skipped and one of 7 is listed.
        if (fStreak < REPORTED_STREAK)
            continue;
        // The counter is a float, so it is cast to match the %d in the format.
        lines += Text_Format(bPitchers ? " %s %s (%d game winning streak)\n" : " %s %s (%d game hitting streak)\n",
                             pPlayer->achFirstName, pPlayer->achLastName, static_cast<int>(fStreak));
    }
    return lines.empty() ? "  No streaks to report at this time...\n" : lines;
}

} // namespace

// Ends with a blank line, which separates it from the summary that ShowSummary puts after it.
std::string TeamSummary_BuildAchievements(const TeamRecord& team)
{
    const TeamAchievements& a = team.achievements;
    return Text_Format("TEAM ACHIEVEMENTS:\n\nSeasons completed:  %d\n", a.nSeasons) +
           Text_Format("Won the Wild Card:  %d\n", a.nWildCards) +
           Text_Format("Won Division:  %d\n", a.nDivisionTitles) +
           Text_Format("Won Division championship:  %d\n", a.nDivisionChampionships) +
           Text_Format("Won League championship:  %d\n", a.nPennants) +
           Text_Format("Won World Series: %d\n", a.nChampionships) +
           Text_Format("Regular season record:  %d-%d\n", a.nWins, a.nLosses) +
           Text_Format("Post season record:  %d-%d\n\n", a.nPlayoffWins, a.nPlayoffLosses);
}

// Only the standings row and the streaks are about `iTeam`. The order is fixed: standings, the
// three news blocks, hitting streaks, winning streaks.
std::string TeamSummary_BuildSummary(const SeasonRecord& season, int iTeam)
{
    std::string text = "TEAM SUMMARY:\n\n";
    std::string heading;
    // The titles are appended to one string from left to right, so the columns must stay in
    // ascending order.
    constexpr std::pair<int, const char*> COLUMNS[] = {{19, "W"},    {23, "L"},    {30, "PCT"},    {38, "GB"},
                                                       {46, "HOME"}, {56, "ROAD"}, {65, "STREAK"}, {76, "LAST 10"}};
    for (const auto& [iColumn, pszTitle] : COLUMNS)
        Shell_PadAppend(heading, iColumn, pszTitle);
    text += heading + "\n";
    text += Shell_FormatStandingsRow(iTeam, false, season.iYear);
    for (const NewsSectionText& section : NEWS_SECTIONS) {
        text += section.pszHeading;
        text += News_FormatItems(season, section.iType, "", text) > 0 ? "\n" : section.pszNone;
    }
    const TeamRecord& team = season.aTeams[iTeam];
    text += "\nHITTING STREAKS:\n\n" + Streaks(season, team, false);
    text += "\nWINNING STREAKS:\n\n" + Streaks(season, team, true);
    return text;
}

CTeamSummary_Dialog::CTeamSummary_Dialog() : CShellDialog({FULL_SCREEN, CONTROLS}, "BoxScore.bmp") {}

void CTeamSummary_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_PRINT, BUTTON_PRINT);
    SetButtonKind(IDC_SAVE_AS_HTML, BUTTON_SAVE_AS_HTML);
    Shell_FillTeamCombo(&Combo(IDC_TEAM));
    // Opens on the first club run by a person; a negative answer, when there is none, becomes club
    // 0.
    const int iFirst = std::max(Season_GetFirstHumanTeam(), 0);
    // The combo box has its own order, so the club's number is translated first. The list must
    // already be filled for the selection to hold.
    Combo(IDC_TEAM).SetCurSel(Shell_TranslateTeamIndex(iFirst, TO_LIST_POSITION));
    TextView(IDC_TEXT).SetWordWrap(false);
    OnSelect(IDC_TEAM, [this] { ShowSummary(); });
    OnClick(IDC_PRINT, [this] {
        CTextPrintJob job;
        job.title = "Team Summary";
        job.footer = std::string("Printed by ") + PRODUCT_TITLE;
        job.Print(&text);
    });
    // Reads the club at the time of the click, so the page's title matches the text last shown.
    OnClick(IDC_SAVE_AS_HTML, [this] {
        const std::string title = Text_Format("Team Summary for %s", Season_ClubName(g_season, ShownTeam()).c_str());
        Shell_ExportHtml(text, "Team Summary", title);
    });
    ShowSummary();
}

// The result is used as an index into the club array, so the clamp keeps it in range even when the
// translation gives a number outside it, such as a negative one.
int CTeamSummary_Dialog::ShownTeam() const
{
    return std::clamp(Shell_TranslateTeamIndex(Combo(IDC_TEAM).GetCurSel(), TO_LEAGUE_ORDER), 0, MAX_TEAMS - 1);
}

void CTeamSummary_Dialog::ShowSummary()
{
    // The wait cursor lasts until this object goes out of scope at the end of the function.
    const CWaitCursor waiting;
    const int iTeam = ShownTeam();
    text = TeamSummary_BuildAchievements(g_season.aTeams[iTeam]) + TeamSummary_BuildSummary(g_season, iTeam);
    CRichEditCtrl& box = TextView(IDC_TEXT);
    box.SetWindowText("");
    box.AppendText(text, TEXT_FONT, COLOR_BLACK);
    box.ScrollToTop();
    // The picture drawn in OnPaint depends on the chosen club, so the whole window has to be
    // repainted along with the text.
    Invalidate();
}

// The base class paints the background first; the title, date and club picture go on top of it.
void CTeamSummary_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    dc.DrawBitmap(Shell_LoadShellBitmap(TITLE_TEAM_SUMMARY.pszFile), 0, 0);
    Shell_PaintSeasonDate(dc);
    Shell_DrawBullpenPicture(Shell_TeamOrderFromName(ShownTeam(), g_pGame->bCustomLeague), this);
}
