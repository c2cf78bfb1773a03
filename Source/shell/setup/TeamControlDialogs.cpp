/*
 * Lets people choose which clubs of a season they run, through one picker built around a fixed
 * standard league and another that arranges itself to the season's own clubs. Both take their
 * starting checks from g_season and write nothing about control until OK, when each club goes
 * through Shell_SetTeamControl. That function treats giving up a club in mid-season as a special
 * case which can be refused. Once the clubs have changed hands the dialog ends, and the mode
 * decides whether a draft, the season menu or just a repaint follows. Shell_OpenTeamControl picks
 * the dialog.
 */
#include "shell/setup/TeamControlDialogs.h"

#include "app/App.h"
#include "app/Shell.h"
#include "base/Random.h"
#include "base/Text.h"
#include "field/park/StadiumTable.h"
#include "league/Clubs.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/Roster.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "shell/season/SeasonDriver.h"

#include <algorithm>

namespace {

constexpr float GIVE_UP_REORGANISATION_SCALE = 20.0f;
constexpr int DEFAULT_SEASON_STADIUM = STADIUM_VETERANS; ///< Without a person's club.
// The four columns start at 126, 294, 462 and 630. Two of them span 168 + 160 = 328, which is the
// width of the league headings in CustomLayout, so the headings must change with these numbers.
constexpr int FIRST_BOX_COLUMN_X = 126, BOX_COLUMN_PITCH = 168, BOX_WIDTH = 160, BOX_HEIGHT = 24;
// Two columns of 15 rows make the 30 of BOXES_PER_LEAGUE; the last row starts at 120 + 28 * 14 =
// 512.
constexpr int BOX_TOP = 120, BOX_PITCH = 28, ROWS_PER_BOX_COLUMN = 15;

const char* InfoText(int iMode)
{
    switch (iMode) {
    case TEAMCONTROL_GENERAL_MANAGER: return "Teams under manual control are checked";
    case TEAMCONTROL_FANTASY_DRAFT: return "Pick teams for your fantasy draft";
    default: return "Select the teams you want to control";
    }
}

bool IsPastRegularSeason()
{
    // Both pickers lock their boxes on this: control can change only while the season is in its
    // regular part, is not finished and no playoff game is set up.
    return g_season.iSeasonTransition != SEASON_REGULAR || g_season.bFinished || g_pGame->bPlayoffGame;
}

/// The All-Star teams are nobody's to control.
bool IsUsed(int iTeam)
{
    // A key of NO_TEAM marks a record without a club, which lets callers walk the whole of
    // MAX_TEAMS and skip the empty places.
    const int iKey = g_season.aTeams[iTeam].iKey;
    return iKey != NO_TEAM && iKey != TEAM_NL_ALL_STARS && iKey != TEAM_AL_ALL_STARS;
}

/// Where a picker goes once the choice is made.
void GoOnAfterChoice(int iMode)
{
    // A fantasy draft passes both tests: the draft screen is opened first and the season menu is
    // set after it. A season start takes only the second step, and a change during a season leaves
    // the menu state alone.
    if (iMode == TEAMCONTROL_FANTASY_DRAFT)
        Shell_OpenDraftScreen();
    if (iMode != TEAMCONTROL_GENERAL_MANAGER)
        SetMenuState(MENUSTATE_SEASON);
    CGameApp::RepaintShell();
}

bool ConfirmReturnToMainMenu()
{
    return Ui_MessageBox("Are you sure you want to return to the Main Menu?", MB_YESNO) == IDYES;
}

/// Both pickers' bottom row, with their own ids.
std::vector<ControlLayout> FooterRow(int iMainMenu, int iSelectAll, int iClearAll, int iOk)
{
    return {{CONTROL_BUTTON, iMainMenu, FooterButton(0), "Main Menu"},
            {CONTROL_BUTTON, iSelectAll, FooterButton(1), "Select All"},
            {CONTROL_BUTTON, iClearAll, FooterButton(2), "Clear All"},
            {CONTROL_BUTTON, iOk, FooterButton(-1), "OK"}};
}

// The custom picker: two leagues of up to 30 clubs, each in two columns of check boxes.

/// A league's clubs share its two columns evenly, the first taking the odd one.
constexpr CRect CustomBox(int iLeague, int iRow, int nClubs = 2 * ROWS_PER_BOX_COLUMN)
{
    // With 13 clubs nRows is 7, so rows 0 to 6 fill the first column and rows 7 to 12 the second.
    // Row 8 of the second league lands in column 3, one step down, at x = 630 and y = 148. The
    // lower bound of 1 keeps the remainder below from dividing by zero for a league without clubs.
    const int nRows = std::clamp((nClubs + 1) / 2, 1, ROWS_PER_BOX_COLUMN);
    const int iColumn = 2 * iLeague + (iRow >= nRows);
    return Box(FIRST_BOX_COLUMN_X + BOX_COLUMN_PITCH * iColumn, BOX_TOP + BOX_PITCH * (iRow % nRows), BOX_WIDTH,
               BOX_HEIGHT);
}

DialogLayout CustomLayout()
{
    using enum CTeamSelCustom_Dialog::ControlId;
    // Built on the first call and kept for the run, so nothing that differs between seasons may go
    // in here. All 60 boxes are made at their full-league places without captions; OnInitDialog
    // hides, moves and names them for the season at hand.
    static const std::vector<ControlLayout> controls = [] {
        std::vector<ControlLayout> built = FooterRow(IDC_MAIN_MENU, IDC_SELECT_ALL, IDC_CLEAR_ALL, IDC_OK);
        built.insert(built.end(), {
                                      {CONTROL_HEADING, IDC_INFO, Box(126, 62, 660, 24), "", STYLE_CENTER},
                                      {CONTROL_HEADING, IDC_FIRST_LEAGUE, Box(126, 90, 328, 24), "", STYLE_CENTER},
                                      {CONTROL_HEADING, IDC_SECOND_LEAGUE, Box(462, 90, 328, 24), "", STYLE_CENTER},
                                  });
        for (int iLeague = 0; iLeague < 2; iLeague++)
            for (int iRow = 0; iRow < CTeamSelCustom_Dialog::BOXES_PER_LEAGUE; iRow++)
                built.push_back({CONTROL_CHECK, CTeamSelCustom_Dialog::BoxId(iLeague, iRow), CustomBox(iLeague, iRow)});
        return built;
    }();
    return {FULL_SCREEN, controls};
}

// The standard picker: the three divisions of each league side by side.

constexpr int DIVISION_COLUMN_X[] = {126, 348, 570};
// The division titles stand 28 above these. Five rows of the upper league end at 124 + 112 + 24 =
// 260, clear of the lower titles at 294.
constexpr int LEAGUE_TOP[] = {124, 322};
constexpr const char* DIVISION_TITLES[2][DIVISIONS_PER_LEAGUE] = {
    {"AMERICAN LEAGUE EAST", "AMERICAN LEAGUE CENTRAL", "AMERICAN LEAGUE WEST"},
    {"NATIONAL LEAGUE EAST", "NATIONAL LEAGUE CENTRAL", "NATIONAL LEAGUE WEST"}};

struct StandardBox {
    int iLeague, iDivision, iRow;
};

/// Teams 0 to 13 are the American League, in divisions of 5, 5 and 4; then the National League's 5, 6 and 5.
constexpr StandardBox StandardPlace(int iTeam)
{
    // Holds the first team of each division, with NUM_CLUBS as the end mark that stops the search,
    // so iTeam must be below it. Team 21 lies between 19 and 25, which is division 4: league 1,
    // division 1, row 21 - 19 = 2.
    constexpr int DIVISION_FIRSTS[] = {0, 5, 10, 14, 19, 25, NUM_CLUBS};
    int iDivision = 0;
    while (iTeam >= DIVISION_FIRSTS[iDivision + 1])
        iDivision++;
    return {iDivision / 3, iDivision % 3, iTeam - DIVISION_FIRSTS[iDivision]};
}

DialogLayout StandardLayout()
{
    using enum CTeamSelSeason_Dialog::ControlId;
    static const std::vector<ControlLayout> controls = [] {
        std::vector<ControlLayout> built = FooterRow(IDC_MAIN_MENU, IDC_SELECT_ALL, IDC_CLEAR_ALL, IDC_OK);
        built.push_back({CONTROL_LABEL, IDC_INFO, Box(126, 62, 660, 24), "", STYLE_CENTER});
        for (int iLeague = 0; iLeague < 2; iLeague++)
            for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; iDivision++)
                built.push_back({CONTROL_HEADING, IDC_STATIC,
                                 Box(DIVISION_COLUMN_X[iDivision], LEAGUE_TOP[iLeague] - 28, 214, 24),
                                 DIVISION_TITLES[iLeague][iDivision]});
        // Static because the controls are given c_str() pointers into these strings; the list has
        // to last as long as the layout and must not change after the loop below has used it.
        static const std::vector<std::string> captions = [] {
            std::vector<std::string> upper;
            for (const ClubInfo& club : std::span(CLUBS, NUM_CLUBS))
                upper.push_back(Text_Upper(club.pszFullName));
            return upper;
        }();
        for (int iTeam = 0; iTeam < NUM_CLUBS; iTeam++) {
            const StandardBox place = StandardPlace(iTeam);
            built.push_back(
                {CONTROL_CHECK, CTeamSelSeason_Dialog::BOXES[iTeam],
                 Box(DIVISION_COLUMN_X[place.iDivision], LEAGUE_TOP[place.iLeague] + 28 * place.iRow, 214, BOX_HEIGHT),
                 captions[iTeam].c_str()});
        }
        return built;
    }();
    return {FULL_SCREEN, controls};
}

} // namespace

void Shell_SetTeamControl(int iMode, int iTeam, bool bChecked)
{
    TeamRecord& team = g_season.aTeams[iTeam];
    // Giving up means all three at once: a season under way, a club now run by a person, and its
    // box cleared. A club the computer already runs therefore passes through the plain assignment
    // without being reorganised again.
    const bool bGivingUp = iMode == TEAMCONTROL_GENERAL_MANAGER && team.iManagedBy == MANAGED_BY_HUMAN && !bChecked;
    if (!bGivingUp) {
        team.iManagedBy = bChecked ? MANAGED_BY_HUMAN : MANAGED_BY_COMPUTER;
        return;
    }
    // A text that is not empty is the reason for refusal. The club then stays with its person, and
    // since nothing is reported back, a picker's OK carries on with the remaining clubs.
    if (const std::string problem = Shell_CheckOrganizationSize(iTeam); !problem.empty()) {
        Ui_MessageBox("Cannot give up control for this team:\n\n" + problem);
        return;
    }
    team.iManagedBy = MANAGED_BY_COMPUTER;
    Roster_AutoManage(&g_season, iTeam, GIVE_UP_REORGANISATION_SCALE, false);
}

TeamControlColumns Shell_GetTeamControlColumns()
{
    TeamControlColumns columns;
    for (int iTeam = 0; iTeam < MAX_TEAMS; iTeam++) {
        if (!IsUsed(iTeam))
            continue;
        // Whatever is not in LEAGUE_AMERICAN goes to the second column. A column stops at the
        // number of boxes a league has, so clubs past the thirtieth get no box and OK leaves their
        // control unchanged.
        std::vector<int>& column = columns.aTeams[g_season.aTeams[iTeam].iLeague == LEAGUE_AMERICAN ? 0 : 1];
        if (std::ssize(column) < CTeamSelCustom_Dialog::BOXES_PER_LEAGUE)
            column.push_back(iTeam);
    }
    return columns;
}

int CTeamSelCustom_Dialog::BoxId(int iColumn, int iRow)
{
    // The numbers have gaps. In the first column row 0 is 1538, the two headings take 1539 and
    // 1540, and rows 1 to 29 run from 1541 to 1569. In the second, rows 0 to 9 are 1570 to 1579
    // and rows 10 to 29 are 1581 to 1600.
    if (iColumn == 0)
        return iRow == 0 ? IDC_FIRST_LEAGUE_TOP_BOX : IDC_FIRST_LEAGUE_SECOND_BOX + iRow - 1;
    constexpr int ROWS_BEFORE_SKIP = 10;
    return iRow < ROWS_BEFORE_SKIP ? IDC_SECOND_LEAGUE_TOP_BOX + iRow
                                   : IDC_SECOND_LEAGUE_ELEVENTH_BOX + iRow - ROWS_BEFORE_SKIP;
}

CTeamSelCustom_Dialog::CTeamSelCustom_Dialog(int iControlMode)
    : CShellDialog(CustomLayout(), "TeamSelCustom.bmp", ESCAPE_IGNORED), iMode(iControlMode)
{
}

void CTeamSelCustom_Dialog::OnInitDialog()
{
    SetButtonKind(IDC_OK, BUTTON_OK);
    // The same button cancels during a season and leads to the main menu in the other modes;
    // OnCancel makes the matching distinction.
    SetButtonKind(IDC_MAIN_MENU, iMode == TEAMCONTROL_GENERAL_MANAGER ? BUTTON_CANCEL : BUTTON_MAIN_MENU);
    SetButtonKind(IDC_SELECT_ALL, BUTTON_SELECT_ALL);
    SetButtonKind(IDC_CLEAR_ALL, BUTTON_CLEAR_ALL);
    Label(IDC_INFO).SetWindowText(InfoText(iMode));
    if (iMode == TEAMCONTROL_GENERAL_MANAGER)
        SetWindowText("Team General Manager");

    Label(IDC_FIRST_LEAGUE).SetWindowText(Text_View(g_season.aachLeagueNames[LEAGUE_AMERICAN]));
    Label(IDC_SECOND_LEAGUE).SetWindowText(Text_View(g_season.aachLeagueNames[LEAGUE_NATIONAL]));
    ShowItems({IDC_SECOND_LEAGUE}, g_season.num_leagues > 1);

    // Kept in the member because it ties a box to its club: OnOK reads the boxes back through the
    // same columns, so they must not be rebuilt while the dialog is open.
    columns = Shell_GetTeamControlColumns();
    const bool bLocked = IsPastRegularSeason();
    for (int iColumn = 0; iColumn < 2; iColumn++) {
        for (int iRow = 0; iRow < BOXES_PER_LEAGUE; iRow++) {
            CButton& box = Button(BoxId(iColumn, iRow));
            const bool bUsed = iRow < std::ssize(columns.aTeams[iColumn]);
            box.ShowWindow(bUsed);
            if (!bUsed)
                continue;
            box.MoveWindow(CustomBox(iColumn, iRow, static_cast<int>(columns.aTeams[iColumn].size())));
            const TeamRecord& team = g_season.aTeams[columns.aTeams[iColumn][iRow]];
            // Two clubs of one city are told apart by their nicknames.
            box.SetWindowText(Text_View(team.names.achFullName));
            box.SetCheck(team.iManagedBy == MANAGED_BY_HUMAN);
            box.EnableWindow(!bLocked);
        }
    }
    // The factor just under NUM_CLUBS spreads a draw over the clubs: 0.5 gives 14.999995 and so
    // club 14. The clamp on the next line keeps the index within the standard clubs at the ends of
    // the range.
    const int iClub = static_cast<int>(RANDOM_Uniform(RANDOM_SHOW) * (NUM_CLUBS - 0.00001f));
    // Chosen once here, so repainting keeps the same picture. OnPaint turns the key back into an
    // index by searching CLUBS, where it came from.
    sidePicture = CLUBS[std::clamp(iClub, 0, NUM_CLUBS - 1)].pszKey;
    season_changed = true;

    OnClick(IDC_OK, [this] { OnOK(); });
    OnClick(IDC_MAIN_MENU, [this] { OnCancel(); });
    OnClick(IDC_SELECT_ALL, [this] { CheckAll(true); });
    OnClick(IDC_CLEAR_ALL, [this] { CheckAll(false); });
}

void CTeamSelCustom_Dialog::CheckAll(bool bChecked)
{
    // Hidden boxes are set as well; this has no effect on the season, because OnOK reads only the
    // rows that hold a club.
    for (int iColumn = 0; iColumn < 2; iColumn++)
        for (int iRow = 0; iRow < BOXES_PER_LEAGUE; iRow++)
            Button(BoxId(iColumn, iRow)).SetCheck(bChecked);
}

void CTeamSelCustom_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    if (iMode == TEAMCONTROL_GENERAL_MANAGER)
        Shell_PaintSeasonDate(dc);
    const auto club = std::ranges::find_if(CLUBS, [&](const ClubInfo& info) { return sidePicture == info.pszKey; });
    Shell_DrawBullpenPicture(static_cast<int>(club - std::begin(CLUBS)), this);
}

void CTeamSelCustom_Dialog::OnOK()
{
    Label(IDC_INFO).SetWindowText("LOADING...");
    // The buttons are switched off before the work starts, as Shell_SetTeamControl can put up a
    // message box for each refused club and reorganise others on the way.
    EnableItems({IDC_OK, IDC_MAIN_MENU, IDC_SELECT_ALL, IDC_CLEAR_ALL}, false);
    {
        // Only while the clubs change hands: the draft that may follow waits for people's picks.
        const CWaitCursor waiting;
        for (int iColumn = 0; iColumn < 2; iColumn++)
            for (int iRow = 0; iRow < std::ssize(columns.aTeams[iColumn]); iRow++)
                Shell_SetTeamControl(iMode, columns.aTeams[iColumn][iRow], Button(BoxId(iColumn, iRow)).GetCheck());
    }
    EndDialog(IDOK);
    GoOnAfterChoice(iMode);
}

void CTeamSelCustom_Dialog::OnCancel()
{
    // The boxes are read only in OnOK, so leaving here keeps control of the clubs as it was.
    // Answering no to the question returns before EndDialog and the picker stays open with its
    // checks.
    if (iMode != TEAMCONTROL_GENERAL_MANAGER) {
        if (!ConfirmReturnToMainMenu())
            return;
        SetMenuState(MENUSTATE_MAIN);
    }
    EndDialog(IDCANCEL);
}

CTeamSelSeason_Dialog::CTeamSelSeason_Dialog(int iControlMode)
    : CShellDialog(StandardLayout(), "TeamSelSeason.bmp", ESCAPE_IGNORED), iMode(iControlMode)
{
}

void CTeamSelSeason_Dialog::OnInitDialog()
{
    Ui_FlushInput();
    SetButtonKind(IDC_OK, BUTTON_OK);
    SetButtonKind(IDC_MAIN_MENU, iMode == TEAMCONTROL_GENERAL_MANAGER ? BUTTON_CANCEL : BUTTON_MAIN_MENU);
    SetButtonKind(IDC_SELECT_ALL, BUTTON_SELECT_ALL);
    SetButtonKind(IDC_CLEAR_ALL, BUTTON_CLEAR_ALL);
    // The colour is set through CStatic, so the label has to be one; a cast to a reference throws
    // std::bad_cast if it is not.
    auto& info = dynamic_cast<CStatic&>(Label(IDC_INFO));
    info.SetTextColor(THEME_RED);
    info.SetWindowText(InfoText(iMode));
    if (iMode == TEAMCONTROL_GENERAL_MANAGER)
        SetWindowText("Team General Manager");
    const bool bLocked = IsPastRegularSeason();
    for (int iTeam = 0; iTeam < NUM_CLUBS; iTeam++) {
        // Box and club share the index, which holds only for the standard league, where
        // g_season.aTeams follows the order of BOXES. Leagues of another make-up go to the custom
        // picker.
        Button(BOXES[iTeam]).SetCheck(g_season.aTeams[iTeam].iManagedBy == MANAGED_BY_HUMAN);
        Button(BOXES[iTeam]).EnableWindow(!bLocked);
    }
    EnableItems({IDC_SELECT_ALL, IDC_CLEAR_ALL}, !bLocked);
    season_changed = true;

    OnClick(IDC_OK, [this] { OnOK(); });
    OnClick(IDC_MAIN_MENU, [this] { OnCancel(); });
    OnClick(IDC_SELECT_ALL, [this] { CheckAll(true); });
    OnClick(IDC_CLEAR_ALL, [this] { CheckAll(false); });
}

void CTeamSelSeason_Dialog::CheckAll(bool bChecked)
{
    for (const int iBox : BOXES)
        Button(iBox).SetCheck(bChecked);
}

void CTeamSelSeason_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    if (iMode == TEAMCONTROL_GENERAL_MANAGER)
        Shell_PaintSeasonDate(dc);
}

void CTeamSelSeason_Dialog::OnOK()
{
    Label(IDC_INFO).SetWindowText("LOADING...");
    EnableItems({IDC_OK, IDC_MAIN_MENU, IDC_SELECT_ALL, IDC_CLEAR_ALL}, false);
    {
        // Only while the clubs change hands: the draft that may follow waits for people's picks.
        const CWaitCursor waiting;
        for (int iTeam = 0; iTeam < NUM_CLUBS; iTeam++)
            Shell_SetTeamControl(iMode, iTeam, Button(BOXES[iTeam]).GetCheck());
    }
    // Asked after the loop, since the loop may have changed who runs which club. The first club
    // run by a person supplies the current park; with no such club the default park is used.
    const int iFirstHuman = Season_GetFirstHumanTeam();
    g_iStadium = iFirstHuman == NO_TEAM ? DEFAULT_SEASON_STADIUM : g_season.aTeams[iFirstHuman].iHomeStadium;
    EndDialog(IDOK);
    GoOnAfterChoice(iMode);
}

void CTeamSelSeason_Dialog::OnCancel()
{
    if (iMode != TEAMCONTROL_GENERAL_MANAGER)
        SetMenuState(MENUSTATE_MAIN);
    EndDialog(IDCANCEL);
}

void Shell_OpenTeamControl(int iMode)
{
    // The standard picker indexes the first NUM_CLUBS teams directly, so a custom league must be
    // sent to the other one, which works out its columns from the team records.
    if (g_pGame->bCustomLeague)
        CTeamSelCustom_Dialog(iMode).DoModal();
    else
        CTeamSelSeason_Dialog(iMode).DoModal();
}
