/*
 * Checks the message format by itself, without a session or a transport. A sealed message must
 * fail its check once a bit has changed, and a message is accepted only if its stated size, the
 * bytes that came, its type and its place inside or outside a bundle agree. Texts must stay within
 * their field both when written and when read.
 */
#include "net/Net.h"
#include "net/NetMessages.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

template <class Msg>
Bytes Sealed(Msg message)
{
    // Both iterators must come from the same object, which the by-value parameter gives them.
    Bytes bytes(NetMsg_Bytes(message).begin(), NetMsg_Bytes(message).end());
    // Sealing comes last, since a later change to the bytes would no longer fit the check word.
    NetMsg_Seal(bytes);
    return bytes;
}

TEST(NetMessages, ADamagedWordIsCaughtAndTheCheckWordMendsNothingElse)
{
    NetSynchMsg synch = NetMsg_New<NetSynchMsg>(NETMSG_SYNCH);
    synch.iPoint = SYNCH_NEXTBATTER;
    synch.uRandom = 0xdeadbeef;
    Bytes bytes = Sealed(synch);
    EXPECT_TRUE(NetMsg_IsIntact(bytes));
    // A single flipped bit is enough to break the check.
    bytes[33] ^= 0x10;
    EXPECT_FALSE(NetMsg_IsIntact(bytes));
    EXPECT_TRUE(NetMsg_IsIntact(Bytes{1, 2, 3})) << "fewer than 4 bytes are not checked";
}

TEST(NetMessages, ASizeMustAgreeWithTheBytesThatCameAndWithTheType)
{
    const auto withHeader = [](std::uint32_t dwType, std::uint32_t dwSize, std::size_t actual) {
        Bytes bytes(actual, 0);
        const NetMsgHeader header{.dwType = dwType, .dwSize = dwSize};
        // The copy is capped, because the short header case has only 12 bytes to hold it.
        std::memcpy(bytes.data(), &header, std::min(actual, sizeof(header)));
        return bytes;
    };
    const struct {
        const char* pszCase;
        Bytes bytes;
        bool bInside;
        bool bAccepted;
    } cases[] = {
        {"a chat line of its size", withHeader(NETMSG_CHAT, 276, 276), false, true},
        {"more bytes than its size", withHeader(NETMSG_CHAT, 276, 280), false, false},
        {"a size that is not its type's", withHeader(NETMSG_FRAME, 112, 112), false, false},
        {"a size that is no multiple of 4", withHeader(NETMSG_BUNDLE, 22, 22), false, false},
        {"type 0", withHeader(0, 24, 24), false, false},
        {"type 18", withHeader(18, 24, 24), false, false},
        {"a short header", withHeader(NETMSG_KEEPALIVE, 24, 12), false, false},
        {"a bundle of the largest size", withHeader(NETMSG_BUNDLE, 2048, 2048), false, true},
        {"a bundle past the largest size", withHeader(NETMSG_BUNDLE, 2052, 2052), false, false},
        {"a bundle inside a bundle", withHeader(NETMSG_BUNDLE, 24, 24), true, false},
        {"an acknowledgement inside a bundle", withHeader(NETMSG_ACK, 28, 28), true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetMsg_CheckShape(c.bytes, c.bInside).has_value(), c.bAccepted) << c.pszCase;
}

TEST(NetMessages, TextsAreCutToTheirFieldAndReadOnlyToItsEnd)
{
    NetChatMsg chat = NetMsg_New<NetChatMsg>(NETMSG_CHAT);
    // Of the 300 characters 255 remain, which leaves the last of the 256 bytes for the terminator.
    NetMsg_PutText(chat.achText, std::string(300, 'x'));
    EXPECT_EQ(NetMsg_Text(chat.achText).size(), 255u);
    // This overwrites the terminator too, so the reader has only the size of the field to stop it.
    std::memset(chat.achText, 'y', sizeof(chat.achText));
    EXPECT_EQ(NetMsg_Text(chat.achText).size(), 256u) << "an unterminated field ends with the field";
}

} // namespace
