/*
 * Draws textured quads that turn with the camera of one shared viewport. A billboard is a sprite
 * with an alpha, so destroying it and setting its image are left to the sprite code.
 * KR_SetBillboardCamera stores the viewport in g_scene, and Draw reads it for each billboard.
 */
#include "engine/Billboard.h"

#include "engine/Device.h"
#include "engine/Scene.h"
#include "engine/models/Primitives.h"

#include <algorithm>

namespace {

std::uint32_t TranslucentWhite(float fAlpha)
{
    // Scaled by 256 and capped: 0.5 gives 128, so 0x80FFFFFF, and 1.0 gives 255. Zero, negative
    // and NaN alphas give 0.
    const float fByte = fAlpha > 0.0f ? std::min(fAlpha * 256.0f, 255.0f) : 0.0f;
    return static_cast<std::uint32_t>(fByte) << 24 | 0xFFFFFF;
}

int Draw(KelmoObject& object)
{
    const auto& billboard = static_cast<KelmoBillboardObject&>(object);
    const KelmoViewport* pViewport = g_scene.pBillboardViewport;
    if (!pViewport || !pViewport->pCamera)
        return 0;

    Matrix4 mTurn, mFacing;
    MATH_RotationZMatrix4(mTurn, billboard.fRotation);
    MATH_TransposeMatrix4(mFacing, pViewport->pCamera->mView);
    // The order matters: size, turn within the quad's plane, camera facing, then position, so that
    // it turns about its own centre.
    const auto corner = [&](float fRight, float fUp) {
        Vector3 v = {fRight * billboard.fWidth, fUp * billboard.fHeight, 0.0f};
        MATH_TransformVector3(v, v, mTurn);
        MATH_TransformVector3(v, v, mFacing);
        return v + billboard.frame.vPosition;
    };

    const std::uint32_t uColor = TranslucentWhite(billboard.fAlpha);
    Prim_BeginInWorld(RENDER_MODE_DEFAULT, IDENTITY_MATRIX);
    return Prim_DrawQuad3D(corner(0.5f, 0.5f), uColor, corner(0.5f, -0.5f), uColor, corner(-0.5f, -0.5f), uColor,
                           corner(-0.5f, 0.5f), uColor, billboard.pMaterial);
}

} // namespace

int KR_CreateBillboardObject(std::string_view name, KelmoGroup* pGroup, KelmoBillboardObject*& pBillboard)
{
    pBillboard = Object_Create<KelmoBillboardObject>(name, pGroup);
    // Chosen once, so DEVICE_Configure must run before billboards are created. Alpha starts at 0
    // until KR_SetBillboardAlpha is called.
    pBillboard->pfnDraw = DEVICE_IsDirect3DConfigured() ? Draw : Object_DrawNothing;
    return 0;
}

int KR_DestroyBillboardObject(KelmoBillboardObject* pBillboard)
{
    return KR_DestroySpriteObject(pBillboard);
}

int KR_SetBillboardImage(KelmoBillboardObject* pBillboard, std::string_view imagePath)
{
    return Sprite_SetMaterial(pBillboard, imagePath);
}

int KR_SetBillboardAlpha(KelmoBillboardObject* pBillboard, float fAlpha)
{
    if (!pBillboard)
        return 1;
    pBillboard->fAlpha = fAlpha;
    return 0;
}

int KR_SetBillboardCamera(KelmoViewport* pViewport)
{
    g_scene.pBillboardViewport = pViewport;
    return 0;
}
