#include "league/Ratings.h"

#include "league/PlayerRecord.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr float AVERAGE_RATING = 5.5f;
constexpr float AVERAGE_HANDS = 0.976f;
constexpr float AVERAGE_RUNS_PER_GAME = 5.15f;
constexpr float AVERAGE_VALUE = 7.0f;

/// Outs in a game that are made at the plate, not on the bases.
constexpr float BATTING_OUTS_PER_GAME = 25.0f;

/// What batters would do against someone who has no pitch at all.
constexpr float HELPLESS_RUNS_ALLOWED = 15.0f;

constexpr int PRIME_BEGINS_AGE = 27;
constexpr int PRIME_ENDS_AGE = 31;

constexpr float LOWEST_GRADE = 10.0f;
constexpr float HIGHEST_GRADE = 100.0f;

/// No pitch may be hit better or worse than the repertoire as a whole by more than this share.
constexpr float MAX_PITCH_SPREAD = 0.25f;

/// Runs a game at a position.
struct PositionDemands {
    float fPerGlove;   ///< Saved by each point of glove.
    float fStranger;   ///< Lost by someone who has never played there.
    float fLeftHanded; ///< Lost by a left-handed thrower.
    float fScarcity;   ///< What being able to play there at all is worth.
};

constexpr PositionDemands POSITION_DEMANDS[NUM_POSITIONS + 1] = {
    {0.00f, 0.00f, 0.0f, 0.00f},  // none
    {0.05f, 0.00f, 0.0f, 0.00f},  // P
    {0.30f, 1.50f, 0.5f, 0.08f},  // C
    {0.15f, 0.25f, 0.0f, -0.07f}, // 1B
    {0.35f, 0.60f, 0.5f, 0.03f},  // 2B
    {0.30f, 0.50f, 0.5f, 0.01f},  // 3B
    {0.45f, 0.75f, 0.5f, 0.06f},  // SS
    {0.20f, 0.30f, 0.0f, -0.04f}, // LF
    {0.35f, 0.45f, 0.0f, 0.02f},  // CF
    {0.22f, 0.32f, 0.0f, -0.04f}, // RF
    {0.00f, 0.00f, 0.0f, -0.09f}, // DH
};

/// Points of value for each run a game that one of the nine men adds.
constexpr float VALUE_PER_RUN = 20.0f;

float Glove(const PlayerRecord* pPlayer, int iPosition)
{
    const float fHands = std::clamp((pPlayer->fHands - AVERAGE_HANDS) * 4.0f, -0.3f, 0.16f);
    return 0.09f * (Player_GetRange(pPlayer, iPosition) - AVERAGE_RATING) + 0.02f * (pPlayer->fArm - AVERAGE_RATING) +
           fHands;
}

float RunProduction(const PlayerRecord* pPlayer)
{
    const float fAboveAverage = Player_BattingRuns(pPlayer, HAND_BOTH) - AVERAGE_RUNS_PER_GAME / 9;
    return std::max(0.0f, AVERAGE_VALUE + VALUE_PER_RUN * fAboveAverage);
}

/// What the years ahead will add to a young player's value, or take from an old one's.
float AgeOutlook(int iAge)
{
    return 0.45f * static_cast<float>(std::max(0, PRIME_BEGINS_AGE - iAge)) -
           0.4f * static_cast<float>(std::max(0, iAge - PRIME_ENDS_AGE));
}

/// The share of plate appearances that end in a walk.
float WalkRate(const RateSplits& rates)
{
    const float fAverage = Player_BlendHands(rates.afAverage);
    return (Player_BlendHands(rates.afOnBase) - fAverage) / std::max(0.01f, 1 - fAverage);
}

/// Where a value lies between those of the worst and the best player, 0 to 1 inside them.
float Standing(float fValue, float fWorst, float fBest)
{
    return (fValue - fWorst) / (fBest - fWorst);
}

float StuffStanding(const PlayerRecord* pPlayer, const RateSplits& allowed)
{
    const ProfileLine& line = pPlayer->pitchingLine;
    const float fStrikeoutShare = line.fStrikeouts / std::max(1.0f, line.fAtBats - line.fHits);
    return 0.65f * Standing(Player_BlendHands(allowed.afAverage), 0.345f, 0.195f) +
           0.35f * Standing(fStrikeoutShare, 0.08f, 0.43f);
}

std::int8_t Grade(float fStanding)
{
    const float fGrade = LOWEST_GRADE + (HIGHEST_GRADE - LOWEST_GRADE) * std::clamp(fStanding, 0.0f, 1.0f);
    return static_cast<std::int8_t>(std::lround(fGrade));
}

std::int8_t GradeOfRating(float fRating)
{
    return Grade(Standing(fRating, 1.0f, 10.0f));
}

/// Calls `visit(a rate of the first, the same rate of the second)` for all six.
template <class Visit>
void ForEachRate(RateSplits& first, RateSplits& second, Visit visit)
{
    for (const int iHand : {HAND_LEFT, HAND_RIGHT}) {
        visit(first.afAverage[iHand], second.afAverage[iHand]);
        visit(first.afOnBase[iHand], second.afOnBase[iHand]);
        visit(first.afSlugging[iHand], second.afSlugging[iHand]);
    }
}

} // namespace

float Player_RunsPerGame(const RateSplits& rates, int iHand)
{
    const float fRunsPerAtBat = Player_RateAgainst(rates.afOnBase, iHand) * Player_RateAgainst(rates.afSlugging, iHand);
    return BATTING_OUTS_PER_GAME * fRunsPerAtBat / std::max(0.01f, 1 - Player_RateAgainst(rates.afAverage, iHand));
}

float Player_BattingRuns(const PlayerRecord* pPlayer, int iHand)
{
    return Player_RunsPerGame(pPlayer->batting, iHand) / 9 + 0.008f * (pPlayer->fSpeed - AVERAGE_RATING);
}

float Player_RunsAllowed(const PlayerRecord* pPlayer)
{
    const float fRuns = Player_RunsPerGame(Player_GetAllowedRates(pPlayer), HAND_BOTH);
    return fRuns > 0 ? fRuns : HELPLESS_RUNS_ALLOWED;
}

float Player_GetRange(const PlayerRecord* pPlayer, int iPosition)
{
    const bool bOutfield = iPosition >= POSITION_LEFT_FIELD && iPosition <= POSITION_RIGHT_FIELD;
    return bOutfield ? pPlayer->fOutfieldRange : pPlayer->fInfieldRange;
}

float Player_FieldingRuns(const PlayerRecord* pPlayer, int iPosition)
{
    if (iPosition < POSITION_PITCHER || iPosition >= POSITION_DH)
        return 0;
    const PositionDemands& demands = POSITION_DEMANDS[iPosition];
    const bool bWrongHand = pPlayer->iThrows == HAND_LEFT && iPosition != pPlayer->iMainPosition;
    return demands.fPerGlove * Glove(pPlayer, iPosition) -
           demands.fStranger * (1 - pPlayer->afFamiliarity[iPosition - 1]) - (bWrongHand ? demands.fLeftHanded : 0.0f);
}

float Player_CurrentValue(const PlayerRecord* pPlayer)
{
    if (Player_IsPitcher(pPlayer)) {
        const float fWorkload = 0.7f + 0.045f * pPlayer->fEndurance;
        return std::max(0.0f,
                        fWorkload * (AVERAGE_VALUE + 2.8f * (AVERAGE_RUNS_PER_GAME - Player_RunsAllowed(pPlayer))));
    }
    const int iPosition = pPlayer->iMainPosition;
    const float fDefence = Player_FieldingRuns(pPlayer, iPosition) + POSITION_DEMANDS[iPosition].fScarcity;
    return std::max(0.0f, RunProduction(pPlayer) + VALUE_PER_RUN * fDefence);
}

void Player_UpdateRatings(PlayerRecord* pPlayer)
{
    const float fRange = Player_GetRange(pPlayer, pPlayer->iMainPosition);
    pPlayer->fRunProduction = RunProduction(pPlayer);
    pPlayer->fOverall = std::max(0.0f, Player_CurrentValue(pPlayer) + AgeOutlook(pPlayer->iAge));
    pPlayer->fGlove = Glove(pPlayer, pPlayer->iMainPosition);
    pPlayer->fReaction = std::clamp(fRange, 0.0f, 10.0f);
    pPlayer->fFieldingSpeed = std::clamp(0.5f * (pPlayer->fSpeed + fRange), 1.0f, 10.0f);
    pPlayer->fCatcherArm = std::clamp(pPlayer->afFamiliarity[POSITION_CATCHER - 1], 0.0f, 1.0f);
}

void Player_ComputeGrades(const PlayerRecord* pPlayer, std::int8_t aiGrades[NUM_GRADES])
{
    const float fAverage = Player_BlendHands(pPlayer->batting.afAverage);
    const float fExtraBases = Player_BlendHands(pPlayer->batting.afSlugging) - fAverage;
    aiGrades[GRADE_HITTING] = Grade(Standing(fAverage, 0.180f, 0.360f));
    aiGrades[GRADE_POWER] = Grade(Standing(fExtraBases, 0.014f, 0.320f));
    aiGrades[GRADE_ARM] = GradeOfRating(pPlayer->fArm);
    aiGrades[GRADE_RUNNING] = GradeOfRating(pPlayer->fSpeed);
    aiGrades[GRADE_FIELDING] = Grade(Standing(Glove(pPlayer, pPlayer->iMainPosition), -0.5f, 0.5f));
    aiGrades[GRADE_EYE] = Grade(Standing(WalkRate(pPlayer->batting), 0.02f, 0.185f));

    const RateSplits allowed = Player_GetAllowedRates(pPlayer);
    const bool bPitches = Player_BlendHands(allowed.afAverage) > 0;
    aiGrades[GRADE_STUFF] = Grade(bPitches ? StuffStanding(pPlayer, allowed) : 0.0f);
    aiGrades[GRADE_CONTROL] = Grade(bPitches ? Standing(WalkRate(allowed), 0.17f, 0.035f) : 0.0f);
    aiGrades[GRADE_ENDURANCE] = GradeOfRating(pPlayer->fEndurance);
}

void Manager_NormalizePitchRows(PitchRow* pRows, int nRows)
{
    const std::span rows(pRows, nRows);
    RateSplits mean;
    for (PitchRow& row : rows)
        ForEachRate(mean, row.allowed, [&](float& fMean, float fRate) { fMean += row.fUsage * fRate; });

    float fSpread = 0;
    for (PitchRow& row : rows) {
        ForEachRate(mean, row.allowed, [&](float fMean, float fRate) {
            if (fMean > 0)
                fSpread = std::max(fSpread, std::abs(fRate - fMean) / fMean);
        });
    }
    if (fSpread <= MAX_PITCH_SPREAD)
        return;
    const float fKept = MAX_PITCH_SPREAD / fSpread;
    for (PitchRow& row : rows)
        ForEachRate(mean, row.allowed, [&](float fMean, float& fRate) { fRate = fMean + fKept * (fRate - fMean); });
}

void Player_NormalizePitchMix(PlayerRecord* pPlayer)
{
    float fTotal = 0;
    for (const PitchRow& row : pPlayer->aPitches)
        fTotal += row.fUsage;
    if (fTotal <= 0)
        return;
    for (PitchRow& row : pPlayer->aPitches)
        row.fUsage /= fTotal;
    Manager_NormalizePitchRows(pPlayer->aPitches, pPlayer->nPitchTypes);
}
