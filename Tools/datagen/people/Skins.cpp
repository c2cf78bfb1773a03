/*
 * Paints heads, arms, hands, glove and mask as functions of column and height, handed to
 * Paint_Part. A head takes the most work: Skin_PaintHead derives a Face from the head's number,
 * turns each column into a distance from the nose, and blends the skin from PaintFeatures with
 * hair by the amount HairAt returns. That distance has no sign, so one eye, brow and cheek serve
 * both sides.
 */
#include "datagen/people/Skins.h"

#include "datagen/people/Paint.h"

namespace {

constexpr Color SKIN_TONES[SKIN_COUNT] = {{230, 180, 148}, {190, 134, 96}, {124, 82, 58}};
constexpr Color HAIR_COLORS[] = {{34, 28, 26}, {78, 54, 34}, {140, 104, 58}};

enum Whiskers { CLEAN_SHAVEN, GOATEE, FULL_BEARD, MOUSTACHE, WHISKERS_COUNT };

struct Face {
    Color skin, hair;
    Whiskers whiskers;
    bool bEyeBlack;
};

constexpr float EYE_HEIGHT_FT = 5.625f, EYE_OFFSET_FT = 0.11f, MOUTH_HEIGHT_FT = 5.39f;

// Turns a soft spot into a filled one with a narrow rim: full strength from 0.25 up, which is out
// to about 0.7 of the radius.
float Solid(float fSpot)
{
    return std::min(1.0f, fSpot * 4.0f);
}

/// `x` is the distance around the head from the nose, in feet.
Color PaintFeatures(const Face& face, float x, float y)
{
    const float dx = x - EYE_OFFSET_FT, dy = y - EYE_HEIGHT_FT;
    Color color = face.skin;
    color *= 1.0f - 0.25f * Paint_Spot(dx / 0.11f, (dy - 0.01f) / 0.06f);
    color *= 1.0f + 0.09f * Paint_Spot(x / 0.035f, (y - 5.55f) / 0.1f);
    color *= 1.0f - 0.16f * Paint_Spot((x - 0.055f) / 0.03f, (y - 5.52f) / 0.07f);
    color *= 1.0f - 0.5f * Paint_Spot((x - 0.025f) / 0.035f, (y - 5.472f) / 0.018f);
    color *= 1.0f - 0.22f * Paint_Spot(x / 0.5f, (y - 5.2f) / 0.08f);
    color.y *= 1.0f - 0.06f * Paint_Spot((x - 0.17f) / 0.11f, (y - 5.51f) / 0.08f);

    // Later dabs cover earlier ones, so the order counts: the pupil goes over the white of the
    // eye, and the dark line of the mouth over the lips.
    const auto dab = [&](const Color& paint, float fSpot) { color = MATH_Lerp(color, paint, Solid(fSpot)); };
    dab({226, 220, 212}, Paint_Spot(dx / 0.052f, dy / 0.02f));
    dab({40, 30, 26}, Paint_Spot(dx / 0.025f, dy / 0.025f));
    dab(face.skin * 0.35f, Paint_Spot(dx / 0.06f, (dy - 0.018f) / 0.009f));
    dab(face.hair, Paint_Spot(dx / 0.085f, (dy - 0.055f + 2.0f * dx * dx) / 0.018f));
    dab({face.skin.x * 0.84f, face.skin.y * 0.66f, face.skin.z * 0.7f},
        Paint_Spot(x / 0.1f, (y - MOUTH_HEIGHT_FT) / 0.03f));
    dab(face.skin * 0.4f, Paint_Spot(x / 0.105f, (y - MOUTH_HEIGHT_FT) / 0.008f));
    if (face.bEyeBlack)
        dab({30, 28, 28}, Paint_Spot(dx / 0.07f, (dy + 0.06f) / 0.02f));
    return color;
}

float HairAt(const Face& face, float x, float y)
{
    // The hairline steps with distance from the nose: high on the forehead, down at the temple, up
    // around the ear and low at the back.
    const float fHairline = x < 0.36f ? 5.84f : x < 0.44f ? 5.54f : x < 0.54f ? 5.68f : 5.38f;
    float fHair = std::clamp((y - fHairline) / 0.04f, 0.0f, 1.0f);
    // A band that climbs along the jaw, from 5.3 ft at the chin to 5.4 at x = 0.3, with the mouth
    // cut out.
    const float fJaw = Solid(Paint_Spot(x / 0.47f, (y - 5.3f - 1.1f * x * x) / 0.11f)) *
                       (1.0f - Solid(Paint_Spot(x / 0.12f, (y - MOUTH_HEIGHT_FT) / 0.04f)));
    // Even a clean-shaven face keeps 0.12 of it as stubble.
    fHair = std::max(fHair, fJaw * (face.whiskers == FULL_BEARD ? 0.85f : 0.12f));
    if (face.whiskers != CLEAN_SHAVEN)
        fHair = std::max(fHair, Solid(Paint_Spot(x / 0.125f, (y - 5.438f + 2.5f * x * x) / 0.024f)));
    if (face.whiskers == GOATEE)
        fHair = std::max(fHair, Solid(Paint_Spot(x / 0.12f, (y - 5.295f) / 0.065f)));
    return fHair;
}

} // namespace

Image Skin_PaintHead(int iHead)
{
    // Head 5 gives skin 1 and round 1, a goatee. Whiskers repeat after four rounds, so heads 13 to
    // 24 have those of 1 to 12 with eye black added.
    const int iSkin = (iHead - 1) % SKIN_COUNT, iRound = (iHead - 1) / SKIN_COUNT;
    const Face face = {.skin = SKIN_TONES[iSkin],
                       .hair = HAIR_COLORS[iSkin == 0 ? (iRound + 1) % std::size(HAIR_COLORS) : 0],
                       .whiskers = static_cast<Whiskers>(iRound % WHISKERS_COUNT),
                       .bEyeBlack = iRound >= WHISKERS_COUNT};
    return Paint_Part(128, 128, HEAD_SPAN, [&](float u, float y) {
        const float x = MATH_Abs(Body_HeadAngle(u)) * 0.28f;
        // Noise goes by u, not x, so the strands are not mirrored as the face is.
        const Color hair = face.hair * (1.0f + 0.25f * Paint_Noise(u * 90.0f, y * 30.0f));
        return MATH_Lerp(PaintFeatures(face, x, y), hair, HairAt(face, x, y));
    });
}

Image Skin_PaintArm(int iSkin)
{
    return Paint_Part(32, 32, ARM_SPAN, [&](float u, float y) {
        // Darkest just under the sleeve and on the inner side, a quarter across.
        const float fShade = 0.18f * Paint_Spot((y - 4.15f) / 0.2f) + 0.08f * Paint_Spot((u - 0.25f) / 0.25f);
        return SKIN_TONES[iSkin - 1] * (0.98f - fShade + 0.03f * Paint_Noise(u * 6.0f, y * 4.0f));
    });
}

Image Skin_PaintHand(int iSkin)
{
    return Paint_Part(32, 32, HAND_SPAN, [&](float u, float y) {
        const bool bBetweenFingers = y < 2.68f && std::fmod(u * 10.0f, 1.0f) < 0.25f;
        return SKIN_TONES[iSkin - 1] * (bBetweenFingers ? 0.72f : 0.98f);
    });
}

Image Gear_PaintGlove()
{
    return Paint_Part(64, 64, MITT_SPAN, [](float u, float y) {
        Color color = Color{150, 90, 44} * (1.0f + 0.08f * Paint_Noise(u * 14.0f, y * 12.0f));
        color *= 1.0f - 0.55f * Paint_Spot((u - 0.25f) / 0.2f, (y - 2.45f) / 0.36f); // The pocket.
        if (y < 2.6f && std::fmod(u * 10.0f, 1.0f) < 0.18f)
            color *= 0.55f;
        // Two rows of stitches, each dash filling 0.6 of a twentieth of the width.
        const bool bLace =
            (MATH_Abs(y - 2.16f) < 0.02f || MATH_Abs(y - 2.84f) < 0.02f) && std::fmod(u * 20, 1.0f) < 0.6f;
        return bLace ? Color{214, 170, 110} : color;
    });
}

Image Gear_PaintMask()
{
    return Paint_Part(16, 32, MASK_SPAN, [](float u, float y) {
        const bool bBar = u > 0.13f && y < 5.73f && y > 5.37f;
        return bBar ? Color{130, 134, 142} : Color{30, 32, 40};
    });
}
