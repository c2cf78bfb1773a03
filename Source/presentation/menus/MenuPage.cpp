/*
 * Turns clicks and pad buttons into menu actions, runs the matching callback of an item, and draws
 * the frame, title and rows of a page. Drawing has a fixed order: Menu_HideItems begins the panel,
 * the title and rows follow, and the caller ends it. Rows are placed from the middle of the
 * display, and Menu_GetRowRect turns them into display pixels for the mouse.
 */
#include "presentation/menus/MenuPage.h"

#include "Audio/Sound.h"
#include "app/input/Input.h"
#include "platform/ui/Geometry.h"

#include <algorithm>

namespace {

constexpr int TITLE_HEIGHT = 23, TITLE_LINE_HEIGHT = 12, MOST_TITLE_LINES = 3;
constexpr int BORDER = 4;
constexpr HudPoint TEXT_OFFSET = {9, 4};

HudPoint ScreenMiddle()
{
    return {Hud_ScreenSize().x / 2, Hud_ScreenSize().y / 2};
}

} // namespace

void Menu_PlaySound(MenuSound iSound)
{
    Sound_Play(SOUND_BANK_MENU_SFX, iSound, SOUND_PLAIN, nullptr, 0.0f);
}

// Each callback holds its own copy of `step`, so the caller may pass a temporary.
MenuItem Menu_Cycler(std::string text, const std::function<void(int)>& step, bool bAvailable)
{
    const auto next = [step] { step(1); };
    return {
        .text = std::move(text), .select = next, .left = [step] { step(-1); }, .right = next, .bAvailable = bAvailable};
}

void Menu_RunItem(const MenuItem& item, MenuAction iAction)
{
    const MenuCallback& callback = iAction == MENU_ACTION_LEFT    ? item.left
                                   : iAction == MENU_ACTION_RIGHT ? item.right
                                   : iAction == MENU_ACTION_ALT   ? item.alt
                                                                  : item.select;
    if (callback)
        callback();
}

MenuAction Menu_ActionOfClick(const MenuItem& item, bool bRightButton)
{
    if (bRightButton)
        return item.right ? MENU_ACTION_RIGHT : MENU_ACTION_NONE;
    return item.left ? MENU_ACTION_LEFT : MENU_ACTION_SELECT;
}

MenuAction Menu_ReadPadAction(int iPad)
{
    const VirtualPad& pad = g_aPads[iPad];
    // Built on each call because the back button depends on the pad's configuration. The first
    // match wins, so a direction goes before a button pressed at the same time.
    const struct {
        PadBits iButton;
        MenuAction iAction;
    } buttons[] = {
        {PAD_DOWN, MENU_ACTION_DOWN},
        {PAD_UP, MENU_ACTION_UP},
        {PAD_RIGHT, MENU_ACTION_RIGHT},
        {PAD_LEFT, MENU_ACTION_LEFT},
        {pad.iConfiguration == PAD_CONFIGURATION_GAMEPAD ? PAD_BUTTON_2 : PAD_BUTTON_4, MENU_ACTION_BACK},
        {PAD_BUTTON_1, MENU_ACTION_SELECT},
        {PAD_BUTTON_3, MENU_ACTION_ALT},
    };
    for (const auto& [iButton, iAction] : buttons)
        if (pad.iTriggered & iButton)
            return iAction;
    return MENU_ACTION_NONE;
}

void Menu_DrawTitle(HudPanel& panel, std::string_view title, HudPoint firstRow, int nColumns, int nRows)
{
    // Lines past the third are not drawn. The title grows upwards from the first row: two lines
    // make it 23 + 12 = 35 high, so with the first row at -139 its top is at -174.
    const int nLines = std::min(1 + static_cast<int>(std::ranges::count(title, '\n')), MOST_TITLE_LINES);
    const HudPoint size = {nColumns * MENU_ROW_WIDTH, TITLE_HEIGHT + (nLines - 1) * TITLE_LINE_HEIGHT};
    const HudPoint corner = firstRow + HudPoint{0, -size.y};
    panel.Image("pause_dueup_big", corner + HudPoint{-BORDER, -BORDER}, HUD_BACKDROP,
                size + HudPoint{2 * BORDER, 2 * BORDER + nRows * MENU_ROW_HEIGHT});
    panel.Image(nLines > 1 ? "pause_dueup_blue_tall" : "pause_dueup_blue", corner, HUD_BACKDROP, size);
    for (int iLine = 0; iLine < nLines; ++iLine) {
        const std::string_view line = title.substr(0, title.find('\n'));
        panel.CenteredText(line, corner + HudPoint{size.x / 2, TEXT_OFFSET.y + iLine * TITLE_LINE_HEIGHT}, HUD_BRIGHT);
        // Skips the line and its newline. The last line has no newline, so the count is held to
        // what is left.
        title.remove_prefix(std::min(line.size() + 1, title.size()));
    }
}

// The second Begin is left open for the caller to draw into and to end.
void Menu_HideItems(HudPanel& panel)
{
    panel.Begin(ScreenMiddle());
    panel.End();
    panel.Begin(ScreenMiddle());
}

void Menu_DrawItem(HudPanel& panel, std::string_view text, HudPoint row, HudColor color, bool bCurrent)
{
    panel.Image(bCurrent ? "pause_dueup_highlight" : "pause_dueup_black", row);
    panel.Text(text, row + TEXT_OFFSET, color);
}

CRect Menu_GetRowRect(HudPoint row)
{
    // On a display of 800 by 600 the middle is (400, 300), so a row at (-98, -139) covers x from
    // 302 to 487 and y from 161 to 182.
    const HudPoint corner = ScreenMiddle() + row;
    return {corner.x, corner.y, corner.x + MENU_ROW_WIDTH, corner.y + MENU_ROW_HEIGHT};
}
