// The computer manager: strategy calls, substitutions, the bullpen, injuries and ejections. He also turns a manage-only
// player's orders into the same calls.
#pragma once

#include <cstdint>

struct GameRecord;
struct PlayerRecord;

/// What the runners do on the pitch.
enum OffenseCall {
    OFFENSE_NONE = 1,
    OFFENSE_STEAL_SECOND = 2,
    OFFENSE_STEAL_THIRD = 3,
    OFFENSE_STEAL_HOME = 4,
    OFFENSE_DOUBLE_STEAL = 5,
    OFFENSE_DELAYED_STEAL_OF_HOME = 6, ///< Steal second; the runner on third goes on the throw.
    OFFENSE_HIT_AND_RUN = 7,
    OFFENSE_SQUEEZE = 8,
};

/// Now and then the men given the steal sign miss their jump, and stay.
constexpr float STEAL_JUMP_CHANCE = 0.85f;

/// What the batter does about the pitch.
enum BatterCall {
    BATTER_CALL_NONE = 0, ///< His own judgement.
    BATTER_CALL_TAKE = 1,
    BATTER_CALL_SWING = 2,     ///< At anything he can reach; the hit and run too.
    BATTER_CALL_SACRIFICE = 3, ///< Bunts strikes only.
    BATTER_CALL_SQUEEZE = 4,   ///< Bunts anything.
    BATTER_CALL_BUNT_FOR_HIT = 5,
    BATTER_CALL_BUTCHER_BOY = 6, ///< Shows bunt, then chops at the ball.
};

/// What the pitcher does.
enum DefensiveCall {
    DEFENSE_NONE = 9,
    DEFENSE_INTENTIONAL_WALK = 10,
    DEFENSE_PITCH_AROUND = 11,
    DEFENSE_PITCH_OUT = 12,
    DEFENSE_BEAN_BALL = 13,
    DEFENSE_PIPE_IT = 14,
    DEFENSE_PICKOFF_FIRST = 15,
    DEFENSE_PICKOFF_SECOND = 16,
    DEFENSE_PICKOFF_THIRD = 17,
};

struct WinSituation {
    int iInning = 1;
    int iScheduledInnings = 9;
    int iOuts = 0;
    int aiRuns[2] = {}; ///< Home, visitors.
    int iSideAtBat = 1;
    bool abRunners[3] = {}; ///< First, second, third.
};

/// The signs for the coming pitch, and what has been decided about the man at the plate.
struct ManagerState {
    int iOffenseCall = OFFENSE_NONE;
    int iBatterCall = BATTER_CALL_NONE;
    int iDefensiveCall = DEFENSE_NONE;
    int iBatterPlan = DEFENSE_NONE; ///< Walk him, pitch around him, or neither.
    int nPickoffs = 0;
    bool bSacrifice = false;
    bool bPlanned = false;
};

extern ManagerState g_manager;

void Manager_InitForGame(GameRecord* pGame);

/// Before a new batter: both computer-run benches warm up and change pitchers, pinch-hit, pinch-run and fill the field.
/// A person's side that takes the field without a pitcher is given one too.
/// Changes the team blocks only; the flow finds, logs and announces the changes.
void Manager_MakeSubstitutions(GameRecord* pGame);

/// The DefensiveAlignment word that the computer wants for the coming pitch.
uint32_t Manager_ChooseAlignment(const GameRecord* pGame);

/// Settles the three calls for the coming pitch: the computer's own, or a manage-only side's orders.
void Manager_MakePitchCalls(GameRecord* pGame);

/// A runner's legs over the catcher's arm, by which the manager judges whether he can take the next base on the pitch.
float Manager_GetStealEdge(const GameRecord* pGame, const PlayerRecord& runner);

int Manager_GetOffenseCall();   ///< OffenseCall.
int Manager_GetBatterCall();    ///< BatterCall.
int Manager_GetDefensiveCall(); ///< DefensiveCall.

/// After every pitch: tires the pitcher and warms the bullpens.
void Manager_OnPitchThrown(GameRecord* pGame);

/// One step of both bullpens' warm-ups.
void Bullpen_StepWarmUp(GameRecord* pGame);

/// Adds a random fatigue of up to 0.007 to the pitcher and his pitches.
void Manager_AddPitcherFatigue(PlayerRecord* pPitcher);

/// The whole penalty of a cold entrance: that fatigue, and half a point of endurance.
void Manager_TakeColdEntrance(PlayerRecord* pPitcher);

/// How much the side's pitcher needs relieving: 1 or more means now.
float Manager_GetPitcherChangeRating(const GameRecord* pGame, int iSide);

/// Who a play puts at risk of an injury: the batter, the pitcher or a man in the field.
enum InjuryRole { INJURY_ROLE_BATTER, INJURY_ROLE_PITCHER, INJURY_ROLE_FIELDER, INJURY_ROLES };

struct InjuryRisk {
    int iRole = INJURY_ROLE_BATTER; ///< InjuryRole.
    float fRisk = 1.0f;             ///< For Manager_CheckInjury.
};

/// Draws who a play puts at risk, each role as likely as another, with his risk; `pPitcher` is the man on the mound,
/// or null when there is none.
InjuryRisk Manager_DrawInjuryRisk(const PlayerRecord* pPitcher);

/// The risk of a man in that role. A pitcher's arm works on every pitch: fresh, a starter's runs about half the
/// ordinary risk and a reliever's a little more, and it grows as it tires, over a long outing or when he takes the
/// mound before he has had his rest, until a spent arm is hurt far more often than any other man. Each batter weighs
/// on an arm by the share of its stamina he takes.
float Manager_GetInjuryRisk(int iRole, const PlayerRecord* pPitcher);

/// Rolls for an injury to a player who was in the play, at this many times the ordinary risk. An injured player is
/// given his days out and replaced. False when he is unhurt, injuries are off or nobody could take his place.
bool Manager_CheckInjury(GameRecord* pGame, int iSide, PlayerRecord* pPlayer, float fRisk);

/// Throws a player out of the game, suspends and replaces him. False when nobody could take his place.
bool Manager_EjectPlayer(GameRecord* pGame, int iSide, PlayerRecord* pPlayer);

/// The chance, 0 to 1, that the side at bat wins; also asked with three outs.
float Manager_GetWinProbability(const WinSituation* pSituation);
float Manager_GetMatchupWinProbability(const GameRecord* pGame, const PlayerRecord* pBatter,
                                       const PlayerRecord* pPitcher);
/// The same in a situation other than the game's, as after a play that has not happened.
float Manager_GetMatchupWinProbability(const WinSituation& now, const PlayerRecord* pBatter,
                                       const PlayerRecord* pPitcher);
