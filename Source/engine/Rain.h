// Rain: drops that fall through a box and are drawn as streaks. Only the hardware device draws it.
#pragma once

#include "engine/Sprite.h"

#include <array>

constexpr int RAIN_MAX_DROPS = 2048;

/// Its position is the centre of the box's top; KR_SetSpriteSize sets the box's extent in x and z.
struct KelmoRainObject : KelmoSizedObject {
    static constexpr KelmoObjectType TYPE = KELMO_OBJECT_RAIN;

    Vector3 vVelocity{};
    float fTime = 0.0f;
    float fTimeOfLastDraw = 0.0f;
    int nDrops = 0;
    std::array<Vector3, RAIN_MAX_DROPS> avDrops{};
};

/// The group may be null.
int KR_CreateRainObject(std::string_view name, KelmoGroup* pGroup, KelmoRainObject*& pRain);
int KR_DestroyRainObject(KelmoRainObject* pRain);

// In feet and seconds.
int KR_SetRainOrigin(KelmoRainObject* pRain, float x, float fTop, float z);
int KR_SetRainVelocity(KelmoRainObject* pRain, const Vector3& vVelocity);
int KR_SetRainDropCount(KelmoRainObject* pRain, int nDrops);
int KR_SetRainTime(KelmoRainObject* pRain, float fSeconds);
int KR_ShiftRainDrops(KelmoRainObject* pRain, float dx, float dy, float dz);
