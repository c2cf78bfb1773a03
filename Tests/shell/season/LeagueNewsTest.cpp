/*
 * Compares the texts of the season's news, awards, team summaries and manager profiles with exact
 * expected strings and values. SeasonTexts rebuilds the global g_season before each of its tests
 * as a two-club league in 2001 with four players in Akron. A test then puts its own items into
 * that record, calls one of the text builders and compares the result, so spacing, line breaks and
 * column widths are part of what is checked. The profile tests convert between a team's stored
 * float values and the stops that stand for them.
 */
#include "shell/season/LeagueNews.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "shell/season/ManagerProfiles.h"
#include "shell/season/TeamSummary.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class SeasonTexts : public testing::Test {
protected:
    // g_season and the game record are globals that outlive a test, so both are emptied before the
    // clubs are written. Club 0 is Akron and club 1 is Boston; players 1 to 4 are catchers in
    // Akron's majors.
    void SetUp() override
    {
        Season_Free(&g_season);
        Game_ClearRecord(g_pGame);
        g_season.iYear = 2001;
        g_season.num_teams = 2;
        for (int iTeam = 0; iTeam < 2; iTeam++) {
            g_season.aTeams[iTeam].iKey = iTeam;
            Text_Copy(g_season.aTeams[iTeam].names.achName, iTeam ? "Boston" : "Akron");
            Text_Copy(g_season.aTeams[iTeam].names.achAbbreviation, iTeam ? "Bos" : "Akr");
        }
        for (int id = 1; id <= 4; id++)
            AddPlayer(id, 0, POSITION_CATCHER, LEVEL_MAJORS);
    }

    // The roster must point at the season's own record and not at the local one, which is gone
    // when the function returns. So the player is added first and then looked up by id to get the
    // pointer for the first free slot.
    static PlayerRecord* AddPlayer(int id, int iTeam, int iPosition, int iLevel)
    {
        PlayerRecord player;
        player.id = static_cast<std::int16_t>(id);
        player.iTeam = static_cast<std::int8_t>(iTeam);
        player.iLevel = static_cast<std::uint8_t>(iLevel);
        player.iMainPosition = static_cast<std::int8_t>(iPosition);
        Text_Copy(player.achFirstName, Text_Format("F%d", id));
        Text_Copy(player.achLastName, Text_Format("L%d", id));
        Season_AddPlayer(&g_season, player);
        PlayerRecord* pPlayer = Season_FindPlayer(&g_season, id);
        TeamRecord& team = g_season.aTeams[iTeam];
        team.apRoster[Team_FindFreeSlot(&team)] = pPlayer;
        return pPlayer;
    }

    static std::string Lines(int iType)
    {
        std::string text;
        News_FormatItems(g_season, iType, "", text);
        return text;
    }
};

TEST_F(SeasonTexts, NewsLinesByType)
{
    // Day 0 is April 1, so day 30 is May 1. The club shown for an injury is the item's: player 1
    // belongs to Akron but is told as Boston's. Id 9 is on no roster and prints as a dash. In a
    // trade the first three ids leave iTeam and the last three leave iOtherTeam. For career hits
    // iTeam is the opponent.
    const struct {
        NewsItem item;
        const char* pszLine;
    } cases[] = {
        {{.iType = NEWS_INJURY, .iDay = 0, .iTeam = 1, .aIds = {1, -1}, .fValue = 1},
         "  April 1:  F1 L1 (Boston): 1 day\n"},
        {{.iType = NEWS_INJURY,
          .iDay = 30,
          .iTeam = 1,
          .aIds = {1, -1},
          .fValue = 2,
          .achText = "Sore ",
          .achText2 = "elbow"},
         "  May 1:  F1 L1 (Boston): 2 days - Sore elbow\n"},
        {{.iType = NEWS_SUSPENSION, .iDay = 1, .iTeam = 0, .aIds = {9, -1}, .fValue = 3},
         "  April 2:  - (Akron): 3 days\n"},
        {{.iType = NEWS_TRADE, .iDay = 0, .iTeam = 0, .iOtherTeam = 1, .aIds = {-1, 2, 3, 4, -1, -1}},
         "  April 1:  Akron traded , F2 L2, F3 L3 to\n           Boston for F4 L4\n"},
        {{.iType = NEWS_CAREER_HITS, .iDay = 0, .iTeam = 1, .iOtherTeam = 0, .aIds = {2, -1}, .fValue = 3000},
         "  April 1:  F2 L2 (Akron) with 3000 against Boston\n"},
        {{.iType = NEWS_HALL_OF_FAME, .iDay = 0, .iTeam = NO_TEAM, .achText = "Ty", .achText2 = "Old"},
         "  April 1: Ty Old (Free Agent) retired and entered the Hall of Fame\n"},
    };
    for (const auto& [item, pszLine] : cases) {
        g_season.news = {item};
        // Hall of Fame items have no list of their own here; they are told among the retirements.
        EXPECT_EQ(Lines(item.iType == NEWS_HALL_OF_FAME ? NEWS_RETIREMENT : item.iType), pszLine);
    }
}

TEST_F(SeasonTexts, NewsOfAPlayerWithoutAClubNamesNone)
{
    // One item has no club and the other a club number past the end of the table. Both must leave
    // the name blank without reading a team record, which is why three spaces precede the verb.
    g_season.news = {{.iType = NEWS_CUT, .iDay = 0, .iTeam = NO_TEAM, .aIds = {1, -1}},
                     {.iType = NEWS_SIGNING, .iDay = 0, .iTeam = MAX_TEAMS + 5, .aIds = {1, -1}}};
    EXPECT_EQ(Lines(NEWS_CUT), "  April 1:   cut F1 L1\n");
    EXPECT_EQ(Lines(NEWS_SIGNING), "  April 1:   signed F1 L1\n");
}

TEST_F(SeasonTexts, EmptyViewsSaySo)
{
    // The rule under a heading is as long as the heading itself, 20 characters for the injuries
    // and 13 for the general news.
    EXPECT_EQ(News_BuildList(g_season, NEWS_VIEW_INJURIES),
              "Injury News for 2001\n====================\n\n\n  No Injury news at this time...");
    EXPECT_EQ(News_BuildPendingTrades(g_season), "\n\n  No Trades Pending.");
    EXPECT_EQ(News_BuildSeasonAwards(g_season, 2001, false), "\n\n  Regular season still in progress...");
    EXPECT_EQ(News_BuildSeasonAwards(g_season, 2000, true), "\n Nothing to show for this year.");
    EXPECT_EQ(News_BuildAllStarTeams(g_season, 2001), "\n Nothing to show for this year.");
    const std::string general = News_BuildGeneral(g_season, NEWS_SECTION_CUTS);
    EXPECT_EQ(general, "News for 2001\n=============\n\n\nCUTS:\n-----\n  No information available.\n");
}

TEST_F(SeasonTexts, APendingTradeListsOnlyItsCompletePairs)
{
    // Players are paired by slot across the two sides. Slot 0 has only a giver and slot 1 only a
    // receiver, so no pair is complete and just the clubs are printed. The second trade names no
    // clubs and adds nothing.
    TradeRecord trade;
    trade.aiTeams[0] = 0;
    trade.aiTeams[1] = 1;
    trade.aIds[0][0] = 1;
    trade.aIds[1][1] = 2;
    TradeRecord unset;
    g_season.trades = {trade, unset};
    EXPECT_EQ(News_BuildPendingTrades(g_season), "From Team: Akron\nTo Team: Boston\n");
    // This fills the other half of slot 0, so player 1 for player 3 is now listed, while slot 1
    // stays incomplete.
    g_season.trades[0].aIds[1][0] = 3;
    EXPECT_EQ(News_BuildPendingTrades(g_season),
              "From Team: Akron\nTo Team: Boston\n  - From Player: F1 L1, To Player: F3 L3\n");
}

TEST_F(SeasonTexts, AwardLinesKeepTheirColumns)
{
    // 100 wins and 62 losses give 100 / 162 = .617, printed without the leading zero. Names are
    // padded to 40 characters, so the figures line up under the headings.
    AwardsItem awards{.iYear = 2000, .iChampion = 1, .nChampionWins = 100, .nChampionLosses = 62};
    awards.aMostValuable[LEAGUE_AMERICAN] = {"Al", "Bat", 0, 0.3f, 120, 40};
    awards.aRookiePitcher[LEAGUE_AMERICAN] = {"Ro", "Kie", 1, 2.5f, 12, 4, 1};
    g_season.awards = {awards};
    const std::string text = News_BuildSeasonAwards(g_season, 2000, false);
    EXPECT_NE(text.find("Boston                                  100       62        .617\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\nAl Bat                                  Akr       .300      120       40\n\n"),
              std::string::npos);
    EXPECT_NE(text.find("ROOKIE OF THE YEAR - AMERICAN LEAGUE    Team      ERA       W         L         S\n"
                        "Ro Kie                                  Bos       2.50      12        4          1\n"),
              std::string::npos)
        << "without a rookie hitter the rookie pitcher is shown";
}

TEST_F(SeasonTexts, TheYearBoxFallsBackToTheCurrentYear)
{
    // Being a number is not enough: 1999 falls back to 2001, while 2005 is taken although it lies
    // after the current year.
    for (const auto& [pszText, iYear] : {std::pair{"Current", 2001}, {"1999", 2001}, {"", 2001}, {"2005", 2005}})
        EXPECT_EQ(News_ParseYear(pszText, 2001), iYear) << pszText;
}

TEST_F(SeasonTexts, TheSummaryReportsMajorLeagueStreaksOfSevenGames)
{
    // Seven games is the shortest streak listed. The AAA player's nine show that the level counts,
    // whatever the length.
    const struct {
        int iLevel;
        float fStreak;
        bool bListed;
    } cases[] = {{LEVEL_MAJORS, 7, true}, {LEVEL_MAJORS, 6, false}, {LEVEL_AAA, 9, false}};
    int id = 10;
    for (const auto& [iLevel, fStreak, bListed] : cases) {
        AddPlayer(id, 0, POSITION_SHORTSTOP, iLevel);
        // A streak is kept as the hits of an ordinary batting line under the key YEAR_STREAK.
        Stats_AddBatting(&g_season.playerStats, {.fHits = fStreak}, id, HAND_RIGHT, YEAR_STREAK);
        const std::string line = Text_Format(" F%d L%d (%d game hitting streak)\n", id, id, static_cast<int>(fStreak));
        const std::string summary = TeamSummary_BuildSummary(g_season, 0);
        EXPECT_EQ(summary.find(line) != std::string::npos, bListed) << summary;
        // Clearing the key and taking a new id keeps one case's streak out of the next summary.
        Stats_ClearYear(&g_season.playerStats, YEAR_STREAK);
        id++;
    }
}

TEST_F(SeasonTexts, ANewClubHasNoAchievements)
{
    EXPECT_EQ(TeamSummary_BuildAchievements(g_season.aTeams[0]),
              "TEAM ACHIEVEMENTS:\n\nSeasons completed:  0\nWon the Wild Card:  0\nWon Division:  0\n"
              "Won Division championship:  0\nWon League championship:  0\nWon World Series: 0\n"
              "Regular season record:  0-0\nPost season record:  0-0\n\n");
}

TEST(ManagerProfiles, EveryStopReadsBackAsItself)
{
    // A stop that read back as its neighbour would alter a profile merely by being read and stored
    // again.
    for (int iTendency = 0; iTendency < NUM_TENDENCIES; iTendency++)
        for (int iStop = 0; iStop < PROFILE_STOPS; iStop++)
            EXPECT_EQ(Profile_ValueToStop(iTendency, Profile_StopValue(iTendency, iStop)), iStop)
                << "tendency " << iTendency << " stop " << iStop;
    EXPECT_EQ(Profile_StopValue(TENDENCY_PITCHING_CHANGE, 0), -0.273f);
    EXPECT_EQ(Profile_StopValue(TENDENCY_STEAL, 18), 0.35f);
}

TEST(ManagerProfiles, AValueOffTheScaleShowsAndStoresAsNeutral)
{
    TeamRecord team;
    // 0.25 matches no stop of this tendency, so it reads as neutral. Storing the stops then
    // replaces it with 0.0; the old value is not kept.
    team.afProfile[TENDENCY_SQUEEZE] = 0.25f;
    const ProfileStops stops = Profile_ReadStops(team);
    EXPECT_EQ(stops[TENDENCY_SQUEEZE], PROFILE_NEUTRAL_STOP);
    Profile_StoreStops(&team, stops);
    EXPECT_EQ(team.afProfile[TENDENCY_SQUEEZE], 0.0f);
}

TEST_F(SeasonTexts, ProfilesForAllTeams)
{
    ProfileStops stops;
    stops.fill(PROFILE_STOPS - 1);
    for (TeamRecord& team : g_season.aTeams)
        team.afProfile[0] = 0.5f;
    // Only the first num_teams clubs, two here, are changed, so entry 5 keeps its 0.5.
    Profile_ApplyToAllTeams(&g_season, stops);
    EXPECT_EQ(g_season.aTeams[1].afProfile[TENDENCY_HIT_AND_RUN], 0.35f);
    EXPECT_EQ(g_season.aTeams[5].afProfile[0], 0.5f) << "beyond the season's clubs";
    // The reset reaches further than the step before it: every entry of aTeams goes back to zero,
    // including entry 5.
    Profile_DefaultAllTeams(&g_season);
    for (const TeamRecord& team : g_season.aTeams)
        EXPECT_TRUE(std::ranges::all_of(team.afProfile, [](float f) { return f == 0.0f; }));
}

} // namespace
