/*
 * Stores a graphics options file, spoils it in one place or as a whole, loads it and checks what
 * reaches the options and the engine. The tests share the global options and one file on disk, so
 * each writes its own file before it loads.
 */
#include "presentation/GfxOptions.h"

#include "base/File.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace {

int EngineOption(GraphicsOption iOption)
{
    // Stays -1 if the engine does not answer, which a check for 0 would not mistake for an option
    // switched off.
    int iValue = -1;
    KR_GetGraphicsOption(iOption, iValue);
    return iValue;
}

Bytes DefaultFile()
{
    GfxOptions_SetDefaults();
    EXPECT_TRUE(GfxOptions_Save());
    return FILE_ReadAll("gfxOpts.bin", SIZE_MAX).value();
}

TEST(GfxOptions, StoredFieldsReachTheirEngineOptions)
{
    const struct {
        int iOffset;
        GraphicsOption iOption;
    } cases[] = {{32, GRAPHICS_FILTERING}, {40, GRAPHICS_PLAYER_SHADOWS}, {60, GRAPHICS_STADIUM_SKY},
                 {64, GRAPHICS_BLURS},     {68, GRAPHICS_FLARES},         {72, GRAPHICS_WEATHER},
                 {88, GRAPHICS_MARKERS},   {92, GRAPHICS_BODY_SHAPE}};
    for (const auto& [iOffset, iOption] : cases) {
        Bytes file = DefaultFile();
        file[iOffset] = 0;
        ASSERT_TRUE(FILE_WriteAll(GFX_OPTIONS_FILE, file));
        GfxOptions_Load();
        // Exactly one option may be zero, so the defaults of all the others must not be.
        for (const auto& other : cases)
            EXPECT_EQ(EngineOption(other.iOption) == 0, other.iOption == iOption) << "offset " << iOffset;
    }
}

TEST(GfxOptions, AForeignFileIsReplacedByTheDefaults)
{
    const Bytes defaults = DefaultFile();
    Bytes wrongTag = defaults, tooLong = defaults;
    wrongTag[0] ^= 1;
    tooLong.push_back(0);
    for (const Bytes& file : {wrongTag, tooLong, Bytes{}}) {
        // Differs from the default of 1, so the check below shows that the defaults were really
        // loaded.
        g_gfxOptions.bSky = 0;
        ASSERT_TRUE(FILE_WriteAll(GFX_OPTIONS_FILE, file));
        GfxOptions_Load();
        EXPECT_EQ(g_gfxOptions.bSky, 1);
        EXPECT_EQ(FILE_ReadAll(GFX_OPTIONS_FILE, SIZE_MAX), defaults);
    }
}

TEST(GfxOptions, OnlyFieldsOutOfRangeFallBack)
{
    g_gfxOptions = {.iWidth = -5, .iHeight = 100000, .iPlayerShadows = 9, .bUmpires = 0, .iAttractDelay = 45};
    ASSERT_TRUE(GfxOptions_Save());
    GfxOptions_Load();
    EXPECT_EQ(g_gfxOptions.iWidth, 800);
    EXPECT_EQ(g_gfxOptions.iHeight, 600);
    EXPECT_EQ(g_gfxOptions.iPlayerShadows, 2);
    // Zero and 45 are in range and survive beside the three replaced fields.
    EXPECT_EQ(g_gfxOptions.bUmpires, 0);
    EXPECT_EQ(g_gfxOptions.iAttractDelay, 45);
}

} // namespace
