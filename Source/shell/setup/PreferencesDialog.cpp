/*
 * Lets the player change display, detail, sound and attract mode settings, which live in
 * g_gfxOptions and g_pGame->settings. OnInitDialog fills the controls from both; choosing a device
 * then refills the resolutions, and choosing a resolution refills the color depths. Volumes are
 * written to the game's settings as a slider is released, so OnCancel has to put the old ones
 * back. The other choices stay in the controls until OnOK stores, applies and saves them. List
 * rows double as the stored indices, so the order in which lists are filled matters.
 */
#include "shell/setup/PreferencesDialog.h"

#include "Audio/AudioPC/AudioPC.h"
#include "Audio/Sound.h"
#include "app/App.h"
#include "app/Attract.h"
#include "app/Shell.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/devices/DisplaySetup.h"
#include "league/GameRecord.h"
#include "league/Prefs.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Ui.h"
#include "presentation/GfxOptions.h"
#include "presentation/world/GameWorld.h"
#include "shell/setup/Volumes.h"

#include <algorithm>

namespace {

using enum CPreferences_Dialog::ControlId;

// The spin box works in seconds, as does g_gfxOptions.iAttractDelay; GameSettings keeps the delay
// in milliseconds.
constexpr int SHORTEST_ATTRACT_DELAY = 5, LONGEST_ATTRACT_DELAY = 999, USUAL_ATTRACT_DELAY = 30; // seconds
constexpr int LONGEST_SHOWN_ATTRACT_DELAY = 99;
constexpr int ATTRACT_RUN_MS = 120000;

/// The display's side is the wider, for a device is named by its maker's long description.
constexpr int DISPLAY_LEFT = 24, DISPLAY_WIDTH = 470, SOUND_LEFT = 508, SOUND_WIDTH = 268;
// The right edge of the display choices comes to 24 + 470 - 16 = 478, and the channel names start
// at 508 + 12 = 520.
constexpr int CHOICES_RIGHT = DISPLAY_LEFT + DISPLAY_WIDTH - 16, CHANNEL_LEFT = SOUND_LEFT + 12, LEVEL_LEFT = 648;

// Shares its row spacing with Choice, so that a caption lines up with its list. Row 0 belongs to
// the device, which has boxes of its own below.
constexpr CRect Caption(int iRow)
{
    return Box(40, 108 + 32 * iRow, 110, 24);
}

constexpr CRect Choice(int iRow)
{
    return Box(150, 108 + 32 * iRow, CHOICES_RIGHT - 150, 24);
}

constexpr CRect DeviceCaption = Box(40, 108, 60, 24);
constexpr CRect DeviceChoice = Box(104, 108, CHOICES_RIGHT - 104, 24);

// A column reaches to the next edge, so iColumn may be 0 to 2; a 3 would read past EDGES.
// Detail(2, 3) starts at 336, 468 and is 478 - 336 = 142 wide.
constexpr CRect Detail(int iColumn, int iRow)
{
    constexpr int EDGES[] = {36, 224, 336, CHOICES_RIGHT};
    return Box(EDGES[iColumn], 384 + 28 * iRow, EDGES[iColumn + 1] - EDGES[iColumn], 24);
}

// Ends 4 short of the sliders: 648 - 520 - 4 = 124 wide. The row step of 31 must match the one in
// Level.
constexpr CRect Channel(int iRow)
{
    return Box(CHANNEL_LEFT, 108 + 31 * iRow, LEVEL_LEFT - CHANNEL_LEFT - 4, 24);
}

constexpr CRect Level(int iRow)
{
    return Box(LEVEL_LEFT, 108 + 31 * iRow, SOUND_LEFT + SOUND_WIDTH - 12 - LEVEL_LEFT, 24);
}

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
    {CONTROL_BUTTON, IDCANCEL, FooterButton(0), "Cancel"},
    {CONTROL_PANEL, IDC_STATIC, Box(DISPLAY_LEFT, 76, DISPLAY_WIDTH, 264), "DISPLAY"},
    {CONTROL_LABEL, IDC_STATIC, DeviceCaption, "Device"},
    {CONTROL_COMBO, IDC_DEVICE, DeviceChoice},
    {CONTROL_LABEL, IDC_STATIC, Caption(1), "Resolution"},
    {CONTROL_COMBO, IDC_RESOLUTION, Choice(1)},
    {CONTROL_LABEL, IDC_STATIC, Caption(2), "Color depth"},
    {CONTROL_COMBO, IDC_COLOR_DEPTH, Choice(2)},
    {CONTROL_LABEL, IDC_STATIC, Caption(3), "Texture detail"},
    {CONTROL_COMBO, IDC_TEXTURE_DETAIL, Choice(3), "Low|High"},
    {CONTROL_LABEL, IDC_STATIC, Caption(4), "Player quality"},
    {CONTROL_COMBO, IDC_PLAYER_QUALITY, Choice(4), "0"},
    {CONTROL_LABEL, IDC_STATIC, Caption(5), "Player shadows"},
    {CONTROL_COMBO, IDC_PLAYER_SHADOWS, Choice(5)},
    {CONTROL_LABEL, IDC_STATIC, Caption(6), "Player lighting"},
    {CONTROL_COMBO, IDC_PLAYER_LIGHTING, Choice(6), "Off|On"},

    {CONTROL_PANEL, IDC_STATIC, Box(DISPLAY_LEFT, 350, DISPLAY_WIDTH, 184), "DETAIL"},
    {CONTROL_CHECK, IDC_NAME_ON_JERSEY, Detail(0, 0), "Player Name On Jersey"},
    {CONTROL_CHECK, IDC_BASE_COACHES, Detail(0, 1), "Base Coaches"},
    {CONTROL_CHECK, IDC_ON_DECK_BATTER, Detail(0, 2), "On Deck Batter"},
    {CONTROL_CHECK, IDC_UMPIRES, Detail(0, 3), "Umpires"},
    {CONTROL_CHECK, IDC_MARKERS, Detail(0, 4), "Field Markers"},
    {CONTROL_CHECK, IDC_STADIUM_LIGHTING, Detail(1, 0), "Lighting"},
    {CONTROL_CHECK, IDC_STANDS, Detail(1, 1), "Stands"},
    {CONTROL_CHECK, IDC_SKY, Detail(1, 2), "Sky"},
    {CONTROL_CHECK, IDC_FILTERING, Detail(1, 3), "Filtering"},
    {CONTROL_CHECK, IDC_BLURS, Detail(1, 4), "Blurs"},
    {CONTROL_CHECK, IDC_LENS_FLARES, Detail(2, 0), "Lens Flares"},
    {CONTROL_CHECK, IDC_WEATHER, Detail(2, 1), "Weather"},
    {CONTROL_CHECK, IDC_DISSOLVES, Detail(2, 2), "Screen Dissolves"},
    {CONTROL_CHECK, IDC_HARDWARE_TNL, Detail(2, 3), "Hardware T&L"},

    {CONTROL_PANEL, IDC_STATIC, Box(SOUND_LEFT, 76, SOUND_WIDTH, 332), "SOUND"},
    {CONTROL_LABEL, IDC_STATIC, Channel(0), "Music"},
    {CONTROL_SLIDER, IDC_MUSIC_VOLUME, Level(0)},
    {CONTROL_LABEL, IDC_STATIC, Channel(1), "Effects"},
    {CONTROL_SLIDER, IDC_EFFECTS_VOLUME, Level(1)},
    {CONTROL_LABEL, IDC_STATIC, Channel(2), "Crowd"},
    {CONTROL_SLIDER, IDC_CROWD_VOLUME, Level(2)},
    {CONTROL_LABEL, IDC_STATIC, Channel(3), "Commentary"},
    {CONTROL_SLIDER, IDC_ANNOUNCER_VOLUME, Level(3)},
    {CONTROL_LABEL, IDC_STATIC, Channel(4), "Umpires"},
    {CONTROL_SLIDER, IDC_UMPIRE_VOLUME, Level(4)},
    {CONTROL_LABEL, IDC_STATIC, Channel(5), "Fans and vendors"},
    {CONTROL_SLIDER, IDC_HECKLER_VOLUME, Level(5)},
    {CONTROL_LABEL, IDC_STATIC, Channel(6), "Stadium announcer"},
    {CONTROL_SLIDER, IDC_STADIUM_VOLUME, Level(6)},
    {CONTROL_LABEL, IDC_STATIC, Channel(7), "Players"},
    {CONTROL_SLIDER, IDC_PLAYER_VOLUME, Level(7)},
    {CONTROL_CHECK, IDC_3D_SOUND, Box(CHANNEL_LEFT, 368, 124, 24), "DirectSound 3D"},
    {CONTROL_CHECK, IDC_EAX, Box(LEVEL_LEFT, 368, 116, 24), "EAX Support", STYLE_DISABLED},

    {CONTROL_PANEL, IDC_STATIC, Box(SOUND_LEFT, 418, SOUND_WIDTH, 116), "WHEN THE MENU IS LEFT ALONE"},
    {CONTROL_CHECK, IDC_ATTRACT_MODE, Box(CHANNEL_LEFT, 456, 200, 24), "Attract Mode"},
    {CONTROL_LABEL, IDC_STATIC, Box(CHANNEL_LEFT, 492, 124, 24), "After (seconds)"},
    {CONTROL_SPIN, IDC_ATTRACT_DELAY, Box(LEVEL_LEFT, 492, 80, 24)},
};

// The position here is the channel number that indexes aiVolume and goes to Shell_ApplyVolume, so
// a reordering would tie sliders to the wrong volumes.
constexpr int SLIDERS[NUM_VOLUME_LEVELS] = {IDC_MUSIC_VOLUME,     IDC_EFFECTS_VOLUME, IDC_CROWD_VOLUME,
                                            IDC_ANNOUNCER_VOLUME, IDC_UMPIRE_VOLUME,  IDC_HECKLER_VOLUME,
                                            IDC_STADIUM_VOLUME,   IDC_PLAYER_VOLUME};

/// Calls `visit(id, field)` for each check box that stands for a graphics option.
void ForEachSwitch(auto visit)
{
    // The fields are passed as references, so one list serves both directions: OnInitDialog reads
    // them and StoreGraphics writes them. A new check box needs a line here to be both shown and
    // stored. Hardware T&L is left out because its box is set from the chosen driver.
    GfxOptions& options = g_gfxOptions;
    visit(IDC_NAME_ON_JERSEY, options.bNameOnJersey);
    visit(IDC_BASE_COACHES, options.bBaseCoaches);
    visit(IDC_ON_DECK_BATTER, options.bOnDeckBatter);
    visit(IDC_UMPIRES, options.bUmpires);
    visit(IDC_MARKERS, options.bMarkers);
    visit(IDC_STADIUM_LIGHTING, options.bStadiumLighting);
    visit(IDC_STANDS, options.bStands);
    visit(IDC_SKY, options.bSky);
    visit(IDC_FILTERING, options.bFiltering);
    visit(IDC_BLURS, options.bBlurs);
    visit(IDC_LENS_FLARES, options.bLensFlares);
    visit(IDC_WEATHER, options.bWeather);
    visit(IDC_DISSOLVES, options.bDissolves);
}

bool NeverSaved()
{
    // A negative resolution marks options that have not been stored yet. StoreGraphics replaces it
    // with a list row once a driver and a mode are found.
    return g_gfxOptions.iResolution < 0;
}

} // namespace

void Shell_OpenPreferences()
{
    CPreferences_Dialog().DoModal();
}

// Copies the settings before a slider can change them; g_pGame must already exist.
CPreferences_Dialog::CPreferences_Dialog()
    : CShellDialog({FULL_SCREEN, CONTROLS}, "Preferences.bmp"), settingsOnOpening(g_pGame->settings)
{
}

void CPreferences_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    // Without saved options there is nothing to go back to, so the first visit has to end in OK.
    EnableItems({IDCANCEL}, !NeverSaved());
    // These three are locked while the world is built. OnOK still reads them, and so stores the
    // rows selected here again.
    EnableItems({IDC_DEVICE, IDC_TEXTURE_DETAIL, IDC_PLAYER_QUALITY}, !g_world.bBuilt);

    // The hardware driver, where there is one, comes first. The first call builds the list.
    const DriverInfo* pDriver = nullptr;
    // Rows are added in driver order because GetDriver passes the selected row back as the driver
    // number. The first nonzero result ends the list.
    for (int iDriver = 0; KR_GetDriver(iDriver, pDriver) == 0; ++iDriver)
        Combo(IDC_DEVICE).AddString(pDriver->description);
    Select(IDC_DEVICE, g_gfxOptions.iDriver);
    // The layout already supplies the entry "0", so the loop adds from 1 and a row equals its
    // quality. A count of 4 adds 1, 2 and 3; a count left at 1 adds nothing.
    int nQualities = 1;
    KR_GetGraphicsOption(GRAPHICS_CHOICE_COUNT, nQualities);
    for (int iQuality = 1; iQuality < nQualities; ++iQuality)
        Combo(IDC_PLAYER_QUALITY).AddString(std::to_string(iQuality));
    Select(IDC_PLAYER_QUALITY, g_gfxOptions.iPlayerQuality);
    Select(IDC_TEXTURE_DETAIL, g_gfxOptions.iTextureDetail);
    ForEachSwitch([this](int iId, auto bOn) { Button(iId).SetCheck(bOn); });
    // Needs the device selected above, and fills the lists that depend on it: resolution, color
    // depth and shadows.
    OnSelChangeDevice();

    const GameSettings& settings = g_pGame->settings;
    for (int iChannel = 0; iChannel < NUM_VOLUME_LEVELS; ++iChannel) {
        Slider(SLIDERS[iChannel]).SetRange(0, MAX_VOLUME_LEVEL);
        Slider(SLIDERS[iChannel]).SetPos(settings.aiVolume[iChannel]);
        MapCommand(SLIDERS[iChannel], TBN_MOVED, [this, iChannel] { OnVolumeReleased(iChannel); });
    }
    Button(IDC_3D_SOUND).SetCheck(settings.b3DSound);
    Button(IDC_EAX).SetCheck(settings.bEAX);
    Button(IDC_EAX).EnableWindow(PdAudio_IsEAXAvailable());
    Button(IDC_ATTRACT_MODE).SetCheck(settings.bAttract);
    Slider(IDC_ATTRACT_DELAY).SetRange(SHORTEST_ATTRACT_DELAY, LONGEST_ATTRACT_DELAY);
    // Comes after the check box is set, since it reads the box to enable the delay.
    OnAttractMode();

    OnSelect(IDC_DEVICE, [this] { OnSelChangeDevice(); });
    OnSelect(IDC_RESOLUTION, [this] { OnSelChangeResolution(); });
    OnClick(IDC_ATTRACT_MODE, [this] { OnAttractMode(); });
}

// Brings a stored index into the list's range, as the lists vary with driver and mode. A stored 2
// in a list of two rows selects min(2, 1) = 1, and a negative value selects row 0. An empty list
// gives -1, which std::clamp could not be asked for, as its bounds would be reversed.
void CPreferences_Dialog::Select(int iId, int iItem)
{
    Combo(iId).SetCurSel(std::min(std::max(iItem, 0), Combo(iId).GetCount() - 1));
}

// Looks up the selected row in the engine's driver list and gives null when the engine reports an
// error, so callers must check.
const DriverInfo* CPreferences_Dialog::GetDriver() const
{
    const DriverInfo* pDriver = nullptr;
    return KR_GetDriver(Combo(IDC_DEVICE).GetCurSel(), pDriver) == 0 ? pDriver : nullptr;
}

// Relies on the resolution rows following the order of the driver's modes, as OnSelChangeDevice
// adds them. Gives null when the engine finds no such mode.
const DisplayModeInfo* CPreferences_Dialog::GetMode() const
{
    const DisplayModeInfo* pMode = nullptr;
    const int iDriver = Combo(IDC_DEVICE).GetCurSel(), iMode = Combo(IDC_RESOLUTION).GetCurSel();
    return KR_GetDriverMode(iDriver, iMode, pMode) == 0 ? pMode : nullptr;
}

void CPreferences_Dialog::OnSelChangeDevice()
{
    const DriverInfo* pDriver = GetDriver();
    // Leaves before anything is cleared, so the dependent lists keep their contents.
    if (!pDriver)
        return;
    Combo(IDC_RESOLUTION).ResetContent();
    for (const DisplayModeInfo& mode : pDriver->modes)
        Combo(IDC_RESOLUTION).AddString(Text_Format("%d x %d", mode.iWidth, mode.iHeight));
    // The stored row may come from another driver with more modes; Select then falls back to the
    // last row. With 6 modes, a stored 9 selects row 5.
    Select(IDC_RESOLUTION, NeverSaved() ? pDriver->iDefaultMode : g_gfxOptions.iResolution);
    // Called directly because the color depths have to follow the mode just selected.
    OnSelChangeResolution();

    const bool bHardware = pDriver->bHardwareDraw;
    CComboBox& shadows = Combo(IDC_PLAYER_SHADOWS);
    shadows.ResetContent();
    shadows.AddString("None");
    shadows.AddString("Simple");
    // "Complex" comes last, so the first two rows mean the same with every driver. A stored 2
    // becomes "Simple" on a driver without hardware drawing.
    if (bHardware)
        shadows.AddString("Complex");
    Select(IDC_PLAYER_SHADOWS, g_gfxOptions.iPlayerShadows);
    // The truth value serves as the row: false is "Off" and true is "On".
    Select(IDC_PLAYER_LIGHTING, bHardware && g_gfxOptions.bPlayerLighting);
    EnableItems({IDC_COLOR_DEPTH, IDC_PLAYER_LIGHTING, IDC_FILTERING, IDC_BLURS, IDC_LENS_FLARES, IDC_WEATHER},
                bHardware);
    Button(IDC_HARDWARE_TNL).SetCheck(pDriver->bCanDoHardwareTL);
    EnableItems({IDC_HARDWARE_TNL}, pDriver->bCanDoHardwareTL);
}

void CPreferences_Dialog::OnSelChangeResolution()
{
    const DisplayModeInfo* pMode = GetMode();
    if (!pMode)
        return;
    Combo(IDC_COLOR_DEPTH).ResetContent();
    if (pMode->bCanDo16)
        Combo(IDC_COLOR_DEPTH).AddString("16 bits");
    if (pMode->bCanDo32)
        Combo(IDC_COLOR_DEPTH).AddString("32 bits");
    // The stored value is a row, not a number of bits. Where a mode offers a single depth, that
    // depth is row 0 and a stored 1 is brought down to it.
    Select(IDC_COLOR_DEPTH, g_gfxOptions.iColorDepth);
}

// Runs on opening and at each click of the box, and resets the delay from the game's settings both
// times, so a number typed before the click is replaced.
void CPreferences_Dialog::OnAttractMode()
{
    // Whole seconds: 45000 ms shows 45, while 4500 ms gives 4, which is below the shortest delay
    // and shows 30.
    const int iSeconds = g_pGame->settings.iAttractDelay / 1000;
    const bool bSensible = iSeconds >= SHORTEST_ATTRACT_DELAY && iSeconds <= LONGEST_SHOWN_ATTRACT_DELAY;
    Slider(IDC_ATTRACT_DELAY).SetPos(bSensible ? iSeconds : USUAL_ATTRACT_DELAY);
    EnableItems({IDC_ATTRACT_DELAY}, Button(IDC_ATTRACT_MODE).GetCheck());
}

void CPreferences_Dialog::OnVolumeReleased(int iChannel)
{
    // Written straight into the running game's settings so that the change can be heard. OnOK
    // keeps it and does not read the sliders again; OnCancel overwrites it.
    g_pGame->settings.aiVolume[iChannel] = Slider(SLIDERS[iChannel]).GetPos();
    Shell_ApplyVolume(iChannel, true);
    Sound_ApplyStreamVolumes();
}

// Has to run before GfxOptions_Save, since part of the choice is kept in g_gfxOptions.
void CPreferences_Dialog::StoreAttractMode()
{
    GameSettings& settings = g_pGame->settings;
    settings.bAttract = g_gfxOptions.bAttractMode = Button(IDC_ATTRACT_MODE).GetCheck();
    g_gfxOptions.iAttractDelay = Slider(IDC_ATTRACT_DELAY).GetPos();
    // Stopped even when the mode stays on, so that a timer started with the old delay does not go
    // on.
    Shell_StopAttractTimer();
    if (settings.bAttract) {
        // From seconds to milliseconds: 30 becomes 30000. With the mode off, the game's settings
        // keep their earlier delay.
        settings.iAttractDelay = g_gfxOptions.iAttractDelay * 1000;
        settings.iAttractRunLength = ATTRACT_RUN_MS;
        // The timer is started again just from the main menu; in other menu states it stays
        // stopped.
        if (Shell_GetMenuState() == MENUSTATE_MAIN)
            Shell_StartAttractTimer();
    }
}

void CPreferences_Dialog::StoreGraphics()
{
    GfxOptions& options = g_gfxOptions;
    const DriverInfo* pDriver = GetDriver();
    // The display fields are stored as a set or not at all, so a failed lookup leaves the old
    // driver, mode and size together.
    if (const DisplayModeInfo* pMode = GetMode(); pDriver && pMode) {
        options.iDriver = Combo(IDC_DEVICE).GetCurSel();
        options.bDirect3D = pDriver->bHardwareDraw;
        options.bHardwareTnL = Button(IDC_HARDWARE_TNL).GetCheck();
        options.iResolution = Combo(IDC_RESOLUTION).GetCurSel();
        options.iWidth = pMode->iWidth;
        options.iHeight = pMode->iHeight;
        options.iColorDepth = Combo(IDC_COLOR_DEPTH).GetCurSel();
        options.iPlayerShadows = Combo(IDC_PLAYER_SHADOWS).GetCurSel();
        options.bPlayerLighting = Combo(IDC_PLAYER_LIGHTING).GetCurSel();
    }
    options.iTextureDetail = Combo(IDC_TEXTURE_DETAIL).GetCurSel();
    options.iPlayerQuality = Combo(IDC_PLAYER_QUALITY).GetCurSel();
    // Takes the field by reference, unlike the lambda in OnInitDialog; a copy here would lose the
    // change.
    ForEachSwitch([this](int iId, auto& bOn) { bOn = Button(iId).GetCheck(); });
    // Comes last, once g_gfxOptions holds the complete set of choices.
    GfxOptions_Apply();
}

void CPreferences_Dialog::OnOK()
{
    StoreAttractMode();
    StoreGraphics();
    GameSettings& settings = g_pGame->settings;
    settings.b3DSound = Button(IDC_3D_SOUND).GetCheck();
    settings.bEAX = Button(IDC_EAX).GetCheck();
    // Takes effect after bEAX is stored, so the order of these lines matters.
    PdAudio_ApplyEAXSetting();
    // The season keeps its own copy of the settings, which would otherwise still hold the old
    // volumes.
    std::ranges::copy(settings.aiVolume, g_season.options.settings.aiVolume);
    Shell_ApplyVolumes();

    // Two separate results, so that a failed first save does not skip the second. The screen
    // closes in either case, with the choices in force for this run.
    const bool bGraphicsSaved = GfxOptions_Save();
    const bool bExhibitionSaved = Prefs_SaveExhibition();
    if (!bGraphicsSaved || !bExhibitionSaved)
        Ui_MessageBox("The preferences could not be saved.");
    EndDialog(IDOK);
}

void CPreferences_Dialog::OnCancel()
{
    // Just the volumes need undoing, as nothing else is written to the settings before OnOK.
    std::ranges::copy(settingsOnOpening.aiVolume, g_pGame->settings.aiVolume);
    Shell_ApplyVolumes();
    // If nothing was ever stored, cancelling still goes through OnOK, so that the options get a
    // resolution. The volumes saved are then the ones restored above.
    if (NeverSaved())
        OnOK();
    else
        EndDialog(IDCANCEL);
}
