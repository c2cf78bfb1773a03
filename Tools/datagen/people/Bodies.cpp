/*
 * Builds jointed human figures by stretching skins over tables of elliptical cuts through the
 * body. Each table runs from top to bottom, and a Loft says how to use it: sides, arc, body side
 * and texture mapping. BodyBuilder::Add drops the cuts too fine for the detail level, turns the
 * rest into rows of weighted vertices and joins the rows with triangles. It writes to the newest
 * part, so Begin has to come first, and the order of calls in Body_Build decides which part a
 * shape lands in.
 */
#include "datagen/people/Bodies.h"

#include "datagen/formats/Skeleton.h"

#include <algorithm>

namespace {

/// A level cut through the body; limbs are given for the left side.
struct Ring {
    int iDetail; ///< The lowest that has it.
    float y, x, z;
    float fHalfWidth, fHalfDepth;
    int iNode;
    // Without a second weight this node has no say, so 0 serves as a filler.
    int iSecondNode = 0;
    float fSecondWeight = 0.0f;
    float fNose = 0.0f; ///< How far the foremost vertex stands out.
};

// MAP_AROUND lays the texture once round the arc, and MAP_HEAD does so with the uneven angles of
// Body_HeadAngle, ignoring fFrom and fTo. The jersey modes project it flat, and MAP_PLAIN_EDGE
// stays in a narrow strip at its left edge.
enum Mapping { MAP_AROUND, MAP_HEAD, MAP_JERSEY_FRONT, MAP_JERSEY_BACK, MAP_PLAIN_EDGE };
// The values double as the factor that mirrors x.
enum Side { LEFT = 1, RIGHT = -1 };

struct Loft {
    std::span<const Ring> rings; ///< From the top.
    int nSides;
    TextureSpan span = {1.0f, 0.0f};
    Mapping mapping = MAP_AROUND;
    Side side = LEFT;
    float fFrom = -180.0f, fTo = 180.0f; ///< Degrees from the front toward the outer side.
};

constexpr int TRUNK_SIDES[BODY_DETAIL_COUNT] = {4, 6, 8, 12, 12};
constexpr int LIMB_SIDES[BODY_DETAIL_COUNT] = {3, 5, 6, 7, 8};
constexpr int HEAD_SIDES[BODY_DETAIL_COUNT] = {4, 6, 8, 10, 14};
constexpr int SMALL_SIDES[BODY_DETAIL_COUNT] = {3, 4, 4, 6, 6};

// clang-format off
constexpr Ring TORSO[] = {
    {0, 5.09f, 0, -0.03f, 0.17f, 0.16f, NODE_CHEST},
    {2, 5.00f, 0, -0.03f, 0.44f, 0.26f, NODE_CHEST},
    {0, 4.86f, 0, -0.01f, 0.67f, 0.34f, NODE_CHEST},
    {1, 4.50f, 0,  0.02f, 0.64f, 0.42f, NODE_CHEST},
    {2, 4.10f, 0,  0.02f, 0.58f, 0.40f, NODE_CHEST, NODE_WAIST, 0.45f},
    {3, 3.72f, 0,  0.01f, 0.55f, 0.39f, NODE_WAIST, NODE_HIPS, 0.2f},
    {0, 3.52f, 0,  0.00f, 0.50f, 0.35f, NODE_HIPS, NODE_WAIST, 0.3f},
};
// Matches TORSO ring for ring except in depth. At 90 degrees the depth has no effect, so this
// front still meets the back made from TORSO; change heights, widths or detail levels in both.
constexpr Ring CHEST_PROTECTOR[] = {
    {0, 5.09f, 0, -0.03f, 0.17f, 0.20f, NODE_CHEST},
    {2, 5.00f, 0, -0.03f, 0.44f, 0.35f, NODE_CHEST},
    {0, 4.86f, 0, -0.01f, 0.67f, 0.44f, NODE_CHEST},
    {1, 4.50f, 0,  0.02f, 0.64f, 0.51f, NODE_CHEST},
    {2, 4.10f, 0,  0.02f, 0.58f, 0.49f, NODE_CHEST, NODE_WAIST, 0.45f},
    {3, 3.72f, 0,  0.01f, 0.55f, 0.47f, NODE_WAIST, NODE_HIPS, 0.2f},
    {0, 3.52f, 0,  0.00f, 0.50f, 0.40f, NODE_HIPS, NODE_WAIST, 0.3f},
};
// Starts above the lowest ring of TORSO, so the two overlap at the belt. The last ring has no
// width and closes the shape to a point.
constexpr Ring SEAT[] = {
    {0, 3.60f, 0,  0.00f, 0.51f, 0.36f, NODE_HIPS, NODE_WAIST, 0.3f},
    {3, 3.42f, 0, -0.01f, 0.54f, 0.38f, NODE_HIPS},
    {0, 3.10f, 0, -0.04f, 0.60f, 0.41f, NODE_ROOT},
    {1, 2.80f, 0, -0.03f, 0.50f, 0.32f, NODE_ROOT},
    {0, 2.62f, 0,  0.00f, 0.00f, 0.00f, NODE_ROOT},
};
// The ring at 1.70 is split evenly between thigh and shin and present at the lowest detail, so the
// knee bends smoothly at every level. Its neighbours, where present, spread the bend.
constexpr Ring LEG[] = {
    {0, 3.22f, 0.27f, -0.02f, 0.29f, 0.33f, NODE_ROOT, NODE_LEFT_THIGH, 0.4f},
    {1, 2.78f, 0.32f,  0.00f, 0.32f, 0.36f, NODE_LEFT_THIGH},
    {3, 2.30f, 0.32f,  0.02f, 0.29f, 0.32f, NODE_LEFT_THIGH},
    {2, 1.90f, 0.31f,  0.02f, 0.24f, 0.26f, NODE_LEFT_THIGH, NODE_LEFT_SHIN, 0.1f},
    {0, 1.70f, 0.31f,  0.03f, 0.23f, 0.26f, NODE_LEFT_SHIN, NODE_LEFT_THIGH, 0.5f},
    {4, 1.52f, 0.31f,  0.00f, 0.22f, 0.24f, NODE_LEFT_SHIN, NODE_LEFT_THIGH, 0.1f},
    {2, 1.18f, 0.31f, -0.03f, 0.22f, 0.25f, NODE_LEFT_SHIN},
    {4, 0.80f, 0.31f, -0.02f, 0.16f, 0.18f, NODE_LEFT_SHIN},
    {0, 0.31f, 0.31f,  0.00f, 0.12f, 0.14f, NODE_LEFT_SHIN},
};
constexpr Ring SHOE[] = {
    {0, 0.41f, 0.31f, 0.00f, 0.13f, 0.16f, NODE_LEFT_FOOT, NODE_LEFT_SHIN, 0.4f},
    {3, 0.26f, 0.31f, 0.08f, 0.15f, 0.29f, NODE_LEFT_FOOT},
    {1, 0.14f, 0.31f, 0.24f, 0.18f, 0.49f, NODE_LEFT_FOOT},
    {0, 0.01f, 0.31f, 0.25f, 0.18f, 0.51f, NODE_LEFT_FOOT},
    {0, 0.00f, 0.31f, 0.25f, 0.00f, 0.00f, NODE_LEFT_FOOT},
};
constexpr Ring SLEEVE[] = {
    {0, 4.98f, 0.46f, 0, 0.00f, 0.00f, NODE_LEFT_SHOULDER},
    {2, 4.89f, 0.60f, 0, 0.19f, 0.21f, NODE_LEFT_SHOULDER, NODE_LEFT_UPPER_ARM, 0.35f},
    {0, 4.68f, 0.66f, 0, 0.23f, 0.25f, NODE_LEFT_UPPER_ARM, NODE_LEFT_SHOULDER, 0.2f},
    {4, 4.42f, 0.68f, 0, 0.21f, 0.23f, NODE_LEFT_UPPER_ARM},
    {0, 4.08f, 0.68f, 0, 0.19f, 0.21f, NODE_LEFT_UPPER_ARM},
};
// Begins at 4.20, inside the wider sleeve that ends at 4.08, so the cloth hides the arm's open
// top.
constexpr Ring ARM[] = {
    {0, 4.20f, 0.68f, 0, 0.16f, 0.18f, NODE_LEFT_UPPER_ARM},
    {4, 3.95f, 0.68f, 0, 0.15f, 0.16f, NODE_LEFT_UPPER_ARM},
    {0, 3.80f, 0.68f, 0, 0.14f, 0.16f, NODE_LEFT_FOREARM, NODE_LEFT_UPPER_ARM, 0.5f},
    {2, 3.55f, 0.68f, 0, 0.15f, 0.16f, NODE_LEFT_FOREARM},
    {0, 2.92f, 0.68f, 0, 0.09f, 0.10f, NODE_LEFT_FOREARM},
};
constexpr Ring HAND[] = {
    {0, 2.98f, 0.68f, 0, 0.10f, 0.11f, NODE_LEFT_HAND, NODE_LEFT_FOREARM, 0.4f},
    {0, 2.74f, 0.68f, 0, 0.11f, 0.17f, NODE_LEFT_HAND},
    {2, 2.56f, 0.65f, 0, 0.10f, 0.15f, NODE_LEFT_HAND},
    {0, 2.48f, 0.61f, 0, 0.00f, 0.00f, NODE_LEFT_HAND},
};
// With nothing below detail 4, coarser figures get no rings here and Add leaves the part as it
// was.
constexpr Ring THUMB[] = {
    {4, 2.88f, 0.65f, 0.07f, 0.06f, 0.06f, NODE_LEFT_HAND},
    {4, 2.70f, 0.59f, 0.17f, 0.05f, 0.05f, NODE_LEFT_HAND},
    {4, 2.60f, 0.57f, 0.16f, 0.00f, 0.00f, NODE_LEFT_HAND},
};
constexpr Ring GLOVE[] = {
    {0, 2.98f, 0.68f, 0.00f, 0.13f, 0.15f, NODE_LEFT_HAND},
    {2, 2.76f, 0.69f, 0.03f, 0.18f, 0.30f, NODE_LEFT_HAND},
    {0, 2.45f, 0.67f, 0.05f, 0.18f, 0.39f, NODE_LEFT_HAND},
    {1, 2.15f, 0.61f, 0.04f, 0.12f, 0.32f, NODE_LEFT_HAND},
    {0, 2.00f, 0.53f, 0.02f, 0.00f, 0.00f, NODE_LEFT_HAND},
};
constexpr Ring CATCHERS_MITT[] = {
    {0, 2.98f, 0.68f, 0.00f, 0.14f, 0.17f, NODE_LEFT_HAND},
    {2, 2.88f, 0.68f, 0.01f, 0.22f, 0.34f, NODE_LEFT_HAND},
    {0, 2.66f, 0.68f, 0.03f, 0.26f, 0.49f, NODE_LEFT_HAND},
    {0, 2.32f, 0.66f, 0.04f, 0.26f, 0.51f, NODE_LEFT_HAND},
    {1, 2.07f, 0.64f, 0.04f, 0.19f, 0.35f, NODE_LEFT_HAND},
    {0, 1.97f, 0.62f, 0.03f, 0.00f, 0.00f, NODE_LEFT_HAND},
};
constexpr Ring COLLAR[] = {
    {0, 5.18f, 0, -0.02f, 0.20f, 0.21f, NODE_NECK},
    {0, 5.02f, 0, -0.02f, 0.23f, 0.23f, NODE_CHEST},
};
constexpr Ring HEAD[] = {
    {0, 6.02f, 0,  0.00f, 0.00f, 0.00f, NODE_HEAD},
    {3, 5.96f, 0,  0.00f, 0.17f, 0.21f, NODE_HEAD},
    {0, 5.80f, 0,  0.01f, 0.27f, 0.33f, NODE_HEAD},
    {4, 5.64f, 0,  0.01f, 0.28f, 0.33f, NODE_HEAD},
    {2, 5.50f, 0,  0.03f, 0.27f, 0.32f, NODE_HEAD, 0, 0, 0.08f},
    {4, 5.45f, 0,  0.04f, 0.26f, 0.31f, NODE_HEAD},
    {0, 5.29f, 0,  0.06f, 0.22f, 0.28f, NODE_HEAD},
    {2, 5.21f, 0,  0.00f, 0.18f, 0.20f, NODE_NECK, NODE_HEAD, 0.5f},
    {0, 4.98f, 0, -0.02f, 0.20f, 0.20f, NODE_CHEST, NODE_NECK, 0.4f},
};
constexpr Ring EAR[] = {
    {4, 5.68f, 0.28f, -0.02f, 0.00f, 0.00f, NODE_HEAD},
    {4, 5.61f, 0.29f, -0.02f, 0.04f, 0.06f, NODE_HEAD},
    {4, 5.46f, 0.26f,  0.01f, 0.00f, 0.00f, NODE_HEAD},
};
constexpr Ring CAP[] = {
    {0, 6.08f, 0, 0.01f, 0.00f, 0.00f, NODE_HEAD},
    {2, 6.04f, 0, 0.03f, 0.19f, 0.25f, NODE_HEAD},
    {0, 5.92f, 0, 0.02f, 0.28f, 0.34f, NODE_HEAD},
    {0, 5.73f, 0, 0.01f, 0.305f, 0.36f, NODE_HEAD},
};
constexpr Ring HELMET[] = {
    {0, 6.12f, 0, 0.00f, 0.00f, 0.00f, NODE_HEAD},
    {2, 6.07f, 0, 0.01f, 0.19f, 0.23f, NODE_HEAD},
    {0, 5.94f, 0, 0.01f, 0.31f, 0.36f, NODE_HEAD},
    {0, 5.72f, 0, 0.00f, 0.345f, 0.40f, NODE_HEAD},
};
constexpr Ring HELMET_SKIRT[] = {
    {0, 5.73f, 0, 0.00f, 0.345f, 0.40f, NODE_HEAD},
    {0, 5.56f, 0, 0.00f, 0.33f, 0.38f, NODE_HEAD},
};
constexpr Ring EAR_FLAP[] = {
    {0, 5.73f, 0, 0.00f, 0.35f, 0.40f, NODE_HEAD},
    {2, 5.54f, 0, 0.01f, 0.36f, 0.40f, NODE_HEAD},
    {0, 5.40f, 0, 0.04f, 0.31f, 0.27f, NODE_HEAD},
};
constexpr Ring BILL[] = {
    {0, 5.77f, 0, 0.02f, 0.28f, 0.31f, NODE_HEAD},
    {0, 5.72f, 0, 0.10f, 0.31f, 0.56f, NODE_HEAD},
};
constexpr Ring MASK_SIDE[] = {
    {0, 5.86f, 0, 0.04f, 0.33f, 0.39f, NODE_HEAD},
    {2, 5.55f, 0, 0.05f, 0.36f, 0.42f, NODE_HEAD},
    {0, 5.24f, 0, 0.08f, 0.27f, 0.35f, NODE_HEAD},
};
// Both rings of a band carry the same detail level, so a bar appears or vanishes whole.
constexpr Ring MASK_BANDS[][2] = {
    {{0, 5.88f, 0, 0.04f, 0.32f, 0.39f, NODE_HEAD}, {0, 5.74f, 0, 0.05f, 0.35f, 0.43f, NODE_HEAD}},
    {{3, 5.71f, 0, 0.06f, 0.36f, 0.45f, NODE_HEAD}, {3, 5.69f, 0, 0.06f, 0.36f, 0.45f, NODE_HEAD}},
    {{1, 5.55f, 0, 0.06f, 0.36f, 0.47f, NODE_HEAD}, {1, 5.52f, 0, 0.06f, 0.36f, 0.47f, NODE_HEAD}},
    {{2, 5.44f, 0, 0.07f, 0.33f, 0.45f, NODE_HEAD}, {2, 5.41f, 0, 0.07f, 0.33f, 0.45f, NODE_HEAD}},
    {{0, 5.33f, 0, 0.07f, 0.30f, 0.41f, NODE_HEAD}, {0, 5.15f, 0, 0.10f, 0.20f, 0.30f, NODE_HEAD}},
};
// clang-format on

int NodeOnSide(int iNode, Side side)
{
    // Nodes before the left shoulder belong to the middle of the body and stay as they are.
    if (side == LEFT || iNode < NODE_LEFT_SHOULDER)
        return iNode;
    // Arms and legs are shifted by different distances. This needs the nodes of each right limb to
    // be numbered in the same order as the left.
    return iNode + (iNode < NODE_LEFT_THIGH ? NODE_RIGHT_HAND - NODE_LEFT_HAND : NODE_RIGHT_FOOT - NODE_LEFT_FOOT);
}

void MapVertex(ModelVertex& vertex, const Loft& loft, float fAround)
{
    const Vector3& v = vertex.vPosition;
    vertex.u = fAround;
    // A span from 5 down to 3 puts a point at height 4 at v = 0.5. Points beyond the span are held
    // just inside the picture. Top and bottom must differ even for jerseys, which overwrite v
    // further down.
    vertex.v = std::clamp((loft.span.fTop - v.y) / (loft.span.fTop - loft.span.fBottom), 0.02f, 0.98f);
    if (loft.mapping == MAP_PLAIN_EDGE) {
        vertex.u = 0.03f + 0.02f * fAround;
    } else if (loft.mapping == MAP_JERSEY_FRONT || loft.mapping == MAP_JERSEY_BACK) {
        // Taken straight from the position, so lettering isn't bent round the body. On the back
        // the sign changes, because x runs the other way when seen from behind.
        const float fAcross = v.x * JERSEY_PIXELS_PER_FOOT;
        vertex.u =
            (loft.mapping == MAP_JERSEY_FRONT ? JERSEY_FRONT_X + fAcross : JERSEY_BACK_X - fAcross) / JERSEY_WIDTH;
        vertex.v = (JERSEY_TOP_FT - v.y) * JERSEY_PIXELS_PER_FOOT / JERSEY_HEIGHT;
    }
}

// Angle 0 is the front and 90 the outer side. The thigh ring at 2.78 reaches x = 0.32 + 0.32 =
// 0.64 there, or -0.64 on the right.
Vector3 PointOnRing(const Ring& ring, float fAngle, Side side)
{
    return {static_cast<float>(side) * (ring.x + ring.fHalfWidth * MATH_Sin(fAngle)), ring.y,
            ring.z + ring.fHalfDepth * MATH_Cos(fAngle)};
}

/// Normals come from the rings rather than the triangles, so that seams don't show.
ModelVertex MakeVertex(const Loft& loft, const Ring& above, const Ring& ring, const Ring& below, float fAround)
{
    const float fAngle = loft.mapping == MAP_HEAD ? Body_HeadAngle(fAround)
                                                  : MATH_Lerp(loft.fFrom, loft.fTo, fAround) * RADIANS_PER_DEGREE;
    const float fSide = static_cast<float>(loft.side);
    ModelVertex vertex = {.vPosition = PointOnRing(ring, fAngle, loft.side),
                          .iNode = NodeOnSide(ring.iNode, loft.side),
                          .iSecondNode = NodeOnSide(ring.iSecondNode, loft.side),
                          .fSecondWeight = ring.fSecondWeight};
    // Moves just the vertex that faces straight ahead. There is one because each count in
    // HEAD_SIDES is even, which puts a vertex at u = 0.5.
    if (MATH_Abs(fAngle) < 0.01f)
        vertex.vPosition.z += ring.fNose;
    // The direction along the ring. The extra 0.01 keeps it from vanishing where a ring has shrunk
    // to a point.
    const Vector3 vAlong = {fSide * (ring.fHalfWidth + 0.01f) * MATH_Cos(fAngle), 0.0f,
                            -(ring.fHalfDepth + 0.01f) * MATH_Sin(fAngle)};
    const Vector3 vUp = PointOnRing(above, fAngle, loft.side) - PointOnRing(below, fAngle, loft.side);
    // Mirroring reverses the turn round the ring; the factor turns it back, so normals point
    // outward on both sides.
    MATH_CrossProduct(vertex.vNormal, vAlong * fSide, vUp);
    if (ring.iNode == NODE_ROOT)
        vertex.vNormal.y = 0.0f; // The seat is lit like the thighs that run into it.
    MATH_NormalizeOrYAxis(vertex.vNormal, vertex.vNormal);
    MapVertex(vertex, loft, fAround);
    return vertex;
}

class BodyBuilder {
public:
    explicit BodyBuilder(int iLevel) : iDetail(iLevel) {}

    // The reference holds until the next Begin, which may move the parts; Add leaves it valid.
    ModelPart& Begin(const char* pszMaterial, const char* pszTexture = PLAIN_TEXTURE)
    {
        ModelPart& part = parts.emplace_back();
        part.material = pszMaterial;
        part.texture = pszTexture;
        return part;
    }

    void Add(const Loft& loft)
    {
        std::vector<Ring> rings;
        // Filtering first means that the neighbours used for normals are rings that remain, so the
        // shading fits the coarser shape.
        std::ranges::copy_if(loft.rings, std::back_inserter(rings),
                             [&](const Ring& r) { return r.iDetail <= iDetail; });
        const int iLast = static_cast<int>(rings.size()) - 1;
        for (int iRing = 0; iRing <= iLast; ++iRing) {
            // The top and bottom rings stand in for the neighbour they lack.
            const Ring &above = rings[std::max(iRing - 1, 0)], &below = rings[std::min(iRing + 1, iLast)];
            // One vertex more than sides: on a closed ring the last repeats the first place, but
            // with u = 1, so the texture doesn't run backward across the seam.
            for (int i = 0; i <= loft.nSides; ++i) {
                const float fAround = static_cast<float>(i) / static_cast<float>(loft.nSides);
                parts.back().vertices.push_back(MakeVertex(loft, above, rings[iRing], below, fAround));
                if (iRing > 0 && i > 0)
                    CloseQuad(loft, above.fHalfWidth > 0.0f, rings[iRing].fHalfWidth > 0.0f);
            }
        }
    }

    // Takes a copy because it changes the side. The loft must come in as LEFT, and both halves
    // join the same part.
    void AddPair(Loft loft)
    {
        Add(loft);
        loft.side = RIGHT;
        Add(loft);
    }

    const int iDetail;
    std::vector<ModelPart> parts;

private:
    /// The newest vertex is its lower corner; a ring without width makes it a triangle.
    void CloseQuad(const Loft& loft, bool bTopEdge, bool bBottomEdge)
    {
        ModelPart& part = parts.back();
        // A row holds nSides + 1 vertices. With 4 sides, the first quad closes at vertex 6, below
        // vertex 1, and uses 0, 1, 5 and 6.
        const int iLow = static_cast<int>(part.vertices.size()) - 1, iHigh = iLow - loft.nSides - 1;
        const auto add = [&](int a, int b, int c) {
            // The mirrored side needs the opposite winding to keep facing outward.
            part.triangles.push_back(loft.side == LEFT ? std::array{a, b, c} : std::array{a, c, b});
        };
        if (bTopEdge)
            add(iHigh - 1, iLow, iHigh);
        if (bBottomEdge)
            add(iHigh - 1, iLow - 1, iLow);
    }
};

void AddClothes(BodyBuilder& body, bool bCatcher)
{
    const int nTrunk = TRUNK_SIDES[body.iDetail], nLimb = LIMB_SIDES[body.iDetail];
    body.Begin("shoe01000");
    body.AddPair({SHOE, body.iDetail == 4 ? nLimb : SMALL_SIDES[body.iDetail], SHOE_SPAN});
    body.Begin(bCatcher ? "cpant11000" : "pant10000");
    body.Add({SEAT, nTrunk, PANTS_SPAN});
    body.AddPair({LEG, nLimb, PANTS_SPAN});
    body.Begin(bCatcher ? "cjers20000" : "jers20000");
    // Front and back are two half turns that meet at the sides, each with half the trunk's
    // vertices. The catcher's back comes from TORSO as well, since the protector covers only his
    // front.
    body.Add({bCatcher ? CHEST_PROTECTOR : TORSO, nTrunk / 2, {1, 0}, MAP_JERSEY_FRONT, LEFT, -90.0f, 90.0f});
    body.Add({TORSO, nTrunk / 2, {1, 0}, MAP_JERSEY_BACK, LEFT, 90.0f, 270.0f});
    body.Begin(bCatcher ? "csleev31000" : "sleev30000");
    body.AddPair({SLEEVE, nLimb, SLEEVE_SPAN});
    body.Begin("collar40000");
    body.Add({COLLAR, nLimb, HEAD_SPAN});
}

void AddFlesh(BodyBuilder& body)
{
    body.Begin("arm50000");
    body.AddPair({ARM, LIMB_SIDES[body.iDetail], ARM_SPAN});
    body.Begin("hand80000");
    body.AddPair({HAND, SMALL_SIDES[body.iDetail], HAND_SPAN});
    body.AddPair({THUMB, 4, HAND_SPAN});
    body.Begin("head60000");
    body.Add({HEAD, HEAD_SIDES[body.iDetail], HEAD_SPAN, MAP_HEAD});
    body.AddPair({EAR, 4, {9.0f, 4.8f}, MAP_PLAIN_EDGE}); // In the colour of the neck.
}

// Works on the newest part, so it has to follow directly on the cap or helmet that the bill
// belongs to.
void AddBill(BodyBuilder& body)
{
    // Seen from below too: the same faces again, the other way round.
    ModelPart& part = body.parts.back();
    // Remembers where the bill starts, so that the cap or helmet before it isn't doubled.
    const std::size_t first = part.triangles.size();
    body.Add({BILL, HEAD_SIDES[body.iDetail] / 2, {9.0f, 5.6f}, MAP_PLAIN_EDGE, LEFT, -85.0f, 85.0f});
    // The end is fixed beforehand because the loop grows the list it walks. The triangle is copied
    // out for the same reason: push_back may move the storage.
    for (std::size_t i = first, end = part.triangles.size(); i < end; ++i) {
        const auto [a, b, c] = part.triangles[i];
        part.triangles.push_back({a, c, b});
    }
}

void AddHelmet(BodyBuilder& body)
{
    const int nSides = HEAD_SIDES[body.iDetail];
    body.Begin("helm71000");
    body.Add({HELMET, nSides, HAT_SPAN, MAP_HEAD});
    // Runs round the back of the head and leaves the face open.
    body.Add({HELMET_SKIRT, nSides / 2, HAT_SPAN, MAP_PLAIN_EDGE, LEFT, 95.0f, 265.0f});
}

void AddEarFlap(BodyBuilder& body, const char* pszMaterial, Side side)
{
    body.Begin(pszMaterial).bTwoSided = true;
    // Reaches from 58 to 125 degrees, so it overlaps the skirt that begins at 95. The detail
    // levels give 1, 1, 2, 2 and 3 sides.
    body.Add({EAR_FLAP, 1 + body.iDetail / 2, HAT_SPAN, MAP_PLAIN_EDGE, side, 58.0f, 125.0f});
}

/// The bars are faces of their own, since the software device draws no holes in a figure's textures.
void AddMask(BodyBuilder& body, const char* pszMaterial)
{
    body.Begin(pszMaterial, MASK_TEXTURE);
    body.AddPair({MASK_SIDE, 1, MASK_SPAN, MAP_PLAIN_EDGE, LEFT, 52.0f, 92.0f});
    // The bars reach 62 degrees to either side and so overlap the side pieces, which start at 52.
    // Four sides is the most they get.
    for (const auto& band : MASK_BANDS)
        body.Add({band, std::min(2 + body.iDetail, 4), MASK_SPAN, MAP_AROUND, LEFT, -62.0f, 62.0f});
}

void AddGloves(BodyBuilder& body, std::span<const Ring> rings)
{
    for (const Side side : {LEFT, RIGHT}) {
        body.Begin(side == LEFT ? "lmitt82000" : "rmitt83000");
        // At the lowest detail a limb has 3 sides, too few for a flat glove, so 4 is the least.
        body.Add({rings, std::max(LIMB_SIDES[body.iDetail], 4), MITT_SPAN, MAP_AROUND, side});
    }
}

} // namespace

// Gives the face more of the texture than the back of the head. u = 0.75 is t = 0.5, which lands
// at about 60 degrees instead of 90, so the middle half of the picture covers the front 119
// degrees. The ends still meet at plus and minus 180.
float Body_HeadAngle(float u)
{
    const float t = 2.0f * u - 1.0f;
    return MATH_PI * t * (0.55f + 0.45f * t * t);
}

// iDetail indexes the tables of sides, so it must be from 0 to BODY_DETAIL_COUNT - 1. Clothes and
// flesh are common to the families; the switch adds what goes on head and hands.
std::vector<ModelPart> Body_Build(BodyFamily family, int iDetail)
{
    BodyBuilder body(iDetail);
    AddClothes(body, family == BODY_CATCHER);
    AddFlesh(body);
    switch (family) {
    case BODY_BATTER:
        AddHelmet(body);
        AddBill(body);
        AddEarFlap(body, "lhelm73000", LEFT);
        AddEarFlap(body, "rhelm74000", RIGHT);
        break;
    case BODY_CATCHER:
        AddHelmet(body);
        AddGloves(body, CATCHERS_MITT);
        AddMask(body, "cmask62000");
        break;
    case BODY_COMMON:
        body.Begin("cap72000");
        body.Add({CAP, HEAD_SIDES[iDetail], HAT_SPAN, MAP_HEAD});
        AddBill(body);
        AddGloves(body, GLOVE);
        // The plate umpire's own cap comes and goes with his mask, in the colour of its padding.
        AddMask(body, "umask61000");
        // Goes into the part that AddMask began, so it has to come right after that call.
        body.Add({CAP, HEAD_SIDES[iDetail], HAT_SPAN, MAP_PLAIN_EDGE});
        break;
    }
    // A member of a local isn't moved on return by itself; without the move the parts would be
    // copied.
    return std::move(body.parts);
}
