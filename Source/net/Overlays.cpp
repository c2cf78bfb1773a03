// What a network game shows over the 3D picture: a strip of chat lines along the bottom, a line typed in place, and a
// blinking notice while the other machine is awaited.

#include "app/Shell.h"
#include "app/input/Input.h"
#include "app/input/Mouse.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetSession.h"
#include "presentation/overlays/HudPanel.h"

#include <string>
#include <utility>

namespace {

// Pixel geometry of the strip: on a 640 by 480 screen it runs from x 135 to 500 and from y 452 to
// 478.
constexpr int STRIP_LEFT = 135, STRIP_HEIGHT = 26, STRIP_BOTTOM_GAP = 28, TEXT_INSET = 10, TEXT_TOP = 6;
constexpr int TYPING_MARGIN = 8;
constexpr float BLINK_SECONDS = 0.5f;
constexpr HudColor REMOTE_LINE = {0.9f, 0, 0}, OWN_LINE = {0, 0, 0.9f}, NAME_COLOR = {0, 0.2f, 0.9f};
constexpr int KEY_BACKSPACE = 8, KEY_ENTER = 13, KEY_ESCAPE = 27;
constexpr const char* LINE_SEPARATOR = " ... ";
constexpr const char* EMPTY_INPUT = "_";

HudPanel chatPanel(GROUP_2D_CB);
HudPanel waitPanel(GROUP_2D_WT);

// The state shared by both panels and by the keyboard and mouse hooks. The strip shows one of two
// contents, the stored lines or the line being typed, and bTyping chooses between them.
struct {
    bool bEnabled = false;
    bool bShown = true; ///< The player wants the strip; kept from game to game.
    // The strip is on the screen at this moment. It can be false while bShown is true, as after a
    // right click, and then the next refresh brings the strip back.
    bool bVisible = false;
    bool bTyping = false;
    CRect strip;
    std::vector<ChatStripLine> stored; ///< Oldest first.
    std::string input = EMPTY_INPUT;
    // Typed characters held in input. While it is 0, input is either the placeholder or the empty
    // text that backspace left, and nothing would be sent.
    std::size_t nTyped = 0;
    // Where the typed text starts, counted from the strip's left edge.
    int iInputX = 0;
    // The pieces as last laid out, in drawing order from left to right.
    std::vector<ChatStripLine> drawn;
    float fBlink = BLINK_SECONDS;
    bool bWaitLit = false;
} overlays;

int StripWidth()
{
    // 135 is left free on each side and 5 more at the right: a screen 640 wide gives 640 - 270 - 5
    // = 365.
    return Hud_ScreenSize().x - 2 * STRIP_LEFT - 5;
}

void PlaceStrip()
{
    const HudPoint screen = Hud_ScreenSize();
    const int y = screen.y - STRIP_BOTTOM_GAP;
    overlays.strip = {STRIP_LEFT, y, STRIP_LEFT + StripWidth(), y + STRIP_HEIGHT};
}

// Puts exactly two pieces in the list, the name and then the text; DrawStrip relies on that order
// when it gives piece 0 the name's color.
void LayOutTyping()
{
    const std::string name = g_pNetSession->GetPlayerName(0) + ": ";
    overlays.drawn.push_back({.text = name, .bRemote = false});
    overlays.drawn.push_back({.text = overlays.input, .bRemote = false});
    overlays.iInputX = TEXT_INSET + Hud_MeasureText(name);
}

/// The newest first, as many as end before the strip's right edge.
void LayOutStored()
{
    int x = TEXT_INSET;
    for (auto it = overlays.stored.rbegin(); it != overlays.stored.rend(); ++it) {
        // The width is added before the test, so a line that would cross the edge is left out
        // whole, and so are the older ones behind it. With a width of 365 and lines of 200 and
        // 180, x goes from 10 to 210 and then to 390, and just the newest is drawn.
        x += Hud_MeasureText(it->text);
        if (x > StripWidth())
            break;
        overlays.drawn.push_back(*it);
    }
}

void DrawStrip()
{
    chatPanel.Begin({overlays.strip.left, overlays.strip.top});
    chatPanel.Image("small_black_box", {}, HUD_BACKDROP, {StripWidth(), STRIP_HEIGHT});
    int x = TEXT_INSET;
    for (std::size_t i = 0; i < overlays.drawn.size(); ++i) {
        const ChatStripLine& line = overlays.drawn[i];
        const HudColor color =
            overlays.bTyping ? (i == 0 ? NAME_COLOR : HUD_WHITE) : (line.bRemote ? REMOTE_LINE : OWN_LINE);
        chatPanel.Text(line.text, {x, TEXT_TOP}, color);
        x += Hud_MeasureText(line.text);
    }
    chatPanel.End();
}

void ShowGroup()
{
    chatPanel.Show();
    overlays.bVisible = true;
}

void HideGroup()
{
    chatPanel.Hide();
    overlays.bVisible = false;
}

// Brings the strip up even if the player had switched it off, and sets bShown again. A strip that
// is already up is left alone, so a caller with new content has to rebuild the lines itself.
void ShowOnDemand()
{
    if (overlays.bVisible && overlays.bShown)
        return;
    overlays.bShown = true;
    Net_BuildChatOverlayLines();
    ShowGroup();
}

// Undoes the detaching done by Net_BeginChatInput. It depends on the game state, since the message
// may have been typed while this machine waits for the other.
void GiveBackPads()
{
    if (g_pGame->state.iState == ATBAT_WAIT_REMOTE) {
        // A menu of the other machine is up: the pads go back as that menu has them.
        Input_AttachDevice(0, KEYBOARD_DEVICE);
        Input_AttachDevice(PAUSE_PAD, KEYBOARD_DEVICE);
        return;
    }
    Input_AttachDevicesToPads();
    Net_RestoreLocalPads();
    Input_Poll();
    Input_Poll();
}

void EndTyping()
{
    overlays.bTyping = false;
    Shell_SetTextInputHook(nullptr);
}

void OnStripMouse(HotEvent event)
{
    Net_ChatOverlayMouse(event);
}

} // namespace

bool Net_CreateOverlays()
{
    // Without a network game nothing is set up, and that counts as success.
    if (!g_pGame->bNetwork)
        return true;
    // Clears what the last game left behind but not bShown, so the player's choice survives.
    overlays.bEnabled = true;
    overlays.bTyping = false;
    overlays.bVisible = false;
    overlays.stored.clear();
    overlays.drawn.clear();
    overlays.input = EMPTY_INPUT;
    overlays.nTyped = 0;
    overlays.bWaitLit = false;
    PlaceStrip();
    Input_SetHotRect(overlays.strip, OnStripMouse);
    g_pNetSession->inGameChat = Net_OnInGameChat;
    return true;
}

void Net_DestroyOverlays()
{
    if (!overlays.bEnabled)
        return;
    // The text hook must not outlive the overlays, or typed keys would still reach
    // Net_ChatInputKey.
    if (overlays.bTyping)
        EndTyping();
    overlays.bEnabled = false;
    overlays.bVisible = false;
    g_pNetSession->inGameChat = nullptr;
    Input_ClearHotRect();
    chatPanel.Hide();
}

// Lays out and redraws the whole strip from the current state. It does not show the panel; that is
// left to ShowGroup.
void Net_BuildChatOverlayLines()
{
    if (!overlays.bEnabled)
        return;
    overlays.drawn.clear();
    overlays.bTyping ? LayOutTyping() : LayOutStored();
    DrawStrip();
}

std::span<const ChatStripLine> Net_GetChatOverlayLines()
{
    return overlays.drawn;
}

// Goes by the player's wish and not by what is on the screen: after a right click the first toggle
// only records the wish to hide, and the second shows the strip.
void Net_ToggleChatOverlay()
{
    if (!overlays.bEnabled)
        return;
    if (overlays.bShown) {
        overlays.bShown = false;
        HideGroup();
        return;
    }
    overlays.bShown = true;
    Net_BuildChatOverlayLines();
    ShowGroup();
}

void Net_RefreshChatOverlay()
{
    if (!overlays.bEnabled || !overlays.bShown)
        return;
    Net_BuildChatOverlayLines();
    ShowGroup();
}

void Net_HideChatOverlay()
{
    if (overlays.bEnabled)
        HideGroup();
}

void Net_ChatOverlayMouse(int iEvent)
{
    // A left click starts typing. A right click hides the strip for now and leaves bShown as it
    // is.
    if (iEvent == HOT_LEFT_CLICK)
        Net_BeginChatInput();
    else if (iEvent == HOT_RIGHT_CLICK && overlays.bEnabled)
        HideGroup();
}

void Net_BeginChatInput()
{
    if (!overlays.bEnabled)
        return;
    ShowOnDemand();
    // The keyboard is detached and the hook set once per typed line; a second click while typing
    // goes no further.
    if (overlays.bTyping)
        return;
    overlays.bTyping = true;
    // Typed letters are not to steer the game.
    Input_DetachDevice(0, KEYBOARD_DEVICE);
    Input_DetachDevice(PAUSE_PAD, KEYBOARD_DEVICE);
    Shell_SetTextInputHook(Net_ChatInputKey);
    Net_BuildChatOverlayLines();
}

void Net_ChatInputKey(int iCharacter)
{
    if (iCharacter == KEY_BACKSPACE) {
        // The count goes down first and the text is cut to it; at 0 the key does nothing.
        if (overlays.nTyped > 0)
            overlays.input.resize(--overlays.nTyped);
    } else if (iCharacter == KEY_ENTER || iCharacter == KEY_ESCAPE) {
        // Escape takes the same way out as Enter, but with the count at 0 nothing is sent.
        if (iCharacter == KEY_ESCAPE)
            overlays.nTyped = 0;
        // Typing ends before the redraw at the bottom, which therefore shows the stored lines
        // again.
        EndTyping();
        GiveBackPads();
        if (overlays.nTyped > 0) {
            Net_SendChat(overlays.input, NET_SEND_QUEUE);
            Net_ShowLocalChatLine(overlays.input);
        }
        overlays.nTyped = 0;
        overlays.input = EMPTY_INPUT;
    } else if (iCharacter >= ' ' && iCharacter < 127 && overlays.nTyped < NET_CHAT_TYPED_CHARS) {
        // The end of the text on the screen before the new character, plus a margin for it. With a
        // name 60 wide and text 200 wide that is 135 + 70 + 200 + 8 = 413, which a strip ending at
        // 500 accepts.
        const int iEnd = STRIP_LEFT + overlays.iInputX + Hud_MeasureText(overlays.input) + TYPING_MARGIN;
        if (overlays.strip.right > iEnd) {
            // With nothing typed yet this cuts off the placeholder, so the first character
            // replaces it.
            overlays.input.resize(overlays.nTyped);
            overlays.input += static_cast<char>(iCharacter);
            ++overlays.nTyped;
        }
    }
    Net_BuildChatOverlayLines();
}

// Returns false when the overlays are not enabled, and true once the line is dealt with; an empty
// line is swallowed without a trace.
bool Net_OnInGameChat(std::string_view line, std::uint32_t idFrom)
{
    if (!overlays.bEnabled)
        return false;
    if (line.empty())
        return true;
    // A full store drops its oldest line to make room.
    if (overlays.stored.size() == NET_CHAT_STRIP_LINES)
        overlays.stored.erase(overlays.stored.begin());
    // A sender id of 0 counts as this machine, like the local player's own id.
    ChatStripLine stored = {.text = std::string(line), .bRemote = idFrom != 0 && idFrom != g_pNetSession->idLocal};
    // Read newest first, the lines run on with a break between them.
    if (!overlays.stored.empty())
        stored.text += LINE_SEPARATOR;
    overlays.stored.push_back(std::move(stored));
    // A strip already on the screen gets its new line here, because ShowOnDemand does nothing for
    // it.
    Net_BuildChatOverlayLines();
    ShowOnDemand();
    return true;
}

// Ends typing from outside without sending. Unlike the way out by key, it gives the pads back
// whatever state the game is in.
void Net_EndChatInput()
{
    if (!overlays.bTyping)
        return;
    EndTyping();
    Input_AttachDevicesToPads();
    Net_RestoreLocalPads();
    Input_Poll();
    Input_Poll();
}

void Net_AnimateWaitOverlay()
{
    if (!overlays.bEnabled)
        return;
    // Counts down by the frame's time step and redraws only when it runs out, so the notice
    // changes color every half second and costs nothing in between.
    overlays.fBlink -= g_time.fStep;
    if (overlays.fBlink > 0.0f)
        return;
    overlays.fBlink = BLINK_SECONDS;
    overlays.bWaitLit = !overlays.bWaitLit;
    waitPanel.Begin({0, 12});
    waitPanel.CenteredText("Waiting for " + g_pNetSession->GetPlayerName(1) + "...", {Hud_ScreenSize().x / 2, 0},
                           overlays.bWaitLit ? HUD_GOLD : HUD_WHITE);
    waitPanel.End();
    waitPanel.Show();
}

void Net_HideWaitOverlay()
{
    if (overlays.bEnabled)
        waitPanel.Hide();
}
