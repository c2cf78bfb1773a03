// The 21 people on the field. Nobody animates them directly: the game asks for tasks, and each task plays one
// animation and says what follows it. Their models are posed, and blended, in presentation/field/.
//
// Distances are feet, times seconds, headings degrees in [0, 360) with 0 along +z and 90 along +x.
#pragma once

#include "base/Math.h"
#include "field/actors/ActorTasks.h"
#include "game/PlayMoments.h"

#include <string_view>

struct KelmoAnim;
struct PlayerRecord;

enum ActorId : int {
    ACTOR_NONE = -1,
    PITCHER = 0,
    CATCHER = 1,
    FIRST_BASEMAN = 2,
    SECOND_BASEMAN = 3,
    THIRD_BASEMAN = 4,
    SHORTSTOP = 5,
    LEFT_FIELDER = 6,
    CENTER_FIELDER = 7,
    RIGHT_FIELDER = 8,
    BATTER = 9,
    BASERUNNER1 = 10,
    BASERUNNER2 = 11,
    BASERUNNER3 = 12,
    UMPIRE_HP = 13,
    UMPIRE_1B = 14,
    UMPIRE_2B = 15,
    UMPIRE_3B = 16,
    BASE_COACH_1B = 17,
    BASE_COACH_3B = 18,
    ON_DECK_BATTER = 19,
    MANAGER = 20,
};

constexpr int ACTOR_COUNT = 21;
constexpr int FIELDER_COUNT = 9;

constexpr bool Actor_IsFielder(int iActor)
{
    return iActor >= PITCHER && iActor <= RIGHT_FIELDER;
}

constexpr bool Actor_IsOutfielder(int iActor)
{
    return iActor >= LEFT_FIELDER && iActor <= RIGHT_FIELDER;
}

/// The batter counts: he is runner 0.
constexpr bool Actor_IsRunner(int iActor)
{
    return iActor >= BATTER && iActor <= BASERUNNER3;
}

constexpr bool Actor_IsUmpire(int iActor)
{
    return iActor >= UMPIRE_HP && iActor <= UMPIRE_3B;
}

constexpr bool Actor_IsCoach(int iActor)
{
    return iActor == BASE_COACH_1B || iActor == BASE_COACH_3B;
}

enum ActorModelKind : int {
    MODEL_BATTER = 0,
    MODEL_BATTER_RUNNER = 1,
    MODEL_RUNNER = 2,
    MODEL_CATCHER = 3,
    MODEL_PITCHER = 4,
    MODEL_FIELDER = 5,
    MODEL_PLATE_UMPIRE = 6,
    MODEL_BASE_UMPIRE = 7,
    MODEL_COACH = 8,
    MODEL_MANAGER = 9,
};

struct ActorInfo {
    const char* pszName;
    ActorModelKind iModelKind;
    int iModelSlot; ///< Numbers his own copy of the jersey; -1 for the umpires.
    ActorTaskId iDefaultTask;
};

const ActorInfo& Actor_GetInfo(int iActor);

/// What an actor does on reaching the target of a move.
enum MoveParameter : int {
    MOVE_KEEP_FACING = 0,
    MOVE_FACE_HOME = 1,
    MOVE_FACE_BALL = 2,
    MOVE_FACE_MOUND = 3,
    MOVE_LEAVE_FIELD = 4,
};

/// What happens when a task's animation ends.
enum ActorTaskKind : int {
    TASK_KIND_ONCE = 0,      ///< "O": the task has a successor of its own.
    TASK_KIND_STOP = 1,      ///< "S": on to the actor's default task.
    TASK_KIND_CYCLE = 2,     ///< "C"
    TASK_KIND_PING_PONG = 3, ///< "PI"
    TASK_KIND_HOLD = 4,      ///< "H": frozen on the last frame.
    TASK_KIND_PREVIOUS = 5,  ///< "PR": back to the task before.
};

struct ActorTask {
    char achName[32] = {};
    ActorTaskKind iKind = TASK_KIND_ONCE;
    int iAnimation = 0;
    bool bGrounded = false;
    float fSpeed = 0.0f;
    bool bLoop = false; ///< The animation doesn't carry the body away from the position.
};

/// Stands for a side when asking for the umpires' uniform.
constexpr int UNIFORM_SIDE_UMPIRES = -1;

/// What the player-model layer needs to dress a body.
struct PlayerModelKeys {
    int iHeadId = 0;
    ActorModelKind iModelKind = MODEL_BATTER;
    int iSkin = 2;
    bool bLooksFlag = false;
    int iBatterStyle = 0;
    bool bLeftHanded = false; ///< Bats left for the two batters, throws left for everybody else.
    bool bNight = false;
    int iUniformSide = 0; ///< 0 home, 1 away, -1 umpires: the argument of PlayerModel_GetUniformChoice.
    const PlayerRecord* pPlayer = nullptr;
    int iUniformNumber = -1;
};

struct QueuedActorTask {
    int iTask = TASK_NONE;
    float fTargetX = 0.0f;
    float fTargetZ = 0.0f;
    int iMoveParameter = MOVE_KEEP_FACING;
};

struct ActorTurn {
    bool bActive = false;
    float fTargetHeading = 0.0f;
    float fRate = 0.0f; ///< Degrees a second, signed.
    float fEndTime = 0.0f;
};

/// The height of the root node of a man standing upright.
constexpr float STANDING_ROOT_HEIGHT_FT = 2.8f;

constexpr float ACTOR_LIFE_SIZE_SCALE = 0.09f;
constexpr float ACTOR_LOOK_AT_HEIGHT_FT = 4.0f;

struct ActorRecord {
    bool bActive = false;
    bool bUnused = false; ///< A spare byte: saved games hold one here.
    PlayerRecord* pPlayer = nullptr;

    Vector3 vPosition{};     ///< Where he stands.
    Vector3 vBodyPosition{}; ///< Where the animation has carried him from there; distances are measured from this.
    Vector3 vLookAt{0.0f, ACTOR_LOOK_AT_HEIGHT_FT, 0.0f};
    Vector3 vMoveTarget{};
    Vector3 vVelocity{};
    float fHeading = 0.0f;

    bool bSpare = false; ///< A spare byte: saved games hold one here.
    PlayerModelKeys keys;
    float fUnused = 0.0f; ///< Spare: saved games hold four bytes here.

    int iAnimTime = 0;   ///< Milliseconds.
    int iAnimLength = 0; ///< The time of the last frame.
    bool bHold = false;  ///< Frozen at the first or the last frame.
    bool bReversed = false;
    bool bStartReversed = false; ///< The next task is to run backward from its end.
    bool bRestart = false;
    int iPreviousTask = TASK_NONE;
    int iCurrentTask = TASK_NONE;
    int iRequestedTask = TASK_NONE;
    int iShownTask = TASK_NONE;
    int iStartDelayMs = 0; ///< Until the requested or queued task starts.

    float fArrivalTime = 0.0f; ///< Game time at which the move ends.
    int iMoveParameter = MOVE_KEEP_FACING;
    bool bQueued = false;
    QueuedActorTask queued;
    ActorTurn turn;
    float fRunStartTime = 0.0f;   ///< Game time at which a fielder last broke into a run.
    float fIdleChangeTime = 0.0f; ///< Game time of his next move between innings; 0 none.
};

/// Everything about the actors that play depends on.
struct ActorState {
    ActorRecord aRecords[ACTOR_COUNT];
    float fStretchCatchRate = 1.0f; ///< Multiplies the speed of TASK_STRETCH_STRAIGHT_CATCH.
    bool bGathering = false;        ///< The game is won, and the fielders meet to celebrate.
    float fGatherX = 0.0f;
    float fGatherZ = 0.0f;
};

extern ActorState g_actors;

inline ActorRecord& Actor_Get(int iActor)
{
    return g_actors.aRecords[iActor];
}

constexpr int Actor_DelayToMs(float fSeconds)
{
    // Delays are never negative, and this stays usable in constant expressions.
    return static_cast<int>(fSeconds * 1000.0f + 0.5f); // NOLINT(bugprone-incorrect-roundings)
}

// ---- The task table and the animations

/// Opens the animation library, if it isn't open. False when it can't be read.
bool Actor_LoadAnimLibrary();
void Actor_FreeAnimLibrary();

/// Null while it isn't open.
KelmoAnim* Actor_GetAnimLibrary();

/// Reads the task file, once a run; the library must be open. False when the file is missing or has no rows.
bool Actor_LoadTaskTable();

/// Replaces the table by the rows of a task file's text, and returns how many there were.
int Actor_ParseTaskTable(std::string_view text);

const ActorTask& Actor_GetTask(int iTask);

/// How fast a task plays now: milliseconds of animation to one of game time.
float Actor_GetTaskSpeed(int iTask);

/// Milliseconds that a task's animation lasts at speed 1.
int Actor_GetTaskLength(int iTask);

// ---- A game's actors

/// Clears all actors and gives them their players and looks; nobody is on the field yet. Opens the animation library
/// and loads the task table if need be: false when either is missing, and then no game can be played.
bool Actor_InitAll();

/// At the end of a game and of the credits; the actors hold nothing that needs letting go.
void Actor_ExitAll();

/// Puts an actor into play, with or without a player.
void Actor_Place(int iActor, PlayerRecord* pPlayer, const Vector3& vPoint, float fHeading, int iTask);

/// The same for the credits, which have only actors 0 and 1 and no game.
void Actor_PlaceForCredits(int iActor, PlayerRecord* pPlayer, const Vector3& vPoint, float fHeading, int iTask);

/// Asks for a task, to start after `fDelay` seconds. The last request wins; asking for the current task does nothing.
void Actor_SetTask(int iActor, int iTask, float fDelay = 0.0f);

/// Asks for a task even if it is the current one.
void Actor_RestartTask(int iActor, int iTask, float fDelay = 0.0f);

/// One game step: starts the requested tasks and advances every animation.
void Actor_AnimateAll();

/// A blend of his model takes the place of a step of his animation, and his animation time follows its clock. The
/// program that draws the actors names how a blend advances: false when his model isn't blending, else it adds `iMs`
/// to the blend's clock and gives back the time that clock reached. Without one, nothing blends.
using ModelBlendStep = bool (*)(int iActor, int& iMs);
void Actor_SetModelBlendStep(ModelBlendStep advanceBlend);

/// Body position = position.
void Actor_SavePosition(int iActor);

/// Position = body position, so that he stays where the animation has carried him.
void Actor_RestorePosition(int iActor);

/// Where a task's animation has carried his body after `iTimeMs`, were he facing `fHeading`.
Vector3 Actor_GetBodyPositionAt(int iActor, int iTask, int iTimeMs, float fHeading);

/// The side and the roster place of his player, or -1 and -1.
void Actor_GetRosterSlot(int iActor, int* piSide, int* piSlot);

/// He calls out or grunts from where he stands, after `fDelay` seconds; the replay of the play repeats it.
void Actor_Shout(int iActor, PlayerShout iShout, float fDelay = 0.0f);

// ---- Looks

void Actor_SetModelKind(int iActor, ActorModelKind iKind);
void Actor_SetLeftHanded(int iActor, bool bLeftHanded);
void Actor_UpdateHandedness(int iActor);
void Actor_UpdateUniformChoice(int iActor);
void Actor_UpdateBuild(int iActor);

/// Takes all his looks afresh from his player and the game.
void Actor_UpdateLooks(int iActor);

/// Hands everybody's looks to the models again, after the world has been rebuilt.
void Actor_RefreshModels();

/// True when someone is heavy enough for his body type to show.
bool Actor_IsHeavyBuild(int iHeightInches, int iWeightPounds);
