/*
 * Shows one text on a full-screen dialog, to be read, printed or exported. OnInitDialog loads it
 * once through LoadText, which also picks the title art, and the buttons then work on that stored
 * string, so paper and HTML get what the screen shows. The Box Score and Game Summary buttons look
 * for a heading in the text, scroll to it and change the title. Which kind of text it is follows
 * from bShowGame and the mode of g_pGame, asked anew each time, so the current game must stay in
 * place while the dialog is open.
 */
#include "shell/season/BoxScoreDialog.h"

#include "app/App.h"
#include "app/Exports.h"
#include "app/GameEngine.h"
#include "app/Shell.h"
#include "app/ShellFiles.h"
#include "base/Text.h"
#include "game/GameFlow.h"
#include "league/GameRecord.h"
#include "platform/ui/Theme.h"
#include "shell/controls/PrintEngine.h"
#include "shell/lineups/LineupModel.h"
#include "shell/season/BoxScore.h"
#include "shell/season/BoxScoreViewer.h"
#include "shell/season/PostGameHilitesDialog.h"
#include "shell/season/PracticeSummary.h"
#include "shell/setup/GameOptionsDialog.h"

namespace {

using enum CBoxScore_Dialog::ControlId;

// The tables are lined up with spaces, so their columns hold only in a fixed-pitch font.
constexpr CFont TEXT_FONT = {.iHeight = 12, .face = FONT_FIXED};

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
    {CONTROL_BUTTON, IDC_PRINT, FooterButton(0), "Print"},
    {CONTROL_BUTTON, IDC_SAVE_AS_HTML, FooterButton(1), "Save as HTML"},
    {CONTROL_BUTTON, IDC_BOX_SCORE, FooterButton(2), "Box Score"},
    {CONTROL_BUTTON, IDC_GAME_SUMMARY, FooterButton(3), "Game Summary"},
    {CONTROL_BUTTON, IDC_HIGHLIGHTS, FooterButton(-2), "Highlights"},
    {CONTROL_TEXT_VIEW, IDC_TEXT, Box(122, 68, 666, 480)},
};

} // namespace

CBoxScore_Dialog::CBoxScore_Dialog(bool bGame, bool bSeasonScreens)
    : CShellDialog({FULL_SCREEN, CONTROLS}, "BoxScore.bmp", ESCAPE_IGNORED), bShowGame(bGame),
      bFromSeasonScreens(bSeasonScreens)
{
}

void CBoxScore_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_PRINT, BUTTON_PRINT);
    SetButtonKind(IDC_SAVE_AS_HTML, BUTTON_SAVE_AS_HTML);
    SetButtonKind(IDC_BOX_SCORE, BUTTON_BOX_SCORE);
    SetButtonKind(IDC_GAME_SUMMARY, BUTTON_GAME_SUMMARY);
    SetButtonKind(IDC_HIGHLIGHTS, BUTTON_HIGHLIGHTS);
    ShowItems({IDC_HIGHLIGHTS}, OffersHighlights());
    ShowItems({IDC_BOX_SCORE, IDC_GAME_SUMMARY}, ShowsBoxScore());

    // Also sets the title for practices and the Game Information; a box score keeps the member's
    // initial TITLE_BOX_SCORE.
    text = LoadText();
    TextView(IDC_TEXT).SetWordWrap(false);
    TextView(IDC_TEXT).AppendText(text, TEXT_FONT, COLOR_BLACK);
    TextView(IDC_TEXT).ScrollToTop();
    // A playoff text opens at its game's box score instead of at the top.
    if (ShowsBoxScore() && g_pGame->bPlayoffGame)
        ScrollToBoxScore();

    OnClick(IDC_PRINT, [this] { OnPrint(); });
    OnClick(IDC_SAVE_AS_HTML,
            [this] { Shell_ExportHtml(text, ShowsBoxScore() ? "Box Score" : "Game Information", GetPageTitle()); });
    OnClick(IDC_BOX_SCORE, [this] {
        if (!ScrollToBoxScore())
            Ui_MessageBox("No Boxscore could be found.");
    });
    OnClick(IDC_GAME_SUMMARY, [this] {
        if (!ScrollToText("GAME SUMMARY", TITLE_GAME_SUMMARY))
            Ui_MessageBox("No Game Summary could be found.");
    });
    OnClick(IDC_HIGHLIGHTS, [this] { OnHighlights(); });
    // The click needs the handler registered just above, so this stays last.
    if (OffersHighlights() && CPostGameHilites_Dialog::IsSelecting())
        Item(IDC_HIGHLIGHTS).NotifyParent(BN_CLICKED);
}

bool CBoxScore_Dialog::OffersHighlights() const
{
    return ShowsBoxScore() && !g_pGame->bNetwork && g_pGame->bInProgress && g_flow.bFinished && Game_IsOver();
}

void CBoxScore_Dialog::OnHighlights()
{
    // Any other way out of the highlights dialog leaves the box score open.
    if (CPostGameHilites_Dialog().DoModal() != CPostGameHilites_Dialog::IDC_SHOW_HIGHLIGHTS)
        return;
    // Ends the dialog without OnOK, so the clubs of an All-Star game are not put back to the
    // defaults before the highlights play.
    EndDialog(IDOK);
    GameEngine_PlayHighlights();
}

bool CBoxScore_Dialog::ShowsBoxScore() const
{
    return bShowGame && g_pGame->iMode == GAME_MODE_NORMAL;
}

std::string CBoxScore_Dialog::LoadText()
{
    if (!bShowGame) {
        title = TITLE_GAME_INFORMATION;
        return Shell_ReadTextFile(GAME_INFORMATION_FILE);
    }
    switch (g_pGame->iMode) {
    case GAME_MODE_BATTING_PRACTICE: title = TITLE_BATTING_SUMMARY; return Practice_FormatBattingSummary();
    case GAME_MODE_PITCHING_PRACTICE: title = TITLE_PITCHING_SUMMARY; return Practice_FormatPitchingSummary();
    default: return BoxScore_LoadText(bFromSeasonScreens);
    }
}

bool CBoxScore_Dialog::ScrollToText(std::string_view heading, const TitleArt& art)
{
    const int iLine = BoxScore_FindSection(text, heading, g_pGame->bPlayoffGame);
    // A heading that is not found leaves both the scroll position and the title as they were, and
    // the caller decides whether to tell the user.
    if (iLine < 0)
        return false;
    TextView(IDC_TEXT).ScrollToLine(iLine);
    title = art;
    Invalidate();
    return true;
}

bool CBoxScore_Dialog::ScrollToBoxScore()
{
    if (g_pGame->bPlayoffGame || g_pGame->bSeasonGame)
        return ScrollToText(g_pGame->bPlayoffGame ? "* Playoffs" : "Date of game:", TITLE_BOX_SCORE);
    // These are the words with which BoxScore_WriteLineScore begins its heading. The blank after
    // FINAL fits both "FINAL" padded to its column and "FINAL IN 11".
    return ScrollToText("IN PROGRESS", TITLE_BOX_SCORE) || ScrollToText("FINAL ", TITLE_BOX_SCORE);
}

std::string CBoxScore_Dialog::GetPageTitle() const
{
    if (!ShowsBoxScore())
        return "Game Information";
    return Text_Format("Box Score for %s at %s", BoxScore_TeamName(*g_pGame, SIDE_VISITORS).c_str(),
                       BoxScore_TeamName(*g_pGame, SIDE_HOME).c_str());
}

void CBoxScore_Dialog::OnPrint()
{
    CTextPrintJob job;
    job.title = GetPageTitle();
    job.footer = std::string("Printed by ") + PRODUCT_TITLE;
    job.Print(&text);
}

/// Keys that are still being pressed as the game ends must not close its box score.
bool CBoxScore_Dialog::PreTranslateMessage(const MSG& msg)
{
    // Ordinary keys arrive as WM_KEYDOWN and so get past the base class's key handling; Alt+F4
    // arrives as WM_SYSKEYDOWN and still closes the dialog.
    if (msg.message != WM_SYSKEYDOWN)
        return false;
    if (msg.wParam == VK_F4)
        OnOK();
    return CShellDialog::PreTranslateMessage(msg);
}

void CBoxScore_Dialog::OnOK()
{
    // Leaving an All-Star game of the season gives both sides their default clubs again, but not
    // while it is still being played, when the game goes on with its own.
    if (bShowGame && g_pGame->bSeasonGame && g_pGame->bAllStarGame && (!g_pGame->bInProgress || Game_IsOver()))
        for (const int iSide : {SIDE_HOME, SIDE_VISITORS})
            g_pGame->aTeams[iSide].iTeam = DEFAULT_TEAMS[iSide];
    EndDialog(IDOK);
}

void CBoxScore_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    dc.DrawBitmap(Shell_LoadShellBitmap(title.pszFile), 0, 0);
    if (bShowGame)
        Shell_PaintSeasonDate(dc);
    // Without a game, or with a custom league, there is no club to choose a picture by, so NO_TEAM
    // is passed.
    Shell_DrawBullpenPicture(bShowGame && !g_pGame->bCustomLeague ? g_pGame->aTeams[SIDE_HOME].iTeam : NO_TEAM, this);
}

void Shell_ShowGameBoxScore()
{
    // A game under way changes between one look and the next, so its box score is written afresh
    // first; a finished one is not written again here.
    if (g_pGame->iMode == GAME_MODE_NORMAL && g_pGame->bInProgress && !Game_IsOver())
        BoxScore_Write(0, g_pGame, true);
    CBoxScore_Dialog(true).DoModal();
}
