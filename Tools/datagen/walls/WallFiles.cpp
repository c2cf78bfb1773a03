// Every park's wall files. Both renderers get the same walls, so that a game doesn't depend on how it is drawn.
#include "base/ByteWriter.h"
#include "datagen/common/DataSet.h"
#include "datagen/common/ParkOutline.h"
#include "field/park/WallFile.h"

namespace {

// Turns each park's outline into a binary file: version, number of points, the points, and an end
// point.
constexpr std::uint32_t FILE_VERSION = 1;

Bytes EncodeOutline(const std::vector<OutlinePoint>& outline)
{
    ByteWriter out;
    out.U32(FILE_VERSION);
    out.U32(static_cast<std::uint32_t>(outline.size()));
    for (const auto& [vTop, iKind] : outline) {
        // Turns the axes by 45 degrees, so a point with x = 0 gets equal fX and fZ. Reading back,
        // z is WALL_FILE_TURN * (fX + fZ) and x is WALL_FILE_TURN * (fZ - fX).
        out.Write(WallFilePoint{.fX = (vTop.z - vTop.x) / (2.0f * WALL_FILE_TURN),
                                .fHeight = vTop.y,
                                .fZ = (vTop.z + vTop.x) / (2.0f * WALL_FILE_TURN),
                                .fFlag = iKind == WALL_FOUL_POLE ? WALL_FILE_STEP_FLAG : 0.0f});
    }
    // The end point isn't included in the number written above.
    out.Write(WallFilePoint{0.0f, WALL_FILE_END_HEIGHT, 0.0f, 0.0f});
    return out.bytes;
}

void WriteWallFiles()
{
    for (int iStadium = 0; iStadium < STADIUM_COUNT; ++iStadium) {
        const Bytes file = EncodeOutline(Park_BuildOutline(STADIUM_TABLE[iStadium]));
        for (const bool bHardware : {true, false})
            Data_Write(Stadium_GetWallFilePath(iStadium, bHardware), file);
    }
}

const DataSet walls("walls", WriteWallFiles);

} // namespace
