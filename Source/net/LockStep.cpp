/*
 * Keeps two machines running the same frames of play. The master numbers each frame and sends a
 * record with its clock, random state, pads and play commands; the slave queues these records,
 * runs a frame only when the record with its number is there, and sends its own pads back.
 * Barriers join the two again through ready flags and a phase held in the session, and the leading
 * role changes hands through a plan carried out once a barrier is left. Everything else shares the
 * one file-level state, which must be reset before a game reaches its start barrier.
 */
#include "net/LockStep.h"

#include "app/input/Input.h"
#include "base/Random.h"
#include "game/Controls.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/ManagerOrders.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"
#include "net/ChatDialog.h"
#include "net/GameNetwork.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetErrors.h"
#include "net/NetSession.h"
#include "net/SeasonTransfer.h"
#include "platform/Clock.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/Director.h"
#include "presentation/menus/ManageOnlyMenu.h"
#include "presentation/menus/PausePages.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <utility>

namespace {

/// Records that the other machine may have queued ahead; more can only be a fault or an attack.
constexpr std::size_t MOST_QUEUED = 512;

/// Commands of either machine that wait for a free slot. A manager's menu asks for a few at a time.
constexpr std::size_t MOST_WAITING_COMMANDS = 16;

constexpr int NO_RESUME = -1;
constexpr std::int64_t NOT_HELD = -1;

// One pad's bits as last set from the network, or, with bSaved, this machine's own bits put aside.
// Pads 0 and 2 are the local ones here, 1 and 3 the other machine's, so the same player has
// different pad numbers on the two machines.
struct PadEntry {
    std::uint32_t uHeld = 0;
    std::uint32_t uTriggered = 0;
    int iConfiguration = PAD_CONFIGURATION_KEYBOARD;
    bool bSaved = false;
};

struct LockStep {
    // 0 means no stall, a positive value counts the steps refused so far, and -1 lets the next
    // frame run whatever the slave's lag.
    int iStall = 0;
    // On the master the frame number last heard from the slave; on the slave the frame it last ran
    // itself.
    int iSlaveLatestFrame = 0;
    int nRandomMismatches = 0;
    // GIVE and TAKE are intentions. Net_SwitchMaster turns them into GIVEN and TAKEN, which last
    // until the first frame run under the new master or the first input received from the new
    // slave.
    int iPlan = NET_PLAN_NONE;
    int iFrame = 0; ///< The frame this machine is at, which received numbers are read against.
    NetPlaySlot aSlots[NET_PLAY_SLOTS] = {};
    PadEntry aPads[PAD_COUNT];
    float fMasterHeading = 0.0f;
    // Keyed by the extended frame number, so begin() is the oldest record however the messages
    // arrived, and a repeated number replaces the earlier one.
    std::map<int, NetFrameMsg> frames;
    std::map<int, NetSlaveInputMsg> inputs;
    std::deque<NetPlaySlot> own;   ///< The master's own, for slots 0 and 2, oldest first.
    std::deque<NetPlaySlot> asked; ///< By the slave, for slots 1 and 3, oldest first.
    int iPausedState = ATBAT_PRE_AT_BAT;
    int iResumeScreen = NO_RESUME; ///< The other machine's word to go on, kept for the next frame's start.
    bool bGameStarted = false;
    bool bPadsShared = true; ///< Off while a manager's menu here takes the local pad.
    bool bAwayPause = false; ///< This machine asked for a pause because its player had gone to another program.
    std::int64_t partnersPauseSinceMs = NOT_HELD; ///< When the other machine began to hold this one in a pause.
} ls;

CNetSession& Session()
{
    return *g_pNetSession;
}

bool IsMaster()
{
    return g_pGame->bMaster;
}

// Empty words go out until the game has started, and while a manager's menu has the local pad, so
// that keys pressed for the menu do not reach play on either machine.
NetPadWords PadWords(int iPad)
{
    if (!ls.bGameStarted || !ls.bPadsShared)
        return {};
    return {.uTriggered = g_aPads[iPad].iTriggered, .uHeld = g_aPads[iPad].iHeld};
}

void SetPad(int iPad, const NetPadWords& words, int iConfiguration)
{
    VirtualPad& pad = g_aPads[iPad];
    // Must come before iHeld is overwritten: held 0110 followed by 0011 gives changed 0101.
    pad.iChanged = pad.iHeld ^ words.uHeld;
    pad.iTriggered = words.uTriggered;
    pad.iHeld = words.uHeld;
    pad.iConfiguration = iConfiguration;
    // The entry is rebuilt with bSaved false, so Net_RestoreLocalPads never takes these bits for
    // local ones. Net_ApplySlaveInput repeats them when no input has come.
    ls.aPads[iPad] = {.uHeld = words.uHeld, .uTriggered = words.uTriggered, .iConfiguration = iConfiguration};
}

/// The slave's own bits wait in the table while the master's view of them stands on its pads.
void SaveLocalPad(int iPad, const NetPadWords& replacement)
{
    VirtualPad& pad = g_aPads[iPad];
    ls.aPads[iPad] = {
        .uHeld = pad.iHeld, .uTriggered = pad.iTriggered, .iConfiguration = pad.iConfiguration, .bSaved = true};
    pad.iChanged = pad.iHeld ^ replacement.uHeld;
    pad.iTriggered = replacement.uTriggered;
    pad.iHeld = replacement.uHeld;
}

void ClearChangeFlags()
{
    GameStateBlock& state = g_pGame->state;
    state.bEntered = state.bSubstateChanged = state.bThirdLevelChanged = false;
}

void SendSlaveInput(int iFrame)
{
    NetSlaveInputMsg message = NetMsg_New<NetSlaveInputMsg>(NETMSG_SLAVE_INPUT);
    message.uFrame = static_cast<std::uint16_t>(iFrame);
    message.uConfig = static_cast<std::uint16_t>(g_aPads[0].iConfiguration);
    message.pad0 = PadWords(0);
    message.pad2 = PadWords(2);
    Net_SendMessage(message, NET_SEND_QUEUE);
}

// Counts mismatches in a row, and one match clears the count. Were the limit 3, the first three
// would pass without correction and the fourth would ask the user. Declining requests the end of
// the game; either way the master's state is then taken over.
void CheckRandomState(std::uint32_t uMaster)
{
    if (RANDOM_GetState(RANDOM_PLAY) == uMaster) {
        ls.nRandomMismatches = 0;
        return;
    }
    if (++ls.nRandomMismatches <= NET_MOST_RANDOM_MISMATCHES)
        return;
    if (!DxError_AskRetry("Random Seed out of synch\n"))
        g_pGame->bEndGameRequested = true;
    ls.nRandomMismatches = 0;
    RANDOM_SetState(RANDOM_PLAY, uMaster);
}

// Puts the master's view of the frame in place before the slave runs it. The record is not const
// because executing its commands clears their in-use marks.
void ApplyFrame(NetFrameMsg& record)
{
    GameStateBlock& state = g_pGame->state;
    g_time.fNow = record.fGameTime;
    g_time.fStep = record.fStepSeconds;
    g_time.iStepMs = record.uStepMs;
    // What this machine has lost to stalls and pauses stays its own; the clock otherwise follows the master's time.
    Game_SetGameClock(g_time.fSkipped + record.fGameTime);
    state.iCountdownMs = record.iCountdownMs;
    state.bEntered = record.uFlags & NET_FRAME_STATE_CHANGED;
    state.bThirdLevelChanged = record.uFlags & NET_FRAME_THIRD_LEVEL_CHANGED;
    state.bSubstateChanged = record.uFlags & NET_FRAME_SUBSTATE_CHANGED;
    // A received byte beyond ATBAT_NETWORK_PAUSE is cut down to it, so the previous state cannot
    // lie above that value.
    state.iPreviousState = std::min<int>(record.uPreviousState, ATBAT_NETWORK_PAUSE);
    state.iPreviousSubstate = record.uPreviousSubstate;
    state.iPreviousThirdLevel = record.uPreviousThirdLevel;
    if (ls.bGameStarted) {
        // The slave plays with its own input as the master applied it, not with its newer local
        // bits; otherwise the two machines would run the same frame on different pads.
        SaveLocalPad(0, record.slave1);
        SaveLocalPad(2, record.slave3);
        SetPad(1, record.master0, record.uConfig);
        SetPad(3, record.master2, PAD_CONFIGURATION_KEYBOARD);
    }
    // A heading that is not a finite number is ignored and the last good one stays in use for
    // turning the pads.
    if (std::isfinite(record.fCameraHeading))
        ls.fMasterHeading = record.fCameraHeading;
    Net_ExecutePlayCommands(record.aSlots);
    if (record.uFlags & NET_FRAME_MENUS_DONE)
        state.bOffenseMenusDone = state.bDefenseMenusDone = true;
}

NetPlaySlot MakeSlot(int iKind, int iValue, std::uint32_t uArgument)
{
    return {.uKind = static_cast<std::uint8_t>(iKind),
            .bInUse = 1,
            .iValue = static_cast<std::int16_t>(iValue),
            .uArgument = uArgument};
}

/// False when both slots of that machine are taken.
bool PutInSlot(int iFirst, const NetPlaySlot& command)
{
    // The step of two keeps the machines apart: a first slot of 0 tries 0 and then 2, a first slot
    // of 1 tries 1 and then 3. Neither machine can crowd out the other's commands.
    for (const int iSlot : {iFirst, iFirst + 2}) {
        NetPlaySlot& slot = ls.aSlots[iSlot];
        if (slot.bInUse)
            continue;
        slot = command;
        return true;
    }
    return false;
}

/// The slave's commands go out in the order asked, as many a frame as there are free slots. A menu's command still
/// waiting when the menus have closed is refused, as it would have been had it come then; a menus-done command
/// stays, since its side's menu must end on both machines.
void FillSlaveSlots()
{
    if (g_pGame->state.iState != ATBAT_MENUS)
        std::erase_if(ls.asked, [](const NetPlaySlot& slot) { return slot.uKind == PLAY_KIND_MENU_COMMAND; });
    while (!ls.asked.empty() && PutInSlot(1, ls.asked.front()))
        ls.asked.pop_front();
}

/// The master's own likewise; but a resume in the frame of its pause would find the game not yet stopped, and leave
/// it stopped for good, so it waits for the next frame.
void FillMasterSlots()
{
    bool bPausing = false;
    while (!ls.own.empty()) {
        const NetPlaySlot command = ls.own.front();
        // Returning, rather than skipping to the next command, keeps the order asked. With a pause
        // and a resume waiting, the pause takes slot 0 and the resume stays at the front of the
        // queue until the next frame.
        if ((bPausing && command.uKind == PLAY_KIND_NETWORK_RESUME) || !PutInSlot(0, command))
            return;
        bPausing |= command.uKind == PLAY_KIND_NETWORK_PAUSE;
        ls.own.pop_front();
    }
}

/// A dropped menus-done command would leave the game waiting for that menu for ever, a dropped resume in a pause.
void KeepCommand(std::deque<NetPlaySlot>& waiting, int iKind, int iValue, std::uint32_t uArgument)
{
    if (waiting.size() < MOST_WAITING_COMMANDS)
        waiting.push_back(MakeSlot(iKind, iValue, uArgument));
}

bool IsPausedState(int iState)
{
    return iState == ATBAT_WAIT_LOCAL || iState == ATBAT_WAIT_REMOTE;
}

/// The other machine's pause menu or screen is up, or it stopped both machines because its player went away.
bool IsHeldByPartner(const GameStateBlock& state)
{
    return state.iState == ATBAT_WAIT_LOCAL || (state.iState == ATBAT_NETWORK_PAUSE && !ls.bAwayPause);
}

// Settled in a pause, with no change of state already due.
bool IsPaused(const GameStateBlock& state)
{
    return IsPausedState(state.iState) && state.iNextState == state.iState;
}

/// At a barrier after which the game waits as in a pause, or arrived there and entering it with the next frame.
bool IsHeadingForPause(const GameStateBlock& state)
{
    const bool bAtBarrier = state.iState == ATBAT_SYNCH || state.iNextState == ATBAT_SYNCH;
    return bAtBarrier && IsPausedState(state.iSynchTarget);
}

void PauseBothMachines()
{
    GameStateBlock& state = g_pGame->state;
    // A pause is refused while another change of state is due, since iNextState holds only one
    // target and the pause would overwrite it. This also makes a second pause in the same frame do
    // nothing.
    if (state.iState == ATBAT_NETWORK_PAUSE || state.iNextState != state.iState)
        return;
    TimingStop();
    ls.iPausedState = state.iState;
    state.iNextState = ATBAT_NETWORK_PAUSE;
}

void ResumeBothMachines()
{
    GameStateBlock& state = g_pGame->state;
    // The pause must have become the current state, not merely the next one; until then
    // iPausedState is not acted on.
    if (state.iState != ATBAT_NETWORK_PAUSE)
        return;
    TimingStart();
    state.iNextState = ls.iPausedState;
}

/// All ready: the barrier is open on this machine.
void OpenBarrier()
{
    Session().SetAllReady(true);
    Session().iSynchPhase = 0;
}

void SendSynch(int iPoint, int iCode)
{
    NetSynchMsg message = NetMsg_New<NetSynchMsg>(NETMSG_SYNCH);
    message.iPoint = iPoint;
    message.iCode = iCode;
    // The slave adopts this state when the message is a release, so both machines leave the
    // barrier with the same random sequence.
    message.uRandom = RANDOM_GetState(RANDOM_PLAY);
    Net_SendMessage(message, NET_SEND_FLUSH);
}

// Moves the barrier phase on a message. At a start barrier the slave's arrival is answered by the
// master, the slave confirms with a release, and the master opens; its own release later frees the
// slave. In play, the slave's arrival and the master's release suffice. On the master, phases 2
// and 5 mean the slave came first (start and play), 1 and 4 that the master is waiting, and 3 that
// it awaits the confirmation. Different points at the same barrier mean the machines have lost
// step.
void OnArrival(const NetSynchMsg& message, std::uint32_t idFrom)
{
    CNetSession& s = Session();
    const int iPhase = s.iSynchPhase;
    if (message.iCode == SYNCH_CODE_START_ARRIVAL)
        s.SetReady(idFrom, true);
    if (IsMaster()) {
        if (message.iCode == SYNCH_CODE_START_ARRIVAL) {
            // The slave is first, so its point is only noted. Net_ReachStartPoint compares it when
            // the master gets there and sends the answer then.
            if (iPhase == 0 || iPhase == 2) {
                s.iSynchPoint = message.iPoint;
                s.iSynchPhase = 2;
            } else if (iPhase == 1 && message.iPoint == s.iSynchPoint) {
                SendSynch(message.iPoint, SYNCH_CODE_START_ARRIVAL);
                s.iSynchPhase = 3;
            } else if (iPhase == 1) {
                Net_LoseStep();
            }
        } else if (message.iCode == SYNCH_CODE_RELEASE && iPhase == 3) {
            OpenBarrier();
        } else if (message.iCode == SYNCH_CODE_ARRIVAL) {
            // Likewise in play: Net_ReachSynchPoint finds phase 5 and opens at once if the points
            // agree.
            if (iPhase == 0 || iPhase == 5) {
                s.iSynchPoint = message.iPoint;
                s.iSynchPhase = 5;
            } else if (iPhase == 4 && message.iPoint == s.iSynchPoint) {
                OpenBarrier();
            } else if (iPhase == 4) {
                Net_LoseStep();
            }
        }
        return;
    }
    if (message.iCode == SYNCH_CODE_START_ARRIVAL && iPhase == 1) {
        if (message.iPoint != s.iSynchPoint) {
            Net_LoseStep();
            return;
        }
        // The start arrival has just marked the master ready above. Clearing the flags again keeps
        // this machine waiting until the master's release, which brings the random state.
        s.SetAllReady(false);
        SendSynch(message.iPoint, SYNCH_CODE_RELEASE);
        s.iSynchPhase = 2;
    } else if (message.iCode == SYNCH_CODE_RELEASE && (iPhase == 2 || iPhase == 4)) {
        if (message.iPoint != s.iSynchPoint) {
            Net_LoseStep();
            return;
        }
        s.SetReady(idFrom, true);
        // Must be taken before this machine counts as ready, as play goes on from the barrier with
        // this state.
        RANDOM_SetState(RANDOM_PLAY, message.uRandom);
        if (s.AllRemoteReady())
            s.abReady[0] = true;
        s.iSynchPhase = 0;
    }
}

// Common first half of reaching a barrier: empties the queue of the old stretch of frames, diverts
// the state change into the synch state and withdraws both ready flags.
void Arrive()
{
    CNetSession& s = Session();
    if (IsMaster()) {
        Net_DropSlaveInputs();
    } else if (!ls.frames.empty()) {
        DxError_ShowMessage("Slave has unprocessed messages\n");
        ls.frames.clear();
    }
    GameStateBlock& state = g_pGame->state;
    // The state that play was heading for is kept as the target to request after the barrier. If
    // the synch state is already next, the earlier target stands; copying it would make the
    // barrier lead back to itself.
    if (state.iNextState != ATBAT_SYNCH)
        state.iSynchTarget = state.iNextState;
    state.iNextState = ATBAT_SYNCH;
    s.abReady[0] = false;
    s.abReady[1] = false;
    SynchTimingStop();
}

} // namespace

// Finds the full number nearest to iNear whose low 16 bits are uWire, by reading the 16-bit
// difference as signed. Near 65530, a wire value of 3 differs by 9 and gives 65539; near 65540, a
// wire value of 65534 differs by -6 and gives 65534. It holds while the two are less than 32768
// frames apart.
int Net_ExtendFrameNumber(std::uint16_t uWire, int iNear)
{
    const auto iDifference =
        static_cast<std::int16_t>(static_cast<std::uint16_t>(uWire - static_cast<std::uint16_t>(iNear)));
    return iNear + iDifference;
}

// Drops queued frames, inputs and commands, the plan and the saved pads. The barrier phase and
// ready flags live in the session and are not touched.
void Net_ResetLockStep()
{
    ls = {};
}

LockStepView Net_ViewLockStep()
{
    return {.iPlan = ls.iPlan,
            .iStall = ls.iStall,
            .iSlaveLatestFrame = ls.iSlaveLatestFrame,
            .nRandomMismatches = ls.nRandomMismatches,
            .nQueuedFrames = ls.frames.size(),
            .nQueuedInputs = ls.inputs.size(),
            .nAskedCommands = ls.asked.size(),
            .nOwnCommands = ls.own.size(),
            .bGameStarted = ls.bGameStarted};
}

void Net_SetGameStarted(bool bValue)
{
    ls.bGameStarted = bValue;
}

// Lets the master run while it is at most NET_MOST_FRAMES_AHEAD past the slave's last known frame.
// Beyond that a stall begins and refuses NET_STALL_FRAMES steps, then lets one frame through. Were
// the limit 4, iStall would go 1, 2, 3, -1 and the fifth call would return true.
bool Net_MasterMayRun(int iFrame)
{
    ls.iFrame = iFrame;
    if (ls.iStall < 0) {
        ls.iStall = 0;
        return true;
    }
    // A stall once begun is served in full, even if the slave catches up meanwhile, because iStall
    // must be 0 here.
    if (ls.iStall == 0 && iFrame <= ls.iSlaveLatestFrame + NET_MOST_FRAMES_AHEAD)
        return true;
    ls.iStall = ls.iStall + 1 >= NET_STALL_FRAMES ? -1 : ls.iStall + 1;
    Game_SkipFrameTime();
    return false;
}

// Builds the record of the frame about to run, then carries out its commands here, at the same
// point of the frame as the slave does in ApplyFrame. Call it once for each frame, after
// Net_MasterMayRun has agreed.
void Net_SendFrame(int iFrame)
{
    ls.iFrame = iFrame;
    // Saved bits exist here only if this machine was the slave shortly before. They go back before
    // the poll, so that it does not start from the former master's view of these pads.
    if (g_pGame->bLockStepRunning)
        Net_RestoreLocalPads();
    Input_Poll();
    Net_ApplySlaveInput();

    const GameStateBlock& state = g_pGame->state;
    NetFrameMsg record = NetMsg_New<NetFrameMsg>(NETMSG_FRAME);
    record.uFrame = static_cast<std::uint16_t>(iFrame);
    record.uStepMs = static_cast<std::uint16_t>(g_time.iStepMs);
    record.fStepSeconds = g_time.fStep;
    record.fGameTime = g_time.fNow;
    record.iCountdownMs = state.iCountdownMs;
    // The menus-done bit needs both sides: with only the offense finished it stays 0, and the
    // slave learns of that one side through its play command.
    record.uFlags =
        static_cast<std::uint8_t>((state.bEntered ? NET_FRAME_STATE_CHANGED : 0) |
                                  (state.bThirdLevelChanged ? NET_FRAME_THIRD_LEVEL_CHANGED : 0) |
                                  (state.bSubstateChanged ? NET_FRAME_SUBSTATE_CHANGED : 0) |
                                  (state.bOffenseMenusDone && state.bDefenseMenusDone ? NET_FRAME_MENUS_DONE : 0));
    record.uPreviousState = static_cast<std::uint8_t>(state.iPreviousState);
    record.uPreviousSubstate = static_cast<std::uint8_t>(state.iPreviousSubstate);
    record.uPreviousThirdLevel = static_cast<std::uint8_t>(state.iPreviousThirdLevel);
    // Read before the commands are executed, as the slave also compares before it executes them.
    // Reading it later would report a mismatch whenever a command drew a random number.
    record.uRandom = RANDOM_GetState(RANDOM_PLAY);
    record.uConfig = static_cast<std::uint8_t>(g_aPads[0].iConfiguration);
    record.master0 = PadWords(0);
    record.master2 = PadWords(2);
    record.fCameraHeading = ls.fMasterHeading = Camera_GetHeading();
    // Sent back as applied on this machine, whether fresh or repeated, and without the sharing
    // test in PadWords.
    record.slave1 = {.uTriggered = g_aPads[1].iTriggered, .uHeld = g_aPads[1].iHeld};
    record.slave3 = {.uTriggered = g_aPads[3].iTriggered, .uHeld = g_aPads[3].iHeld};
    FillMasterSlots();
    FillSlaveSlots();
    // The copy must precede the execution, which clears the in-use marks; the slave would
    // otherwise receive four empty commands.
    std::ranges::copy(ls.aSlots, record.aSlots);
    Net_ExecutePlayCommands(ls.aSlots);
    Net_SendMessage(record, NET_SEND_QUEUE);
}

void Net_ApplySlaveInput()
{
    if (!ls.inputs.empty()) {
        // One input is used per frame, the oldest first, so presses that arrive in a bunch are
        // spread over the following frames instead of being merged.
        const NetSlaveInputMsg input = ls.inputs.begin()->second;
        ls.inputs.erase(ls.inputs.begin());
        const int iConfiguration =
            input.uConfig == PAD_CONFIGURATION_GAMEPAD ? PAD_CONFIGURATION_GAMEPAD : PAD_CONFIGURATION_KEYBOARD;
        SetPad(1, input.pad0, iConfiguration);
        SetPad(3, input.pad2, PAD_CONFIGURATION_KEYBOARD);
        return;
    }
    // Nothing has come, so the last held bits go on. Only bits in the level mask count as
    // triggered again: held 0110 with mask 0010 gives triggered 0010, and a single press is not
    // repeated by a late message.
    for (const int iPad : {1, 3}) {
        const PadEntry& kept = ls.aPads[iPad];
        SetPad(iPad, {.uTriggered = kept.uHeld & g_aPads[iPad].iLevelMask, .uHeld = kept.uHeld}, kept.iConfiguration);
    }
}

// Returns true only when the record numbered iFrame was applied; otherwise the caller must try
// again with the same number. With an empty queue it neither polls the pads nor sends input.
bool Net_RunSlaveFrame(int iFrame)
{
    ls.iFrame = iFrame;
    if (ls.frames.empty()) {
        ClearChangeFlags();
        return false;
    }
    if (g_pGame->bLockStepRunning)
        Net_RestoreLocalPads();
    Input_Poll();
    SendSlaveInput(iFrame);
    const auto head = ls.frames.begin();
    // A record for a frame already passed is thrown away, one per step, and the frame waits for a
    // later call.
    if (head->first < iFrame) {
        ls.frames.erase(head);
        ClearChangeFlags();
        return false;
    }
    // The record needed has not come yet. The later one stays queued, since running it early would
    // skip a frame of play.
    if (head->first > iFrame) {
        ClearChangeFlags();
        return false;
    }
    // Copied because erasing the entry destroys the original, and ApplyFrame changes its slots.
    NetFrameMsg record = head->second;
    ls.frames.erase(head);
    ls.iSlaveLatestFrame = iFrame;
    CheckRandomState(record.uRandom);
    ApplyFrame(record);
    // The first frame run from the new master completes the handover on the side that gave it up.
    if (ls.iPlan == NET_PLAN_GIVEN)
        ls.iPlan = NET_PLAN_NONE;
    return true;
}

void Net_SharePads(bool bShared)
{
    ls.bPadsShared = bShared;
}

bool Net_ArePadsShared()
{
    return ls.bPadsShared;
}

void Net_DropSlaveInputs()
{
    ls.inputs.clear();
}

void Net_ResetFrameCounters()
{
    ls.iSlaveLatestFrame = 0;
    ls.iStall = 0;
    ls.iFrame = 0;
}

// Requests the end of the game and opens the barrier, so that a machine waiting there does not
// wait for an answer that cannot match.
void Net_LoseStep()
{
    // Once the other player has gone and been reported, nothing will move again, and that needs no second word.
    if (!bRemotePlayerLeft)
        DxError_ShowMessage("The two machines have lost step with each other.");
    g_pGame->bEndGameRequested = true;
    OpenBarrier();
}

// Called at the start of a step, between frames. A resume word is held until this machine has
// settled in the pause, then used once, as the exchange clears it before the menu acts.
void Net_ResumeAtPartnersWord()
{
    Net_WatchPartnersPause(Clock_Milliseconds());
    if (ls.iResumeScreen == NO_RESUME || !IsPaused(g_pGame->state))
        return;
    Camera_ResetBattingView();
    Menu_ResumeFromPeer(std::exchange(ls.iResumeScreen, NO_RESUME));
}

// Ends the game when the other machine has held this one in a pause for longer than
// NET_MOST_PARTNER_PAUSE_MS without a break. The first held step only starts the clock, and any
// step not held resets it.
void Net_WatchPartnersPause(std::int64_t nowMs)
{
    if (!IsHeldByPartner(g_pGame->state)) {
        ls.partnersPauseSinceMs = NOT_HELD;
        return;
    }
    if (ls.partnersPauseSinceMs == NOT_HELD)
        ls.partnersPauseSinceMs = nowMs;
    if (nowMs - ls.partnersPauseSinceMs <= NET_MOST_PARTNER_PAUSE_MS || bRemotePlayerLeft)
        return;
    ls.partnersPauseSinceMs = NOT_HELD;
    g_pGame->bEndGameRequested = true;
    Net_OnPlayerLeft(Session().aidSlots[1]);
}

void Net_ExecutePlayCommands(NetPlaySlot (&aSlots)[NET_PLAY_SLOTS])
{
    for (NetPlaySlot& slot : aSlots) {
        if (!slot.bInUse)
            continue;
        // Freed before the command runs, so each command runs once and the slot can be filled for
        // the next frame. Kinds not matched below are used up without effect.
        slot.bInUse = 0;
        if (slot.uKind == PLAY_KIND_MENU_COMMAND)
            Menu_ApplyPlayCommand(slot.iValue, slot.uArgument);
        else if (slot.uKind == PLAY_KIND_MENUS_DONE && slot.iValue == 0)
            Controls_EndManageOnlyMenu(g_pGame, static_cast<int>(slot.uArgument));
        else if (slot.uKind == PLAY_KIND_NETWORK_PAUSE)
            PauseBothMachines();
        else if (slot.uKind == PLAY_KIND_NETWORK_RESUME)
            ResumeBothMachines();
    }
}

// Only a slave in running lock step asks for a pause when it loses the focus. The flag is set last
// in the condition, so a machine that did not ask will not send a resume when the focus returns.
void Net_OnFocusChanged(bool bFocused)
{
    if (!g_pGame->bNetwork || !g_pGame->bInProgress)
        return;
    if (!bFocused) {
        if (!IsMaster() && g_pGame->bLockStepRunning && !std::exchange(ls.bAwayPause, true))
            Net_SendGameControl(NET_CONTROL_PAUSE, 0, 0);
        return;
    }
    if (!std::exchange(ls.bAwayPause, false))
        return;
    // Mastership may have come here in the frame before the pause.
    if (IsMaster())
        KeepCommand(ls.own, PLAY_KIND_NETWORK_RESUME, 0, 0);
    else
        Net_SendGameControl(NET_CONTROL_END_PAUSE, 0, 0);
}

// Commands are not carried out here on either machine. The master queues its own; the slave's goes
// to the master and comes back in a frame record, so both execute it in the same frame.
void Net_QueuePlayCommand(int iKind, int iValue, std::uint32_t iArgument)
{
    if (!g_pGame->bNetwork)
        return;
    if (IsMaster()) {
        KeepCommand(ls.own, iKind, iValue, iArgument);
        return;
    }
    NetGameControlMsg message = NetMsg_New<NetGameControlMsg>(NETMSG_GAME_CONTROL);
    message.iSubtype = NET_CONTROL_PLAY_COMMAND;
    message.iValue = iValue;
    message.uArgument = iArgument;
    message.iKind = iKind;
    Net_SendMessage(message, NET_SEND_FLUSH);
}

void Net_SendGameControl(NetGameControl iSubtype, int iValue, std::uint32_t iArgument)
{
    if (Session().nPlayers < 2)
        return;
    NetGameControlMsg message = NetMsg_New<NetGameControlMsg>(NETMSG_GAME_CONTROL);
    // For a reseed the caller's argument is replaced by this machine's random state, read after
    // the mode is set.
    if (iSubtype == NET_CONTROL_RESEED) {
        RANDOM_SetMode(RANDOM_MODE_CONGRUENTIAL);
        iArgument = RANDOM_GetState(RANDOM_PLAY);
    }
    message.iSubtype = iSubtype;
    message.iValue = iValue;
    message.uArgument = iArgument;
    const bool bFlush = iSubtype == NET_CONTROL_PAUSE || iSubtype == NET_CONTROL_END_PAUSE;
    Net_SendMessage(message, bFlush ? NET_SEND_FLUSH : NET_SEND_QUEUE);
}

void Net_HandleGameControl(ByteSpan bytes, std::uint32_t idFrom)
{
    NetGameControlMsg message;
    if (!NetMsg_Read(bytes, message))
        return;
    GameStateBlock& state = g_pGame->state;
    switch (message.iSubtype) {
    case NET_CONTROL_ALIGNMENT:
        // During play the alignment changes only through a play command, in the same frame on both machines.
        if (!g_pGame->bLockStepRunning)
            Menu_SetAlignmentFlags(message.uArgument);
        break;
    case NET_CONTROL_RESEED:
        // Only the host reseeds, and only before a game: a seed taken later would part the two games for good.
        if (idFrom == Session().idHost && !g_pGame->bInProgress && message.iValue == 1) {
            RANDOM_SetMode(RANDOM_MODE_CONGRUENTIAL);
            RANDOM_SetState(RANDOM_PLAY, message.uArgument);
            ++Session().nReseeds;
        }
        ls.nRandomMismatches = 0;
        break;
    case NET_CONTROL_PLAY_COMMAND:
        // Accepted only while the master is in the menus, and only these two kinds; a pause or
        // resume has to come through its own control message.
        if (IsMaster() && state.iState == ATBAT_MENUS &&
            (message.iKind == PLAY_KIND_MENU_COMMAND || message.iKind == PLAY_KIND_MENUS_DONE))
            KeepCommand(ls.asked, message.iKind, message.iValue, message.uArgument);
        break;
    case NET_CONTROL_PITCHING_CHANGE:
        if (message.iValue == 0)
            Game_RemotePitchingChange(false, static_cast<int>(message.uArgument));
        break;
    case NET_CONTROL_GAME_PACE: {
        static constexpr const char* PACES[] = {"Slowest", "Slow", "Normal", "Fast", "Fastest"};
        // The value comes from the other machine and indexes the table, so it is checked first: 3
        // selects "Fast", while 5 is ignored.
        if (message.iValue < 0 || message.iValue >= static_cast<int>(std::size(PACES)))
            break;
        g_pGame->settings.iGameSpeed = message.iValue;
        Net_ShowChatLine(std::string("Game Pace changed to ") + PACES[message.iValue], 0);
        break;
    }
    case NET_CONTROL_UNPAUSE_HOST:
        // It must not come in the middle of a frame. A slow machine may hear it before it has left the pause's barrier,
        // or even before the frame after its arrival has taken it into the barrier.
        if (IsPaused(state) || IsHeadingForPause(state))
            ls.iResumeScreen = message.iValue;
        break;
    // The master turns them into play commands, so that the pause begins and ends in one frame on both machines.
    case NET_CONTROL_PAUSE:
        if (IsMaster())
            KeepCommand(ls.own, PLAY_KIND_NETWORK_PAUSE, 0, 0);
        break;
    case NET_CONTROL_END_PAUSE:
        if (IsMaster())
            KeepCommand(ls.own, PLAY_KIND_NETWORK_RESUME, 0, 0);
        break;
    case NET_CONTROL_STREAM_CHECK:
        if (!g_pGame->bInProgress) {
            Session().uPeerStream = message.uArgument;
            Session().bPeerStreamReceived = true;
        }
        break;
    default: break;
    }
}

// A slave about to take over already accepts inputs, as the old master may have switched first and
// be sending them.
void Net_QueueSlaveInput(ByteSpan bytes)
{
    NetSlaveInputMsg message;
    if (!NetMsg_Read(bytes, message) || !(IsMaster() || ls.iPlan == NET_PLAN_TAKE))
        return;
    const int iFrame = Net_ExtendFrameNumber(message.uFrame, ls.iFrame);
    // Updated even when the queue is full, because the lag test needs the slave's progress, not
    // its pads.
    ls.iSlaveLatestFrame = iFrame;
    if (ls.iPlan == NET_PLAN_TAKEN)
        ls.iPlan = NET_PLAN_NONE;
    if (ls.inputs.size() < MOST_QUEUED)
        ls.inputs[iFrame] = message;
}

void Net_QueueFrame(ByteSpan bytes)
{
    NetFrameMsg message;
    // A master that is about to hand over may hear from the new master before its next frame starts; those records
    // are the first it will need.
    if (!NetMsg_Read(bytes, message) || (IsMaster() && ls.iPlan != NET_PLAN_GIVE))
        return;
    // Frames come from a master, so inputs collected for this machine as the leader no longer
    // apply.
    ls.inputs.clear();
    if (ls.frames.size() < MOST_QUEUED)
        ls.frames[Net_ExtendFrameNumber(message.uFrame, ls.iFrame)] = message;
}

void Net_TakeFrameDone(ByteSpan bytes)
{
    NetFrameDoneMsg message;
    if (NetMsg_Read(bytes, message))
        ls.iSlaveLatestFrame = Net_ExtendFrameNumber(static_cast<std::uint16_t>(message.uFrame), ls.iFrame);
}

// Gives the lead to the machine whose side bats. Both evaluate the same team from opposite ends,
// so one plans to give and the other to take without a message. If the right machine leads
// already, the plan is left unchanged.
void Net_PlanMasterForBatting()
{
    const TeamBlock& batting = *g_pGame->pBatting;
    if (batting.bRemoteSide && IsMaster())
        ls.iPlan = NET_PLAN_GIVE;
    else if (!batting.bRemoteSide && !IsMaster())
        ls.iPlan = NET_PLAN_TAKE;
}

// The same for the side in the field, used after barriers where the defense acts first.
void Net_PlanMasterForFielding()
{
    const TeamBlock& fielding = *g_pGame->pFielding;
    if (fielding.bRemoteSide && IsMaster())
        ls.iPlan = NET_PLAN_GIVE;
    else if (!fielding.bRemoteSide && !IsMaster())
        ls.iPlan = NET_PLAN_TAKE;
}

void Net_SwitchMaster()
{
    // The lead must not change inside a barrier, since only the master sends the release. The plan
    // waits until the synch state is left.
    if (g_pGame->state.iState == ATBAT_SYNCH)
        return;
    if (ls.iPlan == NET_PLAN_GIVE) {
        g_pGame->bMaster = false;
        ls.iPlan = NET_PLAN_GIVEN;
        Net_SendKeepAlive(true);
        Net_DropSlaveInputs();
    } else if (ls.iPlan == NET_PLAN_TAKE) {
        ls.iPlan = NET_PLAN_TAKEN;
        g_pGame->bMaster = true;
        if (!ls.frames.empty()) {
            DxError_ShowMessage("All frame messages not processed\n");
            ls.frames.clear();
        }
    }
}

float Net_GetMasterCameraHeading()
{
    return ls.fMasterHeading;
}

// Undoes SaveLocalPad before the next poll. Clearing bSaved makes a second call harmless to bits
// polled in between.
void Net_RestoreLocalPads()
{
    for (const int iPad : {0, 2}) {
        PadEntry& entry = ls.aPads[iPad];
        if (!entry.bSaved)
            continue;
        g_aPads[iPad].iHeld = entry.uHeld;
        g_aPads[iPad].iTriggered = entry.uTriggered;
        entry.bSaved = false;
    }
}

void Net_ClearSavedPads()
{
    for (PadEntry& entry : ls.aPads)
        entry.bSaved = false;
}

void Net_ClearPadTable()
{
    std::ranges::fill(ls.aPads, PadEntry{});
}

// SYNCH_READY stands outside the barrier phases: the receiver only marks the sender ready and
// leaves the phase alone.
void Net_SendReadySignal()
{
    Session().abReady[0] = true;
    SendSynch(SYNCH_READY, SYNCH_CODE_START_ARRIVAL);
}

void Net_SendSynchCode(NetSynchPoint iPoint, NetSynchCode iCode)
{
    SendSynch(iPoint, iCode);
}

void Net_ReachStartPoint(NetSynchPoint iPoint)
{
    CNetSession& s = Session();
    // Has to run before the phases are handled: it clears the ready flags, which would undo a
    // barrier opened first.
    Arrive();
    const int iPhase = s.iSynchPhase;
    if (IsMaster()) {
        if (iPhase == 0 || iPhase == 1) {
            s.iSynchPoint = iPoint;
            Net_SendKeepAlive(true);
            s.iSynchPhase = 1;
        } else if (iPhase == 2) {
            if (s.iSynchPoint != iPoint) {
                Net_LoseStep();
                return;
            }
            SendSynch(iPoint, SYNCH_CODE_START_ARRIVAL);
            s.iSynchPhase = 3;
        }
        return;
    }
    if (iPhase == 0 || iPhase == 1) {
        s.iSynchPoint = iPoint;
        SendSynch(iPoint, SYNCH_CODE_START_ARRIVAL);
        s.iSynchPhase = 1;
    } else if (iPhase == 2) {
        SendSynch(iPoint, SYNCH_CODE_START_ARRIVAL);
        s.iSynchPhase = 3;
    }
}

// The barrier used during play. If the slave's arrival was noted already (phase 5), the master
// opens at once; otherwise this machine waits in phase 4.
void Net_ReachSynchPoint(NetSynchPoint iPoint)
{
    CNetSession& s = Session();
    Arrive();
    const int iPhase = s.iSynchPhase;
    if (iPhase == 0 || iPhase == 4) {
        s.iSynchPoint = iPoint;
        if (IsMaster())
            Net_SendKeepAlive(true);
        else
            SendSynch(iPoint, SYNCH_CODE_ARRIVAL);
        s.iSynchPhase = 4;
    } else if (iPhase == 5) {
        if (s.iSynchPoint != iPoint)
            Net_LoseStep();
        else
            OpenBarrier();
    }
}

void Net_HandleSynch(ByteSpan bytes, std::uint32_t idFrom)
{
    NetSynchMsg message;
    // The point is checked here because Net_GetSynchPoint later casts the stored number to the
    // enumeration unchecked.
    if (!NetMsg_Read(bytes, message) || message.iPoint < SYNCH_READY || message.iPoint >= SYNCH_POINT_COUNT)
        return;
    if (message.iPoint == SYNCH_READY) {
        Session().SetReady(idFrom, true);
        return;
    }
    if (message.iCode < SYNCH_CODE_START_ARRIVAL || message.iCode > SYNCH_CODE_ARRIVAL)
        return;
    OnArrival(message, idFrom);
}

NetSynchPoint Net_GetSynchPoint()
{
    return static_cast<NetSynchPoint>(Session().iSynchPoint);
}

bool Net_AllPlayersReady()
{
    return Session().AllReady();
}

void Net_CheckPeerSilence()
{
    CNetSession& s = Session();
    // Slot 0 is this machine, so the search starts at 1; an id of -1 marks an empty slot. The
    // first silent player found ends the game.
    for (int iSlot = 1; iSlot < s.nPlayers; ++iSlot) {
        if (s.aidSlots[iSlot] == static_cast<std::uint32_t>(-1) || s.auSilence[iSlot] <= NET_SILENCE_LIMIT)
            continue;
        DxError_ShowMessage("Remote player has stopped sending messages.");
        g_pGame->bEndGameRequested = true;
        Net_OnPlayerLeft(s.aidSlots[iSlot]);
        return;
    }
}

bool Net_IsHost()
{
    return Session().bHost;
}

void Net_EndSession()
{
    // Clearing bNetwork below makes a repeated call do nothing, so the player's own season and
    // tuning are restored once per session.
    if (!g_pGame->bNetwork)
        return;
    Session().CloseChatDialog();
    Session().Close();
    g_pGame->bNetwork = false;
    Net_RestoreOwnSeason();
    Net_RestoreOwnTuning();
}

const char* Net_GetPlayerName(int iSlot)
{
    return Session().GetPlayerName(iSlot).c_str();
}
