// The clubs' logos, which alone tell the clubs apart where a screen has no room for names.
#include "league/Clubs.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string_view>

namespace {

/// How far apart two colours look, as the distance of their CIE L*a*b* values: about 2 is the least that shows, and
/// 30 tells two things apart at a glance.
float LookedApart(std::uint32_t uOne, std::uint32_t uOther)
{
    const auto lab = [](std::uint32_t uColour) {
        std::array<double, 3> linear;
        for (int i = 0; i < 3; ++i) {
            const double fChannel = (uColour >> (16 - 8 * i) & 0xff) / 255.0;
            linear[i] = fChannel <= 0.04045 ? fChannel / 12.92 : std::pow((fChannel + 0.055) / 1.055, 2.4);
        }
        const auto [r, g, b] = linear;
        const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        const double fx = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
        const double fy = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
        const double fz = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
        return std::array{116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
    };
    const auto one = lab(uOne), other = lab(uOther);
    return static_cast<float>(std::hypot(one[0] - other[0], one[1] - other[1], one[2] - other[2]));
}

constexpr float AT_A_GLANCE = 30;

} // namespace

TEST(ClubLogos, TheLooksOfTheLabColoursAreThoseOfTheirDefinition)
{
    EXPECT_NEAR(LookedApart(0x000000, 0xffffff), 100, 0.1);
    EXPECT_NEAR(LookedApart(0x808080, 0x808080), 0, 0.01);
    EXPECT_NEAR(LookedApart(0xff0000, 0x000000), 117.3, 0.5) << "pure red: L 53.2, a 80.1, b 67.2";
}

TEST(ClubLogos, NoTwoClubsShareTheirLettersOrLookAlike)
{
    for (std::size_t i = 0; i < std::size(CLUBS); ++i) {
        const ClubInfo& club = CLUBS[i];
        EXPECT_GE(LookedApart(club.uLogoDisc, club.uLogoInk), 1.5f * AT_A_GLANCE)
            << club.pszKey << ": the letters show on the disc";
        for (std::size_t j = i + 1; j < std::size(CLUBS); ++j) {
            const ClubInfo& other = CLUBS[j];
            EXPECT_NE(std::string_view(club.pszMonogram), std::string_view(other.pszMonogram))
                << club.pszKey << " and " << other.pszKey;
            const float fDiscs = LookedApart(club.uLogoDisc, other.uLogoDisc);
            const float fInks = LookedApart(club.uLogoInk, other.uLogoInk);
            EXPECT_GE(std::max(fDiscs, fInks), AT_A_GLANCE)
                << club.pszKey << " and " << other.pszKey << ": discs " << fDiscs << ", letters " << fInks;
        }
    }
}
