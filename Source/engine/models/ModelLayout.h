// The stored records of the model formats, which the readers and the generator's writers share. See Docs/Models.md.
#pragma once

#include "base/Math.h"

#include <array>
#include <cstdint>

/// Between the engine's axes and those of ".amd" and ".std" files, either way.
constexpr Vector3 Model_SwapAxes(const Vector3& v)
{
    return {-v.x, v.z, v.y};
}

constexpr int NO_MATERIAL = -1;

// ---- ".amd" and ".mod"

/// Tag, size and record count.
constexpr std::size_t MODEL_CHUNK_HEADER_SIZE = 12;

using ModelFace = std::array<std::uint16_t, 3>;

/// A run of faces that share a material.
struct ModelStrip {
    std::int32_t iFirstFace = 0, nFaces = 0;
    std::int32_t iMaterial = NO_MATERIAL;
    std::int32_t iFirstVertex = 0, nVertices = 0;
};

constexpr int AMD_FULL_WEIGHT = 128;

struct AmdVertexRecord {
    Vector3 vRest{};
    std::uint8_t aUnused[8]{};
    float u = 0.0f, v = 0.0f;
    std::uint8_t aiNodes[2]{};
    std::uint8_t aiWeights[2]{};
    Vector3 avPositions[2]{}; ///< Each in its node's space, as the normals are.
    Vector3 avNormals[2]{};
};

struct AmdStripRecord {
    ModelStrip strip;
    std::int32_t iUnused = 0;
};

struct AmdNode {
    std::uint8_t aUnusedHead[16]{};
    Vector3 vPivot{}; ///< From the parent.
    Quaternion rest{};
    std::uint8_t aUnusedTail[68]{};
};

struct AmdMaterialRecord {
    char szName[16]{};
    char szTexture[16]{};
    std::uint8_t iShade = 0;
    std::uint8_t iTransparent = 0;
    std::uint8_t aUnused[14]{};
};

struct ModVertexRecord {
    Vector3 vPosition{};
    std::uint32_t uUnused = 0;
    std::uint32_t uColor = 0; ///< 0xRRGGBB; the top byte means nothing.
    float u = 0.0f, v = 0.0f;
};

struct ModMaterialRecord {
    char szName[24]{};
    std::uint8_t aExtra[4]{};
    std::uint8_t iShade = 0;
    std::uint8_t iTransparent = 0;
    std::uint8_t aUnused[2]{};
};

static_assert(sizeof(AmdVertexRecord) == 80 && sizeof(AmdStripRecord) == 24 && sizeof(AmdNode) == 112);
static_assert(sizeof(AmdMaterialRecord) == 48 && sizeof(ModVertexRecord) == 28 && sizeof(ModMaterialRecord) == 32);

// ---- ".mdl" and ".std"

constexpr std::uint32_t FACE_UNTEXTURED = 1 << 1;

struct TexelRecord {
    float u = 0.0f, v = 0.0f;
};

struct PlainFaceRecord {
    std::int32_t aiVertices[3]{};
    std::uint8_t aUnused[12]{};
    TexelRecord aTexels[3]{};
    std::int32_t iMaterial = NO_MATERIAL;
    std::uint32_t uFlags = 0;
};

struct TaggedFaceRecord {
    std::int32_t aiVertices[3]{};
    Vector3 avNormals[3]{};
    std::uint8_t aUnused[12]{};
    TexelRecord aTexels[3]{};
    std::int32_t iMaterial = NO_MATERIAL;
    std::uint32_t uFlags = 0;
};

constexpr std::uint32_t STD_REVISION = 1;

enum StdGroupType : std::uint32_t { STD_GROUP_PLAIN = 0, STD_GROUP_BSP = 1 };

/// No node or face. Other links are byte offsets into the group's array.
constexpr int BSP_NONE = -1;

struct BspFaceRecord {
    PlainFaceRecord face;
    std::int32_t iNextOffset = BSP_NONE;
    std::int32_t iUnusedOffset = BSP_NONE;
};

struct BspNodeRecord {
    std::int32_t iFrontOffset = BSP_NONE, iBackOffset = BSP_NONE;
    std::int32_t iFaceOffset = BSP_NONE;
    std::int32_t iUnusedOffset = BSP_NONE;
    Vector3 vNormal{};
    float fDistance = 0.0f; ///< P is in front when vNormal . P + fDistance > 0.
};

static_assert(sizeof(PlainFaceRecord) == 56 && sizeof(TaggedFaceRecord) == 92);
static_assert(sizeof(BspFaceRecord) == 64 && sizeof(BspNodeRecord) == 32);
