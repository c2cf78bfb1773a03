/*
 * Runs the chat window and ties it to the network session through hooks. A line arriving through
 * the session's chatDialog hook goes into a ring of fixed size, from which the view is rebuilt
 * oldest first. The openChat and toggleChat hooks outlast the window, while chatDialog is set when
 * it opens and cleared by its destructor.
 */
#include "net/ChatDialog.h"

#include "app/App.h"
#include "league/GameRecord.h"
#include "net/NetDispatch.h"
#include "net/NetLobby.h"
#include "net/NetSession.h"
#include "net/NetText.h"
#include "platform/ui/Ui.h"

#include <memory>

namespace {

constexpr COLORREF REMOTE_COLOR = RGB(255, 0, 0), OWN_COLOR = RGB(0, 0, 255), OWN_WRAPPED_COLOR = RGB(0, 64, 255);

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_TEXT_VIEW, CChat_Dialog::IDC_LINES, Box(16, 44, 208, 232)},
    {CONTROL_EDIT, CChat_Dialog::IDC_INPUT, Box(16, 288, 208, 28)},
    {CONTROL_BUTTON, CChat_Dialog::IDC_SEND, Box(68, 330, BUTTON_WIDTH, BUTTON_HEIGHT), "Send"},
};

std::unique_ptr<CChat_Dialog> pChat;

} // namespace

void ChatLines::Add(std::string_view text, bool bRemote)
{
    ring[iNext] = {.text = std::string(text), .bRemote = bRemote};
    abUsed[iNext] = true;
    iNext = (iNext + 1) % CHAT_LINES;
}

std::vector<ChatLines::Line> ChatLines::InOrder() const
{
    std::vector<Line> ordered;
    for (int i = 0; i < CHAT_LINES; ++i) {
        // iNext is the slot to be overwritten next, so in a full ring it holds the oldest line; in
        // a ring of 5 with iNext at 2 the order is 2, 3, 4, 0, 1.
        const int iEntry = (iNext + i) % CHAT_LINES;
        if (!abUsed[iEntry])
            continue;
        ordered.push_back(ring[iEntry]);
        // Slots below iNext were filled since it last stood at 0, the others in the round before.
        // The color depends on iNext, so it is worked out at each reading.
        const bool bWrapped = iEntry < iNext;
        ordered.back().color = ring[iEntry].bRemote ? REMOTE_COLOR : bWrapped ? OWN_WRAPPED_COLOR : OWN_COLOR;
    }
    return ordered;
}

CChat_Dialog::CChat_Dialog() : CShellDialog({{240, 377}, CONTROLS, "Chat"}, nullptr, ESCAPE_IGNORED) {}

CChat_Dialog::~CChat_Dialog()
{
    // The hook captures this dialog and must not outlive it.
    g_pNetSession->chatDialog = nullptr;
}

void CChat_Dialog::OnInitDialog()
{
    SetButtonKind(IDC_SEND, BUTTON_SEND);
    Edit(IDC_INPUT).LimitText(CHAT_INPUT_CHARS);
    OnClick(IDC_SEND, [this] { OnSend(); });
    Net_AlignWindow(*this, CHAT_ALIGN_FLAGS, *Ui_GetFrame());
    // The set-up and lineup screens open after the chat, and the chat goes on beside them.
    KeepAboveScreens();
    g_pNetSession->chatDialog = [this](std::string_view line, std::uint32_t idFrom) {
        AddLine(line, idFrom != 0 && idFrom != g_pNetSession->idLocal);
        return true;
    };
    Edit(IDC_INPUT).SetFocus();
}

void CChat_Dialog::AddLine(std::string_view text, bool bRemote)
{
    // An empty line adds nothing but still brings a hidden window back.
    if (!text.empty())
        lines.Add(text, bRemote);
    ShowLines();
    if (!IsWindowVisible())
        ShowWindow(true);
}

void CChat_Dialog::ShowLines()
{
    CRichEditCtrl& view = TextView(IDC_LINES);
    view.SetWindowText("");
    const CFont font{.iHeight = 13};
    for (const ChatLines::Line& line : lines.InOrder())
        view.AppendText((line.bRemote ? Net_IsolatePeerText(line.text) : line.text) + "\n", font, line.color);
    view.ScrollToEnd();
}

void CChat_Dialog::ToggleVisible()
{
    ShowWindow(!IsWindowVisible());
}

void CChat_Dialog::OnSend()
{
    CEdit& input = Edit(IDC_INPUT);
    const std::string text = input.GetWindowText();
    input.SetWindowText("");
    input.SetFocus();
    if (text.empty())
        return;
    Net_SendChat(text, NET_SEND_FLUSH);
    Net_ShowLocalChatLine(text);
}

void Shell_OpenChatDialog()
{
    CNetSession& session = *g_pNetSession;
    // Both hooks are set before the early return, so they work even when no window opens now.
    session.openChat = Shell_OpenChatDialog;
    session.toggleChat = [] {
        if (pChat && pChat->IsWindow())
            pChat->ToggleVisible();
        else
            Shell_OpenChatDialog();
    };
    if (g_app.iState != APPSTATE_SHELL || (pChat && pChat->IsWindow()))
        return;
    // The assignment destroys a closed earlier dialog, whose destructor clears chatDialog;
    // creating the new window first would let that wipe its hook.
    pChat = std::make_unique<CChat_Dialog>();
    pChat->Create();
}

void CNetSession::CloseChatDialog()
{
    if (pChat && pChat->IsWindow())
        pChat->EndDialog(IDCANCEL);
    pChat.reset();
}
