/*
 * Lists one club's major league players and hands the chosen one back as a team and a roster slot,
 * through two pointers from the caller. The pointers are read on opening, to find the club and row
 * to show, and written in OnOK, so Cancel leaves the caller's values as they were. Changing the
 * club refills the list and clears the selection, while painting takes the logo from the combo and
 * the photo from the selected row.
 */
#include "shell/setup/PlayerSelectDialog.h"

#include "app/ShellText.h"
#include "league/Roster.h"
#include "league/SeasonRecord.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/setup/PracticeGames.h"

#include <algorithm>

namespace {

using enum CPlayerSelect_Dialog::ControlId;

constexpr CSize POPUP_SIZE = {520, 500};
// The figures come from this one year, whichever roster set is loaded.
constexpr int STATS_YEAR = 2000;
// Positions within the column sets that OnInitDialog shows, so they must follow any change to
// those views.
constexpr int HOME_RUN_COLUMN = 4, ERA_COLUMN = 5;

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_COMBO, IDC_TEAM, Box(92, 76, 300, 24)},
    {CONTROL_CANVAS, IDC_PLAYERS, Box(16, 142, 488, ListHeight(18))},
    {CONTROL_BUTTON, IDOK, Box(488 - BUTTON_WIDTH + 16, 458, BUTTON_WIDTH, BUTTON_HEIGHT), "OK"},
    {CONTROL_BUTTON, IDCANCEL, Box(16, 458, BUTTON_WIDTH, BUTTON_HEIGHT), "Cancel"},
};

} // namespace

// The two pointers are kept, not their values, so the caller's variables must live until the
// dialog ends.
CPlayerSelect_Dialog::CPlayerSelect_Dialog(bool bListPitchers, int* piChosenTeam, int* piChosenSlot)
    : CShellDialog({POPUP_SIZE, CONTROLS, "Select Player"}, nullptr), bPitchers(bListPitchers), piTeam(piChosenTeam),
      piSlot(piChosenSlot)
{
}

void CPlayerSelect_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    Shell_FillTeamCombo(&Combo(IDC_TEAM));
    // The combo has its own order of clubs, hence the translation here and its reverse in GetTeam.
    // A negative team opens on club 0.
    Combo(IDC_TEAM).SetCurSel(Shell_TranslateTeamIndex(std::max(*piTeam, 0), TO_LIST_POSITION));
    players.SubclassDlgItem(IDC_PLAYERS, this);
    players.bDragEnabled = players.bPopupsEnabled = false;
    players.ShowColumns(bPitchers ? VIEW_PITCHING : VIEW_PICK_BATTING);
    FillPlayerList();
    // Must follow the fill, which ends by clearing the selection.
    SelectRemembered();

    OnSelect(IDC_TEAM, [this] { FillPlayerList(); });
    Shell_MapListSignal(this, WM_LBUTTONDOWN, [this] { Invalidate(); });
}

void CPlayerSelect_Dialog::FillPlayerList()
{
    std::vector<CPlayerListRow> rows;
    for (PlayerRecord* pPlayer : Team_GetPlayers(&g_season.aTeams[GetTeam()], LEVEL_MAJORS)) {
        if (!bPitchers)
            Row_SetBatting(rows.emplace_back(pPlayer),
                           Stats_GetBatting(&g_season.playerStats, pPlayer->id, STATS_YEAR));
        else if (Player_IsPitcher(pPlayer))
            Row_SetPitching(rows.emplace_back(pPlayer),
                            Stats_GetPitching(&g_season.playerStats, pPlayer->id, STATS_YEAR),
                            {.bPerShownInnings = true});
    }
    players.SetRows(std::move(rows));
    // Sorting comes before any selection because a selection is a row index, and sorting gives
    // rows new places.
    players.SortByColumn(bPitchers ? ERA_COLUMN : HOME_RUN_COLUMN, false);
    // Another club's list starts unchosen, so that OK keeps the player chosen before.
    players.SetSelection(-1);
    Invalidate();
}

void CPlayerSelect_Dialog::SelectRemembered()
{
    const PlayerRecord* pRemembered = Shell_GetRosterPlayer(std::max(*piTeam, 0), std::max(*piSlot, 0));
    const auto& shown = players.GetRows();
    // The row is found by player pointer, since its index depends on the sort. A remembered man
    // who is not listed, such as a batter in a list of pitchers, leaves nothing selected.
    const auto chosen = std::ranges::find(shown, pRemembered, &CPlayerListRow::pSource);
    players.SetSelection(chosen == shown.end() || !pRemembered ? -1 : static_cast<int>(chosen - shown.begin()));
}

int CPlayerSelect_Dialog::GetTeam() const
{
    return Shell_TranslateTeamIndex(Combo(IDC_TEAM).GetCurSel(), TO_LEAGUE_ORDER);
}

PlayerRecord* CPlayerSelect_Dialog::GetPlayer() const
{
    return players.GetSelection() < 0 ? nullptr : players.GetRows()[players.GetSelection()].pSource;
}

void CPlayerSelect_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_DrawTeamLogo(GetTeam(), true, 20, 60, this);
    Shell_DrawPlayerPhoto(this, GetPlayer(), 436, 46);
}

void CPlayerSelect_Dialog::OnOK()
{
    // The slot is looked up by id because the sorted row number says nothing about the place on
    // the roster.
    if (const PlayerRecord* pPlayer = GetPlayer()) {
        *piTeam = GetTeam();
        *piSlot = Roster_FindSlotById(*piTeam, pPlayer->id);
    }
    EndDialog(IDOK);
}
