/*
 * Records where a ball or a bat has been and draws the last few places as a fading ribbon. The
 * variant given at creation picks the sampling and drawing functions. Each sampling call pushes
 * points into the front of the lanes, and drawing joins neighbouring samples into quads whose
 * alpha depends on their age. The two share only the lanes and nSamples.
 */
#include "engine/LightTrail.h"

#include "engine/Device.h"
#include "engine/models/Primitives.h"
#include "engine/models/SkinnedModel.h"

#include <algorithm>

namespace {

// The ribbon's two edges, from the newest point back.
constexpr std::uint32_t HEAD_EDGE_ALPHAS[TRAIL_MAX_SAMPLES] = {88, 76, 64, 52, 40, 28, 16, 4};
// Fainter than the head edge at every age, and down to 0 at the oldest.
constexpr std::uint32_t TAIL_EDGE_ALPHAS[TRAIL_MAX_SAMPLES] = {70, 60, 50, 40, 30, 20, 10, 0};

constexpr float BALL_RIBBON_HALF_WIDTH_FT = 0.2f;
constexpr float BAT_LENGTH_FT = 3.167f;

bool IsVisible(const KelmoObject& object)
{
    return object.uFlags & OBJECT_VISIBLE;
}

// Point n goes into lane n unchecked, so there may be no more than TRAIL_MAX_LANES points.
void AddSample(KelmoLightTrailObject& trail, std::initializer_list<Vector3> points)
{
    for (int iLane = 0; const Vector3& vPoint : points) {
        auto& avLane = trail.aavLanes[iLane++];
        // Frees slot 0 and drops the oldest of the eight points.
        std::shift_right(std::begin(avLane), std::end(avLane), 1);
        avLane[0] = vPoint;
    }
    trail.nSamples = std::min(trail.nSamples + 1, TRAIL_MAX_SAMPLES);
}

void SampleBall(KelmoLightTrailObject& trail)
{
    if (!trail.pTracked)
        return;
    // While the ball is hidden, each call takes away the oldest point, so a full trail of 8
    // shrinks from its far end and is no longer drawn after 7 calls.
    if (IsVisible(*trail.pTracked))
        AddSample(trail, {trail.pTracked->frame.vPosition});
    else if (trail.nSamples > 0)
        trail.aavLanes[0][--trail.nSamples] = {};
}

/// Whoever is seen holding the bat.
const KelmoMeshObject* FindBatter(const KelmoObject* pBat)
{
    // The type is checked before the cast below, since any kind of object can be the target.
    if (!pBat || pBat->type != KELMO_OBJECT_MESH || !IsVisible(*pBat))
        return nullptr;
    const KelmoMeshObject* pHolder = static_cast<const KelmoMeshObject*>(pBat)->pHolder;
    const bool bSeen = pHolder && IsVisible(*pHolder) && !(pHolder->uFlags & OBJECT_CULLED);
    return bSeen && pHolder->pAnimState && pHolder->iAttachNode != 0 ? pHolder : nullptr;
}

void SampleBat(KelmoLightTrailObject& trail)
{
    const KelmoMeshObject* pBatter = FindBatter(trail.pTracked);
    if (!pBatter) {
        // Unlike the ball's, this trail vanishes at once, so a later swing is not joined to old
        // points.
        trail.nSamples = 0;
        return;
    }
    const Matrix4 mBat = AMD_GetAttachment(*pBatter);
    // The bat runs the opposite way along the attachment's Y axis when the left hand is the node.
    const float fLength = pBatter->iAttachNode == AMD_NODE_LEFT_HAND ? -BAT_LENGTH_FT : BAT_LENGTH_FT;
    AddSample(trail, {MATH_TransformPoint({}, mBat), MATH_TransformPoint({0.0f, fLength, 0.0f}, mBat)});
}

/// A line across the ribbon.
struct Rung {
    Vector3 vHeadEdge, vTailEdge;
};

/// Between samples i and i + 1.
void DrawSegment(const KelmoLightTrailObject& trail, int i, const Rung& newer, const Rung& older)
{
    // The table's alpha replaces the color's own: 88 is 0x58, so 0xFF102030 becomes 0x58102030.
    const auto color = [&](std::uint32_t uAlpha) { return uAlpha << 24 | (trail.uTrailColor & 0xFFFFFF); };
    // The corners go round the quad: down the newer rung, then back up the older one.
    Prim_DrawQuad3D(newer.vHeadEdge, color(HEAD_EDGE_ALPHAS[i]), newer.vTailEdge, color(TAIL_EDGE_ALPHAS[i]),
                    older.vTailEdge, color(TAIL_EDGE_ALPHAS[i + 1]), older.vHeadEdge, color(HEAD_EDGE_ALPHAS[i + 1]),
                    nullptr);
}

/// An upright ribbon crosses a flat one, so that the trail shows from any side.
void DrawBallSegment(const KelmoLightTrailObject& trail, int i)
{
    const Vector3 &vNewer = trail.aavLanes[0][i], &vOlder = trail.aavLanes[0][i + 1];
    Vector3 vAcross;
    // The step between the points, laid flat and turned by a right angle: a move of 2 along z
    // gives (2, 0, 0) before normalising. A purely vertical move gives zero.
    MATH_NormalizeOrZAxis(vAcross, {vNewer.z - vOlder.z, 0.0f, vOlder.x - vNewer.x});
    for (const Vector3& vDirection : {Vector3{0.0f, 1.0f, 0.0f}, vAcross}) {
        const Vector3 vHalf = vDirection * BALL_RIBBON_HALF_WIDTH_FT;
        DrawSegment(trail, i, {vNewer + vHalf, vNewer - vHalf}, {vOlder + vHalf, vOlder - vHalf});
    }
}

void DrawBatSegment(const KelmoLightTrailObject& trail, int i)
{
    // Lane 0 holds the grips and lane 1 the tips, in the order SampleBat passes them.
    const auto& [avGrips, avTips] = trail.aavLanes;
    DrawSegment(trail, i, {avGrips[i], avTips[i]}, {avGrips[i + 1], avTips[i + 1]});
}

int Draw(KelmoObject& object)
{
    const auto& trail = static_cast<KelmoLightTrailObject&>(object);
    if (trail.nSamples < 2)
        return 0;
    Prim_BeginInWorld(RENDER_MODE_DEFAULT, IDENTITY_MATRIX);
    // nSamples is at most 8, so i + 1 stays within the alpha tables.
    for (int i = 0; i + 1 < trail.nSamples; ++i)
        (trail.variant == TRAIL_BALL ? DrawBallSegment : DrawBatSegment)(trail, i);
    return 0;
}

} // namespace

int KR_CreateLightTrailObject(std::string_view name, KelmoGroup* pGroup, LightTrailVariant variant,
                              KelmoLightTrailObject*& pTrail)
{
    pTrail = Object_Create<KelmoLightTrailObject>(name, pGroup);
    pTrail->variant = variant;
    // Any other variant keeps a null pfnSample, which KR_SampleLightTrail takes as nothing to do.
    if (variant == TRAIL_BALL || variant == TRAIL_BAT) {
        pTrail->pfnSample = variant == TRAIL_BALL ? SampleBall : SampleBat;
        pTrail->pfnDraw = DEVICE_IsDirect3DConfigured() ? Draw : Object_DrawNothing;
    }
    return 0;
}

int KR_DestroyLightTrailObject(KelmoLightTrailObject* pTrail)
{
    return Object_Free(pTrail);
}

int KR_SetLightTrailTarget(KelmoObject* pTracked, KelmoLightTrailObject* pTrail)
{
    if (!pTrail)
        return 1;
    pTrail->pTracked = pTracked;
    return 0;
}

int KR_SetLightTrailNodes(KelmoLightTrailObject* pTrail, int nLanes)
{
    if (!pTrail || nLanes < 0 || nLanes > TRAIL_MAX_LANES)
        return 1;
    pTrail->nLanes = nLanes;
    // Old points must go, or the first new one would be joined to them by a long streak.
    pTrail->nSamples = 0;
    return KR_SetObjectVisible(pTrail, true);
}

int KR_SetLightTrailColor(KelmoLightTrailObject* pTrail, std::uint32_t uColor)
{
    if (!pTrail)
        return 1;
    pTrail->uTrailColor = uColor;
    return 0;
}

int KR_SampleLightTrail(KelmoLightTrailObject* pTrail)
{
    if (!pTrail)
        return 1;
    if (pTrail->pfnSample)
        pTrail->pfnSample(*pTrail);
    return 0;
}
