// How network and sound failures reach the user: one message box over everything, with the mouse cursor shown while it
// is up.
#pragma once

#include <cstdint>
#include <string_view>

/// Shows the text and waits for OK; 1 when nothing is shown, else 0. Nothing is shown without a text, nor while a box
/// of the same text is open: every modal loop takes in the network, and the other machine's messages must not open
/// one box inside another without end.
int DxError_ShowMessage(std::string_view text);

/// Offers Retry and Cancel; true for Retry, and while a box of the same text is open already.
bool DxError_AskRetry(std::string_view text);

/// The sentence for a failed network operation (a NetResult or another of the network layer's codes); empty for
/// success.
std::string_view DxError_GetDirectPlayText(std::uint32_t uResult);

/// Shows that sentence; nothing for success.
void DxError_ShowDirectPlayError(std::uint32_t uResult);

/// Why the sound layer could not do what it was asked, as the sound layer's error codes.
enum SoundResult : std::uint32_t {
    SOUND_RESULT_OK = 0,
    SOUND_RESULT_NO_DEVICE = 0x88780078, ///< The machine has no sound, or it is in use.
    SOUND_RESULT_BAD_SOUND = 0x88780064, ///< A sound of a bank file has a format that cannot be played.
};

/// The sentence for a failed sound operation (a SoundResult or another of the sound layer's codes); empty for
/// success.
std::string_view DxError_GetDirectSoundText(std::uint32_t uResult);

/// Nothing for success. `pszFile` and `iLine` name the place that failed, for the trace.
void DxError_ShowDirectSoundError(std::uint32_t uResult, const char* pszFile, int iLine);
