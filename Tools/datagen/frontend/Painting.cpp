/*
 * Renders the night ballpark sample by sample, holds the shared drawing helpers and runs the front
 * end's writers. SceneColour follows a ray from the camera and ends it on the field, through
 * GroundColour, or on the fence, stands and sky, through BackgroundColour; PaintNightGame averages
 * the samples, darkens the corners and adds the light towers. Generate paints that scene once and
 * lends it to the writers that use it as a backdrop. One Dice runs through the samples in order,
 * so an added draw changes the noise after it.
 */
#include "datagen/frontend/Painting.h"

#include "base/Math.h"
#include "datagen/common/DataSet.h"
#include "datagen/common/Dice.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace {

constexpr std::uint32_t MAGENTA = 0xffff00ff;

/// The scene's camera stands behind and above home plate, looking at centre field.
constexpr float EYE_HEIGHT_FT = 46, EYE_BACK_FT = 92, FOCAL_PIXELS = 620, HORIZON_Y = 236;
constexpr float FENCE_FT = 380;

// COLORREF keeps red in its lowest byte, so x is red, y green and z blue, each from 0 to 255.
Vector3 Colour(COLORREF color)
{
    return {static_cast<float>(color & 0xff), static_cast<float>(color >> 8 & 0xff),
            static_cast<float>(color >> 16 & 0xff)};
}

/// x is across, z from home plate toward centre field.
Vector3 GroundColour(float x, float z)
{
    // Turns the ground by 45 degrees so that the foul lines become the axes. First base at x = z =
    // 63.6 then lies 90 along first and 0 along third.
    const float fAlongFirst = (z + x) * 0.7071f, fAlongThird = (z - x) * 0.7071f;
    const bool bFair = fAlongFirst > 0 && fAlongThird > 0;
    const float fNearLine = std::min(fAlongFirst, fAlongThird), fFarLine = std::max(fAlongFirst, fAlongThird);
    const float fFromMound = std::hypot(x, z - 60.5f), fFromHome = std::hypot(x, z);
    const auto isBag = [&](float a, float b) {
        return std::fabs(fAlongFirst - a) < 1.1f && std::fabs(fAlongThird - b) < 1.1f;
    };
    if ((std::fabs(fNearLine) < 0.3f && fFarLine > 3) || isBag(89, 1) || isBag(1, 89) || isBag(89, 89) ||
        fFromHome < 0.9f)
        return {240, 240, 232};

    const bool bInfieldGrass = fNearLine > 3 && fFarLine < 86;
    if (fFromHome < 13 || fFromMound < 9 || (fNearLine > -3 && fFromMound < 95 && !bInfieldGrass) ||
        fFromHome > FENCE_FT - 22)
        return {168, 112, 68};
    // Fifteen-foot squares are lighter where the sum is odd: 20 along first and 40 along third
    // give 1 + 2 = 3.
    const int iSquare = static_cast<int>(std::floor(fAlongFirst / 15) + std::floor(fAlongThird / 15));
    return bFair && iSquare % 2 ? Vector3{62, 138, 58} : Vector3{48, 118, 50};
}

Vector3 BackgroundColour(float fHeight, float fAround, Dice& dice)
{
    constexpr COLORREF SHIRTS[] = {RGB(200, 200, 210), RGB(170, 50, 50), RGB(50, 80, 160), RGB(190, 150, 120),
                                   RGB(30, 34, 50)};
    if (fHeight < 11)
        return fHeight > 10 ? Colour(THEME_GOLD) : Vector3{16, 56, 60};
    // The stands rise from 62 feet behind centre field to 120 at the sides, starting at 0.11
    // radians off centre and done by 0.42.
    const float fTop = 62 + 58 * std::clamp(std::fabs(fAround) * 3.2f - 0.35f, 0.0f, 1.0f);
    if (fHeight > fTop)
        return MATH_Lerp(Vector3{52, 84, 150}, Colour(THEME_NIGHT), std::min((fHeight - 50) / 150, 1.0f));
    // Adding 2 keeps fmod's argument positive for any angle from atan; a negative remainder would
    // pass the test and darken the stands left of centre.
    if (std::fmod(fHeight - 11, 30.0f) > 25 || fHeight > fTop - 3 || std::fmod(fAround + 2, 0.075f) < 0.004f)
        return {20, 30, 56};
    return Colour(dice.Pick(SHIRTS)) * 0.72f;
}

Vector3 SceneColour(float x, float y, Dice& dice)
{
    const float fAcross = (x - FRAME_WIDTH / 2) / FOCAL_PIXELS, fDown = (y - HORIZON_Y) / FOCAL_PIXELS;
    const float fSlope = 1 + fAcross * fAcross;
    // Solves for where the ray meets a circle of 380 feet about home plate, measured forward from
    // the eye. Straight ahead the slope is 1 and the result 92 + 380 = 472.
    const float fToFence = (EYE_BACK_FT + std::sqrt(MATH_Square(EYE_BACK_FT) +
                                                    fSlope * (MATH_Square(FENCE_FT) - MATH_Square(EYE_BACK_FT)))) /
                           fSlope;
    if (const float fHeight = EYE_HEIGHT_FT - fDown * fToFence; fHeight > 0)
        return BackgroundColour(fHeight, std::atan(fAcross), dice);
    // Getting here means the ray falls to the ground before the fence, so fDown is positive and
    // the division cannot be by zero.
    const float fDistance = EYE_HEIGHT_FT / fDown;
    return GroundColour(fAcross * fDistance, fDistance - EYE_BACK_FT) * dice.Range(0.92f, 1.08f);
}

void PaintLightTower(CDC& dc, CPoint at)
{
    // The translucent discs pile up, so the glow is strongest in the middle.
    for (int iRadius = 130; iRadius > 10; iRadius -= 4)
        dc.FillEllipse(Circle(at, iRadius), Translucent(RGB(190, 214, 255), iRadius > 50 ? 2 : 7));
    for (const int dx : {-10, 10})
        dc.DrawLine({at.x + dx, at.y + 12}, {at.x + dx, at.y + 62}, RGB(24, 34, 60), 3);
    for (int i = 0; i < 21; ++i)
        dc.FillEllipse(Circle({at.x - 24 + i % 7 * 8, at.y - 8 + i / 7 * 8}, 3), RGB(255, 253, 238));
}

void Generate()
{
    Ui_StartOffscreen();
    const CBitmap scene = PaintNightGame();
    WriteScreens(scene);
    WriteButtons();
    WriteClubPictures(scene);
    WriteParkPictures(scene);
    WritePortraits();
    WriteOverlays();
    WriteReplayControls();
}

const DataSet frontend("frontend", Generate);

} // namespace

COLORREF Mix(COLORREF from, COLORREF to, float fShare)
{
    const Vector3 v = MATH_Lerp(Colour(from), Colour(to), fShare);
    return RGB(static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z));
}

void DrawShadowedText(CDC& dc, std::string_view text, const CRect& rect, const CFont& font, COLORREF color, int iFormat)
{
    const int iDrop = 1 + font.iHeight / 24;
    dc.SetFont(font);
    dc.SetTextColor(Translucent(COLOR_BLACK, 150));
    dc.DrawText(text, rect.Moved(iDrop, iDrop), iFormat);
    dc.SetTextColor(color);
    dc.DrawText(text, rect, iFormat);
}

void FillSlantedBar(CDC& dc, const CRect& rect, COLORREF color)
{
    const int iLean = rect.Height() / 4;
    const CPoint corners[] = {{rect.left + iLean, rect.top},
                              {rect.right, rect.top},
                              {rect.right - iLean, rect.bottom},
                              {rect.left, rect.bottom}};
    dc.FillPolygon(corners, color);
}

void SaveShellPicture(std::string_view name, const CBitmap& picture)
{
    std::vector<std::uint32_t> pixels = picture.GetPixels();
    // Transparency becomes all or nothing: under half alpha turns magenta, the rest opaque.
    for (std::uint32_t& pixel : pixels)
        pixel = pixel >> 24 < 128 ? MAGENTA : pixel | 0xff000000;
    Data_Write(SHELL_ART_FOLDER + std::string(name),
               CBitmap::FromPixels(pixels, picture.Width(), picture.Height()).Encode("BMP"));
}

CBitmap PaintNightGame()
{
    constexpr int SAMPLES = 3;
    // The fixed seed repeats the same noise on each run.
    Dice dice(1);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < FRAME_HEIGHT; ++y) {
        for (int x = 0; x < FRAME_WIDTH; ++x) {
            Vector3 v{};
            for (int i = 0; i < SAMPLES * SAMPLES; ++i)
                v += SceneColour(x + (i % SAMPLES + 0.5f) / SAMPLES, y + (i / SAMPLES + 0.5f) / SAMPLES, dice);
            // Averages the nine samples and darkens toward the corners: the factor is 1 at (400,
            // 300) and 0.5 at (0, 0).
            v *= (1.0f - 0.5f * (MATH_Square(x / 400.0f - 1) + MATH_Square(y / 300.0f - 1)) / 2) / (SAMPLES * SAMPLES);
            const auto level = [](float f) { return static_cast<std::uint32_t>(std::min(f, 255.0f)); };
            pixels.push_back(0xff000000 | level(v.x) << 16 | level(v.y) << 8 | level(v.z));
        }
    }
    CBitmap scene = CBitmap::FromPixels(pixels, FRAME_WIDTH, FRAME_HEIGHT);
    CDC dc(scene);
    PaintLightTower(dc, {66, 64});
    PaintLightTower(dc, {734, 64});
    return scene;
}

void PaintBaseball(CDC& dc, CPoint center, int iRadius)
{
    for (int i = 0; i < iRadius; ++i) {
        const float fShare = std::sqrt(static_cast<float>(i) / static_cast<float>(iRadius));
        dc.FillEllipse(Circle({center.x - i / 3, center.y - i / 3}, iRadius - i),
                       Mix(RGB(176, 180, 196), COLOR_WHITE, fShare));
    }
    for (const float fSide : {-1.0f, 1.0f}) {
        const auto seam = [&](float fAngle, float fOut) {
            // Each seam follows a circle centred 1.32 radii to the side; fSide mirrors it, and 0.9
            // and 0.43 below tilt both by about 25 degrees. At angle 0 a stitch starts 0.50 radii
            // from the ball's middle.
            const Vector3 v{fSide * (1.32f - fOut * std::cos(fAngle)), fOut * std::sin(fAngle), 0};
            return CPoint{center.x + static_cast<int>(std::lround((v.x * 0.9f - v.y * 0.43f) * iRadius)),
                          center.y + static_cast<int>(std::lround((v.x * 0.43f + v.y * 0.9f) * iRadius))};
        };
        for (int i = -5; i <= 5; ++i)
            dc.DrawLine(seam(i * 0.15f, 0.82f), seam(i * 0.15f + 0.03f, 0.96f), THEME_RED, std::max(1, iRadius / 20));
    }
}
