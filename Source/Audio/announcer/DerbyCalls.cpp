// The home run derby's own announcer: the opening, a word on every swing, the flight and length of the long balls, and
// after each swing a remark on streaks, leaders, record distances and the swings left.
#include "Audio/announcer/CallGroups.h"
#include "Audio/announcer/CallKit.h"
#include "Audio/announcer/Calls.h"
#include "field/ball/Ball.h"
#include "field/park/Stadium.h"
#include "game/PitchTypes.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <vector>

namespace {

// Indices of stadiums whose opening never uses the wind or gloves line.
constexpr int DOMED_STADIUMS[] = {4, 9, 12, 16, 21};
constexpr float SHORT_FLY_FT = 140.0f;

/// The last line of each kind, so that none comes twice in a row.
struct DerbyMemory {
    int iLastFlight = 0;
    int iLastFair = 0;
    int iLastTake = 0;
    int iLastMiss = 0;
    int iLastExclamation = -1;
    int iLastDeep = -1;
    int iLastLong = -1;
    int iParticipant = -1;
    // Takes and misses of the current participant; TrackParticipant clears both when the
    // participant changes.
    int nTakes = 0;
    int nMisses = 0;
    int nStatusSwings = -1; ///< Swings of the participant at the last status remark.
    bool bEighthCalled = false;
    bool bEleventhCalled = false;
};

DerbyMemory g_derby;

/// (r x 100) mod m, from one draw.
int DrawModulo(int m)
{
    // A draw of 0.375 becomes 37, which gives 7 for m = 10, 2 for m = 7 and 1 for m = 2.
    return static_cast<int>(Announcer_Draw() * 100.0f) % m;
}

// Moves on by one when the candidate was the last line said, and remembers the result. The result
// can therefore lie one past the drawn range: with DrawModulo(2) the lines A, A + 1 and A + 2 can
// all come up.
int AvoidRepeat(int iCandidate, int* piLast)
{
    if (iCandidate == *piLast) {
        ++iCandidate;
    }
    *piLast = iCandidate;
    return iCandidate;
}

void TrackParticipant(int iParticipant)
{
    if (g_derby.iParticipant != iParticipant) {
        g_derby.iParticipant = iParticipant;
        g_derby.nTakes = g_derby.nMisses = 0;
    }
}

// Picks the in-flight line by landing distance against the wall. With the wall at 400, a landing
// from 395 to 405 gets a wall line, 440 a deep-fly or scorched line, and 470 a way-out line if the
// ball clears. At 520 it is a moon shot when R is under 0.3, otherwise way out.
void CallLongBall(const BattedBallFlight& f, float R)
{
    AnnouncerFlags& flags = Announcer_Flags();
    const float d = f.fLanding, w = f.fWall, t = f.fHangTime;
    const bool bClears = flags.bBallClearsWall;
    if (d >= w - 5.0f && d <= w + 5.0f) {
        Announcer_SayDerby(R >= 0.5f ? DERBY_IS_IT_ENOUGH : DERBY_RIGHT_AT_THE_WALL, 1.0f, t / 3.0f);
    } else if (bClears && R < 0.3f && d > w + 100.0f) {
        // t * w / d estimates when the ball passes over the wall, taking its ground speed as
        // constant, and the line starts 2.2 before that. With t = 6, w = 400 and d = 520 the ball
        // crosses at about 4.6, so the delay is about 2.4; max keeps it from going negative.
        Announcer_SayDerby(DERBY_MOON_SHOT, 1.0f, std::max(t * w / d - 2.2f, 0.0f));
        // The moon shot counts as the home-run call, so a later HOME_RUN_CALL_GONE stays silent.
        // The other lines here leave the flag alone and let that call follow.
        flags.bHomeRunCalled = 1;
    } else if (d <= w + 50.0f || !bClears) {
        if (f.fLaunchSpeed > 130.0f && bClears) {
            Announcer_SayDerby(DERBY_SCORCHED, 1.0f, t / 3.0f);
        } else {
            Announcer_SayDerby(AvoidRepeat(DERBY_DEEP_FLY_A + DrawModulo(2), &g_derby.iLastDeep), 10.0f, t / 3.0f);
        }
    } else {
        Announcer_SayDerby(AvoidRepeat(DERBY_WAY_OUT_A + DrawModulo(2), &g_derby.iLastLong), 10.0f, t / 3.0f);
    }
}

/// Where a swing stands: the participant who took it, his swings so far, and the block's count of pitches each.
struct LastSwing {
    int iParticipant = 0;
    int nSwings = 0;
};

LastSwing FindLastSwing()
{
    const DerbyProgress& progress = g_pGame->derbyProgress;
    // No pitches yet for a participant after the first means the turn has just passed on, so the
    // last swing was the previous man's final one. With nOuts = 10, participant 2 at 0 pitches
    // yields participant 1 with 10 swings. At the very start this yields 0 swings, which the
    // status call rejects.
    if (progress.nPitches == 0 && progress.iParticipant > 0) {
        return {progress.iParticipant - 1, g_pGame->derby.nOuts};
    }
    return {progress.iParticipant, progress.nPitches};
}

int HomeRunsInARow(const DerbyParticipant& participant, int nSwings)
{
    int s = 0;
    // Counts back from the latest swing and stops at the first that was no home run, so a miss on
    // that latest swing gives 0. nSwings must not exceed the length of aSwings.
    for (int i = nSwings - 1; i >= 0 && participant.aSwings[i].iResult == DERBY_HOME_RUN; --i) {
        ++s;
    }
    return s;
}

/// The place of this distance in the full table of the derby's best; -1 while the table has room, or below it.
int BestRank(int nDistance)
{
    const HomeRunDerbyBest& best = g_pGame->derby.bestDistances;
    // A value of 0 marks an unused entry.
    if (std::ranges::any_of(best.aEntries, [](const DerbyBestEntry& entry) { return entry.nValue == 0; })) {
        return -1;
    }
    for (int i = 0; i < DERBY_BEST_ENTRIES; ++i) {
        // The first entry not longer than this distance gives the place, which relies on the table
        // running from longest to shortest. An equal distance counts: 480 against 500, 480, 470
        // gives 1.
        if (best.aEntries[i].nValue <= nDistance) {
            return i;
        }
    }
    return -1;
}

// The first condition that fits wins, so the order of the tests is the order of importance.
// Returns -1 when nothing is worth saying. The caller must have checked that the swing count is at
// least 1 and that both indices fit their arrays, because the last swing is read at n - 1.
int ChooseStatusLine(const LastSwing& last)
{
    const HomeRunDerbyBlock& derby = g_pGame->derby;
    const DerbyParticipant& participant = derby.aParticipants[last.iParticipant];
    const int n = last.nSwings;
    const int N = derby.nOuts;
    const DerbySwing& swing = participant.aSwings[n - 1];
    const bool bHomeRun = swing.iResult == DERBY_HOME_RUN;
    const int s = HomeRunsInARow(participant, n);
    const int iRank = bHomeRun ? BestRank(swing.nDistance) : -1;
    int nDerbyHomeRuns = 0;
    for (int i = 0; i <= last.iParticipant; ++i) {
        for (int j = 0; j < std::min(N, MAX_DERBY_SWINGS); ++j) {
            // Earlier participants count with all their swings, the current one only with the
            // first n.
            nDerbyHomeRuns +=
                derby.aParticipants[i].aSwings[j].iResult == DERBY_HOME_RUN && (i < last.iParticipant || j < n);
        }
    }
    if (bHomeRun && iRank == 1) {
        return DERBY_SECOND_LONGEST_EVER;
    }
    if (bHomeRun && iRank == 0) {
        return DERBY_LONGEST_EVER;
    }
    // With ten swings each, this is a streak of nine.
    if (s == N - 1) {
        return DERBY_ALL_BUT_ONE;
    }
    if (N == n + 1) {
        return Announcer_Draw() >= 0.5f ? DERBY_ONE_SWING_LEFT_A : DERBY_ONE_SWING_LEFT_B;
    }
    if (bHomeRun && iRank >= 0) {
        return DERBY_MAKES_THE_LIST;
    }
    // -1 keeps a swing that was no home run from matching a distance in aLongest. The rising
    // thresholds below hold back talk of today's longest until the derby has 6, 8 and 11 home runs
    // to compare.
    const int nLast = bHomeRun ? swing.nDistance : -1;
    if (nDerbyHomeRuns > 5 && nLast == derby.aLongest[0]) {
        return Announcer_Draw() >= 0.5f ? DERBY_LONGEST_TODAY_A : DERBY_LONGEST_TODAY_B;
    }
    if (nDerbyHomeRuns > 7 && nLast == derby.aLongest[1]) {
        return DERBY_SECOND_LONGEST_TODAY;
    }
    if (nDerbyHomeRuns > 10 && nLast == derby.aLongest[2]) {
        return DERBY_THIRD_LONGEST_TODAY;
    }
    int iLeader = 0;
    for (int i = 1; i <= last.iParticipant; ++i) {
        // Strictly greater, so on equal scores the earlier participant stays the leader.
        if (derby.aParticipants[i].nScore > derby.aParticipants[iLeader].nScore) {
            iLeader = i;
        }
    }
    // Within 300 points of the leader: against 2400, a score of 2150 qualifies and 2100 does not.
    if (iLeader != last.iParticipant && last.iParticipant > 0 &&
        derby.aParticipants[iLeader].nScore - 300 < participant.nScore) {
        return DERBY_CLOSING_IN;
    }
    // One draw serves all the tests below, so they are not independent chances. At 0.7 a streak of
    // four is called but a streak of three is not; from 0.8 up, only the remarks without odds
    // remain.
    const float r = Announcer_Draw();
    if (s == 4 && r < 0.8f) {
        return DERBY_FOUR_IN_A_ROW;
    }
    if (N == n + 2 && r < 0.8f) {
        return DERBY_TWO_SWINGS_LEFT;
    }
    if (s == 3 && r < 0.6f) {
        return DERBY_THREE_IN_A_ROW;
    }
    if (N == n + 3 && r < 0.6f) {
        return DERBY_THREE_SWINGS_LEFT;
    }
    if (s == 2 && r < 0.4f) {
        return DERBY_TWO_IN_A_ROW;
    }
    if (N == n + 5 && r < 0.4f) {
        return DERBY_FIVE_SWINGS_LEFT;
    }
    if (s == 16) {
        return DERBY_SIXTEEN_IN_A_ROW;
    }
    if (participant.nHomeRuns == 11 && bHomeRun && !g_derby.bEleventhCalled) {
        g_derby.bEleventhCalled = true;
        return DERBY_ELEVENTH_HOME_RUN;
    }
    if (participant.nHomeRuns == 8 && bHomeRun && !g_derby.bEighthCalled) {
        g_derby.bEighthCalled = true;
        return DERBY_EIGHTH_HOME_RUN;
    }
    if (n == 12 && participant.nHomeRuns == 0) {
        return DERBY_NONE_YET;
    }
    return -1;
}

} // namespace

void Announcer_SayDerby(int iLine, float fValid, float fDelay)
{
    if (Announcer_MaySpeak()) {
        Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_DERBY, iLine, fValid, fDelay);
    }
}

void Announcer_DerbyIntro()
{
    if (!Announcer_MaySpeak()) {
        return;
    }
    // Forgets the previous derby's lines, counts and participant before anything is said in this
    // one.
    g_derby = {};
    const float r = Announcer_Draw();
    int iSecond = -1;
    if (std::ranges::find(DOMED_STADIUMS, g_stadium.iStadium) != std::end(DOMED_STADIUMS)) {
        iSecond = r >= 0.5f ? DERBY_OPENING_LONG_BALL : DERBY_OPENING_SHOW;
    } else if (r < 0.8f) {
        constexpr int SECONDS[] = {DERBY_OPENING_SHOW, DERBY_OPENING_GLOVES_READY, DERBY_OPENING_WIND,
                                   DERBY_OPENING_LONG_BALL};
        // Each fifth of the range below 0.8 selects one line: r = 0.5 gives index 2, the wind. The
        // bound of 0.8 keeps the index within the four entries; above it the opening stands alone.
        iSecond = SECONDS[static_cast<int>(r / 0.2f)];
    }
    std::vector<SoundRef> parts{{SOUND_BANK_ANNOUNCER_DERBY, DERBY_OPENING}};
    if (iSecond >= 0) {
        parts.push_back({SOUND_BANK_ANNOUNCER_DERBY, iSecond});
    }
    Announcer_SetIntroChain(parts);
    Announcer_SaySentence(parts, 120.0f);
}

void Announcer_DerbySwingResult(int iResult)
{
    if (g_pGame->iMode != GAME_MODE_HOME_RUN_DERBY || !Announcer_MaySpeak()) {
        return;
    }
    // Must come before the counting below, so that a new participant's takes and misses start from
    // zero.
    TrackParticipant(g_pGame->derbyProgress.iParticipant);
    // A ball he hit has had its call in flight; these lines are for the pitches he let go or missed.
    if (iResult != LANDING_NONE && iResult != LANDING_SWING_AND_MISS) {
        return;
    }
    int iLine = 0;
    if (iResult == LANDING_NONE) {
        ++g_derby.nTakes;
        // The first four takes alternate between two lines; from the fifth on the announcer draws
        // from the wasted-pitch lines.
        if (g_derby.nTakes > 4) {
            iLine = AvoidRepeat(DERBY_WASTED_PITCHES_A + DrawModulo(10), &g_derby.iLastTake);
        } else {
            iLine = g_derby.iLastTake == DERBY_TAKES_ONE_A ? DERBY_TAKES_ONE_B : DERBY_TAKES_ONE_A;
            g_derby.iLastTake = iLine;
        }
    } else {
        ++g_derby.nMisses;
        // Up to the ninth miss the draw covers only the first two lines of the set, and from the
        // tenth it covers ten.
        if (g_derby.nMisses > 9) {
            iLine = AvoidRepeat(DERBY_SWING_AND_MISS_A + DrawModulo(10), &g_derby.iLastMiss);
        } else {
            iLine = AvoidRepeat(DERBY_SWING_AND_MISS_A + DrawModulo(2), &g_derby.iLastMiss);
        }
    }
    Announcer_SayDerby(iLine, 1.0f);
}

void Announcer_DerbyFlightCall()
{
    if (!Announcer_MaySpeak()) {
        return;
    }
    AnnouncerFlags& flags = Announcer_Flags();
    const BattedBallFlight& f = g_announcer.flight;
    const float dir = f.fDirection, d = f.fLanding, w = f.fWall, t = f.fHangTime;
    // Directions from 0 to 90 lie between the foul lines; this branch returns before the foul-ball
    // handling.
    if (dir <= 90.0f) {
        if (flags.bGroundBall) {
            const int iLine =
                g_derby.iLastFlight == DERBY_ON_THE_GROUND_A ? DERBY_ON_THE_GROUND_B : DERBY_ON_THE_GROUND_A;
            g_derby.iLastFlight = iLine;
            Announcer_SayDerby(iLine, 1.0f, t / 3.0f);
        } else if (flags.bFlyBall && d <= SHORT_FLY_FT && t >= 3.0f) {
            // Said at once, while the ball is still up.
            Announcer_SayDerby(DERBY_POPPED_UP, 1.0f);
        } else if (d > w) {
            Announcer_DerbyHomeRunCall(HOME_RUN_CALL_DEEP_FLY, false);
        } else if (d >= SHORT_FLY_FT || t <= 3.0f) {
            Announcer_SayDerby(AvoidRepeat(DERBY_STAYS_IN_A + DrawModulo(5), &g_derby.iLastFair), 1.0f, t);
        } else {
            // Reached only by a short ball with a hang time over 3 that is not flagged as a fly
            // ball; the delay holds the line until it comes down.
            Announcer_SayDerby(DERBY_POPPED_UP, 1.0f, t);
        }
        return;
    }
    // Fair directions have returned already, so this means within 5 degrees outside either line:
    // 92 is just foul, 120 plainly foul.
    const bool bNearLine = dir < 95.0f || dir > 355.0f;
    if (d > w && bNearLine) {
        Announcer_DerbyHomeRunCall(HOME_RUN_CALL_DEEP_FLY, false);
    } else {
        Announcer_SayDerby(bNearLine ? DERBY_JUST_FOUL : DERBY_FOUL_BALL, 1.0f, t / 2.0f);
    }
    // Set for every ball outside the lines, including one handed to the home-run call; fair balls
    // leave the flag as it was.
    flags.bLandingCallSuppressed = 1;
}

// Serves two moments of one ball. HOME_RUN_CALL_GONE gives the final call, and any other kind
// gives the line in flight; each has its own flag so that it is made once. The final call silences
// a later flight line, but of the flight lines only the moon shot silences the final call.
void Announcer_DerbyHomeRunCall(int iKind, bool bPlain)
{
    if (!Announcer_MaySpeak()) {
        return;
    }
    AnnouncerFlags& flags = Announcer_Flags();
    const BattedBallFlight& f = g_announcer.flight;
    const float d = f.fLanding, w = f.fWall, t = f.fHangTime, dir = f.fDirection;
    const float R = Announcer_Draw();
    if (iKind == HOME_RUN_CALL_GONE) {
        if (flags.bHomeRunCalled) {
            return;
        }
        flags.bHomeRunCalled = 1;
        int iLine = DERBY_HOME_RUN_PLAIN;
        if (bPlain) {
            iLine = DERBY_HOME_RUN_OFF_THE_TOP;
        } else if (d < w + 10.0f) {
            // Past the wall by less than 10. Beyond that, an exclamation needs a hang time of at
            // least a hundredth of the distance: 450 feet takes 4.5, and a flatter ball keeps the
            // plain line.
            iLine = DERBY_HOME_RUN_JUST_ENOUGH;
        } else if (t >= d * 0.01f) {
            iLine = AvoidRepeat(DERBY_EXCLAMATION_A + DrawModulo(7), &g_derby.iLastExclamation);
        }
        Announcer_SayDerby(iLine, 10.0f);
        flags.bFlyBall = 0;
        return;
    }
    if (flags.bHomeRunCalled || flags.bDeepFlyCalled) {
        return;
    }
    flags.bDeepFlyCalled = 1;
    // Outside a foul line by less than 5 degrees; a ball exactly on a line, at 0 or 90, is not
    // included.
    const bool bJustOutside = (dir > 90.0f && dir < 95.0f) || (dir > 355.0f && dir < 360.0f);
    if (flags.bBallClearsWall && bJustOutside) {
        Announcer_SayDerby(DERBY_STAY_FAIR, 1.0f, t / 3.0f);
    } else {
        CallLongBall(f, R);
    }
}

void Announcer_DerbyStatusCall()
{
    if (g_pGame->iMode != GAME_MODE_HOME_RUN_DERBY || !Announcer_MaySpeak()) {
        return;
    }
    const LastSwing last = FindLastSwing();
    // Guards the array accesses in ChooseStatusLine, and also ends the call before the first swing
    // of the derby.
    if (last.nSwings <= 0 || last.nSwings > MAX_DERBY_SWINGS || last.iParticipant >= MAX_DERBY_PARTICIPANTS) {
        return;
    }
    // The first swing resets the memory even for the same participant index, so the eighth and
    // eleventh home runs can be called again.
    if (last.nSwings == 1 || last.iParticipant != g_derby.iParticipant) {
        TrackParticipant(last.iParticipant);
        g_derby.bEighthCalled = g_derby.bEleventhCalled = false;
        g_derby.nStatusSwings = -1;
    }
    if (g_derby.nStatusSwings == last.nSwings) {
        return;
    }
    // Noted before a line is chosen, so a swing that earns no remark is not drawn for again on the
    // next call.
    g_derby.nStatusSwings = last.nSwings;
    const int iLine = ChooseStatusLine(last);
    if (iLine >= 0) {
        Announcer_SayDerby(iLine, 10.0f);
    }
}
