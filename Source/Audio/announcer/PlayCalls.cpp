// The scorer's entries put into words: each out with how it was made, each hit with what it drove in, the sacrifice,
// each run with what it did to the score, and the runner who tags up.
#include "Audio/Sound.h"
#include "Audio/announcer/AnnouncerNames.h"
#include "Audio/announcer/CallGroups.h"
#include "Audio/announcer/CallKit.h"
#include "Audio/announcer/Calls.h"
#include "field/actors/Actor.h"
#include "field/actors/ActorMovement.h"
#include "field/actors/ActorTasks.h"
#include "field/ball/Ball.h"
#include "field/runners/Runner.h"
#include "field/runners/RunnerShared.h"
#include "game/Batter.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/Highlights.h"
#include "game/Notifications.h"
#include "game/ScoreBook.h"
#include "game/Scoring.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <cmath>

namespace {

// An out by force or tag with the runner nearer than this to his goal is called as a close play,
// whatever base it came at.
constexpr float CLOSE_PLAY_FT = 6.0f;
// Splits the catches by how far the nearest fielder stood from the ball's landing point: below it
// the catch counts as an easy one in CallCaughtInAir, at or above it the margin decides.
constexpr float NEAR_CATCH_FT = 60.0f;
constexpr int LONG_CATCH_ANIMATION_MS = 1500;
// The test is strictly greater, so a batter of 33 gets the ordinary line and one of 34 the line
// about old legs.
constexpr int VETERAN_AGE = 33;

// Outs made since g_announcer.iPlayOuts was stored. With one out stored and three on the board it
// gives 2, which Announcer_OutMade takes for a double play.
int PlayOuts()
{
    return g_pGame->iOuts - g_announcer.iPlayOuts;
}

int BattingSide()
{
    return g_pGame->iSideAtBat;
}

/// Runs of the batting side in this play.
int PlayRuns()
{
    // Subtracts the batting side's stored score from its present one, so a run counts here as soon
    // as the score holds it. Callers that name the runs driven in rely on the score having been
    // updated first.
    return Call_BattingRuns() - g_announcer.aiPlayRuns[BattingSide()];
}

// Distance still to run, measured to iNextBase when that is at least 1 and to iTargetBase
// otherwise. The clamp keeps the base within 0 to 4, where 4 is home plate.
float RunnerDistanceToGoal(int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    const int iGoal = runner.iNextBase >= 1 ? runner.iNextBase : runner.iTargetBase;
    return Runner_GetDistanceToBase(iRunner, std::clamp(iGoal, 0, 4));
}

bool IsLandingFair()
{
    return g_ball.vLanding.x >= 0.0f && g_ball.vLanding.z >= 0.0f;
}

/// The fielder made a leaping catch at the wall.
bool IsCatchAtWall(const ActorRecord& holder)
{
    // Three things must hold together: a leaping task, a landing point less than 10 short of the
    // wall or beyond it, and a catch animation that has run past 1500 ms. A short hop under the
    // same task therefore falls through to the other catch lines.
    return (holder.iCurrentTask == TASK_LEAP || holder.iCurrentTask == TASK_LEAP_AT_WALL) &&
           g_announcer.flight.fWall - g_announcer.flight.fLanding < 10.0f &&
           holder.iAnimTime > LONG_CATCH_ANIMATION_MS && IsLandingFair();
}

// Ground the nearest fielder could cover while the ball was in the air, less the ground he had to
// cover. With 4 seconds of hang time, a speed of 25 and a distance of 70 it gives 100 - 70 = 30;
// the smaller the result, the harder the catch.
float CatchMargin()
{
    const int iNearest = g_announcer.flight.iNearestFielder;
    if (!Actor_IsFielder(iNearest)) {
        // With no nearest fielder the margin is set high enough to read as easy: it fails the
        // diving test below 40 and passes the 70 limit in CallCaughtInAir.
        return 100.0f;
    }
    return g_announcer.flight.fHangTime * Actor_GetRunSpeed(iNearest) - g_announcer.flight.fNearestFielderDistance;
}

bool IsDivingCatch(const ActorRecord& holder)
{
    // A dive alone is not enough: a fielder who had 40 or more to spare is not credited with a
    // diving catch. CallCaughtInAir makes the same test inline, so the two limits have to change
    // together.
    return holder.iCurrentTask == TASK_DIVE && CatchMargin() < 40.0f;
}

// ---- Double plays

/// The fielders of a double play from the log: who started it, who made the pivot and who took the last throw.
bool FindDoublePlayFielders(int* pidFirst, int* pidPivot, int* pidLast)
{
    *pidFirst = *pidPivot = *pidLast = NO_PLAYER;
    int nEvents = 0;
    EventLog_GetCount(&nEvents);
    // The log is walked from its newest event backwards, so the last throw is found first and the
    // fielder who began the play last. An empty log gives index -1 and the loop does not run.
    int iIndex = nEvents - 1;
    const auto typeAt = [](int i) {
        const GameEvent* pEvent = nullptr;
        EventLog_GetEventPtr(i, &pEvent);
        return pEvent;
    };
    // Stage 0 looks for the last fielder, stage 1 for the out made before his catch, stage 2 for
    // the one who started the play. Events that don't fit the current stage are passed over.
    int iStage = 0;
    for (; iIndex >= 0; --iIndex) {
        const GameEvent* pEvent = typeAt(iIndex);
        // The pitch bounds the search, so that fielders of an earlier play are not mixed into this
        // one.
        if (!pEvent || pEvent->iType == EVENT_PITCH) {
            break;
        }
        // Take a log of shortstop fields, second baseman fields, second baseman forces, first
        // baseman fields. Read backwards, the first baseman becomes the last man and the second
        // baseman the pivot; the pivot's own fielding event is skipped because the ids match, and
        // the shortstop becomes the first man.
        if (iStage == 0 && pEvent->iType == EVENT_FIELDED) {
            *pidLast = pEvent->idPlayerA;
            iStage = 1;
        } else if (iStage == 1 && (pEvent->iType == EVENT_FORCE_OUT || pEvent->iType == EVENT_TAG_OUT)) {
            *pidPivot = pEvent->idPlayerA;
            iStage = 2;
        } else if (iStage == 2 && pEvent->iType == EVENT_FIELDED && pEvent->idPlayerA != *pidPivot) {
            *pidFirst = pEvent->idPlayerA;
            return true;
        }
    }
    // The search ended before three stages were filled. The out parameters may hold some of the
    // fielders by now, so a caller must go by the return value.
    return false;
}

// Picks the line for two outs in one play. A strikeout with the runner from first or second out as
// well is settled before the log is read; otherwise the three fielders choose a numbered
// combination, with a general line for the rest.
int DoublePlayPhrase(float R, int iRunner)
{
    if (g_pGame->iStrikes == 3 && (iRunner == RUNNER_FROM_FIRST || iRunner == RUNNER_FROM_SECOND)) {
        return R >= 0.5f ? PHRASE_STRIKE_THEM_OUT_THROW_THEM_OUT : PHRASE_STRIKEOUT_DOUBLE_PLAY;
    }
    int idFirst = NO_PLAYER, idPivot = NO_PLAYER, idLast = NO_PLAYER;
    if (!FindDoublePlayFielders(&idFirst, &idPivot, &idLast)) {
        // Without a full chain of fielders no combination can be named, so the draw chooses
        // between two lines that mention none.
        return R >= 0.5f ? PHRASE_DOUBLE_PLAY : PHRASE_DOUBLE_PLAY_TURNED;
    }
    const int idFirstBase = Player_GetId(Call_FielderPlayer(FIRST_BASEMAN));
    const int idSecondBase = Player_GetId(Call_FielderPlayer(SECOND_BASEMAN));
    const int idShortstop = Player_GetId(Call_FielderPlayer(SHORTSTOP));
    // The first baseman may both start and finish the play, which is why FindDoublePlayFielders
    // compares the first man with the pivot and not with the last man.
    if (idLast == idFirstBase && idPivot == idShortstop && idFirst == idFirstBase) {
        return PHRASE_DOUBLE_PLAY_THREE_SIX_THREE;
    }
    if (idLast == idFirstBase && idPivot == idShortstop && idFirst == idSecondBase) {
        return PHRASE_DOUBLE_PLAY_FOUR_SIX_THREE;
    }
    if (idLast == idFirstBase && idPivot == idSecondBase && idFirst == idShortstop) {
        return PHRASE_DOUBLE_PLAY_SIX_FOUR_THREE;
    }
    return PHRASE_DOUBLE_PLAY;
}

// ---- Outs by kind

void CallCloseOutAtBase(int iRunner)
{
    // The line about old legs needs a batter-runner past the age limit, forced at first and not
    // yet on any base. It also checks that a player record was found before reading the age.
    const RunnerRecord& runner = Runner_Get(iRunner);
    const PlayerRecord* pPlayer = Call_RunnerPlayer(iRunner);
    if (iRunner == BATTER_RUNNER && pPlayer && pPlayer->iAge > VETERAN_AGE && runner.iForcedBase == 1 &&
        runner.iBase == 0) {
        Call_Say(PHRASE_OUT_AT_FIRST_OLD_LEGS, 10.0f);
    } else {
        Call_Say(PHRASE_OUT_BANG_BANG, 1.0f);
    }
}

void CallForceOut(int iRunner, float d)
{
    // The forced base, not the target base, chooses the line. A value outside 1 to 4 says nothing
    // on the closer plays, though the routine lines can still be used.
    const int k = Runner_Get(iRunner).iForcedBase;
    const float F = Announcer_Draw();
    // Announcer_OutMade takes distances under 6 to CallCloseOutAtBase first, so the lines by base
    // below serve 6 up to 30, and anything beyond 30 is called as routine.
    if (d > 30.0f) {
        if (k == 1 && F < 0.2f) {
            Call_Say(PHRASE_OUT_AT_FIRST_EASILY, 1.0f);
            return;
        }
        constexpr int ROUTINE[] = {PHRASE_FORCE_ROUTINE_A, PHRASE_FORCE_ROUTINE_B, PHRASE_FORCE_ROUTINE_C,
                                   PHRASE_FORCE_ROUTINE_D, PHRASE_HES_OUT,         PHRASE_FORCE_ROUTINE_F};
        Call_Say(Sound_RandomElement(ROUTINE), 1.0f);
        return;
    }
    switch (k) {
    case 1: Call_Say(PHRASE_FORCE_AT_FIRST, 1.0f); break;
    case 2: Call_Say(F >= 0.6f ? PHRASE_FORCE_AT_SECOND : PHRASE_FORCE_AT_SECOND_IN_TIME, 1.0f); break;
    case 3: Call_Say(F >= 0.6f ? PHRASE_FORCE_AT_THIRD : PHRASE_FORCE_AT_THIRD_IN_TIME, 1.0f); break;
    case 4:
        // One draw is cut into three at the plate: below 0.6 the force line, from 0.6 up to 0.8
        // the first of the others, and from 0.8 the last.
        if (F >= 0.6f) {
            Call_Say(F < 0.8f ? PHRASE_OUT_AT_THE_PLATE : PHRASE_CUT_DOWN_AT_THE_PLATE, 10.0f);
        } else {
            Call_Say(PHRASE_FORCE_AT_HOME, 10.0f);
        }
        break;
    default: break;
    }
}

// Speaks the fielder's last name followed by the phrase. Callers check Call_HasLastName first, so
// that a sentence is not begun without its name.
void CallNamedCatch(const PlayerRecord* pFielder, int iPhrase)
{
    Announcer_SaySentence({Call_LastName(pFielder), Announcer_Phrase(iPhrase)}, 1.0f);
}

// With the fielder near, draws below 0.3 are shared by three short lines and those from 0.3 up to
// 0.6 use his name. With him far off, the short lines are skipped and every draw below 0.6 may use
// the name. The rest, and fielders without a recorded name, get the line for their position.
void CallEasyOutfieldCatch(float R, const PlayerRecord* pFielder, int iRoutine)
{
    const bool bFar = g_announcer.flight.fNearestFielderDistance >= NEAR_CATCH_FT;
    if (!bFar) {
        if (R < 0.1f) {
            Call_Say(PHRASE_CATCH_SQUEEZES_IT, 1.0f);
            return;
        }
        if (R < 0.2f) {
            Call_Say(PHRASE_CATCH_HAULS_IT_IN, 1.0f);
            return;
        }
        if (R < 0.3f) {
            Call_Say(PHRASE_CATCH_MAKES_THE_PLAY, 1.0f);
            return;
        }
    }
    if (R < 0.6f && Call_HasLastName(pFielder)) {
        CallNamedCatch(pFielder, PHRASE_CATCH_NAMED);
    } else {
        Call_Say(iRoutine, 1.0f);
    }
}

// Chooses the line for a fly out by a chain of tests from the most telling catch to the plainest,
// where the first match wins. Reordering the tests changes the call: a leap at the wall would also
// meet the warning-track test, for instance.
void CallCaughtInAir(float R, int nOnBase)
{
    // Set before the holder is checked, so Announcer_RunnerAdvance can still call a runner tagging
    // up when no catch line is spoken.
    if (nOnBase > 0) {
        Announcer_Flags().bTagUpPending = true;
    }
    const int h = g_ball.iHolder;
    if (!Actor_IsFielder(h)) {
        return;
    }
    const ActorRecord& holder = Actor_Get(h);
    const PlayerRecord* H = holder.pPlayer;
    const int t = holder.iCurrentTask;
    const float m = CatchMargin();
    const BattedBallFlight& f = g_announcer.flight;
    const float L = f.fLanding, W = f.fWall, T = f.fHangTime;

    if (IsCatchAtWall(holder)) {
        Call_Say(PHRASE_CATCH_LEAPING_AT_WALL, 1.0f);
    } else if (t == TASK_DIVE && m < 40.0f) {
        Call_Say(PHRASE_CATCH_DIVING, 1.0f);
    } else if (IsLandingFair() && L > f.fDeepLimit && L > W - 25.0f) {
        // The wind gets the credit only if the ball's landing point reckoned without wind lies
        // beyond the wall and the day counts as windy. Otherwise the deep catch gets the track
        // line.
        const bool bWind = MATH_GroundLength(g_ball.vLandingNoWind) > W && Call_IsWindy();
        Call_Say(bWind ? PHRASE_WIND_HELD_IT_IN : PHRASE_CATCH_AT_THE_TRACK, 1.0f);
    } else if (R < 0.5f && Call_HasLastName(H) && t >= TASK_RUNNING_CATCH_SHOESTRING && t <= TASK_RUNNING_CATCH_HIGH) {
        CallNamedCatch(H, R >= 0.25f ? PHRASE_CATCH_ON_THE_RUN : PHRASE_CATCH_RACES_OVER);
    } else if (Announcer_Flags().bPopUp && g_ball.iErrorKind == BALL_ERROR_NONE) {
        const float F = Announcer_Draw();
        if (F < 0.33f && Call_HasLastName(H)) {
            CallNamedCatch(H, PHRASE_CATCH_NAMED);
        } else {
            Call_Say(F < 0.66f ? PHRASE_CATCH_HAULS_IT_IN : PHRASE_CATCH_SQUEEZES_IT, 1.0f);
        }
    } else if (Announcer_Flags().bLandingCallSuppressed) {
        Call_Say(PHRASE_CATCH_IN_FOUL_TERRITORY, 1.0f);
    } else if (f.fNearestFielderDistance < NEAR_CATCH_FT || m >= 70.0f) {
        // Easy catches are told by who holds the ball. The three outfielders have lines of their
        // own; other fielders go by hang time, so a ball caught within a second is snared and one
        // up for three seconds or more is routine.
        switch (h) {
        case LEFT_FIELDER: CallEasyOutfieldCatch(R, H, PHRASE_CATCH_LEFT_FIELDER); break;
        case RIGHT_FIELDER: CallEasyOutfieldCatch(R, H, PHRASE_CATCH_RIGHT_FIELDER); break;
        case CENTER_FIELDER: CallEasyOutfieldCatch(R, H, PHRASE_CATCH_CENTER_FIELDER); break;
        default:
            if (T < 1.0f) {
                Call_Say(PHRASE_CATCH_SNARED, 1.0f);
            } else if (T < 2.0f) {
                Call_Say(PHRASE_CATCH_MAKES_THE_PLAY, 1.0f);
            } else if (T < 3.0f) {
                Call_Say(PHRASE_CATCH_GLOVES_IT, 1.0f);
            } else if (R < 0.5f && Call_HasLastName(H)) {
                CallNamedCatch(H, PHRASE_CATCH_NAMED);
            } else {
                Call_Say(PHRASE_CATCH_ROUTINE, 1.0f);
            }
            break;
        }
    } else {
        // What remains is a fielder who started 60 or more away with a margin below 70. The name
        // is used only above a margin of 25, so this early return can't skip the excitement flag,
        // which is set for margins of 20 or less.
        if (Announcer_Draw() < 0.2f && m > 25.0f && Call_HasLastName(H)) {
            CallNamedCatch(H, PHRASE_CATCH_NAMED);
            return;
        }
        // The ladder runs from easy to hard in strict steps, so a margin of 32 fails the test
        // against 35, passes the one against 30 and gets the routine line. A margin of exactly 20
        // already counts as a great grab.
        const int iPhrase = m > 55.0f   ? PHRASE_CATCH_HAULS_IT_IN
                            : m > 45.0f ? PHRASE_CATCH_SQUEEZES_IT
                            : m > 40.0f ? PHRASE_CATCH_MAKES_THE_PLAY
                            : m > 35.0f ? PHRASE_CATCH_GLOVES_IT
                            : m > 30.0f ? PHRASE_CATCH_ROUTINE
                            : m > 25.0f ? PHRASE_CATCH_SNARED
                            : m > 20.0f ? PHRASE_CATCH_GOOD_JUMP
                            : m > 15.0f ? PHRASE_CATCH_WHAT_A_GRAB
                                        : PHRASE_CATCH_SPECTACULAR;
        Call_Say(iPhrase, 1.0f);
        if (iPhrase == PHRASE_CATCH_WHAT_A_GRAB || iPhrase == PHRASE_CATCH_SPECTACULAR) {
            Register_SetExcitementFlag(EXCITEMENT_HARD_CATCH);
        }
    }
}

void CallRunnerOut(int iRunner, int iKind, float d, float R)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    // A pending pickoff outranks the other lines for a runner. The flag is cleared as it is used,
    // so a later out is not called a pickoff too.
    if (Announcer_Flags().bPickoffThrown) {
        Announcer_Flags().bPickoffThrown = false;
        const int iPhrase = runner.iBase == 1   ? PHRASE_PICKED_OFF_FIRST
                            : runner.iBase == 2 ? PHRASE_PICKED_OFF_SECOND
                                                : PHRASE_PICKED_OFF_THIRD;
        Call_Say(iPhrase, 3.0f);
        return;
    }
    // Only a runner going home from third gets the plate lines, and then only when less than 15
    // from it; one caught farther up the line gets the plain call.
    if (runner.iTargetBase == 4 && runner.iBase == 3) {
        if (d < 15.0f) {
            Call_Say(R < 0.5f ? PHRASE_OUT_AT_THE_PLATE : PHRASE_CUT_DOWN_AT_THE_PLATE, 10.0f);
        } else {
            Call_Say(PHRASE_RUNNER_OUT, 1.0f);
        }
        return;
    }
    // A strikeout that reaches this point stays silent here.
    if (iKind != OUT_STRIKEOUT) {
        Call_Say(PHRASE_RUNNER_OUT, 1.0f);
    }
}

void CallTagOut(int iRunner, float d, float R)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    // The batter-runner is treated as any other runner until he has reached a base. After that he
    // was out trying for more, and the base he was heading for chooses the line.
    if (iRunner != BATTER_RUNNER || runner.iBase == 0) {
        CallRunnerOut(iRunner, OUT_TAG, d, R);
        return;
    }
    switch (runner.iTargetBase) {
    case 2:
        // The stretching line fits only while he is still short of the base he wanted. If iBase
        // has already passed first, the plain call is used, with the smaller value beside it.
        Call_Say(runner.iBase > 1 ? PHRASE_HES_OUT : PHRASE_THROWN_OUT_STRETCHING_DOUBLE,
                 runner.iBase > 1 ? 1.0f : 10.0f);
        break;
    case 3:
        Call_Say(runner.iBase < 3 ? PHRASE_THROWN_OUT_STRETCHING_TRIPLE : PHRASE_HES_OUT,
                 runner.iBase < 3 ? 10.0f : 1.0f);
        break;
    case 4: Call_Say(PHRASE_THROWN_OUT_TRYING_FOR_HOME_RUN, 10.0f); break;
    default: Call_Say(PHRASE_HES_OUT, 1.0f); break;
    }
}

void CallThirdOutOfBottomHalf()
{
    // Announcer_OutMade comes here before it looks at the kind of out, so a fine catch has to be
    // picked out again from the ball's holder, or the side would be retired without a word on it.
    const int h = g_ball.iHolder;
    if (Actor_IsFielder(h) && IsCatchAtWall(Actor_Get(h))) {
        Call_Say(PHRASE_CATCH_LEAPING_AT_WALL, 1.0f);
    } else if (Actor_IsFielder(h) && IsDivingCatch(Actor_Get(h))) {
        Call_Say(PHRASE_CATCH_DIVING, 1.0f);
    } else {
        Call_Say(PHRASE_SIDE_RETIRED, 1.0f);
    }
}

// ---- Hits

bool IsOppositeField()
{
    const float fDirection = g_announcer.flight.fDirection;
    // The limits mirror each other about 45: a left-handed batter needs 60 or more, a right-handed
    // one 30 or less. Anything between is not the opposite field for either.
    return g_batter.bBatsLeft ? fDirection >= 60.0f : fDirection <= 30.0f;
}

/// A run or two driven in, in the batting side's name; false when the hit drove in none, or more.
bool CallRunsDrivenIn()
{
    // There are lines for one run and for two. For any other number it returns false, and the
    // caller goes on to its own choice of line.
    const int j = PlayRuns();
    if (j != 1 && j != 2) {
        return false;
    }
    const int iPhrase = j == 2 ? PHRASE_TWO_RUNS_SCORE_FOR : PHRASE_RUN_SCORES_FOR;
    Announcer_SaySentence({Announcer_Phrase(iPhrase), Call_TeamSound(GAME_TEAM_CLOSING_NAME + BattingSide())}, 1.0f);
    return true;
}

/// The first hit of the half-inning, with nobody on and nobody out.
bool IsLeadoffHit()
{
    // The half-inning's pitching totals must already include this hit, hence one hit and not none.
    // The empty bases at the start and the absence of runs in the play complete the test.
    const PitchingTotals& half = g_announcer.saved.fInningPitching;
    return half.fRuns == 0 && half.fHits == 1 && half.fOuts == 0 && half.fWalks == 0 && half.fHitBatters == 0 &&
           PlayRuns() == 0 && Call_BasesOccupiedAtStart() == 0;
}

/// A run or two driven in, or the lead-off hit of the half-inning: true when either was said.
bool CallDrivenInOrLeadoff(int iLeadoffPhrase, float fValid)
{
    if (CallRunsDrivenIn()) {
        return true;
    }
    if (IsLeadoffHit()) {
        Call_SayNameThen(g_pGame->pBatting->Batter(), iLeadoffPhrase, fValid);
        return true;
    }
    return false;
}

} // namespace

void Announcer_SingleCall(float R)
{
    // Compares the active runners now with the bases occupied at the start, so a single that
    // merely keeps the bases full is not announced as loading them.
    const bool bBasesNowLoaded = Call_CountActiveRunnerRecords() == 3 && Call_BasesOccupiedAtStart() < 3;
    if (bBasesNowLoaded) {
        Announcer_SaySentence(
            {Call_TeamSound(GAME_TEAM_NAME + BattingSide()), Announcer_Phrase(PHRASE_BASES_NOW_LOADED)}, 1.0f);
    } else if (CallRunsDrivenIn()) {
    } else if (!g_batter.swing.bBunted && IsOppositeField()) {
        // Here, as with the plain single below, a draw of 0.3 or more says nothing.
        // CallRunsDrivenIn in the condition above speaks by itself when it returns true, so its
        // branch has no body. Bunts skip the opposite-field line.
        if (R < 0.3f) {
            Call_Say(PHRASE_SINGLE_OTHER_WAY, 1.0f);
        }
    } else if (R < 0.3f) {
        Call_Say(PHRASE_SINGLE, 1.0f);
    }
}

void Announcer_DoubleCall(float R)
{
    if (CallDrivenInOrLeadoff(PHRASE_LEADOFF_DOUBLE, 1.0f)) {
        return;
    }
    // Shared out as 0.4, 0.4 and 0.2 of the draws, once runs driven in and a lead-off hit have
    // been ruled out.
    Call_Say(R < 0.4f ? PHRASE_DOUBLE : R < 0.8f ? PHRASE_DOUBLE_INTO_SCORING_POSITION : PHRASE_STANDING_UP, 1.0f);
}

void Announcer_TripleCall(float R)
{
    if (CallDrivenInOrLeadoff(PHRASE_LEADOFF_TRIPLE, 5.0f)) {
        return;
    }
    Call_Say(R < 0.7f ? PHRASE_TRIPLE : PHRASE_STANDING_UP, 5.0f);
}

namespace {

bool RunnerMovedUpTwoOnSingle()
{
    const RunnerRecord& first = Runner_Get(RUNNER_FROM_FIRST);
    const RunnerRecord& second = Runner_Get(RUNNER_FROM_SECOND);
    // A runner who began on first decides the matter alone: he must now be on third. Only with
    // first empty at the start does a runner from second count, and he must have reached home.
    if (Announcer_Flags().bRunnerOn1st) {
        return first.bActive && first.iBase == 3;
    }
    return Announcer_Flags().bRunnerOn2nd && second.iBase == 4;
}

void CallSacrifice(float R)
{
    const PlayerRecord* pBatter = g_pGame->pBatting->Batter();
    const bool bNamed = Call_HasLastName(pBatter);
    // With third base empty at the start, the bunt is praised only if no run came in and a runner
    // now stands on third. With third occupied, it is praised only for exactly one run, and then
    // only on a draw below 0.33.
    if (!Announcer_Flags().bRunnerOn3rd) {
        const bool bUpToThird = (Runner_Get(RUNNER_FROM_SECOND).bActive && Runner_Get(RUNNER_FROM_SECOND).iBase == 3) ||
                                (Runner_Get(RUNNER_FROM_FIRST).bActive && Runner_Get(RUNNER_FROM_FIRST).iBase == 3);
        if (PlayRuns() != 0 || !bUpToThird) {
            return;
        }
        if (R < 0.33f && bNamed) {
            Call_Say(PHRASE_SACRIFICE_DONE_HIS_JOB, 3.0f);
        } else if (Announcer_Flags().bRunnerOn1st && Runner_Get(RUNNER_FROM_FIRST).bActive &&
                   Runner_Get(RUNNER_FROM_FIRST).iBase == 2) {
            Call_Say(PHRASE_SACRIFICE_MOVES_RUNNERS, 3.0f);
        } else {
            // A fresh draw, since R has already been used above to decide on the first line and
            // would skew the shares here.
            const float F = Announcer_Draw();
            if (F < 0.33f && bNamed) {
                Call_SayNameThen(pBatter, PHRASE_SACRIFICE_NAMED_A, 3.0f);
            } else if (F < 0.66f && bNamed) {
                Call_SayNameThen(pBatter, PHRASE_SACRIFICE_NAMED_B, 3.0f);
            } else {
                Call_Say(PHRASE_SACRIFICE_BUNT_DOWN, 3.0f);
            }
        }
    } else if (PlayRuns() == 1 && R < 0.33f && bNamed) {
        Call_Say(PHRASE_SACRIFICE_DONE_HIS_JOB, 3.0f);
    }
}

void CallFoulFlyErrorWithRuns()
{
    const int s = BattingSide();
    // The order of the tests matters: a fielding side still five or more ahead gets the
    // comfortable line even though it now leads by less than before. At 7 to 2 that line applies;
    // at 6 to 2 the costly one does.
    const int Rb = Call_BattingRuns(), Ro = Call_FieldingRuns();
    int iPhrase = 0;
    if (Ro >= Rb + 5) {
        iPhrase = PHRASE_FOUL_ERROR_LEAD_SAFE;
    } else if (g_announcer.aiPlayRuns[1 - s] < g_announcer.aiPlayRuns[s] || Rb < Ro) {
        iPhrase = PHRASE_FOUL_ERROR_COSTLY;
    } else {
        iPhrase =
            g_pGame->iInning < g_pGame->settings.iInnings ? PHRASE_FOUL_ERROR_BREAK : PHRASE_FOUL_ERROR_BREAK_LATE;
    }
    Call_Say(iPhrase, 1.0f);
}

/// A word on the fielder who erred in the play: what it cost late in a close game, or that he has erred before.
/// True when it was said.
bool CallFieldingError()
{
    const AnnouncerFlags& flags = Announcer_Flags();
    const PlayerRecord* pFielder = flags.bCatchCallMade ? Call_FielderPlayer(flags.iCatchCallFielder) : nullptr;
    if (!pFielder) {
        return false;
    }
    const GameRecord& game = *g_pGame;
    // The fielding side's lead, zero when level. A late game counts as close when this is no more
    // than the runners on base, so a lead of 1 with one man on qualifies and a lead of 2 does not.
    const int iDeficit = Call_FieldingRuns() - Call_BattingRuns();
    const int nOnBase = static_cast<int>(std::ranges::count_if(game.apRunners, [](auto* p) { return p != nullptr; }));
    int iPhrase = -1;
    if (game.iInning >= game.settings.iInnings && iDeficit >= 0 && iDeficit <= nOnBase) {
        // The base must have been empty at the start and be occupied now, third being tried before
        // second. In a close late game where neither holds, nothing is said, and the fielder's
        // earlier errors are not looked up either.
        if (!flags.bRunnerOn3rd && game.apRunners[2]) {
            iPhrase = PHRASE_ERROR_PUTS_RUNNER_ON_THIRD;
        } else if (!flags.bRunnerOn2nd && game.apRunners[1]) {
            iPhrase = PHRASE_ERROR_PUTS_RUNNER_ON_SECOND;
        }
    } else if (Stats_GetFielding(game.pStats, pFielder->id, YEAR_GAME).fErrors > 1.0f) {
        // More than one error in this game is needed to get here. In a nine-inning game the late
        // line starts in the sixth, where 9 - 6 = 3 is below 4.
        iPhrase = game.settings.iInnings - game.iInning < 4 ? PHRASE_ANOTHER_ERROR_LATE : PHRASE_ANOTHER_ERROR;
    }
    if (iPhrase < 0) {
        return false;
    }
    Call_Say(iPhrase, 1.0f);
    return true;
}

void SaySignatureLookups()
{
    // The strikeout and bases-loaded lookups are both tried whatever they return. From the inning
    // lookup on, a line that is said ends the search, except that the last two are again both
    // tried.
    Announcer_SaySignatureCall(Announcer_StrikeoutRecordCall(g_pGame->pFielding->pPitcher));
    Announcer_SaySignatureCall(Announcer_BasesLoadedCall());
    if (Announcer_SaySignatureCall(Announcer_InningSignatureCall())) {
        return;
    }
    if (Announcer_SaySignatureCall(Announcer_HitMilestoneCall(g_pGame->pBatting->Batter()))) {
        return;
    }
    Announcer_SaySignatureCall(Announcer_HitSignatureCall());
    Announcer_SaySignatureCall(Announcer_AdvanceSignatureCall());
}

} // namespace

void Announcer_SafeHit(bool bPlateAppearanceOpen, int iErrorPosition)
{
    if (g_pGame->iMode != GAME_MODE_NORMAL || !Announcer_MaySpeakGeneric()) {
        return;
    }
    // One draw serves the whole call: it decides on the foul-error line first and is then handed
    // down to the hit and sacrifice lines.
    const float R = Announcer_Draw();
    const bool bFoulError = Scoring_GetFoulErrorFlag();
    const bool bFielderCharged = iErrorPosition >= POSITION_PITCHER && iErrorPosition <= POSITION_RIGHT_FIELD;
    if (bFoulError && bFielderCharged && R < 0.3f) {
        // The first set of lines starts at the first baseman, so a pitcher or catcher takes the
        // second set whatever the draw. Both sets are indexed by position, which needs their
        // phrases to stand in position order; an error by the first baseman uses the first set's
        // opening entry.
        const bool bSecondTake = Announcer_Draw() >= 0.5f || iErrorPosition <= POSITION_CATCHER;
        Call_Say(bSecondTake ? PHRASE_FOUL_ERROR_BY_PITCHER_B + iErrorPosition - POSITION_PITCHER
                             : PHRASE_FOUL_ERROR_BY_FIRST_BASEMAN_A + iErrorPosition - POSITION_FIRST_BASE,
                 5.0f);
    } else if (bFoulError && PlayRuns() > 0) {
        CallFoulFlyErrorWithRuns();
    } else if (bPlateAppearanceOpen && !Announcer_Flags().bPitcherLineCalled && !CallFieldingError()) {
        // CallFieldingError is tested last in the condition above because it speaks when it
        // succeeds. Reaching this point means it found nothing to say, so the hit or the sacrifice
        // can be called.
        const PlayerRecord* pBatter = Call_RunnerPlayer(BATTER_RUNNER);
        const int iCause = g_ball.iErrorKind;
        if (!bFoulError && Runner_Get(BATTER_RUNNER).bActive && iCause != BALL_ERROR_WILD_PITCH &&
            iCause != BALL_ERROR_PASSED_BALL) {
            switch (Call_RuledHitBases()) {
            case 1:
                // The hit-and-run line needs a runner's advance still pending, no out in the play
                // and a runner who gained two bases; otherwise the ordinary single is called.
                if (PlayOuts() == 0 && Announcer_Flags().bRunnerAdvancePending && RunnerMovedUpTwoOnSingle()) {
                    Call_Say(PHRASE_HIT_AND_RUN_WORKS, 1.0f);
                } else {
                    Announcer_SingleCall(R);
                }
                break;
            case 2: Announcer_DoubleCall(R); break;
            case 3: Announcer_TripleCall(R); break;
            default: break;
            }
            // Follows the hit lines even when the switch had none to say. The current batter
            // stands in if the batter-runner has no player record.
            Announcer_MilestoneCall(MILESTONE_HITS, pBatter ? pBatter : g_pGame->pBatting->Batter());
        } else if (Announcer_Flags().bBuntCalled && !Runner_Get(BATTER_RUNNER).bActive &&
                   Call_BasesOccupiedAtStart() <= 2) {
            CallSacrifice(R);
        }
    }
    // Runs whichever branch was taken above, including when none of them spoke.
    SaySignatureLookups();
}

void Announcer_OutMade(int iRunner, int iKind)
{
    if (!Announcer_MaySpeakGeneric() || iRunner < 0 || iRunner >= RUNNER_COUNT) {
        return;
    }
    // The outs in the play are weighed before the kind of out, so a double or triple play is
    // called as such even when its last out was close or a tag.
    const float R = Announcer_Draw();
    const bool bOver = Game_IsOver();
    const int o = PlayOuts();
    const float d = RunnerDistanceToGoal(iRunner);

    if (o == 3) {
        Call_Say(R >= 0.5f ? PHRASE_TRIPLE_PLAY : PHRASE_TRIPLE_PLAY_RARE, 10.0f);
    } else if (o == 2) {
        Call_Say(DoublePlayPhrase(R, iRunner), 10.0f);
    } else if (g_pGame->iOuts == 3 && g_pGame->iSideAtBat == SIDE_HOME && !bOver && R < 0.3f) {
        CallThirdOutOfBottomHalf();
        // Leaving early can't drop the winner's line below, because this branch is taken only
        // while the game is not over.
        return;
    } else if ((iKind == OUT_FORCE || iKind == OUT_TAG) && d < CLOSE_PLAY_FT) {
        CallCloseOutAtBase(iRunner);
    } else if (iKind == OUT_FORCE) {
        CallForceOut(iRunner, d);
    } else if (iKind == OUT_FLY) {
        CallCaughtInAir(R, Call_CountRunnersOnBase());
    } else if (iKind == OUT_TAG) {
        CallTagOut(iRunner, d, R);
    } else {
        CallRunnerOut(iRunner, iKind, d, R);
    }
    // Spoken in addition to the line for the out, which is why the branches above fall through to
    // here.
    if (bOver) {
        const bool bHomeWon = g_pGame->aiRuns[SIDE_HOME] > g_pGame->aiRuns[SIDE_VISITORS];
        const int iWinner = bHomeWon ? SIDE_HOME : SIDE_VISITORS;
        Announcer_SaySentence({Call_TeamSound(GAME_TEAM_NAME + iWinner), Announcer_Phrase(PHRASE_TEAM_WINS_IT)}, 10.0f);
    }
}

void Announcer_RunnerAdvance(int iRunner)
{
    if (!Announcer_MaySpeakGeneric() || !Announcer_Flags().bTagUpPending) {
        return;
    }
    // CallCaughtInAir sets the flag when a fly is caught with men on. Clearing it after the line
    // means one catch yields one such call, however many runners advance.
    Call_SayNameThen(Call_RunnerPlayer(iRunner), PHRASE_TAGS_AND_GOES, 5.0f);
    Announcer_Flags().bTagUpPending = false;
}

void Announcer_RunScored()
{
    if (!Announcer_MaySpeakGeneric() || Announcer_Flags().bHomeRunCalled) {
        return;
    }
    const float R = Announcer_Draw();
    // Zero-based number of the run within this play, so the second run gives 1. The score must
    // already include the run, or k would be -1 and nothing would be said.
    const int k = PlayRuns() - 1;
    if (k < 0 || k >= 4 || Announcer_Flags().iPlayCall[k]) {
        return;
    }
    // Marks the run as called before a line is chosen, so a repeated notice of the same run is
    // ignored, even when no line below fits it.
    Announcer_Flags().iPlayCall[k] = 1;
    const int s = BattingSide();
    const int iBatting = Call_BattingRuns(), iFielding = Call_FieldingRuns();
    const int I = g_pGame->iInning;
    if (Game_IsOver()) {
        Call_Say(PHRASE_RUN_WINS_IT, 3.0f);
    } else if (iBatting == iFielding) {
        const int c = Announcer_CountLeadChanges();
        int iPhrase = PHRASE_RUN_TIES_IT;
        // The ties go from the rarest to the plainest: a deficit of six or more wiped out with no
        // lead change, then the ninth inning or later, then the sixth or later. A tie in the
        // eighth after one lead change fails the first two and gets the third.
        if (I >= 7 && c <= 0 && Announcer_Flags().aiLargestDeficit[s] >= 6 &&
            Announcer_Flags().aiLargestDeficit[1 - s] == 0) {
            iPhrase = PHRASE_RUN_TIES_IT_ALL_THE_WAY_BACK;
        } else if (I >= 9 && c <= 1) {
            iPhrase = PHRASE_RUN_TIES_IT_LATE;
        } else if (I >= 6 && c <= 3) {
            iPhrase = PHRASE_RUN_TIES_IT_AGAIN;
        }
        Call_Say(iPhrase, 5.0f);
    } else if (iBatting == 1 && iFielding == 0) {
        // The 1 to 0 score is tested before the one-run lead because it would match that as well.
        // After the sixth inning the late line is fixed; before that the draw chooses among three.
        if (I > 6) {
            Announcer_SaySentence({Call_TeamSound(GAME_TEAM_CLOSING_NAME + s), Announcer_Phrase(PHRASE_FIRST_RUN_LATE)},
                                  2.0f);
        } else if (R < 0.2f) {
            Announcer_SaySentence({Call_TeamSound(GAME_TEAM_NAME + s), Announcer_Phrase(PHRASE_FIRST_RUN_ON_THE_BOARD)},
                                  2.0f);
        } else if (R < 0.6f) {
            Announcer_SaySentence(
                {Call_TeamSound(GAME_TEAM_CLOSING_NAME + s), Announcer_Phrase(PHRASE_FIRST_RUN_DRAW_FIRST_BLOOD)},
                2.0f);
        } else {
            Announcer_SaySentence(
                {Call_TeamSound(GAME_TEAM_CLOSING_NAME + s), Announcer_Phrase(PHRASE_FIRST_RUN_OPEN_SCORING)}, 2.0f);
        }
    } else if (iBatting == iFielding + 1) {
        // Any other lead of exactly one, such as 5 to 4. The seventh inning again brings the late
        // line, and earlier a draw of 0.2 or more gets the usual one.
        if (I > 6) {
            Announcer_SaySentence({Call_TeamSound(GAME_TEAM_CLOSING_NAME + s), Announcer_Phrase(PHRASE_GO_AHEAD_LATE)},
                                  5.0f);
        } else if (R >= 0.2f) {
            Announcer_SaySentence({Call_TeamSound(GAME_TEAM_CLOSING_NAME + s), Announcer_Phrase(PHRASE_GO_AHEAD)},
                                  5.0f);
        } else {
            Announcer_SaySentence({Call_TeamSound(GAME_TEAM_NAME + s), Announcer_Phrase(PHRASE_GO_AHEAD_IN_FRONT)},
                                  5.0f);
        }
    } else if (k == 0) {
        // Runs that neither win, tie nor give a one-run lead are called by their number in the
        // play. A fourth run has no line here and passes in silence.
        Call_Say(PHRASE_RUN_SCORES, 2.0f);
    } else if (k == 1) {
        Call_Say(PHRASE_SECOND_RUN_SCORES, 3.0f);
    } else if (k == 2) {
        Call_Say(PHRASE_THIRD_RUN_SCORES, 4.0f);
    }
}
