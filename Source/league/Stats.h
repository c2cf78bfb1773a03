// The statistics database. A tree holds, for each player (or team), lines of counts keyed by year, level and the
// opponent's hand or the position played; totals are summed from them on request. The game being played is year key 0
// of the season's player tree.
#pragma once

#include "league/FlatIdMap.h"
#include "league/PlayerRecord.h"

#include <span>
#include <vector>

/// Year keys other than a calendar year.
enum StatsYear {
    YEAR_FINISHED_CAREER = -1, ///< Only as a filter: the career without the game being played.
    YEAR_GAME = 0,
    YEAR_CAREER = 1, ///< Only as a filter: every key but the streaks.
    YEAR_PLAYOFFS = 2,
    YEAR_STREAK = 3, ///< Hits hold the current hitting streak, wins the winning streak.
};

enum StatsStatus { STATS_OK = 0, STATS_NOTHING_TO_PACK = 1, STATS_NOT_FOUND = 5, STATS_BAD_ARGUMENT = 6 };

struct BattingTotals {
    float fGames = 0;
    float fAtBats = 0;
    float fHits = 0;
    float fDoubles = 0;
    float fTriples = 0;
    float fHomeRuns = 0;
    float fWalks = 0; ///< The intentional ones too.
    float fStrikeouts = 0;
    float fRunsBattedIn = 0;
    float fStolenBases = 0;
    float fCaughtStealing = 0;
    float fRuns = 0;
    float fLeftOnBase = 0;
    float fHitByPitch = 0;
    float fGroundedIntoDoublePlays = 0;
    float fIntentionalWalks = 0;
    float fSacrificeFlies = 0;
    float fSacrificeHits = 0;
    float fPinchAtBats = 0;
    float fPinchHits = 0;

    /// Every time he came to the plate and the scorer counted it: at-bats, walks, hit by pitches and sacrifices.
    float PlateAppearances() const { return fAtBats + fWalks + fHitByPitch + fSacrificeFlies + fSacrificeHits; }
};

struct PitchingTotals {
    float fOuts = 0;
    float fHits = 0;
    float fDoubles = 0;
    float fTriples = 0;
    float fHomeRuns = 0;
    float fWalks = 0;
    float fStrikeouts = 0;
    float fEarnedRuns = 0;
    float fRuns = 0;
    float fStolenBases = 0;
    float fCaughtStealing = 0;
    float fWins = 0;
    float fLosses = 0;
    float fSaves = 0;
    float fBlownSaves = 0;
    float fCompleteGames = 0;
    float fShutouts = 0;
    float fGamesStarted = 0;
    float fGames = 0;
    float fBalks = 0;
    float fHitBatters = 0;
    float fWildPitches = 0;
    float fIntentionalWalks = 0;
    float fHolds = 0;
    float fQualityStarts = 0;
    float fPitches = 0;
};

struct FieldingTotals {
    float fGames = 0;
    float fAssists = 0;
    float fPutouts = 0;
    float fErrors = 0;
    float fDoublePlays = 0;
    float fStolenBases = 0; ///< This and the next two are a catcher's.
    float fCaughtStealing = 0;
    float fPassedBalls = 0;
    float fOutsPlayed = 0;
};

static_assert(sizeof(BattingTotals) == 80 && sizeof(PitchingTotals) == 104 && sizeof(FieldingTotals) == 36);

BattingTotals& operator+=(BattingTotals& sum, const BattingTotals& more);
PitchingTotals& operator+=(PitchingTotals& sum, const PitchingTotals& more);
FieldingTotals& operator+=(FieldingTotals& sum, const FieldingTotals& more);

struct StatsKey {
    std::int16_t iYear;
    std::uint8_t iSplit; ///< The opponent's Hand; in a fielding line the PlayerPosition.
    std::uint8_t iLevel;

    friend bool operator==(const StatsKey&, const StatsKey&) = default;
};

// The stored lines. Rare events have one byte; a count that outgrows its place goes on in a further line with the
// same key. Read them through the sums.

struct BattingLine {
    StatsKey key;
    std::int16_t anCommon[12];
    std::int8_t anRare[8];
};

struct PitchingLine {
    StatsKey key;
    std::int16_t anCommon[14];
    std::int8_t anRare[12];
};

struct FieldingLine {
    StatsKey key;
    std::int16_t anCommon[9];
};

static_assert(sizeof(BattingLine) == 36 && sizeof(PitchingLine) == 44 && sizeof(FieldingLine) == 22);

struct StatsNode {
    std::vector<BattingLine> batting;
    std::vector<PitchingLine> pitching;
    std::vector<FieldingLine> fielding;
};

struct StatsTree {
    FlatIdMap<StatsNode> nodes; ///< By player id or season team index.
};

/// Add whole counts, which may be negative: `Stats_AddBatting(pTree, {.fAtBats = 1, .fHits = 1}, id, HAND_LEFT)`.
/// What has no opposing hand (games, wins, runs scored) may go under HAND_BOTH, and shows in the combined sums only.
StatsStatus Stats_AddBatting(StatsTree* pTree, const BattingTotals& line, int id, int iHand, int iYear = YEAR_GAME,
                             int iLevel = LEVEL_MAJORS);
StatsStatus Stats_AddPitching(StatsTree* pTree, const PitchingTotals& line, int id, int iHand, int iYear = YEAR_GAME,
                              int iLevel = LEVEL_MAJORS);
StatsStatus Stats_AddFielding(StatsTree* pTree, const FieldingTotals& line, int id, int iPosition,
                              int iYear = YEAR_GAME, int iLevel = LEVEL_MAJORS);

/// The player's node, made when he has none, so that several lines go in after one look-up: null for a bad id. It
/// holds only until a node is made or removed in the tree.
StatsNode* Stats_GetNode(StatsTree* pTree, int id);
StatsStatus Stats_AddBatting(StatsNode& node, const BattingTotals& line, int iHand, int iYear, int iLevel);
StatsStatus Stats_AddPitching(StatsNode& node, const PitchingTotals& line, int iHand, int iYear, int iLevel);
StatsStatus Stats_AddFielding(StatsNode& node, const FieldingTotals& line, int iPosition, int iYear, int iLevel);

/// The player's node without making one: null when he has no lines. It holds as long as Stats_GetNode's.
const StatsNode* Stats_FindNode(const StatsTree* pTree, int id);
StatsNode* Stats_FindNode(StatsTree* pTree, int id);

/// One node's sums, merge and clearing, as the tree's calls below do them for one player.
BattingTotals Stats_GetBatting(const StatsNode& node, int iYear, int iHand = HAND_BOTH, int iLevel = LEVEL_MAJORS);
PitchingTotals Stats_GetPitching(const StatsNode& node, int iYear, int iHand = HAND_BOTH, int iLevel = LEVEL_MAJORS);
FieldingTotals Stats_GetFielding(const StatsNode& node, int iYear, int iPosition = POSITION_ANY,
                                 int iLevel = LEVEL_MAJORS);
void Stats_MergeYear(StatsNode& target, int iTargetYear, const StatsNode& source, int iSourceYear);
void Stats_ClearPlayerYear(StatsNode& node, int iYear);

/// Sum the matching lines. HAND_BOTH, POSITION_ANY, YEAR_CAREER, YEAR_FINISHED_CAREER, LEVEL_ANY and LEVEL_ANY_MINOR
/// match several keys.
/// The totals are zero unless the answer is STATS_OK.
StatsStatus Stats_SumBatting(const StatsTree* pTree, BattingTotals* pOut, int id, int iHand, int iYear, int iLevel);
StatsStatus Stats_SumPitching(const StatsTree* pTree, PitchingTotals* pOut, int id, int iHand, int iYear, int iLevel);
StatsStatus Stats_SumFielding(const StatsTree* pTree, FieldingTotals* pOut, int id, int iYear, int iPosition,
                              int iLevel);

/// The same sums for callers to whom an unknown player is one without statistics.
BattingTotals Stats_GetBatting(const StatsTree* pTree, int id, int iYear, int iHand = HAND_BOTH,
                               int iLevel = LEVEL_MAJORS);
PitchingTotals Stats_GetPitching(const StatsTree* pTree, int id, int iYear, int iHand = HAND_BOTH,
                                 int iLevel = LEVEL_MAJORS);
FieldingTotals Stats_GetFielding(const StatsTree* pTree, int id, int iYear, int iPosition = POSITION_ANY,
                                 int iLevel = LEVEL_MAJORS);

/// Adds one player's lines of one year key, split by split, to another key or tree: a game goes into the season.
void Stats_MergeYear(StatsTree* pTarget, int idTarget, int iTargetYear, const StatsTree* pSource, int idSource,
                     int iSourceYear);

/// Removes the lines of one year key, from one player or from all.
void Stats_ClearPlayerYear(StatsTree* pTree, int id, int iYear);
void Stats_ClearYear(StatsTree* pTree, int iYear);

/// Appends every line of the source to the same key's node in the target, as the lines stand: a tree kept for one
/// game joins the season's. A node without lines makes none in the target.
void Stats_AppendTree(StatsTree* pTarget, const StatsTree& source);

/// Empties the tree for a game of these players, in any order, and gives each a node without lines. The nodes' room
/// for lines is kept from the game before, so that a game fills its tree with few allocations and no moves.
void Stats_ResetTreeFor(StatsTree* pTree, std::span<const int> ids);

/// Gives a player a copy of another's lines, as an All-Star has those of the man he stands for.
void Stats_CopyPlayer(StatsTree* pTree, int idFrom, int idTo);

StatsStatus Stats_RemovePlayer(StatsTree* pTree, int id);
void Stats_FreeTree(StatsTree* pTree);

/// The hand by which the player search's values are summed; HAND_BOTH between searches.
void Stats_SetHandFilter(int iHand);

/// One node's lines as bytes: a zeroed head for the sender's use, then the batting, pitching and fielding lines.
struct PackedStats {
    int iKey = 0;
    int nBatting = 0;
    int nPitching = 0;
    int nFielding = 0;
    std::size_t headSize = 0;
    std::vector<std::uint8_t> bytes;
};

StatsStatus Stats_PackPlayerLines(int iKey, std::size_t headSize, PackedStats* pOut, const StatsTree* pTree);

/// Appends the lines to the key's node; STATS_BAD_ARGUMENT, changing nothing, unless the counts fit the bytes.
StatsStatus Stats_UnpackPlayer(const PackedStats& packed, StatsTree* pTree);
