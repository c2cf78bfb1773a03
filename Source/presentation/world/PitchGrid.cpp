/*
 * Draws the strike zone as a grid of three by three outlined cells, with a smaller, brighter
 * outline inside the cell aimed at. Both go through OutlineCell, so cell numbers mean the same in
 * each: 0 to 8, row by row from the top.
 */
#include "presentation/world/PitchGrid.h"

#include "engine/Line.h"
#include "field/ball/Diamond.h"
#include "field/ball/PitchFlight.h"
#include "game/PitchBat.h"
#include "game/Sides.h"
#include "league/GameRecord.h"
#include "presentation/world/GameWorld.h"

namespace {

constexpr int GRID_SIZE = 3;
constexpr float CELL_WIDTH_FT = 2.0f * ZONE_HALF_WIDTH_FT / GRID_SIZE;
constexpr float CELL_HEIGHT_FT = ZONE_HEIGHT_FT / GRID_SIZE;
constexpr float TARGET_INSET_FT = 0.06f;

// Column 0 lies at the positive edge and x falls from there. Cell 5 is column 2 of row 1, so it
// runs from a third of the half width below zero to the full half width below zero.
void OutlineCell(GuideLine<5>& line, int iCell, float fInset)
{
    const int iColumn = iCell % GRID_SIZE;
    const int iRow = iCell / GRID_SIZE;
    const float fLeft = ZONE_HALF_WIDTH_FT - CELL_WIDTH_FT * static_cast<float>(iColumn) - fInset;
    // Twice the inset, because fLeft has already moved in by one.
    const float fRight = fLeft - CELL_WIDTH_FT + 2.0f * fInset;
    const float fTop = g_pitch.fZoneBottom + ZONE_HEIGHT_FT - CELL_HEIGHT_FT * static_cast<float>(iRow) - fInset;
    const float fBottom = fTop - CELL_HEIGHT_FT + 2.0f * fInset;
    // The first corner comes again at the end to close the outline.
    line.avPoints = {Ball_GetPitchTarget(fLeft, fTop), Ball_GetPitchTarget(fRight, fTop),
                     Ball_GetPitchTarget(fRight, fBottom), Ball_GetPitchTarget(fLeft, fBottom),
                     Ball_GetPitchTarget(fLeft, fTop)};
}

} // namespace

void Pitcher_ShowLocationGrid(bool bShow)
{
    for (int iCell = 0; GuideLine<5> & cell : g_world.aPitchGrids[0]) {
        OutlineCell(cell, iCell++, 0.0f);
        KR_SetObjectColor(cell.pLine, 1.0f, 1.0f, 1.0f, 0.45f);
        KR_SetObjectVisible(cell.pLine, bShow);
    }
    // Showing the grid leaves the target alone; Pitcher_ShowTarget places and shows it.
    if (!bShow) {
        KR_SetObjectVisible(g_world.pitchTarget.pLine, false);
    }
}

// A person at bat on the same screen must not see it.
void Pitcher_ShowTarget(int iAim)
{
    const GameRecord* pGame = g_pGame;
    OutlineCell(g_world.pitchTarget, iAim, TARGET_INSET_FT);
    KR_SetObjectColor(g_world.pitchTarget.pLine, 1.0f, 0.85f, 0.1f, 1.0f);
    KR_SetObjectVisible(g_world.pitchTarget.pLine, pGame->bNetwork || !Side_PersonBats(*pGame->pBatting));
}
