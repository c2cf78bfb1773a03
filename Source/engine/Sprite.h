// Sprites: textured rectangles on the screen, in 2D groups.
#pragma once

#include "engine/Object.h"

struct KelmoMaterial;

/// Sprites, billboards and rain.
struct KelmoSizedObject : KelmoObject {
    float fWidth = 0.0f, fHeight = 0.0f;
};

/// Its size is in pixels, and both sides are multiplied by its x scale.
struct KelmoSpriteObject : KelmoSizedObject {
    static constexpr KelmoObjectType TYPE = KELMO_OBJECT_SPRITE;

    KelmoMaterial* pMaterial = nullptr; ///< One reference is held.
    float x = 0.0f, y = 0.0f;           ///< The top left corner.
    KelmoRect textureRect;
    float fRotation = 0.0f; ///< About its centre, in degrees; a billboard's is in radians.
};

/// Without an image. The group may be null.
int KR_CreateSpriteObject(std::string_view name, KelmoGroup* pGroup, KelmoSpriteObject*& pSprite);
int KR_DestroySpriteObject(KelmoSpriteObject* pSprite);

/// With an image, which is looked for in the library first when one is given. Null when there is no such image.
int KR_CreateSprite(std::string_view imagePath, KelmoGroup* pGroup, bool bVisible, KelmoSpriteObject*& pSprite,
                    std::string_view libraryPath = {});

/// The clone shares the material, and is in no group.
int KR_CloneSprite(const KelmoSpriteObject* pSource, KelmoSpriteObject*& pClone);

/// The sprite takes the image's size.
int KR_SetSpriteImage(KelmoSpriteObject* pSprite, std::string_view imagePath);

/// Keeps its size; for sprites and billboards. Without such an image it keeps the old one.
int Sprite_SetMaterial(KelmoSpriteObject* pSprite, std::string_view imagePath);

int KR_SetSpritePosition(KelmoSpriteObject* pSprite, float x, float y);
int KR_SetSpriteSize(KelmoSizedObject* pObject, float fWidth, float fHeight);
int KR_SetSpriteRect(KelmoSpriteObject* pSprite, const KelmoRect& rect);
int KR_SetSpriteRotation(KelmoSpriteObject* pSprite, float fAngle);
