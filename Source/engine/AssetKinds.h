// What knows every kind of asset: destroying one through its kind, looking up meshes, fonts, skeletons and materials,
// and removing them all.
#pragma once

#include "engine/Asset.h"

struct KelmoFont;
struct KelmoHier;
struct KelmoMaterial;
struct KelmoMeshAsset;

/// Drops one reference through its kind's destroy operation.
int Asset_Destroy(KelmoAsset* pAsset);

// By the exact name, adding no reference. They succeed with null when there is none.
int Asset_FindMesh(std::string_view name, KelmoMeshAsset*& pMesh);
int Asset_FindFont(std::string_view name, KelmoFont*& pFont);
int Asset_FindHier(std::string_view name, KelmoHier*& pHier);
int Asset_FindMaterial(std::string_view name, KelmoMaterial*& pMaterial);
int Asset_FindMaterialByPath(std::string_view path, KelmoMaterial*& pMaterial);

/// Whatever their counts; materials last, since the others hold references to them.
int Asset_RemoveAllAssets();
