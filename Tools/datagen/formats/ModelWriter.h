// Writes figures (".amd"), rigid models (".mod") and the software device's parks (".std") from plain meshes.
// See Docs/Models.md for the layouts.
//
// Everything is in feet and at life size. A triangle's corners run counter-clockwise seen from its front, and its
// back is not drawn. Texture coordinates start at the image's top left corner, and repeat.
#pragma once

#include "base/Math.h"
#include "datagen/formats/ImageWriter.h"

#include <array>
#include <string>

struct ModelVertex {
    Vector3 vPosition{};
    float u = 0.0f, v = 0.0f;
    std::uint32_t uColor = 0xFFFFFF; ///< 0xRRGGBB, times the texture. Rigid models on the hardware device only.

    // Figures only. The software device ignores the second node.
    Vector3 vNormal{};          ///< Zero takes the mean of the triangles that use the vertex.
    int iNode = 0;              ///< A SkeletonNode.
    int iSecondNode = 0;        ///< Another that pulls at the vertex,
    float fSecondWeight = 0.0f; ///< by this share of 1.
};

/// Triangles that share a material. Parts are drawn in order.
struct ModelPart {
    /// The texture's name, without folder and extension: at most 15 characters in a figure and 23 elsewhere. The game
    /// replaces and hides parts by it. An empty name draws the vertex colours; in a figure, nothing.
    std::string material;

    std::vector<ModelVertex> vertices;
    std::vector<std::array<int, 3>> triangles;
    bool bTransparent = false; ///< The texture has holes.
    bool bTwoSided = false;    ///< Every triangle is written twice.
    std::string texture;       ///< Figures only: what is drawn until the game replaces it, if not `material`.
};

// `textures` are carried inside the file; each becomes a material unless one of its name is loaded.

/// A figure in the rest pose of Skeleton.h, standing on y = 0; at most 65,536 vertices. The shadow body has one part.
Bytes SkinnedModel_Write(std::span<const ModelPart> parts, std::span<const NamedTexture> textures = {});

/// How the game places a rigid model, and so what its vertices are given in.
enum ModelPlacement {
    PLACED_FREELY,  ///< Its own axes: +y up, +z forward, +x left.
    PLACED_AS_PARK, ///< World axes: third base along +x, first along +z. Ground, lines, misc, scenery and stands.
    PLACED_AS_SKY,  ///< World axes, for an object that is never turned.
};

struct RigidModelOptions {
    ModelPlacement placement = PLACED_FREELY;
    float fDrawnScale =
        1.0f; ///< The scale the game gives the object: 0.09 for the bat, which runs up +y from its grip.
    std::span<const NamedTexture> textures;
};

/// At most 65,536 vertices.
Bytes RigidModel_Write(std::span<const ModelPart> parts, const RigidModelOptions& options = {});

/// The software device draws a park without a depth buffer, group after group.
enum ModelGroupKind {
    GROUP_GROUND, ///< Level faces in the order given, with exact perspective; no holes.
    GROUP_PLAIN,  ///< In the order given. Textures are mapped without perspective, so keep faces small.
    GROUP_SORTED, ///< Like GROUP_PLAIN, but back to front from any camera. Faces that share a plane keep their order.
};

struct ModelGroup {
    ModelGroupKind kind = GROUP_SORTED;
    std::vector<ModelPart> parts;
};

/// A park in world axes. Every part must name a texture of `pack`, which goes to TexturePack_Write as it is.
Bytes GroupedModel_Write(std::span<const ModelGroup> groups, std::span<const NamedTexture> pack);
