// The runners in words: where a throw goes, how close a play at a base was, a runner taking an extra base or
// sliding in, pickoff throws, steals and runners moving up on a pitch, and the batter's own reactions.
#include "Audio/announcer/CallGroups.h"
#include "Audio/announcer/CallKit.h"
#include "Audio/announcer/Calls.h"
#include "field/actors/Actor.h"
#include "field/actors/ActorTasks.h"
#include "field/ball/Ball.h"
#include "field/runners/Runner.h"
#include "field/runners/RunnerShared.h"
#include "game/GameTime.h"
#include "game/Notifications.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <array>

namespace {

// A runner counts for Announcer_Throw while less than this has passed since his fBaseTime; at
// exactly five seconds he no longer does.
constexpr float RECENT_BASE_SECONDS = 5.0f;
// Compared with squared distances, so the reach around a base is the square root of 3000, a little
// under 55 feet.
constexpr float NEAR_BASE_SQ_FT = 3000.0f;
// Counted from the first runner noted, not the latest, so that several runners going together are
// spoken of in one line.
constexpr float RUNNER_ADVANCE_PAUSE_SECONDS = 0.5f;
// Matched with an equals test against the throws already counted, so the remark falls on the sixth
// throw to first and the seventh goes back to the ordinary lines.
constexpr int PICKOFFS_BEFORE_REMARK = 5;
constexpr float SLOW_RUNNER_SPEED = 5.0f;

/// Remarks on runners reaching or rounding bases in this play, by runner and base 1-4.
std::array<std::array<bool, 5>, RUNNER_COUNT> g_aRunnerCallFlags{};
/// The relay man threw the ball now in the air; the first call of the throw speaks of that alone.
bool bRelayedThrow = false;

// Tells whether a remark on this runner and base was already made. The base is clamped, so a wild
// value cannot index outside the row. Column 0 stays false because Announcer_SetRunnerCallFlag
// refuses base 0. The runner index is not clamped; callers have to check it first.
bool IsRunnerCalled(int iRunner, int iBase)
{
    return g_aRunnerCallFlags[iRunner][std::clamp(iBase, 0, 4)];
}

// Height is left out, so a ball high above a base counts as being at it. The result is squared:
// compare it with squared limits, such as 10000 for 100 feet.
float GroundDistanceSq(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

/// The base nearest the throw's target: home when none is near.
int NearestBase(float fX, float fZ)
{
    int iBest = 0;
    // The search starts from the limit rather than from a huge number, so a base must be inside it
    // to be taken at all. A target 50 feet from second (2500) gives 2; one 60 feet from every base
    // (3600) leaves iBest at home.
    float fBest = NEAR_BASE_SQ_FT;
    for (int iBase = 0; iBase < 4; ++iBase) {
        const float fSq = GroundDistanceSq({fX, 0.0f, fZ}, BaseTable[iBase]);
        if (fSq < fBest) {
            fBest = fSq;
            iBest = iBase;
        }
    }
    return iBest;
}

// Counts the runners whom Announcer_NoteRunnerAdvance has marked since the last ClearRunnerNotes.
// The batter is not among them.
int NotedRunnerCount()
{
    int n = 0;
    for (int iRunner = RUNNER_FROM_FIRST; iRunner <= RUNNER_FROM_THIRD; ++iRunner) {
        n += Announcer_Flags().aiRunnerAdvanced[iRunner] != 0;
    }
    return n;
}

// Searches in the order first, second, third, and gives -1 when nobody is noted. CallSteal uses
// the result as an index unchecked, which holds because it asks only when the count is one.
int FirstNotedRunner()
{
    for (int iRunner = RUNNER_FROM_FIRST; iRunner <= RUNNER_FROM_THIRD; ++iRunner) {
        if (Announcer_Flags().aiRunnerAdvanced[iRunner] != 0) {
            return iRunner;
        }
    }
    return -1;
}

// Zeroing the time matters as much as zeroing the marks: Announcer_NoteRunnerAdvance takes 0 to
// mean that no pause has begun, and would otherwise measure the next advance from an old moment.
void ClearRunnerNotes()
{
    for (int& iNoted : Announcer_Flags().aiRunnerAdvanced) {
        iNoted = 0;
    }
    Announcer_Flags().fRunnerAdvanceTime = 0.0f;
}

// The active test keeps a record that is out of play from matching through whatever base it still
// holds.
bool IsOnBase(int iRunner, int iBase)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    return runner.bActive && runner.iBase == iBase;
}

void CallAdvanceOnLooseBall(int n)
{
    // A run scoring outranks the count, so with men from second and third both moving only the
    // score is called.
    if (Announcer_Flags().aiRunnerAdvanced[RUNNER_FROM_THIRD] != 0) {
        Call_Say(PHRASE_RUNNER_SCORES_ON_LOOSE_BALL, 3.0f);
    } else if (n == 1) {
        Call_Say(PHRASE_RUNNER_MOVES_UP, 1.0f);
    } else if (n >= 2) {
        Call_Say(PHRASE_RUNNERS_MOVE_UP, 1.0f);
    }
}

// Chooses the line for runners who went without an error as the cause. n is the number noted and R
// the caller's draw, which is reused here so that its ranges split evenly over the phrases.
void CallSteal(int n, float R)
{
    // With the ball in play the runner was off with the pitch, and no steal is on.
    if (Announcer_Flags().bBallLaunched) {
        Call_Say(n == 1 ? PHRASE_RUNNER_GOING : PHRASE_RUNNERS_MOVE_UP, 1.0f);
        return;
    }
    if (n == 1) {
        const int iRunner = FirstNotedRunner();
        // This draw is separate from R, and is made only in the post-pitch state because the state
        // is tested first. The plain line then comes up about six times in ten, and the rest go on
        // to the line for the base.
        if (g_pGame->state.iState == ATBAT_POST_PITCH && Announcer_Draw() < 0.6f) {
            Call_Say(PHRASE_RUNNER_GOING, 1.0f);
            return;
        }
        // A thief is forced to nothing: the base he is after is where he is bound.
        const RunnerRecord& runner = Runner_Get(iRunner);
        // With iForcedBase 0 and iTargetBase 3 this picks case 3, and an R of 0.45 then gives
        // PHRASE_STEAL_OF_THIRD. A base outside 2 to 4 is passed over in silence.
        switch (runner.iForcedBase > 0 ? runner.iForcedBase : runner.iTargetBase) {
        case 2: Call_Say(R >= 0.5f ? PHRASE_STEAL_OF_SECOND : PHRASE_RUNNER_MOVES_UP, 1.0f); break;
        case 3:
            Call_Say(R < 0.3f   ? PHRASE_RUNNER_MOVES_UP
                     : R < 0.6f ? PHRASE_STEAL_OF_THIRD
                                : PHRASE_STEAL_OF_THIRD_BOLD,
                     1.0f);
            break;
        case 4:
            Call_Say(R < 0.3f   ? PHRASE_RUNNER_MOVES_UP
                     : R < 0.6f ? PHRASE_STEAL_OF_HOME
                                : PHRASE_STEAL_OF_HOME_DARING,
                     2.0f);
            break;
        default: break;
        }
        return;
    }
    if (n == 2) {
        Call_Say(R < 0.33f ? PHRASE_DOUBLE_STEAL : R < 0.67f ? PHRASE_DOUBLE_STEAL_ON : PHRASE_RUNNERS_MOVE_UP, 3.0f);
    } else if (n == 3) {
        Call_Say(R < 0.5f ? PHRASE_DOUBLE_STEAL : PHRASE_RUNNERS_MOVE_UP, 3.0f);
    }
}

/// Runners moving up on a wild pitch or a passed ball: both, the man from second, or the man from first.
/// Somebody, the batter too, is still running between bases.
bool AnyRunnerMoving()
{
    // The loop starts at index 0 and covers every runner slot, unlike the loops over noted
    // runners. Either the next base or the final target differing from the present base is enough
    // to count as moving.
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        if (runner.bActive && (runner.iNextBase != runner.iBase || runner.iTargetBase != runner.iBase)) {
            return true;
        }
    }
    return false;
}

// Shared by wild pitches and passed balls, which differ only in the three phrases handed in. It
// works from where the runners stand now, so it must run after they have reached their new bases;
// if neither man has made it, nothing is said.
void CallAdvanceOnMissedPitch(int iBoth, int iFromSecond, int iFromFirst)
{
    // Two things have to agree: the flag that second was occupied, and the runner from second now
    // standing on third. The line below does the same for first and second.
    const bool bSecondToThird = Announcer_Flags().bRunnerOn2nd && IsOnBase(RUNNER_FROM_SECOND, 3);
    const bool bFirstToSecond = Announcer_Flags().bRunnerOn1st && IsOnBase(RUNNER_FROM_FIRST, 2);
    // The one-runner lines go on from his name; a man without one just moves up.
    const auto sayRunner = [](int iRunner, int iPhrase) {
        const PlayerRecord* pRunner = Call_RunnerPlayer(iRunner);
        if (Call_HasLastName(pRunner)) {
            Call_SayNameThen(pRunner, iPhrase, 1.0f);
        } else {
            Call_Say(PHRASE_RUNNER_MOVES_UP, 1.0f);
        }
    };
    // The joint line has to be tested first, since either single test below would also hold and
    // would name only one of the two men.
    if (bSecondToThird && bFirstToSecond) {
        Call_Say(iBoth, 1.0f);
    } else if (bSecondToThird) {
        sayRunner(RUNNER_FROM_SECOND, iFromSecond);
    } else if (bFirstToSecond) {
        sayRunner(RUNNER_FROM_FIRST, iFromFirst);
    }
}

} // namespace

// Flags outlive the call that set them, so without this reset a remark made once would stay
// silenced for the same runner and base in later plays.
void Announcer_ClearRunnerCallFlags()
{
    g_aRunnerCallFlags = {};
}

// Marks a remark as made for IsRunnerCalled to find. Indexes out of range, base 0 included, are
// dropped quietly, so callers may pass a runner's iForcedBase as it is.
void Announcer_SetRunnerCallFlag(int iRunner, int iBase)
{
    if (iRunner >= 0 && iRunner < RUNNER_COUNT && iBase >= 1 && iBase <= 4) {
        g_aRunnerCallFlags[iRunner][iBase] = true;
    }
}

// Has to be set before Announcer_Throw is called for the same throw. That call uses the flag up,
// but only if the announcer may speak; otherwise it waits until the next throw or the next note.
void Announcer_NoteThrowRelayed(bool bRelayed)
{
    bRelayedThrow = bRelayed;
}

// Calls where a throw is bound. A relayed throw is dealt with first and ends the call; otherwise a
// runner must have touched a base lately, or the throw is not worth mentioning. iKind 1 is called
// as a throw to the cutoff man, 0 is called by the base nearest the target, and other kinds pass
// in silence.
void Announcer_Throw(int iKind, float fX, float fY, float fZ)
{
    (void)fY;
    if (!Announcer_MaySpeak()) {
        return;
    }
    const float R = Announcer_Draw();
    if (bRelayedThrow) {
        // A relay is only worth a word while it may catch somebody.
        bRelayedThrow = false;
        // The call returns whether or not anyone is moving, so a relay does not also get a line
        // for the base it goes to.
        if (AnyRunnerMoving()) {
            Call_Say(R >= 0.5f ? PHRASE_RELAY_THROW : PHRASE_CUTOFF_THROW, 1.0f);
        }
        return;
    }
    bool bAnyRecent = false, bGoingOnFromSecond = false, bGoingHome = false;
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        // A man who reached his base 4.9 seconds ago still counts; at 5.0 he is skipped, and his
        // plans for the next base are not looked at.
        if (!runner.bActive || g_time.fNow - runner.fBaseTime >= RECENT_BASE_SECONDS) {
            continue;
        }
        bAnyRecent = true;
        // All three conditions must hold for one and the same runner, and the result is gathered
        // over all of them, so one man going on from second is enough. The next line asks the same
        // of third and home.
        bGoingOnFromSecond |= runner.iBase == 2 && runner.iTargetBase != 2 && runner.iForcedBase > 2;
        bGoingHome |= runner.iBase == 3 && runner.iTargetBase != 3 && runner.iForcedBase > 3;
    }
    if (!bAnyRecent) {
        return;
    }
    if (iKind == 1) {
        Call_Say(PHRASE_THROW_TO_THE_CUTOFF_MAN, 1.0f);
        return;
    }
    if (iKind != 0) {
        return;
    }
    switch (NearestBase(fX, fZ)) {
    case 0:
        // A runner coming home from third takes the line whatever R is; the draw decides only when
        // there is no race to describe.
        Call_Say(bGoingHome ? PHRASE_THROW_HOME_RACE : R >= 0.5f ? PHRASE_THROW_HOME : PHRASE_THROW_PLATE, 1.0f);
        break;
    case 1: Call_Say(R >= 0.5f ? PHRASE_THROW_TO_FIRST : PHRASE_THROW_FIRST, 1.0f); break;
    case 2: Call_Say(R >= 0.5f ? PHRASE_THROW_TO_SECOND : PHRASE_THROW_SECOND, 1.0f); break;
    default:
        Call_Say(bGoingOnFromSecond ? PHRASE_THROW_THIRD_RACE
                 : R >= 0.5f        ? PHRASE_THROW_TO_THIRD
                                    : PHRASE_THROW_THIRD,
                 1.0f);
        break;
    }
}

// Calls a runner safe, choosing the words by the time between now and the ball's recorded arrival
// at the base. The time tests run from close to easy, and only what lies between 0.3 and 1 second
// is worded by base. It stays silent after a pickoff throw or while an advance is pending, since
// those have calls of their own.
void Announcer_PlayAtBase(int iBase, int iRunner)
{
    // Past this point iBase and iRunner serve as indexes without further checks.
    if (!Announcer_MaySpeakGeneric() || Announcer_Flags().bPickoffThrown || Announcer_Flags().bRunnerAdvancePending ||
        iBase < 1 || iBase > 4 || iRunner < 0 || iRunner >= RUNNER_COUNT) {
        return;
    }
    const float R = Announcer_Draw();
    const float dt = g_time.fNow - g_ball.afBaseArrivalTimes[iBase];
    const PlayerRecord* pRunner = Call_RunnerPlayer(iRunner);
    const bool bNamed = Call_HasLastName(pRunner);
    // Must come before the 0.3 test, which would swallow it. While the ball is being fielded, 0.15
    // seconds gives this line and 0.25 the next one; in another phase both give the next one.
    if (g_ball.iNotedPhase == BALL_FIELDING && dt < 0.2f) {
        Call_Say(PHRASE_SAFE_JUST_BEAT_THE_THROW, 1.0f);
    } else if (dt <= 0.3f) {
        Call_Say(PHRASE_SAFE_BANG_BANG, 1.0f);
    } else if (dt >= 1.0f) {
        // The named line also wants the runner to have gained ground on his previous base. When he
        // has not, a low R falls to the no-play line below, since it is under 0.66 too.
        if (R < 0.33f && iBase > Runner_Get(iRunner).iPreviousBase) {
            Call_SayNameThen(pRunner, PHRASE_SAFE_IN_EASILY_NAMED, 1.0f);
        } else {
            Call_Say(R < 0.66f ? PHRASE_SAFE_NO_PLAY : PHRASE_SAFE_EASILY, 1.0f);
        }
    } else if (iBase == 1) {
        if (R < 0.25f) {
            if (bNamed) {
                Announcer_SaySentence({Call_LastName(pRunner), Announcer_Phrase(PHRASE_SAFE_AT_FIRST_NAMED)}, 1.0f);
            } else {
                Call_Say(PHRASE_SAFE_AT_FIRST_BEATS_IT_OUT, 1.0f);
            }
        } else {
            Call_Say(R < 0.75f ? PHRASE_SAFE_AT_FIRST : PHRASE_SAFE_AT_FIRST_HUSTLE, 1.0f);
        }
    } else if (iBase == 2 || iBase == 3) {
        const bool bSecond = iBase == 2;
        // A nameless runner with R under 0.25 slips through to the next test and gets the plain
        // line, so a missing name does not cost the call. Home is not handled in this range of
        // times.
        if (R < 0.25f && bNamed) {
            Announcer_SaySentence({Call_LastName(pRunner), Announcer_Phrase(bSecond ? PHRASE_SAFE_AT_SECOND_NAMED
                                                                                    : PHRASE_SAFE_AT_THIRD_NAMED)},
                                  1.0f);
        } else if (R < 0.5f) {
            Call_Say(bSecond ? PHRASE_SAFE_AT_SECOND : PHRASE_SAFE_AT_THIRD, 1.0f);
        } else if (R < 0.75f) {
            Call_Say(bSecond ? PHRASE_SAFE_AT_SECOND_SLIDE : PHRASE_SAFE_AT_THIRD_SLIDE, 1.0f);
        } else {
            Call_Say(bSecond ? PHRASE_SAFE_AT_SECOND_IN_TIME : PHRASE_SAFE_AT_THIRD_IN_TIME, 1.0f);
        }
    }
}

// Tries the remarks in order and stops at the first that fits: heading home, taking an extra base
// far from the ball, the batter going for second, the batter going for third. Two sets of marks
// hold back repeats: the bRunnerExtra flags close a kind of remark, and the flags by runner and
// base silence a single one.
void Announcer_RunnerAdvanceExtra(int iRunner)
{
    if (!Announcer_MaySpeakGeneric() || g_ball.iPhase == BALL_DEAD || iRunner < 0 || iRunner >= RUNNER_COUNT) {
        return;
    }
    const float R = Announcer_Draw();
    const RunnerRecord& runner = Runner_Get(iRunner);
    const PlayerRecord* pRunner = Call_RunnerPlayer(iRunner);
    const Vector3& vBall = g_ball.vPosition;
    const bool bHeld = g_ball.iPhase == BALL_HELD;
    const bool bHeadingHomeFromThird = runner.iBase == 3 && runner.iTargetBase == 4;

    // This one flag closes both ways of calling a man home, for every runner, not only the one it
    // was set for.
    if (!Announcer_Flags().bRunnerExtra3) {
        if (g_ball.iPhase == BALL_ON_GROUND && bHeadingHomeFromThird) {
            if (!IsRunnerCalled(iRunner, 4)) {
                if (Call_HasLastName(pRunner)) {
                    Announcer_SaySentence({Call_LastName(pRunner), Announcer_Phrase(PHRASE_RUNNER_HEADS_HOME_NAMED)},
                                          2.5f);
                } else {
                    Call_Say(PHRASE_RUNNER_HEADS_HOME, 2.5f);
                }
            }
            // Set even when the line was held back as already said, so that this branch is not
            // entered again.
            Announcer_Flags().bRunnerExtra3 = true;
            Announcer_SetRunnerCallFlag(iRunner, 4);
            return;
        }
        if (bHeld && runner.iBaseAtPitch < 3 && bHeadingHomeFromThird) {
            if (!IsRunnerCalled(iRunner, 4)) {
                // Only a start from first gets the line about coming all the way; a man who began
                // at second, or the batter at 0, is waved home. The outer test has already shut
                // out those who started from third.
                Call_Say(runner.iBaseAtPitch == 1 ? PHRASE_ALL_THE_WAY_FROM_FIRST : PHRASE_WAVED_HOME, 2.5f);
            }
            Announcer_Flags().bRunnerExtra3 = true;
            Announcer_SetRunnerCallFlag(iRunner, 4);
            return;
        }
    }
    const float fRunnerSq = GroundDistanceSq(vBall, Runner_GetActor(iRunner).vBodyPosition);
    const float fTargetSq = GroundDistanceSq(vBall, BaseTable[std::clamp(runner.iTargetBase, 0, 4)]);
    // Squares of 100 and 200 feet, both ends included. The ball must lie in that band from the
    // runner and from his target alike: at 120 and 150 feet (14400 and 22500) it fits, at 90 feet
    // (8100) from either it does not.
    const auto isMidRange = [](float f) { return f >= 10000.0f && f <= 40000.0f; };
    if (bHeld && runner.iTargetBase > 1 && isMidRange(fRunnerSq) && isMidRange(fTargetSq)) {
        if (!IsRunnerCalled(iRunner, runner.iForcedBase)) {
            Call_Say(PHRASE_RUNNER_TAKES_EXTRA_BASE, 2.5f);
        }
        Announcer_SetRunnerCallFlag(iRunner, runner.iForcedBase);
        return;
    }
    // Reached only when the extra-base test above did not fit, as that one returns first.
    if (!Announcer_Flags().bRunnerExtra1 && bHeld && iRunner == BATTER_RUNNER && runner.iBase == 1 &&
        runner.iTargetBase > 1) {
        if (!IsRunnerCalled(iRunner, 2)) {
            Call_Say(R < 0.3f   ? PHRASE_BATTER_GOES_FOR_TWO
                     : R < 0.6f ? PHRASE_BATTER_ROUNDS_FIRST_GOES
                                : PHRASE_BATTER_TRYING_FOR_SECOND,
                     2.5f);
        }
        Announcer_Flags().bRunnerExtra1 = true;
        Announcer_SetRunnerCallFlag(iRunner, 2);
        return;
    }
    // Unlike the branch for second, this one does not ask that the ball be held; any phase but a
    // dead ball will do.
    if (!Announcer_Flags().bRunnerExtra2 && iRunner == BATTER_RUNNER && runner.iBase == 2 && runner.iTargetBase > 2) {
        if (!IsRunnerCalled(iRunner, 3)) {
            Call_Say(R >= 0.5f ? PHRASE_BATTER_GOES_FOR_THREE : PHRASE_BATTER_TRYING_FOR_THIRD, 2.5f);
        }
        Announcer_Flags().bRunnerExtra2 = true;
        Announcer_SetRunnerCallFlag(iRunner, 3);
    }
}

// iTask tells how somebody slides but not who. The slider is therefore known only when a single
// runner is active, and with more than one the slide goes uncalled.
void Announcer_RunnerSlide(int iTask)
{
    if (!Announcer_MaySpeakGeneric()) {
        return;
    }
    const float R = Announcer_Draw();
    int nActive = 0, iSliding = -1;
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        if (Runner_Get(iRunner).bActive) {
            ++nActive;
            iSliding = iRunner;
        }
    }
    if (nActive > 1) {
        return;
    }
    if (iTask == TASK_SLIDE_FEET_FIRST) {
        Call_Say(PHRASE_SLIDE, 1.0f);
    } else if (iTask == TASK_SLIDE_HEAD_FIRST) {
        // iSliding stays -1 when no runner is active, hence the null. Without a usable name a low
        // draw falls through to the plain slide line.
        const PlayerRecord* pRunner = iSliding >= 0 ? Call_RunnerPlayer(iSliding) : nullptr;
        if (R < 0.2f && Call_HasLastName(pRunner)) {
            Announcer_SaySentence({Call_LastName(pRunner), Announcer_Phrase(PHRASE_SLIDE_HEAD_FIRST_NAMED)}, 1.0f);
        } else {
            Call_Say(R < 0.6f ? PHRASE_SLIDE : PHRASE_SLIDE_HEAD_FIRST, 1.0f);
        }
    }
}

// Picks a pickoff line by base and by how many throws there have already been counted, then counts
// this one.
void Announcer_PickoffThrow(int iBase)
{
    if (!Announcer_MaySpeak()) {
        return;
    }
    // A throw to a base with nobody on it is neither called nor counted, but the flag still goes
    // up, and Announcer_PlayAtBase stays quiet because of it.
    if (iBase < 1 || iBase > 3 || !Runner_IsBaseOccupied(iBase)) {
        Announcer_Flags().bPickoffThrown = true;
        return;
    }
    const float R = Announcer_Draw();
    // Throws before this one: the counter is raised only after the phrase is chosen. It reads 0 on
    // the first throw, which therefore gets the plain line at any base.
    const int c = Announcer_Flags().aiPickoffThrows[iBase - 1];
    int iPhrase = 0;
    if (iBase == 1) {
        // Comes before the general test for earlier throws, which would also accept 5 and hide
        // this remark.
        if (c == PICKOFFS_BEFORE_REMARK) {
            iPhrase = PHRASE_PICKOFF_FIRST_AGAIN_AND_AGAIN;
        } else if (c > 0) {
            const PlayerRecord* pRunner = g_pGame->apRunners[0];
            // A missing player record counts as not slow, so the remark falls back to the line
            // about keeping him close.
            const bool bSlow = pRunner && pRunner->fSpeed <= SLOW_RUNNER_SPEED;
            iPhrase = R < 0.3f   ? (bSlow ? PHRASE_PICKOFF_FIRST_SLOW_RUNNER : PHRASE_PICKOFF_FIRST_KEEPS_HIM_CLOSE)
                      : R < 0.6f ? PHRASE_PICKOFF_FIRST_AGAIN
                                 : PHRASE_PICKOFF_FIRST;
        } else {
            iPhrase = PHRASE_PICKOFF_FIRST;
        }
    } else if (iBase == 2) {
        iPhrase = c > 0 && R < 0.3f   ? PHRASE_PICKOFF_SECOND_AGAIN
                  : c > 0 && R < 0.6f ? PHRASE_PICKOFF_SECOND_LOOK
                                      : PHRASE_PICKOFF_SECOND;
    } else {
        iPhrase = c > 0 && R < 0.3f   ? PHRASE_PICKOFF_THIRD_AGAIN
                  : c > 0 && R < 0.6f ? PHRASE_PICKOFF_THIRD_LOOK
                                      : PHRASE_PICKOFF_THIRD;
    }
    Call_Say(iPhrase, 1.0f, 1.0f);
    ++Announcer_Flags().aiPickoffThrows[iBase - 1];
    Announcer_Flags().bPickoffThrown = true;
}

// Says the balk line once until bWildPickoffCalled is cleared. While that flag is up, runners are
// not noted as advancing, and neither the advance call nor the stolen base call speaks.
void Announcer_WildPickoffThrow()
{
    const int iMode = g_pGame->iMode;
    if ((iMode != GAME_MODE_NORMAL && iMode != GAME_MODE_HOME_RUN_DERBY) || Announcer_Flags().bWildPickoffCalled) {
        return;
    }
    Call_Say(PHRASE_BALK, 2.5f, 2.0f);
    Announcer_Flags().bWildPickoffCalled = true;
}

// Says nothing itself: it marks the runner and starts the clock, and
// Announcer_RunnerAdvanceOnPitch makes the call once the pause is over.
void Announcer_NoteRunnerAdvance(int iRunner)
{
    if (!Announcer_MaySpeak() || Announcer_Flags().bWildPickoffCalled || iRunner < RUNNER_FROM_FIRST ||
        iRunner > RUNNER_FROM_THIRD) {
        return;
    }
    Announcer_Flags().bRunnerAdvancePending = true;
    // The stored value is the runner's own index, but readers only ask whether it is nonzero. This
    // relies on RUNNER_FROM_FIRST being above 0.
    Announcer_Flags().aiRunnerAdvanced[iRunner] = iRunner;
    // Only the first note starts the pause. With men noted at 10.0 and 10.3 seconds, the call may
    // come from 10.5.
    if (Announcer_Flags().fRunnerAdvanceTime == 0.0f) {
        Announcer_Flags().fRunnerAdvanceTime = g_time.fNow;
    }
}

// Makes one remark for all runners noted so far and then clears the notes. It must be called again
// while the pause runs, because the early returns leave the notes standing for a later call.
void Announcer_RunnerAdvanceOnPitch()
{
    if (!Announcer_MaySpeak() || Announcer_Flags().bHitByPitchCalled || Announcer_Flags().bWildPickoffCalled) {
        return;
    }
    // On a full count nothing is said, though the notes are kept.
    if ((g_pGame->iBalls == 3 && g_pGame->iStrikes == 2) ||
        g_time.fNow - Announcer_Flags().fRunnerAdvanceTime < RUNNER_ADVANCE_PAUSE_SECONDS) {
        return;
    }
    const int n = NotedRunnerCount();
    if (n == 0) {
        ClearRunnerNotes();
        return;
    }
    const float R = Announcer_Draw();
    const int iCause = g_ball.iErrorKind;
    // The squeeze is tested ahead of any error, so a bunt with the man from third going is called
    // as such even when the ball also got away.
    if (Announcer_Flags().aiRunnerAdvanced[RUNNER_FROM_THIRD] != 0 && Announcer_Flags().bBuntCalled) {
        Call_Say(PHRASE_SQUEEZE_PLAY, 3.0f);
    } else if (iCause == BALL_ERROR_THROWING || iCause == BALL_ERROR_WILD_PITCH || iCause == BALL_ERROR_PASSED_BALL ||
               iCause == BALL_ERROR_CATCHING) {
        CallAdvanceOnLooseBall(n);
    } else {
        CallSteal(n, R);
    }
    ClearRunnerNotes();
}

// Calls a base taken on the pitch, worded by what went wrong with the ball; with no such error it
// is a stolen base and iBase picks the line. It keeps quiet when the ball was put in play, when
// another call has covered the moment, or with three outs.
void Announcer_StolenBaseCall(int iRunner, int iBase)
{
    if (!Announcer_MaySpeakGeneric() || Announcer_Flags().bBallLaunched || Announcer_Flags().bHitByPitchCalled ||
        Announcer_Flags().bPitcherLineCalled || Announcer_Flags().bWildPickoffCalled || g_pGame->iOuts >= 3 ||
        iRunner < 0 || iRunner >= RUNNER_COUNT) {
        return;
    }
    switch (g_ball.iErrorKind) {
    case BALL_ERROR_THROWING:
        if (!Announcer_Flags().bRunnerOn3rd && Runner_Get(RUNNER_FROM_THIRD).bActive &&
            Announcer_Flags().bRunnerOn2nd && IsOnBase(RUNNER_FROM_SECOND, 3) && Announcer_Flags().bRunnerOn1st &&
            IsOnBase(RUNNER_FROM_FIRST, 2)) {
            Call_Say(PHRASE_EVERYBODY_MOVES_UP_ON_ERROR, 1.0f);
        }
        break;
    case BALL_ERROR_WILD_PITCH:
        CallAdvanceOnMissedPitch(PHRASE_WILD_PITCH_RUNNERS_UP, PHRASE_WILD_PITCH_TO_THIRD, PHRASE_WILD_PITCH_TO_SECOND);
        break;
    case BALL_ERROR_PASSED_BALL:
        CallAdvanceOnMissedPitch(PHRASE_PASSED_BALL_RUNNERS_UP, PHRASE_PASSED_BALL_TO_THIRD,
                                 PHRASE_PASSED_BALL_TO_SECOND);
        break;
    default:
        if (iBase == 2) {
            Call_Say(PHRASE_STOLEN_BASE_SECOND, 1.0f);
        } else if (iBase == 3) {
            Call_Say(PHRASE_STOLEN_BASE_THIRD, 1.0f);
        } else if (iBase == 4) {
            Call_Say(PHRASE_STOLEN_BASE_HOME, 1.0f);
        }
        break;
    }
    // The steals milestone adds nothing for the steal in hand, so this one must already be in the
    // game's statistics for the total to hit its mark.
    Announcer_MilestoneCall(MILESTONE_STOLEN_BASES, Call_RunnerPlayer(iRunner));
}

// A third of the draws, those from 0.67 up, say nothing, so the reaction does not follow every
// time.
void Announcer_BatterReacts()
{
    const int iMode = g_pGame->iMode;
    if ((iMode != GAME_MODE_NORMAL && iMode != GAME_MODE_HOME_RUN_DERBY) || !Announcer_MaySpeakGeneric()) {
        return;
    }
    const float R = Announcer_Draw();
    if (R < 0.33f) {
        Announcer_SaySentence({Call_LastName(Actor_Get(BATTER).pPlayer), Announcer_Phrase(PHRASE_BATTER_DISGUSTED)},
                              1.0f, 1.0f);
    } else if (R < 0.67f) {
        Call_Say(PHRASE_BATTER_CANT_BELIEVE_IT, 1.0f, 1.0f);
    }
}

// Speaks on about half the calls; the other half pass in silence.
void Announcer_PlayerShout()
{
    const int iMode = g_pGame->iMode;
    if ((iMode != GAME_MODE_NORMAL && iMode != GAME_MODE_HOME_RUN_DERBY) || !Announcer_MaySpeakGeneric()) {
        return;
    }
    if (Announcer_Draw() < 0.5f) {
        Announcer_SaySentence({Call_LastName(Actor_Get(BATTER).pPlayer), Announcer_Phrase(PHRASE_BATTER_FELT_THAT)},
                              1.0f, 1.0f);
    }
}
