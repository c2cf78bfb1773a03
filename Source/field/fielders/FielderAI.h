// What each of the nine fielders does while a play is alive: who chases the ball, who helps him, who covers the bases.
// Every decision becomes an order to a point or a task request; the man with the ball is in ThrowDecision.h.
//
// A fielder is an ActorId 0-8, -1 being nobody. Feet, game seconds, and degrees from the first-base line.
#pragma once

#include "base/Math.h"
#include "field/actors/Actor.h"

struct GameRecord;

enum AssignmentKind : int {
    ASSIGN_NONE = 0, ///< Hold where you are.
    ASSIGN_COVER_BASE = 1,
    ASSIGN_RELAY = 2, ///< Between a deep chaser and the infield.
    ASSIGN_CHASE = 3,
    ASSIGN_SUPPORT = 4, ///< A second fielder going to the ball.
    ASSIGN_BACK_UP = 5,
    ASSIGN_RETURN = 6,  ///< An outfielder walking back to his spot.
    ASSIGN_CUT_OFF = 7, ///< In the path of a long throw.
};

enum FielderAIStage : int {
    FIELDER_STAGE_START = 0,
    FIELDER_STAGE_LOOSE = 1, ///< Nobody holds the ball.
    FIELDER_STAGE_HELD = 2,  ///< A fielder holds the ball, or his throw is in the air.
    FIELDER_STAGE_STEAL = 3, ///< A fielder holds the ball as a steal starts.
};

/// What kind of ball the fielders are handling. It starts as the pitch's result code, so the numbers are those.
enum FielderPlayState : int {
    FIELDER_PLAY_NONE = 0,
    FIELDER_PLAY_FOUL = 2,
    FIELDER_PLAY_THROUGH = 3, ///< It will not be caught, or stopped by an infielder.
    FIELDER_PLAY_TO_WALL = 4, ///< Nobody can cut it off.
    FIELDER_PLAY_DEEP_GAP = 5,
    FIELDER_PLAY_HOME_RUN = 6,
    FIELDER_PLAY_FLY = 7,
    FIELDER_PLAY_GROUNDER = 8,
    FIELDER_PLAY_FOUL_POP = 9,
    FIELDER_PLAY_LOOSE = 10, ///< Deflected, dropped or past its receiver.
    FIELDER_PLAY_BUNT_FIRST = 13,
    FIELDER_PLAY_BUNT_LAST = 14,
    FIELDER_PLAY_ON_RUNNER = 18, ///< A steal or a pickoff.
};

/// The first baseman's stretch for a throw straight at him.
constexpr int STRETCH_STRAIGHT = 4;

struct FielderAssignment {
    AssignmentKind iKind = ASSIGN_NONE;
    Vector3 vPoint{-100.0f, 0.0f, -100.0f};
};

/// The man who stands in the path of a long throw, and may catch it instead of letting it through.
struct CutOffPlan {
    int iFielder = ACTOR_NONE;
    bool bCutItOff = false;
    int iCatchTask = TASK_NONE;
    bool bCatchStarted = false;
    float fCatchStartTime = 0.0f;
    float fArrivalTime = 0.0f; ///< Game time at which the ball reaches him,
    float fHeight = 0.0f;      ///< and its height then.
};

/// Everything about the fielders' play that the game depends on.
struct FielderAIState {
    FielderAIStage iStage = FIELDER_STAGE_START;
    int iPlayState = FIELDER_PLAY_NONE; ///< FielderPlayState.
    float fElapsed = 0.0f;              ///< Since the play began.

    int iChaser = ACTOR_NONE;       ///< Sent after the ball, or holding it.
    float fChaserChangeTime = 0.0f; ///< A person has no control of a new chaser before this game time.
    Vector3 vCatchPoint{};          ///< Where the fielders take the ball to come down.
    Vector3 vPlayPoint{};           ///< Where the landing marker was placed.
    bool bSwitched = false;         ///< A person has picked another chaser on this play.
    bool bSimpleChase = false;      ///< The ball's path can't be foreseen, so the chaser runs straight at it.
    bool bWatcherChosen = false;    ///< An infielder has turned to watch the pop-up.

    int iCoverFielder = ACTOR_NONE; ///< The receiver of the current throw.
    int iBaseThrownTo = -1;         ///< -1 also for a throw to the relay man.
    Vector3 vThrowTarget{};         ///< Written when the throw is built.
    int iStretchVariant = STRETCH_STRAIGHT;
    float fThrowReleaseTime = -1.0f; ///< When the holder's throw leaves his hand; negative without one.
    bool bQuickThrow = false;        ///< On this pitch an infielder may throw from the ground after a dive.
    int iCutoffMan = ACTOR_NONE;     ///< The relay man.
    CutOffPlan cutOff;

    FielderAssignment aAssignments[FIELDER_COUNT];
    float afBusyUntil[FIELDER_COUNT] = {}; ///< After an error: the game time before which he can't play the ball.
    float afLastBusyTime[FIELDER_COUNT] = {};
    bool abHandled[FIELDER_COUNT] = {}; ///< He has held the ball on this play.
    Vector3 avReturnPoints[3] = {};     ///< The outfielders' spots; the only field that outlasts a pitch.
};

extern FielderAIState g_fielders;

void Fielder_ResetForPitch();

/// One game step of a live ball.
void Fielder_UpdateAI(GameRecord* pGame);

// ---- Events

/// The fielder has gained the ball.
void Fielder_OnCatch(int iFielder);

/// An error has knocked the ball off him.
void Fielder_OnDeflection(int iFielder);

void Fielder_OnBallPastReceiver(int iReceiver);

/// A dropped ball rolls free.
void Fielder_ResumeLooseBall();

/// The landing marker has been placed.
void Fielder_SetPlayPoint(const Vector3& vPoint);

/// The ball has come off a wall.
void Fielder_SetSimpleChase();

/// The catcher holds the pitch with a runner on the move.
void Fielder_TakeSteal(int iFielder);

/// Shows the holder's tag on runner 0-3; `bClose` is a collision at the plate. False when that knocks the ball loose.
bool Fielder_TagRunner(int iFielder, int iRunner, bool bClose);

/// A fielder who dived for the ball holds it up, instead of just getting to his feet.
void Fielder_ShowBall(int iFielder);

void Fielder_PlayGloveSound(int iFielder);

// ---- Queries

// clang-format off
inline int Fielder_GetAIState() { return g_fielders.iPlayState; }
inline int Fielder_GetChaser() { return g_fielders.iChaser; }
inline int Fielder_GetCutoffMan() { return g_fielders.iCutoffMan; }
inline int Fielder_GetReceiver() { return g_fielders.iCoverFielder; }
inline int Fielder_GetCutOffTarget() { return g_fielders.cutOff.iFielder; }
inline float Fielder_GetCutOffHeight() { return g_fielders.cutOff.fHeight; }
// clang-format on

/// Where the cut-off man is to stand; home plate without one.
Vector3 Fielder_GetCutOffPoint();

bool Fielder_HasHandledBall(int iFielder);

/// False while he is catching, diving, throwing or tagging, or recovering from an error.
bool Fielder_IsFree(int iFielder);

/// Free, or an infielder lying at the end of his dive.
bool Fielder_CanHolderAct(int iFielder);

bool Fielder_IsStanding(int iFielder);

/// False only for a chaser whom a person steers.
bool Fielder_IsComputerControlled(int iFielder);

/// True once the fielders have had time to see the ball off the bat.
bool Fielder_ReactionElapsed();

/// Seconds before he moves, when the play is `fElapsed` seconds old.
float Fielder_GetReactionDelay(int iFielder, float fElapsed);

/// True once a person may control the chaser.
bool Fielder_IsSwitchAllowed();

/// Seconds for which he has been standing or waiting for the ball.
float Fielder_GetIdleTime(int iFielder);

float Fielder_GetDistanceToAssignment(int iFielder);
float Fielder_GetDistanceToWall(int iFielder);

/// The corner of the bag (0 or 4 home) on which a fielder takes a throw.
Vector3 Fielder_GetBaseCoverSpot(int iBase);

/// The base nearest him, 0 (home) to 3; its distance goes to `pfDistance`, if given.
int Fielder_GetNearestBase(int iFielder, float* pfDistance = nullptr);

// ---- Orders

/// Sends a free fielder to a ground point as soon as he has reacted.
void Fielder_OrderToPoint(int iFielder, float fX, float fZ, AssignmentKind iKind);

/// Turns him at once, if he is free.
void Fielder_FaceHeading(int iFielder, float fDegrees);

/// The task that he stands in when he has nowhere to go, and the request for it.
int Fielder_ChooseReadyTask(int iFielder);
void Fielder_SetReadyTask(int iFielder);

// ---- Planning

struct Interception {
    Vector3 vPoint{};
    float fTime = 0.0f; ///< Until he meets the ball; when he can't, by how much he is late.
    bool bCan = false;
};

/// Where and how soon he can cut off the ball's path along the ground.
Interception Fielder_FindInterception(int iFielder);

/// Seconds the ball needs to a point on its path; -10000 for a point behind it.
float Fielder_GetBallTimeToPoint(float fX, float fZ);

/// Sends a fielder to every base at which there may be a play.
void Fielder_CoverBases();

/// Sends the best placed fielder to a base (0 or 4 home) and returns him, or -1.
int Fielder_ChooseBaseCover(int iBase);

/// Makes him the relay man, and places him when the chaser is going deep.
void Fielder_SendCutoffMan(int iFielder);

/// The first of the candidates (-1 none) who has nothing to do, or -1.
int Fielder_FirstFree(int iA, int iB, int iC = ACTOR_NONE, int iD = ACTOR_NONE);
