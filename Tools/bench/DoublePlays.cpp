/*
 * Cuts the event log into plays, each running from a pitch event up to the next, and sorts what
 * happened in them. DoublePlays_Count finds the double-play events and DoublePlays_Classify looks
 * back from each to its pitch, while DoublePlays_CountGroundBallChances goes forward from pitch to
 * pitch. The pitch event supplies the runners and outs from before the ball was in play. Results
 * are added to the caller's counters, which are never cleared here, so several games can share one
 * set.
 */
#include "bench/DoublePlays.h"

#include <algorithm>

namespace {

constexpr int STRIKE_THREE = 3;
constexpr int BASES_BEFORE_HOME = 3;

using Events = std::span<const GameEvent>;

bool IsStrikeThree(const GameEvent& event)
{
    // A strike's event carries the count with that strike included, so the third one reads 3. A
    // strikeout on a bunt has its own event type and needs no count.
    const bool bStrike = event.iType == EVENT_CALLED_STRIKE || event.iType == EVENT_SWINGING_STRIKE;
    return (bStrike && event.iStrikes == STRIKE_THREE) || event.iType == EVENT_BUNT_STRIKEOUT;
}

bool IsCatch(const GameEvent& event)
{
    return event.iType == EVENT_FLY_OUT || event.iType == EVENT_FOUL_OUT;
}

bool IsOutOnBases(const GameEvent& event)
{
    return event.iType == EVENT_FORCE_OUT || event.iType == EVENT_TAG_OUT;
}

/// The base the runner held when the pitch was thrown, 1 to 3, or 0 when he was not on.
int BaseAtPitch(const GameEvent& pitch, int idRunner)
{
    for (int iBase = 0; iBase < BASES_BEFORE_HOME; ++iBase) {
        // An empty base holds a negative id, so without the second test a negative runner id would
        // match it.
        if (pitch.aidRunners[iBase] == idRunner && idRunner >= 0) {
            return iBase + 1;
        }
    }
    return 0;
}

/// After a catch, a man out at the base he held was doubled off it; one out beyond it was going on.
DoublePlayKind ClassifyAfterCatch(const GameEvent& pitch, const GameEvent& caught, Events after)
{
    // Only the first out on the bases after the catch decides the kind.
    const auto out = std::ranges::find_if(after, IsOutOnBases);
    if (out == after.end()) {
        return DOUBLE_PLAY_OTHER;
    }
    const int iHeld = BaseAtPitch(pitch, out->idPlayerB);
    if (iHeld == 0) {
        return DOUBLE_PLAY_OTHER;
    }
    // The out's value is the base where it was made: a runner from second put out at third has 3 >
    // 2 and was going on, while one put out at second was doubled off.
    if (out->iValue > iHeld) {
        return DOUBLE_PLAY_CATCH_THROWN_OUT_GOING_ON;
    }
    return caught.iValue <= POSITION_SHORTSTOP ? DOUBLE_PLAY_INFIELD_CATCH_DOUBLED_OFF
                                               : DOUBLE_PLAY_OUTFIELD_CATCH_DOUBLED_OFF;
}

/// A ground ball to an infielder with a man on first and fewer than two out.
bool IsGroundBallChance(const GameEvent& pitch, Events play)
{
    const auto groundBall = std::ranges::find(play, EVENT_GROUND_BALL, &GameEvent::iType);
    return pitch.aidRunners[0] >= 0 && pitch.iOuts < 2 && groundBall != play.end() &&
           groundBall->iValue <= POSITION_SHORTSTOP;
}

// Call only when IsGroundBallChance holds: the ground ball is looked up again without checking
// that it exists, and its position is used as an index into arrays that end at the shortstop.
void CountGroundBallChance(const GameEvent& pitch, Events play, GroundBallChances& chances)
{
    ++chances.nChances;
    const int iPosition = std::ranges::find(play, EVENT_GROUND_BALL, &GameEvent::iType)->iValue;
    ++chances.anChancesBy[iPosition];
    const auto isMultipleOut = [](const GameEvent& event) {
        return event.iType == EVENT_DOUBLE_PLAY || event.iType == EVENT_TRIPLE_PLAY;
    };
    // Returning here keeps the outcomes apart, so each chance adds to just one of the four.
    if (std::ranges::any_of(play, isMultipleOut)) {
        ++chances.nDoublePlays;
        ++chances.anDoublePlaysBy[iPosition];
        return;
    }
    const auto isOutOf = [](int idRunner) {
        return [idRunner](const GameEvent& event) { return IsOutOnBases(event) && event.idPlayerB == idRunner; };
    };
    // Outs name the man put out as player B, and the pitch names the batter the same way. With the
    // runner forced at second and the batter safe, only nLeadOutOnly grows.
    const bool bBatterOut = std::ranges::any_of(play, isOutOf(pitch.idPlayerB));
    const bool bAnyOut = std::ranges::any_of(play, IsOutOnBases);
    chances.nBatterOutOnly += bBatterOut;
    chances.nLeadOutOnly += bAnyOut && !bBatterOut;
    chances.nNoOut += !bAnyOut;
}

} // namespace

DoublePlayKind DoublePlays_Classify(Events events, int iDoublePlay)
{
    const auto end = events.begin() + iDoublePlay;
    const auto pitch = std::find_if(std::make_reverse_iterator(end), events.rend(),
                                    [](const GameEvent& event) { return event.iType == EVENT_PITCH; });
    if (pitch == events.rend()) {
        return DOUBLE_PLAY_OTHER;
    }
    // The base of a reverse iterator is the element after the one it points to, so the play starts
    // just behind the pitch and stops before the double-play event.
    const Events play(pitch.base(), end);
    // Tested before the catch, so a play with a ground ball in it is never read as a catch.
    if (std::ranges::any_of(play, [](const GameEvent& event) { return event.iType == EVENT_GROUND_BALL; })) {
        return DOUBLE_PLAY_GROUND_BALL;
    }
    const auto caught = std::ranges::find_if(play, IsCatch);
    if (caught != play.end()) {
        return ClassifyAfterCatch(*pitch, *caught, Events(std::next(caught), play.end()));
    }
    const bool bCaughtStealing =
        std::ranges::any_of(play, [](const GameEvent& event) { return event.iType == EVENT_CAUGHT_STEALING; });
    return std::ranges::any_of(play, IsStrikeThree) && bCaughtStealing ? DOUBLE_PLAY_STRIKEOUT_CAUGHT_STEALING
                                                                       : DOUBLE_PLAY_OTHER;
}

void DoublePlays_Count(Events events, DoublePlayKinds& kinds)
{
    for (int iEvent = 0; iEvent < static_cast<int>(events.size()); ++iEvent) {
        if (events[iEvent].iType == EVENT_DOUBLE_PLAY) {
            ++kinds[DoublePlays_Classify(events, iEvent)];
        }
    }
}

void DoublePlays_CountGroundBallChances(Events events, GroundBallChances& chances)
{
    const auto isPitch = [](const GameEvent& event) { return event.iType == EVENT_PITCH; };
    auto pitch = std::ranges::find_if(events, isPitch);
    while (pitch != events.end()) {
        const auto next = std::find_if(std::next(pitch), events.end(), isPitch);
        // The last play runs to the end of the log; events before the first pitch belong to no
        // play.
        const Events play(std::next(pitch), next);
        if (IsGroundBallChance(*pitch, play)) {
            CountGroundBallChance(*pitch, play, chances);
        }
        pitch = next;
    }
}
