/*
 * Puts the two sides of the game in g_pGame next to each other and closes by itself when a
 * countdown runs out. OnInitDialog fills the labels and starts a one-second timer, and OnTimer
 * lowers nSecondsLeft until it calls OnOK, the same way out as the OK button. Texts are set once
 * in labels, while logos and photos are drawn anew in OnPaint. Both g_pGame and g_season must be
 * filled before the screen opens.
 */
#include "shell/setup/PreGameMatchupDialog.h"

#include "base/Text.h"
#include "game/Sides.h"
#include "league/SeasonRecord.h"
#include "shell/setup/MatchupCard.h"

namespace {

using enum CPreGameMatchup_Dialog::ControlId;

constexpr int COUNTDOWN_TIMER = 1;
constexpr COLORREF COUNTDOWN_RED = RGB(255, 0, 0), PALE_YELLOW = RGB(255, 255, 160);

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
    {CONTROL_HEADING, IDC_COUNTDOWN, Box(230, 567, 340, 24), "< Game will start soon... >", STYLE_CENTER},
    {CONTROL_HEADING, IDC_HOME_TEAM, Box(136, 140, 180, 24), "< Home Team >", STYLE_CENTER},
    {CONTROL_HEADING, IDC_AWAY_TEAM, Box(484, 140, 180, 24), "< Away Team >", STYLE_CENTER},
    {CONTROL_LABEL, IDC_HOME_PITCHER, Box(136, 230, 180, 24), "< Home Pitcher >", STYLE_CENTER},
    {CONTROL_LABEL, IDC_AWAY_PITCHER, Box(484, 230, 180, 24), "< Away Pitcher >", STYLE_CENTER},
    {CONTROL_LABEL, IDC_HOME_TEXT, Box(16, 276, 378, 274), "", STYLE_WRAP},
    {CONTROL_LABEL, IDC_AWAY_TEXT, Box(406, 276, 378, 274), "", STYLE_WRAP},
};

// Indexed by side, so the home row has to stay at SIDE_HOME and the visitors' row at
// SIDE_VISITORS.
constexpr struct {
    int iTeam, iPitcher, iText, xLogo, xLeague, xPhoto;
} COLUMNS[] = {{IDC_HOME_TEAM, IDC_HOME_PITCHER, IDC_HOME_TEXT, 198, 16, 322},
               {IDC_AWAY_TEAM, IDC_AWAY_PITCHER, IDC_AWAY_TEXT, 546, 670, 414}};

} // namespace

CPreGameMatchup_Dialog::CPreGameMatchup_Dialog()
    : CShellDialog({FULL_SCREEN, CONTROLS}, "PreGameMatchup.bmp", ESCAPE_IGNORED)
{
}

void CPreGameMatchup_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    Label(IDC_COUNTDOWN).SetTextColor(COUNTDOWN_RED);
    UpdateCountdown();
    SetTimer(COUNTDOWN_TIMER, 1000);
    FillMatchupTexts();
}

void CPreGameMatchup_Dialog::FillMatchupTexts()
{
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        const TeamBlock& team = g_pGame->aTeams[iSide];
        const auto& ids = COLUMNS[iSide];
        Label(ids.iTeam).SetWindowText(Season_SideName(g_season, *g_pGame, iSide));
        // The pitcher is dereferenced here, so both sides need one before the screen opens.
        Label(ids.iPitcher).SetWindowText(Game_GetFullName(*team.pPitcher));
        Label(ids.iText).SetTextColor(PALE_YELLOW);
        Label(ids.iText).SetWindowText(Matchup_DescribeSide(iSide));
    }
}

void CPreGameMatchup_Dialog::UpdateCountdown()
{
    Label(IDC_COUNTDOWN).SetWindowText(Text_Format("< Game will start in %d seconds... >", nSecondsLeft));
}

void CPreGameMatchup_Dialog::OnTimer(int /*iId*/)
{
    // Zero is still shown for a second: from 20, the twentieth tick shows 0 and the twenty-first
    // gives -1 and closes.
    if (--nSecondsLeft < 0)
        OnOK();
    else
        UpdateCountdown();
}

void CPreGameMatchup_Dialog::OnOK()
{
    // Stopped first, so that no later tick calls OnOK again on a closing screen.
    KillTimer(COUNTDOWN_TIMER);
    EndDialog(IDOK);
}

void CPreGameMatchup_Dialog::OnPaint(CDC& dc)
{
    // The base class paints first, or it would cover the pictures drawn below.
    CShellDialog::OnPaint(dc);
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        const TeamBlock& team = g_pGame->aTeams[iSide];
        const bool bNational = g_season.aTeams[team.iTeam].iLeague == LEAGUE_NATIONAL;
        Shell_DrawTeamLogo(team.iTeam, true, COLUMNS[iSide].xLogo, 72, this);
        dc.DrawBitmap(Shell_LoadShellBitmap(bNational ? "TeamLogos\\NL All Stars.BMP" : "TeamLogos\\AL All Stars.BMP"),
                      COLUMNS[iSide].xLeague, 140);
        Shell_DrawPlayerPhoto(this, team.pPitcher, COLUMNS[iSide].xPhoto, 174);
    }
}
