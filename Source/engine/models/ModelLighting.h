// How models are lit, and the settings of the figures' lighting and build.
#pragma once

#include "base/Math.h"

#include <cstdint>

enum BodyShapeDetail : int { BODY_SHAPE_NONE = 0, BODY_SHAPE_OVERALL = 1, BODY_SHAPE_FULL = 2 };

/// Of figures. The software device never lights them.
void Render_SetLighting(bool bOn);
bool Render_IsLightingOn();

/// A BodyShapeDetail.
void Render_SetBodyShapeDetail(int iDetail);
int Render_GetBodyShapeDetail();

/// The world direction toward the figures' usual light, or their second one.
Vector3 Render_GetFigureLight(bool bSecond);

/// A world direction as a unit vector in the space that `mToWorld` leads out of.
Vector3 Render_LightInSpace(const Vector3& vLight, const Matrix4& mToWorld);

/// The grey, A8R8G8B8, of a surface whose normal makes this cosine with the light.
inline std::uint32_t Render_Shade(float fCosine)
{
    constexpr std::uint32_t AMBIENT_LEVEL = 130;
    constexpr float DIFFUSE_LEVEL = 125.0f;
    const float fLit = fCosine > 1.0f ? 1.0f : fCosine > 0.0f ? fCosine : 0.0f;
    return 0xFF000000 + (AMBIENT_LEVEL + static_cast<std::uint32_t>(DIFFUSE_LEVEL * fLit)) * 0x010101;
}
