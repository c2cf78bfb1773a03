// The engine's drawing tests, on the software device, the hardware one, or each in turn. Without a display that does
// OpenGL 3.3 the hardware's runs are skipped.
#pragma once

#include "engine/Engine.h"
#include "engine/devices/DisplaySetup.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

#include <string>

/// A suite opens what it draws with in `Open` and takes down in `Close` what the engine keeps of it.
class DeviceFixture : public testing::Test {
protected:
    static bool HasHardware() { return Ui_Start() && DX_HasHardware(); }

    /// Skips the test when it wants the hardware and there is none.
    void OpenDevice(bool bHardware)
    {
        if (bHardware && !HasHardware())
            GTEST_SKIP() << "needs a display with OpenGL 3.3";
        Open(bHardware);
    }

    /// A 640 x 480 game world in its 3D mode, as the game opens it.
    static void OpenGameWorld(bool bHardware)
    {
        ASSERT_EQ(KR_InitApp() || KR_ConfigurePC(bHardware ? DX_MODE_DIRECT3D : 0, 640, 480, 640, 480) ||
                      KR_InitGameWorld() || KR_SetDisplayMode(DISPLAY_3D),
                  0);
    }

    virtual void Open(bool bHardware) = 0;
    virtual void Close() { KR_ExitApp(); }

    // The window system goes too: left running, it would give the tests after this one a graphics card.
    void TearDown() override
    {
        Close();
        Ui_Stop();
    }
};

/// Its tests run on each device; the parameter is true on the hardware.
template <class Suite>
class RunsOnBoth : public Suite, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { this->OpenDevice(GetParam()); }
};

template <class Suite>
class RunsOnHardware : public Suite {
protected:
    void SetUp() override { this->OpenDevice(true); }
};

template <class Suite>
class RunsOnSoftware : public Suite {
protected:
    void SetUp() override { this->OpenDevice(false); }
};

/// Names the runs of a RunsOnBoth suite after their device.
inline std::string DeviceName(const testing::TestParamInfo<bool>& info)
{
    return info.param ? "Hardware" : "Software";
}
