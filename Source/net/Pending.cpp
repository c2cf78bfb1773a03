// Empty bodies of operations that are declared but not built yet.
#include "net/Net.h"

// clang-format off
void Net_AnimateWaitOverlay() {}
void Net_HideWaitOverlay() {}
void Net_ToggleChatOverlay() {}
void Net_RefreshChatOverlay() {}
void Net_HideChatOverlay() {}
void Net_BeginChatInput() {}
void Net_EndChatInput() {}
// clang-format on
