/*
 * Shows the standings as fixed-width text and sends them to the printer or an HTML page. League,
 * view and year are the whole state: a toggle or GO changes one of them and calls ShowText, which
 * formats the text anew. The window can run by itself or as the single one kept beside the
 * calendar, which `pBeside` tracks. With an owner the object deletes itself once its window is
 * gone, and its jumps close the owner too.
 */
#include "shell/season/StandingsDialog.h"

#include "app/App.h"
#include "app/Exports.h"
#include "app/Shell.h"
#include "app/ShellArt.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"
#include "shell/controls/PrintEngine.h"
#include "shell/lineups/Standings.h"
#include "shell/season/SeasonDriver.h"

#include <charconv>

namespace {

using enum CStandings_Dialog::ControlId;

constexpr CFont TEXT_FONT = {.iHeight = 12, .face = FONT_FIXED};
constexpr const char* SHOW_SECOND = "Show NATIONAL LEAGUE";
constexpr const char* SHOW_FIRST = "Show AMERICAN LEAGUE";
constexpr const char* SHOW_WILD_CARD = "Show Wild Card Standings";
constexpr const char* SHOW_REGULAR = "Show Regular Standings";
// The lowest year the box lists and also the lowest that Standings_ReadYear accepts.
constexpr int FIRST_LISTED_YEAR = 2000;
/// The division bound that opens the second league.
constexpr int SECOND_LEAGUE_BOUND = 6;
// Bounds the list only: a later year typed by hand, such as 2012, is still accepted.
constexpr int LAST_LISTED_YEAR = 2010;

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDC_LEAGUE, Box(24, 64, 200, 26), SHOW_SECOND},
    {CONTROL_BUTTON, IDC_VIEW, Box(232, 64, 200, 26), SHOW_WILD_CARD},
    {CONTROL_LABEL, IDC_LEAGUE_NAME, Box(440, 64, 150, 26), "AMERICAN LEAGUE", STYLE_HIDDEN},
    {CONTROL_COMBO, IDC_YEAR, Box(600, 66, 100, 24), "Current", STYLE_EDITABLE},
    {CONTROL_BUTTON, IDC_GO, Box(708, 64, 68, 26), "GO"},
    {CONTROL_TEXT_VIEW, IDC_TEXT, Box(24, 98, 752, 452)},
    {CONTROL_BUTTON, IDC_ROSTER, FooterButton(0), "Roster"},
    {CONTROL_BUTTON, IDC_LINEUP, FooterButton(1), "Team Lineup"},
    {CONTROL_BUTTON, IDC_ROTATION, FooterButton(2), "Team Rotation"},
    {CONTROL_BUTTON, IDC_SAVE_AS_HTML, FooterButton(-3), "Save as HTML"},
    {CONTROL_BUTTON, IDC_PRINT, FooterButton(-2), "PRINT"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
};

// The one window open beside the calendar. It must be null again as soon as that window starts to
// close, because GetBeside hands it out and ShowBeside reuses whatever it finds here.
CStandings_Dialog* pBeside = nullptr;

const char* LeagueName(bool bSecond)
{
    return g_season.aachLeagueNames[bSecond ? LEAGUE_NATIONAL : LEAGUE_AMERICAN];
}

} // namespace

// The pair in the loop puts the league on screen first: with `bSecondShown` true the order is
// second, first. Both leagues get the same view and year.
std::string Standings_FormatBothLeagues(bool bSecondShown, bool bWildCard, int iYear)
{
    std::string text;
    for (const bool bSecond : {bSecondShown, !bSecondShown}) {
        if (!Standings_LeagueHasClubs(bSecond)) {
            continue;
        }
        text += std::string("\n") + LeagueName(bSecond) + "\n" +
                Shell_FormatStandings(bSecond ? 1 : 0, bWildCard, iYear) + "\n";
    }
    return text;
}

// A negative bound means that no division opens there, so the league is empty. The first league
// starts at bound 0 and the second at bound 6.
bool Standings_LeagueHasClubs(bool bSecond)
{
    return League_GetDivisionBound(bSecond ? SECOND_LEAGUE_BOUND : 0) >= 0;
}

// The whole text has to be a number. "2004" gives 2004, while "2004x" leaves the parse short of
// the end, and empty text or a leading space is a parse error; these give the season's year, as
// does "1999" for being too early.
int Standings_ReadYear(std::string_view text)
{
    int iYear = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), iYear);
    if (error != std::errc() || end != text.data() + text.size() || iYear < FIRST_LISTED_YEAR) {
        return g_season.iYear;
    }
    return iYear;
}

CStandings_Dialog::CStandings_Dialog(bool bWildCardView)
    : CShellDialog({FULL_SCREEN, CONTROLS}, "PostGameHilites.bmp"), bWildCard(bWildCardView)
{
}

// `pOwner` counts only when a new window is made; a window already open keeps its first owner and
// is brought forward and refreshed.
void CStandings_Dialog::ShowBeside(CDialog* pOwner)
{
    if (!pBeside) {
        auto* pStandings = new CStandings_Dialog(false);
        pStandings->pOwner = pOwner;
        // Set before Create so that code running during the creation already finds the window
        // through GetBeside.
        pBeside = pStandings;
        pStandings->Create();
        // When no window came up, the pointer is cleared and the object deleted, so the next call
        // can try again from the start.
        if (!pStandings->IsWindow()) {
            pBeside = nullptr;
            delete pStandings;
            return;
        }
    }
    pBeside->BringToTop();
    pBeside->SetFocus();
    pBeside->Refresh();
}

CStandings_Dialog* CStandings_Dialog::GetBeside()
{
    return pBeside;
}

void CStandings_Dialog::CloseBeside()
{
    if (pBeside) {
        pBeside->OnOK();
    }
}

// Both toggles, the year box and Save as HTML stay usable during a run. Call it at the start and
// the end of a run; a window opened in the middle of one sets itself from `simulating`.
void CStandings_Dialog::SetRunning(bool bRunning)
{
    EnableItems({IDC_PRINT, IDC_ROSTER, IDC_LINEUP, IDC_ROTATION}, !bRunning);
}

// The pointer is cleared before the dialog ends, so nobody can reach a closing window through
// GetBeside.
void CStandings_Dialog::OnOK()
{
    if (this == pBeside) {
        pBeside = nullptr;
    }
    EndDialog(IDOK);
}

// Covers a window destroyed without passing through OnOK, which would otherwise leave `pBeside`
// dangling.
void CStandings_Dialog::OnDestroy()
{
    if (this == pBeside) {
        pBeside = nullptr;
    }
}

// An owner means that ShowBeside made the object with `new`, so it must free itself. Without an
// owner the object belongs to its creator and must not be deleted here.
void CStandings_Dialog::PostNcDestroy()
{
    if (pOwner) {
        DeleteLater();
    }
}

void CStandings_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_PRINT, BUTTON_PRINT);
    SetButtonKind(IDC_SAVE_AS_HTML, BUTTON_SAVE_AS_HTML);
    SetButtonKind(IDC_GO, BUTTON_GO);
    SetButtonKind(IDC_ROSTER, BUTTON_ROSTER);
    SetButtonKind(IDC_LINEUP, BUTTON_TEAM_LINEUP);
    SetButtonKind(IDC_ROTATION, BUTTON_TEAM_ROTATION);
    iYear = g_season.iYear;
    CComboBox& years = Combo(IDC_YEAR);
    for (int iListed = FIRST_LISTED_YEAR; iListed <= LAST_LISTED_YEAR; ++iListed) {
        years.AddString(Text_Format("%d", iListed));
    }
    // Entry 0 is "Current" from the layout; the years were added after it.
    years.SetCurSel(0);
    // Both leagues are sorted up front, so turning to the other one only needs new text.
    Shell_SortStandings(League_GetDivisionBound(SECOND_LEAGUE_BOUND), false, iYear);
    Shell_SortStandings(League_GetDivisionBound(0), false, iYear);
    // A negative day means the schedule's end is not known yet. It is looked up before the check
    // for the season's end.
    if (last_sched_day < 0) {
        Shell_FindLastScheduledDay();
        Shell_CheckSeasonEnd();
    }
    // A lone league shows itself, wherever its clubs are, and has no other to turn to.
    if (g_pGame->bCustomLeague && g_season.num_leagues == 1) {
        bSecondLeague = !Standings_LeagueHasClubs(false);
        EnableItems({IDC_LEAGUE}, false);
    }
    // The wild card view needs the usual number of divisions, or one league with a single
    // division. Custom leagues alone are tested.
    const bool bUsualLayout =
        g_season.num_divisions == DIVISIONS_PER_LEAGUE || (g_season.num_leagues == 1 && g_season.num_divisions == 1);
    if (g_pGame->bCustomLeague && !bUsualLayout) {
        EnableItems({IDC_VIEW}, false);
        if (bWildCard) {
            Ui_MessageBox("Wildcard Standings are not available with your current league setup.");
            bWildCard = false;
            EndDialog(IDCANCEL);
            // Leaves before any text is shown or a click handler is set, as the dialog is already
            // ending.
            return;
        }
    }
    // The buttons name what a click would bring, not what is on screen: with the second league
    // shown, the button offers the first.
    Button(IDC_LEAGUE).SetWindowText(bSecondLeague ? SHOW_FIRST : SHOW_SECOND);
    Button(IDC_VIEW).SetWindowText(bWildCard ? SHOW_REGULAR : SHOW_WILD_CARD);
    Label(IDC_LEAGUE_NAME).SetWindowText(LeagueName(bSecondLeague));
    SetRunning(simulating);
    ShowText();

    OnClick(IDC_LEAGUE, [this] { OnToggleLeague(); });
    OnClick(IDC_VIEW, [this] { OnToggleView(); });
    OnClick(IDC_GO, [this] { OnGo(); });
    OnClick(IDC_PRINT, [this] { Output(false); });
    OnClick(IDC_SAVE_AS_HTML, [this] { Output(true); });
    OnClick(IDC_ROSTER, [this] { Jump(SCREEN_TEAM_ROSTERS); });
    OnClick(IDC_LINEUP, [this] { Jump(SCREEN_SEASON_LINEUPS); });
    OnClick(IDC_ROTATION, [this] { Jump(SCREEN_ROTATION); });
}

void CStandings_Dialog::ShowText()
{
    CRichEditCtrl& view = TextView(IDC_TEXT);
    view.SetWindowText("");
    view.SetWordWrap(false);
    view.AppendText(Shell_FormatStandings(bSecondLeague ? 1 : 0, bWildCard, iYear), TEXT_FONT, COLOR_BLACK);
    view.ScrollToTop();
}

void CStandings_Dialog::OnToggleLeague()
{
    bSecondLeague = !bSecondLeague;
    Button(IDC_LEAGUE).SetWindowText(bSecondLeague ? SHOW_FIRST : SHOW_SECOND);
    Label(IDC_LEAGUE_NAME).SetWindowText(LeagueName(bSecondLeague));
    ShowText();
}

void CStandings_Dialog::OnToggleView()
{
    bWildCard = !bWildCard;
    Button(IDC_VIEW).SetWindowText(bWildCard ? SHOW_REGULAR : SHOW_WILD_CARD);
    ShowText();
}

void CStandings_Dialog::OnGo()
{
    CComboBox& years = Combo(IDC_YEAR);
    const std::string typed = years.GetWindowText().substr(0, 10);
    // The word "Current" follows the season's year; anything else goes through Standings_ReadYear.
    iYear = typed == "Current" ? g_season.iYear : Standings_ReadYear(typed);
    // Text that fell back to the current year is replaced by "Current", so the box doesn't claim a
    // year that isn't shown: "abc" or "1990" changes, but the current year typed as a number
    // stays.
    if (iYear == g_season.iYear && typed != Text_Format("%d", g_season.iYear)) {
        years.SetCurSel(0);
    }
    ShowText();
}

bool CStandings_Dialog::PreTranslateMessage(const MSG& msg)
{
    // Return shows the year typed into the box rather than closing the screen.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
        OnGo();
        return true;
    }
    return CShellDialog::PreTranslateMessage(msg);
}

// Formats the text again for both leagues instead of taking it from the view, which holds one
// league only.
void CStandings_Dialog::Output(bool bHtml)
{
    const char* pszTitle = bWildCard ? "Wild Card Standings" : "League Standings";
    const std::string text = Standings_FormatBothLeagues(bSecondLeague, bWildCard, iYear);
    if (bHtml) {
        Shell_ExportHtml(text, pszTitle, pszTitle);
        return;
    }
    CTextPrintJob job;
    job.title = pszTitle;
    job.footer = std::string("Printed by ") + PRODUCT_TITLE;
    job.Print(&text);
}

// The owner is copied before OnOK, since closing beside the calendar leads to this object's
// deletion. The jump is queued last, after both windows have been told to close.
void CStandings_Dialog::Jump(int iScreen)
{
    CDialog* pCalendar = pOwner;
    OnOK();
    // Beside the calendar, the jump leaves the calendar as its own jumps do.
    if (pCalendar) {
        pCalendar->OnOK();
    }
    Shell_QueueScreenJump(static_cast<PendingScreen>(iScreen), -1);
}

void CStandings_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    dc.DrawBitmap(Shell_LoadShellBitmap(TITLE_LEAGUE_STANDINGS.pszFile), 0, 0);
}
