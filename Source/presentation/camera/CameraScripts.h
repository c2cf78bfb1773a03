// The list of what happened in the recorded play, and the camera scripts that stage its replay around those events.
#pragma once

struct CameraScriptCommand;
struct Vector3;

enum PlayEventCode : int {
    PLAY_EVENT_PITCH_RELEASED = 0,
    PLAY_EVENT_BAT_CONTACT = 1,
    PLAY_EVENT_WALL_HIT = 3,
    PLAY_EVENT_GROUND_CONTACT = 4,
    PLAY_EVENT_PITCH_AT_PLATE = 5,
    PLAY_EVENT_BALL_FIELDED = 6, ///< Also a pitch in the catcher's mitt.
    PLAY_EVENT_FLY_CAUGHT = 7,
    PLAY_EVENT_GREAT_CATCH = 9,
    PLAY_EVENT_GREAT_STOP = 10,
    PLAY_EVENT_THROW = 12,
    PLAY_EVENT_RELAY_THROW = 13,
    PLAY_EVENT_STRIKEOUT = 14,
    PLAY_EVENT_TAG_OUT = 15,
    PLAY_EVENT_FORCE_OUT = 16,
    PLAY_EVENT_RUNNER_OUT = 17,
    PLAY_EVENT_RUNNER_SAFE = 18,
    PLAY_EVENT_HOME_RUN = 21,
    PLAY_EVENT_RECORDING_END = 22,
};

/// What a script looks at. Numbers below these are actors.
enum CameraSubject : int {
    CAMERA_SUBJECT_BALL = 17,
    CAMERA_SUBJECT_STRIKE_ZONE = 18,
    CAMERA_SUBJECT_MOUND = 19,
    CAMERA_SUBJECT_HOME_PLATE = 20,
    CAMERA_SUBJECT_OUTFIELD_SKY = 21,
};

void Camera_ClearPlayEvents();

/// Logs an event where actor B stands, or else actor A; -1 is nobody.
void Camera_LogActorEvent(int iActorA, int iActorB, PlayEventCode iCode);
void Camera_LogPointEvent(PlayEventCode iCode, const Vector3& vPoint);

/// Logs PLAY_EVENT_PITCH_AT_PLATE over the plate.
void Camera_LogContactEvent();
bool Camera_HasPlayEvent(PlayEventCode iCode);

/// A script that suits the recorded play, or null.
const CameraScriptCommand* Camera_ChooseReplayScript();
void Camera_StartScript(const CameraScriptCommand* pScript);

/// Once a logic tick during a replay; does nothing once the script has ended.
void Camera_RunScript();
void Camera_StopScript();

/// `iSubject` is an actor or a CameraSubject.
void Camera_SetSubject(int iSubject);
