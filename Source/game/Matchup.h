// Turns players' ratings into the chances that the pitch model works with. Free of the field.
#pragma once

#include "game/PitchModel.h"
#include "league/PlayerRecord.h"

/// A line of 600 plate appearances with the given average, on-base and slugging, whose strikeouts and kinds of
/// extra-base hit keep the proportions of the stored line. A stored line without an out is given one.
void PB_BuildRateProfile(ProfileLine* pLine, float fAverage, float fOnBase, float fSlugging, ProfileLine* pProfile);

/// A switch hitter takes the side opposite the pitcher's arm.
bool PB_BatsLeft(const PlayerRecord& batter, const PlayerRecord& pitcher);

/// The home side knows its park and has its crowd: a little more of its batted balls fall in, and a little fewer of
/// the visitors'. The factor on the hits of the side at bat.
float PB_GetHomeHitEdge(bool bHomeAtBat);

/// The batter against one of the pitcher's pitches. The factors are those of the park and the like.
Matchup PB_BuildMatchup(const PlayerRecord& batter, const PlayerRecord& pitcher, const PitchRow& row,
                        const PlateRates& factors = {});

/// The batter's half of every matchup with this pitcher: his rates against the arm, tiredness included. It holds for
/// a whole plate appearance, while the pitcher's half changes with the pitch and his tiring.
PlateRates PB_GetHittingRates(const PlayerRecord& batter, const PlayerRecord& pitcher);

/// PB_BuildMatchup with the batter's half worked out already.
Matchup PB_BuildMatchupWith(const PlateRates& hitting, const PlayerRecord& batter, const PlayerRecord& pitcher,
                            const PitchRow& row, const PlateRates& factors);

/// All that a matchup is made from: the same inputs, bit for bit, make the same matchup.
struct MatchupInputs {
    PlateRates hitting;
    PlateRates factors;
    ProfileLine pitchingLine;
    float afAllowed[3]; ///< Average, on-base and slugging of the pitch against the batter's side.
    float fBatterGroundBalls;
    float fPitcherGroundBalls;
    float fPull;
    float fUpTheMiddle;
    std::int32_t bBatsLeft;
};

/// What PB_BuildMatchupWith would make its matchup from.
MatchupInputs PB_GatherMatchupInputs(const PlateRates& hitting, const PlayerRecord& batter, const PlayerRecord& pitcher,
                                     const PitchRow& row, const PlateRates& factors);

Matchup PB_BuildMatchupFrom(const MatchupInputs& inputs);

/// Bit for bit, so that a matchup kept for these inputs is exactly the one that they would make again.
bool PB_SameMatchupInputs(const MatchupInputs& first, const MatchupInputs& second);

/// The row of that PitchType; for a pitch he doesn't have, or a man who is no pitcher, a batting-practice row.
PitchRow PB_GetPitchRow(const PlayerRecord& pitcher, int iPitchType);

/// Draws a PitchType by how often he throws it: more fastballs when behind in the count, and less of a pitch that
/// the batter has just seen several times running.
int PB_ChoosePitchType(const PlayerRecord& pitcher, Count count, int iLastType = 0, int nRepeats = 0);

/// Feet per second.
float PB_GetPitchSpeed(const PlayerRecord& pitcher, int iPitchType);

/// 1 to 10, from how hard the pitch is to hit.
float PB_GetPitchMovement(const PitchRow& row);

/// 0 fresh to 1 spent.
float PB_GetTiredness(const PlayerRecord& pitcher);
