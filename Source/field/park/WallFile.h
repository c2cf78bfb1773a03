// The layout of a wall file, shared by its reader and the data generator: a header, then points up to an end mark.
#pragma once

#include "base/Text.h"
#include "field/park/StadiumTable.h"

constexpr std::size_t WALL_FILE_HEADER_SIZE = 8;
constexpr float WALL_FILE_END_HEIGHT = -9999.0f;

/// The wall from a point with this flag to the next counts, for home runs, as high as the point before.
constexpr float WALL_FILE_STEP_FLAG = -1.0f;

/// The file's frame is turned by 45 degrees against the world, so that its z points to center field.
constexpr float WALL_FILE_TURN = 0.7071f;

struct WallFilePoint {
    float fX, fHeight, fZ, fFlag;
};

/// Each of the two renderers has its own.
inline std::string Stadium_GetWallFilePath(int iStadium, bool bHardware)
{
    const char* pszFolder = Stadium_GetFolderName(iStadium);
    return Text_Format(bHardware ? "zov2u2\\stadium\\%s\\HW%s.wal" : "zov2u2\\stadium\\%s\\SW%s.wal", pszFolder,
                       pszFolder);
}
