// What the engine casts shadows with: the round blob, and the coarse body that it flattens onto the ground.
#include "datagen/common/DataSet.h"
#include "datagen/formats/ModelWriter.h"
#include "datagen/formats/Skeleton.h"

namespace {

constexpr int BLOB_SIZE = 64;
constexpr float BLOB_FILL = 0.72f;
constexpr std::uint32_t BLOB_COLOR = 0xFF142014;
constexpr int RING_SIDES = 6;

/// A level slice through the body at rest.
struct Ring {
    SkeletonNode node;
    float y, fHalfWidth, fHalfDepth;
    float z = 0.0f;
};

// AddTube joins each ring to the next in its table, so the rows must run upward: a reversed table
// would turn the winding of the sides around.
constexpr Ring TRUNK[] = {
    {NODE_ROOT, 2.75f, 0.55f, 0.38f},  {NODE_WAIST, 3.60f, 0.52f, 0.36f}, {NODE_CHEST, 4.50f, 0.68f, 0.44f},
    {NODE_CHEST, 4.95f, 0.62f, 0.28f}, {NODE_NECK, 5.12f, 0.19f, 0.19f},  {NODE_HEAD, 5.45f, 0.30f, 0.36f},
    {NODE_HEAD, 5.85f, 0.30f, 0.38f},  {NODE_HEAD, 6.03f, 0.14f, 0.18f},
};
constexpr Ring LEFT_ARM[] = {
    {NODE_LEFT_HAND, 2.42f, 0.09f, 0.13f},
    {NODE_LEFT_HAND, 2.92f, 0.11f, 0.11f},
    {NODE_LEFT_FOREARM, 3.80f, 0.16f, 0.16f},
    {NODE_LEFT_UPPER_ARM, 4.88f, 0.22f, 0.22f},
};
constexpr Ring LEFT_LEG[] = {
    {NODE_LEFT_FOOT, 0.02f, 0.18f, 0.52f, 0.25f},
    {NODE_LEFT_FOOT, 0.32f, 0.14f, 0.16f},
    {NODE_LEFT_SHIN, 1.70f, 0.22f, 0.23f},
    {NODE_LEFT_THIGH, 3.00f, 0.32f, 0.35f},
};

/// Closed at both ends. `iNodeShift` leads from a left limb's nodes to the right one's.
void AddTube(ModelPart& part, std::span<const Ring> rings, int iNodeShift = 0)
{
    const auto iFirst = static_cast<int>(part.vertices.size());
    for (const Ring& ring : rings) {
        const int iNode = ring.node + iNodeShift;
        for (int iSide = 0; iSide < RING_SIDES; ++iSide) {
            const Vector3 vOut = MATH_HeadingVector(360.0f * static_cast<float>(iSide) / RING_SIDES);
            // The node supplies only x, from its joint at rest; height and depth come from the
            // ring. The tables therefore hold no x, and one table serves both sides of the body.
            const Vector3 vAt = {SKELETON_JOINTS[iNode].x + vOut.x * ring.fHalfWidth, ring.y,
                                 ring.z + vOut.z * ring.fHalfDepth};
            part.vertices.push_back({.vPosition = vAt, .iNode = iNode});
        }
    }

    // First vertex of the last ring. The trunk's 8 rings make 48 vertices, so iLast is 42 and the
    // loop joins each of the lower 7 rings to the one above.
    const int iLast = static_cast<int>(part.vertices.size()) - RING_SIDES;
    for (int iRing = iFirst; iRing < iLast; iRing += RING_SIDES) {
        for (int iSide = 0; iSide < RING_SIDES; ++iSide) {
            // The remainder closes the ring by joining side 5 to side 0.
            const int a = iRing + iSide, b = iRing + (iSide + 1) % RING_SIDES;
            part.triangles.push_back({a, b, b + RING_SIDES});
            part.triangles.push_back({a, b + RING_SIDES, a + RING_SIDES});
        }
    }
    // A fan from corner 0 fills each end with four triangles. The ends list their corners in
    // opposite orders, since they face opposite ways.
    for (int iSide = 2; iSide < RING_SIDES; ++iSide) {
        part.triangles.push_back({iFirst, iFirst + iSide, iFirst + iSide - 1});
        part.triangles.push_back({iLast, iLast + iSide - 1, iLast + iSide});
    }
}

ModelPart Body()
{
    ModelPart part = {.material = "shadow"};
    AddTube(part, TRUNK);
    AddTube(part, LEFT_ARM);
    // One shift fits the whole limb only while the right nodes follow the same order as the left
    // ones.
    AddTube(part, LEFT_ARM, NODE_RIGHT_HAND - NODE_LEFT_HAND);
    AddTube(part, LEFT_LEG);
    AddTube(part, LEFT_LEG, NODE_RIGHT_FOOT - NODE_LEFT_FOOT);
    return part;
}

Image Blob()
{
    Image image(BLOB_SIZE, BLOB_SIZE);
    // Measures from pixel centres, which keeps the blob symmetric: pixel 0 gives -63/64 and pixel
    // 63 gives 63/64. A fill of 0.72 paints columns 9 to 54 and leaves 9 clear on each side.
    const auto fromCenter = [](int i) { return static_cast<float>(2 * i + 1 - BLOB_SIZE) / BLOB_SIZE; };
    for (int y = 0; y < BLOB_SIZE; ++y) {
        for (int x = 0; x < BLOB_SIZE; ++x) {
            if (std::hypot(fromCenter(x), fromCenter(y)) < BLOB_FILL)
                image.At(x, y) = BLOB_COLOR;
        }
    }
    return image;
}

void WriteShadows()
{
    const ModelPart body = Body();
    Data_Write("Zov2u2/Misc/shadow.bmp", Image_WriteBmp(Blob()));
    Data_Write("Zov2u2/Misc/shadow2.amd", SkinnedModel_Write({&body, 1}));
}

const DataSet shadows("shadows", WriteShadows);

} // namespace
