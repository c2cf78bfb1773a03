// Signing free agents, and searching the whole league.
#include "shell/players/FreeAgents.h"
#include "shell/players/PlayerSearch.h"

#include "league/SeasonSlot.h"
#include "league/SmallLeague.h"

#include <algorithm>
#include <chrono>

namespace {

// Builds a small league with a few players outside any club, then checks the pool, the signing
// rules, the scouting text, the league search and the lists' opening filters against it. Signing
// goes in steps: a check returns a refusal text or nothing, and only then does the signing change
// player, roster, news and the changed flag. The tests work on the global g_season, with 2001 as
// the current year, and add statistics lines to it as they go, so the order of statements within a
// test matters. One test leaves the fixture aside and times a search over the default rosters.
class FreeAgentsTest : public SmallLeague {
protected:
    void SetUp() override
    {
        SmallLeague::SetUp();
        g_season.iRosterLimit = 9;
        g_season.cur_day = 40;
        club.iManagedBy = MANAGED_BY_HUMAN;
        // Players 500 and 502 are shortstops and 501 is a pitcher. Moving 502 to the draft pool
        // leaves 500 and 501 as the free agents that the tests below count on.
        for (int i = 0; i < 3; ++i)
            Season_AddPlayer(&g_season, MakePlayer(500 + i, i == 1 ? POSITION_PITCHER : POSITION_SHORTSTOP));
        Player(502)->iLevel = LEVEL_DRAFT_POOL;
        Season_AddPlayer(&g_season, MakePlayer(FIRST_ALL_STAR_ID + 1, POSITION_CATCHER));
        // Cleared last, so that a true value later comes from the test's own signing and not from
        // the players added here.
        season_changed = false;
    }

    /// Fills or empties the club's levels to these counts.
    void SetLevelCounts(std::initializer_list<int> counts)
    {
        // One entry for each player wanted: {8, 0, 0, 0} gives eight times level 0, and {9, 25,
        // 24, 0} gives nine 0s, twenty-five 1s and twenty-four 2s. The counts must therefore stand
        // in the order in which the levels are numbered.
        std::vector<int> levels;
        for (int iLevel = 0; const int n : counts)
            levels.insert(levels.end(), n, iLevel++);
        std::size_t i = 0;
        for (PlayerRecord* pPlayer : club.apRoster)
            if (pPlayer)
                pPlayer->iLevel = static_cast<std::uint8_t>(i < levels.size() ? levels[i++] : LEVEL_INACTIVE);
        // Fails when the roster holds fewer players than the counts ask for. The assertion ends
        // only this helper; the calling test runs on.
        ASSERT_EQ(i, levels.size());
    }
};

TEST_F(FreeAgentsTest, ThePoolHoldsOnlyPlayersWithoutAClub)
{
    std::vector<int> ids;
    for (const PlayerRecord* pPlayer : FreeAgents_BuildPool())
        ids.push_back(pPlayer->id);
    EXPECT_EQ(ids, (std::vector<int>{500, 501}));
}

TEST_F(FreeAgentsTest, HeJoinsTheHighestLevelWithRoom)
{
    // The Majors are full at the roster limit of 9 set in SetUp, the lower levels at 25. In the
    // second case Majors and AAA are full and AA has 24, so AA is chosen although Rookie is empty.
    // With no room anywhere the answer is -1.
    const struct {
        std::initializer_list<int> counts; ///< Majors, AAA, AA, Rookie.
        int iLevel;
    } cases[] = {
        {{8, 25, 25, 25}, LEVEL_MAJORS},
        {{9, 25, 24, 0}, LEVEL_AA},
        {{9, 24, 25, 25}, LEVEL_AAA},
        {{9, 25, 25, 25}, -1},
    };
    for (const auto& [counts, iLevel] : cases) {
        SetLevelCounts(counts);
        EXPECT_EQ(FreeAgents_ChooseLevel(club), iLevel) << *counts.begin() << " in the Majors";
    }
    // The last case left every level full, so the counts are set again to have AA chosen. The two
    // spaces in the question surround an empty first name.
    SetLevelCounts({9, 25, 24, 0});
    EXPECT_EQ(FreeAgents_GetQuestion(0, *Player(500)),
              "Sign  Player500 as a AA to " + std::string(club.names.achName) + "?");
}

TEST_F(FreeAgentsTest, ASigningMovesHimAndIsNews)
{
    // Eight in the Majors is one below the limit, so he is expected there.
    SetLevelCounts({8, 0, 0, 0});
    ASSERT_EQ(FreeAgents_CheckSigning(0, Player(500)), std::nullopt);
    FreeAgents_Sign(0, Player(500));

    EXPECT_EQ(Player(500)->iTeam, 0);
    EXPECT_EQ(Player(500)->iLevel, LEVEL_MAJORS);
    EXPECT_GE(Team_FindRosterSlot(&club, 500), 0);
    ASSERT_EQ(g_season.news.size(), 1u);
    const NewsItem& news = g_season.news.back();
    EXPECT_EQ(news.iType, NEWS_SIGNING);
    EXPECT_EQ(news.iDay, 40);
    EXPECT_EQ(news.iTeam, 0);
    EXPECT_EQ(news.iOtherTeam, NO_TEAM);
    EXPECT_EQ(news.aIds[0], 500);
    EXPECT_TRUE(season_changed);
    // The pool held 500 and 501 before the signing; only 501 is left.
    EXPECT_EQ(FreeAgents_BuildPool().size(), 1u);
    EXPECT_EQ(FreeAgents_CheckSigning(0, Player(500)), "Couldn't find this player in the Free Agent pool.")
        << "nobody is signed twice";
}

TEST_F(FreeAgentsTest, RefusalsLeaveTheSeasonAlone)
{
    SetLevelCounts({8, 0, 0, 0});
    EXPECT_EQ(FreeAgents_CheckSigning(1, Player(500)),
              "You can only sign players onto teams you're managing (marked with *).");
    EXPECT_EQ(FreeAgents_CheckSigning(0, nullptr), "Select a player first.");
    EXPECT_EQ(FreeAgents_CheckSigning(0, Player(FIRST_ALL_STAR_ID + 1)),
              "Couldn't find this player in the Free Agent pool.");
    // Uses up the roster slots without touching the level counts: 502 is at the draft pool level,
    // so the Majors stay at 8 with room for one more. The refusal must then come from the missing
    // slot. The same pointer goes into each free slot, and the loop ends when no slot is found.
    while (Team_FindFreeSlot(&club) >= 0)
        club.apRoster[Team_FindFreeSlot(&club)] = Player(502);
    EXPECT_EQ(FreeAgents_CheckSigning(0, Player(500)),
              "Couldn't sign this player because there's no more room left in this team.");
    EXPECT_TRUE(g_season.news.empty());
}

TEST_F(FreeAgentsTest, ScoutingTextListsGradesUnderTheHeader)
{
    Text_Copy(Player(500)->achFirstName, "Al");
    const PlayerRecord* players[] = {Player(500)};
    const std::string text = FreeAgents_BuildScoutingText(players);
    const std::string line = text.substr(text.find('\n') + 1);
    EXPECT_TRUE(line.starts_with("Player500, Al                 28  SS  Majors  55  ")) << line;
    // The first offset counts from the start of the row and the second from the start of the text.
    // They can be compared because the header is the first line.
    EXPECT_EQ(line.find("28  SS"), text.find("Age")) << "the age stands under its heading";
    EXPECT_EQ(std::ranges::count(line, '\n'), 1);
}

SearchRequest Request(int iLevelItem, std::initializer_list<std::pair<int, const char*>> texts = {})
{
    SearchRequest request{.iLevelItem = iLevelItem, .iPeriodItem = PERIOD_CAREER};
    // Entry 0 carries the position, as a text with its value; the other slots get only text, and
    // those not named in texts keep their defaults.
    request.entries[0] = {"Any Position", POSITION_NONE};
    for (const auto& [iSlot, pszText] : texts)
        request.entries[iSlot].text = pszText;
    return request;
}

TEST_F(FreeAgentsTest, SearchFindsByLevelNameAndStatistics)
{
    EXPECT_TRUE(PlayerSearch_Run(SearchRequest{}).batting.empty()) << "no criterion finds nobody";

    const SearchResult free = PlayerSearch_Run(Request(SEARCH_FREE_AGENTS));
    // The same players as the free agents' pool: the draft pool and All-Star copies are no free agents.
    ASSERT_EQ(free.batting.size(), FreeAgents_BuildPool().size());
    EXPECT_EQ(free.batting[0].GetText(STATCOL_TEAM), "NONE");
    EXPECT_EQ(free.batting.back().GetId(), 500) << "the last found comes first";

    Season_AddPlayer(&g_season, MakePlayer(503, POSITION_SHORTSTOP));
    Stats_AddPitching(&g_season.playerStats, {.fOuts = 27, .fEarnedRuns = 3}, 501, HAND_BOTH, 2001, LEVEL_AAA);
    Stats_AddPitching(&g_season.playerStats, {.fEarnedRuns = 2}, 500, HAND_BOTH, 2001, LEVEL_AAA);
    // 501 allowed 3 earned runs in 27 outs, which is nine innings and an ERA of exactly 3, so he
    // passes at "3" and fails at "2.99". 500 allowed runs without getting an out and must not pass
    // as a 0. 503 has no pitching line, counts as 0 and is found both times, ahead of 501 because
    // the last found comes first.
    const struct {
        const char* pszEra;
        std::vector<int> ids;
    } eras[] = {{"3", {503, 501}}, {"2.99", {503}}};
    for (const auto& [pszEra, ids] : eras) {
        std::vector<int> found;
        for (const CPlayerListRow& row : PlayerSearch_Run(Request(SEARCH_FREE_AGENTS, {{33, pszEra}})).pitching)
            found.push_back(row.GetId());
        EXPECT_EQ(found, ids) << "ERA at most " << pszEra << "; who never pitched has 0";
    }

    Text_Copy(Player(501)->achLastName, "Smithers");
    // The name is compared without regard to case but as a whole: "smithers" finds Smithers,
    // "Smith" does not.
    EXPECT_EQ(PlayerSearch_Run(Request(SEARCH_ANYWHERE, {{2, "smithers"}})).batting.size(), 1u);
    EXPECT_EQ(PlayerSearch_Run(Request(SEARCH_ANYWHERE, {{2, "Smith"}})).batting.size(), 0u);
    EXPECT_EQ(PlayerSearch_Run(Request(SEARCH_MAJORS, {{4, "abc"}})).batting.size(),
              Team_GetPlayers(&club, LEVEL_MAJORS).size() + Team_GetPlayers(&g_season.aTeams[1], LEVEL_MAJORS).size())
        << "a text that is no number asks for at least 0";
}

TEST(PlayerSearch, TheWholeLeagueFillsInUnderATenthOfASecond)
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER));
    // The fastest of three, so that a busy machine taking the core away once does not count.
    SearchResult result;
    // Starts far above any real run, so the first run always replaces it.
    double fMs = 1e9;
    for (int iRun = 0; iRun < 3; ++iRun) {
        const auto start = std::chrono::steady_clock::now();
        result = PlayerSearch_Run(Request(SEARCH_ANYWHERE));
        fMs =
            std::min(fMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // All-Star copies have ids from FIRST_ALL_STAR_ID up and are left out of the expected count.
    EXPECT_EQ(result.batting.size(), std::ranges::count_if(g_season.players.byId, [](const auto& entry) {
                  return entry.first < FIRST_ALL_STAR_ID;
              }));
    EXPECT_LT(fMs, 100) << result.batting.size() << " players";
    std::printf("A search over %zu players took %.1f ms\n", result.batting.size(), fMs);
}

} // namespace

TEST_F(FreeAgentsTest, TheListsOpenWhereTheFreeAgentsPlayed)
{
    const std::vector<PlayerRecord*> pool = FreeAgents_BuildPool();
    // Chooses afresh at each call, so statistics added between two calls count. The pool itself
    // stays the one built above, with 500 and 501.
    const auto opening = [&] { return FreeAgents_ChooseOpeningFilters(pool); };
    // Item 1 of the period combo is the previous season, item 2 the current one.
    EXPECT_EQ(opening().iPeriodItem, 1) << "nobody has played yet";
    EXPECT_EQ(opening().iLevel, LEVEL_MAJORS);

    Stats_AddBatting(&g_season.playerStats, {.fGames = 90, .fAtBats = 300, .fHits = 80}, 500, HAND_LEFT, 2000,
                     LEVEL_AAA);
    Stats_AddPitching(&g_season.playerStats, {.fOuts = 60, .fGames = 30}, 501, HAND_LEFT, 2000, LEVEL_AAA);
    // 501 has 30 games at AAA against 2 in the Majors, so his main level last year is AAA, like
    // that of 500.
    Stats_AddPitching(&g_season.playerStats, {.fOuts = 6, .fGames = 2}, 501, HAND_LEFT, 2000, LEVEL_MAJORS);
    EXPECT_EQ(opening().iPeriodItem, 1);
    EXPECT_EQ(opening().iLevel, LEVEL_AAA) << "both played most of last year at AAA";

    // A man cut this year says less about the pool than those who played the year before.
    Stats_AddBatting(&g_season.playerStats, {.fGames = 3, .fAtBats = 10, .fHits = 2}, 500, HAND_LEFT, 2001);
    EXPECT_EQ(opening().iPeriodItem, 1) << "one has played this year";
    EXPECT_EQ(opening().iLevel, LEVEL_AAA);

    Stats_AddPitching(&g_season.playerStats, {.fOuts = 3, .fGames = 1}, 501, HAND_LEFT, 2001);
    Season_AddPlayer(&g_season, MakePlayer(503, POSITION_CATCHER));
    Stats_AddBatting(&g_season.playerStats, {.fGames = 1, .fAtBats = 4}, 503, HAND_LEFT, 2001);
    // A new pool is needed to take in 503. Now three have played in 2001 (500, 501 and 503)
    // against two in 2000, which tips the choice to the current season.
    const std::vector<PlayerRecord*> larger = FreeAgents_BuildPool();
    EXPECT_EQ(FreeAgents_ChooseOpeningFilters(larger).iPeriodItem, 2) << "more have played this year than last";
    EXPECT_EQ(FreeAgents_ChooseOpeningFilters(larger).iLevel, LEVEL_MAJORS);
}

TEST_F(FreeAgentsTest, EachRowShowsHisOwnLineOfThePeriodAtTheLevelWhereHePlayedIt)
{
    // One was cut this year from the Majors, one played only last year at AAA, one at AA.
    Season_AddPlayer(&g_season, MakePlayer(503, POSITION_SHORTSTOP));
    Season_AddPlayer(&g_season, MakePlayer(504, POSITION_SHORTSTOP));
    // Each man has a single line, in one year at one level, so a row showing at-bats tells which
    // line it was taken from. The add is asserted, since a line that failed to go in would look
    // like a player who did not play.
    const struct {
        int id, iYear, iLevel;
        float fAtBats;
    } lines[] = {{500, 2001, LEVEL_MAJORS, 10}, {503, 2000, LEVEL_AAA, 300}, {504, 2000, LEVEL_AA, 200}};
    for (const auto& [id, iYear, iLevel, fAtBats] : lines)
        ASSERT_EQ(Stats_AddBatting(&g_season.playerStats, {.fGames = fAtBats / 4, .fAtBats = fAtBats, .fHits = 2}, id,
                                   HAND_LEFT, iYear, iLevel),
                  STATS_OK);

    enum { CAREER = 0, PREVIOUS = 1, CURRENT = 2 };
    struct Shown {
        float fAtBats;
        const char* pszNote;
    };
    // The level filter does not hide a line from another level; it only decides whether the level
    // is noted after the name. For the previous season at Majors, 503 shows his 300 at-bats with "
    // [AAA]", and with the filter at AAA the same 300 without a note. A man with no line in the
    // period shows 0 and no note.
    const struct {
        FreeAgentsFilters filters;
        Shown cut, aaa, aa;
    } cases[] = {
        {{PREVIOUS, LEVEL_MAJORS}, {0, ""}, {300, " [AAA]"}, {200, " [AA]"}},
        {{PREVIOUS, LEVEL_AAA}, {0, ""}, {300, ""}, {200, " [AA]"}},
        {{CURRENT, LEVEL_MAJORS}, {10, ""}, {0, ""}, {0, ""}},
        {{CURRENT, LEVEL_AA}, {10, " [Majors]"}, {0, ""}, {0, ""}},
        {{CAREER, LEVEL_AA}, {10, " [Majors]"}, {300, " [AAA]"}, {200, ""}},
    };
    for (const auto& [filters, cut, aaa, aa] : cases) {
        SCOPED_TRACE(testing::Message() << "period " << filters.iPeriodItem << " level " << filters.iLevel);
        for (const auto& [id, shown] : {std::pair{500, cut}, std::pair{503, aaa}, std::pair{504, aa}}) {
            const CPlayerListRow row = FreeAgents_MakeRow(Player(id), filters, HAND_BOTH);
            EXPECT_EQ(row[STATCOL_AB], shown.fAtBats) << id;
            EXPECT_EQ(row.GetText(STATCOL_PLAYER), Text_Format("Player%d, %s", id, shown.pszNote)) << id;
        }
    }
    // The same row with HAND_BOTH shows 300 at-bats. His line was stored under HAND_LEFT, so the
    // other hand leaves nothing.
    const CPlayerListRow againstRight = FreeAgents_MakeRow(Player(503), {PREVIOUS, LEVEL_MAJORS}, HAND_RIGHT);
    EXPECT_EQ(againstRight[STATCOL_AB], 0) << "his at-bats were all against left-handers";
}
