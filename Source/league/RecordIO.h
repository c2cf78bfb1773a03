// The stored forms of the records that hold pointers in memory: fixed sizes, with ids or indices for the pointers.
// A reader checks what it reads, and changes its target only when it returns true.
#pragma once

#include <cstddef>

class ByteReader;
class ByteWriter;
struct GameRecord;
struct HomeRunDerbyBest;
struct HomeRunDerbyBlock;
struct BattingPracticeBlock;
struct PitchingPracticeBlock;
struct SeasonRecord;
struct StatsTree;
struct TeamBlock;
struct TeamRecord;

/// Opens the slot files and the exhibition preferences.
constexpr const char* RECORD_VERSION = "3.0.14";
constexpr std::size_t RECORD_VERSION_SIZE = 8;

constexpr std::size_t STORED_TEAM_RECORD_SIZE = 1720;
constexpr std::size_t STORED_TEAM_BLOCK_SIZE = 31480;
constexpr std::size_t STORED_GAME_RECORD_SIZE = 66696;

/// Without its trade proposals. The roster's players must be in the season's index already.
void Team_WriteRecord(ByteWriter& out, const TeamRecord& team);
bool Team_ReadRecord(ByteReader& in, TeamRecord* pTeam, SeasonRecord* pSeason);

void Team_WriteBlock(ByteWriter& out, const TeamBlock& block);
bool Team_ReadBlock(ByteReader& in, TeamBlock* pBlock);

/// The game's statistics are not part of it: they are the season's lines under YEAR_GAME.
void Game_WriteRecord(ByteWriter& out, const GameRecord& game);
bool Game_ReadRecord(ByteReader& in, GameRecord* pGame, SeasonRecord* pSeason);

/// A player whom the season doesn't have is read as none.
void Practice_WriteBlock(ByteWriter& out, const PitchingPracticeBlock& block);
bool Practice_ReadBlock(ByteReader& in, PitchingPracticeBlock* pBlock, SeasonRecord* pSeason);

void Stats_WriteTree(ByteWriter& out, const StatsTree& tree);
bool Stats_ReadTree(ByteReader& in, StatsTree* pTree);

// The pointer-free blocks are stored as they lie in memory, and checked with these.

bool Derby_IsValid(const HomeRunDerbyBest& table);
bool Derby_IsValid(const HomeRunDerbyBlock& block);
bool Practice_IsValid(const BattingPracticeBlock& block);
