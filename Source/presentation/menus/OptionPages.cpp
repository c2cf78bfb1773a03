/*
 * Describes the option pages for sound, graphics, defensive alignment and custom cameras, and
 * carries out their items. Every function that describes a page builds its items from the current
 * settings, and their callbacks write straight back to those settings, so the next redraw shows
 * the change. A page source is a plain function that can capture nothing, so what a page is about
 * is kept in iGraphicsHalf and iEditedCamera, set before the page opens. An alignment edit is
 * bracketed by Menu_BeginAlignment and Menu_CommitAlignment, which passes on only a real change.
 */
#include "presentation/menus/OptionPages.h"

#include "Audio/Sound.h"
#include "base/Text.h"
#include "game/ManagerOrders.h"
#include "game/Pitcher.h"
#include "league/GameRecord.h"
#include "net/Net.h"
#include "presentation/GfxOptions.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/Director.h"
#include "presentation/field/BallDisplay.h"
#include "presentation/menus/ManageOnlyMenu.h"
#include "presentation/menus/Menu.h"
#include "presentation/menus/PausePages.h"
#include "presentation/overlays/Banners.h"

#include <bit>
#include <optional>
#include <utility>

namespace {

/// Ends with the item that goes back, which is also its default.
MenuPage OptionPage(std::string title, std::vector<MenuItem> items, const char* pszDone = "Done",
                    void (*done)() = Menu_ReturnToPausePage)
{
    // Taken before the push, so it is the index of the item about to be added: eight volume rows
    // make it 8.
    const int iDone = static_cast<int>(items.size());
    items.push_back({pszDone, done});
    return {
        .title = std::move(title), .items = std::move(items), .iDefault = iDone, .alt = done, .bSoundOnLeave = true};
}

// ---- Audio

/// In the order of the settings' levels; each row sets the banks that the bank table files under it.
constexpr const char* VOLUME_NAMES[NUM_VOLUME_LEVELS] = {
    "Music Volume",  "Sound Effects Volume", "Crowd Volume",      "Announcer Volume",
    "Umpire Volume", "Vendors and Hecklers", "Stadium Announcer", "Player Voices Volume",
};

void StepVolume(int iRow, int iStep)
{
    std::int32_t& iLevel = g_pGame->settings.aiVolume[iRow];
    // Volumes stop at both ends instead of wrapping, and a step past an end is dropped without a
    // sound.
    if (iLevel + iStep < 0 || iLevel + iStep > MAX_VOLUME_LEVEL)
        return;
    iLevel += iStep;
    Sound_SetVolumeLevel(iRow, iLevel);
    Sound_ApplyStreamVolumes();
    Menu_PlaySound(MENU_SFX_MOVE);
}

// ---- Graphics

using ValueNames = std::span<const char* const>;

constexpr const char* SWITCH_NAMES[] = {"Off", "On"};
constexpr const char* QUALITY_NAMES[] = {"Low", "Medium", "High"};
constexpr const char* SHADOW_NAMES[] = {"None", "Simple", "Complex"};

// 0 for the details of the picture, 1 for what is displayed. GraphicsPage flips it with 1 -
// iGraphicsHalf, so no other value may be stored.
int iGraphicsHalf = 0;

MenuItem GraphicsItem(const char* pszName, const char* pszValue, const std::function<void(int)>& change,
                      bool bAvailable = true)
{
    const auto step = [=](int iStep) {
        // An unavailable item keeps its callbacks, so the refusal has to happen here; it is
        // silent.
        if (!bAvailable)
            return;
        change(iStep);
        // Only the preferences screen keeps them for the next run.
        GfxOptions_Apply();
        Menu_PlaySound(MENU_SFX_MOVE);
    };
    return Menu_Cycler(Text_Format("%s: %s", pszName, pszValue), step, bAvailable);
}

template <class Value>
MenuItem ValueItem(const char* pszName, Value& value, ValueNames names = SWITCH_NAMES, bool bAvailable = true)
{
    // The callback keeps a reference to `value`, which must therefore outlive the page; settings
    // do, a local would not. Stepping wraps: with three names, value 2 and a step of 1 give (2 + 1
    // + 3) % 3 = 0.
    const int nValues = static_cast<int>(names.size());
    const auto change = [&value, nValues](int iStep) { value = static_cast<Value>(Menu_Wrap(value, iStep, nValues)); };
    // The remainder keeps the lookup inside the table even if the stored value is larger than the
    // last name's index.
    return GraphicsItem(pszName, names[static_cast<std::size_t>(value) % names.size()], change, bAvailable);
}

// Must have as many items as DisplayItems, now ten: "More" swaps the halves without reopening the
// page, so the mouse regions and the current row stay as they were.
std::vector<MenuItem> DetailItems()
{
    GfxOptions& options = g_gfxOptions;
    return {
        ValueItem("Player: Quality", options.iPlayerQuality, QUALITY_NAMES),
        ValueItem("Player: Lighting", options.bPlayerLighting),
        ValueItem("Player: Shadows", options.iPlayerShadows, SHADOW_NAMES),
        ValueItem("Stadium: Lighting", options.bStadiumLighting),
        ValueItem("Stadium: Stands", options.bStands),
        ValueItem("Stadium: Sky", options.bSky),
        ValueItem("FX: Blurs", options.bBlurs),
        ValueItem("FX: Weather", options.bWeather),
        ValueItem("FX: Flares", options.bLensFlares),
        ValueItem("FX: Dissolve", options.bDissolves),
    };
}

std::vector<MenuItem> DisplayItems()
{
    // Items that do not use ValueItem call the toggle of whatever owns the setting, and ignore the
    // direction of the step.
    return {
        ValueItem("Markers", g_gfxOptions.bMarkers),
        ValueItem("Umpires", g_gfxOptions.bUmpires),
        ValueItem("Base Coaches", g_gfxOptions.bBaseCoaches),
        ValueItem("On Deck Batters", g_gfxOptions.bOnDeckBatter),
        GraphicsItem("Strike Zone", Menu_OnOff(g_strikeZone.bBoxOption), [](int) { Ball_ToggleStrikeZone(); }),
        GraphicsItem("Strike Zone", Menu_OnOff(g_strikeZone.bOutlineOption), [](int) { Ball_ToggleZoneOutline(); }),
        ValueItem("Player Names", g_pGame->settings.bPlayerNames),
        GraphicsItem("Umpire Text", Menu_OnOff(Hud_BannersEnabled()),
                     [](int) { Hud_EnableBanners(!Hud_BannersEnabled()); }),
        ValueItem("Batter Walk Up", g_pGame->settings.bBatterWalkUp, SWITCH_NAMES, !g_pGame->bNetwork),
        Menu_PitchPreviewItem(),
    };
}

MenuPage GraphicsPage()
{
    std::vector<MenuItem> items = iGraphicsHalf == 0 ? DetailItems() : DisplayItems();
    // Flipping the half is enough, as Menu_HandleInput redraws after each action. The item needs
    // its own alt callback, or the page's would leave the menu.
    const auto more = [] { iGraphicsHalf = 1 - iGraphicsHalf; };
    items.push_back({.text = "More", .select = more, .alt = more});
    return OptionPage(Text_Format("Graphics Options #%d", iGraphicsHalf + 1), std::move(items));
}

// ---- The defensive alignment

constexpr struct AlignmentGroup {
    const char* pszName;
    // A run of adjacent bits, one for each option, of which one is set at a time.
    std::uint32_t iMask;
    // In the order of the bits, lowest first, with a name for every bit in the mask.
    const char* apszOptions[5];
} ALIGNMENT_GROUPS[] = {
    {"OF Spread", ALIGN_OF_SPREAD_MASK, {"Bunched", "Normal", "Guard Lines"}},
    {"OF Depth", ALIGN_OF_DEPTH_MASK, {"Close In", "Shallow", "Normal", "Deep"}},
    {"OF Shift", ALIGN_OF_SHIFT_MASK, {"Far Left", "Left", "Normal", "Right", "Far Right"}},
    {"IF Defense", ALIGN_IF_DEFENSE_MASK, {"Double Play", "Normal", "Guard Lines"}},
    {"IF Depth", ALIGN_IF_DEPTH_MASK, {"Shallow", "Normal", "Back"}},
    {"IF Shift", ALIGN_IF_SHIFT_MASK, {"Far Left", "Left", "Normal", "Right", "Far Right"}},
};

// The flags as they were when the edit began; empty when no edit is under way.
std::optional<std::uint32_t> alignmentBefore;

MenuItem AlignmentItem(const AlignmentGroup& group)
{
    const std::uint32_t iMask = group.iMask, iChosen = Menu_GetAlignmentFlags() & iMask;
    const int iFirstBit = std::countr_zero(iMask);
    // With a mask of 0x38 and 0x10 chosen, the first bit is 3 and the option is 4 - 3 = 1. If no
    // bit of the group is set, the first option is shown.
    const int iOption = iChosen ? std::countr_zero(iChosen) - iFirstBit : 0;
    return Menu_Cycler(Text_Format("%s: %s", group.pszName, group.apszOptions[iOption]), [=](int iStep) {
        const int iBit = iFirstBit + Menu_Wrap(iOption, iStep, std::popcount(iMask));
        // Clears the whole group before setting the new bit, so that two options are never set
        // together; the other groups keep theirs. In the example above, a step of 1 sets bit 3 + 2
        // = 5, which is 0x20.
        Menu_SetAlignmentFlags((Menu_GetAlignmentFlags() & ~iMask) | 1u << iBit);
        Menu_PlaySound(MENU_SFX_MOVE);
    });
}

// A switch is a single bit, so left, right and select all flip it. Unlike a graphics item, it
// answers with the refused sound when unavailable.
MenuItem AlignmentSwitch(const char* pszName, AlignmentBits iBit, bool bAvailable)
{
    const auto toggle = [=](int) {
        if (bAvailable)
            Menu_SetAlignmentFlags(Menu_GetAlignmentFlags() ^ iBit);
        Menu_PlaySound(bAvailable ? MENU_SFX_MOVE : MENU_SFX_REFUSED);
    };
    return Menu_Cycler(Text_Format("%s: %s", pszName, Menu_OnOff(Menu_GetAlignmentFlags() & iBit)), toggle, bAvailable);
}

// ---- Custom cameras

/// Apart from the camera's own slot, which moves on to another when this one is switched off.
int iEditedCamera = 0;

void ToggleCamera(int)
{
    int& bEnabled = g_camera.aCustom[iEditedCamera].bEnabled;
    bEnabled = !bEnabled;
    // The search starts at the edited camera itself, so one just switched on is selected at once.
    // If slot 2 was switched off, slot 1 is tried next, then 0, and then the last.
    if (Camera_IsCustomActive()) {
        int iSlot = iEditedCamera;
        while (!g_camera.aCustom[iSlot].bEnabled)
            iSlot = Menu_Wrap(iSlot, -1, CUSTOM_CAMERA_COUNT);
        Camera_SelectCustomView(iSlot);
    } else {
        Camera_ResetBattingView();
    }
    Camera_SaveCustomFile();
    Menu_PlaySound(MENU_SFX_MOVE);
}

// Refuses by itself, since the grey of an unavailable item does not keep its callback from
// running.
void MoveCamera()
{
    if (g_camera.aCustom[iEditedCamera].bEnabled)
        Menu_StartViewStadium();
    else
        Menu_PlaySound(MENU_SFX_REFUSED);
}

void LeaveCameraPage()
{
    // The view goes into the camera's current slot, which may differ from the edited one after
    // ToggleCamera. With no custom view active the slot becomes -1, which also makes
    // CanAimCustomCamera in the menu driver say no.
    if (Camera_IsCustomActive() && g_camera.iCustomSlot >= 0)
        Camera_StoreCustomView(g_camera.iCustomSlot);
    else
        g_camera.iCustomSlot = -1;
    Menu_OpenSubPage(Menu_CustomCamerasPage);
}

MenuPage CameraPage()
{
    const int iNumber = iEditedCamera + 1;
    const bool bOn = g_camera.aCustom[iEditedCamera].bEnabled;
    return {Text_Format("Custom Camera %d Options", iNumber),
            {Menu_Cycler(Text_Format("Custom Camera %d: %s", iNumber, Menu_OnOff(bOn)), ToggleCamera),
             {.text = Text_Format("Move Custom Camera %d", iNumber), .select = MoveCamera, .bAvailable = bOn},
             {.text = "Return To Camera Menu", .select = LeaveCameraPage, .alt = LeaveCameraPage}}};
}

void EditCamera(int iSlot)
{
    if (!Menu_CustomCamerasAllowed()) {
        Menu_PlaySound(MENU_SFX_REFUSED);
        return;
    }
    // Set before the page opens, because CameraPage reads it to describe itself. A camera that is
    // off can still be edited, but the view does not switch to it.
    iEditedCamera = iSlot;
    if (g_camera.aCustom[iSlot].bEnabled)
        Camera_SelectCustomView(iSlot);
    Menu_OpenSubPage(CameraPage);
}

} // namespace

MenuPage Menu_AudioPage()
{
    std::vector<MenuItem> items;
    items.reserve(NUM_VOLUME_LEVELS);
    // The row number is captured by value, and serves as the index of both the name and the stored
    // level.
    for (int iRow = 0; iRow < NUM_VOLUME_LEVELS; ++iRow)
        items.push_back(Menu_Cycler(Text_Format("%s = %d", VOLUME_NAMES[iRow], g_pGame->settings.aiVolume[iRow]),
                                    [iRow](int iStep) { StepVolume(iRow, iStep); }));
    return OptionPage("Audio Options", std::move(items));
}

MenuPage Menu_CustomCamerasPage()
{
    std::vector<MenuItem> items;
    items.reserve(CUSTOM_CAMERA_COUNT);
    for (int iSlot = 0; iSlot < CUSTOM_CAMERA_COUNT; ++iSlot)
        items.push_back({Text_Format("Custom Camera %d", iSlot + 1), [iSlot] { EditCamera(iSlot); }});
    return OptionPage("Custom Camera Options", std::move(items), "Return To Pause Menu");
}

void Menu_OpenGraphicsPage(int iHalf)
{
    iGraphicsHalf = iHalf;
    Menu_OpenSubPage(GraphicsPage);
}

MenuItem Menu_PitchPreviewItem()
{
    if (!g_pGame->bNetwork)
        return ValueItem("Pitch Preview", g_pitcher.bPitchPreview);
    // The peer draws no preview, so a network game keeps it off.
    const auto off = [](int) { g_pitcher.bPitchPreview = {}; };
    // Drawn grey, and each of its callbacks can only switch the preview off.
    return Menu_Cycler(Text_Format("Pitch Preview: %s", Menu_OnOff(g_pitcher.bPitchPreview)), off, false);
}

void Menu_OpenAlignmentPage()
{
    // Must come before the page opens, so that the flags are remembered before any item can change
    // them.
    Menu_BeginAlignment();
    Menu_OpenSubPage([] { return Menu_DescribeAlignment(Menu_ReturnToPausePage); });
}

// `done` runs for the last item and for alt on any row, which lets a caller choose where the page
// leads.
MenuPage Menu_DescribeAlignment(void (*done)())
{
    std::vector<MenuItem> items;
    for (const AlignmentGroup& group : ALIGNMENT_GROUPS)
        items.push_back(AlignmentItem(group));
    // Holding a runner needs one in the first entry of apRunners; without him the switch is grey
    // and refuses.
    items.push_back(AlignmentSwitch("IF Hold Runner", ALIGN_HOLD_RUNNER, g_pGame->apRunners[0] != nullptr));
    items.push_back(AlignmentSwitch("IF Bunt Defense", ALIGN_BUNT_DEFENSE, true));
    return OptionPage("Defensive Alignments", std::move(items), "Done", done);
}

void Menu_BeginAlignment()
{
    alignmentBefore = Menu_GetAlignmentFlags();
}

void Menu_CommitAlignment()
{
    const std::uint32_t iAlignment = Menu_GetAlignmentFlags();
    // Emptying the remembered value makes a second commit do nothing. Without a begun edit,
    // value_or yields the current flags, which equal themselves, so nothing is sent; the same goes
    // for an edit that ends where it started.
    if (std::exchange(alignmentBefore, std::nullopt).value_or(iAlignment) == iAlignment)
        return;
    // The whole alignment goes out as one command, however many steps led to it. A network game
    // queues it, and otherwise it is applied at once.
    if (g_pGame->bNetwork)
        Net_QueuePlayCommand(0, PLAY_COMMAND_ALIGNMENT, iAlignment);
    else
        Menu_ApplyPlayCommand(PLAY_COMMAND_ALIGNMENT, iAlignment);
}
