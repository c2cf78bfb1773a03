#include "league/SeasonTransition.h"

#include "base/Bytes.h"
#include "base/File.h"
#include "base/Random.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/Names.h"
#include "league/PlayerIndex.h"
#include "league/Ratings.h"
#include "league/Roster.h"
#include "league/SeasonEvents.h"
#include "league/SeasonResults.h"
#include "league/SeasonSlot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char* HALL_OF_FAME_FILE = "Stats\\Saves\\HallOfFamers.txt";
constexpr int PEAK_AGE = 27;
constexpr int DECLINE_AGE = 31;
constexpr float GROWTH_PER_YEAR = 0.0035f;
constexpr float DECLINE_PER_YEAR = 0.0045f;
constexpr float DEVELOPMENT_SPREAD = 0.004f;
/// A step lost on the bases every year past the decline.
constexpr float SPEED_LOSS_PER_YEAR = 0.15f;
/// The arm and the glove grow and decline with the bat: points of rating (1 to 10), and of sure hands (0 to 1), for
/// each point of average that a player gains or loses. A 22-year-old gains about a fifth of a point of arm and range.
constexpr float RATING_PER_TALENT = 12.0f;
constexpr float HANDS_PER_TALENT = 0.25f;
constexpr int ROOKIE_AGE = 21;
constexpr int ROOKIE_AGE_SPREAD = 3;
constexpr int ROOKIES_PER_TEAM_EXTRA = 2;
/// How much of his model's distance from the class's average a rookie keeps.
constexpr float ROOKIE_LIKENESS = 0.9f;
/// Unsigned free agents that the league keeps for each club; those beyond them stand in for rookies of the new class.
constexpr int FREE_AGENTS_PER_TEAM = 3;
/// A club keeps about as many players as it began with.
constexpr int ORGANISATION_SIZE = 100;
/// A rookie's surname is one that fewer than this many men of the league have: drawn again, so many times at most.
constexpr int MOST_OF_A_SURNAME = 3;
constexpr int SURNAME_DRAWS = 32;
/// A Majors roster's batters and pitchers.
constexpr std::size_t MAJORS_BATTERS_PER_CLUB = 14;
constexpr std::size_t MAJORS_PITCHERS_PER_CLUB = 11;

struct HallOfFameMark {
    float BattingTotals::*pfBatting;
    float PitchingTotals::*pfPitching;
    float fNeeded;
};
constexpr HallOfFameMark HALL_OF_FAME_MARKS[] = {{&BattingTotals::fHits, nullptr, 2700.0f},
                                                 {&BattingTotals::fHomeRuns, nullptr, 450.0f},
                                                 {nullptr, &PitchingTotals::fWins, 240.0f},
                                                 {nullptr, &PitchingTotals::fSaves, 330.0f}};

/// His change in a year: the young grow, the old decline, and everybody a little by chance.
float DevelopmentOf(int iAge)
{
    const float fTrend = iAge < PEAK_AGE      ? GROWTH_PER_YEAR * static_cast<float>(PEAK_AGE - iAge)
                         : iAge > DECLINE_AGE ? -DECLINE_PER_YEAR * static_cast<float>(iAge - DECLINE_AGE)
                                              : 0.0f;
    return fTrend + DEVELOPMENT_SPREAD * RANDOM_Gaussian(RANDOM_PLAY);
}

/// How the rest of a line goes with each point of average, hit or allowed. Better hitters walk more, hit for more
/// power and strike out less; better pitchers walk fewer, give up less power and strike more batters out. A player
/// who grows, declines or is measured anew moves along these, so that at any average he looks like the league's
/// players of that average, wherever his line began.
struct TalentSlopes {
    float fWalkPoints;  ///< On-base over average.
    float fPowerPoints; ///< Slugging over average.
    float fStrikeoutsPerAtBat;
};
constexpr TalentSlopes BATTER_SLOPES = {.fWalkPoints = 0.375f, .fPowerPoints = 1.5f, .fStrikeoutsPerAtBat = -0.75f};
constexpr TalentSlopes PITCHER_SLOPES = {.fWalkPoints = 0.48f, .fPowerPoints = 1.07f, .fStrikeoutsPerAtBat = -1.36f};

/// Fewer strikeouts than this in a typical season would make him impossible to strike out.
constexpr float FEWEST_STRIKEOUTS = 5.0f;

void ShiftRates(RateSplits& rates, float fChange, const TalentSlopes& slopes)
{
    for (int iHand = 0; iHand < 2; ++iHand) {
        rates.afAverage[iHand] = std::clamp(rates.afAverage[iHand] + fChange, 0.120f, 0.420f);
        rates.afOnBase[iHand] =
            std::clamp(rates.afOnBase[iHand] + (1.0f + slopes.fWalkPoints) * fChange, 0.170f, 0.520f);
        rates.afSlugging[iHand] =
            std::clamp(rates.afSlugging[iHand] + (1.0f + slopes.fPowerPoints) * fChange, 0.150f, 0.800f);
    }
}

/// The doubles of a typical season with these extra bases: most of a little power comes as doubles, but past a
/// point it comes as home runs.
float TypicalDoubles(float fExtraBases, float fAtBats)
{
    return std::min(0.6f * fExtraBases, 18.0f * fAtBats / 550.0f + 0.12f * fExtraBases);
}

/// His typical season gains or loses extra bases, split as the league's players of that power split them.
void ShiftExtraBases(ProfileLine& line, float fPowerPoints)
{
    const float fExtraBases = line.fDoubles + 2.0f * line.fTriples + 3.0f * line.fHomeRuns;
    const float fNewExtraBases = std::max(0.0f, fExtraBases + fPowerPoints * line.fAtBats);
    line.fDoubles = std::max(0.0f, line.fDoubles + TypicalDoubles(fNewExtraBases, line.fAtBats) -
                                       TypicalDoubles(fExtraBases, line.fAtBats));
    line.fHomeRuns = std::max(0.0f, (fNewExtraBases - line.fDoubles - 2.0f * line.fTriples) / 3.0f);
}

/// His typical season follows: its hits go with his average, its strikeouts the other way, and its extra bases with
/// his power.
void ShiftLine(ProfileLine& line, float fChange, const TalentSlopes& slopes)
{
    if (line.fAtBats <= 0.0f) {
        return;
    }
    ShiftExtraBases(line, slopes.fPowerPoints * fChange);
    line.fHits = std::clamp(line.fHits + fChange * line.fAtBats, 0.0f, std::max(0.0f, line.fAtBats - 1.0f));
    const float fOuts = line.fAtBats - line.fHits;
    line.fStrikeouts = std::clamp(line.fStrikeouts + slopes.fStrikeoutsPerAtBat * fChange * line.fAtBats,
                                  std::min(FEWEST_STRIKEOUTS, fOuts), fOuts);
}

/// A batter better by `fChange` of average, or a pitcher who allows that much less.
void ShiftTalent(PlayerRecord& player, float fChange)
{
    if (Player_IsPitcher(&player)) {
        for (PitchRow& row : std::span(player.aPitches).first(std::min<int>(player.nPitchTypes, MAX_PITCH_ROWS))) {
            ShiftRates(row.allowed, -fChange, PITCHER_SLOPES);
        }
        ShiftLine(player.pitchingLine, -fChange, PITCHER_SLOPES);
        return;
    }
    ShiftRates(player.batting, fChange, BATTER_SLOPES);
    ShiftLine(player.battingLine, fChange, BATTER_SLOPES);
}

/// How the Majors hit and pitch: their batters' average, and the average allowed by their pitchers' pitches; how far
/// on-base (walks and hit batters) and slugging (power) lie above the average for each; and the share of their outs
/// that are strikeouts in their typical seasons.
struct MajorsLevel {
    float fBatting = 0.0f;
    float fAllowed = 0.0f;
    float fBattingOnBaseGap = 0.0f;
    float fAllowedOnBaseGap = 0.0f;
    float fBattingPowerGap = 0.0f;
    float fAllowedPowerGap = 0.0f;
    float fBattingStrikeouts = 0.0f;
    float fAllowedStrikeouts = 0.0f;
};

/// The share of his typical season's outs that are strikeouts.
float StrikeoutsPerOut(const ProfileLine& line)
{
    const float fOuts = line.fAtBats - line.fHits;
    return fOuts > 0.0f ? line.fStrikeouts / fOuts : 0.0f;
}

/// Strikes out more or fewer by the same factor, so that a strikeout artist stays as far above the rest.
void ScaleStrikeouts(ProfileLine& line, float fFactor)
{
    const float fOuts = line.fAtBats - line.fHits;
    if (fOuts <= 0.0f) {
        return;
    }
    line.fStrikeouts = std::clamp(line.fStrikeouts * fFactor, std::min(FEWEST_STRIKEOUTS, fOuts), fOuts);
}

/// Moves on-base alone, against both hands.
void ShiftOnBase(RateSplits& rates, float fChange)
{
    for (int iHand = 0; iHand < 2; ++iHand) {
        rates.afOnBase[iHand] = std::clamp(rates.afOnBase[iHand] + fChange, rates.afAverage[iHand], 0.520f);
    }
}

/// Moves slugging alone, against both hands.
void ShiftPower(RateSplits& rates, float fChange)
{
    for (int iHand = 0; iHand < 2; ++iHand) {
        rates.afSlugging[iHand] = std::clamp(rates.afSlugging[iHand] + fChange, rates.afAverage[iHand], 0.800f);
    }
}

/// The level of the Majors when the year was closed, for the next year to be held to.
std::optional<MajorsLevel> levelAtClose;

/// Each club's best, by worth today, as many as a Majors roster carries: the players it fields when all are healthy.
/// The roster of the last day, with the injured replaced by minor leaguers, would lower the level a little each year.
std::vector<const PlayerRecord*> MajorsPlayers(const SeasonRecord& season, bool bPitchers)
{
    std::vector<std::vector<std::pair<float, const PlayerRecord*>>> clubs(std::max(0, season.num_teams));
    for (const auto& [id, player] : season.players.byId) {
        if (player.iTeam < 0 || player.iTeam >= season.num_teams || id >= FIRST_ALL_STAR_ID ||
            Player_IsPitcher(&player) != bPitchers) {
            continue;
        }
        clubs[player.iTeam].emplace_back(Player_CurrentValue(&player), &player);
    }
    const std::size_t nPerClub = bPitchers ? MAJORS_PITCHERS_PER_CLUB : MAJORS_BATTERS_PER_CLUB;
    std::vector<const PlayerRecord*> best;
    for (auto& club : clubs) {
        const std::size_t nTaken = std::min(nPerClub, club.size());
        std::ranges::partial_sort(club, club.begin() + static_cast<std::ptrdiff_t>(nTaken), std::greater{},
                                  [](const auto& entry) { return entry.first; });
        for (std::size_t i = 0; i < nTaken; ++i) {
            best.push_back(club[i].second);
        }
    }
    return best;
}

/// How far one of his rates lies above his average, both blended by hand.
float GapOf(const RateSplits& rates, const float (&afRate)[2])
{
    return Player_BlendHands(afRate) - Player_BlendHands(rates.afAverage);
}

MajorsLevel MeasureMajors(const SeasonRecord& season)
{
    double batting = 0.0, allowed = 0.0, usage = 0.0;
    double battingGap = 0.0, allowedGap = 0.0, battingPower = 0.0, allowedPower = 0.0;
    double battingStrikeouts = 0.0, allowedStrikeouts = 0.0;
    const auto batters = MajorsPlayers(season, false);
    for (const PlayerRecord* pBatter : batters) {
        const RateSplits& rates = pBatter->batting;
        batting += Player_BlendHands(rates.afAverage);
        battingGap += GapOf(rates, rates.afOnBase);
        battingPower += GapOf(rates, rates.afSlugging);
        battingStrikeouts += StrikeoutsPerOut(pBatter->battingLine);
    }
    const auto pitchers = MajorsPlayers(season, true);
    for (const PlayerRecord* pPitcher : pitchers) {
        allowedStrikeouts += StrikeoutsPerOut(pPitcher->pitchingLine);
        for (const PitchRow& row :
             std::span(pPitcher->aPitches).first(std::min<int>(pPitcher->nPitchTypes, MAX_PITCH_ROWS))) {
            allowed += row.fUsage * Player_BlendHands(row.allowed.afAverage);
            allowedGap += row.fUsage * GapOf(row.allowed, row.allowed.afOnBase);
            allowedPower += row.fUsage * GapOf(row.allowed, row.allowed.afSlugging);
            usage += row.fUsage;
        }
    }
    const double nBatters = static_cast<double>(batters.size());
    const double nPitchers = static_cast<double>(pitchers.size());
    const auto perBatter = [&](double total) { return nBatters > 0 ? static_cast<float>(total / nBatters) : 0.0f; };
    const auto perPitcher = [&](double total) { return nPitchers > 0 ? static_cast<float>(total / nPitchers) : 0.0f; };
    const auto perPitch = [&](double total) { return usage > 0.0 ? static_cast<float>(total / usage) : 0.0f; };
    return {.fBatting = perBatter(batting),
            .fAllowed = perPitch(allowed),
            .fBattingOnBaseGap = perBatter(battingGap),
            .fAllowedOnBaseGap = perPitch(allowedGap),
            .fBattingPowerGap = perBatter(battingPower),
            .fAllowedPowerGap = perPitch(allowedPower),
            .fBattingStrikeouts = perBatter(battingStrikeouts),
            .fAllowedStrikeouts = perPitcher(allowedStrikeouts)};
}

/// His arm, his range and his hands follow his talent: a pitcher's arm is his fastball too.
void ShiftFielding(PlayerRecord& player, float fChange)
{
    const float fRatingChange = RATING_PER_TALENT * fChange;
    for (float* pfRating : {&player.fArm, &player.fInfieldRange, &player.fOutfieldRange}) {
        *pfRating = std::clamp(*pfRating + fRatingChange, 1.0f, 10.0f);
    }
    player.fHands = std::clamp(player.fHands + HANDS_PER_TALENT * fChange, 0.0f, 1.0f);
}

/// A pitcher's gain is less allowed against every pitch.
void Develop(PlayerRecord& player, float fChange)
{
    ShiftTalent(player, fChange);
    ShiftFielding(player, fChange);
    if (player.iAge > DECLINE_AGE) {
        player.fSpeed = std::max(1.0f, player.fSpeed - SPEED_LOSS_PER_YEAR);
    }
    Player_UpdateRatings(&player);
}

/// The older, and the less he is worth, the likelier he stops.
float RetirementChance(const PlayerRecord& player)
{
    const int iAge = player.iAge;
    if (iAge < 33) {
        return player.iLevel == LEVEL_CUT ? 0.2f : 0.0f;
    }
    const float fBase = 0.12f * static_cast<float>(iAge - 32);
    const float fWorth = std::clamp(Player_CurrentValue(&player) / 15.0f, 0.0f, 1.0f);
    return std::clamp(fBase * (1.3f - fWorth), 0.0f, iAge >= 42 ? 1.0f : 0.95f);
}

bool EntersHallOfFame(const BattingTotals& batting, const PitchingTotals& pitching)
{
    return std::ranges::any_of(HALL_OF_FAME_MARKS, [&](const HallOfFameMark& mark) {
        const float fValue = mark.pfBatting ? batting.*mark.pfBatting : pitching.*mark.pfPitching;
        return fValue >= mark.fNeeded;
    });
}

void NoteRetirement(SeasonRecord* pSeason, const PlayerRecord& player, NewsType iType)
{
    NewsItem item;
    item.iType = iType;
    item.iDay = pSeason->cur_day;
    item.iTeam = player.iTeam;
    item.aIds[0] = player.id;
    item.fValue = static_cast<float>(player.iAge);
    Text_Copy(item.achText, player.achFirstName);
    Text_Copy(item.achText2, player.achLastName);
    Season_AddNewsItem(pSeason, item);
}

void Retire(SeasonRecord* pSeason, PlayerRecord& player)
{
    RetiredRecord record;
    Text_Copy(record.achLastName, player.achLastName);
    Text_Copy(record.achFirstName, player.achFirstName);
    record.iYear = pSeason->iYear;
    record.iAge = player.iAge;
    record.iPosition = player.iMainPosition;
    record.batting = Stats_GetBatting(&pSeason->playerStats, player.id, YEAR_CAREER, HAND_BOTH, LEVEL_MAJORS);
    record.pitching = Stats_GetPitching(&pSeason->playerStats, player.id, YEAR_CAREER, HAND_BOTH, LEVEL_MAJORS);
    record.bHallOfFame = EntersHallOfFame(record.batting, record.pitching);
    pSeason->retired.push_back(record);
    if (player.iTeam != NO_TEAM) {
        NoteRetirement(pSeason, player, NEWS_RETIREMENT);
    }
    if (record.bHallOfFame) {
        NoteRetirement(pSeason, player, NEWS_HALL_OF_FAME);
        const std::string line = Text_Format("%d  %s %s\n", pSeason->iYear, player.achFirstName, player.achLastName);
        if (!FILE_Append(HALL_OF_FAME_FILE, Bytes_FromText(line))) {
            // The list of names is only a text for the screens; the retired file keeps the honour.
        }
    }
    const int id = player.id;
    Stats_RemovePlayer(&pSeason->playerStats, id);
    Season_RemovePlayer(pSeason, id);
}

/// A minor leaguer's year, estimated from his ratings, so that the lists have a line for him.
void EstimateMinorLeagueLine(SeasonRecord* pSeason, const PlayerRecord& player)
{
    const int iLevel = player.iLevel;
    if (iLevel < LEVEL_AAA || iLevel > LEVEL_ROOKIE) {
        return;
    }
    // The lower the level, the easier the opposition.
    const float fEase = 1.0f + 0.04f * static_cast<float>(iLevel);
    const int iYear = pSeason->iYear;
    if (Player_IsPitcher(&player)) {
        const float fAverage = std::max(0.15f, Player_BlendHands(Player_GetAllowedRates(&player).afAverage) / fEase);
        const float fOuts = player.iRole == ROLE_STARTER ? 450.0f : 210.0f;
        const float fHits = std::round(fOuts / (1.0f - fAverage) * fAverage);
        Stats_AddPitching(&pSeason->playerStats,
                          {.fOuts = fOuts,
                           .fHits = fHits,
                           .fHomeRuns = std::round(fHits * 0.1f),
                           .fWalks = std::round(fOuts * 0.11f),
                           .fStrikeouts = std::round(fOuts * 0.24f * fEase),
                           .fEarnedRuns = std::round(fHits * 0.45f),
                           .fRuns = std::round(fHits * 0.5f),
                           .fGamesStarted = player.iRole == ROLE_STARTER ? 25.0f : 0.0f,
                           .fGames = player.iRole == ROLE_STARTER ? 25.0f : 45.0f},
                          player.id, HAND_BOTH, iYear, iLevel);
        return;
    }
    const float fAtBats = 420.0f;
    const float fAverage = std::min(0.4f, Player_BlendHands(player.batting.afAverage) * fEase);
    const float fHits = std::round(fAtBats * fAverage);
    const float fSlugging = Player_BlendHands(player.batting.afSlugging) * fEase;
    const float fExtra = std::max(0.0f, fSlugging * fAtBats - fHits);
    Stats_AddBatting(&pSeason->playerStats,
                     {.fGames = 120,
                      .fAtBats = fAtBats,
                      .fHits = fHits,
                      .fDoubles = std::round(fExtra * 0.35f),
                      .fHomeRuns = std::round(fExtra * 0.15f),
                      .fWalks = std::round(fAtBats * 0.09f),
                      .fStrikeouts = std::round(fAtBats * 0.18f),
                      .fRunsBattedIn = std::round(fHits * 0.45f),
                      .fRuns = std::round(fHits * 0.5f)},
                     player.id, HAND_BOTH, iYear, iLevel);
}

/// How many men of the league have each surname.
using SurnameCounts = std::map<std::string, int, std::less<>>;

SurnameCounts CountSurnames(const SeasonRecord& season)
{
    SurnameCounts counts;
    for (const auto& [id, player] : season.players.byId) {
        ++counts[player.achLastName];
    }
    return counts;
}

/// A surname of the name tables that fewer than three men of the league have, where a few draws find one.
const char* DrawSurname(const SurnameCounts& league)
{
    const char* pszName = nullptr;
    for (int iDraw = 0; iDraw < SURNAME_DRAWS; ++iDraw) {
        pszName = LAST_NAMES[RANDOM_Index(RANDOM_PLAY, static_cast<int>(std::size(LAST_NAMES)))];
        const auto found = league.find(std::string_view(pszName));
        if (found == league.end() || found->second < MOST_OF_A_SURNAME) {
            break;
        }
    }
    return pszName;
}

/// A new young player modelled on one already in the league, as he may have been at the rookie's age; his surname
/// is counted among the league's.
PlayerRecord MakeRookie(const PlayerRecord& model, int id, SurnameCounts& league)
{
    PlayerRecord rookie = model;
    rookie.id = static_cast<std::int16_t>(id);
    rookie.iTeam = NO_TEAM;
    rookie.iLevel = LEVEL_DRAFT_POOL;
    rookie.iAge = static_cast<std::int8_t>(ROOKIE_AGE + RANDOM_Index(RANDOM_PLAY, ROOKIE_AGE_SPREAD + 1));
    rookie.iUniform = -1;
    rookie.iPhoto = -1;
    rookie.iHeadId = 0;
    rookie.fFatigue = 0;
    rookie.nInjuryDays = rookie.nSuspensionDays = 0;
    rookie.iRole = Player_IsPitcher(&model) ? model.iRole : static_cast<std::uint8_t>(ROLE_NONE);
    const int iFirst = RANDOM_Index(RANDOM_PLAY, static_cast<int>(std::size(FIRST_NAMES)));
    Text_Copy(rookie.achFirstName, FIRST_NAMES[iFirst]);
    Text_Copy(rookie.achLastName, DrawSurname(league));
    ++league[rookie.achLastName];
    // Undo the growth from the rookie's age to the model's, so that he has it all ahead of him. A player grows on
    // each birthday, by what his new age brings.
    float fYouth = 0.0f;
    for (int iAge = rookie.iAge + 1; iAge <= std::min<int>(model.iAge, PEAK_AGE); ++iAge) {
        fYouth += GROWTH_PER_YEAR * static_cast<float>(PEAK_AGE - iAge);
    }
    for (int iAge = DECLINE_AGE + 1; iAge <= model.iAge; ++iAge) {
        fYouth -= DECLINE_PER_YEAR * static_cast<float>(iAge - DECLINE_AGE);
    }
    Develop(rookie, -fYouth);
    // Nor has he lost a step yet, or the league would slow down with every generation.
    const int nSlowerYears = std::max(0, model.iAge - DECLINE_AGE);
    rookie.fSpeed = std::min(10.0f, model.fSpeed + SPEED_LOSS_PER_YEAR * static_cast<float>(nSlowerYears));
    return rookie;
}

/// How good he is at what he does, on the scale of the batting average: a pitcher's is the average he holds
/// batters to, below zero.
float TalentOf(const PlayerRecord& player)
{
    return Player_IsPitcher(&player) ? -Player_BlendHands(Player_GetAllowedRates(&player).afAverage)
                                     : Player_BlendHands(player.batting.afAverage);
}

/// A rookie takes after his model, but less far from the class's average than the model is from his, as sons are
/// less extreme than their fathers. Each career's chance ups and downs widen the league's spread of talent, and
/// copied to the next generation they would widen it without end: the best ever better, the worst ever worse.
void DrawClassTogether(SeasonRecord* pSeason, std::span<const int> rookieIds)
{
    double total[2] = {}, count[2] = {};
    std::vector<PlayerRecord*> rookies;
    for (const int id : rookieIds) {
        if (PlayerRecord* pRookie = Season_FindPlayer(pSeason, id)) {
            rookies.push_back(pRookie);
            total[Player_IsPitcher(pRookie)] += TalentOf(*pRookie);
            ++count[Player_IsPitcher(pRookie)];
        }
    }
    for (PlayerRecord* pRookie : rookies) {
        const int iKind = Player_IsPitcher(pRookie);
        const float fClassAverage = static_cast<float>(total[iKind] / count[iKind]);
        ShiftTalent(*pRookie, (ROOKIE_LIKENESS - 1.0f) * (TalentOf(*pRookie) - fClassAverage));
        Player_UpdateRatings(pRookie);
    }
}

void ClearRecords(TeamRecord& team)
{
    team.nWins = team.nLosses = team.nHomeWins = team.nHomeLosses = 0;
    team.nPlayoffWins = team.nPlayoffLosses = 0;
    team.bInContention = 1;
    team.iRotationTurn = 0;
}

/// Players grow and decline, the best stay longest and the new class is modelled on those who stayed, all of which
/// would lift or sink the league as a whole over the years. Talent is measured against the Majors, so the new year's
/// Majors are set back to the level of the old in average, walks, power and strikeouts, and only players move against
/// each other. Nobody is chosen or kept for his strikeouts alone, so without this they would drift with whoever is.
void HoldMajorsLevel(SeasonRecord* pSeason)
{
    if (!levelAtClose) {
        return; // The year was closed before the season was loaded.
    }
    const MajorsLevel wanted = *levelAtClose;
    levelAtClose.reset();
    // The averages first: they carry walks and power along, and only what is left of those is set back after.
    const MajorsLevel before = MeasureMajors(*pSeason);
    for (auto& [id, player] : pSeason->players.byId) {
        ShiftTalent(player,
                    Player_IsPitcher(&player) ? before.fAllowed - wanted.fAllowed : wanted.fBatting - before.fBatting);
        Player_UpdateRatings(&player);
    }
    const MajorsLevel after = MeasureMajors(*pSeason);
    const auto factorOf = [](float fWanted, float fNow) { return fNow > 0.0f ? fWanted / fNow : 1.0f; };
    const float fBattingStrikeouts = factorOf(wanted.fBattingStrikeouts, after.fBattingStrikeouts);
    const float fAllowedStrikeouts = factorOf(wanted.fAllowedStrikeouts, after.fAllowedStrikeouts);
    for (auto& [id, player] : pSeason->players.byId) {
        if (Player_IsPitcher(&player)) {
            ScaleStrikeouts(player.pitchingLine, fAllowedStrikeouts);
            const float fPower = wanted.fAllowedPowerGap - after.fAllowedPowerGap;
            for (PitchRow& row : std::span(player.aPitches).first(std::min<int>(player.nPitchTypes, MAX_PITCH_ROWS))) {
                ShiftOnBase(row.allowed, wanted.fAllowedOnBaseGap - after.fAllowedOnBaseGap);
                ShiftPower(row.allowed, fPower);
            }
            ShiftExtraBases(player.pitchingLine, fPower);
        } else {
            const float fPower = wanted.fBattingPowerGap - after.fBattingPowerGap;
            ShiftOnBase(player.batting, wanted.fBattingOnBaseGap - after.fBattingOnBaseGap);
            ShiftPower(player.batting, fPower);
            ShiftExtraBases(player.battingLine, fPower);
            ScaleStrikeouts(player.battingLine, fBattingStrikeouts);
        }
        Player_UpdateRatings(&player);
    }
}

} // namespace

void Season_ClosePlayoffs(SeasonRecord* pSeason)
{
    if (pSeason->bFinished) {
        return;
    }
    const auto count = [&](int iSeries, int TeamAchievements::*pnCounter) {
        const int iWinner = pSeason->aSeries[iSeries].iWinner;
        if (iWinner >= 0 && iWinner < pSeason->num_teams && pSeason->aSeries[iSeries].iStatus == SERIES_FINISHED) {
            ++(pSeason->aTeams[iWinner].achievements.*pnCounter);
        }
    };
    for (int iSeries = 0; iSeries < 4; ++iSeries) {
        count(iSeries, &TeamAchievements::nDivisionChampionships);
    }
    count(4, &TeamAchievements::nPennants);
    count(5, &TeamAchievements::nPennants);
    count(FINAL_SERIES, &TeamAchievements::nChampionships);
    Season_UpdateYearAwards(pSeason);
    pSeason->bFinished = 1;
    season_changed = true;
}

void Season_CloseYear(SeasonRecord* pSeason)
{
    pSeason->iSeasonTransition = SEASON_PREPARING_NEXT;
    Season_RemoveAllStarPlayers(pSeason);
    levelAtClose = MeasureMajors(*pSeason);
    for (int iTeam = 0; iTeam < pSeason->num_teams; ++iTeam) {
        TeamRecord& team = pSeason->aTeams[iTeam];
        ++team.achievements.nSeasons;
        team.achievements.nWins += team.nWins;
        team.achievements.nLosses += team.nLosses;
    }

    // Walk by id, since retiring removes players on the way.
    std::vector<int> ids;
    for (const auto& [id, player] : pSeason->players.byId) {
        ids.push_back(id);
    }
    std::vector<const PlayerRecord*> models;
    int nRetired = 0;
    for (const int id : ids) {
        PlayerRecord* pPlayer = Season_FindPlayer(pSeason, id);
        if (!pPlayer || pPlayer->iLevel == LEVEL_DRAFT_POOL) {
            continue;
        }
        EstimateMinorLeagueLine(pSeason, *pPlayer);
        if (RANDOM_Chance(RANDOM_PLAY, RetirementChance(*pPlayer))) {
            Retire(pSeason, *pPlayer);
            ++nRetired;
            continue;
        }
        ++pPlayer->iAge;
        Develop(*pPlayer, DevelopmentOf(pPlayer->iAge));
        pPlayer->nInjuryDays = pPlayer->nSuspensionDays = 0;
        pPlayer->fFatigue = 0;
    }

    // The new class, as many as have gone and a few more, modelled on the organisations' players of today as they
    // were when young, so that the league's talent neither thins out nor piles up over the years.
    for (const auto& [id, player] : pSeason->players.byId) {
        if (player.iTeam != NO_TEAM && player.iLevel <= LEVEL_ROOKIE) {
            models.push_back(&player);
        }
    }
    // Without a club after a whole year, a free agent keeps a rookie out, or the league would grow year by year.
    const auto nFreeAgents = std::ranges::count_if(pSeason->players.byId, [](const auto& entry) {
        return entry.second.iTeam == NO_TEAM && entry.second.iLevel == LEVEL_CUT;
    });
    const int nIdle = std::max(0, static_cast<int>(nFreeAgents) - FREE_AGENTS_PER_TEAM * pSeason->num_teams);
    const int nRookies = std::max(0, nRetired + ROOKIES_PER_TEAM_EXTRA * pSeason->num_teams - nIdle);
    std::vector<int> rookieIds;
    SurnameCounts surnames = CountSurnames(*pSeason);
    for (int i = 0; i < nRookies && !models.empty(); ++i) {
        const int id = Season_GetFreePlayerId(pSeason);
        if (id == NO_PLAYER) {
            break;
        }
        const PlayerRecord& model = *models[RANDOM_Index(RANDOM_PLAY, static_cast<int>(models.size()))];
        Season_AddPlayer(pSeason, MakeRookie(model, id, surnames));
        rookieIds.push_back(id);
    }
    DrawClassTogether(pSeason, rookieIds);
    season_changed = true;
}

void Season_AssignRookies(SeasonRecord* pSeason)
{
    std::vector<PlayerRecord*> pool;
    for (auto& [id, player] : pSeason->players.byId) {
        if (player.iLevel == LEVEL_DRAFT_POOL) {
            pool.push_back(&player);
        }
    }
    std::ranges::stable_sort(pool, std::greater{}, [](const PlayerRecord* p) { return p->fOverall; });
    // The weakest clubs choose first, round after round, while they have room.
    std::vector<int> order(pSeason->num_teams);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int iTeam) {
        const TeamRecord& team = pSeason->aTeams[iTeam];
        return team.nWins + team.nLosses > 0 ? static_cast<float>(team.nWins) / (team.nWins + team.nLosses) : 0.5f;
    });
    // A club takes the best rookie left whose surname nobody of its organisation has, else the best left.
    const auto choose = [&](const TeamRecord& team) {
        const auto hasName = [&](const PlayerRecord* pRookie) {
            return std::ranges::any_of(team.apRoster, [&](const PlayerRecord* pPlayer) {
                return pPlayer && std::string_view(pPlayer->achLastName) == pRookie->achLastName;
            });
        };
        const auto found = std::ranges::find_if(pool, [&](const PlayerRecord* p) { return p && !hasName(p); });
        return found != pool.end() ? found : std::ranges::find_if(pool, std::identity{});
    };
    std::size_t nLeft = pool.size();
    for (bool bAnyRoom = true; bAnyRoom && nLeft > 0;) {
        bAnyRoom = false;
        for (const int iTeam : order) {
            TeamRecord& team = pSeason->aTeams[iTeam];
            const auto nPlayers = std::ranges::count_if(team.apRoster, std::identity{});
            const int iSlot = Team_FindFreeSlot(&team);
            if (nLeft == 0 || iSlot < 0 || nPlayers >= ORGANISATION_SIZE) {
                continue;
            }
            bAnyRoom = true;
            const auto chosen = choose(team);
            PlayerRecord* pRookie = std::exchange(*chosen, nullptr);
            --nLeft;
            pRookie->iTeam = static_cast<std::int8_t>(iTeam);
            pRookie->iLevel = LEVEL_ROOKIE;
            team.apRoster[iSlot] = pRookie;
        }
    }
    // Those nobody took look for a club on their own.
    for (PlayerRecord* pRookie : pool) {
        if (pRookie) {
            pRookie->iLevel = LEVEL_CUT;
        }
    }
    for (int iTeam = 0; iTeam < pSeason->num_teams; ++iTeam) {
        Team_MakeJerseyNumbersUnique(&pSeason->aTeams[iTeam]);
    }
}

void Season_OpenNextYear(SeasonRecord* pSeason)
{
    ++pSeason->iYear;
    for (auto& day : pSeason->aSchedule) {
        for (ScheduleGame& game : day) {
            game = {};
        }
    }
    for (PlayoffSeries& series : pSeason->aSeries) {
        series = {};
    }
    pSeason->news.clear();
    pSeason->tradeOffers.clear();
    pSeason->declinedOffers.clear();
    std::fill(clinched_teams, clinched_teams + MAX_CLINCHED_TEAMS, NO_TEAM);
    clinched_count = 0;
    last_injury_player = nullptr;
    pSeason->cur_day = pSeason->cur_game = pSeason->cur_series = 0;
    pSeason->bFinished = 0;
    pSeason->iRosterLimit = pSeason->options.iRosterSize;
    pSeason->options.bCloseAfterPlayoffs = 1;
    // Last year's box scores would be found under this year's titles. Without the file a box score is only missing.
    if (pSeason == &g_season) {
        Season_ClearBoxScoreFile();
    }
    Stats_ClearYear(&pSeason->playerStats, YEAR_STREAK);
    for (int iTeam = 0; iTeam < pSeason->num_teams; ++iTeam) {
        TeamRecord& team = pSeason->aTeams[iTeam];
        ClearRecords(team);
        team.trades.clear();
        if (team.iManagedBy != MANAGED_BY_HUMAN) {
            Roster_AutoManage(pSeason, iTeam, 0.0f, false);
        } else if (pSeason->options.bAutoManageMinors) {
            Roster_ManageLevels(pSeason, iTeam, ROSTER_SEASON_LIMIT_SCALE, LEVEL_AAA, LEVEL_ROOKIE);
        }
    }
    HoldMajorsLevel(pSeason);
    pSeason->iSeasonTransition = SEASON_REGULAR;
    season_changed = true;
}
