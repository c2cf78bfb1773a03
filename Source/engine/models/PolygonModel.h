// Polygon models (".mdl"), which only the software device draws.
#pragma once

#include "engine/Mesh.h"

int MDL_Load(KelmoMeshAsset& asset, ByteSpan file, int iFlags, std::string_view path);
