#include "game/PitchModel.h"

#include "base/Math.h"
#include "base/Random.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

namespace {

/// By strikes, then balls.
using CountTable = float[3][4];

constexpr CountTable AIMS_AT_ZONE = {
    {0.76f, 0.82f, 0.90f, 0.98f}, {0.56f, 0.68f, 0.80f, 0.93f}, {0.28f, 0.42f, 0.62f, 0.86f}};
constexpr CountTable SWINGS_AT_STRIKE = {
    {0.44f, 0.58f, 0.55f, 0.10f}, {0.74f, 0.76f, 0.78f, 0.70f}, {0.88f, 0.89f, 0.90f, 0.91f}};
constexpr CountTable CHASES_NEAR_MISS = {
    {0.24f, 0.33f, 0.30f, 0.04f}, {0.47f, 0.49f, 0.49f, 0.38f}, {0.66f, 0.68f, 0.69f, 0.68f}};

/// A hitter ahead in the count waits for his pitch; with two strikes he only defends the plate.
constexpr CountTable CONTACT_QUALITY = {
    {1.04f, 1.06f, 1.10f, 1.15f}, {0.98f, 1.01f, 1.04f, 1.10f}, {0.90f, 0.92f, 0.95f, 1.00f}};

constexpr float CHASE_FALLOFF_FT = 0.62f;
constexpr float CHECK_SWING_SHARE = 0.10f;
/// Of checked swings, the share the catcher asks about, and of those the share ruled to have gone round.
constexpr float CHECKED_SWING_APPEAL_CHANCE = 0.35f;
constexpr float WENT_ROUND_ON_APPEAL_CHANCE = 0.3f;
constexpr float MISSES_STRIKE = 0.135f;
constexpr float MISSES_NEAR_MISS = 0.22f;
constexpr float MISSES_PER_FOOT_OUTSIDE = 0.50f;
constexpr float FOUL_SHARE_OF_CONTACT = 0.455f;

/// How a matchup's walks and strikeouts against the league's bend the batter's eye and bat: a strong arm also walks a
/// few fewer. Fitted over matchups from a fifth of the league's walks and strikeouts to three times them, fresh arms
/// to tiring ones, as an umpire calls the pitches, who gives a little to whoever is behind in the count (three balls
/// have a wider zone to miss than two strikes have to hit) and now and then rules that a checked swing went round.
constexpr float PATIENCE_AT_LEAGUE_RATES = 1.055f;
constexpr float PATIENCE_PER_WALKS = 0.63f;
constexpr float PATIENCE_STEEPENING = 0.14f;
constexpr float PATIENCE_PER_STRIKEOUTS = 0.12f;
constexpr float OVERMATCHED_AT_LEAGUE_RATES = 0.982f;
constexpr float OVERMATCHED_PER_STRIKEOUTS = 0.75f;
constexpr float OVERMATCHED_STEEPENING = 0.28f;
constexpr float OVERMATCHED_PER_WALKS = 0.125f;

/// Brings the mean quality of all contact to 1, so that the count and the location move hits about without adding any.
constexpr float MEAN_CONTACT_QUALITY = 0.995f;
/// A home run goes with the square of the quality and a single with its root, and contact spread about its mean has a
/// higher mean square and a lower mean root than ordinary contact. These are the means over a season's contact, the
/// pitches that tired arms hang included, so that a matchup's batted balls give back its rates.
constexpr float MEAN_SQUARED_CONTACT_QUALITY = 1.026f;
constexpr float MEAN_ROOT_CONTACT_QUALITY = 0.997f;

constexpr float SCATTER_FT = 0.40f;
constexpr float SLIP_CHANCE = 0.05f;
constexpr float SLIP_SCATTER_FT = 1.05f;
constexpr float HANG_CHANCE = 0.04f;

constexpr float STRIKE_TARGET_INSET_FT = 0.26f;
constexpr float BALL_TARGET_OUTSET_FT = 0.36f;
constexpr float INTENTIONAL_BALL_X_FT = 3.0f;
constexpr float BEAN_BALL_X_FT = 2.5f;

constexpr float LEAST_RATE = 1e-5f;
constexpr float LEAST_OUTS_IN_PLAY = 0.05f;

/// Of the outs in the air, the share caught in foul ground. Every foul out is one of these: a foul off the bat is a
/// strike and no out, or the plate appearance would end in more outs, and fewer walks and strikeouts, than the
/// matchup's rates say.
constexpr float FOUL_POP_SHARE_OF_OUTS = 0.14f;
constexpr float BLOOP_SHARE_OF_SINGLES = 0.55f;

/// A place in a ring of targets: the side of the plate and the height, each -1 to 1. Seen from behind the plate, left
/// is the third-base side.
struct RingPlace {
    float fSide;
    float fHeight;
};
constexpr RingPlace TARGET_RING[PITCH_TARGETS_PER_RING] = {{1, 1},   {0, 1},  {-1, 1}, {-1, 0},
                                                           {-1, -1}, {0, -1}, {1, -1}, {1, 0}};

float Draw()
{
    return RANDOM_Uniform(RANDOM_PLAY);
}

bool Chance(float fProbability)
{
    return RANDOM_Chance(RANDOM_PLAY, fProbability);
}

float AtCount(const CountTable& table, Count count)
{
    return table[std::clamp(count.iStrikes, 0, 2)][std::clamp(count.iBalls, 0, 3)];
}

float AgainstLeague(const Matchup& matchup, PlateOutcome outcome)
{
    return std::clamp(matchup.rates.af[outcome] / LEAGUE_RATES.af[outcome], 0.15f, 3.5f);
}

// Walks and strikeouts feed on each other through deep counts. The exponents of these two tendencies are fitted so
// that pitch-by-pitch play gives back the matchup's own rates. A walk takes four balls, so past the league's walks each
// further one asks ever more of the eye, as a strikeout does of the bat.
float Patience(const Matchup& matchup)
{
    const float fWalks = AgainstLeague(matchup, PLATE_WALK);
    const float fSteeper = PATIENCE_STEEPENING * std::max(0.0f, std::log(fWalks));
    return PATIENCE_AT_LEAGUE_RATES * std::pow(fWalks, PATIENCE_PER_WALKS + fSteeper) /
           std::pow(AgainstLeague(matchup, PLATE_STRIKEOUT), PATIENCE_PER_STRIKEOUTS);
}

/// A strikeout takes three strikes before the ball is put in play, so against a power arm each further miss adds
/// fewer strikeouts than the last: past the league's rate the batter's plight climbs ever more steeply.
float Overmatched(const Matchup& matchup)
{
    const float fStrikeouts = AgainstLeague(matchup, PLATE_STRIKEOUT);
    const float fSteeper = OVERMATCHED_STEEPENING * std::max(0.0f, std::log(fStrikeouts));
    return OVERMATCHED_AT_LEAGUE_RATES * std::pow(fStrikeouts, OVERMATCHED_PER_STRIKEOUTS + fSteeper) *
           std::pow(AgainstLeague(matchup, PLATE_WALK), OVERMATCHED_PER_WALKS);
}

/// How the batter's eye and his bat bend the chances of a pitch. All follow from his walks and strikeouts.
enum BatterLean {
    LEAN_PATIENCE = 0,
    LEAN_OVERMATCHED = 1,
    LEAN_AIMS_AT_ZONE = 2,     ///< The odds on the pitcher going after the zone.
    LEAN_LOOKS_AT_STRIKE = 3,  ///< The odds against his offering at a strike, before two strikes.
    LEAN_LOOKS_PROTECTING = 4, ///< The same with two strikes.
    LEAN_CHASES = 5,           ///< The odds on his chasing a pitch off the plate.
    LEAN_MISSES = 6,           ///< The odds on his swinging through it.
    LEAN_FOULS = 7,            ///< The odds on his fouling off what he touches.
    NUM_LEANS = 8,
};

float LeanOf(const Matchup& matchup, BatterLean lean);

float WorkOutLean(const Matchup& matchup, BatterLean lean)
{
    switch (lean) {
    case LEAN_PATIENCE: return Patience(matchup);
    case LEAN_OVERMATCHED: return Overmatched(matchup);
    case LEAN_AIMS_AT_ZONE: return std::pow(LeanOf(matchup, LEAN_PATIENCE), -0.9f);
    case LEAN_LOOKS_AT_STRIKE: return std::pow(LeanOf(matchup, LEAN_PATIENCE), 0.35f);
    case LEAN_LOOKS_PROTECTING: return std::pow(LeanOf(matchup, LEAN_OVERMATCHED), 0.7f);
    case LEAN_CHASES: return std::pow(LeanOf(matchup, LEAN_PATIENCE), -0.8f);
    case LEAN_MISSES: return std::pow(LeanOf(matchup, LEAN_OVERMATCHED), 1.42f);
    case LEAN_FOULS: return std::pow(LeanOf(matchup, LEAN_OVERMATCHED), 0.45f);
    default: return 1.0f;
    }
}

float LeanOf(const Matchup& matchup, BatterLean lean)
{
    static_assert(NUM_LEANS <= std::size(BatterLeans{}.afLeans));
    BatterLeans& kept = matchup.leans;
    const auto uWalks = std::bit_cast<std::uint32_t>(matchup.rates.af[PLATE_WALK]);
    const auto uStrikeouts = std::bit_cast<std::uint32_t>(matchup.rates.af[PLATE_STRIKEOUT]);
    if (kept.uWalks != uWalks || kept.uStrikeouts != uStrikeouts) {
        kept = {.uWalks = uWalks, .uStrikeouts = uStrikeouts};
    }
    const std::uint32_t uBit = 1u << lean;
    if (!(kept.uKnown & uBit)) {
        kept.afLeans[lean] = WorkOutLean(matchup, lean);
        kept.uKnown |= uBit;
    }
    return kept.afLeans[lean];
}

/// How far a pitcher's wildness scatters his pitches, kept for the last few wildnesses: his changes only with the pitch
/// and as he tires.
float ScatterOf(float fWildness)
{
    constexpr int REMEMBERED_BITS = 4;
    struct RememberedScatter {
        std::uint32_t uWildness = 0;
        bool bKnown = false;
        float fScatter = 0.0f;
    };
    static std::array<RememberedScatter, size_t{1} << REMEMBERED_BITS> aScatters;
    const auto uWildness = std::bit_cast<std::uint32_t>(fWildness);
    RememberedScatter& slot = aScatters[MATH_HashSlot(uWildness, REMEMBERED_BITS)];
    if (!slot.bKnown || slot.uWildness != uWildness) {
        slot = {.uWildness = uWildness, .bKnown = true, .fScatter = SCATTER_FT * std::pow(fWildness, 0.15f)};
    }
    return slot.fScatter;
}

float ScaleOdds(float fProbability, float fFactor)
{
    return fProbability * fFactor / (1.0f - fProbability + fProbability * fFactor);
}

int DrawIndex(std::span<const float> weights)
{
    float fTotal = 0.0f;
    for (const float fWeight : weights) {
        fTotal += fWeight;
    }
    float fLeft = Draw() * fTotal;
    for (size_t i = 0; i + 1 < weights.size(); ++i) {
        fLeft -= weights[i];
        if (fLeft <= 0.0f && weights[i] > 0.0f) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(weights.size()) - 1;
}

/// Pitchers work down and away: how often each place of the ring is aimed at, with the batter on the side away from
/// the sign of fAway.
constexpr std::array<float, PITCH_TARGETS_PER_RING> RingWeights(float fAway)
{
    std::array<float, PITCH_TARGETS_PER_RING> afWeights{};
    for (int i = 0; i < PITCH_TARGETS_PER_RING; ++i) {
        afWeights[i] = (1.0f + 0.35f * fAway * TARGET_RING[i].fSide) * (1.0f - 0.45f * TARGET_RING[i].fHeight);
    }
    return afWeights;
}
constexpr auto RING_WEIGHTS_FOR_LEFTY = RingWeights(1.0f);
constexpr auto RING_WEIGHTS_FOR_RIGHTY = RingWeights(-1.0f);

int DrawRingPlace(bool bBatsLeft)
{
    return DrawIndex(bBatsLeft ? RING_WEIGHTS_FOR_LEFTY : RING_WEIGHTS_FOR_RIGHTY);
}

/// A pitch on the edge is the best there is; one down the middle, or nowhere near, is none.
float RatePitch(const PitchPlan& plan, const StrikeZone& zone)
{
    const float fFromEdge = std::fabs(PB_DistanceFromZone(zone, plan.fTargetX, plan.fTargetY));
    return std::clamp((1.7f - 2.0f * fFromEdge) * (1.0f - plan.fHang), 0.0f, 2.0f);
}

float MissChance(const Matchup& matchup, float fOutside, float fHang)
{
    const float fBase = fOutside <= 0.0f ? MISSES_STRIKE : MISSES_NEAR_MISS + MISSES_PER_FOOT_OUTSIDE * fOutside;
    return ScaleOdds(std::min(fBase, 0.97f), LeanOf(matchup, LEAN_MISSES) * (1.0f - 0.6f * fHang));
}

/// A contact hitter also puts more of what he touches in play, and so sees fewer two-strike counts.
float FoulChance(const Matchup& matchup)
{
    return ScaleOdds(FOUL_SHARE_OF_CONTACT, LeanOf(matchup, LEAN_FOULS));
}

/// Inside pitches are pulled, outside ones go the other way.
float DrawSprayAngle(const Matchup& matchup, float fPitchX)
{
    const float fInside = std::clamp(matchup.bBatsLeft ? -fPitchX : fPitchX, -1.0f, 1.0f);
    const float fOpposite = std::max(0.05f, 1.0f - matchup.fPull - matchup.fUpTheMiddle);
    const float afThirds[] = {matchup.fPull * (1.0f + 0.4f * fInside), matchup.fUpTheMiddle,
                              fOpposite * (1.0f - 0.4f * fInside)};
    const int iThird = DrawIndex(afThirds);
    const float fFromPullLine = 1.0f + (static_cast<float>(iThird) + Draw()) * (88.0f / 3.0f);
    return matchup.bBatsLeft ? fFromPullLine : 90.0f - fFromPullLine;
}

BattedBall DrawOutInPlay(const Matchup& matchup, float fAngle)
{
    if (Chance(matchup.fGroundBalls)) {
        return {RESULT_GROUND_OUT, fAngle, 0.0f};
    }
    return {Chance(FOUL_POP_SHARE_OF_OUTS) ? RESULT_FOUL_POP : RESULT_FLY_OUT, fAngle, 0.0f};
}

} // namespace

Matchup PB_ChopSwing(Matchup matchup)
{
    matchup.rates = PB_CombineRates(matchup.rates, LEAGUE_RATES, {{1.1f, 0.7f, 0.7f, 0.3f, 1.0f, 0.7f, 1.0f}});
    matchup.fGroundBalls = 0.8f;
    return matchup;
}

PlateRates PB_CombineRates(const PlateRates& batter, const PlateRates& pitcher, const PlateRates& factors)
{
    PlateRates combined;
    float fTotal = 0.0f;
    for (int i = 0; i < NUM_PLATE_OUTCOMES; ++i) {
        combined.af[i] = std::max(LEAST_RATE, batter.af[i] * pitcher.af[i] / LEAGUE_RATES.af[i]);
        fTotal += combined.af[i];
    }
    // A factor makes more or fewer of its outcome out of outs in play: a park that turns fly balls into home runs, or
    // a field that takes hits away, leaves the walks and strikeouts as they were.
    static_assert(PLATE_OUT_IN_PLAY == NUM_PLATE_OUTCOMES - 1);
    float fOthers = 0.0f;
    for (int i = 0; i < PLATE_OUT_IN_PLAY; ++i) {
        combined.af[i] *= factors.af[i] / fTotal;
        fOthers += combined.af[i];
    }
    const float fShrink = std::min(1.0f, (1.0f - LEAST_OUTS_IN_PLAY) / fOthers);
    for (int i = 0; i < PLATE_OUT_IN_PLAY; ++i) {
        combined.af[i] *= fShrink;
    }
    combined.af[PLATE_OUT_IN_PLAY] = 1.0f - fOthers * fShrink;
    return combined;
}

UmpireLean PB_DrawUmpire(bool bVariable)
{
    UmpireLean umpire;
    if (bVariable) {
        umpire.fExpansion = RANDOM_Range(RANDOM_PLAY, -0.08f, 0.08f);
        umpire.fHeightOffset = RANDOM_Range(RANDOM_PLAY, -0.2f, 0.2f);
        umpire.fSideOffset = RANDOM_Range(RANDOM_PLAY, -0.05f, 0.2f);
    }
    return umpire;
}

float PB_GetZoneBottom(int iHeightInches)
{
    constexpr float ZONE_BOTTOM_FT_PER_INCH = 1.6f / 73.0f;
    return std::clamp(ZONE_BOTTOM_FT_PER_INCH * static_cast<float>(iHeightInches), 1.45f, 1.8f);
}

float PB_GetCountLean(const UmpireLean& umpire, Count count, bool bVariable)
{
    constexpr float UMPIRE_COUNT_LEAN_FT = 0.03f;
    const float fLean = bVariable ? UMPIRE_COUNT_LEAN_FT : 0.0f;
    return umpire.fExpansion + fLean * static_cast<float>(std::min(count.iBalls, 3) - std::min(count.iStrikes, 2));
}

StrikeZone PB_GetCalledZone(const UmpireLean& umpire, float fBottom, float fExpansion, bool bBatsLeft)
{
    const float fOutward = umpire.fSideOffset / 2.0f * (bBatsLeft ? 1.0f : -1.0f);
    const float fRaised = fBottom + umpire.fHeightOffset / 2.0f;
    return {.fLeft = fOutward - ZONE_HALF_WIDTH_FT - fExpansion / 2.0f,
            .fRight = fOutward + ZONE_HALF_WIDTH_FT + fExpansion / 2.0f,
            .fBottom = fRaised - fExpansion,
            .fTop = fRaised + ZONE_HEIGHT_FT + fExpansion};
}

float PB_DistanceFromZone(const StrikeZone& zone, float fX, float fY)
{
    const float fWide = std::max(zone.fLeft - fX, fX - zone.fRight);
    const float fTall = std::max(zone.fBottom - fY, fY - zone.fTop);
    return fWide > 0.0f && fTall > 0.0f ? std::sqrt(fWide * fWide + fTall * fTall) : std::max(fWide, fTall);
}

int PB_ChooseIntent(const Matchup& matchup, Count count, float fCare)
{
    const float fAtZone =
        ScaleOdds(AtCount(AIMS_AT_ZONE, count), LeanOf(matchup, LEAN_AIMS_AT_ZONE)) * (1.0f - 0.8f * fCare);
    if (!Chance(fAtZone)) {
        return INTENT_FIRST_BALL_TARGET + DrawRingPlace(matchup.bBatsLeft);
    }
    const int iBehind = count.iBalls - count.iStrikes;
    if (Chance(ScaleOdds(0.16f + 0.14f * static_cast<float>(std::max(iBehind, -1)),
                         1.0f / LeanOf(matchup, LEAN_PATIENCE)) *
               (1.0f - fCare))) {
        return INTENT_DOWN_THE_MIDDLE;
    }
    return INTENT_FIRST_STRIKE_TARGET + DrawRingPlace(matchup.bBatsLeft);
}

void PB_AimPitch(PitchPlan* pPlan, const StrikeZone& zone, bool bBatsLeft)
{
    const int iIntent = pPlan->iIntent;
    pPlan->fTargetX = (zone.fLeft + zone.fRight) / 2.0f;
    pPlan->fTargetY = (zone.fBottom + zone.fTop) / 2.0f;
    if (iIntent == INTENT_WIDE_OF_RIGHTY || iIntent == INTENT_WIDE_OF_LEFTY) {
        pPlan->fTargetX = iIntent == INTENT_WIDE_OF_LEFTY ? INTENTIONAL_BALL_X_FT : -INTENTIONAL_BALL_X_FT;
        pPlan->fTargetY = zone.fTop + 1.0f;
    } else if (iIntent == INTENT_AT_THE_BATTER) {
        pPlan->fTargetX = bBatsLeft ? -BEAN_BALL_X_FT : BEAN_BALL_X_FT;
        pPlan->fTargetY = zone.fTop;
    } else if (iIntent >= INTENT_FIRST_BALL_TARGET && iIntent < INTENT_DOWN_THE_MIDDLE) {
        const RingPlace& place = TARGET_RING[(iIntent - INTENT_FIRST_BALL_TARGET) % PITCH_TARGETS_PER_RING];
        const float fMargin = iIntent < INTENT_FIRST_STRIKE_TARGET ? BALL_TARGET_OUTSET_FT : -STRIKE_TARGET_INSET_FT;
        pPlan->fTargetX += place.fSide * ((zone.fRight - zone.fLeft) / 2.0f + fMargin);
        pPlan->fTargetY += place.fHeight * ((zone.fTop - zone.fBottom) / 2.0f + fMargin);
    }
}

void PB_ThrowPitch(PitchPlan* pPlan, const StrikeZone& zone, float fWildness, float fTiredness)
{
    pPlan->fHang = 0.0f;
    if (pPlan->iIntent >= INTENT_FIRST_BALL_TARGET) {
        const bool bSlipped = Chance(SLIP_CHANCE * fWildness);
        const float fScatter = bSlipped ? SLIP_SCATTER_FT : ScatterOf(fWildness);
        pPlan->fTargetX += fScatter * RANDOM_Gaussian(RANDOM_PLAY);
        pPlan->fTargetY += 1.15f * fScatter * RANDOM_Gaussian(RANDOM_PLAY);
        pPlan->fTargetY = std::clamp(pPlan->fTargetY, -0.5f, 7.0f);
        if (Chance(HANG_CHANCE * (1.0f + 2.0f * fTiredness))) {
            pPlan->fHang = 0.3f + 0.7f * Draw();
        }
    }
    pPlan->fRating = RatePitch(*pPlan, zone);
}

SwingDecision PB_DecideSwing(const Matchup& matchup, Count count, const StrikeZone& zone, const PitchPlan& plan)
{
    if (plan.iIntent < INTENT_FIRST_BALL_TARGET || std::fabs(plan.fTargetX) > HIT_BATTER_OFFSET_FT) {
        return SWING_TAKE;
    }
    const float fOutside = PB_DistanceFromZone(zone, plan.fTargetX, plan.fTargetY);
    if (fOutside <= 0.0f) {
        const float fLooking = LeanOf(matchup, count.iStrikes == 2 ? LEAN_LOOKS_PROTECTING : LEAN_LOOKS_AT_STRIKE);
        return Chance(ScaleOdds(AtCount(SWINGS_AT_STRIKE, count), 1.0f / fLooking)) ? SWING_FULL : SWING_TAKE;
    }
    const float fTempted = AtCount(CHASES_NEAR_MISS, count) * std::exp(-fOutside / CHASE_FALLOFF_FT);
    const float fChases = ScaleOdds(fTempted, LeanOf(matchup, LEAN_CHASES));
    const float fDraw = Draw();
    if (fDraw < fChases) {
        return SWING_FULL;
    }
    return fDraw < fChases * (1.0f + 2.0f * CHECK_SWING_SHARE) ? SWING_CHECK : SWING_TAKE;
}

CheckedSwingRuling PB_RuleCheckedSwing()
{
    CheckedSwingRuling ruling;
    ruling.bAppealed = Chance(CHECKED_SWING_APPEAL_CHANCE);
    ruling.bWentRound = ruling.bAppealed && Chance(WENT_ROUND_ON_APPEAL_CHANCE);
    return ruling;
}

BattedBall PB_DrawSwingResult(const Matchup& matchup, Count count, const StrikeZone& zone, const PitchPlan& plan)
{
    const float fOutside = PB_DistanceFromZone(zone, plan.fTargetX, plan.fTargetY);
    if (Chance(MissChance(matchup, fOutside, plan.fHang))) {
        return {};
    }
    const float fAngle = DrawSprayAngle(matchup, plan.fTargetX);
    if (Chance(FoulChance(matchup))) {
        return PB_DrawFoul(fAngle);
    }
    const float fLocation = std::clamp(0.9f - 0.4f * fOutside, 0.5f, 1.2f) * (1.0f + 0.4f * plan.fHang);
    return PB_DrawBallInPlay(matchup, fAngle, AtCount(CONTACT_QUALITY, count) * fLocation / MEAN_CONTACT_QUALITY);
}

BattedBall PB_DrawBallInPlay(const Matchup& matchup, float fAngle, float fQuality)
{
    const float* afRates = matchup.rates.af;
    const float fInPlay = 1.0f - afRates[PLATE_WALK] - afRates[PLATE_STRIKEOUT];
    float afWeights[] = {afRates[PLATE_SINGLE] * std::sqrt(fQuality) / MEAN_ROOT_CONTACT_QUALITY,
                         afRates[PLATE_DOUBLE] * fQuality, afRates[PLATE_TRIPLE] * fQuality,
                         afRates[PLATE_HOME_RUN] * fQuality * fQuality / MEAN_SQUARED_CONTACT_QUALITY, 0.0f};
    afWeights[4] = std::max(0.1f * fInPlay, fInPlay - afWeights[0] - afWeights[1] - afWeights[2] - afWeights[3]);

    switch (DrawIndex(afWeights)) {
    case PLATE_SINGLE: return {RESULT_SINGLE, fAngle, Chance(BLOOP_SHARE_OF_SINGLES) ? 1.0f : 0.0f};
    case PLATE_DOUBLE: return {RESULT_DOUBLE, fAngle, 0.0f};
    case PLATE_TRIPLE: return {RESULT_TRIPLE, fAngle, 1.0f};
    case PLATE_HOME_RUN: return {RESULT_HOME_RUN, fAngle, std::clamp(fQuality - 2.0f + 2.0f * Draw(), -1.0f, 1.0f)};
    default: return DrawOutInPlay(matchup, fAngle);
    }
}

BattedBall PB_DrawFoul(float fAngle)
{
    // Most fouls go straight back; the rest are hooked or sliced past the nearer line.
    if (Chance(0.55f)) {
        return {RESULT_FOUL, std::clamp(fAngle, 15.0f, 75.0f), Chance(0.25f) ? 1.0f : 0.0f};
    }
    const float fPastLine = 10.0f + 14.0f * Draw();
    const float fLineAngle = fAngle < 45.0f ? 360.0f - fPastLine : 90.0f + fPastLine;
    return {RESULT_FOUL, fLineAngle, Chance(0.5f) ? 1.0f : 0.0f};
}

BattedBall PB_DrawBuntResult(const StrikeZone& zone, const PitchPlan& plan, float fSkill, bool bSacrifice)
{
    const float fOutside = std::max(0.0f, PB_DistanceFromZone(zone, plan.fTargetX, plan.fTargetY));
    if (Chance(0.12f - 0.08f * fSkill + 0.4f * fOutside)) {
        return {};
    }
    if (Chance((bSacrifice ? 0.40f : 0.52f) - 0.2f * fSkill)) {
        return {RESULT_FOUL, 45.0f, 0.0f};
    }
    const float fFromLine = 9.0f + 18.0f * Draw();
    const float fAngle = Chance(0.5f) ? fFromLine : 90.0f - fFromLine;
    const bool bPoppedUp = Chance(plan.fTargetY > zone.fTop - 0.4f ? 0.18f : 0.05f);
    return {bSacrifice ? RESULT_SACRIFICE_BUNT : RESULT_BUNT, fAngle, bPoppedUp ? 1.0f : 0.0f};
}

BattedBall PB_SimulatePitch(const Matchup& matchup, Count count, float fCare, float fTiredness,
                            const UmpireLean& umpire)
{
    const StrikeZone zone =
        PB_GetCalledZone(umpire, StrikeZone{}.fBottom, PB_GetCountLean(umpire, count, true), matchup.bBatsLeft);
    PitchPlan plan;
    plan.iIntent = PB_ChooseIntent(matchup, count, fCare);
    PB_AimPitch(&plan, zone, matchup.bBatsLeft);
    PB_ThrowPitch(&plan, zone, matchup.fWildness, fTiredness);
    if ((matchup.bBatsLeft ? -plan.fTargetX : plan.fTargetX) > HIT_BATTER_OFFSET_FT) {
        return {RESULT_HIT_BY_PITCH, 0.0f, 0.0f};
    }
    const SwingDecision decision = PB_DecideSwing(matchup, count, zone, plan);
    if (decision == SWING_FULL) {
        return PB_DrawSwingResult(matchup, count, zone, plan);
    }
    if (decision == SWING_CHECK && PB_RuleCheckedSwing().bWentRound) {
        return {RESULT_STRIKE, 0.0f, PB_WENT_ROUND};
    }
    return {PB_DistanceFromZone(zone, plan.fTargetX, plan.fTargetY) > 0.0f ? RESULT_BALL : RESULT_STRIKE, 0.0f, 0.0f};
}
