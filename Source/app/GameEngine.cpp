/*
 * Opens, draws and closes the 3D scene for a match, its highlights, the stadium view and the
 * credits, and moves the application between those states. Each entry point prepares the stadium,
 * opens a world and enters its state last, so that loading time is skipped by the game steps. The
 * `engine` record tells a running match from a suspended one; the stadium view and the credits
 * never set bRunning and are driven by their own frame functions. A match that runs must be closed
 * through GameEngineStop, which also releases its sounds and input regions.
 */
#include "app/GameEngine.h"

#include "Audio/AudioPC/AudioPC.h"
#include "Audio/Sound.h"
#include "Audio/crowd/Crowd.h"
#include "app/App.h"
#include "app/Attract.h"
#include "app/SaveGame.h"
#include "app/Shell.h"
#include "app/input/Input.h"
#include "app/input/Mouse.h"
#include "base/Random.h"
#include "base/Timer.h"
#include "engine/StadiumAnims.h"
#include "field/actors/Actor.h"
#include "field/officials/Umpire.h"
#include "field/park/Stadium.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameTime.h"
#include "game/Highlights.h"
#include "game/InGameScreens.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "net/Net.h"
#include "platform/ui/Dialog.h"
#include "presentation/GfxOptions.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/Director.h"
#include "presentation/field/ActorModel.h"
#include "presentation/menus/ManageOnlyMenu.h"
#include "presentation/menus/Menu.h"
#include "presentation/menus/PausePages.h"
#include "presentation/menus/ViewStadium.h"
#include "presentation/overlays/Hud.h"
#include "presentation/overlays/MoonAndBlimp.h"
#include "presentation/overlays/ScorePanels.h"
#include "presentation/replay/PitchReview.h"
#include "presentation/replay/Replay.h"
#include "presentation/replay/ReplayFile.h"
#include "presentation/world/Credits.h"
#include "presentation/world/GameWorld.h"
#include "presentation/world/Glue.h"
#include "presentation/world/PlayerModel.h"
#include "presentation/world/SceneEffects.h"
#include "presentation/world/StadiumLoad.h"
#include "presentation/world/StadiumSetup.h"
#include "shell/setup/Volumes.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace {

/// Play asks the shown game for the screens on which a person chooses.
[[maybe_unused]] const bool bServesPlay = (Game_SetScreens({
                                               .isGameEngineRunning = GameEngine_IsRunning,
                                               .requestInGameScreen = App_RequestInGameScreen,
                                           }),
                                           true);

constexpr const char* WORLD_FAILED = "GLUE_CreateGameWorld(game) failed!";
constexpr float LIGHTEST_RAIN = 0.7f;

constexpr struct {
    int iLooks, iWeight, iHeight;
} UMPIRES[] = {{1, 205, 73}, {2, 230, 74}, {1, 190, 70}, {3, 215, 72}, {1, 245, 75}, {2, 185, 69},
               {3, 200, 71}, {1, 220, 71}, {1, 195, 74}, {2, 210, 72}, {1, 235, 73}, {3, 225, 76}};

// bRunning is set only after a match has opened completely, and it stays set while the game is
// suspended or its box score is shown. bDrawing is true while App_RenderGameFrame is at work.
struct {
    bool bRunning = false;
    bool bSuspended = false;
    bool bDrawing = false;
    int iScreen = IN_GAME_SCREEN_NONE;            ///< The one that the game was suspended for.
    int aiHighlightTeams[2] = {NO_TEAM, NO_TEAM}; ///< Of the last finished game, whose plays are still on disk.
    void (*onViewEnded)() = nullptr;
} engine;

// Takes neighbours in the table from a random start, wrapping at its end: with 12 entries a start
// of 11 continues with 0 and 1. The crew has no repeats as long as UMPIRE_COUNT is not above the
// table's size.
void ChooseUmpires()
{
    const int nUmpires = std::ssize(UMPIRES);
    const int iChief = RANDOM_Index(RANDOM_SHOW, nUmpires);
    for (int iUmpire = 0; iUmpire < UMPIRE_COUNT; ++iUmpire) {
        const auto& umpire = UMPIRES[(iChief + iUmpire) % nUmpires];
        Umpire_SetLooks(iUmpire, umpire.iLooks);
        Umpire_SetWeight(iUmpire, umpire.iWeight);
        Umpire_SetHeight(iUmpire, umpire.iHeight);
    }
}

std::vector<int> ListHeads()
{
    std::vector<int> headIds;
    for (const TeamBlock& team : g_pGame->aTeams) {
        for (const PlayerRecord& player : team.Players())
            headIds.push_back(player.iHeadId);
    }
    return headIds;
}

// Needs the world to be built, because the animations are attached to its scenery objects.
void LoadStadiumAnims()
{
    SA_LoadStadiumAnims(Stadium_GetFolderName(g_stadiumSetup.iStadium),
                        {Stadium_GetSceneryObject(SCENERY_SCENE), Stadium_GetSceneryObject(SCENERY_STANDS),
                         Stadium_GetSceneryObject(SCENERY_MISC)});
    SA_ResetAnims();
}

// Also cleans up after a failed OpenWorld, when the world may be only partly built.
void CloseWorld()
{
    // The panels hold pictures of this world, which a later one must not reach for: the credits keep theirs.
    Hud_DestroyAll();
    GLUE_InitInGameMenuWorld();
    GLUE_DestroyGameWorld();
    GLUE_ExitGameWorld();
}

// Reads g_stadiumSetup, so Stadium_SetupForGame has to run first. On failure it has already closed
// the world, and the caller has only its own things to release.
bool OpenWorld(WorldKind iKind)
{
    Actor_FreeAnimLibrary(); // A new world starts without assets.
    if (!GLUE_InitGameWorld() ||
        !GLUE_CreateGameWorld(iKind, g_stadiumSetup, PlayerModel_GetUniformChoice(SIDE_HOME),
                              PlayerModel_GetUniformChoice(SIDE_VISITORS),
                              PlayerModel_GetUniformChoice(UNIFORM_SIDE_UMPIRES), ListHeads())) {
        CloseWorld();
        return false;
    }
    LoadStadiumAnims();
    SA_SetSlowPace(iKind == WORLD_VIEW_STADIUM);
    Camera_Reset();
    Scene_InitMoon();
    return true;
}

void StartRain()
{
    Scene_SetRainDirection(g_stadium.wind.fDirection);
    Scene_SetRainWind(g_stadium.wind.fSpeed);
    // With the weather option off the intensity is 0, though the game itself still counts as
    // rainy; otherwise it lies between 0.7 and 1.
    Scene_SetRainIntensity(g_gfxOptions.bWeather ? RANDOM_Range(RANDOM_SHOW, LIGHTEST_RAIN, 1.0f) : 0.0f);
}

void LoadSounds()
{
    Sound_Reset();
    Sound_LoadGameBanks();
    Sound_LoadStadiumBanks();
    Sound_LoadStadiumSpecials();
    if (g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY)
        Sound_LoadDerbyBank();
    // The volumes are applied once the banks are in.
    Shell_ApplyVolumes();
    PdAudio_ApplyEAXSetting();
}

// The banks from Sound_LoadGameBanks are not released here. The derby bank's release does not
// depend on the mode, unlike its loading.
void UnloadSounds()
{
    Sound_Reset();
    Sound_UnloadStadiumBanks();
    Sound_UnloadStadiumSpecials();
    Sound_UnloadDerbyBank();
}

/// The time spent loading, or in a screen, is not to be caught up on by the game steps. The system clock runs on. A key
/// tapped before, such as the one that ended the demo, belongs to what came before and is not read in the new scene.
void EnterState(AppState iState)
{
    g_app.iState = iState;
    Input_SetKeyboardMap(KEYBOARD_MAP_GAME);
    Input_UpdateCursor();
    Input_ForgetTappedKeys();
    TIMER_SkipElapsed("LOGIC");
}

// A normal game has one only when it was played to its end, a home run derby never, and the other
// modes at any time.
bool HasBoxScore()
{
    switch (g_pGame->iMode) {
    case GAME_MODE_NORMAL: return g_flow.bGameOver;
    case GAME_MODE_HOME_RUN_DERBY: return false;
    default: return true;
    }
}

/// The scenery moves once a game step, however often the view is drawn.
int StepAt(float fSeconds)
{
    // Callers compare the step of this frame with that of the last. If a step were 20 ms, frames
    // at 0.039 s and 0.041 s would fall in steps 1 and 2 and move the scenery once; a slow frame
    // that spans several steps also moves it only once.
    return static_cast<int>(fSeconds * 1000.0f) / GAME_STEP_MS;
}

void SeatCameraBehindHome()
{
    Camera_SetX(-32.0f);
    Camera_SetY(28.0f);
    Camera_SetZ(-32.0f);
    Camera_SetHeading(45.0f);
    Camera_SetPitch(98.0f);
    Camera_SetFov(70.0f);
}

void EndStadiumView()
{
    CloseWorld();
    EnterState(APPSTATE_SHELL);
    App_ShellTransition(TRANSITION_TO_MENUS);
    Shell_ReturnToMenu();
    // The callback is taken out before it is called, so it runs once and may itself open another
    // view that sets a new one. After the credits there is normally none to call.
    if (const auto onViewEnded = std::exchange(engine.onViewEnded, nullptr))
        onViewEnded();
}

} // namespace

// Returns null on success, else a message for the user, with everything it opened closed again. It
// leaves bRunning and the sounds to the caller. A resumed match does not draw new umpires.
const char* GameEngine_OpenMatch(bool bResumed)
{
    if (!OpenWorld(WORLD_GAME))
        return WORLD_FAILED;
    if (!bResumed)
        ChooseUmpires();
    Camera_LoadCustomFile();
    Hud_CreateAll();
    Replay_CreatePitchReviewOverlays();
    Menu_CreatePausePanel();
    Menu_CreateManageOnlyPanel();
    World_ApplyMarkerOption();
    Input_ForgetTappedKeys();
    if (!Game_InitMatch(bResumed)) {
        GameEngine_CloseMatch();
        return "The game could not be set up: a team has no pitcher, or the players' animations are missing.";
    }
    Actor_RefreshModels();
    if (g_pGame->bRaining)
        StartRain();
    return nullptr;
}

// Undoes GameEngine_OpenMatch in reverse: the actors go first, then the panels from the last
// created to the first, and the world that they were shown in at the end.
void GameEngine_CloseMatch()
{
    Actor_ExitAll();
    Actor_FreeAnimLibrary();
    Menu_FreeManageOnlyPanel();
    Menu_FreePausePanel();
    Replay_DestroyPitchReviewOverlays();
    CloseWorld();
}

bool GameEngine_DrawFrame()
{
    // True here means no error, not that a picture was drawn.
    if (Replay_IsFrameHidden())
        return true;
    for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor)
        Actor_UpdateModel(iActor, g_pGame->bReplayViewer);
    Stadium_UpdateTimeOfDay();
    return GLUE_RenderFrame();
}

// Any earlier match is stopped before the stadium setup and the sounds are replaced. On failure
// bRunning is still false, so GameEngineStop would do nothing, and the sounds must be unloaded
// here.
void GameEngineStart(bool bResumed)
{
    GameEngineStop();
    std::ranges::fill(engine.aiHighlightTeams, NO_TEAM);
    Stadium_SetupForGame(bResumed);
    LoadSounds();
    Input_AttachDevicesToPads();
    if (const char* pszProblem = GameEngine_OpenMatch(bResumed)) {
        UnloadSounds();
        App_Fatal(pszProblem, "GameEngineStart()");
        return;
    }
    engine.bRunning = true;
    EnterState(APPSTATE_GAME);
}

// The match is not closed: bRunning and the world stay, so that GameEngine_PlayHighlights can go
// back into the scene from the box score.
void GameEngine_ShowPostGame()
{
    if (!engine.bRunning || !HasBoxScore())
        return;
    // Only a finished normal game that a user played offline leaves its clubs behind for
    // GameEngine_HasLastHighlights.
    if (g_pGame->iMode == GAME_MODE_NORMAL && !g_pGame->bAttractGame && !g_pGame->bNetwork)
        for (const int iSide : {SIDE_HOME, SIDE_VISITORS})
            engine.aiHighlightTeams[iSide] = g_pGame->aTeams[iSide].iTeam;
    SaveGame_OnGameStopped();
    Sound_Reset();
    Input_ClearHotRegions();
    GLUE_InitInGameMenuWorld();
    Shell_ShowGameBoxScore();
}

void GameEngine_PlayHighlights()
{
    // Pairs with the GLUE_InitInGameMenuWorld call in GameEngine_ShowPostGame.
    GLUE_ExitInGameMenuWorld();
    Hud_HideLineScore();
    g_flow.bFinished = false;
    EnterState(APPSTATE_GAME);
    Replay_PlayHighlights(-1, false);
}

void GameEngineStop()
{
    // Clearing the flag first makes a second call, or one made during the shutdown below, do
    // nothing.
    if (!std::exchange(engine.bRunning, false))
        return;
    engine.bSuspended = false;
    SaveGame_OnGameStopped();
    UnloadSounds();
    Input_ClearHotRegions();
    GameEngine_CloseMatch();
    g_pGame->bInProgress = false;
}

// The recorded plays fit only the clubs they were played with, so both sides of the current game
// record must still match. The NO_TEAM test keeps two unset values from counting as a match.
bool GameEngine_HasLastHighlights()
{
    return Register_GetPlayCount() > 0 && g_pGame->iMode == GAME_MODE_NORMAL && !GameEngine_IsRunning() &&
           engine.aiHighlightTeams[SIDE_HOME] != NO_TEAM &&
           engine.aiHighlightTeams[SIDE_HOME] == g_pGame->aTeams[SIDE_HOME].iTeam &&
           engine.aiHighlightTeams[SIDE_VISITORS] == g_pGame->aTeams[SIDE_VISITORS].iTeam;
}

void GameEngine_ShowLastHighlights()
{
    if (!GameEngine_HasLastHighlights()) {
        Ui_MessageBox("There are no highlights to show. They are kept from the last game played.");
        return;
    }
    const auto plays = std::span(g_register.aPlays, Register_GetPlayCount());
    // A selection that already exists is kept; only when no play is marked does the program
    // choose.
    if (std::ranges::none_of(plays, [](const RegisterPlay& play) { return play.bSelected != 0; }))
        Register_SelectHighlightPlays(Register_GetPlayCount());
    Shell_StopAttractTimer();
    App_ShellTransition(TRANSITION_LEAVE_MENUS);
    Shell_ShowLoadingScreen();
    // Opened as a resumed match, which keeps the umpires from being drawn anew. No earlier match
    // needs stopping, since GameEngine_HasLastHighlights is false while one runs.
    Stadium_SetupForGame(true);
    LoadSounds();
    Input_AttachDevicesToPads();
    if (const char* pszProblem = GameEngine_OpenMatch(true)) {
        UnloadSounds();
        App_Fatal(pszProblem, "GameEngine_ShowLastHighlights()");
        return;
    }
    engine.bRunning = true;
    g_flow.bFinished = false;
    EnterState(APPSTATE_GAME);
    Replay_PlayHighlights(-1, false);
}

void GameEngine_ReloadStadiumAnims()
{
    if (!g_world.bBuilt)
        return;
    LoadStadiumAnims();
    // Over a running game the animations wait for it to resume.
    if (engine.bSuspended)
        SA_PauseAnims();
}

bool GameEngine_IsRunning()
{
    return engine.bRunning;
}

void GameEngineSuspend()
{
    engine.bSuspended = true;
    // Kept apart from the game record, because GameEngineResume writes it back and uses it to
    // choose the menu to return to.
    engine.iScreen = g_pGame->iPendingScreen;
    Sound_StopAll();
    SA_PauseAnims();
    GLUE_InitInGameMenuWorld();
}

// Does nothing unless the game was suspended, so a repeated call is harmless to the state. The
// menu world is left before the game state is entered again.
void GameEngineResume()
{
    if (!std::exchange(engine.bSuspended, false))
        return;
    GLUE_ExitInGameMenuWorld();
    g_pGame->iPendingScreen = engine.iScreen;
    EnterState(APPSTATE_GAME);
    SA_ResetAnims();
    // The screen silenced the park, and the crowd settles back in as it did before the first pitch, without the organ.
    Crowd_StartAmbience(true);
    if (g_pGame->bNetwork)
        Net_SendDefensiveAlignment();

    // The pause page and the practice screens clear the pending screen here; for the bullpen and
    // the lineups it is still set when their return function is called.
    switch (engine.iScreen) {
    case IN_GAME_SCREEN_NONE:
    case IN_GAME_SCREEN_BATTING_PRACTICE:
    case IN_GAME_SCREEN_PITCHING_PRACTICE:
        g_pGame->iPendingScreen = IN_GAME_SCREEN_NONE;
        Menu_ReturnToPausePage();
        break;
    case IN_GAME_SCREEN_BULLPEN: Menu_ReturnFromBullpen(); break;
    default: Menu_ReturnFromLineups(); break;
    }
    Camera_ResetBattingView();
}

void App_RenderGameFrame()
{
    // Timer callbacks run inside this function, and a nested call returns here without drawing.
    // The running test comes first, so bDrawing is not left set when there is no game.
    if (!engine.bRunning || std::exchange(engine.bDrawing, true))
        return;
    TIMER_Tick();
    // Tested again because a timer callback may have stopped the match, and its world with it.
    if (engine.bRunning)
        GameEngine_DrawFrame();
    engine.bDrawing = false;
}

void viewStadium_fromDialog(int iStadium, void (*onReturn)())
{
    Shell_StopAttractTimer();
    App_ShellTransition(TRANSITION_LEAVE_MENUS);
    Shell_ShowLoadingScreen();
    g_iStadium = iStadium;
    Stadium_SetupForGame(false);
    if (!OpenWorld(WORLD_VIEW_STADIUM)) {
        App_Fatal(WORLD_FAILED, "viewStadium_fromDialog()");
        return;
    }
    // Stored only after the world has opened, so a failed view leaves no callback waiting.
    engine.onViewEnded = onReturn;
    // The camera is placed after OpenWorld, which resets it.
    Input_AttachAllDevices(0);
    SeatCameraBehindHome();
    Game_ResetTime();
    EnterState(APPSTATE_VIEW_STADIUM);
}

void GameEngine_StartCredits()
{
    Shell_StopAttractTimer();
    App_ShellTransition(TRANSITION_LEAVE_MENUS);
    Shell_ShowLoadingScreen();
    Stadium_SetupForGame(false);
    // The credits use the stadium view's kind of world, and so its slow scenery pace and its way
    // back to the menus.
    if (!OpenWorld(WORLD_VIEW_STADIUM)) {
        App_Fatal(WORLD_FAILED, "GameEngine_StartCredits()");
        return;
    }
    Input_AttachAllDevices(0);
    Game_ResetTime();
    Credits_Begin();
    EnterState(APPSTATE_CREDITS);
}

void App_RunCredits()
{
    TIMER_Tick();
    Input_Poll();
    Game_UpdateFrameTime();
    if (!Credits_Frame()) {
        // The credits and their actors are ended while the world still exists, since
        // EndStadiumView closes it.
        Credits_End();
        Actor_ExitAll();
        EndStadiumView();
        return;
    }
    if (StepAt(g_time.fNow) != StepAt(g_time.fPrevious)) {
        Scene_TurnBlimp();
        SA_UpdateAnims();
    }
    GLUE_RenderFrame();
}

void App_RunStadiumView()
{
    TIMER_Tick();
    Input_Poll();
    Game_UpdateFrameTime();
    // The view is over when this returns false. The world is then gone, so the frame must end
    // without drawing.
    if (!Menu_ViewStadiumCamera()) {
        EndStadiumView();
        return;
    }
    Camera_Update();
    if (StepAt(g_time.fNow) != StepAt(g_time.fPrevious)) {
        Scene_TurnBlimp();
        SA_UpdateAnims();
    }
    GLUE_RenderFrame();
}
