// Network play, as the game sees it: two machines run the same frames in lock step.
//
// The master sends a record of each frame's inputs and the slave follows it. Mastership passes to whoever needs the
// quickest response, and both machines meet at synch points between the phases of play.
#pragma once

#include "game/NetworkPlay.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum NetSynchCode : int {
    SYNCH_CODE_START_ARRIVAL = 0,
    SYNCH_CODE_RELEASE = 1,
    SYNCH_CODE_ARRIVAL = 2,
};

enum NetGameControl : int {
    NET_CONTROL_ALIGNMENT = 1,
    NET_CONTROL_RESEED = 2,
    NET_CONTROL_PLAY_COMMAND = 6,
    NET_CONTROL_PITCHING_CHANGE = 7,
    NET_CONTROL_GAME_PACE = 8,
    NET_CONTROL_UNPAUSE_HOST = 9,
    NET_CONTROL_PAUSE = 10,
    NET_CONTROL_END_PAUSE = 11,
    NET_CONTROL_STREAM_CHECK = 12, ///< The sender's stream 0 just before it sets up the match.
};

bool Net_IsHost();

/// Closes the session of a network game; does nothing in any other.
void Net_EndSession();
void Net_SendKeepAlive(bool bFlush);

/// Ends the game when the other machine has stopped answering.
void Net_CheckPeerSilence();

// Lock step

/// The master may run this frame unless it is too far ahead; if so, it sends the frame's record first.
bool Net_MasterMayRun(int iFrame);
void Net_SendFrame(int iFrame);

/// The slave sends its input; true when the master's record of this frame has come and been applied.
bool Net_RunSlaveFrame(int iFrame);
void Net_DropSlaveInputs();
void Net_ResetFrameCounters();

/// Plan to pass mastership to that side's machine; Net_SwitchMaster does so at the start of a frame.
void Net_PlanMasterForBatting();
void Net_PlanMasterForFielding();
void Net_SwitchMaster();

/// Degrees, as the last frame sent or applied carried it. Both machines turn pad directions by it, so that a fielder
/// moves alike on both.
float Net_GetMasterCameraHeading();

void Net_RestoreLocalPads();

/// Off while a manager's menu takes this machine's pads: their presses are the menu's, and the frames sent to the
/// other machine carry none of them.
void Net_SharePads(bool bShared);
bool Net_ArePadsShared();
void Net_ClearSavedPads();
void Net_ClearPadTable();

/// The program lost or regained the focus. A following machine's player cannot see the game then, so both machines
/// stand still, in the same frame, until he is back.
void Net_OnFocusChanged(bool bFocused);

void Net_QueuePlayCommand(int iKind, int iValue, std::uint32_t iArgument);
void Net_SendGameControl(NetGameControl iSubtype, int iValue, std::uint32_t iArgument);

// Synch points

void Net_SendReadySignal();

/// Sends the local side's batting order, positions and pitchers after a screen has changed them.
void Net_SendDefensiveAlignment();

/// Arrives at the first barrier of a game.
void Net_ReachStartPoint(NetSynchPoint iPoint);

/// Arrives at a barrier; the requested next state is entered once both machines have.
void Net_ReachSynchPoint(NetSynchPoint iPoint);

/// The barrier last arrived at.
NetSynchPoint Net_GetSynchPoint();
bool Net_AllPlayersReady();
void Net_SendSynchCode(NetSynchPoint iPoint, NetSynchCode iCode);

// In-game overlays

constexpr std::size_t NET_CHAT_TYPED_CHARS = 77;
constexpr std::size_t NET_CHAT_STRIP_LINES = 10;

struct ChatStripLine {
    std::string text;
    bool bRemote = false;
};

/// With the game's picture: the chat strip, which then takes the chat lines of a network game. False when it could
/// not be made, and the lines of the game are then not shown.
bool Net_CreateOverlays();
void Net_DestroyOverlays();

/// Lays out and draws what the strip shows: the line being typed after the player's name, or else the stored lines,
/// newest first, as many as fit.
void Net_BuildChatOverlayLines();

/// What the strip shows now, left to right.
std::span<const ChatStripLine> Net_GetChatOverlayLines();

/// A HotEvent on the strip: a left click starts a line, a right click puts the strip away for now.
void Net_ChatOverlayMouse(int iEvent);

/// One character typed into the strip: Enter sends the line, Escape drops it.
void Net_ChatInputKey(int iCharacter);

/// Takes a chat line during the game; false when the overlays were not made.
bool Net_OnInGameChat(std::string_view line, std::uint32_t idFrom);

void Net_AnimateWaitOverlay();
void Net_HideWaitOverlay();
void Net_ToggleChatOverlay();
void Net_RefreshChatOverlay();
void Net_HideChatOverlay();
void Net_BeginChatInput();
void Net_EndChatInput();

/// Backspace and F12, pressed on a front-end screen, go to the chat.
void Net_RouteChatKey(int iKey);

/// The name of the person in a slot of the session; slot 0 is the one at this machine.
const char* Net_GetPlayerName(int iSlot);
