#include "net/NetErrors.h"

#include "app/input/Input.h"
#include "base/Trace.h"
#include "net/NetTransport.h"
#include "platform/ui/Dialog.h"

namespace {

class CursorShown {
public:
    CursorShown() { Input_ShowCursor(); }
    ~CursorShown() { Input_UpdateCursor(); }
};

} // namespace

void DxError_ShowMessage(std::string_view text)
{
    const CursorShown cursor;
    Ui_MessageBox(text, MB_OK);
}

bool DxError_AskRetry(std::string_view text)
{
    const CursorShown cursor;
    return Ui_MessageBox(text, MB_OKCANCEL) == IDOK;
}

std::string_view DxError_GetNetworkText(int iResult)
{
    switch (iResult) {
    case NET_OK: return {};
    case NET_FAIL: return "An undetermined error occurred inside the network layer.";
    case NET_NO_CONNECTION: return "The connection to the session has been lost. ";
    case NET_OUT_OF_MEMORY: return "There is not enough memory to perform the requested operation.";
    case NET_SEND_TOO_BIG: return "The message being sent is too large. ";
    default: return "Unrecognized Direct Play error value.";
    }
}

void DxError_ShowNetworkError(int iResult)
{
    if (const std::string_view text = DxError_GetNetworkText(iResult); !text.empty())
        DxError_ShowMessage(text);
}

std::string_view DxError_GetDirectSoundText(int iResult)
{
    switch (iResult) {
    case SOUND_RESULT_OK: return {};
    case SOUND_RESULT_NO_DEVICE: return "No sound driver is available for use, or the sound device is in use.";
    case SOUND_RESULT_BAD_SOUND:
        return "A sound of the game's sound files is damaged or in a format that cannot be played.";
    default: return "Unrecognized Direct Sound error value.";
    }
}

void DxError_ShowDirectSoundError(int iResult, const char* pszFile, int iLine)
{
    const std::string_view text = DxError_GetDirectSoundText(iResult);
    if (text.empty())
        return;
    DEBUG_Trace("ERROR: %.*s [%s:%d]\n", static_cast<int>(text.size()), text.data(), pszFile, iLine);
    DxError_ShowMessage(text);
}
