// The scenes between plays are lists of numbered library shots. Each shot fills one record of timed targets for the
// camera, which the camera then runs; the shot ends when the channel it waits for has finished.
#pragma once

#include "presentation/camera/Camera.h"

#include <span>

enum LibraryShot : int {
    SHOT_FROM_THE_FENCE = 256,
    SHOT_RISE_OVER_THE_FENCE = 257,
    SHOT_CATCHER_FROM_THE_MOUND = 258,
    SHOT_PAN_TO_RIGHT_FIELD = 259,
    SHOT_GLIDE_HOME = 260,
    SHOT_PITCHER_ON_THE_MOUND = 261,
    SHOT_AROUND_THE_PITCHER = 262,
    SHOT_OVER_THE_PLATE = 263,
    SHOT_AROUND_SECOND_BASE = 264,
    SHOT_HOLD = 267,
    SHOT_FROM_THE_CORNER = 268,
    SHOT_ZOOM_FROM_THE_CORNER = 269,
    SHOT_AN_OUTFIELDER = 270,
    SHOT_ACROSS_THE_INFIELD = 271,
    SHOT_THE_LANDMARK = 272,
    SHOT_AWAY_FROM_THE_LANDMARK = 273,
    SHOT_TOWARD_THE_DUGOUT = 275,
    SHOT_PLATE_FROM_THE_FIELD = 276,
    SHOT_AIMED_AT_THE_PLATE = 277,
    SHOT_AIMED_AT_THE_LANDMARK = 278,
    SHOT_FOLLOW_THE_HOLDER = 279,
    SHOT_FOLLOW_THE_PITCHER = 280,
    SHOT_STAND_STILL = 282,
    SHOT_BEHIND_THE_PLATE = 283,
    SHOT_STRAIGHT_DOWN = 284,
    SHOT_FIRST_DUE_UP = 285,
    SHOT_SECOND_DUE_UP = 286,
    SHOT_THIRD_DUE_UP = 287,
    SHOT_PULL_BACK = 288,
    SHOT_PULL_FURTHER_BACK = 289,
    SHOT_RISE_OVER_THE_MOUND = 290,
    SHOT_THE_BRAWL = 291,
};

/// Words of a shot list besides the shots. SHOT_LIST_SKIP n skips the next n words; SHOT_LIST_MAYBE n runs them or
/// skips them at even odds.
enum ShotListWord : int { SHOT_LIST_END = -1, SHOT_LIST_SKIP = 292, SHOT_LIST_MAYBE = 293 };

struct ShotTarget {
    bool bOn = false;
    float fValue = 0, fSeconds = 0;
};

struct CameraShot {
    ShotTarget x, y, z, heading, pitch, fov;
    ShotTarget orbit; ///< Degrees about the subject.
    CameraChannel iWaitFor = CAMERA_CHANNEL_X;
    bool bShortest = false; ///< Turns the heading the short way round.
    bool bLookAt = false;
    const Vector3* pSubject = nullptr; ///< What is looked at or circled; it must outlive the shot.
};

/// Starts the shot's channels; a target of 0 seconds jumps at the next update.
void Camera_ApplyShot(const CameraShot& shot);

/// Whether the channel that the shot waits for has finished.
bool Camera_IsMotionDone(const CameraShot& shot);

/// Fills the record of a library shot and applies it, or starts the hold. False for a shot that skips itself.
bool Camera_StartLibraryShot(int iShot);

/// Runs one frame of a list ended by SHOT_LIST_END; true once it has ended. Restarting also starts it at once.
bool Camera_RunShotList(std::span<const int> list, bool bRestart);

/// The actors who field the three batters due up next half-inning; true when one of them is the designated hitter.
bool Camera_FindDueUpFielders(int (&aiActors)[3]);

/// Narrows the view as the point is further away.
void Camera_ZoomForDistance(const Vector3& vPoint);
