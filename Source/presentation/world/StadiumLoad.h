// The models of the ballpark and its sky.
#pragma once

#include <string_view>

struct KelmoMeshObject;
struct StadiumSetup;

/// The numbers by which the parks' animation scripts name their source.
enum SceneryKind : int { SCENERY_SCENE = 0, SCENERY_STANDS = 1, SCENERY_MISC = 2 };

/// After a failure, what was made stays until Stadium_DestroyModels.
bool Stadium_CreateModels(const StadiumSetup& setup);
bool Stadium_CreateSoftwareModel(std::string_view modelPath, std::string_view packPath);
void Stadium_DestroyModels();

/// Null for any other kind, and on the software device.
KelmoMeshObject* Stadium_GetSceneryObject(int iKind);

// From the engine's graphics options.
void Stadium_ApplyStandsOption();
void Stadium_ApplySkyOption();
void Stadium_ApplyLightingOption();
