// The textures of a park. Their names are the same in every park, so one script animates all the light boards.
#pragma once

#include "datagen/parks/ParkPlan.h"

constexpr const char *TEX_GRASS = "pk_grass", *TEX_DIRT = "pk_dirt", *TEX_TRACK = "pk_track", *TEX_CHALK = "pk_chalk",
                     *TEX_LAND = "pk_land", *TEX_WATER = "pk_water", *TEX_EMBLEM = "pk_emblem", *TEX_WALL = "pk_wall",
                     *TEX_LOW_WALL = "pk_lowwall", *TEX_YELLOW = "pk_yellow", *TEX_DISTANCES = "pk_distances",
                     *TEX_SIGNS = "pk_signs", *TEX_DUGOUT = "pk_dugout", *TEX_NET = "pk_net", *TEX_CROWD = "pk_crowd",
                     *TEX_UPPER_CROWD = "pk_crowd2", *TEX_STEPS = "pk_steps", *TEX_CONCRETE = "pk_concrete",
                     *TEX_SUITES = "pk_suites", *TEX_FASCIA = "pk_fascia", *TEX_FACADE = "pk_facade",
                     *TEX_STEEL = "pk_steel", *TEX_ROOF = "pk_roof", *TEX_LAMPS = "pk_lamps", *TEX_HEDGE = "pk_hedge",
                     *TEX_SCOREBOARD = "pk_score", *TEX_LIGHT_BOARD = "pk_lboard", *TEX_FLAG = "pk_flag",
                     *TEX_FOUNTAIN = "pk_fountain", *TEX_TREES = "pk_trees", *TEX_HILLS = "pk_hills",
                     *TEX_OFFICES = "pk_offices", *TEX_GLASS = "pk_glass", *TEX_HOUSES = "pk_houses",
                     *TEX_DOME_WALL = "pk_domewall", *TEX_ROAD_DUGOUT = "pk_dugout2", *TEX_FANS = "pk_fans";

/// The signs and the distances are stacked in rows, the distances from the left-field pole to the right.
constexpr int SIGN_ROWS = 8, DISTANCE_ROWS = 8;

/// A row of a stacked texture, kept clear of its neighbours.
constexpr Window Texture_Row(int iRow, int iRows)
{
    return {0.004f, (iRow % iRows + 0.03f) / iRows, 0.996f, (iRow % iRows + 0.97f) / iRows};
}

struct ParkTexture {
    const char* pszName;
    Image image;
    float fNightLevel;  ///< How bright it is after dark.
    Image nightImage{}; ///< For what lights up by itself.
};

std::vector<ParkTexture> Park_PaintTextures(const ParkPlan& plan);

/// A message in lamps, on rays that turn with the frame.
Image Park_PaintLightBoard(std::string_view top, std::string_view bottom, Rgb ink, Rgb ground, int iFrame);

/// Frame 0 of each is the texture that the park is built with.
Image Park_PaintFlag(const ParkPlan& plan, int iFrame);
Image Park_PaintFountain(float fHeight, int iFrame);
constexpr int FLAG_FRAMES = 4;
constexpr float FOUNTAIN_AT_REST = 0.35f;
