#include "game/QuickPitch.h"

#include "field/park/Stadium.h"
#include "game/Matchup.h"
#include "game/PitchBat.h"
#include "game/PitchModel.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <array>

namespace {

/// The form of a ball or a strike that he let go by, against one he swung through.
constexpr float TAKEN_PITCH = 1.0f;

/// The outcome model only aims the ball, and in 3D the field then has its say; the quick game's field takes nothing
/// away and adds nothing, so its factors on the hits, by PlateOutcome, are one. No fielder takes part in a walk or a
/// strikeout.
constexpr PlateRates QUICK_ALLOWANCE = {{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}};

PlateRates QuickParkFactors(const GameRecord* pGame)
{
    PlateRates factors = QUICK_ALLOWANCE;
    const float fEdge = PB_GetHomeHitEdge(pGame->iSideAtBat == SIDE_HOME);
    for (int i = PLATE_SINGLE; i <= PLATE_STRIKEOUT; ++i) {
        factors.af[i] *= g_stadium.afParkFactors[PARK_HITS + i] * (i <= PLATE_HOME_RUN ? fEdge : 1.0f);
    }
    return factors;
}

/// This game's plate umpire.
UmpireLean umpire;

/// The matchup of each pitch type as it was last thrown. Most pitches of a plate appearance find theirs unchanged,
/// until the pitcher tires or the man at the plate or on the mound changes.
struct KeptMatchup {
    bool bKept = false;
    MatchupInputs inputs{};
    Matchup matchup;
};
std::array<KeptMatchup, PITCH_SCREWBALL + 1> aKeptMatchups;

/// The pitch model keeps its working with the matchup, so the one kept is handed out rather than a copy.
const Matchup& MatchupFor(const MatchupInputs& inputs, int iPitchType)
{
    KeptMatchup& kept = aKeptMatchups[std::clamp<int>(iPitchType, 0, aKeptMatchups.size() - 1)];
    if (!kept.bKept || !PB_SameMatchupInputs(kept.inputs, inputs)) {
        kept.bKept = true;
        kept.inputs = inputs;
        kept.matchup = PB_BuildMatchupFrom(inputs);
    }
    return kept.matchup;
}

/// The zone he calls for the man at the plate at this count.
StrikeZone CalledZone(const GameRecord* pGame, bool bBatsLeft)
{
    const Count count = {pGame->iBalls, pGame->iStrikes};
    const float fExpansion = PB_GetCountLean(umpire, count, pGame->settings.bVariableUmpire);
    return PB_GetCalledZone(umpire, PB_GetZoneBottom(pGame->pBatting->Batter()->iHeight), fExpansion, bBatsLeft);
}

/// Where the catcher's sign puts the pitch, as in 3D.
int ChooseIntent(const Matchup& matchup, Count count, int iDefense)
{
    switch (iDefense) {
    case DEFENSE_PITCH_OUT: return matchup.bBatsLeft ? INTENT_WIDE_OF_LEFTY : INTENT_WIDE_OF_RIGHTY;
    case DEFENSE_BEAN_BALL: return INTENT_AT_THE_BATTER;
    case DEFENSE_PIPE_IT: return INTENT_DOWN_THE_MIDDLE;
    case DEFENSE_PITCH_AROUND: return PB_ChooseIntent(matchup, count, 1.0f);
    default: return PB_ChooseIntent(matchup, count, 0.0f);
    }
}

} // namespace

void QuickPitch_DrawUmpire(const GameRecord* pGame)
{
    umpire = PB_DrawUmpire(pGame->settings.bVariableUmpire);
}

BattedBall QuickPitch_Throw(GameRecord* pGame, const PlateRates& hitting, int* piPitchType, const PitchSigns& signs,
                            PitchPlan& plan)
{
    const PlayerRecord& pitcher = *pGame->pFielding->pPitcher;
    const PlayerRecord& batter = *pGame->pBatting->Batter();
    const Count count = {pGame->iBalls, pGame->iStrikes};
    *piPitchType = PB_ChoosePitchType(pitcher, count, *piPitchType);
    const Matchup& matchup =
        MatchupFor(PB_GatherMatchupInputs(hitting, batter, pitcher, PB_GetPitchRow(pitcher, *piPitchType),
                                          QuickParkFactors(pGame)),
                   *piPitchType);
    const StrikeZone zone = CalledZone(pGame, matchup.bBatsLeft);
    plan.iType = *piPitchType;
    plan.iIntent = ChooseIntent(matchup, count, signs.iDefense);
    PB_AimPitch(&plan, zone, matchup.bBatsLeft);
    PB_ThrowPitch(&plan, zone, matchup.fWildness, PB_GetTiredness(pitcher));
    if ((matchup.bBatsLeft ? -plan.fTargetX : plan.fTargetX) > HIT_BATTER_OFFSET_FT) {
        return {RESULT_HIT_BY_PITCH, 0.0f, 0.0f};
    }
    const float fOutside = PB_DistanceFromZone(zone, plan.fTargetX, plan.fTargetY);
    const BattedBall taken = {fOutside > 0.0f ? RESULT_BALL : RESULT_STRIKE, 0.0f, TAKEN_PITCH};
    if (signs.iBatterCall == BATTER_CALL_TAKE ||
        (signs.iBatterCall == BATTER_CALL_NONE && PB_TakesForTheRunner(pGame))) {
        return taken;
    }
    if (signs.iBatterCall != BATTER_CALL_NONE) {
        // Swinging on orders, he offers at anything he can reach.
        const bool bChop = signs.bHitAndRun || signs.iBatterCall == BATTER_CALL_BUTCHER_BOY;
        return fOutside < PB_ORDERED_SWING_REACH_FT
                   ? PB_DrawSwingResult(bChop ? PB_ChopSwing(matchup) : matchup, count, zone, plan)
                   : taken;
    }
    const SwingDecision decision = PB_DecideSwing(matchup, count, zone, plan);
    if (decision == SWING_FULL) {
        return PB_DrawSwingResult(matchup, count, zone, plan);
    }
    // A checked swing ruled to have gone round is a strike, as one swung through.
    if (decision == SWING_CHECK && PB_RuleCheckedSwing().bWentRound) {
        return {RESULT_STRIKE, 0.0f, 0.0f};
    }
    return taken;
}

BattedBall QuickPitch_Bunt(GameRecord* pGame, bool bSacrifice, PitchPlan& plan)
{
    const bool bBatsLeft = PB_BatsLeft(*pGame->pBatting->Batter(), *pGame->pFielding->pPitcher);
    const StrikeZone zone = CalledZone(pGame, bBatsLeft);
    PB_AimPitch(&plan, zone, bBatsLeft);
    PB_ThrowPitch(&plan, zone, 1.0f, PB_GetTiredness(*pGame->pFielding->pPitcher));
    const float fSkill = std::clamp(pGame->pBatting->Batter()->fSpeed / 10.0f, 0.2f, 0.9f);
    return PB_DrawBuntResult(zone, plan, fSkill, bSacrifice);
}

bool QuickPitch_WasTaken(const BattedBall& ball)
{
    return ball.fFlag == TAKEN_PITCH && (ball.iResult == RESULT_BALL || ball.iResult == RESULT_STRIKE);
}
