#include "bench/Baserunning.h"

#include "league/PlayerRecord.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int NOBODY = -1;
constexpr int OUTS_PER_HALF_INNING = 3;
constexpr int HOME = 4;

/// What the batter's play was, as far as the runners are concerned.
enum PlayKind { PLAY_OTHER, PLAY_SINGLE, PLAY_DOUBLE, PLAY_GROUND_OUT, PLAY_FLY_OUT };

/// Where a runner who was on base at the pitch stood once the play was over.
struct RunnerFate {
    int iBase = 0; ///< 1-3, HOME when he scored, 0 when put out or left as the inning ended.
    bool bOut = false;
};

/// One play that ended a plate appearance, read off the log.
struct PlayView {
    PlayKind iKind = PLAY_OTHER;
    int iOutsBefore = 0;
    int aidAtPitch[4] = {NOBODY, NOBODY, NOBODY, NOBODY}; ///< The batter, then the men on first, second and third.
    RunnerFate aFates[4];
};

/// A chance for the runner who started the play on `iFrom`: he makes it by reaching `iGoal`. `real` is roughly what
/// big-league runners of the time made of it, 0 where we know no figure.
struct Chance {
    const char* pszName;
    PlayKind iKind;
    int iFrom;
    int iGoal;
    bool bBeforeTwoOuts;
    double real;
};

constexpr Chance CHANCES[] = {
    {"second_scores_on_single", PLAY_SINGLE, 2, HOME, false, 0.60},
    {"first_to_third_on_single", PLAY_SINGLE, 1, 3, false, 0.28},
    {"third_scores_on_single", PLAY_SINGLE, 3, HOME, false, 0.0},
    {"batter_to_second_on_single", PLAY_SINGLE, 0, 2, false, 0.0},
    {"first_scores_on_double", PLAY_DOUBLE, 1, HOME, false, 0.42},
    {"second_scores_on_double", PLAY_DOUBLE, 2, HOME, false, 0.0},
    {"batter_to_third_on_double", PLAY_DOUBLE, 0, 3, false, 0.0},
    {"third_scores_on_fly_out", PLAY_FLY_OUT, 3, HOME, true, 0.0},
    {"second_to_third_on_fly_out", PLAY_FLY_OUT, 2, 3, true, 0.0},
    {"third_scores_on_ground_out", PLAY_GROUND_OUT, 3, HOME, true, 0.0},
    {"second_to_third_on_ground_out", PLAY_GROUND_OUT, 2, 3, true, 0.0},
    {"first_to_second_on_ground_out", PLAY_GROUND_OUT, 1, 2, true, 0.0},
};
static_assert(std::size(CHANCES) == BaserunningTally::CHANCE_KINDS);

bool IsError(int iType)
{
    return iType == EVENT_FIELDING_ERROR || iType == EVENT_THROWING_ERROR || iType == EVENT_DROPPED_THROW;
}

/// The runner an out event names, or NOBODY.
int PutOutRunner(const GameEvent& event)
{
    switch (event.iType) {
    case EVENT_FORCE_OUT:
    case EVENT_TAG_OUT:
    case EVENT_PICKED_OFF:
    case EVENT_PICKED_OFF_BY_CATCHER: return event.idPlayerB;
    case EVENT_CAUGHT_STEALING: return event.idPlayerA;
    default: return NOBODY;
    }
}

PlayKind ReadKind(std::span<const GameEvent> play)
{
    bool bGroundBall = false;
    bool bFlyToOutfield = false;
    for (const GameEvent& event : play) {
        if (event.iType == EVENT_SINGLE) {
            return PLAY_SINGLE;
        }
        if (event.iType == EVENT_DOUBLE) {
            return PLAY_DOUBLE;
        }
        if (IsError(event.iType) || event.iType == EVENT_TRIPLE || event.iType == EVENT_HOME_RUN ||
            event.iType == EVENT_INSIDE_PARK_HOME_RUN) {
            return PLAY_OTHER;
        }
        bGroundBall |= event.iType == EVENT_GROUND_BALL;
        bFlyToOutfield |= event.iType == EVENT_FLY_OUT && event.iValue >= POSITION_LEFT_FIELD;
    }
    return bFlyToOutfield ? PLAY_FLY_OUT : bGroundBall ? PLAY_GROUND_OUT : PLAY_OTHER;
}

RunnerFate ReadFate(int idRunner, std::span<const GameEvent> play, const GameEvent& after)
{
    for (const GameEvent& event : play) {
        if (event.iType == EVENT_RUN && event.idPlayerA == idRunner) {
            return {.iBase = HOME};
        }
        if (PutOutRunner(event) == idRunner) {
            return {.bOut = true};
        }
    }
    if (after.iOuts >= OUTS_PER_HALF_INNING) {
        return {};
    }
    const auto* pOn = std::ranges::find(after.aidRunners, idRunner);
    return {.iBase = pOn == std::end(after.aidRunners) ? 0 : static_cast<int>(pOn - after.aidRunners) + 1};
}

/// `play` runs from the pitch that began it to the end of the plate appearance.
PlayView ReadPlay(std::span<const GameEvent> play)
{
    const GameEvent& pitch = play.front();
    PlayView view{.iKind = ReadKind(play.subspan(1)), .iOutsBefore = pitch.iOuts};
    view.aidAtPitch[0] = pitch.idPlayerB;
    std::ranges::copy(pitch.aidRunners, view.aidAtPitch + 1);
    for (int iFrom = 0; iFrom < 4; ++iFrom) {
        if (view.aidAtPitch[iFrom] != NOBODY) {
            view.aFates[iFrom] = ReadFate(view.aidAtPitch[iFrom], play.subspan(1), play.back());
        }
    }
    return view;
}

void CountPlay(BaserunningTally& tally, const PlayView& view)
{
    for (int iChance = 0; iChance < BaserunningTally::CHANCE_KINDS; ++iChance) {
        const Chance& chance = CHANCES[iChance];
        if (chance.iKind != view.iKind || view.aidAtPitch[chance.iFrom] == NOBODY ||
            (chance.bBeforeTwoOuts && view.iOutsBefore >= 2)) {
            continue;
        }
        BaserunningShare& share = tally.aShares[iChance];
        const RunnerFate& fate = view.aFates[chance.iFrom];
        ++share.nChances;
        share.nMade += fate.iBase >= chance.iGoal;
        share.nOut += fate.bOut;
    }
}

double ShareOf(double part, double whole)
{
    return whole > 0 ? part / whole : 0.0;
}

} // namespace

void Baserunning_CountGame(BaserunningTally& tally, std::span<const GameEvent> events)
{
    // A plate appearance can end twice, the second time with the game: its play is counted once.
    constexpr std::size_t NO_PITCH = SIZE_MAX;
    std::size_t iPitch = NO_PITCH;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].iType == EVENT_PITCH) {
            iPitch = i;
        } else if (events[i].iType == EVENT_PLATE_APPEARANCE_END && iPitch != NO_PITCH) {
            CountPlay(tally, ReadPlay(events.subspan(iPitch, i - iPitch + 1)));
            iPitch = NO_PITCH;
        }
    }
}

Json Baserunning_Compare(const BaserunningTally& tally, const BattingTotals& batting)
{
    Json chances;
    for (int iChance = 0; iChance < BaserunningTally::CHANCE_KINDS; ++iChance) {
        const BaserunningShare& share = tally.aShares[iChance];
        Json figure;
        figure.Number("chances", share.nChances)
            .Number("ours", ShareOf(share.nMade, share.nChances))
            .Number("out", ShareOf(share.nOut, share.nChances));
        if (CHANCES[iChance].real > 0) {
            figure.Number("then", CHANCES[iChance].real);
        }
        chances.Nested(CHANCES[iChance].pszName, figure);
    }
    const double onBase = batting.fHits + batting.fWalks + batting.fHitByPitch - batting.fHomeRuns;
    return Json().Nested("chances", chances).Number("scored_share", ShareOf(batting.fRuns - batting.fHomeRuns, onBase));
}
