// The season data that the host sends to the guest before a season or playoff game: one season image with the
// options, the two playing teams and their players, then one statistics image per team and per rostered player that
// has any. The guest rebuilds a reduced season from them. Every image is checked whole before anything is replaced.
#pragma once

#include "base/Bytes.h"
#include "league/TeamRecord.h"
#include "net/NetSession.h"

#include <cstddef>
#include <span>
#include <string>

struct GameRecord;
struct GameSettings;
struct PackedStats;
struct SeasonRecord;
struct StatsTree;
struct TeamRecord;

constexpr std::size_t SEASON_IMAGE_SIZE = 186476;
constexpr std::size_t TEAM_IMAGE_SIZE = 808;
constexpr std::size_t STATS_IMAGE_HEAD_SIZE = 12;
constexpr int MAX_IMAGE_PLAYERS = 240;

/// The team image of one season team. Besides the named fields it carries, in bytes the season file leaves empty,
/// the league and division (bytes 330 and 331), the roster count (664) and the season's roster limit (668), so that
/// both machines set up the same match.
void Net_PackTeam(std::span<std::uint8_t, TEAM_IMAGE_SIZE> image, const TeamRecord& team, int iRosterLimit);

/// Reads a team image back; a roster id that the season's index lacks becomes an empty slot. False, changing
/// nothing, when the image is not a sound team.
bool Net_UnpackTeam(ByteSpan image, TeamRecord* pTeam, SeasonRecord* pSeason);

/// The season image of the match's two teams.
Bytes Net_MakeSeasonImage(const SeasonRecord& season, const GameRecord& game);

/// Replaces the season with the one of the image, keeping this machine's own sound and attract settings from
/// `local`, and sets the match's kind flags and its teams. False, changing nothing, when the image is damaged.
bool Net_ReadSeasonImage(ByteSpan image, const GameSettings& local, SeasonRecord* pSeason, GameRecord* pGame);

/// Writes the image head into a buffer from Stats_PackPlayerLines (asked with a head of STATS_IMAGE_HEAD_SIZE).
void Net_MakeStatsImage(PackedStats* pPacked, int iKind);

/// Appends the statistics of a kind-2 (team) or kind-3 (player) image to the tree; false, changing nothing, when the
/// image is damaged or of another kind.
bool Net_ReadStatsImage(ByteSpan image, int iKind, StatsTree* pTree);

/// Starts the chunk stream of a statistics image.
void Net_StartStatsSend(PackedStats* pPacked, int iKind);

// What the guest does with each image once it is in whole: the season, the team and the player statistics.
bool Net_ReceiveSeasonTransmit(ByteSpan image);
bool Net_ReceiveTeamStats(ByteSpan image);
bool Net_ReceivePlayerStats(ByteSpan image);

/// The chunk receiver of a season transfer: hands each image to the receiver of its kind.
void Net_ReceiveSeasonImage(int iKind, ByteSpan image);

// The host's side of a transfer. The season image goes first, then the statistics images one after the other.

/// Builds the season image of the match and keeps it as the pending send, until Net_FreeSeasonSend.
void Net_PrepareSeasonSend(const SeasonRecord& season, const GameRecord& game);

/// Starts the chunk stream of the pending season image.
void Net_StartSeasonSend();
void Net_FreeSeasonSend();

enum StatsPhase { STATS_PHASE_TEAMS = 0, STATS_PHASE_PLAYERS = 1, STATS_PHASE_DONE = 2 };

/// How far the statistics have gone: both teams' images, then those of each roster slot of both teams.
struct StatsSendCursor {
    int iPhase = STATS_PHASE_TEAMS;
    int iHalf = 0; ///< The side whose team is next, 0 or 1.
    int iSlot = 0; ///< The roster slot that is next.
};

/// The steps of the statistics images: both teams and their 120 roster slots each.
constexpr int STATS_SEND_STEPS = 2 + 2 * MAX_ROSTER_SLOTS;

/// One step: starts the image that the cursor names, when it has any lines, and moves the cursor on. The step's text
/// when an image was started ("Sending Team 0 Stats"), else empty. The image lives until the next step.
std::string Net_SendNextStatsImage(StatsSendCursor* pCursor, const SeasonRecord& season, const GameRecord& game);

// The guest's side. From the host's go-ahead until its next set-up message everything of the transfer is taken here,
// whichever window is open, so that neither a chunk nor the closing message of a quick transfer is missed.

/// What the guest has of a transfer so far, and what its window shows.
struct SeasonReceiveView {
    int iKind = -1; ///< Of the last chunk; -1 before the first.
    std::string text = "Transferring...";
    int iRange = 0;
    int iPosition = 0;
    bool bSeasonTaken = false; ///< A season image came whole and sound, and stands in for this machine's own.
    bool bClosed = false;      ///< The host's next set-up message has come.
    bool bPeerLeft = false;
};

/// Takes one notice of the session into the view: chunks move the bar, a set-up message closes it.
void Net_TakeReceiveNotice(SeasonReceiveView* pView, NetNotify kind, ByteSpan message);

/// Starts taking the host's images and notices; ends any earlier receiving.
void Net_BeginSeasonReceive();
const SeasonReceiveView& Net_GetSeasonReceive();

/// Stops taking them: the session's notices go to nobody until the next screen registers.
void Net_EndSeasonReceive();

/// True while the guest plays from the host's season; nothing is recorded into it, and it is never saved.
bool Net_HoldsStubSeason();

/// Gives the guest its own season back; nothing when it holds none.
void Net_RestoreOwnSeason();
