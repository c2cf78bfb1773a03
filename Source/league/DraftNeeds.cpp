/*
 * Chooses draft picks for a club from a table of needs, each with a code for the kind of player
 * and a priority, where a lower number is more urgent. Roster_BuildNeedsTable fills the table, and
 * Roster_MarkFilledNeeds closes the needs that men already on the roster meet.
 * Roster_DraftBestAvailable then scores the pool against the open needs of the most urgent
 * priority and leaves the chosen need in iLastChosen, where Roster_CommitDraftPick finds it to
 * close it. Scores are runs a season against an average player, adjusted for age, except in a
 * rookie draft, which goes by overall rating.
 */
#include "league/DraftNeeds.h"

#include "base/Random.h"
#include "league/Lineups.h"
#include "league/PlayerIndex.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"

#include <algorithm>

namespace {

struct NeedRow {
    int iCode;
    int iPriority;
};

/// After the eight fielders and the DH's place.
constexpr NeedRow LATER_NEEDS[] = {
    {NEED_STARTER, 1},
    {NEED_STARTER, 2},
    {NEED_STARTER, 3},
    {NEED_LONG_RELIEVER, 4},
    {NEED_STARTER, 4},
    {NEED_STARTER, 5},
    {NEED_CLOSER, 6},
    {NEED_SETUP, 7},
    {NEED_MIDDLE_RELIEVER, 7},
    {NEED_SPOT_RELIEVER, 7},
    {NEED_SETUP, 11},
    {NEED_MIDDLE_RELIEVER, 11},
    {NEED_SPOT_RELIEVER, 10},
    {NEED_SPOT_RELIEVER, 15},
    {NEED_SPOT_RELIEVER, 20},
    {NEED_SPOT_RELIEVER, 25},
    {10, 11},
    {11, 11},
    {12, 11},
    {13, 11},
    {14, 11},
    {15, 11},
    {16, 11},
    {17, 11},
    {NEED_ANY_BATTER, 20},
    {NEED_ANY_BATTER_2, 20},
    {NEED_BACKUP_FIRST + 1, 25},
    {NEED_ANY_BATTER, 25},
    {NEED_ANY_BATTER_2, 25},
    {NEED_ANYONE, 35},
};

constexpr int DH_PRIORITY = 5;
constexpr int NO_DH_KIND = 1;
// Fielding codes repeat every nine: 1 to 8 are the fielders, 10 to 17 the same positions again as
// backups.
constexpr int NEED_TIER = 9;

constexpr float GAMES_PER_SEASON = 162;
constexpr float STARTS_PER_SEASON = 32;
constexpr float RELIEF_GAMES_PER_SEASON = 8; ///< About seventy innings, in whole games.
constexpr float AVERAGE_BATTING_RUNS = 0.57f;
constexpr float AVERAGE_RUNS_ALLOWED = 4.6f;

/// Runs a season for each year below 27 and above 30.
constexpr int PRIME_FIRST_AGE = 27, PRIME_LAST_AGE = 30;
constexpr float YOUTH_RUNS_PER_YEAR = 0.5f, AGE_RUNS_PER_YEAR = 1.0f;

/// Below every real score, so that anyone is taken before nobody.
constexpr float NO_SCORE = -1000;
// Still above NO_SCORE, so when nobody fits a need, a man of the wrong position is taken rather
// than nobody.
constexpr float WRONG_POSITION_SCORE = -100;
constexpr float ROOKIE_NOISE = 0.1f;

// A man of 23 gains 0.5 * 4 = 2 runs; one of 34 loses 1.0 * 4 = 4.
float AgeRuns(const PlayerRecord& player)
{
    if (player.iAge < PRIME_FIRST_AGE)
        return YOUTH_RUNS_PER_YEAR * (PRIME_FIRST_AGE - player.iAge);
    if (player.iAge > PRIME_LAST_AGE)
        return -AGE_RUNS_PER_YEAR * (player.iAge - PRIME_LAST_AGE);
    return 0;
}

float BatterRuns(const PlayerRecord* pPlayer, int iPosition)
{
    const float fBatting = Player_BattingRuns(pPlayer, HAND_BOTH) - AVERAGE_BATTING_RUNS;
    const float fFielding = iPosition == POSITION_DH ? 0.0f : Player_FieldingRuns(pPlayer, iPosition);
    // The ratings are per game: a DH who bats 0.1 runs above average is worth about 16 runs a
    // season.
    return GAMES_PER_SEASON * (fBatting + fFielding);
}

// Fewer runs allowed score higher. At 3.6 a game a starter is worth 32 * (4.6 - 3.6) = 32 runs but
// a reliever only 8, since he pitches far less.
float PitcherRuns(const PlayerRecord* pPlayer, int iCode)
{
    if (iCode == NEED_STARTER)
        return STARTS_PER_SEASON * (AVERAGE_RUNS_ALLOWED - Lineup_RunsAsStarter(pPlayer));
    return RELIEF_GAMES_PER_SEASON * (AVERAGE_RUNS_ALLOWED - Player_RunsAllowed(pPlayer));
}

/// The most urgent priority among the open needs, or -1 when none is open.
int MostUrgentPriority(const DraftNeeds& needs)
{
    int iBest = -1;
    for (const DraftNeed& need : needs.aNeeds)
        if (need.IsOpen() && (iBest < 0 || need.iPriority < iBest))
            iBest = need.iPriority;
    return iBest;
}

float ChoiceScore(const SeasonRecord* pSeason, int iTeam, const PlayerRecord* pPlayer, int iCode, int iKind)
{
    if (iKind == LEVEL_ROOKIE) {
        const float fNoise = ROOKIE_NOISE * RANDOM_Uniform(RANDOM_PLAY);
        // Codes without a position of their own, such as NEED_ANYONE, give -1 here.
        return pPlayer->iMainPosition == Roster_NeedPosition(iCode) ? pPlayer->fOverall + fNoise : WRONG_POSITION_SCORE;
    }
    const float fValue = Roster_PlayerNeedValue(pSeason, iTeam, pPlayer, iCode);
    // The random part lets near equals change places from one draft to the next. Each candidate
    // scored draws from RANDOM_PLAY, even in a search that commits nothing.
    return fValue + RANDOM_Uniform(RANDOM_PLAY);
}

} // namespace

void Roster_BuildNeedsTable(DraftNeeds* pNeeds, int iNeedsKind, int iLevel)
{
    *pNeeds = {.iKind = iNeedsKind};
    // The pointer moves on without a bounds check: eight fielders, one DH row and the 30 of
    // LATER_NEEDS make 39, which aNeeds must have room for.
    DraftNeed* pNeed = pNeeds->aNeeds;
    for (int iCode = 1; iCode < NEED_TIER; iCode++)
        *pNeed++ = {.iCode = iCode, .iPriority = 0};
    // With a DH the ninth row waits at priority 5, level with the fifth starter; otherwise it is
    // as urgent as the fielders.
    const bool bWithDH = iLevel == 0 && iNeedsKind != NO_DH_KIND;
    *pNeed++ = bWithDH ? DraftNeed{.iCode = NEED_BACKUP_FIRST, .iPriority = DH_PRIORITY}
                       : DraftNeed{.iCode = NEED_DH, .iPriority = 0};
    for (const NeedRow& row : LATER_NEEDS)
        *pNeed++ = {.iCode = row.iCode, .iPriority = row.iPriority};
}

int Roster_NeedPosition(int iCode)
{
    if (iCode >= NEED_STARTER && iCode <= NEED_SPOT_RELIEVER)
        return POSITION_PITCHER;
    if (iCode < 0 || iCode >= NEED_ANY_BATTER)
        return -1;
    // Code 10 leaves 1, the first position after the pitcher, just as code 1 does; a multiple of
    // nine means the DH.
    const int iInTier = iCode % NEED_TIER;
    return iInTier == 0 ? POSITION_DH : POSITION_PITCHER + iInTier;
}

float Roster_PlayerNeedValue(const SeasonRecord*, int, const PlayerRecord* pPlayer, int iCode)
{
    const bool bPitcher = Player_IsPitcher(pPlayer);
    const int iPosition = Roster_NeedPosition(iCode);
    float fRuns;
    // A need with a position judges the man there, and one without judges a batter at his main
    // position. Only NEED_ANYONE takes a pitcher without naming one, and values him as a reliever.
    if (iPosition == POSITION_PITCHER)
        fRuns = bPitcher ? PitcherRuns(pPlayer, iCode) : WRONG_POSITION_SCORE;
    else if (iPosition > POSITION_PITCHER)
        fRuns = bPitcher ? WRONG_POSITION_SCORE : BatterRuns(pPlayer, iPosition);
    else if (iCode == NEED_ANYONE && bPitcher)
        fRuns = PitcherRuns(pPlayer, NEED_SPOT_RELIEVER);
    else
        fRuns = bPitcher ? WRONG_POSITION_SCORE : BatterRuns(pPlayer, pPlayer->iMainPosition);
    return fRuns + AgeRuns(*pPlayer);
}

// Null when no need is open, the pool is empty or, with bCommit, the roster is full. Without
// bCommit only iLastChosen changes, so the caller can look at the choice first and pass it to
// Roster_CommitDraftPick.
PlayerRecord* Roster_DraftBestAvailable(SeasonRecord* pSeason, DraftNeeds* pNeeds, int iTeam, int iKind, bool bCommit)
{
    const int iPriority = MostUrgentPriority(*pNeeds);
    if (iPriority < 0)
        return nullptr;
    if (bCommit && Team_FindFreeSlot(&pSeason->aTeams[iTeam]) < 0)
        return nullptr;
    PlayerRecord* pChoice = nullptr;
    float fBest = NO_SCORE;
    for (int iNeed = 0; iNeed < MAX_DRAFT_NEEDS; iNeed++) {
        const DraftNeed& need = pNeeds->aNeeds[iNeed];
        // Needs of equal priority compete: at the start the best man for any fielding position is
        // taken, whichever position that is.
        if (!need.IsOpen() || need.iPriority != iPriority)
            continue;
        for (auto& [id, player] : pSeason->players.byId) {
            if (player.iLevel != LEVEL_DRAFT_POOL)
                continue;
            const float fScore = ChoiceScore(pSeason, iTeam, &player, need.iCode, iKind);
            // A tie keeps the earlier need and the earlier player.
            if (fScore > fBest) {
                fBest = fScore;
                pChoice = &player;
                pNeeds->iLastChosen = iNeed;
            }
        }
    }
    if (pChoice && bCommit)
        Roster_CommitDraftPick(pSeason, pNeeds, pChoice, iTeam, iKind);
    return pChoice;
}

bool Roster_CommitDraftPick(SeasonRecord* pSeason, DraftNeeds* pNeeds, PlayerRecord* pPlayer, int iTeam, int iKind)
{
    TeamRecord& team = pSeason->aTeams[iTeam];
    const int iSlot = Team_FindFreeSlot(&team);
    // A full roster is refused before anything is changed.
    if (iSlot < 0)
        return false;
    team.apRoster[iSlot] = pPlayer;
    pPlayer->iTeam = static_cast<std::int8_t>(iTeam);
    pPlayer->iLevel = static_cast<std::uint8_t>(iKind);
    const int iNeed = pNeeds->iLastChosen;
    // The player joins the club even when there is no open need to close.
    if (iNeed >= 0 && iNeed < MAX_DRAFT_NEEDS && pNeeds->aNeeds[iNeed].IsOpen())
        pNeeds->aNeeds[iNeed].idFilledBy = pPlayer->id;
    return true;
}

// Goes through the roster in order and lets each man close at most one need, so an earlier man can
// take the need that a later one would have fitted better.
void Roster_MarkFilledNeeds(SeasonRecord* pSeason, DraftNeeds* pNeeds, int iTeam, int iKind)
{
    for (const PlayerRecord* pPlayer : Team_GetPlayers(&pSeason->aTeams[iTeam], iKind)) {
        DraftNeed* pBest = nullptr;
        float fBest = NO_SCORE;
        for (DraftNeed& need : pNeeds->aNeeds) {
            if (!need.IsOpen())
                continue;
            // Urgent needs weigh more: 30 runs count 30 at priority 0 but 5 at priority 5. A
            // negative value shrinks likewise, so a poor player leans towards the later needs.
            const float fValue = Roster_PlayerNeedValue(pSeason, iTeam, pPlayer, need.iCode) / (need.iPriority + 1);
            if (fValue > fBest) {
                fBest = fValue;
                pBest = &need;
            }
        }
        if (pBest)
            pBest->idFilledBy = pPlayer->id;
    }
}

bool Roster_DraftPoolHasPlayers(const SeasonRecord* pSeason)
{
    // Reads the levels afresh each time, so a pick counts as soon as its commit changes the
    // player's level.
    return std::ranges::any_of(pSeason->players.byId,
                               [](const auto& entry) { return entry.second.iLevel == LEVEL_DRAFT_POOL; });
}
