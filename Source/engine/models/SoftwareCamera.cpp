/*
 * Takes over a new viewport's camera in one go, so the matrices and the pixel mapping belong to
 * the same view.
 */
#include "engine/models/SoftwareCamera.h"

#include "engine/Mesh.h"

SoftwareCamera g_softwareCamera;

void Render_SetSoftwareCamera(const Matrix4& mWorldToClip, const Matrix4& mView, const KelmoRect& pixels)
{
    g_softwareCamera = {mWorldToClip, IDENTITY_MATRIX, pixels.width, pixels.height, pixels.x, pixels.y};
    MATH_InvertMatrix4(g_softwareCamera.mClipToWorld, mWorldToClip);
    Render_SetProjectionMatrix(mView);
}
