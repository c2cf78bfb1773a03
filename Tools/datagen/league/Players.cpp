#include "datagen/league/Players.h"

#include "league/Ratings.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// The league's hitting of 2000 (.270, on base .345, slugging .437). Its plate appearances go mostly to the regulars,
// who hit for more power than the average man of a roster, so the roster's average power is a little below the
// league's. These are the levels a draw starts from: the league sets them off, draw by draw, by what its men fall
// short of the level they should have.
constexpr float LEAGUE_AVERAGE = 0.270f, LEAGUE_WALK_POINTS = 0.075f, LEAGUE_POWER_POINTS = 0.164f;
constexpr float PROFILE_AT_BATS = 550;
/// The best arm of 2000 struck out nearly two men in five of his at-bats, and no arm strikes out more. Of the starters
/// only a league's strikeout king comes near him: the next starters of 2000 struck out under three in ten.
constexpr float BEST_STRIKEOUT_RATE = 0.40f, BEST_UNCROWNED_STRIKEOUT_RATE = 0.30f;
/// The strikeouts of a middling arm's at-bats, a little below the league's: the power arms above him make up the rest.
/// Each standard deviation of stuff adds a few more.
constexpr float PITCHER_STRIKEOUT_RATE = 0.180f, STRIKEOUTS_PER_STUFF = 0.032f;
constexpr int PLAIN_STANCES = 5, SIGNATURE_STANCES = 23, PLAIN_DELIVERIES = 4, SIGNATURE_DELIVERIES = 11;
constexpr float STAR_TALENT = 1.5f;
/// A pitcher's typical line is drawn as though he ran as an average man.
constexpr float PITCHERS_SPEED = 5.8f;
/// A typical season's triples grow with the square of his speed, and more with the square of his speed above a
/// burner's; the slowest men, a point or less above the plodder's, hardly ever get one. The fastest man's typical
/// season stays in the teens: a league's leader reaches twenty only with a park of deep alleys and some luck, as
/// 2000's American League leader did.
constexpr float TRIPLES_PER_SPEED_SQUARED = 0.1f, PLODDER_SPEED = 3.0f;
constexpr float BURNER_SPEED = 8.2f;
constexpr float BURNER_TRIPLES = 2.5f;

/// What a position asks for, in standard deviations, and where else such a player can help out. Power leans only a
/// little by position: first base and the outfield's corners hit for the most, the middle infield for the least, but
/// the best home-run bats of 2000 played all over the field, at third, in centre, behind the plate, even at short.
struct PositionType {
    float fPower, fSpeed, fArm, fGlove, fLeftyShare;
    int aiOthers[2];
};

constexpr PositionType POSITION_TYPES[NUM_POSITIONS] = {
    {0.0f, -1.2f, 1.0f, -0.5f, 0.28f, {}},
    {-0.13f, -1.3f, 0.8f, 0.0f, 0.0f, {POSITION_FIRST_BASE}},
    {0.37f, -0.8f, -0.8f, -0.3f, 0.45f, {POSITION_LEFT_FIELD}},
    {-0.53f, 0.5f, -0.3f, 0.4f, 0.0f, {POSITION_SHORTSTOP, POSITION_THIRD_BASE}},
    {0.22f, -0.2f, 0.6f, 0.0f, 0.0f, {POSITION_FIRST_BASE, POSITION_SECOND_BASE}},
    {-0.53f, 0.6f, 0.8f, 0.7f, 0.0f, {POSITION_SECOND_BASE, POSITION_THIRD_BASE}},
    {0.32f, 0.1f, -0.5f, -0.2f, 0.3f, {POSITION_RIGHT_FIELD, POSITION_CENTER_FIELD}},
    {0.12f, 1.2f, 0.0f, 0.7f, 0.3f, {POSITION_LEFT_FIELD, POSITION_RIGHT_FIELD}},
    {0.32f, 0.0f, 0.8f, 0.0f, 0.3f, {POSITION_LEFT_FIELD, POSITION_CENTER_FIELD}},
    {},
};

/// Big leaguers are the best few of a far larger pool, so their gifts reach further above the middle than they fall
/// short of it. A tail stretches a draw (in standard deviations) beyond `fFrom` by `fStretch` times the square of the
/// excess, up to `fReach` past `fFrom`; further out it goes on at the slope it has reached there, so that the very
/// best stand out without running away from the rest.
struct Tail {
    float fFrom = 1.0f;
    float fStretch = 0.0f;
    float fReach = 100.0f;
};

float StarTail(float fDeviations, const Tail& tail)
{
    const float fAbove = std::max(0.0f, fDeviations - tail.fFrom);
    const float fCurved = std::min(fAbove, tail.fReach);
    return fDeviations + tail.fStretch * fCurved * (2.0f * fAbove - fCurved);
}

/// The sluggers' power climbs steeply past the good, so that many hit forty home runs, whatever their position; but the
/// best of them is no freak: the best of 2000 hit about one at-bat in twelve out of the park, and no typical line goes
/// much past them.
constexpr Tail POWER_TAIL = {.fFrom = 0.8f, .fStretch = 0.7f, .fReach = 0.8f};
constexpr float MOST_POWER_POINTS = 0.30f;
/// The starters' power arms strike out more and more as their stuff climbs past the good. A reliever throws his
/// hardest for an inning or two, so the best of the bullpen strike out as many men as a league's strikeout king.
constexpr Tail STARTERS_STRIKEOUT_TAIL = {.fFrom = 1.2f, .fStretch = 1.0f};
constexpr Tail RELIEVERS_STRIKEOUT_TAIL = {.fFrom = 1.5f, .fStretch = 30.0f};
/// Many men are quick, but only a few true burners run far ahead of them.
constexpr Tail SPEED_TAIL = {.fFrom = 1.5f, .fStretch = 0.5f, .fReach = 0.6f};

/// One level of hitting, before it is split by hands.
struct Hitting {
    float fAverage, fWalkPoints, fPowerPoints;
};

/// A rating from 1 to 10, to a tenth.
float Rating(float fDeviations)
{
    return std::round(std::clamp(5.5f + 1.6f * fDeviations, 1.0f, 10.0f) * 10.0f) / 10.0f;
}

/// `fLeftEdge` is how much better batters do when the opponent is left-handed, as a share.
RateSplits Split(const Hitting& hitting, float fLeftEdge)
{
    RateSplits rates;
    for (const int iHand : {HAND_LEFT, HAND_RIGHT}) {
        const float fScale = 1.0f + fLeftEdge * (iHand == HAND_LEFT ? 0.728f : -0.272f);
        const float fAverage = std::clamp(hitting.fAverage * fScale, 0.08f, 0.39f);
        rates.afAverage[iHand] = fAverage;
        rates.afOnBase[iHand] = fAverage + std::max(hitting.fWalkPoints, 0.02f) * fScale;
        rates.afSlugging[iHand] = fAverage + std::clamp(hitting.fPowerPoints * fScale, 0.02f, 1.4f * fAverage);
    }
    return rates;
}

/// Any man legs out a few triples, a fast one a few more; only the few true burners run into the teens.
float Triples(float fSpeed)
{
    const float fBurner = std::max(0.0f, fSpeed - BURNER_SPEED);
    const float fStride = std::clamp(fSpeed - PLODDER_SPEED, 0.0f, 1.0f);
    return TRIPLES_PER_SPEED_SQUARED * fSpeed * fSpeed * fStride + BURNER_TRIPLES * fBurner * fBurner;
}

/// Splits his extra bases into doubles, triples and home runs. Of his extra-base hits, the league's `shift` moves its
/// shares from the doubles to the home runs, and from the home runs to the triples. A home run in place of three
/// doubles also leaves two extra-base hits fewer, which raises the share of those left.
void SplitExtraBases(ProfileLine& line, float fExtraBases, float fSpeed, const LevelLine& shift)
{
    const float fDoubles = std::min(fExtraBases * 0.6f, 18.0f + fExtraBases * 0.12f);
    const float fLongHits = (fExtraBases - fDoubles) / 3, fExtraBaseHits = fDoubles + fLongHits;
    const float fHomeRunsGained = shift.fHomeRunsShare * fExtraBaseHits / (1 + 2 * fLongHits / fExtraBaseHits);
    line.fDoubles = std::round(std::max(0.0f, fDoubles - 3 * fHomeRunsGained));
    const float fMostTriples = (fExtraBases - line.fDoubles) / 2;
    const float fTriples = std::min(fMostTriples, Triples(fSpeed)) + shift.fTriplesShare * fExtraBaseHits;
    line.fTriples = std::round(std::clamp(fTriples, 0.0f, fMostTriples));
    line.fHomeRuns = std::round((fExtraBases - line.fDoubles - 2 * line.fTriples) / 3);
}

ProfileLine TypicalLine(const RateSplits& rates, float fStrikeoutRate, float fSpeed, float fGames,
                        const LevelLine& shift)
{
    const float fAverage = Player_BlendHands(rates.afAverage), fOnBase = Player_BlendHands(rates.afOnBase);
    const float fExtraBases = (Player_BlendHands(rates.afSlugging) - fAverage) * PROFILE_AT_BATS;
    ProfileLine line{.fGames = fGames, .fAtBats = PROFILE_AT_BATS, .fHits = std::round(fAverage * PROFILE_AT_BATS)};
    SplitExtraBases(line, fExtraBases, fSpeed, shift);
    line.fWalks = std::round(PROFILE_AT_BATS * (fOnBase - fAverage) / (1.0f - fOnBase));
    line.fStrikeouts = std::round(PROFILE_AT_BATS * std::clamp(fStrikeoutRate, 0.06f, BEST_STRIKEOUT_RATE));
    return line;
}

void InventLooks(Dice& dice, PlayerRecord& player, float fPower, const PlayerOrder& order)
{
    constexpr float MEAN_AGES[NUM_LEVELS] = {28.5f, 25.0f, 22.5f, 20.0f};
    constexpr float AGE_SPREADS[NUM_LEVELS] = {4.0f, 2.5f, 1.6f, 1.2f};
    const int iLevel = order.iLevel < NUM_LEVELS ? order.iLevel : LEVEL_MAJORS;
    const int iYoungest = iLevel == LEVEL_MAJORS ? 21 : 18;
    player.iAge = std::clamp<int>(std::lround(MEAN_AGES[iLevel] + AGE_SPREADS[iLevel] * dice.Bell()), iYoungest, 42);
    player.iHeight = std::clamp<int>(std::lround(73.0f + 0.7f * fPower + 1.8f * dice.Bell()), 66, 81);
    player.iWeight = std::lround(198.0f + 4.5f * (player.iHeight - 73) + 6.0f * fPower + 9.0f * dice.Bell());
    player.iBodyType = player.iWeight > 225 ? BODY_BULKY : fPower > 1.0f ? BODY_MUSCULAR : BODY_NORMAL;
    player.iSkin = dice.Chance(0.55f) ? SKIN_LIGHT : dice.Chance(0.55f) ? SKIN_MEDIUM : SKIN_DARK;
    player.bFacialHair = dice.Chance(0.35f);
    const bool bStar = order.fTalent > STAR_TALENT && order.iPosition != POSITION_PITCHER;
    player.iStance =
        bStar ? PLAIN_STANCES + dice.Between(0, SIGNATURE_STANCES - 1) : dice.Between(0, PLAIN_STANCES - 1);
}

void InventFielding(Dice& dice, PlayerRecord& player, const PositionType& type, float fTalent)
{
    const float fSpeed = StarTail(type.fSpeed + 0.8f * dice.Bell(), SPEED_TAIL);
    const float fGlove = type.fGlove + 0.15f * fTalent + 0.7f * dice.Bell();
    const bool bOutfielder = player.iMainPosition >= POSITION_LEFT_FIELD;
    player.fSpeed = Rating(fSpeed);
    player.fArm = Rating(type.fArm + 0.8f * dice.Bell());
    player.fInfieldRange = Rating(fGlove - (bOutfielder ? 1.5f : 0.0f));
    player.fOutfieldRange = Rating((fGlove + fSpeed) / 2 - (bOutfielder ? 0.0f : 1.0f));
    // A catcher takes more pitches than anyone else takes balls, and only sure hands keep the job behind the plate.
    const float fSureHands = player.iMainPosition == POSITION_CATCHER ? 0.004f : 0.0f;
    player.fHands = std::clamp(0.976f + fSureHands + 0.004f * fGlove + 0.006f * dice.Bell(), 0.94f, 0.997f);
    player.afFamiliarity[player.iMainPosition - 1] = player.afFamiliarity[POSITION_DH - 1] = 1.0f;
    for (const int iOther : type.aiOthers)
        if (iOther != POSITION_NONE)
            player.afFamiliarity[iOther - 1] = static_cast<float>(dice.Between(4, 9)) / 10.0f;
}

void InventBatting(Dice& dice, PlayerRecord& player, float fTalent, float fPower, const LevelLine& shift)
{
    Hitting hitting{0.145f, 0.035f, 0.04f};
    const bool bPitcher = Player_IsPitcher(&player);
    // The stretched tails lift the middle a little, which the lower starting points give back.
    hitting.fAverage = bPitcher
                           ? 0.145f + 0.025f * dice.Bell()
                           : LEAGUE_AVERAGE - 0.001f + shift.fAverage + 0.02f * StarTail(fTalent, {.fStretch = 0.4f}) +
                                 0.019f * StarTail(dice.Bell(), {.fStretch = 0.6f});
    // The league's shift lifts or lowers every man alike, the best bats with the rest.
    if (!bPitcher) {
        hitting.fWalkPoints =
            LEAGUE_WALK_POINTS + shift.fWalkPoints + 0.006f * (fTalent + fPower) + 0.016f * dice.Bell();
        hitting.fPowerPoints = shift.fPowerPoints + std::min(LEAGUE_POWER_POINTS - 0.008f + 0.024f * fTalent +
                                                                 0.054f * StarTail(fPower, POWER_TAIL),
                                                             MOST_POWER_POINTS);
    }
    const float fLeftEdge = player.iBats == HAND_LEFT ? -0.1f : player.iBats == HAND_RIGHT ? 0.06f : 0.0f;
    player.batting = Split(hitting, fLeftEdge + 0.03f * dice.Bell());
    const float fStrikeoutRate =
        bPitcher ? 0.38f : 0.18f + shift.fStrikeouts + 0.025f * fPower - 0.012f * fTalent + 0.035f * dice.Bell();
    player.battingLine = TypicalLine(player.batting, fStrikeoutRate, player.fSpeed, 150, shift);

    player.fGroundBallShare = std::clamp(0.45f - 0.035f * fPower + 0.04f * dice.Bell(), 0.3f, 0.65f);
    player.fPullShare = std::round(std::clamp(42.0f + 3.0f * fPower + 4.0f * dice.Bell(), 30.0f, 55.0f)) / 100.0f;
    player.fMiddleShare = static_cast<float>(dice.Between(28, 35)) / 100.0f;
    player.fOppositeShare = 1.0f - player.fPullShare - player.fMiddleShare;
}

void InventRepertoire(Dice& dice, PlayerRecord& player, const Hitting& allowed)
{
    constexpr PitchType SECONDARY[] = {PITCH_CURVE,     PITCH_CURVE,        PITCH_CURVE,     PITCH_SLIDER,
                                       PITCH_SLIDER,    PITCH_SLIDER,       PITCH_SLIDER,    PITCH_CHANGE_UP,
                                       PITCH_CHANGE_UP, PITCH_CHANGE_UP,    PITCH_CHANGE_UP, PITCH_SINKER,
                                       PITCH_SINKER,    PITCH_SPLIT_FINGER, PITCH_FORKBALL};
    player.nPitchTypes = player.iRole == ROLE_STARTER ? dice.Between(3, 5) : dice.Between(2, 3);
    const float fLeftEdge = player.iThrows == HAND_LEFT ? -0.07f : 0.05f;
    const int iFastballPercent = dice.Between(50, 64);
    int iPercentLeft = 100;
    for (int iRow = 0; iRow < player.nPitchTypes; ++iRow) {
        PitchRow& row = player.aPitches[iRow];
        PitchType type = PITCH_FASTBALL;
        if (iRow == 1 && dice.Chance(0.04f))
            type = dice.Chance(0.5f) ? PITCH_KNUCKLEBALL : PITCH_SCREWBALL;
        while (std::ranges::count(player.aPitches, type, &PitchRow::iType) > 0)
            type = dice.Pick(SECONDARY);
        const int iPercent = iRow == 0                        ? iFastballPercent
                             : iRow + 1 == player.nPitchTypes ? iPercentLeft
                                                              : iPercentLeft / 2;
        iPercentLeft -= iPercent;
        const float fQuality = 1.0f + 0.03f * dice.Bell();
        row = {.iType = static_cast<std::uint8_t>(type),
               .fUsage = static_cast<float>(iPercent) / 100.0f,
               .allowed = Split({allowed.fAverage * fQuality, allowed.fWalkPoints, allowed.fPowerPoints * fQuality},
                                fLeftEdge)};
    }
}

/// The strikeouts of an arm's at-bats by his stuff, in standard deviations.
float StrikeoutRate(float fStuff, const Tail& tail)
{
    return PITCHER_STRIKEOUT_RATE + STRIKEOUTS_PER_STUFF * StarTail(fStuff, tail);
}

/// The starters of 2000 worked alike: a few workhorses finished many of their games, the others few, so their
/// endurance spreads little beyond what their talent gives.
constexpr float STARTERS_ENDURANCE_SPREAD = 0.3f;

/// A level of hitting lifted or lowered by the league's shift.
Hitting Shifted(const Hitting& hitting, const LevelLine& shift)
{
    return {.fAverage = hitting.fAverage + shift.fAverage,
            .fWalkPoints = hitting.fWalkPoints + shift.fWalkPoints,
            .fPowerPoints = hitting.fPowerPoints + shift.fPowerPoints};
}

/// The innings go mostly to the better arms, so a middling one allows a few more hits than the league got.
constexpr Hitting MIDDLING_ARM = {.fAverage = 0.002f, .fWalkPoints = 0.0f, .fPowerPoints = 0.001f};

/// Past the arms that each league crowns, the best starters of 2000 were a pack: an ERA under three was a king's, and
/// the good arms below them kept runs off much alike, though the best of them still lasted longest. At keeping runs
/// off, a starter's talent counts at this share past the good.
constexpr float PACK_FROM = 1.0f, PACK_SHARE = 0.5f;

float InThePack(float fTalent)
{
    return fTalent - (1.0f - PACK_SHARE) * std::max(0.0f, fTalent - PACK_FROM);
}

void InventPitching(Dice& dice, PlayerRecord& player, const PlayerOrder& order, const LevelLine& shift)
{
    constexpr float FIELDER_ON_THE_MOUND = -5.0f;
    const bool bPitcher = Player_IsPitcher(&player);
    const bool bStarter = order.iRole == ROLE_STARTER;
    const float fTalent = bPitcher ? order.fTalent : FIELDER_ON_THE_MOUND;
    const float fKeepsOff = bStarter ? InThePack(fTalent) : fTalent;
    const float fStuff = 0.6f * fTalent + 0.8f * dice.Bell();
    if (bPitcher)
        player.fArm = Rating(0.5f + 0.7f * fStuff + (order.iRole == ROLE_CLOSER ? 0.6f : 0.0f));

    Hitting allowed{LEAGUE_AVERAGE + MIDDLING_ARM.fAverage - 0.012f * fKeepsOff - 0.008f * fStuff};
    allowed.fWalkPoints = LEAGUE_WALK_POINTS - 0.008f * fKeepsOff + 0.012f * dice.Bell();
    allowed.fPowerPoints = LEAGUE_POWER_POINTS + MIDDLING_ARM.fPowerPoints - 0.018f * fKeepsOff + 0.015f * dice.Bell();
    InventRepertoire(dice, player, Shifted(allowed, shift));
    const float fStrikeoutRate =
        shift.fStrikeouts +
        (bStarter ? std::min(StrikeoutRate(fStuff, STARTERS_STRIKEOUT_TAIL), BEST_UNCROWNED_STRIKEOUT_RATE)
                  : StrikeoutRate(fStuff, RELIEVERS_STRIKEOUT_TAIL));
    player.pitchingLine =
        TypicalLine(Player_GetAllowedRates(&player), fStrikeoutRate, PITCHERS_SPEED, bStarter ? 24 : 60, shift);
    const float fEndurance = bStarter ? 7.2f + 0.4f * fTalent : order.iRole == ROLE_RELIEVER ? 2.6f : 1.7f;
    const float fEnduranceSpread = bStarter ? STARTERS_ENDURANCE_SPREAD : 0.5f;
    player.fEndurance =
        std::round(std::clamp(fEndurance + fEnduranceSpread * dice.Bell(), 1.0f, 10.0f) * 10.0f) / 10.0f;
    player.fPitchGroundBallShare = std::clamp(0.45f + 0.06f * dice.Bell(), 0.3f, 0.65f);

    const float fStyle = dice.Unit();
    player.iDelivery = fStyle < 0.45f ? 0 : fStyle < 0.9f ? 1 : fStyle < 0.98f ? 2 : 3;
    if (fTalent > STAR_TALENT && bStarter)
        player.iDelivery = PLAIN_DELIVERIES + dice.Between(0, SIGNATURE_DELIVERIES - 1);
}

/// A workhorse works deep into his games.
constexpr float WORKHORSE_ENDURANCE = 9.5f;

/// What crowning makes of a starter: of what a man of his other gifts would allow, he allows `fHitsShare` of the hits
/// and of the bases they bring and `fWalksShare` of the walks; he strikes out `fStrikeoutRate` of his at-bats and
/// lasts as long as `fEndurance` gives him.
struct Crown {
    float fHitsShare;
    float fWalksShare;
    float fStrikeoutRate;
    float fEndurance;
};

/// The two kings of 2000 struck out alike, some 37 men in a hundred of their at-bats: the National League's struck out
/// the more men because he worked more innings and more men reached against him. He kept runs off as only his
/// league's best other arm did, and worked deep into his games as the workhorses do.
constexpr Crown KING = {
    .fHitsShare = 0.87f, .fWalksShare = 1.0f, .fStrikeoutRate = 0.37f, .fEndurance = WORKHORSE_ENDURANCE};
/// The best arm of his time kept the hits off as no other, struck out a few fewer of his at-bats than the other king,
/// and with his control walked hardly one man in six innings. He was a slight man, whom his club held to fewer pitches
/// than its other starters, but so few men reached against him that he went deeper into his games than most all the
/// same: some 7 1/2 innings a start.
constexpr Crown ACE = {.fHitsShare = 0.70f, .fWalksShare = 0.5f, .fStrikeoutRate = 0.36f, .fEndurance = 6.8f};

/// Of what he would allow, he allows `crown.fHitsShare` of the hits and of the bases they bring, and
/// `crown.fWalksShare` of the walks.
void KeepMenOff(PlayerRecord& player, const Crown& crown)
{
    for (PitchRow& row : std::span(player.aPitches, player.nPitchTypes)) {
        for (const int iHand : {HAND_LEFT, HAND_RIGHT}) {
            float& fAverage = row.allowed.afAverage[iHand];
            const float fWalkPoints = row.allowed.afOnBase[iHand] - fAverage;
            fAverage *= crown.fHitsShare;
            row.allowed.afOnBase[iHand] = fAverage + crown.fWalksShare * fWalkPoints;
            row.allowed.afSlugging[iHand] *= crown.fHitsShare;
        }
    }
}

/// Crowns him, and draws his typical line anew from what he allows and how many he strikes out.
void CrownArm(PlayerRecord& player, const Crown& crown, const LevelLine& shift)
{
    player.fEndurance = crown.fEndurance;
    KeepMenOff(player, crown);
    const float fGames = player.pitchingLine.fGames;
    player.pitchingLine =
        TypicalLine(Player_GetAllowedRates(&player), crown.fStrikeoutRate, PITCHERS_SPEED, fGames, shift);
    Player_UpdateRatings(&player);
}

} // namespace

void Players_CrownStrikeoutKing(PlayerRecord& player, const LeagueLevel& shift)
{
    CrownArm(player, KING, shift.allowed);
}

void Players_CrownAce(PlayerRecord& player, const LeagueLevel& shift)
{
    CrownArm(player, ACE, shift.allowed);
}

void Players_MakeWorkhorse(PlayerRecord& player)
{
    player.fEndurance = std::max(player.fEndurance, WORKHORSE_ENDURANCE);
    Player_UpdateRatings(&player);
}

PlayerRecord Players_Invent(Dice& dice, const PlayerOrder& order, const LeagueLevel& shift)
{
    const PositionType& type = POSITION_TYPES[order.iPosition - 1];
    PlayerRecord player;
    player.iMainPosition = player.iSeasonPosition = order.iPosition;
    player.iRole = order.iRole;
    player.iLevel = order.iLevel;
    player.iThrows = dice.Chance(type.fLeftyShare) ? HAND_LEFT : HAND_RIGHT;
    player.iBats = player.iThrows;
    if (order.iPosition != POSITION_PITCHER && player.iThrows == HAND_RIGHT && dice.Chance(0.33f))
        player.iBats = dice.Chance(0.55f) ? HAND_LEFT : HAND_SWITCH;

    const float fPower = type.fPower + 0.85f * dice.Bell();
    InventLooks(dice, player, fPower, order);
    InventFielding(dice, player, type, order.fTalent);
    InventBatting(dice, player, order.fTalent, fPower, shift.batting);
    InventPitching(dice, player, order, shift.allowed);
    Player_UpdateRatings(&player);
    return player;
}
