/*
 * Holds one player's cells as numbers and texts by column kind, and turns season totals into the
 * figures shown. The Row_Set functions write numbers only; GetText formats them when a cell is
 * drawn or measured, and Compare sorts on the unrounded values. Batting, pitching and fielding
 * share some columns, such as games, so the last set written to a row wins there.
 */
#include "shell/controls/PlayerListRow.h"

#include "app/ShellText.h"
#include "base/Text.h"
#include "league/Ratings.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by position, so the order must follow the enumeration. The single letters are padded to
// two characters, which is why Shell_PositionFromText trims both sides.
constexpr const char* POSITION_TEXTS[] = {"", "P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};

// Entry by entry, this must match the order in which Player_ComputeGrades fills its array.
constexpr StatColumn GRADE_COLUMNS[NUM_GRADES] = {STATCOL_HITTING, STATCOL_POWER,    STATCOL_ARM,
                                                  STATCOL_RUNNING, STATCOL_FIELDING, STATCOL_EYE,
                                                  STATCOL_STUFF,   STATCOL_CONTROL,  STATCOL_ENDURANCE};

constexpr float ERA_WITHOUT_AN_OUT = 99.99f;

float Rate(float fAmount, float fDivisor)
{
    // A divisor of zero or less gives 0 instead of infinity or NaN, and a negative quotient is
    // raised to 0.
    return fDivisor > 0 ? std::max(fAmount / fDivisor, 0.0f) : 0.0f;
}

std::string BlankLeadingZero(std::string text)
{
    // The zero becomes a space rather than being removed, so 0.250 reads " .250" and keeps its
    // length beside 1.000.
    if (text.starts_with('0'))
        text[0] = ' ';
    return text;
}

void Set(CPlayerListRow& row, std::initializer_list<std::pair<StatColumn, float>> values)
{
    for (const auto& [kind, fValue] : values)
        row[kind] = fValue;
}

/// What a batter hit, or a pitcher allowed; returns the total bases.
float SetHitting(CPlayerListRow& row, const auto& totals, float fAtBats, StatColumn opsKind)
{
    // Hits already count each double, triple and home run once, so only the extra bases are added:
    // 10 hits with 2 doubles and a home run make 10 + 2 + 3 = 15.
    const float fTotalBases = totals.fHits + totals.fDoubles + 2 * totals.fTriples + 3 * totals.fHomeRuns;
    // Without at bats the result is 0, even with walks. With 10 hits, 5 walks and 30 at bats it is
    // 15 / 35, or .429; with 15 total bases the slugging is .500 and the sum .929.
    const float fOnBase = fAtBats > 0 ? Rate(totals.fHits + totals.fWalks, fAtBats + totals.fWalks) : 0.0f;
    const float fSlugging = Rate(fTotalBases, fAtBats);
    Set(row, {{STATCOL_G, totals.fGames},
              {STATCOL_AB, fAtBats},
              {STATCOL_H, totals.fHits},
              {STATCOL_DOUBLES, totals.fDoubles},
              {STATCOL_TRIPLES, totals.fTriples},
              {STATCOL_HR, totals.fHomeRuns},
              {STATCOL_BB, totals.fWalks},
              {STATCOL_R, totals.fRuns},
              {STATCOL_SB, totals.fStolenBases},
              {STATCOL_CS, totals.fCaughtStealing},
              {STATCOL_AVG, Rate(totals.fHits, fAtBats)},
              {STATCOL_OBP, fOnBase},
              {STATCOL_SLG, fSlugging},
              {opsKind, fOnBase + fSlugging}});
    return fTotalBases;
}

float RunsCreated(const BattingTotals& t, float fTotalBases, StatFormulas formulas)
{
    const float fOnBase = t.fHits + t.fWalks + t.fHitByPitch - t.fCaughtStealing - t.fGroundedIntoDoublePlays;
    const float fAdvance = fTotalBases + 0.26f * (t.fWalks - t.fIntentionalWalks + t.fHitByPitch) +
                           0.52f * (t.fSacrificeHits + t.fSacrificeFlies + t.fStolenBases);
    // The setting decides only the sign of sacrifice flies in the divisor; the advance counts them
    // either way.
    const float fFlies = formulas.bSubtractSacrificeFlies ? -t.fSacrificeFlies : t.fSacrificeFlies;
    // With 10 hits, 5 walks, 15 total bases, 30 at bats and nothing else, this is 15 * 16.3 / 35,
    // or about 6.99. More runners lost than gained would make the product negative, which Rate
    // turns into 0.
    return Rate(fOnBase * fAdvance, t.fAtBats + t.fWalks + t.fHitByPitch + t.fSacrificeHits + fFlies);
}

} // namespace

const char* Shell_GetPositionText(int iPosition)
{
    return iPosition > POSITION_NONE && iPosition <= POSITION_DH ? POSITION_TEXTS[iPosition] : "";
}

int Shell_PositionFromText(std::string_view text)
{
    // Starting at the pitcher keeps an empty text from matching the blank first entry; it falls
    // through to POSITION_NONE, as does an unknown one.
    for (int iPosition = POSITION_PITCHER; iPosition <= POSITION_DH; ++iPosition)
        if (Text_Trim(text) == Text_Trim(POSITION_TEXTS[iPosition]))
            return iPosition;
    return POSITION_NONE;
}

CPlayerListRow::CPlayerListRow(PlayerRecord* pPlayer) : pSource(pPlayer)
{
    // The player is read at once, so he must not be null. A value that is neither left nor switch
    // shows as R.
    const char chBats = pPlayer->iBats == HAND_LEFT ? 'L' : pPlayer->iBats == HAND_SWITCH ? 'S' : 'R';
    SetText(STATCOL_PLAYER, Shell_FormatPlayerName(pPlayer));
    SetText(STATCOL_BATS_THROWS, Text_Format("%c-%c", chBats, pPlayer->iThrows == HAND_LEFT ? 'L' : 'R'));
    SetPosition(pPlayer->iMainPosition);
    afValues[STATCOL_AGE] = pPlayer->iAge;
    afValues[STATCOL_ID] = pPlayer->id;

    std::int8_t aiGrades[NUM_GRADES];
    Player_ComputeGrades(pPlayer, aiGrades);
    for (int iGrade = 0; iGrade < NUM_GRADES; ++iGrade)
        afValues[GRADE_COLUMNS[iGrade]] = aiGrades[iGrade];
}

CPlayerListRow CPlayerListRow::Empty(int iPosition, std::string_view text)
{
    CPlayerListRow row;
    // Placeholder rows are recognized later by exactly this text, so it must fit the column's
    // maximum length.
    row.SetText(STATCOL_PLAYER, text);
    row.SetPosition(iPosition);
    return row;
}

void CPlayerListRow::SetText(StatColumn kind, std::string_view text)
{
    const std::size_t room = StatColumn_GetInfo(kind).iMaxLength;
    const std::size_t bracket = text.rfind(" (");
    // A name that is too long keeps a bracketed ending, which the drag rules look for. With room
    // for 20, a text of 25 ending in a 5-character suffix becomes its first 15 characters plus the
    // suffix. A suffix that would fill the room by itself is cut like any other text.
    const bool bKeepsSuffix = text.size() > room && bracket != std::string_view::npos && text.size() - bracket < room;
    const std::string_view suffix = bKeepsSuffix ? text.substr(bracket) : "";
    texts[kind] = std::string(text.substr(0, room - suffix.size())) + std::string(suffix);
}

std::string CPlayerListRow::GetText(StatColumn kind) const
{
    // Dashes hide only the display; the numbers stay in place, and Compare still sorts numeric
    // columns by them.
    if (bDashes && kind != STATCOL_PLAYER && kind != STATCOL_POS && kind != STATCOL_ID)
        return "-";
    const float fValue = afValues[kind];
    switch (StatColumn_GetInfo(kind).format) {
    case CELL_WHOLE: return std::to_string(std::lround(fValue));
    case CELL_TENTHS: return BlankLeadingZero(Text_Format("%.1f", fValue));
    case CELL_HUNDREDTHS: return Text_Format("%.2f", fValue);
    case CELL_INNINGS: return Text_Format("%.1f", fValue);
    case CELL_THOUSANDTHS: return BlankLeadingZero(Text_Format("%.3f", fValue));
    case CELL_TEXT: break;
    }
    // Looked up with find, because a text that was never set must read as empty and the method is
    // const.
    const auto it = texts.find(kind);
    return it == texts.end() ? "" : it->second;
}

int CPlayerListRow::Compare(const CPlayerListRow& other, StatColumn kind) const
{
    if (StatColumn_GetInfo(kind).format == CELL_TEXT)
        return Text_CompareNoCase(GetText(kind), other.GetText(kind));
    const float a = afValues[kind], b = other.afValues[kind];
    // NaN is neither above nor below any number, so it would seem equal to all of them and upset
    // the sort. Here it comes before every number, and two NaNs are equal.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(b) - std::isnan(a);
    return (a > b) - (a < b);
}

void Row_SetBatting(CPlayerListRow& row, const BattingTotals& t, StatFormulas formulas)
{
    // The hitting columns are filled first because the total bases they return feed the runs
    // created and the columns below.
    const float fTotalBases = SetHitting(row, t, t.fAtBats, STATCOL_OPS_BATTING);
    // Shown per 27 outs further down: 6.99 runs over 30 at bats less 10 hits, with no double plays
    // or caught stealing, are 27 * 6.99 / 20, or about 9.43. The steal percentage is rounded to a
    // whole number, so 7 of 9 shows as 78.
    const float fRunsCreated = RunsCreated(t, fTotalBases, formulas);
    Set(row,
        {{STATCOL_K_BATTING, t.fStrikeouts},
         {STATCOL_RBI, t.fRunsBattedIn},
         {STATCOL_HBP, t.fHitByPitch},
         {STATCOL_GIDP, t.fGroundedIntoDoublePlays},
         {STATCOL_IBB, t.fIntentionalWalks},
         {STATCOL_SF, t.fSacrificeFlies},
         {STATCOL_SH, t.fSacrificeHits},
         {STATCOL_PAB, t.fPinchAtBats},
         {STATCOL_PH, t.fPinchHits},
         {STATCOL_PBA, Rate(t.fPinchHits, t.fPinchAtBats)},
         {STATCOL_SB_PCT, std::min(std::round(Rate(100 * t.fStolenBases, t.fStolenBases + t.fCaughtStealing)), 100.0f)},
         {STATCOL_TB, fTotalBases},
         {STATCOL_TPA, t.PlateAppearances()},
         {STATCOL_RC, fRunsCreated},
         {STATCOL_RC27, Rate(27 * fRunsCreated, t.fAtBats - t.fHits + t.fGroundedIntoDoublePlays + t.fCaughtStealing)},
         {STATCOL_EQA, Rate(0.333f * (t.fHits + fTotalBases + t.fWalks + t.fStolenBases),
                            t.fAtBats + t.fCaughtStealing + 0.666f * t.fWalks + 0.333f * t.fStolenBases)}});
}

void Row_SetPitching(CPlayerListRow& row, const PitchingTotals& t, StatFormulas formulas)
{
    // Pitching totals have no at bats of their own here; hits plus outs stand in for them.
    SetHitting(row, t, t.fHits + t.fOuts, STATCOL_OPS_PITCHING);
    // The digit after the point counts thirds of an inning: 20 outs are 6 innings and 2 outs,
    // shown as 6.2.
    const float fShownInnings = std::trunc(t.fOuts / 3) + 0.1f * std::fmod(t.fOuts, 3.0f);
    // The setting decides whether the per-inning rates divide by 6.2 or by 6.67 for those 20 outs.
    // With 8 strikeouts, K9 is then about 11.6 or 10.8. The ERA works from the outs and is the
    // same either way: 3 earned runs give 81 / 20, or 4.05. Earned runs without an out show the
    // fixed 99.99, and neither runs nor outs show 0.
    const float fInnings = formulas.bPerShownInnings ? fShownInnings : t.fOuts / 3;
    // The save percentage is cut, not rounded: 2 saves in 3 chances show as 66.
    const float fSaveChances = t.fSaves + t.fBlownSaves;
    Set(row, {{STATCOL_K_PITCHING, t.fStrikeouts},
              {STATCOL_OUTS, t.fOuts},
              {STATCOL_ER, t.fEarnedRuns},
              {STATCOL_W, t.fWins},
              {STATCOL_L, t.fLosses},
              {STATCOL_S, t.fSaves},
              {STATCOL_BS, t.fBlownSaves},
              {STATCOL_CG, t.fCompleteGames},
              {STATCOL_SHO, t.fShutouts},
              {STATCOL_GS, t.fGamesStarted},
              {STATCOL_BK, t.fBalks},
              {STATCOL_WP, t.fWildPitches},
              {STATCOL_HLD, t.fHolds},
              {STATCOL_QS, t.fQualityStarts},
              {STATCOL_PITCHES, t.fPitches},
              {STATCOL_IP, fShownInnings},
              {STATCOL_ERA, t.fOuts <= 0 && t.fEarnedRuns > 0 ? ERA_WITHOUT_AN_OUT : Rate(27 * t.fEarnedRuns, t.fOuts)},
              {STATCOL_K9, Rate(9 * t.fStrikeouts, fInnings)},
              {STATCOL_PITCHES_PER_IP, Rate(t.fPitches, fInnings)},
              {STATCOL_PITCHES_PER_G, std::trunc(Rate(t.fPitches, t.fGames))},
              {STATCOL_WIN_PCT, Rate(t.fWins, t.fWins + t.fLosses)},
              {STATCOL_SVOP, fSaveChances},
              {STATCOL_SV_PCT, std::trunc(Rate(100 * t.fSaves, fSaveChances))}});
}

void Row_SetFielding(CPlayerListRow& row, const FieldingTotals& t)
{
    const float fPlays = t.fPutouts + t.fAssists;
    // Only whole innings count here, so 26 outs are 8, and 12 plays in them give a range factor of
    // 1.5. Under three outs the factor is 0. The catcher's steal figure stays a fraction, unlike
    // the batter's percentage.
    const float fInnings = std::trunc(t.fOutsPlayed / 3);
    Set(row, {{STATCOL_G, t.fGames},
              {STATCOL_PO, t.fPutouts},
              {STATCOL_A, t.fAssists},
              {STATCOL_E, t.fErrors},
              {STATCOL_DP, t.fDoublePlays},
              {STATCOL_PB, t.fPassedBalls},
              {STATCOL_SB_CATCHER, t.fStolenBases},
              {STATCOL_CS_CATCHER, t.fCaughtStealing},
              {STATCOL_SB_PCT_CATCHER, Rate(t.fStolenBases, t.fStolenBases + t.fCaughtStealing)},
              {STATCOL_FA, Rate(fPlays, fPlays + t.fErrors)},
              {STATCOL_TC, fPlays + t.fErrors},
              {STATCOL_INN, fInnings},
              {STATCOL_RF, fInnings >= 1 ? Rate(fPlays, fInnings) : 0.0f}});
}
