/*
 * Splits a model file into chunks, checks the faces and strips read from them, and manages their
 * device buffers. Model_ReadChunks confines the caller's reader to one chunk at a time and stops
 * at the first failure. StripGeometry hands out its ranges unchecked, so Model_IsSound has to pass
 * before a strip's faces are used. The device calls answer 0 for success, which is why they are
 * chained with ||: the first failure ends the chain and gives 1.
 */
#include "engine/models/ModelFile.h"

#include "engine/Log.h"
#include "engine/devices/HardwareDevice.h"
#include "engine/models/Texture.h"

#include <algorithm>

namespace {

constexpr std::size_t TAG_SIZE = 4;

bool IsWithin(std::int32_t iFirst, std::int32_t nItems, std::size_t size)
{
    // Widened before adding, so that two large values cannot overflow an int. An empty run right
    // at the end passes.
    return iFirst >= 0 && nItems >= 0 && static_cast<std::size_t>(iFirst) + nItems <= size;
}

} // namespace

bool Model_ReadChunks(ByteSpan file, const ChunkReader& readChunk)
{
    ByteReader header(file);
    header.Skip(TAG_SIZE);
    const std::uint32_t uLength = header.U32();
    // The length counts from the start of the file, so it can't be less than the 8 bytes read so
    // far. Bytes beyond it are ignored.
    if (!header.Require(uLength >= header.Position() && uLength <= file.size()))
        return false;

    ByteReader in(file.first(uLength));
    in.Seek(header.Position());
    while (in.Ok() && !in.AtEnd()) {
        const std::string_view tag = Bytes_AsText(in.Take(TAG_SIZE));
        const std::uint32_t uSize = in.U32();
        const std::uint32_t nRecords = in.U32();
        // The size includes the chunk's own header: 112 leaves 100 bytes of records. Below 12 the
        // subtraction would wrap, but the reader has failed by then and the loop ends before the
        // records are used.
        in.Require(uSize >= MODEL_CHUNK_HEADER_SIZE);
        const ByteSpan records = in.Take(uSize - MODEL_CHUNK_HEADER_SIZE);
        if (!in.Ok())
            break;

        // Since `in` is already past the chunk, whatever its reader leaves unread does not disturb
        // the next one.
        ByteReader chunk(records);
        if (tag == "TSET")
            chunk.Require(Model_LoadTextureSet(nRecords, records) == 0);
        else
            readChunk(tag, nRecords, chunk);
        in.Require(chunk.Ok());
    }
    return in.Ok();
}

bool Model_IsSound(const StripGeometry& geometry, std::size_t nVertices, std::size_t nMaterials)
{
    const auto isSoundFace = [&](const ModelFace& face) { return std::ranges::max(face) < nVertices; };
    // Negative materials pass, as NO_MATERIAL has to. Without the cast to int, -1 would be
    // compared as a huge unsigned number and fail.
    const auto isSoundStrip = [&](const ModelStrip& strip) {
        return IsWithin(strip.iFirstFace, strip.nFaces, geometry.faces.size()) &&
               IsWithin(strip.iFirstVertex, strip.nVertices, nVertices) &&
               strip.iMaterial < static_cast<int>(nMaterials);
    };
    return std::ranges::all_of(geometry.faces, isSoundFace) && std::ranges::all_of(geometry.strips, isSoundStrip);
}

int Model_CreateBuffers(StripGeometry& geometry, std::size_t nVertices)
{
    std::vector<std::uint16_t> indices;
    for (const ModelFace& face : geometry.faces)
        indices.insert(indices.end(), face.begin(), face.end());
    return KelmoDevD3D_CreateVertexBuffer(static_cast<int>(nVertices), geometry.iVertexBuffer) ||
           KelmoDevD3D_CreateIndexBuffer(static_cast<int>(indices.size()), geometry.iIndexBuffer) ||
           KelmoDevD3D_FillIndexBuffer(geometry.iIndexBuffer, indices);
}

int Model_BindBuffers(const StripGeometry& geometry)
{
    return KelmoDevD3D_SetVertexBuffer(geometry.iVertexBuffer) || KelmoDevD3D_SetIndexBuffer(geometry.iIndexBuffer);
}

void Model_DestroyBuffers(StripGeometry& geometry)
{
    KelmoDevD3D_DestroyIndexBuffer(geometry.iIndexBuffer);
    KelmoDevD3D_DestroyVertexBuffer(geometry.iVertexBuffer);
    // Clearing the slots keeps the geometry from naming buffers that are gone.
    geometry.iIndexBuffer = geometry.iVertexBuffer = NO_DEVICE_SLOT;
}

void Model_LogMemory(const char* pszEvent, const void* pAddress)
{
    if (pAddress)
        Log_Write("%s @ %s\n", pszEvent, Log_Address(pAddress).c_str());
}
