/*
 * Runs the overlays as a whole and supplies the pieces that several panels share. Hud_CreateAll
 * clears whatever was there before it builds, and Hud_Update then steps the fades and refreshes
 * the panels once a frame. The helpers that take a panel add to a refresh the caller has under
 * way, so they belong between its Begin and End. The figures on the players' panels depend on a
 * shared view, made of iStatsViewSource here and the split in g_controls.
 */
#include "presentation/overlays/Hud.h"

#include "app/App.h"
#include "app/ShellArt.h"
#include "base/Text.h"
#include "engine/Sprite.h"
#include "game/Batter.h"
#include "game/Controls.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "net/Net.h"
#include "presentation/overlays/Banners.h"
#include "presentation/overlays/HudArt.h"
#include "presentation/overlays/HudContent.h"
#include "presentation/overlays/PitcherPanels.h"
#include "presentation/overlays/ScorePanels.h"
#include "presentation/replay/Replay.h"
#include "presentation/world/Glue.h"
#include "shell/lineups/TeamOrder.h"

namespace {

constexpr const char* PHOTO_LIBRARY = "zov2u2\\2d\\plyrphoto_qtb.alb";
constexpr HudPoint PHOTO_SIZE = {64, 85};
constexpr int CARD_WIDTH = 372;
constexpr int STATS_YEAR_OF_ROSTERS = 2000;

HudPanel captions(GROUP_2D);
// Picks the entry in both tables of SumForView, so their order has to match the view's numbering.
// It outlives Hud_DestroyAll, and a viewer's choice is kept when the overlays are made again
// during a season.
int iStatsViewSource = STATS_VIEW_SEASON;
/// Made hidden with the overlays; the pointer the player sees is the window's own.
KelmoSpriteObject* pMousePointer = nullptr;

// Reads the stored totals for the chosen view, then adds the running game where they do not hold
// it yet. Batting and pitching share this by passing their own getter.
template <class Totals>
Totals SumForView(Totals (*get)(const StatsTree*, int, int, int, int), const PlayerRecord* pPlayer, int iHand)
{
    const bool bSeasonPlay = g_pGame->bSeasonGame || g_pGame->bPlayoffGame;
    const int aiYears[] = {YEAR_CAREER, g_season.iYear, bSeasonPlay ? g_season.iYear - 1 : STATS_YEAR_OF_ROSTERS,
                           YEAR_PLAYOFFS};
    // A career's sum takes the running game in by itself.
    const bool abWithGame[] = {false, !g_pGame->bPlayoffGame, false, true};
    const int iSource = iStatsViewSource;
    // Below the all-star ids, the remainder turns a mirrored player's id back into the one his
    // stored record is under: MIRROR_ID_OFFSET + 7 becomes 7. The running game is looked up by the
    // full id, which keeps the two apart there.
    const int idOwn = pPlayer->id < FIRST_ALL_STAR_ID ? pPlayer->id % MIRROR_ID_OFFSET : pPlayer->id;
    Totals totals = get(&g_season.playerStats, idOwn, aiYears[iSource], iHand, LEVEL_MAJORS);
    if (abWithGame[iSource] && !g_pGame->bAllStarGame)
        totals += get(&g_season.playerStats, pPlayer->id, YEAR_GAME, iHand, LEVEL_MAJORS);
    return totals;
}

int HandOfView(int iOpponentsHand)
{
    // The last entry follows the opponent of the moment, so the figures can change with a new
    // pitcher or batter.
    const int aiHands[] = {HAND_BOTH, HAND_LEFT, HAND_RIGHT, iOpponentsHand};
    return aiHands[g_controls.iStatsViewSplit];
}

void RefreshCaptions()
{
    // These captions need no Show, since their group is the outer one, which transitions leave
    // alone. End hides a caption that was drawn last frame and is not wanted now.
    captions.Begin();
    if (g_pGame->bReplayViewer && !g_replay.bViewingHighlights)
        captions.Image("Replay", {20, Hud_ScreenSize().y - 60}, HUD_BRIGHT);
    if (g_pGame->bAttractGame && !g_app.bScreenSaver)
        captions.Text("DEMO", {4, 4}, {0.9f, 0.9f, 0}, g_world.pLargeFont);
    captions.End();
}

} // namespace

void Hud_CreateAll()
{
    // Frees the objects of an earlier call first, so creating twice does not leave a second set
    // behind.
    Hud_DestroyAll();
    if (g_world.bBuilt && !Hud_LoadMousePointer(pMousePointer))
        pMousePointer = nullptr;
    Hud_EnableBanners(true);
    Net_CreateOverlays();
    Net_HideChatOverlay();
    // Outside a season there is no current one to show.
    if (!g_pGame->bSeasonGame && !g_pGame->bPlayoffGame)
        iStatsViewSource = STATS_VIEW_LAST_SEASON;
}

int Hud_GetStatsViewSource()
{
    return iStatsViewSource;
}

void Hud_StepStatsViewSource()
{
    iStatsViewSource = (iStatsViewSource + 1) % STATS_VIEW_SOURCES;
}

void Hud_DestroyAll()
{
    Hud_ClearBanner();
    Net_DestroyOverlays();
    // A world that has gone took the pointer along.
    if (pMousePointer && g_world.bBuilt)
        KR_DestroySpriteObject(pMousePointer);
    // Cleared in either case, so that a second call does not destroy the pointer again.
    pMousePointer = nullptr;
    HudPanel::DestroyAll();
}

void Hud_Update()
{
    if (!g_world.bBuilt)
        return;
    // The fades count whole milliseconds: a step of 1/60 second becomes 17.
    Hud_StepFades(static_cast<int>(std::lround(g_time.fStep * 1000.0f)));
    if (g_pGame->bReplayViewer)
        Hud_ClearBanner();
    if (g_pGame->bReplayViewer && g_replay.bViewingHighlights && g_pGame->iMode == GAME_MODE_NORMAL)
        Hud_ShowRadar();
    Hud_PlaceFielderNames();
    Hud_RefreshLineScore();
    Hud_RefreshRadar();
    Hud_RefreshWindRadar();
    Hud_RefreshDerbyInfo();
    Hud_UpdatePitchSpeed();
    Hud_AnimateBanner();
    RefreshCaptions();
}

CRect Hud_GetCaptionBounds()
{
    return captions.GetBounds();
}

std::string Hud_FitPlayerName(const PlayerRecord* pPlayer, int iMaxWidth)
{
    // The second form prints just the first letter of the first name. "John Smith" is tried, then
    // "J. Smith". The last name alone is returned without measuring, so it can still be wider than
    // the limit.
    for (const char* pszForm : {"%s %s", "%.1s. %s"})
        if (std::string name = Text_Format(pszForm, pPlayer->achFirstName, pPlayer->achLastName);
            Hud_MeasureText(name) <= iMaxWidth)
            return name;
    return pPlayer->achLastName;
}

std::string Hud_FormatAverage(float fHits, float fAtBats)
{
    // 3 hits in 10 at bats give "0.300", shown as " .300". The blank keeps the length the same as
    // for "1.000". Without at bats the result is " .000" rather than a division by zero.
    std::string text = Text_Format("%1.3f", fAtBats > 0 ? fHits / fAtBats : 0.0f);
    if (text[0] != '1')
        text[0] = ' ';
    return text;
}

BattingTotals Hud_GetBatting(const PlayerRecord* pBatter, bool bCombined)
{
    // With no pitcher on record there is no hand to split by, so the figures cover both.
    const PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
    return SumForView(Stats_GetBatting, pBatter, bCombined || !pPitcher ? HAND_BOTH : HandOfView(pPitcher->iThrows));
}

PitchingTotals Hud_GetPitching(const PlayerRecord* pPitcher)
{
    return SumForView(Stats_GetPitching, pPitcher, HandOfView(g_batter.bBatsLeft ? HAND_LEFT : HAND_RIGHT));
}

void Hud_AddLogo(HudPanel& panel, const TeamBlock& team, int iSize, HudPoint offset)
{
    int iClub = Shell_TeamOrderFromName(team.iTeam, g_pGame->bCustomLeague);
    // The derby shows the league logos. The side is told by the address of the team block, so
    // callers must pass the game's own block: a copy of the home team would get the other logo.
    if (g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY)
        iClub = &team == &g_pGame->aTeams[SIDE_HOME] ? TEAM_NL_ALL_STARS : TEAM_AL_ALL_STARS;
    if (iClub >= 0 && iClub < MAX_TEAMS)
        panel.Image(Text_Format("teamlogos/%s%d", HUD_LOGO_NAMES[iClub], iSize), offset, HUD_BRIGHT);
}

void Hud_AddPhoto(HudPanel& panel, const PlayerRecord* pPlayer, HudPoint offset)
{
    if (pPlayer->iPhoto >= 0) {
        std::string name = Text_Format("%s%s_%d", pPlayer->achFirstName, pPlayer->achLastName, pPlayer->iPhoto);
        // This edits the characters in place, and the string does not learn of a new end. The file
        // name is therefore read through c_str(), which stops at the first terminator.
        Player_StripNameForFile(name.data());
        // A photo that cannot be loaded falls through to the stock portrait, as does a negative
        // photo number.
        if (panel.Image(Text_Format("%s.tga", name.c_str()), offset, HUD_BRIGHT, PHOTO_SIZE, PHOTO_LIBRARY))
            return;
    }
    panel.Image(Text_Format(HUD_PORTRAIT_FORMAT, Shell_GetPortrait(*pPlayer)), offset, HUD_BRIGHT, PHOTO_SIZE);
}

void Hud_BeginPlayerCard(HudPanel& panel, int y, const TeamBlock& team, const PlayerRecord* pPlayer,
                         std::string_view title)
{
    // Centres the card: on a screen 800 wide it starts at 214. The panel is left open for the
    // caller to add its figures and call End.
    panel.Begin({(Hud_ScreenSize().x - CARD_WIDTH) / 2, y});
    panel.Image("pitcher_batter_bar", {});
    Hud_AddLogo(panel, team, 64, {304, 4});
    Hud_AddPhoto(panel, pPlayer, {14, 14});
    panel.Text(title, {126, 17});
    if (pPlayer->iUniform >= 0)
        panel.Text(std::to_string(pPlayer->iUniform), {94, 17});
}

// The value's x counts from the panel's anchor, as the label's does, and not from the label.
// Values in a column thus line up whatever their labels' widths.
void Hud_AddFigure(HudPanel& panel, std::string_view label, HudPoint offset, std::string_view value, int iValueX)
{
    panel.Text(label, offset, HUD_GOLD);
    panel.Text(value, {iValueX, offset.y});
}

void Hud_AddTitledBox(HudPanel& panel, HudPoint offset, HudPoint boxSize, std::string_view title)
{
    // A box with nothing to head it, such as a highlight's caption, has no bar.
    if (!title.empty())
        panel.Image("pause_dueup_blue", offset + HudPoint{0, 5}, HUD_BACKDROP, {boxSize.x, 0});
    // The box keeps its place 28 below the offset even when there is no title above it.
    panel.Image("small_black_box", offset + HudPoint{0, 28}, {0.7f, 0.7f, 0.7f, 0.95f}, boxSize);
    panel.Text(title, offset + HudPoint{15, 10});
}
