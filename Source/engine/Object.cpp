/*
 * Holds the operations common to every kind of drawable object, and the start and end of an
 * object's life. Object_Adopt hands a new object to g_scene.objects, which owns it until
 * Object_Free erases it; other pointers to it only borrow. In between, setters store values, and
 * those that move, turn or scale the object also mark its matrix dirty, so that
 * Object_UpdateMatrix rebuilds it once however many changes came before. The kind table links a
 * type to its log texts and its destroy function. Functions that return int give 0 for success and
 * 1 for failure.
 */
#include "engine/Object.h"

#include "engine/Billboard.h"
#include "engine/LightTrail.h"
#include "engine/Line.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/Rain.h"
#include "engine/Scene.h"
#include "engine/TextObject.h"

#include <algorithm>

namespace {

constexpr std::size_t LONGEST_NAME = 31;

struct ObjectKind {
    KelmoObjectType type;
    const char* pszCreated;
    const char* pszDestroyed;
    int (*pfnDestroy)(KelmoObject* pObject);
};

// Wraps a kind's typed destroy function in the common signature. DESTROY is a template argument,
// so the lambda captures nothing and can become a plain function pointer. The cast holds only
// while the object's type field tells its real class.
template <class Kind, int (*DESTROY)(Kind*)>
constexpr ObjectKind MakeKind(const char* pszCreated, const char* pszDestroyed)
{
    return {Kind::TYPE, pszCreated, pszDestroyed, [](KelmoObject* p) { return DESTROY(static_cast<Kind*>(p)); }};
}

// A type without an entry here can't be destroyed through KR_DestroyObject, and its creation and
// end aren't logged.
constexpr ObjectKind OBJECT_KINDS[] = {
    MakeKind<KelmoMeshObject, KR_DestroyMeshObject>("KelmoMeshObject: Create", "KelmoMeshObject: Destroy"),
    MakeKind<KelmoSpriteObject, KR_DestroySpriteObject>("KelmoSpriteObject: Create", "KelmoSpriteObject: Destroy"),
    MakeKind<KelmoTextObject, KR_DestroyTextObject>("KelmoTextObject: Create", "KelmoTextObject: Destroy"),
    MakeKind<KelmoLineObject, KR_DestroyLineObject>("KelmoLineObject: Create", "KelmoLineObject: Destroy"),
    MakeKind<KelmoBillboardObject, KR_DestroyBillboardObject>("KelmoBillboardObject: Create",
                                                              "KelmoBillBoardObject: Destroy"),
    MakeKind<KelmoRainObject, KR_DestroyRainObject>("KelmoRainObject: Create", "KelmoRainObject: Destroy"),
    MakeKind<KelmoLightTrailObject, KR_DestroyLightTrailObject>("KelmoLightTrailObject: Create",
                                                                "KelmoLightTrailObject: Destroy"),
};

const ObjectKind* FindKind(KelmoObjectType type)
{
    const auto* pKind = std::ranges::find(OBJECT_KINDS, type, &ObjectKind::type);
    return pKind == std::end(OBJECT_KINDS) ? nullptr : pKind;
}

/// A fade that overshoots must not spill into the neighbouring channel.
std::uint32_t ColorByte(float fChannel)
{
    // Clamps before converting, as a negative float has no defined unsigned value. 1.3 gives 255,
    // -0.2 gives 0, and 0.5 gives 127 because the fraction is cut off.
    return fChannel > 0.0f ? static_cast<std::uint32_t>(std::min(fChannel, 1.0f) * 255.0f) : 0;
}

// Has to run after each change to color or colorScale. Clamping comes after the product, and
// effectiveColor keeps the unclamped values. Color (1, 0.5, 0, 1) with scale (1, 1, 1, 0.5) packs
// to 0x7FFF7F00, alpha in the top byte.
void UpdateDrawColor(KelmoObject& object)
{
    const KelmoColor &color = object.color, &scale = object.colorScale;
    const KelmoColor product = {color.r * scale.r, color.g * scale.g, color.b * scale.b, color.a * scale.a};
    object.effectiveColor = product;
    object.uDrawColor =
        ColorByte(product.a) << 24 | ColorByte(product.r) << 16 | ColorByte(product.g) << 8 | ColorByte(product.b);
}

// Trails hold a plain pointer to the object they follow, which would dangle once that object is
// freed.
void StopTrailsOf(const KelmoObject* pTracked)
{
    for (const auto& pObject : g_scene.objects) {
        if (pObject->type != KELMO_OBJECT_LIGHT_TRAIL)
            continue;
        if (auto& trail = static_cast<KelmoLightTrailObject&>(*pObject); trail.pTracked == pTracked)
            trail.pTracked = nullptr;
    }
}

} // namespace

// The assignment resets only the KelmoObject part; fields of the derived kind keep their values.
// It also clears type, name and pGroup, so it belongs before those are set, as in Object_Adopt.
int KR_InitObject(KelmoObject* pObject)
{
    if (!pObject)
        return 1;
    *pObject = KelmoObject();
    // A default, which a kind can replace once the object has been initialised.
    pObject->pfnUpdate = Object_UpdateMatrix;
    pObject->frame = Frame_Create({0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, HANDEDNESS_OBJECT, &g_scene.root);
    return 0;
}

int KR_DestroyObject(KelmoObject* pObject)
{
    // Null and types missing from the table, such as KELMO_OBJECT_NONE, end in the failure result.
    const ObjectKind* pKind = pObject ? FindKind(pObject->type) : nullptr;
    return pKind ? pKind->pfnDestroy(pObject) : 1;
}

int KR_SetObjectName(KelmoObject* pObject, std::string_view name)
{
    if (!pObject)
        return 1;
    // Longer names are cut without an error: of 40 characters the first 31 stay.
    pObject->name = name.substr(0, LONGEST_NAME);
    return 0;
}

int KR_SetObjectVisible(KelmoObject* pObject, bool bVisible)
{
    if (!pObject)
        return 1;
    Flags_Set(pObject->uFlags, OBJECT_VISIBLE, bVisible);
    return 0;
}

int KR_SetObjectLightFlags(KelmoObject* pObject, bool bLit, bool bSecondLight)
{
    if (!pObject)
        return 1;
    // The flag is stored the other way round, so an object with no flags set is lit.
    Flags_Set(pObject->uFlags, OBJECT_UNLIT, !bLit);
    Flags_Set(pObject->uFlags, OBJECT_SECOND_LIGHT, bSecondLight);
    return 0;
}

int KR_SetObjectShadow(KelmoObject* pObject, bool bCastsShadow)
{
    if (!pObject)
        return 1;
    Flags_Set(pObject->uFlags, OBJECT_CASTS_SHADOW, bCastsShadow);
    return 0;
}

int KR_SetObjectPosition(KelmoObject* pObject, const Vector3& vPosition)
{
    if (!pObject)
        return 1;
    pObject->frame.vPosition = vPosition;
    // mWorld keeps the old position until the update callback runs.
    pObject->bMatrixDirty = true;
    return 0;
}

int KR_SetObjectScale(KelmoObject* pObject, float fScale)
{
    if (!pObject)
        return 1;
    pObject->frame.fScale = fScale;
    pObject->bMatrixDirty = true;
    return 0;
}

int KR_SetObjectScaleXYZ(KelmoObject* pObject, float fX, float fY, float fZ)
{
    if (!pObject)
        return 1;
    // Separate from the uniform fScale; setting one leaves the other as it was.
    pObject->frame.vScale = {fX, fY, fZ};
    pObject->bMatrixDirty = true;
    return 0;
}

int KR_SetObjectOrientation(KelmoObject* pObject, const Vector3& vForward, const Vector3& vUp)
{
    if (!pObject)
        return 1;
    Frame_SetOrientation(pObject->frame, vForward, vUp);
    pObject->bMatrixDirty = true;
    return 0;
}

int KR_GetObjectOrientation(const KelmoObject* pObject, Vector3& vForward, Vector3& vUp)
{
    if (!pObject)
        return 1;
    vForward = pObject->frame.vForward;
    vUp = pObject->frame.vUp;
    return 0;
}

int KR_RotateObject(KelmoObject* pObject, float fAboutZ, float fAboutX, float fAboutY)
{
    if (!pObject)
        return 1;
    // Turns about different axes don't commute, so this order matters, and it isn't the order of
    // the parameters: arguments (0.1, 0.2, 0.3) turn 0.3 about Y, then 0.1 about Z, then 0.2 about
    // X.
    Frame_Turn(pObject->frame, FRAME_AXIS_Y, fAboutY);
    Frame_Turn(pObject->frame, FRAME_AXIS_Z, fAboutZ);
    Frame_Turn(pObject->frame, FRAME_AXIS_X, fAboutX);
    pObject->bMatrixDirty = true;
    return 0;
}

std::uint32_t KR_GetObjectRenderMode(const KelmoObject* pObject)
{
    // The 0 for a null object can't be told from a stored mode of 0.
    return pObject ? pObject->uRenderMode : 0;
}

int KR_SetObjectRenderMode(KelmoObject* pObject, std::uint32_t uRenderMode)
{
    if (!pObject)
        return 1;
    pObject->uRenderMode = uRenderMode;
    return 0;
}

int KR_SetObjectAppearance(KelmoObject* pObject, int iAppearance)
{
    if (!pObject)
        return 1;
    pObject->iAppearance = iAppearance;
    return 0;
}

int KR_SetObjectGroundHeight(KelmoObject* pObject, float fHeight)
{
    if (!pObject)
        return 1;
    pObject->fGroundHeight = fHeight;
    return 0;
}

int KR_SetObjectRendererParam(KelmoObject* pObject, float fBoundingRadius)
{
    if (!pObject)
        return 1;
    pObject->fBoundingRadius = fBoundingRadius;
    return 0;
}

int KR_SetObjectColor(KelmoObject* pObject, float r, float g, float b, float a)
{
    if (!pObject)
        return 1;
    pObject->color = {r, g, b, a};
    UpdateDrawColor(*pObject);
    return 0;
}

int KR_SetObjectColorScale(KelmoObject* pObject, float r, float g, float b, float a)
{
    if (!pObject)
        return 1;
    pObject->colorScale = {r, g, b, a};
    UpdateDrawColor(*pObject);
    return 0;
}

int KR_SetObjectPackedColor(KelmoObject* pObject, std::uint32_t uColor)
{
    if (!pObject)
        return 1;
    // Lasts until the next KR_SetObjectColor or KR_SetObjectColorScale, which work the draw colour
    // out anew from their own two fields. Those fields and effectiveColor don't change here.
    pObject->uDrawColor = uColor;
    return 0;
}

int KR_SetObjectSortKey(KelmoObject* pObject, float fKey)
{
    if (!pObject)
        return 1;
    pObject->fSortKey = fKey;
    return 0;
}

int Object_UpdateMatrix(KelmoObject& object)
{
    // Code that writes to the frame directly has to set bMatrixDirty itself, or mWorld stays as it
    // was. The flag starts out true, so the first update always builds the matrix.
    if (object.bMatrixDirty)
        object.mWorld = Frame_GetMatrix(object.frame);
    object.bMatrixDirty = false;
    return 0;
}

KelmoObject* Object_Adopt(std::unique_ptr<KelmoObject> pNew, KelmoObjectType type, std::string_view name,
                          KelmoGroup* pGroup)
{
    // The list holds owning pointers, so the object's address stays the same when the list grows.
    KelmoObject* pObject = g_scene.objects.emplace_back(std::move(pNew)).get();
    KR_InitObject(pObject);
    KR_SetObjectName(pObject, name);
    // Must follow KR_InitObject, which sets the type back to KELMO_OBJECT_NONE.
    pObject->type = type;
    if (const ObjectKind* pKind = FindKind(type))
        Log_Record(pKind->pszCreated, pObject->name, pObject);
    if (pGroup)
        KR_AddObjectToGroup(pObject, pGroup);
    return pObject;
}

int Object_Free(KelmoObject* pObject)
{
    // Only compares addresses, so nothing is read through pObject until the scene is known to own
    // it. An object that isn't in the list gives 1.
    const auto owned = std::ranges::find(g_scene.objects, pObject, &std::unique_ptr<KelmoObject>::get);
    if (owned == g_scene.objects.end())
        return 1;
    if (const ObjectKind* pKind = FindKind(pObject->type))
        Log_Record(pKind->pszDestroyed, pObject->name, pObject);
    // Group and trails let go first, while the object still exists. Neither the log nor the trail
    // loop changes the scene's list, so they leave the iterator `owned` valid.
    KR_RemoveObjectFromGroup(pObject, pObject->pGroup);
    StopTrailsOf(pObject);
    // Runs the kind's own destructor through the virtual one; pObject must not be used after this.
    g_scene.objects.erase(owned);
    return 0;
}
