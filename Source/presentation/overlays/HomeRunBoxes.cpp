/*
 * Fills two panels from the running game: a box for one home run and the boxes of the home run
 * derby. The home run box is built once, in the call that shows it, so its text and distance stay
 * as they were at that moment. The derby boxes are only raised by their show call. Hud_Update has
 * them drawn anew each frame, through a refresh that does nothing while they are down.
 */
#include "presentation/overlays/HomeRunBoxes.h"

#include "base/Text.h"
#include "field/ball/Ball.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "presentation/overlays/HudContent.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int LINE_HEIGHT = 20;
constexpr int NARROWEST_BOX = 120;
constexpr int BOX_MARGIN = 75; ///< Of the box's height, beyond the last line's offset.

HudPanel homeRunBox(GROUP_2D_OV), derbyInfo(GROUP_2D_DS);

// Adds the running game, kept under a year key of its own, to the stored year. The caller adds one
// more for the home run being shown: 11 stored and 1 in this game give "Home Run #13".
int CountHomeRuns(int id)
{
    const int iYear = g_pGame->bPlayoffGame ? YEAR_PLAYOFFS : g_season.iYear;
    return static_cast<int>(Stats_GetBatting(&g_season.playerStats, id, iYear).fHomeRuns +
                            Stats_GetBatting(&g_season.playerStats, id, YEAR_GAME).fHomeRuns);
}

} // namespace

void Hud_ShowHomeRunBox()
{
    const PlayerRecord* pBatter = g_pGame->pBatting->Batter();
    if (!g_world.bBuilt || !pBatter)
        return;
    std::vector<std::string> lines{Text_Format("%s %s", pBatter->achFirstName, pBatter->achLastName)};
    if (g_pGame->iMode == GAME_MODE_NORMAL &&
        (g_pGame->bPlayoffGame || (g_pGame->bSeasonGame && !g_pGame->bAllStarGame)))
        lines.push_back(Text_Format("Home Run #%i", CountHomeRuns(pBatter->id) + 1));
    lines.push_back(Text_Format("%i Feet", static_cast<int>(MATH_GroundLength(g_ball.vPosition))));

    // The distance stands one or two lines below the name.
    const int iLastLine = LINE_HEIGHT * (static_cast<int>(lines.size()) - 1);
    // A name 150 pixels wide gives a box of 170, and a short one still gets 120. With three lines
    // the last offset is 40, so the box is 115 high.
    const int iWidth = std::max(Hud_MeasureText(lines[0]) + 20, NARROWEST_BOX);
    homeRunBox.Begin({Hud_ScreenSize().x / 2, static_cast<int>(0.8f * static_cast<float>(Hud_ScreenSize().y))});
    homeRunBox.Image("HomerunBox.bmp", {-iWidth / 2 - 4, -13}, {0.5f, 0.5f, 0.5f, 0.4f},
                     {iWidth, iLastLine + BOX_MARGIN});
    for (int iLine = 0; const std::string& line : lines)
        homeRunBox.CenteredText(line, {0, LINE_HEIGHT * iLine++}, {1, 1, 1, 0.9f});
    homeRunBox.End();
    homeRunBox.Show();
}

void Hud_HideHomeRunBox()
{
    homeRunBox.Hide();
}

void Hud_RefreshDerbyInfo()
{
    if (!derbyInfo.IsUp())
        return;
    const auto [iWidth, iHeight] = Hud_ScreenSize();
    const DerbyProgress& progress = g_pGame->derbyProgress;
    const DerbyParticipant& player = g_pGame->derby.aParticipants[progress.iParticipant];
    derbyInfo.Begin();
    derbyInfo.Image("HRderbyInfoBox", {6, 178});
    derbyInfo.Image("HRtop3box", {6, 237});
    derbyInfo.Image("short_info_bar_left", {6, iHeight - 54});
    derbyInfo.Image("short_info_bar_right", {iWidth - 140, iHeight - 54});
    derbyInfo.Text("DISTANCE", {25, 186}, HUD_GOLD);
    if (progress.nLastDistance > 0)
        derbyInfo.Text(Text_Format("%3d feet", progress.nLastDistance), {30, 209});
    derbyInfo.Text("BEST 3", {36, 245}, HUD_GOLD);
    for (int iRank = 0; const int nFeet : g_pGame->derby.aLongest)
        derbyInfo.Text(Text_Format("%d feet", nFeet), {30, 267 + LINE_HEIGHT * iRank++});
    // In live play the count is raised by one to number the pitch in progress: after 4 pitches it
    // reads 5. The replay viewer shows the count itself.
    derbyInfo.Text(Text_Format("PITCH # %2d of %2d", progress.nPitches + !g_pGame->bReplayViewer, g_pGame->derby.nOuts),
                   {24, iHeight - 45}, HUD_GOLD);
    derbyInfo.Text(Text_Format("HOME RUNS %2d", player.nHomeRuns), {24, iHeight - 24});
    derbyInfo.Text(Text_Format("PLAYER %1d", progress.iParticipant + 1), {iWidth - 115, iHeight - 45}, HUD_GOLD);
    // The padding keeps the zeros after the comma: 12045 splits into 12 and 45, and reads
    // "12,045".
    derbyInfo.Text(player.nScore < 1000 ? Text_Format("SCORE %d", player.nScore)
                                        : Text_Format("SCORE %d,%03d", player.nScore / 1000, player.nScore % 1000),
                   {iWidth - 115, iHeight - 24});
    derbyInfo.End();
}

void Hud_ShowDerbyInfo()
{
    derbyInfo.Show();
}

void Hud_HideDerbyInfo()
{
    derbyInfo.Hide();
}
