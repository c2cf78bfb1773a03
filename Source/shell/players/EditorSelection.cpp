/*
 * Lets the user choose a roster set, a club and a level, and shows that club's batters and
 * pitchers with their career lines. Everything is read from g_season: choosing a roster loads it
 * over that record, and the team combo and both lists are then refilled from it. iLoadedEntry and
 * achRosterPath follow the last successful load, so a failed or cancelled choice can fall back on
 * them. During a season the roster controls are disabled and the season in play is shown instead.
 */
#include "shell/players/EditorSelection.h"

#include "app/Shell.h"
#include "app/ShellFiles.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/players/PlayerEditor.h"
#include "shell/players/PlayerRows.h"
#include "shell/setup/SeasonSetupDialogs.h"

#include <algorithm>
#include <utility>

namespace {

using enum CPlayerEdSel_Dialog::ControlId;

// The fixed entries at the head of the roster combo. Entries that may be deleted or inserted later
// start at this index.
constexpr int STOCK_ENTRIES = 2;
constexpr LPARAM CUSTOM_ENTRY = 1; ///< The item data of the entry that names a chosen folder.
constexpr int LIST_LEFT = 120, LIST_WIDTH = 660;

// The order of the level words must match EditorLevelItem, because the combo's index is used as
// that value.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_LABEL, IDC_STATIC, Box(120, 68, 90, 24), "Rosters"},
    {CONTROL_COMBO, IDC_ROSTER, Box(212, 68, 220, 24), "Start of 2001|End of 2000"},
    {CONTROL_BUTTON, IDC_OPEN_CUSTOM, Box(444, 66, BUTTON_WIDTH, BUTTON_HEIGHT), "Open Custom"},
    {CONTROL_LABEL, IDC_STATIC, Box(120, 102, 90, 24), "Team"},
    {CONTROL_COMBO, IDC_TEAM, Box(212, 102, 220, 24)},
    {CONTROL_LABEL, IDC_STATIC, Box(444, 102, 56, 24), "Level"},
    {CONTROL_COMBO, IDC_LEVEL, Box(502, 102, 130, 24), "Majors|AAA|AA|Rookie-A|DL|Inactive"},
    {CONTROL_CANVAS, IDC_BATTERS, Box(LIST_LEFT, 140, LIST_WIDTH, ListHeight(11))},
    {CONTROL_CANVAS, IDC_PITCHERS, Box(LIST_LEFT, 140 + ListHeight(11) + 8, LIST_WIDTH, ListHeight(11))},
    {CONTROL_BUTTON, IDC_EDIT_PLAYER, FooterButton(0).Moved(LIST_LEFT - 16, 0), "Edit Player"},
    {CONTROL_BUTTON, IDC_SCOUTING_REPORT, FooterButton(1, 124).Moved(LIST_LEFT - 16, 0), "Scouting Report"},
    {CONTROL_BUTTON, IDC_SAVE, FooterButton(-2), "Save"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
};

bool IsSidelined(const PlayerRecord& player)
{
    return player.nInjuryDays > 0 || player.nSuspensionDays > 0;
}

// The first four items are compared with iLevel directly, and no selection (-1) counts as 0.
// Injury or suspension outranks the level: an AAA player with 5 injury days is found under the
// disabled item only, not under AAA.
bool AtLevelItem(const PlayerRecord& player, int iLevelItem)
{
    if (iLevelItem == EDITOR_DISABLED)
        return IsSidelined(player);
    const int iLevel = iLevelItem == EDITOR_INACTIVE ? LEVEL_INACTIVE : std::max(iLevelItem, 0);
    return player.iLevel == iLevel && !IsSidelined(player);
}

/// In a season the season in play is edited, and no roster set is loaded over it.
bool InASeason()
{
    return Shell_IsInSeason();
}

} // namespace

// Empty roster slots are skipped. The pointers lead to the season's own records, so they go stale
// when another roster is loaded.
std::vector<PlayerRecord*> EditorSelection_CollectPlayers(const TeamRecord& team, int iLevelItem, bool bPitchers)
{
    std::vector<PlayerRecord*> players;
    for (PlayerRecord* pPlayer : team.apRoster)
        if (pPlayer && Player_IsPitcher(pPlayer) == bPitchers && AtLevelItem(*pPlayer, iLevelItem))
            players.push_back(pPlayer);
    return players;
}

CPlayerEdSel_Dialog::CPlayerEdSel_Dialog() : CShellDialog({FULL_SCREEN, CONTROLS}, "PlayerEd_Sel.bmp") {}

void CPlayerEdSel_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_OPEN_CUSTOM, BUTTON_OPEN_CUSTOM);
    SetButtonKind(IDC_SCOUTING_REPORT, BUTTON_SCOUTING_REPORT);
    SetButtonKind(IDC_SAVE, BUTTON_SAVE);
    // Sets iLoadedEntry and customFolder, which the roster check further down relies on.
    FillRosters();
    Item(IDC_ROSTER).EnableWindow(!InASeason());
    Item(IDC_OPEN_CUSTOM).EnableWindow(!InASeason());
    Combo(IDC_LEVEL).SetCurSel(EDITOR_MAJORS);
    batters.SubclassDlgItem(IDC_BATTERS, this);
    pitchers.SubclassDlgItem(IDC_PITCHERS, this);
    batters.ShowColumns(VIEW_BATTING);
    pitchers.ShowColumns(VIEW_PITCHING);
    for (CPlayerListCtrl* pList : {&batters, &pitchers})
        pList->bDragEnabled = pList->bPopupsEnabled = false;
    // Out of a season the lists show the chosen roster set, which the season record may not hold yet.
    if (!InASeason() && (g_season.num_teams == 0 || !Text_EqualNoCase(g_season.achFolder, RosterFolder(iLoadedEntry))))
        LoadRoster(RosterFolder(iLoadedEntry));
    // Ends in RefreshLists, so the level must be chosen and both lists attached by now.
    RefillTeams();

    OnSelect(IDC_TEAM, [this] { RefreshLists(); });
    OnSelect(IDC_LEVEL, [this] { RefreshLists(); });
    OnSelect(IDC_ROSTER, [this] { OnRosterChange(); });
    OnClick(IDC_OPEN_CUSTOM, [this] { OpenCustom(); });
    OnClick(IDC_EDIT_PLAYER, [this] { OnEditPlayer(); });
    OnClick(IDC_SCOUTING_REPORT, [this] {
        if (const PlayerRecord* pPlayer = GetSelectedPlayer())
            Shell_ShowScoutingReport(pPlayer->id);
    });
    OnClick(IDC_SAVE, [] {
        // The settings in force live in g_pGame, so they are copied into the season record before
        // it is saved.
        g_season.options.settings = g_pGame->settings;
        Shell_SaveSeasonAs(false);
    });
    // Only one of the lists holds a selection.
    Shell_MapListSignal(this, WM_LBUTTONDOWN, [this] {
        // A batter selection that differs from the remembered one means the click fell on the
        // batters; otherwise a selected pitcher wins. With batter 3 remembered, a click on pitcher
        // 5 leaves the batters at 3, so they are cleared. A click on batter 2 then differs from
        // -1, and the pitchers are cleared.
        if (batters.GetSelection() >= 0 && batters.GetSelection() != iShownBatter)
            pitchers.SetSelection(-1);
        else if (pitchers.GetSelection() >= 0)
            batters.SetSelection(-1);
        // After a click on a pitcher this becomes -1, so picking the same batter again counts as a
        // new choice.
        iShownBatter = batters.GetSelection();
    });
}

void CPlayerEdSel_Dialog::FillRosters()
{
    CComboBox& rosters = Combo(IDC_ROSTER);
    Shell_FillRosterCombo(&rosters, true);
    // The default set is listed once, by what it is.
    if (const int iFolder = rosters.FindStringExact(Shell_GetFileName(DEFAULT_ROSTER_FOLDER)); iFolder >= STOCK_ENTRIES)
        rosters.DeleteString(iFolder);
    iLoadedEntry = 0;
    // The last entry is passed over, since it stands for opening a custom folder and has none of
    // its own.
    for (int iEntry = 0; iEntry < rosters.GetCount() - 1; ++iEntry)
        if (Text_EqualNoCase(RosterFolder(iEntry), achRosterPath))
            iLoadedEntry = iEntry;
    // Entry 0 is also the result when nothing matched, so the path itself has to tell the two
    // cases apart. The custom entry goes in just before the last: with 4 entries it takes index 3
    // and the last one moves to 4.
    if (iLoadedEntry == 0 && !Text_EqualNoCase(achRosterPath, DEFAULT_ROSTER_FOLDER)) {
        customFolder = achRosterPath;
        iLoadedEntry = rosters.GetCount() - 1;
        rosters.InsertString(iLoadedEntry, Shell_GetFileName(customFolder), CUSTOM_ENTRY);
    }
    // In a season no entry is chosen, because the players shown are those of the season in play.
    rosters.SetCurSel(InASeason() ? -1 : iLoadedEntry);
}

// The custom entry shows only a file name, so its full path is kept in customFolder; other entries
// are translated from their text.
std::string CPlayerEdSel_Dialog::RosterFolder(int iEntry) const
{
    const CComboBox& rosters = Combo(IDC_ROSTER);
    return rosters.GetItemData(iEntry) == CUSTOM_ENTRY ? customFolder : Shell_RosterFolderOf(rosters.GetText(iEntry));
}

void CPlayerEdSel_Dialog::RefillTeams()
{
    Combo(IDC_TEAM).ResetContent();
    Shell_FillTeamCombo(&Combo(IDC_TEAM));
    Combo(IDC_TEAM).SetCurSel(0);
    RefreshLists();
}

// The combo is in list order while g_season.aTeams is in league order, hence the translation. No
// selection counts as the first entry.
int CPlayerEdSel_Dialog::GetTeam() const
{
    return Shell_TranslateTeamIndex(std::max(Combo(IDC_TEAM).GetCurSel(), 0), TO_LEAGUE_ORDER);
}

// Also points pCurrentSeasonTeam at the chosen club, so that it follows the combo.
void CPlayerEdSel_Dialog::RefreshLists()
{
    pCurrentSeasonTeam = &g_season.aTeams[GetTeam()];
    const int iLevelItem = Combo(IDC_LEVEL).GetCurSel();
    std::vector<CPlayerListRow> batterRows, pitcherRows;
    for (const bool bPitchers : {false, true}) {
        for (PlayerRecord* pPlayer : EditorSelection_CollectPlayers(*pCurrentSeasonTeam, iLevelItem, bPitchers)) {
            const std::string batsThrows = PlayerRow_GetBatsThrows(*pPlayer);
            CPlayerListRow row =
                bPitchers
                    ? PlayerRow_FillPitching(
                          pPlayer, Stats_GetPitching(&g_season.playerStats, pPlayer->id, YEAR_CAREER), "", batsThrows)
                    : PlayerRow_FillBatting(pPlayer, Stats_GetBatting(&g_season.playerStats, pPlayer->id, YEAR_CAREER),
                                            "", batsThrows);
            row.SetText(STATCOL_PLAYER, Shell_FormatPlayerName(pPlayer));
            (bPitchers ? pitcherRows : batterRows).push_back(std::move(row));
        }
    }
    batters.SetRows(std::move(batterRows));
    pitchers.SetRows(std::move(pitcherRows));
    // The new rows arrive in roster order, so the lists are sorted again.
    batters.Resort();
    pitchers.Resort();
    // The picture drawn in OnPaint depends on the club and has to be redrawn with the lists.
    Invalidate();
}

// Reports the reason itself when it returns null, so callers just stop. Batters are asked first,
// which is enough because at most one list keeps a selection.
PlayerRecord* CPlayerEdSel_Dialog::GetSelectedPlayer() const
{
    const CPlayerListCtrl& list = batters.GetSelection() >= 0 ? batters : pitchers;
    if (list.GetSelection() < 0) {
        Ui_MessageBox("Select a player first.");
        return nullptr;
    }
    // By id, in the club's roster: a namesake on another club is never the one.
    const int id = list.GetRows()[list.GetSelection()].GetId();
    const TeamRecord& team = g_season.aTeams[GetTeam()];
    if (Team_FindRosterSlot(&team, id) < 0) {
        Ui_MessageBox("Couldn't find this player in the team.");
        return nullptr;
    }
    return Season_FindPlayer(&g_season, id);
}

void CPlayerEdSel_Dialog::OnEditPlayer()
{
    PlayerRecord* pPlayer = GetSelectedPlayer();
    if (!pPlayer)
        return;
    // The editor opens during a game as well, but with editing disallowed.
    bPlayerEditAllowed = !g_pGame->bInProgress;
    CPlayerEditor_Dialog editor(pPlayer);
    editor.DoModal();
    // The rows hold text made from the record, so an edit shows up only after they are rebuilt.
    if (editor.bPlayerEdited)
        RefreshLists();
}

// achRosterPath changes only on success, so it goes on naming the last roster that was loaded.
bool CPlayerEdSel_Dialog::LoadRoster(const std::string& folder)
{
    const CWaitCursor waiting;
    if (!Season_LoadSlot(&g_season, folder)) {
        Ui_MessageBox("Sorry - an error occured trying to load the selected roster.");
        return false;
    }
    achRosterPath = folder;
    return true;
}

void CPlayerEdSel_Dialog::OnRosterChange()
{
    CComboBox& rosters = Combo(IDC_ROSTER);
    const int iEntry = rosters.GetCurSel();
    const std::string text = iEntry < 0 ? "" : rosters.GetText(iEntry);
    bool bLoaded = false;
    // Recognised by its text, because its index moves when a custom entry is added or removed.
    if (text == OPEN_CUSTOM_ITEM)
        bLoaded = OpenCustom();
    else if (iEntry >= 0 && !InASeason())
        bLoaded = LoadRoster(RosterFolder(iEntry));
    if (!bLoaded) {
        // The season still holds the roster of the entry loaded last, so that entry stays chosen.
        rosters.SetCurSel(iLoadedEntry);
        return;
    }
    // OpenCustom selects its own new entry, so reading the selection here is right for both ways
    // of loading.
    iLoadedEntry = rosters.GetCurSel();
    RefillTeams();
}

// Gives false, with the combo untouched, when the choice is cancelled or the load fails.
bool CPlayerEdSel_Dialog::OpenCustom()
{
    const std::string before = achRosterPath;
    if (!Shell_ChooseSeasonFile())
        return false;
    // The file choice leaves its result in achRosterPath. The old path is put back at once, so
    // that a failed load does not leave the global naming a roster that isn't loaded.
    const std::string chosen = std::exchange(achRosterPath, before);
    if (!LoadRoster(chosen))
        return false;
    // The chosen season gets an entry of its own, after the stock ones, in place of an earlier custom one.
    CComboBox& rosters = Combo(IDC_ROSTER);
    // With two stock entries, an old custom one at 2 and the opening item at 3, the deletion moves
    // the opening item to 2. The new entry is inserted there and pushes it back to 3.
    for (int iEntry = STOCK_ENTRIES; iEntry < rosters.GetCount(); ++iEntry)
        if (rosters.GetItemData(iEntry) == CUSTOM_ENTRY)
            rosters.DeleteString(iEntry);
    customFolder = chosen;
    iLoadedEntry = std::max(rosters.FindStringExact(OPEN_CUSTOM_ITEM), STOCK_ENTRIES);
    rosters.InsertString(iLoadedEntry, Shell_GetFileName(chosen), CUSTOM_ENTRY);
    rosters.SetCurSel(iLoadedEntry);
    // Set before the team combo is refilled: Shell_TranslateTeamIndex reads this flag, and would
    // otherwise map the lists of a small league through the standard clubs' order.
    g_pGame->bCustomLeague = g_season.num_teams < NUM_CLUBS;
    RefillTeams();
    return true;
}

void CPlayerEdSel_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_DrawBullpenPicture(GetTeam(), this);
}
