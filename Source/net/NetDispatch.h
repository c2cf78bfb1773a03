// The message layer between the game and the transport: sends a message at once or in the outgoing bundle, numbers
// every send, and hands each delivered message to lock-step play, the chat, the open network screen or the game's
// records. Main thread only.
#pragma once

#include "base/Bytes.h"
#include "league/GameSettings.h"
#include "net/NetTransport.h"

#include <cstdint>
#include <span>
#include <string_view>

/// The types and sizes of the templates that are kept from send to send: the outgoing bundle and the season chunk.
void Net_InitMessageHeaders();

enum NetSendMode {
    NET_SEND_QUEUE = 0,  ///< In the bundle, which leaves within about 100 ms.
    NET_SEND_FLUSH = 1,  ///< In the bundle, which leaves now.
    NET_SEND_DIRECT = 2, ///< On its own, with its own sequence number.
};

/// Sends a whole message to one player, or with 0 to everybody.
void Net_Send(std::span<std::uint8_t> message, std::uint32_t idTo, NetSendMode mode);

template <class Msg>
void Net_SendMessage(Msg& message, NetSendMode mode)
{
    Net_Send({reinterpret_cast<std::uint8_t*>(&message), sizeof(Msg)}, 0, mode);
}

/// Sends the bundle when it is due: with -1 now, with 0 only if nobody else is sending. 1 when there was nothing to
/// send, 0 when it was not due or could not go, else the number of free packets.
int Net_FlushBundle(int iMinBytes);
std::size_t Net_BundleContents();

void Net_DispatchMessage(ByteSpan message, std::uint32_t idFrom);
void Net_UnpackBundle(ByteSpan bundle, std::uint32_t idFrom);

/// The session's notices, in their place among the messages: a player joined or left, or the session was lost.
void Net_HandleSystemMessage(const NetDelivered& notice);

void Net_SendPlayerList();
void Net_HandlePlayerList(ByteSpan message, std::uint32_t idFrom);

void Net_SendStrategyCommand(int iControl, int iValue, bool bFlush);
void Net_ApplyStrategyCommand(int iControl, int iValue);
void Net_SendLineupEdit(int a, int b, int c, int d, int e);
void Net_ApplyDefensiveAlignment(ByteSpan message);
void Net_SendSetupMessage(const GameSettings* pSettings, int iCode, std::string_view text);
void Net_SendTuning();
/// Puts back the player's own tuning, which the network game set aside for its own; later games play by it.
void Net_RestoreOwnTuning();
bool Net_TuningReceived();
void Net_ClearTuningReceived();

/// Sends a chat line typed here to the other player; nothing while he hasn't joined.
void Net_SendChat(std::string_view text, NetSendMode mode);

/// Shows a line as one of this machine's own, cut as a sent line is.
void Net_ShowLocalChatLine(std::string_view text);

/// Shows a chat line from a player, or with 0 from the game itself.
void Net_ShowChatLine(std::string_view text, std::uint32_t idFrom);

// Season data, in chunks of 1,024 bytes.
void Net_BeginChunkSend(ByteSpan data, int iKind);

/// Sends the next chunk; true when nothing remains.
bool Net_SendNextChunk(int& nChunkBytes);
void Net_ReceiveChunk(ByteSpan message, std::uint32_t idFrom);

/// Where a season transfer being received goes, by kind; the host's data only, while the guest awaits it.
using NetChunkReceiver = void (*)(int iKind, ByteSpan data);
void Net_ExpectChunks(NetChunkReceiver receiver);

/// Forgets the bundle and any transfer of a session that has ended.
void Net_ResetMessages();

/// The other machine's pitching changes and alignments of a pause, which wait for the barrier that ends it: taken
/// there, or dropped when a game begins.
void Net_TakeHeldChanges();
void Net_DropHeldChanges();

/// Dispatches everything that waits in the transport's receive queue, in order. Main thread only.
void Net_DrainReceiveQueue();

/// Drains the receive queue and does the housekeeping of sends. Every pass of the main loop and of a modal screen's
/// loop, while a session is open.
void Net_Pump();

/// Milliseconds between the keep-alives of a machine whose player looks at a screen.
constexpr std::int64_t NET_SCREEN_KEEPALIVE_MS = 200;

/// What a modal screen's loop does on each pass: Net_Pump, and now and then a keep-alive, since a machine that shows
/// a screen runs no game step and would otherwise fall silent until the other drops it.
void Net_PumpBesideScreen();

/// Before the match is set up: each machine sends the lineup of its side, and the host its tuning and stream 0.
/// False when the other machine has gone meanwhile.
bool Net_AgreeOnMatch();

/// Just before the match and the stadium are set up, which draw from stream 0: each machine sends its stream 0 and
/// compares it with the other's. False, with a message, when they differ or the other's never came.
bool Net_CheckStreamsAgree();

/// A player has gone, or the session was lost: tells the user once and ends a game under way.
void Net_OnPlayerLeft(std::uint32_t id);

/// This machine now runs the session.
int Net_OnBecameHost();
