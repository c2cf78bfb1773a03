// The bench: pinch hitters and runners, defensive replacements, and the men who step in for the hurt and the ejected.
#include "game/Dugout.h"

#include "base/Random.h"
#include "game/GameStates.h"
#include "game/InGameScreens.h"
#include "game/Manager.h"
#include "game/Matchup.h"
#include "game/Substitutions.h"
#include "league/Injuries.h"
#include "league/Ratings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

/// Fielding runs a game below which a man is out of place at a position.
constexpr float STRANGER_FIELDING_RUNS = -0.35f;
constexpr float PINCH_HITTER_LEAST_GAIN = 0.07f;
/// A regular who started the game is hit for only by a clearly better bat: he is in the lineup for his glove too,
/// and he will bat again.
constexpr float PINCH_HITTER_FOR_REGULAR_LEAST_GAIN = 0.2f;
constexpr float PINCH_RUNNER_LEAST_GAIN = 2.5f;
constexpr float DEFENDER_LEAST_GAIN = 0.08f;
/// Behind or even in the last innings, a manager wants his pitcher out for a man who can bring the runs back: much
/// in the last three, a little before them.
constexpr int CATCH_UP_INNINGS_LEFT = 4;
constexpr float CATCH_UP_URGE_LATE = 0.45f, CATCH_UP_URGE_EARLIER = 0.1f;
/// What each man on base adds to the urge to pinch-hit for a pitcher while his side needs runs.
constexpr float CATCH_UP_URGE_PER_RUNNER = 0.1f;
/// The urge to catch up grows with the runs the starter has given up: none while he keeps the other side off the
/// board, all of it from this many.
constexpr float CATCH_UP_FULL_RUNS = 3.0f;
/// Behind with this many innings left after his or fewer, a starter's bat makes way however he is pitching.
constexpr int BAT_FIRST_INNINGS_LEFT = 1;
constexpr float UNFIT = std::numeric_limits<float>::lowest();

constexpr float INJURY_CHANCE = 0.0015f;
/// A pitcher's risk with a fresh arm, and how much it has grown by the time his arm is spent, before the strain of
/// his stamina below: an arm that gives way is most often a tired one.
constexpr float FRESH_ARM_INJURY_RISK = 0.75f;
constexpr float SPENT_ARM_EXTRA_INJURY_RISK = 24.0f;
/// Each pitch strains an arm by the share of its stamina that it takes, though less than in proportion: a reliever
/// throws every pitch of his inning as hard as he can, and is hurt by each batter more often than a starter who paces
/// himself, while a workhorse's arm holds up best. No arm counts as less enduring than a reliever's, and a starter's
/// of the usual stamina runs this share of the risk.
constexpr float USUAL_STARTERS_ENDURANCE = 7.5f;
constexpr float RELIEVERS_ENDURANCE = 2.6f;
constexpr float USUAL_STARTERS_ARM_STRAIN = 0.7f;
constexpr int LONGEST_SUSPENSION_DAYS = 3;

/// Sides whose man the computer has replaced for now, until their person has seen the lineups.
bool abStandInPlaying[2] = {};

bool HasNamedPitcher(const TeamBlock& team)
{
    const LineupSlot* pSlot = std::ranges::find(team.aLineup, POSITION_PITCHER, &LineupSlot::iPosition);
    return pSlot != std::end(team.aLineup) && pSlot->pPlayer && Player_IsPitcher(pSlot->pPlayer) &&
           !Player_IsOutOfGame(pSlot->pPlayer);
}

struct Replacement {
    int iSide = 0;
    InGameScreen iScreen = IN_GAME_SCREEN_NONE;
};

/// The screen a person must see first, if any. Each stand-in is asked about once.
Replacement FindReplacement(GameRecord* pGame)
{
    const int iFielding = 1 - pGame->iSideAtBat;
    const TeamBlock& fielding = pGame->aTeams[iFielding];
    if (Dugout_PersonReplaces(pGame, iFielding) && Player_IsOutOfGame(fielding.pPitcher) &&
        !HasNamedPitcher(fielding) && Bullpen_ChooseReliever(pGame, iFielding)) {
        return {.iSide = iFielding, .iScreen = IN_GAME_SCREEN_BULLPEN};
    }
    for (const int iSide : {iFielding, 1 - iFielding}) {
        if (std::exchange(abStandInPlaying[iSide], false) && Dugout_PersonReplaces(pGame, iSide)) {
            return {.iSide = iSide, .iScreen = IN_GAME_SCREEN_FORCED_LINEUP};
        }
    }
    return {};
}

/// Both machines of a network game wait as in a pause while the person whose side it is makes his choice at his own.
void MeetForReplacement(const GameRecord* pGame, const Replacement& replacement)
{
    const bool bChoosesHere = !pGame->aTeams[replacement.iSide].bRemoteSide;
    Game_MoveOn(replacement.iScreen == IN_GAME_SCREEN_BULLPEN ? SYNCH_BULLPEN : SYNCH_LINEUP,
                bChoosesHere ? ATBAT_WAIT_REMOTE : ATBAT_WAIT_LOCAL);
}

bool IsOnBench(const PlayerRecord& player)
{
    return !Player_IsPitcher(&player) && Dugout_IsAvailable(player);
}

/// Whether more than `nLeast` men wait on the bench. Asked on nearly every pitch, so the count stops once it is
/// answered.
bool HasBenchOver(const TeamBlock& team, int nLeast)
{
    int nOnBench = 0;
    for (const PlayerRecord& player : team.Players()) {
        nOnBench += IsOnBench(player);
        if (nOnBench > nLeast) {
            return true;
        }
    }
    return false;
}

/// The man on the bench whom `rate` puts highest, if that is above `fLeast`.
template <typename Rate>
PlayerRecord* FindBest(TeamBlock& team, float fLeast, Rate rate)
{
    PlayerRecord* pBest = nullptr;
    for (PlayerRecord& player : team.Players()) {
        if (const float fRating = IsOnBench(player) ? rate(player) : UNFIT; fRating > fLeast) {
            pBest = &player;
            fLeast = fRating;
        }
    }
    return pBest;
}

void SendIn(LineupSlot& slot, PlayerRecord* pPlayer)
{
    if (pPlayer) {
        slot.pPlayer = pPlayer;
        pPlayer->iStatus = STATUS_IN_GAME;
    }
}

/// Whether the man in the slot is the one who began the game there.
bool StartedHere(const TeamBlock& team, const LineupSlot& slot)
{
    return slot.pPlayer->fBattingOrderKey == static_cast<float>(&slot - team.aLineup + 1);
}

/// Until the last chance, a substitute must be able to stay in the game, and the spare catcher is kept back.
bool MayTakeOver(const PlayerRecord& player, const LineupSlot& slot, const Outlook& outlook)
{
    if (outlook.IsLastInning() && outlook.iLead < 0) {
        return true;
    }
    if (player.iMainPosition == POSITION_CATCHER && slot.iPosition != POSITION_CATCHER && !outlook.IsLastInning()) {
        return false;
    }
    return slot.iPosition == POSITION_PITCHER || Player_FieldingRuns(&player, slot.iPosition) >= STRANGER_FIELDING_RUNS;
}

/// How much of the urge to catch up bears on the man due to bat. Behind in the last innings the bat comes first,
/// whoever is pitching; with the game even, or earlier, a starter who is going well bats for himself and goes on.
float PinchHitCatchUpShare(const GameRecord* pGame, const Outlook& outlook)
{
    const TeamBlock& team = *pGame->pBatting;
    const bool bBatFirst = outlook.iLead < 0 && outlook.nInningsLeft <= BAT_FIRST_INNINGS_LEFT;
    return team.pPitcher != team.pStartingPitcher || bBatFirst ? 1.0f
                                                               : Dugout_StarterCatchUpShare(pGame, *team.pPitcher);
}

bool ShouldHitForPitcher(const GameRecord* pGame, const Outlook& outlook)
{
    const TeamBlock& team = *pGame->pBatting;
    const PlayerRecord& pitcher = *team.pPitcher;
    const bool bLastChance = outlook.IsLastInning() && outlook.iLead < 0;
    if (pitcher.nPitchesThrown == 0 || Bullpen_CountRelievers(team, 2) < (bLastChance ? 1 : 2) ||
        (pitcher.iRole == ROLE_CLOSER && outlook.iLead > 0)) {
        return false;
    }
    float fUrge = Manager_GetPitcherChangeRating(pGame, pGame->iSideAtBat);
    if (&pitcher != team.pStartingPitcher) {
        fUrge += outlook.nInningsLeft <= 3 ? 0.6f : 0.3f;
    }
    if (const float fCatchUp = Dugout_CatchUpUrge(pGame, outlook); fCatchUp > 0.0f) {
        fUrge += PinchHitCatchUpShare(pGame, outlook) * fCatchUp +
                 CATCH_UP_URGE_PER_RUNNER * static_cast<float>(pGame->nRunners);
    }
    return bLastChance || fUrge * (1.0f + team.afProfile[TENDENCY_PINCH_HIT_FOR_PITCHER]) >= 1.0f;
}

void ConsiderPinchHitter(GameRecord* pGame, const Outlook& outlook)
{
    TeamBlock& team = *pGame->pBatting;
    LineupSlot& slot = team.aLineup[team.iBatter];
    const int iArm = Dugout_GetArm(*pGame->pFielding->pPitcher);
    const auto rateBat = [&](const PlayerRecord& player) {
        return MayTakeOver(player, slot, outlook) ? Player_BattingRuns(&player, iArm) : UNFIT;
    };
    if (slot.pPlayer == team.pPitcher) {
        if (ShouldHitForPitcher(pGame, outlook)) {
            SendIn(slot, FindBest(team, UNFIT, rateBat));
        }
        return;
    }

    const bool bRunsNeeded = outlook.IsLate() && outlook.iLead <= 0 && outlook.iLead >= -4;
    const float fChance = (outlook.IsLastInning() ? 0.6f : 0.25f) + 0.1f * static_cast<float>(pGame->nRunners);
    if (bRunsNeeded && HasBenchOver(team, outlook.IsLastInning() ? 0 : 2) &&
        Dugout_Decides(team, TENDENCY_PINCH_HIT, fChance)) {
        const float fLeastGain =
            StartedHere(team, slot) ? PINCH_HITTER_FOR_REGULAR_LEAST_GAIN : PINCH_HITTER_LEAST_GAIN;
        SendIn(slot, FindBest(team, Player_BattingRuns(slot.pPlayer, iArm) + fLeastGain, rateBat));
    }
}

/// Only for the tying or the go-ahead run.
void ConsiderPinchRunner(GameRecord* pGame, const Outlook& outlook)
{
    TeamBlock& team = *pGame->pBatting;
    if (outlook.nInningsLeft > 1 || !HasBenchOver(team, 1)) {
        return;
    }
    int iLeadIfHeScores = outlook.iLead;
    for (int iBase = 2; iBase >= 0; --iBase) {
        LineupSlot* pSlot = Dugout_FindSlot(team, pGame->apRunners[iBase]);
        if (!pSlot) {
            continue;
        }
        ++iLeadIfHeScores;
        if (iLeadIfHeScores < 0 || iLeadIfHeScores > 1 || pSlot->pPlayer == team.pPitcher ||
            !Dugout_Decides(team, TENDENCY_PINCH_RUN, 0.45f)) {
            continue;
        }
        SendIn(*pSlot,
               FindBest(team, pSlot->pPlayer->fSpeed + PINCH_RUNNER_LEAST_GAIN, [&](const PlayerRecord& player) {
                   return MayTakeOver(player, *pSlot, outlook) ? player.fSpeed : UNFIT;
               }));
    }
}

/// A pinch hitter left at a strange position always makes way; a weak glove, to guard a late lead. In a rout a
/// regular may come out for the last innings, now and then.
void ConsiderDefender(TeamBlock& team, LineupSlot& slot, const Outlook& outlook)
{
    const bool bStarted = StartedHere(team, slot);
    const bool bGuardLead = outlook.nInningsLeft <= 1 && outlook.iLead > 0 && outlook.IsClose();
    // Most innings a regular is neither guarding a lead nor resting in a rout, and his glove need not be weighed.
    if (bStarted && !bGuardLead && !(outlook.IsBlowout() && outlook.IsLate())) {
        return;
    }
    const float fRuns = Player_FieldingRuns(slot.pPlayer, slot.iPosition);
    if ((!bStarted && fRuns < STRANGER_FIELDING_RUNS) ||
        (bStarted && bGuardLead && HasBenchOver(team, 1) &&
         Dugout_Decides(team, TENDENCY_DEFENSIVE_SUBSTITUTION, 0.4f))) {
        SendIn(slot, FindBest(team, fRuns + DEFENDER_LEAST_GAIN, [&](const PlayerRecord& player) {
                   return Player_FieldingRuns(&player, slot.iPosition);
               }));
    } else if (bStarted && outlook.IsBlowout() && outlook.IsLate() && HasBenchOver(team, 1) &&
               Dugout_Decides(team, TENDENCY_BLOWOUT_SUBSTITUTION, 0.1f)) {
        SendIn(slot, FindBest(team, STRANGER_FIELDING_RUNS, [&](const PlayerRecord& player) {
                   return Player_FieldingRuns(&player, slot.iPosition);
               }));
    }
}

/// Gives him the status and his place to somebody else; changes nothing when there is nobody.
bool TakeOut(GameRecord* pGame, int iSide, PlayerRecord* pPlayer, PlayerStatus status)
{
    TeamBlock& team = pGame->aTeams[iSide];
    LineupSlot* pSlot = Dugout_FindSlot(team, pPlayer);
    const bool bPitcher = pPlayer == team.pPitcher;
    PlayerRecord* pReliever = bPitcher ? Bullpen_ChooseReliever(pGame, iSide) : nullptr;
    if (Player_IsOutOfGame(pPlayer) || (bPitcher ? !pReliever : !pSlot)) {
        return false;
    }

    // A pitcher on base needs a runner now, and a successor only when his side takes the field.
    if (bPitcher && !(pSlot && std::ranges::count(pGame->apRunners, pPlayer) > 0)) {
        pPlayer->iStatus = status;
        if (!Dugout_PersonReplaces(pGame, iSide))
            Bullpen_BringIn(pGame, iSide, pReliever);
        return true;
    }
    PlayerRecord* pSubstitute = FindBest(team, UNFIT, [&](const PlayerRecord& player) {
        return Player_BattingRuns(&player, HAND_BOTH) + Player_FieldingRuns(&player, pSlot->iPosition);
    });
    if (!pSubstitute) {
        return false;
    }
    pPlayer->iStatus = status;
    SendIn(*pSlot, pSubstitute);
    abStandInPlaying[iSide] = Dugout_PersonReplaces(pGame, iSide);
    return true;
}

} // namespace

Outlook Dugout_GetOutlook(const GameRecord* pGame, int iSide)
{
    return {.iLead = pGame->aiRuns[iSide] - pGame->aiRuns[1 - iSide],
            .nInningsLeft = std::max(0, pGame->settings.iInnings - pGame->iInning),
            .bBatting = iSide == pGame->iSideAtBat,
            .bFreshInning = pGame->iOuts == 0 && pGame->nRunners == 0 &&
                            pGame->pBatting->anLineScore[LineScore_Slot(pGame->iInning)] <= 0};
}

void Dugout_InitForGame()
{
    std::ranges::fill(abStandInPlaying, false);
}

bool Dugout_PersonReplaces(const GameRecord* pGame, int iSide)
{
    // A network game has a person with his screens at each machine, and both must come to the same answer.
    const TeamBlock& team = pGame->aTeams[iSide];
    return (pGame->bNetwork || Game_Screens().isGameEngineRunning()) && pGame->iMode == GAME_MODE_NORMAL &&
           team.IsHuman() && !team.bAssistSubstitution;
}

bool Dugout_AskPersonForReplacement(GameRecord* pGame)
{
    const Replacement replacement = FindReplacement(pGame);
    if (replacement.iScreen == IN_GAME_SCREEN_NONE) {
        return false;
    }
    // The changes made on the screen are found against the teams as they stand now.
    if (!g_lineupSnapshot.bPending)
        Game_SaveLineupSnapshot(pGame);
    pGame->iBullpenSide = replacement.iSide;
    pGame->iPendingScreen = replacement.iScreen;
    if (pGame->bNetwork)
        MeetForReplacement(pGame, replacement);
    else
        Game_Screens().requestInGameScreen();
    return true;
}

bool Dugout_IsReplacementAsked(const GameRecord* pGame)
{
    return pGame->iPendingScreen == IN_GAME_SCREEN_BULLPEN || pGame->iPendingScreen == IN_GAME_SCREEN_FORCED_LINEUP;
}

float Dugout_CatchUpUrge(const GameRecord* pGame, const Outlook& outlook)
{
    if (outlook.iLead > 0 || outlook.nInningsLeft > CATCH_UP_INNINGS_LEFT || pGame->iInning <= 1) {
        return 0.0f;
    }
    return outlook.IsLate() ? CATCH_UP_URGE_LATE : CATCH_UP_URGE_EARLIER;
}

float Dugout_StarterCatchUpShare(const GameRecord* pGame, const PlayerRecord& starter)
{
    const PitchingTotals line = Stats_GetPitching(pGame->pStats, starter.id, YEAR_GAME);
    return std::min(1.0f, line.fRuns / CATCH_UP_FULL_RUNS);
}

bool Dugout_Decides(const TeamBlock& team, ManagerTendency tendency, float fChance)
{
    return RANDOM_Chance(RANDOM_PLAY, fChance * (1.0f + team.afProfile[tendency]));
}

bool Dugout_IsAvailable(const PlayerRecord& player)
{
    return player.iStatus != STATUS_IN_GAME && !Player_IsOutOfGame(&player) && !Player_IsSidelined(&player);
}

LineupSlot* Dugout_FindSlot(TeamBlock& team, const PlayerRecord* pPlayer)
{
    LineupSlot* pSlot = std::ranges::find(team.aLineup, pPlayer, &LineupSlot::pPlayer);
    return pPlayer && pSlot != std::end(team.aLineup) ? pSlot : nullptr;
}

void Dugout_UseBench(GameRecord* pGame, int iSide)
{
    TeamBlock& team = pGame->aTeams[iSide];
    const Outlook outlook = Dugout_GetOutlook(pGame, iSide);
    if (outlook.bBatting) {
        ConsiderPinchHitter(pGame, outlook);
        ConsiderPinchRunner(pGame, outlook);
    } else if (outlook.bFreshInning) {
        for (LineupSlot& slot : team.aLineup) {
            if (slot.pPlayer && slot.iPosition != POSITION_PITCHER && slot.iPosition != POSITION_DH) {
                ConsiderDefender(team, slot, outlook);
            }
        }
    }
}

float Manager_GetInjuryRisk(int iRole, const PlayerRecord* pPitcher)
{
    if (iRole != INJURY_ROLE_PITCHER) {
        return 1.0f;
    }
    const float fTiredness = pPitcher ? PB_GetTiredness(*pPitcher) : 0.0f;
    const float fUsualOverHisStamina =
        pPitcher ? USUAL_STARTERS_ENDURANCE / std::max(pPitcher->fEndurance, RELIEVERS_ENDURANCE) : 1.0f;
    // Three quarters of the way to in proportion, as the square root times the fourth root: a square root comes out
    // the same on every machine, and two machines playing one game must agree.
    const float fStrain =
        USUAL_STARTERS_ARM_STRAIN * std::sqrt(fUsualOverHisStamina) * std::sqrt(std::sqrt(fUsualOverHisStamina));
    return fStrain * (FRESH_ARM_INJURY_RISK + SPENT_ARM_EXTRA_INJURY_RISK * fTiredness);
}

InjuryRisk Manager_DrawInjuryRisk(const PlayerRecord* pPitcher)
{
    const int iRole = RANDOM_Index(RANDOM_PLAY, INJURY_ROLES);
    return {.iRole = iRole, .fRisk = Manager_GetInjuryRisk(iRole, pPitcher)};
}

bool Manager_CheckInjury(GameRecord* pGame, int iSide, PlayerRecord* pPlayer, float fRisk)
{
    if (!pGame->settings.bInjuries || !RANDOM_Chance(RANDOM_PLAY, INJURY_CHANCE * fRisk) ||
        !TakeOut(pGame, iSide, pPlayer, STATUS_INJURED)) {
        return false;
    }
    const InjuryDraw injury = Injury_Draw(Player_IsPitcher(pPlayer));
    pPlayer->iInjury = injury.iKind;
    pPlayer->nInjuryDays = pPlayer->nLastAbsenceDays = static_cast<std::int16_t>(injury.nDays);
    return true;
}

bool Manager_EjectPlayer(GameRecord* pGame, int iSide, PlayerRecord* pPlayer)
{
    if (!TakeOut(pGame, iSide, pPlayer, STATUS_EJECTED)) {
        return false;
    }
    pPlayer->nSuspensionDays = static_cast<std::int16_t>(1 + RANDOM_Index(RANDOM_PLAY, LONGEST_SUSPENSION_DAYS));
    return true;
}
