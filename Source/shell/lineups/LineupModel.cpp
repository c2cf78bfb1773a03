/*
 * Turns the rows of the lineup lists into a team's batting order, and decides whether the teams
 * are fit to play. Rows are matched to players by id, first in the present lineup and then on the
 * bench. A slot whose row finds nobody normally keeps its old player, marked STATUS_DONE, and
 * counts as open until someone takes it. Before play, the positions held in the slots are copied
 * onto the players themselves.
 */
#include "shell/lineups/LineupModel.h"

#include "app/App.h"
#include "app/Shell.h"
#include "base/Text.h"
#include "field/fielders/Defense.h"
#include "game/Manager.h"
#include "game/Scoring.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/Roster.h"
#include "shell/lineups/Substitutions.h"

#include <algorithm>

namespace {

const char* SideName(int iSide)
{
    return iSide == SIDE_HOME ? "Home" : "Away";
}

// A hole is either an empty pointer or a player who is out of the game but still stands in his
// slot.
bool IsGone(const PlayerRecord* pPlayer)
{
    return !pPlayer || pPlayer->iStatus == STATUS_DONE;
}

PlayerRecord* FindOnBench(int iSide, int id)
{
    for (const PlayerKind kind : {PLAYER_KIND_BATTER, PLAYER_KIND_PITCHER})
        for (PlayerRecord* pPlayer : Shell_CollectBenchPlayers(iSide, kind))
            if (pPlayer->id == id)
                return pPlayer;
    return nullptr;
}

// Finds who belongs in a slot, trying the lineup before the bench, so that a man who only changed
// places is not taken for a substitute.
LineupSlot MatchRow(const CPlayerListRow& row, int iSide, int iSlot)
{
    const TeamBlock& team = g_pGame->aTeams[iSide];
    // A row without a position, such as that of a batter who does not field, becomes a first
    // baseman.
    const int iPosition = row.GetPosition() == POSITION_NONE ? POSITION_FIRST_BASE : row.GetPosition();
    for (const LineupSlot& slot : team.aLineup)
        if (slot.pPlayer && slot.pPlayer->id == row.GetId())
            return {slot.pPlayer, iPosition};

    PlayerRecord* pHolder = team.aLineup[iSlot].pPlayer;
    // While a double switch is being chosen, an empty row leaves the slot's player in place and
    // does not mark him as done.
    if (row.GetId() == NO_PLAYER && iDoubleSwitchKind == DOUBLE_SWITCH_CHOSEN)
        return {pHolder, iPosition};
    // During a double switch the man from the bench is the new pitcher, whatever position the row
    // shows.
    if (PlayerRecord* pNewcomer = FindOnBench(iSide, row.GetId()))
        return {pNewcomer, iDoubleSwitchKind == DOUBLE_SWITCH_NONE ? iPosition : POSITION_PITCHER};
    if (pHolder)
        pHolder->iStatus = STATUS_DONE;
    return {pHolder, iPosition};
}

} // namespace

// Returns the first problem, or an empty text when there is none. Both pitchers are checked before
// either order, and a pitcher is demanded only during a game, from a human side that is in the
// field.
std::string Shell_ValidateLineup(int iFirstSide)
{
    for (const int iSide : {iFirstSide, 1 - iFirstSide}) {
        const TeamBlock& team = g_pGame->aTeams[iSide];
        if (g_pGame->bInProgress && team.IsHuman() && iSide != g_pGame->iSideAtBat && IsGone(team.pPitcher))
            return Text_Format("You must have a Pitcher for the %s team.", SideName(iSide));
    }
    for (const int iSide : {iFirstSide, 1 - iFirstSide})
        if (Shell_CountOpenSlots(g_pGame->aTeams[iSide]) > 0)
            return Text_Format("You must have all 9 spots in the batting order filled for the %s team.",
                               SideName(iSide));
    return "";
}

DropMode Shell_GetBenchDropRule(int iSide)
{
    // The last batter on the bench must go into the hole: if he replaced somebody else, no batter
    // would be left to fill it. With two on the bench and one hole, replacing is still allowed.
    const bool bOnlyFillsHole = Shell_CollectBenchPlayers(iSide, PLAYER_KIND_BATTER).size() == 1 &&
                                Shell_CountOpenSlots(g_pGame->aTeams[iSide]) > 0;
    return bOnlyFillsHole ? DROP_EMPTY_ONLY : DROP_REPLACE;
}

std::vector<PlayerRecord*> Shell_CollectBenchPlayers(int iSide, PlayerKind kind)
{
    std::vector<PlayerRecord*> bench;
    for (PlayerRecord& player : g_pGame->aTeams[iSide].Players()) {
        // A pitcher who is warming up is the very one that a double switch brings in.
        const bool bUnused = player.iStatus == STATUS_AVAILABLE || player.iStatus == STATUS_WARMING_UP ||
                             player.iStatus == STATUS_RESTING || !g_pGame->bInProgress;
        // Before the game the status does not matter; kind, fitness and not being in the lineup
        // still do.
        if (bUnused && Player_GetKind(&player) == kind && !Player_IsSidelined(&player) &&
            !GameDay_IsInLineup(iSide, &player))
            bench.push_back(&player);
    }
    return bench;
}

int Shell_CountOpenSlots(const TeamBlock& team)
{
    return static_cast<int>(std::ranges::count_if(team.aLineup, IsGone, &LineupSlot::pPlayer));
}

// True only when a new pitcher has been sent to the mound. The row is read at the slot's own
// index, so the list must still have its rows in slot order.
bool Shell_ReadPitcherSlot(PlayerRows order, int iSide)
{
    TeamBlock& team = g_pGame->aTeams[iSide];
    LineupSlot* pSlot = Shell_FindPitcherSlot(&team);
    if (!g_pGame->bInProgress || !pSlot)
        return false;
    PlayerRecord* pPlayer = Team_FindPlayer(&team, order[pSlot - team.aLineup].GetId());
    // A position player in that slot bats for the pitcher; he does not pitch.
    if (!pPlayer || !Player_IsPitcher(pPlayer))
        return false;
    pSlot->pPlayer = pPlayer;
    if (pPlayer == team.pPitcher)
        return false;

    // Up to this call team.pPitcher is still the man being replaced.
    Scoring_OnPitchingChange(iSide, pPlayer);
    // Between two machines the other learns of the change only from its outcome and takes the whole penalty.
    if (pPlayer->fWarmUp < 1.0f && g_pGame->settings.bPitcherWarmup && g_pGame->bNetwork)
        Manager_TakeColdEntrance(pPlayer);
    else if (pPlayer->fWarmUp < 1.0f && g_pGame->settings.bPitcherWarmup)
        Manager_AddPitcherFatigue(pPlayer);
    Shell_SendToMound(iSide, pPlayer);
    return true;
}

void Shell_MatchOrderList(PlayerRows order, int iSide)
{
    // Built apart and copied at the end, because MatchRow searches the old lineup. If A and B
    // swap, writing B into the first slot at once would lose A before his new row is looked up.
    LineupSlot aMatched[LINEUP_SIZE];
    for (int iSlot = 0; iSlot < LINEUP_SIZE; ++iSlot)
        aMatched[iSlot] = MatchRow(iSlot < std::ssize(order) ? order[iSlot] : CPlayerListRow(), iSide, iSlot);
    std::ranges::copy(aMatched, g_pGame->aTeams[iSide].aLineup);
}

void Shell_PlaceAtPosition(PlayerRecord* pPlayer, int iPosition)
{
    if (!pPlayer)
        return;
    pPlayer->iPosition = static_cast<std::int8_t>(iPosition);
    Defense_RatePositionFit(pPlayer, iPosition, &pPlayer->fPositionRange, &pPlayer->fPositionFielding, nullptr);
}

void Shell_RefreshTeamsInPlay()
{
    for (TeamBlock& team : g_pGame->aTeams) {
        Roster_ResetPlayingStatus(&team);
        for (const LineupSlot& slot : team.aLineup)
            Shell_PlaceAtPosition(slot.pPlayer, slot.iPosition);
        // Needed on its own, as a pitcher who does not bat is in no slot.
        Shell_PlaceAtPosition(team.pPitcher, POSITION_PITCHER);
    }
}

void Shell_PrepareTeamsForPlay()
{
    // With no human on either side the game is simulated, whatever the setting says.
    g_pGame->bSimulated = g_pGame->settings.bSimulated || std::ranges::none_of(g_pGame->aTeams, &TeamBlock::IsHuman);
    g_pGame->bComputerPlay = false;
    GameDay_AssignControllers();
    App_ShellTransition(TRANSITION_LEAVE_MENUS);
    Shell_RefreshTeamsInPlay();
}

std::string Shell_FormatOrderNumber(int iSide, int iSlot)
{
    const TeamBlock& team = g_pGame->aTeams[iSide];
    // The batter's mark comes before the base and the plain number. After the third out nobody is
    // at bat, so it reads "DUE". A runner on base index 0 shows "1B", and slot 3 otherwise shows
    // "4".
    if (iSlot == team.iBatter)
        return iSide == g_pGame->iSideAtBat && g_pGame->iOuts != 3 ? "AB" : "DUE";
    for (int iBase = 0; iBase < std::ssize(g_pGame->apRunners); ++iBase)
        if (g_pGame->apRunners[iBase] && g_pGame->apRunners[iBase] == team.aLineup[iSlot].pPlayer)
            return Text_Format("%dB", iBase + 1);
    return std::to_string(iSlot + 1);
}

bool Shell_MayManageSide(int iSide)
{
    const TeamBlock& team = g_pGame->aTeams[iSide];
    const bool bSettingUp = Shell_GetMenuState() == MENUSTATE_EXHIBITION && !g_pGame->bInProgress;
    // A remote side is refused in every case; while an exhibition is being set up, a computer's
    // team may be arranged too.
    return !team.bRemoteSide && (team.IsHuman() || bSettingUp);
}
