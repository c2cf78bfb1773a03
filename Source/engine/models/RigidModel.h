// Rigid models (".mod"): the stadium, the sky, the ball and what people hold.
#pragma once

#include "engine/Mesh.h"

int MOD_Load(KelmoMeshAsset& asset, ByteSpan file, int iFlags, std::string_view path);

/// By its asset name, ignoring case; the index is -1 when there is none.
int MOD_FindMaterial(KelmoMeshAsset& asset, std::string_view name, int& iIndex);

/// Takes no reference. Fails for an index outside the table.
int MOD_SetReplacementMaterial(KelmoMeshAsset& asset, int iIndex, KelmoMaterial* pMaterial);

int MOD_EnableLighting(KelmoMeshAsset& asset);
