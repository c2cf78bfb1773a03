// Who goes where as the ball leaves the bat, or when the first plan has failed.
#include "base/Random.h"
#include "field/ball/Launch.h"
#include "field/fielders/FielderCommon.h"
#include "field/park/ParkWalls.h"
#include "field/park/Stadium.h"

namespace {

// Chooses who chases a batted ball, who supports or backs him up, and who relays. The entry points
// rank fielders by arrival time, name a chaser, then hand out the lesser jobs; the chaser goes
// first, because Fielder_CoverBases draws on men who still have no job. They work through
// g_fielders, above all iChaser, vCatchPoint and iPlayState. A fly that nobody can reach passes
// from Fielder_AssignFlyBall to Fielder_AssignLooseBall, which reads the catch point stored just
// before.
constexpr float WIND_MISJUDGED = 0.1f;
constexpr float BACK_UP_DEPTH = 1.12f;
constexpr float SHALLOW_POP_UP_FT = 70.0f;
constexpr float PITCHING_DISTANCE_FT = 60.5f;
constexpr float STRAIGHTAWAY_DEGREES = 45.0f;

/// Outfielders call off infielders, and everybody calls off the pitcher.
constexpr float FLY_BALL_HANDICAP_SECONDS[FIELDER_COUNT] = {0.5f, 0, 0, -0.2f, 0, -0.2f, -0.4f, -0.4f, -0.4f};

void SendToWay(const FielderChoice& choice, AssignmentKind iKind)
{
    Fielder_Order(choice.iFielder, choice.vPoint, iKind);
}

// ---- Fly balls

/// Seconds before he can run after a ball in the air: the catcher, who has to come up out of his crouch and find the
/// ball overhead, reads it last, so a pop-up nearer him than the corner infielder may yet be the infielder's.
float GetReadingDelay(int iFielder)
{
    return Fielder_GetReactionDelay(iFielder, g_fielders.fElapsed);
}

// The fielders plan by a misjudged point, not the true one: a coin flip shifts it with or against
// the wind by a tenth of the drift. With 4 seconds of hang time that is 0.4 times vBallDrift.
// Height is dropped, since this is a spot to run to.
Vector3 JudgeCatchPoint(float fHangTime)
{
    const float fSign = RANDOM_Chance(RANDOM_PLAY, 0.5f) ? 1.0f : -1.0f;
    const Vector3 vPoint = g_fielders.vPlayPoint + g_stadium.wind.vBallDrift * (fSign * WIND_MISJUDGED * fHangTime);
    return {vPoint.x, 0.0f, vPoint.z};
}

/// The outfielder in whose field the point lies; the center fielder takes what he can.
int FindOutfielderToward(const Vector3& vPoint)
{
    FielderRanking ranking;
    for (int i = LEFT_FIELDER; i <= RIGHT_FIELDER; ++i) {
        const float fOff = Fielder_AngleBetween(MATH_Heading(Fielder_Body(i)), MATH_Heading(vPoint));
        // fTime holds degrees here, not seconds, so only the fielder's number may be used from
        // this ranking. The center fielder's one-degree bonus settles near ties: 10 degrees off
        // counts as 9 and beats a corner man at 9.5.
        ranking.Offer(i, {.fTime = i == CENTER_FIELDER ? fOff - 1.0f : fOff});
    }
    return ranking.best.iFielder;
}

// Sends one outfielder behind an infielder's catch. Anyone who reaches the catch point half a
// second early ranks by his spare time, which is negative: a 4-second run under a 5-second fly
// scores -1. The others rank by where they could meet the ball.
void BackUpPopUp(float fHangTime)
{
    const Vector3& vCatch = g_fielders.vCatchPoint;
    FielderRanking ways;
    FielderRanking nearest;
    for (int i = LEFT_FIELDER; i <= RIGHT_FIELDER; ++i) {
        const float fTime = Fielder_TimeTo(i, vCatch);
        const bool bInTime = fTime <= fHangTime - 0.5f;
        ways.Offer(i, bInTime ? Interception{vCatch, fTime - fHangTime, true} : Fielder_FindInterception(i));
        nearest.Offer(i, {g_ball.vPosition, fTime});
    }
    // If even the best man has no interception, the outfielder with the shortest run to the catch
    // point goes to the ball's present position instead.
    SendToWay(ways.best.fTime < INTERCEPTION_NEVER ? ways.best : nearest.best, ASSIGN_BACK_UP);
}

// ---- Ground balls

/// A corner infielder leaves a ball on the second-base side of him to the man who gets there almost as soon.
bool CornerManDefers(const FielderChoice& best, const FielderChoice& second)
{
    if (second.iFielder == PITCHER || !second.bCan || second.fTime > best.fTime + 0.5f) {
        return false;
    }
    // Headings grow from the first-base side toward third. A first baseman standing at 10 degrees
    // who would meet the ball at 15 gets +5, so the ball is on his second-base side; for the third
    // baseman the sign is reversed.
    const float fTowardThird = MATH_WrapAngle180(MATH_Heading(best.vPoint) - MATH_Heading(Fielder_Body(best.iFielder)));
    return (best.iFielder == FIRST_BASEMAN && fTowardThird > 0.0f) ||
           (best.iFielder == THIRD_BASEMAN && fTowardThird < 0.0f);
}

void SendPitcherOrInfielder(const FielderChoice& pitcher, const FielderChoice& second)
{
    if (second.bCan && second.fTime <= pitcher.fTime + 1.0f) {
        Fielder_SendChaser(second.iFielder, second.vPoint);
        return;
    }
    Fielder_SendChaser(PITCHER, pitcher.vPoint);
    // A middle infielder comes in behind the pitcher, on the side of second base where the ball
    // lands.
    const int iBehind = MATH_Heading(g_ball.vLanding) >= STRAIGHTAWAY_DEGREES ? SHORTSTOP : SECOND_BASEMAN;
    Fielder_Order(iBehind, Fielder_FindInterception(iBehind).vPoint, ASSIGN_SUPPORT);
}

void SendInfielders(const FielderChoice& best, const FielderChoice& second)
{
    if (best.iFielder == PITCHER) {
        SendPitcherOrInfielder(best, second);
        return;
    }
    if (CornerManDefers(best, second)) {
        Fielder_SendChaser(second.iFielder, second.vPoint);
        return;
    }
    Fielder_SendChaser(best.iFielder, best.vPoint);

    // The first baseman is needed on the bag, and the pitcher in his stead.
    const bool bSpare = second.iFielder == FIRST_BASEMAN ? !best.bCan : second.iFielder != PITCHER;
    if (bSpare && second.fTime < best.fTime + 1.0f) {
        SendToWay(second, ASSIGN_SUPPORT);
    }
}

// ---- Balls that will drop

void ChaseOrSupport(const FielderChoice& choice)
{
    if (g_fielders.iChaser == ACTOR_NONE || g_fielders.iChaser == choice.iFielder) {
        Fielder_SendChaser(choice.iFielder, choice.vPoint);
    } else {
        SendToWay(choice, ASSIGN_SUPPORT);
    }
}

// While the ball is in the air, nobody can cut it off short of where it lands. Such a man is
// pointed at the catch point and marked as unable, so he ranks behind anyone with a real
// interception. If the result still has bCan false, the caller sends men to the wall.
FielderChoice FindCutOffAfterLanding()
{
    const float fLandingDistance = MATH_GroundLength(g_fielders.vCatchPoint);
    FielderRanking ranking;
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        Interception way = Fielder_FindInterception(i);
        if (g_ball.iPhase == BALL_IN_AIR && MATH_GroundLength(way.vPoint) < fLandingDistance) {
            way.vPoint = g_fielders.vCatchPoint;
            way.bCan = false;
        }
        way.fTime += i == PITCHER ? 1.0f : 0.0f;
        ranking.Offer(i, way);
    }
    return ranking.best;
}

// Reads iChaser, so the chaser must be settled first. Behind the center fielder goes the corner
// man on whose side he stands; behind a corner man goes the center fielder. An infielder who
// chases gets no help here.
void BackUpAtWall(const Vector3& vWall)
{
    const int iChaser = g_fielders.iChaser;
    if (iChaser == CENTER_FIELDER) {
        const Vector3& vBody = Fielder_Body(CENTER_FIELDER);
        Fielder_Order(vBody.x < vBody.z ? RIGHT_FIELDER : LEFT_FIELDER, vWall, ASSIGN_BACK_UP);
    } else if (Actor_IsOutfielder(iChaser)) {
        Fielder_Order(CENTER_FIELDER, vWall, ASSIGN_BACK_UP);
    }
}

// The first call names a chaser if there is none, so the second man then becomes support. A chaser
// already named keeps the job, and whoever else ranks here supports him.
void RunForWall(const Vector3& vWall)
{
    FielderRanking ranking;
    for (int i = LEFT_FIELDER; i <= RIGHT_FIELDER; ++i) {
        ranking.Offer(i, {vWall, Fielder_TimeTo(i, vWall) - (i == CENTER_FIELDER ? 0.3f : 0.0f)});
    }
    ChaseOrSupport(ranking.best);
    if (ranking.second.fTime <= ranking.best.fTime + 3.0f) {
        ChaseOrSupport(ranking.second);
    }
}

} // namespace

// The point lies on the line from home plate through the catch point, 12 percent deeper: a catch
// at 300 feet is backed up at 336.
Vector3 Fielder_GetBackUpPoint()
{
    return g_fielders.vCatchPoint * BACK_UP_DEPTH;
}

// Expects an outfielder to be chasing already, with his order given, because Fielder_SendCutoffMan
// measures the relay from the chaser's assigned point.
void Fielder_HelpOutfieldChaser()
{
    const int iChaser = g_fielders.iChaser;
    const bool bInCenter = iChaser == CENTER_FIELDER;
    const bool bLeftSide = bInCenter ? g_fielders.vCatchPoint.x > g_fielders.vCatchPoint.z : iChaser == LEFT_FIELDER;
    const int iCorner = bLeftSide ? LEFT_FIELDER : RIGHT_FIELDER;
    Fielder_Order(bInCenter ? iCorner : CENTER_FIELDER, Fielder_GetBackUpPoint(), ASSIGN_BACK_UP);
    Fielder_SendCutoffMan(bLeftSide ? SHORTSTOP : SECOND_BASEMAN);
}

void Fielder_AssignFlyBall()
{
    float fHangTime = 0.0f;
    Target_GetLanding(&fHangTime, nullptr, nullptr);
    const Vector3 vCatch = JudgeCatchPoint(fHangTime);
    g_fielders.vCatchPoint = vCatch;

    FielderRanking ranking;
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        ranking.Offer(i, {vCatch, GetReadingDelay(i) + Fielder_TimeTo(i, vCatch) + FLY_BALL_HANDICAP_SECONDS[i]});
    }
    const FielderChoice& fastest = ranking.best;

    const float fHope = RANDOM_Range(RANDOM_PLAY, 0.5f, 1.0f);
    const int iState = g_fielders.iPlayState;
    const float fRunTime = fastest.fTime - GetReadingDelay(fastest.iFielder);
    // The reaction delay is left out of this test, but the fly-ball handicap stays in. With 4.0
    // seconds of hang time and a hope of 0.8, a run of 5.2 is given up as a hit. Fouls and home
    // runs are chased regardless.
    if (fRunTime > fHangTime + fHope && iState != FIELDER_PLAY_FOUL && iState != FIELDER_PLAY_HOME_RUN) {
        Fielder_AssignLooseBall();
        // Set after the call, because Fielder_AssignLooseBall writes a play state of its own.
        g_fielders.iPlayState = FIELDER_PLAY_THROUGH;
        return;
    }

    // Must precede Fielder_CoverBases, which for a ball that may be caught watches the bases the
    // runners held at the pitch.
    g_fielders.iPlayState = FIELDER_PLAY_FLY;
    if (Actor_IsOutfielder(fastest.iFielder)) {
        // The ball belongs to the man in whose field it falls, even if another outfielder is
        // faster; the faster one is then sent along as support.
        Fielder_SendChaser(FindOutfielderToward(vCatch), vCatch);
        if (fastest.iFielder != g_fielders.iChaser) {
            SendToWay(fastest, ASSIGN_SUPPORT);
        }
        Fielder_HelpOutfieldChaser();
    } else {
        Fielder_SendChaser(fastest.iFielder, vCatch);
        if (Fielder_Depth(vCatch) > SHALLOW_POP_UP_FT) {
            BackUpPopUp(fHangTime);
        }
    }
    Fielder_CoverBases();
}

void Fielder_AssignGroundBall()
{
    // A ball that is past the mound before anyone has reacted is not the catcher's.
    const bool bCatcherTries = 0.6f * MATH_GroundLength(g_ball.vVelocity) < PITCHING_DISTANCE_FT;
    FielderRanking infield;
    for (int i = PITCHER; i <= SHORTSTOP; ++i) {
        if (i != CATCHER || bCatcherTries) {
            infield.Offer(i, Fielder_FindInterception(i));
        }
    }
    SendInfielders(infield.best, infield.second);

    // An infielder who can't quite cut the ball off but is within a second of it still makes this
    // a grounder. Otherwise the method ends here, with no bases covered and no outfielder sent.
    if (!infield.best.bCan && infield.best.fTime > 1.0f) {
        g_fielders.iPlayState = FIELDER_PLAY_THROUGH;
        return;
    }
    g_fielders.iPlayState = FIELDER_PLAY_GROUNDER;
    Fielder_CoverBases();
    SendToWay(Fielder_RankInterceptions(LEFT_FIELDER, RIGHT_FIELDER).best, ASSIGN_SUPPORT);
}

void Fielder_AssignLooseBall()
{
    const float fDirection = MATH_Heading(g_ball.vVelocity);
    const Vector3 vWall = MATH_HeadingVector(fDirection) * Stadium_GetFenceDistance(fDirection);

    if (const FielderChoice best = FindCutOffAfterLanding(); best.bCan) {
        ChaseOrSupport(best);
        g_fielders.iPlayState = FIELDER_PLAY_THROUGH;
        BackUpAtWall(vWall);
    } else {
        RunForWall(vWall);
        if (g_fielders.iPlayState != FIELDER_PLAY_DEEP_GAP) {
            g_fielders.iPlayState = FIELDER_PLAY_TO_WALL;
        }
    }

    // A relay man already chosen is kept. Otherwise it is the middle infielder on the ball's side,
    // or the other if that one is busy. He is sent before the bases are covered, since a man with
    // a relay order is no longer available for a base.
    if (Actor_IsOutfielder(g_fielders.iChaser)) {
        const bool bRightSide = g_fielders.vCatchPoint.x < g_fielders.vCatchPoint.z;
        Fielder_SendCutoffMan(g_fielders.iCutoffMan != ACTOR_NONE ? g_fielders.iCutoffMan
                              : bRightSide                        ? Fielder_FirstFree(SECOND_BASEMAN, SHORTSTOP)
                                                                  : Fielder_FirstFree(SHORTSTOP, SECOND_BASEMAN));
    }
    Fielder_CoverBases();
}

void Fielder_AssignBunt()
{
    const FielderRanking infield = Fielder_RankInterceptions(PITCHER, SHORTSTOP);
    Fielder_SendChaser(infield.best.iFielder, infield.best.vPoint);

    // The limit varies from bunt to bunt: a draw of 0.6 gives 0.7 seconds. A chaser who is slower
    // than that, or who is the pitcher, gets a second man to help.
    const float fSureThing = 0.5f + RANDOM_Uniform(RANDOM_PLAY) / 3.0f;
    if (infield.best.fTime >= fSureThing || infield.best.iFielder == PITCHER) {
        SendToWay(infield.second, ASSIGN_SUPPORT);
    }
    Fielder_CoverBases();
    // Runs after Fielder_CoverBases, so that only a pitcher or catcher whom no base needed closes
    // in on the ball.
    for (const int iFielder : {PITCHER, CATCHER}) {
        if (Fielder_Kind(iFielder) == ASSIGN_NONE) {
            Fielder_Order(iFielder, g_ball.vPosition, ASSIGN_SUPPORT);
        }
    }
}
