// Empty bodies of operations that are declared but not built yet.
#include "engine/models/GroupedModel.h"
#include "engine/models/ModelLighting.h"
#include "engine/models/PolygonModel.h"
#include "engine/models/RigidModel.h"
#include "engine/models/Shadow.h"
#include "engine/models/SkinnedModel.h"
#include "engine/models/Texture.h"

// clang-format off

int MDL_LoadTexturePack(KelmoMeshAsset&, std::string_view) { return 1; }

// The loaders in this group report 1, the engine's failure status, and leave the asset untouched,
// so a caller that checks the result treats the mesh as not loaded.
int KRPCRenderAMD_Load(KelmoMeshAsset&, ByteSpan, int, std::string_view) { return 1; }
int AMD_InitPose(KelmoMeshObject&) { return 0; }

int MDL_Load(KelmoMeshAsset&, ByteSpan, int, std::string_view) { return 1; }

int STD_Load(KelmoMeshAsset&, ByteSpan, int, std::string_view) { return 1; }

int MOD_Load(KelmoMeshAsset&, ByteSpan, int, std::string_view) { return 1; }
// The int reference is not written, so after the call it still holds whatever the caller put
// there.
int MOD_FindMaterial(KelmoMeshAsset&, std::string_view, int&) { return 1; }
int MOD_SetReplacementMaterial(KelmoMeshAsset&, int, KelmoMaterial*) { return 1; }
int MOD_EnableLighting(KelmoMeshAsset&) { return 1; }

// Reports 0, which is success, so start-up code that stops at a failing status carries on.
int Shadow_Init() { return 0; }
int Shadow_InitPropVertexBuffer() { return 0; }
int Shadow_Exit() { return 0; }
void Shadow_SetMode(int) {}

void Render_SetLighting(bool) {}
void Render_SetBodyShapeDetail(int) {}

// clang-format on
