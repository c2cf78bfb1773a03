// One row of a player list: a value or a text for every column kind, and the ways to fill it.
#pragma once

#include "league/Stats.h"
#include "shell/controls/StatColumns.h"

#include <map>
#include <string>

/// The Player texts of rows that stand for nobody.
constexpr std::string_view EMPTY_ROW = "EMPTY";
constexpr std::string_view PITCHER_SLOT_ROW = "PITCHER SLOT";

/// "P ", "C ", "1B" and so on; empty for no position.
const char* Shell_GetPositionText(int iPosition);

/// POSITION_NONE for any other text.
int Shell_PositionFromText(std::string_view text);

class CPlayerListRow {
public:
    CPlayerListRow() { afValues[STATCOL_ID] = NO_PLAYER; }

    /// With his name, main position, hands, age, id and grades.
    explicit CPlayerListRow(PlayerRecord* pPlayer);

    /// A place without a player.
    static CPlayerListRow Empty(int iPosition = POSITION_NONE, std::string_view text = EMPTY_ROW);

    float& operator[](StatColumn kind) { return afValues[kind]; }
    float operator[](StatColumn kind) const { return afValues[kind]; }

    /// Cuts a text that is too long, keeping a suffix in brackets.
    void SetText(StatColumn kind, std::string_view text);
    std::string GetText(StatColumn kind) const;

    int GetId() const { return static_cast<int>(afValues[STATCOL_ID]); }
    int GetPosition() const { return Shell_PositionFromText(GetText(STATCOL_POS)); }
    void SetPosition(int iPosition) { SetText(STATCOL_POS, Shell_GetPositionText(iPosition)); }

    /// Negative, 0 or positive. Texts compare ignoring case, and what is not a number comes before every number.
    int Compare(const CPlayerListRow& other, StatColumn kind) const;

    PlayerRecord* pSource = nullptr;
    bool bDashes = false; ///< Shows "-" for everything but the name, position and id.

private:
    float afValues[NUM_STAT_COLUMNS] = {};
    std::map<StatColumn, std::string> texts;
};

/// The two points in which the screens' formulas differ.
struct StatFormulas {
    bool bSubtractSacrificeFlies = false; ///< In the divisor of runs created.
    bool bPerShownInnings = false;        ///< K/9 and #P/IP divide by 6.2, not by 6 2/3.
};

/// Set the counts and everything derived from them. A rate without a divisor is 0.
void Row_SetBatting(CPlayerListRow& row, const BattingTotals& totals, StatFormulas formulas = {});
void Row_SetPitching(CPlayerListRow& row, const PitchingTotals& totals, StatFormulas formulas = {});
void Row_SetFielding(CPlayerListRow& row, const FieldingTotals& totals);
