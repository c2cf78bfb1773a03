/*
 * Turns a batter's record and one row of a pitcher's repertoire into the chances of each way a
 * plate appearance can end, and also draws the next pitch type and works out its speed. The
 * batter's rates are worked out apart from the pitch, and the gathered inputs hold all that
 * PB_BuildMatchupFrom reads, so two matchups can be compared before either is built. Both men's
 * lines pass through RatesFor, which puts them on one footing for PB_CombineRates.
 */
#include "game/Matchup.h"

#include "base/Random.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace {

constexpr float HOME_HIT_EDGE = 1.03f;

constexpr float PROFILE_APPEARANCES = 600.0f;
constexpr float LEAST_EXTRA_BASE_SHARE = 0.005f;
constexpr float USUAL_EXTRA_BASE_SHARES[] = {0.60465115f, 0.069767445f, 0.3255814f};

/// On-base percentage counts hit batters and intentional walks, and the matchup has neither: the pitch model hits
/// its batters, and the manager orders the intentional walks. The unintentional share of the major leagues' free
/// passes in 2000: (3.754 - 0.249) / (3.754 + 0.324) walks a club game.
constexpr float WALK_SHARE_OF_FREE_PASSES = 0.8595f;

/// A line's at-bats leave out his sacrifice flies, which a matchup's outs in play take in. The major leagues of 2000
/// a hundred club games over: 3,445 at-bats, of which 1,868.1 were outs in play (less 931.4 hits and 645.5
/// strikeouts), and 31.2 sacrifice flies.
constexpr float AT_BATS_2000 = 3445.0f;
constexpr float OUTS_IN_PLAY_2000 = 1868.1f;
constexpr float SACRIFICE_FLIES_2000 = 31.2f;
constexpr float SACRIFICE_FLIES_PER_OUT_IN_PLAY = SACRIFICE_FLIES_2000 / OUTS_IN_PLAY_2000;

/// The free passes, sacrifice flies and walks of a plate appearance for the league's line of 2000, .270 with a .345
/// on-base percentage: a pitcher's wildness is his walks against these.
constexpr float LEAGUE_FREE_PASSES = (0.345f - 0.270f) / (1.0f - 0.270f);
constexpr float LEAGUE_LINE_SACRIFICE_FLIES = (1.0f - LEAGUE_FREE_PASSES) * SACRIFICE_FLIES_2000 / AT_BATS_2000;
constexpr float LEAGUE_LINE_WALKS =
    LEAGUE_FREE_PASSES * WALK_SHARE_OF_FREE_PASSES /
    (1.0f - LEAGUE_FREE_PASSES * (1.0f - WALK_SHARE_OF_FREE_PASSES) + LEAGUE_LINE_SACRIFICE_FLIES);

constexpr float SPENT_FATIGUE = 0.06f;
constexpr float FEET_PER_SECOND_PER_MPH = 22.0f / 15.0f;

/// By PitchType, as a share of the pitcher's fastball.
constexpr float PITCH_SPEED_SHARES[] = {0.9f, 1.0f, 0.83f, 0.91f, 0.87f, 0.74f, 0.93f, 0.98f, 0.89f, 0.84f};

constexpr PitchRow BATTING_PRACTICE_ROW = {
    .iType = PITCH_FASTBALL,
    .fUsage = 1.0f,
    .allowed = {.afAverage = {0.36f, 0.36f}, .afOnBase = {0.45f, 0.45f}, .afSlugging = {0.62f, 0.62f}}};

std::span<const PitchRow> Repertoire(const PlayerRecord& pitcher)
{
    return {pitcher.aPitches,
            static_cast<size_t>(std::clamp<int>(pitcher.nPitchTypes, 0, std::size(pitcher.aPitches)))};
}

// Takes the line by value because PB_BuildRateProfile may change the at-bats of the line it is
// given. The seven rates add up to 1 unless extreme slugging has used up the singles.
PlateRates RatesFor(ProfileLine line, float fAverage, float fOnBase, float fSlugging)
{
    // Read before the profile is built: an empty line comes back with one at-bat and would pass
    // for a man who hardly strikes out.
    const bool bNoRecord = line.fAtBats <= 0.0f;
    ProfileLine profile{};
    PB_BuildRateProfile(&line, fAverage, fOnBase, fSlugging, &profile);
    const float fOuts = profile.fAtBats - profile.fHits;
    const float fStrikeouts = bNoRecord ? 0.25f * fOuts : std::clamp(profile.fStrikeouts, 0.03f * fOuts, 0.8f * fOuts);
    const float fSingles = std::max(0.0f, profile.fHits - profile.fDoubles - profile.fTriples - profile.fHomeRuns);

    const float fOutsInPlay = fOuts - fStrikeouts;
    const float fSacrificeFlies = SACRIFICE_FLIES_PER_OUT_IN_PLAY * fOutsInPlay;
    PlateRates rates = {{fSingles, profile.fDoubles, profile.fTriples, profile.fHomeRuns,
                         profile.fWalks * WALK_SHARE_OF_FREE_PASSES, fStrikeouts, fOutsInPlay + fSacrificeFlies}};
    // By the plate appearances that end in one of these, as the league's rates are.
    const float fAppearances =
        PROFILE_APPEARANCES - profile.fWalks * (1.0f - WALK_SHARE_OF_FREE_PASSES) + fSacrificeFlies;
    for (float& fRate : rates.af) {
        fRate /= fAppearances;
    }
    return rates;
}

} // namespace

float PB_GetHomeHitEdge(bool bHomeAtBat)
{
    return bHomeAtBat ? HOME_HIT_EDGE : 1.0f / HOME_HIT_EDGE;
}

void PB_BuildRateProfile(ProfileLine* pLine, float fAverage, float fOnBase, float fSlugging, ProfileLine* pProfile)
{
    // Each limit rests on the average: on-base above it keeps the walks positive, and slugging
    // must lie between a single and a home run a hit.
    fAverage = std::clamp(fAverage, 0.01f, 0.75f);
    fOnBase = std::clamp(fOnBase, fAverage + 0.001f, 0.76f);
    fSlugging = std::clamp(fSlugging, fAverage + 0.001f, 4.0f * fAverage);
    // With no outs on the line, the strikeouts per out below would divide by zero.
    if (pLine->fAtBats == pLine->fHits) {
        pLine->fAtBats = pLine->fHits + 1.0f;
    }

    ProfileLine profile{};
    // On-base is hits plus walks over appearances, and hits are the average times what the walks
    // leave. Solved for walks, .270 and .345 give 0.075 * 600 / 0.73 = 61.6, leaving 538.4 at-bats
    // and 145.4 hits.
    profile.fWalks = (fOnBase - fAverage) * PROFILE_APPEARANCES / (1.0f - fAverage);
    profile.fAtBats = PROFILE_APPEARANCES - profile.fWalks;
    profile.fHits = fAverage * profile.fAtBats;
    profile.fStrikeouts = pLine->fStrikeouts / (pLine->fAtBats - pLine->fHits) * (profile.fAtBats - profile.fHits);

    const float afStored[] = {pLine->fDoubles, pLine->fTriples, pLine->fHomeRuns};
    const float fStoredTotal = afStored[0] + afStored[1] + afStored[2];
    float afShares[3];
    for (int i = 0; i < 3; ++i) {
        // The floor can carry the shares a little past 1 in total, yet slugging still comes out
        // right, as the divisor below uses the same shares.
        afShares[i] = fStoredTotal > 0.0f ? std::max(afStored[i] / fStoredTotal, LEAST_EXTRA_BASE_SHARE)
                                          : USUAL_EXTRA_BASE_SHARES[i];
    }
    // Bases beyond one a hit, over the mean extra bases of such a hit. With the usual shares and
    // .430 slugging, (231.5 - 145.4) / 1.72 gives about 50 extra-base hits: 30 doubles, 3.5
    // triples and 16 home runs.
    const float fExtraBaseHits =
        (profile.fAtBats * fSlugging - profile.fHits) / (afShares[0] + 2.0f * afShares[1] + 3.0f * afShares[2]);
    profile.fDoubles = afShares[0] * fExtraBaseHits;
    profile.fTriples = afShares[1] * fExtraBaseHits;
    profile.fHomeRuns = afShares[2] * fExtraBaseHits;
    *pProfile = profile;
}

bool PB_BatsLeft(const PlayerRecord& batter, const PlayerRecord& pitcher)
{
    return batter.iBats == HAND_SWITCH ? pitcher.iThrows != HAND_LEFT : batter.iBats == HAND_LEFT;
}

Matchup PB_BuildMatchup(const PlayerRecord& batter, const PlayerRecord& pitcher, const PitchRow& row,
                        const PlateRates& factors)
{
    return PB_BuildMatchupWith(PB_GetHittingRates(batter, pitcher), batter, pitcher, row, factors);
}

PlateRates PB_GetHittingRates(const PlayerRecord& batter, const PlayerRecord& pitcher)
{
    // The batter's splits go by the pitcher's arm, while a pitch row's go by the side the batter
    // stands on.
    const int iArm = pitcher.iThrows == HAND_LEFT ? HAND_LEFT : HAND_RIGHT;
    // A tired pitcher's rows have been worsened already; a tired batter pays here.
    const float fWorn = std::clamp(batter.fFatigue, 0.0f, 0.05f);
    // Slugging loses twice as much, at most 0.1. Figures pushed too low are caught by the limits
    // in PB_BuildRateProfile.
    return RatesFor(batter.battingLine, batter.batting.afAverage[iArm] - fWorn, batter.batting.afOnBase[iArm] - fWorn,
                    batter.batting.afSlugging[iArm] - 2.0f * fWorn);
}

Matchup PB_BuildMatchupWith(const PlateRates& hitting, const PlayerRecord& batter, const PlayerRecord& pitcher,
                            const PitchRow& row, const PlateRates& factors)
{
    return PB_BuildMatchupFrom(PB_GatherMatchupInputs(hitting, batter, pitcher, row, factors));
}

MatchupInputs PB_GatherMatchupInputs(const PlateRates& hitting, const PlayerRecord& batter, const PlayerRecord& pitcher,
                                     const PitchRow& row, const PlateRates& factors)
{
    const bool bBatsLeft = PB_BatsLeft(batter, pitcher);
    const int iSide = bBatsLeft ? HAND_LEFT : HAND_RIGHT;
    return {.hitting = hitting,
            .factors = factors,
            .pitchingLine = pitcher.pitchingLine,
            .afAllowed = {row.allowed.afAverage[iSide], row.allowed.afOnBase[iSide], row.allowed.afSlugging[iSide]},
            .fBatterGroundBalls = batter.fGroundBallShare,
            .fPitcherGroundBalls = pitcher.fPitchGroundBallShare,
            .fPull = batter.fPullShare,
            .fUpTheMiddle = batter.fMiddleShare,
            .bBatsLeft = bBatsLeft};
}

Matchup PB_BuildMatchupFrom(const MatchupInputs& inputs)
{
    Matchup matchup;
    matchup.bBatsLeft = inputs.bBatsLeft != 0;
    const PlateRates pitching =
        RatesFor(inputs.pitchingLine, inputs.afAllowed[0], inputs.afAllowed[1], inputs.afAllowed[2]);
    matchup.rates = PB_CombineRates(inputs.hitting, pitching, inputs.factors);
    // Goes by the pitcher's own walks, before the batter and the factors are mixed in. A rate of
    // 0.133 against the league's 0.089 makes about 1.5.
    matchup.fWildness = std::clamp(pitching.af[PLATE_WALK] / LEAGUE_LINE_WALKS, 0.4f, 2.2f);

    // Without a share for the pitcher the mean is the batter's own: 0.6 and 0.4 make 0.5, but 0.6
    // and 0 stay 0.6.
    const float fPitcherGrounders =
        inputs.fPitcherGroundBalls > 0.0f ? inputs.fPitcherGroundBalls : inputs.fBatterGroundBalls;
    matchup.fGroundBalls = std::clamp((inputs.fBatterGroundBalls + fPitcherGrounders) / 2.0f, 0.25f, 0.75f);
    if (inputs.fPull + inputs.fUpTheMiddle > 0.0f) {
        matchup.fPull = inputs.fPull;
        matchup.fUpTheMiddle = inputs.fUpTheMiddle;
    }
    return matchup;
}

bool PB_SameMatchupInputs(const MatchupInputs& first, const MatchupInputs& second)
{
    // Four-byte members only, so that no padding takes part in the comparison.
    static_assert(sizeof(MatchupInputs) ==
                  sizeof(float) * (2 * NUM_PLATE_OUTCOMES + sizeof(ProfileLine) / sizeof(float) + 3 + 4) +
                      sizeof(std::int32_t));
    // Compares bits, so 0 and -0 count as different; that can miss a match but never invent one.
    return std::memcmp(&first, &second, sizeof(MatchupInputs)) == 0;
}

PitchRow PB_GetPitchRow(const PlayerRecord& pitcher, int iPitchType)
{
    const auto rows = Repertoire(pitcher);
    const auto found = std::ranges::find_if(rows, [&](const PitchRow& row) { return row.iType == iPitchType; });
    // A type he does not throw gets the batting-practice row.
    return found != rows.end() ? *found : BATTING_PRACTICE_ROW;
}

int PB_ChoosePitchType(const PlayerRecord& pitcher, Count count, int iLastType, int nRepeats)
{
    const auto rows = Repertoire(pitcher);
    float afWeights[MAX_PITCH_ROWS];
    float fTotal = 0.0f;
    for (size_t i = 0; i < rows.size(); ++i) {
        const PitchRow& row = rows[i];
        const bool bHard = row.iType == PITCH_FASTBALL || row.iType == PITCH_SINKER;
        // Hard pitches gain weight when the pitcher is behind and lose it when he is ahead: 1.9 at
        // 3-0, 0.4 at 0-2.
        const float fByCount = bHard ? 1.0f + 0.3f * static_cast<float>(count.iBalls - count.iStrikes) : 1.0f;
        afWeights[i] = std::max(0.0f, row.fUsage) * fByCount * (row.iType == iLastType && nRepeats >= 2 ? 0.6f : 1.0f);
        fTotal += afWeights[i];
    }
    float fLeft = RANDOM_Uniform(RANDOM_PLAY) * fTotal;
    int iType = PITCH_FASTBALL;
    for (size_t i = 0; i < rows.size(); ++i) {
        const PitchRow& row = rows[i];
        // The type is overwritten while some of the draw is left, so the last one written wins.
        // Weights 2, 1, 1 and a draw of 2.5 leave 0.5 at the second row and -0.5 at the third: the
        // second is thrown.
        if (fLeft > 0.0f && afWeights[i] > 0.0f && row.iType >= PITCH_FASTBALL && row.iType <= PITCH_SCREWBALL) {
            iType = row.iType;
        }
        fLeft -= afWeights[i];
    }
    return iType;
}

float PB_GetPitchSpeed(const PlayerRecord& pitcher, int iPitchType)
{
    // A fresh arm of 5 gives 90 mph, or 132 feet per second at a share of 1; a spent one loses 3.5
    // mph.
    const float fFastballMph = 82.5f + 1.5f * std::clamp(pitcher.fArm, 1.0f, 10.0f) - 3.5f * PB_GetTiredness(pitcher);
    const float fShare = PITCH_SPEED_SHARES[std::clamp<int>(iPitchType, 0, std::size(PITCH_SPEED_SHARES) - 1)];
    return fFastballMph * fShare * FEET_PER_SECOND_PER_MPH;
}

float PB_GetPitchMovement(const PitchRow& row)
{
    // Half the four figures is on-base plus slugging averaged over both sides. A total of .775
    // makes (1.1 - 0.775) * 17.5 = 5.7; the less a pitch allows, the more it moves.
    const float fAllowed =
        (row.allowed.afOnBase[0] + row.allowed.afOnBase[1] + row.allowed.afSlugging[0] + row.allowed.afSlugging[1]) /
        2.0f;
    return std::clamp((1.1f - fAllowed) * 17.5f, 1.0f, 10.0f);
}

float PB_GetTiredness(const PlayerRecord& pitcher)
{
    return std::clamp(pitcher.fFatigue / SPENT_FATIGUE, 0.0f, 1.0f);
}
