// The fading ribbon behind the ball or the bat. Only the hardware device draws it.
#pragma once

#include "engine/Object.h"

enum LightTrailVariant : int { TRAIL_BALL = 0, TRAIL_BAT = 1 };

constexpr int TRAIL_MAX_LANES = 2;
constexpr int TRAIL_MAX_SAMPLES = 8;

struct KelmoLightTrailObject : KelmoObject {
    static constexpr KelmoObjectType TYPE = KELMO_OBJECT_LIGHT_TRAIL;

    KelmoObject* pTracked = nullptr; ///< Cleared when that object is destroyed.
    void (*pfnSample)(KelmoLightTrailObject& trail) = nullptr;
    Vector3 aavLanes[TRAIL_MAX_LANES][TRAIL_MAX_SAMPLES]{}; ///< The newest point first.
    int nLanes = 0;
    int nSamples = 0;
    LightTrailVariant variant = TRAIL_BALL;
    std::uint32_t uTrailColor = 0xFFFFFFFF; ///< Its alpha is not used.
};

/// The group may be null.
int KR_CreateLightTrailObject(std::string_view name, KelmoGroup* pGroup, LightTrailVariant variant,
                              KelmoLightTrailObject*& pTrail);
int KR_DestroyLightTrailObject(KelmoLightTrailObject* pTrail);

int KR_SetLightTrailTarget(KelmoObject* pTracked, KelmoLightTrailObject* pTrail);

/// Starts it afresh and shows it: one lane for the ball, two for the bat.
int KR_SetLightTrailNodes(KelmoLightTrailObject* pTrail, int nLanes);
int KR_SetLightTrailColor(KelmoLightTrailObject* pTrail, std::uint32_t uColor);

/// Once a game step.
int KR_SampleLightTrail(KelmoLightTrailObject* pTrail);
