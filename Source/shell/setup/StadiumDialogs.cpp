/*
 * Runs three modal ballpark screens: a fact sheet for one park, a chooser that ties season clubs
 * to home parks, and an editor for a park's animation slots. The chooser writes a picked park
 * straight into g_season, while the editor works on its own copy of the records and touches the
 * disk only on Save. List boxes hold list positions and the tables use league order, so indices
 * pass through the Shell_Translate functions between the two. The chooser can close itself to show
 * a park and be opened afresh afterwards, finding its club again through a global.
 */
#include "shell/setup/StadiumDialogs.h"

#include "app/GameEngine.h"
#include "app/Shell.h"
#include "app/ShellText.h"
#include "base/Bytes.h"
#include "base/File.h"
#include "base/Text.h"
#include "field/park/Stadium.h"
#include "field/park/StadiumTable.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Theme.h"
#include "shell/lineups/TeamOrder.h"

#include <algorithm>
#include <array>

// Outlives the dialog on purpose: OnView closes the chooser and later opens a new one, whose
// OnInitDialog reads this to come back to the same club.
int iHomeStadiumLastTeam = NO_TEAM;

namespace {

using enum CStadiumInfo_Dialog::ControlId;
using enum CHomeStadium_Dialog::ControlId;
using enum CStadiumAnimations_Dialog::ControlId;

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

constexpr int ANIM_ROW_TOP = 48, ANIM_ROW_PITCH = 32, ANIM_ASSETS_TOP = 216, ANIM_ASSET_PITCH = 28;
/// A frame's path from the data folder, as the park's files have them, fits its field whole.
constexpr int ANIM_ASSET_COLUMN = 320, ANIM_ASSET_LABEL_WIDTH = 64, ANIM_ASSET_EDIT_WIDTH = 244;

constexpr CRect AnimCaption(int iRow)
{
    return Box(20, ANIM_ROW_TOP + ANIM_ROW_PITCH * iRow, 70, 24);
}

// Columns are 92 apart, so a control that shares its row must be narrower than that; the radio
// buttons pass 88 and the arrows 40. The default width of 270 suits a control that has the row to
// itself.
constexpr CRect AnimChoice(int iRow, int iColumn = 0, int iWidth = 270)
{
    return Box(94 + 92 * iColumn, ANIM_ROW_TOP + ANIM_ROW_PITCH * iRow, iWidth, 24);
}

// Assets run down two columns of five. Asset 7 gives column 7 / 5 = 1 and row 7 % 5 = 2, so its
// label stands at x = 26 + 320 = 346 and y = 216 + 30 + 56 = 302. AssetEdit repeats the sum with
// the label's width added, giving x = 410; change both together.
constexpr CRect AssetLabel(int iAsset)
{
    return Box(26 + ANIM_ASSET_COLUMN * (iAsset / 5), ANIM_ASSETS_TOP + 30 + ANIM_ASSET_PITCH * (iAsset % 5),
               ANIM_ASSET_LABEL_WIDTH, 24);
}

constexpr CRect AssetEdit(int iAsset)
{
    return Box(26 + ANIM_ASSET_LABEL_WIDTH + ANIM_ASSET_COLUMN * (iAsset / 5),
               ANIM_ASSETS_TOP + 30 + ANIM_ASSET_PITCH * (iAsset % 5), ANIM_ASSET_EDIT_WIDTH, 24);
}

// Counts from the right edge of the dialog: 0 is the rightmost button, and each step moves left by
// one button and a gap of 8.
constexpr int AnimFooterButton(int iFromRight)
{
    return STADIUM_ANIMS_SIZE.cx - 16 - BUTTON_WIDTH - iFromRight * (BUTTON_WIDTH + 8);
}

constexpr const char* ASSET_CAPTIONS[SA_FRAME_COUNT] = {"Source",   "Frame #2", "Frame #3", "Frame #4", "Frame #5",
                                                        "Frame #6", "Frame #7", "Frame #8", "Frame #9", "Frame #10"};

constexpr auto ANIM_CONTROLS = [] {
    // The braces fill entries 0 to 14, entries 15 to 17 are assigned below, and from 18 on each
    // asset takes two, a label and its edit box. A control added to the list shifts those fixed
    // positions, and the 18 in the size and in the loop must move with them.
    std::array<ControlLayout, 18 + 2 * SA_FRAME_COUNT> controls{{
        {CONTROL_BUTTON, IDOK, Box(AnimFooterButton(0), 434, BUTTON_WIDTH, BUTTON_HEIGHT), "OK"},
        {CONTROL_BUTTON, IDCANCEL, Box(AnimFooterButton(1), 434, BUTTON_WIDTH, BUTTON_HEIGHT), "Cancel"},
        {CONTROL_BUTTON, IDC_SAVE, Box(20, 434, BUTTON_WIDTH, BUTTON_HEIGHT), "Save"},
        {CONTROL_HEADING, IDC_SLOT, AnimCaption(0), "ANIM #1"},
        {CONTROL_BUTTON, IDC_PREVIOUS, AnimChoice(0, 0, 40), "<", STYLE_DISABLED},
        {CONTROL_BUTTON, IDC_NEXT, AnimChoice(0, 1, 40), ">"},
        {CONTROL_LABEL, IDC_STATIC, AnimCaption(1), "NAME"},
        {CONTROL_EDIT, IDC_NAME, AnimChoice(1)},
        {CONTROL_LABEL, IDC_STATIC, AnimCaption(2), "TYPE"},
        {CONTROL_RADIO, IDC_AMBIENT, AnimChoice(2, 0, 88), "Ambient"},
        {CONTROL_RADIO, IDC_TRIGGERED, AnimChoice(2, 1, 88), "Triggered"},
        {CONTROL_LABEL, IDC_STATIC, AnimCaption(3), "LOOP"},
        {CONTROL_RADIO, IDC_CYCLE, AnimChoice(3, 0, 88), "Cycle", STYLE_NEW_GROUP},
        {CONTROL_RADIO, IDC_SNAKE, AnimChoice(3, 1, 88), "Snake"},
        {CONTROL_RADIO, IDC_ONCE, AnimChoice(3, 2, 88), "Once"},
    }};
    controls[15] = {CONTROL_LABEL, IDC_STATIC, AnimCaption(4), "SPEED"};
    controls[16] = {CONTROL_SPIN, IDC_SPEED, AnimChoice(4, 0, 88)};
    controls[17] = {CONTROL_PANEL, IDC_STATIC, Box(16, ANIM_ASSETS_TOP, STADIUM_ANIMS_SIZE.cx - 32, 176), "Assests"};
    for (int i = 0; i < SA_FRAME_COUNT; ++i) {
        // Label ids are consecutive, but the edit ids are not: they jump from 1565 to 1568, around
        // IDC_SLOT at 1566. That is why the edit boxes go through ASSET_IDS instead of a first id
        // plus i.
        controls[18 + 2 * i] = {CONTROL_LABEL, IDC_FIRST_ASSET_LABEL + i, AssetLabel(i), ASSET_CAPTIONS[i]};
        controls[19 + 2 * i] = {CONTROL_EDIT, CStadiumAnimations_Dialog::ASSET_IDS[i], AssetEdit(i)};
    }
    return controls;
}();

// iStadium is an index into STADIUM_TABLE, not a list position. The park's pszName doubles as the
// name of its bitmap, so each folder passed here needs a file of that name.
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
    // One separator goes in before the last three digits: 48262 has five characters, so the comma
    // lands at position 2 and gives 48,262. A number of three digits or fewer is left as it is. A
    // single comma serves up to 999,999.
    if (capacity.size() > 3)
        capacity.insert(capacity.size() - 3, ",");
    // The captions are padded with spaces so that their colons line up, which works only in a
    // fixed-width font; OnInitDialog asks for FONT_FIXED for that reason.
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
    // The logo call takes a list position while the picture below takes the league index, so only
    // this argument is translated.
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
    // The remembered club may come from a season with more teams than the current one, so it is
    // checked against num_teams before use. Failing that, the first club run by a person is shown,
    // and max turns a NO_TEAM answer into team 0.
    const bool bRemembered = iHomeStadiumLastTeam != NO_TEAM && iHomeStadiumLastTeam < g_season.num_teams;
    const int iTeam = bRemembered ? iHomeStadiumLastTeam : std::max(Season_GetFirstHumanTeam(), 0);
    Combo(IDC_TEAM).SetCurSel(Shell_TranslateTeamIndex(iTeam, TO_LIST_POSITION));
    // Called by hand to show the chosen club's park, and before the handlers are set below. It
    // also stores the club in iHomeStadiumLastTeam, so merely opening the screen updates that.
    OnSelChangeTeam();
    // Over the playoffs, or once the season is over, the parks stay as they are.
    const bool bCanMove = g_season.iSeasonTransition == SEASON_REGULAR;
    EnableItems({IDC_STADIUM}, bCanMove);
    if (bCanMove)
        season_changed = true;

    OnSelect(IDC_TEAM, [this] { OnSelChangeTeam(); });
    OnSelect(IDC_STADIUM, [this] { OnSelChangeStadium(); });
    OnClick(IDC_INFO, [this] { Shell_ShowStadiumInfo(GetStadium()); });
    OnClick(IDC_VIEW, [this] { OnView(); });
    OnClick(IDC_OK, [this] { OnOK(); });
}

int CHomeStadium_Dialog::GetTeam() const
{
    // A list with nothing selected reports a negative position; it is read as the first entry, so
    // the result can index g_season.aTeams.
    return Shell_TranslateTeamIndex(std::max(Combo(IDC_TEAM).GetCurSel(), 0), TO_LEAGUE_ORDER);
}

int CHomeStadium_Dialog::GetStadium() const
{
    return Shell_TranslateStadiumIndex(std::max(Combo(IDC_STADIUM).GetCurSel(), 0), TO_LEAGUE_ORDER);
}

void CHomeStadium_Dialog::OnSelChangeTeam()
{
    iHomeStadiumLastTeam = GetTeam();
    Combo(IDC_STADIUM)
        .SetCurSel(Shell_TranslateStadiumIndex(g_season.aTeams[GetTeam()].iHomeStadium, TO_LIST_POSITION));
    Invalidate();
}

void CHomeStadium_Dialog::OnSelChangeStadium()
{
    // The season record changes at the moment of choice, not on OK. There is no cancel button in
    // this layout, and reopening the dialog shows the new park.
    g_season.aTeams[GetTeam()].iHomeStadium = GetStadium();
    Invalidate();
}

void CHomeStadium_Dialog::OnView()
{
    // Read before EndDialog, while the list can still be asked for its selection. The function
    // passed to viewStadium_fromDialog builds a new chooser rather than reusing this one.
    const int iStadium = GetStadium();
    EndDialog(IDOK);
    g_pGame->aTeams[SIDE_HOME].iManagedBy = MANAGED_BY_HUMAN;
    g_pGame->aTeams[SIDE_VISITORS].iManagedBy = MANAGED_BY_COMPUTER;
    viewStadium_fromDialog(iStadium, [] { CHomeStadium_Dialog().DoModal(); });
}

void CHomeStadium_Dialog::OnOK()
{
    // OK does not save the choice of home park, which is already in the season; it makes the park
    // on show the current one and sets it up. g_iStadium has to be assigned before
    // Stadium_SetupForGame.
    g_iStadium = GetStadium();
    Stadium_SetupForGame(false);
    EndDialog(IDOK);
}

void CHomeStadium_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_DrawTeamLogo(GetTeam(), true, 322, 44, this);
    DrawParkPicture(this, "StadiumLogos", GetStadium(), 22, 155, 177, 82);
    DrawParkPicture(this, "StadiumLogos\\Schematics", GetStadium(), 201, 155, 177, 82);
}

CStadiumAnimations_Dialog::CStadiumAnimations_Dialog()
    : CShellDialog({STADIUM_ANIMS_SIZE, ANIM_CONTROLS}, "StadiumAnims.bmp"),
      records(SA_ReadAnimRecords(Stadium_GetFolderName(g_iStadium)))
{
    // Fixes the list at SA_EDITABLE_SLOTS whatever the park's data held: missing slots become
    // default records and further ones are dropped. ShowSlot and CollectSlot rely on this when
    // they index records with iSlot - 1.
    records.resize(SA_EDITABLE_SLOTS);
}

void CStadiumAnimations_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    Edit(IDC_NAME).LimitText(static_cast<int>(SA_LONGEST_VALUE));
    for (const int iAsset : ASSET_IDS)
        Edit(iAsset).LimitText(static_cast<int>(SA_LONGEST_VALUE));
    Slider(IDC_SPEED).SetRange(0, 99);
    ShowSlot();
    OnClick(IDC_PREVIOUS, [this] { OnPrevAnim(); });
    OnClick(IDC_NEXT, [this] { OnNextAnim(); });
    OnClick(IDC_SAVE, [this] { OnSave(); });
}

void CStadiumAnimations_Dialog::ShowSlot()
{
    const StadiumAnimRecord& record = records[iSlot - 1];
    Item(IDC_SLOT).SetWindowText(Text_Format("ANIM #%d", iSlot));
    Edit(IDC_NAME).SetWindowText(record.name);
    Button(IDC_AMBIENT).SetCheck(!record.bTriggered);
    Button(IDC_TRIGGERED).SetCheck(record.bTriggered);
    // Cycle stands for whatever is neither 1 nor 2, so one of the three buttons is checked even
    // for an unexpected value. CollectSlot then stores such a slot as 0.
    Button(IDC_CYCLE).SetCheck(record.iLoop != 1 && record.iLoop != 2);
    Button(IDC_SNAKE).SetCheck(record.iLoop == 1);
    Button(IDC_ONCE).SetCheck(record.iLoop == 2);
    Slider(IDC_SPEED).SetPos(record.iSpeed);
    for (int i = 0; i < SA_FRAME_COUNT; ++i)
        Edit(ASSET_IDS[i]).SetWindowText(record.assets[i]);
    EnableItems({IDC_PREVIOUS}, iSlot > 1);
    EnableItems({IDC_NEXT}, iSlot < SA_EDITABLE_SLOTS);
}

void CStadiumAnimations_Dialog::CollectSlot()
{
    StadiumAnimRecord& record = records[iSlot - 1];
    // The cut to SA_LONGEST_VALUE bounds the stored text independently of the limit set on the
    // edit box. Shorter text passes through substr whole.
    record.name = Edit(IDC_NAME).GetWindowText().substr(0, SA_LONGEST_VALUE);
    record.bTriggered = Button(IDC_TRIGGERED).GetCheck();
    record.iLoop = Button(IDC_SNAKE).GetCheck() ? 1 : Button(IDC_ONCE).GetCheck() ? 2 : 0;
    record.iSpeed = Slider(IDC_SPEED).GetPos();
    for (int i = 0; i < SA_FRAME_COUNT; ++i)
        record.assets[i] = Edit(ASSET_IDS[i]).GetWindowText().substr(0, SA_LONGEST_VALUE);
}

void CStadiumAnimations_Dialog::OnPrevAnim()
{
    if (iSlot <= 1)
        return;
    // The edits must be collected before iSlot moves, because CollectSlot writes to the slot iSlot
    // names. Going from slot 3 to 2 in the wrong order would put the text of 3 into 2.
    CollectSlot();
    --iSlot;
    ShowSlot();
}

void CStadiumAnimations_Dialog::OnNextAnim()
{
    if (iSlot >= SA_EDITABLE_SLOTS)
        return;
    CollectSlot();
    ++iSlot;
    ShowSlot();
}

void CStadiumAnimations_Dialog::OnSave()
{
    // Only the slot on show can hold edits not yet in records, since moving between slots collects
    // them. The script is then written from the whole list, and the game reloads its animations
    // only if the write succeeded; on failure the editor stays open with the edits kept.
    CollectSlot();
    if (!FILE_WriteAll(STADIUM_ANIMS_FILE, Bytes_FromText(SA_FormatAnimScript(records)))) {
        Ui_MessageBox("Couldn't write to 'SA_File.txt' file for this stadium.");
        return;
    }
    GameEngine_ReloadStadiumAnims();
}
