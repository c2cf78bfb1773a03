#include "datagen/league/LeagueLevel.h"

#include "league/PlayerIndex.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"

namespace {

/// The level of the league's men, weighed as their managers play them, at which the league plays the figures of 2000
/// in both engines: 2000's .270 average, .345 on-base percentage, .437 slugging, strikeouts (645.5 of 3,445 at-bats)
/// and shares of triples (.196 of 3.2 extra-base hits a club game) and home runs (1.172).
constexpr float EXTRA_BASE_HITS_2000 = 1.832f + 0.196f + 1.172f;
constexpr LevelLine LEVEL_THAT_PLAYS_2000 = {.fAverage = 0.270f,
                                             .fWalkPoints = 0.345f - 0.270f,
                                             .fPowerPoints = 0.437f - 0.270f,
                                             .fStrikeouts = 645.5f / 3445.0f,
                                             .fTriplesShare = 0.196f / EXTRA_BASE_HITS_2000,
                                             .fHomeRunsShare = 1.172f / EXTRA_BASE_HITS_2000};

/// The share of a batter's plate appearances against a left-handed arm.
constexpr float SHARE_AGAINST_LEFT = Player_BlendHands({1.0f, 0.0f});

/// A rate split by hand, with this share of it from the left.
float Blend(const float (&afRate)[2], float fLeftShare)
{
    return fLeftShare * afRate[HAND_LEFT] + (1.0f - fLeftShare) * afRate[HAND_RIGHT];
}

/// Of the batters that an arm of each hand faces, by Hand, the share who stand in from the left, as the league's men
/// play: a switch hitter bats left against a right-hander.
struct LeftSideShares {
    float afAgainst[2] = {};
};

LeftSideShares LeftSide(const SeasonRecord& season, const PlayingTimes& played)
{
    double weight = 0, afLeft[2] = {};
    for (const auto& [id, fPlayed] : played.atBat) {
        const PlayerRecord& man = *Season_FindPlayer(&season, id);
        weight += fPlayed;
        afLeft[HAND_LEFT] += man.iBats == HAND_LEFT ? fPlayed : 0.0f;
        afLeft[HAND_RIGHT] += man.iBats == HAND_LEFT || man.iBats == HAND_SWITCH ? fPlayed : 0.0f;
    }
    if (weight <= 0)
        return {{SHARE_AGAINST_LEFT, SHARE_AGAINST_LEFT}};
    return {{static_cast<float>(afLeft[HAND_LEFT] / weight), static_cast<float>(afLeft[HAND_RIGHT] / weight)}};
}

/// Sums of one side's rates, each weighed by how much the man played.
struct Weighed {
    double weight = 0, average = 0, walkPoints = 0, powerPoints = 0, strikeouts = 0, extraBaseHits = 0, triples = 0,
           homeRuns = 0;

    /// `fLeftShare`: of his plate appearances, the share against the left hand (a batter's splits are by the arm he
    /// faces, an arm's by the side the batter stands on).
    void Add(float fPlayed, const RateSplits& rates, const ProfileLine& line, float fLeftShare)
    {
        const float fAverage = Blend(rates.afAverage, fLeftShare);
        weight += fPlayed;
        average += fPlayed * fAverage;
        walkPoints += fPlayed * (Blend(rates.afOnBase, fLeftShare) - fAverage);
        powerPoints += fPlayed * (Blend(rates.afSlugging, fLeftShare) - fAverage);
        const float fPerAtBat = fPlayed / line.fAtBats;
        strikeouts += fPerAtBat * line.fStrikeouts;
        extraBaseHits += fPerAtBat * (line.fDoubles + line.fTriples + line.fHomeRuns);
        triples += fPerAtBat * line.fTriples;
        homeRuns += fPerAtBat * line.fHomeRuns;
    }

    LevelLine Mean() const
    {
        const auto mean = [&](double sum) { return weight > 0 ? static_cast<float>(sum / weight) : 0.0f; };
        const auto share = [&](double sum) {
            return extraBaseHits > 0 ? static_cast<float>(sum / extraBaseHits) : 0.0f;
        };
        return {.fAverage = mean(average),
                .fWalkPoints = mean(walkPoints),
                .fPowerPoints = mean(powerPoints),
                .fStrikeouts = mean(strikeouts),
                .fTriplesShare = share(triples),
                .fHomeRunsShare = share(homeRuns)};
    }
};

/// `bTriples`: whether the triples share is mended. Every arm's typical line is drawn as though he ran as an average
/// man, so the arms allow alike few triples whatever the dice, and a shift could only move them all by a whole one.
LevelLine Mended(const LevelLine& shift, const LevelLine& measured, bool bTriples)
{
    const auto mend = [&](float LevelLine::*pRate) {
        return shift.*pRate + LEVEL_THAT_PLAYS_2000.*pRate - measured.*pRate;
    };
    return {.fAverage = mend(&LevelLine::fAverage),
            .fWalkPoints = mend(&LevelLine::fWalkPoints),
            .fPowerPoints = mend(&LevelLine::fPowerPoints),
            .fStrikeouts = mend(&LevelLine::fStrikeouts),
            .fTriplesShare = bTriples ? mend(&LevelLine::fTriplesShare) : 0.0f,
            .fHomeRunsShare = mend(&LevelLine::fHomeRunsShare)};
}

} // namespace

LeagueLevel LeagueLevel_Measure(const SeasonRecord& season, const PlayingTimes& played)
{
    Weighed batters, pitchers;
    for (const auto& [id, fPlayed] : played.atBat) {
        const PlayerRecord& man = *Season_FindPlayer(&season, id);
        batters.Add(fPlayed, man.batting, man.battingLine, SHARE_AGAINST_LEFT);
    }
    const LeftSideShares leftSide = LeftSide(season, played);
    for (const auto& [id, fFaced] : played.onTheMound) {
        const PlayerRecord& arm = *Season_FindPlayer(&season, id);
        const float fLeftShare = leftSide.afAgainst[arm.iThrows == HAND_LEFT ? HAND_LEFT : HAND_RIGHT];
        pitchers.Add(fFaced, Player_GetAllowedRates(&arm), arm.pitchingLine, fLeftShare);
    }
    return {.batting = batters.Mean(), .allowed = pitchers.Mean()};
}

LeagueLevel LeagueLevel_Mend(const LeagueLevel& shift, const LeagueLevel& measured)
{
    return {.batting = Mended(shift.batting, measured.batting, true),
            .allowed = Mended(shift.allowed, measured.allowed, false)};
}
