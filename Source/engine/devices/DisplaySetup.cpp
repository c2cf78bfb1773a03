/*
 * Keeps the one display state that the DX_ functions share, and moves it between closed, 2D and
 * 3D. Opening the 3D display first closes whatever was open, then sets up either a 16-bit picture
 * in memory for the software rasterizer or a drawing context for the hardware device. A software
 * frame runs from DX_LockBackBuffer through drawing and DX_UnlockBackBuffer to DX_Present; a
 * hardware frame is read back from the context by DX_Present. The last frame stays in its picture
 * buffer, from which copies and PNG files are made.
 */
#include "engine/devices/DisplaySetup.h"

#include "engine/Log.h"
#include "engine/devices/Rasterizer.h"
#include "platform/gfx/Gfx.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <utility>

namespace {

enum DXState { DX_CLOSED = 0, DX_OPEN_2D = 2, DX_OPEN_3D = 3 };

constexpr std::string_view PROGRAM_TITLE = "Vantor Baseball 2002";
constexpr char SOFTWARE_ADAPTER_NAME[] = "Processor";

// The position in this table is the mode number: the driver list is filled in this order,
// DX_ChooseMode returns it, and DEFAULT_MODE points into it, so 1 means 800 x 600. A new size put
// before that entry would shift the default.
constexpr CSize MODE_SIZES[] = {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 1024}, {1600, 1200}};
constexpr int DEFAULT_MODE = 1;

constexpr struct {
    DXFormat format;
    const char* pszName;
    int iBits;
} FORMATS[] = {{DX_FORMAT_UNKNOWN, "Unknown ", 0},   {DX_FORMAT_R8G8B8, "R8G8B8  ", 32},
               {DX_FORMAT_A8R8G8B8, "A8R8G8B8", 32}, {DX_FORMAT_X8R8G8B8, "X8R8G8B8", 32},
               {DX_FORMAT_R5G6B5, "R5G6B5  ", 16},   {DX_FORMAT_X1R5G5B5, "X1R5G5B5", 15},
               {DX_FORMAT_A1R5G5B5, "A1R5G5B5", 15}, {DX_FORMAT_A4R4G4B4, "A4R4G4B4", 0}};

// A code without an entry here, such as DX_ERROR_GENERIC, gets GENERIC_ERROR_MESSAGE.
constexpr struct {
    DXError code;
    const char* pszMessage;
} ERROR_MESSAGES[] = {
    {DX_ERROR_OUT_OF_MEMORY, "Not enough memory!"},
    {DX_ERROR_NO_DIRECT3D, "Could not initialize Direct3D. You may\nwant to check that the lastest version of\n"
                           "DirectX is correctly installed on your\nsystem"},
    {DX_ERROR_NO_COMPATIBLE_DEVICES, "Could not find any compatible Direct3D\ndevices."},
    {DX_ERROR_NO_WINDOWABLE_DEVICES, "This program can not run in a desktop\nwindow with the current display settings."
                                     "\nPlease change your desktop settings to a\n16- or 32-bit display mode and "
                                     "re-run this\nprogram."},
    {DX_ERROR_NO_HARDWARE_DEVICE, "No hardware-accelerated Direct3D devices\nwere found that can render into a desktop"
                                  "\nwindow at the current display settings.\nPress F2 while the app is running to "
                                  "see a\nlist of available devices and modes."},
    {DX_ERROR_NONZERO_REFERENCES, "A D3D object has a non-zero reference\ncount (meaning things were not properly\n"
                                  "cleaned up)."},
    {DX_ERROR_MEDIA_NOT_FOUND, "Could not load required media."},
    {DX_ERROR_RESIZE_FAILED, "Could not resize the Direct3D device."}};
constexpr char GENERIC_ERROR_MESSAGE[] = "Generic application error. Enable\ndebug output for detailed information.";
constexpr char DEVICE_FAILED_MESSAGE[] = "DirectX 8 Failed to initialize!\nTry restarting your machine and reloading\n"
                                         "or try getting new DirectX 8 video drivers";

// At most one of the two pictures holds pixels, because ClosePicture empties both before either
// device opens. The sizes and the texture format keep their last values after a close.
struct DisplayState {
    DXState state = DX_CLOSED;
    bool bHardware = false;
    int iWidth = 640, iHeight = 480;
    DXFormat textureFormat = DX_FORMAT_A1R5G5B5;
    std::string_view captionSuffix;
    bool bLocked = false;
    std::vector<std::uint16_t> softwarePicture;
    std::vector<std::uint32_t> hardwarePicture; ///< as last read back
    std::optional<std::string> adapterName;     ///< once OpenGL is known to start
    std::vector<DriverInfo> drivers;
} display;

void ShowBox(const std::string& text, std::string_view caption)
{
    Log_Write("%s\n", text.c_str());
    // Without a frame window the log is the only place the text goes.
    if (Ui_GetFrame())
        Ui_MessageBox(text, MB_OK, caption);
}

// For the hardware driver DX_HasHardware must have returned true before, since the adapter name is
// dereferenced without a test.
void DX_AddDriver(bool bHardware)
{
    const std::string name = bHardware ? *display.adapterName : SOFTWARE_ADAPTER_NAME;
    Log_Write("Adapter %d '%s'\n", 0, name.c_str());
    DriverInfo driver = {.description = (bHardware ? "Direct3D renderer: " : "Software renderer: ") + name,
                         .bHardwareDraw = bHardware,
                         .bCanDoHardwareTL = bHardware,
                         .bCanDoWindowed = true,
                         .iDefaultMode = DEFAULT_MODE};
    // Each size is offered in 16 bits and in a window by both drivers, but in 32 bits only by the
    // hardware one.
    for (const auto& [iWidth, iHeight] : MODE_SIZES)
        driver.modes.push_back({iWidth, iHeight, true, bHardware, true});
    display.drivers.push_back(std::move(driver));
}

void LogDriver(int iDriver, const DriverInfo& driver)
{
    Log_Write("Driver %d, '%s'\n", iDriver, driver.description.c_str());
    Log_Write("\tIsHWDraw\t%d\n", driver.bHardwareDraw);
    Log_Write("\tCanDoHWTL\t%d\n", driver.bCanDoHardwareTL);
    Log_Write("\tCanDoWindowed\t%d\n", driver.bCanDoWindowed);
    Log_Write("\tCanEdgeAntialias\t%d\n", driver.bCanEdgeAntialias);
    Log_Write("\tCanFSAntialias\t%d\n", driver.bCanFullScreenAntialias);
    Log_Write("\tDefaultMode\t%d\n", driver.iDefaultMode);
    for (int iMode = 0; const DisplayModeInfo& mode : driver.modes) {
        Log_Write("\tMode %d\n", iMode++);
        Log_Write("\t\tSize (%d,%d)\n", mode.iWidth, mode.iHeight);
        Log_Write("\t\tCanDo16\t%d\n", mode.bCanDo16);
        Log_Write("\t\tCanDo32\t%d\n", mode.bCanDo32);
        Log_Write("\t\tCanDoWindowed\t%d\n", mode.bCanDoWindowed);
    }
}

/// The index of a listed size, or -1.
int DX_ChooseMode(int iWidth, int iHeight)
{
    // Both sides must match exactly; there is no nearest size. 800 x 600 gives 1, 800 x 601 gives
    // -1.
    for (int i = 0; i < std::ssize(MODE_SIZES); ++i) {
        if (MODE_SIZES[i].cx == iWidth && MODE_SIZES[i].cy == iHeight)
            return i;
    }
    return -1;
}

// Reads the size from the display state, so DX_Init3D must store it first. On failure the user has
// already been told when this returns false, and the state is still closed.
bool OpenHardware()
{
    if (!DX_HasHardware()) {
        DX_ShowError(DX_ERROR_NO_DIRECT3D, DX_ERROR_FATAL);
        return false;
    }
    if (!Gfx_Open(display.iWidth, display.iHeight)) {
        ShowBox(DEVICE_FAILED_MESSAGE, "DirectX8 Error");
        DX_ShowError(DX_ERROR_GENERIC, DX_ERROR_FATAL);
        return false;
    }
    display.textureFormat = DX_FORMAT_A1R5G5B5;
    // One 32-bit value per pixel, zeroed, so a copy taken before the first DX_Present is black.
    display.hardwarePicture.assign(static_cast<std::size_t>(display.iWidth) * display.iHeight, 0);
    return true;
}

void OpenSoftware()
{
    display.textureFormat = DX_FORMAT_R5G6B5;
    display.softwarePicture.assign(static_cast<std::size_t>(display.iWidth) * display.iHeight, 0);
    // The rasterizer's layout has to agree with the texture format set above, by which
    // DX_PackColor16 packs, and with Unpack565 and the format that DX_Present names.
    Raster_SetPixelLayout(PIXELS_565);
}

void ClosePicture()
{
    display.state = DX_CLOSED;
    display.bLocked = false;
    // Takes the picture away from the rasterizer before its memory is freed below, so that no
    // pointer to it is left there.
    Raster_BeginFrame(nullptr, 0);
    // Assigning a new vector gives the memory back, where clear() would keep the capacity.
    display.softwarePicture = std::vector<std::uint16_t>();
    display.hardwarePicture = std::vector<std::uint32_t>();
    Gfx_Close();
}

std::uint32_t Unpack565(std::uint16_t pixel)
{
    // The top bits of each channel are repeated in its low bits, so that full intensity becomes
    // 255 and not 248. For 0xfc00 red is 31, green 32 and blue 0, which gives 0xff8200.
    const std::uint32_t red = pixel >> 11, green = pixel >> 5 & 0x3f, blue = pixel & 0x1f;
    return (red << 3 | red >> 2) << 16 | (green << 2 | green >> 4) << 8 | blue << 3 | blue >> 2;
}

} // namespace

bool DX_BuildDriverList()
{
    Log_Write("DX_BuildDriverList\n");
    // A refusal leaves the earlier list as it was.
    if (display.state == DX_OPEN_3D)
        return false;
    Log_Write("_InitDXForEnum();\n");
    display.drivers.clear();
    // This call also fetches the adapter name that DX_AddDriver reads. The hardware driver, if
    // present, thus has index 0 and the software driver comes last.
    if (DX_HasHardware())
        DX_AddDriver(true);
    DX_AddDriver(false);
    for (int iDriver = 0; const DriverInfo& driver : display.drivers)
        LogDriver(iDriver++, driver);
    Log_Write("\n");
    Log_Write("_ExitDXForEnum();\n");
    return true;
}

std::span<const DriverInfo> DX_GetDrivers()
{
    // A view of the stored list, not a copy: the next DX_BuildDriverList clears the list and makes
    // it invalid.
    return display.drivers;
}

bool DX_HasHardware()
{
    if (!Ui_IsStarted())
        return false;
    // A name once found is kept, so the probe isn't repeated. While there is none, each call
    // probes again.
    if (!display.adapterName)
        display.adapterName = Gfx_ProbeAdapter();
    return display.adapterName.has_value();
}

namespace {

/// The display never changes mode: full screen is the frame window without borders, over the whole screen.
void ShowFullScreen(bool bFullScreen)
{
    if (CFrameWnd* pFrame = Ui_GetFrame())
        pFrame->SetFullScreen(bFullScreen);
}

} // namespace

bool DX_Init3D(int iMode, int iWidth, int iHeight)
{
    const bool bHardware = iMode & DX_MODE_DIRECT3D;
    Log_Write("DX_Init3D\n");
    Log_Write("DX_Init3D: mode %d w %d h %d\n", iMode, iWidth, iHeight);
    Log_Write("DX_Init3D: d3d %d hwtl %d 32bpp %d\n", bHardware, (iMode & DX_MODE_HARDWARE_TL) != 0,
              (iMode & DX_MODE_32BIT) != 0);
    // Closing comes before the size is checked, so a failed call leaves the display closed even if
    // one was open before.
    ClosePicture();
    // Set before anything can fail, because DX_ShowError appends it to the caption of its box.
    display.captionSuffix = bHardware ? " [3D accelerated]" : " [software renderer]";
    const int iListedMode = DX_ChooseMode(iWidth, iHeight);
    if (iListedMode < 0)
        return false;

    display.bHardware = bHardware;
    display.iWidth = iWidth;
    display.iHeight = iHeight;
    // A 16-bit hardware picture would be no faster, only banded.
    const DXFormat format = bHardware ? DX_FORMAT_X8R8G8B8 : DX_FORMAT_R5G6B5;
    Log_Write("_Initialize3DEnvironment: vp (%d,%d) mode (%d,%d)\n", iWidth, iHeight, iWidth, iHeight);
    Log_Write("Creating device on adapter %d, mode %d - size (%d,%d) format %d (%s)\n", 0, iListedMode, iWidth, iHeight,
              format, DX_FormatName(format));
    if (!bHardware)
        OpenSoftware();
    else if (!OpenHardware())
        return false;
    // The size is in bytes: 640 x 480 in 16 bits makes 614400.
    Log_Write("Back buffer viewport (%d,%d) format %d (%s) size %d\n", iWidth, iHeight, format, DX_FormatName(format),
              iWidth * iHeight * DX_FormatBits(format) / 8);
    Log_Write("Setting viewport (%d,%d)\n", iWidth, iHeight);
    // Reached only when the device has opened, so DX_IsHardwareOpen and DX_IsSoftwareOpen stay
    // false after a failure.
    display.state = DX_OPEN_3D;
    ShowFullScreen(iMode & DX_MODE_FULL_SCREEN);
    return true;
}

bool DX_Exit3D()
{
    Log_Write("DX_Exit3D\n");
    ClosePicture();
    Ui_EndPictures();
    return true;
}

// Both sizes are ignored, as the front end takes the whole screen.
bool DX_Init2D(int, int)
{
    Log_Write("DX_Init2D\n");
    if (display.state == DX_OPEN_3D)
        return false;
    display.state = DX_OPEN_2D;
    // The front end's display is a full screen of its own.
    ShowFullScreen(true);
    return true;
}

bool DX_Exit2D()
{
    Log_Write("DX_Exit2D\n");
    // An open 3D display is left alone; only DX_Exit3D or a failure closes it.
    if (display.state == DX_OPEN_2D)
        display.state = DX_CLOSED;
    return true;
}

bool DX_IsHardwareOpen()
{
    return display.state == DX_OPEN_3D && display.bHardware;
}

bool DX_IsSoftwareOpen()
{
    return display.state == DX_OPEN_3D && !display.bHardware;
}

int DX_GetWidth()
{
    return display.iWidth;
}

int DX_GetHeight()
{
    return display.iHeight;
}

bool DX_ResetDevice()
{
    // There is nothing to renew for the software device or a closed display, which counts as
    // success. Otherwise the context is opened again at the same size, and if that fails the whole
    // display is closed.
    if (!DX_IsHardwareOpen() || Gfx_Open(display.iWidth, display.iHeight))
        return true;
    ClosePicture();
    return false;
}

bool DX_LockBackBuffer(std::uint16_t*& pPixels, int& iPitch)
{
    if (!DX_IsSoftwareOpen())
        return false;
    // Each lock wipes the previous frame, so a copy of that must be taken before the next lock.
    std::fill(display.softwarePicture.begin(), display.softwarePicture.end(), std::uint16_t{0});
    display.bLocked = true;
    pPixels = display.softwarePicture.data();
    // Two bytes per pixel without padding: a width of 640 gives a pitch of 1280.
    iPitch = display.iWidth * static_cast<int>(sizeof *pPixels);
    return true;
}

bool DX_UnlockBackBuffer()
{
    // True once per lock; a second unlock, or one without a lock, returns false.
    return std::exchange(display.bLocked, false);
}

bool DX_Present()
{
    if (DX_IsSoftwareOpen()) {
        Ui_PresentPicture(display.softwarePicture.data(), display.iWidth, display.iHeight, PICTURE_RGB565);
        return true;
    }
    // The read-back also refreshes the picture that DX_GetLastFrame copies, so a hardware frame
    // that was never presented doesn't appear there.
    if (!DX_IsHardwareOpen() || !Gfx_ReadPicture(display.hardwarePicture))
        return false;
    Ui_PresentPicture(display.hardwarePicture.data(), display.iWidth, display.iHeight, PICTURE_XRGB8888);
    return true;
}

FramePicture DX_GetLastFrame()
{
    if (display.state != DX_OPEN_3D)
        return {};
    FramePicture frame = {display.iWidth, display.iHeight};
    // One of the two loops has nothing to do, as only the open device's picture holds pixels.
    for (const std::uint32_t pixel : display.hardwarePicture)
        frame.pixels.push_back(pixel & 0xffffff);
    for (const std::uint16_t pixel : display.softwarePicture)
        frame.pixels.push_back(Unpack565(pixel));
    return frame;
}

bool DX_SaveLastFrame(const std::string& path)
{
    FramePicture frame = DX_GetLastFrame();
    // DX_GetLastFrame leaves the top byte zero, so alpha is set here to make the PNG opaque.
    for (std::uint32_t& pixel : frame.pixels)
        pixel |= 0xff000000;
    return !frame.pixels.empty() && Gfx_SavePng(path, frame.iWidth, frame.iHeight, frame.pixels);
}

std::uint16_t DX_PackColor16(std::uint32_t color)
{
    if (display.textureFormat == DX_FORMAT_R5G6B5)
        return Raster_PackColor(color, PIXELS_565);
    // The 15 colour bits come from the rasterizer, and the top bit of alpha moves from bit 31 to
    // bit 15: an alpha of 0x80 sets it, 0x7f leaves it clear.
    return static_cast<std::uint16_t>((Raster_PackColor(color, PIXELS_555) & 0x7fff) | (color >> 16 & 0x8000));
}

const char* DX_FormatName(int iFormat)
{
    for (const auto& entry : FORMATS) {
        if (entry.format == iFormat)
            return entry.pszName;
    }
    return "Not supported";
}

int DX_FormatBits(int iFormat)
{
    for (const auto& entry : FORMATS) {
        if (entry.format == iFormat)
            return entry.iBits;
    }
    // Zero stands for an unlisted format, but the table also gives it for two listed ones.
    return 0;
}

void DX_ShowError(std::uint32_t code, DXErrorKind kind)
{
    std::string text = GENERIC_ERROR_MESSAGE;
    for (const auto& entry : ERROR_MESSAGES) {
        if (entry.code == code)
            text = entry.pszMessage;
    }
    // A fatal error only adds this sentence; the function still returns, and the caller has to act
    // on the failure.
    if (kind == DX_ERROR_FATAL)
        text += "\n\nThis program will now exit.";
    ShowBox(text, std::string(PROGRAM_TITLE).append(display.captionSuffix));
}
