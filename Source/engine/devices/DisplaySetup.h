// Opens and closes the two displays, lists the drivers for the options screen and shows finished frames. A display
// mode is the size of the rendered picture, which is scaled into the window; the desktop's mode never changes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The bits of a 3D display's mode word.
enum DXModeFlag { DX_MODE_DIRECT3D = 1, DX_MODE_32BIT = 2, DX_MODE_FULL_SCREEN = 4, DX_MODE_HARDWARE_TL = 8 };

enum DXFormat {
    DX_FORMAT_UNKNOWN = 0,
    DX_FORMAT_R8G8B8 = 20,
    DX_FORMAT_A8R8G8B8 = 21,
    DX_FORMAT_X8R8G8B8 = 22,
    DX_FORMAT_R5G6B5 = 23,
    DX_FORMAT_X1R5G5B5 = 24,
    DX_FORMAT_A1R5G5B5 = 25,
    DX_FORMAT_A4R4G4B4 = 26
};

enum DXError : std::uint32_t {
    DX_ERROR_GENERIC = 0x80004005,
    DX_ERROR_OUT_OF_MEMORY = 0x8007000e,
    DX_ERROR_NO_DIRECT3D = 0x82000001,
    DX_ERROR_NO_COMPATIBLE_DEVICES = 0x82000003,
    DX_ERROR_NO_WINDOWABLE_DEVICES = 0x82000004,
    DX_ERROR_NO_HARDWARE_DEVICE = 0x82000005,
    DX_ERROR_NONZERO_REFERENCES = 0x82000006,
    DX_ERROR_MEDIA_NOT_FOUND = 0x82000007,
    DX_ERROR_RESIZE_FAILED = 0x82000008
};

enum DXErrorKind { DX_ERROR_NOTICE = 0, DX_ERROR_FATAL = 1 };

struct DisplayModeInfo {
    int iWidth, iHeight;
    bool bCanDo16, bCanDo32, bCanDoWindowed;
};

struct DriverInfo {
    std::string description;
    int iAdapter;
    bool bHardwareDraw;
    bool bCanDoHardwareTL;
    bool bCanDoWindowed;
    bool bCanEdgeAntialias;
    bool bCanFullScreenAntialias;
    std::vector<DisplayModeInfo> modes; ///< smallest first
    int iDefaultMode;                   ///< 800 x 600
};

/// Lists the hardware driver, where there is one, and then the software driver. Fails while the 3D display is open.
bool DX_BuildDriverList();

/// Empty until the list is built.
std::span<const DriverInfo> DX_GetDrivers();

/// Whether the hardware device can start: the window system is running and offers OpenGL 3.3.
bool DX_HasHardware();

/// The size must be a listed one. The software device needs no window system.
bool DX_Init3D(int iMode, int iWidth, int iHeight);
bool DX_Exit3D();

/// Hands the window back to the front end; fails while the 3D display is open.
bool DX_Init2D(int iWidth, int iHeight);
bool DX_Exit2D();

/// Whether the 3D display is open on the hardware device, or on the software device.
bool DX_IsHardwareOpen();
bool DX_IsSoftwareOpen();

/// The size of the 3D picture in pixels.
int DX_GetWidth();
int DX_GetHeight();

/// Makes a new drawing context after the old one was lost; its textures and buffers are gone.
bool DX_ResetDevice();

/// Hands the software device its picture, cleared to black; the pitch is in bytes.
bool DX_LockBackBuffer(std::uint16_t*& pPixels, int& iPitch);
bool DX_UnlockBackBuffer();

/// Shows the finished picture of either device in the window, if there is one.
bool DX_Present();

/// A copy of a presented picture, for tests and screenshots.
struct FramePicture {
    int iWidth = 0, iHeight = 0;
    std::vector<std::uint32_t> pixels; ///< 0xRRGGBB, top row first

    std::uint32_t At(int x, int y) const
    {
        return pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(iWidth) + static_cast<std::size_t>(x));
    }
};

/// Call between frames; empty while the 3D display is closed.
FramePicture DX_GetLastFrame();

/// Writes the last frame as a PNG file to a real path.
bool DX_SaveLastFrame(const std::string& path);

/// Packs 0xAARRGGBB into the texture format.
std::uint16_t DX_PackColor16(std::uint32_t color);

/// Eight characters for the log.
const char* DX_FormatName(int iFormat);
int DX_FormatBits(int iFormat);

/// Tells the user, where there is a window, and the log.
void DX_ShowError(std::uint32_t code, DXErrorKind kind);
