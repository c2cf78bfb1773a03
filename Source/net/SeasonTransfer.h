// The season data that the host sends to the guest before a season or playoff game: one season image with the
// options, the two playing teams and their players, then one statistics image per team and per rostered player that
// has any. The guest rebuilds a reduced season from them. Every image is checked whole before anything is replaced.
#pragma once

#include "base/Bytes.h"

#include <cstddef>
#include <span>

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
