/*
 * Holds the logic behind the network screens: the list of connections, the tree of games found,
 * the resume file, and helpers for outside programs and window layout. A refresh of the tree
 * clears the seen flags, adds each game found, drops those not seen again and then rebuilds the
 * player rows, in that order. The flat list of lines is derived from the tree, and two functions
 * convert between its rows and session indexes by the same counting.
 */
#include "net/NetLobby.h"

#include "app/App.h"
#include "base/ByteWriter.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "net/NetMessages.h"
#include "net/NetText.h"
#include "platform/Files.h"
#include "platform/ui/Desktop.h"

#include <algorithm>

namespace {

/// Connections that cannot reach another player over this network.
constexpr const char* HIDDEN_CONNECTIONS[] = {"Mplayer", "Modem"};

constexpr const char* ZONE_LOBBY_NAME = "Play free on the Zone";
constexpr const char* OTHER_LOBBY_NAME = "Play using another Lobby";
constexpr const char* PLAYER_INDENT = "      ";
constexpr const char* SECOND_PLAYER = "(a second player)";

constexpr std::size_t RESUME_TEXT_BYTES = 256;

// Either test is enough: the serial cable provider is hidden under whatever name, and a name is
// hidden when it contains one of the words anywhere, with case counting.
bool IsHidden(std::string_view name, const LinkGuid& provider)
{
    return Net_GuidEqual(provider, PROVIDER_SERIAL_CABLE) ||
           std::ranges::any_of(HIDDEN_CONNECTIONS,
                               [name](const char* p) { return name.find(p) != std::string_view::npos; });
}

// Address and port alone identify a game, so it keeps its row when its name or player count
// changes, and two games on one machine stay apart.
std::string SessionKey(const LinkGame& game)
{
    return game.address + ":" + std::to_string(game.port);
}

std::string ResumePath()
{
    return Files_UserFolder() + "/" + RESUME_FILE;
}

} // namespace

bool Net_AddProviderEntry(std::vector<NetProviderEntry>& list, std::string_view name, const LinkGuid& provider,
                          std::vector<std::uint8_t> connection)
{
    if (IsHidden(name, provider))
        return true;
    list.push_back({.name = std::string(name), .provider = provider, .connection = std::move(connection)});
    return true;
}

void Net_AddZoneEntry(std::vector<NetProviderEntry>& list)
{
    list.push_back({.name = ZONE_LOBBY_NAME, .provider = LOBBY_ZONE, .bLobby = true});
}

void Net_AddOtherLobbyEntry(std::vector<NetProviderEntry>& list)
{
    list.push_back({.name = OTHER_LOBBY_NAME, .provider = LOBBY_OTHER, .bLobby = true});
}

void Net_ClearSessionSeenFlags(NetSessionTree& tree)
{
    for (NetSessionItem& session : tree.sessions)
        session.bSeen = false;
}

void Net_AddSessionItem(NetSessionTree& tree, const LinkGame& game)
{
    Net_InsertTreeItem(tree, game.session, &game, NET_TREE_SESSION);
}

int Net_InsertTreeItem(NetSessionTree& tree, std::string_view text, const LinkGame* pGame, NetTreeItemKind kind,
                       int iSession)
{
    // A player row uses just the text and the session index, so pGame may be null here; past this
    // branch it is dereferenced. A bad index adds nothing and is returned as it came.
    if (kind == NET_TREE_PLAYER) {
        if (iSession >= 0 && iSession < static_cast<int>(tree.sessions.size()))
            tree.sessions[static_cast<std::size_t>(iSession)].players.emplace_back(text);
        return iSession;
    }
    const auto known = std::ranges::find(tree.sessions, SessionKey(*pGame),
                                         [](const NetSessionItem& item) { return SessionKey(item.game); });
    if (known != tree.sessions.end()) {
        // A game already listed is refreshed in place and the selection stays where it is; a new
        // one, below, becomes the selection.
        known->bSeen = true;
        known->game = *pGame;
        return static_cast<int>(known - tree.sessions.begin());
    }
    tree.sessions.push_back({.game = *pGame, .bSeen = true});
    tree.sessions.back().game.session = std::string(text);
    tree.iSelected = static_cast<int>(tree.sessions.size()) - 1;
    return tree.iSelected;
}

void Net_RemoveUnseenSessions(NetSessionTree& tree)
{
    const LinkGame* pSelected =
        tree.iSelected >= 0 ? &tree.sessions[static_cast<std::size_t>(tree.iSelected)].game : nullptr;
    // The key is copied out before the erase, which shifts the items and can leave pSelected
    // dangling.
    const std::string selectedKey = pSelected ? SessionKey(*pSelected) : std::string();
    std::erase_if(tree.sessions, [](const NetSessionItem& item) { return !item.bSeen; });
    const auto selected =
        std::ranges::find(tree.sessions, selectedKey, [](const NetSessionItem& item) { return SessionKey(item.game); });
    // With rows 0 to 2, row 2 selected and row 0 gone, the selection becomes 1. If the selected
    // game is gone or nothing was selected, it falls to the first row, or to -1 in an empty tree.
    tree.iSelected = selected != tree.sessions.end() ? static_cast<int>(selected - tree.sessions.begin())
                                                     : (tree.sessions.empty() ? -1 : 0);
}

void Net_RefreshSessionPlayers(NetSessionTree& tree)
{
    for (std::size_t i = 0; i < tree.sessions.size(); ++i) {
        NetSessionItem& session = tree.sessions[i];
        session.players.clear();
        const int iSession = static_cast<int>(i);
        Net_AddPlayerItem(tree, iSession, Net_IsolatePeerText(session.game.hostName));
        if (session.game.nPlayers >= 2)
            Net_AddPlayerItem(tree, iSession, SECOND_PLAYER);
    }
}

void Net_AddPlayerItem(NetSessionTree& tree, int iSession, std::string_view name)
{
    Net_InsertTreeItem(tree, name, nullptr, NET_TREE_PLAYER, iSession);
}

// One row for the session, then one for each player; the two functions below count on exactly this
// layout.
std::vector<std::string> Net_SessionTreeLines(const NetSessionTree& tree)
{
    std::vector<std::string> lines;
    for (const NetSessionItem& session : tree.sessions) {
        lines.push_back(Net_IsolatePeerText(session.game.session) + "  (" + session.game.address + ")");
        for (const std::string& player : session.players)
            lines.push_back(PLAYER_INDENT + player);
    }
    return lines;
}

int Net_SessionOfLine(const NetSessionTree& tree, int iLine)
{
    int iFirst = 0;
    for (std::size_t i = 0; i < tree.sessions.size(); ++i) {
        // After the addition iFirst is the first row past session i. With two players in session 0
        // and one in session 1, row 3 fails against 3 and passes against 5, giving 1; row 5 gives
        // -1.
        iFirst += 1 + static_cast<int>(tree.sessions[i].players.size());
        if (iLine >= 0 && iLine < iFirst)
            return static_cast<int>(i);
    }
    return -1;
}

// In that same tree session 1 starts at row 3. An index past the end gives the total number of
// rows, 5.
int Net_FirstLineOfSession(const NetSessionTree& tree, int iSession)
{
    int iLine = 0;
    for (int i = 0; i < iSession && i < static_cast<int>(tree.sessions.size()); ++i)
        iLine += 1 + static_cast<int>(tree.sessions[static_cast<std::size_t>(i)].players.size());
    return iSession < 0 ? -1 : iLine;
}

bool Net_WriteResumeFile()
{
    ByteWriter out;
    out.Write<std::int32_t>(g_pGame->bSeasonGame ? 1 : 0);
    out.Write<std::int32_t>(g_pGame->bPlayoffGame ? 1 : 0);
    out.FixedText(NetMsg_Text(g_season.achFolder), RESUME_TEXT_BYTES);
    out.FixedText(NetMsg_Text(g_season.achName), RESUME_TEXT_BYTES);
    out.Write<std::int32_t>(g_season.cur_day);
    out.Write<std::int32_t>(g_season.cur_game);
    // These two numbers are written just for a playoff game, so a reader must look at the second
    // flag first. The last counts from the start of the series: day 12 of one begun on day 10
    // gives 2.
    if (g_pGame->bPlayoffGame) {
        const int iSeries = std::clamp(g_season.cur_series, 0, NUM_PLAYOFF_SERIES - 1);
        out.Write<std::int32_t>(g_season.cur_series);
        out.Write<std::int32_t>(g_season.cur_day - g_season.aSeries[iSeries].iStartDay);
    }
    return Files_Write(ResumePath(), out.bytes);
}

bool Net_DeleteResumeFile()
{
    return Files_IsFile(ResumePath()) && Files_Remove(ResumePath());
}

// "tool" in "/games" or "/games/" becomes "/games/tool"; an absolute program path ignores the
// folder, and an empty folder leaves the name relative.
std::string Net_ProgramPath(std::string_view program, std::string_view installFolder)
{
    if (program.starts_with('/'))
        return std::string(program);
    std::string path(installFolder);
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    return path + std::string(program);
}

void Net_LaunchProgram(std::string_view program, std::string_view arguments)
{
    if (program.empty())
        return;
    const std::string folder = App_QueryRegistryValue("Path").value_or("");
    Desktop_StartProgram(Net_ProgramPath(program, folder), arguments);
}

CRect Net_AlignedRect(CSize size, int iFlags, const CRect& parentClient)
{
    // For a window 200 wide in a parent 640 wide, centring adds 220 and aligning to the far edge
    // adds 440. Without an ALIGN_ACROSS bit it stays at the near edge; the vertical axis works
    // alike.
    int x = parentClient.left, y = parentClient.top;
    if (iFlags & ALIGN_ACROSS)
        x += iFlags & ALIGN_CENTRE_ACROSS ? (parentClient.Width() - size.cx) / 2 : parentClient.Width() - size.cx;
    if (iFlags & ALIGN_DOWN)
        y += iFlags & ALIGN_CENTRE_DOWN ? (parentClient.Height() - size.cy) / 2 : parentClient.Height() - size.cy;
    return Box(x, y, size.cx, size.cy);
}

void Net_AlignWindow(CWnd& window, int iFlags, const CWnd& parent)
{
    const CRect current = window.GetWindowRect();
    window.MoveWindow(Net_AlignedRect({current.Width(), current.Height()}, iFlags, parent.GetClientRect()));
}

bool Net_DisableChildWindowProc(CWnd& child, int iStyleBits)
{
    if (child.GetStyle() & iStyleBits)
        child.EnableWindow(false);
    return true;
}

bool Net_DisableChildByExStyleProc(CWnd& child, int iKindBits)
{
    // The kind serves as a bit number, so one mask can name several kinds: kind 3 is matched by
    // the bit of value 8.
    if ((1 << child.GetControlKind()) & iKindBits)
        child.EnableWindow(false);
    return true;
}

bool Net_EnableChildByExStyleProc(CWnd& child, int iKindBits)
{
    if ((1 << child.GetControlKind()) & iKindBits)
        child.EnableWindow(true);
    return true;
}
