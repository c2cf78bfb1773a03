// Backdrops, menus and buttons.
#include "base/Text.h"
#include "datagen/common/DataSet.h"
#include "datagen/frontend/Painting.h"
#include "platform/ui/Dialog.h"

namespace {

// Paints the shell's still pictures and writes them out, along with the text of the game's
// instructions. WriteScreens makes the backdrops, title bands and special screens, most of them
// from one scene that Veiled centres and darkens before titles and frames go on top. WriteButtons
// needs no scene: it paints each button in each of its states, then the rating bars and the day
// and night badges. The painters return finished bitmaps and leave the saving to their callers,
// except for the small resource pictures, which are saved where they are painted.
constexpr const char* GAME_INFORMATION = R"(VANTOR BASEBALL 2002

KEYS      BATTING AND RUNNING       PITCHING                FIELDING
Arrows    Swing high or low;        Pick the pitch,         Run; pick a base
          pick a base               then its spot
Space     Swing                     Choose; throw           Throw
D         Bunt; check; slide        Throw off the plate     Run to the base
A         Send a runner back        Pick off                Chase the runner
W         Send a runner on          Intentional ball
Q         All runners back                                  Dive
E         All runners on                                    Leap
Z         Shorten a lead                                    Switch fielder
C         Lengthen a lead           Catcher throws behind
X         Guess; stop a runner      Show the pitch key

Esc pauses and Space skips a scene. Hold F1 to F4 for the line score, the
matchup, who is due up and the runners.

SAVING A GAME
Pause the game and choose "Save & Quit Game". New Game then offers to
continue it, and it comes back on the pause page just where it stood.
)";

// Pairs of a heading and its line, shown in this order. PaintFactSheet gives each 64 pixels from
// 60 down, so the seventh starts at 444 and its text box ends at 488; another entry needs room on
// the sheet.
constexpr const char* FACTS[][2] = {
    {"Take the field", "Bat, pitch, run and field, or sit in the dugout and manage only."},
    {"Thirty clubs", "Full organisations of invented players, from the Majors down to Rookie ball."},
    {"Forty-five ballparks", "Each with its own fences, wind and turf, by day and under the lights."},
    {"Derby and practice", "Swing for the fences, or work on your timing and your pitches."},
    {"Seasons and franchises", "Draft, trade and call up; play or simulate, year after year."},
    {"On the air", "Cameras, replays, highlights and an announcer who calls the game."},
    {"Head to head", "Two people at one machine, or on two machines over a network."},
};

CBitmap Veiled(const CBitmap& scene, CSize size, int iTopOpacity, int iBottomOpacity)
{
    CBitmap picture(size.cx, size.cy);
    CDC dc(picture);
    // Centres the scene whatever the picture's size. For a picture 200 pixels narrower than the
    // frame, x is -100, which cuts 100 pixels off either side instead of squeezing the scene.
    dc.DrawBitmap(scene, (size.cx - FRAME_WIDTH) / 2, (size.cy - FRAME_HEIGHT) / 2);
    dc.FillGradient({0, 0, size.cx, size.cy}, Translucent(THEME_NIGHT, iTopOpacity),
                    Translucent(THEME_NIGHT, iBottomOpacity));
    return picture;
}

/// 560 by 130, from its top left corner.
void PaintWordmark(CDC& dc, int x, int y)
{
    PaintBaseball(dc, {x + 62, y + 64}, 60);
    DrawShadowedText(dc, "VANTOR", Box(x + 138, y - 8, 440, 96), {94, true, true}, COLOR_WHITE, DT_VCENTER);
    FillSlantedBar(dc, Box(x + 132, y + 86, 280, 42), THEME_RED);
    // Starts at 408, while the red bar's box runs to 412. The overlap lets the gold, painted
    // second, close the joint between the two.
    FillSlantedBar(dc, Box(x + 408, y + 86, 132, 42), THEME_GOLD);
    DrawShadowedText(dc, "B A S E B A L L", Box(x + 132, y + 86, 280, 42), {30, true, true}, COLOR_WHITE,
                     DT_CENTER | DT_VCENTER);
    dc.SetFont({36, true, true});
    dc.SetTextColor(THEME_NIGHT);
    dc.DrawText("2002", Box(x + 408, y + 86, 130, 42), DT_CENTER | DT_VCENTER);
}

// The stripes and the title are scaled from the height, so that one routine serves full screens
// and dialogs. At a height of 48, the red stripe's box runs from -12 to 24, the light one's from
// 16 to 32, and the title starts at 40 in letters of size 24.
void PaintTitleBand(CDC& dc, std::string_view title, int iWidth, int iHeight)
{
    dc.FillGradient({0, 0, iWidth, iHeight}, THEME_RAISED, THEME_PANEL);
    dc.FillRect({0, iHeight - 2, iWidth, iHeight}, THEME_GOLD);
    // Begins left of the picture, so that its slanted left end is cut off and the red reaches the
    // edge.
    FillSlantedBar(dc, {-iHeight / 4, 0, iHeight / 2, iHeight - 2}, THEME_RED);
    FillSlantedBar(dc, {iHeight / 3, 0, iHeight * 2 / 3, iHeight - 2}, THEME_TEXT);
    DrawShadowedText(dc, Text_Upper(title), {iHeight * 5 / 6, 0, iWidth, iHeight - 2}, {iHeight / 2, true, true},
                     COLOR_WHITE, DT_VCENTER);
}

// Reads only the title and size of `art`; the file name is the caller's business, which is why
// some callers leave it blank.
CBitmap PaintBackdrop(const CBitmap& scene, const BackdropArt& art)
{
    // Both dimensions must match the frame. Anything else is painted as a dialog, with a heavier
    // veil, a lower title band's height constant and a border in place of the footer.
    const bool bFullScreen = art.size.cx == FRAME_WIDTH && art.size.cy == FRAME_HEIGHT;
    CBitmap picture = Veiled(scene, art.size, bFullScreen ? 190 : 232, bFullScreen ? 205 : 238);
    CDC dc(picture);
    PaintTitleBand(dc, art.pszTitle, art.size.cx, bFullScreen ? BACKDROP_HEADER_BOTTOM : DIALOG_TITLE_HEIGHT);
    if (bFullScreen) {
        dc.FillGradient({0, BACKDROP_FOOTER_TOP, FRAME_WIDTH, FRAME_HEIGHT}, THEME_PANEL, THEME_NIGHT);
        dc.FillRect(Box(0, BACKDROP_FOOTER_TOP, FRAME_WIDTH, 1), THEME_EDGE);
    } else {
        // Drawn after the title band, which would otherwise cover the top of the border.
        dc.FrameRect({0, 0, art.size.cx, art.size.cy}, THEME_EDGE);
    }
    return picture;
}

CBitmap PaintTitleScreen(const CBitmap& scene, std::string_view caption)
{
    CBitmap picture = Veiled(scene, FULL_SCREEN, 0, 0);
    CDC dc(picture);
    // Darkens the scene behind the caption. This fade ends at row 330 with the opacity 130 at
    // which the next begins, so no edge shows between them; change both together.
    dc.FillGradient({0, 250, FRAME_WIDTH, 330}, Translucent(THEME_NIGHT, 0), Translucent(THEME_NIGHT, 130));
    dc.FillGradient({0, 330, FRAME_WIDTH, FRAME_HEIGHT}, Translucent(THEME_NIGHT, 130), Translucent(THEME_NIGHT, 60));
    PaintWordmark(dc, 128, 56);
    DrawShadowedText(dc, caption, {0, 236, FRAME_WIDTH, 290}, {36, true, true}, THEME_GOLD, DT_CENTER | DT_VCENTER);
    return picture;
}

CBitmap PaintAbout(const CBitmap& scene)
{
    // The veil thickens downwards, so the scene shows best at the top and the small print stands
    // on a nearly plain ground.
    CBitmap picture = Veiled(scene, ABOUT_SIZE, 150, 245);
    CDC dc(picture);
    PaintWordmark(dc, 30, 36);
    DrawShadowedText(dc, "Every player, picture and sound in this game is invented.", Box(0, 196, ABOUT_SIZE.cx, 24),
                     {14}, THEME_TEXT, DT_CENTER);
    dc.FrameRect({0, 0, ABOUT_SIZE.cx, ABOUT_SIZE.cy}, THEME_EDGE);
    return picture;
}

CBitmap PaintFactSheet(const CBitmap& scene)
{
    CBitmap picture = PaintBackdrop(scene, {"", "Fact Sheet", FACT_SHEET_SIZE});
    CDC dc(picture);
    for (int y = 60; const auto& [pszHeading, pszText] : FACTS) {
        PaintBaseball(dc, {52, y + 21}, 17);
        DrawShadowedText(dc, pszHeading, Box(86, y, 580, 24), {18, true, true}, THEME_GOLD, DT_LEFT);
        DrawShadowedText(dc, pszText, Box(86, y + 24, 580, 20), {14}, THEME_TEXT, DT_LEFT);
        y += 64;
    }
    return picture;
}

// The state letter is D for pressed, F for focused and X for disabled; any other gives the plain
// look. Pressed counts as lit too, and disabled overrides the gold of a primary button.
CBitmap PaintButton(const ButtonArt& art, char chState)
{
    const bool bDown = chState == 'D', bLit = bDown || chState == 'F', bDisabled = chState == 'X';
    const bool bGold = art.bPrimary && !bDisabled;
    // The first match wins, here and for the edge. A focused primary button gets a pale gold face
    // and a white edge; a focused ordinary one gets the selection colour and a gold edge.
    const COLORREF face = bDisabled ? THEME_PANEL
                          : bGold   ? Mix(THEME_GOLD, COLOR_WHITE, bLit ? 0.45f : 0.1f)
                          : bLit    ? THEME_SELECTION
                                    : THEME_RAISED;
    const COLORREF shade = Mix(face, bGold ? RGB(190, 110, 10) : THEME_NIGHT, 0.5f);
    const COLORREF edge = bDisabled ? THEME_RAISED
                          : bLit    ? (bGold ? COLOR_WHITE : THEME_GOLD)
                          : bGold   ? THEME_GOLD
                                    : THEME_EDGE;

    CBitmap picture(art.iWidth, BUTTON_HEIGHT);
    const CRect rect{0, 0, art.iWidth, BUTTON_HEIGHT};
    CDC dc(picture);
    dc.FillGradient(rect, edge, edge, 3);
    // Shrinking by one pixel leaves the edge colour as a border. A pressed button swaps face and
    // shade, so the light seems to come from below, and its caption drops one pixel.
    dc.FillGradient(rect.Shrunk(1, 1), bDown ? shade : face, bDown ? face : shade, 2);
    // Goes by bPrimary and not bGold, so that a primary button's caption keeps its size when it is
    // disabled.
    dc.SetFont({art.bPrimary ? 14 : 12, true, art.bPrimary});
    dc.SetTextColor(bDisabled ? THEME_DIM_TEXT : bGold ? THEME_NIGHT : THEME_TEXT);
    dc.DrawText(art.pszCaption, rect.Moved(0, bDown), DT_CENTER | DT_VCENTER);
    return picture;
}

/// A pennant with a ring for the champion's logo, under a banner.
CBitmap PaintChampionPlate()
{
    const auto [iWidth, iHeight] = BRACKET_CHAMPION_SIZE;
    const CPoint ring = BRACKET_CHAMPION_RING;
    const std::vector<CPoint> outline = {
        {0, 0}, {iWidth, 0}, {iWidth, iHeight - 34}, {iWidth / 2, iHeight}, {0, iHeight - 34}};
    const std::vector<CPoint> inside = {
        {3, 3}, {iWidth - 3, 3}, {iWidth - 3, iHeight - 36}, {iWidth / 2, iHeight - 4}, {3, iHeight - 36}};
    CBitmap plate(iWidth, iHeight);
    CDC dc(plate);
    dc.FillPolygon(outline, THEME_GOLD);
    dc.FillPolygon(inside, THEME_NIGHT);
    // Covers the straight-sided part only. It ends in THEME_NIGHT, the colour already filling the
    // point below, so the two run together.
    dc.FillGradient({3, 3, iWidth - 3, iHeight - 36}, THEME_RAISED, THEME_NIGHT);
    FillSlantedBar(dc, {12, 10, iWidth - 12, 40}, THEME_RED);
    DrawShadowedText(dc, "CHAMPIONS", {12, 10, iWidth - 12, 40}, {19, true, true}, COLOR_WHITE, DT_CENTER | DT_VCENTER);
    // The smaller dark disc must come second: it leaves a gold ring 3 pixels wide, with 3 pixels
    // of dark between the ring and the logo.
    dc.FillEllipse(Circle(ring, LARGE_LOGO.cx / 2 + 6), THEME_GOLD);
    dc.FillEllipse(Circle(ring, LARGE_LOGO.cx / 2 + 3), THEME_NIGHT);
    return plate;
}

void SaveResource(int iResource, const CBitmap& picture)
{
    SaveShellPicture(Text_Format("Resources\\%d.bmp", iResource), picture);
}

void SaveRatingBar(int iResource, int iWidth, COLORREF color)
{
    CBitmap bar(iWidth, RATING_BAR_HEIGHT);
    // The temporary device context is gone at the end of this statement, before the bar is saved.
    CDC(bar).FillGradient({0, 0, iWidth, RATING_BAR_HEIGHT}, Mix(color, COLOR_WHITE, 0.3f),
                          Mix(color, COLOR_BLACK, 0.25f));
    SaveResource(iResource, bar);
}

void SaveBadges()
{
    CBitmap sun(16, 16), moon(16, 16);
    CDC(sun).FillEllipse(Circle({8, 8}, 7), RGB(236, 130, 30));
    CDC(sun).FillEllipse(Circle({8, 8}, 5), RGB(255, 214, 70));
    CDC(moon).FillEllipse(Circle({8, 8}, 7), THEME_PANEL);
    CDC(moon).FillEllipse(Circle({7, 8}, 5), THEME_TEXT);
    // Bites into the right of the light disc and leaves a crescent. It has the colour of the
    // ground disc, so the bite does not show as a shape of its own.
    CDC(moon).FillEllipse(Circle({10, 7}, 4), THEME_PANEL);
    SaveResource(IDB_DAY_GAME, sun);
    SaveResource(IDB_NIGHT_GAME, moon);
}

} // namespace

void WriteScreens(const CBitmap& scene)
{
    for (const BackdropArt& art : BACKDROPS)
        SaveShellPicture(art.pszFile, PaintBackdrop(scene, art));
    for (const TitleArt& art : TITLES) {
        CBitmap band(FRAME_WIDTH, BACKDROP_HEADER_BOTTOM);
        {
            // The block ends the device context's life before the band is saved.
            CDC dc(band);
            PaintTitleBand(dc, art.pszTitle, FRAME_WIDTH, BACKDROP_HEADER_BOTTOM);
        }
        SaveShellPicture(art.pszFile, band);
    }
    Data_Write(GAME_INFORMATION_FILE, Bytes_FromText(GAME_INFORMATION));
    SaveShellPicture("MainMenu.bmp", PaintTitleScreen(scene, ""));
    SaveShellPicture("PlayoffsMenu.bmp", PaintTitleScreen(scene, "PLAYOFFS"));
    SaveShellPicture("SeasonMenu.bmp", PaintBackdrop(scene, {"", "Season"}));
    SaveShellPicture("Loading.bmp", PaintTitleScreen(scene, "Taking the field..."));
    SaveShellPicture("About.bmp", PaintAbout(scene));
    SaveShellPicture("demo_factSheet.bmp", PaintFactSheet(scene));
    SaveShellPicture(BRACKET_CHAMPION_FILE, PaintChampionPlate());
}

void WriteButtons()
{
    // The file name joins the button's number and the state letter: kind 7 in state F becomes
    // 007F.bmp.
    for (const ButtonArt& art : BUTTON_ART)
        for (const char chState : std::string_view(BUTTON_STATE_LETTERS))
            SaveShellPicture(Text_Format("Buttons\\%03d%c.bmp", art.kind, chState), PaintButton(art, chState));

    // Widths go with resources by index, so the two tables must stay in step. The two bars after
    // the loop take the width at index 9, so the width table needs at least ten entries.
    for (int i = 0; i < std::ssize(RATING_BAR_RESOURCES); ++i)
        SaveRatingBar(RATING_BAR_RESOURCES[i], RATING_BAR_WIDTHS[i], RGB(60, 190, 90));
    SaveRatingBar(IDB_RATING_GROUND, RATING_BAR_WIDTHS[9], Mix(THEME_RED, THEME_NIGHT, 0.35f));
    SaveRatingBar(IDB_RATING_UNKNOWN, RATING_BAR_WIDTHS[9], THEME_DIM_TEXT);
    SaveBadges();
}
