/*
 * Carries messages between the two machines of a network game. Broadcasts gather in one bundle
 * that goes out when due or forced; a direct message pushes the bundle out first, which keeps the
 * sending order. Net_Pump drives it all: it drains the transport's queue into Net_DispatchMessage,
 * which passes each well-formed message to a handler, to a screen as a notification, or into
 * storage until its moment comes, then flushes and resends. Before play, Net_AgreeOnMatch brings
 * lineups, tuning and random streams into line. The bundle, the chunk transfers and the stored
 * messages are shared state that Net_ResetMessages clears.
 */
#include "net/NetDispatch.h"

#include "app/App.h"
#include "base/ByteReader.h"
#include "base/Random.h"
#include "base/Tuning.h"
#include "field/fielders/Defense.h"
#include "game/Manager.h"
#include "game/Scoring.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"
#include "net/ChatDialog.h"
#include "net/GameNetwork.h"
#include "net/LockStep.h"
#include "net/Net.h"
#include "net/NetErrors.h"
#include "net/NetMessages.h"
#include "net/NetSession.h"
#include "platform/Clock.h"
#include "shell/lineups/Substitutions.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace {

// More than this must have passed since the last flush before a bundle that has reached the
// caller's minimum goes out.
constexpr std::int64_t BUNDLE_INTERVAL_MS = 100;
// Past this age the caller's minimum no longer counts, so even a few bytes go out.
constexpr std::int64_t BUNDLE_LONGEST_MS = 1000;
// Contents of this size, header not counted, are due whatever the time.
constexpr std::size_t BUNDLE_FULL_BYTES = 996;
// Counted on the sequence number in a chunk's header, not on its index within the transfer.
constexpr std::uint32_t CHUNK_KEEPALIVE_EVERY = 10;
/// Messages a peer asked for beyond those answered at once go out this many to a pass of the main loop.
constexpr int RESENDS_PER_PASS = 3;
/// How long a player who has pressed PLAY BALL waits for the other; a departure ends the wait at once.
constexpr std::int64_t AGREEMENT_WAIT_MS = 600000;
/// The other machine sends its stream at once after the host's reseed has come.
constexpr std::int64_t STREAM_CHECK_WAIT_MS = 30000;

/// A chunked transfer takes at most this much: a season image with room to spare.
constexpr std::size_t LONGEST_TRANSFER = 4 * 1024 * 1024;

// Messages lie back to back after the room left for the bundle's own header. The size includes
// that header, so an empty bundle has size NET_HEADER_SIZE, not 0.
struct Bundle {
    std::uint8_t abBytes[NET_MAX_MESSAGE] = {};
    std::size_t size = NET_HEADER_SIZE;
} bundle;

// The data is a view of the caller's bytes and shrinks from the front as chunks go out, so the
// caller must keep those bytes alive until the transfer ends. The chunk message is reused from
// call to call and carries the running index.
struct ChunkSend {
    ByteSpan data;
    NetSeasonChunkMsg chunk = NetMsg_New<NetSeasonChunkMsg>(NETMSG_SEASON_CHUNK);
    bool bActive = false;
} sending;

// A transfer is active from a valid chunk 0 until its last chunk or the first chunk that does not
// fit. The receiver outlives the transfer, so another one may follow without a new call to
// Net_ExpectChunks.
struct ChunkReceive {
    NetChunkReceiver receiver = nullptr; ///< Set while the guest awaits the host's data.
    Bytes buffer;
    int iKind = 0;
    std::uint32_t uNextIndex = 0;
    bool bActive = false;
} receiving;

/// The other side's alignment when it came before this machine started the game; it sends it only once.
Bytes earlyAlignment;
/// The player's own tuning, kept while the network game plays by the sides' skill levels or by the host's.
std::optional<std::array<TuningRecord, NUM_SIDES>> ownTuning;

/// Of the changes the other machine's player makes in a pause, those not yet taken here. The messages may come
/// before this machine has left the barrier that began the pause, where it takes the lineups it compares with later;
/// so they wait for the barrier that ends the pause, and the change takes effect in the same frame on both machines.
constexpr std::size_t MOST_HELD_CHANGES = 16;
// Whole messages, copied in order of arrival.
std::vector<Bytes> heldChanges;

/// When a screen's loop last told the other machine that this one is there.
std::int64_t lastScreenKeepAliveMs = 0;

CNetSession& Session()
{
    return *g_pNetSession;
}

// The count of players includes the one at this machine, so 2 means that there is somebody to send
// to.
bool CanSend()
{
    return Session().bNetworkGameActive && Session().nPlayers >= 2;
}

bool InGame()
{
    return g_pGame->bInProgress;
}

void ClearBundle()
{
    bundle.size = NET_HEADER_SIZE;
}

// Must run after the last message has been added, since it records the size, and before
// SendNumbered, which writes the sequence number into the header that this leaves at zero.
void StampBundleHeader()
{
    const NetMsgHeader header{.dwType = NETMSG_BUNDLE, .dwSize = static_cast<std::uint32_t>(bundle.size)};
    std::memcpy(bundle.abBytes, &header, sizeof(header));
}

// Writes a fresh sequence number into the caller's bytes and sends them. With idTo 0 every remote
// slot gets the same bytes under the same number, and the result is that of the last send. A
// claimed number of 0 means that none could be had, and nothing is sent.
NetResult SendNumbered(std::span<std::uint8_t> message, std::uint32_t idTo)
{
    CNetSession& s = Session();
    const std::uint32_t uSequence = Net_ClaimSequence(s.transport);
    if (uSequence == 0)
        return NET_FAIL;
    // Copied bytewise, as the message is a plain byte buffer with no promise of alignment.
    std::memcpy(message.data() + offsetof(NetMsgHeader, dwSequence), &uSequence, 4);
    NetResult result = NET_OK;
    if (idTo != 0) {
        result = Net_TransportSend(s.transport, message, idTo, s.bGuaranteed);
    } else {
        // Slot 0 is this machine, so the round starts at 1.
        for (int iSlot = 1; iSlot < s.nPlayers; ++iSlot)
            result = Net_TransportSend(s.transport, message, s.aidSlots[iSlot], s.bGuaranteed);
    }
    return result;
}

// Looks at the home team's flag alone: if that is not set, the visitors are taken for the remote
// side. The answer means something only when one of the two teams is remote.
int RemoteSide()
{
    return g_pGame->aTeams[SIDE_HOME].bRemoteSide ? SIDE_HOME : SIDE_VISITORS;
}

// Relies on the two sides being numbered 0 and 1.
int LocalSide()
{
    return 1 - RemoteSide();
}

/// Writes a received setting into the team, within the range that the setting has.
void StoreSetting(int TeamBlock::*pField, TeamBlock& team, int iValue, int iMost)
{
    // A value outside 0 to iMost leaves the old setting in place. With iMost 1, for example, 0 and
    // 1 are stored, while 2 and -1 are ignored.
    if (iValue >= 0 && iValue <= iMost)
        team.*pField = iValue;
}

// Does nothing for a pitcher whose warm-up has reached 1.0, or when the game is played without the
// warm-up setting.
void TakeColdEntranceIfCold(PlayerRecord* pPitcher)
{
    // The same penalty as on the machine that made the change, which draws nothing either.
    if (pPitcher->fWarmUp < 1.0f && g_pGame->settings.bPitcherWarmup)
        Manager_TakeColdEntrance(pPitcher);
}

/// A batting side's new pitcher waits until it takes the field. The message shows him only as a pitcher who has come
/// into the game, and not to bat: he is readied for the mound as on the machine that sent him in.
void ReadyWaitingPitchers(TeamBlock& team, const NetAlignmentMsg& message)
{
    // The roster and the message's array may differ in length, so the shorter one sets the limit.
    for (int i = 0; i < std::min(team.nPlayers, NET_ALIGNMENT_PLAYERS); ++i) {
        PlayerRecord& player = team.aPlayers[i];
        // Compares the new status with the old one still in the record, so this must run before
        // the message's statuses are copied into the team.
        const bool bComesIn = message.aStatus[i] == STATUS_IN_GAME && player.iStatus != STATUS_IN_GAME;
        // The current pitcher is left out because Net_ApplyDefensiveAlignment has dealt with him
        // by then; readying him here as well could charge the cold entrance twice.
        if (!bComesIn || !Player_IsPitcher(&player) || &player == team.pPitcher)
            continue;
        // A pitcher who stands in the batting order at another position has come in to play there
        // and keeps that position. One who is not in the order, or is in it as pitcher, goes on to
        // be readied.
        const LineupSlot* pSlot = std::ranges::find(team.aLineup, &player, &LineupSlot::pPlayer);
        if (pSlot != std::end(team.aLineup) && pSlot->iPosition != POSITION_PITCHER)
            continue;
        player.iPosition = POSITION_PITCHER;
        Defense_RatePositionFit(&player, POSITION_PITCHER, &player.fPositionRange, &player.fPositionFielding, nullptr);
        TakeColdEntranceIfCold(&player);
    }
}

// Saves on the first call only. A later call finds the copy already made and keeps it; otherwise
// the network game's values would replace the player's own.
void KeepOwnTuning()
{
    if (!ownTuning)
        ownTuning = std::to_array(g_aTuning);
}

void DispatchChat(ByteSpan message, std::uint32_t idFrom)
{
    NetChatMsg chat;
    if (NetMsg_Read(message, chat))
        Net_ShowChatLine(NetMsg_Text(chat.achText), idFrom);
}

void DispatchTuning(ByteSpan message, std::uint32_t idFrom)
{
    const CNetSession& s = Session();
    NetTuningMsg tuning;
    // The host's tuning is taken once before the game, by the guest alone; what arrives during the game is not taken,
    // since both machines must play the whole game by the values they started with.
    if (InGame() || s.bHost || idFrom != s.idHost || !NetMsg_Read(message, tuning) ||
        !std::ranges::all_of(tuning.aTuning, Tuning_IsValid))
        return;
    // The copy must be made before the next line overwrites the tables. One invalid record has
    // already turned the whole message away, so the sides never get a mixture of old and new.
    KeepOwnTuning();
    std::ranges::copy(tuning.aTuning, g_aTuning);
    Session().bTuningReceived = true;
}

// The player is added first, since the list and the count below must include him. A guest only
// records him and tells the screen; the host also sends out the list and the random state.
void OnPlayerJoined(std::uint32_t id, std::string_view name)
{
    CNetSession& s = Session();
    s.AddPlayer(id, name);
    if (s.bHost) {
        Net_SendPlayerList();
        // True when the first guest arrives, and that is when the two machines first need a common
        // random stream.
        if (s.nPlayers == 2) {
            // The mode is set before the state is read, so the state sent belongs to the generator
            // that will be used.
            RANDOM_SetMode(RANDOM_MODE_CONGRUENTIAL);
            Net_SendGameControl(NET_CONTROL_RESEED, 1, RANDOM_GetState(RANDOM_PLAY));
            Net_FlushBundle(-1);
        }
    }
    s.PostNotify(NET_NOTIFY_PLAYER_JOINED, id);
}

bool IsPitchingChange(ByteSpan message)
{
    NetGameControlMsg control;
    return NetMsg_Read(message, control) && control.iSubtype == NET_CONTROL_PITCHING_CHANGE;
}

// Once MOST_HELD_CHANGES messages are waiting, further ones are dropped, so the other machine
// cannot make the list grow without end.
void HoldChange(ByteSpan message)
{
    if (heldChanges.size() < MOST_HELD_CHANGES)
        heldChanges.emplace_back(message.begin(), message.end());
}

/// Only messages that were checked for their shape are held.
void TakeChange(ByteSpan message)
{
    // Relies on the message's first byte telling its type. Whatever is not an alignment is read as
    // a game control, and it counts as a change of pitcher only when its iValue is 0; the argument
    // then names the new pitcher.
    if (message[0] == NETMSG_ALIGNMENT)
        Net_ApplyDefensiveAlignment(message);
    else if (NetGameControlMsg control; NetMsg_Read(message, control) && control.iValue == 0)
        Game_RemotePitchingChange(false, static_cast<int>(control.uArgument));
}

// Used both after a completed transfer and to abandon a broken one. The buffer may have held
// megabytes, so its memory is given up too. The receiver stays set.
void EndTransfer()
{
    receiving.buffer.clear();
    receiving.buffer.shrink_to_fit();
    receiving.bActive = false;
    receiving.uNextIndex = 0;
}

} // namespace

void Net_InitMessageHeaders()
{
    StampBundleHeader();
    const NetSeasonChunkMsg chunk = NetMsg_New<NetSeasonChunkMsg>(NETMSG_SEASON_CHUNK);
    sending.chunk.header = chunk.header;
}

// A message to everybody joins the bundle unless the mode is direct; one for a single player, or a
// direct one, travels alone. Nothing is returned: a message that cannot be sent, is shorter than a
// header or leaves no room for the bundle's header is dropped silently.
void Net_Send(std::span<std::uint8_t> message, std::uint32_t idTo, NetSendMode mode)
{
    if (!CanSend() || message.size() < NET_HEADER_SIZE || message.size() + NET_HEADER_SIZE > NET_MAX_MESSAGE)
        return;
    if (idTo == 0 && mode != NET_SEND_DIRECT) {
        // Makes room by sending what is there. A forced flush gives 0 only on a guest that has not
        // yet heard from the host; the new message is then dropped and the waiting ones are kept.
        if (bundle.size + message.size() >= NET_MAX_MESSAGE && Net_FlushBundle(-1) == 0)
            return;
        if (bundle.size + message.size() >= NET_MAX_MESSAGE)
            return;
        std::memcpy(bundle.abBytes + bundle.size, message.data(), message.size());
        bundle.size += message.size();
        // Takes along everything queued earlier, in order.
        if (mode == NET_SEND_FLUSH)
            Net_FlushBundle(-1);
        return;
    }
    // What was queued earlier goes first and gets the lower sequence number, so a direct message
    // does not overtake it.
    Net_FlushBundle(-1);
    SendNumbered(message, idTo);
}

// Sends the bundle if it is due, or at once when iMinBytes is -1. Returns 1 when there was nothing
// to send or nobody to send to, 0 when the bundle stays waiting, and 2 or more once it has been
// sent.
int Net_FlushBundle(int iMinBytes)
{
    CNetSession& s = Session();
    if (!CanSend() || bundle.size == NET_HEADER_SIZE)
        return 1;
    const std::int64_t now = Clock_Milliseconds();
    const std::size_t contents = bundle.size - NET_HEADER_SIZE;
    if (iMinBytes != -1) {
        // Suppose 40 bytes are waiting. With a minimum of 0 they go once more than 100 ms have
        // passed since the last flush; with a minimum of 200 they wait until more than 1000 ms
        // have passed. At 996 bytes neither time matters.
        const bool bDue =
            (contents >= static_cast<std::size_t>(iMinBytes) && now - s.lastFlushMs > BUNDLE_INTERVAL_MS) ||
            now - s.lastFlushMs > BUNDLE_LONGEST_MS || contents >= BUNDLE_FULL_BYTES;
        if (!bDue)
            return 0;
    }
    // A guest sends no bundle before it has heard from the host.
    if (!Net_IsSequenceBaseSet(s.transport))
        return 0;
    StampBundleHeader();
    SendNumbered({bundle.abBytes, bundle.size}, 0);
    ClearBundle();
    s.lastFlushMs = now;
    // The floor of 2 keeps a sent bundle distinct from the results 0 and 1, even when the
    // transport has no packets free.
    return std::max(Net_FreePackets(s.transport), 2);
}

std::size_t Net_BundleContents()
{
    return bundle.size - NET_HEADER_SIZE;
}

// Without the flush the message waits in the bundle and goes out with the next one.
void Net_SendKeepAlive(bool bFlush)
{
    NetKeepAliveMsg message = NetMsg_New<NetKeepAliveMsg>(NETMSG_KEEPALIVE);
    Net_SendMessage(message, bFlush ? NET_SEND_FLUSH : NET_SEND_QUEUE);
}

// Takes messages straight from the transport as well as those Net_UnpackBundle cuts out of a
// bundle. Nothing goes past the shape check, and types that the switch does not list are ignored.
void Net_DispatchMessage(ByteSpan message, std::uint32_t idFrom)
{
    const auto header = NetMsg_CheckShape(message);
    if (!header)
        return;
    switch (header->dwType) {
    case NETMSG_CHAT: DispatchChat(message, idFrom); break;
    case NETMSG_PLAYER_LIST: Net_HandlePlayerList(message, idFrom); break;
    case NETMSG_SETUP:
    case NETMSG_LINEUP_EDIT:
        // These concern the screens before a game, so during one they are dropped.
        if (!InGame())
            Session().PostNotify(NET_NOTIFY_MESSAGE, idFrom, message);
        break;
    case NETMSG_STRATEGY:
        // During a game the command takes effect at once; before it, the message goes to the
        // screen that is open.
        if (NetStrategyMsg strategy; InGame() && NetMsg_Read(message, strategy))
            Net_ApplyStrategyCommand(strategy.iControl, strategy.iValue);
        else if (!InGame())
            Session().PostNotify(NET_NOTIFY_MESSAGE, idFrom, message);
        break;
    case NETMSG_ALIGNMENT:
        // There are three cases. In a game the alignment waits for the end of the pause; while the
        // match is being agreed it is applied at once; before that it is stored for
        // Net_AgreeOnMatch, a newer one replacing the older.
        if (InGame())
            HoldChange(message);
        else if (Session().bAgreeing)
            Net_ApplyDefensiveAlignment(message);
        else
            earlyAlignment.assign(message.begin(), message.end());
        break;
    case NETMSG_SYNCH: Net_HandleSynch(message, idFrom); break;
    case NETMSG_GAME_CONTROL:
        // Changes of pitcher share the list of held alignments, so the two kinds are later applied
        // in the order in which they came. Other controls go on to the lock step immediately.
        if (InGame() && IsPitchingChange(message))
            HoldChange(message);
        else
            Net_HandleGameControl(message, idFrom);
        break;
    case NETMSG_SLAVE_INPUT: Net_QueueSlaveInput(message); break;
    case NETMSG_TUNING: DispatchTuning(message, idFrom); break;
    case NETMSG_FRAME: Net_QueueFrame(message); break;
    case NETMSG_FRAME_DONE: Net_TakeFrameDone(message); break;
    case NETMSG_BUNDLE: Net_UnpackBundle(message, idFrom); break;
    case NETMSG_SEASON_CHUNK: Net_ReceiveChunk(message, idFrom); break;
    default: break;
    }
}

// Walks the messages by their own sizes, which include their headers. With messages of 40 and 60
// bytes, the offset goes from NET_HEADER_SIZE to 40 and then 100 beyond it, where the loop ends.
void Net_UnpackBundle(ByteSpan message, std::uint32_t idFrom)
{
    std::size_t offset = NET_HEADER_SIZE;
    while (offset + NET_HEADER_SIZE <= message.size()) {
        NetMsgHeader inner;
        std::memcpy(&inner, message.data() + offset, sizeof(inner));
        // A size of 0 would keep the loop at the same place for ever, and one beyond the remaining
        // bytes would read past the end. The next message cannot be found after either, so the
        // rest is given up; those before it have already been dispatched.
        if (inner.dwSize == 0 || inner.dwSize > message.size() - offset)
            return;
        const ByteSpan one = message.subspan(offset, inner.dwSize);
        // Only the bundle's own header was checked: each message inside is checked for its own shape.
        if (!NetMsg_CheckShape(one, true))
            return;
        Net_DispatchMessage(one, idFrom);
        offset += inner.dwSize;
    }
}

// Handles the transport's own notices. A lost session is only flagged here; the waiting loops in
// Net_AgreeOnMatch and Net_CheckStreamsAgree look at the flag and stop.
void Net_HandleSystemMessage(const NetDelivered& notice)
{
    switch (notice.notice) {
    case LINK_PLAYER_JOINED: OnPlayerJoined(notice.idPlayer, notice.name); break;
    case LINK_PLAYER_LEFT: Net_OnPlayerLeft(notice.idPlayer); break;
    case LINK_SESSION_LOST: Session().bSessionLost = true; break;
    case LINK_MESSAGE: break;
    }
}

// Names this machine as the host, so only the host may call it. Slot order is the sender's own,
// with the host in slot 0.
void Net_SendPlayerList()
{
    CNetSession& s = Session();
    NetPlayerListMsg list = NetMsg_New<NetPlayerListMsg>(NETMSG_PLAYER_LIST);
    list.nPlayers = static_cast<std::uint32_t>(s.nPlayers);
    list.idHost = s.idLocal;
    if (s.nPlayers < 2)
        return;
    for (int iSlot = 0; iSlot < NET_SLOTS; ++iSlot) {
        list.aEntries[iSlot].idPlayer = s.aidSlots[iSlot];
        NetMsg_PutText(list.aEntries[iSlot].achName, s.GetPlayerName(iSlot));
    }
    Net_SendMessage(list, NET_SEND_FLUSH);
}

void Net_HandlePlayerList(ByteSpan message, std::uint32_t idFrom)
{
    CNetSession& s = Session();
    NetPlayerListMsg list;
    // Only the host's list is taken, and only a guest takes it.
    if (s.bHost || idFrom != s.idHost || !NetMsg_Read(message, list) || list.idHost != idFrom)
        return;
    // The count comes from the other machine and is limited to the slots there are. It decides
    // only whether slot 1 is active; the loop looks at all entries and skips those without an id.
    const int nCount = static_cast<int>(std::min<std::uint32_t>(list.nPlayers, NET_SLOTS));
    for (int iEntry = 0; iEntry < NET_SLOTS; ++iEntry) {
        const NetPlayerEntry& entry = list.aEntries[iEntry];
        if (entry.idPlayer == 0 || entry.idPlayer == s.idLocal)
            continue;
        // Asked before AddPlayer runs, so that it tells whether he was known before this list
        // came. Only a newcomer is announced as joined.
        const bool bKnown = Net_FindPeer(s.transport, entry.idPlayer) != nullptr;
        // Slot 0 can stand for "not found" here, because this machine's own id has been skipped
        // above.
        if (s.FindSlot(entry.idPlayer) == 0)
            s.AddPlayer(entry.idPlayer, NetMsg_Text(entry.achName));
        else
            s.SetPlayerName(s.FindSlot(entry.idPlayer), NetMsg_Text(entry.achName));
        s.abActive[1] = nCount > 1;
        if (!bKnown)
            s.PostNotify(NET_NOTIFY_PLAYER_JOINED, entry.idPlayer);
    }
    s.PostNotify(NET_NOTIFY_PLAYER_LIST, 0);
}

void Net_SendStrategyCommand(int iControl, int iValue, bool bFlush)
{
    NetStrategyMsg message = NetMsg_New<NetStrategyMsg>(NETMSG_STRATEGY);
    message.iControl = iControl;
    message.iValue = iValue;
    Net_SendMessage(message, bFlush ? NET_SEND_FLUSH : NET_SEND_QUEUE);
}

// The sender describes its own team, which is the remote one here. The last two cases are the
// exception: they set the cameras of this machine's team. An unlisted control changes nothing.
void Net_ApplyStrategyCommand(int iControl, int iValue)
{
    TeamBlock& remote = g_pGame->aTeams[RemoteSide()];
    TeamBlock& local = g_pGame->aTeams[LocalSide()];
    constexpr int MOST_BATTING_CAMERA = NUM_BATTING_CAMERAS - 1;
    switch (iControl) {
    case 1044: StoreSetting(&TeamBlock::bAssistFielding, remote, iValue, 1); break;
    case 1045: StoreSetting(&TeamBlock::bAssistThrowing, remote, iValue, 1); break;
    case 1046: StoreSetting(&TeamBlock::bAssistAlignment, remote, iValue, 1); break;
    case 1048: StoreSetting(&TeamBlock::bAltThrowingControls, remote, iValue, 1); break;
    case 1055: StoreSetting(&TeamBlock::bAssistPitching, remote, iValue, 1); break;
    case 1057: StoreSetting(&TeamBlock::bAssistBaseRunning, remote, iValue, 1); break;
    case 1060: StoreSetting(&TeamBlock::bAssistBatting, remote, iValue, 1); break;
    case 1069: StoreSetting(&TeamBlock::bAssistSubstitution, remote, iValue, 1); break;
    case 1062: StoreSetting(&TeamBlock::iFieldingCamera, remote, iValue, FIELDING_CAMERA_RANDOM); break;
    case 1063: StoreSetting(&TeamBlock::iBattingCamera, remote, iValue, MOST_BATTING_CAMERA); break;
    case 1065: StoreSetting(&TeamBlock::iFieldingCamera, local, iValue, FIELDING_CAMERA_RANDOM); break;
    case 1066: StoreSetting(&TeamBlock::iBattingCamera, local, iValue, MOST_BATTING_CAMERA); break;
    default: break;
    }
}

// The five values travel as they are; their meaning is left to the screen that gets the message.
void Net_SendLineupEdit(int a, int b, int c, int d, int e)
{
    NetLineupEditMsg message = NetMsg_New<NetLineupEditMsg>(NETMSG_LINEUP_EDIT);
    const int aiValues[] = {a, b, c, d, e};
    std::ranges::copy(aiValues, message.aiValues);
    Net_SendMessage(message, NET_SEND_FLUSH);
}

// Describes only the side played at this machine. An empty place in the order, on the mound or in
// the bullpen is sent as -1.
void Net_SendDefensiveAlignment()
{
    const TeamBlock& team = g_pGame->aTeams[LocalSide()];
    NetAlignmentMsg message = NetMsg_New<NetAlignmentMsg>(NETMSG_ALIGNMENT);
    // Statuses go by place in the roster, without ids, so both machines must hold the team's
    // players in the same order.
    for (int i = 0; i < std::min(team.nPlayers, NET_ALIGNMENT_PLAYERS); ++i)
        message.aStatus[i] = team.aPlayers[i].iStatus;
    for (int iSlot = 0; iSlot < LINEUP_SIZE; ++iSlot) {
        const LineupSlot& slot = team.aLineup[iSlot];
        message.aOrder[iSlot] = {.idPlayer = static_cast<std::int16_t>(slot.pPlayer ? slot.pPlayer->id : -1),
                                 .uUnused = 0,
                                 .iPosition = slot.iPosition};
    }
    message.idPitcher = team.pPitcher ? team.pPitcher->id : -1;
    for (int i = 0; i < 2; ++i)
        message.aidWarmingUp[i] = team.apWarmingUp[i] ? team.apWarmingUp[i]->id : -1;
    Net_SendMessage(message, NET_SEND_FLUSH);
}

// Rebuilds the remote team from the other machine's message. The order of steps matters: batting
// order and pitcher come first, then the waiting pitchers, who are found by comparing old statuses
// with new, and the statuses themselves last.
void Net_ApplyDefensiveAlignment(ByteSpan bytes)
{
    NetAlignmentMsg message;
    if (!NetMsg_Read(bytes, message))
        return;
    const int iSide = RemoteSide();
    TeamBlock& team = g_pGame->aTeams[iSide];
    for (int iSlot = 0; iSlot < LINEUP_SIZE; ++iSlot) {
        const NetOrderEntry& entry = message.aOrder[iSlot];
        PlayerRecord* pPlayer = entry.idPlayer < 0 ? nullptr : Team_FindPlayer(&team, entry.idPlayer);
        // A slot with an unknown player or an impossible position keeps what it had.
        if (!pPlayer || entry.iPosition < POSITION_PITCHER || entry.iPosition > POSITION_DH)
            continue;
        team.aLineup[iSlot] = {.pPlayer = pPlayer, .iPosition = entry.iPosition};
        // A designated hitter does not field, so there is no fit to rate, and his earlier ratings
        // stay.
        if (entry.iPosition != POSITION_DH)
            Defense_RatePositionFit(pPlayer, entry.iPosition, &pPlayer->fPositionRange, &pPlayer->fPositionFielding,
                                    nullptr);
        pPlayer->iPosition = static_cast<std::int8_t>(entry.iPosition);
    }
    PlayerRecord* pPitcher = message.idPitcher < 0 ? nullptr : Team_FindPlayer(&team, message.idPitcher);
    // Ends the first wait in Net_AgreeOnMatch. It is set for any readable message, even if some of
    // its entries were skipped.
    Session().bAlignmentReceived = true;
    // Before the game this merely names the starter. During it, a different pitcher counts as a
    // change, with its scoring and a possible cold entrance; the same pitcher again has no such
    // effect.
    if (pPitcher && !InGame()) {
        team.pPitcher = team.pStartingPitcher = pPitcher;
    } else if (pPitcher && pPitcher != team.pPitcher) {
        // Called while team.pPitcher is still the man being replaced.
        Scoring_OnPitchingChange(iSide, pPitcher);
        Defense_RatePositionFit(pPitcher, POSITION_PITCHER, &pPitcher->fPositionRange, &pPitcher->fPositionFielding,
                                nullptr);
        pPitcher->iPosition = POSITION_PITCHER;
        team.pPitcher = pPitcher;
        TakeColdEntranceIfCold(pPitcher);
    }
    // Has to come before the loop that copies the statuses, or nobody would appear to be coming
    // in.
    if (InGame())
        ReadyWaitingPitchers(team, message);
    for (int i = 0; i < 2; ++i)
        team.apWarmingUp[i] = message.aidWarmingUp[i] < 0 ? nullptr : Team_FindPlayer(&team, message.aidWarmingUp[i]);
    for (int i = 0; i < std::min(team.nPlayers, NET_ALIGNMENT_PLAYERS); ++i)
        if (message.aStatus[i] <= STATUS_EJECTED)
            team.aPlayers[i].iStatus = message.aStatus[i];
}

// A notice of leaving or cancelling carries just version, protocol and code. For other codes a
// null pSettings sets bNoData, and the text is then left out as well.
void Net_SendSetupMessage(const GameSettings* pSettings, int iCode, std::string_view text)
{
    NetSetupMsg message = NetMsg_New<NetSetupMsg>(NETMSG_SETUP);
    std::string version;
    App_GetFileVersion(message.uVersionMajor, message.uVersionMinor, version);
    message.uProtocol = NET_PROTOCOL;
    message.iCode = iCode;
    if (iCode != NET_SETUP_LEAVING && iCode != NET_SETUP_CANCELLED) {
        message.bNoData = pSettings ? 0 : 1;
        if (pSettings) {
            // The settings travel as raw bytes, so both programs must lay out GameSettings alike;
            // changing that structure changes what goes over the wire.
            std::memcpy(message.aSettings, pSettings, sizeof(message.aSettings));
            NetMsg_PutText(message.achText, text);
        }
    }
    Net_SendMessage(message, NET_SEND_FLUSH);
}

// Loads each side's values by its skill level, after saving the player's own, and sends them. With
// nobody else in the session the new values still take effect here, but the received flag is left
// alone.
void Net_SendTuning()
{
    KeepOwnTuning();
    for (int iSide = 0; iSide < NUM_SIDES; ++iSide)
        Tuning_ReadFile(g_aTuning[iSide], g_pGame->aTeams[iSide].iSkill);
    if (Session().nPlayers < 2)
        return;
    NetTuningMsg message = NetMsg_New<NetTuningMsg>(NETMSG_TUNING);
    std::ranges::copy(g_aTuning, message.aTuning);
    Net_SendMessage(message, NET_SEND_FLUSH);
    Session().bTuningReceived = true;
}

// Empties the saved copy as it is put back. A second call therefore does nothing, and the next
// network game saves afresh.
void Net_RestoreOwnTuning()
{
    if (ownTuning)
        std::ranges::copy(*std::exchange(ownTuning, std::nullopt), g_aTuning);
}

bool Net_TuningReceived()
{
    return Session().bTuningReceived;
}

void Net_ClearTuningReceived()
{
    Session().bTuningReceived = false;
}

void Net_SendChat(std::string_view text, NetSendMode mode)
{
    if (Session().nPlayers < 2)
        return;
    NetChatMsg message = NetMsg_New<NetChatMsg>(NETMSG_CHAT);
    NetMsg_PutText(message.achText, text);
    Net_SendMessage(message, mode);
}

// Passes the text through a chat message so that it is cut to the same length as the line the
// other player sees. The id 0 marks it as this machine's own.
void Net_ShowLocalChatLine(std::string_view text)
{
    NetChatMsg message = NetMsg_New<NetChatMsg>(NETMSG_CHAT);
    NetMsg_PutText(message.achText, text);
    Net_ShowChatLine(NetMsg_Text(message.achText), 0);
}

void Net_ShowChatLine(std::string_view text, std::uint32_t idFrom)
{
    Session().PostToChat(text.substr(0, NET_CHAT_CHARS - 1), idFrom);
}

// Starts a transfer, replacing any under way; Net_SendNextChunk must then be called until it
// returns true. The length set here is that of the whole data, which the receiver needs with chunk
// 0.
void Net_BeginChunkSend(ByteSpan data, int iKind)
{
    if (Session().nPlayers < 2)
        return;
    sending.data = data;
    sending.chunk = NetMsg_New<NetSeasonChunkMsg>(NETMSG_SEASON_CHUNK);
    sending.chunk.uKind = static_cast<std::uint8_t>(iKind);
    sending.chunk.uLength = static_cast<std::uint32_t>(data.size());
    sending.bActive = true;
}

// Sends one chunk per call and returns true when nothing is left, or when there was nothing to do;
// in that latter case nChunkBytes is not written.
bool Net_SendNextChunk(int& nChunkBytes)
{
    if (Session().nPlayers < 2 || !sending.bActive)
        return true;
    // Empty data sends no message at all, yet a full chunk is reported to the caller.
    if (sending.data.empty()) {
        nChunkBytes = NET_CHUNK_BYTES;
        sending.bActive = false;
        return true;
    }
    const std::size_t n = std::min(sending.data.size(), NET_CHUNK_BYTES);
    // In the last chunk uLength changes its meaning to that chunk's own bytes. For two full chunks
    // and 100 bytes, chunks 0 and 1 carry the total and chunk 2 carries 100. Data of exactly two
    // chunks ends with a full chunk 1, and no empty one follows.
    if (sending.data.size() <= NET_CHUNK_BYTES) {
        sending.chunk.uLength = static_cast<std::uint32_t>(n);
        sending.chunk.bLast = 1;
    }
    // Otherwise a short last chunk would still carry the tail of the one before it.
    std::memset(sending.chunk.aData, 0, sizeof(sending.chunk.aData));
    std::memcpy(sending.chunk.aData, sending.data.data(), n);
    sending.data = sending.data.subspan(n);
    Net_SendMessage(sending.chunk, NET_SEND_DIRECT);
    ++sending.chunk.uIndex;
    Net_ResendFlagged(Session().transport, 0);
    nChunkBytes = static_cast<int>(n);
    sending.bActive = !sending.data.empty();
    return sending.data.empty();
}

// Abandons any unfinished transfer. A null receiver makes Net_ReceiveChunk refuse what comes.
void Net_ExpectChunks(NetChunkReceiver receiver)
{
    receiving.receiver = receiver;
    EndTransfer();
}

void Net_ReceiveChunk(ByteSpan message, std::uint32_t idFrom)
{
    CNetSession& s = Session();
    NetSeasonChunkMsg chunk;
    // Season data comes only from the host, only while it is awaited, and chunk by chunk in order.
    if (s.bHost || idFrom != s.idHost || !receiving.receiver || !NetMsg_Read(message, chunk))
        return;
    // Posted before the chunk is checked further, so the screen hears even of one that is then
    // refused.
    s.PostNotify(NET_NOTIFY_MESSAGE, idFrom, message);
    // Chunk 0 starts anew, whatever was under way.
    if (chunk.uIndex == 0) {
        EndTransfer();
        // Chunk 0 gives the total in either case: if it is also the last, its own bytes are the
        // whole transfer.
        const std::size_t length = chunk.bLast ? chunk.uLength : static_cast<std::size_t>(chunk.uLength);
        if (length == 0 || length > LONGEST_TRANSFER || chunk.uKind < NET_CHUNK_SEASON ||
            chunk.uKind > NET_CHUNK_PLAYER_STATS)
            return;
        receiving.buffer.assign(length, 0);
        receiving.iKind = chunk.uKind;
        receiving.bActive = true;
    }
    // A gap, a repeat or a change of kind ends the whole transfer; later chunks are then refused
    // until a new chunk 0 comes.
    if (!receiving.bActive || chunk.uIndex != receiving.uNextIndex || chunk.uKind != receiving.iKind) {
        EndTransfer();
        return;
    }
    const std::size_t offset = static_cast<std::size_t>(chunk.uIndex) * NET_CHUNK_BYTES;
    const std::size_t n = chunk.bLast ? chunk.uLength : NET_CHUNK_BYTES;
    // Each chunk must lie inside the buffer, and the last must end exactly at its end. With a
    // total of two chunks and 100 bytes, chunk 2 starts after two full chunks and must hold 100.
    if (n > NET_CHUNK_BYTES || offset + n > receiving.buffer.size() ||
        (chunk.bLast && offset + n != receiving.buffer.size())) {
        EndTransfer();
        return;
    }
    std::memcpy(receiving.buffer.data() + offset, chunk.aData, n);
    ++receiving.uNextIndex;
    if (chunk.bLast) {
        // The data is moved out and the transfer closed before the receiver is called, so the
        // receiver may itself begin to expect another transfer.
        const Bytes whole = std::move(receiving.buffer);
        const int iKind = receiving.iKind;
        EndTransfer();
        receiving.receiver(iKind, whole);
    }
    // Lets the host hear from the guest now and then while the data flows one way.
    if (chunk.header.dwSequence % CHUNK_KEEPALIVE_EVERY == 0)
        Net_SendKeepAlive(true);
}

// Discards what waits in both directions, including the chunk receiver, which must be set again
// for the next transfer. The player's saved tuning is not touched; Net_RestoreOwnTuning brings
// that back.
void Net_ResetMessages()
{
    ClearBundle();
    sending = {};
    receiving = {};
    earlyAlignment.clear();
    heldChanges.clear();
}

// The list is emptied before the first change is applied. Changes take effect in order of arrival,
// so a later alignment has the last word.
void Net_TakeHeldChanges()
{
    for (const Bytes& message : std::exchange(heldChanges, {}))
        TakeChange(message);
}

void Net_DropHeldChanges()
{
    heldChanges.clear();
}

// Sends this machine's random state and waits for the other's, which may have come already. A
// departure, a lost session or the time limit gives false without a message; states that differ
// give false with one.
bool Net_CheckStreamsAgree()
{
    CNetSession& s = Session();
    Net_SendGameControl(NET_CONTROL_STREAM_CHECK, 0, RANDOM_GetState(RANDOM_PLAY));
    Net_FlushBundle(-1);
    const std::int64_t until = Clock_Milliseconds() + STREAM_CHECK_WAIT_MS;
    while (!s.bPeerStreamReceived && s.nPlayers >= 2 && !s.bSessionLost && Clock_Milliseconds() < until) {
        Net_Pump();
        App_PumpMessages();
        Net_WaitForDelivered(s.transport, 10);
    }
    // Clears the flag as it reads it, so the next match needs a new answer.
    if (!std::exchange(s.bPeerStreamReceived, false))
        return false;
    // The state is read a second time here, so nothing may draw from this stream between the
    // sending above and this comparison.
    if (s.uPeerStream == RANDOM_GetState(RANDOM_PLAY))
        return true;
    // Both games would draw the wind and everything after it apart, and nothing brings them together again.
    DxError_ShowMessage("The two machines do not start from the same random numbers, so the game cannot be played.");
    return false;
}

// Both machines exchange alignments; then the host sends tuning and a reseed while the guest waits
// for the reseed, and finally both compare their streams. Returns false as soon as a step fails,
// and the later steps are then skipped.
bool Net_AgreeOnMatch()
{
    CNetSession& s = Session();
    g_pGame->bMaster = s.bHost;
    // From here on an arriving alignment is applied at once instead of being stored.
    s.bAgreeing = true;
    // Cleared before the stored alignment is applied, since applying it sets the flag and
    // satisfies the first wait.
    s.bAlignmentReceived = false;
    // Remembered so that the reseed sent when the guest joined does not pass for the one that
    // starts the match.
    const int nReseedsBefore = s.nReseeds;
    if (!earlyAlignment.empty())
        Net_ApplyDefensiveAlignment(std::exchange(earlyAlignment, {}));
    Net_SendDefensiveAlignment();
    // One deadline serves both waits: time spent on the alignment is no longer there for the
    // reseed.
    const std::int64_t until = Clock_Milliseconds() + AGREEMENT_WAIT_MS;
    const auto waitFor = [&](auto done) {
        while (!done() && s.nPlayers >= 2 && !s.bSessionLost && Clock_Milliseconds() < until) {
            Net_Pump();
            App_PumpMessages();
            Net_WaitForDelivered(s.transport, 10);
        }
        // Asked once more, so that a message which came in the last round still counts.
        return done();
    };
    bool bAgreed = waitFor([&s] { return s.bAlignmentReceived; });
    if (bAgreed && s.bHost) {
        // Tuning goes before the reseed, because the guest waits for the reseed alone and should
        // have the tuning by then.
        Net_SendTuning();
        Net_SendGameControl(NET_CONTROL_RESEED, 1, 0);
        Net_FlushBundle(-1);
    } else if (bAgreed) {
        bAgreed = waitFor([&s, nReseedsBefore] { return s.nReseeds > nReseedsBefore; });
    }
    bAgreed = bAgreed && Net_CheckStreamsAgree();
    s.bAgreeing = false;
    if (bAgreed)
        Session().CloseChatDialog();
    // The game's own transport makes up for what the link loses.
    s.bGuaranteed = !bAgreed;
    return bAgreed;
}

// Runs until the queue is empty. A sender id of 0 marks a notice from the transport itself rather
// than a player's message.
void Net_DrainReceiveQueue()
{
    CNetSession& s = Session();
    for (NetDelivered delivered; Net_TakeDelivered(s.transport, delivered);) {
        if (delivered.idFrom == 0)
            Net_HandleSystemMessage(delivered);
        else
            Net_DispatchMessage(delivered.bytes, delivered.idFrom);
    }
}

// For screens that run their own loop. It pumps on each call but spaces out the keep-alives, which
// stop the other machine from taking a quiet screen for a silent player.
void Net_PumpBesideScreen()
{
    Net_Pump();
    const std::int64_t now = Clock_Milliseconds();
    if (!CanSend() || now - lastScreenKeepAliveMs < NET_SCREEN_KEEPALIVE_MS)
        return;
    lastScreenKeepAliveMs = now;
    Net_SendKeepAlive(true);
}

void Net_Pump()
{
    CNetSession& s = Session();
    if (!Net_IsTransportStarted(s.transport))
        return;
    Net_SetTransportActive(s.transport, s.bNetworkGameActive);
    // Messages are taken even when no network game is active, since joining comes before it. A
    // handler may also change that state, so it is tested only afterwards.
    Net_DrainReceiveQueue();
    if (!s.bNetworkGameActive)
        return;
    // With a minimum of 0, whatever is waiting goes out once the bundle interval has passed.
    Net_FlushBundle(0);
    Net_SendDueDelayed(s.transport);
    Net_ResendFlagged(s.transport, RESENDS_PER_PASS);
    // Without buffers the lock step cannot go on, so the game is ended in the same way as by a
    // player's departure.
    if (Net_CheckBufferReserve(s.transport)) {
        DxError_ShowMessage("Exhausted communications buffers, exiting.");
        Net_OnPlayerLeft(0);
    }
}
