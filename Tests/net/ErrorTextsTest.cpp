// What the user reads when the network fails.
#include "net/NetErrors.h"
#include "net/NetTransport.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorTexts, EveryFailureOfTheLayerHasItsSentenceAndAnUnknownCodeSaysSo)
{
    const struct {
        std::uint32_t uCode;
        std::string_view text;
    } cases[] = {
        {NET_OK, ""},
        {NET_NO_CONNECTION, "No communication link was established."},
        {NET_SEND_TOO_BIG, "The message being sent by the IDirectPlay3::Send method is too large. "},
        {0x8877000A, "The session is full or an incorrect password was supplied. "},
        {0x88770136, "The connection to the session has been lost. "},
        {0x887700F0, "The operation could not be completed in the specified time. "},
        {0x88770001, "Unrecognized Direct Play error value."},
        {0x887704FF, "Unrecognized Direct Play error value."},
    };
    for (const auto& [uCode, text] : cases)
        EXPECT_EQ(DxError_GetDirectPlayText(uCode), text) << std::hex << uCode;
    for (const NetResult result :
         {NET_FAIL, NET_OUT_OF_MEMORY, NET_INVALID_PARAMS, NET_INVALID_OBJECT, NET_INVALID_PLAYER, NET_BUSY})
        EXPECT_NE(DxError_GetDirectPlayText(result), "Unrecognized Direct Play error value.") << std::hex << result;
}

} // namespace
