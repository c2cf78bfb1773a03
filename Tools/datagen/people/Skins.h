// Faces, bare arms and hands, and the gear that is the same for every club.
#pragma once

#include "datagen/formats/ImageWriter.h"

constexpr int SKIN_COUNT = 3;

/// Heads count from 1 and go through the skins in turn: 1 to 3 are clean-shaven and 4 to 6 bearded.
Image Skin_PaintHead(int iHead);

/// Skins count from 1, light to dark.
Image Skin_PaintArm(int iSkin);
Image Skin_PaintHand(int iSkin);

Image Gear_PaintGlove();
Image Gear_PaintMask();
