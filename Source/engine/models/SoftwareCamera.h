// The camera through which the software renderers draw. The software device sets it with every viewport.
#pragma once

#include "base/Math.h"

struct KelmoRect;

struct SoftwareCamera {
    Matrix4 mWorldToClip = IDENTITY_MATRIX; ///< what is seen has x and y in [0, w], +y down
    Matrix4 mClipToWorld = IDENTITY_MATRIX;

    /// A pixel is scale * clip / w + offset.
    float fScaleX = 0.0f, fScaleY = 0.0f;
    float fOffsetX = 0.0f, fOffsetY = 0.0f;
};

extern SoftwareCamera g_softwareCamera;

/// `mView` becomes the matrix of Render_ProjectPoint; `pixels` is the visible part of the viewport.
void Render_SetSoftwareCamera(const Matrix4& mWorldToClip, const Matrix4& mView, const KelmoRect& pixels);
