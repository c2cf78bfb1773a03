/*
 * Follows each chance for a triple play from contact to its end and adds it to the tallies. At
 * every step the watcher compares the game's globals with a WatchedPlay, which keeps what later
 * steps would no longer show: times, the order of handlers and the distances at a catch. Contact
 * starts a play, the steps after it fill the play in, and the first step without a hit ball, or
 * the end of the game, closes it. Only closing a play adds to the totals, so a play in progress is
 * not in them yet.
 */
#include "bench/TriplePlayChances.h"

#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/runners/Runner.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/PitchBat.h"

#include <algorithm>
#include <span>

namespace {

constexpr float LINER_HANG_SECONDS = 1.6f;
constexpr float INFIELD_DEPTH_FT = 180.0f;
// Four bounds make five bands, the length of the arrays in TriplePlayChances that they index.
// Another bound needs a longer array.
constexpr float FROM_BAG_BANDS_FT[] = {5.0f, 10.0f, 20.0f, 40.0f};
constexpr float TO_GLOVE_BANDS_SECONDS[] = {1.0f, 1.3f, 1.6f, 2.0f};
// Three bounds make the four bands of OffBagTally::BANDS.
constexpr float OFF_BAG_BANDS_FT[] = {15.0f, 30.0f, 60.0f};

using Events = std::span<const GameEvent>;

float SinceContact(const WatchedPlay& play)
{
    return g_time.fNow - play.fContact;
}

bool IsBunt(int iResult)
{
    return iResult == RESULT_SACRIFICE_BUNT || iResult == RESULT_BUNT;
}

/// By the outcome drawn for it and how long it stays up: a single on the ground goes through a hole, one with the flag
/// over the infield.
BallInPlayKind ClassifyLaunch()
{
    const BattedBall& hit = g_pitch.hit;
    if (IsBunt(hit.iResult)) {
        return IN_PLAY_BUNT;
    }
    const bool bGroundSingle = (hit.iResult == RESULT_SINGLE || hit.iResult == RESULT_HARD_SINGLE) && hit.fFlag == 0.0f;
    if (hit.iResult == RESULT_GROUND_OUT || bGroundSingle) {
        return IN_PLAY_GROUND_BALL;
    }
    if (g_ball.launch.fLandingTime <= LINER_HANG_SECONDS) {
        return IN_PLAY_LINER;
    }
    return MATH_GroundLength(g_ball.launch.vLanding) < INFIELD_DEPTH_FT ? IN_PLAY_POP_UP : IN_PLAY_FLY_BALL;
}

/// The pitch that the ball was hit off, or null.
const GameEvent* FindPitch(Events events, int* piIndex)
{
    // Searched from the end, so the latest pitch is found and not an earlier one still in the log.
    for (int i = static_cast<int>(events.size()) - 1; i >= 0; --i) {
        if (events[i].iType == EVENT_PITCH) {
            *piIndex = i;
            return &events[i];
        }
    }
    return nullptr;
}

// The play is reset and marked as seen before the tests, so a contact that does not qualify is not
// examined again at each step. A negative runner id means an empty base.
void BeginPlay(WatchedPlay& play, const std::array<bool, 4>& abRunning)
{
    play = {.bSeen = true};
    const Events events = EventLog_GetEvents();
    int iPitch = 0;
    const GameEvent* pPitch = FindPitch(events, &iPitch);
    if (!pPitch || pPitch->iOuts != 0 || pPitch->aidRunners[0] < 0 || pPitch->aidRunners[1] < 0) {
        return;
    }
    play.bWatching = true;
    play.bLoaded = pPitch->aidRunners[2] >= 0;
    play.iKind = ClassifyLaunch();
    // Both indices start just past the pitch, so outs of earlier plays are not counted.
    play.iFirstEvent = play.iScanned = iPitch + 1;
    play.fContact = g_ball.fContactTime;
    play.abRunningOnPitch = abRunning;
}

int CountOuts(Events play)
{
    return static_cast<int>(std::ranges::count_if(play, [](const GameEvent& event) {
        return event.iType == EVENT_FORCE_OUT || event.iType == EVENT_TAG_OUT || event.iType == EVENT_FLY_OUT ||
               event.iType == EVENT_FOUL_OUT;
    }));
}

bool IsCaughtInAir(Events play)
{
    return std::ranges::any_of(
        play, [](const GameEvent& event) { return event.iType == EVENT_FLY_OUT || event.iType == EVENT_FOUL_OUT; });
}

// Men who are not on base keep the -1 of the reset, which later steps take as no measurement.
void NoteMenOffBags(WatchedPlay& play)
{
    for (int i = RUNNER_FROM_FIRST; i < RUNNER_COUNT; ++i) {
        const RunnerRecord& runner = Runner_Get(i);
        if (runner.bActive) {
            play.afOffBagAtCatch[i] =
                MATH_GroundDistance(Actor_Get(runner.iActor).vBodyPosition, BaseTable[runner.iBaseAtPitch]);
        }
    }
}

void FollowBall(WatchedPlay& play)
{
    const int nHandled = static_cast<int>(play.path.size());
    // Only a change of holder adds to the path; a man who keeps the ball for many steps appears
    // once. The holder's index is written as a digit from '1', so the third baseman, 4, becomes
    // '5'.
    if (g_ball.iPhase == BALL_HELD && g_ball.iHolder >= PITCHER && g_ball.iHolder <= RIGHT_FIELDER &&
        (nHandled == 0 || play.path.back() != '1' + g_ball.iHolder)) {
        // The path may grow past four handlers, but times are kept for the first four only.
        if (nHandled < RelayTally::MOST_HANDLERS) {
            play.afGloved[nHandled] = SinceContact(play);
        }
        if (nHandled == 0) {
            play.bCaughtInAir = IsCaughtInAir(EventLog_GetEvents(play.iFirstEvent));
            if (g_ball.iHolder == THIRD_BASEMAN) {
                play.fThirdBasemanFromBag =
                    MATH_GroundDistance(Actor_Get(THIRD_BASEMAN).vBodyPosition, BaseTable[BASE_THIRD]);
            }
            // Must be measured at the step of the catch, before the men move back to their bags.
            if (play.bCaughtInAir) {
                NoteMenOffBags(play);
            }
        }
        play.path += static_cast<char>('1' + g_ball.iHolder);
        return;
    }
    // The first step with the ball loose after a glove gives the release time; zero means it is
    // not set yet.
    const int iLast = nHandled - 1;
    if (g_ball.iPhase == BALL_FIELDING && iLast >= 0 && iLast < RelayTally::MOST_HANDLERS &&
        play.afReleased[iLast] <= 0.0f) {
        play.afReleased[iLast] = SinceContact(play);
    }
}

void FollowBatter(WatchedPlay& play)
{
    if (play.fBatterAtFirst >= 0.0f) {
        return;
    }
    const RunnerRecord& batter = Runner_Get(BATTER_RUNNER);
    if (batter.bActive && batter.iBase >= BASE_FIRST) {
        play.fBatterAtFirst = batter.fBaseTime - play.fContact;
    } else if (!batter.bActive) {
        // A batter put out on the way gets the arrival last projected for him, so the throw can
        // still be compared with it. Without a projection this stays negative.
        play.fBatterAtFirst = play.fProjectedBatter;
    } else if (g_runners.bBatterIsRunner && g_runners.fOutOfBoxCountdown < 0.0f) {
        play.fProjectedBatter = SinceContact(play) + Runner_GetTimeToBase(BATTER_RUNNER, BASE_FIRST, false, false);
    }
}

void FollowBases(WatchedPlay& play)
{
    // Arrival times are on the game clock. One from before contact comes out negative and is
    // ignored.
    const float fAtFirst = g_ball.afBaseArrivalTimes[BASE_FIRST] - play.fContact;
    if (play.fFirstCaughtAtFirst < 0.0f && fAtFirst >= 0.0f) {
        play.fFirstCaughtAtFirst = fAtFirst;
    }
    const Events events = EventLog_GetEvents();
    // iScanned carries over between steps, so each event is read once, and its time is that of the
    // step which first sees it.
    for (; play.iScanned < static_cast<int>(events.size()); ++play.iScanned) {
        const GameEvent& event = events[play.iScanned];
        const bool bOut = event.iType == EVENT_FORCE_OUT || event.iType == EVENT_TAG_OUT;
        if (bOut && event.iValue >= BASE_FIRST && event.iValue <= BASE_THIRD && play.afOutAt[event.iValue] < 0.0f) {
            play.afOutAt[event.iValue] = SinceContact(play);
        }
    }
    for (int i = RUNNER_FROM_FIRST; i < RUNNER_COUNT; ++i) {
        const RunnerRecord& runner = Runner_Get(i);
        // Once a man has been seen on his bag the mark stays, even if he leaves it again.
        if (play.afOffBagAtCatch[i] >= 0.0f && runner.bActive &&
            Actor_GetBaseAt(runner.iActor) == runner.iBaseAtPitch) {
            play.abBackAfterCatch[i] = true;
        }
    }
}

// A value equal to a bound falls in the band above: with bounds 15, 30 and 60, 14.9 gives 0, 15
// gives 1 and 60 gives 3.
int Band(float fValue, std::span<const float> bounds)
{
    return static_cast<int>(std::ranges::upper_bound(bounds, fValue) - bounds.begin());
}

// Keeps sums, each to be divided by its own count. All plays of one tally share a path, so nPlays
// is the divisor for the gloved times, while releases and outs may be missing and are counted
// apart.
void CountRelay(RelayTally& relay, const WatchedPlay& play, int nOuts)
{
    ++relay.nPlays;
    ++relay.outs[nOuts];
    for (int i = 0; i < std::min<int>(play.path.size(), RelayTally::MOST_HANDLERS); ++i) {
        relay.afGloved[i] += play.afGloved[i];
        if (play.afReleased[i] > 0.0f) {
            relay.afReleased[i] += play.afReleased[i];
            ++relay.anReleased[i];
        }
    }
    for (int iBase = BASE_FIRST; iBase <= BASE_THIRD; ++iBase) {
        if (play.afOutAt[iBase] >= 0.0f) {
            relay.afOutAt[iBase] += play.afOutAt[iBase];
            ++relay.anOutAt[iBase];
        }
    }
    if (play.fBatterAtFirst > 0.0f) {
        relay.fBatterAtFirst += play.fBatterAtFirst;
        ++relay.nBatterTimed;
        relay.nFirstBeatBatter += play.fFirstCaughtAtFirst >= 0.0f && play.fFirstCaughtAtFirst < play.fBatterAtFirst;
    }
}

void CountOffBags(OffBagTally& tally, const WatchedPlay& play)
{
    for (int i = RUNNER_FROM_FIRST; i < RUNNER_COUNT; ++i) {
        const float fOff = play.afOffBagAtCatch[i];
        if (fOff < 0.0f) {
            continue;
        }
        const int iBand = Band(fOff, OFF_BAG_BANDS_FT);
        ++tally.anMen[iBand];
        tally.anBackFirst[iBand] += play.abBackAfterCatch[i];
        // Whether the man is still active is read from the game now, at the close of the play, not
        // at the catch.
        tally.anDoubledOff[iBand] += !play.abBackAfterCatch[i] && !Runner_Get(i).bActive;
        tally.anRunningOnPitch[iBand] += play.abRunningOnPitch[i];
        tally.fFeet += fOff;
        ++tally.nMen;
    }
}

void ClosePlay(TriplePlayChances& chances)
{
    WatchedPlay& play = chances.play;
    play.bWatching = false;
    const Events events = EventLog_GetEvents(play.iFirstEvent);
    const int nOuts = std::min(CountOuts(events), 3);
    // A foul that nobody caught is no chance and is dropped; a caught one has an out and is
    // counted.
    if (play.bFoul && nOuts == 0) {
        return;
    }
    // The first digit is turned back into an index: '5' gives 4. A ball nobody held goes to the
    // last slot.
    const int iHandler = play.path.empty() ? HANDLED_BY_NOBODY : play.path.front() - '1';
    ++chances.byKind[play.iKind][iHandler][nOuts];
    chances.nLoaded += play.bLoaded;
    chances.nTriplePlays += std::ranges::count(events, EVENT_TRIPLE_PLAY, &GameEvent::iType) > 0;
    if (play.iKind == IN_PLAY_GROUND_BALL && !play.path.empty() && !play.bCaughtInAir) {
        CountRelay(chances.groundBallRelays[play.path], play, nOuts);
        // The distance is set only when he was the first to glove the ball, so afGloved[0] is his
        // time.
        if (play.fThirdBasemanFromBag >= 0.0f) {
            ++chances.thirdBasemanByFeetFromBag[Band(play.fThirdBasemanFromBag, FROM_BAG_BANDS_FT)][nOuts];
            ++chances.thirdBasemanBySeconds[Band(play.afGloved[0], TO_GLOVE_BANDS_SECONDS)][nOuts];
        }
    }
    if (play.bCaughtInAir) {
        CountOffBags(chances.offBag[play.iKind], play);
    }
}

} // namespace

void TriplePlayChances_Watch(TriplePlayChances& chances)
{
    WatchedPlay& play = chances.play;
    if (!g_ball.bBallHit) {
        // Refreshed at every step without a hit ball, so at contact the flags still hold the step
        // before it.
        for (int i = RUNNER_FROM_FIRST; i < RUNNER_COUNT; ++i) {
            const RunnerRecord& runner = Runner_Get(i);
            chances.abRunningBeforeContact[i] =
                runner.bActive && (g_runners.aPlans[i].bRunningOnPitch || runner.bStealing);
        }
        if (play.bWatching) {
            ClosePlay(chances);
        }
        play.bSeen = false;
        return;
    }
    if (!play.bSeen) {
        BeginPlay(play, chances.abRunningBeforeContact);
    }
    if (!play.bWatching) {
        return;
    }
    // The flag is gathered over all steps, so a foul call seen once holds until the close.
    play.bFoul |= g_ball.bFoulDead;
    // The ball goes first: a catch sets the distances that FollowBases needs in the same step to
    // mark men already on their bags.
    FollowBall(play);
    FollowBatter(play);
    FollowBases(play);
    // Closing clears bWatching but leaves bSeen set, so the last play is not counted twice if more
    // steps follow.
    if (g_flow.bGameOver) {
        ClosePlay(chances);
    }
}
