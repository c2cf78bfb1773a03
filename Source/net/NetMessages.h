// The messages that two copies of the game exchange: fixed-size little-endian records with a 20-byte header.
//
// Each record below lies in memory exactly as it travels. A received message is first checked whole
// (NetMsg_CheckShape) and only then read into one of these records; its values are still the peer's and are checked
// again by whoever uses them.
#pragma once

#include "base/Bytes.h"
#include "base/Tuning.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

enum NetMsgType : std::uint32_t {
    NETMSG_CHAT = 1,
    NETMSG_PLAYER_LIST = 2,
    NETMSG_ERROR_REPORT = 3,
    NETMSG_SETUP = 4,
    NETMSG_STRATEGY = 5,
    NETMSG_LINEUP_EDIT = 6,
    NETMSG_ALIGNMENT = 7,
    NETMSG_SYNCH = 8,
    NETMSG_GAME_CONTROL = 9,
    NETMSG_SLAVE_INPUT = 10,
    NETMSG_TUNING = 11,
    NETMSG_FRAME = 12,
    NETMSG_KEEPALIVE = 13,
    NETMSG_FRAME_DONE = 14,
    NETMSG_BUNDLE = 15,
    NETMSG_SEASON_CHUNK = 16,
    NETMSG_ACK = 17,
    NETMSG_TYPE_COUNT = 18,
};

constexpr std::size_t NET_HEADER_SIZE = 20;
constexpr std::size_t NET_MAX_MESSAGE = 2048;
constexpr std::uint32_t NET_PROTOCOL = 100;
constexpr std::size_t NET_CHAT_CHARS = 256;
constexpr std::size_t NET_NAME_FIELD = 20;
constexpr std::size_t NET_CHUNK_BYTES = 1024;
constexpr int NET_ALIGNMENT_PLAYERS = 40;
constexpr int NET_PLAY_SLOTS = 4;

struct NetMsgHeader {
    std::uint32_t dwType = 0;
    std::uint32_t dwSize = 0; ///< Of the whole message; a multiple of 4.
    std::uint32_t dwSequence = 0;
    std::uint32_t dwChecksum = 0; ///< Makes the XOR of all the message's words 0.
    std::uint32_t dwAck = 0;      ///< The highest sequence received in order from the destination.
};

struct NetChatMsg {
    NetMsgHeader header;
    char achText[NET_CHAT_CHARS];
};

struct NetPlayerEntry {
    std::uint32_t idPlayer;
    std::uint8_t aUnused[28];
    char achName[NET_NAME_FIELD];
};

struct NetPlayerListMsg {
    NetMsgHeader header;
    std::uint32_t nPlayers;
    std::uint32_t idHost;
    NetPlayerEntry aEntries[8]; ///< The first two are filled.
};

struct NetErrorReportMsg {
    NetMsgHeader header;
    std::int32_t iCode;
    char achText[256];
};

/// The joining machine's answer to the host's settings: its roster files' checksums in the first three words.
constexpr std::int32_t NET_SETUP_ROSTER_CHECK = -1;
/// Codes that say the sender is leaving the set-up.
constexpr std::int32_t NET_SETUP_LEAVING = -2;
constexpr std::int32_t NET_SETUP_CANCELLED = -3;

struct NetSetupMsg {
    NetMsgHeader header;
    std::uint32_t bNoData;
    std::int32_t iCode;
    char achText[256];
    std::uint32_t uVersionMajor;
    std::uint32_t uVersionMinor;
    std::uint32_t uProtocol;
    std::uint8_t aSettings[156]; ///< The sender's GameSettings.
};

struct NetStrategyMsg {
    NetMsgHeader header;
    std::int32_t iControl;
    std::int32_t iValue;
};

struct NetLineupEditMsg {
    NetMsgHeader header;
    std::int32_t aiValues[5];
};

struct NetOrderEntry {
    std::int16_t idPlayer; ///< -1 for none.
    std::uint16_t uUnused;
    std::int32_t iPosition;
};

struct NetAlignmentMsg {
    NetMsgHeader header;
    std::uint8_t aStatus[NET_ALIGNMENT_PLAYERS];
    NetOrderEntry aOrder[9];
    std::int32_t idPitcher;
    std::int32_t aidWarmingUp[2];
};

struct NetSynchMsg {
    NetMsgHeader header;
    std::int32_t iPoint; ///< NetSynchPoint.
    std::int32_t iCode;  ///< NetSynchCode.
    std::uint32_t uUnused;
    std::uint32_t uRandom; ///< The sender's stream 0.
};

struct NetGameControlMsg {
    NetMsgHeader header;
    std::int32_t iSubtype; ///< NetGameControl.
    std::int32_t iValue;
    std::uint32_t uArgument;
    std::int32_t iKind; ///< Of a play command.
    std::uint32_t uUnused;
};

struct NetPadWords {
    std::uint32_t uTriggered;
    std::uint32_t uHeld;
};

struct NetSlaveInputMsg {
    NetMsgHeader header;
    std::uint16_t uFrame;
    std::uint16_t uConfig; ///< Of the slave's pad 0.
    NetPadWords pad0, pad2;
};

struct NetTuningMsg {
    NetMsgHeader header;
    TuningRecord aTuning[2];
};

struct NetPlaySlot {
    std::uint8_t uKind;
    std::uint8_t bInUse;
    std::int16_t iValue;
    std::uint32_t uArgument;
};

enum NetFrameFlag : std::uint8_t {
    NET_FRAME_STATE_CHANGED = 1,
    NET_FRAME_THIRD_LEVEL_CHANGED = 2,
    NET_FRAME_SUBSTATE_CHANGED = 4,
    NET_FRAME_MENUS_DONE = 8,
};

struct NetFrameMsg {
    NetMsgHeader header;
    std::uint16_t uFrame;
    std::uint16_t uStepMs;
    float fStepSeconds;
    float fGameTime;
    std::int32_t iCountdownMs;
    std::uint8_t uFlags; ///< NetFrameFlag.
    std::uint8_t uPreviousState;
    std::uint8_t uPreviousSubstate;
    std::uint8_t uPreviousThirdLevel;
    std::uint32_t uRandom;
    std::uint8_t uConfig; ///< Of the master's pad 0.
    std::uint8_t aUnused[3];
    NetPadWords master0, master2;
    float fCameraHeading;
    NetPadWords slave1, slave3; ///< The slave's input as the master applied it.
    NetPlaySlot aSlots[NET_PLAY_SLOTS];
};

struct NetKeepAliveMsg {
    NetMsgHeader header;
    std::uint32_t uUnused;
};

struct NetFrameDoneMsg {
    NetMsgHeader header;
    std::uint32_t uFrame;
};

enum NetChunkKind : std::uint8_t {
    NET_CHUNK_SEASON = 1,
    NET_CHUNK_TEAM_STATS = 2,
    NET_CHUNK_PLAYER_STATS = 3,
};

struct NetSeasonChunkMsg {
    NetMsgHeader header;
    std::uint32_t uLength; ///< The whole transfer's, or in the last chunk that chunk's own.
    std::uint16_t uIndex;
    std::uint8_t bLast;
    std::uint8_t uKind; ///< NetChunkKind.
    std::uint8_t aData[NET_CHUNK_BYTES];
};

struct NetAckMsg {
    NetMsgHeader header;
    std::uint32_t uFirstMissing;
    std::uint32_t uLastMissing;
};

/// The size of a message of that type; 0 for the bundle, whose size varies, and for unknown types.
std::size_t NetMsg_FixedSize(std::uint32_t dwType);

/// A zeroed message whose header carries its type and size.
template <class Msg>
Msg NetMsg_New(NetMsgType type)
{
    Msg message{};
    message.header.dwType = type;
    message.header.dwSize = sizeof(Msg);
    return message;
}

template <class Msg>
std::span<const std::uint8_t> NetMsg_Bytes(const Msg& message)
{
    return {reinterpret_cast<const std::uint8_t*>(&message), sizeof(Msg)};
}

/// The XOR of all whole words.
std::uint32_t NetMsg_Checksum(ByteSpan bytes);

/// Sets the check word of a whole message.
void NetMsg_Seal(std::span<std::uint8_t> bytes);

/// True when the words of the message XOR to 0. A message shorter than one word is not checked.
bool NetMsg_IsIntact(ByteSpan bytes);

/// The header of a message whose size agrees with the bytes that came and with its type; none otherwise. A bundle may
/// hold neither a bundle nor an acknowledgement.
std::optional<NetMsgHeader> NetMsg_CheckShape(ByteSpan bytes, bool bInsideBundle = false);

/// Reads a message already checked by NetMsg_CheckShape; false when it is not of that record's size.
template <class Msg>
bool NetMsg_Read(ByteSpan bytes, Msg& out);

/// Copies a text into a fixed field, cut to fit and always terminated.
void NetMsg_PutText(std::span<char> field, std::string_view text);

/// A received text field up to its terminator or its end, whichever comes first.
std::string_view NetMsg_Text(std::span<const char> field);
