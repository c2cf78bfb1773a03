#include "game/Controls.h"

#include "field/ball/Ball.h"
#include "field/runners/Runner.h"
#include "game/Broadcast.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/InGameMenus.h"
#include "game/ManagerOrders.h"
#include "game/NetworkPlay.h"
#include "game/Pads.h"
#include "game/Pitcher.h"
#include "game/PlayMoments.h"
#include "game/Sides.h"

GameControls g_controls;

namespace {

constexpr int STATS_VIEW_SPLITS = 4;

/// A panel that is up for as long as its key is held.
struct HeldPanel {
    GameAction iAction;
    bool bUp = false;
};

HeldPanel aHeldPanels[] = {
    {ACTION_SHOW_LINE_SCORE}, {ACTION_SHOW_DUE_UP},  {ACTION_SHOW_RUNNER_INFO},
    {ACTION_SHOW_PITCH_KEY},  {ACTION_SHOW_MATCHUP},
};

bool IsBeforeSet(const GameStateBlock& state)
{
    return state.iState == ATBAT_PRE_AT_BAT || state.iState == ATBAT_MENUS;
}

void ReadPanelKeys(const GameStateBlock& state)
{
    const bool bAllowed = IsBeforeSet(state) || state.iState == ATBAT_PRE_PITCH;
    for (HeldPanel& panel : aHeldPanels) {
        const bool bWanted = bAllowed && Input_IsActionHeld(panel.iAction);
        if (bWanted != panel.bUp) {
            panel.bUp = bWanted;
            Moments_Raise({.iKind = MOMENT_PANEL_KEY_CHANGES, .iValue = panel.iAction, .bFlag = bWanted});
        }
    }
}

void ReadStatsViewKeys()
{
    if (Input_IsActionPressed(ACTION_STATS_SOURCE)) {
        Moments_Raise({.iKind = MOMENT_STATS_SOURCE_STEPS});
    } else if (Input_IsActionPressed(ACTION_STATS_SPLIT)) {
        g_controls.iStatsViewSplit = (g_controls.iStatsViewSplit + 1) % STATS_VIEW_SPLITS;
    } else {
        return;
    }
    Moments_Raise({.iKind = MOMENT_STATS_VIEW_CHANGES});
}

/// The review only changes what is shown, and so is the viewer's to run.
void ReadPitchReviewKey(const GameRecord* pGame)
{
    if (!pGame->bNetwork && Input_IsActionPressed(ACTION_PITCH_REVIEW)) {
        Moments_Raise({.iKind = MOMENT_PITCH_REVIEW_ASKED});
    }
}

/// Between two machines a side's menu is run only where its manager sits, and its end travels as the menus-done
/// command, so that both machines leave the menus in the same frame.
bool MenuIsRunHere(const GameRecord* pGame, const TeamBlock& team)
{
    return !pGame->bNetwork || !team.bRemoteSide;
}

/// A manager's menu here keeps this machine's pads to itself; the other machine never sees those presses, so play
/// must not see them either.
bool IsMenusPad(const GameRecord* pGame, int iPad)
{
    return pGame->bNetwork && !Game_Network().arePadsShared() && (iPad == 0 || iPad == 2);
}

/// The side at bat gives its orders first.
void RunManageOnlyMenus(GameRecord* pGame)
{
    GameStateBlock& state = pGame->state;
    if (state.bEntered)
        g_controls.abMenuDoneSent[MANAGE_MENU_OFFENSE] = g_controls.abMenuDoneSent[MANAGE_MENU_DEFENSE] = false;
    const bool bOffense = Side_IsManagedOnly(*pGame->pBatting) && !state.bOffenseMenusDone;
    const bool bDefense = Side_IsManagedOnly(*pGame->pFielding) && !state.bDefenseMenusDone;
    const int iMenu = bOffense ? MANAGE_MENU_OFFENSE : MANAGE_MENU_DEFENSE;
    const TeamBlock& team = bOffense ? *pGame->pBatting : *pGame->pFielding;
    g_controls.iManageOnlyRequests = bOffense ? MANAGE_REQUEST_OFFENSE : bDefense ? MANAGE_REQUEST_DEFENSE : 0;
    if (g_controls.iManageOnlyRequests == 0)
        return;
    if (!MenuIsRunHere(pGame, team)) {
        g_controls.iManageOnlyRequests |= MANAGE_REQUEST_REMOTE;
        return;
    }
    if (g_controls.abMenuDoneSent[iMenu])
        g_controls.iManageOnlyRequests |= MANAGE_REQUEST_WAIT;
    Game_Menus().runOrdersMenu(g_controls.iManageOnlyRequests, team.iPad);
    if (!g_menusShown.bOrdersGiven || g_controls.abMenuDoneSent[iMenu])
        return;
    if (pGame->bNetwork) {
        g_controls.abMenuDoneSent[iMenu] = true;
        Game_Network().queuePlayCommand(PLAY_KIND_MENUS_DONE, 0, static_cast<std::uint32_t>(iMenu));
        return;
    }
    (bOffense ? state.bOffenseMenusDone : state.bDefenseMenusDone) = true;
    g_controls.iManageOnlyRequests = 0;
}

/// The button that swings and throws also skips, so it counts only while nobody can do either.
bool IsSkippable(const GameStateBlock& state)
{
    return state.iState == ATBAT_PRE_AT_BAT || state.iState == ATBAT_SPECIAL || state.iState == ATBAT_TAKE_BASE ||
           (state.iState == ATBAT_POST_PITCH && g_ball.iPhase == BALL_DEAD);
}

void PauseWhenPossible(GameRecord* pGame)
{
    GameStateBlock& state = pGame->state;
    const bool bSet = state.iState == ATBAT_PRE_PITCH && !g_runners.bAdvancedBeforePitch;
    if (state.iNextState != state.iState || (!IsBeforeSet(state) && !bSet)) {
        return;
    }
    g_controls.bPausePending = false;
    Broadcast_HideMatchup();
    Moments_Raise({.iKind = MOMENT_PITCHER_STOPS_AIMING});
    if (pGame->bNetwork) {
        // Both machines pause in the same frame; the one whose player pressed shows the menu, the other waits.
        const bool bPressedHere = pGame->iPausingPad == 0 || pGame->iPausingPad == PAUSE_PAD;
        Game_MoveOn(SYNCH_PAUSE, bPressedHere ? ATBAT_WAIT_REMOTE : ATBAT_WAIT_LOCAL);
        return;
    }
    Game_RequestState(ATBAT_WAIT_REMOTE);
}

void ToggleAlignment(std::uint32_t iSwitch)
{
    Menu_SetAlignmentFlags(Menu_GetAlignmentFlags() ^ iSwitch);
}

} // namespace

void Controls_ReadGameControls(GameRecord* pGame)
{
    const GameStateBlock& state = pGame->state;
    ReadPanelKeys(state);
    // The chat is this machine's own business: only its own player's pads show it. Its line opens on the Return
    // key itself, since on the way through the pads the letters typed after Return would steer the game.
    if (pGame->bNetwork &&
        (Input_PadHasAction(0, ACTION_TOGGLE_CHAT) || Input_PadHasAction(PAUSE_PAD, ACTION_TOGGLE_CHAT)))
        Game_Network().toggleChatOverlay();
    if (state.iState >= ATBAT_WAIT_REMOTE || g_flow.bGameOver || g_menusShown.bPageOpen) {
        g_flow.bSkipRequested |= g_flow.bGameOver && Input_IsActionPressed(ACTION_SKIP_SCENE);
        return;
    }

    for (int iPad = 0; iPad < PAD_COUNT; ++iPad) {
        if (IsMenusPad(pGame, iPad))
            continue;
        if (Input_PadHasAction(iPad, ACTION_PAUSE)) {
            g_controls.bPausePending = true;
            pGame->iPausingPad = iPad;
        }
    }
    if (IsSkippable(state) && (g_controls.bPausePending || Input_IsActionPressed(ACTION_SKIP_SCENE))) {
        g_flow.bSkipRequested = true;
    }
    if (g_controls.bPausePending) {
        PauseWhenPossible(pGame);
    } else if (IsBeforeSet(state)) {
        ReadStatsViewKeys();
        ReadPitchReviewKey(pGame);
        if (state.iState == ATBAT_MENUS) {
            RunManageOnlyMenus(pGame);
        }
    }
}

void Controls_EndManageOnlyMenu(GameRecord* pGame, int iMenu)
{
    GameStateBlock& state = pGame->state;
    if (state.iState != ATBAT_MENUS || (iMenu != MANAGE_MENU_OFFENSE && iMenu != MANAGE_MENU_DEFENSE))
        return;
    (iMenu == MANAGE_MENU_OFFENSE ? state.bOffenseMenusDone : state.bDefenseMenusDone) = true;
    g_controls.iManageOnlyRequests = 0;
}

void Controls_ToggleHoldRunner()
{
    ToggleAlignment(ALIGN_HOLD_RUNNER);
}

void Controls_ToggleBuntDefense()
{
    ToggleAlignment(ALIGN_BUNT_DEFENSE);
}
