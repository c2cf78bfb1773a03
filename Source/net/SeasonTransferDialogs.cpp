/*
 * Runs the modal windows that pace a season transfer and show how far it has come.
 * Net_BuildSeasonTransmit opens the season window and, unless that one was cancelled, the
 * statistics window. Their timer ticks push chunks through Net_SendNextChunk until FinishTransfer
 * or AbortTransfer ends the window. The sending windows put their own handler on g_pNetSession,
 * while the receiving window polls Net_GetSeasonReceive instead.
 */
#include "net/SeasonTransferDialogs.h"

#include "game/GameFlow.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetErrors.h"
#include "net/NetSession.h"
#include "platform/ui/Ui.h"

namespace {

using enum CSeasonTransfer_Dialog::ControlId;

constexpr CSize TRANSFER_SIZE = {300, 196};

// The 300 in the button's box is the width in TRANSFER_SIZE written out again, so the two must
// change together.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_LABEL, IDC_STEP_TEXT, Box(20, 52, 260, 24), "Transferring...", STYLE_CENTER},
    {CONTROL_PROGRESS, IDC_PROGRESS, Box(16, 96, 268, 18)},
    {CONTROL_BUTTON, IDC_DISCONNECT, Box((300 - BUTTON_WIDTH) / 2, 140, BUTTON_WIDTH, BUTTON_HEIGHT), "Disconnect"},
};

constexpr int TRANSFER_TIMER = 48;
constexpr int SEASON_CHUNK_MS = 250;
// A tick starts at most one statistics step, so the 242 steps (2 teams and 2 * 120 roster slots)
// take about 8 seconds at the least.
constexpr int STATS_STEP_MS = 33;
/// The guest's window only shows what the session has taken, so it looks often.
constexpr int RECEIVE_WATCH_MS = 50;

} // namespace

int Net_BuildSeasonTransmit(SeasonRecord* pSeason, CWnd* /*pParent*/)
{
    // The pending image has to last through the modal loop, because OnInitDialog starts its stream
    // and the ticks send it. It is freed on both outcomes, before the statistics start.
    Net_PrepareSeasonSend(*pSeason, *g_pGame);
    CSeasonTransfer_Dialog season;
    season.iProgressTotal = static_cast<int>(SEASON_IMAGE_SIZE);
    season.stepText = "Transmitting Season Data";
    const int iResult = season.DoModal();
    Net_FreeSeasonSend();
    if (iResult == IDCANCEL)
        return IDCANCEL;
    return CStatsTransfer_Dialog().DoModal();
}

CSeasonTransfer_Dialog::CSeasonTransfer_Dialog()
    : CShellDialog({TRANSFER_SIZE, CONTROLS, "Transferring Information"}, nullptr, ESCAPE_IGNORED)
{
}

void CSeasonTransfer_Dialog::InitProgress(int n)
{
    Slider(IDC_PROGRESS).SetRange(0, n);
    Slider(IDC_PROGRESS).SetPos(0);
}

void CSeasonTransfer_Dialog::StepProgress(int n)
{
    Slider(IDC_PROGRESS).SetPos(Slider(IDC_PROGRESS).GetPos() + n);
}

void CSeasonTransfer_Dialog::FinishTransfer()
{
    KillTimer(TRANSFER_TIMER);
    // With the id at zero, a tick that is still queued fails the test at the top of OnTimer. The
    // notice handler captures this window, so it is dropped before the window goes.
    iTransferTimer = 0;
    g_pNetSession->notify = nullptr;
    EndDialog(IDOK);
}

void CSeasonTransfer_Dialog::AbortTransfer()
{
    // Read first, because the flag belongs to the session that Net_EndSession ends below.
    const bool bLobbyLaunched = g_pNetSession->bLobbyLaunched;
    Net_EndSeasonReceive();
    Net_EndSession();
    bNetGameEnded = false;
    KillTimer(TRANSFER_TIMER);
    iTransferTimer = 0;
    EndDialog(IDCANCEL);
    // A program started for one session has nothing more to do.
    if (bLobbyLaunched && Ui_GetFrame())
        Ui_GetFrame()->PostMessage(WM_CLOSE);
}

void CSeasonTransfer_Dialog::OnInitDialog()
{
    TakeNotices();
    InitProgress(iProgressTotal);
    ShowStepText(stepText);
    Net_StartSeasonSend();
    StartTransferTimer(SEASON_CHUNK_MS);
}

void CSeasonTransfer_Dialog::OnTimer(int iId)
{
    if (iId != iTransferTimer || AbortIfPeerLeft(bPeerLeft))
        return;
    int nBytes = 0;
    if (Net_SendNextChunk(nBytes))
        FinishTransfer();
    StepProgress(nBytes);
}

void CSeasonTransfer_Dialog::TakeNotices()
{
    OnClick(IDC_DISCONNECT, [this] { AbortTransfer(); });
    // The handler only raises a flag. The next tick acts on it, so the message box and the end of
    // the session don't run inside the session's own notification.
    g_pNetSession->notify = [this](NetNotify kind, std::uint32_t, ByteSpan) {
        if (kind == NET_NOTIFY_PLAYER_LEFT)
            bPeerLeft = true;
    };
    // Whatever came before the window opened is taken now, with the window already listening.
    Net_Pump();
}

void CSeasonTransfer_Dialog::ShowStepText(const std::string& text)
{
    stepText = text;
    Label(IDC_STEP_TEXT).SetWindowText(text);
}

void CSeasonTransfer_Dialog::StartTransferTimer(int iMs)
{
    iTransferTimer = TRANSFER_TIMER;
    SetTimer(TRANSFER_TIMER, iMs);
}

bool CSeasonTransfer_Dialog::AbortIfPeerLeft(bool bLeft)
{
    if (!bLeft)
        return false;
    // The message box runs a loop of its own, in which no further tick may come here.
    KillTimer(TRANSFER_TIMER);
    iTransferTimer = 0;
    DxError_ShowMessage("Remote player disconnected.");
    AbortTransfer();
    return true;
}

void CStatsTransfer_Dialog::OnInitDialog()
{
    TakeNotices();
    InitProgress(STATS_SEND_STEPS);
    SendNextStatsPacket();
    StartTransferTimer(STATS_STEP_MS);
}

void CStatsTransfer_Dialog::OnTimer(int iId)
{
    if (iId != iTransferTimer || AbortIfPeerLeft(bPeerLeft))
        return;
    int nBytes = 0;
    // The next image is started only when the stream of the last one is through, since an image
    // lives only until the next step. The bar here counts ticks, not bytes.
    if (Net_SendNextChunk(nBytes))
        SendNextStatsPacket();
    StepProgress(1);
}

void CStatsTransfer_Dialog::SendNextStatsPacket()
{
    // The end is noticed one call after the last step, so the last image's stream is through
    // before the window closes.
    if (cursor.iPhase == STATS_PHASE_DONE) {
        FinishTransfer();
        return;
    }
    if (const std::string text = Net_SendNextStatsImage(&cursor, g_season, *g_pGame); !text.empty())
        ShowStepText(text);
}

void CSeasonReceive_Dialog::OnInitDialog()
{
    // The session's notices have gone to the transfer since the host's go-ahead; this window only shows it.
    OnClick(IDC_DISCONNECT, [this] { AbortTransfer(); });
    iReceivedKind = -1;
    Net_Pump();
    StartTransferTimer(RECEIVE_WATCH_MS);
    // Shows at once what has already arrived, without waiting for a tick. The timer is started
    // first because this call may already finish the window, and FinishTransfer must then find the
    // timer to kill it.
    OnTimer(iTransferTimer);
}

void CSeasonReceive_Dialog::OnTimer(int iId)
{
    const SeasonReceiveView& view = Net_GetSeasonReceive();
    if (iId != iTransferTimer || AbortIfPeerLeft(view.bPeerLeft))
        return;
    // Text and range change only with the kind of image. Before the first chunk both kinds are -1,
    // so the window keeps its initial "Transferring...".
    if (view.iKind != iReceivedKind) {
        iReceivedKind = view.iKind;
        ShowStepText(view.text);
        InitProgress(view.iRange);
    }
    Slider(IDC_PROGRESS).SetPos(view.iPosition);
    if (!view.bClosed)
        return;
    Net_EndSeasonReceive();
    FinishTransfer();
}
