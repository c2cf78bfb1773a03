/*
 * Sets up both sides of a game: club, manager, device, skill, cameras, helps and the park. Two
 * identical columns are driven by tables of member pointers; choices live in the controls until
 * Leave stores them in g_pGame, and OK then fills the team slots and builds the match, or only
 * reassigns controllers if a game is under way. Over a network the left column belongs to this
 * machine and mirrors onto the right column of the other, with the host deciding the park and the
 * start.
 */
#include "shell/setup/TeamSelectionDialog.h"

#include "app/GameEngine.h"
#include "app/Shell.h"
#include "app/ShellText.h"
#include "app/input/Input.h"
#include "base/Text.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/MatchSetup.h"
#include "league/Prefs.h"
#include "league/SeasonRecord.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetMessages.h"
#include "net/NetSession.h"
#include "platform/ui/Theme.h"
#include "shell/controls/PlayerList.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/setup/GameOptionsDialog.h"

#include <algorithm>

namespace {

using enum CTeamSelection_Dialog::ControlId;
using ColumnIds = CTeamSelection_Dialog::ColumnIds;

constexpr int ITEM_HUMAN = 0, ITEM_CPU = 1;
// Positions in the camera lists of LISTS, counted from 0: Blimp is the eighth batting view and the
// sixth fielding view. Reordering those texts means changing these numbers too.
constexpr int BATTING_BLIMP = 7, BATTING_MEDIUM = 1, FIELDING_BLIMP = 5, FIELDING_MEDIUM = 2;
constexpr int STARTERS_NEEDED = 4;
constexpr int COLUMN_LEFT[] = {16, 544}, COLUMN_WIDTH = 240;
constexpr CPoint LOGO_PLACES[] = {{267, 126}, {419, 126}};
constexpr CRect PARK_CARD = Box(280, 358, 240, 90), PARK_PLAN = Box(300, 454, 200, 92);
constexpr int WATCH_TIMER = 49, WATCH_MS = 300;
constexpr int HEARTBEAT_TIMER = 48, HEARTBEAT_MS = 5000;

/// The choices of a column that travel to the other machine; its device stays its own.
constexpr int ColumnIds::*MIRRORED_LISTS[] = {&ColumnIds::iTeam, &ColumnIds::iSkill, &ColumnIds::iBattingCamera,
                                              &ColumnIds::iFieldingCamera};
// Order matters here as in the lists above: SendChangedChoices compares by position with what it
// sent before. The manager is not mirrored, because SetUpNetworkPlay sets both sides to Human.
constexpr int ColumnIds::*MIRRORED_CHECKS[] = {
    &ColumnIds::iBatting,        &ColumnIds::iPitching,     &ColumnIds::iRunning,      &ColumnIds::iFielding,
    &ColumnIds::iThrowing,       &ColumnIds::iAlignment,    &ColumnIds::iSubstitution, &ColumnIds::iManageOnly,
    &ColumnIds::iButtonThrowing, &ColumnIds::iFielderCamera};

// One row ties a caption to a control id and to the TeamBlock field behind it. AddColumn, LoadSide
// and StoreSides walk the same table, so a new option needs a row here and an id in ColumnIds. The
// first seven rows go in the upper panel, so their place in the table counts.
constexpr struct {
    const char* pszCaption;
    int ColumnIds::*id;
    int TeamBlock::*field;
} CHECKS[] = {
    {"BATTING", &ColumnIds::iBatting, &TeamBlock::bAssistBatting},
    {"PITCHING", &ColumnIds::iPitching, &TeamBlock::bAssistPitching},
    {"BASE RUNNING", &ColumnIds::iRunning, &TeamBlock::bAssistBaseRunning},
    {"FIELDING", &ColumnIds::iFielding, &TeamBlock::bAssistFielding},
    {"THROWING", &ColumnIds::iThrowing, &TeamBlock::bAssistThrowing},
    {"DEFENSIVE ALIGNMENT", &ColumnIds::iAlignment, &TeamBlock::bAssistAlignment},
    {"SUBSTITUTION", &ColumnIds::iSubstitution, &TeamBlock::bAssistSubstitution},
    {"MANAGE ONLY MODE", &ColumnIds::iManageOnly, &TeamBlock::bManageOnly},
    {"FIELDER CAMERA", &ColumnIds::iFielderCamera, &TeamBlock::bAltThrowingControls2},
    {"ALTERNATE THROWING CONTROLS", &ColumnIds::iButtonThrowing, &TeamBlock::bAltThrowingControls},
};

constexpr struct {
    const char* pszCaption;
    int ColumnIds::*id;
    // Items are separated by bars, and for skill and cameras the position of an item is the value
    // stored in TeamBlock, so reordering them changes what stored values mean. The Controller list
    // gets its items in LoadSide.
    const char* pszItems;
} LISTS[] = {
    {"Played by", &ColumnIds::iManager, "Human|CPU"},
    {"Controller", &ColumnIds::iDevice, ""},
    {"Skill", &ColumnIds::iSkill, "Rookie|Triple A|Pro|All-Star|MVP"},
    {"Batting view", &ColumnIds::iBattingCamera, "Low|Medium|High|Low Zoomed|Side|Pitcher 1|Pitcher 2|Blimp"},
    {"Fielding view", &ColumnIds::iFieldingCamera, "Very Low|Low|Medium|High|Very High|Blimp|Random"},
};

constexpr ControlLayout SHARED_CONTROLS[] = {
    {CONTROL_BUTTON, IDC_SWAP, Box(320, 252, 160, BUTTON_HEIGHT), "Swap HOME and AWAY"},
    {CONTROL_COMBO, IDC_STADIUM, Box(268, 296, 264, 24)},
    {CONTROL_BUTTON, IDC_INFO, Box(332, 325, 64, BUTTON_HEIGHT), "INFO"},
    {CONTROL_BUTTON, IDC_VIEW, Box(404, 325, 64, BUTTON_HEIGHT), "VIEW"},
    {CONTROL_BUTTON, IDC_MAIN_MENU, FooterButton(0), "Main Menu"},
    {CONTROL_BUTTON, IDC_BACK, FooterButton(1), "Back"},
    {CONTROL_BUTTON, IDC_OK, FooterButton(-1), "OK"},
};

void AddColumn(std::vector<ControlLayout>& controls, const ColumnIds& ids, int x)
{
    constexpr int ASSIST_CHECKS = 7;
    controls.push_back({CONTROL_HEADING, ids.iRole, Box(x, 64, COLUMN_WIDTH, 28), "", STYLE_CENTER});
    controls.push_back({CONTROL_PANEL, IDC_STATIC, Box(x, 94, COLUMN_WIDTH, 188)});
    controls.push_back({CONTROL_COMBO, ids.iTeam, Box(x + 10, 104, COLUMN_WIDTH - 20, 24)});
    for (int y = 138; const auto& list : LISTS) {
        controls.push_back({CONTROL_LABEL, IDC_STATIC, Box(x + 10, y, 84, 22), list.pszCaption});
        controls.push_back({CONTROL_COMBO, ids.*list.id, Box(x + 98, y, COLUMN_WIDTH - 108, 22), list.pszItems});
        y += 28;
    }
    controls.push_back({CONTROL_PANEL, IDC_STATIC, Box(x, 290, COLUMN_WIDTH, 176), "THE COMPUTER HELPS WITH"});
    controls.push_back({CONTROL_PANEL, IDC_STATIC, Box(x, 474, COLUMN_WIDTH, 74)});
    for (int i = 0; const auto& check : CHECKS) {
        // Rows are 21 apart, with 18 more after the seventh to step over into the lower panel: row
        // 6 is at 315 + 126 = 441, row 7 at 315 + 147 + 18 = 480.
        const int y = 315 + 21 * i + (i < ASSIST_CHECKS ? 0 : 18);
        controls.push_back({CONTROL_CHECK, ids.*check.id, Box(x + 8, y, COLUMN_WIDTH - 10, 20), check.pszCaption});
        ++i;
    }
}

DialogLayout Layout()
{
    static const std::vector<ControlLayout> controls = [] {
        std::vector<ControlLayout> built;
        for (const int iColumn : {0, 1})
            AddColumn(built, CTeamSelection_Dialog::COLUMNS[iColumn], COLUMN_LEFT[iColumn]);
        std::ranges::copy(SHARED_CONTROLS, std::back_inserter(built));
        return built;
    }();
    return {FULL_SCREEN, controls};
}

bool IsSeasonPlay()
{
    return g_pGame->bSeasonGame || g_pGame->bPlayoffGame;
}

void BuildMatch()
{
    const ScheduleGame entry{.iHomeTeam = g_pGame->aTeams[SIDE_HOME].iTeam,
                             .iVisitingTeam = g_pGame->aTeams[SIDE_VISITORS].iTeam,
                             .iDayNight = g_pGame->settings.iDayNight};
    // The number of human sides is carried across Season_BuildGame by hand, and manager and
    // controller come back from aTeamSlots below. Shell_FillTeamSlots must therefore have run
    // before this, or the match would take stale values. The settings go into the season's options
    // first, ahead of the build.
    const int nHumanSides = g_pGame->nHumanSides;
    g_season.options.settings = g_pGame->settings;
    Season_BuildGame(g_pGame, &g_season, &entry);
    g_pGame->nHumanSides = nHumanSides;
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        g_pGame->aTeams[iSide].iManagedBy = aTeamSlots[iSide].iHuman;
        g_pGame->aTeams[iSide].iController = aTeamSlots[iSide].iController;
    }
}

bool HasRotation(const TeamBlock& team)
{
    // Counts the rotation entries that lead to a known player who pitches; an id without a player
    // does not count. Five places of which one is empty still pass with four, while three pitchers
    // fail.
    return STARTERS_NEEDED <= std::ranges::count_if(team.aRotation, [](int id) {
               const PlayerRecord* pPlayer = Shell_FindListedPlayer(id);
               return pPlayer && Player_IsPitcher(pPlayer);
           });
}

} // namespace

CTeamSelection_Dialog::CTeamSelection_Dialog(int iSide)
    : CShellDialog(Layout(), "TeamSelection.bmp", ESCAPE_IGNORED), iUserSide(iSide)
{
}

int CTeamSelection_Dialog::ComputeUserSide(bool bHost)
{
    const int iHome = g_pGame->aTeams[SIDE_HOME].iManagedBy, iVisitors = g_pGame->aTeams[SIDE_VISITORS].iManagedBy;
    // Outside season play, or when both clubs have the same kind of manager, the host simply takes
    // the home side. Otherwise the host gets the club a person manages and the guest the other.
    // With a person on the visitors, the host gets SIDE_VISITORS and the guest SIDE_HOME, so the
    // two answers never clash.
    if (!IsSeasonPlay() || iHome == iVisitors)
        return bHost ? SIDE_HOME : SIDE_VISITORS;
    const int iPersonOnHost = bHost ? iVisitors : iHome;
    return iPersonOnHost == MANAGED_BY_HUMAN ? SIDE_VISITORS : SIDE_HOME;
}

void CTeamSelection_Dialog::OnInitDialog()
{
    SetButtonKind(IDC_OK, BUTTON_OK);
    SetButtonKind(IDC_BACK, BUTTON_BACK);
    SetButtonKind(IDC_SWAP, BUTTON_SWAP);
    SetButtonKind(IDC_VIEW, BUTTON_VIEW);
    SetButtonKind(IDC_INFO, BUTTON_INFO);
    SetButtonKind(IDC_MAIN_MENU, BUTTON_MAIN_MENU);
    Shell_AddExtraStadiums(&Combo(IDC_STADIUM));
    Combo(IDC_STADIUM).SetCurSel(Shell_TranslateStadiumIndex(g_iStadium, TO_LIST_POSITION));
    for (const int iColumn : {0, 1}) {
        // The column is loaded before its handlers are attached, and both columns are in place
        // before UpdateControls, which compares one with the other.
        LoadSide(iColumn);
        MapColumn(iColumn);
    }
    EnableItems({IDC_BACK, IDC_MAIN_MENU, IDC_STADIUM, IDC_VIEW}, !g_pGame->bInProgress);
    // In season play the schedule fixes who meets whom and where each is at home, so clubs and
    // sides are open only for other games that have not begun.
    EnableItems({IDC_SWAP, COLUMNS[0].iTeam, COLUMNS[1].iTeam}, !g_pGame->bInProgress && !IsSeasonPlay());
    UpdateControls();

    OnSelect(IDC_STADIUM, [this] { Invalidate(); });
    OnClick(IDC_OK, [this] { OnOK(); });
    OnClick(IDC_INFO, [this] { Shell_ShowStadiumInfo(GetStadium()); });
    OnClick(IDC_SWAP, [this] {
        // The columns keep their contents and change roles. SelectHomeStadium then moves the park
        // to the new home club's own and refreshes the role captions through UpdateControls.
        iUserSide ^= 1;
        SelectHomeStadium();
    });
    OnClick(IDC_BACK, [this] {
        Leave(IDCANCEL);
        Shell_QueueScreenJump(SCREEN_GAME_OPTIONS);
    });
    OnClick(IDC_MAIN_MENU, [this] {
        Leave(IDCANCEL);
        Shell_ForgetAllStarPairing();
        Shell_ReturnToMenu();
    });
    OnClick(IDC_VIEW, [this] {
        // Leave comes first because it stores the chosen park in g_iStadium, which the next line
        // passes on to be viewed.
        Leave(IDCANCEL);
        viewStadium_fromDialog(g_iStadium, [] { Shell_QueueScreenJump(SCREEN_TEAM_SELECTION, SIDE_HOME); });
    });
    if (g_pGame->bNetwork)
        Net_ClearTuningReceived();
    if (g_pGame->bNetwork && !g_pGame->bInProgress)
        SetUpNetworkPlay();
}

void CTeamSelection_Dialog::SetUpNetworkPlay()
{
    // A person plays at each machine, whoever manages the two clubs in the season.
    for (const ColumnIds& ids : COLUMNS) {
        Combo(ids.iManager).SetCurSel(ITEM_HUMAN);
        Item(ids.iManager).EnableWindow(false);
    }
    // Repeated now that both managers are Human: it opens this machine's column for a person and
    // then locks the other machine's.
    UpdateControls();
    EnableItems({IDC_SWAP, IDC_BACK, IDC_VIEW}, false);
    const bool bHost = g_pNetSession->bHost;
    // The guest can neither change the park nor start the game; both reach it as commands from the
    // host through ApplyRemoteCommand.
    EnableItems({IDC_OK, IDC_STADIUM}, bHost);
    g_pNetSession->notify = [this](NetNotify kind, std::uint32_t, ByteSpan message) {
        NetStrategyMsg strategy;
        if (kind == NET_NOTIFY_PLAYER_LEFT) {
            g_pNetSession->notify = nullptr;
            Leave(IDCANCEL);
            Net_EndSession();
            Shell_ReturnToMenu();
        } else if (kind == NET_NOTIFY_MESSAGE && NetMsg_CheckShape(message) && message[0] == NETMSG_STRATEGY &&
                   NetMsg_Read(message, strategy)) {
            ApplyRemoteCommand(strategy.iControl, strategy.iValue);
        }
    };
    // Sends the full state once so that the other machine's right column starts out equal to this
    // left one; after that the watch timer passes on differences.
    SendChangedChoices(true);
    SetTimer(WATCH_TIMER, WATCH_MS);
    SetTimer(HEARTBEAT_TIMER, HEARTBEAT_MS);
}

void CTeamSelection_Dialog::OnTimer(int iId)
{
    if (iId == WATCH_TIMER)
        SendChangedChoices(false);
    else if (iId == HEARTBEAT_TIMER)
        Net_SendKeepAlive(true);
}

/// Sends what has changed in the left column since the last time, or everything.
void CTeamSelection_Dialog::SendChangedChoices(bool bAll)
{
    const ColumnIds& left = COLUMNS[0];
    // The pairs are built in the same order on each call, because sentValues remembers by position
    // alone what went out last. Anything put in conditionally, like the host's park, belongs at
    // the end.
    std::vector<std::pair<int, int>> choices;
    for (const auto field : MIRRORED_LISTS)
        choices.emplace_back(left.*field, Combo(left.*field).GetCurSel());
    for (const auto field : MIRRORED_CHECKS)
        choices.emplace_back(left.*field, Button(left.*field).GetCheck() ? 1 : 0);
    if (g_pNetSession->bHost)
        choices.emplace_back(IDC_STADIUM, Combo(IDC_STADIUM).GetCurSel());
    sentValues.resize(choices.size(), -1);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // A skipped entry keeps its remembered value. If only the skill changed since the last
        // tick, one command is sent, and the flush after the loop covers however many there were.
        if (!bAll && sentValues[i] == choices[i].second)
            continue;
        sentValues[i] = choices[i].second;
        Net_SendStrategyCommand(choices[i].first, choices[i].second, false);
    }
    Net_FlushBundle(-1);
}

/// The other machine's left column is this one's right column.
void CTeamSelection_Dialog::ApplyRemoteCommand(int iId, int iValue)
{
    const ColumnIds& left = COLUMNS[0];
    const ColumnIds& right = COLUMNS[1];
    // The value was chosen on another machine, so it is checked against the length of the list
    // here; one that does not fit is ignored and the selection stays.
    const auto inRange = [this](int iCombo, int iItem) { return iItem >= 0 && iItem < Combo(iCombo).GetCount(); };
    // The id names a control of the sender's left column. It is looked up among the left ids here
    // and applied to the matching control on the right, so a skill sent from there shows as the
    // opponent's skill.
    for (const auto field : MIRRORED_LISTS)
        if (left.*field == iId && inRange(right.*field, iValue))
            Combo(right.*field).SetCurSel(iValue);
    for (const auto field : MIRRORED_CHECKS)
        if (left.*field == iId)
            Button(right.*field).SetCheck(iValue != 0);
    // The host has the say over the park and the start, so it takes neither from the guest.
    if (g_pNetSession->bHost)
        return;
    if (iId == IDC_STADIUM && inRange(IDC_STADIUM, iValue))
        Combo(IDC_STADIUM).SetCurSel(iValue);
    if (iId == IDC_OK) {
        OnOK();
        return;
    }
    Invalidate();
}

void CTeamSelection_Dialog::MapColumn(int iColumn)
{
    const ColumnIds &ids = COLUMNS[iColumn], &other = COLUMNS[1 - iColumn];
    // A new club on the home side brings its own park with it; a new visiting club only needs its
    // logo redrawn.
    OnSelect(ids.iTeam, [this, iColumn] { SideOf(iColumn) == SIDE_HOME ? SelectHomeStadium() : Invalidate(); });
    OnSelect(ids.iManager, [this, iColumn] { OnManagerChanged(iColumn); });
    OnSelect(ids.iSkill, [this] { UpdateControls(); });
    OnClick(ids.iManageOnly, [this, iColumn] { OnManageOnly(iColumn); });
    // Pairs this column's fielding view with the other column's batting view, as one side fields
    // while the other bats. ids and other refer to entries of the static COLUMNS, so the stored
    // handler can go on using them after this method returns.
    OnSelect(ids.iFieldingCamera, [&] {
        PairCameras(ids.iFieldingCamera, FIELDING_BLIMP, other.iBattingCamera, BATTING_BLIMP, BATTING_MEDIUM);
    });
    OnSelect(ids.iBattingCamera, [&] {
        PairCameras(ids.iBattingCamera, BATTING_BLIMP, other.iFieldingCamera, FIELDING_BLIMP, FIELDING_MEDIUM);
    });
}

void CTeamSelection_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    for (const int iColumn : {0, 1})
        Shell_DrawTeamLogo(TeamOf(iColumn), false, LOGO_PLACES[iColumn].x, LOGO_PLACES[iColumn].y, this);
    dc.SetFont({18, true, true});
    dc.SetTextColor(THEME_GOLD);
    dc.DrawText("vs", {380, 126, 420, 240}, DT_CENTER | DT_VCENTER);
    // The file name is the text shown in the park list, so the list's entries and the bitmaps in
    // both folders must carry the same names.
    const std::string park = Combo(IDC_STADIUM).GetWindowText() + ".bmp";
    dc.StretchBitmap(Shell_LoadShellBitmap("StadiumLogos\\" + park), PARK_CARD.Shrunk(20, 0));
    dc.StretchBitmap(Shell_LoadShellBitmap("StadiumLogos\\Schematics\\" + park), PARK_PLAN);
}

int CTeamSelection_Dialog::TeamOf(int iColumn) const
{
    return Shell_TranslateTeamIndex(std::max(Combo(COLUMNS[iColumn].iTeam).GetCurSel(), 0), TO_LEAGUE_ORDER);
}

int CTeamSelection_Dialog::GetStadium() const
{
    return Shell_TranslateStadiumIndex(Combo(IDC_STADIUM).GetCurSel(), TO_LEAGUE_ORDER);
}

bool CTeamSelection_Dialog::IsHuman(int iColumn) const
{
    return Combo(COLUMNS[iColumn].iManager).GetCurSel() == ITEM_HUMAN;
}

void CTeamSelection_Dialog::LoadSide(int iColumn)
{
    const ColumnIds& ids = COLUMNS[iColumn];
    const TeamBlock& team = g_pGame->aTeams[SideOf(iColumn)];
    // Falls back to a given item when the stored value is not in the list. It looks at the list's
    // length, so the lists that are filled at run time have to be filled before it is used.
    const auto select = [this](int iId, int iItem, int iFallback = 0) {
        Combo(iId).SetCurSel(iItem >= 0 && iItem < Combo(iId).GetCount() ? iItem : iFallback);
    };
    Item(ids.iRole).SetFont({18, true, true});
    Shell_FillTeamCombo(&Combo(ids.iTeam));
    Shell_FillDeviceList(Combo(ids.iDevice));
    // The fallback is the column number, so two unknown clubs become the first and second entries
    // instead of the same club twice.
    select(ids.iTeam, Shell_TranslateTeamIndex(team.iTeam, TO_LIST_POSITION), iColumn);
    select(ids.iManager, team.IsHuman() ? ITEM_HUMAN : ITEM_CPU);
    select(ids.iDevice,
           team.iController == NO_CONTROLLER ? Input_GetDefaultController(SideOf(iColumn)) : team.iController);
    // In season play the level comes from the season's options, not from what the team block last
    // held.
    select(ids.iSkill, IsSeasonPlay() ? g_season.options.iSkill : team.iSkill);
    select(ids.iBattingCamera, team.iBattingCamera);
    select(ids.iFieldingCamera, team.iFieldingCamera);
    for (const auto& check : CHECKS)
        Button(ids.*check.id).SetCheck(team.*check.field);
}

void CTeamSelection_Dialog::StoreSides()
{
    for (const int iColumn : {0, 1}) {
        const ColumnIds& ids = COLUMNS[iColumn];
        TeamBlock& team = g_pGame->aTeams[SideOf(iColumn)];
        // Set first, since the line below uses it to find the club's record in the season.
        team.iTeam = TeamOf(iColumn);
        Team_CopyNames(&team, &g_season.aTeams[team.iTeam]);
        team.iManagedBy = IsHuman(iColumn) ? MANAGED_BY_HUMAN : MANAGED_BY_COMPUTER;
        team.iController = Combo(ids.iDevice).GetCurSel();
        team.iSkill = Combo(ids.iSkill).GetCurSel();
        team.iBattingCamera = Combo(ids.iBattingCamera).GetCurSel();
        team.iFieldingCamera = Combo(ids.iFieldingCamera).GetCurSel();
        team.bRemoteSide = g_pGame->bNetwork && iColumn == 1;
        for (const auto& check : CHECKS)
            team.*check.field = Button(ids.*check.id).GetCheck();
    }
    // Adds two truth values, giving 0, 1 or 2 people. BuildMatch preserves this count while the
    // match is built.
    g_pGame->nHumanSides = IsHuman(0) + IsHuman(1);
    g_iStadium = GetStadium();
}

void CTeamSelection_Dialog::UpdateControls()
{
    UpdateColumn(0);
    UpdateColumn(1);
    // Has to follow both UpdateColumn calls, because they enable controls by manager alone and
    // would open the other machine's column again.
    if (g_pGame->bNetwork && !g_pGame->bInProgress)
        DisableOtherMachinesColumn();
    Invalidate();
}

/// The right column shows what the other machine chooses, and only it changes that.
void CTeamSelection_Dialog::DisableOtherMachinesColumn()
{
    const ColumnIds& right = COLUMNS[1];
    for (const auto field : MIRRORED_LISTS)
        Item(right.*field).EnableWindow(false);
    for (const auto field : MIRRORED_CHECKS)
        Item(right.*field).EnableWindow(false);
    Item(right.iDevice).EnableWindow(false);
}

void CTeamSelection_Dialog::UpdateColumn(int iColumn)
{
    const ColumnIds& ids = COLUMNS[iColumn];
    const bool bHuman = IsHuman(iColumn), bOnePitch = g_pGame->settings.bOnePitchMode;
    Item(ids.iRole).SetWindowText(SideOf(iColumn) == SIDE_HOME ? "HOME" : "VISITOR");
    // The computer gets no help from itself, so its checks are cleared; the fielder camera is a
    // matter of view and keeps its setting.
    for (const auto& check : CHECKS)
        if (!bHuman && check.id != &ColumnIds::iFielderCamera)
            Button(ids.*check.id).SetCheck(false);
    if (bHuman && bOnePitch)
        Button(ids.iManageOnly).SetCheck(true);

    // Taken after one-pitch mode may have checked the box above. The five playing helps are open
    // only to a person who does more than manage, while alignment and substitution stay open to a
    // manager as well.
    const bool bPlays = bHuman && !Button(ids.iManageOnly).GetCheck();
    EnableItems({ids.iBatting, ids.iPitching, ids.iRunning, ids.iFielding, ids.iThrowing}, bPlays);
    EnableItems({ids.iDevice, ids.iAlignment, ids.iSubstitution}, bHuman);
    Item(ids.iButtonThrowing).EnableWindow(bHuman && !bOnePitch);
    Item(ids.iManageOnly).EnableWindow(bHuman && !bOnePitch && !g_pGame->bInProgress);

    // The computer plays at the level of the person it faces.
    const bool bFacesHuman = IsHuman(1 - iColumn);
    if (!bHuman && bFacesHuman)
        Combo(ids.iSkill).SetCurSel(Combo(COLUMNS[1 - iColumn].iSkill).GetCurSel());
    // The level is fixed once a game is under way. Before that a person may choose it, and for a
    // computer side it opens only if the opponent is also the computer and the game is not part of
    // a season.
    Item(ids.iSkill).EnableWindow(!g_pGame->bInProgress && (bHuman || (!bFacesHuman && !IsSeasonPlay())));
}

void CTeamSelection_Dialog::OnManagerChanged(int iColumn)
{
    // With a single entry in the device list a second person would have nothing to play with, so
    // the column just changed goes back to the computer. A network game is exempt, as the other
    // person sits at another machine.
    if (IsHuman(0) && IsHuman(1) && Combo(COLUMNS[iColumn].iDevice).GetCount() == 1 && !g_pGame->bNetwork) {
        Ui_MessageBox("You can't have a 2 player game with only one input device connected.");
        Combo(COLUMNS[iColumn].iManager).SetCurSel(ITEM_CPU);
    }
    UpdateControls();
}

void CTeamSelection_Dialog::OnManageOnly(int iColumn)
{
    const ColumnIds& ids = COLUMNS[iColumn];
    // The five playing helps follow the box both ways: checking it turns them on, clearing it
    // turns them off. UpdateControls afterwards greys them or opens them.
    for (const int iId : {ids.iBatting, ids.iPitching, ids.iRunning, ids.iFielding, ids.iThrowing})
        Button(iId).SetCheck(Button(ids.iManageOnly).GetCheck());
    UpdateControls();
}

/// A pitch seen from the blimp is followed from the blimp.
void CTeamSelection_Dialog::PairCameras(int iChangedId, int iBlimp, int iOtherId, int iOtherBlimp, int iOtherMedium)
{
    // Choosing Blimp as a fielding view sets the other side's batting view to 7. Moving away from
    // Blimp sets it to Medium only if it is still on Blimp; another view is left alone.
    if (Combo(iChangedId).GetCurSel() == iBlimp)
        Combo(iOtherId).SetCurSel(iOtherBlimp);
    else if (Combo(iOtherId).GetCurSel() == iOtherBlimp)
        Combo(iOtherId).SetCurSel(iOtherMedium);
}

void CTeamSelection_Dialog::SelectHomeStadium()
{
    const int iHomeTeam = TeamOf(SideOf(0) == SIDE_HOME ? 0 : 1);
    Combo(IDC_STADIUM)
        .SetCurSel(Shell_TranslateStadiumIndex(g_season.aTeams[iHomeTeam].iHomeStadium, TO_LIST_POSITION));
    UpdateControls();
}

void CTeamSelection_Dialog::Leave(int iResult)
{
    // Goes first because it reads the controls. Cancelling exits come through here too, so Back,
    // View and Main Menu also keep the choices made on this screen.
    StoreSides();
    Prefs_SaveExhibition();
    EndDialog(iResult);
}

void CTeamSelection_Dialog::OnOK()
{
    if (g_pGame->bNetwork && !g_pGame->bInProgress) {
        KillTimer(WATCH_TIMER);
        KillTimer(HEARTBEAT_TIMER);
        g_pNetSession->notify = nullptr;
        // The host's go-ahead follows everything it chose.
        if (g_pNetSession->bHost) {
            SendChangedChoices(true);
            Net_SendStrategyCommand(IDC_OK, 0, true);
        }
    }
    Shell_PlaySelectSound();
    // Checked before Leave, so that after the message the dialog is still open and another device
    // can be picked. Two machines may use the same device number, hence the network exemption.
    const bool bSameDevice = Combo(COLUMNS[0].iDevice).GetCurSel() == Combo(COLUMNS[1].iDevice).GetCurSel();
    if (IsHuman(0) && IsHuman(1) && bSameDevice && !g_pGame->bNetwork) {
        Ui_MessageBox("You must select different input devices for a 2 player game.");
        return;
    }
    Leave(IDOK);
    // Works from what Leave has just stored, and fills the slots BuildMatch reads below; the three
    // steps depend on this order.
    Shell_FillTeamSlots();
    Shell_SelectCurrentMatchup();
    // A game under way is not rebuilt: only the people's devices are assigned again, and the score
    // and lineups are not touched here.
    if (g_pGame->bInProgress) {
        GameDay_AssignControllers();
        Input_AttachDevicesToPads();
    } else {
        GameDay_SetDesignatedHitter();
        BuildMatch();
        // Looked at after BuildMatch, on the teams of the built match. The dialog has already
        // closed, so a failure sends the player to the game options instead of the lineup screen.
        // Season and playoff games skip the test.
        if (!IsSeasonPlay() && !std::ranges::all_of(g_pGame->aTeams, HasRotation)) {
            Ui_MessageBox("Both teams must have a valid pitching rotation before a game can be played.");
            return Shell_QueueScreenJump(SCREEN_GAME_OPTIONS);
        }
    }
    Shell_QueueScreenJump(SCREEN_LINEUP, iUserSide);
}

void Shell_FillDeviceList(CComboBox& combo)
{
    // The count is taken before the entry is added. With the keyboard listed first, two
    // controllers after it become #1 and #2.
    for (const int iDevice : Input_GetPresentDevices())
        combo.AddString(iDevice == KEYBOARD_DEVICE ? "Keyboard" : Text_Format("Controller #%d", combo.GetCount()));
}

void Shell_FillTeamSlots()
{
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        const TeamBlock& team = g_pGame->aTeams[iSide];
        // Copies the side's manager, remote flag, club, controller and side number. BuildMatch
        // later puts manager and controller back from here, so a change to g_pGame after this call
        // would be lost there.
        aTeamSlots[iSide] = {team.iManagedBy, team.bRemoteSide, team.iTeam, team.iController, iSide};
        aSlotTeams[iSide] = team.iTeam;
    }
}

void Shell_SelectCurrentMatchup()
{
    iCurrentSlot = 0;
    iCurrentSide = aTeamSlots[0].iSide;
    // Searches the first nSlots entries for a side and returns the slot's index, or -1 if it is
    // not among them; callers then keep slot 0.
    const auto findSlot = [](int nSlots, int iSide) {
        const auto slot = std::ranges::find(aTeamSlots, aTeamSlots + nSlots, iSide, &TeamSlot::iSide);
        return slot == aTeamSlots + nSlots ? -1 : static_cast<int>(slot - aTeamSlots);
    };
    // During a game the slot of the active side is selected, looking through the whole table.
    // Before one, modes other than normal select the home side among the first NUM_SIDES slots,
    // and a normal game stays with slot 0.
    if (g_pGame->bInProgress) {
        const int iActive = g_pGame->iActiveSide;
        if (const int iSlot = findSlot(NUM_TEAM_SLOTS, iActive); iSlot >= 0) {
            iCurrentSlot = iSlot;
            aSlotTeams[iSlot] = g_pGame->aTeams[iActive].iTeam;
        }
    } else if (g_pGame->iMode != GAME_MODE_NORMAL) {
        if (const int iSlot = findSlot(NUM_SIDES, SIDE_HOME); iSlot >= 0)
            iCurrentSlot = iSlot;
    }
}
