// What the readers of figures and rigid models share: the chunk scheme, the faces and their device buffers.
#pragma once

#include "base/ByteReader.h"
#include "engine/devices/DeviceTypes.h"
#include "engine/models/ModelLayout.h"

#include <functional>

/// Reads `nRecords` from a chunk's contents, and fails the reader when they are bad.
using ChunkReader = std::function<void(std::string_view tag, std::uint32_t nRecords, ByteReader& in)>;

/// Loads the embedded textures itself and hands every other chunk on. False for a damaged file.
bool Model_ReadChunks(ByteSpan file, const ChunkReader& readChunk);

struct StripGeometry {
    std::vector<ModelFace> faces;
    std::vector<ModelStrip> strips;
    int iVertexBuffer = NO_DEVICE_SLOT;
    int iIndexBuffer = NO_DEVICE_SLOT;

    std::span<const ModelFace> FacesOf(const ModelStrip& strip) const
    {
        return std::span(faces).subspan(strip.iFirstFace, strip.nFaces);
    }
};

/// Whether every face and strip stays within the arrays it names.
bool Model_IsSound(const StripGeometry& geometry, std::size_t nVertices, std::size_t nMaterials);

/// Fills the index buffer; the vertex buffer is left to the caller.
int Model_CreateBuffers(StripGeometry& geometry, std::size_t nVertices);
int Model_BindBuffers(const StripGeometry& geometry);
void Model_DestroyBuffers(StripGeometry& geometry);

/// Logs "<event> @ address", unless the address is null.
void Model_LogMemory(const char* pszEvent, const void* pAddress);
