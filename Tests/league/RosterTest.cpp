/*
 * Exercises the running of a club between games: filling lineups and rotations, moving men between
 * the levels and the disabled list, signing, releasing and removing players, and the awards. Most
 * tests disturb the season's records of club 0 with an injury, a signing or added statistics, call
 * one of the Roster functions, and then read the club's lineups, rotations and roster.
 * Roster_AutoManage reorganises the whole club, whereas Roster_FillLineupHoles works with the men
 * at hand. Players are looked up by id, and the lineups and rotations hold ids too, so a man who
 * leaves has to be taken out of each of these places.
 */
#include "league/Roster.h"
#include "league/Ratings.h"
#include "league/SeasonEvents.h"
#include "league/SmallLeague.h"
#include "league/Stats.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Adds to the small league the checks and lookups that several roster tests share.
class Roster : public SmallLeague {
protected:
    // Collects ids and positions in sets, so nine of each prove that no man and no position comes
    // twice.
    void ExpectLegalLineup(int iLineup)
    {
        SCOPED_TRACE(iLineup);
        // Lineups before LINEUP_AAA belong to the majors and are held at level 0; from LINEUP_AAA
        // on, each lineup goes with the level as many steps after LEVEL_AAA.
        const int iLevel = std::max(0, iLineup - LINEUP_AAA + LEVEL_AAA);
        std::set<int> ids, positions;
        for (const auto& [id, iPosition] : club.aLineups[iLineup]) {
            ids.insert(id);
            positions.insert(iPosition);
            if (iPosition != POSITION_PITCHER) {
                // An assertion, because the next line reads the player's record and needs a man
                // who is there. It leaves only this helper, and the calling test goes on.
                ASSERT_GE(Team_FindRosterSlot(&club, id), 0);
                EXPECT_EQ(Player(id)->iLevel, iLevel);
            }
        }
        EXPECT_EQ(ids.size(), 9u);
        EXPECT_EQ(positions.size(), 9u);
        // The lineups before LINEUP_VS_LEFT_DH have the pitcher bat and may hold no designated
        // hitter; the later ones, the minors' included, are the reverse.
        EXPECT_FALSE(positions.contains(iLineup < LINEUP_VS_LEFT_DH ? POSITION_DH : POSITION_PITCHER));
    }

    /// The club's major-league pitchers of a role, best first by their ratings.
    static std::vector<PlayerRecord*> MajorsPitchers(int iRole)
    {
        // Static and read from g_season, so that the plain function pointers in the table of
        // pitchers hit hard can call it without a fixture.
        std::vector<PlayerRecord*> pitchers;
        for (PlayerRecord* pPlayer : Team_GetPlayers(&g_season.aTeams[0], LEVEL_MAJORS)) {
            if (Player_IsPitcher(pPlayer) && pPlayer->iRole == iRole)
                pitchers.push_back(pPlayer);
        }
        // Ascending by runs allowed, so front() is the best man of the role.
        std::ranges::sort(pitchers, {}, Player_RunsAllowed);
        return pitchers;
    }

    // The lineup must hold the position, because the result of the search is used without a check.
    // Asking for the designated hitter where the pitcher bats is not allowed.
    int IdAt(int iLineup, int iPosition)
    {
        return std::ranges::find(club.aLineups[iLineup], iPosition, &SeasonLineupSpot::iPosition)->id;
    }
};

} // namespace

TEST_F(Roster, EveryLevelGetsAPlayableTeam)
{
    EXPECT_EQ(club.nRosterCount, 25);
    for (int iLineup = 0; iLineup < NUM_TEAM_LINEUPS; iLineup++)
        ExpectLegalLineup(iLineup);
    for (int iLevel = 0; iLevel < NUM_LEVELS; iLevel++) {
        const auto players = Team_GetPlayers(&club, iLevel);
        const auto nPitchers = std::ranges::count_if(players, Player_IsPitcher);
        EXPECT_GE(nPitchers, 6);
        EXPECT_GE(std::ssize(players) - nPitchers, 11);
        EXPECT_EQ(std::ranges::count(players, ROLE_CLOSER, &PlayerRecord::iRole), 1);
        for (const int id : club.aRotations[iLevel])
            EXPECT_EQ(Player(id)->iLevel, iLevel);
    }
    // Endurance 7 is what makes an arm fit to start here; a later test gives a reliever the same
    // figure for that purpose.
    for (const int id : club.aRotations[LEVEL_MAJORS])
        EXPECT_EQ(Player(id)->fEndurance, 7);

    // The club's first eight players are its best, one for each position.
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(IdAt(LINEUP_VS_RIGHT, POSITION_CATCHER + i), 1 + i);
}

TEST_F(Roster, PlatoonsAndBatsTheSluggerInTheHeartOfTheOrder)
{
    PlayerRecord* pSlugger = Sign(0, POSITION_FIRST_BASE, 0);
    // Each pair is against left-handers, then right-handers. With 0.180 against the one and 0.320
    // against the other, he should bat third against right-handers and lose first base to someone
    // else against left-handers.
    pSlugger->batting = {{0.180f, 0.320f}, {0.230f, 0.420f}, {0.280f, 0.650f}};
    Roster_AutoManage(&g_season, 0, 0, false);
    EXPECT_EQ(club.aLineups[LINEUP_VS_RIGHT][2].id, pSlugger->id);
    EXPECT_NE(IdAt(LINEUP_VS_LEFT, POSITION_FIRST_BASE), pSlugger->id);
}

TEST_F(Roster, TheInjuredAreReplacedFromBelowAndGetTheirPlacesBack)
{
    g_season.cur_day = 40;
    const int idCatcher = IdAt(LINEUP_VS_RIGHT, POSITION_CATCHER);
    Player(idCatcher)->nInjuryDays = 10;
    Roster_AutoManage(&g_season, 0, 40, false);
    EXPECT_EQ(Player(idCatcher)->iLevel, LEVEL_DISABLED);
    EXPECT_EQ(club.nRosterCount, 25);
    // Just one man carries day 40 as his call-up day: one place came free and one was filled.
    EXPECT_EQ(std::ranges::count(Team_GetPlayers(&club, LEVEL_MAJORS), 40, &PlayerRecord::iCallUpDay), 1);
    ExpectLegalLineup(LINEUP_VS_RIGHT);

    Player(idCatcher)->nInjuryDays = 0;
    // Fifteen days after he went on the list. The argument 40 below stays as it was, so it is
    // cur_day that decides whether his time is served.
    g_season.cur_day = 55;
    Roster_AutoManage(&g_season, 0, 40, false);
    EXPECT_EQ(IdAt(LINEUP_VS_RIGHT, POSITION_CATCHER), idCatcher);
}

TEST_F(Roster, AManOnTheDisabledListServesFifteenDaysAndOneDayToDayStaysOnTheRoster)
{
    const struct {
        // 7 and 8 are the two sides of the limit: a man out for 7 days stays on the roster, one
        // out for 8 goes on the list.
        int nInjuryDays;
        int iLevelThen;  ///< Where the club has him 14 days after he was hurt, healed or not,
        int iLevelLater; ///< and 15 days after.
    } cases[] = {
        {3, LEVEL_MAJORS, LEVEL_MAJORS},    {7, LEVEL_MAJORS, LEVEL_MAJORS},      {8, LEVEL_DISABLED, LEVEL_MAJORS},
        {10, LEVEL_DISABLED, LEVEL_MAJORS}, {20, LEVEL_DISABLED, LEVEL_DISABLED},
    };
    for (const auto& [nInjuryDays, iLevelThen, iLevelLater] : cases) {
        SetUp();
        g_season.cur_day = 40;
        const int idCatcher = IdAt(LINEUP_VS_RIGHT, POSITION_CATCHER);
        PlayerRecord* pHurt = Player(idCatcher);
        pHurt->nInjuryDays = static_cast<std::int16_t>(nInjuryDays);
        Roster_AutoManage(&g_season, 0, 40, false);
        EXPECT_EQ(pHurt->iLevel, nInjuryDays > 7 ? LEVEL_DISABLED : LEVEL_MAJORS) << nInjuryDays;

        // Lets 14 days of healing pass, counted from the original injury and never below 0. The
        // man out for 10 days is healed by now, yet he must stay on the list for one more day.
        pHurt->nInjuryDays = static_cast<std::int16_t>(std::max(0, nInjuryDays - 14));
        g_season.cur_day = 54;
        Roster_AutoManage(&g_season, 0, 40, false);
        EXPECT_EQ(pHurt->iLevel, iLevelThen) << nInjuryDays << " days out, 14 days on";
        // The 20-day man has 5 days left here. That would not put a man on the list, but it keeps
        // one there who is on it already.
        pHurt->nInjuryDays = static_cast<std::int16_t>(std::max(0, nInjuryDays - 15));
        g_season.cur_day = 55;
        Roster_AutoManage(&g_season, 0, 40, false);
        EXPECT_EQ(pHurt->iLevel, iLevelLater) << nInjuryDays << " days out, 15 days on";
        TearDown();
    }
}

TEST_F(Roster, AStarterOnTheDisabledListHasHisTurnTakenByAStarterCalledUpFromTheFarm)
{
    // The long man could start as well as anyone on the farm. He stands in the day the starter is hurt, but once the
    // club has called a man up, he is back in the bullpen.
    g_season.cur_day = 40;
    PlayerRecord* pLongMan = MajorsPitchers(ROLE_RELIEVER).front();
    pLongMan->fEndurance = 7;
    // Twenty innings without an earned run, so his record gives no reason to pass him over.
    Stats_AddPitching(&g_season.playerStats, {.fOuts = 60, .fGames = 15}, pLongMan->id, HAND_BOTH, g_season.iYear);
    PlayerRecord* pHurt = Player(club.aRotations[LEVEL_MAJORS][0]);
    pHurt->nInjuryDays = 20;
    Team_RemoveFromLineups(&club, pHurt->id);
    pHurt->iLevel = LEVEL_DISABLED;
    Roster_FillLineupHoles(&g_season, 0);
    // The rest of the test means something only if the long man really did take the turn.
    ASSERT_EQ(std::ranges::count(club.aRotations[LEVEL_MAJORS], pLongMan->id), 1);
    Roster_AutoManage(&g_season, 0, 40, false);
    EXPECT_EQ(pHurt->iLevel, LEVEL_DISABLED);
    EXPECT_EQ(pLongMan->iLevel, LEVEL_MAJORS);
    EXPECT_EQ(pLongMan->iRole, ROLE_RELIEVER);
    EXPECT_EQ(std::ranges::count(club.aRotations[LEVEL_MAJORS], pLongMan->id), 0);
    // NO_PLAYER is ruled out first, since an empty slot has no record to read.
    const auto calledUp = [](int id) { return id != NO_PLAYER && Player(id)->iCallUpDay == 40; };
    // Must hold before the search below is dereferenced, which needs a man to be found.
    ASSERT_EQ(std::ranges::count_if(club.aRotations[LEVEL_MAJORS], calledUp), 1);
    const PlayerRecord* pStandIn = Player(*std::ranges::find_if(club.aRotations[LEVEL_MAJORS], calledUp));
    EXPECT_EQ(pStandIn->iLevel, LEVEL_MAJORS);
    EXPECT_EQ(pStandIn->iRole, ROLE_STARTER);
    EXPECT_EQ(club.nRosterCount, 25);

    // Back from the list, he has his turn again, and the man who stood in for him has none.
    pHurt->nInjuryDays = 0;
    // The day is still 40. He was put on the list by setting his level directly, and he is
    // expected back as soon as he is healed.
    Roster_AutoManage(&g_season, 0, 40, false);
    EXPECT_EQ(std::ranges::count(club.aRotations[LEVEL_MAJORS], pHurt->id), 1);
    EXPECT_EQ(std::ranges::count(club.aRotations[LEVEL_MAJORS], pStandIn->id), 0);
    EXPECT_TRUE(pStandIn->iLevel != LEVEL_MAJORS || pStandIn->iRole == ROLE_RELIEVER);
}

TEST_F(Roster, APitcherWhoIsHitHardAtTheMajorsLosesHisPlaceToAnArmFromTheFarm)
{
    // An earned run average of 13.5, over twenty innings of relief or ten starts: the ratings alone would keep either
    // man where he is.
    g_season.cur_day = 60;
    const struct {
        const char* pszWho;
        float fOuts;
        // Called when its case runs, so the starter is picked from the club as the reliever's case
        // has left it.
        PlayerRecord* (*pick)();
        // What losing the place means differs: the reliever must leave the majors, while the
        // starter need only drop out of the rotation.
        bool (*stillThere)(const TeamRecord& club, const PlayerRecord* pPitcher);
    } cases[] = {
        {"reliever", 60, [] { return MajorsPitchers(ROLE_RELIEVER).front(); },
         [](const TeamRecord&, const PlayerRecord* p) { return p->iLevel == LEVEL_MAJORS; }},
        {"starter", 150, [] { return MajorsPitchers(ROLE_STARTER).front(); },
         [](const TeamRecord& club, const PlayerRecord* p) {
             return std::ranges::count(club.aRotations[LEVEL_MAJORS], p->id) > 0;
         }},
    };
    for (const auto& [pszWho, fOuts, pick, stillThere] : cases) {
        SCOPED_TRACE(pszWho);
        PlayerRecord* pPitcher = pick();
        // Earned runs at half the outs give 13.5 in both cases: 30 runs in 20 innings, and 75 runs
        // in 50.
        Stats_AddPitching(&g_season.playerStats, {.fOuts = fOuts, .fEarnedRuns = fOuts / 2}, pPitcher->id, HAND_BOTH,
                          g_season.iYear);
        // The same statistics are already there with 0 as the third argument and must not count;
        // with 40 they must.
        Roster_AutoManage(&g_season, 0, 0, false);
        EXPECT_TRUE(stillThere(club, pPitcher)) << "before the season the ratings decide";
        Roster_AutoManage(&g_season, 0, 40, false);
        EXPECT_FALSE(stillThere(club, pPitcher));
        EXPECT_EQ(club.nRosterCount, 25);
    }
}

TEST_F(Roster, ManagingTheMinorsLeavesTheMajorsAloneAndReleasesTheSurplus)
{
    const TeamRecord before = club;
    // A higher third argument makes a worse player: 15 for the man to be released, -5 for the
    // phenoms.
    const int idWorst = Sign(0, POSITION_LEFT_FIELD, 15)->id;
    Player(idWorst)->iLevel = LEVEL_ROOKIE;
    int idPhenom = 0;
    // Sixteen good men on top of the bad one push the club over the 100 it may keep, so someone
    // has to be released.
    for (int i = 0; i < 16; i++) {
        idPhenom = Sign(0, POSITION_SHORTSTOP, -5)->id;
        Player(idPhenom)->iLevel = LEVEL_ROOKIE;
    }
    // One offer names a man who stays and the other a man who goes. Only the first may survive,
    // and since no slots are given here, managing has to enter the roster slot where he ends up.
    for (const int id : {idPhenom, idWorst})
        g_season.tradeOffers.push_back({.aiTeams = {0, 1}, .aIds = {{id, -1, -1}, {-1, -1, -1}}});

    Roster_ManageLevels(&g_season, 0, 0, LEVEL_AAA, LEVEL_ROOKIE);
    EXPECT_EQ(Team_GetPlayers(&club, LEVEL_MAJORS), Team_GetPlayers(&before, LEVEL_MAJORS));
    EXPECT_EQ(Team_GetPlayers(&club, LEVEL_ANY).size(), 100u);
    EXPECT_EQ(Player(idWorst)->iTeam, NO_TEAM);
    ASSERT_EQ(g_season.tradeOffers.size(), 1u);
    EXPECT_EQ(club.apRoster[g_season.tradeOffers[0].aiSlots[0][0]], Player(idPhenom));
}

TEST_F(Roster, RemovedPlayersLeaveNothingBehind)
{
    std::vector<int> gone;
    // Players are removed in the middle of the walk, so Season_GetNextPlayer must be able to go on
    // after the current one has gone. The id is noted first, and p is not read after the removal.
    for (PlayerRecord* p = Season_GetFirstPlayer(&g_season); p; p = Season_GetNextPlayer(&g_season)) {
        if (p->iTeam == 0) {
            gone.push_back(p->id);
            Season_RemovePlayer(&g_season, p->id);
        }
    }
    EXPECT_EQ(g_season.players.byId.size(), 84u);
    for (const int id : gone)
        EXPECT_EQ(Player(id), nullptr) << id;
    // Removing some players must not leave the lookup of the others pointing at the wrong record.
    for (auto& [id, player] : g_season.players.byId)
        EXPECT_EQ(Player(id), &player) << id;
    // A freed id can be given to a new man, and the lookup must then find his record and not a
    // trace of the old one.
    ASSERT_EQ(Season_AddPlayer(&g_season, MakePlayer(gone[5], POSITION_PITCHER)), PLAYER_ADDED);
    EXPECT_EQ(Player(gone[5]), &g_season.players.byId.at(gone[5]));
    Season_RemovePlayer(&g_season, gone[5]);
    EXPECT_TRUE(Team_GetPlayers(&club, LEVEL_ANY).empty());
    EXPECT_EQ(club.aRotations[LEVEL_MAJORS][0], NO_PLAYER);

    // A club without players can still be managed and built into a game; it just has no pitcher.
    Roster_AutoManage(&g_season, 0, 0, false);
    Build(0, 1);
    EXPECT_EQ(home.pPitcher, nullptr);
}

TEST_F(Roster, AnIdStaysUnusedWhileTheNewsOrATradeStillNamesTheManWhoHadIt)
{
    // The newest player leaves; a newcomer with his id would take his place in the story told of him.
    const int idGone = g_season.players.byId.rbegin()->first;
    const struct {
        const char* pszWhere;
        void (*name)(int id);
    } places[] = {
        {"news",
         [](int id) {
             g_season.news.push_back({.iType = NEWS_INJURY, .aIds = {id, -1, -1, -1, -1, -1}});
         }},
        {"trade offer",
         [](int id) {
             g_season.tradeOffers.push_back({.aIds = {{-1, -1, -1}, {-1, id, -1}}});
         }},
        {"club's trade",
         [](int id) {
             g_season.aTeams[1].trades.push_back({.aIds = {{id, -1, -1}, {-1, -1, -1}}});
         }},
    };
    Season_RemovePlayer(&g_season, idGone);
    // Shows first that the id would be handed out again, so the step to idGone + 1 below can only
    // come from the place that names him.
    ASSERT_EQ(Season_GetFreePlayerId(&g_season), idGone) << "named nowhere, his id is the next";
    for (const auto& [pszWhere, name] : places) {
        name(idGone);
        EXPECT_EQ(Season_GetFreePlayerId(&g_season), idGone + 1) << pszWhere;
        // Each place has to hold the id back by itself, so the traces are wiped before the next
        // case.
        g_season.news.clear();
        g_season.tradeOffers.clear();
        g_season.aTeams[1].trades.clear();
    }
}

TEST_F(Roster, RepeatedNumbersGetTheFirstFreeOnes)
{
    TeamRecord team;
    // The first man in roster order keeps 7. The second gets 2, because 1 belongs to the third man
    // further down, and the fourth gets 3.
    for (const auto& [id, iUniform] : {std::pair{1, 7}, {2, 7}, {3, 1}, {4, 7}}) {
        team.apRoster[id] = Player(id);
        Player(id)->iUniform = static_cast<std::int8_t>(iUniform);
    }
    Team_MakeJerseyNumbersUnique(&team);
    for (const auto& [id, iUniform] : {std::pair{1, 7}, {2, 2}, {3, 1}, {4, 3}})
        EXPECT_EQ(Player(id)->iUniform, iUniform);
}

TEST_F(Roster, AClubShortAfterATradeSignsTheBestFreeAgentsForTheLevelsItKeeps)
{
    g_season.options.iKeptLevels = KEEP_MAJORS;
    const std::vector<PlayerRecord*> majors = Team_GetPlayers(&club, LEVEL_MAJORS);
    // Two men go to club 1 and no one comes back, which leaves 23 in the majors and two places to
    // fill.
    for (PlayerRecord* pGone : {majors[0], majors[1]}) {
        club.apRoster[Team_FindRosterSlot(&club, pGone->id)] = nullptr;
        pGone->iTeam = 1;
    }
    const std::size_t nAaa = Team_GetPlayers(&club, LEVEL_AAA).size();
    const auto addFreeAgent = [](int id, float fOverall, int iLevel) {
        Season_AddPlayer(&g_season, MakePlayer(id, POSITION_SHORTSTOP));
        // Looked up again after adding, because the changes must be made to the season's own
        // record.
        PlayerRecord* pPlayer = Season_FindPlayer(&g_season, id);
        pPlayer->iTeam = NO_TEAM;
        pPlayer->iLevel = static_cast<std::uint8_t>(iLevel);
        pPlayer->fOverall = fOverall;
        return id;
    };
    const int idBest = addFreeAgent(Season_GetFreePlayerId(&g_season), 100, LEVEL_CUT);
    const int idSecond = addFreeAgent(Season_GetFreePlayerId(&g_season), 90, LEVEL_CUT);
    const int idThird = addFreeAgent(Season_GetFreePlayerId(&g_season), 80, LEVEL_CUT);
    // Rated above the free agents who get signed, but a man in the draft pool is not on the
    // market, and neither is the one with an all-star id below.
    const int idProspect = addFreeAgent(Season_GetFreePlayerId(&g_season), 200, LEVEL_DRAFT_POOL);
    const int idAllStar = addFreeAgent(FIRST_ALL_STAR_ID + 1, 300, LEVEL_CUT);
    // Leaves only the signings in the news, so they can be counted and read in order, the best man
    // first.
    g_season.news.clear();

    Roster_SignFreeAgents(&g_season, 0);

    EXPECT_EQ(Team_GetPlayers(&club, LEVEL_MAJORS).size(), 25u);
    EXPECT_EQ(Team_GetPlayers(&club, LEVEL_AAA).size(), nAaa) << "AAA is not a level the season keeps";
    for (const int id : {idBest, idSecond}) {
        EXPECT_EQ(Player(id)->iTeam, 0) << id;
        EXPECT_EQ(Player(id)->iLevel, LEVEL_MAJORS) << id;
        EXPECT_GE(Team_FindRosterSlot(&club, id), 0) << id;
    }
    for (const int id : {idThird, idProspect, idAllStar})
        EXPECT_EQ(Player(id)->iTeam, NO_TEAM) << id;
    ASSERT_EQ(g_season.news.size(), 2u);
    EXPECT_EQ(g_season.news[0].iType, NEWS_SIGNING);
    EXPECT_EQ(g_season.news[0].aIds[0], idBest);
    EXPECT_EQ(g_season.news[1].aIds[0], idSecond);
}

// By rate the call-up wins easily, with 6 hits in 8 at-bats (0.750) against 40 in 120 (0.333), so
// the award has to weigh how much a man played.
TEST_F(Roster, TheMostValuablePlayerHadASeasonNotAHotWeek)
{
    g_season.options.nGames = 30;
    std::vector<PlayerRecord*> batters;
    for (PlayerRecord* pPlayer : Team_GetPlayers(&club, LEVEL_MAJORS))
        if (!Player_IsPitcher(pPlayer))
            batters.push_back(pPlayer);
    ASSERT_GE(batters.size(), 2u);
    // A regular's month of a 30-game season, and a call-up's three games: 6 hits in 8 at-bats, 3 of them home runs.
    Stats_AddBatting(&g_season.playerStats, {.fGames = 30, .fAtBats = 120, .fHits = 40, .fHomeRuns = 8, .fWalks = 10},
                     batters[1]->id, HAND_RIGHT, g_season.iYear);
    Stats_AddBatting(&g_season.playerStats, {.fGames = 3, .fAtBats = 8, .fHits = 6, .fHomeRuns = 3}, batters[0]->id,
                     HAND_RIGHT, g_season.iYear);
    Season_MakeSeasonAwards(&g_season);
    ASSERT_FALSE(g_season.awards.empty());
    EXPECT_STREQ(g_season.awards.back().aMostValuable[LEAGUE_AMERICAN].achLastName, batters[1]->achLastName);
}

TEST_F(Roster, ARegularWhoLeavesIsReplacedWhereHePlayedAndTheRestOfTheOrderStays)
{
    // A natural left fielder better than anyone waits on the bench; the regular left fielder leaves the club.
    PlayerRecord* pBench = Sign(0, POSITION_LEFT_FIELD, -5);
    pBench->iLevel = LEVEL_MAJORS;
    pBench->iRole = ROLE_BENCH;
    const int idGone = IdAt(LINEUP_VS_RIGHT, POSITION_LEFT_FIELD);
    // Copies the lineups before anything changes, to compare them spot by spot afterwards.
    std::vector<std::vector<SeasonLineupSpot>> before;
    for (const auto& lineup : club.aLineups)
        before.emplace_back(std::begin(lineup), std::end(lineup));
    // He has to leave the lineups, the roster and the club, since each is recorded separately.
    Team_RemoveFromLineups(&club, idGone);
    std::ranges::replace(club.apRoster, Player(idGone), nullptr);
    Player(idGone)->iTeam = NO_TEAM;

    Roster_FillLineupHoles(&g_season, 0);
    for (int iLineup = 0; iLineup < NUM_TEAM_LINEUPS; iLineup++) {
        ExpectLegalLineup(iLineup);
        for (int iSpot = 0; iSpot < LINEUP_SIZE; iSpot++) {
            const SeasonLineupSpot& was = before[iLineup][iSpot];
            const SeasonLineupSpot& now = club.aLineups[iLineup][iSpot];
            // The newcomer takes over both the position and the place in the order, so no other
            // spot may move.
            EXPECT_EQ(now.iPosition, was.iPosition) << iLineup << " " << iSpot;
            if (was.id != idGone) {
                EXPECT_EQ(now.id, was.id) << iLineup << " " << iSpot;
            } else if (iLineup < LINEUP_AAA) {
                EXPECT_EQ(now.id, pBench->id) << iLineup << " " << iSpot;
            }
        }
    }
    // Stepping in changes the bench man's own record as well: he is now a regular with left field
    // as his position.
    EXPECT_EQ(pBench->iRole, ROLE_STARTER);
    EXPECT_EQ(pBench->iSeasonPosition, POSITION_LEFT_FIELD);
}
