// Grouped models (".std"): the stadium of the software device, which is drawn without a depth buffer. See
// Docs/Models.md.
#pragma once

#include "engine/Mesh.h"

struct MdlGroup;

/// Fails too when the asset has a model already.
int STD_Load(KelmoMeshAsset& asset, ByteSpan file, int iFlags, std::string_view path);

/// Draws a group that has a tree back to front, as seen from the camera that `mClip` looks through, or with
/// `bNearToFar` front to back, each node's faces in reverse.
void STD_DrawBsp(const MdlGroup& group, const Matrix4& mClip, bool bNearToFar);
