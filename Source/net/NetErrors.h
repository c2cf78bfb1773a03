// How network failures reach the user: one message box over everything, with the mouse cursor shown while it is up.
#pragma once

#include <string_view>

/// Shows the text and waits for OK.
void DxError_ShowMessage(std::string_view text);

/// Offers Retry and Cancel; true for Retry.
bool DxError_AskRetry(std::string_view text);

/// The sentence for a failed network operation (a NetResult); empty for success.
std::string_view DxError_GetNetworkText(int iResult);
void DxError_ShowNetworkError(int iResult);
