/*
 * Seals outgoing messages and turns received bytes into checked records. Sealing must come last,
 * as a later change to the bytes would break the check word. On arrival NetMsg_IsIntact looks only
 * at the checksum and NetMsg_CheckShape only at the header's type and sizes, so neither replaces
 * the other; NetMsg_Read then fills the record.
 */
#include "net/NetMessages.h"

#include "base/ByteReader.h"

#include <algorithm>
#include <cstring>

// Records travel as their raw memory, so padding or a resized field would change what the peer
// reads: a chat message must stay 20 + 256 = 276 bytes.
static_assert(sizeof(NetMsgHeader) == 20 && sizeof(NetChatMsg) == 276 && sizeof(NetPlayerListMsg) == 444);
static_assert(sizeof(NetErrorReportMsg) == 280 && sizeof(NetSetupMsg) == 452 && sizeof(NetStrategyMsg) == 28);
static_assert(sizeof(NetLineupEditMsg) == 40 && sizeof(NetAlignmentMsg) == 144 && sizeof(NetSynchMsg) == 36);
static_assert(sizeof(NetGameControlMsg) == 40 && sizeof(NetSlaveInputMsg) == 40 && sizeof(NetTuningMsg) == 780);
static_assert(sizeof(NetFrameMsg) == 116 && offsetof(NetFrameMsg, fCameraHeading) == 64);
static_assert(offsetof(NetFrameMsg, aSlots) == 84 && offsetof(NetFrameMsg, uRandom) == 40);
static_assert(sizeof(NetKeepAliveMsg) == 24 && sizeof(NetFrameDoneMsg) == 24 && sizeof(NetSeasonChunkMsg) == 1052);
static_assert(sizeof(NetAckMsg) == 28 && offsetof(NetSetupMsg, aSettings) == 296);

namespace {

// Indexed by NetMsgType, so the order must follow that enum. A type other than the bundle with
// size 0 here would be refused by NetMsg_CheckShape.
constexpr std::size_t FIXED_SIZES[NETMSG_TYPE_COUNT] = {
    0,
    sizeof(NetChatMsg),
    sizeof(NetPlayerListMsg),
    sizeof(NetErrorReportMsg),
    sizeof(NetSetupMsg),
    sizeof(NetStrategyMsg),
    sizeof(NetLineupEditMsg),
    sizeof(NetAlignmentMsg),
    sizeof(NetSynchMsg),
    sizeof(NetGameControlMsg),
    sizeof(NetSlaveInputMsg),
    sizeof(NetTuningMsg),
    sizeof(NetFrameMsg),
    sizeof(NetKeepAliveMsg),
    sizeof(NetFrameDoneMsg),
    0,
    sizeof(NetSeasonChunkMsg),
    sizeof(NetAckMsg),
};

constexpr std::size_t CHECKSUM_OFFSET = offsetof(NetMsgHeader, dwChecksum);

} // namespace

std::size_t NetMsg_FixedSize(std::uint32_t dwType)
{
    return dwType < NETMSG_TYPE_COUNT ? FIXED_SIZES[dwType] : 0;
}

std::uint32_t NetMsg_Checksum(ByteSpan bytes)
{
    std::uint32_t uSum = 0;
    // Up to three bytes at the end stay outside the sum: of 10 bytes, only the words at 0 and 4
    // count.
    for (std::size_t offset = 0; offset + 4 <= bytes.size(); offset += 4) {
        std::uint32_t uWord;
        std::memcpy(&uWord, bytes.data() + offset, 4);
        uSum ^= uWord;
    }
    return uSum;
}

void NetMsg_Seal(std::span<std::uint8_t> bytes)
{
    if (bytes.size() < NET_HEADER_SIZE)
        return;
    // The old check word must not enter the sum. Words 5, 0, 3 give 6, and with 6 stored 5 ^ 6 ^ 3
    // is 0.
    std::memset(bytes.data() + CHECKSUM_OFFSET, 0, 4);
    const std::uint32_t uSum = NetMsg_Checksum(bytes);
    std::memcpy(bytes.data() + CHECKSUM_OFFSET, &uSum, 4);
}

bool NetMsg_IsIntact(ByteSpan bytes)
{
    return bytes.size() < 4 || NetMsg_Checksum(bytes) == 0;
}

std::optional<NetMsgHeader> NetMsg_CheckShape(ByteSpan bytes, bool bInsideBundle)
{
    ByteReader reader(bytes);
    const auto header = reader.Read<NetMsgHeader>();
    if (!reader.Ok() || header.dwSize != bytes.size() || header.dwSize % 4 != 0 || header.dwSize > NET_MAX_MESSAGE)
        return std::nullopt;
    if (header.dwType == 0 || header.dwType >= NETMSG_TYPE_COUNT)
        return std::nullopt;
    if (bInsideBundle && (header.dwType == NETMSG_BUNDLE || header.dwType == NETMSG_ACK))
        return std::nullopt;
    if (header.dwType != NETMSG_BUNDLE && header.dwSize != NetMsg_FixedSize(header.dwType))
        return std::nullopt;
    return header;
}

template <class Msg>
bool NetMsg_Read(ByteSpan bytes, Msg& out)
{
    ByteReader reader(bytes);
    // Only the size is compared. Lineup edit, game control and slave input are all 40 bytes, so
    // the caller must choose the record by the header's type.
    reader.Require(bytes.size() == sizeof(Msg));
    reader.Read(out);
    return reader.Ok();
}

// The template's body is visible only in this source, so a record read elsewhere needs a line here
// or the program will not link.
template bool NetMsg_Read(ByteSpan, NetChatMsg&);
template bool NetMsg_Read(ByteSpan, NetPlayerListMsg&);
template bool NetMsg_Read(ByteSpan, NetSetupMsg&);
template bool NetMsg_Read(ByteSpan, NetStrategyMsg&);
template bool NetMsg_Read(ByteSpan, NetLineupEditMsg&);
template bool NetMsg_Read(ByteSpan, NetAlignmentMsg&);
template bool NetMsg_Read(ByteSpan, NetSynchMsg&);
template bool NetMsg_Read(ByteSpan, NetGameControlMsg&);
template bool NetMsg_Read(ByteSpan, NetSlaveInputMsg&);
template bool NetMsg_Read(ByteSpan, NetTuningMsg&);
template bool NetMsg_Read(ByteSpan, NetFrameMsg&);
template bool NetMsg_Read(ByteSpan, NetFrameDoneMsg&);
template bool NetMsg_Read(ByteSpan, NetSeasonChunkMsg&);
template bool NetMsg_Read(ByteSpan, NetAckMsg&);

void NetMsg_PutText(std::span<char> field, std::string_view text)
{
    // With an empty field, size() - 1 below would wrap round to a huge number.
    if (field.empty())
        return;
    const std::size_t n = std::min(text.size(), field.size() - 1);
    // Clearing the whole field keeps old bytes from travelling and supplies the terminator; a
    // 20-character field takes 19 characters.
    std::ranges::fill(field, '\0');
    std::memcpy(field.data(), text.data(), n);
}

std::string_view NetMsg_Text(std::span<const char> field)
{
    // Without a terminator the whole field is the text. The view points into the field and must
    // not outlive it.
    const auto it = std::ranges::find(field, '\0');
    return {field.data(), static_cast<std::size_t>(it - field.begin())};
}
