/*
 * Draws the labels tied to players, together with the statistics bar and the custom camera's
 * caption. Runner boxes, names and the bar each have a HudPanel that is rebuilt between Begin and
 * End, while the camera caption moves two engine objects that g_world already holds. Project turns
 * an actor's place in the park into a pixel, and a label without a usable pixel is left out.
 * Runner boxes are rebuilt just while their panel is up, whereas the names are rebuilt and shown
 * at each update.
 */
#include "presentation/overlays/Labels.h"

#include "app/App.h"
#include "base/Text.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextObject.h"
#include "field/actors/Actor.h"
#include "game/Controls.h"
#include "league/GameRecord.h"
#include "platform/ui/Ui.h"
#include "presentation/camera/Camera.h"
#include "presentation/overlays/HudContent.h"
#include "presentation/replay/Replay.h"
#include "shell/controls/PlayerListRow.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr HudColor LABEL_PLAIN = {0.9f, 0.9f, 0.9f, 0.7f}, LABEL_BATTER = {0.9f, 0.9f, 0.2f, 0.7f},
                   LABEL_TIRED = {0.6f, 0.6f, 0.9f};
// Width and height of a runner box in pixels; the clamping below uses them to keep the whole box
// on the screen.
constexpr HudPoint RUNNER_BOX = {148, 92};
constexpr int STATS_BAR_WIDTH = 318;
constexpr int CAMERA_LABEL_X = 15, CAMERA_LABEL_Y = 17;

// Indexed by the statistics source and joined to a split name, so each entry ends in its own
// separator: source 1 with split 2 reads "Season Stats - Vs. Righty".
constexpr const char* SOURCE_NAMES[] = {"Career Stats - ", "Season Stats - ", "Last Season Stats - ",
                                        "Playoff Stats - "};
constexpr const char* SPLIT_NAMES[] = {"Combined Handedness", "Vs. Lefty", "Vs. Righty", "Current Handedness"};

HudPanel runnerInfo(GROUP_2D_BRI), names(GROUP_2D_PN), statsBar(GROUP_2D_SD);
// The state of the N key at the last call, which lets a long press count once.
bool bNameKeyLatched = false;
char achCameraLabel[16];

/// None for a point behind the camera.
std::optional<HudPoint> Project(int iActor, float fHeight)
{
    const Vector3 vPoint = Actor_Get(iActor).vBodyPosition + Vector3{0, fHeight, 0};
    Vector3 vView, vPixel;
    Camera_GetViewDirection(vView);
    // The dot product measures how far the point lies along the view direction. Anything less than
    // 1 ahead is refused as well, before the projection is tried.
    if (MATH_Dot(vPoint - Camera_GetPosition(), vView) < 1 || KR_ProjectPoint(g_world.pViewport3D, vPoint, vPixel) != 0)
        return std::nullopt;
    // The casts drop the fraction toward zero, so a pixel at -0.5 becomes 0 and still counts as on
    // the screen.
    return HudPoint{static_cast<int>(vPixel.x), static_cast<int>(vPixel.y)};
}

// Outside a normal game just the batter and the pitcher are named, the pitcher by last name alone,
// and the others get an empty label. In a normal game a fielder's position text goes before his
// full name, joined by a hyphen.
std::string LabelOf(int iActor, const PlayerRecord& player)
{
    const std::string name = Text_Format("%s %s", player.achFirstName, player.achLastName);
    if (g_pGame->iMode != GAME_MODE_NORMAL && iActor != BATTER)
        return iActor == PITCHER ? player.achLastName : "";
    return Actor_IsFielder(iActor) ? std::string(Text_Trim(Shell_GetPositionText(iActor + 1))) + '-' + name : name;
}

void AddRunnerBox(int iActor, const PlayerRecord* pPlayer)
{
    const std::optional<HudPoint> at = pPlayer ? Project(iActor, 0) : std::nullopt;
    if (!at)
        return;
    // The boxes of first and third lean away from the infield's middle.
    const int iLeft = iActor == BATTER ? 74 : iActor == BASERUNNER1 ? 89 : 59;
    // The batter's 74 is half the box's 148 and centres it; 89 shifts the box 15 pixels left and
    // 59 shifts it 15 right. The bottom edge lies 36 pixels above the point, 128 less the height
    // of 92. On a screen 800 wide, a batter at x 780 would get 706, which is clamped to 652.
    const HudPoint box{std::clamp(at->x - iLeft, 0, Hud_ScreenSize().x - RUNNER_BOX.x),
                       std::clamp(at->y - 128, 0, Hud_ScreenSize().y - RUNNER_BOX.y)};
    const BattingTotals totals = Hud_GetBatting(pPlayer, true);
    runnerInfo.Image("runnerInfo", box, {0.8f, 0.8f, 0.8f, 0.8f});
    runnerInfo.Text(Hud_FitPlayerName(pPlayer, RUNNER_BOX.x - 10), box + HudPoint{5, 5});
    // The cast cuts off the fraction: an fSpeed of 0.75 is shown as 7.
    runnerInfo.Text(Text_Format("Speed: %2i", static_cast<int>(pPlayer->fSpeed * 10)), box + HudPoint{69, 28});
    runnerInfo.Text(Text_Format("SB: %2.0f", totals.fStolenBases), box + HudPoint{69, 50});
    runnerInfo.Text(Text_Format("CS: %2.0f", totals.fCaughtStealing), box + HudPoint{69, 72});
}

} // namespace

void Hud_ShowRunnerInfo(HudTransitionType iTransition)
{
    // Show has to come first, because the refresh returns at once while the panel is not up.
    runnerInfo.Show(iTransition);
    Hud_RefreshRunnerInfo();
}

void Hud_RefreshRunnerInfo()
{
    if (!g_world.bBuilt || !runnerInfo.IsUp())
        return;
    runnerInfo.Begin();
    AddRunnerBox(BATTER, g_pGame->pBatting->Batter());
    // The actor index advances for an empty base too, which keeps runner and base matched. With a
    // man on second alone, the null for first is skipped and he is still drawn as BASERUNNER1 + 1.
    for (int iActor = BASERUNNER1; const PlayerRecord* pRunner : g_pGame->apRunners)
        AddRunnerBox(iActor++, pRunner);
    runnerInfo.End();
}

void Hud_HideRunnerInfo(HudTransitionType iTransition)
{
    runnerInfo.Hide(iTransition);
}

void Hud_UpdateFielderNames()
{
    if (!g_world.bBuilt)
        return;
    names.Begin();
    // The setting and the pitch review are part of the loop's condition, so when names are off the
    // panel is still rebuilt, with no labels in it.
    for (int iActor = PITCHER;
         iActor <= BASERUNNER3 && g_pGame->settings.bPlayerNames && g_replay.iPitchReview == PITCH_REVIEW_OFF;
         ++iActor) {
        const ActorRecord& actor = Actor_Get(iActor);
        const std::optional<HudPoint> at =
            actor.bActive && actor.pPlayer ? Project(iActor, iActor == BATTER ? 2 : 8) : std::nullopt;
        // A name off the screen is dropped, unlike a runner box, which is pushed back inside the
        // edges.
        if (!at || at->x < 0 || at->x > Hud_ScreenSize().x || at->y < 0 || at->y > Hud_ScreenSize().y)
            continue;
        // Tiredness is tested first, so a tired batter gets the tired colour and not the batter's.
        const HudColor color = actor.pPlayer->fFatigue >= TIRED_FATIGUE ? LABEL_TIRED
                               : iActor == BATTER                       ? LABEL_BATTER
                                                                        : LABEL_PLAIN;
        names.CenteredText(LabelOf(iActor, *actor.pPlayer), *at + HudPoint{0, -10}, color);
    }
    names.End();
    names.Show();
}

void Hud_PlaceFielderNames()
{
    const bool bKey = g_app.bHasFocus && !g_app.bTextEntry && Ui_IsKeyDown('N');
    // The exchange stores the new key state and returns the old one, so the setting flips on the
    // press and not while the key stays down. It must stay on the left of the test: behind bKey it
    // would not run on release, and the latch would never clear.
    if (!std::exchange(bNameKeyLatched, bKey) && bKey)
        g_pGame->settings.bPlayerNames = !g_pGame->settings.bPlayerNames;
    Hud_UpdateFielderNames();
}

void Hud_ShowStatsBar(HudTransitionType iTransition)
{
    // Centred along the bottom: an 800 by 600 screen puts the bar at 241, 580.
    statsBar.Begin({(Hud_ScreenSize().x - STATS_BAR_WIDTH) / 2, Hud_ScreenSize().y - 20});
    statsBar.Image("stats_info_bar", {});
    // Both values index four-entry arrays directly and so must lie between 0 and 3.
    statsBar.CenteredText(std::string(SOURCE_NAMES[Hud_GetStatsViewSource()]) + SPLIT_NAMES[g_controls.iStatsViewSplit],
                          {STATS_BAR_WIDTH / 2, 3}, HUD_GOLD);
    statsBar.End();
    statsBar.Show(iTransition);
}

void Hud_HideStatsBar(HudTransitionType iTransition)
{
    statsBar.Hide(iTransition);
}

void Hud_ShowCameraLabel(int iNumber)
{
    if (!g_world.pCustomCameraCaption || !g_world.pCustomCameraBackground)
        return;
    Text_Copy(achCameraLabel, Text_Format("Camera %d", iNumber));
    KR_SetTextString(g_world.pCustomCameraCaption, achCameraLabel);
    KR_SetTextPosition(g_world.pCustomCameraCaption, CAMERA_LABEL_X + 8, CAMERA_LABEL_Y + 3);
    KR_SetSpritePosition(g_world.pCustomCameraBackground, CAMERA_LABEL_X, CAMERA_LABEL_Y);
    KR_SetObjectVisible(g_world.pCustomCameraCaption, true);
    KR_SetObjectVisible(g_world.pCustomCameraBackground, true);
}
