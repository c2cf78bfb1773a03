#include "net/GameNetwork.h"

#include "app/input/Input.h"
#include "game/Broadcast.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/GameTime.h"
#include "game/StepInputs.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"
#include "net/LockStep.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "platform/Clock.h"
#include "presentation/menus/Menu.h"
#include "presentation/menus/PausePages.h"
#include "shell/lineups/Substitutions.h"
#include "shell/season/BoxScore.h"

#include <utility>

NetStepState g_netStep;

namespace {

/// Play asks the network for what a game between two machines needs of it.
[[maybe_unused]] const bool bServesPlay = (Game_SetNetworkServices({
                                               .reachSynchPoint = Net_ReachSynchPoint,
                                               .planMasterForBatting = Net_PlanMasterForBatting,
                                               .planMasterForFielding = Net_PlanMasterForFielding,
                                               .arePadsShared = Net_ArePadsShared,
                                               .queuePlayCommand = Net_QueuePlayCommand,
                                               .toggleChatOverlay = Net_ToggleChatOverlay,
                                               .runFrame = Game_FrameNetwork,
                                           }),
                                           true);

constexpr int KEEPALIVE_EVERY_WAITING = 4;
constexpr int KEEPALIVE_EVERY_ALONE = 25;

/// Barriers after which the machine whose side fields leads.
bool FieldingLeadsAfter(int iPoint)
{
    switch (iPoint) {
    case SYNCH_ENDPREATBAT:
    case SYNCH_BATTERNOTDONE:
    case SYNCH_NEXTBATTER:
    case SYNCH_NEXTBATTER_SUBSTITUTION:
    case SYNCH_PICKOFF:
    case SYNCH_WILDPITCH: return true;
    default: return false;
    }
}

/// Barriers after which each machine runs alone, until the next barrier joins them again.
bool RunsAloneAfter(int iPoint)
{
    return iPoint == SYNCH_ENDGAME || iPoint == SYNCH_PAUSE || iPoint == SYNCH_BULLPEN || iPoint == SYNCH_LINEUP;
}

void KeepAliveEvery(int iCalls)
{
    if (++g_netStep.nCalls % iCalls == 0)
        Net_SendKeepAlive(true);
}

/// Whatever waits for the other machine gives up in the end: it has fallen out of step, or will not answer.
void GiveUpWhenStandingStill(bool bMoved)
{
    const std::int64_t iNow = Clock_Milliseconds();
    if (!bMoved && iNow - g_netStep.iLastMoveMs <= NET_MOST_STANDSTILL_MS)
        return;
    if (!bMoved)
        Net_LoseStep();
    g_netStep.iLastMoveMs = iNow;
}

/// Whether play went on this step, or may go on without the other machine.
bool Moved(const GameRecord* pGame)
{
    if (!pGame->bLockStepRunning && pGame->state.iState != ATBAT_SYNCH)
        return true;
    if (!g_netStep.bRan)
        return false;
    // A master that runs a frame only now and then, because the slave lags too far behind, stands still as well.
    return !pGame->bMaster || g_netStep.iFrame <= Net_ViewLockStep().iSlaveLatestFrame + NET_MOST_FRAMES_AHEAD + 1;
}

void BeginNetworkGame(GameRecord* pGame)
{
    Input_Poll();
    Input_Poll();
    Net_ResetLockStep();
    Net_DropHeldChanges();
    Net_ClearPadTable();
    Game_ResetTime();
    g_netStep = {.iLastMoveMs = Clock_Milliseconds()};
    g_flow.iStartPhase = GAME_START_WAITING;
    Net_ReachStartPoint(SYNCH_START);
    (void)pGame;
}

/// Until the other machine has its world too.
bool WaitForPartner(GameRecord* pGame)
{
    if (!Net_AllPlayersReady()) {
        g_time.fStep = GAME_MAX_STEP_SECONDS;
        Net_AnimateWaitOverlay();
        KeepAliveEvery(KEEPALIVE_EVERY_WAITING);
        return false;
    }
    pGame->bLockStepRunning = true;
    Net_SetGameStarted(true);
    Net_HideWaitOverlay();
    Broadcast_BeginGame();
    g_flow.iStartPhase = GAME_START_RUNNING;
    return true;
}

/// The synch state: nothing of play moves until both machines are at the barrier.
void WaitAtBarrier(GameRecord* pGame)
{
    Game_SkipFrameTime();
    KeepAliveEvery(KEEPALIVE_EVERY_WAITING);
    if (!Net_AllPlayersReady() && !pGame->bEndGameRequested)
        return;
    const NetSynchPoint iPoint = Net_GetSynchPoint();
    if (pGame->bMaster)
        Net_SendSynchCode(iPoint, SYNCH_CODE_RELEASE);
    Net_HideWaitOverlay();
    Net_ResetFrameCounters();
    g_netStep.iFrame = 0;
    ++g_netStep.iEpoch;
    pGame->bLockStepRunning = !RunsAloneAfter(iPoint);
    Game_RequestState(pGame->state.iSynchTarget, pGame->state.iNextSubstate);
    if (FieldingLeadsAfter(iPoint))
        Net_PlanMasterForFielding();
    Game_OnSynchComplete(iPoint);
}

/// Whether this machine may run the frame, with what the lock step needs done first.
bool MayRun(GameRecord* pGame)
{
    Net_SwitchMaster();
    if (!pGame->bLockStepRunning) {
        Input_Poll();
        Net_DropSlaveInputs();
        KeepAliveEvery(KEEPALIVE_EVERY_ALONE);
        return true;
    }
    if (pGame->bMaster) {
        if (!Net_MasterMayRun(g_netStep.iFrame))
            return false;
        Net_SendFrame(g_netStep.iFrame);
        return true;
    }
    KeepAliveEvery(KEEPALIVE_EVERY_WAITING);
    return Net_RunSlaveFrame(g_netStep.iFrame);
}

void EndNetworkGame(GameRecord* pGame)
{
    if (g_flow.bGameOver)
        BoxScore_Write(0, pGame, false);
    g_flow.bFinished = true;
}

} // namespace

void Game_FrameNetwork()
{
    GameRecord* pGame = g_pGame;
    if (g_flow.iStartPhase == GAME_START_FIRST_FRAME)
        BeginNetworkGame(pGame);
    if (g_flow.iStartPhase == GAME_START_WAITING && !WaitForPartner(pGame)) {
        GiveUpWhenStandingStill(false);
        if (std::exchange(bRemotePlayerLeft, false) || pGame->bEndGameRequested)
            EndNetworkGame(pGame);
        return;
    }

    Net_ResumeAtPartnersWord();
    if (g_netStep.bRan || pGame->state.iNextState == ATBAT_SYNCH)
        Game_StepState();
    Game_UpdateFrameTime();
    g_netStep.bRan = false;
    if (pGame->state.iState == ATBAT_SYNCH) {
        WaitAtBarrier(pGame);
        g_netStep.bRan = pGame->state.iNextState != ATBAT_SYNCH;
    } else if (MayRun(pGame)) {
        // Both machines turn the pads by the master's camera as its frame carried it, however it has turned since.
        Game_RunFrame({.pads = g_aPads, .fViewHeading = Net_GetMasterCameraHeading()});
        ++g_netStep.iFrame;
        g_netStep.bRan = true;
    } else {
        Game_SkipFrameTime();
    }

    GiveUpWhenStandingStill(Moved(pGame));
    const bool bWaiting = pGame->state.iState == ATBAT_WAIT_REMOTE || pGame->state.iState == ATBAT_WAIT_LOCAL;
    if (!bWaiting && g_time.fNow > NET_SILENCE_GRACE_SECONDS)
        Net_CheckPeerSilence();
    Net_RefreshChatOverlay();
    if (std::exchange(bRemotePlayerLeft, false) || pGame->bEndGameRequested || g_flow.abQuitRequested[GAME_MODE_NORMAL])
        EndNetworkGame(pGame);
}

void Game_OnSynchComplete(int iPoint)
{
    // Only one machine opens the pause menu, but both must later compare the teams with the same lineups.
    if (iPoint == SYNCH_PAUSE && !g_lineupSnapshot.bPending)
        Game_SaveLineupSnapshot(g_pGame);
    if (iPoint == SYNCH_ENDPAUSE || iPoint == SYNCH_ENDBULLPEN || iPoint == SYNCH_ENDLINEUP) {
        Net_TakeHeldChanges();
        Menu_ResumeAfterPause();
    }
    if (iPoint == SYNCH_ENDPAUSE)
        Menu_BeginAwaitedMoundVisit();
}

int Game_RemotePitchingChange(bool bQuery, int idPlayer)
{
    const int iSide = g_pGame->aTeams[SIDE_HOME].bRemoteSide ? SIDE_HOME : SIDE_VISITORS;
    if (bQuery)
        return iSide;
    TeamBlock& team = g_pGame->aTeams[iSide];
    PlayerRecord* pPitcher = Team_FindPlayer(&team, idPlayer);
    // Only a fresh pitcher of the other machine's own side, who is not pitching already.
    if (pPitcher && pPitcher != team.pPitcher && Player_IsPitcher(pPitcher) && pPitcher->iStatus != STATUS_DONE &&
        pPitcher->iStatus != STATUS_INJURED && pPitcher->iStatus != STATUS_EJECTED)
        Shell_BringInPitcher(iSide, pPitcher);
    return iSide;
}

void Game_SendPitcherChanges()
{
    if (!g_pGame->bNetwork)
        return;
    for (int iSide = 0; iSide < NUM_SIDES; ++iSide) {
        const TeamBlock& team = g_pGame->aTeams[iSide];
        if (team.bRemoteSide || !team.IsHuman() || !team.pPitcher ||
            team.pPitcher == g_lineupSnapshot.aTeams[iSide].pPitcher)
            continue;
        Net_SendGameControl(NET_CONTROL_PITCHING_CHANGE, 0, static_cast<std::uint32_t>(team.pPitcher->id));
        Net_SendLineupEdit(-1, 0, 0, 0, 0);
    }
}
