/*
 * Turns numeric failure codes of the network and sound layers into sentences and puts them before
 * the user in modal boxes. A code is looked up in the table of its layer, and the sentence goes on
 * to DxError_ShowMessage, with an empty one standing for success all the way. Both box functions
 * first enter their text in one shared list, which is how a call made from inside an open box's
 * loop finds out that its text is up already. The list has no lock, so the boxes must be opened
 * from one thread.
 */
#include "net/NetErrors.h"

#include "app/input/Input.h"
#include "base/Trace.h"
#include "net/NetTransport.h"
#include "platform/ui/Dialog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Ties the cursor to a scope: shown when constructed, and handed to Input_UpdateCursor on leaving
// the function, after the box has closed. Both box functions create it only past their refusal
// test, so a refused call leaves the cursor of the box below it alone.
class CursorShown {
public:
    CursorShown() { Input_ShowCursor(); }
    ~CursorShown() { Input_UpdateCursor(); }
};

/// The texts of the boxes open now, innermost last.
std::vector<std::string> openTexts;

/// While it lives, its text counts as open; it is refused when that text is open already.
class BoxOpen {
public:
    // The search runs in the initialiser, before the body adds the text, so it sees just the boxes
    // further out. With "A" and "B" open, a second "A" is refused although it is not the
    // innermost. The whole text has to match exactly.
    explicit BoxOpen(std::string_view text) : bRefused(std::ranges::find(openTexts, text) != openTexts.end())
    {
        if (!bRefused)
            openTexts.emplace_back(text);
    }
    ~BoxOpen()
    {
        // Popping the last entry is right because these objects are locals of nested calls and end
        // in reverse order. A refused one added nothing, and popping here would strike out the
        // text of a box still open.
        if (!bRefused)
            openTexts.pop_back();
    }
    // A copy would pop a second time for a single push.
    BoxOpen(const BoxOpen&) = delete;
    BoxOpen& operator=(const BoxOpen&) = delete;

    const bool bRefused;
};

// The texts are views of string literals, so a sentence handed out by the lookups stays valid for
// the life of the program.
struct ErrorText {
    std::uint32_t uCode;
    std::string_view text;
};

/// The sound layer's codes, its own failures among them (SoundResult).
constexpr ErrorText SOUND_TEXTS[] = {
    {0x80004001, "The function called is not supported at this time."},
    {0x80004002, "The requested COM interface is not available."},
    {0x80004005, "An undetermined error occurred inside the DirectSound subsystem."},
    {0x80040110, "The object does not support aggregation."},
    {0x8007000E, "The DirectSound subsystem could not allocate sufficient memory to complete the caller's request."},
    {0x80070057, "An invalid parameter was passed to the returning function."},
    {0x8878000A, "The request failed because resources, such as a priority level, were already in use by another "
                 "caller."},
    {0x8878001E, "The buffer control (volume, pan, and so on) requested by the caller is not available. "},
    {0x88780032, "This function is not valid for the current state of this object."},
    {0x88780046, "The caller does not have the priority level required for the function to succeed."},
    {0x88780064, "The specified wave format is not supported."},
    {0x88780078, "No sound driver is available for use."},
    {0x88780082, "The object is already initialized."},
    {0x88780096, "The buffer memory has been lost and must be restored."},
    {0x887800A0, "Another application has a higher priority level, preventing this call from succeeding"},
    {0x887800AA, "The IDirectSound::Initialize method has not been called or has not been called successfully before "
                 "other methods were called."},
};

/// The network layer's codes, its own failures among them (NetResult).
constexpr ErrorText NETWORK_TEXTS[] = {
    {0x80004001, "This function is not available in this implementation: connection settings for groups exist only "
                 "within a lobby session."},
    {0x80004002, "The requested interface is not supported by the object."},
    {0x80004005, "An undefined error condition occurred."},
    {0x80040110, "An outer object was passed, and the object does not support aggregation."},
    {0x80040154, "The requested class has not been registered."},
    {0x800401F0, "CoInitialize has not been called."},
    {0x8007000E, "There is insufficient memory to perform the requested operation."},
    {0x80070057, "One or more of the parameters passed to the method are invalid."},
    {0x88770005, "This object is already initialized."},
    {0x8877000A, "The session is full or an incorrect password was supplied. "},
    {0x88770014, "The operation cannot be performed because there are existing active players."},
    {0x8877001E, "The supplied buffer is not large enough to contain the requested data."},
    {0x88770028, "The player cannot be added to the session."},
    {0x88770032, "A new group cannot be created."},
    {0x8877003C, "A new player cannot be created."},
    {0x88770046, "A new session cannot be created."},
    {0x88770050, "The capabilities of the network connection cannot be determined yet."},
    {0x8877005A, "An exception occurred while the request was being processed."},
    {0x88770078, "The flags passed to this method are invalid."},
    {0x88770082, "The network object passed is invalid, or the connection is not open."},
    {0x88770096, "The player ID is not recognized as a valid player ID for this game session."},
    {0x8877009B, "The group ID is not recognized as a valid group ID for this game session."},
    {0x887700A0, "The communication link is not capable of this function."},
    {0x887700AA, "No communication link was established."},
    {0x887700BE, "There are no messages in the receive queue."},
    {0x887700C8, "No name server (host) could be found or created. A host must exist to create a player. "},
    {0x887700D2, "There are no active players in the session."},
    {0x887700DC, "There are no existing sessions for this game."},
    {0x887700E6, "The message being sent by the IDirectPlay3::Send method is too large. "},
    {0x887700F0, "The operation could not be completed in the specified time. "},
    {0x887700FA, "The function is not available at this time."},
    {0x8877010E, "The transmission medium is busy, and the message could not be sent."},
    {0x88770118, "The user cancelled the connection, or closed a dialog while sessions were being looked for."},
    {0x8877012C, "A player has lost the connection to the session. "},
    {0x88770136, "The connection to the session has been lost. "},
    {0x88770140, "The object has not been initialized."},
    {0x8877014A, "The session is not accepting any new players. "},
    {0x88770154, "An invalid password was supplied when attempting to join a session that requires a password."},
    {0x8877015E, "The connection is still being made. Call again."},
    {0x887703E8, "The data buffer is too large to store."},
    {0x887703F2, "The application cannot be started."},
    {0x887703FC, "The application has not been started yet."},
    {0x88770406, "An invalid interface parameter was passed."},
    {0x8877041A, "The application is unknown to the lobby."},
    {0x8877042E, "The application was not started by a lobby, so there are no connection settings."},
    {0x887707D0, "The credentials supplied could not be authenticated."},
    {0x887707DA, "No credentials were supplied, and the security support interface could not be loaded."},
    {0x887707E4, "The message could not be encrypted."},
    {0x887707EE, "The message could not be signed."},
    {0x887707F8, "The security package could not be loaded."},
    {0x8877080C, "No credentials were supplied, and the cryptography interface could not be loaded."},
    {0x88770816, "You are not logged in to the session."},
    {0x88770820, "Credentials are required to join this session, or the ones supplied are not valid."},
};

} // namespace

int DxError_ShowMessage(std::string_view text)
{
    // The entry has to outlive the message box call, since it is during that call that the same
    // text can arrive again.
    const BoxOpen box(text);
    if (text.empty() || box.bRefused)
        return 1;
    const CursorShown cursor;
    Ui_MessageBox(text, MB_OK);
    return 0;
}

bool DxError_AskRetry(std::string_view text)
{
    const BoxOpen box(text);
    // No question is asked here, yet the caller hears yes, so a loop that retries on true goes on
    // while the outer box still waits.
    if (box.bRefused)
        return true;
    const CursorShown cursor;
    return Ui_MessageBox(text, MB_OKCANCEL) == IDOK;
}

std::string_view DxError_GetDirectPlayText(std::uint32_t uResult)
{
    if (uResult == NET_OK)
        return {};
    // The search compares uCode alone. 0x887700F0 gives the sentence about the specified time, and
    // a code without a row gives the general one, so an unknown failure never comes back empty.
    const auto it = std::ranges::find(NETWORK_TEXTS, uResult, &ErrorText::uCode);
    return it == std::end(NETWORK_TEXTS) ? "Unrecognized Direct Play error value." : it->text;
}

void DxError_ShowDirectPlayError(std::uint32_t uResult)
{
    if (const std::string_view text = DxError_GetDirectPlayText(uResult); !text.empty())
        DxError_ShowMessage(text);
}

std::string_view DxError_GetDirectSoundText(std::uint32_t uResult)
{
    if (uResult == SOUND_RESULT_OK)
        return {};
    // The sound codes need their own table because the layers share some values: 0x80004005 names
    // the DirectSound subsystem here and an undefined error condition in the network table.
    const auto it = std::ranges::find(SOUND_TEXTS, uResult, &ErrorText::uCode);
    return it == std::end(SOUND_TEXTS) ? "Unrecognized Direct Sound error value." : it->text;
}

void DxError_ShowDirectSoundError(std::uint32_t uResult, const char* pszFile, int iLine)
{
    const std::string_view text = DxError_GetDirectSoundText(uResult);
    if (text.empty())
        return;
    // The trace comes before the box, which holds the function until the user answers, and it is
    // written even when the box is refused. A view need not end in a null, hence the explicit
    // length, which the format takes as an int.
    DEBUG_Trace("ERROR: %.*s [%s:%d]\n", static_cast<int>(text.size()), text.data(), pszFile, iLine);
    DxError_ShowMessage(text);
}
