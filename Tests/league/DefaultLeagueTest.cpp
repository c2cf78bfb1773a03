#include "base/Random.h"
#include "base/Text.h"
#include "field/park/StadiumTable.h"
#include "league/Closer.h"
#include "league/GameRecord.h"
#include "league/MatchSetup.h"
#include "league/Ratings.h"
#include "league/SeasonSlot.h"
#include "league/SeasonTransition.h"
#include "support/MajorsAsTheyPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <span>

namespace {

struct DefaultLeague : testing::Test {
    void SetUp() override
    {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER)) << Season_GetSlotError();
        RecordProperty("load_ms", static_cast<int>((std::chrono::steady_clock::now() - start).count() / 1000000));
    }
};

} // namespace

TEST_F(DefaultLeague, EveryClubIsStockedAtEveryLevel)
{
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        const TeamRecord& team = g_season.aTeams[iTeam];
        EXPECT_EQ(Team_GetPlayers(&team, LEVEL_MAJORS).size(), 25u) << iTeam;
        EXPECT_EQ(team.apRoster[MAX_ROSTER_SLOTS - 1], nullptr);
        for (int iLevel = 0; iLevel < NUM_LEVELS; ++iLevel) {
            const std::vector<PlayerRecord*> players = Team_GetPlayers(&team, iLevel);
            const auto nPitchers = std::ranges::count_if(players, Player_IsPitcher);
            EXPECT_GE(nPitchers, 6);
            EXPECT_GE(std::ssize(players) - nPitchers, 11);
            EXPECT_EQ(std::ranges::count(players, ROLE_CLOSER, &PlayerRecord::iRole), 1) << iTeam << ' ' << iLevel;
            EXPECT_EQ(std::ranges::count(team.aRotations[iLevel], NO_PLAYER), 0);
        }
    }
}

TEST_F(DefaultLeague, NoClubHasTwoMenOfOneSurnameAndTheLeagueNoMoreThanThree)
{
    std::map<std::string, int> league;
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        std::set<std::string> club;
        for (const PlayerRecord* pPlayer : Team_GetPlayers(&g_season.aTeams[iTeam], LEVEL_ANY)) {
            EXPECT_TRUE(club.insert(pPlayer->achLastName).second) << iTeam << ' ' << pPlayer->achLastName;
            ++league[pPlayer->achLastName];
        }
    }
    for (const auto& [name, nPlayers] : league) {
        EXPECT_LE(nPlayers, 3) << name;
    }
}

TEST_F(DefaultLeague, YearAfterYearNoClubHasTwoMajorLeaguersOfOneSurnameAndTheMajorsNoMoreThanThree)
{
    // Each new class brings hundreds of rookies; their names must keep the clubs' apart as the data set's do.
    for (TeamRecord& team : g_season.aTeams) {
        team.iManagedBy = MANAGED_BY_COMPUTER;
    }
    RANDOM_Seed(3);
    for (int iYear = 0; iYear < 8; ++iYear) {
        Season_CloseYear(&g_season);
        Season_AssignRookies(&g_season);
        Season_OpenNextYear(&g_season);
    }
    std::map<std::string, int> majors;
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        std::set<std::string> club;
        for (const PlayerRecord* pPlayer : Team_GetPlayers(&g_season.aTeams[iTeam], LEVEL_MAJORS)) {
            EXPECT_TRUE(club.insert(pPlayer->achLastName).second) << iTeam << ' ' << pPlayer->achLastName;
            ++majors[pPlayer->achLastName];
        }
    }
    for (const auto& [name, nPlayers] : majors) {
        EXPECT_LE(nPlayers, 3) << name;
    }
}

TEST_F(DefaultLeague, EveryBattingOrderIsLegal)
{
    for (int iOrder = 0; iOrder < NUM_CLUBS * NUM_TEAM_LINEUPS; ++iOrder) {
        const TeamRecord& team = g_season.aTeams[iOrder / NUM_TEAM_LINEUPS];
        const int iLineup = iOrder % NUM_TEAM_LINEUPS;
        std::set<int> ids, positions;
        for (const auto& [id, iPosition] : team.aLineups[iLineup]) {
            ASSERT_TRUE(ids.insert(id).second && positions.insert(iPosition).second) << iOrder;
            if (iPosition == POSITION_PITCHER)
                continue;
            const int iSlot = Team_FindRosterSlot(&team, id);
            ASSERT_GE(iSlot, 0) << iOrder;
            EXPECT_EQ(team.apRoster[iSlot]->iLevel, std::max(0, iLineup - LINEUP_VS_RIGHT_DH)) << iOrder;
        }
        EXPECT_EQ(positions.contains(POSITION_DH), iLineup >= LINEUP_VS_LEFT_DH) << iOrder;
    }
}

TEST_F(DefaultLeague, BothRosterSetsKnowTheirNamesAndSurviveASave)
{
    EXPECT_STREQ(g_season.achRoster, "Demo_QTB");
    ASSERT_TRUE(Season_LoadSlot(&g_season, "Stats\\Rom\\Season2000"));
    EXPECT_STREQ(g_season.achRoster, "Season2000");

    const auto files = Season_BuildSlotFiles(g_season);
    ASSERT_TRUE(Season_SaveSlot(&g_season, "Slot") && Season_LoadSlot(&g_season, "Slot")) << Season_GetSlotError();
    EXPECT_TRUE(
        std::ranges::equal(Season_BuildSlotFiles(g_season), files, {}, &NamedFile::contents, &NamedFile::contents));
}

TEST_F(DefaultLeague, EveryProfileIsOneThatTheEditorAccepts)
{
    for (const auto& [id, player] : g_season.players.byId) {
        ASSERT_TRUE(player.iAge >= 18 && player.iAge <= 44) << id;
        for (const RateSplits& rates : {player.batting, Player_GetAllowedRates(&player)})
            for (const int i : {HAND_LEFT, HAND_RIGHT})
                ASSERT_TRUE(rates.afAverage[i] >= 0.01f && rates.afOnBase[i] >= rates.afAverage[i] &&
                            rates.afOnBase[i] <= 0.76f && rates.afSlugging[i] >= rates.afAverage[i] &&
                            rates.afSlugging[i] <= 4 * rates.afAverage[i])
                    << id;
        for (const ProfileLine& line : {player.battingLine, player.pitchingLine})
            ASSERT_TRUE(line.fAtBats >= 50 && line.fHits + line.fStrikeouts <= line.fAtBats && line.fHomeRuns >= 0 &&
                        line.fDoubles + line.fTriples + line.fHomeRuns <= line.fHits)
                << id;
    }
}

TEST_F(DefaultLeague, TheMajorsHitLikeTheMajors)
{
    BattingTotals sum;
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam)
        sum += Stats_GetBatting(&g_season.teamStats, iTeam, 2000);
    const float fFreePasses = sum.fWalks + sum.fHitByPitch;
    EXPECT_NEAR(sum.fHits / sum.fAtBats, 0.270f, 0.006f);
    EXPECT_NEAR((sum.fHits + fFreePasses) / (sum.fAtBats + fFreePasses + sum.fSacrificeFlies), 0.345f, 0.008f);
    EXPECT_NEAR((sum.fHits + sum.fDoubles + 2 * sum.fTriples + 3 * sum.fHomeRuns) / sum.fAtBats, 0.437f, 0.014f);
}

TEST_F(DefaultLeague, ItsMenAsTheyPlayAreTheLeagueOf2000)
{
    ExpectTheMajorsOf2000(g_season, "the data set's league");
}

/// The best few of a league stand far above its middle: the batting title, the home run and triples leaders, the
/// strikeout king. Each is measured against the median big leaguer.
TEST_F(DefaultLeague, ItsStarsStandFarAboveTheMiddle)
{
    std::vector<float> averages, homeRuns, triples, strikeouts;
    for (const auto& [id, player] : g_season.players.byId) {
        if (player.iLevel != LEVEL_MAJORS || player.iTeam < 0 || player.iTeam >= NUM_CLUBS)
            continue;
        if (Player_IsPitcher(&player)) {
            strikeouts.push_back(player.pitchingLine.fStrikeouts / player.pitchingLine.fAtBats);
            continue;
        }
        averages.push_back(Player_BlendHands(player.batting.afAverage));
        homeRuns.push_back(player.battingLine.fHomeRuns / player.battingLine.fAtBats);
        triples.push_back(player.battingLine.fTriples / player.battingLine.fAtBats);
    }
    const auto rank = [](std::vector<float> values, std::size_t iRank) {
        std::ranges::sort(values, std::greater());
        return values[iRank - 1] / values[values.size() / 2];
    };
    struct Star {
        const char* pszWhat;
        std::vector<float>* pValues;
        std::size_t iRank;
        float fLeastOverMedian;
    };
    for (const Star& star : {Star{"batting average", &averages, 1, 1.3f}, Star{"batting average", &averages, 10, 1.18f},
                             Star{"home runs", &homeRuns, 5, 2.5f}, Star{"triples", &triples, 1, 5.0f},
                             Star{"strikeouts", &strikeouts, 1, 1.8f}})
        EXPECT_GE(rank(*star.pValues, star.iRank), star.fLeastOverMedian) << star.pszWhat << " of rank " << star.iRank;
}

namespace {

/// A league's starters of the majors, each once.
std::vector<const PlayerRecord*> MajorLeagueStarters(int iLeague)
{
    std::vector<const PlayerRecord*> starters;
    for (const auto& [id, player] : g_season.players.byId)
        if (player.iLevel == LEVEL_MAJORS && player.iTeam >= 0 && player.iTeam < NUM_CLUBS &&
            player.iRole == ROLE_STARTER && Player_IsPitcher(&player) &&
            g_season.aTeams[player.iTeam].iLeague == iLeague)
            starters.push_back(&player);
    return starters;
}

float StrikeoutRate(const PlayerRecord* pPlayer)
{
    return pPlayer->pitchingLine.fStrikeouts / pPlayer->pitchingLine.fAtBats;
}

} // namespace

/// As in 2000, each league's strikeout king is far ahead of its next power arms: a sixth more than the next best and
/// half again as many as the fifth best starter, by the strikeouts of his typical line. But he is no freak: the best
/// arm of 2000 struck out fewer than two men in five of his at-bats.
TEST_F(DefaultLeague, EachLeagueHasAPowerArmFarAboveItsOtherStarters)
{
    for (const int iLeague : {LEAGUE_NATIONAL, LEAGUE_AMERICAN}) {
        std::vector<float> league;
        std::ranges::transform(MajorLeagueStarters(iLeague), std::back_inserter(league), StrikeoutRate);
        ASSERT_GE(league.size(), 60u);
        std::ranges::sort(league, std::greater());
        EXPECT_GE(league[0] / league[1], 1.15f) << iLeague;
        EXPECT_GE(league[0] / league[4], 1.5f) << iLeague;
        EXPECT_LE(league[0], 0.40f) << iLeague;
    }
}

/// A strikeout king works deep into his games as a league's workhorses do, unless he is the ace, whom so few men reach
/// that he lasts anyway. The ace's league has a workhorse of its own, who lasts as long as the other king.
TEST_F(DefaultLeague, EachStrikeoutKingButTheAceLastsAsLongAsTheWorkhorses)
{
    std::vector<const PlayerRecord*> leagues[2], kings;
    for (const int iLeague : {LEAGUE_NATIONAL, LEAGUE_AMERICAN}) {
        leagues[iLeague] = MajorLeagueStarters(iLeague);
        std::ranges::sort(leagues[iLeague], std::greater(), &PlayerRecord::fEndurance);
        kings.push_back(std::ranges::max(leagues[iLeague], {}, StrikeoutRate));
    }
    const PlayerRecord* pAce = std::ranges::min(kings, {}, Player_RunsAllowed);
    for (const int iLeague : {LEAGUE_NATIONAL, LEAGUE_AMERICAN}) {
        const PlayerRecord* pKing = kings[iLeague];
        if (pKing != pAce) {
            EXPECT_GE(pKing->fEndurance, leagues[iLeague][4]->fEndurance) << iLeague;
        }
    }
    const int iAceLeague = g_season.aTeams[pAce->iTeam].iLeague;
    const std::vector<const PlayerRecord*>& aceLeague = leagues[iAceLeague];
    const PlayerRecord* pWorkhorse = aceLeague[0] != pAce ? aceLeague[0] : aceLeague[1];
    EXPECT_GE(pWorkhorse->fEndurance, kings[1 - iAceLeague]->fEndurance);
}

/// As in 2000, the National League's strikeout king keeps runs off as well as all but one of its other starters, by
/// what his typical line allows.
TEST_F(DefaultLeague, TheNationalKingIsOneOfItsLeaguesTwoStingiestStarters)
{
    std::vector<const PlayerRecord*> league = MajorLeagueStarters(LEAGUE_NATIONAL);
    const PlayerRecord* pKing = std::ranges::max(league, {}, StrikeoutRate);
    std::ranges::sort(league, {}, Player_RunsAllowed);
    EXPECT_LE(std::ranges::find(league, pKing) - league.begin(), 1);
}

/// As in 2000, the majors have one ace far above every other arm at keeping runs off, by what his typical line
/// allows: a strikeout king, who allows not three runs in four of what the next stingiest starter does. He was a slight
/// man, held to fewer pitches than most.
TEST_F(DefaultLeague, TheMajorsHaveOneAceFarAboveTheOtherArms)
{
    std::vector<const PlayerRecord*> starters = MajorLeagueStarters(LEAGUE_NATIONAL);
    std::ranges::copy(MajorLeagueStarters(LEAGUE_AMERICAN), std::back_inserter(starters));
    std::ranges::sort(starters, {}, Player_RunsAllowed);
    const PlayerRecord* pAce = starters[0];
    EXPECT_LE(Player_RunsAllowed(pAce), 0.75f * Player_RunsAllowed(starters[1]));
    std::vector<const PlayerRecord*> league = MajorLeagueStarters(g_season.aTeams[pAce->iTeam].iLeague);
    EXPECT_EQ(std::ranges::max(league, {}, StrikeoutRate)->id, pAce->id);
    // His club holds him to fewer pitches than most starters are allowed.
    std::ranges::sort(league, {}, &PlayerRecord::fEndurance);
    EXPECT_LT(pAce->fEndurance, league[league.size() / 2]->fEndurance);
}

namespace {

float WalkRate(const PlayerRecord* pPlayer)
{
    return pPlayer->pitchingLine.fWalks / pPlayer->pitchingLine.fAtBats;
}

} // namespace

/// The two kings of 2000 struck out alike, the ace a few fewer of his at-bats than the other king. The ace had the
/// control of his time too: he walked hardly one man in six innings, under half of what a middling starter walks, by
/// what their typical lines allow.
TEST_F(DefaultLeague, TheKingsStrikeOutAlikeAndTheAceWalksHardlyAnybody)
{
    const PlayerRecord* apKings[2];
    std::vector<const PlayerRecord*> starters;
    for (const int iLeague : {LEAGUE_NATIONAL, LEAGUE_AMERICAN}) {
        const std::vector<const PlayerRecord*> league = MajorLeagueStarters(iLeague);
        apKings[iLeague] = std::ranges::max(league, {}, StrikeoutRate);
        std::ranges::copy(league, std::back_inserter(starters));
    }
    const PlayerRecord* pAce = std::ranges::min(apKings, {}, Player_RunsAllowed);
    const PlayerRecord* pOtherKing = apKings[0] == pAce ? apKings[1] : apKings[0];
    EXPECT_LT(StrikeoutRate(pAce), StrikeoutRate(pOtherKing));
    EXPECT_GE(StrikeoutRate(pAce), 0.95f * StrikeoutRate(pOtherKing));

    std::ranges::sort(starters, {}, WalkRate);
    EXPECT_LE(WalkRate(pAce), 0.5f * WalkRate(starters[starters.size() / 2]));
}

namespace {

/// The gifts of the majors' everyday men and bench, each with his league and club.
struct Gifted {
    float fValue;
    int iLeague;
    int iTeam;
    const PlayerRecord* pPlayer;
};

/// Half of a full season's at-bats in the majors, last season.
bool IsEstablished(const PlayerRecord& player)
{
    return Stats_GetBatting(&g_season.playerStats, player.id, 2000).fAtBats >= 300;
}

/// His extra bases an at-bat, by his ratings.
float IsolatedPower(const PlayerRecord& player)
{
    return Player_BlendHands(player.batting.afSlugging) - Player_BlendHands(player.batting.afAverage);
}

/// The majors' batters, the most gifted first. A typical line counts whole hits, so men of one count are ranked by
/// their power: which of them comes first is no matter of the order in which they were signed.
std::vector<Gifted> MajorLeagueBatters(float (*gift)(const PlayerRecord&), bool bEstablishedOnly = false)
{
    std::vector<Gifted> men;
    for (const auto& [id, player] : g_season.players.byId)
        if (player.iLevel == LEVEL_MAJORS && player.iTeam >= 0 && player.iTeam < NUM_CLUBS &&
            !Player_IsPitcher(&player) && (!bEstablishedOnly || IsEstablished(player)))
            men.push_back({gift(player), g_season.aTeams[player.iTeam].iLeague, player.iTeam, &player});
    std::ranges::sort(men, [](const Gifted& a, const Gifted& b) {
        return a.fValue != b.fValue ? a.fValue > b.fValue : IsolatedPower(*a.pPlayer) > IsolatedPower(*b.pPlayer);
    });
    return men;
}

float Speed(const PlayerRecord& player)
{
    return player.fSpeed;
}

float HomeRuns(const PlayerRecord& player)
{
    return player.battingLine.fHomeRuns;
}

} // namespace

/// Many men are quick, but the few true burners run far ahead of them.
TEST_F(DefaultLeague, AFewBurnersStandFarAboveTheManyQuickMen)
{
    const std::vector<Gifted> men = MajorLeagueBatters(Speed);
    EXPECT_GE(men[2].fValue - men[11].fValue, 0.7f);
}

/// A league's triples belong to a few burners, whose typical lines stand far above those of the merely fast.
TEST_F(DefaultLeague, EachLeaguesBurnersHitTheTriples)
{
    std::vector<float> triples[2];
    for (const auto& [id, player] : g_season.players.byId)
        if (player.iLevel == LEVEL_MAJORS && player.iTeam >= 0 && player.iTeam < NUM_CLUBS &&
            !Player_IsPitcher(&player))
            triples[g_season.aTeams[player.iTeam].iLeague].push_back(player.battingLine.fTriples /
                                                                     player.battingLine.fAtBats);
    for (const int iLeague : {LEAGUE_NATIONAL, LEAGUE_AMERICAN}) {
        std::vector<float>& league = triples[iLeague];
        std::ranges::sort(league, std::greater());
        EXPECT_GE(league[0] / league[4], 1.6f) << iLeague;
    }
}

/// The fastest man's typical season stays in the teens, so that a league's leader needs the park and some luck to
/// reach 2000's twenty triples.
TEST_F(DefaultLeague, NoTypicalSeasonRunsPastTheTeensInTriples)
{
    constexpr float MOST_TYPICAL_TRIPLES = 19;
    for (const auto& [id, player] : g_season.players.byId) {
        if (!Player_IsPitcher(&player)) {
            EXPECT_LE(player.battingLine.fTriples / player.battingLine.fAtBats * 550, MOST_TYPICAL_TRIPLES) << id;
        }
    }
}

namespace {

/// How deep the alleys of the club's park run: the triples it gives for the home runs it gives.
float AlleyDepth(int iTeam)
{
    const ParkFactors& factors = STADIUM_TABLE[g_season.aTeams[iTeam].iHomeStadium].afParkFactors;
    return factors[PARK_TRIPLES] / factors[PARK_HOME_RUNS];
}

} // namespace

/// Clubs build for their parks: each league's fastest regular who hits at least as well as its average regular plays
/// his home games in its park whose alleys run deepest, that gives the most triples for its home runs.
TEST_F(DefaultLeague, EachLeaguesFastestSureRegularPlaysWhereTheAlleysRunDeepest)
{
    for (const int iLeague : {LEAGUE_NATIONAL, LEAGUE_AMERICAN}) {
        std::vector<const PlayerRecord*> regulars;
        float fDeepest = 0;
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
            if (g_season.aTeams[iTeam].iLeague != iLeague)
                continue;
            fDeepest = std::max(fDeepest, AlleyDepth(iTeam));
            for (const PlayerRecord* pPlayer : Team_GetPlayers(&g_season.aTeams[iTeam], LEVEL_MAJORS))
                if (!Player_IsPitcher(pPlayer) && pPlayer->iRole == ROLE_STARTER)
                    regulars.push_back(pPlayer);
        }
        ASSERT_FALSE(regulars.empty()) << iLeague;
        float fWorth = 0;
        for (const PlayerRecord* pPlayer : regulars)
            fWorth += Player_CurrentValue(pPlayer) / static_cast<float>(regulars.size());
        const PlayerRecord* pFastest = nullptr;
        for (const PlayerRecord* pPlayer : regulars)
            if (Player_CurrentValue(pPlayer) >= fWorth && (!pFastest || pPlayer->fSpeed > pFastest->fSpeed))
                pFastest = pPlayer;
        ASSERT_NE(pFastest, nullptr) << iLeague;
        EXPECT_EQ(AlleyDepth(pFastest->iTeam), fDeepest) << iLeague << ": " << pFastest->id;
    }
}

/// Whatever the draws, the league whose pitchers bat holds two in three of the twelve fastest of the majors'
/// established men, who played half of last season, five of its six best home-run bats and fourteen of its two dozen
/// best; the other league the rest.
TEST_F(DefaultLeague, TheNationalLeagueHoldsMostOfTheEstablishedBurnersAndSluggers)
{
    const struct {
        const char* pszGift;
        float (*gift)(const PlayerRecord&);
        std::size_t nStars, nNational;
    } cases[] = {{"speed", Speed, 12, 8}, {"home runs", HomeRuns, 6, 5}, {"home runs", HomeRuns, 24, 14}};
    for (const auto& [pszGift, gift, nStars, nNational] : cases) {
        const std::vector<Gifted> men = MajorLeagueBatters(gift, true);
        for (const int iLeague : {LEAGUE_NATIONAL, LEAGUE_AMERICAN}) {
            const auto isStar = [&](const Gifted& man) {
                return man.iLeague == iLeague && man.fValue >= men[nStars - 1].fValue;
            };
            const std::size_t nShare = iLeague == LEAGUE_NATIONAL ? nNational : nStars - nNational;
            EXPECT_GE(static_cast<std::size_t>(std::ranges::count_if(men, isStar)), nShare)
                << pszGift << ' ' << iLeague;
        }
    }
}

/// Each of the majors' two dozen best established home-run bats has a club of his own: two of them would take turns
/// at first base where the pitcher bats.
TEST_F(DefaultLeague, NoClubHoldsTwoOfTheBestHomeRunBats)
{
    constexpr std::size_t SLUGGERS = 24;
    const std::vector<Gifted> men = MajorLeagueBatters(HomeRuns, true);
    std::set<int> clubs;
    for (const Gifted& man : men) {
        if (man.fValue <= men[SLUGGERS].fValue)
            break;
        EXPECT_TRUE(clubs.insert(man.iTeam).second) << man.iTeam << " with " << man.fValue;
    }
}

/// The best home-run bats of 2000 played all over the field: at first and as designated hitters, but as many in the
/// outfield's corners, at third, in centre, behind the plate and even at short. So of the majors' two dozen best, at
/// most half are first basemen, and five other positions of the field have one.
TEST_F(DefaultLeague, TheBestHomeRunBatsPlayAllOverTheField)
{
    constexpr std::size_t SLUGGERS = 24, MOST_FIRST_BASEMEN = SLUGGERS / 2, LEAST_OTHER_POSITIONS = 5;
    const std::vector<Gifted> men = MajorLeagueBatters(HomeRuns);
    std::map<int, std::size_t> byPosition;
    for (const Gifted& man : std::span(men).first(SLUGGERS))
        ++byPosition[man.pPlayer->iMainPosition];
    EXPECT_LE(byPosition[POSITION_FIRST_BASE], MOST_FIRST_BASEMEN);
    byPosition.erase(POSITION_FIRST_BASE);
    EXPECT_GE(byPosition.size(), LEAST_OTHER_POSITIONS);
}

/// A big bat plays every day: none of the majors' two dozen best established home-run bats sits on his club's bench
/// behind a better man of his position.
TEST_F(DefaultLeague, TheBestHomeRunBatsPlayEveryDay)
{
    constexpr std::size_t SLUGGERS = 24;
    const std::vector<Gifted> men = MajorLeagueBatters(HomeRuns, true);
    for (const Gifted& man : std::span(men).first(SLUGGERS))
        EXPECT_EQ(static_cast<int>(man.pPlayer->iRole), ROLE_STARTER)
            << man.pPlayer->achLastName << " of club " << man.iTeam << " with " << man.fValue;
}

/// The sluggers' power climbs steeply past the good, but the best of them is no freak: the tenth best home-run bat of
/// the majors comes close to the first.
TEST_F(DefaultLeague, TheBestHomeRunBatsAreManyAndNoneIsAFreak)
{
    const std::vector<Gifted> men = MajorLeagueBatters(HomeRuns);
    EXPECT_GE(men[9].fValue, 0.85f * men[0].fValue) << men[0].fValue;
}

/// A typical line is of 550 at-bats, a big bat plays some 600 in a season, and a league's leader is the luckiest of the
/// many near the top: so no typical line goes past 41 home runs, or the leaders run far past 2000's 47 and 50. Yet the
/// band just below stays full, for 2000's fifth best hit more than forty.
TEST_F(DefaultLeague, TheBestHomeRunBatsTopOutWhereASeasonsLeaderStaysNear2000s)
{
    constexpr float MOST_TYPICAL_HOME_RUNS = 41, FIFTH_TYPICAL_HOME_RUNS = 39;
    const std::vector<Gifted> men = MajorLeagueBatters(HomeRuns);
    EXPECT_LE(men[0].fValue, MOST_TYPICAL_HOME_RUNS);
    EXPECT_GE(men[4].fValue, FIFTH_TYPICAL_HOME_RUNS);
}

TEST_F(DefaultLeague, AnyTwoTeamsCanMeet)
{
    for (int iPair = 0; iPair < MAX_TEAMS * MAX_TEAMS; ++iPair) {
        const ScheduleGame entry{iPair / MAX_TEAMS, iPair % MAX_TEAMS};
        Season_BuildGame(g_pGame, &g_season, &entry);
        std::set<int> ids;
        for (const TeamBlock& team : g_pGame->aTeams) {
            ASSERT_TRUE(team.pPitcher && Player_IsPitcher(team.pPitcher)) << iPair;
            std::set<int> positions;
            for (const LineupSlot& slot : team.aLineup) {
                ASSERT_NE(slot.pPlayer, nullptr) << iPair;
                ids.insert(slot.pPlayer->id);
                positions.insert(slot.iPosition);
            }
            ASSERT_EQ(positions.size(), 9u) << iPair;
        }
        ASSERT_EQ(ids.size(), 18u) << iPair;
    }
}

TEST(ClubNames, TheCityUnlessAnotherClubHasItThenTheFullNameOrTheNickname)
{
    const auto names = [](const char* pszCity, const char* pszNickname, const char* pszFull) {
        TeamNames made;
        Text_Copy(made.achName, pszCity);
        Text_Copy(made.achNickname, pszNickname);
        Text_Copy(made.achFullName, pszFull);
        return made;
    };
    const TeamNames yankees = names("New York", "Yankees", "New York Yankees");
    const TeamNames mets = names("New York", "Mets", "New York Mets");
    const TeamNames boston = names("Boston", "Red Sox", "Boston Red Sox");
    const TeamNames unnamed = names("New York", "", "");
    const TeamNames* league[] = {&yankees, &mets, &boston, &unnamed};
    const struct {
        const TeamNames* pClub;
        std::size_t nMostChars;
        const char* pszName;
    } cases[] = {
        {&boston, std::string::npos, "Boston"},
        {&yankees, std::string::npos, "New York Yankees"},
        {&mets, std::string::npos, "New York Mets"},
        {&yankees, 16, "New York Yankees"},
        {&yankees, 15, "Yankees"},
        {&unnamed, std::string::npos, "New York"},
    };
    for (const auto& [pClub, nMostChars, pszName] : cases)
        EXPECT_EQ(Team_DistinctName(*pClub, league, nMostChars), pszName) << pszName;
    const TeamNames* apAlone[] = {&yankees, &boston};
    EXPECT_EQ(Team_DistinctName(yankees, apAlone), "New York") << "the only club of its city";
}

TEST_F(DefaultLeague, OnlyTheClubsOfTheTwoClubCitiesAreNamedInFull)
{
    std::multiset<std::string> cities;
    for (int iTeam = 0; iTeam < NUM_CLUBS; iTeam++)
        cities.insert(g_season.aTeams[iTeam].names.achName);
    EXPECT_EQ(cities.count("New York"), 2u);
    EXPECT_EQ(cities.count("Chicago"), 2u);
    std::set<std::string> named;
    for (int iTeam = 0; iTeam < NUM_CLUBS; iTeam++) {
        const TeamNames& names = g_season.aTeams[iTeam].names;
        const bool bShared = cities.count(names.achName) > 1;
        EXPECT_EQ(Season_ClubName(g_season, iTeam), bShared ? names.achFullName : names.achName) << names.achFullName;
        named.insert(Season_ClubName(g_season, iTeam));
    }
    EXPECT_EQ(named.size(), static_cast<std::size_t>(NUM_CLUBS)) << "every club named apart";
    EXPECT_EQ(Season_ClubName(g_season, NO_TEAM), "");
}

/// As in 2000, every American League club closes with a man plainly the best arm of its bullpen, a quarter of a run a
/// game better by his ratings than any other, who keeps the job all year; few National League clubs have one, and
/// their closers come and go.
TEST_F(DefaultLeague, EveryAmericanLeagueClubClosesWithItsPensBestArmAndFewNationalLeagueClubsDo)
{
    int anClubs[2] = {}, anPlainBest[2] = {};
    float afCloserRuns[2] = {};
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        const std::vector<PlayerRecord*> relievers = Closer_Bullpen(g_season, iTeam);
        const auto closer = std::ranges::find(relievers, ROLE_CLOSER, &PlayerRecord::iRole);
        ASSERT_NE(closer, relievers.end()) << iTeam;
        const int iLeague = g_season.aTeams[iTeam].iLeague;
        ++anClubs[iLeague];
        anPlainBest[iLeague] += Closer_IsPlainBest(relievers, **closer);
        afCloserRuns[iLeague] += Player_RunsAllowed(*closer);
    }
    EXPECT_EQ(anPlainBest[LEAGUE_AMERICAN], anClubs[LEAGUE_AMERICAN]);
    EXPECT_LE(4 * anPlainBest[LEAGUE_NATIONAL], anClubs[LEAGUE_NATIONAL]);
    const auto perClub = [&](int iLeague) { return afCloserRuns[iLeague] / static_cast<float>(anClubs[iLeague]); };
    EXPECT_LT(perClub(LEAGUE_AMERICAN) + 0.5f, perClub(LEAGUE_NATIONAL)) << "a closer's runs a game, by the ratings";
}
