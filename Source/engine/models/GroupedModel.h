// Grouped models (".std"): the stadium of the software device.
#pragma once

#include "engine/Mesh.h"

int STD_Load(KelmoMeshAsset& asset, ByteSpan file, int iFlags, std::string_view path);
