/*
 * Builds the popup that sums up one player in grades. The layout starts every grade as " --", and
 * on opening the dialog overwrites the labels that ScoutingReport_GetLabelTexts returns for the
 * player, so whatever does not apply keeps its dashes. The player is named either by id or by a
 * roster slot of the current season team, and is looked up again at each paint, where the photo,
 * club logo and league emblem are drawn.
 */
#include "shell/players/ScoutingReport.h"

#include "app/Shell.h"
#include "base/Text.h"
#include "league/PlayerIndex.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"
#include "shell/controls/PlayerList.h"
#include "shell/players/PlayerTexts.h"

namespace {

using enum CScoutingReport_Dialog::ControlId;

constexpr CSize POPUP_SIZE = {400, 416};
constexpr int GRADE_TOP = 190, ROW = 24, PITCHING_TOP = 294;
constexpr const char* NO_GRADE = " --";

// Column 0 starts at x 24 and any other at 206. Row 2 under GRADE_TOP lies at 190 + 2 * 24 = 238.
constexpr CRect Caption(int iColumn, int iTop, int iRow)
{
    return Box(iColumn == 0 ? 24 : 206, iTop + iRow * ROW, 118, 20);
}

// Each grade stands two pixels right of its caption: the left caption ends at 24 + 118 = 142 and
// the grade begins at 144.
constexpr CRect Grade(int iColumn, int iTop, int iRow)
{
    return Box(iColumn == 0 ? 144 : 326, iTop + iRow * ROW, 44, 20);
}

// A label that is filled in later needs an id of its own, while the captions, never written again,
// share IDC_STATIC.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_HEADING, IDC_NAME, Box(16, 44, 368, 26), "-", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(0, GRADE_TOP, 0), "Hitting"},
    {CONTROL_LABEL, IDC_HITTING, Grade(0, GRADE_TOP, 0), NO_GRADE},
    {CONTROL_LABEL, IDC_STATIC, Caption(0, GRADE_TOP, 1), "Power"},
    {CONTROL_LABEL, IDC_POWER, Grade(0, GRADE_TOP, 1), NO_GRADE},
    {CONTROL_LABEL, IDC_STATIC, Caption(0, GRADE_TOP, 2), "Eye"},
    {CONTROL_LABEL, IDC_EYE, Grade(0, GRADE_TOP, 2), NO_GRADE},
    {CONTROL_LABEL, IDC_STATIC, Caption(1, GRADE_TOP, 0), "Fielding"},
    {CONTROL_LABEL, IDC_FIELDING, Grade(1, GRADE_TOP, 0), NO_GRADE},
    {CONTROL_LABEL, IDC_STATIC, Caption(1, GRADE_TOP, 1), "Running"},
    {CONTROL_LABEL, IDC_RUNNING, Grade(1, GRADE_TOP, 1), NO_GRADE},
    {CONTROL_LABEL, IDC_STATIC, Caption(1, GRADE_TOP, 2), "Arm"},
    {CONTROL_LABEL, IDC_ARM, Grade(1, GRADE_TOP, 2), NO_GRADE},
    {CONTROL_HEADING, IDC_STATIC, Box(24, PITCHING_TOP - 28, 200, 24), "AS A PITCHER"},
    {CONTROL_LABEL, IDC_STATIC, Caption(0, PITCHING_TOP, 0), "Control"},
    {CONTROL_LABEL, IDC_CONTROL, Grade(0, PITCHING_TOP, 0), NO_GRADE},
    {CONTROL_LABEL, IDC_STATIC, Caption(0, PITCHING_TOP, 1), "Arm"},
    {CONTROL_LABEL, IDC_PITCHER_ARM, Grade(0, PITCHING_TOP, 1), NO_GRADE},
    {CONTROL_LABEL, IDC_STATIC, Caption(1, PITCHING_TOP, 0), "Endurance"},
    {CONTROL_LABEL, IDC_ENDURANCE, Grade(1, PITCHING_TOP, 0), NO_GRADE},
    {CONTROL_LABEL, IDC_STATIC, Caption(1, PITCHING_TOP, 1), "Stuff"},
    {CONTROL_LABEL, IDC_STUFF, Grade(1, PITCHING_TOP, 1), NO_GRADE},
    {CONTROL_BUTTON, IDOK, Box((POPUP_SIZE.cx - BUTTON_WIDTH) / 2, 372, BUTTON_WIDTH, BUTTON_HEIGHT), "OK"},
};

// The arm grade has two labels, one in each half of the popup. Both tables read GRADE_ARM, but
// only one of them is used for a given player.
constexpr std::pair<int, PlayerGrade> PITCHER_GRADES[] = {{IDC_PITCHER_ARM, GRADE_ARM},
                                                          {IDC_CONTROL, GRADE_CONTROL},
                                                          {IDC_ENDURANCE, GRADE_ENDURANCE},
                                                          {IDC_STUFF, GRADE_STUFF}};
constexpr std::pair<int, PlayerGrade> FIELDER_GRADES[] = {
    {IDC_FIELDING, GRADE_FIELDING}, {IDC_RUNNING, GRADE_RUNNING}, {IDC_ARM, GRADE_ARM}};
constexpr std::pair<int, PlayerGrade> BATTING_GRADES[] = {
    {IDC_HITTING, GRADE_HITTING}, {IDC_POWER, GRADE_POWER}, {IDC_EYE, GRADE_EYE}};

} // namespace

// Nothing opens when the id finds no player.
void Shell_ShowScoutingReport(int id)
{
    if (const PlayerRecord* pPlayer = Shell_FindListedPlayer(id))
        CScoutingReport_Dialog(CScoutingReport_Dialog::BY_ID, pPlayer->id).DoModal();
}

// Each pair is a control id and its new text, so the result can be used without a dialog open.
std::vector<std::pair<int, std::string>> ScoutingReport_GetLabelTexts(const PlayerRecord& player)
{
    // A main position without a text of its own is shown as "Designated Hitter".
    const std::string_view position = Shell_GetPositionText(player.iMainPosition);
    std::vector<std::pair<int, std::string>> texts = {
        {IDC_NAME, Text_Format("%s, %s - %s", player.achLastName, player.achFirstName,
                               position.empty() ? "Designated Hitter" : std::string(position).c_str())}};
    std::int8_t aiGrades[NUM_GRADES];
    Player_ComputeGrades(&player, aiGrades);
    const auto add = [&](std::span<const std::pair<int, PlayerGrade>> grades) {
        for (const auto& [iId, grade] : grades)
            texts.emplace_back(iId, Text_Format(" %i", aiGrades[grade]));
    };
    add(BATTING_GRADES);
    // Batting grades are given for everyone, then either the pitching or the fielding set, never
    // both. A pitcher therefore gets three batting and four pitching grades, and his Fielding,
    // Running and upper Arm labels stay " --".
    if (Player_IsPitcher(&player))
        add(PITCHER_GRADES);
    else
        add(FIELDER_GRADES);
    return texts;
}

CScoutingReport_Dialog::CScoutingReport_Dialog(int iShownMode, int iShownIdOrSlot)
    : CShellDialog({POPUP_SIZE, CONTROLS, "Scouting Report"}, nullptr, ESCAPE_IGNORED), iMode(iShownMode),
      iIdOrSlot(iShownIdOrSlot)
{
}

// Any mode other than BY_ID means a slot. The result is null when there is no current team, the
// slot is out of range or the slot is empty, so callers must check it.
const PlayerRecord* CScoutingReport_Dialog::FindPlayer() const
{
    if (iMode == BY_ID)
        return Season_FindPlayer(&g_season, iIdOrSlot);
    const bool bSlotExists = pCurrentSeasonTeam && iIdOrSlot >= 0 && iIdOrSlot < MAX_ROSTER_SLOTS;
    return bSlotExists ? pCurrentSeasonTeam->apRoster[iIdOrSlot] : nullptr;
}

void CScoutingReport_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    if (const PlayerRecord* pPlayer = FindPlayer())
        for (const auto& [iId, text] : ScoutingReport_GetLabelTexts(*pPlayer))
            Label(iId).SetWindowText(text);
}

void CScoutingReport_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    const PlayerRecord* pPlayer = FindPlayer();
    Shell_DrawPlayerPhoto(this, pPlayer, 24, 84);
    // A free agent has no team, so painting ends here, without logo or emblem.
    const TeamRecord* pTeam = Shell_GetPlayerTeam(pPlayer);
    if (!pTeam)
        return;
    Shell_DrawTeamLogo(Shell_GetPlayerTeamIndex(pPlayer), true, 104, 100, this);
    // League 0 gets the National emblem, any other number the American one.
    dc.DrawBitmap(Shell_LoadShellBitmap(pTeam->iLeague ? "TeamLogos\\AL All Stars.BMP" : "TeamLogos\\NL All Stars.BMP"),
                  268, 76);
}
