// The balls put in play with nobody out and men on first and second (or the bases loaded), watched on the field step by
// step: where each went and how many outs it came to, how the ball went round the bases against the batter on a
// ground ball, and how far the men were off their bags when a ball was caught in the air. What the games bench reads
// the field's triple plays by.
#pragma once

#include <array>
#include <map>
#include <string>

/// How a ball in play left the bat.
enum BallInPlayKind {
    IN_PLAY_GROUND_BALL = 0,
    IN_PLAY_BUNT,
    IN_PLAY_LINER,  ///< In the air for no more than 1.6 s.
    IN_PLAY_POP_UP, ///< Higher, and coming down within 180 ft of the plate.
    IN_PLAY_FLY_BALL,
    IN_PLAY_KIND_COUNT,
};

/// The names the bench prints the kinds under, in the order of BallInPlayKind.
inline constexpr const char* IN_PLAY_KIND_NAMES[IN_PLAY_KIND_COUNT] = {"ground_ball", "bunt", "liner", "pop_up",
                                                                       "fly_ball"};

/// The first to handle the ball, 0-8 by fielder, or nobody.
constexpr int HANDLER_SLOTS = 10;
constexpr int HANDLED_BY_NOBODY = HANDLER_SLOTS - 1;

/// Plays by the outs they came to, 0 to 3.
using OutCounts = std::array<int, 4>;

/// Ground balls alike in who had the ball in turn ("543"): the times from contact at which each gloved it and let it
/// go, those of the outs at each base, and the batter's at first.
struct RelayTally {
    static constexpr int MOST_HANDLERS = 4;
    int nPlays = 0;
    OutCounts outs{};
    std::array<double, MOST_HANDLERS> afGloved{}, afReleased{};
    std::array<int, MOST_HANDLERS> anReleased{};
    std::array<double, 4> afOutAt{}; ///< By base 1-3.
    std::array<int, 4> anOutAt{};
    double fBatterAtFirst = 0;
    int nBatterTimed = 0;
    int nFirstBeatBatter = 0; ///< The ball was caught at first before he got there.
};

/// Men on base when a ball was caught in the air, by how far off their bags they stood at the catch.
struct OffBagTally {
    static constexpr int BANDS = 4; ///< Under 15 ft, 15-30, 30-60 and 60 or more.
    std::array<int, BANDS> anMen{};
    std::array<int, BANDS> anBackFirst{};
    std::array<int, BANDS> anDoubledOff{};
    std::array<int, BANDS> anRunningOnPitch{};
    double fFeet = 0;
    int nMen = 0;
};

/// The play being watched, from the crack of the bat to the next pitch.
struct WatchedPlay {
    bool bSeen = false; ///< This contact has been looked at.
    bool bWatching = false;
    bool bLoaded = false;
    bool bFoul = false;
    BallInPlayKind iKind = IN_PLAY_GROUND_BALL;
    int iFirstEvent = 0; ///< Of the play's own events, after its pitch.
    int iScanned = 0;    ///< Events read so far.
    float fContact = 0.0f;
    std::string path; ///< Who had the ball, in turn.
    std::array<float, RelayTally::MOST_HANDLERS> afGloved{}, afReleased{};
    bool bCaughtInAir = false;
    float fThirdBasemanFromBag = -1.0f; ///< Feet, when he gloved it; negative when he didn't.
    float fBatterAtFirst = -1.0f;       ///< Reached, or would have but for the out; negative untimed.
    float fProjectedBatter = -1.0f;     ///< When he would reach first, as of the last step he was on his way.
    float fFirstCaughtAtFirst = -1.0f;  ///< When a throw was first caught at the bag.
    std::array<float, 4> afOutAt{-1.0f, -1.0f, -1.0f, -1.0f}; ///< By base 1-3: when the first man was put out there.
    std::array<float, 4> afOffBagAtCatch{-1.0f, -1.0f, -1.0f, -1.0f}; ///< By runner; negative when not on.
    std::array<bool, 4> abRunningOnPitch{};
    std::array<bool, 4> abBackAfterCatch{};
};

/// What the watcher has tallied so far, and the play it is following.
struct TriplePlayChances {
    std::array<std::array<OutCounts, HANDLER_SLOTS>, IN_PLAY_KIND_COUNT> byKind{};
    int nLoaded = 0;
    int nTriplePlays = 0;
    std::map<std::string, RelayTally> groundBallRelays;
    /// The grounders the third baseman gloved first, by his feet from the bag (within 5, 10, 20, 40 and farther) and
    /// by the seconds from contact (within 1.0, 1.3, 1.6, 2.0 and longer).
    std::array<OutCounts, 5> thirdBasemanByFeetFromBag{};
    std::array<OutCounts, 5> thirdBasemanBySeconds{};
    /// Whether each man was on his way with the pitch, as of the step before contact.
    std::array<bool, 4> abRunningBeforeContact{};
    std::array<OffBagTally, IN_PLAY_KIND_COUNT> offBag{};
    WatchedPlay play;
};

/// Call after every game step. It reads the game and changes nothing.
void TriplePlayChances_Watch(TriplePlayChances& chances);
