/*
 * Translates the moments of play into calls on the overlays. PlayOverlays_Listen registers
 * PlayOverlays_Hear, which picks the action by the moment's kind and passes on its value or flag.
 * The helpers above it each set the screen for one stage, from a batter stepping in through the
 * signs and the pitch to the play in the field. They keep no state of their own: what goes up
 * depends on the moment, the game's mode and the game record.
 */
#include "presentation/overlays/PlayOverlays.h"

#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/Notifications.h"
#include "game/Pads.h"
#include "game/PlayMoments.h"
#include "game/Sides.h"
#include "league/GameRecord.h"
#include "league/PlayerRecord.h"
#include "presentation/overlays/Banners.h"
#include "presentation/overlays/BatterPanels.h"
#include "presentation/overlays/HomeRunBoxes.h"
#include "presentation/overlays/Hud.h"
#include "presentation/overlays/HudContent.h"
#include "presentation/overlays/Labels.h"
#include "presentation/overlays/MoonAndBlimp.h"
#include "presentation/overlays/PitcherPanels.h"
#include "presentation/overlays/ScorePanels.h"

namespace {

constexpr float NOTICE_WIDTH = 260.0f;

// The moment's iValue is the banner and its fValue the seconds to show it. Zero or less means the
// moment sets no time, and the banner's usual one is used.
void PostCall(const Moment& moment)
{
    const auto iBanner = static_cast<BannerId>(moment.iValue);
    Hud_ShowBanner(iBanner, moment.fValue > 0.0f ? moment.fValue : Hud_GetBannerSeconds(iBanner));
}

void PostNews()
{
    // Reads the entry at the front of the queue without removing it, so the entry must be in place
    // before the moment is raised.
    const Notification& notice = g_notifications.aEntries[g_notifications.iFirst];
    Hud_SetNoticeWidth(NOTICE_WIDTH);
    Hud_CenterNotice();
    Hud_ShowNotice(static_cast<NoticeAlignment>(notice.iAlignment), notice.achTitle, notice.aachLines[0],
                   notice.aachLines[1], notice.aachLines[2]);
}

// The moon moves in a normal game alone and the blimp in the derby too, but Hud_Update runs in
// every mode.
void MoveScenery(int iMode)
{
    if (iMode == GAME_MODE_NORMAL) {
        Scene_UpdateMoon();
    }
    if (iMode == GAME_MODE_NORMAL || iMode == GAME_MODE_HOME_RUN_DERBY) {
        Scene_TurnBlimp();
    }
    Hud_Update();
}

// The derby gets the wind radar alone, and batting practice goes without the other radar. The line
// score is cleared first in all modes.
void ShowSituation()
{
    Hud_HideLineScore();
    if (g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY) {
        Hud_ShowWindRadar();
        return;
    }
    if (g_pGame->iMode != GAME_MODE_BATTING_PRACTICE) {
        Hud_ShowRadar();
    }
    Hud_ShowPitchSpeed();
    Hud_ShowWindRadar();
}

void HideMatchup(HudTransitionType iTransition)
{
    Hud_HideAtBatPanel(iTransition);
    Hud_HideOnTheMound(iTransition);
    Hud_HidePitchKey(iTransition);
    Hud_HideStatsBar(iTransition);
    Hud_HideRunnerInfo(iTransition);
}

// The line score, the due-up panel, notices and the home run box are not touched here; other
// moments take them down.
void HideEverything()
{
    HideMatchup(HUD_QUICK_FADE);
    Hud_HideBatterBar();
    Hud_HidePitchSpeed();
    Hud_HideWindRadar();
    Hud_HideRadar();
}

void BeginScene(int iSubstate)
{
    // Clearing comes before the two panels of the scene go up. The due-up panel added after a half
    // inning stays until MOMENT_HALF_INNING_STARTING removes it.
    HideEverything();
    if (iSubstate == SPECIAL_POST_HALF_INNING || iSubstate == SPECIAL_END_GAME) {
        Hud_ShowLineScore();
    }
    if (iSubstate == SPECIAL_POST_HALF_INNING) {
        Hud_ShowDueUp(HUD_SLOW_FADE);
    }
}

void StepIn(bool bNewBatter)
{
    ShowSituation();
    // Outside a normal game the at-bat panel appears just for a new batter in the derby. A normal
    // game shows it whatever the flag says.
    if (g_pGame->iMode != GAME_MODE_NORMAL) {
        if (bNewBatter && g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY) {
            Hud_ShowAtBatPanel(HUD_SLOW_FADE);
        }
        return;
    }
    Hud_UpdateFielderNames();
    Hud_HideBatterBar();
    Hud_ShowAtBatPanel(HUD_SLOW_FADE);
    // The pitcher's card comes up at the start of a half inning or for a man who has not thrown
    // yet, not for each batter. The fielding side must have a pitcher by now, as he is read
    // without a test.
    if (Game_HalfInningStartPending || g_pGame->pFielding->pPitcher->nPitchesThrown == 0) {
        Hud_ShowOnTheMound(HUD_SLOW_FADE);
    }
}

void GiveSigns()
{
    ShowSituation();
    // A new batter still has the at-bat panel that StepIn raised, so the smaller bar is kept for
    // one who has already seen a pitch stage.
    if (!g_flow.bNewBatter && g_pGame->iMode == GAME_MODE_NORMAL) {
        Hud_ShowBatterBar();
    }
    if (Side_PersonPitches(*g_pGame->pFielding)) {
        Hud_ShowPitchKey(HUD_QUICK_FADE);
    }
}

void SetPitcher()
{
    // The large panels make way before the pitch, and in a normal game the batter bar takes over
    // from them.
    HideMatchup(HUD_QUICK_FADE);
    if (g_pGame->iMode == GAME_MODE_NORMAL) {
        Hud_ShowBatterBar();
    }
}

// Clears what belongs to the pitch when the ball is in play. The radar is left up.
void HidePitchPanels()
{
    Hud_HideLineScore();
    Hud_HideBatterBar();
    Hud_HidePitchSpeed();
    Hud_HideWindRadar();
}

/// A panel that is up for as long as its key is held.
void HoldPanel(int iAction, bool bHeld)
{
    switch (iAction) {
    case ACTION_SHOW_LINE_SCORE:
        if (bHeld) {
            // The pitcher's card goes without a fade to make room for the line score, and letting
            // go of the key does not bring it back.
            Hud_HideOnTheMound(HUD_AT_ONCE);
            Hud_ShowLineScore();
        } else {
            Hud_HideLineScore();
        }
        break;
    case ACTION_SHOW_DUE_UP: bHeld ? Hud_ShowDueUp(HUD_QUICK_FADE) : Hud_HideDueUp(HUD_QUICK_FADE); break;
    case ACTION_SHOW_RUNNER_INFO:
        bHeld ? Hud_ShowRunnerInfo(HUD_QUICK_FADE) : Hud_HideRunnerInfo(HUD_QUICK_FADE);
        break;
    // By key the pitch key opens even when no person pitches, unlike in GiveSigns.
    case ACTION_SHOW_PITCH_KEY: bHeld ? Hud_ShowPitchKey(HUD_QUICK_FADE) : Hud_HidePitchKey(HUD_QUICK_FADE); break;
    case ACTION_SHOW_MATCHUP:
        if (bHeld) {
            // The bar gives way to the full panel for the same batter; releasing the key does not
            // restore it.
            Hud_HideBatterBar();
            Hud_ShowAtBatPanel(HUD_QUICK_FADE);
            Hud_ShowOnTheMound(HUD_QUICK_FADE);
        } else {
            Hud_HideAtBatPanel(HUD_QUICK_FADE);
            Hud_HideOnTheMound(HUD_QUICK_FADE);
        }
        break;
    default: break;
    }
}

// Redraws the panels that quote statistics, then names the new view. The refreshes of the
// pitcher's card and the runner boxes do nothing while those panels are down, so this does not
// open them. The bar stays until the matchup is hidden or a staged scene begins.
void ChangeStatsView()
{
    Hud_RefreshAtBatPanel();
    Hud_RefreshOnTheMound();
    Hud_RefreshBatterBar();
    Hud_RefreshRunnerInfo();
    Hud_ShowStatsBar(HUD_QUICK_FADE);
}

} // namespace

void PlayOverlays_Listen()
{
    Moments_Listen(PlayOverlays_Hear);
}

void PlayOverlays_Hear(const Moment& moment)
{
    switch (moment.iKind) {
    case MOMENT_CALL_POSTED: PostCall(moment); break;
    case MOMENT_NEWS_POSTED: PostNews(); break;
    case MOMENT_NEWS_TAKEN_DOWN: Hud_HideNotice(); break;
    case MOMENT_SCENERY_MOVES: MoveScenery(moment.iValue); break;
    case MOMENT_BALL_LEAVES_PARK: Hud_ShowHomeRunBox(); break;
    case MOMENT_DERBY_AWAITS_START: Hud_ShowDerbyInfo(); break;
    case MOMENT_PLAY_OVER: Hud_HideHomeRunBox(); break;
    case MOMENT_SCENE_BEGINS: BeginScene(moment.iValue); break;
    case MOMENT_REPLAY_BEGINS: HideEverything(); break;
    // Just the radar returns here; the wind radar and the speed box come back with the next
    // ShowSituation.
    case MOMENT_REPLAY_ENDS: Hud_ShowRadar(); break;
    case MOMENT_MATCHUP_ENDS: HideMatchup(HUD_QUICK_FADE); break;
    case MOMENT_HALF_INNING_STARTING: Hud_HideDueUp(HUD_AT_ONCE); break;
    case MOMENT_BATTER_STEPS_IN: StepIn(moment.bFlag); break;
    case MOMENT_SIGNS_GIVEN: GiveSigns(); break;
    case MOMENT_PITCHER_SET: SetPitcher(); break;
    case MOMENT_PITCH_TIMED: Hud_UpdatePitchSpeed(); break;
    case MOMENT_FIELD_TAKES_OVER: HidePitchPanels(); break;
    // Cuts the panels off with no fade, so none lingers into the scene. Unlike HideMatchup, this
    // leaves the pitch key alone.
    case MOMENT_STAGED_SCENE_BEGINS:
        Hud_HideAtBatPanel(HUD_AT_ONCE);
        Hud_HideOnTheMound(HUD_AT_ONCE);
        Hud_HideRunnerInfo(HUD_AT_ONCE);
        Hud_HideStatsBar(HUD_AT_ONCE);
        break;
    case MOMENT_PANEL_KEY_CHANGES: HoldPanel(moment.iValue, moment.bFlag); break;
    case MOMENT_STATS_SOURCE_STEPS: Hud_StepStatsViewSource(); break;
    case MOMENT_STATS_VIEW_CHANGES: ChangeStatsView(); break;
    default: break;
    }
}
