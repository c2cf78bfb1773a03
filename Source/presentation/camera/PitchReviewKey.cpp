/*
 * Replaces the live view with the pitch review: an empty replay changes nothing, otherwise the
 * review starts and the camera is fixed beside the plate, with old motion stopped first so that
 * none drags it away.
 */
#include "presentation/camera/PitchReviewKey.h"

#include "game/Broadcast.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/CameraScripts.h"
#include "presentation/field/BallDisplay.h"
#include "presentation/replay/PitchReview.h"
#include "presentation/replay/Replay.h"

namespace {

constexpr CameraView PITCH_REVIEW_VIEW = {{-5.0f, 2.5f, -5.0f}, 90, 45, 50};

} // namespace

void Camera_ReviewPitches()
{
    if (Replay_IsEmpty()) {
        return;
    }
    Broadcast_HideMatchup();
    Replay_ShowPitchReviewPanel();
    Replay_StartPitchReview();
    g_replay.bRequested = true;
    Ball_ShowStrikeZone();
    Camera_StopAllMotion();
    Camera_SetView(PITCH_REVIEW_VIEW);
    Camera_SetSubject(CAMERA_SUBJECT_STRIKE_ZONE);
}
