/*
 * Moves the marker models and the pitch preview once a frame, after the ball and the actors they
 * follow. Cursor_UpdateAll advances one spin angle shared by the markers, then places each from
 * its record in g_fieldMarkers. The preview borrows one of the replay balls that the pitch trail
 * also uses, so it touches that model only while it is showing or being taken away.
 */
#include "presentation/field/FieldMarkerModels.h"

#include "base/Random.h"
#include "base/Tuning.h"
#include "engine/Engine.h"
#include "engine/Mesh.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/ball/FieldMarkers.h"
#include "field/ball/PitchFlight.h"
#include "game/GameTime.h"
#include "game/PitchBat.h"
#include "game/Pitcher.h"
#include "game/Sides.h"
#include "league/GameDay.h"
#include "presentation/world/GameWorld.h"

#include <cmath>
#include <numbers>

namespace {

/// Where a hidden marker waits, far outside every park.
constexpr Vector3 PARKED_POINT = {900.0f, 0.0f, 900.0f};

/// A ring looks the same after a quarter turn.
constexpr float RING_SYMMETRY = std::numbers::pi_v<float> / 2.0f;

void PlaceModel(FieldMarkerId iMarker, bool bAllowed)
{
    const FieldMarker& marker = g_fieldMarkers.aMarkers[iMarker];
    KelmoMeshObject* pModel = g_world.apMarkers[iMarker];
    // The player's option affects only visibility. A marker turned off that way goes on following
    // its target, whereas one that is itself hidden is parked.
    KR_SetObjectVisible(pModel, marker.bVisible && bAllowed);
    if (!marker.bVisible) {
        KR_SetObjectPosition(pModel, PARKED_POINT);
        return;
    }

    if (iMarker == MARKER_BALL_SHADOW) {
        Cursor_SetPoint(iMarker, g_ball.vPosition);
    } else if (iMarker != MARKER_LANDING && marker.iActor >= 0) {
        const float fAngle = g_fieldMarkers.fSpinAngle;
        Cursor_SetPoint(iMarker, Actor_Get(marker.iActor).vPosition);
        KR_SetObjectOrientation(pModel, {std::sin(fAngle), 0.0f, std::cos(fAngle)}, {0.0f, 1.0f, 0.0f});
    }
    // Read after Cursor_SetPoint, to pick up the new point. It is a copy, so the mound's height
    // goes to the model and not into the marker's record.
    Vector3 vPoint = marker.vPoint;
    GameDay_GetMoundHeight(vPoint);
    KR_SetObjectPosition(pModel, vPoint);
}

/// The spare replay ball that marks where the coming pitch is aimed.
constexpr int PREVIEW_BALL = 1;

bool WantsPitchPreview()
{
    const GameRecord& game = *g_pGame;
    const bool bLearner = game.iMode == GAME_MODE_BATTING_PRACTICE || game.iMode == GAME_MODE_PITCHING_PRACTICE ||
                          (game.pBatting && Side_PersonBats(*game.pBatting));
    // A network game and the replay viewer never show it; otherwise it needs a practice mode or a
    // person at bat, and a pitch not yet released.
    return g_pitcher.bPitchPreview && !game.bNetwork && !game.bReplayViewer && bLearner &&
           game.state.iState == ATBAT_PRE_PITCH && !g_ball.bPitchReleased;
}

/// Shows a person in the batter's box where the pitch is aimed, from the moment it is chosen to its release.
void ShowPitchPreview()
{
    // Remembers the last frame, so that the ball gets its random turn once as it appears and
    // doesn't tumble while it is shown.
    static bool bShown = false;
    KelmoMeshObject* pPreview = g_world.apReplayBalls[PREVIEW_BALL];
    const bool bWanted = WantsPitchPreview();
    if (bWanted && !bShown) {
        const float fRoll = RANDOM_Range(RANDOM_SHOW, 0, 2 * MATH_PI);
        const float fPitch = RANDOM_Range(RANDOM_SHOW, 0, 2 * MATH_PI);
        const float fYaw = RANDOM_Range(RANDOM_SHOW, 0, 2 * MATH_PI);
        KR_SetObjectOrientation(pPreview, {0, 0, 1}, {0, 1, 0});
        KR_RotateObject(pPreview, fRoll, fPitch, fYaw);
    }
    // Set every frame, so the ball follows a change in the planned target.
    if (bWanted)
        KR_SetObjectPosition(pPreview, Ball_GetPitchTarget(g_pitch.plan.fTargetX, g_pitch.plan.fTargetY));
    // Also runs on the one frame after the preview ends, to hide it. After that the model is left
    // alone for the replay trail.
    if (bWanted || bShown)
        KR_SetObjectVisible(pPreview, bWanted);
    bShown = bWanted;
}

} // namespace

void Cursor_UpdateAll()
{
    if (!g_world.bBuilt) {
        return;
    }
    // Kept below a quarter turn, where the wrap can't be seen: 1.5 plus a step of 0.1 becomes
    // about 0.03.
    g_fieldMarkers.fSpinAngle =
        std::fmod(g_fieldMarkers.fSpinAngle + g_time.fStep * g_aTuning[0].fMarkerSpinRate, RING_SYMMETRY);

    // Starts at 1, so the aids are shown if the call leaves it unchanged. The ball's shadow
    // doesn't depend on the option.
    int bAidsShown = 1;
    KR_GetGraphicsOption(GRAPHICS_MARKERS, bAidsShown);
    PlaceModel(MARKER_BALL_SHADOW, true);
    for (const FieldMarkerId iMarker : {MARKER_LANDING, MARKER_CHASER, MARKER_POSSESSION}) {
        PlaceModel(iMarker, bAidsShown != 0);
    }
    ShowPitchPreview();
}
