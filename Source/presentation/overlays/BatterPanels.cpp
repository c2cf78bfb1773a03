/*
 * Fills three panels about batters: the card of the one at bat, a short bar about him, and the
 * list of those due up. The card and the bar can be refreshed while they are up and follow the
 * current batter of the batting side. The due-up list is filled as a whole each time it is shown
 * and keeps that moment's figures. Totals come from Hud_GetBatting, while the line about today's
 * play is put together from the statistics of this game alone.
 */
#include "presentation/overlays/BatterPanels.h"

#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "presentation/overlays/HudContent.h"
#include "shell/controls/PlayerListRow.h"

#include <tuple>

namespace {

// The limit counts the closing comma and space too, so a finished line has at most 47 characters.
constexpr std::size_t LONGEST_GAME_LINE = 50;
constexpr int DUE_UP_ROWS = 3, DUE_UP_ROW_HEIGHT = 28, DUE_UP_PHOTO_PITCH = 67;

HudPanel atBat(GROUP_2D_BST), batterBar(GROUP_2D_BSM), dueUp(GROUP_2D_DUB);

std::string Count(float fCount)
{
    // The statistics are floats; the cast makes 3.0 print as 3.
    return std::to_string(static_cast<int>(fCount));
}

// A player who is no pitcher but holds the pitcher's place in the lineup is shown as a pinch
// hitter.
const char* PositionOf(const LineupSlot& slot)
{
    return slot.iPosition == POSITION_PITCHER && !Player_IsPitcher(slot.pPlayer)
               ? "PH"
               : Shell_GetPositionText(slot.iPosition);
}

void AddDueUpRow(const TeamBlock& team, int iSlot, int iRow)
{
    const LineupSlot& slot = team.aLineup[iSlot];
    // An empty slot leaves its row blank, and the other rows keep their places.
    if (!slot.pPlayer)
        return;
    const BattingTotals totals = Hud_GetBatting(slot.pPlayer);
    // Text rows run down the panel while the photos run across it: row 2 has its text at height 98
    // and its photo at 139 from the left.
    const int y = 42 + iRow * DUE_UP_ROW_HEIGHT;
    Hud_AddPhoto(dueUp, slot.pPlayer, {5 + iRow * DUE_UP_PHOTO_PITCH, 38});
    dueUp.Text(Text_Format("%d  %s", iSlot + 1, Hud_FitPlayerName(slot.pPlayer, 140).c_str()), {211, y});
    dueUp.Text(HUD_FormatBatterGameLine(slot.pPlayer), {226, y + 13}, {0.65f, 0.75f, 0.9f});
    dueUp.Text(PositionOf(slot), {373, y});
    dueUp.Text(Hud_FormatAverage(totals.fHits, totals.fAtBats), {399, y});
    dueUp.Text(Count(totals.fHomeRuns), {438, y});
    dueUp.Text(Count(totals.fStolenBases), {461, y});
    dueUp.Text(Count(totals.fRunsBattedIn), {484, y});
}

} // namespace

// Two hits in four at-bats, with one double and three runs batted in, give "2 for 4 - 2B, 3 RBI".
// A count of one shows its label alone.
std::string HUD_FormatBatterGameLine(const PlayerRecord* pBatter)
{
    const BattingTotals t = Stats_GetBatting(&g_season.playerStats, pBatter->id, YEAR_GAME);
    // Earlier entries get the room first, so the order here is the order of importance.
    // Intentional walks have their own entry and are taken out of the other walks, or they would
    // count twice.
    const std::pair<float, const char*> items[] = {
        {t.fDoubles, "2B"},           {t.fTriples, "3B"},
        {t.fHomeRuns, "HR"},          {t.fSacrificeFlies, "SF"},
        {t.fSacrificeHits, "SAC"},    {t.fGroundedIntoDoublePlays, "GIDP"},
        {t.fRunsBattedIn, "RBI"},     {t.fWalks - t.fIntentionalWalks, "BB"},
        {t.fIntentionalWalks, "IBB"}, {t.fStrikeouts, "K"},
        {t.fHitByPitch, "HBP"},       {t.fRuns, "R"},
        {t.fStolenBases, "SB"},       {t.fCaughtStealing, "CS"},
    };
    std::string line = t.fAtBats > 0 ? Count(t.fHits) + " for " + Count(t.fAtBats) + " - " : "";
    for (const auto& [fCount, pszLabel] : items) {
        const std::string item = (fCount > 1 ? Count(fCount) + ' ' : "") + pszLabel + ", ";
        // An item that does not fit is passed over without ending the line, so a shorter one
        // further down may still get in.
        if (fCount > 0 && line.size() + item.size() < LONGEST_GAME_LINE)
            line += item;
    }
    // Cuts the last comma, or the dash if no item followed it. For an empty line the subtraction
    // wraps round to a huge count, which substr limits to what is there, so the result is empty.
    return std::string(Text_Trim(std::string_view(line).substr(0, line.size() - 2)));
}

void Hud_RefreshAtBatPanel()
{
    const TeamBlock& team = *g_pGame->pBatting;
    const PlayerRecord* pBatter = team.Batter();
    // Without a batter the card keeps its earlier contents.
    if (!g_world.bBuilt || !atBat.IsUp() || !pBatter)
        return;
    const bool bDerby = g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY;
    // Counted from 1 for display. A derby numbers its participants instead of the places in the
    // batting order, and so the card below takes the main position there and not that of a lineup
    // slot.
    const int iNumber = (bDerby ? g_pGame->derbyProgress.iParticipant : team.iBatter) + 1;
    const BattingTotals totals = Hud_GetBatting(pBatter);
    Hud_BeginPlayerCard(atBat, Hud_ScreenSize().y - 130, team, pBatter, "AT BAT");
    atBat.Text(
        Text_Format("%d %s - %s", iNumber, Hud_FitPlayerName(pBatter, 160).c_str(),
                    bDerby ? Shell_GetPositionText(pBatter->iMainPosition) : PositionOf(team.aLineup[team.iBatter])),
        {94, 39}, HUD_BLUE);
    Hud_AddFigure(atBat, "AVG", {94, 72}, Hud_FormatAverage(totals.fHits, totals.fAtBats), 120);
    // The value picks a letter directly and so must be 0, 1 or 2.
    Hud_AddFigure(atBat, "BATS", {158, 72}, std::string(1, "LRS"[pBatter->iBats]), 194);
    Hud_AddFigure(atBat, "HR", {213, 72}, Count(totals.fHomeRuns), 235);
    Hud_AddFigure(atBat, "RBI", {261, 72}, Count(totals.fRunsBattedIn), 286);
    Hud_AddFigure(atBat, "SB", {316, 72}, Count(totals.fStolenBases), 336);
    atBat.Text(bDerby ? Text_Format("    PLAYER %d", iNumber) : HUD_FormatBatterGameLine(pBatter), {94, 89});
    atBat.End();
}

void Hud_RefreshBatterBar()
{
    const PlayerRecord* pBatter = g_pGame->pBatting->Batter();
    if (!g_world.bBuilt || !batterBar.IsUp() || !pBatter)
        return;
    const BattingTotals totals = Hud_GetBatting(pBatter);
    batterBar.Begin(Hud_ScreenSize() + BATTER_BAR_FROM_CORNER);
    batterBar.Image("short_info_bar_right", {});
    batterBar.Text(Text_Format("%d  %s", g_pGame->pBatting->iBatter + 1, Hud_FitPlayerName(pBatter, 100).c_str()),
                   {7, 9});
    Hud_AddFigure(batterBar, "AVG", {7, 31}, Hud_FormatAverage(totals.fHits, totals.fAtBats), 35);
    Hud_AddFigure(batterBar, "HR", {85, 31}, Count(totals.fHomeRuns), 107);
    batterBar.End();
}

CRect Hud_GetBatterBarBounds()
{
    return batterBar.GetBounds();
}

void Hud_ShowDueUp(HudTransitionType iTransition)
{
    if (!g_world.bBuilt)
        return;
    const bool bMidInning = g_pGame->state.iState == ATBAT_MENUS;
    // In ATBAT_MENUS the side at bat is listed, and its current batter is already up, so the list
    // begins with the man after him. In any other state the fielding side is listed, as it bats
    // next, beginning with its own iBatter.
    const TeamBlock& team = bMidInning ? *g_pGame->pBatting : *g_pGame->pFielding;
    dueUp.Begin({Hud_ScreenSize().x / 2 - 256, Hud_ScreenSize().y - 136});
    dueUp.Image("dueup_black.bmp", {}, {0.8f, 0.8f, 0.8f, 0.9f});
    Hud_AddLogo(dueUp, team, 32, {8, 2});
    dueUp.Text("DUE UP", {52, 12}, HUD_BRIGHT);
    for (const auto& [pszTitle, x, color] : {std::tuple{"POS", 371, HUD_GOLD},
                                             {"AVG", 401, HUD_BRIGHT},
                                             {"HR", 438, HUD_GOLD},
                                             {"SB", 461, HUD_BRIGHT},
                                             {"RBI", 484, HUD_GOLD}})
        dueUp.Text(pszTitle, {x, 14}, color);
    // The remainder carries the list past the end of the order. With nine slots, iBatter 7 and
    // play in ATBAT_MENUS, the rows take slots 8, 0 and 1, shown as 9, 1 and 2.
    for (int iRow = 0; iRow < DUE_UP_ROWS; ++iRow)
        AddDueUpRow(team, (team.iBatter + bMidInning + iRow) % LINEUP_SIZE, iRow);
    dueUp.End();
    dueUp.Show(iTransition);
}

void Hud_HideDueUp(HudTransitionType iTransition)
{
    dueUp.Hide(iTransition);
}

void Hud_ShowAtBatPanel(HudTransitionType iTransition)
{
    // Has to come before the refresh, which returns at once while the panel is not up.
    atBat.Show(iTransition);
    Hud_RefreshAtBatPanel();
}

void Hud_HideAtBatPanel(HudTransitionType iTransition)
{
    atBat.Hide(iTransition);
}

void Hud_ShowBatterBar()
{
    // The bar needs the same order as the card, since its refresh makes the same test.
    batterBar.Show();
    Hud_RefreshBatterBar();
}

void Hud_HideBatterBar()
{
    batterBar.Hide();
}
