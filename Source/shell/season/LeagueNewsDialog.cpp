/*
 * Shows one of the texts from LeagueNews in a scrolling view, with the title picture and choice
 * controls that suit it. ShowView is the centre: it sets title and text together, and the HTML
 * export and painting use these members, so they match what is on screen. Choosing a news type or
 * pressing GO leads back to it.
 */
#include "shell/season/LeagueNewsDialog.h"

#include "app/App.h"
#include "app/Exports.h"
#include "app/ShellArt.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "shell/controls/PrintEngine.h"
#include "shell/lineups/TeamOrder.h"

namespace {

using enum CLeagueNews_Dialog::ControlId;

// The texts align their columns with spaces, which works only in a fixed-width font.
constexpr CFont TEXT_FONT = {.iHeight = 12, .face = FONT_FIXED};
constexpr int CHOICE_TOP = 64, TEXT_TOP = 98;

// The news type and year boxes share one place and start hidden; ShowView reveals the one the view
// needs. The news types must keep the order of NewsSection, because the selected index is used as
// the section: "Signings" is 0 and "All" is 5.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_HEADING, IDC_CHOICE_LABEL, Box(420, CHOICE_TOP, 120, 24), "NEWS TYPE", STYLE_HIDDEN | STYLE_RIGHT},
    {CONTROL_COMBO, IDC_NEWS_TYPE, Box(548, CHOICE_TOP, 240, 24),
     "Signings|Cuts|Retirements|Performance|Career Milestones|All", STYLE_HIDDEN},
    {CONTROL_COMBO, IDC_YEAR, Box(548, CHOICE_TOP, 160, 24),
     "Current|2000|2001|2002|2003|2004|2005|2006|2007|2008|2009|2010", STYLE_HIDDEN | STYLE_EDITABLE},
    {CONTROL_BUTTON, IDC_GO, Box(724, CHOICE_TOP - 2, 64, BUTTON_HEIGHT), "GO", STYLE_HIDDEN},
    {CONTROL_TEXT_VIEW, IDC_TEXT, Box(122, TEXT_TOP, 666, 450)},
    {CONTROL_BUTTON, IDC_PRINT, FooterButton(0), "Print"},
    {CONTROL_BUTTON, IDC_SAVE_AS_HTML, FooterButton(1), "Save as HTML"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
};

// Any one of these is enough: a playoff or World Series game loaded, a season phase past the
// regular one, or a finished season.
bool IsRegularSeasonOver()
{
    return g_pGame->bPlayoffGame || g_pGame->bWorldSeries || g_season.iSeasonTransition != SEASON_REGULAR ||
           g_season.bFinished;
}

} // namespace

CLeagueNews_Dialog::CLeagueNews_Dialog(NewsView newsView)
    : CShellDialog({FULL_SCREEN, CONTROLS}, "PostGameHilites.bmp"), view(newsView), iYear(g_season.iYear)
{
}

void CLeagueNews_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_PRINT, BUTTON_PRINT);
    SetButtonKind(IDC_SAVE_AS_HTML, BUTTON_SAVE_AS_HTML);
    SetButtonKind(IDC_GO, BUTTON_GO);
    // The selections must be made before ShowView runs below, which reads this one for the general
    // news.
    Combo(IDC_NEWS_TYPE).SetCurSel(NEWS_SECTION_ALL);
    Combo(IDC_YEAR).SetCurSel(0);
    // Wrapping would break the padded rows of the awards.
    TextView(IDC_TEXT).SetWordWrap(false);
    OnSelect(IDC_NEWS_TYPE, [this] { ShowView(); });
    OnClick(IDC_GO, [this] { OnGo(); });
    OnClick(IDC_SAVE_AS_HTML, [this] { Shell_ExportHtml(text, title.pszTitle, title.pszTitle); });
    ShowView();
}

void CLeagueNews_Dialog::ShowView()
{
    const CWaitCursor waiting;
    const bool bYears = view == NEWS_VIEW_AWARDS || view == NEWS_VIEW_ALL_STARS;
    ShowItems({IDC_NEWS_TYPE}, view == NEWS_VIEW_GENERAL);
    ShowItems({IDC_YEAR, IDC_GO}, bYears);
    ShowItems({IDC_CHOICE_LABEL}, bYears || view == NEWS_VIEW_GENERAL);
    Label(IDC_CHOICE_LABEL).SetWindowText(bYears ? "YEAR" : "NEWS TYPE");
    switch (view) {
    case NEWS_VIEW_INJURIES:
        title = TITLE_NEWS_INJURIES;
        text = News_BuildList(g_season, view);
        break;
    case NEWS_VIEW_SUSPENSIONS:
        title = TITLE_NEWS_SUSPENSIONS;
        text = News_BuildList(g_season, view);
        break;
    case NEWS_VIEW_GENERAL:
        title = TITLE_NEWS_GENERAL;
        text = News_BuildGeneral(g_season, Combo(IDC_NEWS_TYPE).GetCurSel());
        break;
    case NEWS_VIEW_PENDING_TRADES:
        title = TITLE_NEWS_PENDING_TRADES;
        text = News_BuildPendingTrades(g_season);
        break;
    case NEWS_VIEW_HALL_OF_FAME:
        title = TITLE_HALL_OF_FAME;
        text = News_BuildHallOfFame();
        break;
    case NEWS_VIEW_AWARDS:
        title = TITLE_SEASON_AWARDS;
        text = News_BuildSeasonAwards(g_season, iYear, IsRegularSeasonOver());
        break;
    case NEWS_VIEW_ALL_STARS:
        title = TITLE_ALL_STAR_TEAMS;
        text = News_BuildAllStarTeams(g_season, iYear);
        break;
    // Trades, and any view without a case of its own.
    default:
        title = TITLE_NEWS_TRADES;
        text = News_BuildList(g_season, NEWS_VIEW_TRADES);
        break;
    }
    CRichEditCtrl& box = TextView(IDC_TEXT);
    // Emptied first, because AppendText adds to what is there.
    box.SetWindowText("");
    box.AppendText(text, TEXT_FONT, COLOR_BLACK);
    box.ScrollToTop();
    // The title picture is drawn in OnPaint, so a new title needs a repaint.
    Invalidate();
}

// Passes 0 as the fallback year, which no accepted year can equal, to learn whether the entry was
// usable. If not, the box goes back to its first item, "Current".
void CLeagueNews_Dialog::OnGo()
{
    CComboBox& years = Combo(IDC_YEAR);
    // Anything but a year from 2000 on stands for the current one.
    iYear = News_ParseYear(years.GetWindowText(), 0);
    if (iYear == 0) {
        years.SetCurSel(0);
        iYear = g_season.iYear;
    }
    ShowView();
}

void CLeagueNews_Dialog::OnPrint()
{
    CTextPrintJob job;
    job.title = title.pszTitle;
    job.footer = std::string("Printed by ") + PRODUCT_TITLE;
    job.Print(&text);
}

void CLeagueNews_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    // Drawn after the base class has painted, so that the title lies over the background.
    dc.DrawBitmap(Shell_LoadShellBitmap(title.pszFile), 0, 0);
    Shell_PaintSeasonDate(dc);
    const int iClub = Season_GetFirstHumanTeam();
    // -1 stands for no club when no team is run by a person.
    Shell_DrawBullpenPicture(iClub == NO_TEAM ? -1 : Shell_TeamOrderFromName(iClub, g_pGame->bCustomLeague), this);
}

// Runs the dialog modally, so the call returns once the screen is closed.
void Shell_OpenLeagueNews(NewsView view)
{
    CLeagueNews_Dialog(view).DoModal();
}
