// The figures' meshes: stacks of elliptical rings around the skeleton at rest.
#pragma once

#include "datagen/formats/ModelWriter.h"

enum BodyFamily { BODY_BATTER, BODY_CATCHER, BODY_COMMON };

/// Detail runs from 0, for the far outfield, to 4, for close-ups.
constexpr int BODY_DETAIL_COUNT = 5;

/// The heights in feet that the top and bottom rows of a part's texture cover. Columns run around the part, with the
/// front in the middle and the outer side of a limb three quarters across.
struct TextureSpan {
    float fTop, fBottom;
};

constexpr TextureSpan SHOE_SPAN = {0.42f, 0.0f};
constexpr TextureSpan PANTS_SPAN = {3.62f, 0.3f};
constexpr TextureSpan SLEEVE_SPAN = {5.0f, 4.05f};
constexpr TextureSpan ARM_SPAN = {4.3f, 2.85f};
constexpr TextureSpan HAND_SPAN = {3.0f, 2.45f};
constexpr TextureSpan MITT_SPAN = {3.0f, 1.95f};
constexpr TextureSpan HEAD_SPAN = {6.05f, 4.95f};
constexpr TextureSpan HAT_SPAN = {6.12f, 5.4f};
constexpr TextureSpan MASK_SPAN = {5.95f, 5.1f};

/// The jersey is laid flat instead, back and front side by side, where the game expects to letter them.
constexpr int JERSEY_WIDTH = 256, JERSEY_HEIGHT = 128;
constexpr int JERSEY_BACK_X = 68, JERSEY_FRONT_X = 187;
constexpr float JERSEY_PIXELS_PER_FOOT = 80.0f;
constexpr float JERSEY_TOP_FT = 5.1f;

/// Until the game dresses a figure it wears these, which its file carries.
constexpr const char* PLAIN_TEXTURE = "undressed";
constexpr const char* MASK_TEXTURE = "facemask";

/// Radians from the nose at column `u` (0 to 1) of a head's texture; the face gets more than its share.
float Body_HeadAngle(float u);

std::vector<ModelPart> Body_Build(BodyFamily family, int iDetail);
