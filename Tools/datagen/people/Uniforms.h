// The clubs' and the umpires' clothes, and the sheets of letters that the game stamps on jerseys. Main thread only.
#pragma once

#include "datagen/formats/ImageWriter.h"

/// Each is named by the base of its texture, such as "jers20". A team beyond the clubs' table is the umpires.
std::vector<NamedTexture> Uniform_Paint(int iTeam, bool bRoad);

Image Uniform_PaintFont(int iTeam, bool bRoad);
