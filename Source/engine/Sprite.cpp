/*
 * Creates, copies and draws screen rectangles that carry a material. The draw routine is picked
 * once, when a sprite is created, according to the configured device, and reads its place and
 * scale from the object's frame. Each sprite holds its own reference to its material: setting an
 * image or cloning takes one, and replacing the image or destroying the sprite gives one back.
 */
#include "engine/Sprite.h"

#include "engine/AssetLibrary.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/models/Primitives.h"
#include "engine/models/Texture.h"

namespace {

// Reads the frame's position, not the sprite's x and y, which KR_SetSpritePosition keeps in step.
// A 64 x 32 sprite with an x scale of 2 covers 128 x 64 pixels.
KelmoRect ScreenRect(const KelmoSpriteObject& sprite)
{
    const KelmoFrame& frame = sprite.frame;
    return {frame.vPosition.x, frame.vPosition.y, sprite.fWidth * frame.vScale.x, sprite.fHeight * frame.vScale.x};
}

int DrawHardware(KelmoObject& object)
{
    const auto& sprite = static_cast<KelmoSpriteObject&>(object);
    DEVICE_SetRenderMode(sprite.uRenderMode);
    return Prim_DrawRect2D(ScreenRect(sprite), sprite.pMaterial, sprite.uDrawColor, sprite.fRotation);
}

int DrawSoftware(KelmoObject& object)
{
    const auto& sprite = static_cast<KelmoSpriteObject&>(object);
    // Nothing to draw counts as success here, whereas the hardware path passes a null material on.
    if (!sprite.pMaterial)
        return 0;
    DEVICE_SetRenderMode(sprite.uRenderMode);
    return Prim_DrawRect2DSW(ScreenRect(sprite), sprite.pMaterial, sprite.uDrawColor, sprite.fRotation);
}

} // namespace

int KR_CreateSpriteObject(std::string_view name, KelmoGroup* pGroup, KelmoSpriteObject*& pSprite)
{
    pSprite = Object_Create<KelmoSpriteObject>(name, pGroup);
    pSprite->uRenderMode = DEPTH_MODE_OFF;
    // The choice is not made again, so the device must be configured before sprites are created.
    pSprite->pfnDraw = DEVICE_IsDirect3DConfigured() ? DrawHardware : DrawSoftware;
    return 0;
}

int KR_DestroySpriteObject(KelmoSpriteObject* pSprite)
{
    if (!pSprite)
        return 1;
    KR_ReleaseMaterial(pSprite->pMaterial);
    return Object_Free(pSprite);
}

int KR_CreateSprite(std::string_view imagePath, KelmoGroup* pGroup, bool bVisible, KelmoSpriteObject*& pSprite,
                    std::string_view libraryPath)
{
    KR_CreateSpriteObject(imagePath, pGroup, pSprite);
    KR_SetObjectVisible(pSprite, bVisible);
    // The result is ignored on purpose of the next step: whether the image can be had is decided
    // by KR_SetSpriteImage.
    if (!libraryPath.empty())
        Asset_LoadFromLibrary(libraryPath, imagePath);
    if (KR_SetSpriteImage(pSprite, imagePath) == 0)
        return 0;
    KR_DestroySpriteObject(pSprite);
    pSprite = nullptr;
    return 1;
}

int KR_CloneSprite(const KelmoSpriteObject* pSource, KelmoSpriteObject*& pClone)
{
    if (!pSource) {
        pClone = nullptr;
        return 1;
    }
    // Fields are copied one by one after a normal creation, so a new field that clones should
    // share has to be added here.
    const KelmoSpriteObject& source = *pSource;
    KR_CreateSpriteObject(std::string("_").append(source.name), nullptr, pClone);
    KelmoSpriteObject& clone = *pClone;
    clone.frame = source.frame;
    clone.uRenderMode = source.uRenderMode;
    clone.color = source.color;
    clone.colorScale = source.colorScale;
    clone.effectiveColor = source.effectiveColor;
    clone.uDrawColor = source.uDrawColor;
    clone.pMaterial = source.pMaterial;
    // Both sprites release the material when destroyed, so the clone needs a reference of its own.
    Asset_AddRef(clone.pMaterial);
    clone.x = source.x;
    clone.y = source.y;
    clone.fWidth = source.fWidth;
    clone.fHeight = source.fHeight;
    clone.textureRect = source.textureRect;
    clone.fRotation = source.fRotation;
    Log_Write("KelmoSpriteObject: Clone '%s' %s to %s", source.name.c_str(), Log_Address(&source).c_str(),
              Log_Address(&clone).c_str());
    return 0;
}

int Sprite_SetMaterial(KelmoSpriteObject* pSprite, std::string_view imagePath)
{
    // The new material is acquired before the old one is released. A missing image thus leaves the
    // sprite as it was, and setting the same image again never drops its last reference in
    // between.
    KelmoMaterial* pMaterial = pSprite ? Material_Acquire(imagePath) : nullptr;
    if (!pMaterial)
        return 1;
    KR_ReleaseMaterial(pSprite->pMaterial);
    pSprite->pMaterial = pMaterial;
    if (const TextureImage* pImage = pMaterial->pTexture)
        pSprite->textureRect = {0.0f, 0.0f, static_cast<float>(pImage->iWidth), static_cast<float>(pImage->iHeight)};
    return 0;
}

int KR_SetSpriteImage(KelmoSpriteObject* pSprite, std::string_view imagePath)
{
    // The size comes from the rectangle that Sprite_SetMaterial has just filled, so the order
    // matters; || also keeps a null sprite from being read.
    return Sprite_SetMaterial(pSprite, imagePath) ||
           KR_SetSpriteSize(pSprite, pSprite->textureRect.width, pSprite->textureRect.height);
}

int KR_SetSpritePosition(KelmoSpriteObject* pSprite, float x, float y)
{
    if (!pSprite)
        return 1;
    pSprite->x = x;
    pSprite->y = y;
    return KR_SetObjectPosition(pSprite, {x, y, 1.0f});
}

int KR_SetSpriteSize(KelmoSizedObject* pObject, float fWidth, float fHeight)
{
    if (!pObject)
        return 1;
    pObject->fWidth = fWidth;
    pObject->fHeight = fHeight;
    return 0;
}

int KR_SetSpriteRect(KelmoSpriteObject* pSprite, const KelmoRect& rect)
{
    // A null sprite fails in the first call, and the second is skipped.
    return KR_SetSpritePosition(pSprite, rect.x, rect.y) || KR_SetSpriteSize(pSprite, rect.width, rect.height);
}

int KR_SetSpriteRotation(KelmoSpriteObject* pSprite, float fAngle)
{
    if (!pSprite)
        return 1;
    pSprite->fRotation = fAngle;
    return 0;
}
