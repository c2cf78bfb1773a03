// The four markers on the grass: the ball's shadow, its landing spot and the two fielder rings. Here is where each
// stands and whether it is shown; their models are drawn apart from play.
#pragma once

#include "base/Math.h"

enum FieldMarkerId : int {
    MARKER_BALL_SHADOW = 0,
    MARKER_LANDING = 1,
    MARKER_CHASER = 2,     ///< Under the fielder who is after the ball.
    MARKER_POSSESSION = 3, ///< Under the fielder who has the ball or awaits a throw.
    MARKER_COUNT = 4,
};

struct FieldMarker {
    bool bVisible = false;
    int iActor = -1;                      ///< The actor whom a ring follows.
    Vector3 vPoint{900.0f, 0.0f, 900.0f}; ///< Feet, on the ground; it starts far outside the park.
};

struct FieldMarkerState {
    FieldMarker aMarkers[MARKER_COUNT];
    float fSpinAngle = 0.0f; ///< Radians, shared by the rings.
};

extern FieldMarkerState g_fieldMarkers;

/// Hides all four at the start of a game.
void Cursor_InitAll();

void Cursor_Show(FieldMarkerId iMarker, bool bVisible);
void Cursor_ShowUnderActor(FieldMarkerId iMarker, int iActor);

/// Puts the marker on the ground below the point.
void Cursor_SetPoint(FieldMarkerId iMarker, const Vector3& vPoint);
void Cursor_Move(FieldMarkerId iMarker, float fDeltaX, float fDeltaZ);
const Vector3& Cursor_GetPoint(FieldMarkerId iMarker);
bool Cursor_IsVisible(FieldMarkerId iMarker);
