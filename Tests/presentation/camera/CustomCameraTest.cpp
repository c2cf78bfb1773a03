/*
 * Checks how the file of custom camera views is loaded into the global camera, with a file that is
 * empty, one byte short, or whole but holding bad views. Each test writes the file, loads it and
 * compares the slots with either the stored view or the default one. The fixture blanks the slots
 * before and after, so no view passes from test to test.
 */
#include "base/ByteWriter.h"
#include "base/File.h"
#include "presentation/camera/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

constexpr const char* CUSTOM_FILE = "\\CustCamera.bin";
constexpr CameraView STORED = {{30, 12, -4}, 100, 200, 35, 1};

// Turns a view into a tuple, which compares field by field. The enabled flag is included, so a
// default that came back enabled would fail.
auto Fields(const CameraView& view)
{
    return std::tuple(view.vPosition.x, view.vPosition.y, view.vPosition.z, view.fPitch, view.fHeading, view.fFov,
                      view.bEnabled);
}

const auto DEFAULT = Fields({{-10.25f, 3.0f, -10.25f}, 88, 45, 40, 0});

void WriteSlots(const CameraView (&aSlots)[CUSTOM_CAMERA_COUNT])
{
    ByteWriter writer;
    writer.Write(aSlots);
    ASSERT_TRUE(FILE_WriteAll(CUSTOM_FILE, writer.bytes));
}

/// Each test starts from the views of a program that has loaded none, and leaves them so.
class CustomCameras : public testing::Test {
protected:
    void SetUp() override { ForgetViews(); }
    void TearDown() override { ForgetViews(); }

    static void ForgetViews() { std::ranges::fill(g_camera.aCustom, CameraView{}); }
};

TEST_F(CustomCameras, AMissingOrShortFileIsRewrittenWithFiveDisabledDefaults)
{
    const CameraView aSlots[CUSTOM_CAMERA_COUNT] = {STORED, STORED, STORED, STORED, STORED};
    WriteSlots(aSlots);
    Bytes shortFile = *FILE_ReadAll(CUSTOM_FILE, SIZE_MAX);
    // One byte less than five whole views: the four that are still complete are not kept either.
    shortFile.pop_back();
    for (const Bytes& file : {Bytes{}, shortFile}) {
        ASSERT_TRUE(FILE_WriteAll(CUSTOM_FILE, file));
        Camera_LoadCustomFile();
        for (const CameraView& view : g_camera.aCustom)
            EXPECT_EQ(Fields(view), DEFAULT);
        // Loading also writes the file, which has its full size again.
        EXPECT_EQ(FILE_ReadAll(CUSTOM_FILE, SIZE_MAX)->size(), sizeof(g_camera.aCustom));
    }
}

TEST_F(CustomCameras, OnlyASlotThatCannotBeShownFallsBack)
{
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    CameraView aSlots[CUSTOM_CAMERA_COUNT] = {STORED, STORED, STORED, STORED, STORED};
    // One fault for each slot after the first: a pitch that is no number, a zero field of view, a
    // position far away, and a flag that is neither 0 nor 1. Slot 0 stays good to show that a bad
    // neighbour does not cost it its view.
    aSlots[1].fPitch = NaN;
    aSlots[2].fFov = 0;
    aSlots[3].vPosition.z = 1e9f;
    aSlots[4].bEnabled = 7;
    WriteSlots(aSlots);
    Camera_LoadCustomFile();
    EXPECT_EQ(Fields(g_camera.aCustom[0]), Fields(STORED));
    for (int iSlot = 1; iSlot < CUSTOM_CAMERA_COUNT; ++iSlot)
        EXPECT_EQ(Fields(g_camera.aCustom[iSlot]), DEFAULT) << iSlot;
}

} // namespace
