/*
 * Builds the pitcher's card, the speed box and the pitch key, each in its own HudPanel. The card
 * is redrawn on request while it is up, and the key is drawn once when it is shown. The speed box
 * depends on repeated calls of Hud_UpdatePitchSpeed, which run its countdown as well as draw it.
 * The figures mix two sources: the statistics view in force and the totals of today's game.
 * Showing and hiding the key also controls the location grid.
 */
#include "presentation/overlays/PitcherPanels.h"

#include "app/input/Input.h"
#include "base/Text.h"
#include "field/ball/Ball.h"
#include "game/PitchBat.h"
#include "game/Pitcher.h"
#include "game/Practice.h"
#include "game/Sides.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "presentation/overlays/HudContent.h"
#include "presentation/world/PitchGrid.h"

#include <algorithm>

namespace {

// Both counts start together and fall by one a call, so the speed appears after the delay and
// stays for the difference, 140 calls.
constexpr int SPEED_DELAY_FRAMES = 20, SPEED_STAY_FRAMES = 160;
constexpr int BAR_WIDTH = 64, BAR_HEIGHT = 7;
/// "San Francisco Bullpen" is as long a title as the box holds; a longer full name gives way to the nickname.
constexpr std::size_t BULLPEN_TITLE_NAME_CHARS = 13;

/// The key's short label of each pitch, by PitchType.
constexpr const char* PITCH_KEY_LABEL[] = {"",        "Fastball", "Curve",  "Slider",   "Changeup",
                                           "Knuckle", "Split",    "Sinker", "Forkball", "Screwball"};
// Keeps the labels in step with PitchType; a pitch added to the end of the enum without a label
// would otherwise read past the array.
static_assert(std::size(PITCH_KEY_LABEL) == PITCH_SCREWBALL + 1);

/// By PadDirection, where the key labels the pitch that play picks there. The centre has no arrow.
constexpr struct {
    HudPoint name;
    // The number in the arrow picture's name, running clockwise from 1 at the top to 8 at the
    // upper left; 0 draws none.
    int iArrow;
    HudPoint arrow;
} PITCH_KEY[PAD_DIR_COUNT] = {
    {{4, 43}, 8, {68, 53}},  {{66, 30}, 1, {87, 44}},  {{124, 43}, 2, {106, 53}},
    {{8, 69}, 7, {48, 68}},  {{71, 69}, 0, {}},        {{144, 69}, 3, {125, 68}},
    {{26, 95}, 6, {68, 83}}, {{70, 111}, 5, {87, 95}}, {{124, 95}, 4, {106, 83}},
};

HudPanel onTheMound(GROUP_2D_PS), speedBox(GROUP_2D_PK), pitchKey(GROUP_2D_PL);

// The speed of the last pitch and its two countdowns. All zeros means there is no speed to show.
struct {
    int iDelayFrames = 0, iStayFrames = 0;
    int iMph = 0;
} speed;

std::string Count(float fCount)
{
    return std::to_string(static_cast<int>(fCount));
}

PitchingTotals Today(const PlayerRecord* pPitcher)
{
    return Stats_GetPitching(&g_season.playerStats, pPitcher->id, YEAR_GAME);
}

/// The pitcher's work today against what his stamina allows, with what he carries from earlier games.
float StaminaWear(const PlayerRecord& pitcher)
{
    // Today's work is the larger of an estimate from batters faced and the real pitch count. It
    // supplies up to 0.4 of the result, and fatigue adds 12 times its value. With fEndurance 5 the
    // limit is 70, so 35 pitches give 0.2; an fFatigue of 0.025 adds 0.3, for a wear of 0.5.
    constexpr float PITCHES_PER_BATTER = 3.6f, PITCHES_PER_STAMINA_POINT = 14;
    const PitchingTotals today = Today(&pitcher);
    const float fWork = std::max(PITCHES_PER_BATTER * (today.fOuts + today.fHits + today.fWalks),
                                 static_cast<float>(pitcher.nPitchesThrown));
    const float fLimit = pitcher.fEndurance * PITCHES_PER_STAMINA_POINT;
    // Work at or over the limit is caught before the division, which also covers a limit of zero.
    const float fToday = fWork >= fLimit ? 0.4f : 0.4f * fWork / fLimit;
    return std::min(fToday + 0.6f * 20 * pitcher.fFatigue, 1.0f);
}

void AddBar(HudPoint offset, float fShare)
{
    pitchKey.Image("statusbar00", offset, HUD_BRIGHT);
    // A share of 0.5 fills 32 of the 64 pixels. The lower bound leaves one pixel even at zero, and
    // a share above 1 cannot run out of the frame.
    pitchKey.Image("statusbar01", offset + HudPoint{3, 3}, HUD_BRIGHT,
                   {std::clamp(static_cast<int>(fShare * BAR_WIDTH), 1, BAR_WIDTH), BAR_HEIGHT});
}

void AddBullpen(const TeamBlock& team, HudPoint offset)
{
    // The side is found by comparing addresses, so the argument must be the element of aTeams
    // itself; a copy of the home team would be titled as the visitors.
    const int iSide = &team == &g_pGame->aTeams[SIDE_HOME] ? SIDE_HOME : SIDE_VISITORS;
    const std::string name = Season_SideName(g_season, *g_pGame, iSide, BULLPEN_TITLE_NAME_CHARS);
    Hud_AddTitledBox(pitchKey, offset, {185, 57}, name + " Bullpen");
    // Rows start at 36 and step by 22 even past an empty place, so a pitcher keeps his row when
    // the one above him is gone.
    for (int y = 36; const PlayerRecord* pWarming : team.apWarmingUp) {
        if (pWarming) {
            pitchKey.Text(Hud_FitPlayerName(pWarming, 96), offset + HudPoint{10, y}, {0.8f, 0.8f, 0.8f});
            AddBar(offset + HudPoint{110, y}, pWarming->fWarmUp);
        }
        y += 22;
    }
}

} // namespace

void Hud_RefreshOnTheMound()
{
    const PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
    if (!g_world.bBuilt || !onTheMound.IsUp() || !pPitcher)
        return;
    const PitchingTotals t = Hud_GetPitching(pPitcher), today = Today(pPitcher);
    // Earned runs for 27 outs, which is nine innings: 3 runs over 18 outs give 4.50. Without an
    // out there is nothing to divide by, so runs allowed show as 99.99 and a clean slate as
    // dashes.
    const std::string era = t.fOuts > 0         ? Text_Format("%.2f", t.fEarnedRuns * 27 / t.fOuts)
                            : t.fEarnedRuns > 0 ? "99.99"
                                                : "-.--";
    const int nOuts = static_cast<int>(today.fOuts);
    Hud_BeginPlayerCard(onTheMound, 15, *g_pGame->pFielding, pPitcher, "ON THE MOUND");
    onTheMound.Text(
        Text_Format("%s - %cHP", Hud_FitPlayerName(pPitcher, 160).c_str(), pPitcher->iThrows == HAND_LEFT ? 'L' : 'R'),
        {94, 39}, HUD_BLUE);
    Hud_AddFigure(onTheMound, "ERA", {94, 72}, era, 122);
    // Opponents' average is hits over hits plus outs; walks do not enter it.
    Hud_AddFigure(onTheMound, "OBA", {164, 72}, Hud_FormatAverage(t.fHits, t.fHits + t.fOuts), 191);
    Hud_AddFigure(onTheMound, "W", {230, 72}, Count(t.fWins), 245);
    Hud_AddFigure(onTheMound, "L", {272, 72}, Count(t.fLosses), 284);
    Hud_AddFigure(onTheMound, "SV", {312, 72}, Count(t.fSaves), 332);
    // Innings are written in thirds: 20 outs read 6.2.
    onTheMound.Text(Text_Format("Today:  %i.%i IP  %.0f R  %.0f ER  %.0f H  %.0f BB  %.0f K", nOuts / 3, nOuts % 3,
                                today.fRuns, today.fEarnedRuns, today.fHits, today.fWalks, today.fStrikeouts),
                    {94, 89});
    onTheMound.End();
}

void Hud_UpdatePitchSpeed()
{
    const PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
    // Clearing the countdown here keeps an old speed from coming back when the box is next shown.
    if (!g_world.bBuilt || !speedBox.IsUp() || !pPitcher) {
        speed = {};
        return;
    }
    // While the pitch has not yet left the hand, each call restarts the countdown, so the delay
    // really runs from the release.
    if (g_pGame->state.iState == ATBAT_POST_PITCH && g_ball.iPhase == BALL_PITCH && !g_ball.bPitchReleased)
        speed = {SPEED_DELAY_FRAMES, SPEED_STAY_FRAMES,
                 static_cast<int>(std::lround(g_pitch.plan.fSpeed * MPH_PER_FOOT_PER_SECOND))};
    speed.iDelayFrames = std::max(speed.iDelayFrames - 1, 0);
    speed.iStayFrames = std::max(speed.iStayFrames - 1, 0);

    const bool bPractice = g_pGame->iMode == GAME_MODE_BATTING_PRACTICE;
    speedBox.Begin({4, Hud_ScreenSize().y - 52});
    speedBox.Image("short_info_bar_left", {});
    speedBox.Text(bPractice ? "Batting Practice" : Hud_FitPlayerName(pPitcher, 112), {16, 9});
    // Until the delay has passed, and again after the stay, the same place shows the pitch count.
    if (speed.iDelayFrames == 0 && speed.iStayFrames > 0) {
        speedBox.Text(Text_Format(" %3d  MPH", speed.iMph), {8, 31}, {0.8f, 0.8f, 0.2f});
    } else {
        // In every mode but the normal game the counts come from g_practice instead of the
        // pitcher's record. Batting practice leaves out the strikeouts.
        const bool bRealGame = g_pGame->iMode == GAME_MODE_NORMAL;
        Hud_AddFigure(speedBox, "PITCHES", {16, 31},
                      std::to_string(bRealGame ? pPitcher->nPitchesThrown : g_practice.nPitches), 72);
        if (!bPractice)
            Hud_AddFigure(speedBox, "K", {100, 31},
                          bRealGame ? Count(Today(pPitcher).fStrikeouts) : std::to_string(g_practice.nStrikeouts), 112);
    }
    speedBox.End();
}

void Hud_ShowPitchKey(HudTransitionType iTransition)
{
    const PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
    if (!g_world.bBuilt || !pPitcher)
        return;
    // 93 is about half the key's width of 185, which centres it.
    pitchKey.Begin({Hud_ScreenSize().x / 2 - 93, 125});
    Hud_AddTitledBox(pitchKey, {}, {185, 115}, Hud_FitPlayerName(pPitcher, 160));
    // The bar shows what is left, so a wear of 0.5 leaves it half full.
    AddBar({58, 126}, 1.0f - StaminaWear(*pPitcher));
    for (int iDirection = 0; iDirection < PAD_DIR_COUNT; ++iDirection) {
        const auto& key = PITCH_KEY[iDirection];
        // The type picks the label, and the search below covers just the first nPitchTypes rows of
        // the pitcher's list. A pitch he lacks keeps its place in the key, with a dim label and
        // the other arrow picture.
        const int iType = Pitcher_PitchForDirection(iDirection);
        const bool bThrown =
            std::ranges::count(std::span(pPitcher->aPitches, pPitcher->nPitchTypes), iType, &PitchRow::iType) > 0;
        if (key.iArrow)
            pitchKey.Image(Text_Format("%carrow%1d", bThrown ? 'Y' : 'G', key.iArrow), key.arrow, HUD_BRIGHT);
        pitchKey.Text(PITCH_KEY_LABEL[iType], key.name, bThrown ? HUD_WHITE : HudColor{0.35f, 0.35f, 0.35f});
    }
    // Offsets count from the key's own corner. With boxes 185 wide, 200 to either side leaves a
    // gap of 15 pixels between each bullpen and the key.
    if (g_pGame->settings.bPitcherWarmup && g_pGame->state.iState > ATBAT_PRE_AT_BAT) {
        AddBullpen(*g_pGame->pFielding, {-200, 56});
        AddBullpen(*g_pGame->pBatting, {200, 56});
    }
    pitchKey.End();
    pitchKey.Show(iTransition);
    // The grid is where a person aims the pitch that he picks from the key.
    if (Side_PersonPitches(*g_pGame->pFielding))
        Pitcher_ShowLocationGrid(true);
}

void Hud_HidePitchKey(HudTransitionType iTransition)
{
    pitchKey.Hide(iTransition);
    // The grid goes whoever is pitching, although showing the key raises it just for a person.
    if (g_world.bBuilt)
        Pitcher_ShowLocationGrid(false);
}

void Hud_ShowOnTheMound(HudTransitionType iTransition)
{
    // The refresh draws nothing while the panel is down, so the order matters.
    onTheMound.Show(iTransition);
    Hud_RefreshOnTheMound();
}

void Hud_HideOnTheMound(HudTransitionType iTransition)
{
    onTheMound.Hide(iTransition);
}

void Hud_ShowPitchSpeed()
{
    // Nothing is drawn here; the contents come from the next Hud_UpdatePitchSpeed.
    speedBox.Show();
}

void Hud_HidePitchSpeed()
{
    speedBox.Hide();
}
