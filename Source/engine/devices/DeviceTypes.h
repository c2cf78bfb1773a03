// What the hardware and the software device have in common.
#pragma once

#include <array>
#include <cstdint>

struct KelmoCamera;
struct KelmoMaterial;
struct KelmoViewport;
struct TextureImage;

/// A texture or buffer that the device doesn't hold.
constexpr int NO_DEVICE_SLOT = -1;
constexpr int TRAM_SLOT_COUNT = 1024;

/// How a material is drawn. Other numbers draw as SHADE_FLAT.
enum ShadeMode {
    SHADE_WIREFRAME = 0,
    SHADE_FLAT = 1,
    SHADE_GOURAUD = 2,
    SHADE_TEXTURED = 3,
    SHADE_TEXTURED_GOURAUD = 4
};

/// Bits 0 and 1 of an object's render word.
enum DepthMode { DEPTH_MODE_OFF = 0, DEPTH_MODE_TEST = 1, DEPTH_MODE_WRITE = 2, DEPTH_MODE_TEST_AND_WRITE = 3 };
constexpr std::uint32_t DEPTH_MODE_MASK = 0x003;
constexpr std::uint32_t DEPTH_WORD_FILTER_BIT = 0x100;
/// Of an object without depth drawn right after a park: the software device fills only what the park left open.
/// The hardware device draws it, with its own depth mode, only where no piece of the park has drawn.
constexpr std::uint32_t DEPTH_WORD_BACKDROP_BIT = 0x200;
/// Of a piece of the park for the hardware device: it marks what it covers for the backdrop, and its translucent
/// parts wait until the backdrop has been drawn behind them.
constexpr std::uint32_t DEPTH_WORD_PARK_BIT = 0x400;

/// The colours of an 8-bit image as the devices take them, 0xAARRGGBB.
using UploadPalette = std::array<std::uint32_t, 256>;
