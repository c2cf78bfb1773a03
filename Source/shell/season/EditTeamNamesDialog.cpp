/*
 * Lets the user edit a club's name, nickname and abbreviation, working directly on `g_season`.
 * OnInitDialog fills the fields from the club's slot, and leaving the name or nickname field
 * refreshes the read-only full name. OnOK first checks the name against the other clubs, then
 * stores the fields, marks the season changed and closes. Until that check passes the club's
 * record stays as it was.
 */
#include "shell/season/EditTeamNamesDialog.h"

#include "base/Text.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Ui.h"

namespace {

using enum CEditTeamNames_Dialog::ControlId;

// Leaves room for two names of 15 characters and the space between them, 31 in all.
constexpr int FULL_NAME_CHARACTERS = 32;

constexpr CRect Caption(int iRow)
{
    return Box(24, 52 + 40 * iRow, 110, 24);
}

// Uses the same row step as Caption so that a label and its field line up: row 2 lies at 52 + 80 =
// 132 in both.
constexpr CRect Field(int iRow, int iWidth = 210)
{
    return Box(140, 52 + 40 * iRow, iWidth, 24);
}

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_LABEL, IDC_STATIC, Caption(0), "Name"},
    {CONTROL_EDIT, IDC_NAME, Field(0)},
    {CONTROL_LABEL, IDC_STATIC, Caption(1), "Nickname"},
    {CONTROL_EDIT, IDC_NICKNAME, Field(1)},
    {CONTROL_LABEL, IDC_STATIC, Caption(2), "Abbreviation"},
    {CONTROL_EDIT, IDC_ABBREVIATION, Field(2, 70)},
    {CONTROL_LABEL, IDC_STATIC, Caption(3), "Full name"},
    {CONTROL_EDIT, IDC_FULL_NAME, Field(3), "", STYLE_DISABLED | STYLE_READ_ONLY},
    {CONTROL_BUTTON, IDOK, Box(EDIT_TEAM_NAMES_SIZE.cx - 24 - BUTTON_WIDTH, 212, BUTTON_WIDTH, BUTTON_HEIGHT), "OK"},
    {CONTROL_BUTTON, IDCANCEL, Box(24, 212, BUTTON_WIDTH, BUTTON_HEIGHT), "Cancel"},
};

} // namespace

bool EditTeamNames_IsNameTaken(const SeasonRecord& season, int iTeam, std::string_view name)
{
    // While a custom league is put together a club dragged out leaves its slot empty, so every used slot counts.
    for (int iOther = 0; iOther < NUM_CLUBS; iOther++) {
        const TeamRecord& other = season.aTeams[iOther];
        // The club's own slot is passed over, so OK still works when its name was left unchanged.
        if (iOther != iTeam && other.iKey != NO_TEAM && Text_View(other.names.achName) == name)
            return true;
    }
    return false;
}

void EditTeamNames_Store(TeamRecord* pTeam, std::string_view name, std::string_view nickname,
                         std::string_view abbreviation)
{
    TeamNames& names = pTeam->names;
    Text_Copy(names.achName, name);
    Text_Copy(names.achNickname, nickname);
    // Built from the two parts rather than read from the dialog, so "Denver" and "Miners" give
    // "Denver Miners" whatever the full name field shows at that moment.
    Text_Copy(names.achFullName, std::string(name) + ' ' + std::string(nickname));
    Text_Copy(names.achAbbreviation, abbreviation.substr(0, TEAM_ABBREVIATION_CHARACTERS));
}

CEditTeamNames_Dialog::CEditTeamNames_Dialog(int iTeamIndex)
    : CShellDialog({EDIT_TEAM_NAMES_SIZE, CONTROLS}, "bg_edit_teamNames.bmp"), iTeam(iTeamIndex)
{
}

void CEditTeamNames_Dialog::OnInitDialog()
{
    // The index is checked before it is used on the array, and returning here leaves the fields
    // unfilled and the commands unmapped.
    if (iTeam < 0 || iTeam >= MAX_TEAMS) {
        Ui_MessageBox("No team was selected.");
        EndDialog(IDCANCEL);
        return;
    }
    const TeamNames& names = g_season.aTeams[iTeam].names;
    Edit(IDC_NAME).LimitText(TEAM_NAME_CHARACTERS);
    Edit(IDC_NICKNAME).LimitText(TEAM_NAME_CHARACTERS);
    Edit(IDC_ABBREVIATION).LimitText(TEAM_ABBREVIATION_CHARACTERS);
    Edit(IDC_FULL_NAME).LimitText(FULL_NAME_CHARACTERS);
    Edit(IDC_NAME).SetWindowText(Text_View(names.achName));
    Edit(IDC_NICKNAME).SetWindowText(Text_View(names.achNickname));
    Edit(IDC_FULL_NAME).SetWindowText(Text_View(names.achFullName));
    Edit(IDC_ABBREVIATION).SetWindowText(Text_View(names.achAbbreviation));
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    MapCommand(IDC_NAME, EN_KILLFOCUS, [this] { UpdateFullName(); });
    MapCommand(IDC_NICKNAME, EN_KILLFOCUS, [this] { UpdateFullName(); });
}

void CEditTeamNames_Dialog::UpdateFullName()
{
    Edit(IDC_FULL_NAME).SetWindowText(Edit(IDC_NAME).GetWindowText() + ' ' + Edit(IDC_NICKNAME).GetWindowText());
}

void CEditTeamNames_Dialog::OnOK()
{
    const std::string name = Edit(IDC_NAME).GetWindowText();
    // A taken name leaves the dialog open with the typed text, and nothing has been stored yet.
    if (EditTeamNames_IsNameTaken(g_season, iTeam, name)) {
        Ui_MessageBox(Text_Format("There's already a team named '%s'.  Please type another.", name.c_str()));
        return;
    }
    EditTeamNames_Store(&g_season.aTeams[iTeam], name, Edit(IDC_NICKNAME).GetWindowText(),
                        Edit(IDC_ABBREVIATION).GetWindowText());
    season_changed = true;
    EndDialog(IDOK);
}
