// Lock-step play, behind the services of net/Net.h: the queues of frame records and slave inputs, the barriers and the
// game controls as they arrive from the other machine.
#pragma once

#include "base/Bytes.h"
#include "net/NetMessages.h"

#include <cstdint>

/// A master more than this many frames ahead of the slave stalls.
constexpr int NET_MOST_FRAMES_AHEAD = 80;
constexpr int NET_STALL_FRAMES = 16;

/// Consecutive frames whose random state may differ from the master's before the user is asked.
constexpr int NET_MOST_RANDOM_MISMATCHES = 30;

/// Sends to a silent player after which he is taken for gone.
constexpr std::uint32_t NET_SILENCE_LIMIT = 400;

/// Lock step or a barrier that has run no frame for this long will not go on by itself.
constexpr std::int64_t NET_MOST_STANDSTILL_MS = 60000;

/// A pause that the other machine holds, in its pause menu or away from its window, may last this long. Frames go on
/// through it, so the standstill never sees it; a person comes back well before, a broken or hostile program never.
constexpr std::int64_t NET_MOST_PARTNER_PAUSE_MS = 300000;

enum NetMasterPlan {
    NET_PLAN_NONE = 0,
    NET_PLAN_GIVE = 1,
    NET_PLAN_TAKE = 2,
    NET_PLAN_GIVEN = 3, ///< Waiting for the first frame record.
    NET_PLAN_TAKEN = 4, ///< Waiting for the first slave input.
};

void Net_HandleSynch(ByteSpan message, std::uint32_t idFrom);
void Net_HandleGameControl(ByteSpan message, std::uint32_t idFrom);
void Net_QueueSlaveInput(ByteSpan message);
void Net_QueueFrame(ByteSpan message);
void Net_TakeFrameDone(ByteSpan message);

void Net_ApplySlaveInput();
void Net_ExecutePlayCommands(NetPlaySlot (&aSlots)[NET_PLAY_SLOTS]);

/// The full frame number that a 16-bit one on the wire stands for: the one nearest this machine's frame.
int Net_ExtendFrameNumber(std::uint16_t uWire, int iNear);

/// The machines wait for each other where nothing will ever release them: the game ends, with a message unless
/// the other player's leaving has been told already.
void Net_LoseStep();

/// Between two frames: a pause ends when the other machine has said so, or, held by it longer than its limit, with the
/// game, as though the connection had been lost.
void Net_ResumeAtPartnersWord();

/// The same watch over a pause held by the other machine, at that time of the clock.
void Net_WatchPartnersPause(std::int64_t nowMs);

/// Starts the lock step of a new game afresh.
void Net_ResetLockStep();

struct LockStepView {
    int iPlan;
    int iStall;
    int iSlaveLatestFrame;
    int nRandomMismatches;
    std::size_t nQueuedFrames;
    std::size_t nQueuedInputs;
    std::size_t nAskedCommands; ///< The slave's, waiting for a free slot.
    std::size_t nOwnCommands;   ///< This master's own, waiting likewise.
    bool bGameStarted;
};

/// For tests and measurements.
LockStepView Net_ViewLockStep();
void Net_SetGameStarted(bool bValue);
