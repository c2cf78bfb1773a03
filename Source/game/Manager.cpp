// The signs for each pitch, and where the fielders stand.
#include "game/Manager.h"

#include "base/Random.h"
#include "game/Dugout.h"
#include "game/ManagerOrders.h"
#include "game/Matchup.h"
#include "league/Ratings.h"

#include <algorithm>

ManagerState g_manager;

namespace {

enum Bases { ON_NONE = 0, ON_FIRST = 1, ON_SECOND = 2, ON_THIRD = 4 };

// On the scale of Player_BattingRuns, about a league that hits as 2000's did: its men as their managers play them bat
// for some 0.61 runs a game.
constexpr float WEAK_BAT = 0.47f;
constexpr float STRONG_BAT = 0.69f;

constexpr float FAST_RUNNER = 7.0f;
constexpr float SLUGGER_EXTRA_BASES = 0.24f;
constexpr float SLAP_HITTER_EXTRA_BASES = 0.09f;
constexpr float PULL_HITTER_SHARE = 0.48f;
constexpr float DEAD_PULL_HITTER_SHARE = 0.56f;
constexpr int MOST_PICKOFFS_PER_BATTER = 3;
/// Where the pitcher bats, a run is harder to come by and the manager runs more; with the designated hitter he waits
/// for the long ball.
constexpr float STEALS_WITHOUT_DH = 1.2f, STEALS_WITH_DH = 0.8f;
/// A runner's chance to go on a pitch grows with the square of his legs' edge over the catcher's arm; a left-hander,
/// facing first, holds him closer.
constexpr float STEAL_CHANCE_PER_EDGE_SQUARED = 0.0102f;
/// Up to a burner's edge (some 9.4 against an average arm) more legs get a runner more pitches to go on; past it he is
/// held as closely as a man can be, with throws over, slide steps and varied looks, and goes only when the pitcher
/// gives him his jump, as often as the burner does: more speed still makes him safer, but sends him no more often.
constexpr float MOST_STEAL_EDGE = 5.35f;
/// A runner's speed gives him no edge up to this, and each point of the catcher's arm takes back this much: a strong
/// arm throws out the ordinary thief about half the time and a weak one hardly ever, so the manager weighs it too.
constexpr float STEAL_EDGE_FROM_SPEED = 1.6f, STEAL_EDGE_PER_CATCHER_ARM = 0.35f;
constexpr float STEALS_OFF_A_LEFT_HANDER = 0.7f;
/// The fielding side's leads at which its manager puts a man on base on purpose. Late he does it only in a close game
/// he means to hold: never to put the tying or go-ahead run on, nor three runs down, where the walk only feeds the
/// inning.
constexpr int EARLY_WALK_LEAST_LEAD = -4, EARLY_WALK_MOST_LEAD = 2;
constexpr int LATE_WALK_LEAST_LEAD = -2, LATE_WALK_MOST_LEAD = 0;
constexpr float MOST_WALK_REASON = 0.5f;
constexpr float EARLY_WALK_READINESS = 0.62f, LATE_WALK_READINESS = 1.45f;
constexpr float LATE_BAT_GAP_WEIGHT = 2.5f;
constexpr float LATE_DOUBLE_PLAY_SET_UP = 0.25f;

struct OrderEffect {
    std::uint32_t iOrders; ///< All of these are given.
    int iCall;
};

// In each table the first row that fits holds.
constexpr OrderEffect RUNNER_ORDERS[] = {
    {ORDER_SQUEEZE, OFFENSE_SQUEEZE},
    {ORDER_HIT_AND_RUN, OFFENSE_HIT_AND_RUN},
    {ORDER_STEAL_THIRD | ORDER_STEAL_HOME, OFFENSE_STEAL_HOME},
    {ORDER_STEAL_SECOND | ORDER_STEAL_HOME, OFFENSE_DELAYED_STEAL_OF_HOME},
    {ORDER_STEAL_SECOND | ORDER_STEAL_THIRD, OFFENSE_DOUBLE_STEAL},
    {ORDER_STEAL_HOME, OFFENSE_STEAL_HOME},
    {ORDER_STEAL_THIRD, OFFENSE_STEAL_THIRD},
    {ORDER_STEAL_SECOND, OFFENSE_STEAL_SECOND},
    {0, OFFENSE_NONE},
};
constexpr OrderEffect BATTER_ORDERS[] = {
    {ORDER_SQUEEZE, BATTER_CALL_SQUEEZE},
    {ORDER_SACRIFICE_BUNT, BATTER_CALL_SACRIFICE},
    {ORDER_BUNT, BATTER_CALL_BUNT_FOR_HIT},
    {ORDER_TAKE_PITCH, BATTER_CALL_TAKE},
    {ORDER_BUTCHER_BOY, BATTER_CALL_BUTCHER_BOY},
    {ORDER_HIT_AND_RUN, BATTER_CALL_SWING},
    {ORDER_SWING, BATTER_CALL_SWING},
    {0, BATTER_CALL_NONE},
};
constexpr OrderEffect PITCHER_ORDERS[] = {
    {ORDER_INTENTIONAL_WALK, DEFENSE_INTENTIONAL_WALK},
    {ORDER_PITCH_AROUND, DEFENSE_PITCH_AROUND},
    {ORDER_PITCH_OUT, DEFENSE_PITCH_OUT},
    {ORDER_BEAN_BALL, DEFENSE_BEAN_BALL},
    {ORDER_PIPE_IT, DEFENSE_PIPE_IT},
    {ORDER_PICKOFF_FIRST, DEFENSE_PICKOFF_FIRST},
    {ORDER_PICKOFF_SECOND, DEFENSE_PICKOFF_SECOND},
    {ORDER_PICKOFF_THIRD, DEFENSE_PICKOFF_THIRD},
    {0, DEFENSE_NONE},
};

int FollowOrders(std::span<const OrderEffect> effects)
{
    const std::uint32_t iGiven = Menu_GetManageOnlyFlags();
    return std::ranges::find_if(effects, [&](const OrderEffect& e) { return (iGiven & e.iOrders) == e.iOrders; })
        ->iCall;
}

int OccupiedBases(const GameRecord* pGame)
{
    return (pGame->apRunners[0] ? ON_FIRST : 0) | (pGame->apRunners[1] ? ON_SECOND : 0) |
           (pGame->apRunners[2] ? ON_THIRD : 0);
}

Outlook BattersOutlook(const GameRecord* pGame)
{
    return Dugout_GetOutlook(pGame, pGame->iSideAtBat);
}

/// Of the man at the plate, or of one who follows him.
float RateBat(const GameRecord* pGame, int nAhead = 0)
{
    const TeamBlock& team = *pGame->pBatting;
    const PlayerRecord* pBatter = team.aLineup[(team.iBatter + nAhead) % LINEUP_SIZE].pPlayer;
    return pBatter ? Player_BattingRuns(pBatter, Dugout_GetArm(*pGame->pFielding->pPitcher)) : 0.0f;
}

bool IsPitcherUp(const GameRecord* pGame)
{
    return Player_IsPitcher(pGame->pBatting->Batter());
}

bool OneRunMatters(const Outlook& batting)
{
    return batting.IsLate() && batting.iLead >= -1 && batting.iLead <= 1;
}

/// The chance that this batter is asked to give himself up; the defence reckons with it too.
float SacrificeChance(const GameRecord* pGame)
{
    const int iBases = OccupiedBases(pGame);
    if (iBases == ON_NONE || (iBases & ON_THIRD) || pGame->iOuts == 2) {
        return 0.0f;
    }
    const Outlook outlook = BattersOutlook(pGame);
    if (outlook.IsBlowout()) {
        return 0.0f;
    }
    if (IsPitcherUp(pGame)) {
        return pGame->iOuts == 0 || iBases == ON_FIRST ? 0.9f : 0.4f;
    }
    if (pGame->iOuts > 0 || RateBat(pGame) >= STRONG_BAT || !outlook.IsClose()) {
        return 0.0f;
    }
    return (OneRunMatters(outlook) ? 0.28f : 0.05f) * (RateBat(pGame) < WEAK_BAT ? 2.0f : 1.0f);
}

bool MayWalkOnPurpose(const Outlook& batting)
{
    const int iFieldingLead = -batting.iLead;
    return batting.IsLate() ? iFieldingLead >= LATE_WALK_LEAST_LEAD && iFieldingLead <= LATE_WALK_MOST_LEAD
                            : iFieldingLead >= EARLY_WALK_LEAST_LEAD && iFieldingLead <= EARLY_WALK_MOST_LEAD;
}

/// By how much the man up is the better bat than the next. Late in a close game, where one out may save it, the gap
/// weighs more, and with one out a walk also sets up the double play.
float WalkChance(const GameRecord* pGame, const Outlook& batting, float fBatGap)
{
    if (!batting.IsLate()) {
        return std::clamp(fBatGap, 0.0f, MOST_WALK_REASON) * EARLY_WALK_READINESS;
    }
    const float fDoublePlay = pGame->iOuts == 1 ? LATE_DOUBLE_PLAY_SET_UP : 0.0f;
    return std::clamp(LATE_BAT_GAP_WEIGHT * fBatGap + fDoublePlay, 0.0f, MOST_WALK_REASON) * LATE_WALK_READINESS;
}

/// With first base open and a run in scoring position, a good hitter may be passed for a worse one.
int PlanForBatter(const GameRecord* pGame)
{
    const int iBases = OccupiedBases(pGame);
    if (iBases == ON_NONE || (iBases & ON_FIRST) || pGame->iOuts == 0) {
        return DEFENSE_NONE;
    }
    const Outlook batting = BattersOutlook(pGame);
    if (!MayWalkOnPurpose(batting) || IsPitcherUp(pGame)) {
        return DEFENSE_NONE;
    }
    const float fGap = RateBat(pGame) - RateBat(pGame, 1);
    if (Dugout_Decides(*pGame->pFielding, TENDENCY_INTENTIONAL_WALK, WalkChance(pGame, batting, fGap))) {
        return DEFENSE_INTENTIONAL_WALK;
    }
    return fGap > 0.15f && RateBat(pGame) >= STRONG_BAT ? DEFENSE_PITCH_AROUND : DEFENSE_NONE;
}

/// How likely a runner is to go on one pitch, by his legs over the catcher's arm up to a burner's edge.
float StealChance(const GameRecord* pGame, const PlayerRecord& runner)
{
    if (Player_IsPitcher(&runner) || pGame->iBalls == 3) {
        return 0.0f;
    }
    const Outlook outlook = BattersOutlook(pGame);
    if (outlook.iLead < -3 || outlook.iLead > 5) {
        return 0.0f;
    }
    const float fEdge = Manager_GetStealEdge(pGame, runner);
    const float fRule = pGame->settings.bUseDH ? STEALS_WITH_DH : STEALS_WITHOUT_DH;
    return STEAL_CHANCE_PER_EDGE_SQUARED * fRule * fEdge * fEdge *
           (pGame->pFielding->pPitcher->iThrows == HAND_LEFT ? STEALS_OFF_A_LEFT_HANDER : 1.0f);
}

int ChooseSteal(const GameRecord* pGame)
{
    const auto goes = [&](int iBase, float fShare) {
        return Dugout_Decides(*pGame->pBatting, TENDENCY_STEAL,
                              fShare * StealChance(pGame, *pGame->apRunners[iBase - 1]));
    };
    // Never make the first or the last out at third.
    const float fForThird = pGame->iOuts == 1 ? 0.3f : 0.06f;
    switch (OccupiedBases(pGame)) {
    case ON_FIRST: return goes(1, 1.0f) ? OFFENSE_STEAL_SECOND : OFFENSE_NONE;
    case ON_SECOND: return goes(2, fForThird) ? OFFENSE_STEAL_THIRD : OFFENSE_NONE;
    case ON_FIRST | ON_SECOND: return goes(2, fForThird) ? OFFENSE_DOUBLE_STEAL : OFFENSE_NONE;
    case ON_THIRD: return pGame->iOuts == 2 && goes(3, 0.01f) ? OFFENSE_STEAL_HOME : OFFENSE_NONE;
    case ON_FIRST | ON_THIRD:
        if (pGame->iOuts == 2 && goes(3, 0.1f)) {
            return OFFENSE_DELAYED_STEAL_OF_HOME;
        }
        return goes(1, 0.8f) ? OFFENSE_STEAL_SECOND : OFFENSE_NONE;
    default: return OFFENSE_NONE;
    }
}

bool WantsSqueeze(const GameRecord* pGame)
{
    if (!pGame->apRunners[2] || pGame->nRunners >= 3 || pGame->iOuts != 1 || pGame->iStrikes >= 2) {
        return false;
    }
    const Outlook outlook = BattersOutlook(pGame);
    return outlook.iLead >= -1 && outlook.IsClose() && RateBat(pGame) < WEAK_BAT &&
           Dugout_Decides(*pGame->pBatting, TENDENCY_SQUEEZE, outlook.IsLate() ? 0.08f : 0.03f);
}

/// On a count that should bring a strike, with a batter who is not up there for power.
bool WantsHitAndRun(const GameRecord* pGame)
{
    return OccupiedBases(pGame) == ON_FIRST && pGame->iOuts < 2 && pGame->iStrikes < 2 && pGame->iBalls < 3 &&
           pGame->iBalls >= std::max(1, pGame->iStrikes) && BattersOutlook(pGame).IsClose() && !IsPitcherUp(pGame) &&
           pGame->apRunners[0]->fSpeed >= 4.5f && RateBat(pGame) < STRONG_BAT &&
           Dugout_Decides(*pGame->pBatting, TENDENCY_HIT_AND_RUN, 0.06f);
}

bool WantsBuntForHit(const GameRecord* pGame)
{
    return pGame->nRunners == 0 && pGame->iOuts < 2 && pGame->iStrikes == 0 && pGame->iBalls < 2 &&
           pGame->pBatting->Batter()->fSpeed >= FAST_RUNNER && RateBat(pGame) < STRONG_BAT &&
           RANDOM_Chance(RANDOM_PLAY, 0.025f);
}

void CallOffense(const GameRecord* pGame)
{
    // A foul bunt is strike three, which only a pitcher will risk.
    if (g_manager.bSacrifice && SacrificeChance(pGame) > 0.0f && (pGame->iStrikes < 2 || IsPitcherUp(pGame))) {
        g_manager.iBatterCall = BATTER_CALL_SACRIFICE;
    } else if (WantsSqueeze(pGame)) {
        g_manager.iOffenseCall = OFFENSE_SQUEEZE;
        g_manager.iBatterCall = BATTER_CALL_SQUEEZE;
    } else if (WantsHitAndRun(pGame)) {
        g_manager.iOffenseCall = OFFENSE_HIT_AND_RUN;
        g_manager.iBatterCall = BATTER_CALL_SWING;
    } else if (WantsBuntForHit(pGame)) {
        g_manager.iBatterCall = BATTER_CALL_BUNT_FOR_HIT;
    } else {
        g_manager.iOffenseCall = ChooseSteal(pGame);
    }
}

/// Goes by what the runner might do, never by the sign that he has been given.
int CallDefense(const GameRecord* pGame)
{
    const int iBases = OccupiedBases(pGame);
    if (g_manager.iBatterPlan != DEFENSE_NONE && !(iBases & ON_FIRST) && iBases != ON_NONE) {
        return g_manager.iBatterPlan;
    }
    const bool bAtFirst = (iBases & (ON_FIRST | ON_SECOND)) == ON_FIRST;
    if (!bAtFirst && (iBases & (ON_SECOND | ON_THIRD)) != ON_SECOND) {
        return DEFENSE_NONE;
    }
    const float fThreat = StealChance(pGame, *pGame->apRunners[bAtFirst ? 0 : 1]) * (bAtFirst ? 1.0f : 0.1f);
    if (g_manager.nPickoffs < MOST_PICKOFFS_PER_BATTER &&
        Dugout_Decides(*pGame->pFielding, TENDENCY_PICKOFF, 1.2f * fThreat)) {
        ++g_manager.nPickoffs;
        return bAtFirst ? DEFENSE_PICKOFF_FIRST : DEFENSE_PICKOFF_SECOND;
    }
    return pGame->iBalls < 2 && Dugout_Decides(*pGame->pFielding, TENDENCY_PITCH_OUT, 0.15f * fThreat)
               ? DEFENSE_PITCH_OUT
               : DEFENSE_NONE;
}

void SetGroup(std::uint32_t& iAlignment, std::uint32_t iGroup, std::uint32_t iSetting)
{
    iAlignment = (iAlignment & ~iGroup) | iSetting;
}

void AlignForBatter(const GameRecord* pGame, std::uint32_t& iAlignment)
{
    const PlayerRecord& batter = *pGame->pBatting->Batter();
    const bool bLeft = PB_BatsLeft(batter, *pGame->pFielding->pPitcher);
    if (batter.fPullShare >= DEAD_PULL_HITTER_SHARE) {
        SetGroup(iAlignment, ALIGN_IF_SHIFT_MASK, bLeft ? ALIGN_IF_SHIFT_FAR_RIGHT : ALIGN_IF_SHIFT_FAR_LEFT);
        SetGroup(iAlignment, ALIGN_OF_SHIFT_MASK, bLeft ? ALIGN_OF_SHIFT_RIGHT : ALIGN_OF_SHIFT_LEFT);
    } else if (batter.fPullShare >= PULL_HITTER_SHARE) {
        SetGroup(iAlignment, ALIGN_IF_SHIFT_MASK, bLeft ? ALIGN_IF_SHIFT_RIGHT : ALIGN_IF_SHIFT_LEFT);
    }
    const float fExtraBases =
        Player_BlendHands(batter.batting.afSlugging) - Player_BlendHands(batter.batting.afAverage);
    if (fExtraBases >= SLUGGER_EXTRA_BASES) {
        SetGroup(iAlignment, ALIGN_OF_DEPTH_MASK, ALIGN_OF_DEPTH_DEEP);
    } else if (fExtraBases <= SLAP_HITTER_EXTRA_BASES) {
        SetGroup(iAlignment, ALIGN_OF_DEPTH_MASK, ALIGN_OF_DEPTH_SHALLOW);
    }
}

/// Late in a close game the man on third with fewer than two out is the run that decides it: the infield comes in, and
/// since a fly scores him unless the catch is near enough for a throw home, the outfield gives up its deep spots
/// against a slugger for its usual depth. Earlier the manager gives up that run on a fly sooner than the extra bases.
bool IsRunOnThirdDecisive(const GameRecord* pGame, int iBases, const Outlook& batting)
{
    return (iBases & ON_THIRD) && pGame->iOuts < 2 && batting.IsLate() && batting.iLead >= -1 && batting.iLead <= 2;
}

void KeepOutfieldInReachOfHome(std::uint32_t& iAlignment)
{
    if ((iAlignment & ALIGN_OF_DEPTH_MASK) == ALIGN_OF_DEPTH_DEEP) {
        SetGroup(iAlignment, ALIGN_OF_DEPTH_MASK, ALIGN_OF_DEPTH_NORMAL);
    }
}

void AlignForSituation(const GameRecord* pGame, std::uint32_t& iAlignment)
{
    const Outlook batting = BattersOutlook(pGame);
    const int iBases = OccupiedBases(pGame);
    if ((iBases & (ON_FIRST | ON_SECOND)) == ON_FIRST && !batting.IsBlowout()) {
        iAlignment |= ALIGN_HOLD_RUNNER;
    }
    if (pGame->iStrikes < 2 && SacrificeChance(pGame) >= 0.5f) {
        iAlignment |= ALIGN_BUNT_DEFENSE;
    }

    if (IsRunOnThirdDecisive(pGame, iBases, batting)) {
        SetGroup(iAlignment, ALIGN_IF_DEPTH_MASK, ALIGN_IF_DEPTH_SHALLOW);
        KeepOutfieldInReachOfHome(iAlignment);
        // With the winning run on third a deep fly ends the game whether it is caught or not.
        if (batting.IsLastInning() && batting.iLead == 0 && pGame->iSideAtBat == SIDE_HOME) {
            SetGroup(iAlignment, ALIGN_OF_DEPTH_MASK, ALIGN_OF_DEPTH_CLOSE_IN);
        }
    } else if ((iBases & ON_FIRST) && pGame->iOuts < 2) {
        // From their usual depth, all four of them: the middle infielders shade toward second.
        SetGroup(iAlignment, ALIGN_IF_DEFENSE_MASK, ALIGN_IF_DEFENSE_DOUBLE_PLAY);
    } else if (batting.nInningsLeft <= 1 && (batting.iLead == -1 || batting.iLead == 0) && iBases <= ON_FIRST) {
        SetGroup(iAlignment, ALIGN_IF_DEFENSE_MASK, ALIGN_IF_DEFENSE_GUARD_LINES);
        SetGroup(iAlignment, ALIGN_OF_DEPTH_MASK, ALIGN_OF_DEPTH_DEEP);
    }
}

} // namespace

void Manager_InitForGame(GameRecord* pGame)
{
    g_manager = {};
    Dugout_InitForGame();
    Bullpen_InitForGame(pGame);
}

void Manager_MakeSubstitutions(GameRecord* pGame)
{
    g_manager = {};
    Bullpen_FillMound(pGame, 1 - pGame->iSideAtBat);
    for (const int iSide : {1 - pGame->iSideAtBat, pGame->iSideAtBat}) {
        const TeamBlock& team = pGame->aTeams[iSide];
        if (!team.IsHuman() || team.bAssistSubstitution) {
            Bullpen_Manage(pGame, iSide);
            Dugout_UseBench(pGame, iSide);
        }
    }
}

std::uint32_t Manager_ChooseAlignment(const GameRecord* pGame)
{
    std::uint32_t iAlignment = ALIGN_DEFAULT;
    if (pGame->iMode == GAME_MODE_NORMAL) {
        AlignForBatter(pGame, iAlignment);
        AlignForSituation(pGame, iAlignment);
    }
    return iAlignment;
}

void Manager_MakePitchCalls(GameRecord* pGame)
{
    g_manager.iOffenseCall = OFFENSE_NONE;
    g_manager.iBatterCall = BATTER_CALL_NONE;
    g_manager.iDefensiveCall = DEFENSE_NONE;
    if (pGame->iMode != GAME_MODE_NORMAL) {
        return;
    }
    const TeamBlock& batting = *pGame->pBatting;
    const TeamBlock& fielding = *pGame->pFielding;
    if (!g_manager.bPlanned) {
        g_manager.bPlanned = true;
        g_manager.bSacrifice = Dugout_Decides(batting, TENDENCY_SACRIFICE, SacrificeChance(pGame));
        g_manager.iBatterPlan = PlanForBatter(pGame);
    }

    if (Side_IsManagedOnly(fielding)) {
        g_manager.iDefensiveCall = FollowOrders(PITCHER_ORDERS);
    } else if (!Side_PersonPitches(fielding)) {
        g_manager.iDefensiveCall = CallDefense(pGame);
    }

    // The computer starts no runner for a person, unless he has left it both the batting and the running.
    if (Side_IsManagedOnly(batting)) {
        g_manager.iOffenseCall = FollowOrders(RUNNER_ORDERS);
        g_manager.iBatterCall = FollowOrders(BATTER_ORDERS);
    } else if (g_manager.iDefensiveCall != DEFENSE_INTENTIONAL_WALK &&
               (!batting.IsHuman() || (batting.bAssistBatting && batting.bAssistBaseRunning))) {
        CallOffense(pGame);
    }
}

float Manager_GetStealEdge(const GameRecord* pGame, const PlayerRecord& runner)
{
    const PlayerRecord* pCatcher = Side_GetFielder(*pGame->pFielding, POSITION_CATCHER);
    const float fArm = pCatcher ? pCatcher->fArm * pCatcher->fCatcherArm : 0.0f;
    return std::clamp(runner.fSpeed - STEAL_EDGE_FROM_SPEED - STEAL_EDGE_PER_CATCHER_ARM * fArm, 0.0f, MOST_STEAL_EDGE);
}

int Manager_GetOffenseCall()
{
    return g_manager.iOffenseCall;
}

int Manager_GetBatterCall()
{
    return g_manager.iBatterCall;
}

int Manager_GetDefensiveCall()
{
    return g_manager.iDefensiveCall;
}
