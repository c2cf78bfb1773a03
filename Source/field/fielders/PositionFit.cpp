// How well a player fields a position, his own or another.
#include "field/fielders/Defense.h"
#include "league/PlayerRecord.h"

#include <algorithm>

namespace {

struct PositionDemands {
    float afCarryOver[FIELDER_COUNT]; ///< How much of his familiarity with each position serves him here.
    float fRangeLost;                 ///< By a complete stranger to it,
    float fFieldingLost;              ///< who loses this too.
    bool bNeedsRightHander;
};

// clang-format off
constexpr PositionDemands POSITION_DEMANDS[FIELDER_COUNT] = {
    // P  C      1B     2B     3B     SS     LF     CF     RF
    {{1, 0,     0,     0,     0,     0,     0,     0,     0},     2, 0.05f, false}, // P
    {{0, 1,     0,     0,     0,     0,     0,     0,     0},     4, 0.2f,  false}, // C
    {{0, 0.5f,  1,     0.67f, 0.67f, 0.67f, 0.5f,  0.5f,  0.5f},  2, 0.05f, false}, // 1B
    {{0, 0.25f, 0.33f, 1,     0.5f,  0.67f, 0.25f, 0.25f, 0.25f}, 4, 0.05f, true},  // 2B
    {{0, 0.25f, 0.33f, 0.5f,  1,     0.67f, 0.25f, 0.25f, 0.25f}, 3, 0.05f, true},  // 3B
    {{0, 0.25f, 0.33f, 0.67f, 0.5f,  1,     0.25f, 0.25f, 0.25f}, 4, 0.05f, true},  // SS
    {{0, 0.33f, 0.33f, 0.33f, 0.33f, 0.33f, 1,     0.7f,  0.85f}, 3, 0.05f, false}, // LF
    {{0, 0.33f, 0.33f, 0.33f, 0.33f, 0.33f, 0.7f,  1,     0.7f},  3, 0.05f, false}, // CF
    {{0, 0.33f, 0.33f, 0.33f, 0.33f, 0.33f, 0.85f, 0.7f,  1},     3, 0.05f, false}, // RF
};
// clang-format on

struct PositionFit {
    float fRange = 0.0f;
    float fFielding = 0.0f;
    float fFit = 0.0f;
};

PositionFit Rate(const PlayerRecord& player, int iPosition)
{
    const PositionDemands& demands = POSITION_DEMANDS[iPosition - POSITION_PITCHER];
    float fFit = 0.0f;
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        fFit = std::max(fFit, player.afFamiliarity[i] * demands.afCarryOver[i]);
    }

    const float fStrangeness = std::max(0.0f, 1.0f - fFit);
    float fRange = iPosition >= POSITION_LEFT_FIELD ? player.fOutfieldRange : player.fInfieldRange;
    fRange -= demands.fRangeLost * fStrangeness;
    float fFielding = player.fHands - demands.fFieldingLost * fStrangeness;
    if (demands.bNeedsRightHander && player.iThrows == HAND_LEFT) {
        fFielding -= 0.15f;
        fRange *= 0.75f;
    }
    return {std::max(1.0f, fRange), fFielding, fFit};
}

} // namespace

void Defense_RatePositionFit(const PlayerRecord* pPlayer, int iPosition, float* pfRange, float* pfFielding,
                             float* pfFit)
{
    const bool bFields = pPlayer && iPosition >= POSITION_PITCHER && iPosition <= POSITION_RIGHT_FIELD;
    const PositionFit fit = bFields ? Rate(*pPlayer, iPosition) : PositionFit{};
    if (pfRange) {
        *pfRange = fit.fRange;
    }
    if (pfFielding) {
        *pfFielding = fit.fFielding;
    }
    if (pfFit) {
        *pfFit = fit.fFit;
    }
}
