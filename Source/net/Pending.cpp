// Empty bodies of operations that are declared but not built yet.
#include "net/Net.h"

// clang-format off
void Net_RouteChatKey(int) {}
bool Net_IsHost() { return false; }
void Net_EndSession() {}
void Net_SendKeepAlive(bool) {}
void Net_CheckPeerSilence() {}
bool Net_MasterMayRun(int) { return false; }
void Net_SendFrame(int) {}
bool Net_RunSlaveFrame(int) { return false; }
void Net_DropSlaveInputs() {}
void Net_ResetFrameCounters() {}
void Net_PlanMasterForBatting() {}
void Net_PlanMasterForFielding() {}
void Net_SwitchMaster() {}
float Net_GetMasterCameraHeading() { return 0.0f; }
void Net_RestoreLocalPads() {}
void Net_ClearSavedPads() {}
void Net_ClearPadTable() {}
void Net_QueuePlayCommand(int, int, std::uint32_t) {}
void Net_SendGameControl(NetGameControl, int, std::uint32_t) {}
void Net_SendReadySignal() {}
void Net_SendDefensiveAlignment() {}
void Net_ReachStartPoint(NetSynchPoint) {}
void Net_ReachSynchPoint(NetSynchPoint) {}
NetSynchPoint Net_GetSynchPoint() { return {}; }
bool Net_AllPlayersReady() { return false; }
void Net_SendSynchCode(NetSynchPoint, NetSynchCode) {}
void Net_AnimateWaitOverlay() {}
void Net_HideWaitOverlay() {}
void Net_ToggleChatOverlay() {}
void Net_RefreshChatOverlay() {}
void Net_HideChatOverlay() {}
void Net_BeginChatInput() {}
void Net_EndChatInput() {}
const char* Net_GetPlayerName(int) { return ""; }
// clang-format on
