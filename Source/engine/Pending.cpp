// Empty bodies of operations that are declared but not built yet.
#include "engine/Billboard.h"
#include "engine/Font.h"
#include "engine/Hierarchy.h"
#include "engine/LightTrail.h"
#include "engine/Line.h"
#include "engine/Material.h"
#include "engine/Rain.h"
#include "engine/Sprite.h"
#include "engine/StadiumAnims.h"
#include "engine/TextObject.h"
#include "engine/models/GroupedModel.h"
#include "engine/models/ModelLighting.h"
#include "engine/models/PolygonModel.h"
#include "engine/models/RigidModel.h"
#include "engine/models/Shadow.h"
#include "engine/models/SkinnedModel.h"
#include "engine/models/Texture.h"

// clang-format off
void SA_TriggerAnim(std::string_view) {}
void SA_StopTriggeredAnims() {}
void SA_ResetAnims() {}
void SA_UpdateAnims() {}

int KR_CreateMaterialFromFile(std::string_view, int) { return 1; }
int KR_CreateMaterialFromMemory(ByteSpan, std::string_view, int) { return 1; }
int KR_CreateMaterialRecord(std::string_view, KelmoMaterial*&) { return 1; }
int KR_CopyMaterial(std::string_view, std::string_view, KelmoMaterial*&) { return 1; }
int KR_SetMaterialTexture(KelmoMaterial*, TextureImage*) { return 1; }
int KR_ReleaseMaterial(KelmoMaterial*) { return 1; }
int KR_DestroyMaterialByName(std::string_view) { return 1; }
int KR_BlitMaterial(std::string_view, std::string_view, const KelmoRect&, const KelmoRect&) { return 1; }
int KR_FindGlyphRects(std::string_view, int, int, std::span<KelmoRect>) { return 1; }
int KR_MeasureGlyphString(std::string_view, const GlyphSet&) { return 1; }
int KR_StampGlyphString(std::string_view, std::string_view, const GlyphSet&, std::string_view, float, float) { return 1; }

int KR_CreateFontFromFile(std::string_view, KelmoFont*&) { return 1; }
int KR_DestroyFont(KelmoFont*) { return 1; }
int KR_SetFontSpaceWidth(KelmoFont*, int) { return 1; }
int KR_GetFontHeight(const KelmoFont*, int&) { return 1; }
int KR_GetTextWidth(std::string_view, const KelmoFont*, int&) { return 1; }

int KR_CreateHier(std::string_view, KelmoHier*&) { return 1; }
int KR_DestroyHier(KelmoHier*) { return 1; }

int KR_CreateSpriteObject(std::string_view, KelmoGroup*, KelmoSpriteObject*&) { return 1; }
int KR_DestroySpriteObject(KelmoSpriteObject*) { return 1; }
int KR_CreateSprite(std::string_view, KelmoGroup*, bool, KelmoSpriteObject*&, std::string_view) { return 1; }
int KR_CloneSprite(const KelmoSpriteObject*, KelmoSpriteObject*&) { return 1; }
int KR_SetSpriteImage(KelmoSpriteObject*, std::string_view) { return 1; }
int KR_SetSpritePosition(KelmoSpriteObject*, float, float) { return 1; }
int KR_SetSpriteSize(KelmoSizedObject*, float, float) { return 1; }
int KR_SetSpriteRect(KelmoSpriteObject*, const KelmoRect&) { return 1; }
int KR_SetSpriteRotation(KelmoSpriteObject*, float) { return 1; }
int KR_GetSpriteRotation(const KelmoSpriteObject*, float&) { return 1; }

int KR_CreateBillboardObject(std::string_view, KelmoGroup*, KelmoBillboardObject*&) { return 1; }
int KR_DestroyBillboardObject(KelmoBillboardObject*) { return 1; }
int KR_SetBillboardImage(KelmoBillboardObject*, std::string_view) { return 1; }
int KR_SetBillboardAlpha(KelmoBillboardObject*, float) { return 1; }
int KR_SetBillboardCamera(KelmoViewport*) { return 1; }

int KR_CreateTextObject(std::string_view, KelmoGroup*, KelmoTextObject*&) { return 1; }
int KR_DestroyTextObject(KelmoTextObject*) { return 1; }
int KR_CreateText(const char*, float, float, KelmoFont*, KelmoGroup*, bool, KelmoTextObject*&) { return 1; }
int KR_SetTextString(KelmoTextObject*, const char*) { return 1; }
int KR_SetTextFont(KelmoTextObject*, KelmoFont*) { return 1; }
int KR_GetTextFont(const KelmoTextObject*, KelmoFont*&) { return 1; }
int KR_SetTextPosition(KelmoTextObject*, float, float) { return 1; }

int KR_CreateLineObject(std::string_view, KelmoGroup*, KelmoLineObject*&) { return 1; }
int KR_DestroyLineObject(KelmoLineObject*) { return 1; }
int KR_CreateLine(std::span<const Vector3>, const Vector3*, bool, KelmoGroup*, bool, KelmoLineObject*&) { return 1; }

int KR_CreateRainObject(std::string_view, KelmoGroup*, KelmoRainObject*&) { return 1; }
int KR_DestroyRainObject(KelmoRainObject*) { return 1; }
int KR_SetRainOrigin(KelmoRainObject*, float, float, float) { return 1; }
int KR_SetRainVelocity(KelmoRainObject*, const Vector3&) { return 1; }
int KR_SetRainDropCount(KelmoRainObject*, int) { return 1; }
int KR_SetRainTime(KelmoRainObject*, float) { return 1; }
int KR_ShiftRainDrops(KelmoRainObject*, float, float, float) { return 1; }

int KR_CreateLightTrailObject(std::string_view, KelmoGroup*, LightTrailVariant, KelmoLightTrailObject*&) { return 1; }
int KR_DestroyLightTrailObject(KelmoLightTrailObject*) { return 1; }
int KR_SetLightTrailTarget(KelmoObject*, KelmoLightTrailObject*) { return 1; }
int KR_SetLightTrailNodes(KelmoLightTrailObject*, int) { return 1; }
int KR_SetLightTrailColor(KelmoLightTrailObject*, std::uint32_t) { return 1; }
int KR_SampleLightTrail(KelmoLightTrailObject*) { return 1; }

int Texture_InitList() { return 0; }
int Texture_ReleaseAll() { return 0; }
int MDL_LoadTexturePack(KelmoMeshAsset&, std::string_view) { return 1; }

int KRPCRenderAMD_Load(KelmoMeshAsset&, ByteSpan, int, std::string_view) { return 1; }
int AMD_InitPose(KelmoMeshObject&) { return 0; }

int MDL_Load(KelmoMeshAsset&, ByteSpan, int, std::string_view) { return 1; }

int STD_Load(KelmoMeshAsset&, ByteSpan, int, std::string_view) { return 1; }

int MOD_Load(KelmoMeshAsset&, ByteSpan, int, std::string_view) { return 1; }
int MOD_FindMaterial(KelmoMeshAsset&, std::string_view, int&) { return 1; }
int MOD_SetReplacementMaterial(KelmoMeshAsset&, int, KelmoMaterial*) { return 1; }
int MOD_EnableLighting(KelmoMeshAsset&) { return 1; }

int Shadow_Init() { return 0; }
int Shadow_InitPropVertexBuffer() { return 0; }
int Shadow_Exit() { return 0; }
void Shadow_SetMode(int) {}

void Render_SetLighting(bool) {}
void Render_SetBodyShapeDetail(int) {}

// clang-format on
