// A model in the making: convex faces with their light baked into the corners.
#pragma once

#include "datagen/formats/ModelWriter.h"

#include <functional>

constexpr Vector3 UP = {0, 1, 0};

constexpr Vector3 AtHeight(const Vector3& v, float fHeight)
{
    return {v.x, fHeight, v.z};
}

Vector3 Unit(const Vector3& v);

/// The level direction to the right of someone who looks along `vAhead`.
Vector3 RightOf(const Vector3& vAhead);

/// A piece of a texture; beyond 1 it repeats.
struct Window {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

/// How much light reaches the foot and the head of a face, apart from the sun's angle.
struct Light {
    float fFoot = 1, fHead = 1;
};

struct Face {
    std::string material;
    std::vector<ModelVertex> corners; ///< Counter-clockwise from the front.
};

/// Bottom left, bottom right, top right and top left, seen from the front.
using Corners = std::array<Vector3, 4>;

class Sketch {
public:
    void Quad(std::string_view material, const Corners& corners, const Window& window = {}, Light light = {});

    /// The texture repeats every `fTileWidth` along the bottom edge and every `fTileHeight` up from it.
    void Tiled(std::string_view material, const Corners& corners, float fTileWidth, float fTileHeight,
               Light light = {});

    /// Upright, from the heights of the two points up to `fTop`.
    void Panel(std::string_view material, const Vector3& vLeft, const Vector3& vRight, float fTop,
               const Window& window = {}, Light light = {});

    /// Level and facing up, whichever way round the points run; the texture is laid from the world's origin.
    void Floor(std::string_view material, std::vector<Vector3> points, float fTile, float fLight = 1);

    /// Sides and top. `vFoot` is the middle of its base; `vSize` is width, height and depth along `vAhead`.
    void Box(std::string_view material, const Vector3& vFoot, const Vector3& vAhead, const Vector3& vSize, float fTile,
             Light light = {});

    /// A square bar.
    void Beam(std::string_view material, const Vector3& vFrom, const Vector3& vTo, float fThickness);

    /// Cuts every face along the lines of a ground grid.
    void CutByGrid(float fCell);

    /// One part a material, or as many as it takes to keep the faces' order.
    std::vector<ModelPart> Parts(bool bKeepOrder) const;

    std::vector<Face> faces;
};

/// A smooth sheet. `vertexAt` gets shares from 0 to 1, rightward and downward as seen from the front.
ModelPart Sketch_Sheet(std::string_view material, int iColumns, int iRows,
                       const std::function<ModelVertex(float fAcross, float fDown)>& vertexAt);

/// The grey of a light level from 0 to 1.
std::uint32_t Sketch_Grey(float fLight);
