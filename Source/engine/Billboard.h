// Billboards: textured quads in the world that face the camera. Only the hardware device draws them.
#pragma once

#include "engine/Sprite.h"

struct KelmoViewport;

/// Sized in feet and turned in radians, through the sprite's setters.
struct KelmoBillboardObject : KelmoSpriteObject {
    static constexpr KelmoObjectType TYPE = KELMO_OBJECT_BILLBOARD;

    float fAlpha = 0.0f;
};

/// The group may be null.
int KR_CreateBillboardObject(std::string_view name, KelmoGroup* pGroup, KelmoBillboardObject*& pBillboard);
int KR_DestroyBillboardObject(KelmoBillboardObject* pBillboard);

/// It keeps its size.
int KR_SetBillboardImage(KelmoBillboardObject* pBillboard, std::string_view imagePath);
int KR_SetBillboardAlpha(KelmoBillboardObject* pBillboard, float fAlpha);

/// The viewport whose camera they all face; with null, none is drawn.
int KR_SetBillboardCamera(KelmoViewport* pViewport);
