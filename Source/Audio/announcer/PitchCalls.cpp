// Every pitch that reaches the catcher is called: a ball by where it missed and the count it leaves, a strike by where
// it crossed or how the batter swung, often with the pitch named first. Strike three hands over to the strikeout
// remarks; a wild pitch and a hit batter have short calls of their own.
#include "Audio/announcer/Announcer.h"
#include "Audio/announcer/AnnouncerState.h"
#include "Audio/announcer/Calls.h"
#include "Audio/announcer/Phrases.h"
#include "Audio/announcer/SpeechQueue.h"
#include "field/actors/Actor.h"
#include "field/actors/ActorTasks.h"
#include "field/ball/Ball.h"
#include "field/ball/PitchFlight.h"
#include "game/Batter.h"
#include "game/GameFlow.h"
#include "game/PitchBat.h"
#include "game/ScoreBook.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <cmath>

namespace {

// Passed to the speech queue in this order, validity then delay, for the ordinary pitch calls; the
// strikeout pair below replaces both in Announcer_StrikeoutCall.
constexpr float CALL_VALID_SECONDS = 1.0f, CALL_DELAY_SECONDS = 0.5f;
constexpr float STRIKEOUT_VALID_SECONDS = 10.0f, STRIKEOUT_DELAY_SECONDS = 1.5f;
constexpr float STRIKEOUT_CALL_CHANCE = 0.7f;
// Half of a 17-inch plate in feet: 8.5 / 12 = 0.7083.
constexpr float PLATE_HALF_WIDTH_FT = 0.7083333f;
constexpr float ZONE_HEIGHT_FT = 2.0f;
// Seconds either side of zero lateness within which a swing earns no remark on its timing.
constexpr float SWING_TIMING_SLACK = 0.08f;
constexpr int FIRST_BUNT_TASK = 71, LAST_BUNT_TASK = 79;

// A reference, not a copy: what is written through it below changes the announcer's saved state at
// once.
AnnouncerFlags& flags = g_announcer.saved.flags;

// PITCH_KINDS is indexed directly by the pitch kind, so its rows must stay in that order, and a
// kind has to be tested for 1 to 9 before it is used as an index.
struct PitchKindPhrases {
    int iPrefix;
    int iVariant = 0; ///< From the draw `fVariantFrom` on.
    // Without an iVariant this threshold is never consulted.
    float fVariantFrom = 1.1f;
    // The two halves of the remark on a wrong guess: iLookedFor is taken from the row of the
    // guessed kind, iThrown from the row of the kind that came.
    int iLookedFor = 0;
    int iThrown = 0;
};

// By PitchType; 0 is no pitch.
constexpr PitchKindPhrases PITCH_KINDS[] = {
    {0},
    {PHRASE_KIND_FASTBALL, 0, 1.1f, PHRASE_LOOKED_FASTBALL, PHRASE_GOT_FASTBALL},
    {PHRASE_KIND_CURVE, PHRASE_KIND_BIG_HOOK, 0.93f, PHRASE_LOOKED_CURVE, PHRASE_GOT_CURVE},
    {PHRASE_KIND_SLIDER, 0, 1.1f, PHRASE_LOOKED_SLIDER, PHRASE_GOT_SLIDER},
    {PHRASE_KIND_CHANGEUP, 0, 1.1f, PHRASE_LOOKED_CHANGEUP, PHRASE_GOT_CHANGEUP},
    {PHRASE_KIND_KNUCKLEBALL, PHRASE_KIND_KNUCKLER, 0.7f, PHRASE_LOOKED_KNUCKLER, PHRASE_GOT_KNUCKLER},
    {PHRASE_KIND_SPLIT_FINGER, PHRASE_KIND_SPLITTER, 0.8f, PHRASE_LOOKED_SPLITTER, PHRASE_GOT_SPLITTER},
    {PHRASE_KIND_SINKER, 0, 1.1f, PHRASE_LOOKED_SINKER, PHRASE_GOT_SINKER},
    {PHRASE_KIND_FORKBALL, 0, 1.1f, PHRASE_LOOKED_FORKBALL, PHRASE_GOT_FORKBALL},
    {PHRASE_KIND_SCREWBALL, PHRASE_KIND_SCROOGIE, 0.7f, PHRASE_LOOKED_SCREWBALL, PHRASE_GOT_SCREWBALL},
};

/// The first line of the ball calls for each count that a ball leaves; the miss class is added to it.
struct BallCountLine {
    // The count after the pitch, with the new ball already in it; that is why the table has no row
    // with 0 balls.
    int nBalls, nStrikes;
    int iPhrase;
};
constexpr BallCountLine BALL_COUNT_LINES[] = {
    {1, 0, PHRASE_BALL_1_0_HIGH}, {1, 1, PHRASE_BALL_1_1_HIGH}, {1, 2, PHRASE_BALL_1_2_HIGH},
    {2, 0, PHRASE_BALL_2_0_HIGH}, {2, 1, PHRASE_BALL_2_1_HIGH}, {2, 2, PHRASE_BALL_2_2_HIGH},
    {3, 0, PHRASE_BALL_3_0_HIGH}, {3, 1, PHRASE_BALL_3_1_HIGH}, {3, 2, PHRASE_BALL_3_2_HIGH},
};

// The values from 0 up are offsets from a count's HIGH line, so the eight lines of one count must
// have consecutive ids in this order. A low and inside pitch that makes it 2-1 is
// PHRASE_BALL_2_1_HIGH + 5. A change of order here needs the same change in the phrase table.
enum MissClass : int {
    MISS_NONE = -1,
    MISS_HIGH = 0,
    MISS_LOW = 1,
    MISS_INSIDE = 2,
    MISS_OUTSIDE = 3,
    MISS_LOW_AWAY = 4,
    MISS_LOW_INSIDE = 5,
    MISS_HIGH_AWAY = 6,
    MISS_UP_AND_IN = 7,
};

/// What the call needs to know about the pitch that just arrived.
struct PitchFacts {
    int iKind = 0;
    float fMph = 0.0f;
    PitchLocation where;
    bool bBatsLeft = false;
    float fX = 0.0f, fY = 0.0f; ///< Where it crossed the plate, feet.
    // The zone's edges in feet, with the expansion already applied. x grows toward third base, so
    // fRight is the edge on the third-base side and fLeft the one on the first-base side.
    float fLeft = 0.0f, fRight = 0.0f, fBottom = 0.0f, fTop = 0.0f;
    bool bSwung = false;
    float fLateness = 0.0f; ///< Seconds; positive is late.
    bool bGuessed = false;
    // ReadThePitch leaves this at 0; Announcer_PitchCall fills it in before any of the calls reads
    // it.
    float fDraw = 0.0f; ///< The call's first draw.

    // A right-handed batter stands on the third-base side of the plate, so a pitch off that side
    // is inside to him; for a left-handed batter it is the other way round.
    int InsideColumn() const { return bBatsLeft ? COLUMN_OFF_FIRST_SIDE : COLUMN_OFF_THIRD_SIDE; }
    int OutsideColumn() const { return bBatsLeft ? COLUMN_OFF_THIRD_SIDE : COLUMN_OFF_FIRST_SIDE; }
    // A range test, so the plate's columns must be numbered in order from the third side to the
    // first side. It says nothing of height: a pitch over the batter's head can still be over the
    // plate.
    bool OverThePlate() const { return where.iColumn >= COLUMN_THIRD_SIDE && where.iColumn <= COLUMN_FIRST_SIDE; }
};

PitchFacts ReadThePitch(int iKind, float fMph)
{
    const SwingState& swing = g_batter.swing;
    PitchFacts facts{.iKind = iKind, .fMph = fMph, .where = Ball_ClassifyPitchLocation()};
    facts.bBatsLeft = g_batter.bBatsLeft;
    // The path is evaluated by time since release, not by game time: released at 10.0 and at the
    // plate at 10.4, the ball is looked up at 0.4.
    const Vector3 vCrossing = Ball_EvalPitchPath(g_ball.fPlateTime - g_ball.fReleaseTime);
    facts.fX = vCrossing.x;
    facts.fY = vCrossing.y;
    const float fExpansion = PB_GetZoneExpansion();
    // Half the expansion goes to each side, but the whole of it to the bottom and again to the
    // top. With a zone bottom of 1.5 and an expansion of 0.1, the zone runs from 1.4 to 3.6 feet
    // in height and about 0.758 feet to either side of the middle.
    facts.fLeft = -PLATE_HALF_WIDTH_FT - fExpansion / 2;
    facts.fRight = PLATE_HALF_WIDTH_FT + fExpansion / 2;
    facts.fBottom = g_pitch.fZoneBottom - fExpansion;
    facts.fTop = g_pitch.fZoneBottom + ZONE_HEIGHT_FT + fExpansion;
    const int iTask = Actor_Get(BATTER).iCurrentTask;
    // A swing that was started and not checked counts even when bSwung is not set. A bunt counts
    // only while the batter's current task is in the bunt range, both ends included; a bunt that
    // was shown and pulled back does not count through that test.
    facts.bSwung = swing.bSwung || (swing.bStarted && !swing.bChecked) ||
                   (swing.bBunt && iTask >= FIRST_BUNT_TASK && iTask <= LAST_BUNT_TASK);
    facts.fLateness = g_ball.fPlateTime - SWING_TO_CONTACT_SECONDS - swing.fStartTime;
    facts.bGuessed = swing.iGuessedPitch != GUESS_NONE;
    return facts;
}

bool IsFastball(const PitchFacts& pitch)
{
    return pitch.iKind == PITCH_FASTBALL;
}

// The shared exit for calls of a single line. The bank is fixed here, so iPhrase must be an id of
// the generic bank.
void SayLine(int iPhrase)
{
    Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_GENERIC, iPhrase, CALL_VALID_SECONDS, CALL_DELAY_SECONDS);
}

/// The pitch named first, now and then, unless the batter had guessed at it.
void SayLineWithKind(int iPhrase, const PitchFacts& pitch, float fVariantDraw)
{
    // The kind test guards the index into PITCH_KINDS. The draw comes last, so it is taken only
    // when the pitch could be named; it decides whether to name it, while the caller's
    // fVariantDraw decides by which name.
    if (pitch.bGuessed || pitch.iKind < 1 || pitch.iKind > 9 || Announcer_Draw() < 0.4f) {
        SayLine(iPhrase);
        return;
    }
    const PitchKindPhrases& kind = PITCH_KINDS[pitch.iKind];
    // A curve with a variant draw of 0.95 becomes PHRASE_KIND_BIG_HOOK, as 0.95 is past 0.93; with
    // 0.5 it stays PHRASE_KIND_CURVE.
    const int iPrefix = kind.iVariant && fVariantDraw >= kind.fVariantFrom ? kind.iVariant : kind.iPrefix;
    Announcer_SaySentence({Announcer_Phrase(iPrefix), Announcer_Phrase(iPhrase)}, CALL_VALID_SECONDS,
                          CALL_DELAY_SECONDS);
}

/// The called-strike lines that may follow the pitch's name.
bool TakesKindPrefix(int iPhrase)
{
    // These are the lines that CalledStrikeLine gives without regard to the kind of pitch. Its
    // other lines are chosen for one kind, so they go out without a prefix. A new line that fits
    // all kinds must be added here to be given one.
    constexpr int PREFIXED[] = {PHRASE_STRIKE_DOWN_IN_ZONE, PHRASE_STRIKE_UP_IN_ZONE, PHRASE_HEART_OF_PLATE,
                                PHRASE_DOWN_BROADWAY,       PHRASE_TAKES_FOR_STRIKE,  PHRASE_CALLED_ON_CORNER};
    return std::ranges::find(PREFIXED, iPhrase) != std::end(PREFIXED);
}

bool IsNight()
{
    // Any setting other than TIME_DAY counts as night.
    return g_pGame->settings.iDayNight != TIME_DAY;
}

/// The fielding team, whose pitcher threw the pitch.
int FieldingTeam()
{
    // Sides are numbered 0 and 1, so subtracting from 1 gives the other one.
    return 1 - g_pGame->iSideAtBat;
}

/// Batters the current pitcher has faced in this game.
int BattersFaced()
{
    const PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
    // A count of 0 matches neither number that BattersFacedRemark looks for, so a missing pitcher
    // just means no remark.
    if (!pPitcher)
        return 0;
    const PitchingTotals line = Stats_GetPitching(g_pGame->pStats, pPitcher->id, YEAR_GAME);
    // Built up from how the plate appearances ended: 8 outs, 3 hits, 1 walk and 1 hit batter make
    // 13. The batter now at the plate is not in it yet.
    return static_cast<int>(line.fOuts + line.fHits + line.fWalks + line.fHitBatters);
}

// Closes the call of a pitch, after its own line has been queued. Announcer_PitchCall runs it even
// when the chosen branch found nothing to say, but not after a batter's reaction or one of the
// early returns.
void Tally()
{
    Announcer_SaySignatureCall(Announcer_PitchLocationCall());
}

// Column first, then row. MISS_NONE means that the pitch was over the plate and neither above nor
// below the zone, though it was called a ball; CallBall then says nothing, since there is no miss
// to name.
MissClass ClassifyMiss(const PitchFacts& pitch)
{
    const int iColumn = pitch.where.iColumn, iRow = pitch.where.iRow;
    if (pitch.OverThePlate())
        return iRow == ROW_ABOVE ? MISS_HIGH : iRow == ROW_BELOW ? MISS_LOW : MISS_NONE;
    if (iColumn == pitch.InsideColumn())
        return iRow == ROW_ABOVE ? MISS_UP_AND_IN : iRow == ROW_BELOW ? MISS_LOW_INSIDE : MISS_INSIDE;
    // Neither over the plate nor inside, so it must have gone by on the outside.
    return iRow == ROW_ABOVE ? MISS_HIGH_AWAY : iRow == ROW_BELOW ? MISS_LOW_AWAY : MISS_OUTSIDE;
}

int BallCountLine(int nBalls, int nStrikes)
{
    for (const auto& line : BALL_COUNT_LINES) {
        if (line.nBalls == nBalls && line.nStrikes == nStrikes)
            return line.iPhrase;
    }
    // Ball four has no row in the table and ends up here. The walk's lines must therefore run in
    // MissClass order too: a fourth ball low and away is PHRASE_BALL_WALK_HIGH + 4.
    return PHRASE_BALL_WALK_HIGH;
}

/// How far it missed, in words.
int DescribeMiss(const PitchFacts& pitch, float fDraw)
{
    const bool bInside = pitch.where.iColumn == pitch.InsideColumn();
    // Feet past the side edge that the pitch missed. It has no meaning for a pitch over the plate,
    // and only the side misses at the end of the switch use it. With fLeft at -0.76 and the ball
    // at -1.10 it is 0.34, which is PHRASE_WAY_OUTSIDE to a right-handed batter.
    const float fBeyond =
        pitch.where.iColumn == COLUMN_OFF_THIRD_SIDE ? pitch.fX - pitch.fRight : pitch.fLeft - pitch.fX;
    switch (pitch.where.iRow) {
    case ROW_ABOVE:
        if (pitch.OverThePlate()) {
            const float fHigh = pitch.fY - pitch.fTop;
            return fHigh < 0.2f ? PHRASE_JUST_HIGH : fHigh <= 0.4f ? PHRASE_HIGH : PHRASE_WAY_UP_THERE;
        }
        if (!bInside)
            return PHRASE_HIGH_AND_OUTSIDE;
        if (fDraw < 0.1f)
            return PHRASE_BRUSHBACK;
        // Draws under 0.1 have already gone to the brushback line, so this one gets those from 0.1
        // to 0.2. Against a left-handed batter it also takes a fastball; against a right-handed
        // one speed is enough.
        if (fDraw < 0.2f && pitch.fMph > 91.0f && (!pitch.bBatsLeft || IsFastball(pitch)))
            return PHRASE_HIGH_HEAT_UP_AND_IN;
        return PHRASE_UP_AND_IN;
    case ROW_BELOW:
        if (pitch.OverThePlate()) {
            const float fLow = pitch.fBottom - pitch.fY;
            return fLow < 0.2f ? PHRASE_JUST_LOW : fLow <= 0.4f ? PHRASE_LOW : PHRASE_IN_THE_DIRT;
        }
        if (bInside)
            return PHRASE_LOW_AND_INSIDE;
        if (!pitch.bBatsLeft && (pitch.iKind == PITCH_CURVE || pitch.iKind == PITCH_SLIDER ||
                                 pitch.iKind == PITCH_KNUCKLEBALL || pitch.iKind == PITCH_SPLIT_FINGER))
            return PHRASE_BREAKING_BALL_IN_DIRT;
        return PHRASE_LOW_AND_AWAY;
    default:
        // In the zone on both axes, so there is no miss to describe; 0 keeps CallBall silent.
        if (pitch.OverThePlate())
            return 0;
        if (bInside)
            return fBeyond <= 0.28333333f ? PHRASE_JUST_INSIDE : PHRASE_INSIDE;
        // The limits are 1.7 and 3.4 inches, written in feet. Under the first, the draw picks one
        // of three lines for a near miss.
        if (fBeyond < 0.14166667f)
            return fDraw < 0.33f   ? PHRASE_JUST_MISSED_CORNER
                   : fDraw < 0.66f ? PHRASE_JUST_OFF_PLATE
                                   : PHRASE_HAIR_OUTSIDE;
        return fBeyond <= 0.28333333f ? PHRASE_OUTSIDE : PHRASE_WAY_OUTSIDE;
    }
}

void CallBall(const PitchFacts& pitch)
{
    // The count must already include this ball when the call is made: the lines are looked up by
    // the count that the pitch leaves.
    const int nBalls = g_pGame->iBalls, nStrikes = g_pGame->iStrikes;
    if (pitch.fDraw < 0.8f) {
        // At 3-0 a draw under 0.1 gives one short line and one from 0.1 to 0.2 the other; from 0.2
        // to 0.8 the call is located like that of any other count.
        if (nBalls == 3 && nStrikes == 0 && pitch.fDraw < 0.2f) {
            SayLine(pitch.fDraw < 0.1f ? PHRASE_BALL_THREE_NOT_CLOSE : PHRASE_BALL_THREE);
            // Set only together with a line that gives the count itself. The descriptions further
            // down leave the flag alone.
            flags.bCountCallBlocked = 1;
        } else if (const MissClass iMiss = ClassifyMiss(pitch); iMiss != MISS_NONE) {
            SayLine(BallCountLine(nBalls, nStrikes) + iMiss);
            flags.bCountCallBlocked = 1;
        }
        return;
    }
    // A new draw is needed here. The pitch's own is 0.8 or more by now, so it could never meet the
    // low limits in DescribeMiss, such as the 0.1 of the brushback line.
    const float fDraw = Announcer_Draw();
    const int iPhrase = DescribeMiss(pitch, fDraw);
    if (iPhrase == 0)
        return;
    const bool bKindAllowed =
        iPhrase != PHRASE_BRUSHBACK && iPhrase != PHRASE_HIGH_HEAT_UP_AND_IN && iPhrase != PHRASE_BREAKING_BALL_IN_DIRT;
    if (bKindAllowed)
        SayLineWithKind(iPhrase, pitch, fDraw);
    else
        SayLine(iPhrase);
}

/// A called strike, by where it crossed; 0 says nothing.
int CalledStrikeLine(const PitchFacts& pitch)
{
    const int iColumn = pitch.where.iColumn, iRow = pitch.where.iRow;
    // The corner nearer the batter is his own, the other the far one; as with the inside column,
    // they change places with the side he bats from.
    const int iOwnColumn = pitch.bBatsLeft ? COLUMN_FIRST_SIDE : COLUMN_THIRD_SIDE;
    const int iFarColumn = pitch.bBatsLeft ? COLUMN_THIRD_SIDE : COLUMN_FIRST_SIDE;
    const float fDraw = pitch.fDraw;
    // Height is tested before side, so a strike on a low or high corner is called by its height,
    // and the plain corner lines below get what is left, mainly pitches at middle height.
    if (pitch.OverThePlate() && iRow == ROW_LOW)
        return IsFastball(pitch) && fDraw < 0.2f && iColumn == iFarColumn ? PHRASE_FASTBALL_OUTSIDE_CORNER
                                                                          : PHRASE_STRIKE_DOWN_IN_ZONE;
    if (pitch.OverThePlate() && iRow == ROW_HIGH) {
        if (IsFastball(pitch) && pitch.fMph >= 100.0f && fDraw < 0.3f)
            return PHRASE_HUNDRED_MPH;
        return IsFastball(pitch) && fDraw < 0.2f ? PHRASE_FASTBALL_UP_STRIKE : PHRASE_STRIKE_UP_IN_ZONE;
    }
    if (iColumn == COLUMN_THIRD_SIDE || iColumn == COLUMN_FIRST_SIDE) {
        if (IsFastball(pitch) && iColumn == iOwnColumn)
            return PHRASE_FASTBALL_ON_HANDS;
        // A fastball on the batter's own corner has already returned above, whatever the draw, so
        // this one is on the far corner.
        if (IsFastball(pitch) && fDraw < 0.2f)
            return PHRASE_FASTBALL_OUTSIDE_CORNER;
        const PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
        // With no pitcher set, he is taken to be right-handed.
        const int iThrows = pPitcher ? pPitcher->iThrows : static_cast<int>(HAND_RIGHT);
        // Both cases are the same one mirrored: a slider on the batter's far corner from a pitcher
        // of the opposite hand.
        if (pitch.iKind == PITCH_SLIDER &&
            ((iColumn == COLUMN_FIRST_SIDE && !pitch.bBatsLeft && iThrows == HAND_LEFT) ||
             (iColumn == COLUMN_THIRD_SIDE && pitch.bBatsLeft && iThrows == HAND_RIGHT)))
            return PHRASE_SLIDER_BACK_OVER;
        if (pitch.iKind == PITCH_CHANGE_UP && fDraw < 0.2f)
            return PHRASE_CHANGEUP_FREEZES;
        return fDraw >= 0.5f ? PHRASE_CALLED_ON_CORNER : PHRASE_TAKES_FOR_STRIKE;
    }
    if (iColumn == COLUMN_MIDDLE && iRow == ROW_MIDDLE) {
        if (IsFastball(pitch) && fDraw < 0.3f)
            return PHRASE_FASTBALL_DOWN_MIDDLE;
        return fDraw >= 0.5f ? PHRASE_DOWN_BROADWAY : PHRASE_HEART_OF_PLATE;
    }
    // Reached by a called strike that was off the plate, or in the middle column but above or
    // below the zone.
    return 0;
}

bool IsFarOutOfZone(const PitchFacts& pitch)
{
    const int iColumn = pitch.where.iColumn, iRow = pitch.where.iRow;
    return (iRow == ROW_ABOVE && pitch.fY - pitch.fTop > 1.4f) ||
           (iColumn == COLUMN_OFF_THIRD_SIDE && pitch.fX - pitch.fRight > 1.2833333f) ||
           (iColumn == COLUMN_OFF_FIRST_SIDE && pitch.fLeft - pitch.fX > 0.28333333f) ||
           (iRow == ROW_BELOW && pitch.fBottom - pitch.fY > 1.4f);
}

/// After the first strike of a plate appearance, once the pitcher has faced enough batters to show a habit.
bool BattersFacedRemark()
{
    // The count includes the strike just thrown. The tests below ask for an exact number of
    // batters faced, so each remark has its chance only while the tally stands there: at 13 with 9
    // to 12 first-pitch strikes, or at 9 with 6 to 8 two-strike counts.
    if (g_pGame->iBalls != 0 || g_pGame->iStrikes != 1)
        return false;
    const int iTeam = FieldingTeam(), nFaced = BattersFaced();
    const int nFirstPitchStrikes = flags.iFirstPitchStrikes[iTeam], nStrikeTwo = flags.iStrikeTwoCounts[iTeam];
    if (nFaced == 13 && nFirstPitchStrikes >= 9 && nFirstPitchStrikes != 13) {
        SayLine(PHRASE_AHEAD_OF_HITTERS);
        return true;
    }
    if (nFaced == 9 && nStrikeTwo >= 6 && nStrikeTwo != 9) {
        SayLine(PHRASE_WORKING_AHEAD);
        return true;
    }
    return false;
}

/// A swing that missed. True when something was queued.
bool CallSwingingStrike(const PitchFacts& pitch)
{
    // The tests run in order of precedence and the first that fits ends the call. They share the
    // pitch's one draw, so a test that was passed over because of its draw limit also narrows the
    // draws that reach the later ones.
    const SwingState& swing = g_batter.swing;
    const PlayerRecord* pBatter = g_pGame->pBatting->Batter();
    const float fDraw = pitch.fDraw;
    if (swing.bChecked && swing.bRuledSwing) {
        // The check-swing lines are chosen by the number of strikes, so the separate count call is
        // held back, as it is after the count lines in CallBall.
        flags.bCountCallBlocked = 1;
        const int nStrikes = g_pGame->iStrikes;
        SayLine(nStrikes <= 1   ? PHRASE_CHECK_STRIKE_ONE
                : nStrikes == 2 ? PHRASE_CHECK_STRIKE_TWO
                : fDraw >= 0.5f ? PHRASE_CHECK_STRIKE_THREE
                                : PHRASE_CHECK_RUNG_UP);
        return true;
    }
    // The strike is already in the count: 3-1 here means that he swung at the 3-0 pitch.
    if (g_pGame->iBalls == 3 && g_pGame->iStrikes == 1 && Announcer_StartedWithThreeBalls() && fDraw < 0.75f) {
        SayLine(PHRASE_GREEN_LIGHT_MISSES);
        return true;
    }
    if (BattersFacedRemark())
        return true;
    if (pitch.bGuessed && swing.iGuessedPitch != pitch.iKind && swing.iGuessedPitch >= 1 && swing.iGuessedPitch <= 9 &&
        pitch.iKind >= 1 && pitch.iKind <= 9 && fDraw < 0.3f) {
        const int iLookedFor = swing.iGuessedPitch == PITCH_FASTBALL && fDraw >= 0.5f
                                   ? PHRASE_LOOKED_HEAT
                                   : PITCH_KINDS[swing.iGuessedPitch].iLookedFor;
        // Guessing slider and getting a curve chains PHRASE_LOOKED_SLIDER and PHRASE_GOT_CURVE.
        // Both kinds were tested for 1 to 9 above because both index the table.
        Announcer_SaySentence({Announcer_Phrase(iLookedFor), Announcer_Phrase(PITCH_KINDS[pitch.iKind].iThrown)},
                              CALL_VALID_SECONDS, CALL_DELAY_SECONDS);
        return true;
    }
    if (swing.fStartTime != NO_SWING && pitch.fLateness > SWING_TIMING_SLACK && fDraw < 0.5f) {
        SayLine(pitch.iKind != PITCH_CHANGE_UP ? PHRASE_LATE_SWING
                : fDraw >= 0.25f               ? PHRASE_LATE_EVEN_ON_CHANGEUP
                                               : PHRASE_WAY_BEHIND);
        return true;
    }
    if (swing.fStartTime != NO_SWING && pitch.fLateness < -SWING_TIMING_SLACK && fDraw < 0.25f) {
        SayLine(IsFastball(pitch) && pitch.fMph > 93.0f ? PHRASE_STARTED_TOO_SOON : PHRASE_WAY_OUT_IN_FRONT);
        return true;
    }
    if (IsFarOutOfZone(pitch)) {
        // Two of the lines are chained after the batter's last name. A batter without a recorded
        // name gets the line that stands alone, whatever the draw.
        if (fDraw < 0.33f || !Announcer_HasNameSound(pBatter))
            SayLine(PHRASE_CHASED_OUT_OF_ZONE);
        else if (fDraw < 0.99f)
            Announcer_SaySentence({Announcer_NameOf(pBatter, NAME_LAST),
                                   Announcer_Phrase(fDraw < 0.66f ? PHRASE_WENT_FISHING : PHRASE_CHASED_BAD_PITCH)},
                                  CALL_VALID_SECONDS, CALL_DELAY_SECONDS);
        else
            SayLine(PHRASE_NOT_CLOSE_SWUNG_ANYWAY);
        return true;
    }
    const int iColumn = pitch.where.iColumn, iRow = pitch.where.iRow;
    if (iRow == ROW_BELOW && swing.iHeight == SWING_HIGH) {
        SayLine(PHRASE_SWUNG_OVER_LOW_ONE);
        return true;
    }
    // Height comes before side here too, so a swing at a pitch both high and inside is called as a
    // high one and never reaches the column tests.
    if (iRow == ROW_ABOVE) {
        SayLine(IsFastball(pitch) ? (fDraw >= 0.5f ? PHRASE_CHASED_HIGH_HEAT : PHRASE_SWUNG_THROUGH_HIGH_FASTBALL)
                                  : PHRASE_WENT_AFTER_HIGH_ONE);
        return true;
    }
    if (iColumn == pitch.InsideColumn()) {
        SayLine(fDraw >= 0.5f ? PHRASE_MISSES_ON_HANDS : PHRASE_COULDNT_GET_AROUND);
        return true;
    }
    if (iColumn == pitch.OutsideColumn()) {
        SayLine(fDraw >= 0.5f ? PHRASE_REACHING_MISSES : PHRASE_CHASED_OFF_OUTSIDE);
        return true;
    }
    const int iHeight = swing.iHeight;
    // 0 stands for a pairing of swing height and pitch row that has no line, such as a level swing
    // at a pitch of middle height.
    int iPhrase = 0;
    if (iHeight == SWING_HIGH)
        iPhrase = iRow == ROW_MIDDLE ? PHRASE_SWING_AND_MISS : iRow == ROW_HIGH ? PHRASE_SWINGS_RIGHT_THROUGH : 0;
    else if (iHeight == SWING_LEVEL)
        iPhrase = iRow == ROW_HIGH ? PHRASE_SWING_AND_MISS : iRow == ROW_LOW ? PHRASE_SWUNG_AND_MISSED : 0;
    else
        iPhrase = iRow == ROW_MIDDLE ? PHRASE_SWUNG_AND_MISSED : iRow == ROW_LOW ? PHRASE_MISSES_DOWN_IN_ZONE : 0;
    const int iFarColumn = pitch.bBatsLeft ? COLUMN_THIRD_SIDE : COLUMN_FIRST_SIDE;
    // In the middle row a high or a low swing has found its line by now, so this can only be a
    // level swing, over a pitch on the far side of the plate. A miss that still has no line is
    // left uncalled.
    if (!iPhrase && swing.bSwungOver && iRow == ROW_MIDDLE && iColumn == iFarColumn)
        iPhrase = PHRASE_SWUNG_OVER_THE_TOP;
    if (!iPhrase)
        return false;
    SayLine(iPhrase);
    return true;
}

void CallStrike(const PitchFacts& pitch)
{
    if (pitch.where.bJustOn && pitch.fDraw < 0.5f) {
        const float fDraw = pitch.fDraw;
        // The kind of pitch goes first; for the rest the draw decides: under 0.1 the last line,
        // from 0.1 to 0.2 PHRASE_EDGE_PAINTS, and from 0.2 to 0.5 PHRASE_EDGE_BLACK.
        SayLine(pitch.iKind == PITCH_SPLIT_FINGER ? PHRASE_EDGE_SPLITTER
                : pitch.iKind == PITCH_SLIDER     ? PHRASE_EDGE_SLIDER
                : pitch.iKind == PITCH_CURVE      ? PHRASE_EDGE_CURVE
                : fDraw >= 0.2f                   ? PHRASE_EDGE_BLACK
                : fDraw >= 0.1f                   ? PHRASE_EDGE_PAINTS
                                                  : PHRASE_EDGE_CAUGHT);
        return;
    }
    if (pitch.bSwung) {
        CallSwingingStrike(pitch);
        return;
    }
    // The strike is already in the count, so this is a batter who was at 3-0 and has just taken
    // strike two. The flag is set along with the line and keeps it from being repeated.
    if (g_pGame->iBalls == 3 && g_pGame->iStrikes == 2 && !flags.bFullCountCalled &&
        Announcer_StartedWithThreeBalls()) {
        flags.bFullCountCalled = 1;
        SayLine(PHRASE_BACK_FROM_THREE_BALLS);
        return;
    }
    if (BattersFacedRemark())
        return;
    // The draw that chose the line also picks the pitch's name. PHRASE_HEART_OF_PLATE comes only
    // with draws under 0.5, below the variants' limits, so it is always joined to the plain name.
    if (const int iPhrase = CalledStrikeLine(pitch); TakesKindPrefix(iPhrase))
        SayLineWithKind(iPhrase, pitch, pitch.fDraw);
    else if (iPhrase)
        SayLine(iPhrase);
}

// True whenever the batter is ducking, even if nothing is said of it; Announcer_PitchCall then
// leaves the pitch without a ball or strike call.
bool CallBatterReaction()
{
    const PlayerRecord* pBatter = g_pGame->pBatting->Batter();
    // He ducked a pitch coming at him: low or middle, or high, at his head.
    const int iTask = Actor_Get(BATTER).iCurrentTask;
    if (iTask != TASK_DUCK_LOW && iTask != TASK_DUCK_MIDDLE && iTask != TASK_DUCK_HIGH)
        return false;
    // His reaction lasts over several calls; it is remarked on once.
    if (Announcer_HasNameSound(pBatter) && g_announcer.pReactingBatter != pBatter) {
        // Remembered only when the remark is made, so a batter without a recorded name does not
        // replace the one stored.
        g_announcer.pReactingBatter = pBatter;
        Announcer_SaySentence(
            {Announcer_NameOf(pBatter, NAME_LAST),
             Announcer_Phrase(iTask == TASK_DUCK_HIGH ? PHRASE_BATTER_DUCKS : PHRASE_BATTER_BAILS_OUT)},
            2.0f);
    }
    return true;
}

// True means that the pitch was meant to be wide, not that a line was queued. Either way no
// ordinary ball call follows.
bool CallIntentionalBall()
{
    if (g_pitch.plan.iIntent != INTENT_WIDE_OF_RIGHTY && g_pitch.plan.iIntent != INTENT_WIDE_OF_LEFTY)
        return false;
    if (flags.bIntentionalWalkCalled)
        return true;
    int iPhrase = 0;
    // A computer-run team's walk is announced on its first wide pitch. For a human player that
    // waits for ball four, though with runners on base the other line may come earlier.
    const bool bFirstWide = g_pGame->iBalls == 1 && g_pGame->iStrikes == 0 && !g_pGame->pFielding->IsHuman();
    if (g_pGame->iBalls == 4 || bFirstWide) {
        iPhrase = PHRASE_INTENTIONAL_WALK;
        flags.bIntentionalWalkSpoken = 1;
    } else if (flags.bRunnerOn1st || flags.bRunnerOn2nd || flags.bRunnerOn3rd) {
        iPhrase = PHRASE_WALK_HIM_PITCH_TO_NEXT;
    }
    // Set whether or not a line was found, so the wide pitches that follow stop at the test above.
    // bIntentionalWalkSpoken is narrower: it goes with the walk line alone.
    flags.bIntentionalWalkCalled = 1;
    ++flags.iPaCallCount;
    if (iPhrase)
        SayLine(iPhrase);
    return true;
}

/// A streak's remark, once at each level: the counter is moved past the level it has reached.
struct StreakLevel {
    // iAt must be met exactly, while the opposite counter has to be below iOtherBelow.
    int iAt, iOtherBelow;
    int iPhrase;
};

/// Hard fastballs, a bat on the shoulder, full counts, and a run of good or bad pitches. True when one was said.
bool CallPitcherStreak(const PitchFacts& pitch)
{
    const int iTeam = FieldingTeam();
    const PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
    const float fDraw = pitch.fDraw;
    // Setting the counter back to 0 makes the pitcher earn the remark again from the start, and
    // stops it from being repeated on the next pitch.
    if (flags.iHardFastballs[iTeam] == 9 && IsFastball(pitch)) {
        flags.iHardFastballs[iTeam] = 0;
        const int iGrade = Announcer_GetExperience(iTeam, pPitcher);
        if (iGrade == EXPERIENCE_VETERAN)
            SayLine(PHRASE_VETERAN_HEAT);
        else if (iGrade == EXPERIENCE_ROOKIE)
            SayLine(fDraw >= 0.5f ? PHRASE_KID_THROWS_GAS : PHRASE_YOUNG_MAN_BRINGS_IT);
        else
            SayLine(fDraw >= 0.5f ? PHRASE_LIGHTING_UP_THE_GUN
                    : IsNight()   ? PHRASE_SMOKE_TONIGHT
                                  : PHRASE_SMOKE_THIS_AFTERNOON);
        return true;
    }
    // Said of any taken pitch, so not more than once a half-inning.
    const int iHalf = 2 * g_pGame->iInning + g_pGame->iSideAtBat;
    if (g_batter.swing.bTook && fDraw < 0.1f && g_announcer.iBatOnShoulderHalf != iHalf) {
        g_announcer.iBatOnShoulderHalf = iHalf;
        SayLine(PHRASE_BAT_ON_SHOULDER);
        return true;
    }
    if (flags.iFullCountPitches[iTeam] == 7) {
        flags.iFullCountPitches[iTeam] = 0;
        SayLine(PHRASE_FULL_COUNTS_GALORE);
        return true;
    }
    // References, so that the steps past a level below land in the saved counters and not in
    // copies.
    std::int32_t& nBad = flags.iBadPitches[iTeam];
    std::int32_t& nGood = flags.iGoodPitches[iTeam];
    const bool bOfRecord = pPitcher && pPitcher == g_scoring.pPitcherOfRecord;
    // With 29 bad pitches and 8 good ones the second BAD level fits: 29 is met and 8 is below 10.
    // The counter becomes 30 and PHRASE_BATTLING is said. With 10 good ones nothing is said and
    // the counter is left at 29.
    const auto reach = [](std::int32_t& nCount, int nOther, std::span<const StreakLevel> levels) {
        for (const StreakLevel& level : levels) {
            if (nCount == level.iAt && nOther < level.iOtherBelow) {
                nCount = level.iAt + 1;
                SayLine(level.iPhrase);
                return true;
            }
        }
        return false;
    };
    // The runs are those of the side at bat, the ones scored against this pitcher's team.
    if (bOfRecord && g_pGame->aiRuns[g_pGame->iSideAtBat] < 3) {
        const StreakLevel BAD[] = {{19, 5, PHRASE_HANGING_IN},
                                   {29, 10, PHRASE_BATTLING},
                                   {39, 15, PHRASE_GUTS},
                                   {49, 20, PHRASE_SCUFFLING},
                                   {59, 25, IsNight() ? PHRASE_NOT_SHARP_TONIGHT : PHRASE_NOT_SHARP_AFTERNOON}};
        if (reach(nBad, nGood, BAD))
            return true;
    }
    // Kept apart from the level tables because the draw picks among three lines; it moves the
    // counter on in the same way.
    if (nGood == 19 && nBad < 5) {
        nGood = 20;
        SayLine(fDraw >= 0.6f ? PHRASE_IN_COMMAND : fDraw >= 0.3f ? PHRASE_DEALING : PHRASE_GREAT_STUFF);
        return true;
    }
    if (!bOfRecord) {
        constexpr StreakLevel GOOD[] = {{29, 10, PHRASE_SHARP},
                                        {39, 15, PHRASE_HITTING_SPOTS},
                                        {49, 20, PHRASE_PAINTING},
                                        {59, 25, PHRASE_WHAT_A_JOB}};
        return reach(nGood, nBad, GOOD);
    }
    return false;
}

} // namespace

// The branches are tried in order of precedence, and the first that claims the pitch ends the
// call. An iOutcome of 1 is a ball; anything else is taken as a strike. The game's count must
// already include the pitch.
void Announcer_PitchCall(int iOutcome, int iPitchKind, float fMph)
{
    if (!Announcer_MaySpeakGeneric() || Game_IsOver())
        return;
    PitchFacts pitch = ReadThePitch(iPitchKind, fMph);
    // One draw serves most of the choices that follow, so their limits belong together: changing
    // one shifts which draws are left for the tests after it.
    pitch.fDraw = Announcer_Draw();
    // Done before the silent returns below, so a pitch that gets no call is still reported for the
    // pitcher's tallies.
    Announcer_CountPitcherResult(iOutcome == 1 ? 1 : 0, iPitchKind, fMph);
    if (flags.bRunnerAdvancePending || g_ball.bFoulTip)
        return;
    if (CallBatterReaction())
        return;
    if (CallIntentionalBall()) {
        Tally();
        return;
    }
    // A strike three with a draw of 0.7 or more goes on as an ordinary pitch, carrying that same
    // high draw into the later tests.
    if (g_pGame->iStrikes == 3 && pitch.fDraw < STRIKEOUT_CALL_CHANCE) {
        Announcer_StrikeoutCall();
        Tally();
        return;
    }
    if (CallPitcherStreak(pitch)) {
        Tally();
        return;
    }
    if (iOutcome == 1)
        CallBall(pitch);
    else
        CallStrike(pitch);
    Tally();
}

// It repeats the tests of Announcer_PitchCall because it can also be called on its own. It takes a
// new draw as well: the pitch's own is under 0.7 when it comes from there, which would skew the
// choices below.
void Announcer_StrikeoutCall()
{
    if (!Announcer_MaySpeakGeneric() || Game_IsOver())
        return;
    const PlayerRecord* pBatter = g_pGame->pBatting->Batter();
    const PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
    if (!pBatter || !pPitcher)
        return;
    const float fDraw = Announcer_Draw();
    const int iTeam = 1 - g_pGame->iSideAtBat;
    const bool bNight = g_pGame->settings.iDayNight != TIME_DAY;
    const int nStrikeouts = static_cast<int>(Stats_GetPitching(g_pGame->pStats, pPitcher->id, YEAR_GAME).fStrikeouts);
    const BattingTotals game = Stats_GetBatting(g_pGame->pStats, pBatter->id, YEAR_GAME);
    const BattingTotals year = Stats_GetBatting(g_pGame->pStats, pBatter->id, YEAR_CAREER);
    const auto say = [](std::initializer_list<SoundRef> parts) {
        Announcer_SaySentence(parts, STRIKEOUT_VALID_SECONDS, STRIKEOUT_DELAY_SECONDS);
    };
    const auto phrase = Announcer_Phrase;

    // The totals must already include this strikeout: 1 means that this is the first.
    if (g_pGame->bSeasonGame && year.fStrikeouts == 1) {
        say({phrase(PHRASE_FIRST_STRIKEOUT_OF_YEAR)});
        return;
    }
    struct Milestone {
        int nStrikeouts, iDay, iNight;
    };
    // A row's place is also its index in abStrikeoutMilestoneCalled, so the rows cannot be
    // reordered or removed without changing which flag belongs to which milestone.
    constexpr Milestone MILESTONES[] = {{10, PHRASE_TEN_STRIKEOUTS_AFTERNOON, PHRASE_TEN_STRIKEOUTS_TONIGHT},
                                        {15, PHRASE_FIFTEEN_STRIKEOUTS, PHRASE_FIFTEEN_STRIKEOUTS},
                                        {20, PHRASE_TWENTY_STRIKEOUTS_AFTERNOON, PHRASE_TWENTY_STRIKEOUTS_TONIGHT}};
    for (int i = 0; i < 3; ++i) {
        if (nStrikeouts != MILESTONES[i].nStrikeouts || flags.abStrikeoutMilestoneCalled[i][iTeam])
            continue;
        // The flag is kept by team, not by pitcher, and is set before the name test. If that test
        // fails, the loop ends and the ordinary strikeout lines take over.
        flags.abStrikeoutMilestoneCalled[i][iTeam] = 1;
        if (i < 2 || Announcer_HasNameSound(pPitcher)) {
            say({phrase(bNight ? MILESTONES[i].iNight : MILESTONES[i].iDay)});
            return;
        }
    }
    const int nRunners = g_pGame->nRunners;
    const int iBatting = g_pGame->iSideAtBat;
    const int nOwn = g_pGame->aiRuns[iBatting], nOther = g_pGame->aiRuns[1 - iBatting];
    // Either the last scheduled inning or later, or a side at bat that trails by no more than its
    // runners: behind 2-4 with two on, 2 + 2 reaches 4; with one on it does not.
    if ((g_pGame->iInning >= g_pGame->settings.iInnings && fDraw < 0.8f) ||
        (nOwn < nOther && nOwn + nRunners >= nOther && fDraw < 0.5f)) {
        // Drawn anew because the second case above lets in only draws under 0.5, with which the
        // same test would always pick the first line.
        say({phrase(Announcer_Draw() < 0.5f ? PHRASE_HUGE_STRIKEOUT : PHRASE_STRUCK_HIM_OUT)});
        return;
    }
    const bool bBatterNamed = Announcer_HasNameSound(pBatter), bPitcherNamed = Announcer_HasNameSound(pPitcher);
    if (game.fStrikeouts >= 3 && game.fHits == 0 && bBatterNamed) {
        say({phrase(PHRASE_ROUGH_DAY)});
        return;
    }
    const SwingState& swing = g_batter.swing;
    const bool bSwung = swing.bSwung || (swing.bStarted && !swing.bChecked);
    // Made before it is known whether the names are recorded; the branches below use a name only
    // after testing for it.
    const SoundRef batter = Announcer_NameOf(pBatter, NAME_LAST), pitcher = Announcer_NameOf(pPitcher, NAME_LAST);
    // A branch that lacks a name it needs passes the draw on to the next. A called third strike
    // with a draw of 0.5 and only the pitcher's name recorded gives PHRASE_ANOTHER_STRIKEOUT_FOR
    // and his name; with neither name only the last line is left.
    if (bSwung && fDraw < 0.5f && bBatterNamed)
        say({batter, phrase(PHRASE_GOES_DOWN_SWINGING)});
    else if (fDraw < 0.2f && bBatterNamed && bPitcherNamed)
        say({pitcher, phrase(PHRASE_BLOWS_IT_PAST), batter});
    else if (fDraw < 0.4f && bBatterNamed && bPitcherNamed)
        say({pitcher, phrase(PHRASE_STRIKES_OUT), batter});
    else if (fDraw < 0.6f && bPitcherNamed)
        say({phrase(PHRASE_ANOTHER_STRIKEOUT_FOR), pitcher});
    else if (bBatterNamed)
        say({batter, phrase(PHRASE_STRIKES_OUT_END)});
    else
        say({phrase(PHRASE_STRUCK_HIM_OUT)});
}

void Announcer_PracticePitchType(int iPitchKind)
{
    const PlayerRecord& pitcher = g_pGame->battingPractice.PracticePitcher;
    // With a single pitch type the call would be the same every time. The range test guards the
    // table, and the plain name is used, never the variant.
    if (pitcher.nPitchTypes > 1 && iPitchKind >= 1 && iPitchKind <= 9)
        Announcer_Say(SOUND_BANK_ANNOUNCER_GENERIC, PITCH_KINDS[iPitchKind].iPrefix, 1.0f, 1.0f);
}

void Announcer_WildPitchCall()
{
    if (!Announcer_MaySpeakGeneric() || g_pGame->iStrikes == 3)
        return;
    const float fDraw = Announcer_Draw();
    // A balk gets away through the same door, and is no wild pitch.
    if (g_ball.iErrorKind != BALL_ERROR_WILD_PITCH && g_ball.iErrorKind != BALL_ERROR_PASSED_BALL)
        return;
    const bool bPassedBall = g_ball.iErrorKind == BALL_ERROR_PASSED_BALL;
    int iPhrase = PHRASE_GOT_AWAY;
    // Draws under 0.05 keep the neutral line for both kinds. From there to 0.5 the play is named
    // outright, and above that it is described.
    if (fDraw >= 0.05f)
        iPhrase = bPassedBall ? (fDraw < 0.5f ? PHRASE_PASSED_BALL : PHRASE_CATCHER_CANT_HANG_ON)
                              : (fDraw < 0.5f ? PHRASE_WILD_PITCH : PHRASE_IN_DIRT_GETS_AWAY);
    (bPassedBall ? flags.bCatchCall4 : flags.bCatchCall3) = 1;
    // No delay, unlike the pitch calls, so the line is not held back while the ball is loose.
    Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_GENERIC, iPhrase, 1.0f, 0.0f);
}

void Announcer_HitByPitch()
{
    if (!Announcer_MaySpeakGeneric() || g_pGame->iMode != GAME_MODE_NORMAL)
        return;
    const float fDraw = Announcer_Draw();
    Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_GENERIC, fDraw >= 0.5f ? PHRASE_PLUNKED : PHRASE_HIT_BY_PITCH, 1.0f,
                          1.0f);
    // Set only once a line has been queued; the early return leaves it as it was.
    flags.bHitByPitchCalled = 1;
}
