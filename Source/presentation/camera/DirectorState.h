// What the director's files share. Shots depend on one machine's options, so they draw from the show stream only.
#pragma once

#include "base/Random.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/Director.h"

/// How high, how steeply and how wide a play is shown.
struct PlayStyle {
    float fHeight, fPitch, fFov;
};

constexpr PlayStyle PLAY_STYLES[] = {{9, 102, 75}, {18, 108, 70}, {36, 114, 65}, {54, 120, 60}, {63, 126, 55}};
constexpr int STYLE_OVERHEAD = 5;

/// Toward centre field.
constexpr float HEADING_OUT = 45.0f;
constexpr float HEADING_IN = 225.0f;

enum FollowMode { FOLLOW_FACING_OUT, FOLLOW_TURNING, FOLLOW_TURNED };

struct DirectorState {
    int iStyle = 2;
    PlayStyle style = PLAY_STYLES[2];
    int iSavedStyle = STYLE_OVERHEAD; ///< The fielding side's own, while the blimp view forces overhead.
    bool bFidgetShot = false;
    Vector3 vFidgetSpot{}; ///< Where the fidget shot stands.
    float fNextFidgetCheck = 0;
    bool bCoachShot = false;
    bool bOverheadArmed = false;
    bool bInPlayShot = false;
    float fAppealCountdown = 0;

    bool bCutPending = false, bCutForced = false;

    FollowMode followMode = FOLLOW_FACING_OUT, nextFollowMode = FOLLOW_FACING_OUT;
    Vector3 vFollowOffset{}; ///< From the man with the ball to the camera.
    float fFollowEndTime = 0;
    float fAimFactor = 0; ///< How far the aim leans from the ball toward the nearest fielder.
    bool bThrowing = false;
    bool bPickoffShown = false;

    Vector3 vLookPoint{};
    float fLookEndTime = 0;
    bool bBaseView = false, bBaseViewChosen = false, bBaseViewWanted = false;
    bool bSliding = false, bSettling = false;
};

extern DirectorState g_director;

const CameraView& Camera_GetBattingView(int iView);

inline float Shot_Random(float fLow, float fHigh)
{
    return RANDOM_Range(RANDOM_SHOW, fLow, fHigh);
}

inline bool Shot_Chance(float fProbability = 0.5f)
{
    return RANDOM_Chance(RANDOM_SHOW, fProbability);
}

/// Somewhere over the outfield, at a height between 10 ft and the given one.
Vector3 Shot_RandomFieldPoint(float fHighest);

/// Views from the outfield would show the play backward, so they give way to the high view.
void Camera_LeavePitcherView();
void Camera_JumpOverhead(float fPitch);

/// Each frame of a pitch and its play.
void Camera_FollowPlay();
void Camera_FollowOverhead();
void Camera_ShotPickoff();

/// Each frame of a scene between plays.
void Camera_DirectScene(int iSubstate, bool bFirstFrame);
