/*
 * Builds the pause, game-over and quit pages and carries out what their items ask for. Each page
 * comes from a function that reads the current game, so texts and availability are as fresh as the
 * page. Menu_ReturnToPausePage picks the page, by game mode or for a finished game, and the
 * confirmation pages come back through it. Quitting and opening a front-end screen only leave a
 * mark in shared state, a flag in g_flow or a screen number in g_pGame, and the menu does not
 * carry them out itself.
 */
#include "presentation/menus/PausePages.h"

#include "Audio/Sound.h"
#include "Audio/announcer/Announcer.h"
#include "app/App.h"
#include "app/SaveGame.h"
#include "app/input/Input.h"
#include "base/Text.h"
#include "field/officials/StagedScenes.h"
#include "game/Broadcast.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/Sides.h"
#include "game/Substitutions.h"
#include "net/Net.h"
#include "platform/ui/Ui.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/Director.h"
#include "presentation/field/BallDisplay.h"
#include "presentation/menus/Menu.h"
#include "presentation/menus/MenuPage.h"
#include "presentation/menus/OptionPages.h"
#include "presentation/overlays/BatterPanels.h"
#include "presentation/overlays/HomeRunBoxes.h"
#include "presentation/overlays/PitcherPanels.h"
#include "presentation/overlays/ReplayControls.h"
#include "presentation/overlays/ScorePanels.h"
#include "presentation/replay/Replay.h"

namespace {

// Indexed by the auto-replay level without a check, so the level has to stay from 0 to 4.
// StepAutoReplays passes the length of this table to Menu_Wrap, so a new name also widens the
// range.
constexpr const char* AUTO_REPLAY_NAMES[] = {"None", "HRs Only", "HRs and Ks", "Few", "Many"};
constexpr const char* PACE_NAMES[] = {"Slowest", "Slow", "Normal", "Fast", "Fastest"};

// The select sound comes last because stopping all sounds would cut it off.
void FallSilent()
{
    Announcer_FlushQueue();
    Sound_StopAll();
    Menu_PlaySound(MENU_SFX_SELECT);
}

void HideStrikeZone()
{
    // Hiding alone would not last if something showed the zone again, so these flags stay set
    // until Menu_ResumeAfterPause clears them.
    g_strikeZone.bBoxForcedOff = g_strikeZone.bOutlineForcedOff = true;
    Ball_HideStrikeZone();
    Ball_HideZoneOutline();
}

/// Refuses with a sound when it is not available.
MenuItem GuardedItem(const char* pszText, bool bAvailable, MenuCallback select)
{
    // The given action is replaced altogether, so an unavailable item can be chosen without ever
    // reaching it.
    if (!bAvailable)
        select = [] { Menu_PlaySound(MENU_SFX_REFUSED); };
    return {.text = pszText, .select = std::move(select), .bAvailable = bAvailable};
}

MenuCallback Opens(MenuPageSource page)
{
    // Captures the page function and not a page, so nothing of the sub-page is built until the
    // item is chosen.
    return [page] { Menu_OpenSubPage(page); };
}

MenuItem ResumeItem(const char* pszText = "Return To Game")
{
    return {.text = pszText, .select = Menu_ReturnToGame, .alt = Menu_ReturnToGame};
}

MenuItem ScreenItem(const char* pszText, InGameScreen iScreen)
{
    return {pszText, [iScreen] {
                FallSilent();
                // The request takes no argument, so the choice travels in iPendingScreen.
                // Menu_ReturnFromLineups reads it in a network game, and ReturnControllers resets
                // it.
                g_pGame->iPendingScreen = iScreen;
                App_RequestInGameScreen();
            }};
}

// ---- Quitting

void Quit()
{
    Menu_PlaySound(MENU_SFX_SELECT);
    // Only raises the flag of the current mode; the game is not torn down here.
    g_flow.abQuitRequested[g_pGame->iMode] = true;
    Menu_ClosePage();
}

MenuPage SaveFailedPage()
{
    return {.title = "The game could not be saved.",
            .items = {{"OK", Menu_ReturnToPausePage}},
            .alt = Menu_ReturnToPausePage,
            .bSoundOnLeave = true};
}

/// A full or read-only disk keeps the game going, and the earlier save where it was.
void SaveAndQuit()
{
    FallSilent();
    // Zero means saved, and any other result leads to the failure page without raising the quit
    // flag.
    if (SaveGame_Save() == 0) {
        Quit();
        return;
    }
    Menu_OpenSubPage(SaveFailedPage);
    Menu_PlaySound(MENU_SFX_REFUSED);
}

// The second item, the refusal, is the default, so pressing select without moving changes nothing.
// The alternate action goes back as well.
MenuPage Confirmation(const char* pszYes, const char* pszNo, void (*confirm)())
{
    return {.title = "Are You Sure?",
            .items = {{pszYes, confirm}, {pszNo, Menu_ReturnToPausePage}},
            .iDefault = 1,
            .alt = Menu_ReturnToPausePage,
            .bSoundOnLeave = true};
}

MenuPage QuitPage()
{
    switch (g_pGame->iMode) {
    case GAME_MODE_NORMAL: return Confirmation("Yes, Quit Game", "No,   Don't Quit", Quit);
    case GAME_MODE_HOME_RUN_DERBY: return Confirmation("Yes, Quit Derby", "No,   Don't Quit Derby", Quit);
    // Covers both practice modes.
    default: return Confirmation("Yes, Quit Practice", "No,   Don't Quit Practice", Quit);
    }
}

MenuPage SaveAndQuitPage()
{
    return Confirmation("Yes, Save & Quit Game", "No,   Don't Save", SaveAndQuit);
}

MenuItem SaveAndQuitItem()
{
    // A network game cannot be saved from here. Its item answers with the move sound, unlike the
    // refusal sound of GuardedItem.
    const MenuCallback ignore = [] { Menu_PlaySound(MENU_SFX_MOVE); };
    const bool bOffline = !g_pGame->bNetwork;
    return {.text = "Save & Quit Game", .select = bOffline ? Opens(SaveAndQuitPage) : ignore, .bAvailable = bOffline};
}

// Choosing it asks for confirmation first, while the alternate action goes straight back into
// play.
MenuItem QuitPracticeItem(const char* pszText)
{
    return {.text = pszText, .select = Opens(QuitPage), .alt = Menu_ReturnToGame};
}

// ---- The dugout

/// Between two machines the pause menu opens where its player sits, whichever of that machine's pads he pressed.
bool FieldingSidePaused()
{
    const TeamBlock& fielding = *g_pGame->pFielding;
    if (!fielding.IsHuman())
        return false;
    if (g_pGame->bNetwork)
        return !fielding.bRemoteSide;
    // With two human sides at one machine, a pad other than the batting side's counts as the
    // fielders'. If the batting side has pad 1 and pad 0 paused, the result is true. Against a
    // computer batting side the pad does not matter.
    return !g_pGame->pBatting->IsHuman() || g_pGame->iPausingPad != g_pGame->pBatting->iPad;
}

// While nMoundVisits is zero the pitcher's flag is not asked. After that, bMoundVisitAllowed of
// the pitcher now in the game decides.
bool CanVisitMound()
{
    const TeamBlock& team = *g_pGame->pFielding;
    return g_pGame->settings.bMoundVisits && FieldingSidePaused() && !team.bAssistSubstitution &&
           (g_flow.nMoundVisits == 0 || team.pPitcher->bMoundVisitAllowed);
}

void VisitMound()
{
    Menu_PlaySound(MENU_SFX_SELECT);
    // Both machines have to begin the scene together, so it is not started here but waits for
    // Menu_BeginAwaitedMoundVisit.
    if (g_pGame->bNetwork) {
        Menu_ReturnForMoundVisit();
        return;
    }
    // Takes the steps of a resume itself instead of calling Menu_ResumeAfterPause, which would
    // call "Play ball" before the visit. Substitutions go in before the scene, so it starts with
    // the current players.
    Menu_ClosePage();
    Input_AttachDevicesToPads();
    if (Game_ApplySubstitutions(g_pGame) > 0)
        Broadcast_LineupChanged();
    TimingStart();
    Scene_StartMoundVisit();
}

// ---- Another look

void StartReplay(bool bVcr)
{
    Menu_PlaySound(MENU_SFX_SELECT);
    // The item is marked unavailable only in a network game. With nothing recorded it can still be
    // chosen: the select sound plays and the page stays open.
    if (Replay_IsEmpty() || g_pGame->bNetwork)
        return;
    Menu_ClosePage();
    g_replay.bRequested = true;
    HideStrikeZone();
    Camera_Freeze();
    Replay_SetControlPad(0);
    // An instant replay needs no more, while the VCR also takes the camera off its target and its
    // motions.
    if (!bVcr)
        return;
    Camera_StopLookAt();
    Camera_StopAllMotion();
    Replay_SetVcrMode(true);
    Hud_OpenVcrPanel();
}

MenuItem ReplayItem(bool bVcr)
{
    return {.text = bVcr ? "Replay VCR" : "Instant Replay",
            .select = [bVcr] { StartReplay(bVcr); },
            .bAvailable = !g_pGame->bNetwork};
}

MenuItem ViewStadiumItem()
{
    return {.text = "View Stadium", .select = Menu_StartViewStadium, .bAvailable = !g_pGame->bNetwork};
}

// ---- Settings

void StepAutoReplays(int iStep)
{
    if (g_pGame->bNetwork)
        return;
    Replay_SetAutoReplayLevel(Menu_Wrap(Replay_GetAutoReplayLevel(), iStep, std::size(AUTO_REPLAY_NAMES)));
    Menu_PlaySound(MENU_SFX_MOVE);
}

bool CanChangePace()
{
    // In a network game the host sets the pace for both machines, and StepPace sends each change
    // across.
    return !g_pGame->bNetwork || Net_IsHost();
}

void StepPace(int iStep)
{
    if (!CanChangePace())
        return;
    // A reference into the settings, so the new pace is already in force here when it is sent.
    std::int32_t& iPace = g_pGame->settings.iGameSpeed;
    iPace = Menu_Wrap(iPace, iStep, std::size(PACE_NAMES));
    if (g_pGame->bNetwork)
        Net_SendGameControl(NET_CONTROL_GAME_PACE, iPace, 0);
    Menu_PlaySound(MENU_SFX_MOVE);
}

MenuItem PaceItem()
{
    // The pace is used as an index without a check and must stay from 0 to 4.
    return Menu_Cycler(Text_Format("Game Pace: %s", PACE_NAMES[g_pGame->settings.iGameSpeed]), StepPace,
                       CanChangePace());
}

MenuItem AudioItem()
{
    return {"Audio Options", Opens(Menu_AudioPage)};
}

MenuItem GraphicsItem()
{
    return {"Graphics Options", [] { Menu_OpenGraphicsPage(0); }};
}

// ---- The pages

MenuPage PausePage()
{
    const char* pszReplays = AUTO_REPLAY_NAMES[Replay_GetAutoReplayLevel()];
    // Only the fielding side may move its fielders, and not while the computer aligns them.
    const bool bCanAlign = FieldingSidePaused() && !Side_ComputerAligns(*g_pGame->pFielding);
    return {"Pause Menu",
            {
                ResumeItem(),
                ScreenItem("Team Options", IN_GAME_SCREEN_NONE),
                GuardedItem("Mound Visit", CanVisitMound(), VisitMound),
                GuardedItem("Defensive Alignment", bCanAlign, Menu_OpenAlignmentPage),
                ViewStadiumItem(),
                ReplayItem(false),
                ReplayItem(true),
                GuardedItem("Custom Camera", Menu_CustomCamerasAllowed(), Opens(Menu_CustomCamerasPage)),
                Menu_Cycler(Text_Format("Auto Replays: %s", pszReplays), StepAutoReplays, !g_pGame->bNetwork),
                PaceItem(),
                AudioItem(),
                GraphicsItem(),
                {"Graphics Options #2", [] { Menu_OpenGraphicsPage(1); }},
                SaveAndQuitItem(),
                {"Quit Game", Opens(QuitPage)},
            }};
}

MenuPage DerbyPage()
{
    return {"Pause Home Run Derby",
            {ResumeItem("Return To Derby"), ViewStadiumItem(), AudioItem(), GraphicsItem(), Menu_PitchPreviewItem(),
             QuitPracticeItem("Quit Derby")}};
}

MenuPage BattingPracticePage()
{
    return {"Pause Batting Practice",
            {ResumeItem(), ScreenItem("Batting Practice Options", IN_GAME_SCREEN_BATTING_PRACTICE), ViewStadiumItem(),
             PaceItem(), AudioItem(), GraphicsItem(), Menu_PitchPreviewItem(),
             QuitPracticeItem("Quit Batting Practice")}};
}

MenuPage PitchingPracticePage()
{
    return {"Pause Pitching Practice",
            {ResumeItem(), ViewStadiumItem(), PaceItem(), AudioItem(), GraphicsItem(), Menu_PitchPreviewItem(),
             QuitPracticeItem("Quit Pitching Practice")}};
}

MenuPage GameOverPage()
{
    // Positive when the home side leads: 3 runs against 5 give -2 and name the visitors. A lead of
    // zero looks up the visitors too, but the title then ignores the name.
    const int iLead = g_pGame->aiRuns[SIDE_HOME] - g_pGame->aiRuns[SIDE_VISITORS];
    const char* pszWinner = g_pGame->aTeams[iLead > 0 ? SIDE_HOME : SIDE_VISITORS].names.achNickname;
    return {iLead == 0 ? "Tie game" : Text_Format("The %s win!", pszWinner),
            {ReplayItem(false), ReplayItem(true), {"Done", Quit}}};
}

/// By GameMode.
constexpr MenuPageSource PAUSE_PAGES[] = {PausePage, DerbyPage, BattingPracticePage, PitchingPracticePage};

} // namespace

bool Menu_IsGamePaused()
{
    // An offline pause uses this wait state too. Menu_ReturnToGame relies on it to tell a real
    // pause from a page opened at another time.
    return g_pGame->state.iState == ATBAT_WAIT_REMOTE;
}

bool Menu_IsGameOverShown()
{
    const GameRecord& game = *g_pGame;
    // A finished network game, attract game, derby or practice fails this test, so
    // Menu_ReturnToPausePage shows the page of its mode instead.
    return game.state.iState == ATBAT_SPECIAL && game.state.iSubstate == SPECIAL_END_GAME &&
           game.iMode == GAME_MODE_NORMAL && !game.bNetwork && !game.bAttractGame;
}

MenuPage Menu_QuitToWindowsPage()
{
    const auto quit = [] {
        Net_EndSession();
        Ui_PostQuit();
    };
    return {"Quit to Windows?\nWARNING: Game and\nSeason data will be lost!", {ResumeItem(), {"Quit", quit}}};
}

void Menu_ReturnToPausePage()
{
    Menu_ClosePage();
    // This function is not told which page closed, so it commits every time; an alignment that did
    // not change moves nobody.
    Menu_CommitAlignment();
    // The mode indexes the table directly, so a new game mode needs an entry there.
    Menu_OpenPage(Menu_IsGameOverShown() ? GameOverPage : PAUSE_PAGES[g_pGame->iMode]);
    Menu_BindMenuPads();
}

void Menu_StartViewStadium()
{
    // Tested here as well as in the item, because marking an item unavailable does not replace its
    // action.
    if (g_pGame->bNetwork)
        return;
    Menu_PlaySound(MENU_SFX_SELECT);
    // Of these, Menu_ResumeAfterPause brings back the radar in a normal game and the derby info in
    // a derby.
    Broadcast_HideMatchup();
    Hud_HideWindRadar();
    Hud_HideDerbyInfo();
    Hud_HideBatterBar();
    Hud_HidePitchSpeed();
    Hud_HideRadar();
    HideStrikeZone();
    // A target or motion still at work would pull against the free camera, which moves on from
    // wherever the camera stands.
    Camera_StopLookAt();
    Camera_StopAllMotion();
    if (g_pGame->pBatting->iBattingCamera == BATTING_VIEW_BLIMP)
        Camera_JumpToHighView();
    Menu_StartFreeCamera();
}
