/*
 * Carries the bullpen screen's lists over to the team in play: roles and rotation first, then the
 * man on the mound. Shell_CommitBullpen is the whole path, running Shell_ApplyBullpenLists, then
 * refreshing the teams and closing any double switch. Whether a new pitcher takes the mound at
 * once or waits in the batting order is decided in one place, TakesMoundAtOnce, from the state of
 * g_pGame. Shell_BringInPitcher bypasses the lists and that decision.
 */
#include "shell/lineups/Substitutions.h"

#include "game/Manager.h"
#include "game/Scoring.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"
#include "league/Roster.h"
#include "net/GameNetwork.h"

#include <algorithm>
#include <functional>

DoubleSwitchKind iDoubleSwitchKind = DOUBLE_SWITCH_NONE;

namespace {

constexpr float COLD_ARM_ENDURANCE_LOSS = 0.5f;

void Shell_AssignRolesFromList(PlayerRows rows, PitcherRole role, TeamBlock& team)
{
    for (const CPlayerListRow& row : rows)
        if (PlayerRecord* pPlayer = Team_FindPlayer(&team, row.GetId()))
            pPlayer->iRole = role;
}

// Slot 0 is the man on the mound and the rest are read backwards: a list of X, Y, Z gives slots 1
// to 3 as Z, Y, X. If the list is too long, its first rows are dropped. Slots without a row stay
// NO_PLAYER.
void ReadRotation(const BullpenRows& rows, TeamBlock& team)
{
    std::ranges::fill(team.aRotation, NO_PLAYER);
    team.aRotation[0] = rows.mound.empty() ? NO_PLAYER : rows.mound[0].GetId();
    // The list shows the rotation from its end.
    const PlayerRows others = rows.rotation.last(std::min<std::size_t>(rows.rotation.size(), ROTATION_SIZE - 1));
    std::transform(others.rbegin(), others.rend(), team.aRotation + 1, std::mem_fn(&CPlayerListRow::GetId));
}

/// The other machine of a network game learns of the change only from its outcome, and takes the whole penalty of a
/// cold entrance: this one takes the same.
void TakeColdArm(PlayerRecord* pPitcher)
{
    if (g_pGame->bNetwork)
        Manager_TakeColdEntrance(pPitcher);
    else
        pPitcher->fEndurance -= COLD_ARM_ENDURANCE_LOSS;
}

bool TakesMoundAtOnce(int iSide)
{
    const TeamBlock& team = g_pGame->aTeams[iSide];
    const bool bAsked =
        g_pGame->iPendingScreen == IN_GAME_SCREEN_BULLPEN || g_pGame->iPendingScreen == IN_GAME_SCREEN_PITCHING_CHANGE;
    const bool bVacant = !team.pPitcher || Player_IsOutOfGame(team.pPitcher);
    // Where the pitcher bats, a new one named while his side bats waits in the pitcher's place in the order until
    // it takes the field. Under the DH rule there is no such place to wait in, and he comes in at once.
    return (bAsked && bVacant) || iSide != g_pGame->iSideAtBat || !g_pGame->bInProgress || g_pGame->settings.bUseDH;
}

// Gives false only for an empty or unknown mound while the game waits on a screen, so that the
// screen can't be left without a pitcher. With no screen pending, an empty mound changes nothing
// and passes.
bool Shell_SetMoundPitcher(int iSide, PlayerRows mound)
{
    TeamBlock& team = g_pGame->aTeams[iSide];
    PlayerRecord* pPitcher = mound.empty() ? nullptr : Team_FindPlayer(&team, mound[0].GetId());
    if (!pPitcher)
        return g_pGame->iPendingScreen == IN_GAME_SCREEN_NONE;

    // The same man left on the mound costs nothing: no scoring, no cold arm. The test of
    // TakesMoundAtOnce has to precede Shell_SendToMound, which may fill the vacancy that the test
    // looks at.
    if (pPitcher != team.pPitcher) {
        // The scorer goes first: a hold is for the man who is still on the mound.
        if (g_pGame->bInProgress && TakesMoundAtOnce(iSide))
            Scoring_OnPitchingChange(iSide, pPitcher);
        Shell_SendToMound(iSide, pPitcher);
        if (g_pGame->bInProgress && g_pGame->settings.bPitcherWarmup && pPitcher->fWarmUp < 1.0f)
            TakeColdArm(pPitcher);
    }
    // Done even for an unchanged pitcher, so a batter who stood in the pitcher's slot is replaced
    // there too.
    if (LineupSlot* pSlot = Shell_FindPitcherSlot(&team))
        pSlot->pPlayer = pPitcher;
    return true;
}

} // namespace

void Shell_MarkPlayerDone(int id)
{
    for (TeamBlock& team : g_pGame->aTeams)
        if (PlayerRecord* pPlayer = Team_FindPlayer(&team, id))
            pPlayer->iStatus = STATUS_DONE;
}

LineupSlot* Shell_FindPitcherSlot(TeamBlock* pTeam)
{
    LineupSlot* pSlot = std::ranges::find(pTeam->aLineup, POSITION_PITCHER, &LineupSlot::iPosition);
    return g_pGame->settings.bUseDH || pSlot == std::end(pTeam->aLineup) ? nullptr : pSlot;
}

void Shell_SendToMound(int iSide, PlayerRecord* pPitcher)
{
    TeamBlock& team = g_pGame->aTeams[iSide];
    pPitcher->iStatus = STATUS_IN_GAME;
    Shell_PlaceAtPosition(pPitcher, POSITION_PITCHER);
    if (TakesMoundAtOnce(iSide))
        team.pPitcher = pPitcher;
    if (!g_pGame->bInProgress)
        team.pStartingPitcher = pPitcher;
}

// One open lineup slot is still allowed, two are not.
bool Shell_CanDoubleSwitch(int iSide)
{
    return g_pGame->bInProgress && !g_pGame->settings.bUseDH &&
           g_pGame->iPendingScreen != IN_GAME_SCREEN_PITCHING_CHANGE &&
           Shell_CollectBenchPlayers(iSide, PLAYER_KIND_PITCHER).size() > 1 &&
           Shell_CountOpenSlots(g_pGame->aTeams[iSide]) <= 1;
}

// Must be asked before the lists are applied: Shell_SetMoundPitcher puts the new pitcher into this
// slot, and the batter could no longer be found.
PlayerRecord* Shell_FindPitcherSlotBatter(int iSide)
{
    TeamBlock& team = g_pGame->aTeams[iSide];
    const LineupSlot* pSlot = Shell_FindPitcherSlot(&team);
    const bool bReplacing =
        g_pGame->iPendingScreen == IN_GAME_SCREEN_BULLPEN && team.pPitcher && team.pPitcher->iStatus == STATUS_DONE;
    return bReplacing && pSlot && pSlot->pPlayer && !Player_IsPitcher(pSlot->pPlayer) ? pSlot->pPlayer : nullptr;
}

bool Shell_ApplyBullpenLists(int iSide, const BullpenRows& rows)
{
    TeamBlock& team = g_pGame->aTeams[iSide];
    // A computer team's lists are not read back during a game, and that counts as success.
    if (g_pGame->bInProgress && !team.IsHuman())
        return true;
    if (!g_pGame->bInProgress) {
        Shell_AssignRolesFromList(rows.mound, ROLE_STARTER, team);
        Shell_AssignRolesFromList(rows.rotation, ROLE_STARTER, team);
        Shell_AssignRolesFromList(rows.relievers, ROLE_RELIEVER, team);
        Shell_AssignRolesFromList(rows.closer, ROLE_CLOSER, team);
    }
    ReadRotation(rows, team);
    return Shell_SetMoundPitcher(iSide, rows.mound);
}

// On failure the double switch kind is kept for the next attempt. In a double switch the batter
// stays in the game, so he is marked done only without one.
bool Shell_CommitBullpen(int iSide, const BullpenRows& rows, PlayerRecord* pPitcherSlotBatter)
{
    if (!Shell_ApplyBullpenLists(iSide, rows))
        return false;
    Shell_RefreshTeamsInPlay();
    if (!g_pGame->bInProgress)
        Game_SendPitcherChanges();
    if (pPitcherSlotBatter && iDoubleSwitchKind == DOUBLE_SWITCH_NONE)
        pPitcherSlotBatter->iStatus = STATUS_DONE;
    iDoubleSwitchKind = DOUBLE_SWITCH_NONE;
    return true;
}

void Shell_BringInPitcher(int iSide, PlayerRecord* pPitcher)
{
    TeamBlock& team = g_pGame->aTeams[iSide];
    // Scored while team.pPitcher is still the old man, as in Shell_SetMoundPitcher.
    Scoring_OnPitchingChange(iSide, pPitcher);
    Shell_PlaceAtPosition(pPitcher, POSITION_PITCHER);
    team.pPitcher = pPitcher;
    if (LineupSlot* pSlot = Shell_FindPitcherSlot(&team))
        pSlot->pPlayer = pPitcher;
    Roster_ResetPlayingStatus(&team);
}
