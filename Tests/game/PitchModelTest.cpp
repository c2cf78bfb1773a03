#include "base/Random.h"
#include "game/Matchup.h"
#include "league/PlayerIndex.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

namespace {

struct Tally {
    float afOutcomes[NUM_PLATE_OUTCOMES] = {};
    float fHitBatters = 0.0f;
    float fPitches = 0.0f;
};

/// How many plate appearances are played, and how tired the arm is in each: `nTirednessSteps` steps of tiredness from
/// fresh up to `fMostTiredness`, in turn.
struct Appearances {
    int nPlayed = 60000;
    float fMostTiredness = 0.0f;
    int nTirednessSteps = 1;
    bool bUmpiresOfTheirOwn = false; ///< Each plate appearance called by an umpire drawn as a game draws its own.
};

/// Per plate appearance, played out pitch by pitch: `appearance(i)` starts the `i`th, and what it gives throws each of
/// its pitches at the count and tells its Result.
template <typename Appearance>
Tally PlayPitches(int nPlayed, Appearance&& appearance)
{
    const float ONE = 1.0f / static_cast<float>(nPlayed);
    Tally tally;
    for (int i = 0; i < nPlayed; ++i) {
        auto pitch = appearance(i);
        Count count;
        int iResult = RESULT_BALL;
        while (iResult <= RESULT_FOUL && count.iBalls < 4 && count.iStrikes < 3) {
            iResult = pitch(count);
            count.iBalls += iResult == RESULT_BALL;
            count.iStrikes += iResult == RESULT_STRIKE || (iResult == RESULT_FOUL && count.iStrikes < 2);
            tally.fPitches += ONE;
        }
        if (iResult == RESULT_HIT_BY_PITCH) {
            tally.fHitBatters += ONE;
        } else if (iResult <= RESULT_FOUL) {
            tally.afOutcomes[count.iBalls == 4 ? PLATE_WALK : PLATE_STRIKEOUT] += ONE;
        } else {
            tally.afOutcomes[iResult <= RESULT_HOME_RUN ? iResult - RESULT_SINGLE : PLATE_OUT_IN_PLAY] += ONE;
        }
    }
    return tally;
}

/// One matchup, per plate appearance, played out pitch by pitch.
Tally PlayAppearances(const Matchup& matchup, float fCare = 0.0f, const Appearances& appearances = {})
{
    RANDOM_Seed(7);
    return PlayPitches(appearances.nPlayed, [&](int i) {
        const float fTiredness = appearances.fMostTiredness * static_cast<float>(i % appearances.nTirednessSteps) /
                                 static_cast<float>(std::max(1, appearances.nTirednessSteps - 1));
        const UmpireLean umpire = PB_DrawUmpire(appearances.bUmpiresOfTheirOwn);
        return [&matchup, fCare, fTiredness, umpire](Count count) {
            return PB_SimulatePitch(matchup, count, fCare, fTiredness, umpire).iResult;
        };
    });
}

/// The major leagues of 2000 a hundred club games over: 3,445 at-bats, 931.4 hits (183.2 doubles, 19.6 triples, 117.2
/// home runs), 375.4 walks of which 24.9 were ordered, 32.4 hit batters, 31.2 sacrifice flies and 645.5 strikeouts.
/// On-base percentage counts the hit batters and the intentional walks: 1,339.2 / 3,852.8. The ordered walks are the
/// manager's, so a matchup of two such men ends 3,826.7 times: in an at-bat, an unordered walk (350.5) or a sacrifice
/// fly, an out in play that is no at-bat.
constexpr float LEAGUE_MATCHUP_ENDS = 3445.0f + 350.5f + 31.2f;

/// A man who hits the league's line, standing in on the given side.
PlayerRecord LeagueLineBatter(int iBats = HAND_RIGHT)
{
    const float fAverage = 931.4f / 3445.0f;
    const float fOnBase = 1339.2f / 3852.8f;
    const float fSlugging = (931.4f + 183.2f + 2 * 19.6f + 3 * 117.2f) / 3445.0f;
    PlayerRecord batter;
    batter.iBats = iBats;
    batter.batting = {{fAverage, fAverage}, {fOnBase, fOnBase}, {fSlugging, fSlugging}};
    batter.battingLine = {.fAtBats = 3445.0f,
                          .fHits = 931.4f,
                          .fDoubles = 183.2f,
                          .fTriples = 19.6f,
                          .fHomeRuns = 117.2f,
                          .fWalks = 375.4f,
                          .fStrikeouts = 645.5f};
    return batter;
}

Matchup LeagueLineMatchup()
{
    const PlayerRecord batter = LeagueLineBatter();
    PlayerRecord pitcher;
    pitcher.pitchingLine = batter.battingLine;
    const PitchRow row = {.iType = PITCH_FASTBALL, .fUsage = 1.0f, .allowed = batter.batting};
    return PB_BuildMatchup(batter, pitcher, row);
}

} // namespace

TEST(PitchModel, PitchByPitchPlayGivesBackTheMatchupsRates)
{
    const struct {
        const char* pszWho;
        PlateRates factors;
    } cases[] = {{"league average", {}},
                 {"free swinger", {{1, 1, 1, 1, 0.5f, 1, 1}}},
                 {"contact hitter", {{1.2f, 1, 1, 0.5f, 1, 0.5f, 1}}},
                 {"patient slugger", {{0.77f, 0.855f, 0.855f, 1.88f, 1.45f, 1.28f, 1}}},
                 {"power pitcher", {{0.8f, 0.8f, 1, 0.7f, 0.8f, 1.9f, 1}}}};
    for (const auto& [pszWho, factors] : cases) {
        const Matchup matchup = {.rates = PB_CombineRates(LEAGUE_RATES, LEAGUE_RATES, factors)};
        const Tally tally = PlayAppearances(matchup);
        for (int i = 0; i < NUM_PLATE_OUTCOMES; ++i) {
            EXPECT_NEAR(tally.afOutcomes[i], matchup.rates.af[i], 0.1f * matchup.rates.af[i] + 0.001f)
                << pszWho << ", outcome " << i;
        }
        EXPECT_NEAR(tally.fPitches, 3.8f, 0.4f) << pszWho;
        EXPECT_NEAR(tally.fHitBatters, 0.008f, 0.003f) << pszWho;
    }
}

/// The count, the location and the pitch that hangs spread the quality of contact about its mean, and a home run,
/// which goes with its square, gains more from good contact than it loses from poor. Yet over the arms of a season,
/// from fresh to tiring, a league's men hit as many home runs and singles a plate appearance as their rates say.
TEST(PitchModel, ContactOfEveryQualityGivesBackTheMatchupsHits)
{
    const Matchup matchup = {.rates = LEAGUE_RATES};
    const Tally tally =
        PlayAppearances(matchup, 0.0f, {.nPlayed = 400000, .fMostTiredness = 0.34f, .nTirednessSteps = 9});
    const float fPlayed = 1.0f - tally.fHitBatters;
    for (const int iOutcome : {PLATE_SINGLE, PLATE_DOUBLE, PLATE_HOME_RUN})
        EXPECT_NEAR(tally.afOutcomes[iOutcome] / fPlayed / matchup.rates.af[iOutcome], 1.0f, 0.015f)
            << "outcome " << iOutcome;
}

/// A power arm, up to a strikeout king against a free swinger, strikes men out as often as his ratings ask, and walks
/// them no more for it.
TEST(PitchModel, AStrongArmStrikesOutAsManyAsHisRatesAsk)
{
    for (const float fTimesLeague : {1.5f, 2.0f, 2.5f, 3.0f}) {
        const Matchup matchup = {.rates =
                                     PB_CombineRates(LEAGUE_RATES, LEAGUE_RATES, {{1, 1, 1, 1, 1, fTimesLeague, 1}})};
        const Tally tally = PlayAppearances(matchup);
        for (const int iOutcome : {PLATE_STRIKEOUT, PLATE_WALK})
            EXPECT_NEAR(tally.afOutcomes[iOutcome] / matchup.rates.af[iOutcome], 1.0f, 0.05f)
                << fTimesLeague << " times the league's strikeouts, outcome " << iOutcome;
    }
}

namespace {

float StrikeoutsAnAtBat(const PlayerRecord& arm)
{
    return arm.pitchingLine.fStrikeouts / arm.pitchingLine.fAtBats;
}

/// A league's starter of the majors who strikes out the most men of his at-bats, by his typical line.
const PlayerRecord* StrikeoutKing(int iLeague)
{
    const PlayerRecord* pKing = nullptr;
    for (const auto& [id, player] : g_season.players.byId) {
        const bool bStarter = player.iLevel == LEVEL_MAJORS && player.iTeam >= 0 && player.iTeam < NUM_CLUBS &&
                              Player_IsPitcher(&player) && player.iRole == ROLE_STARTER &&
                              g_season.aTeams[player.iTeam].iLeague == iLeague;
        if (bStarter && (!pKing || StrikeoutsAnAtBat(player) > StrikeoutsAnAtBat(*pKing)))
            pKing = &player;
    }
    return pKing;
}

/// The arm, fresh, against each of the batters in turn, throwing his own pitches by his own choice of them.
Tally PlayAgainst(const PlayerRecord& arm, std::span<const PlayerRecord> batters, int nPlayed)
{
    RANDOM_Seed(5);
    return PlayPitches(nPlayed, [&](int i) {
        const PlayerRecord& batter = batters[i % batters.size()];
        const PlateRates hitting = PB_GetHittingRates(batter, arm);
        return [&arm, &batter, hitting, iLastType = 0, nRepeats = 0](Count count) mutable {
            const int iType = PB_ChoosePitchType(arm, count, iLastType, nRepeats);
            nRepeats = iType == iLastType ? nRepeats + 1 : 0;
            iLastType = iType;
            const Matchup matchup = PB_BuildMatchupWith(hitting, batter, arm, PB_GetPitchRow(arm, iType), {});
            return PB_SimulatePitch(matchup, count).iResult;
        };
    });
}

} // namespace

/// Each league's strikeout king, pitch by pitch against men who hit the league's line from either side, strikes out
/// the share of his at-bats that his typical line holds: the level his league is drawn about and the pitch model's
/// fit to the umpires leave a crowned arm's strikeouts as he was crowned. A season's total is at the mercy of his
/// health, so his strikeouts are counted here over many seasons' at-bats.
TEST(PitchModel, EachLeaguesStrikeoutKingStrikesOutTheLeaguesLineAsHisOwnLineSays)
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER)) << Season_GetSlotError();
    const PlayerRecord batters[] = {LeagueLineBatter(HAND_LEFT), LeagueLineBatter(HAND_RIGHT)};
    for (const int iLeague : {LEAGUE_NATIONAL, LEAGUE_AMERICAN}) {
        const PlayerRecord* pKing = StrikeoutKing(iLeague);
        ASSERT_NE(pKing, nullptr) << iLeague;
        const Tally tally = PlayAgainst(*pKing, batters, 30000);
        const float fAtBats = 1.0f - tally.afOutcomes[PLATE_WALK] - tally.fHitBatters;
        EXPECT_NEAR(tally.afOutcomes[PLATE_STRIKEOUT] / fAtBats, StrikeoutsAnAtBat(*pKing),
                    0.04f * StrikeoutsAnAtBat(*pKing))
            << pKing->achLastName << " of league " << iLeague;
    }
    Season_Free(&g_season);
}

/// Walks and strikeouts feed on each other through deep counts, and the umpires, who give a little to whoever is behind
/// in the count, call three balls with a wider zone than two strikes. Yet from the fewest walks and strikeouts to the
/// most, fresh arms to tiring ones, a matchup walks and strikes out as often as its rates say, and the league's spread
/// of matchups as often as all their rates.
TEST(PitchModel, EveryMatchupWalksAndStrikesOutAsItsRatesSayWhateverTheUmpire)
{
    constexpr float FACTORS[] = {0.6f, 0.8f, 1.0f, 1.3f, 1.7f};
    float fMisses = 0.0f;
    for (const float fWalks : FACTORS) {
        for (const float fStrikeouts : FACTORS) {
            const Matchup matchup = {
                .rates = PB_CombineRates(LEAGUE_RATES, LEAGUE_RATES, {{1, 1, 1, 1, fWalks, fStrikeouts, 1}})};
            const Tally tally = PlayAppearances(
                matchup, 0.0f,
                {.nPlayed = 80000, .fMostTiredness = 0.34f, .nTirednessSteps = 9, .bUmpiresOfTheirOwn = true});
            const float fPlayed = 1.0f - tally.fHitBatters;
            for (const int iOutcome : {PLATE_WALK, PLATE_STRIKEOUT}) {
                const float fGivenBack = tally.afOutcomes[iOutcome] / fPlayed / matchup.rates.af[iOutcome];
                EXPECT_NEAR(fGivenBack, 1.0f, 0.05f) << fWalks << " times the league's walks, " << fStrikeouts
                                                     << " its strikeouts, outcome " << iOutcome;
                fMisses += fGivenBack - 1.0f;
            }
        }
    }
    EXPECT_NEAR(fMisses / (2 * std::size(FACTORS) * std::size(FACTORS)), 0.0f, 0.01f);
}

/// A batter who checks his swing on a ball is now and then ruled to have gone round, on the catcher's appeal, as the
/// umpires of the game on the field rule him: a strike, and on a full count a strikeout in place of a walk. Of the
/// pitches that would be ball four, some one in seventy is such a strike.
TEST(PitchModel, ACheckedSwingRuledToHaveGoneRoundIsAStrike)
{
    const Matchup matchup = {.rates = LEAGUE_RATES};
    RANDOM_Seed(3);
    float fBalls = 0.0f;
    float fWentRound = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const BattedBall pitch = PB_SimulatePitch(matchup, {.iBalls = 3, .iStrikes = 2});
        fBalls += pitch.iResult == RESULT_BALL;
        fWentRound += pitch.iResult == RESULT_STRIKE && pitch.fFlag == PB_WENT_ROUND;
    }
    EXPECT_NEAR(fWentRound / (fBalls + fWentRound), 0.014f, 0.005f);
}

TEST(PitchModel, TheLeaguesLineWalksAndStrikesOutAsTheLeagueDid)
{
    const Tally tally = PlayAppearances(LeagueLineMatchup());
    EXPECT_NEAR(tally.afOutcomes[PLATE_WALK], 350.5f / LEAGUE_MATCHUP_ENDS, 0.04f * 350.5f / LEAGUE_MATCHUP_ENDS);
    EXPECT_NEAR(tally.afOutcomes[PLATE_STRIKEOUT], 645.5f / LEAGUE_MATCHUP_ENDS, 0.04f * 645.5f / LEAGUE_MATCHUP_ENDS);
}

/// The sacrifice flies come out of a matchup's outs in play, so its hits, walks and strikeouts are shares of the
/// plate appearances that end in one too: two men of the league's line are the league's rates, and hit the league's
/// 931.4 times in 3,826.7, not in the 3,795.5 at-bats and walks alone.
TEST(PitchModel, TheLeaguesLineIsTheLeaguesRatesWithTheSacrificeFliesAmongItsOuts)
{
    const PlateRates rates = LeagueLineMatchup().rates;
    const struct {
        const char* pszWhat;
        float fOurs, fReal;
    } shares[] = {
        {"hits", rates.af[PLATE_SINGLE] + rates.af[PLATE_DOUBLE] + rates.af[PLATE_TRIPLE] + rates.af[PLATE_HOME_RUN],
         931.4f / LEAGUE_MATCHUP_ENDS},
        {"home runs", rates.af[PLATE_HOME_RUN], 117.2f / LEAGUE_MATCHUP_ENDS},
        {"walks", rates.af[PLATE_WALK], 350.5f / LEAGUE_MATCHUP_ENDS},
        {"strikeouts", rates.af[PLATE_STRIKEOUT], 645.5f / LEAGUE_MATCHUP_ENDS},
        {"outs in play", rates.af[PLATE_OUT_IN_PLAY], (3445.0f - 931.4f - 645.5f + 31.2f) / LEAGUE_MATCHUP_ENDS},
    };
    for (const auto& [pszWhat, fOurs, fReal] : shares)
        EXPECT_NEAR(fOurs / fReal, 1.0f, 0.003f) << pszWhat;
    for (int i = 0; i < NUM_PLATE_OUTCOMES; ++i)
        EXPECT_NEAR(rates.af[i] / LEAGUE_RATES.af[i], 1.0f, 0.01f) << "outcome " << i;
}

TEST(PitchModel, FactorsTradeTheirOutcomeForOutsInPlay)
{
    // A park or a field makes hits out of outs in play or outs out of hits; no walk or strikeout changes hands.
    const struct {
        const char* pszWhat;
        PlateRates factors;
    } cases[] = {{"a field that takes hits away", {{0.9f, 0.4f, 2.0f, 0.85f, 1, 1, 1}}},
                 {"a hitters' park", {{1.05f, 1.1f, 1.2f, 1.4f, 1, 1, 1}}},
                 {"a park where batters walk and strike out more", {{1, 1, 1, 1, 1.1f, 1.05f, 1}}}};
    for (const auto& [pszWhat, factors] : cases) {
        const PlateRates combined = PB_CombineRates(LEAGUE_RATES, LEAGUE_RATES, factors);
        float fOthers = 0.0f;
        for (int i = 0; i < PLATE_OUT_IN_PLAY; ++i) {
            const float fExpected = LEAGUE_RATES.af[i] * factors.af[i];
            EXPECT_NEAR(combined.af[i], fExpected, 1e-5f) << pszWhat << ", outcome " << i;
            fOthers += fExpected;
        }
        EXPECT_NEAR(combined.af[PLATE_OUT_IN_PLAY], 1.0f - fOthers, 1e-5f) << pszWhat;
    }
}

TEST(PitchModel, PitchingAroundABatterWalksHimAndKeepsHimInThePark)
{
    const Tally usual = PlayAppearances({});
    const Tally careful = PlayAppearances({}, 1.0f);
    EXPECT_GT(careful.afOutcomes[PLATE_WALK], 2.5f * usual.afOutcomes[PLATE_WALK]);
    EXPECT_LT(careful.afOutcomes[PLATE_HOME_RUN], 0.7f * usual.afOutcomes[PLATE_HOME_RUN]);
}

TEST(PitchModel, AMatchupWhoseRatesChangePlaysByTheNewOnes)
{
    // A matchup that has been pitched to keeps the model's working; once its rates change, none of that may count.
    const auto pitch = [](const Matchup& matchup) {
        RANDOM_Seed(11);
        std::vector<int> aiResults;
        for (int i = 0; i < 400; ++i) {
            aiResults.push_back(PB_SimulatePitch(matchup, {.iBalls = i % 4, .iStrikes = i % 3}).iResult);
        }
        return aiResults;
    };
    const PlateRates freeSwinger = PB_CombineRates(LEAGUE_RATES, LEAGUE_RATES, {{1, 1, 1, 1, 0.4f, 1.8f, 1}});
    Matchup matchup;
    const std::vector<int> aiAverage = pitch(matchup);
    matchup.rates = freeSwinger;
    const std::vector<int> aiChanged = pitch(matchup);
    EXPECT_EQ(aiChanged, pitch(Matchup{.rates = freeSwinger}));
    EXPECT_NE(aiChanged, aiAverage);
}

TEST(PitchModel, TargetsLieWhereTheirCodesSay)
{
    const StrikeZone zone;
    for (const bool bBatsLeft : {false, true}) {
        const float fInside = bBatsLeft ? -1.0f : 1.0f;
        for (int iIntent = INTENT_FIRST_BALL_TARGET; iIntent <= INTENT_AT_THE_BATTER; ++iIntent) {
            PitchPlan plan = {.iIntent = iIntent};
            PB_AimPitch(&plan, zone, bBatsLeft);
            const bool bStrike = iIntent >= INTENT_FIRST_STRIKE_TARGET && iIntent <= INTENT_DOWN_THE_MIDDLE;
            EXPECT_EQ(PB_DistanceFromZone(zone, plan.fTargetX, plan.fTargetY) <= 0.0f, bStrike) << iIntent;
            EXPECT_EQ(fInside * plan.fTargetX > HIT_BATTER_OFFSET_FT, iIntent == INTENT_AT_THE_BATTER) << iIntent;
        }

        PitchPlan wide = {.iIntent = bBatsLeft ? INTENT_WIDE_OF_LEFTY : INTENT_WIDE_OF_RIGHTY};
        PB_AimPitch(&wide, zone, bBatsLeft);
        PB_ThrowPitch(&wide, zone, 2.0f, 1.0f);
        EXPECT_LT(fInside * wide.fTargetX, -2.0f);
        EXPECT_EQ(PB_DecideSwing({}, {3, 2}, zone, wide), SWING_TAKE);
    }
}

TEST(Matchup, RateProfileSpreadsSixHundredAppearances)
{
    // .250/.400/.500: 120 walks, 480 at-bats, 120 hits and 120 extra bases, at 1.9 bases an extra-base hit.
    ProfileLine line = {
        .fAtBats = 500, .fHits = 100, .fDoubles = 25, .fTriples = 5, .fHomeRuns = 20, .fStrikeouts = 100};
    ProfileLine profile;
    PB_BuildRateProfile(&line, 0.25f, 0.4f, 0.5f, &profile);
    EXPECT_NEAR(profile.fWalks, 120.0f, 0.01f);
    EXPECT_NEAR(profile.fAtBats, 480.0f, 0.01f);
    EXPECT_NEAR(profile.fHits, 120.0f, 0.01f);
    EXPECT_NEAR(profile.fStrikeouts, 90.0f, 0.01f);
    EXPECT_NEAR(profile.fDoubles, 31.58f, 0.01f);
    EXPECT_NEAR(profile.fHomeRuns, 25.26f, 0.01f);

    ProfileLine empty;
    PB_BuildRateProfile(&empty, 0.25f, 0.4f, 0.5f, &profile);
    EXPECT_EQ(empty.fAtBats, 1.0f);
    EXPECT_NEAR(profile.fDoubles + 2 * profile.fTriples + 3 * profile.fHomeRuns, 120.0f, 0.01f);
}

TEST(Matchup, EachManIsRatedAgainstTheOthersHand)
{
    PlayerRecord batter;
    batter.iBats = HAND_SWITCH;
    batter.batting = {{0.20f, 0.32f}, {0.27f, 0.39f}, {0.33f, 0.50f}};
    PlayerRecord pitcher;
    const PitchRow row = {.iType = PITCH_FASTBALL, .allowed = {{0.30f, 0.22f}, {0.37f, 0.29f}, {0.47f, 0.36f}}};

    pitcher.iThrows = HAND_RIGHT;
    const Matchup againstRighty = PB_BuildMatchup(batter, pitcher, row);
    pitcher.iThrows = HAND_LEFT;
    const Matchup againstLefty = PB_BuildMatchup(batter, pitcher, row);

    EXPECT_TRUE(againstRighty.bBatsLeft);
    EXPECT_FALSE(againstLefty.bBatsLeft);
    EXPECT_GT(againstRighty.rates.af[PLATE_SINGLE], 1.9f * againstLefty.rates.af[PLATE_SINGLE]);
}
