// Club monograms and side pictures, ballpark cards and plans, and portraits.
#include "base/Math.h"
#include "base/Text.h"
#include "datagen/common/DataSet.h"
#include "datagen/common/Dice.h"
#include "datagen/frontend/Painting.h"
#include "field/park/StadiumTable.h"
#include "presentation/overlays/HudArt.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr CSize PARK_PICTURE = {268, 124};
// Index in CLUBS from which each entry to the end is taken for an All-Star team; a club inserted
// before it would shift the boundary.
constexpr int FIRST_ALL_STAR_TEAM = 30;

void PaintMonogram(CDC& dc, const ClubInfo& club, CPoint center, int iRadius)
{
    const COLORREF primary = FromHex(club.uLogoDisc), accent = FromHex(club.uLogoInk);
    dc.FillEllipse(Circle(center, iRadius), THEME_NIGHT);
    dc.FillEllipse(Circle(center, iRadius - 1), accent);
    // The accent disc shows as a ring: at radius 44 it reaches 43 and the inner disc 44 * 88 / 100
    // = 38. A corner radius of half the side makes the gradient rectangle round.
    const int iInner = iRadius * 88 / 100;
    dc.FillGradient(Circle(center, iInner), Mix(primary, COLOR_WHITE, 0.14f), Mix(primary, COLOR_BLACK, 0.25f), iInner);
    const int iReach = iRadius * 80 / 100;
    const CPoint diamond[] = {{center.x, center.y - iReach},
                              {center.x + iReach, center.y},
                              {center.x, center.y + iReach},
                              {center.x - iReach, center.y}};
    dc.FillPolygon(diamond, Translucent(COLOR_WHITE, 30));
    constexpr int HEIGHT_PERCENT_BY_LETTERS[] = {130, 130, 92, 72};
    // The letter count picks the font height in percent of the radius, and three or more letters
    // share the last entry. Two letters at radius 44 give 44 * 92 / 100 = 40.
    const std::size_t nLetters = std::min(std::strlen(club.pszMonogram), std::size(HEIGHT_PERCENT_BY_LETTERS) - 1);
    const CFont font{iRadius * HEIGHT_PERCENT_BY_LETTERS[nLetters] / 100, true, true, false, FONT_SERIF};
    DrawShadowedText(dc, club.pszMonogram, Circle(center, iRadius).Moved(-iRadius / 25, 0), font, accent,
                     DT_CENTER | DT_VCENTER);
}

/// Without a club, the game's own.
CBitmap PaintSidePicture(const CBitmap& scene, const ClubInfo* pClub)
{
    CBitmap picture(SIDE_PICTURE.cx, SIDE_PICTURE.cy);
    const CRect rect{0, 0, SIDE_PICTURE.cx, SIDE_PICTURE.cy};
    const COLORREF primary = pClub ? FromHex(pClub->uPrimary) : THEME_RAISED;
    CDC dc(picture);
    // Drawn unscaled, centred across and with the bottom edges aligned, so a smaller picture shows
    // the middle of the scene's lower part.
    dc.DrawBitmap(scene, (SIDE_PICTURE.cx - FRAME_WIDTH) / 2, SIDE_PICTURE.cy - FRAME_HEIGHT);
    // Opaque at the top and translucent below, so the scene shows through more toward the bottom.
    dc.FillGradient(rect, primary, Translucent(primary, 110));
    dc.FillRect({rect.right - 3, 0, rect.right, rect.bottom}, pClub ? FromHex(pClub->uAccent) : THEME_GOLD);
    if (pClub)
        PaintMonogram(dc, *pClub, {53, 58}, 44);
    else
        PaintBaseball(dc, {53, 58}, 40);
    DrawShadowedText(dc, pClub ? pClub->pszNickname : "Vantor", Box(0, 112, 107, 20), {13, true, true}, COLOR_WHITE,
                     DT_CENTER);
    return picture;
}

CBitmap PaintParkCard(const CBitmap& scene, const StadiumInfo& park)
{
    CBitmap card(PARK_PICTURE.cx, PARK_PICTURE.cy);
    const CRect rect{0, 0, PARK_PICTURE.cx, PARK_PICTURE.cy};
    CDC dc(card);
    // The target is 200 rows high, from -40 to 160; the card shows 124 of them and cuts 40 at the
    // top and 36 at the bottom.
    dc.StretchBitmap(scene, {0, -40, PARK_PICTURE.cx, 160});
    dc.FillRect(rect, Translucent(THEME_NIGHT, 140));
    DrawShadowedText(dc, park.pszName, rect.Shrunk(10, 6), {26, true, true}, COLOR_WHITE,
                     DT_CENTER | DT_VCENTER | DT_WORDBREAK);
    dc.FrameRect(rect, THEME_EDGE);
    return card;
}

CBitmap PaintParkPlan(const StadiumInfo& park)
{
    constexpr float PIXELS_PER_FOOT = 0.225f;
    // Home plate sits six pixels above the bottom edge, at row 118, and heading 0 runs straight
    // up: 400 feet to centre make 90 pixels and end at row 28.
    const auto at = [](float fDegrees, float fFeet) {
        const Vector3 v = MATH_HeadingVector(fDegrees) * (fFeet * PIXELS_PER_FOOT);
        return CPoint{PARK_PICTURE.cx / 2 + static_cast<int>(std::lround(v.x)),
                      PARK_PICTURE.cy - 6 - static_cast<int>(std::lround(v.z))};
    };
    const auto& fence = park.shape.fence;
    const int aiFeet[] = {fence.iLeft, fence.iLeftCenter, fence.iCenter, fence.iRightCenter, fence.iRight};
    std::vector<CPoint> outfield{at(0, 0)}, infield{at(0, 0)};
    for (int i = 0; i <= 16; ++i) {
        const float fDegrees = -45 + 90 * i / 16.0f;
        // Each stretch between two fence distances takes four steps; at i = 6 the point lies
        // halfway between entries 1 and 2. Rounding up with i + 3 keeps the second index at 4 for
        // i = 16, where i / 4 + 1 would read past the array.
        outfield.push_back(at(fDegrees, MATH_Lerp(aiFeet[i / 4], aiFeet[(i + 3) / 4], i % 4 / 4.0f)));
        infield.push_back(at(fDegrees, 155 - MATH_Square(fDegrees / 45) * 28));
    }

    CBitmap plan(PARK_PICTURE.cx, PARK_PICTURE.cy);
    const CRect rect{0, 0, PARK_PICTURE.cx, PARK_PICTURE.cy};
    const COLORREF grass = park.bOutfieldGrass ? RGB(54, 132, 56) : RGB(36, 140, 100);
    CDC dc(plan);
    dc.FillGradient(rect, THEME_PANEL, THEME_NIGHT);
    dc.FillPolygon(outfield, grass);
    dc.FillPolygon(infield, RGB(180, 122, 76));
    dc.FillPolygon(std::vector{at(0, 12), at(-39, 84), at(0, 118), at(39, 84)}, grass);
    // The first point is home plate, so wrapping round to it draws the foul lines as well as the
    // fence.
    for (std::size_t i = 0; i < outfield.size(); ++i)
        dc.DrawLine(outfield[i], outfield[(i + 1) % outfield.size()], THEME_TEXT, 2);
    for (const int i : {0, 2, 4}) {
        const CPoint place = at(-45 + 22.5f * i, aiFeet[i]);
        // The side labels move 28 pixels outward from the fence's ends, and the centre one stays
        // at row 13 whatever its distance.
        DrawShadowedText(dc, std::to_string(aiFeet[i]), Circle({place.x + (i - 2) * 14, i == 2 ? 13 : place.y}, 24),
                         {20, true}, THEME_GOLD, DT_CENTER | DT_VCENTER);
    }
    dc.FrameRect(rect, THEME_EDGE);
    return plan;
}

/// Painted four times the size, for smooth edges.
CBitmap PaintPortrait(COLORREF skin, bool bBeard, Dice dice)
{
    constexpr COLORREF HAIR[] = {RGB(30, 24, 22), RGB(46, 32, 24), RGB(72, 48, 30)};
    // The draws share one sequence, so adding or reordering one changes the features drawn after
    // it in each portrait.
    const COLORREF hair = dice.Pick(HAIR), shade = Mix(skin, RGB(60, 30, 24), 0.28f);
    const int iHalf = dice.Between(56, 66);
    const int iChin = dice.Between(244, 260);
    const int iEyes = dice.Between(23, 29);
    const int iMouth = dice.Between(17, 26);
    constexpr int MID = 128;

    CBitmap large(256, 340);
    CDC dc(large);
    dc.FillGradient({0, 0, 256, 340}, RGB(116, 150, 200), THEME_RAISED);
    dc.FillGradient({-10, 272, 266, 460}, RGB(240, 240, 244), RGB(170, 174, 188), 90);
    dc.FillEllipse({MID - 52, 240, MID + 52, 312}, THEME_PANEL);
    dc.FillGradient({MID - 40, 200, MID + 40, 298}, shade, skin, 36);
    // The head is built back to front: the ears go before the face, which covers their inner part.
    for (const int iSide : {-1, 1})
        dc.FillEllipse(Box(MID + iSide * iHalf - 11, 146, 22, 44), shade);
    // Four pixels wider on each side than the face painted over it, so a strip of hair stays
    // visible by the ears.
    dc.FillGradient({MID - iHalf - 2, 84, MID + iHalf + 2, 166}, hair, hair, 20);
    dc.FillGradient({MID - iHalf + 2, 70, MID + iHalf - 2, iChin}, shade, skin, iHalf - 4);
    if (bBeard)
        dc.FillGradient({MID - iMouth - 12, 196, MID + iMouth + 12, iChin}, Translucent(hair, 215),
                        Translucent(hair, 235), 22);
    dc.FillEllipse({MID - iMouth - 1, 208, MID + iMouth + 1, 226}, Mix(skin, RGB(140, 56, 52), 0.4f));
    dc.DrawLine({MID - iMouth, 216}, {MID + iMouth, 216}, Mix(skin, COLOR_BLACK, 0.6f), 3);
    dc.FillEllipse({MID - 15, 180, MID + 15, 197}, shade);
    dc.FillGradient({MID - 7, 152, MID + 7, 190}, skin, Mix(skin, COLOR_WHITE, 0.12f), 7);
    for (const int iSide : {-1, 1}) {
        const int x = MID + iSide * iEyes;
        dc.FillEllipse({x - 12, 150, x + 12, 162}, RGB(232, 228, 222));
        dc.FillEllipse(Circle({x, 156}, 6), RGB(42, 30, 26));
        dc.DrawLine({x - iSide * 13, 141}, {x + iSide * 15, 140}, hair, 6);
    }
    // The clip cuts the rounded cap off flat at row 116. It has to be lifted before the brim,
    // which reaches down to row 130.
    dc.SetClip({0, 0, 256, 116});
    dc.FillGradient({MID - iHalf - 5, 40, MID + iHalf + 5, 190}, THEME_RAISED, THEME_NIGHT, iHalf);
    dc.SetClip({});
    dc.FillEllipse({MID - iHalf - 9, 100, MID + iHalf + 9, 130}, THEME_NIGHT);

    CBitmap portrait(PLAYER_PHOTO.cx, PLAYER_PHOTO.cy);
    CDC(portrait).StretchBitmap(large, {0, 0, PLAYER_PHOTO.cx, PLAYER_PHOTO.cy});
    return portrait;
}

} // namespace

CBitmap PaintLogo(const ClubInfo& club, CSize size)
{
    CBitmap logo(size.cx, size.cy);
    CDC dc(logo);
    // The radius comes from the width alone, so a size lower than it is wide would cut the disc.
    PaintMonogram(dc, club, {size.cx / 2, size.cy / 2}, size.cx / 2);
    return logo;
}

void WriteClubPictures(const CBitmap& scene)
{
    for (const ClubInfo& club : CLUBS) {
        SaveShellPicture(Text_Format("TeamLogos\\%s.bmp", club.pszKey), PaintLogo(club, LARGE_LOGO));
        SaveShellPicture(Text_Format("TeamLogosSmall\\%s.bmp", club.pszKey), PaintLogo(club, SMALL_LOGO));
        SaveShellPicture(Text_Format("BullpenSidePics\\%s.bmp", club.pszKey), PaintSidePicture(scene, &club));
    }
    // The All-Star teams' monograms stand for their leagues too.
    for (const ClubInfo& league : std::span(CLUBS).subspan(FIRST_ALL_STAR_TEAM))
        SaveShellPicture(Text_Format("TeamLogos\\%s.bmp", league.pszFullName), PaintLogo(league, LARGE_LOGO));
    SaveShellPicture("BullpenSidePics\\VN_sidePic.bmp", PaintSidePicture(scene, nullptr));
}

void WriteParkPictures(const CBitmap& scene)
{
    // The park's name becomes the file name, so two parks with one name would overwrite each
    // other's pictures.
    for (const StadiumInfo& park : STADIUM_TABLE) {
        SaveShellPicture(Text_Format("StadiumLogos\\%s.bmp", park.pszName), PaintParkCard(scene, park));
        SaveShellPicture(Text_Format("StadiumLogos\\Schematics\\%s.bmp", park.pszName), PaintParkPlan(park));
    }
}

void WritePortraits()
{
    constexpr COLORREF SKIN_TONES[] = {RGB(232, 186, 152), RGB(190, 136, 96), RGB(124, 80, 56)};
    for (int i = 0; i < NUM_PLAYER_PHOTOS; ++i) {
        const int iSet = i / PHOTOS_PER_SET;
        // Sets run through the tones in pairs, without and then with a beard: set 3 gives tone 1
        // with a beard, and a seventh set would read past the three tones. Seeding by photo number
        // keeps each face independent of the others.
        const CBitmap portrait = PaintPortrait(SKIN_TONES[iSet / 2], iSet % 2, Dice(i));
        SaveShellPicture(Text_Format("Photos\\%03d.bmp", i), portrait);
        Data_Write(Text_Format(HUD_PORTRAIT_FORMAT, i), Image_WriteTga(ToImage(portrait)));
    }
}
