/*
 * Turns the differences between the lineup snapshot and the present teams into game events. The
 * snapshot has to be taken before a manager or a screen edits the teams, and is compared
 * afterwards: first the pitcher, then the lineup slot by slot. Each difference becomes a Change,
 * which Record hands to the log, the scorer, the box score and the screen. The starters' batting
 * keys and appearance orders, set at the start of the game, are what later substitutes are
 * numbered from.
 */
#include "game/Substitutions.h"

#include "field/fielders/Defense.h"
#include "game/BoxScoreKeeping.h"
#include "game/EventLog.h"
#include "game/Notifications.h"
#include "game/PlayMoments.h"
#include "game/Scoring.h"
#include "game/Sides.h"

#include <algorithm>

LineupSnapshot g_lineupSnapshot;

namespace {

/// By PlayerPosition.
constexpr struct {
    // For the box score, where a pinch hitter or runner gets "ph" or "pr" instead. The empty first
    // row keeps the pitcher at row 1.
    const char* pszShort;
    const char* pszPlaying;
} POSITION_WORDS[] = {{"", ""},
                      {"p", "is now pitching"},
                      {"c", "is now catching"},
                      {"1b", "is now at first base"},
                      {"2b", "is now at second base"},
                      {"3b", "is now at third base"},
                      {"ss", "is now at shortstop"},
                      {"lf", "is now in left field"},
                      {"cf", "is now in center field"},
                      {"rf", "is now in right field"},
                      {"dh", "is now the designated hitter"}};

/// Lists each substitute below the last man who had that place in the order.
constexpr float BATTING_KEY_STEP = 1.0f / 64.0f;

// One change to report. The replaced man is null for a change of position, and may be null if the
// slot was empty before.
struct Change {
    GameEventType iKind;
    PlayerRecord* pNewcomer;
    PlayerRecord* pReplaced;
    int iPosition;
};

// The two fit ratings belong to a position, so they are worked out again whenever it is set;
// writing iPosition alone would leave those of the old one.
void TakePosition(PlayerRecord* pPlayer, int iPosition)
{
    pPlayer->iStatus = STATUS_IN_GAME;
    pPlayer->iPosition = static_cast<std::int8_t>(iPosition);
    Defense_RatePositionFit(pPlayer, iPosition, &pPlayer->fPositionRange, &pPlayer->fPositionFielding, nullptr);
}

// The whole part of the key is the place in the order, counted from 1, and the fraction tells who
// came later. In slot 2 the starter has 3.0, the first substitute gets 3.015625 and the second
// 3.03125.
void GiveBattingKey(TeamBlock& team, PlayerRecord* pPlayer, int iSlot)
{
    float fLast = static_cast<float>(iSlot + 1);
    for (const PlayerRecord& other : team.Players()) {
        if (static_cast<int>(other.fBattingOrderKey) == iSlot + 1) {
            fLast = std::max(fLast, other.fBattingOrderKey);
        }
    }
    pPlayer->fBattingOrderKey = fLast + BATTING_KEY_STEP;
}

bool IsPlaying(const TeamBlock& team, const PlayerRecord* pPlayer)
{
    return std::ranges::find(team.aLineup, pPlayer, &LineupSlot::pPlayer) != std::end(team.aLineup);
}

void Announce(const Change& change)
{
    const std::string newcomer = Game_GetFullName(*change.pNewcomer);
    const std::string replaced = change.pReplaced ? "for " + Game_GetFullName(*change.pReplaced) : "";
    const char* pszTitle = change.iKind == EVENT_RELIEF_PITCHER ? "Pitching Change" : "Substitution";
    const char* pszRole = change.iKind == EVENT_PINCH_HITTER   ? "is pinch-hitting"
                          : change.iKind == EVENT_PINCH_RUNNER ? "is pinch-running"
                                                               : POSITION_WORDS[change.iPosition].pszPlaying;
    Game_AddNotification(pszTitle, newcomer.c_str(), pszRole, replaced.c_str());
}

void Record(int iSide, const Change& change)
{
    const char* pszPosition = change.iKind == EVENT_PINCH_HITTER   ? "ph"
                              : change.iKind == EVENT_PINCH_RUNNER ? "pr"
                                                                   : POSITION_WORDS[change.iPosition].pszShort;
    TakePosition(change.pNewcomer, change.iPosition);
    // The scorer expects the event to be in the log already when he hears of the substitution.
    EventLog_Add(change.iKind, change.iPosition, change.pNewcomer, change.pReplaced);
    Scoring_OnSubstitution(iSide, change.iKind, change.pNewcomer, change.pReplaced);
    BoxScore_AddPosition(iSide, change.pNewcomer, pszPosition);
    Announce(change);
}

void RetireIfGone(const TeamBlock& team, PlayerRecord* pPlayer)
{
    // A man who only moved to another slot is still playing, and one already out of the game keeps
    // the status that says so.
    if (pPlayer && !IsPlaying(team, pPlayer) && !Player_IsOutOfGame(pPlayer)) {
        pPlayer->iStatus = STATUS_DONE;
    }
}

void RecordNewPitcher(TeamBlock& team, int iSide, PlayerRecord* pReplaced)
{
    const auto players = team.Players();
    // One more than the highest on the team: the starter has 1, so the first reliever gets 2 and
    // the next 3.
    team.pPitcher->iAppearanceOrder = static_cast<std::int8_t>(
        std::ranges::max_element(players, {}, &PlayerRecord::iAppearanceOrder)->iAppearanceOrder + 1);
    std::ranges::replace(team.apWarmingUp, team.pPitcher, nullptr);
    RetireIfGone(team, pReplaced);
    Record(iSide, {EVENT_RELIEF_PITCHER, team.pPitcher, pReplaced, POSITION_PITCHER});
    Moments_Raise({.iKind = MOMENT_PARK_SHOW_STARTS, .iValue = PARK_SHOW_NEW_PITCHER});
}

/// A man who comes in while his side bats runs or hits for somebody; a pinch runner takes his base here.
GameEventType SeatNewcomer(GameRecord* pGame, int iSide, PlayerRecord* pNewcomer, PlayerRecord* pReplaced)
{
    // After the third out the batting side is about to take the field, so its newcomers count as
    // defensive.
    if (iSide != pGame->iSideAtBat || pGame->iOuts >= OUTS_PER_HALF_INNING) {
        return EVENT_DEFENSIVE_REPLACEMENT;
    }
    if (pReplaced) {
        // Must precede the count below, which knows a pinch runner by finding him already on the
        // base.
        std::ranges::replace(pGame->apRunners, pReplaced, pNewcomer);
    }
    if (std::ranges::count(pGame->apRunners, pNewcomer) > 0) {
        return EVENT_PINCH_RUNNER;
    }
    // Whoever comes in for a man neither on base nor at bat is logged as a defensive replacement,
    // even while his side bats.
    return pNewcomer == pGame->pBatting->Batter() ? EVENT_PINCH_HITTER : EVENT_DEFENSIVE_REPLACEMENT;
}

/// Most pitches change nobody, and a lineup that stands slot for slot as it did needs no search for newcomers.
bool LineupUnchanged(const TeamBlock& team, const LineupSnapshot::Team& before)
{
    for (int iSlot = 0; iSlot < LINEUP_SIZE; ++iSlot) {
        if (team.aLineup[iSlot].pPlayer != before.aLineup[iSlot].pPlayer ||
            team.aLineup[iSlot].iPosition != before.aLineup[iSlot].iPosition) {
            return false;
        }
    }
    return true;
}

// Reports one side's changes and returns how many there were. A man who enters, or moves to
// another position, counts once; a move to another slot at the same position isn't counted.
int ApplyTeamChanges(GameRecord* pGame, int iSide)
{
    TeamBlock& team = pGame->aTeams[iSide];
    const LineupSnapshot::Team& before = g_lineupSnapshot.aTeams[iSide];
    if (team.pPitcher == before.pPitcher && LineupUnchanged(team, before)) {
        return 0;
    }
    const bool bNewPitcher = team.pPitcher && team.pPitcher != before.pPitcher;
    int nChanges = bNewPitcher ? 1 : 0;
    if (bNewPitcher) {
        RecordNewPitcher(team, iSide, before.pPitcher);
    }

    for (int iSlot = 0; iSlot < LINEUP_SIZE; ++iSlot) {
        const auto [pPlayer, iPosition] = team.aLineup[iSlot];
        PlayerRecord* pReplaced = before.aLineup[iSlot].pPlayer;
        if (!pPlayer) {
            continue;
        }
        // Searches the whole earlier lineup, not just this slot, so that a man who changed slots
        // isn't taken for a newcomer. If the shortstop and the second baseman trade positions,
        // that makes two position changes and no substitution.
        const auto* pEarlier = std::ranges::find(before.aLineup, pPlayer, &LineupSnapshot::Slot::pPlayer);
        const bool bNewcomer = pEarlier == std::end(before.aLineup);
        if (bNewcomer) {
            // Comes before the pitcher is skipped, since a new pitcher who bats needs a key as
            // well.
            GiveBattingKey(team, pPlayer, iSlot);
            RetireIfGone(team, pReplaced);
        }
        // A new pitcher has been recorded above; going on would log and count him twice.
        if (pPlayer == team.pPitcher) {
            continue;
        }
        if (bNewcomer) {
            // The replaced man is the one who had this slot, not this position: a new left fielder
            // may bat in the place of the first baseman.
            Record(iSide, {SeatNewcomer(pGame, iSide, pPlayer, pReplaced), pPlayer, pReplaced, iPosition});
            ++nChanges;
        } else if (pEarlier->iPosition != iPosition) {
            Record(iSide, {EVENT_POSITION_CHANGE, pPlayer, nullptr, iPosition});
            ++nChanges;
        }
    }
    return nChanges;
}

} // namespace

// An empty lineup slot is passed over, but each side must have its pitcher by now.
void Game_NoteStarters(GameRecord* pGame)
{
    for (TeamBlock& team : pGame->aTeams) {
        for (int iSlot = 0; iSlot < LINEUP_SIZE; ++iSlot) {
            if (PlayerRecord* pPlayer = team.aLineup[iSlot].pPlayer) {
                // Whole numbers, 1 to 9, which leave the fractions between them to the
                // substitutes.
                pPlayer->fBattingOrderKey = static_cast<float>(iSlot + 1);
                TakePosition(pPlayer, team.aLineup[iSlot].iPosition);
            }
        }
        team.pStartingPitcher = team.pPitcher;
        team.pPitcher->iAppearanceOrder = 1;
        team.pPitcher->fWarmUp = 1.0f;
        // Done apart from the loop because a pitcher without a slot in the order isn't reached
        // there.
        TakePosition(team.pPitcher, POSITION_PITCHER);
    }
}

// Keeps pointers to the players, not copies of them, so the comparison tells who is in the lineup
// but not what has changed in his record.
void Game_SaveLineupSnapshot(const GameRecord* pGame)
{
    for (int iSide = 0; iSide < NUM_SIDES; ++iSide) {
        const TeamBlock& team = pGame->aTeams[iSide];
        LineupSnapshot::Team& saved = g_lineupSnapshot.aTeams[iSide];
        saved.pPitcher = team.pPitcher;
        std::ranges::copy(team.apWarmingUp, saved.apWarming);
        for (int iSlot = 0; iSlot < LINEUP_SIZE; ++iSlot) {
            saved.aLineup[iSlot] = {team.aLineup[iSlot].pPlayer, team.aLineup[iSlot].iPosition};
        }
    }
    // A second snapshot before the first is applied takes its place, and changes made between the
    // two go unreported.
    g_lineupSnapshot.bPending = true;
}

int Game_ApplySubstitutions(GameRecord* pGame)
{
    if (!g_lineupSnapshot.bPending) {
        return 0;
    }
    g_lineupSnapshot.bPending = false;
    // The side in the field goes first, so its new pitcher is logged ahead of a pinch hitter from
    // the same snapshot.
    int nChanges = ApplyTeamChanges(pGame, 1 - pGame->iSideAtBat);
    nChanges += ApplyTeamChanges(pGame, pGame->iSideAtBat);
    return nChanges;
}
