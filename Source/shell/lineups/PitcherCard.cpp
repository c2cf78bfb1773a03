/*
 * Paints a pitcher's ratings as bars. ShowPitcher keeps only the pointer and asks for a repaint,
 * and OnPaint reads the record each time, so the record must stay alive while shown. Level and
 * PitchLevel turn figures into whole steps, which DrawBar turns into bitmaps.
 */
#include "shell/lineups/PitcherCard.h"

#include "app/ShellArt.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "platform/ui/Theme.h"
#include "shell/controls/PlayerList.h"

#include <algorithm>

namespace {

constexpr int NO_BAR = -1;
constexpr int TOP_LEVEL = 10;

constexpr struct {
    PitchType type;
    const char* pszName;
} PITCHES[] = {
    {PITCH_SCREWBALL, "Screwball"}, {PITCH_CHANGE_UP, "Change Up"}, {PITCH_KNUCKLEBALL, "Knuckleball"},
    {PITCH_SLIDER, "Slider"},       {PITCH_FASTBALL, "Fastball"},   {PITCH_CURVE, "Curve"},
    {PITCH_SINKER, "Sinker"},       {PITCH_FORKBALL, "Forkball"},   {PITCH_SPLIT_FINGER, "Split Finger"},
};

// The extra half step lets the top bar appear before a perfect share: 0.96 gives 10.08, hence 10,
// and 0.5 gives 5.
int Level(float fShare, float fScale = 10.5f)
{
    return static_cast<int>(std::clamp(fShare, 0.0f, 1.0f) * fScale);
}

int PitchLevel(const PlayerRecord& pitcher, PitchType type)
{
    for (const PitchRow& row : std::span(pitcher.aPitches, pitcher.nPitchTypes)) {
        const RateSplits& rates = row.allowed;
        // On-base plus slugging, averaged over both splits. A value of 0.74 gives 0.36 * 5 / 3 =
        // 0.6, so level 6; 0.5 or less fills the bar. A pitch he has shows at least 1, to differ
        // from NO_BAR.
        const float fProduction =
            0.5f * (rates.afOnBase[0] + rates.afOnBase[1] + rates.afSlugging[0] + rates.afSlugging[1]);
        if (row.iType == type)
            return std::max(1, Level((1.1f - fProduction) * 5 / 3));
    }
    return NO_BAR;
}

} // namespace

void CPitcherCard::ShowPitcher(const PlayerRecord* pShown)
{
    pPitcher = pShown;
    Invalidate();
}

void CPitcherCard::OnPaint(CDC& dc)
{
    dc.FillGradient(GetClientRect(), THEME_PANEL, THEME_NIGHT);
    dc.FrameRect(GetClientRect(), THEME_EDGE);
    // Three to a row in table order: i = 4 lands at 116, 182.
    for (int i = 0; const auto& [type, pszName] : PITCHES) {
        DrawBar(dc, pszName, {14 + i % 3 * 102, 138 + i / 3 * 44}, pPitcher ? PitchLevel(*pPitcher, type) : NO_BAR);
        ++i;
    }
    if (!pPitcher)
        return;
    Shell_DrawPlayerPhoto(this, pPitcher, 236, 12);
    DrawBar(dc, "Endurance", {14, 44}, Level(pPitcher->fEndurance / 9));
    // The larger scale shows a full bar up to a tiredness of about 0.065.
    DrawBar(dc, "Energy", {116, 44}, Level(1.0f - Shell_GetTiredness(*pPitcher), 10.7f));
    if (g_pGame->settings.bPitcherWarmup)
        DrawBar(dc, "Warm-up", {14, 84}, Level(pPitcher->fWarmUp));
    dc.SetFont({16, true, true});
    dc.SetTextColor(THEME_GOLD);
    dc.DrawText(Text_Format("%s %s", pPitcher->achFirstName, pPitcher->achLastName), {14, 10, 230, 34},
                DT_VCENTER | DT_END_ELLIPSIS);
}

void CPitcherCard::DrawBar(CDC& dc, const char* pszLabel, CPoint at, int iLevel)
{
    constexpr int LABEL_HEIGHT = 17;
    dc.SetTextColor(iLevel == NO_BAR ? THEME_DIM_TEXT : THEME_TEXT);
    dc.TextOut(at.x, at.y, pszLabel);
    Shell_DrawResourceBitmap(this, iLevel == NO_BAR ? IDB_RATING_UNKNOWN : IDB_RATING_GROUND, at.x,
                             at.y + LABEL_HEIGHT);
    // Level 0 leaves the bare ground; level n uses bitmap n - 1.
    if (iLevel > 0)
        Shell_DrawResourceBitmap(this, RATING_BAR_RESOURCES[std::min(iLevel, TOP_LEVEL) - 1], at.x,
                                 at.y + LABEL_HEIGHT);
}
