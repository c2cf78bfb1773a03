#include "shell/setup/StadiumDialogs.h"

#include "app/GameEngine.h"
#include "app/Shell.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"
#include "presentation/world/StadiumTable.h"
#include "shell/lineups/TeamOrder.h"

#include <algorithm>

namespace {

using enum CStadiumInfo_Dialog::ControlId;
using enum CHomeStadium_Dialog::ControlId;

constexpr ControlLayout INFO_CONTROLS[] = {
    {CONTROL_BUTTON, IDOK, Box(148, 366, BUTTON_WIDTH, BUTTON_HEIGHT), "OK"},
    {CONTROL_TEXT_VIEW, IDC_FACTS, Box(16, 46, 240, 160)},
};

constexpr ControlLayout HOME_CONTROLS[] = {
    {CONTROL_BUTTON, IDC_OK, Box(280, 262, BUTTON_WIDTH, BUTTON_HEIGHT), "OK"},
    {CONTROL_COMBO, IDC_TEAM, Box(22, 58, 280, 24)},
    {CONTROL_COMBO, IDC_STADIUM, Box(22, 114, 356, 24)},
    {CONTROL_BUTTON, IDC_INFO, Box(22, 262, 64, BUTTON_HEIGHT), "INFO"},
    {CONTROL_BUTTON, IDC_VIEW, Box(94, 262, 64, BUTTON_HEIGHT), "VIEW"},
};

int iRememberedTeam = NO_TEAM;

void DrawParkPicture(CWnd* pWindow, const char* pszFolder, int iStadium, int x, int y, int iWidth, int iHeight)
{
    const std::string path = Text_Format("%s%s\\%s.bmp", SHELL_ART_FOLDER, pszFolder, STADIUM_TABLE[iStadium].pszName);
    Shell_DrawBitmapFile(pWindow, path, x, y, iWidth, iHeight);
}

} // namespace

std::string Shell_FormatStadiumFacts(int iStadium)
{
    const StadiumInfo& park = STADIUM_TABLE[iStadium];
    std::string capacity = std::to_string(park.iCapacity);
    if (capacity.size() > 3)
        capacity.insert(capacity.size() - 3, ",");
    return Text_Format("%s\n\n     Surface:  %s\n       Domed:  %s\n    Capacity:  %s\n Right field:  %d feet\n"
                       "Center field:  %d feet\n  Left field:  %d feet",
                       Text_Upper(park.pszName).c_str(), park.bInfieldGrass ? "Grass" : "Artificial",
                       park.bRoofClosed ? "Yes" : "No", capacity.c_str(), park.shape.fence.iRight,
                       park.shape.fence.iCenter, park.shape.fence.iLeft);
}

CStadiumInfo_Dialog::CStadiumInfo_Dialog(int iPark)
    : CShellDialog({STADIUM_INFO_SIZE, INFO_CONTROLS}, "bg_stadiumInfo.bmp", ESCAPE_IGNORED), iStadium(iPark)
{
}

void CStadiumInfo_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    TextView(IDC_FACTS).AppendText(Shell_FormatStadiumFacts(iStadium), {.iHeight = 13, .face = FONT_FIXED},
                                   COLOR_BLACK);
}

void CStadiumInfo_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_DrawStadiumHomeLogo(Shell_TranslateStadiumIndex(iStadium, TO_LIST_POSITION), 270, 68, this);
    DrawParkPicture(this, "StadiumLogos\\Schematics", iStadium, 60, 222, 280, 130);
}

void Shell_ShowStadiumInfo(int iStadium)
{
    CStadiumInfo_Dialog(iStadium).DoModal();
}

CHomeStadium_Dialog::CHomeStadium_Dialog()
    : CShellDialog({HOME_STADIUM_SIZE, HOME_CONTROLS}, "bg_homeStadium.bmp", ESCAPE_IGNORED)
{
}

void CHomeStadium_Dialog::OnInitDialog()
{
    SetButtonKind(IDC_OK, BUTTON_OK);
    SetButtonKind(IDC_INFO, BUTTON_INFO);
    SetButtonKind(IDC_VIEW, BUTTON_VIEW);
    Shell_FillTeamCombo(&Combo(IDC_TEAM));
    Shell_AddExtraStadiums(&Combo(IDC_STADIUM));
    const bool bRemembered = iRememberedTeam != NO_TEAM && iRememberedTeam < g_season.num_teams;
    const int iTeam = bRemembered ? iRememberedTeam : std::max(Season_GetFirstHumanTeam(), 0);
    Combo(IDC_TEAM).SetCurSel(Shell_TranslateTeamIndex(iTeam, TO_LIST_POSITION));
    OnSelChangeTeam();
    EnableItems({IDC_STADIUM}, g_season.iSeasonTransition == SEASON_REGULAR);

    OnSelect(IDC_TEAM, [this] { OnSelChangeTeam(); });
    OnSelect(IDC_STADIUM, [this] { OnSelChangeStadium(); });
    OnClick(IDC_INFO, [this] { Shell_ShowStadiumInfo(GetStadium()); });
    OnClick(IDC_VIEW, [this] { OnView(); });
    OnClick(IDC_OK, [this] { OnOK(); });
}

int CHomeStadium_Dialog::GetTeam() const
{
    return Shell_TranslateTeamIndex(std::max(Combo(IDC_TEAM).GetCurSel(), 0), TO_LEAGUE_ORDER);
}

int CHomeStadium_Dialog::GetStadium() const
{
    return Shell_TranslateStadiumIndex(std::max(Combo(IDC_STADIUM).GetCurSel(), 0), TO_LEAGUE_ORDER);
}

void CHomeStadium_Dialog::OnSelChangeTeam()
{
    iRememberedTeam = GetTeam();
    Combo(IDC_STADIUM)
        .SetCurSel(Shell_TranslateStadiumIndex(g_season.aTeams[GetTeam()].iHomeStadium, TO_LIST_POSITION));
    Invalidate();
}

void CHomeStadium_Dialog::OnSelChangeStadium()
{
    g_season.aTeams[GetTeam()].iHomeStadium = GetStadium();
    season_changed = true;
    Invalidate();
}

void CHomeStadium_Dialog::OnView()
{
    const int iStadium = GetStadium();
    EndDialog(IDOK);
    g_pGame->aTeams[SIDE_HOME].iManagedBy = MANAGED_BY_HUMAN;
    g_pGame->aTeams[SIDE_VISITORS].iManagedBy = MANAGED_BY_COMPUTER;
    viewStadium_fromDialog(iStadium, [] { CHomeStadium_Dialog().DoModal(); });
}

void CHomeStadium_Dialog::OnOK()
{
    g_iStadium = GetStadium();
    EndDialog(IDOK);
}

void CHomeStadium_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_DrawTeamLogo(GetTeam(), true, 322, 44, this);
    DrawParkPicture(this, "StadiumLogos", GetStadium(), 22, 155, 177, 82);
    DrawParkPicture(this, "StadiumLogos\\Schematics", GetStadium(), 201, 155, 177, 82);
}
