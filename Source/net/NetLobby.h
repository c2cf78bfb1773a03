// What the network screens keep around a session rather than inside it: the list of connections to choose from, the
// games found on the network with their players, the file that a hand-over to an outside lobby leaves behind, and the
// placing and enabling of windows over the screens.
#pragma once

#include "platform/net/Link.h"
#include "platform/ui/Window.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A line of the connection list: a way of connecting, or one of the outside lobbies.
struct NetProviderEntry {
    std::string name;
    LinkGuid provider{}; ///< Or the marker of a lobby line.
    std::vector<std::uint8_t> connection;
    bool bLobby = false;
    std::string program; ///< What a lobby line would start; outside lobbies don't exist here.
    std::string arguments;
};

constexpr LinkGuid PROVIDER_TCP_IP = {0x80, 0x2A, 0x56, 0x36, 0xE1, 0xB9, 0x4B, 0x45,
                                      0x9A, 0x5D, 0x21, 0x1F, 0x3B, 0x44, 0x90, 0x17};
constexpr LinkGuid PROVIDER_SERIAL_CABLE = {0x60, 0x68, 0x1D, 0x0F, 0xD9, 0x88, 0xCF, 0x11,
                                            0x9C, 0x4E, 0x00, 0xA0, 0xC9, 0x05, 0x42, 0x5E};
constexpr LinkGuid LOBBY_ZONE = {0x23, 0xF3, 0x53, 0x95, 0x98, 0xB5, 0x0D, 0x40,
                                 0x98, 0xAF, 0x28, 0xC0, 0x2E, 0xEC, 0x65, 0xF7};
constexpr LinkGuid LOBBY_OTHER = {0x12, 0x88, 0xB5, 0x9D, 0xC7, 0xE5, 0x30, 0x4C,
                                  0x8A, 0xF0, 0x43, 0x6D, 0xB4, 0xB8, 0x54, 0x82};

constexpr const char* PROVIDER_TCP_IP_NAME = "Internet TCP/IP Connection";

/// Adds a connection to the list unless it is one that cannot reach another player here; always true, so that the
/// listing goes on.
bool Net_AddProviderEntry(std::vector<NetProviderEntry>& list, std::string_view name, const LinkGuid& provider,
                          std::vector<std::uint8_t> connection);
void Net_AddZoneEntry(std::vector<NetProviderEntry>& list);
void Net_AddOtherLobbyEntry(std::vector<NetProviderEntry>& list);

/// A game found on the network, with the players it reported.
struct NetSessionItem {
    LinkGame game;
    bool bSeen = false;
    std::vector<std::string> players;
};

/// The join screen's games, kept across the searches so that a game found again keeps its place and selection.
struct NetSessionTree {
    std::vector<NetSessionItem> sessions;
    int iSelected = -1; ///< A session, or -1.
};

enum NetTreeItemKind { NET_TREE_SESSION, NET_TREE_PLAYER };

void Net_ClearSessionSeenFlags(NetSessionTree& tree);

/// One game the search found: a new one is added and selected, a known one only marked seen.
void Net_AddSessionItem(NetSessionTree& tree, const LinkGame& game);

/// Drops the games that stopped answering.
void Net_RemoveUnseenSessions(NetSessionTree& tree);

/// Lists again under each game the players it reported.
void Net_RefreshSessionPlayers(NetSessionTree& tree);
void Net_AddPlayerItem(NetSessionTree& tree, int iSession, std::string_view name);

/// A game (with iSession -1) or a player under a game; returns the game's place.
int Net_InsertTreeItem(NetSessionTree& tree, std::string_view text, const LinkGame* pGame, NetTreeItemKind kind,
                       int iSession = -1);

/// The tree as the lines of a list, the players indented under their game, and the game a line belongs to.
std::vector<std::string> Net_SessionTreeLines(const NetSessionTree& tree);
int Net_SessionOfLine(const NetSessionTree& tree, int iLine);
int Net_FirstLineOfSession(const NetSessionTree& tree, int iSession);

constexpr const char* RESUME_FILE = "netplay.bin";
constexpr std::size_t RESUME_BYTES = 528, RESUME_PLAYOFF_BYTES = 536;

/// Leaves in the user's folder which season game a hand-over to a lobby came from; false when it cannot be written.
bool Net_WriteResumeFile();

/// True when there was one to delete.
bool Net_DeleteResumeFile();

/// A program named with its whole path starts from there, any other from the program's own folder. Nothing for an
/// empty name; a program that cannot start is not reported.
void Net_LaunchProgram(std::string_view program, std::string_view arguments);
std::string Net_ProgramPath(std::string_view program, std::string_view installFolder);

enum NetAlignFlags {
    ALIGN_CENTRE_ACROSS = 1, ///< With ALIGN_ACROSS: centred, else at the right.
    ALIGN_ACROSS = 2,
    ALIGN_CENTRE_DOWN = 4, ///< With ALIGN_DOWN: centred, else at the bottom.
    ALIGN_DOWN = 8,
};

/// The place of a window of that size over the parent's client area.
CRect Net_AlignedRect(CSize size, int iFlags, const CRect& parentClient);

/// Moves the window there, keeping its size.
void Net_AlignWindow(CWnd& window, int iFlags, const CWnd& parent);

/// Enable or disable a screen's controls by their layout style (ControlStyle bits) or by their kind (bits
/// 1 << ControlKind). Called for each child; true to go on.
bool Net_DisableChildWindowProc(CWnd& child, int iStyleBits);
bool Net_DisableChildByExStyleProc(CWnd& child, int iKindBits);
bool Net_EnableChildByExStyleProc(CWnd& child, int iKindBits);
