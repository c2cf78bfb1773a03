// What the user reads when the network fails.
#include "net/NetErrors.h"
#include "net/NetTransport.h"
#include "platform/ui/Dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A code is turned into its sentence by value alone. The texts are compared whole, including the
// space that some of them end with, and success gives an empty text.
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
    // The wording for these codes is left open; they just must not end in the sentence for unknown
    // codes.
    for (const NetResult result :
         {NET_FAIL, NET_OUT_OF_MEMORY, NET_INVALID_PARAMS, NET_INVALID_OBJECT, NET_INVALID_PLAYER, NET_BUSY})
        EXPECT_NE(DxError_GetDirectPlayText(result), "Unrecognized Direct Play error value.") << std::hex << result;
}

TEST(ErrorTexts, TheSoundLayerHasItsOwnSentencesAndAnEmptyTextShowsNoBox)
{
    EXPECT_EQ(DxError_GetDirectSoundText(SOUND_RESULT_OK), "");
    EXPECT_EQ(DxError_GetDirectSoundText(SOUND_RESULT_NO_DEVICE), "No sound driver is available for use.");
    EXPECT_EQ(DxError_GetDirectSoundText(SOUND_RESULT_BAD_SOUND), "The specified wave format is not supported.");
    EXPECT_EQ(DxError_GetDirectSoundText(0x887700AA), "Unrecognized Direct Sound error value.");

    std::vector<std::string> shown;
    // Stands in for the message box: it notes the text and answers OK, so no box waits for a user.
    Ui_SetMessageAnswerer([&shown](std::string_view text, MessageButtons) {
        shown.emplace_back(text);
        return IDOK;
    });
    // An empty text returns 1 without asking the answerer, while a text that was shown returns 0.
    // NET_OK has an empty text, so reporting a success shows nothing.
    EXPECT_EQ(DxError_ShowMessage(""), 1);
    DxError_ShowDirectPlayError(NET_OK);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(DxError_ShowMessage("Remote player disconnected."), 0);
    DxError_ShowDirectPlayError(NET_NO_CONNECTION);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Remote player disconnected.", "No communication link was established."}));
    // The answerer refers to the local vector, so it has to go before the vector does.
    Ui_SetMessageAnswerer(nullptr);
}

} // namespace
