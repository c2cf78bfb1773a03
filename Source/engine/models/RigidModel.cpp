/*
 * Loads models made of tagged chunks, draws them on either device and can light their vertices.
 * MOD_Load installs the callbacks, reads the chunks and fills the device buffers once the model
 * proves sound. Both renderers ask Place for the world matrix, which comes from the object itself
 * or from the hand of its holder, and then draw strip by strip, a strip being a run of faces in
 * one material. After MOD_EnableLighting, the Direct3D renderer computes the vertex colours anew
 * for each object it draws, in storage that belongs to the asset.
 */
#include "engine/models/RigidModel.h"

#include "base/Text.h"
#include "engine/AssetKinds.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/devices/HardwareDevice.h"
#include "engine/models/ModelLighting.h"
#include "engine/models/Shadow.h"
#include "engine/models/SkinnedModel.h"

#include <algorithm>

namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000;
// Not of unit length; Render_LightInSpace normalises it before use.
constexpr Vector3 WORLD_LIGHT = {-3.1f, 0.7f, -1.7f};
// Each part is 1 / sqrt(3), which makes this the unit vector along (1, 1, 1).
constexpr Vector3 INITIAL_LIGHT = {0.57735f, 0.57735f, 0.57735f};

ModModel& ModelOf(KelmoMeshAsset& asset)
{
    return static_cast<ModModel&>(*asset.pModel);
}

// ---- Loading

void ReadMaterials(ModModel& model, std::uint32_t nRecords, ByteReader& in)
{
    // Names are kept in lower case, because MOD_FindMaterial lowers the name it looks for and then
    // compares exactly.
    for (const ModMaterialRecord& record : in.ReadVector<ModMaterialRecord>(nRecords))
        model.materials.push_back({Text_Lower(Text_View(record.szName)), record.iShade, record.iTransparent != 0});
    // Both lists run parallel to the materials and share their indices. The new entries are null
    // until a fixup or a replacement fills them.
    model.textures.resize(model.materials.size());
    model.replacements.resize(model.materials.size());
    Model_LogMemory("ZIVOReroduDUZ: Alloc materials", model.materials.data());
    Model_LogMemory("ZIVOReroduDUZ: Alloc materialIDs", model.textures.data());
    Model_LogMemory("ZIVOReroduDUZ: Alloc replaceMatIDs", model.replacements.data());
}

void ReadChunk(ModModel& model, std::string_view tag, std::uint32_t nRecords, ByteReader& in)
{
    if (tag == "VERT") {
        for (const ModVertexRecord& record : in.ReadVector<ModVertexRecord>(nRecords)) {
            const auto& [x, y, z] = record.vPosition;
            // Turns the axes a quarter about x, so (1, 2, 3) becomes (1, 3, -2). The colour's
            // alpha is forced to full, whatever the file holds.
            model.vertices.push_back({x, z, -y, record.uColor | OPAQUE, record.u, record.v});
        }
        Model_LogMemory("ZIVOReroduDUZ: Alloc verts", model.vertices.data());
    } else if (tag == "FACE") {
        model.faces = in.ReadVector<ModelFace>(nRecords);
        // Exchanging two corners reverses the winding of the face. The change of axes above is a
        // pure rotation and doesn't do so by itself.
        for (ModelFace& face : model.faces)
            std::swap(face[1], face[2]);
        Model_LogMemory("ZIVOReroduDUZ: Alloc faces", model.faces.data());
    } else if (tag == "STRP") {
        model.strips = in.ReadVector<ModelStrip>(nRecords);
        Model_LogMemory("ZIVOReroduDUZ: Alloc strips", model.strips.data());
    } else if (tag == "MATE") {
        ReadMaterials(model, nRecords, in);
    }
}

int MOD_Fixup(KelmoMeshAsset& asset)
{
    ModModel& model = ModelOf(asset);
    for (std::size_t i = 0; i < model.materials.size(); ++i) {
        const std::string& name = model.materials[i].name;
        if (Asset_FindMaterialByPath(name, model.textures[i]))
            return 1;
        // A material without a name is not reported when nothing is found for it.
        if (!model.textures[i] && !name.empty())
            Log_Write("Warning - fixup failed for material '%s'\n", name.c_str());
    }
    return 0;
}

int MOD_Free(KelmoMeshAsset& asset)
{
    ModModel& model = ModelOf(asset);
    // Only the device buffers are released by hand. The vectors are freed by their own
    // destructors, and the calls below just log them.
    Model_DestroyBuffers(model);
    Model_LogMemory("ZIVOReroduDUZ: Free verts", model.vertices.data());
    Model_LogMemory("ZIVOReroduDUZ: Free vert normals", model.vertexNormals.data());
    Model_LogMemory("ZIVOReroduDUZ: Free faces", model.faces.data());
    Model_LogMemory("ZIVOReroduDUZ: Free face normals", model.faceNormals.data());
    Model_LogMemory("ZIVOReroduDUZ: Free strips", model.strips.data());
    Model_LogMemory("ZIVOReroduDUZ: Free mats", model.materials.data());
    Model_LogMemory("ZIVOReroduDUZ: Free matIDs", model.textures.data());
    Model_LogMemory("ZIVOReroduDUZ: Free replaceMatIDs", model.replacements.data());
    Model_LogMemory("ZIVOReroduDUZ: Free MOD", &model);
    return 0;
}

// ---- Lighting

Vector3 UnitOrZero(const Vector3& v)
{
    // A face with no area has a normal of length zero. It stays zero, which avoids a division by
    // zero and adds nothing to the vertices.
    const float fLength = MATH_Length(v);
    return fLength > 0.0f ? v / fLength : Vector3{};
}

// Each face adds its unit normal to its three vertices, so a large face counts no more than a
// small one. The face normals are appended, so this must run only once for a model; the test of
// bLit in MOD_EnableLighting sees to that.
void ComputeNormals(ModModel& model)
{
    model.vertexNormals.resize(model.vertices.size());
    for (const ModelFace& face : model.faces) {
        const auto corner = [&](int iCorner) {
            const DeviceVertex& vertex = model.vertices[face[iCorner]];
            return Vector3{vertex.x, vertex.y, vertex.z};
        };
        Vector3 vNormal;
        // The order of the two edges decides which way the normal points, and it depends on the
        // corner swap made while loading. Changing either one alone would light the faces from
        // behind.
        MATH_CrossProduct(vNormal, corner(0) - corner(2), corner(0) - corner(1));
        model.faceNormals.push_back(UnitOrZero(vNormal));
        for (const int iVertex : face)
            model.vertexNormals[iVertex] += model.faceNormals.back();
    }
    for (Vector3& vNormal : model.vertexNormals)
        vNormal = UnitOrZero(vNormal);
    Model_LogMemory("ZIVOReroduDUZ: Alloc face normals", model.faceNormals.data());
    Model_LogMemory("ZIVOReroduDUZ: Alloc vert normals", model.vertexNormals.data());
}

// ---- Drawing

struct Placement {
    Matrix4 mWorld;
    bool bInsideOut = false; ///< Mirrored, so that its faces wind the other way.
};

/// Nothing for a prop whose holder was not drawn.
std::optional<Placement> Place(const KelmoMeshObject& object)
{
    const KelmoMeshObject* pHolder = object.pHolder;
    // An object without a holder, or whose holder has no attach node, stands where its own matrix
    // puts it.
    if (!pHolder || pHolder->iAttachNode == 0)
        return Placement{object.mWorld};
    if (!(pHolder->uFlags & OBJECT_VISIBLE) || pHolder->uFlags & OBJECT_CULLED || !pHolder->pAnimState)
        return std::nullopt;

    // A prop in the left hand is scaled by a negative factor on all three axes, which mirrors it
    // and turns its winding round. Both renderers have to allow for that.
    Placement placement = {.bInsideOut = pHolder->iAttachNode == AMD_NODE_LEFT_HAND};
    const float fScale = placement.bInsideOut ? -object.frame.fScale : object.frame.fScale;
    MATH_ScaleMatrix4(placement.mWorld, fScale, fScale, fScale);
    // The scale is applied first and the attachment second. The prop's own world matrix plays no
    // part while it is held.
    MATH_MultiplyMatrix4(placement.mWorld, placement.mWorld, AMD_GetAttachment(*pHolder));
    return placement;
}

void SelectMaterialD3D(const KelmoMeshObject& object, const ModModel& model, int iMaterial)
{
    if (iMaterial < 0) {
        KelmoDevD3D_SetMaterial(nullptr, SHADE_FLAT, false);
        return;
    }
    const ModMaterial& material = model.materials[iMaterial];
    int iShade = material.iShade;
    // The object's flag comes before the model's lighting: an unlit object gives up Gouraud
    // shading even when the model is lit, and its other shades stay as they are.
    if (object.uFlags & OBJECT_UNLIT)
        iShade = iShade == SHADE_TEXTURED_GOURAUD ? SHADE_TEXTURED : iShade;
    else if (model.bLit)
        iShade = SHADE_TEXTURED_GOURAUD;
    // The replacement only takes precedence; the material's own texture is kept for when it is
    // taken away.
    const KelmoMaterial* pReplacement = model.replacements[iMaterial];
    KelmoDevD3D_SetMaterial(pReplacement ? pReplacement : model.textures[iMaterial], iShade, material.bTransparent);
}

int MOD_RenderD3D(KelmoMeshObject& object)
{
    const std::optional<Placement> placement = Place(object);
    if (!placement)
        return 0;
    ModModel& model = ModelOf(*object.pCurrentSlot->pAsset);
    // The light is brought into the prop's space, so the normals need no transforming. The colours
    // have to be renewed before each draw, because another object with the same asset may have
    // left them lit for a different position.
    if (model.bLit && MOD_LightVertices(model, Render_LightInSpace(WORLD_LIGHT, placement->mWorld)))
        return 1;
    if (Shadow_DrawPropD3D(object, placement->mWorld))
        return 1;

    // The matrix, culling and buffers are set after the shadow, so the prop doesn't depend on the
    // state that drawing it leaves behind.
    KelmoDevD3D_SetWorldMatrix(placement->mWorld);
    KelmoDevD3D_SetCullMode(placement->bInsideOut ? CULL_CLOCKWISE : CULL_COUNTERCLOCKWISE);
    Model_BindBuffers(model);
    for (const ModelStrip& strip : model.strips) {
        SelectMaterialD3D(object, model, strip.iMaterial);
        if (KelmoDevD3D_DrawIndexed(strip.iFirstFace, strip.nFaces))
            return 1;
    }
    return 0;
}

int MOD_RenderSW(KelmoMeshObject& object)
{
    const std::optional<Placement> placement = Place(object);
    if (!placement)
        return 0;
    const ModModel& model = ModelOf(*object.pCurrentSlot->pAsset);
    SW_TransformVertices(model.vertices, false, placement->mWorld);
    SW_SetTextureTable(model.textures, model.replacements);
    Raster_SetPerspective(false);

    for (const ModelStrip& strip : model.strips) {
        // The corners are copies, so the swap that makes up for the mirroring doesn't alter the
        // model's faces.
        for (auto [a, b, c] : model.FacesOf(strip)) {
            if (placement->bInsideOut)
                std::swap(a, b);
            SW_ClipAndDrawPolygon({.aiVertices = {a, b, c}, .iMaterial = strip.iMaterial});
        }
    }
    return 0;
}

} // namespace

int MOD_Load(KelmoMeshAsset& asset, ByteSpan file, int, std::string_view)
{
    asset.pModel = std::make_unique<ModModel>();
    asset.pfnRender = DEVICE_IsDirect3DConfigured() ? MOD_RenderD3D : MOD_RenderSW;
    asset.pfnFixup = MOD_Fixup;
    asset.pfnFree = MOD_Free;

    ModModel& model = ModelOf(asset);
    Model_LogMemory("ZIVOReroduDUZ: Alloc MOD", &model);
    // The model is checked as a whole once every chunk is in, and before any device buffer is made
    // from it.
    if (!Model_ReadChunks(file, std::bind_front(ReadChunk, std::ref(model))) ||
        !Model_IsSound(model, model.vertices.size(), model.materials.size()))
        return 1;
    // The buffer is filled only if it could be created, and the result is 0 only if both steps
    // succeed.
    return Model_CreateBuffers(model, model.vertices.size()) ||
           KelmoDevD3D_FillVertexBuffer(model.iVertexBuffer, model.vertices);
}

// A name that isn't found is no failure: the answer is still 0, with NO_MATERIAL as the index.
// Among equal names the first one wins.
int MOD_FindMaterial(KelmoMeshAsset& asset, std::string_view name, int& iIndex)
{
    const std::vector<ModMaterial>& materials = ModelOf(asset).materials;
    const auto found = std::ranges::find(materials, Text_Lower(name), &ModMaterial::name);
    iIndex = found == materials.end() ? NO_MATERIAL : static_cast<int>(found - materials.begin());
    return 0;
}

// The index must lie within the materials. A null material undoes the replacement, and the model's
// own texture shows again.
int MOD_SetReplacementMaterial(KelmoMeshAsset& asset, int iIndex, KelmoMaterial* pMaterial)
{
    ModModel& model = ModelOf(asset);
    if (iIndex < 0 || iIndex >= std::ssize(model.replacements))
        return 1;
    model.replacements[iIndex] = pMaterial;
    return 0;
}

int MOD_EnableLighting(KelmoMeshAsset& asset)
{
    ModModel& model = ModelOf(asset);
    // Asking again changes nothing, so the normals are worked out once and the current colours
    // stay.
    if (model.bLit)
        return 0;
    ComputeNormals(model);
    model.bLit = true;
    return MOD_LightVertices(model, INITIAL_LIGHT);
}

// Overwrites the colours read from the file and uploads all the vertices again. The light must be
// a unit vector in the model's space for the product to be a cosine. A cosine of 0.5 gives 130 +
// 62 = 192, the grey 0xFFC0C0C0, and a vertex that no face uses has a zero normal and gets the
// plain ambient 130.
int MOD_LightVertices(ModModel& model, const Vector3& vLight)
{
    for (std::size_t i = 0; i < model.vertexNormals.size(); ++i)
        model.vertices[i].color = Render_Shade(MATH_Dot(model.vertexNormals[i], vLight));
    return KelmoDevD3D_FillVertexBuffer(model.iVertexBuffer, model.vertices);
}
