/*
 * Stores what play code says about the grass markers in one shared record; showing and placing are
 * separate, so a hidden marker can be moved and keeps its point.
 */
#include "field/ball/FieldMarkers.h"

FieldMarkerState g_fieldMarkers;

void Cursor_InitAll()
{
    g_fieldMarkers = {};
}

void Cursor_Show(FieldMarkerId iMarker, bool bVisible)
{
    g_fieldMarkers.aMarkers[iMarker].bVisible = bVisible;
}

void Cursor_ShowUnderActor(FieldMarkerId iMarker, int iActor)
{
    FieldMarker& marker = g_fieldMarkers.aMarkers[iMarker];
    marker.bVisible = true;
    marker.iActor = iActor;
}

bool Cursor_IsVisible(FieldMarkerId iMarker)
{
    return g_fieldMarkers.aMarkers[iMarker].bVisible;
}

// Drops the height: a ball at {30, 50, 40} puts its marker at {30, 0, 40}.
void Cursor_SetPoint(FieldMarkerId iMarker, const Vector3& vPoint)
{
    g_fieldMarkers.aMarkers[iMarker].vPoint = {vPoint.x, 0.0f, vPoint.z};
}

void Cursor_Move(FieldMarkerId iMarker, float fDeltaX, float fDeltaZ)
{
    Vector3& vPoint = g_fieldMarkers.aMarkers[iMarker].vPoint;
    vPoint.x += fDeltaX;
    vPoint.z += fDeltaZ;
}

const Vector3& Cursor_GetPoint(FieldMarkerId iMarker)
{
    return g_fieldMarkers.aMarkers[iMarker].vPoint;
}
