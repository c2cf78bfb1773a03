/*
 * Keeps the figures' two settings in one static struct and hands out light directions as unit
 * vectors, in the world or in a model's own space.
 */
#include "engine/models/ModelLighting.h"

namespace {

constexpr Vector3 USUAL_LIGHT = {-2.5f, 2.0f, -0.2f};
constexpr Vector3 SECOND_LIGHT = {-15.0f, 2.0f, 8.0f};

struct FigureSettings {
    bool bLighting = true;
    int iBodyShapeDetail = BODY_SHAPE_FULL;
} settings;

} // namespace

void Render_SetLighting(bool bOn)
{
    settings.bLighting = bOn;
}

bool Render_IsLightingOn()
{
    return settings.bLighting;
}

void Render_SetBodyShapeDetail(int iDetail)
{
    settings.iBodyShapeDetail = iDetail;
}

int Render_GetBodyShapeDetail()
{
    return settings.iBodyShapeDetail;
}

Vector3 Render_GetFigureLight(bool bSecond)
{
    const Vector3& vLight = bSecond ? SECOND_LIGHT : USUAL_LIGHT;
    return vLight / MATH_Length(vLight);
}

Vector3 Render_LightInSpace(const Vector3& vLight, const Matrix4& mToWorld)
{
    Matrix4 mFromWorld;
    // For a rotation with an even scale the transpose is the inverse up to a factor, which the
    // normalising below removes.
    MATH_TransposeMatrix4(mFromWorld, mToWorld);
    Vector3 vLocal;
    MATH_TransformVector3(vLocal, vLight, mFromWorld);
    MATH_NormalizeOrYAxis(vLocal, vLocal);
    return vLocal;
}
