// The people whom the low cameras pass close by: the players in the dugouts and the fans in the first tier.
#pragma once

#include "datagen/parks/Paint.h"

/// The pictures repeat sideways, this often.
constexpr float ONLOOKERS_WIDTH_FT = 15;
constexpr float DUGOUT_ROOF_FT = 7.5f;
constexpr int FAN_ROWS = 4;
constexpr float FAN_ROW_FT = ONLOOKERS_WIDTH_FT / FAN_ROWS;

struct OnlookerColors {
    Rgb wall, flannel, cap, trim;
};

/// The back wall with its bench. Each seed gives other people.
Image Onlookers_PaintDugout(const OnlookerColors& colors, int iSeed);

/// Stacked rows of fans in their seats, cut out.
Image Onlookers_PaintFans(Rgb seats, Rgb primary, Rgb accent);
