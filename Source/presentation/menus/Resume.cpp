// The ways back into play: from the pause page, from a front-end screen, and at the other machine's word.

#include "app/input/Input.h"
#include "field/officials/StagedScenes.h"
#include "game/Broadcast.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/Notifications.h"
#include "game/Sides.h"
#include "game/Substitutions.h"
#include "net/Net.h"
#include "presentation/camera/Director.h"
#include "presentation/field/BallDisplay.h"
#include "presentation/menus/Menu.h"
#include "presentation/menus/MenuPage.h"
#include "presentation/menus/OptionPages.h"
#include "presentation/menus/PausePages.h"
#include "presentation/overlays/Banners.h"
#include "presentation/overlays/HomeRunBoxes.h"
#include "presentation/overlays/ScorePanels.h"

#include <utility>

namespace {

/// Chosen in a network game's pause, begun when both machines have left it.
bool bMoundVisitAwaited = false;

// Leaves a running clock alone, so the ways back can call it without knowing whether an earlier
// step has started it.
void RestartClock()
{
    if (g_time.bStopped)
        TimingStart();
}

// Drops the screen choice, so whoever needs iPendingScreen has to read it before this call.
void ReturnControllers()
{
    Menu_ClosePage();
    g_pGame->iPendingScreen = IN_GAME_SCREEN_NONE;
    Input_AttachDevicesToPads();
}

/// Newcomers have to take their places, which they do when a batter steps in.
void RequestStateAfterPause(bool bLineupChanged)
{
    // One substitution is enough to send play through ATBAT_PRE_AT_BAT. With none, and no such
    // state pending, play goes back to ATBAT_MENUS.
    if (Game_PreAtBatPending || bLineupChanged) {
        Game_RequestState(ATBAT_PRE_AT_BAT);
    } else {
        Game_HalfInningStartPending = false;
        Game_RequestState(ATBAT_MENUS);
    }
}

void RequestStateAfterLineups()
{
    // After the last out the half inning still has to be wound up; before it, a batter steps in.
    if (g_pGame->iOuts >= OUTS_PER_HALF_INNING)
        Game_RequestState(ATBAT_SPECIAL, SPECIAL_POST_HALF_INNING);
    else
        Game_RequestState(ATBAT_PRE_AT_BAT);
    Game_ClearCurrentNotification();
    Game_AdvanceNotification();
    Hud_HideNotice();
}

// Sends the word and then runs the handler for that word here too, so both machines pass through
// the same code and wait at the same synch point.
void ResumeBothMachines(int iScreen)
{
    Menu_ClosePage();
    Net_SendGameControl(NET_CONTROL_UNPAUSE_HOST, iScreen, 0);
    Menu_ResumeFromPeer(iScreen);
}

} // namespace

int Menu_ResumeAfterPause()
{
    ReturnControllers();
    if (g_pGame->bNetwork) {
        Net_RestoreLocalPads();
        Net_EndChatInput();
    }
    Broadcast_PlayBall();
    // Lifts what HideStrikeZone forced for a replay or the stadium view.
    g_strikeZone.bBoxForcedOff = g_strikeZone.bOutlineForcedOff = false;
    if (g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY)
        Hud_ShowDerbyInfo();
    // Derby and practice leave here, before the substitutions and the radar, and report no
    // changes.
    if (g_pGame->iMode != GAME_MODE_NORMAL)
        return 0;

    const int nChanges = Game_ApplySubstitutions(g_pGame);
    if (nChanges > 0)
        Broadcast_LineupChanged();
    Hud_ShowRadar();
    return nChanges;
}

void Menu_ReturnToGame()
{
    Menu_PlaySound(MENU_SFX_SELECT);
    Menu_CommitAlignment();
    // Without a pause there is no state to leave, so none is requested and "Play ball" is not
    // called.
    if (!Menu_IsGamePaused()) {
        ReturnControllers();
        RestartClock();
        return;
    }
    if (g_pGame->bNetwork)
        ResumeBothMachines(IN_GAME_SCREEN_NONE);
    else
        RequestStateAfterPause(Menu_ResumeAfterPause() > 0);
    World_ApplyMarkerOption();
    Camera_ResetBattingView();
    RestartClock();
}

void Menu_ReturnFromLineups()
{
    if (g_pGame->bNetwork) {
        // Still set at this point, it tells the other machine which lineup screen has closed.
        ResumeBothMachines(g_pGame->iPendingScreen);
        return;
    }
    // The outs decide the state here, not the number of substitutions, so the result of the next
    // call is not needed.
    RequestStateAfterLineups();
    Menu_ResumeAfterPause();
    RestartClock();
}

void Menu_ReturnFromBullpen()
{
    if (g_pGame->bNetwork) {
        ResumeBothMachines(IN_GAME_SCREEN_BULLPEN);
        return;
    }
    Menu_ResumeAfterPause();
    RestartClock();
}

void Menu_ReturnForMoundVisit()
{
    ResumeBothMachines(RESUME_MOUND_VISIT);
}

void Menu_BeginAwaitedMoundVisit()
{
    // Reading the note also clears it, so one choice starts one visit and a further call does
    // nothing.
    if (!std::exchange(bMoundVisitAwaited, false))
        return;
    RestartClock();
    Scene_StartMoundVisit();
}

void Menu_ResumeFromPeer(int iScreen)
{
    const bool bScreen = iScreen >= IN_GAME_SCREEN_NONE && iScreen <= IN_GAME_SCREEN_FORCED_LINEUP;
    // Any other number, such as 5, is dropped before the clock or the state is touched.
    if (!bScreen && iScreen != RESUME_MOUND_VISIT)
        return;
    MultiplayerPauseTimingStart();
    // Set for each accepted word, so a plain resume also cancels a visit noted earlier.
    bMoundVisitAwaited = iScreen == RESUME_MOUND_VISIT;
    if (iScreen == IN_GAME_SCREEN_NONE || iScreen == RESUME_MOUND_VISIT) {
        // A mound visit shares the state and synch point of a plain resume; the note above is all
        // that sets it apart.
        Game_RequestState(Game_PreAtBatPending ? ATBAT_PRE_AT_BAT : ATBAT_MENUS);
        Net_ReachSynchPoint(SYNCH_ENDPAUSE);
    } else if (iScreen == IN_GAME_SCREEN_BULLPEN) {
        Game_RequestState(ATBAT_SPECIAL, SPECIAL_POST_HALF_INNING);
        Net_ReachSynchPoint(SYNCH_ENDBULLPEN);
    } else {
        RequestStateAfterLineups();
        Net_ReachSynchPoint(SYNCH_ENDLINEUP);
    }
}
