// Polylines in the world. Only the hardware device draws them.
#pragma once

#include "engine/Object.h"

#include <span>

struct KelmoLineObject : KelmoObject {
    static constexpr KelmoObjectType TYPE = KELMO_OBJECT_LINE;

    std::span<const Vector3> points; ///< The caller's: they are read at every draw, so they must outlive the object.
    bool bWorldSpace = false;        ///< The object's own frame is not applied.
};

int KR_CreateLineObject(std::string_view name, KelmoGroup* pGroup, KelmoLineObject*& pLine);
int KR_DestroyLineObject(KelmoLineObject* pLine);

/// Turned so that its axes are the world's. The position may be null.
int KR_CreateLine(std::span<const Vector3> points, const Vector3* pvPosition, bool bWorldSpace, KelmoGroup* pGroup,
                  bool bVisible, KelmoLineObject*& pLine);
