// The software device's way from a model's vertices to the rasterizer: transformation into one shared buffer,
// clipping at the four edges of the view, projection, and batching by material. See SoftwareCamera.h for the space.
#pragma once

#include "base/Math.h"
#include "engine/devices/Rasterizer.h"

#include <array>

struct DeviceVertex;
struct KelmoMaterial;

/// The edges of the view that a point lies beyond.
enum Outcode : std::uint32_t { OUTSIDE_BOTTOM = 1, OUTSIDE_RIGHT = 2, OUTSIDE_LEFT = 4, OUTSIDE_TOP = 8 };

struct TransformedVertex {
    Vector4 vClip;
    std::uint32_t uOutcode;
    float u, v;
    std::uint32_t uColor;
};

/// Its front is the side from which the corners run clockwise.
struct SoftwareFace {
    std::array<int, 3> aiVertices{}; ///< Into the shared buffer.
    int iMaterial = -1;              ///< Into the texture table; negative is untextured.
    RasterVertex* pScreen = nullptr; ///< Three, if the corners have colours and texture coordinates of their own.
};

/// The materials that faces name; an override that isn't null takes its material's place. Neither is copied.
void SW_SetTextureTable(std::span<KelmoMaterial* const> materials, std::span<KelmoMaterial* const> overrides = {});

/// From a model's space to clip space.
Matrix4 SW_ClipMatrix(const Matrix4& mWorld);

TransformedVertex SW_TransformVertex(const Vector3& vPosition, const Matrix4& mClip);

/// The shared buffer, for the caller to fill.
std::span<TransformedVertex> SW_ReserveVertices(std::size_t nVertices);

/// Fills the shared buffer. The matrix leads to the world, or with `bCombined` to clip space.
void SW_TransformVertices(std::span<const DeviceVertex> vertices, bool bCombined, const Matrix4& matrix);
void SW_TransformPoints(std::span<const Vector3> points, const Matrix4& mClip);

enum ViewCoverage { OUT_OF_VIEW = 0, FULLY_IN_VIEW = 1, PARTLY_IN_VIEW = 2 };

/// Gathers the outcodes of the points that span a shape.
struct OutcodeUnion {
    std::uint32_t uAll = ~0u, uAny = 0;

    void Add(std::uint32_t uOutcode)
    {
        uAll &= uOutcode;
        uAny |= uOutcode;
    }

    ViewCoverage Coverage() const { return uAll ? OUT_OF_VIEW : uAny ? PARTLY_IN_VIEW : FULLY_IN_VIEW; }
};

ViewCoverage SW_TestFace(const SoftwareFace& face);

/// Adds a face that is fully in view, and has screen vertices, to the pending batch.
void SW_ProjectFace(const SoftwareFace& face);
void SW_FlushBatch();

/// Between the two, faces are drawn as the first writes of the rasterizer: the caller hands them over in the reverse
/// of the order in which they would overdraw each other, and what they hide costs nothing. False, with nothing begun,
/// under the depth test: faces are then handed over in their own order.
bool SW_BeginNearToFar();
void SW_EndNearToFar();

/// Draws any face at once.
void SW_ClipAndDrawPolygon(const SoftwareFace& face);
