// Empty bodies of operations that are declared but not built yet.
#include "base/Math.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/CameraScripts.h"
#include "presentation/camera/Director.h"
#include "presentation/overlays/Banners.h"
#include "presentation/overlays/BatterPanels.h"
#include "presentation/overlays/HomeRunBoxes.h"
#include "presentation/overlays/Hud.h"
#include "presentation/overlays/Labels.h"
#include "presentation/overlays/PitcherPanels.h"
#include "presentation/overlays/ReplayControls.h"
#include "presentation/overlays/ScorePanels.h"
#include "presentation/overlays/SkyMotion.h"
#include "presentation/replay/PitchReview.h"
#include "presentation/replay/Replay.h"
#include "presentation/replay/ReplayFile.h"

// clang-format off











void Camera_ClearPlayEvents() {}
void Camera_LogActorEvent(int, int, PlayEventCode) {}
void Camera_LogPointEvent(PlayEventCode, const Vector3&) {}
void Camera_LogContactEvent() {}
// The log functions above keep nothing, so the answer is false even straight after an event was
// logged.
bool Camera_HasPlayEvent(PlayEventCode) { return false; }
// The empty braces make a null pointer, so a caller must be ready for no script at all.
const CameraScriptCommand* Camera_ChooseReplayScript() { return {}; }
void Camera_StartScript(const CameraScriptCommand*) {}
void Camera_RunScript() {}
void Camera_StopScript() {}
void Camera_SetSubject(int) {}

// This is the definition of the shared session object. None of the bodies below reads or changes
// it.
ReplaySession g_replay;
void Replay_ResetSession() {}
void Replay_MarkPlayStart() {}
void Replay_MarkNotable(NotablePlay) {}
void Replay_RecordFrame() {}
void Replay_StopRecording() {}
// This agrees with Replay_RecordFrame, which stores no frames, and with the frame number, which
// stays 0.
bool Replay_IsEmpty() { return true; }
int Replay_GetCurrentFrame() { return 0; }
bool Replay_ShouldAutoReplay(int) { return false; }
void Replay_BeginPlayback() {}
// True comes back on the first call and on each later one, with no frame shown.
bool Replay_PlaybackFrame() { return true; }
void Replay_EndPlayback() {}
bool Replay_EndedByPause() { return false; }
void Replay_SetVcrMode(bool) {}
void Replay_SetControlPad(int) {}
// The answer is 0 whichever pad was passed to Replay_SetControlPad.
int Replay_GetControlPad() { return 0; }

// The name is ignored and no file is touched; writing and reading both answer 1.
int Replay_WriteFile(std::string_view) { return 1; }
int Replay_ReadFile(std::string_view) { return 1; }
void Replay_PlayHighlights(int, bool) {}
bool Replay_NextHighlight() { return true; }

// The pitch review calls hold no state between them, so here their order has no effect.
void Replay_RecordPitch() {}
void Replay_SetPitchResult(int) {}
void Replay_CreatePitchReviewOverlays() {}
void Replay_DestroyPitchReviewOverlays() {}
void Replay_ShowPitchReviewPanel() {}
void Replay_HidePitchReviewPanel() {}
void Replay_StartPitchReview() {}
void Replay_PitchReviewStep() {}




void Hud_OpenVcrPanel() {}

// clang-format on
