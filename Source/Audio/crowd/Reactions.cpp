// How the home crowd answers what happens on the field.
#include "Audio/Sound.h"
#include "Audio/crowd/Crowd.h"
#include "Audio/crowd/CrowdMixer.h"
#include "base/Random.h"
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/ball/PitchFlight.h"
#include "field/fielders/FielderAI.h"
#include "field/runners/RunnerAI.h"
#include "field/runners/RunnerShared.h"
#include "game/Batter.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/PitchBat.h"
#include "game/ScoreBook.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace {

constexpr float CALL_HECKLE_SECONDS = 1.2f, OUT_HECKLE_SECONDS = 2.0f, RUN_HECKLE_SECONDS = 2.5f;
constexpr float STAR_HITTER = 10.0f;
constexpr float SHALLOW_FLY_FT = 140.0f, DEEP_FLY_FT = 250.0f;
constexpr int ROWDY_STADIUMS[] = {10, 27, 28, 29, 30};

// ---- The crowd's voice

/// From -fRange when the crowd is asleep to 0 at its most excited; `fBoost` exaggerates the excitement.
int Volume(float fRange = 1000.0f, float fBoost = 1.0f)
{
    // At a level of 0.5 the default range gives -500. A boost above 1 can carry the result past 0,
    // as 1500 with 1.1 does at full level; LoudVolume caps it there.
    return static_cast<int>(-fRange + fRange * fBoost * g_crowd.fLevel);
}

int LoudVolume(float fRange, float fBoost, int iFloor)
{
    return std::clamp(Volume(fRange, fBoost), iFloor, 0);
}

// The default volume is worked out anew at each call, so it follows the current level. Start and
// end volumes are equal, which means no fade-in. Two reactions of the same priority take separate
// slots and sound together, and several callers below layer them that way.
void React(int iReaction, int iVolume = Volume(), CrowdPriority iPriority = CROWD_EVENT, int iMask = CROWD_STOP_NEVER)
{
    Crowd_QueueSound({.iSound = iReaction,
                      .iStartVolume = iVolume,
                      .iEndVolume = iVolume,
                      .iPriority = iPriority,
                      .iStopMask = iMask});
}

void ReactUntilPitch(int iReaction, int iVolume)
{
    React(iReaction, iVolume, CROWD_EVENT, CROWD_STOP_AT_PITCH);
}

void ReactToCall(int iReaction)
{
    // As a passing sound it drives out the ambient loops but gives way to any event, such as an
    // out or a run.
    React(iReaction, Volume(500.0f), CROWD_PASSING, CROWD_STOP_AT_PITCH);
}

// The first choice is for the home side at bat, the second for the visitors. Both are the home
// fans' feelings, so a cheer is often paired with a groan.
CrowdReaction ByBatting(CrowdReaction iHome, CrowdReaction iVisitors)
{
    return Crowd_IsHomeBatting() ? iHome : iVisitors;
}

bool Chance(float fProbability)
{
    return RANDOM_Chance(RANDOM_SHOW, fProbability);
}

// ---- The situation

bool IsTenserThan(float fTension)
{
    return g_crowd.fTension > fTension;
}

int HomeLead()
{
    return g_pGame->aiRuns[SIDE_HOME] - g_pGame->aiRuns[SIDE_VISITORS];
}

int VisitorRunsInHalf()
{
    return g_pGame->aiRuns[SIDE_VISITORS] - g_crowd.aiRunsAtHalfInning[SIDE_VISITORS];
}

bool WereBasesLoaded()
{
    // Uses the count from when the batter came up, since runners may have scored or been put out
    // by the time a reaction asks.
    return g_crowd.nRunnersAtBatter == 3;
}

int CountRunnersOnBase()
{
    return Runner_Get(RUNNER_FROM_FIRST).bActive + Runner_Get(RUNNER_FROM_SECOND).bActive +
           Runner_Get(RUNNER_FROM_THIRD).bActive;
}

int CountWalksInHalf()
{
    // Counts the current half inning alone, by matching both the inning and the side at bat.
    return static_cast<int>(std::ranges::count_if(EventLog_GetEvents(), [](const GameEvent& event) {
        return event.iType == EVENT_WALK && event.iInning == g_pGame->iInning && event.iSide == g_pGame->iSideAtBat;
    }));
}

/// How much the fans expect of the batter; nothing of a pitcher.
float BatterRenown()
{
    const PlayerRecord* pBatter = g_pGame->pBatting->Batter();
    return pBatter && pBatter->iMainPosition != POSITION_PITCHER ? pBatter->fRunProduction : 0.0f;
}

/// The lead runner of those who reached a new base in this step, or -1.
int FindAdvancingRunner()
{
    // Goes from the man who began on third down to the batter, so the first match is the lead
    // runner.
    for (int iRunner = RUNNER_COUNT - 1; iRunner >= 0; --iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        // The base time equals the present only in the step in which he arrives, so an advance is
        // found once. Comparing with his base at the pitch leaves out a runner who merely goes
        // back.
        if (runner.bActive && runner.fBaseTime == g_time.fNow && runner.iBase > runner.iBaseAtPitch &&
            runner.iBase != runner.iPreviousBase)
            return iRunner;
    }
    return -1;
}

float DistanceToNextBase(int iRunner)
{
    return Runner_GetDistanceToBase(iRunner, Runner_Get(iRunner).iNextBase);
}

bool IsFlyBall()
{
    return g_crowd.iBattedBall == FIELDER_PLAY_FLY || g_crowd.iBattedBall == FIELDER_PLAY_FOUL_POP;
}

// ---- Runs and outs

bool IsSaveBlown()
{
    const PlayerRecord* pPitcher = g_pGame->aTeams[SIDE_HOME].pPitcher;
    const int iLeadBefore = g_crowd.aiRunsAtHalfInning[SIDE_HOME] - g_crowd.aiRunsAtHalfInning[SIDE_VISITORS];
    // True only in the last scheduled inning, when a lead of 1 to 3 at the start of the half has
    // become a tie. Going from 5-3 to 5-5 counts; losing a lead of four does not, nor does a tie
    // in extra innings.
    return g_pGame->iInning == g_pGame->settings.iInnings && HomeLead() == 0 && iLeadBefore >= 1 && iLeadBefore <= 3 &&
           pPitcher && (pPitcher->bSaveByLead || pPitcher->bSaveByTyingRun);
}

void CheerRun(bool bClose)
{
    // Counts the home runs since this batter came up. The tests below want exactly 2 or 3, so a
    // fourth run falls through to the plain choice between a close game and applause.
    const int nRuns = g_pGame->aiRuns[SIDE_HOME] - g_crowd.aiRunsAtBatter[SIDE_HOME];
    if (bClose && g_pGame->iInning >= g_pGame->settings.iInnings) {
        React(CROWD_OVATION);
    } else if (nRuns == 3 && WereBasesLoaded()) {
        React(CROWD_ROAR_BIG);
        Crowd_Heckle(HECKLE_DELIGHT, RUN_HECKLE_SECONDS);
    } else if (nRuns == 2) {
        React(CROWD_ROAR);
    } else if (bClose) {
        React(CROWD_CHEER_BIG);
        Crowd_Heckle(HECKLE_ENCOURAGE, RUN_HECKLE_SECONDS);
    } else {
        React(CROWD_APPLAUSE);
    }
}

void MournRun(bool bClose)
{
    // In a close game only a blown save brings the harshest answer. Otherwise it takes four
    // visiting runs in the half.
    if (bClose ? IsSaveBlown() : VisitorRunsInHalf() >= 4) {
        // A blown save gets the groan and the boos together, as two events of equal priority.
        if (bClose)
            React(CROWD_GROAN_BIG);
        React(CROWD_BOO_BIG);
        Crowd_Heckle(HECKLE_TAKE_HIM_OUT, RUN_HECKLE_SECONDS);
    } else if (bClose) {
        React(CROWD_BOO);
        Crowd_Heckle(HECKLE_RUN_ALLOWED, RUN_HECKLE_SECONDS);
    } else {
        React(CROWD_SIGH);
    }
}

bool WasCatchSpectacular()
{
    // Without a holder there is no fielder whose tasks could be looked up.
    if (g_ball.iHolder < 0)
        return false;
    const ActorRecord& fielder = Actor_Get(g_ball.iHolder);
    // The previous task counts as well, because a fielder may already have moved on from the dive
    // when the out is handled.
    return Task_IsAnyOf(fielder.iPreviousTask, TASK_SIDE_DIVE_A, TASK_SIDE_DIVE_A_GET_UP, TASK_SIDE_DIVE_B,
                        TASK_SIDE_DIVE_B_GET_UP, TASK_DIVE, TASK_LEAP, TASK_LEAP_AT_WALL) ||
           Task_IsAnyOf(fielder.iCurrentTask, TASK_DIVE, TASK_LEAP, TASK_LEAP_AT_WALL);
}

void ReactToCatch()
{
    // The distance beyond the fence is negative inside the park, so this is how far short of it
    // the ball is. At -8 it gives 8, and with a landing point 330 feet out that is a catch at the
    // wall.
    const float fShortOfWall = -g_ball.fDistanceBeyondFence;
    const bool bAdvancing = FindAdvancingRunner() >= 0;
    if (fShortOfWall < 10.0f && MATH_GroundLength(g_ball.vLanding) > 300.0f) {
        React(ByBatting(CROWD_GROAN_SMALL, CROWD_ROAR_BIG));
    } else if (IsFlyBall()) {
        if (fShortOfWall < SHALLOW_FLY_FT)
            React(ByBatting(bAdvancing ? CROWD_APPLAUSE : CROWD_SIGH, CROWD_ROUTINE_CATCH));
        else if (fShortOfWall >= DEEP_FLY_FT)
            React(ByBatting(CROWD_HOME_LONG_FLY, CROWD_VISITOR_LONG_FLY));
        else
            React(ByBatting(CROWD_GROAN_SMALL, CROWD_APPLAUSE));
    } else if (Crowd_IsHomeBatting()) {
        React(bAdvancing ? CROWD_APPLAUSE : WasCatchSpectacular() ? CROWD_GROAN_SMALL : CROWD_SIGH);
    } else if (WasCatchSpectacular()) {
        // The extra roar is kept for a catch on which no visiting run has come in since the batter
        // stepped up. The big cheer follows either way.
        if (g_pGame->aiRuns[SIDE_VISITORS] == g_crowd.aiRunsAtBatter[SIDE_VISITORS])
            React(CROWD_ROAR_BIG);
        React(CROWD_CHEER_BIG);
    } else {
        React(CROWD_CHEER_SMALL);
    }
}

void ReactToForceOut(int iRunner)
{
    // Being short by 3 makes it a close play, so the home fans boo when their own runner is out.
    // At 0.5 or less, or 5 or more, the tension decides instead.
    if (const float fShortBy = DistanceToNextBase(iRunner); fShortBy > 0.5f && fShortBy < 5.0f)
        React(ByBatting(CROWD_BOO, CROWD_CHEER_BIG));
    else if (IsTenserThan(4.0f))
        React(ByBatting(CROWD_GROAN_SMALL, CROWD_CHEER));
    else
        React(ByBatting(CROWD_SIGH, CROWD_CHEER_SMALL));
}

std::optional<Heckle> MournStrikeout(bool bThirdInHalf)
{
    const bool bTense = g_crowd.fTension >= 4.0f;
    // The random draw is made only when neither the tension nor the count settles it and a runner
    // from third is active.
    const bool bHurts = bTense || bThirdInHalf || (Runner_Get(RUNNER_FROM_THIRD).bActive && Chance(0.4f));
    React(bHurts ? CROWD_GROAN_SMALL : CROWD_SIGH);
    return bThirdInHalf && !bTense ? std::optional(HECKLE_DELIGHT) : std::nullopt;
}

std::optional<Heckle> CheerStrikeout(bool bThirdInHalf)
{
    std::optional<Heckle> heckle;
    int iVolume = Volume();
    const int idPitcher = g_pGame->pFielding->pPitcher->id;
    // Whole groups of four strikeouts by this pitcher in this game: 7 gives 1, 8 to 11 give 2, and
    // 12 gives 3, the first count to earn the roar below.
    const int nFours = static_cast<int>(Stats_GetPitching(g_pGame->pStats, idPitcher, YEAR_GAME).fStrikeouts) / 4;
    if (bThirdInHalf) {
        React(CROWD_ROAR);
        heckle = HECKLE_DELIGHT;
    } else if (g_pGame->iOuts == 3 && WereBasesLoaded()) {
        React(VisitorRunsInHalf() == 0 ? CROWD_CHEER : CROWD_CHEER_BIG);
        if (VisitorRunsInHalf() == 0)
            heckle = HECKLE_DELIGHT;
    } else if (nFours <= 2) {
        React(nFours == 2 ? CROWD_CHEER_BIG : CROWD_CHEER);
    } else {
        // The boost grows with each group: 1.1 at 12 strikeouts and 1.2 at 16. At a level of 0.8
        // the first gives -1500 + 1320 = -180, and the floor of -200 keeps a quiet crowd from
        // spoiling the salute.
        iVolume = LoudVolume(1500.0f, 0.1f * static_cast<float>(nFours) + 0.8f, -200);
        React(CROWD_ROAR, iVolume, CROWD_EVENT, CROWD_STOP_AT_NEW_BATTER | CROWD_STOP_AT_PITCH);
    }
    // Comes on top of the reaction chosen above. A tension of 6 is enough against a star hitter,
    // while anyone else needs more than 10.
    if (IsTenserThan(10.0f) || (IsTenserThan(4.0f) && BatterRenown() >= STAR_HITTER))
        React(CROWD_ROAR_BIG, iVolume);
    // Six times in ten this replaces whatever remark was chosen above, which may be none.
    return Chance(0.6f) ? HECKLE_SIT_DOWN : heckle;
}

std::optional<Heckle> ReactToSingleOut(int iRunner, int iKind)
{
    switch (iKind) {
    case OUT_FLY: ReactToCatch(); break;
    case OUT_TAG: React(ByBatting(CROWD_GROAN_SMALL, CROWD_APPLAUSE)); break;
    case OUT_FORCE: ReactToForceOut(iRunner); break;
    case OUT_STRIKEOUT: {
        // Counted before the sides part, so the tally rises whoever bats. The test is for exactly
        // three, so a fourth strikeout in the half is an ordinary one.
        const bool bThirdInHalf = ++g_crowd.nStrikeoutsInHalf == 3;
        return Crowd_IsHomeBatting() ? MournStrikeout(bThirdInHalf) : CheerStrikeout(bThirdInHalf);
    }
    }
    return std::nullopt;
}

void ReactToTriplePlay()
{
    // Even a sleepy crowd is heard at -200 or louder here.
    const int iVolume = LoudVolume(1500.0f, 1.2f, -200);
    if (Crowd_IsHomeBatting()) {
        React(CROWD_BOO_SMALL, iVolume);
        React(CROWD_GROAN, iVolume);
        return;
    }
    // The organ is played directly instead of through a cue, so its volume has to be set first and
    // the ovation does not drive it out.
    Sound_SetVolume(SOUND_BANK_CROWD_ORGAN, ORGAN_TRIPLE_PLAY, iVolume);
    Crowd_Play(SOUND_BANK_CROWD_ORGAN, ORGAN_TRIPLE_PLAY);
    React(CROWD_OVATION, iVolume);
}

// ---- Balls and strikes

bool IsIntentionalBall()
{
    // Accepts every intent up to this one, so the order of that enum matters.
    return g_pitch.plan.iIntent <= INTENT_WIDE_OF_LEFTY;
}

bool WasPitchInZone()
{
    const PitchLocation location = Ball_ClassifyPitchLocation();
    return location.iColumn != COLUMN_OFF_THIRD_SIDE && location.iColumn != COLUMN_OFF_FIRST_SIDE &&
           location.iRow != ROW_ABOVE && location.iRow != ROW_BELOW;
}

void MournWalk()
{
    const int nRunners = CountRunnersOnBase();
    // With the bases full a walk forces in a run, so the lead is judged one lower: 1 ahead counts
    // as a tie, and 2 ahead as 1.
    const int iLeadAfter = HomeLead() - 1;
    const int iVolume = Volume(500.0f);
    if (nRunners == 3 && (iLeadAfter == 0 || iLeadAfter == 1)) {
        React(CROWD_DISGUST, iVolume);
        Crowd_Heckle(HECKLE_TAKE_HIM_OUT);
    } else if (nRunners == 3 && HomeLead() <= -3) {
        React(CROWD_SIGH, iVolume);
    } else {
        // The reactions from CROWD_SIGH, 11, to CROWD_DISGUST, 15, are numbered by strength. Two
        // men on base and three walks in the half give 11 + 1 + 1 = 13, CROWD_GROAN. More of
        // either stops at 15.
        const int iGroan = CROWD_SIGH + std::max(nRunners - 1, 0) + CountWalksInHalf() / 2;
        React(std::min<int>(iGroan, CROWD_DISGUST), iVolume);
    }
}

void CheerWalk()
{
    const int iVolume = Volume(500.0f);
    if (CountRunnersOnBase() == 3) {
        React(CROWD_ROAR, iVolume);
        // One behind or level, the forced run ties the game or takes the lead.
        if (HomeLead() == -1 || HomeLead() == 0)
            Crowd_Heckle(HECKLE_ENCOURAGE);
    } else if (IsIntentionalBall() && BatterRenown() >= STAR_HITTER) {
        React(CROWD_BOO, iVolume);
        Crowd_Heckle(HECKLE_PITCH_TO_HIM);
    } else {
        React(CROWD_CHEER_SMALL, iVolume);
    }
}

void ProtestCalledStrike()
{
    if (!WasPitchInZone()) {
        Crowd_Heckle(HECKLE_SWING_THE_BAT, CALL_HECKLE_SECONDS);
        return;
    }
    constexpr Heckle RARER[] = {HECKLE_GLASSES, HECKLE_THAT_WAS_OUTSIDE, HECKLE_NO_WAY};
    // Each of the first three draws picks one of the rarer remarks, and the other seven leave
    // HECKLE_UMPIRE.
    const int iTenth = RANDOM_Index(RANDOM_SHOW, 10);
    Crowd_Heckle(iTenth < std::ssize(RARER) ? RARER[iTenth] : HECKLE_UMPIRE, CALL_HECKLE_SECONDS);
}

/// The hit batter is a pitcher who hit a man himself in an earlier inning.
bool IsRetaliation(const PlayerRecord& batter)
{
    return batter.iMainPosition == POSITION_PITCHER &&
           std::ranges::any_of(EventLog_GetEvents(), [&](const auto& event) {
               // An event's side is the one that was at bat. When he was pitching that was the
               // other team, so it must differ from the side batting now.
               return event.iType == EVENT_HIT_BY_PITCH && event.idPlayerA == batter.id &&
                      event.iSide != g_pGame->iSideAtBat && event.iInning < g_pGame->iInning;
           });
}

// ---- The batted ball

std::optional<CrowdReaction> ChooseContactReaction()
{
    // Measured to the landing point while the ball is still in the air. A fly of 120 feet counts
    // as weak, 200 as ordinary, and 250 already as deep.
    const float fCarry = MATH_GroundLength(g_ball.vLanding);
    switch (g_crowd.iBattedBall) {
    case FIELDER_PLAY_THROUGH:
    case FIELDER_PLAY_TO_WALL: return ByBatting(CROWD_HOME_HIT, CROWD_VISITOR_HIT);
    case FIELDER_PLAY_DEEP_GAP:
    case FIELDER_PLAY_HOME_RUN: return ByBatting(CROWD_HOME_DRIVE, CROWD_VISITOR_DRIVE);
    case FIELDER_PLAY_FLY:
    case FIELDER_PLAY_FOUL_POP:
        if (fCarry < SHALLOW_FLY_FT)
            return ByBatting(CROWD_HOME_WEAK_HIT, CROWD_VISITOR_POP_UP);
        return fCarry >= DEEP_FLY_FT ? ByBatting(CROWD_HOME_LONG_FLY, CROWD_VISITOR_LONG_FLY)
                                     : ByBatting(CROWD_SIGH, CROWD_APPLAUSE);
    case FIELDER_PLAY_GROUNDER:
        // The same grounder grows in weight with the tension: at 3 it is a weak hit, at 6 a small
        // groan or cheer, and from 9 a full one.
        if (g_crowd.fTension < 4.0f)
            return ByBatting(CROWD_HOME_WEAK_HIT, CROWD_VISITOR_GROUNDER);
        return g_crowd.fTension >= 9.0f ? ByBatting(CROWD_GROAN, CROWD_CHEER)
                                        : ByBatting(CROWD_GROAN_SMALL, CROWD_CHEER_SMALL);
    }
    // Any other kind of batted ball gets no answer at contact.
    return std::nullopt;
}

void ReactToLanding()
{
    const float fDepth = MATH_GroundLength(g_ball.vPosition);
    // Nothing is said of a ball that comes down within 160 feet, nor of any in the derby.
    if (g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY || fDepth <= 160.0f)
        return;
    float fToFielder = 0.0f;
    Runner_FindNearestFielder(g_ball.vPosition.x, g_ball.vPosition.z, &fToFielder);
    // A ball that lands near a fielder was nearly caught, so closeness is tested before depth. At
    // 15 feet from him it draws a big cheer for the home side, and at 30 a roar. Only balls that
    // drop 40 feet or more from everyone are judged by how deep they fall.
    if (fToFielder < 20.0f) {
        React(ByBatting(CROWD_CHEER_BIG, CROWD_GROAN));
    } else if (fToFielder < 40.0f) {
        React(ByBatting(CROWD_ROAR, CROWD_GROAN_SMALL));
    } else if (fDepth <= 180.0f) {
        React(ByBatting(CROWD_APPLAUSE, CROWD_SIGH));
    } else if (fDepth <= 250.0f || !Crowd_IsHomeBatting()) {
        React(ByBatting(CROWD_CHEER_SMALL, CROWD_GROAN_SMALL));
    } else {
        React(CROWD_CHEER);
        // One draw in ten urges the runner on, two call for a rally, three show delight, and four
        // leave the hecklers silent.
        if (const int iTenth = RANDOM_Index(RANDOM_SHOW, 10); iTenth < 6)
            Crowd_Heckle(iTenth < 1   ? HECKLE_KEEP_RUNNING
                         : iTenth < 3 ? HECKLE_RALLY
                                      : HECKLE_DELIGHT,
                         RUN_HECKLE_SECONDS);
    }
}

void ReactToHomeRun()
{
    const int iVolume = Volume(1500.0f, 1.1f);
    if (Crowd_IsHomeBatting()) {
        if (WereBasesLoaded())
            ReactUntilPitch(CROWD_ROAR_BIG, iVolume);
        ReactUntilPitch(CROWD_HOME_HOME_RUN, iVolume);
        Crowd_PlayStadiumSalute(iVolume, WereBasesLoaded());
        return;
    }
    // The visitors' homer gets the usual complaint through the seventh inning, and later as long
    // as the home side is level or ahead. Only a late one with the home side behind brings
    // HECKLE_THROW_IT_BACK.
    const Heckle heckle = g_pGame->iInning <= 7 || HomeLead() >= 0 ? HECKLE_HOME_RUN_ALLOWED : HECKLE_THROW_IT_BACK;
    const int iTake = heckle.iFirst + RANDOM_Index(RANDOM_SHOW, heckle.nTakes);
    // Takes only the pan of the random seat. The volume is 0, so this remark is not quieter toward
    // the sides.
    Crowd_PlayFromSeat(SOUND_BANK_CROWD_HECKLERS, iTake, {Crowd_RandomSidePan().iPan, 0}, 0.0f);
    if (WereBasesLoaded()) {
        Crowd_HeckleAtOnce(HECKLE_TAKE_HIM_OUT);
        ReactUntilPitch(CROWD_GROAN, iVolume);
        React(CROWD_BOO_BIG, iVolume, CROWD_PASSING, CROWD_STOP_AT_PITCH);
    } else {
        ReactUntilPitch(CROWD_VISITOR_HOME_RUN, iVolume);
    }
}

void ReactToAdvance(int iRunner)
{
    const int iBase = Runner_Get(iRunner).iBase;
    const bool bTriple = iBase == BASE_THIRD && iRunner == BATTER_RUNNER;
    const CrowdReaction iCheer = iBase < BASE_THIRD ? CROWD_CLAPPING : bTriple ? CROWD_ROAR : CROWD_APPLAUSE;
    // A passing sound, so the cheer for a run or an out takes its place when both come at once.
    // Clapping serves first and second, applause third and home, and the roar a triple.
    React(ByBatting(iCheer, CROWD_SIGH), Volume(), CROWD_PASSING);
}

// ---- A new batter

int GreetingVolume()
{
    return Volume(1500.0f) - (BatterRenown() < 8.0f ? 500 : BatterRenown() == 12.0f ? 250 : 0);
}

bool IsBigMoment()
{
    // The better the hitter, the less tension it takes. At 6 only a renown above 12 makes a big
    // moment, at 11 one above 8 will do, and above 15 anybody does. A pitcher at bat has a renown
    // of 0, so he always needs the last.
    return IsTenserThan(15.0f) || (BatterRenown() > 8.0f && IsTenserThan(10.0f)) ||
           (BatterRenown() > 12.0f && IsTenserThan(5.0f));
}

void GreetLastHope(int nDeficit, float fDraw)
{
    // Two behind with two on, the tying run is on base. With one on he is not, and the fans plead
    // for runs instead. Once the gap is over three without him on, they do not bother.
    const bool bTyingRunOn = g_pGame->nRunners >= nDeficit;
    if (!bTyingRunOn && nDeficit > 3)
        return;
    ReactUntilPitch(ByBatting(CROWD_ROAR_BIG, CROWD_CHEER), GreetingVolume());
    const Heckle plea = !bTyingRunOn ? HECKLE_NEED_RUNS : fDraw < 0.2f ? HECKLE_RALLY : HECKLE_ENCOURAGE;
    // The random delay keeps the remark from always coming at the same moment.
    Crowd_Heckle(Crowd_IsHomeBatting() ? plea : HECKLE_THROW_STRIKES, RANDOM_Range(RANDOM_SHOW, 0.0f, 4.0f));
}

bool IsPitcherBeingShelled()
{
    // Stays -1 unless the log holds a pitch by this man to the visitors, so a reliever who has yet
    // to throw is not blamed for the hits before him.
    int iLastPitch = -1;
    EventLog_FindLast(g_eventLog.nEvents - 1, &iLastPitch, EVENT_PITCH, g_pGame->pFielding->pPitcher->id,
                      SIDE_VISITORS);
    // Hits must outnumber outs by four: five hits with one out will do, five with two outs will
    // not.
    return g_scoring.halfInning.iHits - g_pGame->iOuts >= 4 && iLastPitch >= 0;
}

void GreetVisitor(float fDraw)
{
    if (IsPitcherBeingShelled()) {
        Crowd_Heckle(HECKLE_TAKE_HIM_OUT, fDraw + 3.0f);
        return;
    }
    if (IsBigMoment())
        ReactUntilPitch(CROWD_BOO_SMALL, GreetingVolume());
    // One draw serves as both the chance and the delay, so this remark comes after 3.0 to 3.1
    // seconds.
    if (fDraw < 0.1f)
        Crowd_Heckle(HECKLE_EASY_OUT, fDraw + 3.0f);
}

void ChantName(const PlayerRecord& batter)
{
    for (int i = 0; i < std::ssize(CHANTED_NAMES); ++i) {
        // The comparison includes the terminating zero, so "Christian" does not match "Chris". The
        // size limit ends it at the field's edge when a name fills the field.
        if (std::strncmp(batter.achFirstName, CHANTED_NAMES[i], sizeof(batter.achFirstName)) == 0)
            Crowd_PlayFromSeat(SOUND_BANK_CROWD_FN_POSITIVE, i, Crowd_RandomSidePan(), 2.0f);
    }
}

void GreetHomeBatter(float fDraw)
{
    // The cases run from the rarest down, and the first that fits is the only one used. A star at
    // a tension above 10 would also pass IsBigMoment, so he has to be tested first.
    if (BatterRenown() > STAR_HITTER && IsTenserThan(10.0f)) {
        ReactUntilPitch(CROWD_CHEER_BIG, GreetingVolume());
        Crowd_Heckle(HECKLE_DRIVE_ONE, fDraw + 2.5f);
    } else if (IsBigMoment()) {
        ReactUntilPitch(CROWD_CHEER, GreetingVolume());
        Crowd_HeckleAtOnce(fDraw < 0.2f ? HECKLE_BIG_HIT_NOW : HECKLE_ENCOURAGE, fDraw + 1.0f);
    } else if (g_pGame->apRunners[2] && HomeLead() < 3 &&
               Crowd_Heckle(fDraw < 0.2f ? HECKLE_DRIVE_ONE : HECKLE_BRING_HIM_HOME, 1.0f)) {
        // Crowd_Heckle is part of the condition: if no heckler may speak yet it returns false, and
        // the batter still has his chance of a chant.
        return;
    } else if (Chance(0.2f)) {
        ChantName(*g_pGame->pBatting->Batter());
    }
}

} // namespace

void Crowd_RunScored()
{
    if (!Crowd_IsPresent())
        return;
    // Within one run either way, a tie included.
    const bool bClose = std::abs(HomeLead()) <= 1;
    Crowd_IsHomeBatting() ? CheerRun(bClose) : MournRun(bClose);
}

void Crowd_OutMade(int iRunner, int iKind)
{
    if (!Crowd_IsPresent())
        return;
    // Makes the next Crowd_StateReactions skip its work, so the out is not answered a second time
    // by way of the ball or a runner.
    g_crowd.bOutJustHandled = true;
    // The outs of this play alone. With one out before the play and three now, it is a double
    // play.
    const int nOuts = g_pGame->iOuts - g_flow.play.iOuts;
    std::optional<Heckle> heckle;
    if (nOuts > 2) {
        ReactToTriplePlay();
    } else if (nOuts == 2) {
        // The third out with a man in scoring position when the batter came up ends a threat, so
        // it earns the roar in place of the big cheer.
        const bool bEscape = g_crowd.bScoringPositionAtBatter && g_pGame->iOuts == 3;
        React(ByBatting(CROWD_GROAN_SMALL, bEscape ? CROWD_ROAR_BIG : CROWD_CHEER_BIG),
              LoudVolume(1000.0f, 1.1f, -400));
        if (!Crowd_IsHomeBatting())
            heckle = HECKLE_DELIGHT;
    }
    // On a double or triple play against the home side the groans above are enough. Against the
    // visitors the fans also answer this particular out.
    if (nOuts < 2 || !Crowd_IsHomeBatting()) {
        if (const auto later = ReactToSingleOut(iRunner, iKind))
            heckle = later;
    }
    if (heckle)
        Crowd_Heckle(*heckle, OUT_HECKLE_SECONDS);
}

void Crowd_BallCalled()
{
    if (!Crowd_IsPresent())
        return;
    const bool bHome = Crowd_IsHomeBatting();
    // The walk is tested first, so the fourth ball of an intentional walk goes to CheerWalk or
    // MournWalk and not to the booing below.
    if (g_pGame->iBalls >= 4) {
        bHome ? CheerWalk() : MournWalk();
    } else if (IsIntentionalBall()) {
        if (bHome)
            React(CROWD_BOO_SMALL, Volume(500.0f));
    } else if (IsTenserThan(5.0f)) {
        ReactToCall(ByBatting(CROWD_CHEER_SMALL, CROWD_SIGH));
        if (!bHome && Chance(0.2f))
            Crowd_Heckle(HECKLE_WHERE_WAS_THAT);
    } else if (!bHome) {
        // In a calm moment a ball draws no crowd sound, just a heckler. With the home side at bat
        // and ahead there is silence.
        Crowd_Heckle(HECKLE_THROW_STRIKES);
    } else if (HomeLead() <= 0) {
        Crowd_Heckle(HECKLE_GOOD_EYE, 3.0f);
    }
}

void Crowd_StrikeCalled()
{
    // A foul is left out here although it may count as a strike.
    if (!Crowd_IsPresent() || Ball_IsDead(DEAD_FOUL_BALL))
        return;
    const SwingState& swing = g_batter.swing;
    // The tension sets three steps. At 5 or less there is a sigh or some clapping, at 7 a small
    // cheer when the visitors bat, and above 10 a big one. With the home side up, the sigh lasts
    // until 10 and then turns into a small groan.
    if (!IsTenserThan(5.0f)) {
        ReactToCall(ByBatting(CROWD_SIGH, CROWD_CLAPPING));
    } else if (!Crowd_IsHomeBatting()) {
        ReactToCall(IsTenserThan(10.0f) ? CROWD_CHEER_BIG : CROWD_CHEER_SMALL);
        if (swing.bSwung || (swing.bStarted && !swing.bChecked))
            Crowd_Heckle(HECKLE_SWING_AND_MISS, CALL_HECKLE_SECONDS);
        else if (IsTenserThan(10.0f) && Chance(0.1f))
            Crowd_Heckle(HECKLE_GOOD_CALL, CALL_HECKLE_SECONDS);
    } else if (g_crowd.fTension < 10.0f) {
        ReactToCall(CROWD_SIGH);
    } else {
        ReactToCall(CROWD_GROAN_SMALL);
        // Arguing makes sense only if he let the pitch go by; after a swing nobody complains.
        if (swing.bTook)
            ProtestCalledStrike();
    }
}

void Crowd_HitByPitch()
{
    if (!Crowd_IsPresent() || !g_pGame->pBatting->Batter())
        return;
    const PlayerRecord& batter = *g_pGame->pBatting->Batter();
    const bool bRetaliation = IsRetaliation(batter);
    if (bRetaliation)
        Crowd_Heckle(Crowd_IsHomeBatting() ? HECKLE_HEADHUNTER : HECKLE_TAKE_THAT, CALL_HECKLE_SECONDS);
    else if (std::ranges::count(ROWDY_STADIUMS, g_iStadium) > 0 && Chance(0.1f))
        Crowd_Heckle(HECKLE_BOO, CALL_HECKLE_SECONDS);
    // Either a star or a settled score brings the stronger reaction. With the home side up it is
    // booing at the visiting pitcher, otherwise a groan or a sigh.
    const bool bStrong = bRetaliation || batter.fRunProduction > STAR_HITTER;
    React(bStrong ? ByBatting(CROWD_BOO_BIG, CROWD_GROAN_SMALL) : ByBatting(CROWD_BOO, CROWD_SIGH),
          Volume(1000.0f, 1.05f));
}

void Crowd_BallCaught()
{
    if (!Crowd_IsPresent())
        return;
    // The fans are glad when their own side bats and dismayed when the visitors do, the opposite
    // of what ReactToCatch does for a fly that is out.
    React(IsTenserThan(4.0f) ? ByBatting(CROWD_ROAR, CROWD_GROAN) : ByBatting(CROWD_CHEER, CROWD_GROAN_BIG));
    if (!Crowd_IsHomeBatting() && IsTenserThan(4.0f) && g_ball.iPhase == BALL_IN_AIR)
        Crowd_Heckle(HECKLE_OH_NO, CALL_HECKLE_SECONDS);
}

void Crowd_PlayAtBase(int iBase, int iRunner)
{
    if (!Crowd_IsPresent())
        return;
    if (g_pitch.iPlayResult == RESULT_LIVE_AFTER_PITCH) {
        const int* anThrows = g_runners.aiPickoffCounts;
        const int nThrows = anThrows[BASE_FIRST] + anThrows[BASE_SECOND] + anThrows[BASE_THIRD];
        // From the fifth throw the fans boo whoever bats, but from two to four only with the home
        // side up. Each throw adds 5 to the volume: six at a level of 0.6 give 30 - 200 = -170.
        if (nThrows > 4)
            ReactUntilPitch(ByBatting(CROWD_BOO_BIG, CROWD_BOO_SMALL), 5 * nThrows + Volume(500.0f));
        else if (nThrows >= 2 && Crowd_IsHomeBatting())
            ReactUntilPitch(CROWD_BOO_SMALL, 5 * nThrows + Volume(500.0f));
        return;
    }
    // A runner who reached the base more than a second ago is no news.
    if (g_time.fNow - Runner_Get(iRunner).fBaseTime > 1.0f)
        return;
    // The umpire is blamed only when the visitors are up in a tense spot and a fielder stands on
    // that base with a ball that got there less than 0.15 seconds ago.
    React(IsTenserThan(4.0f) ? ByBatting(CROWD_CHEER, CROWD_GROAN) : ByBatting(CROWD_CHEER_SMALL, CROWD_SIGH));
    if (!Crowd_IsHomeBatting() && IsTenserThan(4.0f) && g_ball.iHolder >= 0 &&
        Actor_GetBaseAt(g_ball.iHolder) == iBase && g_time.fNow - g_ball.afBaseArrivalTimes[iBase] < 0.15f)
        Crowd_Heckle(HECKLE_UMPIRE, CALL_HECKLE_SECONDS);
}

void Crowd_CloseToBase(int iRunner)
{
    // Needs an excited crowd and a runner more than 1 but less than 2 short of the base, since the
    // distance may differ from 1.5 by less than 0.5.
    if (!Crowd_IsPresent() || g_crowd.fLevel <= 0.7f || std::fabs(DistanceToNextBase(iRunner) - 1.5f) >= 0.5f)
        return;
    React(ByBatting(CROWD_BOO_SMALL, CROWD_ROAR));
    if (Crowd_IsHomeBatting())
        Crowd_Heckle(HECKLE_UMPIRE, 1.0f);
}

void Crowd_HecklerBetweenPlays()
{
    if (g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY)
        return;
    // The home side's fans fall silent while it bats with a lead.
    if (!Crowd_IsHomeBatting())
        Crowd_Heckle(HECKLE_VISITING_BATTER);
    else if (HomeLead() <= 0)
        Crowd_Heckle(HECKLE_NEED_RUNS);
}

void Crowd_FieldingPlay(int iKind, int)
{
    // Heard only while the home side bats, so the fielder credited is a visitor.
    if (!Crowd_IsPresent() || !Crowd_IsHomeBatting())
        return;
    const bool bStrong = iKind == 0 || iKind == 4;
    React(bStrong ? CROWD_ROAR : CROWD_CHEER_BIG);
    if (bStrong)
        Crowd_HeckleAtOnce(HECKLE_TAKE_THAT, CALL_HECKLE_SECONDS);
}

void Crowd_Murmur()
{
    // Needs no check of its own, since Crowd_QueueSound drops the cue when the crowd cannot be
    // heard.
    React(ByBatting(CROWD_SIGH, CROWD_CHEER_SMALL), Volume(), CROWD_PASSING);
}

void Crowd_GrounderThrough()
{
    // At contact it was judged a grounder for a fielder, so getting through is a surprise and
    // draws the stronger sound.
    const bool bSurprise = g_crowd.iBattedBall == FIELDER_PLAY_GROUNDER;
    React(bSurprise ? ByBatting(CROWD_ROAR, CROWD_GROAN) : ByBatting(CROWD_CHEER_SMALL, CROWD_GROAN_SMALL));
}

void Crowd_StateReactions()
{
    // The exchange stands first so that the flag is cleared on every call, even outside
    // ATBAT_POST_PITCH; otherwise an old out could silence a later play.
    if (std::exchange(g_crowd.bOutJustHandled, false) || g_pGame->state.iState != ATBAT_POST_PITCH)
        return;
    // The ball goes first: runners are looked at only in frames in which its phase did not change.
    if (!g_ball.bPhaseChanged) {
        if (const int iRunner = FindAdvancingRunner(); iRunner >= 0)
            ReactToAdvance(iRunner);
    } else if (g_ball.iPhase == BALL_IN_AIR) {
        // Stored before the choice below, which reads it, and kept for the later reactions to the
        // catch or the grounder.
        g_crowd.iBattedBall = Fielder_GetAIState();
        if (const auto iReaction = ChooseContactReaction())
            React(*iReaction, Volume(1500.0f), CROWD_PASSING, CROWD_STOP_WHEN_HELD);
    } else if (g_ball.iPhase == BALL_ON_GROUND) {
        ReactToLanding();
    } else if (Ball_IsDead(DEAD_HOME_RUN)) {
        ReactToHomeRun();
    }
}

void Crowd_BatterUp()
{
    const GameRecord& game = *g_pGame;
    if (!game.pBatting->Batter() || !game.pFielding->pPitcher)
        return;
    const float fDraw = RANDOM_Uniform(RANDOM_SHOW);
    const int nDeficit = Crowd_IsHomeBatting() ? -HomeLead() : HomeLead();
    // The side at bat is behind in the last inning or later and has two outs, so this batter may
    // end the game.
    if (game.iInning >= game.settings.iInnings && nDeficit > 0 && game.iOuts == 2)
        GreetLastHope(nDeficit, fDraw);
    else if (Crowd_IsHomeBatting())
        GreetHomeBatter(fDraw);
    else
        GreetVisitor(fDraw);

    // Taken after the greeting, these counts are what every reaction to this plate appearance
    // compares with. When the batter or pitcher is missing, the early return leaves the old ones
    // in place.
    std::ranges::copy(game.aiRuns, g_crowd.aiRunsAtBatter);
    g_crowd.nRunnersAtBatter = game.nRunners;
    g_crowd.bScoringPositionAtBatter = game.apRunners[1] || game.apRunners[2];
}
