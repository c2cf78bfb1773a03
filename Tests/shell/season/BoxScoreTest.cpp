/*
 * Enters short games by hand and looks for pieces of the text that BoxScore_Format makes of them.
 * A PaperGame sets up the game that g_pGame points to, so it has to be created before anything is
 * entered or formatted. A play is opened with Pitch and closed with EndPlay; between them, outs go
 * into the score book and events into the log, and the report draws on both, so a test has to keep
 * the two in step. Players are called by side and number, such as V1 or H10, which lets the
 * expected text show who did what. Tests of season games also fill g_season, and two of them read
 * back the collected file.
 */
#include "shell/season/BoxScore.h"
#include "base/File.h"
#include "base/Text.h"
#include "game/GameFlow.h"
#include "league/SeasonRecord.h"
#include "shell/season/BoxScoreText.h"
#include "support/PaperGame.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

// Formats the game once and looks for each text on its own, so one missing piece does not hide
// another. Blanks and line breaks inside a text count, which is how the tests pin down columns and
// wrapping.
void ExpectTexts(std::initializer_list<const char*> texts)
{
    const std::string boxScore = BoxScore_Format(g_pGame);
    for (const char* pszText : texts) {
        EXPECT_THAT(boxScore, HasSubstr(pszText));
    }
}

void TurnDoublePlay(PaperGame& paper)
{
    paper.Pitch();
    paper.play.bGroundBall = true;
    EventLog_Add(EVENT_GROUND_BALL, POSITION_SHORTSTOP, paper.Home(6));
    EventLog_Add(EVENT_FIELDED, 0, paper.Home(6));
    // Runner 0 is the batter and runner 1 the man on first, and each is forced at the base after
    // his own: runner 1 at second by H4, then runner 0 at first by H3. With the shortstop's
    // fielding above, that gives H6-H4-H3.
    for (const auto& [iRunner, iPosition] : {std::pair{1, 4}, std::pair{0, 3}}) {
        EventLog_Add(EVENT_FIELDED, 0, paper.Home(iPosition));
        ScoreBook_EnterOut(iRunner, OUT_FORCE, iRunner + 1, iPosition);
        EventLog_Add(EVENT_FORCE_OUT, iRunner + 1, paper.Home(iPosition));
    }
    paper.EndPlay();
}

} // namespace

TEST(BoxScore, TellsAFinishedGame)
{
    PaperGame paper;
    // V1 has to be on first, or the double play that follows would have no runner to force.
    paper.Hit(1);
    TurnDoublePlay(paper);
    paper.SkipTo(1, SIDE_HOME);
    paper.Hit(2);
    paper.Hit(1);
    paper.Strikeout();
    paper.Hit(4);
    paper.SkipTo(7, SIDE_VISITORS);
    paper.Hit(1);
    paper.Hit(1);
    // H1 leaves after two hits and no out in the seventh, so he is credited with 6 innings and the
    // report adds the 2 batters he pitched to in the 7th.
    paper.Relieve(SIDE_HOME, paper.Home(10));
    paper.SkipTo(9, SIDE_VISITORS);
    paper.RetireSide();
    Scoring_EndGame();

    // H1's 16 strikeouts follow from the skipping: 6 innings are 18 outs, 2 of them came on the
    // double play, and the rest are strikeouts. The X stands for the home half of the ninth, which
    // a side in the lead does not bat.
    ExpectTexts(
        {"FINAL              1 2 3  4 5 6  7 8 9     R  H  E\n\n",
         "Home               3 0 0  0 0 0  0 0 X     3  3  0\n",
         "2B: H1 (V1).  HR: H4 (1st inning off V1, 2 on, 1 out).  RBI: H4 3.", "GIDP: V2.",
         "FIELDING\nDP: 1 (H6-H4-H3).  \n\n", "\n  Al H10 p ",
         "Al H1 (W)                       6       3  0  0  0 16  0  0.00\n", "Al H10 (S) ",
         "H1 pitched to 2 batters in the 7th.",
         "Top of the 1st inning:  Away batting\n\nAl V1 singled.\nAl V2 grounded into double play to shortstop.\n",
         "Al H1 doubled.\nAl H2 singled, H1 to third.\nAl H3 struck out swinging.\n",
         "Al H4 HOMERED, H1 SCORED, H2 SCORED, H4 SCORED.\n", "\n3 Runs, 3 Hits, 0 Errors\nAway 0, Home 3\n",
         "Al H10 relieved Al H1.\n"});
    EXPECT_THAT(BoxScore_Format(g_pGame), Not(HasSubstr("winning run")));
}

TEST(BoxScore, TellsAGameInProgressThenItsWalkOff)
{
    PaperGame paper;
    paper.SkipTo(2, SIDE_VISITORS);
    ExpectTexts({"IN PROGRESS", "Away               0                       0  0  0\n"});
    EXPECT_THAT(BoxScore_Format(g_pGame), Not(HasSubstr("Player of the Game")));

    // The score is level until the last of the 11th. One strikeout and then a home run end it, so
    // V1 has pitched 10 full innings and one out, shown as 10 1/3.
    paper.SkipTo(11, SIDE_HOME);
    paper.Strikeout();
    paper.Hit(4);
    Scoring_EndGame();
    ExpectTexts({"FINAL IN 11", "One out when winning run scored.\n", "Al V1 (L)                       10 1/3"});
}

TEST(BoxScore, EachStealNamesItsOwnBatteryAndRainIsTotalled)
{
    PaperGame paper;
    paper.Pitch(ACT_NONE);
    EventLog_Add(EVENT_STOLEN_BASE, 2, paper.Visitor(9));
    // The pitcher changes between the two steals, so each must be charged to the battery of its
    // own moment: H1 for second base, H10 for third, with H2 catching both times.
    paper.Relieve(SIDE_HOME, paper.Home(10));
    EventLog_Add(EVENT_STOLEN_BASE, 3, paper.Visitor(9));
    // The value of the event is a length in minutes: 30 + 45 = 75, told as 1 hour, 15 minutes.
    EventLog_Add(EVENT_RAIN_DELAY, 30);
    EventLog_Add(EVENT_RAIN_DELAY, 45);
    EventLog_Add(EVENT_RAINED_OUT);
    ExpectTexts({"SB: V9 2 (2nd base off H1/H2, 3rd base off H10/H2).", "totalled 1 hour, 15 minutes.\n"});
}

TEST(BoxScore, AnErrorAfterAnOutOnThePlayDoesNotMakeTheBatterSafe)
{
    {
        PaperGame paper;
        paper.Pitch();
        // The out is entered before the error is logged. The batter is already out by then, so the
        // error is told in front of the play without putting him on base.
        ScoreBook_EnterOut(0, OUT_FLY, 0, POSITION_LEFT_FIELD);
        EventLog_Add(EVENT_FLY_OUT, POSITION_LEFT_FIELD, paper.Home(7));
        EventLog_Add(EVENT_THROWING_ERROR, 0, paper.Home(7));
        paper.EndPlay();
        ExpectTexts({"\nAl H7 committed a throwing error, Al V1 flied out to left.\n"});
    }
    {
        PaperGame paper;
        paper.Pitch(ACT_NONE);
        paper.game.iStrikes = 3;
        EventLog_Add(EVENT_SWINGING_STRIKE);
        // The log holds only the third swinging strike; that the batter is out stands in the score
        // book alone.
        ScoreBook_EnterOut(0, OUT_STRIKEOUT, 0, POSITION_CATCHER);
        EventLog_Add(EVENT_THROWING_ERROR, 0, paper.Home(2));
        paper.EndPlay();
        ExpectTexts({"\nAl H2 committed a throwing error, Al V1 struck out swinging.\n"});
    }
    {
        // The man from first is forced at second, and the throw back to first gets away.
        PaperGame paper;
        paper.Hit(1);
        paper.Pitch();
        EventLog_Add(EVENT_GROUND_BALL, POSITION_FIRST_BASE, paper.Home(3));
        ScoreBook_EnterOut(1, OUT_FORCE, 2, POSITION_SHORTSTOP);
        EventLog_Add(EVENT_FORCE_OUT, 2, paper.Home(6));
        EventLog_Add(EVENT_THROWING_ERROR, 0, paper.Home(6));
        // The batter, runner 0, gets to second on the wild throw. The text must give the fielder's
        // choice first and his extra base after it.
        paper.Reach(0, 2);
        paper.EndPlay();
        ExpectTexts(
            {"\nAl H6 committed a throwing error, Al V2 grounded into fielder's choice to\nfirst, V2 to second.\n"});
    }
}

namespace {

/// Men on first and second.
void PutTwoOn(PaperGame& paper)
{
    paper.Hit(1);
    paper.Hit(1);
}

// Enters the out of a man on base in both places, the score book first. The log entry names him
// from apRunners, where the man on first has index 0, so iRunner must be 1 to 3; the batter,
// runner 0, has to be logged directly. The fielder's position doubles as his number on the home
// side.
void PutOut(int iRunner, int iKind, int iEvent, int iBase, PaperGame& paper, int iFielder)
{
    ScoreBook_EnterOut(iRunner, iKind, iBase, iFielder);
    EventLog_Add(iEvent, iBase, paper.Home(iFielder), paper.game.apRunners[iRunner - 1]);
}

} // namespace

TEST(BoxScore, ThePlayByPlayTellsEveryOutOfAPlay)
{
    const struct {
        const char* pszPlay;
        // A plain function pointer suffices because the lambdas capture nothing; each gets all it
        // needs from the game passed in.
        void (*play)(PaperGame& paper);
        const char* pszTold;
    } cases[] = {
        {"both men doubled off after a pop-up, for a triple play",
         [](PaperGame& paper) {
             PutTwoOn(paper);
             paper.Pitch();
             ScoreBook_EnterOut(0, OUT_FLY, 0, POSITION_FIRST_BASE);
             EventLog_Add(EVENT_FLY_OUT, POSITION_FIRST_BASE, paper.Home(3));
             // A man who must go back is out at his base as if forced there.
             PutOut(1, OUT_TAG, EVENT_FORCE_OUT, 1, paper, POSITION_FIRST_BASE);
             // After two singles V2 is on first and V1 on second, so runner 2 is V1.
             PutOut(2, OUT_TAG, EVENT_FORCE_OUT, 2, paper, POSITION_SHORTSTOP);
             paper.EndPlay();
         },
         "\nAl V3 popped out to first, Al V2 out at first base, Al V1 out at second base.\n"},
        {"three outs on a ground ball",
         [](PaperGame& paper) {
             PutTwoOn(paper);
             paper.Pitch();
             paper.play.bGroundBall = true;
             EventLog_Add(EVENT_GROUND_BALL, POSITION_FIRST_BASE, paper.Home(3));
             // Putting the batter out at first lifts the force on the men ahead of him, which is
             // why the next two outs are tags.
             ScoreBook_EnterOut(0, OUT_FORCE, 1, POSITION_FIRST_BASE);
             EventLog_Add(EVENT_FORCE_OUT, 1, paper.Home(3), paper.Visitor(3));
             PutOut(1, OUT_TAG, EVENT_TAG_OUT, 2, paper, POSITION_SHORTSTOP);
             PutOut(2, OUT_TAG, EVENT_TAG_OUT, 3, paper, POSITION_THIRD_BASE);
             paper.EndPlay();
         },
         "\nAl V3 grounded into triple play to first, Al V2 out at second base, Al V1 out\nat third base.\n"},
        {"the batter tagged on his way to first",
         [](PaperGame& paper) {
             paper.Pitch();
             paper.play.bGroundBall = true;
             EventLog_Add(EVENT_GROUND_BALL, POSITION_SHORTSTOP, paper.Home(6));
             // H3 makes the tag, but the report names the shortstop who fielded the ball, as for
             // an ordinary ground out.
             ScoreBook_EnterOut(0, OUT_TAG, 1, POSITION_FIRST_BASE);
             EventLog_Add(EVENT_TAG_OUT, 1, paper.Home(3), paper.Visitor(1));
             paper.EndPlay();
         },
         "\nAl V1 grounded out to shortstop.\n"},
        {"a man forced on a ball that an outfielder fielded",
         [](PaperGame& paper) {
             paper.Hit(1);
             paper.Pitch();
             // Only the fielding is logged, with no ground ball or fly before it, so the text
             // tells of a fielder's choice without saying where the ball went.
             EventLog_Add(EVENT_FIELDED, 0, paper.Home(8));
             PutOut(1, OUT_FORCE, EVENT_FORCE_OUT, 2, paper, POSITION_SHORTSTOP);
             paper.Reach(0, 1);
             paper.EndPlay();
         },
         "\nAl V2 reached on a fielder's choice, Al V1 out at second base.\n"},
        {"a man forced at the plate on a dropped third strike",
         [](PaperGame& paper) {
             // With two out, a batter may run on a dropped third strike even though first base is
             // taken. V1 and V2 make those outs, which leaves V3, V4 and V5 on the bases and V6 at
             // bat.
             paper.Strikeout();
             paper.Strikeout();
             PutTwoOn(paper);
             paper.Hit(1);
             paper.Pitch(ACT_NONE);
             paper.game.iStrikes = 3;
             EventLog_Add(EVENT_SWINGING_STRIKE);
             EventLog_Add(EVENT_DROPPED_THIRD_STRIKE);
             PutOut(3, OUT_FORCE, EVENT_FORCE_OUT, PLAY_HOME_PLATE, paper, POSITION_CATCHER);
             // Everyone but the man forced at home moves up one base: the batter to first, runner
             // 1 to second and runner 2 to third.
             for (int iRunner = 0; iRunner < 3; ++iRunner) {
                 paper.Reach(iRunner, iRunner + 1);
             }
             paper.EndPlay();
         },
         "\nAl V6 reached base on dropped third strike, Al V3 out at home plate.\n"},
        {"a man run down off first before the batter has done anything",
         [](PaperGame& paper) {
             paper.Strikeout();
             paper.Strikeout();
             paper.Hit(1);
             paper.Pitch(ACT_NONE);
             EventLog_Add(EVENT_PICKOFF_THROW, 1);
             // This is the third out and V4 has done nothing yet, so the line must tell of V3
             // alone and give the batter no part in it.
             PutOut(1, OUT_TAG, EVENT_TAG_OUT, 1, paper, POSITION_FIRST_BASE);
             paper.EndPlay();
         },
         "\nAl V3 singled.\nAl V3 out at first base.\n"},
        {"a bunt that a dropped throw keeps the batter safe on, a sacrifice all the same",
         [](PaperGame& paper) {
             paper.Hit(1);
             paper.Pitch();
             paper.play.bBunt = paper.play.bGroundBall = true;
             EventLog_Add(EVENT_GROUND_BALL, POSITION_PITCHER, paper.Home(1));
             // The error is described in the play rather than logged by the test. bCostAnOut says
             // that the batter would have been out without it, and so the bunt still counts as a
             // sacrifice.
             paper.play.error = {.iEvent = EVENT_DROPPED_THROW, .iPosition = POSITION_FIRST_BASE, .bCostAnOut = true};
             paper.Reach(1, 2);
             paper.Reach(0, 1);
             paper.EndPlay();
         },
         "\nAl V2 sacrificed and was safe when Al H3 dropped a throw, V1 to second.\n"},
        {"a bunt on which the try for the lead runner fails",
         [](PaperGame& paper) {
             paper.Hit(1);
             paper.Pitch();
             // No error this time: bPlayOnRunner says that the defence went for the man on first,
             // and since both men are safe it becomes a fielder's choice.
             paper.play.bBunt = paper.play.bGroundBall = paper.play.bPlayOnRunner = true;
             EventLog_Add(EVENT_GROUND_BALL, POSITION_PITCHER, paper.Home(1));
             paper.Reach(1, 2);
             paper.Reach(0, 1);
             paper.EndPlay();
         },
         "\nAl V2 sacrificed and was safe on a fielder's choice, V1 to second.\n"},
        {"a dropped fly that lets the man on third score",
         [](PaperGame& paper) {
             paper.Hit(3);
             paper.Pitch();
             // ERROR_ON_FLY_BALL tells this from an error on a ground ball. Together with the run
             // from third it makes the play a sacrifice fly, though nobody is out.
             paper.play.error = {.iEvent = EVENT_FIELDING_ERROR,
                                 .iValue = ERROR_ON_FLY_BALL,
                                 .iPosition = POSITION_LEFT_FIELD,
                                 .bCostAnOut = true};
             paper.Reach(3, PLAY_HOME_PLATE);
             paper.Reach(0, 1);
             paper.EndPlay();
         },
         "\nAl V2 hit a sacrifice fly and was safe when Al H7 committed a fielding error,\nV1 SCORED.\n"},
    };
    for (const auto& [pszPlay, play, pszTold] : cases) {
        SCOPED_TRACE(pszPlay);
        // Each case gets a fresh game, so the batting order starts again at V1 and no men are left
        // on base.
        PaperGame paper;
        play(paper);
        ExpectTexts({pszTold});
    }
}

TEST(BoxScore, FinishedSeasonGamesAreAppendedUnderTheirTitles)
{
    PaperGame paper;
    paper.game.bSeasonGame = true;
    paper.game.aTeams[SIDE_VISITORS].iTeam = 7;
    g_season.iYear = 2001;
    // Days count from 0, so 122 is printed as Day 123. With day 0 on April 1, the 30 + 31 + 30 +
    // 31 days up to the end of July make 122, and the date is August 1.
    g_season.cur_day = 122;
    g_flow.bGameOver = true;
    ASSERT_EQ(BoxScore_Write(0, g_pGame, false), FILE_OK);
    // Writing twice is the point: END followed by a title can be found only where a second report
    // comes after the first.
    ASSERT_EQ(BoxScore_Write(0, g_pGame, false), FILE_OK);
    const Bytes file = FILE_ReadAll("Stats\\Saves\\BoxScores.txt", SIZE_MAX).value();
    EXPECT_THAT(std::string(Bytes_AsText(file)),
                HasSubstr("END\n\nTeam7 vs Team0 (Day 123)\n\nDate of game:  Aug 1, 2001\n\n"));
    EXPECT_FALSE(FS_Exists("BoxScore.txt"));
}

TEST(BoxScore, AGameThatPlayFinishesIsPrintedIntoTheCollection)
{
    PaperGame paper;
    paper.game.bSeasonGame = true;
    g_flow.bGameOver = true;
    Game_WriteBoxScore(g_pGame);
    const Bytes file = FILE_ReadAll("Stats\\Saves\\BoxScores.txt", SIZE_MAX).value();
    EXPECT_THAT(std::string(Bytes_AsText(file)), HasSubstr("Team0 vs Team0"));
    EXPECT_THAT(std::string(Bytes_AsText(file)), HasSubstr("END\n"));
}

TEST(BoxScore, ParagraphsBreakAtSpacesAndSurviveLongWords)
{
    BoxScorePage page;
    BoxScore_BeginWrap(page, 10);
    BoxScore_Emit(page, "one two three abcdefghijklmnop four five six");
    BoxScore_EndWrap(page);
    // With a width of 10, "one two" takes 7 and "three" would bring it to 13, so it moves down.
    // The word of 16 letters gets a line of its own, uncut, and "six" appears because EndWrap puts
    // out the unfinished line.
    EXPECT_EQ(page.Text(), "one two\nthree\nabcdefghijklmnop\nfour five\nsix\n");
}

TEST(BoxScore, PlayersAreFoundOnTheOpenRosterTheHomeSidesFirst)
{
    PaperGame paper;
    // Both sides now hold the same id, so the lookups below show that the home side is searched
    // first.
    paper.Visitor(3)->id = paper.Home(2)->id;
    {
        // Lookups work only while this object lives. After the block, the id of H1 gives "Unknown"
        // and a null pointer, although the game is still there.
        const BoxScoreRoster roster(paper.game);
        EXPECT_EQ(BoxScore_FullName(paper.Home(2)->id), "Al H2");
        EXPECT_EQ(BoxScore_FindPlayerById(paper.Home(2)->id), paper.Home(2));
        EXPECT_EQ(BoxScore_LastName(paper.Visitor(1)->id), "V1");
        EXPECT_EQ(BoxScore_FullName(999), "Unknown");
        EXPECT_EQ(BoxScore_LastName(NO_PLAYER), "Unknown");
    }
    EXPECT_EQ(BoxScore_LastName(paper.Home(1)->id), "Unknown");
    EXPECT_EQ(BoxScore_FindPlayerById(paper.Home(1)->id), nullptr);
}

TEST(BoxScore, BattingRowsCutTheNameColumnAndRightAlignTheCounts)
{
    PaperGame paper;
    Text_Copy(paper.Home(1)->achFirstName, "Christopher");
    Text_Copy(paper.Home(1)->achLastName, "Featherstonehau");
    paper.SkipTo(1, SIDE_HOME);
    paper.Hit(2);
    // 27 letters of name and " p" make 29: the column keeps 28.
    ExpectTexts({"\nChristopher Featherstonehau   1  0  1  0  0  0  0 1.000\n"});
}

TEST(BoxScore, ALongNameGivesWayToThePitchersDecisionsAndLeavesTheInningsTheirColumn)
{
    PaperGame paper;
    paper.game.bSeasonGame = true;
    g_season.iYear = 2001;
    Text_Copy(paper.Home(1)->achFirstName, "Christopher");
    Text_Copy(paper.Home(1)->achLastName, "Featherstonehau");
    paper.SkipTo(1, SIDE_HOME);
    // H1 wins his own game 1-0 with this home run, which gives him a decision to print after his
    // name.
    paper.Hit(4);
    paper.SkipTo(9, SIDE_VISITORS);
    paper.RetireSide();
    Scoring_EndGame();
    // "Christopher Featherstonehau (W, 1-0)" would take 36 of the column's 32, where the innings begin.
    const std::string boxScore = BoxScore_Format(g_pGame);
    const std::size_t iLine = boxScore.find("\nC. Featherstonehau (W, ");
    ASSERT_NE(iLine, std::string::npos) << boxScore;
    // iLine is at the line break, so + 1 is the start of the row and + 31 the last place of the
    // 32-wide column. That place must be blank with the 9 innings right after it; the shortened
    // name with its decision takes 27.
    EXPECT_EQ(boxScore.substr(iLine + 1 + 31, 3), " 9 ");
}

TEST(BoxScore, SeasonNotesAddTheGameToTheSeasonBeforeIt)
{
    PaperGame paper;
    paper.game.bSeasonGame = true;
    g_season.iYear = 2001;
    // These are the totals before the game, entered under the year set in g_season so that the
    // report finds them. Today's home run makes 4 + 1 = 5, and its three runs batted in make 10 +
    // 3 = 13.
    Stats_AddBatting(&paper.stats, {.fHomeRuns = 4, .fRunsBattedIn = 10}, paper.Home(4)->id, HAND_LEFT, 2001);
    Stats_AddFielding(&paper.stats, {.fErrors = 2}, paper.Home(7)->id, POSITION_LEFT_FIELD, 2001);
    paper.Pitch();
    EventLog_Add(EVENT_THROWING_ERROR, 0, paper.Home(7));
    paper.EndPlay();
    paper.SkipTo(1, SIDE_HOME);
    paper.Hit(2);
    paper.Hit(1);
    paper.Strikeout();
    paper.Hit(4);
    // The error is in the log only, so the season's two stand; the home run and its three runs batted in count.
    ExpectTexts({"HR: H4 (5, 1st inning off V1, 2 on, 1 out).", "RBI: H4 3 (13).", "E: H7 (2, throw)."});
}

TEST(BoxScore, TheAverageIsTheSeasonsWithTodayInASeasonAndTodaysAloneOutsideOne)
{
    // Before the game: 150 for 500 in 2000, 20 for 100 in 2001, 3 for 9 in the playoffs. Today he goes 1 for 1.
    const struct {
        bool bSeasonGame, bPlayoffGame, bAllStarGame;
        const char* pszAverage;
    } cases[] = {
        {false, false, false, "1.000"}, // an exhibition: only today's
        {true, false, false, " .208"},  // (20 + 1) / (100 + 1)
        {false, true, false, " .400"},  // (3 + 1) / (9 + 1)
        {false, false, true, "1.000"},  // an All-Star game: only today's
    };
    for (const auto& [bSeasonGame, bPlayoffGame, bAllStarGame, pszAverage] : cases) {
        PaperGame paper;
        paper.game.bSeasonGame = bSeasonGame;
        paper.game.bPlayoffGame = bPlayoffGame;
        paper.game.bAllStarGame = bAllStarGame;
        g_season.iYear = 2001;
        const int id = paper.Home(1)->id;
        // The line for 2000 is there to be left out. Counted in, the season case would give 171 /
        // 601, or .285, instead of .208.
        Stats_AddBatting(&paper.stats, {.fAtBats = 500, .fHits = 150}, id, HAND_LEFT, 2000);
        Stats_AddBatting(&paper.stats, {.fAtBats = 100, .fHits = 20}, id, HAND_LEFT, 2001);
        Stats_AddBatting(&paper.stats, {.fAtBats = 9, .fHits = 3}, id, HAND_LEFT, YEAR_PLAYOFFS);
        paper.SkipTo(1, SIDE_HOME);
        paper.Hit(1);
        // The three zeros are the walks, strikeouts and men left on base, so the average is
        // matched in its own column at the end of a row.
        EXPECT_THAT(BoxScore_Format(g_pGame), HasSubstr(std::string("  0  0  0 ") + pszAverage + "\n"))
            << "season " << bSeasonGame << ", playoffs " << bPlayoffGame << ", all-star " << bAllStarGame;
    }
}

TEST(BoxScore, TwoClubsOfOneCityAreToldApartByTheirFullNames)
{
    PaperGame paper;
    const struct {
        const char *pszCity, *pszNickname, *pszFull;
    } clubs[] = {{"New York", "Yankees", "New York Yankees"}, {"New York", "Mets", "New York Mets"}};
    // The names are changed on the game itself, once PaperGame has set it up. Both clubs share a
    // city, so the city alone could not tell them apart.
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        TeamNames& names = g_pGame->aTeams[iSide].names;
        Text_Copy(names.achName, clubs[iSide].pszCity);
        Text_Copy(names.achNickname, clubs[iSide].pszNickname);
        Text_Copy(names.achFullName, clubs[iSide].pszFull);
    }
    paper.Hit(1);
    paper.SkipTo(9, SIDE_VISITORS);
    paper.RetireSide();
    Scoring_EndGame();
    // The line score, the batting and pitching tables and the play by play keep their columns.
    ExpectTexts({"New York Mets      0 0 0", "New York Yankees   0 0 0",
                 "\nNew York Yankees             AB  R  H BI BB SO LO   AVG\n",
                 "\nNew York Mets                    IP     H  R ER BB SO HR   ERA\n",
                 "Top of the 1st inning:  New York Mets batting", "New York Mets 0, New York Yankees 0"});

    // A full name too long for the line score gives way to the nickname there.
    Text_Copy(g_pGame->aTeams[SIDE_HOME].names.achFullName, "New York Highlanders");
    Text_Copy(g_pGame->aTeams[SIDE_HOME].names.achNickname, "Highlanders");
    // The line score gives the name 19 places. "New York Yankees" takes 16 and fits, "New York
    // Highlanders" takes 20 and does not, while the batting table has room for it.
    ExpectTexts({"Highlanders        0 0 0", "\nNew York Highlanders         AB"});
}

TEST(BoxScore, AClubWhoseCityAnotherClubOfTheLeagueHasGoesByItsFullNameAsTheLeaguesPagesNameIt)
{
    // Clears the season first, so that the three clubs below are the only ones a city can be
    // shared with.
    Season_Free(&g_season);
    const struct {
        const char *pszCity, *pszNickname, *pszFull;
    } clubs[] = {{"New York", "Yankees", "New York Yankees"},
                 {"New York", "Mets", "New York Mets"},
                 {"Atlanta", "Braves", "Atlanta Braves"}};
    for (int iTeam = 0; iTeam < 3; iTeam++) {
        TeamRecord& team = g_season.aTeams[iTeam];
        team.iKey = iTeam;
        Text_Copy(team.names.achName, clubs[iTeam].pszCity);
        Text_Copy(team.names.achNickname, clubs[iTeam].pszNickname);
        Text_Copy(team.names.achFullName, clubs[iTeam].pszFull);
    }
    PaperGame paper;
    // The Mets visit the Braves; the other New York club is not in the game.
    for (const auto& [iSide, iTeam] : {std::pair{SIDE_HOME, 2}, std::pair{SIDE_VISITORS, 1}}) {
        // The game has to carry the league's team number besides the names, since that number
        // leads to the other clubs of the league.
        g_pGame->aTeams[iSide].iTeam = iTeam;
        g_pGame->aTeams[iSide].names = g_season.aTeams[iTeam].names;
    }
    paper.Hit(1);
    paper.SkipTo(9, SIDE_VISITORS);
    paper.RetireSide();
    Scoring_EndGame();
    // The Mets get their full name because of a club that is not playing, while Atlanta, alone in
    // its city, keeps the short one.
    ExpectTexts({"New York Mets      0 0 0", "Atlanta            0 0 0",
                 "\nNew York Mets                AB  R  H BI BB SO LO   AVG\n",
                 "Top of the 1st inning:  New York Mets batting"});
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS})
        EXPECT_EQ(BoxScore_TeamName(*g_pGame, iSide), Season_ClubName(g_season, g_pGame->aTeams[iSide].iTeam));
    // g_season outlives the test, so the clubs are removed again before another test can meet
    // them.
    Season_Free(&g_season);
}
