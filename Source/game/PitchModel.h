// The chances behind a pitch: where it is aimed and goes, whether the batter offers, and what he does with it.
// Nothing here knows the field, so the season's quick simulation plays by the same numbers. Draws from stream 0.
#pragma once

#include "game/PitchTypes.h"

#include <cstdint>

/// What a plate appearance can come to, hit batters and sacrifices aside.
enum PlateOutcome {
    PLATE_SINGLE = 0,
    PLATE_DOUBLE = 1,
    PLATE_TRIPLE = 2,
    PLATE_HOME_RUN = 3,
    PLATE_WALK = 4,
    PLATE_STRIKEOUT = 5,
    PLATE_OUT_IN_PLAY = 6,
    NUM_PLATE_OUTCOMES = 7,
};

/// Chances, or factors on them, by PlateOutcome.
struct PlateRates {
    float af[NUM_PLATE_OUTCOMES] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
};

/// The major leagues of 2000, which every player is measured against: by a plate appearance that ends in an at-bat, a
/// walk that was not ordered or a sacrifice fly, as a matchup's do (34.45 at-bats, 3.505 such walks and .312
/// sacrifice flies a club game). A sacrifice fly is an out in play that the scorer makes no at-bat.
constexpr PlateRates LEAGUE_RATES = {{0.1598f, 0.0479f, 0.0051f, 0.0306f, 0.0916f, 0.1687f, 0.4963f}};

/// What the pitch model works out from a matchup's walks and strikeouts, each when first asked for. It is kept with
/// the matchup because every pitch asks again and the powers it takes are dear, and it holds only for the rates it was
/// worked out from, which the model checks each time.
struct BatterLeans {
    std::uint32_t uWalks = 0; ///< The bits of the rates.
    std::uint32_t uStrikeouts = 0;
    std::uint32_t uKnown = 0; ///< A bit for each lean worked out.
    float afLeans[8] = {};
};

/// This batter against this pitch of this pitcher.
struct Matchup {
    PlateRates rates = LEAGUE_RATES;
    float fWildness = 1.0f;    ///< The pitcher's walks against the league's.
    float fGroundBalls = 0.5f; ///< Share of the outs in play.
    float fPull = 0.42f;       ///< Shares of the batted balls; the rest go the other way.
    float fUpTheMiddle = 0.33f;
    bool bBatsLeft = false;
    mutable BatterLeans leans; ///< The model's own reckoning, no part of what the matchup says.
};

struct Count {
    int iBalls = 0;
    int iStrikes = 0;
};

/// The zone that the umpire calls, feet; x runs toward the third-base side.
struct StrikeZone {
    float fLeft = -ZONE_HALF_WIDTH_FT;
    float fRight = ZONE_HALF_WIDTH_FT;
    float fBottom = 1.6f;
    float fTop = 3.6f;
};

enum SwingDecision {
    SWING_TAKE = 0,
    SWING_CHECK = 1,
    SWING_FULL = 2,
};

/// Combines a batter's and a pitcher's rates against the league's and applies the factors (park, skill, fatigue).
/// What the factors add to or take from an outcome comes out of or goes to the outs in play, whose own factor is
/// not used; the chances add up to 1.
PlateRates PB_CombineRates(const PlateRates& batter, const PlateRates& pitcher, const PlateRates& factors);

/// What a plate umpire with a mind of his own does to the zone all game, in feet: he widens it all round, and sets it
/// higher and further from the batter.
struct UmpireLean {
    float fExpansion = 0.0f;
    float fHeightOffset = 0.0f;
    float fSideOffset = 0.0f;
};

/// The umpire of a game: drawn from stream 0 when the umpire is variable, the rule book's otherwise.
UmpireLean PB_DrawUmpire(bool bVariable);

/// Where a batter's zone starts, in feet, by his height in inches.
float PB_GetZoneBottom(int iHeightInches);

/// Feet that the umpire adds all round at this count, helping whoever is behind in it.
float PB_GetCountLean(const UmpireLean& umpire, Count count, bool bVariable);

/// The zone that the umpire calls for a batter whose zone starts `fBottom` up, with `fExpansion` added all round.
StrikeZone PB_GetCalledZone(const UmpireLean& umpire, float fBottom, float fExpansion, bool bBatsLeft);

/// Feet by which the pitch misses the zone; inside it, minus the distance to the nearest edge.
float PB_DistanceFromZone(const StrikeZone& zone, float fX, float fY);

/// The PitchIntent for this count. Care is 0 for an ordinary batter and 1 for one who is pitched around.
int PB_ChooseIntent(const Matchup& matchup, Count count, float fCare);

/// The point that a PitchIntent stands for, into the plan's target.
void PB_AimPitch(PitchPlan* pPlan, const StrikeZone& zone, bool bBatsLeft);

/// Lets the pitch stray from where it was aimed by the pitcher's wildness, decides whether it hangs, and rates it.
/// Tiredness runs from 0 to 1.
void PB_ThrowPitch(PitchPlan* pPlan, const StrikeZone& zone, float fWildness, float fTiredness);

SwingDecision PB_DecideSwing(const Matchup& matchup, Count count, const StrikeZone& zone, const PitchPlan& plan);

/// A batter swinging on orders offers at any pitch nearer the zone than this.
constexpr float PB_ORDERED_SWING_REACH_FT = 1.0f;

/// The matchup of a batter who only tries to put the ball on the ground, as on the hit and run.
Matchup PB_ChopSwing(Matchup matchup);

/// What the umpires make of a checked swing: now and then the catcher asks the base umpire, who now and then rules
/// that the batter went round, a strike as if he had swung through the pitch.
struct CheckedSwingRuling {
    bool bAppealed = false;
    bool bWentRound = false;
};

/// Draws the ruling on a checked swing.
CheckedSwingRuling PB_RuleCheckedSwing();

/// A strike that the batter took no full swing at: his checked swing was ruled to have gone round. In the fFlag of a
/// RESULT_STRIKE from PB_SimulatePitch.
constexpr float PB_WENT_ROUND = 1.0f;

/// What a full swing does: RESULT_STRIKE for a miss, a foul, or a ball in play.
BattedBall PB_DrawSwingResult(const Matchup& matchup, Count count, const StrikeZone& zone, const PitchPlan& plan);

/// A fair ball toward the given angle. Quality scales the chances of a hit: 1 is ordinary contact.
BattedBall PB_DrawBallInPlay(const Matchup& matchup, float fAngle, float fQuality);

/// A foul ball off a swing that was going toward the given angle.
BattedBall PB_DrawFoul(float fAngle);

/// What a bunt does: a miss, a foul, a pop-up or a bunt on the ground. Skill runs from 0 to 1.
BattedBall PB_DrawBuntResult(const StrikeZone& zone, const PitchPlan& plan, float fSkill, bool bSacrifice);

/// One whole pitch as a game plays it without a field, to a batter of middling height, called by an umpire of a
/// mind of his own (by default a middling one), who gives a little to whoever is behind in the count: RESULT_BALL,
/// RESULT_STRIKE, RESULT_HIT_BY_PITCH, RESULT_FOUL or a ball in play. A checked swing is a ball or, when it is ruled to
/// have gone round, a strike marked PB_WENT_ROUND. Tiredness runs from 0 to 1.
BattedBall PB_SimulatePitch(const Matchup& matchup, Count count, float fCare = 0.0f, float fTiredness = 0.0f,
                            const UmpireLean& umpire = {});
