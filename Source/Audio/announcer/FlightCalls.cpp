// The first call on a batted ball: it is measured once as it leaves the bat, and called as a pop-up, a bunt, a foul,
// a grounder between two infielders or a drive to the outfield. A grounder that rolls on through gets a second call.
#include "Audio/announcer/CallGroups.h"
#include "Audio/announcer/CallKit.h"
#include "Audio/announcer/Calls.h"
#include "Audio/crowd/CrowdMixer.h"
#include "base/Trace.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/fielders/FielderAI.h"
#include "field/park/ParkWalls.h"
#include "field/runners/Runner.h"
#include "field/runners/RunnerAI.h"
#include "game/Batter.h"
#include "game/PitchBat.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <cmath>

namespace {

// Landing distance that parts infield from outfield. The shallow and deep limits are also measured
// from here, so a change shifts pop-ups, fly balls and outfield depth together.
constexpr float INFIELD_DEPTH_FT = 140.0f;
// Serves both as a height over the wall in ClearsWallAt and as a distance along the ground, before
// or beyond the wall, in the checks on where the ball lands.
constexpr float CLEARANCE_FT = 5.0f;
constexpr float CLEARANCE_SPREAD_DEGREES = 2.0f;
constexpr float NEAR_FIELDER_FT = 60.0f;
constexpr float FIELDER_MARGIN_DEGREES = 7.5f;
constexpr float GAP_MARGIN_DEGREES = 10.0f;
constexpr float PLATE_HALF_WIDTH_FT = 0.4722222f;
// Added to a squared distance, so it is not a fixed number of feet: past a fielder who stood 120
// feet out it asks for less than 2 feet more.
constexpr float GROUNDER_PAST_FIELDER_SQ_FT = 400.0f;
// The square of 50, compared with the squared ground speed to spare a square root.
constexpr float GROUNDER_THROUGH_SPEED_SQ = 2500.0f;

// Indexed by the fielder's actor number, so the order must follow that numbering. Third base comes
// before shortstop here, unlike their order across the field.
constexpr int FIELDER_PHRASES[FIELDER_COUNT] = {
    PHRASE_TO_THE_PITCHER,  PHRASE_TO_THE_CATCHER,    PHRASE_TO_FIRST_BASE,
    PHRASE_TO_SECOND_BASE,  PHRASE_TO_THIRD_BASE,     PHRASE_TO_SHORTSTOP,
    PHRASE_TO_LEFT_FIELDER, PHRASE_TO_CENTER_FIELDER, PHRASE_TO_RIGHT_FIELDER,
};

// ---- Measuring

float WallHeightAt(float fDirection)
{
    // ClassifyFlight asks two degrees to either side of the flight, which can leave the circle:
    // direction 1 less 2 is -1 and has to become 359 before the fence is looked up.
    return Stadium_GetFencePoint(MATH_WrapAngle360(fDirection)).y;
}

bool ClearsWallAt(float fDirection, float fHeight)
{
    return fHeight > WallHeightAt(fDirection) + CLEARANCE_FT;
}

// Fills g_announcer.flight from the launch and the predicted landing. It has to run before
// ClassifyFlight and every call below, since they read these numbers and do not measure again.
// Limits depend on the wall in this one direction, so they differ from ball to ball.
void MeasureFlight()
{
    BattedBallFlight& f = g_announcer.flight;
    const Vector3& vLanding = g_ball.vLanding;
    const BallLaunch& launch = g_ball.launch;

    // Directions run from 0 on the right-field line through 45 in center to 90 on the left-field
    // line. Foul ground takes the rest, with 225 straight behind the plate and values just under
    // 360 a little foul of the right line.
    f.fDirection = Call_Direction(vLanding.x, vLanding.z);
    f.fLanding = MATH_GroundLength(vLanding);
    const Vector3 vFence = Stadium_GetFencePoint(f.fDirection);
    f.fWall = MATH_GroundLength(vFence);
    f.fWallHeight = vFence.y;
    f.fHangTime = g_ball.fHangTime;
    const float L = f.fLanding, W = f.fWall, T = f.fHangTime;
    // The value -1 marks a ball that comes down short of the wall, and the height below is then 0
    // instead of being worked out from it. Testing L above zero keeps the division from running on
    // a ball that drops at the plate.
    f.fTimeAtWall = L > W && L > 0.0f ? T * (L - W) / L : -1.0f;
    f.fHeightAtWall = f.fTimeAtWall >= 0.0f ? -16.1f * f.fTimeAtWall * f.fTimeAtWall +
                                                  launch.vVelocity.y * f.fTimeAtWall + launch.vPosition.y
                                            : 0.0f;
    f.fLaunchSpeed = MATH_Length(launch.vVelocity);
    f.bFairQuadrant = vLanding.x >= 0.0f && vLanding.z >= 0.0f;
    // The ground between infield and wall is split into a shallow quarter, a medium half and a
    // deep quarter. With the wall at 380 feet, shallow ends at 140 + 240 / 4 = 200 and deep begins
    // at 200 + 240 / 2 = 320.
    f.fShallowLimit = INFIELD_DEPTH_FT + (W - INFIELD_DEPTH_FT) / 4.0f;
    f.fDeepLimit = f.fShallowLimit + (W - INFIELD_DEPTH_FT) / 2.0f;
    f.iNearestFielder = Runner_FindNearestFielder(vLanding.x, vLanding.z, &f.fNearestFielderDistance);
    // The index is checked before it is used on the table; when no fielder was found, the phrase
    // falls back to the center fielder.
    f.iNearestFielderPhrase =
        Actor_IsFielder(f.iNearestFielder) ? FIELDER_PHRASES[f.iNearestFielder] : PHRASE_TO_CENTER_FIELDER;
    f.fStillAirDistance = L;
    // The positions are kept as the ball leaves the bat because the fielders then start to run.
    // Announcer_GrounderThrough compares the rolling ball with where they stood, not where they
    // have got to.
    for (int iFielder = 0; iFielder < FIELDER_COUNT; ++iFielder) {
        f.avFielderStart[iFielder] = Actor_Get(iFielder).vPosition;
    }
}

// Turns the measured flight into the flags that choose a call. Fly and ground are exact opposites:
// a ball landing past 140 feet is a fly however low it was hit, and a shorter one needs an upward
// launch and at least a second in the air.
void ClassifyFlight()
{
    const BattedBallFlight& f = g_announcer.flight;
    const float fRise = g_ball.launch.vVelocity.y;
    Announcer_Flags().bFlyBall = f.fLanding > INFIELD_DEPTH_FT || (fRise >= 0.0f && f.fHangTime >= 1.0f);
    Announcer_Flags().bGroundBall = !Announcer_Flags().bFlyBall;
    // The wall can change height from one section to the next, so the ball must clear it by five
    // feet in its own direction and two degrees to each side. The same ball height is used for all
    // three checks.
    Announcer_Flags().bBallClearsWall = f.fLanding > f.fWall && ClearsWallAt(f.fDirection, f.fHeightAtWall) &&
                                        ClearsWallAt(f.fDirection - CLEARANCE_SPREAD_DEGREES, f.fHeightAtWall) &&
                                        ClearsWallAt(f.fDirection + CLEARANCE_SPREAD_DEGREES, f.fHeightAtWall);
    Announcer_Flags().bBallLaunched = true;
}

// Uses where the actor stands at this moment, unlike avFielderStart, so the result depends on when
// it is asked.
float ActorDirection(int iActor)
{
    const Vector3& v = Actor_Get(iActor).vPosition;
    return Call_Direction(v.x, v.z);
}

bool IsLeftHandedBatter()
{
    return g_batter.bBatsLeft;
}

// ---- Pop-ups

bool IsPopUp()
{
    // At least three seconds up and down within 140 feet. The wall test matters just where the
    // wall is 135 feet away or nearer; elsewhere the infield limit is the stricter one.
    const BattedBallFlight& f = g_announcer.flight;
    return Announcer_Flags().bFlyBall && f.fHangTime >= 3.0f && f.fLanding < f.fWall + CLEARANCE_FT &&
           f.fLanding <= INFIELD_DEPTH_FT;
}

// R is the caller's draw. The youngster line is tried first and takes three draws in ten when the
// nearest fielder is a rookie; otherwise the hang time picks the wording.
void CallPopUp(float R)
{
    Announcer_Flags().bPopUp = true;
    const float T = g_announcer.flight.fHangTime;
    // The nearest fielder belongs to the side that is not batting, and flipping the lowest bit of
    // the side at bat gives that side.
    if (R < 0.3f &&
        Announcer_GetExperience(g_pGame->iSideAtBat ^ 1, Call_FielderPlayer(g_announcer.flight.iNearestFielder)) ==
            EXPERIENCE_ROOKIE) {
        Call_Say(PHRASE_POP_UP_YOUNGSTER_UNDER_IT, 1.0f);
        return;
    }
    // Looks at where the ball is now, not where it will land. A six-second pop-up that is not over
    // fair ground at this moment drops to the next wording.
    if (T >= 6.0f && g_ball.vPosition.x > 0.0f && g_ball.vPosition.z > 0.0f) {
        Call_Say(PHRASE_POP_UP_SKY_HIGH, 1.0f, 1.0f);
    } else if (T >= 5.0f) {
        Call_Say(PHRASE_POP_UP_WAY_UP, 1.0f, 1.0f);
    } else {
        Call_Say(PHRASE_POP_UP, 1.0f, 1.0f);
    }
}

// Takes the flies left over inside 140 feet, the ones too brief for a pop-up. Two seconds in the
// air separates the two openings, and the nearest fielder ends the sentence.
void CallShortFly()
{
    const int iLead = g_announcer.flight.fHangTime > 2.0f ? PHRASE_FLY_BALL_LEAD : PHRASE_IN_THE_AIR;
    Announcer_SaySentence({Announcer_Phrase(iLead), Announcer_Phrase(g_announcer.flight.iNearestFielderPhrase)}, 1.0f);
}

// ---- Grounders

int ChaserGrounderPhrase(int iChaser, float v, int* piPosition)
{
    *piPosition = 0;
    // Between 50 and 120 the fielder's own phrase is complete in itself. At either end the phrase
    // stops at "to" and needs the position spoken after it, so piPosition is filled: a ball at 130
    // chased by the shortstop gives the sharp grounder followed by his position.
    const auto softOrHard = [&](int iMedium) -> int {
        if (v < 120.0f && v > 50.0f) {
            return iMedium;
        }
        *piPosition = Call_PositionPhrase(iChaser);
        return v <= 50.0f ? PHRASE_SLOW_ROLLER_TO : PHRASE_SHARP_GROUNDER_TO;
    };
    switch (iChaser) {
    // The pitcher has his own limits: slow up to 60, a comebacker up to 120, and 0 beyond that,
    // which the caller takes as a reason to stay silent.
    case PITCHER:
        if (v <= 60.0f) {
            *piPosition = Call_PositionPhrase(iChaser);
            return PHRASE_SLOW_ROLLER_TO;
        }
        return v <= 120.0f ? PHRASE_COMEBACKER : 0;
    case FIRST_BASEMAN: return softOrHard(PHRASE_GROUNDER_TO_FIRST);
    case SECOND_BASEMAN: return softOrHard(PHRASE_GROUNDER_TO_SECOND);
    case SHORTSTOP: return softOrHard(PHRASE_GROUNDER_TO_SHORT);
    case THIRD_BASEMAN: return softOrHard(PHRASE_GROUNDER_TO_THIRD);
    // The catcher and outfielders have no phrase here, and the caller then tries the ball up the
    // middle.
    default: return 0;
    }
}

} // namespace

// ---- Calls

void Announcer_BuntCall()
{
    if (g_pGame->iMode != GAME_MODE_NORMAL) {
        return;
    }
    const float R = Announcer_Draw();
    const BattedBallFlight& f = g_announcer.flight;
    const float T = f.fHangTime;
    const PlayerRecord* pBatter = g_pGame->pBatting->Batter();
    // A bunt on the ground is called after twice its hang time, so that it is down first. One
    // popped up is called halfway through its flight instead.
    float fDelay = 2.0f * T;
    int iPhrase = 0;
    bool bNamed = false;
    if (f.fDirection <= 90.0f) {
        if (T > 1.0f) {
            iPhrase = PHRASE_BUNT_POPPED_UP;
            fDelay = T / 2.0f;
        } else if (f.fDirection <= 5.0f) {
            iPhrase = PHRASE_BUNT_DOWN_FIRST_LINE;
        } else if (f.fDirection >= 85.0f) {
            iPhrase = PHRASE_BUNT_DOWN_THIRD_LINE;
        } else if (R < 0.6f && Call_HasLastName(pBatter)) {
            iPhrase = PHRASE_BUNT_LAID_DOWN_BY, bNamed = true;
        } else if (R < 0.75f && Call_HasLastName(pBatter)) {
            iPhrase = PHRASE_BUNT_SQUARES_AROUND, bNamed = true;
        } else {
            iPhrase = R < 0.15f ? PHRASE_BUNT_A : R < 0.3f ? PHRASE_BUNT_B : R < 0.45f ? PHRASE_BUNT_C : PHRASE_BUNT_D;
        }
    } else if (g_pGame->iStrikes == 2) {
        iPhrase = PHRASE_BUNT_FOUL_TWO_STRIKES;
    } else {
        constexpr int FOULS[] = {PHRASE_BUNT_FOUL_A, PHRASE_BUNT_FOUL_B, PHRASE_BUNT_FOUL_C,
                                 PHRASE_BUNT_FOUL_D, PHRASE_BUNT_FOUL_E, PHRASE_BUNT_FOUL_F};
        // Steps of 0.16 would give index 6 for a draw such as 0.97, so the index is capped at 5.
        // The last phrase therefore gets everything from 0.80 upward.
        iPhrase = FOULS[std::min(static_cast<int>(R / 0.16f), 5)];
    }
    if (bNamed) {
        Announcer_SaySentence({Announcer_Phrase(iPhrase), Call_LastName(pBatter)}, 1.0f, fDelay);
    } else {
        Call_Say(iPhrase, 1.0f, fDelay);
    }
    // Set whichever wording was chosen, fair or foul.
    Announcer_Flags().bBuntCalled = true;
}

// Side 0 is the gap in right-center; another value means left-center. The ball must pass ten
// degrees clear of both outfielders as they stand now: with the right fielder at 20 and the center
// fielder at 45, the gap runs from just over 30 to just under 35.
bool Announcer_IsInOutfieldGap(int iSide)
{
    const float fDirection = g_announcer.flight.fDirection;
    const float fCenter = ActorDirection(CENTER_FIELDER);
    if (iSide == 0) {
        return fDirection < fCenter - GAP_MARGIN_DEGREES &&
               fDirection > ActorDirection(RIGHT_FIELDER) + GAP_MARGIN_DEGREES;
    }
    return fDirection > fCenter + GAP_MARGIN_DEGREES && fDirection < ActorDirection(LEFT_FIELDER) - GAP_MARGIN_DEGREES;
}

// Works from the most telling fact to the least: a runner who may score, a fielder close by, the
// foul lines, the gaps, and last a plain depth and direction. The first match speaks and returns,
// so moving a block changes which call wins. Announcer_FoulBallCall also sends drives here that
// land just foul.
void Announcer_HitToOutfield()
{
    if (g_pGame->iMode != GAME_MODE_NORMAL) {
        return;
    }
    const float R = Announcer_Draw();
    const BattedBallFlight& f = g_announcer.flight;
    const float L = f.fLanding, W = f.fWall, T = f.fHangTime;
    // The delay is a fifth of the hang time, at most two seconds: a ball up for four seconds is
    // called after 0.8.
    const float D = std::min(T / 5.0f, 2.0f);
    // Tells a fly from a liner by average ground speed. A 300-foot ball is a fly if it stays up
    // longer than three seconds, otherwise a line drive.
    const bool bFly = T > L / 100.0f;
    const Vector3& vLanding = g_ball.vLanding;

    // With fewer than two outs and a man on third, the chance to score outranks the rest. For a
    // wall at 380 feet, past 355 is deep enough and past 320 is sacrifice fly depth.
    if (g_pGame->iOuts < 2 && g_pGame->apRunners[2] != nullptr) {
        if (L > W - 25.0f) {
            Call_Say(PHRASE_DEEP_ENOUGH_TO_SCORE_HIM, 1.0f, D);
            return;
        }
        if (L > f.fDeepLimit) {
            Call_Say(PHRASE_SACRIFICE_FLY_DEPTH, 1.0f, D);
            return;
        }
    }
    if (f.fNearestFielderDistance <= NEAR_FIELDER_FT) {
        int iLead = 0;
        switch (f.iNearestFielder) {
        case LEFT_FIELDER: iLead = bFly ? PHRASE_FLY_TO_LEFT : PHRASE_LINER_TO_LEFT; break;
        case CENTER_FIELDER: iLead = bFly ? PHRASE_FLY_TO_CENTER : PHRASE_LINER_TO_CENTER; break;
        case RIGHT_FIELDER: iLead = bFly ? PHRASE_FLY_TO_RIGHT : PHRASE_LINER_TO_RIGHT; break;
        // An infielder can be the nearest man too; the opening then names no field, and the
        // fielder's phrase completes it.
        default: iLead = bFly ? PHRASE_FLY_BALL_LEAD : PHRASE_LINE_DRIVE_LEAD; break;
        }
        Announcer_SaySentence({Announcer_Phrase(iLead), Announcer_Phrase(f.iNearestFielderPhrase)}, 1.0f, D);
        return;
    }
    // A ball slightly foul of the right line has a direction near 360 and would fail the angle
    // test, so a landing up to ten feet outside the line is accepted by its coordinate. The left
    // line below does the same with z.
    const bool bDownRightLine = f.fDirection <= 5.0f || (vLanding.x >= -10.0f && vLanding.x <= 0.0f);
    const bool bDownLeftLine =
        (f.fDirection >= 85.0f && f.fDirection <= 90.0f) || (vLanding.z >= -10.0f && vLanding.z <= 0.0f);
    const bool bRunners = g_pGame->nRunners > 0;
    if (bDownRightLine && !bFly) {
        if (L > f.fShallowLimit) {
            Call_Say(L > f.fDeepLimit ? PHRASE_INTO_RIGHT_CORNER : PHRASE_DOWN_RIGHT_LINE_DEEP, 1.0f, D);
        } else {
            Call_Say(bRunners ? PHRASE_DOWN_RIGHT_LINE_RUNNERS : PHRASE_DOWN_RIGHT_LINE, 1.0f, D);
        }
        return;
    }
    if (bDownLeftLine && !bFly) {
        if (L > f.fShallowLimit) {
            Call_Say(L > f.fDeepLimit ? PHRASE_INTO_LEFT_CORNER : PHRASE_DOWN_LEFT_LINE_DEEP, 1.0f, D);
        } else {
            Call_Say(bRunners ? PHRASE_DOWN_LEFT_LINE_RUNNERS : PHRASE_DOWN_LEFT_LINE, 1.0f, D);
        }
        return;
    }
    // A ball this far that comes down this soon leaves the outfielders little time. The flag
    // records that the gap has been called.
    if (T <= 2.85f && L >= 250.0f && (Announcer_IsInOutfieldGap(0) || Announcer_IsInOutfieldGap(1))) {
        Call_Say(PHRASE_INTO_THE_GAP, 1.0f, D);
        Announcer_Flags().bGapCalled = true;
        return;
    }
    int iDepth = 0;
    if (bFly) {
        if (L > f.fDeepLimit) {
            iDepth = T <= 6.0f ? PHRASE_DRIVEN_DEEP : PHRASE_HIGH_FLY_DEEP;
        } else if (L > f.fShallowLimit) {
            // Medium flies share the draw made at the top: 30, 30 and 40 percent.
            iDepth = R < 0.3f ? PHRASE_FLY_BALL_MEDIUM : R < 0.6f ? PHRASE_IN_THE_AIR : PHRASE_FLY_BALL_LEAD;
        } else {
            iDepth = PHRASE_SHALLOW_FLY;
        }
    } else {
        iDepth = L > f.fDeepLimit ? PHRASE_LINE_DRIVE_DEEP : PHRASE_LINE_DRIVE_LEAD;
    }
    int iWhere = 0;
    // The slices mirror each other about 45 degrees: 20 wide at each line, 15 in each alley and 20
    // in center. A direction above 90 has no phrase, and the whole sentence is dropped, depth
    // included.
    if (f.fDirection <= 20.0f) {
        iWhere = PHRASE_TOWARD_RIGHT;
    } else if (f.fDirection <= 35.0f) {
        iWhere = PHRASE_TOWARD_RIGHT_CENTER;
    } else if (f.fDirection <= 55.0f) {
        iWhere = PHRASE_TOWARD_CENTER;
    } else if (f.fDirection <= 70.0f) {
        iWhere = PHRASE_TOWARD_LEFT_CENTER;
    } else if (f.fDirection <= 90.0f) {
        iWhere = PHRASE_TOWARD_LEFT;
    } else {
        DEBUG_Trace("No outfield direction for this drive.\n");
        return;
    }
    Announcer_SaySentence({Announcer_Phrase(iDepth), Announcer_Phrase(iWhere)}, 1.0f, D);
}

// Counts the foul, then goes from special cases to general ones. Balls past the wall near a line
// come first, then a long battle at the plate, then a phrase by direction. Several branches return
// early, so code added at the end does not run for every foul.
void Announcer_FoulBallCall()
{
    if (g_pGame->iMode != GAME_MODE_NORMAL) {
        return;
    }
    const float R = Announcer_Draw();
    const BattedBallFlight& f = g_announcer.flight;
    const float L = f.fLanding, W = f.fWall, T = f.fHangTime, dir = f.fDirection;
    const float D = std::max(T / 2.0f, 1.0f);
    const bool bLeft = IsLeftHandedBatter();
    ++Announcer_Flags().iFoulsInPlateAppearance;

    if (L > W) {
        // Less than five degrees foul and long enough to come within 20 feet of the distance kept
        // for that line, the ball gets the deep fly call used for possible home runs.
        if ((dir > 90.0f && dir < 95.0f && L >= Announcer_Flags().fWallDistanceLeft - 20.0f) ||
            (dir > 355.0f && dir < 360.0f && L >= Announcer_Flags().fWallDistanceRight - 20.0f)) {
            Announcer_HomeRunCall(HOME_RUN_CALL_DEEP_FLY, false);
            return;
        }
        if (dir >= 95.0f && dir < 100.0f) {
            // A left-handed batter pulls the ball toward the first-base side, so on the third-base
            // side his foul went the opposite way. The branch for the other side swaps the two
            // phrases.
            Call_Say(bLeft ? PHRASE_FOUL_INTO_STANDS_OPPOSITE : PHRASE_FOUL_INTO_STANDS_PULLED, 1.0f, D);
            return;
        }
        if (dir > 350.0f && dir <= 355.0f) {
            Call_Say(bLeft ? PHRASE_FOUL_INTO_STANDS_PULLED : PHRASE_FOUL_INTO_STANDS_OPPOSITE, 1.0f, D);
            return;
        }
    }
    // From the fifth foul of the plate appearance on, one in five draws remarks on the battle
    // instead of on where the ball went.
    if (Announcer_Flags().iFoulsInPlateAppearance > 4 && R < 0.2f) {
        const bool bVeteran =
            Announcer_GetExperience(g_pGame->iSideAtBat, g_pGame->pBatting->Batter()) == EXPERIENCE_VETERAN;
        Call_Say(bVeteran ? PHRASE_FOULS_VETERAN_BATTLES : PHRASE_FOULS_KEEPS_FIGHTING, 1.0f, D);
        return;
    }

    int iPhrase = 0;
    const Vector3& vPitch = g_ball.path.vTarget;
    const float b = g_pitch.fZoneBottom;
    // Splits the span from the bottom of the zone up to 2.0 into thirds. With a bottom of 0.5 a
    // third is 0.5, so with two strikes a pitch wide of the plate counts as chased at 1.5 and
    // above or at 1.0 and below.
    const float fThird = (2.0f - b) / 3.0f;
    const bool bChasedOutside = g_pGame->iStrikes == 2 && MATH_Abs(vPitch.x) >= PLATE_HALF_WIDTH_FT &&
                                (vPitch.y >= 2.0f - fThird || vPitch.y <= b + fThird);
    if (L > W + CLEARANCE_FT && Announcer_Flags().bBallClearsWall) {
        ++Announcer_Flags().iLongFoulsInPlateAppearance;
        // Tested for equality, so the souvenir line belongs to the fifth long foul alone; the
        // sixth is again described by direction.
        if (Announcer_Flags().iLongFoulsInPlateAppearance == 5) {
            iPhrase = PHRASE_FOULS_ANOTHER_SOUVENIR;
        } else if (dir >= 135.0f && dir <= 180.0f) {
            iPhrase = PHRASE_FOUL_OVER_THIRD_SIDE_STANDS;
        } else if (dir >= 270.0f && dir <= 315.0f) {
            iPhrase = PHRASE_FOUL_OVER_FIRST_SIDE_STANDS;
        } else {
            iPhrase = PHRASE_FOUL_OUT_OF_HERE;
        }
    } else if (dir >= 220.0f && dir <= 230.0f) {
        iPhrase = bChasedOutside ? PHRASE_FOUL_STAYS_ALIVE : PHRASE_FOUL_STRAIGHT_BACK;
    } else if (dir >= 180.0f && dir <= 270.0f) {
        iPhrase = bChasedOutside ? PHRASE_FOUL_STAYS_ALIVE : PHRASE_FOUL_BACK_INTO_SCREEN;
    } else {
        const Vector3& vLanding = g_ball.vLanding;
        // A long ball landing near either line, or a little foul of it, is described as an
        // outfield drive. That function makes its own draw and chooses its own delay.
        if (L > INFIELD_DEPTH_FT &&
            ((vLanding.x > -10.0f && vLanding.z > 90.0f) || (vLanding.z > -10.0f && vLanding.x > 90.0f))) {
            Announcer_HitToOutfield();
            return;
        }
        // Directions from 180 to 270 were taken above, so this test separates the third-base side
        // from the first-base side. A left-hander's ball slices toward third and hooks toward
        // first; a right-hander's does the reverse.
        if (dir <= 270.0f) {
            iPhrase = R >= 0.4f ? PHRASE_FOUL_THIRD_SIDE : (bLeft ? PHRASE_FOUL_SLICED_AWAY : PHRASE_FOUL_HOOKED_AWAY);
        } else {
            iPhrase = R >= 0.4f ? PHRASE_FOUL_FIRST_SIDE : (bLeft ? PHRASE_FOUL_HOOKED_AWAY : PHRASE_FOUL_SLICED_AWAY);
        }
    }
    Call_Say(iPhrase, 1.0f, D);
    Announcer_Flags().bLandingCallSuppressed = true;
}

// Compares the ball's direction with where the four infielders stand, so a shifted infield moves
// the holes. The gaps between fielders are tried before the chaser is asked, because a ball
// through a hole is better described by the hole than by the man running after it.
void Announcer_GroundBallCall()
{
    if (g_pGame->iMode != GAME_MODE_NORMAL) {
        return;
    }
    const float R = Announcer_Draw();
    const float dir = g_announcer.flight.fDirection, v = g_announcer.flight.fLaunchSpeed;
    const float a1 = ActorDirection(FIRST_BASEMAN), a2 = ActorDirection(SECOND_BASEMAN);
    const float a3 = ActorDirection(SHORTSTOP), a4 = ActorDirection(THIRD_BASEMAN);
    const float m = FIELDER_MARGIN_DEGREES;

    int iPhrase = 0;
    int iPosition = 0;
    // One draw in five gives just the side of the field. A ball between the second baseman and the
    // shortstop matches neither test and goes on.
    if (R < 0.2f && dir <= a2) {
        iPhrase = PHRASE_GROUNDER_RIGHT_SIDE;
    } else if (R < 0.2f && dir >= a3) {
        iPhrase = PHRASE_GROUNDER_LEFT_SIDE;
    } else if (dir >= a1 + m && dir <= a2 - m) {
        iPhrase = v >= 120.0f ? PHRASE_GROUNDER_HOLE_SHOT : PHRASE_GROUNDER_RIGHT_SIDE;
    } else if (dir >= a3 + m && dir <= a4 - m) {
        iPhrase = v >= 120.0f ? PHRASE_GROUNDER_HOLE_SHOT : PHRASE_GROUNDER_LEFT_SIDE;
    } else if (dir >= 5.0f && dir <= a1 - m) {
        iPhrase = v < 100.0f    ? PHRASE_GROUNDER_TO_FIRST
                  : v <= 120.0f ? PHRASE_GROUNDER_FIRST_LINE
                  : v <= 140.0f ? PHRASE_GROUNDER_FIRST_LINE_HARD
                  : v <= 170.0f ? PHRASE_GROUNDER_SMASHED_FIRST_LINE
                                : PHRASE_GROUNDER_RIPPED_FIRST_LINE;
    } else if (dir >= a4 + m && dir <= 90.0f) {
        iPhrase = v <= 100.0f   ? PHRASE_GROUNDER_TO_THIRD
                  : v <= 120.0f ? PHRASE_GROUNDER_THIRD_LINE
                  : v <= 140.0f ? PHRASE_GROUNDER_THIRD_LINE_HARD
                                : PHRASE_GROUNDER_SMASHED_THIRD_LINE;
    } else {
        const int iChaser = Fielder_GetChaser();
        iPhrase = ChaserGrounderPhrase(iChaser, v, &iPosition);
        // A ball too hard for a comebacker is left uncalled. This return also keeps it from being
        // tried as a ball up the middle.
        if (iChaser == PITCHER && iPhrase == 0) {
            return;
        }
        if (iPhrase == 0 && iChaser != PITCHER) {
            if (dir >= a2 + m && dir <= a3 - m) {
                iPhrase = PHRASE_GROUNDER_UP_THE_MIDDLE;
            } else {
                DEBUG_Trace("No call for this grounder.\n");
                return;
            }
        }
    }
    if (iPosition != 0) {
        Announcer_SaySentence({Announcer_Phrase(iPhrase), Announcer_Phrase(iPosition)}, 1.0f);
    } else {
        Call_Say(iPhrase, 1.0f);
    }
}

// Announcer_Update calls this on the frame the ball enters the air. Measuring and classifying come
// before the check on whether he may speak, so the flags are current for later calls even when
// this one stays silent. In the practice modes nothing is measured.
void Announcer_TrackBattedBall()
{
    if (g_pGame->iMode != GAME_MODE_NORMAL && g_pGame->iMode != GAME_MODE_HOME_RUN_DERBY) {
        return;
    }
    MeasureFlight();
    ClassifyFlight();
    if (g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY) {
        Announcer_DerbyFlightCall();
        return;
    }
    if (!Announcer_MaySpeakGeneric()) {
        return;
    }
    const float R = Announcer_Draw();
    const BattedBallFlight& f = g_announcer.flight;
    // The pop-up is tested first, so a bunt that hangs for three seconds over the infield is
    // called as a pop-up. Bunts precede fouls because Announcer_BuntCall handles its own foul
    // balls.
    if (IsPopUp()) {
        CallPopUp(R);
    } else if (g_batter.swing.bBunt) {
        Announcer_BuntCall();
    } else if (f.fDirection > 90.0f && f.fDirection < 360.0f) {
        Announcer_FoulBallCall();
    } else if (Announcer_Flags().bGroundBall) {
        Announcer_GroundBallCall();
    } else if (f.fLanding >= INFIELD_DEPTH_FT) {
        // Within five feet of the wall or beyond it, the ball might leave the park and gets the
        // home run build-up instead of an outfield call.
        if (f.fLanding > f.fWall - CLEARANCE_FT) {
            Announcer_HomeRunCall(HOME_RUN_CALL_DEEP_FLY, false);
        } else if (Announcer_Flags().bFlyBall) {
            Announcer_HitToOutfield();
        }
    } else {
        CallShortFly();
    }
}

// Announcer_Update asks this each frame while a grounder rolls, so an early return merely means
// not yet. The flag set at the end keeps it to one call.
void Announcer_GrounderThrough()
{
    if (g_pGame->iMode != GAME_MODE_NORMAL || Announcer_Flags().bGrounderThroughCalled ||
        !Announcer_Flags().bGroundBall || g_ball.iErrorKind == BALL_ERROR_THROWING || !Announcer_MaySpeakGeneric()) {
        return;
    }
    const Vector3& vBall = g_ball.vPosition;
    const float fBallSq = vBall.x * vBall.x + vBall.z * vBall.z;
    for (int iFielder : {FIRST_BASEMAN, SECOND_BASEMAN, THIRD_BASEMAN, SHORTSTOP}) {
        const Vector3& vStart = g_announcer.flight.avFielderStart[iFielder];
        // Every one of the four infielders must be passed. One who started 120 feet out gives
        // 14400 + 400 = 14800, so the ball must be about 121.7 feet from the plate.
        if (fBallSq < vStart.x * vStart.x + vStart.z * vStart.z + GROUNDER_PAST_FIELDER_SQ_FT) {
            return;
        }
    }
    const Vector3& vSpeed = g_ball.vVelocity;
    if (vSpeed.x * vSpeed.x + vSpeed.z * vSpeed.z <= GROUNDER_THROUGH_SPEED_SQ) {
        return;
    }
    Call_Say(PHRASE_GROUNDER_THROUGH, 2.0f);
    Announcer_Flags().bGrounderThroughCalled = true;
    Crowd_GrounderThrough();
}

// Raises the same flag that Announcer_FoulBallCall sets after its own phrase.
void Announcer_SuppressLandingCall()
{
    if ((g_pGame->iMode == GAME_MODE_NORMAL || g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY) && Announcer_MaySpeak()) {
        Announcer_Flags().bLandingCallSuppressed = true;
    }
}
