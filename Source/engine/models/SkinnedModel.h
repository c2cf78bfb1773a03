// Skinned figures (".amd"): the people on the field.
#pragma once

#include "engine/Mesh.h"

int KRPCRenderAMD_Load(KelmoMeshAsset& asset, ByteSpan file, int iFlags, std::string_view path);

/// Puts the animation state into the rest pose of the first slot, which holds a skinned model.
int AMD_InitPose(KelmoMeshObject& object);
