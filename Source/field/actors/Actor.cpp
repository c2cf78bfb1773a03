// Who the actors are, and how they look.
#include "field/actors/Actor.h"

#include "field/officials/Coach.h"
#include "field/officials/Umpire.h"
#include "game/Batter.h"
#include "game/Pitcher.h"
#include "game/PlayMoments.h"
#include "league/GameRecord.h"

#include <algorithm>

ActorState g_actors;

namespace {

// Indexed by actor, so the rows must keep the order of the actor numbers. An omitted row would not
// fail to compile but shift the later ones and leave the last one empty.
constexpr ActorInfo ACTOR_INFO[ACTOR_COUNT] = {
    {"PITCHER", MODEL_PITCHER, 1, TASK_PITCHER_IDLE},       {"CATCHER", MODEL_CATCHER, 2, TASK_FIELDER_IDLE},
    {"FIRST_BASEMAN", MODEL_FIELDER, 3, TASK_FIELDER_IDLE}, {"SECOND_BASEMAN", MODEL_FIELDER, 4, TASK_FIELDER_IDLE},
    {"THIRD_BASEMAN", MODEL_FIELDER, 5, TASK_FIELDER_IDLE}, {"SHORTSTOP", MODEL_FIELDER, 6, TASK_FIELDER_IDLE},
    {"LEFT_FIELDER", MODEL_FIELDER, 7, TASK_FIELDER_IDLE},  {"CENTER_FIELDER", MODEL_FIELDER, 8, TASK_FIELDER_IDLE},
    {"RIGHT_FIELDER", MODEL_FIELDER, 9, TASK_FIELDER_IDLE}, {"BATTER", MODEL_BATTER, 10, TASK_BATTER_IDLE},
    {"BASERUNNER1", MODEL_RUNNER, 11, TASK_RUNNER_IDLE},    {"BASERUNNER2", MODEL_RUNNER, 12, TASK_RUNNER_IDLE},
    {"BASERUNNER3", MODEL_RUNNER, 13, TASK_RUNNER_IDLE},    {"UMPIRE_HP", MODEL_PLATE_UMPIRE, -1, TASK_UMPIRE_IDLE},
    {"UMPIRE_1B", MODEL_BASE_UMPIRE, -1, TASK_UMPIRE_IDLE}, {"UMPIRE_2B", MODEL_BASE_UMPIRE, -1, TASK_UMPIRE_IDLE},
    {"UMPIRE_3B", MODEL_BASE_UMPIRE, -1, TASK_UMPIRE_IDLE}, {"BASE_COACH_1B", MODEL_COACH, 14, TASK_COACH_IDLE},
    {"BASE_COACH_3B", MODEL_COACH, 15, TASK_COACH_IDLE},    {"ON_DECK_BATTER", MODEL_BATTER, 16, TASK_ON_DECK_IDLE},
    {"MANAGER", MODEL_MANAGER, 17, TASK_MANAGER_IDLE},
};

constexpr int DEFAULT_BATTER_STYLE = 1;

/// The models' body rows are the BodyTypes and this one.
constexpr int BODY_THIN = 1;

constexpr float MAX_HEAVY_BLEND = 0.6f;

// The defaults serve actors without a player, such as a runner on an empty base. They give a girth
// of about -0.003, practically neutral.
struct Physique {
    int iHeight = 72;
    int iWeight = 195;
    int iBodyRow = BODY_NORMAL;
};

bool HoldsBat(int iActor)
{
    return iActor == BATTER || iActor == ON_DECK_BATTER;
}

void ChangeLooks(int iActor)
{
    Moments_Raise({.iKind = MOMENT_ACTOR_LOOKS_CHANGE, .iActor = iActor});
}

template <class Key>
void ChangeKey(int iActor, Key& key, Key value)
{
    // The moment is raised while the key still has its old value, and not at all if nothing
    // changes.
    if (key != value)
        ChangeLooks(iActor);
    key = value;
}

/// The side that somebody works for, going by his job alone.
int SideOfRole(int iActor)
{
    // With side 0 at bat, fielders and the manager get 1, and batters, runners and coaches get 0.
    // Umpires would get the batting side too, so callers have to sort them out first.
    return Actor_IsFielder(iActor) || iActor == MANAGER ? 1 - g_pGame->iSideAtBat : g_pGame->iSideAtBat;
}

// Null for runners, coaches, umpires and the manager, and for a position that nobody in the lineup
// plays.
PlayerRecord* StartingPlayer(int iActor)
{
    const TeamBlock& team = g_pGame->aTeams[SideOfRole(iActor)];
    // Taken from the team rather than the lineup, where a pitcher who doesn't bat would be
    // missing.
    if (iActor == PITCHER)
        return team.pPitcher;
    // The on-deck batter is the next in the lineup, and after the last slot the first.
    if (HoldsBat(iActor))
        return team.aLineup[(team.iBatter + (iActor == ON_DECK_BATTER)) % LINEUP_SIZE].pPlayer;
    if (!Actor_IsFielder(iActor))
        return nullptr;
    for (const LineupSlot& slot : team.aLineup) {
        // Positions count from 1 and actors from 0: the catcher is actor 1 and position 2.
        if (slot.iPosition == iActor + 1)
            return slot.pPlayer;
    }
    return nullptr;
}

/// Below 0 for the thin, above for the heavy.
float Girth(int iHeight, int iWeight)
{
    // Keeps a height of 0 from dividing by zero. At 74 inches the neutral ratio is 2.75 pounds per
    // inch, so 185 pounds give 1.8 * (2.5 - 2.75) = -0.45, and 220 pounds about 0.4.
    const float fHeight = static_cast<float>(std::max(iHeight, 1));
    return 1.8f * (static_cast<float>(iWeight) / fHeight - (2.75f + 0.02f * (fHeight - 74.0f)));
}

// A player's own record comes first, whatever the role. Umpires and coaches have no player to ask,
// so their measures come from their own tables, with a fixed body row.
Physique PhysiqueOf(int iActor)
{
    if (const PlayerRecord* pPlayer = Actor_Get(iActor).pPlayer)
        return {pPlayer->iHeight, pPlayer->iWeight, pPlayer->iBodyType};
    if (Actor_IsUmpire(iActor))
        return {Umpire_GetHeight(iActor - UMPIRE_HP), Umpire_GetWeight(iActor - UMPIRE_HP), BODY_BULKY};
    if (!Actor_IsCoach(iActor) && iActor != MANAGER)
        return {};
    const int iTeam = g_pGame->aTeams[SideOfRole(iActor)].iTeam;
    const CoachLooks& looks =
        iActor == MANAGER ? Team_GetManagerLooks(iTeam) : Team_GetCoachLooks(iTeam, iActor - BASE_COACH_1B);
    return {looks.iHeight, looks.iWeight, BODY_MUSCULAR};
}

/// Where a club plays itself, both halves hold the same players, and only the record tells them apart.
int FindOnRoster(const TeamBlock& team, const PlayerRecord& player, bool bByRecord)
{
    for (int iSlot = 0; iSlot < team.nPlayers; ++iSlot) {
        const PlayerRecord& other = team.aPlayers[iSlot];
        if (bByRecord ? &other == &player : other.id == player.id)
            return iSlot;
    }
    return -1;
}

// Starts the actor afresh, with no animation flags or tasks left from before. The player must be
// set before Actor_UpdateLooks, which reads him from the record.
void PutIntoPlay(int iActor, PlayerRecord* pPlayer, const Vector3& vPoint, float fHeading, int iTask)
{
    ActorRecord& actor = Actor_Get(iActor);
    actor.bActive = true;
    actor.iAnimTime = 0;
    actor.bHold = actor.bReversed = actor.bStartReversed = actor.bQueued = actor.turn.bActive = false;
    actor.iPreviousTask = actor.iCurrentTask = TASK_NONE;
    const Vector3 vPlace = vPoint; // It may be his own position, which some tasks move.
    Actor_SetTask(iActor, iTask);
    // Written after the task is set, so that the given place wins over wherever the task moved
    // him.
    actor.vPosition = actor.vBodyPosition = vPlace;
    actor.fHeading = MATH_WrapAngle360(fHeading);
    actor.pPlayer = pPlayer;
    Actor_UpdateLooks(iActor);
}

} // namespace

// There is no range check: `iActor` must be at least 0 and below ACTOR_COUNT.
const ActorInfo& Actor_GetInfo(int iActor)
{
    return ACTOR_INFO[iActor];
}

// Needs g_pGame with both teams filled in, because players and looks are taken from it. The task
// table is loaded only if the animation library was.
bool Actor_InitAll()
{
    g_actors = {};
    for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor) {
        Actor_Get(iActor).pPlayer = StartingPlayer(iActor);
        Actor_UpdateLooks(iActor);
    }
    return Actor_LoadAnimLibrary() && Actor_LoadTaskTable();
}

void Actor_ExitAll() {}

void Actor_Place(int iActor, PlayerRecord* pPlayer, const Vector3& vPoint, float fHeading, int iTask)
{
    PutIntoPlay(iActor, pPlayer, vPoint, fHeading, iTask);
    if (pPlayer && iActor == BATTER)
        Batter_RecognizeSignature(pPlayer);
    if (pPlayer && iActor == PITCHER)
        Pitcher_RecognizeSignature(pPlayer);
}

// Other actors are ignored without notice.
void Actor_PlaceForCredits(int iActor, PlayerRecord* pPlayer, const Vector3& vPoint, float fHeading, int iTask)
{
    if (iActor == PITCHER || iActor == CATCHER)
        Actor_Place(iActor, pPlayer, vPoint, fHeading, iTask);
}

// The body position is the only store, so a second save replaces the first, and placing the actor
// overwrites it too.
void Actor_SavePosition(int iActor)
{
    ActorRecord& actor = Actor_Get(iActor);
    actor.vBodyPosition = actor.vPosition;
}

void Actor_RestorePosition(int iActor)
{
    ActorRecord& actor = Actor_Get(iActor);
    actor.vPosition = actor.vBodyPosition;
}

void Actor_Shout(int iActor, PlayerShout iShout, float fDelay)
{
    Moments_Raise({.iKind = MOMENT_PLAYER_SHOUTS,
                   .iActor = iActor,
                   .vPlace = Actor_Get(iActor).vBodyPosition,
                   .iValue = iShout,
                   .fDelay = fDelay});
}

// Leaves both results at -1 if the actor has no player or the player is on neither roster
// searched.
void Actor_GetRosterSlot(int iActor, int* piSide, int* piSlot)
{
    *piSide = *piSlot = -1;
    const PlayerRecord* pPlayer = Actor_Get(iActor).pPlayer;
    if (!pPlayer)
        return;
    const bool bDerby = g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY;
    const bool bByRecord = !bDerby && g_pGame->aTeams[0].iTeam == g_pGame->aTeams[1].iTeam;
    for (int iSide = 0; iSide < 2 && *piSlot < 0; ++iSide) {
        // In the derby the batter is looked for on side 0 only, and everybody else on side 1 only.
        if (bDerby && (iSide == 0) != (iActor == BATTER))
            continue;
        *piSlot = FindOnRoster(g_pGame->aTeams[iSide], *pPlayer, bByRecord);
        if (*piSlot >= 0)
            *piSide = iSide;
    }
}

void Actor_SetModelKind(int iActor, ActorModelKind iKind)
{
    ActorRecord& actor = Actor_Get(iActor);
    ChangeKey(iActor, actor.keys.iModelKind, iKind);
}

void Actor_SetLeftHanded(int iActor, bool bLeftHanded)
{
    ActorRecord& actor = Actor_Get(iActor);
    ChangeKey(iActor, actor.keys.bLeftHanded, bLeftHanded);
}

// Somebody without a bat goes by his throwing hand, and an actor without a player is right-handed.
// A switch hitter stands opposite to the pitcher's hand: left against a righty, right against a
// lefty. A missing pitcher counts as a righty.
void Actor_UpdateHandedness(int iActor)
{
    const PlayerRecord* pPlayer = Actor_Get(iActor).pPlayer;
    if (!pPlayer || !HoldsBat(iActor)) {
        Actor_SetLeftHanded(iActor, pPlayer && pPlayer->iThrows == HAND_LEFT);
        return;
    }
    const PlayerRecord* pPitcher = g_pGame->aTeams[SideOfRole(PITCHER)].pPitcher;
    const bool bFacingRighty = !pPitcher || pPitcher->iThrows != HAND_LEFT;
    Actor_SetLeftHanded(iActor, pPlayer->iBats == HAND_SWITCH ? bFacingRighty : pPlayer->iBats == HAND_LEFT);
}

void Actor_UpdateUniformChoice(int iActor)
{
    int iSide = UNIFORM_SIDE_UMPIRES, iSlot = -1;
    if (!Actor_IsUmpire(iActor)) {
        Actor_GetRosterSlot(iActor, &iSide, &iSlot);
        // The roster decides where it can, and the role only for those who aren't on one, such as
        // coaches.
        iSide = iSlot >= 0 ? iSide : SideOfRole(iActor);
    }
    ActorRecord& actor = Actor_Get(iActor);
    ChangeKey(iActor, actor.keys.iUniformSide, iSide);
}

// The sign of the girth picks the body row and its size the blend. A girth of -0.45 gives the thin
// row at 0.45, whatever the body type; 0.4 keeps the actor's own row at 0.4. The blend stops at 1
// for the thin and at 0.6 for the heavy.
void Actor_UpdateBuild(int iActor)
{
    const Physique physique = PhysiqueOf(iActor);
    const float fGirth = Girth(physique.iHeight, physique.iWeight);
    const bool bThin = fGirth < 0.0f;
    Moments_Raise({.iKind = MOMENT_ACTOR_BUILD_SET,
                   .iActor = iActor,
                   .iValue = bThin ? BODY_THIN : physique.iBodyRow,
                   .iSecondValue = physique.iHeight,
                   .fValue = bThin ? std::min(-fGirth, 1.0f) : std::min(fGirth, MAX_HEAVY_BLEND)});
}

void Actor_UpdateLooks(int iActor)
{
    ChangeLooks(iActor);
    ActorRecord& actor = Actor_Get(iActor);
    // Replaces the whole set, so keys not named here fall back to their defaults and nothing of an
    // earlier player remains.
    actor.keys = {.iModelKind = ACTOR_INFO[iActor].iModelKind,
                  .iSkin = SKIN_MEDIUM,
                  .bNight = g_pGame->settings.iDayNight != TIME_DAY,
                  .pPlayer = actor.pPlayer};
    if (const PlayerRecord* pPlayer = actor.pPlayer) {
        actor.keys.iHeadId = pPlayer->iHeadId;
        actor.keys.iSkin = pPlayer->iSkin <= SKIN_NONE ? int{SKIN_MEDIUM} : pPlayer->iSkin;
        actor.keys.bLooksFlag = pPlayer->bFacialHair != 0;
        actor.keys.iUniformNumber = pPlayer->iUniform;
        if (HoldsBat(iActor))
            actor.keys.iBatterStyle = pPlayer->iBatterLook != 0 ? pPlayer->iBatterLook : DEFAULT_BATTER_STYLE;
    }
    // Umpires have no player record to give a skin, so theirs replaces the medium one set above,
    // limited to the valid range.
    if (Actor_IsUmpire(iActor) && !actor.pPlayer)
        actor.keys.iSkin = std::clamp(Umpire_GetLooks(iActor - UMPIRE_HP), int{SKIN_LIGHT}, int{SKIN_DARK});
    // These must follow the assignment above, which has just reset handedness and uniform side.
    // Each may announce another change of looks.
    Actor_UpdateHandedness(iActor);
    Actor_UpdateUniformChoice(iActor);
    Actor_UpdateBuild(iActor);
}

// Announces every actor's looks and build again without touching the keys.
void Actor_RefreshModels()
{
    for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor) {
        ChangeLooks(iActor);
        Actor_UpdateBuild(iActor);
    }
}

// Draws the line where Actor_UpdateBuild does: a girth of exactly 0 is heavy.
bool Actor_IsHeavyBuild(int iHeightInches, int iWeightPounds)
{
    return Girth(iHeightInches, iWeightPounds) >= 0.0f;
}
