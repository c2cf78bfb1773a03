// Past seasons, drawn from a player's abilities.
#include "datagen/league/Players.h"

#include <algorithm>
#include <cmath>

namespace {

// History runs from 2000 back to 1996. The present year is drawn at any age, an earlier one only
// if he was at least 19 in it.
constexpr int LAST_YEAR = 2000, YEARS_KEPT = 5, FIRST_AGE = 19;
constexpr float FULL_SEASON_GAMES = 155, AT_BATS_PER_GAME = 3.75f;
// Indexed by hand. The two shares must add up to one, or the split at-bats no longer make the
// season's total.
constexpr float SHARE_AGAINST[2] = {0.272f, 0.728f};

/// Assists, putouts and double plays in a game, by position.
constexpr float CHANCES[NUM_POSITIONS - 1][3] = {
    {1.1f, 0.6f, 0.08f}, {0.5f, 6.7f, 0.06f},  {0.7f, 8.6f, 0.85f},  {2.9f, 2.0f, 0.66f},  {1.9f, 0.7f, 0.17f},
    {2.9f, 1.6f, 0.63f}, {0.06f, 2.0f, 0.01f}, {0.05f, 2.6f, 0.01f}, {0.07f, 2.1f, 0.02f},
};

// One player's one year, handed to each drawing step. It is passed as const, yet the dice and
// stats are references, so drawing still advances the shared dice and adds to the shared tree.
struct Season {
    Dice& dice;
    const PlayerRecord& player;
    StatsTree& stats;
    int iYear, iLevel;
    float fShare;

    /// A whole count that scatters around what is expected.
    float Count(float fExpected) const
    {
        // The spread grows with the square root: 100 expected scatters by 7 times the bell draw. A
        // negative expectation has no spread and ends at zero, but still uses up a draw.
        return std::max(0.0f, std::round(fExpected + 0.7f * std::sqrt(std::max(fExpected, 0.0f)) * dice.Bell()));
    }
};

/// At-bats against one hand. Minor leaguers meet their equals, so their lines look like the big league's.
BattingTotals DrawAtBats(const Season& season, const ProfileLine& typical, float fAverageRatio, float fAtBats)
{
    // The typical line must hold at-bats, since everything is scaled by dividing by them.
    const float fScale = fAtBats / typical.fAtBats;
    BattingTotals line{.fAtBats = std::round(fAtBats)};
    // Each count is capped by what the earlier ones leave, so the order matters and singles can't
    // go negative: with 10 hits, 3 of them home runs and 5 doubles, at most 2 triples fit.
    line.fHits = std::min(season.Count(typical.fHits * fScale * fAverageRatio), line.fAtBats);
    line.fHomeRuns = std::min(season.Count(typical.fHomeRuns * fScale * fAverageRatio), line.fHits);
    line.fDoubles = std::min(season.Count(typical.fDoubles * fScale), line.fHits - line.fHomeRuns);
    line.fTriples = std::min(season.Count(typical.fTriples * fScale), line.fHits - line.fHomeRuns - line.fDoubles);
    line.fWalks = season.Count(typical.fWalks * fScale * 0.92f);
    line.fStrikeouts = std::min(season.Count(typical.fStrikeouts * fScale), line.fAtBats - line.fHits);
    line.fHitByPitch = season.Count(fAtBats * 0.009f);
    return line;
}

// Turns a line typical of both hands into one hand's: .300 against a blended .270 lifts hits and
// home runs by about 11 percent.
float AverageRatio(const RateSplits& rates, int iHand)
{
    return rates.afAverage[iHand] / Player_BlendHands(rates.afAverage);
}

void AddBatting(const Season& season, float fGames, float fAtBats)
{
    const PlayerRecord& player = season.player;
    const float fLevelBonus = 1.0f + 0.06f * static_cast<float>(season.iLevel);
    const float fLegs = player.fSpeed / 10.0f;
    for (const int iHand : {HAND_LEFT, HAND_RIGHT}) {
        BattingTotals line = DrawAtBats(season, player.battingLine, AverageRatio(player.batting, iHand) * fLevelBonus,
                                        fAtBats * SHARE_AGAINST[iHand]);
        // Home runs are left out because the batter surely scores on them; they are added whole to
        // the runs below.
        const float fOnBase = line.fHits - line.fHomeRuns + line.fWalks;
        line.fRuns = line.fHomeRuns + season.Count(fOnBase * (0.25f + 0.14f * fLegs));
        line.fRunsBattedIn = line.fHomeRuns + season.Count(0.75f * line.fHomeRuns + 0.29f * line.fHits);
        // The cube keeps steals for the fast: speed 10 runs at 0.26 per time on base, speed 5 at
        // about 0.03.
        line.fStolenBases = season.Count(fOnBase * 0.26f * fLegs * fLegs * fLegs);
        line.fCaughtStealing = season.Count(line.fStolenBases * 0.4f);
        line.fGroundedIntoDoublePlays = season.Count(line.fAtBats * 0.034f * (1.2f - fLegs));
        line.fIntentionalWalks = std::min(season.Count(line.fHomeRuns * 0.2f), line.fWalks);
        line.fSacrificeFlies = season.Count(line.fAtBats * 0.009f);
        line.fSacrificeHits = season.Count(line.fAtBats * (Player_IsPitcher(&player) ? 0.11f : 0.006f));
        Stats_AddBatting(&season.stats, line, player.id, iHand, season.iYear, season.iLevel);
    }
    // Games go in one line for both hands, since a game put under each hand would count twice.
    Stats_AddBatting(&season.stats, {.fGames = fGames}, player.id, HAND_BOTH, season.iYear, season.iLevel);
}

void AddFielding(const Season& season, float fGames, float fOuts)
{
    // Positions count from 1, so the table's row is one less.
    const int iPosition = season.player.iMainPosition;
    const float fFullGames = fOuts / 27.0f;
    FieldingTotals line{.fGames = fGames, .fOutsPlayed = std::round(fOuts)};
    line.fAssists = season.Count(fFullGames * CHANCES[iPosition - 1][0]);
    line.fPutouts = season.Count(fFullGames * CHANCES[iPosition - 1][1]);
    line.fDoublePlays = season.Count(fFullGames * CHANCES[iPosition - 1][2]);
    // Built on the chances just drawn: 400 assists and 200 putouts with hands of 0.95 expect (520
    // + 60) * 0.05 = 29 errors.
    line.fErrors = season.Count((1.3f * line.fAssists + 0.3f * line.fPutouts) * (1.0f - season.player.fHands));
    if (iPosition == POSITION_CATCHER) {
        // A better arm lowers steals and raises runners caught: arm 5 expects 0.675 and 0.2 a full
        // game, arm 10 expects 0.45 and 0.4.
        line.fStolenBases = season.Count(fFullGames * (0.9f - 0.045f * season.player.fArm));
        line.fCaughtStealing = season.Count(fFullGames * 0.04f * season.player.fArm);
        line.fPassedBalls = season.Count(fFullGames * 0.07f);
    }
    Stats_AddFielding(&season.stats, line, season.player.id, iPosition, season.iYear, season.iLevel);
}

// Stores a line for each hand and returns their sum, from which the caller works out decisions and
// fielding time.
PitchingTotals AddBattersFaced(const Season& season, float fAtBats)
{
    const PlayerRecord& player = season.player;
    // The mirror of the batters' bonus: the further down the level, the fewer hits and home runs
    // he allows.
    const float fLevelBonus = 1.0f - 0.06f * static_cast<float>(season.iLevel);
    PitchingTotals sum;
    for (const int iHand : {HAND_LEFT, HAND_RIGHT}) {
        const float fRatio = AverageRatio(Player_GetAllowedRates(&player), iHand) * fLevelBonus;
        const BattingTotals faced =
            DrawAtBats(season, player.pitchingLine, fRatio, fAtBats * (iHand == HAND_LEFT ? 0.42f : 0.58f));
        PitchingTotals line{.fOuts = std::round((faced.fAtBats - faced.fHits) * 1.06f),
                            .fHits = faced.fHits,
                            .fDoubles = faced.fDoubles,
                            .fTriples = faced.fTriples,
                            .fHomeRuns = faced.fHomeRuns,
                            .fWalks = faced.fWalks,
                            .fStrikeouts = faced.fStrikeouts,
                            .fHitBatters = faced.fHitByPitch,
                            .fPitches = std::round((faced.fAtBats + faced.fWalks) * 3.8f)};
        // For 26 hits, 3 home runs, 9 walks and 78 outs this expects 14.3 + 3 + 2.97 - 7.02, about
        // 13 runs. Many outs with few hits can push it below zero, which the count turns into
        // none.
        line.fRuns = season.Count(0.55f * line.fHits + line.fHomeRuns + 0.33f * line.fWalks - 0.09f * line.fOuts);
        line.fEarnedRuns = std::round(line.fRuns * 0.92f);
        line.fStolenBases = season.Count(line.fOuts * 0.022f);
        line.fCaughtStealing = season.Count(line.fOuts * 0.01f);
        line.fWildPitches = season.Count(line.fWalks * 0.085f);
        Stats_AddPitching(&season.stats, line, player.id, iHand, season.iYear, season.iLevel);
        sum += line;
    }
    return sum;
}

// The batters faced come first, because wins hang on the runs they scored. The line for both hands
// then carries only games, decisions and the like; outs, hits and runs stay in the lines by hand.
void AddPitching(const Season& season)
{
    const int iRole = season.player.iRole;
    const bool bStarter = iRole == ROLE_STARTER;
    PitchingTotals record{.fGames = std::ceil((bStarter ? 33.0f : 64.0f) * season.fShare)};
    const PitchingTotals faced =
        AddBattersFaced(season, record.fGames * (bStarter ? 3.25f * season.player.fEndurance : 4.7f));
    // The floor of one out avoids dividing by zero when a short season brings none.
    const float fRunsPerGame = 27.0f * faced.fRuns / std::max(faced.fOuts, 1.0f);
    // 4.5 runs a game give a share of 0.57; the limits are reached at about 2.4 and 8.2 runs.
    const float fWinShare = std::clamp(1.02f - 0.1f * fRunsPerGame, 0.2f, 0.78f);
    const float fDecisions = std::round(record.fGames * (bStarter ? 0.72f : 0.12f));
    record.fWins = std::min(season.Count(fDecisions * fWinShare), fDecisions);
    // Losses are the rest, so wins and losses always add up to the decisions: 33 starts make 24.
    record.fLosses = fDecisions - record.fWins;
    if (bStarter) {
        record.fGamesStarted = record.fGames;
        record.fQualityStarts = std::round(record.fGames * fWinShare * 0.92f);
        record.fCompleteGames = season.Count(record.fWins * 0.13f);
        // Rounded down, so it takes three complete games to earn a shutout.
        record.fShutouts = std::floor(record.fCompleteGames * 0.35f);
    } else {
        record.fSaves = season.Count(record.fGames * (iRole == ROLE_CLOSER ? 0.48f : 0.02f));
        record.fHolds = season.Count(record.fGames * (iRole == ROLE_CLOSER ? 0.01f : 0.14f));
        record.fBlownSaves = season.Count(record.fGames * (iRole == ROLE_CLOSER ? 0.09f : 0.04f));
    }
    Stats_AddPitching(&season.stats, record, season.player.id, HAND_BOTH, season.iYear, season.iLevel);
    AddFielding(season, record.fGames, faced.fOuts);
    // Starters bat once a start on average; relievers get no batting line.
    if (bStarter)
        AddBatting(season, record.fGames, record.fGames);
}

} // namespace

// Walks back from the newest season. All years share one run of dice, so an added or dropped draw
// changes everything drawn after it.
void Players_InventHistory(Dice& dice, const PlayerRecord& player, float fPlayingTime, StatsTree& stats)
{
    const int iPresentLevel = player.iLevel < NUM_LEVELS ? player.iLevel : int{LEVEL_AAA};
    // Drawn once for all the years, so that his climb through the levels is consistent.
    const int iArrivalAge = dice.Between(22, 26);
    for (int nYearsAgo = 0; nYearsAgo < YEARS_KEPT && (nYearsAgo == 0 || player.iAge - nYearsAgo >= FIRST_AGE);
         ++nYearsAgo) {
        // A man of 25 who arrived at 24 was 23 two years ago, hence one level down, and 21 four
        // years ago, hence three. The upper limit keeps the present year at his present level and
        // allows at most one level a year.
        const int nLevelsDown = std::clamp(iArrivalAge - (player.iAge - nYearsAgo), 0, nYearsAgo);
        const int iLevel = std::min<int>(iPresentLevel + nLevelsDown, LEVEL_ROOKIE);
        const float fShare = fPlayingTime * dice.Range(nYearsAgo == 0 ? 0.88f : 0.65f, 1.03f);
        const Season season{dice, player, stats, LAST_YEAR - nYearsAgo, iLevel, fShare};
        if (Player_IsPitcher(&player)) {
            AddPitching(season);
            continue;
        }
        const float fFullGames = FULL_SEASON_GAMES * fShare;
        // The root gives part-time men more games than their at-bats fill: a share of 0.25 makes
        // 78 games but only about 145 at-bats, and 39 games in the field.
        const float fGames = std::round(FULL_SEASON_GAMES * std::sqrt(fShare));
        AddBatting(season, fGames, fFullGames * AT_BATS_PER_GAME);
        AddFielding(season, std::ceil(fFullGames), fFullGames * 25.5f);
    }
}
