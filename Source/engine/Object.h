// What everything the engine draws has in common. Each kind adds its own fields and attaches its callbacks.
#pragma once

#include "engine/Frame.h"
#include "engine/devices/DeviceTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct KelmoGroup;

enum KelmoObjectType : int {
    KELMO_OBJECT_NONE = 0,
    KELMO_OBJECT_MESH = 1,
    KELMO_OBJECT_SPRITE = 2,
    KELMO_OBJECT_TEXT = 3,
    KELMO_OBJECT_LINE = 4,
    KELMO_OBJECT_BILLBOARD = 5,
    KELMO_OBJECT_RAIN = 6,
    KELMO_OBJECT_LIGHT_TRAIL = 7,
};

constexpr std::uint32_t OBJECT_VISIBLE = 1 << 0;
constexpr std::uint32_t OBJECT_CASTS_SHADOW = 1 << 2;
constexpr std::uint32_t OBJECT_HELD = 1 << 3;
constexpr std::uint32_t OBJECT_CULLED = 1 << 4; ///< Failed the view test in this frame.
constexpr std::uint32_t OBJECT_UNLIT = 1 << 5;
constexpr std::uint32_t OBJECT_SECOND_LIGHT = 1 << 6;

constexpr std::uint32_t RENDER_MODE_DEFAULT = DEPTH_WORD_FILTER_BIT | DEPTH_MODE_TEST_AND_WRITE;

/// Each from 0 to 1.
struct KelmoColor {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

/// In pixels, from the top left.
struct KelmoRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

inline void Flags_Set(std::uint32_t& uFlags, std::uint32_t uBits, bool bSet)
{
    uFlags = bSet ? uFlags | uBits : uFlags & ~uBits;
}

struct KelmoObject {
    using Callback = int (*)(KelmoObject& object);

    virtual ~KelmoObject() = default;

    KelmoObjectType type = KELMO_OBJECT_NONE;
    std::string name;
    float fSortKey = 0.0f;
    std::uint32_t uFlags = OBJECT_VISIBLE;
    bool bMatrixDirty = true;
    int iAppearance = 0; ///< Other than 0 draws a figure mirrored.
    KelmoGroup* pGroup = nullptr;
    KelmoFrame frame;
    std::uint32_t uRenderMode = RENDER_MODE_DEFAULT;
    float fGroundHeight = 0.0f;
    float fBoundingRadius = 0.0f; ///< 0 is never culled.

    Callback pfnDraw = nullptr;
    Callback pfnUpdate = nullptr; ///< Runs before pfnDraw.
    Callback pfnFixup = nullptr;

    KelmoColor color, colorScale, effectiveColor;
    std::uint32_t uDrawColor = 0xFFFFFFFF; ///< A8R8G8B8
    Matrix4 mWorld = IDENTITY_MATRIX;
};

/// Resets the common part. The object stands at the origin and faces centre field, as the scene's root frame does.
int KR_InitObject(KelmoObject* pObject);

/// Through its kind's destroy operation.
int KR_DestroyObject(KelmoObject* pObject);

int KR_SetObjectName(KelmoObject* pObject, std::string_view name);
int KR_SetObjectVisible(KelmoObject* pObject, bool bVisible);
int KR_SetObjectLightFlags(KelmoObject* pObject, bool bLit, bool bSecondLight);
int KR_SetObjectShadow(KelmoObject* pObject, bool bCastsShadow);

/// In feet; for a 2D object in pixels, with z 1.
int KR_SetObjectPosition(KelmoObject* pObject, const Vector3& vPosition);

int KR_SetObjectScale(KelmoObject* pObject, float fScale);
int KR_SetObjectScaleXYZ(KelmoObject* pObject, float fX, float fY, float fZ);

/// The world directions of the model's +z and +y.
int KR_SetObjectOrientation(KelmoObject* pObject, const Vector3& vForward, const Vector3& vUp);
int KR_GetObjectOrientation(const KelmoObject* pObject, Vector3& vForward, Vector3& vUp);

/// Turns it further about its own axes, in radians: first Y, then Z, then X.
int KR_RotateObject(KelmoObject* pObject, float fAboutZ, float fAboutX, float fAboutY);

/// The render word: a DepthMode, and DEPTH_WORD_FILTER_BIT.
std::uint32_t KR_GetObjectRenderMode(const KelmoObject* pObject);
int KR_SetObjectRenderMode(KelmoObject* pObject, std::uint32_t uRenderMode);

int KR_SetObjectAppearance(KelmoObject* pObject, int iAppearance);
int KR_SetObjectGroundHeight(KelmoObject* pObject, float fHeight);

/// The radius of the view test, in feet.
int KR_SetObjectRendererParam(KelmoObject* pObject, float fBoundingRadius);

/// It is drawn in the product of the two.
int KR_SetObjectColor(KelmoObject* pObject, float r, float g, float b, float a);
int KR_SetObjectColorScale(KelmoObject* pObject, float r, float g, float b, float a);

/// Replaces the draw colour only.
int KR_SetObjectPackedColor(KelmoObject* pObject, std::uint32_t uColor);

/// Takes effect at the group's next sort. Larger keys are drawn first.
int KR_SetObjectSortKey(KelmoObject* pObject, float fKey);

// For the kinds' own operations.

/// The default update callback: rebuilds mWorld when it is dirty.
int Object_UpdateMatrix(KelmoObject& object);

/// The draw callback of kinds that the software device leaves out.
inline int Object_DrawNothing(KelmoObject&)
{
    return 0;
}

/// Initialises and names a new object, hands it to the scene, logs "<kind>: Create" and adds it to the group, if any.
KelmoObject* Object_Adopt(std::unique_ptr<KelmoObject> pNew, KelmoObjectType type, std::string_view name,
                          KelmoGroup* pGroup);

template <class Kind>
Kind* Object_Create(std::string_view name, KelmoGroup* pGroup)
{
    return static_cast<Kind*>(Object_Adopt(std::make_unique<Kind>(), Kind::TYPE, name, pGroup));
}

/// The end of every kind's destroy operation: logs "<kind>: Destroy", takes it out of its group and frees it.
int Object_Free(KelmoObject* pObject);
