// What interrupts a game: injuries, tempers and rain.

#include "base/Random.h"
#include "base/Text.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/officials/StagedScenes.h"
#include "field/park/Stadium.h"
#include "game/Broadcast.h"
#include "game/EventLog.h"
#include "game/GameClock.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/Manager.h"
#include "game/Notifications.h"
#include "game/PitchBat.h"
#include "game/Sides.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"

namespace {

constexpr float HIT_BATTER_INJURY_RISK = 12.0f;
constexpr float EJECTION_CHANCE = 0.12f;
constexpr float RETALIATION_SUSPECTED_CHANCE = 0.5f;
constexpr float BRAWL_CHANCE = 0.3f;
constexpr float BATTER_EJECTED_TOO_CHANCE = 0.5f;

constexpr float RAIN_DELAY_CHANCE = 0.04f;
constexpr float RAINED_OUT_CHANCE = 0.35f;
constexpr int SHORTEST_RAIN_DELAY_MINUTES = 15;
constexpr int LONGEST_RAIN_DELAY_MINUTES = 95;
constexpr int INNINGS_OF_OFFICIAL_GAME = 5;

// The side in the field is the one not at bat; with sides 0 and 1, subtracting from 1 gives the
// other.
int SideOfActor(const GameRecord* pGame, int iActor)
{
    return Actor_IsFielder(iActor) ? 1 - pGame->iSideAtBat : pGame->iSideAtBat;
}

/// The actor in a role at risk: of the men in the field, the one who ended up with the ball.
int ActorInRole(int iRole)
{
    // The order must match the injury role numbers, which index this array; the assertion catches
    // a change in their count only. The catcher stands in when no fielder holds the ball.
    const int aiActors[] = {BATTER, PITCHER, Actor_IsFielder(g_ball.iHolder) ? g_ball.iHolder : CATCHER};
    static_assert(std::size(aiActors) == INJURY_ROLES);
    return aiActors[iRole];
}

// True only if the player really left. An actor who is neither fielder nor runner has no player
// here and cannot be ejected.
bool Eject(GameRecord* pGame, int iActor, int iUmpire)
{
    PlayerRecord* pPlayer = Actor_IsFielder(iActor) || Actor_IsRunner(iActor) ? Actor_Get(iActor).pPlayer : nullptr;
    // Taken before the manager changes the lineup, since afterwards the old one is gone.
    Game_SaveLineupSnapshot(pGame);
    if (!pPlayer || !Manager_EjectPlayer(pGame, SideOfActor(pGame, iActor), pPlayer)) {
        return false;
    }
    // The umpire is logged as his distance from UMPIRE_HP, which itself becomes 0.
    EventLog_Add(EVENT_EJECTION, iUmpire - UMPIRE_HP, pPlayer);
    Broadcast_Ejection(pPlayer);
    Game_ApplySubstitutions(pGame);
    return true;
}

/// A game counts once the side behind has batted five times. Playoff games are always finished.
bool MayCallGame(const GameRecord* pGame)
{
    const int iHomeLead = pGame->aiRuns[SIDE_HOME] - pGame->aiRuns[SIDE_VISITORS];
    // Asked as a half ends, while iSideAtBat still names the side that just batted. After the top
    // of the fifth, a home lead of 3-2 may stand, but at 2-3 the home side has batted only four
    // times. A tie never counts.
    const bool bLoserHasBatted = pGame->iSideAtBat == SIDE_HOME ? iHomeLead != 0 : iHomeLead > 0;
    return !pGame->bPlayoffGame && pGame->iInning >= INNINGS_OF_OFFICIAL_GAME && bLoserHasBatted;
}

} // namespace

// A hit batter is always the one at risk, at a fixed rate; after other plays the manager draws the
// role and the risk.
bool Incidents_CheckInjury(GameRecord* pGame)
{
    const bool bHitBatter = g_pitch.iPlayResult == RESULT_HIT_BY_PITCH;
    const InjuryRisk risk = bHitBatter ? InjuryRisk{INJURY_ROLE_BATTER, HIT_BATTER_INJURY_RISK}
                                       : Manager_DrawInjuryRisk(Actor_Get(PITCHER).pPlayer);
    const int iActor = ActorInRole(risk.iRole);
    PlayerRecord* pPlayer = Actor_Get(iActor).pPlayer;
    Game_SaveLineupSnapshot(pGame);
    if (!pPlayer || !Manager_CheckInjury(pGame, SideOfActor(pGame, iActor), pPlayer, risk.fRisk)) {
        return false;
    }
    // Somebody is leaving hurt, so a brawl waiting from the same play is dropped.
    g_flow.bBrawlPending = false;
    EventLog_Add(EVENT_INJURY, 0, pPlayer);
    Clock_Advance(CLOCK_INJURY);
    Broadcast_Injury(iActor);
    Game_ApplySubstitutions(pGame);
    return true;
}

bool Incidents_CheckRain(GameRecord* pGame)
{
    // The chance is drawn last, so a dry game or a closed roof uses no random number and leaves
    // later draws of a seeded game unchanged.
    if (!pGame->bRaining || Stadium_RoofClosed() || !RANDOM_Chance(RANDOM_PLAY, RAIN_DELAY_CHANCE)) {
        return false;
    }
    const int iMinutes = SHORTEST_RAIN_DELAY_MINUTES +
                         RANDOM_Index(RANDOM_PLAY, LONGEST_RAIN_DELAY_MINUTES - SHORTEST_RAIN_DELAY_MINUTES);
    EventLog_Add(EVENT_RAIN_DELAY, iMinutes);
    Clock_AddRainDelay(iMinutes);

    // The delay is already logged and on the clock whether or not the game is called. Once a game
    // may be called, a wet half-inning ends it with a chance of 0.04 × 0.35, or 1.4%.
    g_flow.bRainShortened = MayCallGame(pGame) && RANDOM_Chance(RANDOM_PLAY, RAINED_OUT_CHANCE);
    if (g_flow.bRainShortened) {
        EventLog_Add(EVENT_RAINED_OUT);
    }
    Game_AddNotification("Rain Delay", Text_Format("Play was stopped for %d minutes.", iMinutes).c_str(),
                         g_flow.bRainShortened ? "The game has been called." : "");
    return g_flow.bRainShortened;
}

bool Incidents_SettleArgument(GameRecord* pGame)
{
    Clock_Advance(CLOCK_ARGUMENT);
    // The chance comes first, so most arguments cost only time and never reach the lineup.
    return RANDOM_Chance(RANDOM_PLAY, EJECTION_CHANCE) && Eject(pGame, g_argument.iArguer, g_flow.iArguedUmpire);
}

bool Incidents_SettleBrawl(GameRecord* pGame)
{
    g_flow.bBrawlPending = false;
    Clock_Advance(CLOCK_ARGUMENT);
    const bool bPitcherGone = Eject(pGame, PITCHER, UMPIRE_HP);
    // Kept apart from the pitcher's result, because joining the two calls with || would spare the
    // batter whenever the pitcher went.
    const bool bBatterGone = RANDOM_Chance(RANDOM_PLAY, BATTER_EJECTED_TOO_CHANCE) && Eject(pGame, BATTER, UMPIRE_HP);
    return bPitcherGone || bBatterGone;
}

// True only for the pitch that brings the warning; once the benches are warned, later hit batters
// can only lead to a brawl.
bool Game_CheckHitBatterWarning()
{
    if (g_pGame->iMode != GAME_MODE_NORMAL) {
        return false;
    }
    const int iFieldingSide = 1 - g_pGame->iSideAtBat;
    ++g_flow.anHitBatters[iFieldingSide];
    const bool bOnPurpose = g_pitch.plan.iIntent == INTENT_AT_THE_BATTER;
    if (bOnPurpose || g_flow.bBenchesWarned) {
        // Uses the warning as it stood before this pitch. A deliberate hit after a warning is
        // certain to start a brawl; a first deliberate one, or an accident after a warning, does
        // so 30% of the time.
        g_flow.bBrawlPending = (bOnPurpose && g_flow.bBenchesWarned) || RANDOM_Chance(RANDOM_PLAY, BRAWL_CHANCE);
    }
    if (g_flow.bBenchesWarned) {
        return false;
    }

    // Counts batters hit earlier by the side now batting. If the visitors hit a man in the second,
    // a home pitcher who hits one in the third is suspected half the time, even without intent.
    const bool bAnswersAnother = g_flow.anHitBatters[g_pGame->iSideAtBat] > 0;
    g_flow.bBenchesWarned = bOnPurpose || (bAnswersAnother && RANDOM_Chance(RANDOM_PLAY, RETALIATION_SUSPECTED_CHANCE));
    if (g_flow.bBenchesWarned) {
        Broadcast_BenchesWarned();
    }
    return g_flow.bBenchesWarned;
}
