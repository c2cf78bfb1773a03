// The three states that lead up to a pitch: the batter comes up, the signs are given, the pitcher comes set.

#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/fielders/Defense.h"
#include "field/officials/Coach.h"
#include "field/officials/Umpire.h"
#include "field/park/Stadium.h"
#include "field/runners/Runner.h"
#include "game/Batter.h"
#include "game/BoxScoreKeeping.h"
#include "game/Broadcast.h"
#include "game/GameClock.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/GameTime.h"
#include "game/Manager.h"
#include "game/ManagerOrders.h"
#include "game/NetworkPlay.h"
#include "game/PitchBat.h"
#include "game/Pitcher.h"
#include "game/Practice.h"
#include "game/Sides.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"

#include <algorithm>

namespace {

// The least time before the signs, one value per pace; a walk-up still in progress makes the wait
// longer.
constexpr PacedSeconds NEW_BATTER_SECONDS = {3.0f, 2.2f, 1.5f, 0.8f, 0.3f};
constexpr PacedSeconds SIGNS_SECONDS = {4.5f, 3.5f, 2.0f, 1.0f, 0.7f};
constexpr int WINDUP_COUNTDOWN_MS = 200;
constexpr int STRETCH_COUNTDOWN_MS = 1000;

bool HasBullpenStirred(const GameRecord* pGame)
{
    // Compares with the snapshot that ConsultBenches saves, so it means something only after that
    // save. A pitcher moved to another warm-up slot counts as a change too.
    return !std::ranges::equal(pGame->aTeams, g_lineupSnapshot.aTeams, [](const TeamBlock& now, const auto& before) {
        return std::ranges::equal(now.apWarmingUp, before.apWarming);
    });
}

/// Lets both managers make their changes; true when the side in the field has a new pitcher.
bool ConsultBenches(GameRecord* pGame)
{
    // PreAtBat_Enter tests this, so entering the state again while it is set, as after a pitching
    // change, doesn't consult the managers twice.
    g_flow.bBenchesConsulted = true;
    Broadcast_NewBatter();
    const PlayerRecord* pOldPitcher = pGame->pFielding->pPitcher;
    // Must precede the managers' changes, or the bullpen comparison below would find nothing new.
    Game_SaveLineupSnapshot(pGame);
    Manager_MakeSubstitutions(pGame);
    if (Game_ApplySubstitutions(pGame) > 0 || HasBullpenStirred(pGame)) {
        Broadcast_LineupChanged();
    }
    return pGame->pFielding->pPitcher != pOldPitcher;
}

void ClearForNewBatter(GameRecord* pGame)
{
    pGame->iBalls = 0;
    pGame->iStrikes = 0;
    // Back to the default alignment, except that an order to hold the runner carries over to the
    // next batter.
    Menu_SetAlignmentFlags(ALIGN_DEFAULT | (Menu_GetAlignmentFlags() & ALIGN_HOLD_RUNNER));
    Menu_SetManageOnlyFlags(0);
}

void AlignDefense(const GameRecord* pGame)
{
    // The flags of a side whose person aligns the defense are left alone.
    if (Side_ComputerAligns(*pGame->pFielding)) {
        Menu_SetAlignmentFlags(Manager_ChooseAlignment(pGame));
    }
}

void PlaceRunners()
{
    Runner_PlaceOnBases();
    Runner_ReturnToBases();
}

void PlaceEverybody(GameRecord* pGame)
{
    Ball_ResetForPitch();
    AlignDefense(pGame);
    Defense_ComputeInfieldSpots();
    Defense_ComputeOutfieldSpots();
    Defense_PlaceFielders();
    Defense_ResetForPitch();
    // Comes after ConsultBenches has applied the changes, because the batter's side of the plate
    // depends on the pitcher now in the game.
    Batter_StepIn(pGame, g_flow.bNewBatter);
    PlaceRunners();
    if (pGame->iMode == GAME_MODE_NORMAL) {
        Umpire_PlaceAll();
        Coach_PlaceBoth();
    }
    Actor_Get(MANAGER).bActive = false;
}

} // namespace

void PreAtBat_Enter(GameRecord* pGame)
{
    Game_PreAtBatPending = true;
    if (g_flow.bNewBatter) {
        // Has to run before PlaceEverybody, where the computer chooses its alignment; a later
        // reset would wipe out that choice.
        ClearForNewBatter(pGame);
    }
    const bool bNewPitcher = pGame->iMode == GAME_MODE_NORMAL && !g_flow.bBenchesConsulted && ConsultBenches(pGame);
    PlaceEverybody(pGame);

    // A pitcher who starts an inning has come in during the break.
    if (bNewPitcher && !Game_HalfInningStartPending) {
        Clock_Advance(CLOCK_PITCHING_CHANGE);
        // The batter isn't announced on this path; the pitching change is shown first, and the
        // state returns early.
        g_flow.bChangingPitchers = true;
        Game_MoveOn(SYNCH_NEXTBATTER_SUBSTITUTION, ATBAT_SPECIAL, SPECIAL_PITCHING_CHANGE);
        return;
    }
    Broadcast_BatterUp(g_flow.bNewBatter);
    if (bNewPitcher) {
        // A pitcher who came in during the break needs no scene, so the state carries on and only
        // the meeting is called for.
        Game_MeetInPlace(SYNCH_POSTHALFINNING_SUBSTITUTION);
    }
}

void PreAtBat_Update(GameRecord* pGame)
{
    // Once a move has been requested, it isn't requested again on later steps.
    if (pGame->state.iNextState != ATBAT_PRE_AT_BAT) {
        return;
    }
    const bool bReady = g_batter.bWalkUpDone && Game_GetPhaseTime() >= Game_AtPace(NEW_BATTER_SECONDS);
    // A skip overrides both the time and an unfinished walk-up; Batter_ResetForPitch then puts him
    // in the box.
    if (bReady || g_flow.bSkipRequested) {
        // Kept until now because PreAtBat_Enter needs it to tell an inning's new pitcher from a
        // change in mid-inning.
        Game_HalfInningStartPending = false;
        Game_MoveOn(SYNCH_ENDPREATBAT, ATBAT_MENUS);
    }
}

// Prepares one pitch, so it runs again for the same batter.
void Menus_Enter(GameRecord* pGame)
{
    Game_PreAtBatPending = false;
    pGame->state.bOffenseMenusDone = false;
    pGame->state.bDefenseMenusDone = false;
    if (!g_flow.bNewBatter) {
        // For the same batter, only the standing orders last beyond a pitch; a new batter had them
        // all cleared in ClearForNewBatter.
        Menu_SetManageOnlyFlags(Menu_GetManageOnlyFlags() & ORDERS_STANDING);
    }

    Stadium_UpdateWind();
    Ball_ResetForPitch();
    PB_ResetForPitch();
    // Clears the last swing and guess before a person can guess in this state, so a new guess
    // lasts until the pitch.
    Batter_ResetForPitch(pGame);
    Pitcher_ResetForPitch(pGame);
    PlaceRunners();
    AlignDefense(pGame);
    PB_UpdateStrikeZone();
    Broadcast_GiveSigns();
}

void Menus_Update(GameRecord* pGame)
{
    // A manager's menu, and a person's choice of pitch, are waited for; everybody else takes the pace's time.
    GameStateBlock& state = pGame->state;
    const TeamBlock& batting = *pGame->pBatting;
    const TeamBlock& fielding = *pGame->pFielding;
    if (Game_GetPhaseTime() >= Game_AtPace(SIGNS_SECONDS)) {
        // When the time is up, neither side is made to finish if it is only managed, nor a
        // fielding side whose person pitches. A flag already set stays set.
        state.bOffenseMenusDone |= !Side_IsManagedOnly(batting);
        state.bDefenseMenusDone |= !Side_IsManagedOnly(fielding) && !Side_PersonPitches(fielding);
    } else if (state.bDefenseMenusDone && !Side_IsManagedOnly(batting)) {
        // The defense finished early, so a batting side without a manager's menu doesn't hold up
        // the pitch until the time is up.
        state.bOffenseMenusDone = true;
    }
    if (!state.bOffenseMenusDone || !state.bDefenseMenusDone || state.iNextState != ATBAT_MENUS) {
        return;
    }

    const bool bRealGame = pGame->iMode == GAME_MODE_NORMAL;
    if (bRealGame) {
        // The calls come before the computer's pitch is targeted below.
        Manager_MakePitchCalls(pGame);
    }
    // A person who pitches has made his own choice; otherwise the target is set here, by the
    // practice rules outside a normal game.
    if (!Side_PersonPitches(fielding)) {
        bRealGame ? PB_TargetPitch(pGame) : Practice_TargetPitch(pGame);
    }
    if (pGame->bNetwork) {
        Game_Network().planMasterForBatting();
    }
    Game_RequestState(ATBAT_PRE_PITCH);
}

void PrePitch_Enter(GameRecord* pGame)
{
    g_flow.iPrePitchMs = g_pitcher.bStretch ? STRETCH_COUNTDOWN_MS : WINDUP_COUNTDOWN_MS;
    if (pGame->iMode == GAME_MODE_NORMAL) {
        // Catches pinch hitters and runners who have stayed in to field, before the pitch is
        // thrown.
        BoxScore_UpdateSubstitutePositions(pGame);
    }
    Runner_OrderAll(ORDER_TAKE_LEADS);
    Broadcast_PitcherSet();
}

void PrePitch_Update(GameRecord* /*pGame*/)
{
    // Stops at 0 and changes no state itself.
    g_flow.iPrePitchMs = std::max(0, g_flow.iPrePitchMs - g_time.iStepMs);
}
