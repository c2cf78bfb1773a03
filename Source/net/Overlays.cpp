// What a network game shows over the 3D picture: a strip of chat lines along the bottom, a line typed in place, and a
// blinking notice while the other machine is awaited.

#include "app/Shell.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "net/ChatDialog.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetSession.h"
#include "presentation/overlays/HudPanel.h"

#include <string>
#include <utility>

namespace {

constexpr int STRIP_LEFT = 135, STRIP_HEIGHT = 26, STRIP_BOTTOM_GAP = 28, TEXT_INSET = 10;
constexpr std::size_t MOST_TYPED = 77;
constexpr float BLINK_SECONDS = 0.5f;
constexpr HudColor REMOTE_LINE = {0.9f, 0, 0}, OWN_LINE = {0, 0, 0.9f}, NAME_COLOR = {0, 0.2f, 0.9f};
constexpr int KEY_BACKSPACE = 8, KEY_ENTER = 13, KEY_ESCAPE = 27;

HudPanel chatPanel(GROUP_2D_CB);
HudPanel waitPanel(GROUP_2D_WT);

struct {
    bool bShown = true; ///< The player wants the strip; kept from game to game.
    bool bTyping = false;
    std::string typed;
    ChatLines lines;
    float fBlink = BLINK_SECONDS;
    bool bWaitLit = false;
} overlays;

bool InNetworkGame()
{
    return g_pGame->bNetwork && g_pGame->bInProgress;
}

void BuildStrip()
{
    const HudPoint screen = Hud_ScreenSize();
    const int y = screen.y - STRIP_BOTTOM_GAP;
    const int width = screen.x - 2 * STRIP_LEFT - 5;
    chatPanel.Begin({STRIP_LEFT, y});
    chatPanel.Image("small_black_box", {}, HUD_BACKDROP, {width, STRIP_HEIGHT});
    int x = TEXT_INSET;
    if (overlays.bTyping) {
        const std::string name = g_pNetSession->GetPlayerName(0) + ": ";
        chatPanel.Text(name, {x, 6}, NAME_COLOR);
        chatPanel.Text(overlays.typed + "_", {x + Hud_MeasureText(name), 6});
    } else {
        const std::vector<ChatLines::Line> lines = overlays.lines.InOrder();
        // The newest first, as many as fit.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            const std::string text = it->text + "   ";
            if (x + Hud_MeasureText(text) > width - TEXT_INSET)
                break;
            chatPanel.Text(text, {x, 6}, it->bRemote ? REMOTE_LINE : OWN_LINE);
            x += Hud_MeasureText(text);
        }
    }
    chatPanel.End();
}

void ShowStrip()
{
    BuildStrip();
    chatPanel.Show();
}

bool TakeInGameLine(std::string_view line, std::uint32_t idFrom)
{
    if (line.empty())
        return true;
    overlays.lines.Add(line, idFrom != 0 && idFrom != g_pNetSession->idLocal);
    // A line that arrives brings back a strip the player has put away.
    overlays.bShown = true;
    if (InNetworkGame())
        ShowStrip();
    return true;
}

void OnTypedCharacter(int iCharacter)
{
    if (iCharacter == KEY_ESCAPE) {
        overlays.typed.clear();
        Net_EndChatInput();
    } else if (iCharacter == KEY_ENTER) {
        const std::string line = std::exchange(overlays.typed, {});
        Net_EndChatInput();
        if (!line.empty())
            Net_SendChatLine(line, NET_SEND_QUEUE);
    } else if (iCharacter == KEY_BACKSPACE) {
        if (!overlays.typed.empty())
            overlays.typed.pop_back();
    } else if (iCharacter >= ' ' && iCharacter < 127 && overlays.typed.size() < MOST_TYPED) {
        overlays.typed += static_cast<char>(iCharacter);
    }
    if (overlays.bTyping)
        ShowStrip();
}

} // namespace

void Net_ToggleChatOverlay()
{
    if (!InNetworkGame())
        return;
    g_pNetSession->inGameChat = TakeInGameLine;
    overlays.bShown = !overlays.bShown;
    overlays.bShown ? ShowStrip() : chatPanel.Hide();
}

void Net_RefreshChatOverlay()
{
    if (!InNetworkGame())
        return;
    g_pNetSession->inGameChat = TakeInGameLine;
    if (overlays.bShown || overlays.bTyping)
        ShowStrip();
}

void Net_HideChatOverlay()
{
    chatPanel.Hide();
}

void Net_BeginChatInput()
{
    if (!InNetworkGame() || overlays.bTyping)
        return;
    overlays.bTyping = true;
    Shell_SetTextInputHook(OnTypedCharacter);
    ShowStrip();
}

void Net_EndChatInput()
{
    if (!overlays.bTyping)
        return;
    overlays.bTyping = false;
    Shell_SetTextInputHook(nullptr);
    overlays.bShown ? ShowStrip() : chatPanel.Hide();
}

void Net_AnimateWaitOverlay()
{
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
    waitPanel.Hide();
}
