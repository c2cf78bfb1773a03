// What the network tells the main thread of players coming and going, and the keys that open the chat.
#include "game/GameFlow.h"
#include "league/GameRecord.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetErrors.h"
#include "net/NetSession.h"
#include "platform/ui/Messages.h"

void Net_OnPlayerLeft(std::uint32_t id)
{
    CNetSession& s = *g_pNetSession;
    if (id == 0 || id == static_cast<std::uint32_t>(-1)) {
        // The session itself is gone: end what depends on it.
        if (g_pGame->bInProgress && g_pGame->bNetwork && !bRemotePlayerLeft) {
            if (!bNetGameEnded && !g_flow.bGameOver)
                DxError_ShowMessage("Remote player disconnected.");
            bRemotePlayerLeft = true;
        }
        return;
    }
    const bool bInGame = g_pGame->bInProgress && g_pGame->bNetwork;
    // An id that is nobody's would otherwise name slot 0, and blank the local player's name.
    if (const int iSlot = s.FindSlot(id); iSlot != 0) {
        const std::string name = s.GetPlayerName(iSlot);
        s.RemovePlayer(id);
        // The box score of the game he played still names him.
        if (bInGame)
            s.SetPlayerName(NET_SLOTS - 1, name);
    }
    Net_RemovePeer(s.transport, id);
    if (bInGame) {
        // After the last out each machine plays out its own final scene, and one of them leaves first.
        if (!bNetGameEnded && !g_flow.bGameOver && !bRemotePlayerLeft)
            DxError_ShowMessage("Remote player disconnected.");
        s.PostNotify(NET_NOTIFY_PLAYER_LEFT, id);
        bRemotePlayerLeft = true;
        return;
    }
    if (s.nPlayers == 1)
        Net_ResetPeers(s.transport);
    s.PostNotify(NET_NOTIFY_PLAYER_LEFT, id);
    if (s.bHost)
        Net_SendPlayerList();
}

int Net_OnBecameHost()
{
    CNetSession& s = *g_pNetSession;
    s.bHost = true;
    s.idHost = s.idLocal;
    Net_TakeOverAsHost(s.transport);
    return 1;
}

void Net_RouteChatKey(int iKey)
{
    if (!g_pGame->bNetwork)
        return;
    if (iKey == VK_BACK)
        g_pNetSession->PostToChat({}, 0);
    else if (iKey == VK_F12)
        if (g_pNetSession->toggleChat)
            g_pNetSession->toggleChat();
}
