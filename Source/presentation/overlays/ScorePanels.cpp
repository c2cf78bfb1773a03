/*
 * Builds three HUD panels from the game record, the stadium's wind and, for a saved highlight, the
 * recording. A refresh does nothing while its panel is down; otherwise it lays out the pictures
 * and texts afresh between Begin and End, so a change in score or count shows at the next refresh.
 * Showing and hiding are separate from refreshing. The line score builds its cells column by
 * column through helpers that return an empty string where nothing belongs yet.
 */
#include "presentation/overlays/ScorePanels.h"

#include "base/Text.h"
#include "engine/Sprite.h"
#include "field/actors/Actor.h"
#include "field/park/Stadium.h"
#include "field/runners/Runner.h"
#include "league/GameRecord.h"
#include "presentation/camera/Camera.h"
#include "presentation/overlays/HudContent.h"
#include "presentation/replay/Recording.h"
#include "presentation/replay/Replay.h"
#include "shell/season/BoxScore.h"

#include <numeric>

#include <algorithm>

namespace {

constexpr HudColor RADAR_BLUE = {0.46f, 0.69f, 1.0f};
// A 90-foot base path is 52 pixels long along either field axis, before the radar turns the field
// by 45 degrees.
constexpr float RADAR_PIXELS_PER_FOOT = 52.0f / 90.0f;
constexpr int INNING_COLUMNS = 9, LINE_SCORE_COLUMNS = 13, COLUMN_WIDTH = 22;

HudPanel radar(GROUP_2D_RR), lineScore(GROUP_2D_SB), windRadar(GROUP_2D_WR);

// Runs are indexed by inning, starting at 1. Column 10 gathers the extra innings: in the 12th it
// adds up slots 10 onward. The home cell stays blank while the visitors bat in that inning, except
// in the last scheduled inning with the home side ahead, when it shows X.
std::string InningCell(int iSide, int iColumn)
{
    const GameRecord& game = *g_pGame;
    const int* anRuns = game.aTeams[iSide].anLineScore;
    if (iColumn > game.iInning)
        return "";
    if (iSide == SIDE_HOME && iColumn == game.iInning && game.iSideAtBat == SIDE_VISITORS)
        return iColumn == game.settings.iInnings && game.aiRuns[SIDE_HOME] > game.aiRuns[SIDE_VISITORS] ? "X" : "";
    return std::to_string(iColumn <= INNING_COLUMNS ? anRuns[iColumn]
                                                    : std::accumulate(anRuns + iColumn, anRuns + LINE_SCORE_SLOTS, 0));
}

// Columns 1 to 10 hold innings; 11, 12 and 13 map to indexes 0, 1 and 2 of the totals: runs, hits
// and errors.
std::string Cell(int iSide, int iColumn)
{
    const int anTotals[] = {g_pGame->aiRuns[iSide], g_pGame->aTeams[iSide].nHits, g_pGame->aTeams[iSide].nErrors};
    return iColumn <= INNING_COLUMNS + 1 ? InningCell(iSide, iColumn)
                                         : std::to_string(anTotals[iColumn - INNING_COLUMNS - 2]);
}

std::string Header(int iColumn)
{
    const char* const apszLast[] = {g_pGame->iInning > INNING_COLUMNS ? "X" : "", "R", "H", "E"};
    return iColumn <= INNING_COLUMNS ? std::to_string(iColumn) : apszLast[iColumn - INNING_COLUMNS - 1];
}

} // namespace

void Hud_RefreshRadar()
{
    if (!radar.IsUp())
        return;
    const GameRecord& game = *g_pGame;
    // A saved highlight shows the situation that it was recorded in.
    const bool bHighlight = game.bReplayViewer && g_replay.bViewingHighlights;
    const ReplayFileHeader& recorded = g_recording.header;
    const int iSideAtBat = bHighlight ? recorded.iSideAtBat : game.iSideAtBat;
    const int iInning = bHighlight ? recorded.iInning : game.iInning;
    // Filled by position, home first, but read by side below, so SIDE_HOME has to be 0 and
    // SIDE_VISITORS 1.
    const int aiRuns[2] = {bHighlight ? recorded.nHomeRuns : game.aiRuns[SIDE_HOME],
                           bHighlight ? recorded.nVisitorRuns : game.aiRuns[SIDE_VISITORS]};
    const int iBalls = bHighlight ? recorded.iBalls : game.iBalls;
    const int iStrikes = bHighlight ? recorded.iStrikes : game.iStrikes;
    const int iOuts = bHighlight ? recorded.iOuts : game.iOuts;

    radar.Begin({Hud_ScreenSize().x - 126, 8});
    radar.Image("radarbase", {}, {0.7f, 0.7f, 0.7f, 0.9f});
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        const ActorRecord& actor = Actor_Get(BATTER + iRunner);
        // Home plate lies at (53, 106) on the radar. A runner 90 feet out along x alone has v.x =
        // 52 and lands at (1, 54); one 90 feet out along both axes lands at (53, 2).
        const Vector3 v = actor.vBodyPosition * RADAR_PIXELS_PER_FOOT;
        // The recording holds actors but no runner records, so a highlight has to judge by the
        // actor who is on the field.
        if (bHighlight ? actor.bActive : Runner_Get(iRunner).bActive)
            radar.Image("runnerblip", {53 + static_cast<int>(v.z - v.x), 106 - static_cast<int>(v.x + v.z)},
                        HUD_BRIGHT);
    }
    radar.Text(iSideAtBat == SIDE_HOME ? "BOT" : "TOP", {36, 31}, RADAR_BLUE);
    radar.Text(Text_Format("%d%s", iInning, BoxScore_OrdinalSuffix(iInning)), {66, 31});
    for (const auto& [iSide, y] : {std::pair{SIDE_VISITORS, 46}, {SIDE_HOME, 61}}) {
        const HudColor color = iSide == iSideAtBat ? HUD_GOLD : HUD_BRIGHT;
        for (HudText* pText : {radar.Text(game.aTeams[iSide].names.achAbbreviation, {36, y}),
                               radar.Text(std::to_string(aiRuns[iSide]), {77, y})})
            if (pText)
                Hud_SetTextColor(*pText, color.r, color.g, color.b);
    }
    // The count can reach four balls or three strikes as a plate appearance ends; the clamp keeps
    // 4-2 on show as 3-2.
    radar.Text(Text_Format("%d-%d", std::clamp(iBalls, 0, 3), std::clamp(iStrikes, 0, 2)), {32, 76}, RADAR_BLUE);
    radar.Text(Text_Format("%d OUT", iOuts), {55, 76});
    radar.End();
}

void Hud_RefreshLineScore()
{
    if (!lineScore.IsUp())
        return;
    lineScore.Begin({Hud_ScreenSize().x / 2 - 140, 56});
    lineScore.Image("linescoreleftend", {-27, 0});
    lineScore.Image("linescorerightend", {306, 0});
    Hud_AddLogo(lineScore, g_pGame->aTeams[SIDE_VISITORS], 32, {-19, 17});
    Hud_AddLogo(lineScore, g_pGame->aTeams[SIDE_HOME], 32, {-19, 50});
    for (int iColumn = 1; iColumn <= LINE_SCORE_COLUMNS; ++iColumn) {
        // Boxes follow one another without gaps: the first starts at 20, the 13th at 284, and 22
        // pixels further is 306, where the right end piece stands.
        const int x = COLUMN_WIDTH * iColumn - 2;
        lineScore.Image("linescorebox", {x, 0});
        lineScore.Text(Header(iColumn), {x + 8, 2});
        for (const auto& [iSide, y] : {std::pair{SIDE_VISITORS, 27}, {SIDE_HOME, 60}}) {
            const std::string cell = Cell(iSide, iColumn);
            // Two digits stand 4 pixels further left than one.
            if (HudText* pCell = lineScore.Text(cell, {x + 8, y}, HUD_GOLD); pCell && cell.size() > 1)
                Hud_SetTextX(*pCell, pCell->fX - 4);
        }
    }
    lineScore.End();
}

CRect Hud_GetRadarBounds()
{
    return radar.GetBounds();
}

CRect Hud_GetLineScoreBounds()
{
    return lineScore.GetBounds();
}

// The arrow is turned relative to the camera, so it needs a refresh whenever the view turns. With
// the camera at 10 degrees and the wind at 50, the difference of -40 wraps to 320.
void Hud_RefreshWindRadar()
{
    if (!windRadar.IsUp())
        return;
    windRadar.Begin({Hud_ScreenSize().x - 84, Hud_ScreenSize().y / 3});
    windRadar.Image("windradar", {});
    // Headings turn to the left, and pictures to the right.
    if (KelmoSpriteObject* pArrow = windRadar.Image("windarrow", {20, 38}, HUD_BRIGHT))
        KR_SetSpriteRotation(pArrow, MATH_WrapAngle360(Camera_GetHeading() - g_stadium.wind.fDirection));
    windRadar.CenteredText(std::to_string(g_stadium.wind.iDisplayedMph), {32, 4}, {0, 0, 0});
    windRadar.CenteredText("MPH", {32, 21}, {0.8f, 0.8f, 0.8f});
    windRadar.End();
}

void Hud_ShowRadar()
{
    radar.Show();
}

void Hud_HideRadar()
{
    radar.Hide();
}

void Hud_ShowLineScore()
{
    lineScore.Show();
}

void Hud_HideLineScore()
{
    lineScore.Hide();
}

// A closed roof keeps it down as well. This only declines to show the panel; one that is already
// up stays up until it is hidden.
void Hud_ShowWindRadar()
{
    if (g_pGame->settings.bWind && !Stadium_RoofClosed())
        windRadar.Show();
}

void Hud_HideWindRadar()
{
    windRadar.Hide();
}
