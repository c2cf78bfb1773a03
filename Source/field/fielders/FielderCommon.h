// What the fielders' source files share among themselves. Nothing outside this folder includes it.
#pragma once

#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/fielders/FielderAI.h"

/// Longer than any play.
constexpr float INTERCEPTION_NEVER = 10000.0f;

/// A fielder this close to a point, in x and in z, takes no step toward it.
constexpr float AT_POINT_FT = 0.5f;

/// A new target is worth a new order when it is more than this far from the old one.
constexpr float RETARGET_FT = 1.0f;

// ---- Small questions

// clang-format off
inline const Vector3& Fielder_Body(int iFielder) { return Actor_Get(iFielder).vBodyPosition; }
inline int Fielder_Task(int iFielder) { return Actor_Get(iFielder).iCurrentTask; }
inline FielderAssignment& Fielder_Assignment(int iFielder) { return g_fielders.aAssignments[iFielder]; }
inline AssignmentKind Fielder_Kind(int iFielder) { return Fielder_Assignment(iFielder).iKind; }
inline float Fielder_TimeTo(int iFielder, const Vector3& v) { return Actor_GetTimeToPoint(iFielder, v.x, v.z); }
inline float Fielder_DistanceTo(int iFielder, const Vector3& v) { return MATH_GroundDistance(Fielder_Body(iFielder), v); }
inline void Fielder_Face(int iFielder, const Vector3& v) { Actor_FacePoint(iFielder, v.x, v.z); }
inline void Fielder_Order(int iFielder, const Vector3& v, AssignmentKind iKind) { Fielder_OrderToPoint(iFielder, v.x, v.z, iKind); }
inline void Fielder_Hold(int iFielder) { Fielder_Order(iFielder, Fielder_Body(iFielder), ASSIGN_NONE); }
// clang-format on

/// True when two points differ by no more than `fFeet` both in x and in z.
inline bool Fielder_InSquare(const Vector3& a, const Vector3& b, float fFeet)
{
    return MATH_Abs(a.x - b.x) <= fFeet && MATH_Abs(a.z - b.z) <= fFeet;
}

/// How far out a point lies: its distance up whichever foul line it is farther along.
inline float Fielder_Depth(const Vector3& v)
{
    return v.x > v.z ? v.x : v.z;
}

/// Degrees between two headings, 0 to 180.
inline float Fielder_AngleBetween(float fA, float fB)
{
    return MATH_Abs(MATH_WrapAngle180(fA - fB));
}

/// In a dive or a leap, or getting up from a dive.
constexpr bool Task_IsOffFeet(int iTask)
{
    return Task_IsDive(iTask) || Task_IsLeap(iTask) ||
           Task_IsAnyOf(iTask, TASK_SIDE_DIVE_A_GET_UP, TASK_SIDE_DIVE_B_GET_UP, TASK_DIVE_GET_UP);
}

/// The first baseman reaching out for a throw that has yet to come.
constexpr bool Task_IsStretchWait(int iTask)
{
    return Task_IsStretch(iTask) && !Task_IsStretchCatch(iTask);
}

bool Fielder_IsAtPoint(int iFielder, const Vector3& vPoint);

/// Seconds from the start of a play until a fielder with the best reaction moves.
float Fielder_GetReactionTime(int iFielder);

/// The catch radius by which the fielders plan: that of the side at bat.
float Fielder_GetCatchRadius();

/// Whether a person, and not the computer, goes after the ball, and throws it.
bool Fielder_PersonFields();
bool Fielder_PersonThrows();

// ---- Choosing among fielders

/// A fielder with his way to the ball.
struct FielderChoice : Interception {
    int iFielder = ACTOR_NONE;
};

/// The best two of the choices offered. One who gets there beats one who doesn't; of equals the sooner, then the
/// earlier offered.
struct FielderRanking {
    FielderChoice best{{.fTime = 2 * INTERCEPTION_NEVER}};
    FielderChoice second = best;

    void Offer(int iFielder, const Interception& way);
};

bool Fielder_IsBetterWay(const Interception& a, const Interception& b);

FielderRanking Fielder_RankInterceptions(int iFirst, int iLast);

// ---- Orders

/// Makes him the chaser without giving him a point. The man he replaces still goes to the ball, as support.
void Fielder_SetChaser(int iFielder);
void Fielder_SendChaser(int iFielder, const Vector3& vPoint);

/// Makes him the chaser, and stops the man who was.
void Fielder_TakeOverChase(int iFielder);

/// Starts a leap, against the wall if he is near it.
void Fielder_Leap(int iFielder);

/// Dives for a point, unless he would land against the wall.
void Fielder_DiveToward(int iFielder, int iTask, const Vector3& vPoint);

/// One of the two sideways dives, at random.
int Fielder_ChooseSideDive();

/// Everybody who is standing about turns toward the chaser.
void Fielder_WatchChaser();

/// Backs up an outfielder who chases the ball to the catch point, and picks his relay man.
void Fielder_HelpOutfieldChaser();

/// Where an outfielder stands who backs up the catch.
Vector3 Fielder_GetBackUpPoint();

// ---- Throws

/// True when the chaser holds the ball and hasn't begun to throw it.
bool Fielder_HasBallInHand();

/// Seconds until the holder's throw would get there, through the relay man if that is quicker.
float Fielder_GetThrowTime(const Vector3& vTarget);

/// False, and no throw, unless the holder is an outfielder and has a relay man.
bool Fielder_ThrowToRelayMan();

/// The computer's holder throws, runs with the ball or holds it.
void Fielder_DecideThrow();

// ---- The steps of a play

void Fielder_AssignFlyBall();
void Fielder_AssignGroundBall();
void Fielder_AssignLooseBall();
void Fielder_AssignBunt();

void Fielder_StepAirBall();
void Fielder_StepGroundBall();
void Fielder_StepHolder();
void Fielder_StepSteal();

/// Gets divers up and ends bobbles and tags.
void Fielder_UpdateTasks();
