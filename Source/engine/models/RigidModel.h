// Rigid models (".mod"): the stadium, the sky, the ball and what people hold. See Docs/Models.md.
#pragma once

#include "engine/Mesh.h"
#include "engine/models/ModelFile.h"
#include "platform/gfx/Gfx.h"

struct ModMaterial {
    std::string name; ///< In lower case.
    int iShade = SHADE_TEXTURED;
    bool bTransparent = false;
};

struct ModModel : MeshModel, StripGeometry {
    bool bLit = false;
    std::vector<DeviceVertex> vertices;
    std::vector<Vector3> vertexNormals, faceNormals; ///< Once it is lit.
    std::vector<ModMaterial> materials;

    // Of each material. No references are held.
    std::vector<KelmoMaterial*> textures;
    std::vector<KelmoMaterial*> replacements;
};

int MOD_Load(KelmoMeshAsset& asset, ByteSpan file, int iFlags, std::string_view path);

/// By its asset name, ignoring case; the index is -1 when there is none.
int MOD_FindMaterial(KelmoMeshAsset& asset, std::string_view name, int& iIndex);

/// Takes no reference. Fails for an index outside the table.
int MOD_SetReplacementMaterial(KelmoMeshAsset& asset, int iIndex, KelmoMaterial* pMaterial);

/// From now on the vertex colours come from the light.
int MOD_EnableLighting(KelmoMeshAsset& asset);

/// Of a lit model; `vLight` is a unit vector in its space.
int MOD_LightVertices(ModModel& model, const Vector3& vLight);
