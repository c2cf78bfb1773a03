// What a club looks for in a draft, need by need, and the computer's choice of the best player still in the pool.
#pragma once

#include <cstdint>

struct PlayerRecord;
struct SeasonRecord;

constexpr int MAX_DRAFT_NEEDS = 50;

/// Codes 0 to 26 are a batter at a position (three tiers of nine, DH first), 27 and 28 any batter, 29 anyone,
/// 30 a starting pitcher and 31 to 35 the bullpen.
enum NeedCode {
    NEED_UNUSED = -1,
    NEED_DH = 0,
    NEED_BACKUP_FIRST = 9,
    NEED_DEPTH_FIRST = 18,
    NEED_ANY_BATTER = 27,
    NEED_ANY_BATTER_2 = 28,
    NEED_ANYONE = 29,
    NEED_STARTER = 30,
    NEED_LONG_RELIEVER = 31,
    NEED_SETUP = 32,
    NEED_MIDDLE_RELIEVER = 33,
    NEED_CLOSER = 34,
    NEED_SPOT_RELIEVER = 35,
};

struct DraftNeed {
    std::int32_t iCode = NEED_UNUSED;
    std::int32_t iPriority = 0; ///< Smaller is more urgent.
    std::int32_t aiSpare[3] = {};
    std::int32_t idFilledBy = -1; ///< -1 while it is open.

    bool IsOpen() const { return iCode != NEED_UNUSED && idFilledBy < 0; }
};

struct DraftNeeds {
    std::int32_t iKind = 0;
    DraftNeed aNeeds[MAX_DRAFT_NEEDS];
    int iLastChosen = -1; ///< The need that the last choice was made for.
};

/// The default list: the eight fielders first, then pitchers, backups and depth. A level above 0 or needs kind 1
/// asks for no designated hitter.
void Roster_BuildNeedsTable(DraftNeeds* pNeeds, int iNeedsKind, int iLevel);

/// The position a need is filled at, POSITION_DH for the DH tiers, POSITION_PITCHER for the staff; -1 for the codes
/// that take anyone.
int Roster_NeedPosition(int iCode);

/// Runs over a season that he would bring to the club in that role, with a little for youth.
float Roster_PlayerNeedValue(const SeasonRecord* pSeason, int iTeam, const PlayerRecord* pPlayer, int iCode);

/// The pool's best player for the most urgent open needs, or null when no need is open or the pool is empty. In the
/// rookie draft (kind LEVEL_ROOKIE) prospects are taken by their worth at the needed position. With `bCommit` he joins
/// the team at level `iKind` in its first empty roster slot, and the need is filled; when the roster is full nothing
/// is chosen.
PlayerRecord* Roster_DraftBestAvailable(SeasonRecord* pSeason, DraftNeeds* pNeeds, int iTeam, int iKind, bool bCommit);

/// Puts the player on the team at level `iKind` in its first empty slot and fills the need last chosen; false when
/// the roster is full.
bool Roster_CommitDraftPick(SeasonRecord* pSeason, DraftNeeds* pNeeds, PlayerRecord* pPlayer, int iTeam, int iKind);

/// Marks, for each of the team's players at level `iKind`, the open need that he fills best.
void Roster_MarkFilledNeeds(SeasonRecord* pSeason, DraftNeeds* pNeeds, int iTeam, int iKind);

/// Whether any player waits in the draft pool.
bool Roster_DraftPoolHasPlayers(const SeasonRecord* pSeason);
