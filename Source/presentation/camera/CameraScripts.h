// The list of what happened in the recorded play, and the camera scripts that stage its replay around those events.
#pragma once

#include "base/Math.h"
#include "game/PlayEventCodes.h"

#include <span>

struct CameraScriptCommand;

/// What a script looks at. Numbers below these are actors.
enum CameraSubject : int {
    CAMERA_SUBJECT_BALL = 17,
    CAMERA_SUBJECT_STRIKE_ZONE = 18,
    CAMERA_SUBJECT_MOUND = 19,
    CAMERA_SUBJECT_HOME_PLATE = 20,
    CAMERA_SUBJECT_OUTFIELD_SKY = 21,
};

struct PlayEvent {
    PlayEventCode iCode;
    int iActorA, iActorB;
    Vector3 vPoint;
    int iFrame;
};

void Camera_ClearPlayEvents();
std::span<const PlayEvent> Camera_GetPlayEvents();

/// Logs an event where actor B stands, or else actor A; -1 is nobody.
void Camera_LogActorEvent(int iActorA, int iActorB, PlayEventCode iCode);
void Camera_LogPointEvent(PlayEventCode iCode, const Vector3& vPoint);

/// Logs PLAY_EVENT_PITCH_AT_PLATE over the plate.
void Camera_LogContactEvent();
bool Camera_HasPlayEvent(PlayEventCode iCode);

/// The replay frame of the first such event, of all or from the cursor on; -1 when there is none.
int Camera_FindEventFrame(PlayEventCode iCode);
int Camera_FindNextEventFrame(PlayEventCode iCode);

/// The cursor names the last event that the replay has reached: this finds it for the current frame.
void Camera_SyncEventCursor();

/// Moves the cursor on by one event when the replay has reached that one, so that events of one frame come in turn.
void Camera_AdvanceEventCursor();

/// The code of the event at the cursor, or -1 when there are none.
int Camera_GetCursorEventCode();
bool Camera_HasReachedEvent(PlayEventCode iCode);

/// A script that suits the recorded play, or null.
const CameraScriptCommand* Camera_ChooseReplayScript();

/// True for a script that needs Replay_StartPitchReview.
bool Camera_IsPitchReviewScript(const CameraScriptCommand* pScript);

/// A close look at the recorded pitch, which stops as it crosses the plate.
const CameraScriptCommand* Camera_GetPitchReplayScript();

/// The three scripts of the credits, from 0. The first waits part way for Camera_ResumeScript.
const CameraScriptCommand* Camera_GetCreditsScript(int iScript);

void Camera_StartScript(const CameraScriptCommand* pScript);

/// Starts the script that stages the replay of the play, if it has one: Camera_IsShowingReplay says whether it has,
/// until Camera_StopScript.
void Camera_StartReplayScript(const CameraScriptCommand* pScript);
bool Camera_IsShowingReplay();

/// Once a logic tick during a replay; does nothing once the script has ended.
void Camera_RunScript();
void Camera_StopScript();
void Camera_ResumeScript();
bool Camera_IsScriptRunning();

/// Keeps looking at an actor or a CameraSubject.
void Camera_SetSubject(int iSubject);

/// Ends whatever the director had the camera doing.
void Camera_ResetForReplay();

/// The free replay camera follows a home run without a script.
void Camera_StartReplayFreeCamera();
void Camera_ReplayFreeCameraFrame();
