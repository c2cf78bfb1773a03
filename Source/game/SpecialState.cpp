// The scenes between plays. Each lasts by the flow's own clock, so that it is the same game whether or not it is shown.

#include "base/Random.h"
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/fielders/Defense.h"
#include "field/officials/Coach.h"
#include "field/officials/StagedScenes.h"
#include "field/officials/Umpire.h"
#include "field/park/Stadium.h"
#include "game/Broadcast.h"
#include "game/Dugout.h"
#include "game/GameClock.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

namespace {

// Values of g_flow.iPhase while a dispute is on. Only the argument and the brawl go on to the
// second.
enum ScenePhase {
    SCENE_PLAYING = 0,
    SCENE_EJECTION = 1,
};

constexpr PacedSeconds PRE_GAME_SECONDS = {24.0f, 20.0f, 16.0f, 12.0f, 8.0f};
constexpr PacedSeconds HALF_INNING_SECONDS = {10.0f, 8.0f, 6.0f, 4.0f, 3.0f};
constexpr PacedSeconds MOUND_SECONDS = {6.0f, 5.0f, 4.0f, 3.0f, 3.0f};
// The scenes with a plain length last the same at any pace; the tables above are read through
// Game_AtPace.
constexpr float ARGUMENT_SECONDS = 4.5f;
constexpr float BRAWL_SECONDS = 8.0f;
constexpr float EJECTION_SECONDS = 2.5f;
constexpr float END_GAME_SECONDS = 15.0f;

constexpr Vector3 BRAWL_POINT = {32.0f, 0.0f, 32.0f};
constexpr float BRAWL_RADIUS_FT = 7.0f;

// A skip request ends a scene whatever its clock says. The ejection phase looks at the clock
// alone, so a skip doesn't shorten it.
bool SceneIsOver(float fSeconds)
{
    return g_flow.bSkipRequested || Game_GetPhaseTime() >= fSeconds;
}

/// The home team runs out from its dugout.
void TakeTheField(const GameRecord* pGame)
{
    // Has to come before the loop, which then overwrites each fielder's position with his spot in
    // the dugout. The run out to the field starts from there.
    Defense_PlaceFielders();
    for (int iFielder = PITCHER; iFielder < FIELDER_COUNT; ++iFielder) {
        // The side in the field is 1 minus the side at bat: with side 1 batting, the men come out
        // of dugout 0.
        Actor_Get(iFielder).vPosition = g_stadium.avDugoutSpots[1 - pGame->iSideAtBat][iFielder];
        Actor_SavePosition(iFielder);
    }
    Defense_ReturnToSpots(false);
    Umpire_WalkToSpots();
    Coach_WalkToBoxes();
}

void StartBrawl()
{
    for (int iActor = PITCHER; iActor <= UMPIRE_3B; ++iActor) {
        // The runners keep their bases, and the batter has been awarded his.
        if (Actor_Get(iActor).bActive && (iActor == BATTER || !Actor_IsRunner(iActor))) {
            // Each man gets a random heading on the circle round the brawl point, so all of them
            // end 7 feet from it, not spread over its inside. The draws come from the play's
            // random stream: a change in who joins in shifts every later draw from it.
            const Vector3 vPlace =
                BRAWL_POINT + MATH_HeadingVector(RANDOM_Range(RANDOM_PLAY, 0.0f, 360.0f)) * BRAWL_RADIUS_FT;
            Actor_StartTaskToPoint(iActor, Actor_IsFielder(iActor) ? TASK_FIELDER_RUN : TASK_SPRINT_A, vPlace.x,
                                   vPlace.z, MOVE_FACE_MOUND);
        }
    }
}

/// Everybody has left his place, so the next pitch needs the whole field set up again.
void ResumeAfterCommotion()
{
    Umpire_ClearArgument();
    // Must be settled before Special_Resume, which picks its synch point by this state: a return
    // to the menus becomes SYNCH_NEXTBATTER here instead of SYNCH_BATTERNOTDONE. Other
    // destinations, such as another scene, stay as they are.
    if (g_flow.iStateAfterScene == ATBAT_MENUS) {
        g_flow.iStateAfterScene = ATBAT_PRE_AT_BAT;
    }
    Special_Resume();
}

// Runs an argument or a brawl. The settle function is asked when the scene ends, not when it
// begins; true means that the umpire given here makes his ejection gesture and the ejection phase
// follows, false that the game goes on directly.
void UpdateDispute(GameRecord* pGame, float fSeconds, bool (*settle)(GameRecord*), int iUmpire)
{
    if (g_flow.iPhase == SCENE_EJECTION) {
        if (Game_GetPhaseTime() >= EJECTION_SECONDS) {
            ResumeAfterCommotion();
        }
    } else if (SceneIsOver(fSeconds)) {
        if (settle(pGame)) {
            Actor_SetTask(iUmpire, TASK_UMPIRE_EJECT);
            Game_EnterPhase(SCENE_EJECTION);
            Game_MeetInPlace(SYNCH_NOTIFICATION);
        } else {
            ResumeAfterCommotion();
        }
    }
}

void UpdateEndOfGame(const GameRecord* pGame)
{
    Actor_SendFieldersToSpots();

    // Otherwise the game-over page stays until the user leaves it.
    if ((pGame->bAttractGame || pGame->bNetwork) && SceneIsOver(END_GAME_SECONDS)) {
        // An attract game gets here too, so the flag is copied from the record and not simply set.
        bNetGameEnded = pGame->bNetwork;
        g_flow.abQuitRequested[GAME_MODE_NORMAL] = true;
    }
}

} // namespace

// Does what a scene needs once, at its start. An argument and the break between half-innings need
// no staging and fall through to the default, but the broadcast is told of every scene.
void Special_Enter(GameRecord* pGame)
{
    switch (pGame->state.iSubstate) {
    case SPECIAL_PRE_GAME: TakeTheField(pGame); break;
    case SPECIAL_END_GAME:
        Actor_ResetIdleDelays();
        Actor_SendUmpiresToSpots();
        break;
    case SPECIAL_BRAWL: StartBrawl(); break;
    case SPECIAL_PITCHING_CHANGE:
        // A visit from the pause menu has been staged by the menu.
        if (g_flow.bChangingPitchers) {
            Scene_StageMoundVisit();
        } else {
            Clock_Advance(CLOCK_MOUND_VISIT);
        }
        // The flag serves one visit. Left set, the next visit from the pause menu would be staged
        // a second time and would miss its clock advance.
        g_flow.bChangingPitchers = false;
        break;
    default: break;
    }
    Broadcast_SceneBegins(pGame->state.iSubstate);
}

void Special_Update(GameRecord* pGame)
{
    const GameStateBlock& state = pGame->state;
    // Once a move has been requested the scene has done its work. Without this, a further update
    // before the state changes could switch the sides twice.
    if (state.iNextState != state.iState || state.iNextSubstate != state.iSubstate) {
        return;
    }
    switch (state.iSubstate) {
    case SPECIAL_PRE_GAME:
        if (SceneIsOver(Game_AtPace(PRE_GAME_SECONDS))) {
            Broadcast_PlayBall();
            Innings_BeginHalf(pGame);
            Game_MoveOn(SYNCH_ENDPREGAME, ATBAT_PRE_AT_BAT);
        }
        break;
    case SPECIAL_POST_HALF_INNING:
        Actor_SendFieldersToSpots();
        if (SceneIsOver(Game_AtPace(HALF_INNING_SECONDS))) {
            Innings_ChangeSides(pGame);
            // The sides have changed by now, so the dugout is asked about the new half-inning. The
            // request for the next state stands whatever the answer, but the synch point is passed
            // here only when no person has been asked.
            Game_RequestState(ATBAT_PRE_AT_BAT);
            if (!Dugout_AskPersonForReplacement(pGame)) {
                Game_MoveOn(SYNCH_NEXTHALFINNING, ATBAT_PRE_AT_BAT);
            }
        }
        break;
    case SPECIAL_PITCHING_CHANGE:
        if (SceneIsOver(Game_AtPace(MOUND_SECONDS))) {
            Game_MoveOn(SYNCH_NEXTBATTER, ATBAT_PRE_AT_BAT);
        }
        break;
    case SPECIAL_ARGUMENT:
        UpdateDispute(pGame, ARGUMENT_SECONDS, Incidents_SettleArgument, g_flow.iArguedUmpire);
        break;
    case SPECIAL_BRAWL: UpdateDispute(pGame, BRAWL_SECONDS, Incidents_SettleBrawl, UMPIRE_HP); break;
    case SPECIAL_END_GAME: UpdateEndOfGame(pGame); break;
    default: break;
    }
}

// Goes on to the state and substate that were stored in g_flow before the scene. If that state is
// ATBAT_SPECIAL, another scene follows, and bGameOver tells whether it is the end of the game or
// of the half-inning.
void Special_Resume()
{
    NetSynchPoint iPoint = g_flow.iStateAfterScene == ATBAT_MENUS ? SYNCH_BATTERNOTDONE : SYNCH_NEXTBATTER;
    if (g_flow.iStateAfterScene == ATBAT_SPECIAL) {
        iPoint = g_flow.bGameOver ? SYNCH_ENDGAME : SYNCH_POSTHALFINNING;
    }
    Game_MoveOn(iPoint, g_flow.iStateAfterScene, g_flow.iSubstateAfterScene);
}
