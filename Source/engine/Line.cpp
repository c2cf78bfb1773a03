/*
 * Draws a list of points as connected segments, placed either by the object's matrix or directly
 * in world coordinates. KR_CreateLine creates, turns, places and fills such an object in one call.
 */
#include "engine/Line.h"

#include "engine/Device.h"
#include "engine/models/Primitives.h"

namespace {

/// From centre field round to heading 0.
constexpr float TURN_TO_WORLD_AXES = 5.4977875f;

int Draw(KelmoObject& object)
{
    const auto& line = static_cast<KelmoLineObject&>(object);
    Object_UpdateMatrix(object);
    Prim_BeginInWorld(line.uRenderMode, line.bWorldSpace ? IDENTITY_MATRIX : line.mWorld);
    // Starts at the second point, so 4 points make 3 segments, and an empty list or a single point
    // makes none.
    for (std::size_t i = 1; i < line.points.size(); ++i)
        Line_Add(line.points[i - 1], line.points[i], line.uDrawColor);
    return Line_Flush();
}

} // namespace

int KR_CreateLineObject(std::string_view name, KelmoGroup* pGroup, KelmoLineObject*& pLine)
{
    pLine = Object_Create<KelmoLineObject>(name, pGroup);
    pLine->pfnDraw = DEVICE_IsDirect3DConfigured() ? Draw : Object_DrawNothing;
    return 0;
}

int KR_DestroyLineObject(KelmoLineObject* pLine)
{
    return Object_Free(pLine);
}

int KR_CreateLine(std::span<const Vector3> points, const Vector3* pvPosition, bool bWorldSpace, KelmoGroup* pGroup,
                  bool bVisible, KelmoLineObject*& pLine)
{
    KR_CreateLineObject("LINE", pGroup, pLine);
    KR_RotateObject(pLine, 0.0f, 0.0f, TURN_TO_WORLD_AXES);
    // Without a position the object stays where its creation put it.
    if (pvPosition)
        KR_SetObjectPosition(pLine, *pvPosition);
    pLine->points = points;
    pLine->bWorldSpace = bWorldSpace;
    return KR_SetObjectVisible(pLine, bVisible);
}
