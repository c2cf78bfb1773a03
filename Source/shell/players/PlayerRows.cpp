#include "shell/players/PlayerRows.h"

#include "base/Text.h"

namespace {

/// Runs created take sacrifice flies off their divisor, and K/9 divides by the innings as shown.
constexpr StatFormulas ROW_FORMULAS = {.bSubtractSacrificeFlies = true, .bPerShownInnings = true};

CPlayerListRow Identity(PlayerRecord* pPlayer, std::string_view team, std::string_view batsThrows)
{
    CPlayerListRow row(pPlayer);
    row.SetText(STATCOL_PLAYER, Text_Format("%s, %s", pPlayer->achLastName, pPlayer->achFirstName));
    row.SetText(STATCOL_TEAM, team);
    row.SetText(STATCOL_BATS_THROWS, batsThrows);
    return row;
}

} // namespace

std::string PlayerRow_GetBatsThrows(const PlayerRecord& player)
{
    const char* pszBats = player.iBats == HAND_LEFT ? "L" : player.iBats == HAND_SWITCH ? "S" : "R";
    return std::string(pszBats) + (player.iThrows == HAND_LEFT ? "-L" : "-R");
}

CPlayerListRow PlayerRow_FillBatting(PlayerRecord* pPlayer, const BattingTotals& totals, std::string_view team,
                                     std::string_view batsThrows)
{
    CPlayerListRow row = Identity(pPlayer, team, batsThrows);
    Row_SetBatting(row, totals, ROW_FORMULAS);
    return row;
}

CPlayerListRow PlayerRow_FillPitching(PlayerRecord* pPlayer, const PitchingTotals& totals, std::string_view team,
                                      std::string_view batsThrows)
{
    CPlayerListRow row = Identity(pPlayer, team, batsThrows);
    Row_SetPitching(row, totals, ROW_FORMULAS);
    return row;
}
