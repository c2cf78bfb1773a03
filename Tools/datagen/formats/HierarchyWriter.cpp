/*
 * Writes a header and one record for each skeleton node in the order given, with both header
 * offsets pointing just behind the header.
 */
#include "datagen/formats/HierarchyWriter.h"

#include "base/ByteWriter.h"

Bytes Hierarchy_Write(std::span<const HierNode, ANIM_NODE_COUNT> nodes)
{
    ByteWriter file;
    file.Write(HierHeader{.spareOffset = sizeof(HierHeader), .nodeOffset = sizeof(HierHeader)});
    for (const HierNode& node : nodes) {
        file.Write(Hier_SwapAxes(node.vPointA));
        // Narrowed to a byte first, so a parent of -1 is stored as 255.
        file.U32(static_cast<std::uint8_t>(node.iParent));
        file.Write(Hier_SwapAxes(node.vPointB));
        file.Zeros(4);
    }
    return std::move(file.bytes);
}
