// The player card's labels and its year-by-year lists, and the scouting report's grades.
#include "shell/players/PlayerCard.h"
#include "shell/players/PlayerTexts.h"
#include "shell/players/ScoutingReport.h"

#include "league/SmallLeague.h"

#include <cmath>
#include <map>

namespace {

using Card = CPlayerDetails_Dialog;
using Report = CScoutingReport_Dialog;

// Checks the rows and label texts that the player card and scouting report are filled from,
// without opening either dialog. Label texts arrive as pairs of control id and string and are
// turned into a map, where a missing id means that the label is left as it is. Statistics rows are
// built from lines the tests add to the season, and are compared by year and level and then by
// single columns. Most label tests change the fixture's batter or pitcher directly before asking
// for the texts.
std::map<int, std::string> AsMap(const std::vector<std::pair<int, std::string>>& texts)
{
    return {texts.begin(), texts.end()};
}

// Rows on the card carry the year in the player column and the level in the team column, so a row
// reads like "2001/AA".
std::vector<std::string> YearsAndLevels(const std::vector<CPlayerListRow>& rows)
{
    std::vector<std::string> shown;
    for (const CPlayerListRow& row : rows)
        shown.push_back(row.GetText(STATCOL_PLAYER) + "/" + row.GetText(STATCOL_TEAM));
    return shown;
}

// Picks one batter and one pitcher from the club's roster for the tests to work on.
class PlayerCardTest : public SmallLeague {
protected:
    void SetUp() override
    {
        SmallLeague::SetUp();
        for (PlayerRecord* pPlayer : club.apRoster) {
            // A reference to whichever pointer this player could fill, so the first of each kind
            // is kept and later ones are passed over. An empty slot selects pBatter here, but the
            // check below keeps it from being written.
            PlayerRecord*& pFirst = pPlayer && Player_IsPitcher(pPlayer) ? pPitcher : pBatter;
            if (pPlayer && !pFirst)
                pFirst = pPlayer;
        }
        ASSERT_TRUE(pBatter && !Player_IsPitcher(pBatter) && pPitcher && Player_IsPitcher(pPitcher));
    }

    // Both point at records in the season's roster, so the tests' changes to them are changes to
    // the season.
    PlayerRecord* pBatter = nullptr;
    PlayerRecord* pPitcher = nullptr;
};

TEST_F(PlayerCardTest, ListsOneRowForEachSeasonAndLevelPlayedThenTheMajorLeagueCareer)
{
    StatsTree& tree = g_season.playerStats;
    Stats_AddBatting(&tree, {.fGames = 4, .fAtBats = 10, .fHits = 3}, pBatter->id, HAND_LEFT, 2001, LEVEL_AA);
    Stats_AddBatting(&tree, {.fGames = 2, .fWalks = 1}, pBatter->id, HAND_RIGHT, 2000, LEVEL_MAJORS);
    Stats_AddBatting(&tree, {.fAtBats = 500, .fHits = 150}, pBatter->id, HAND_RIGHT, 1970, LEVEL_MAJORS);
    Stats_AddBatting(&tree, {.fStolenBases = 3, .fCaughtStealing = 1}, pBatter->id, HAND_RIGHT, 1999, LEVEL_ROOKIE);

    const std::vector<CPlayerListRow> rows = PlayerCard_BuildBattingRows(*pBatter, HAND_BOTH);
    // Level comes before year: the Majors row of 2000 stands ahead of the AA row of 2001, whatever
    // order the lines were added in. The career row closes the list.
    EXPECT_EQ(YearsAndLevels(rows), (std::vector<std::string>{"2000/MAJORS", "2001/AA", "1999/ ROOKIE", "CAREER/-"}));

    // Walks without an at-bat leave the averages at 0.
    EXPECT_EQ(rows[0][STATCOL_AVG], 0);
    EXPECT_EQ(rows[0][STATCOL_OBP], 0);
    // The row is for 2000, one year before the current season, so he was a year younger.
    EXPECT_EQ(rows[0][STATCOL_AGE], pBatter->iAge - 1);
    EXPECT_FLOAT_EQ(rows[1][STATCOL_AVG], 0.3f);
    // Three steals in four attempts, shown as 75 and not as 0.75.
    EXPECT_EQ(rows[2][STATCOL_SB_PCT], 75);
    // 1970 is too long ago for a row of its own, but counts in the career; the minors don't.
    EXPECT_EQ(rows[3][STATCOL_AB], 500);
    // Only the 2 games of 2000 count; the 1970 line has no games, and the 4 at AA are minor league
    // games.
    EXPECT_EQ(rows[3][STATCOL_G], 2);
    EXPECT_EQ(rows[3].GetId(), NO_PLAYER);

    // Against left-handers only the AA season is left.
    EXPECT_EQ(YearsAndLevels(PlayerCard_BuildBattingRows(*pBatter, HAND_LEFT)),
              (std::vector<std::string>{"2001/AA", "CAREER/-"}));
}

TEST_F(PlayerCardTest, PitchingRowsShowInningsInThirdsAndAnEraWithoutOuts)
{
    StatsTree& tree = g_season.playerStats;
    Stats_AddPitching(&tree, {.fEarnedRuns = 3}, pPitcher->id, HAND_RIGHT, 2001, LEVEL_AAA);
    Stats_AddPitching(&tree, {.fOuts = 20, .fStrikeouts = 10, .fGames = 1}, pPitcher->id, HAND_RIGHT, 2001);

    const std::vector<CPlayerListRow> rows = PlayerCard_BuildPitchingRows(*pPitcher, HAND_BOTH);
    ASSERT_EQ(YearsAndLevels(rows), (std::vector<std::string>{"2001/MAJORS", "2001/AAA", "CAREER/-"}));
    // 20 outs are six innings and two outs, written 6.2; the digit after the point counts outs,
    // not tenths.
    EXPECT_FLOAT_EQ(rows[0][STATCOL_IP], 6.2f);
    EXPECT_FLOAT_EQ(rows[0][STATCOL_K9], 10 / 6.2f * 9);
    // Earned runs without an out have no finite ERA, so a fixed 99.99 stands in for it.
    EXPECT_FLOAT_EQ(rows[1][STATCOL_ERA], 99.99f);
    EXPECT_EQ(rows[1][STATCOL_IP], 0);
    EXPECT_GT(rows[0][STATCOL_STUFF], 0) << "the grades are his own";
}

TEST_F(PlayerCardTest, FieldingRowsComeByPositionWithTheDesignatedHitterFirst)
{
    StatsTree& tree = g_season.playerStats;
    Stats_AddFielding(&tree, {.fGames = 1, .fPutouts = 2}, pBatter->id, POSITION_CATCHER, 2001);
    Stats_AddFielding(&tree, {.fGames = 3, .fStolenBases = 3, .fCaughtStealing = 1, .fOutsPlayed = 30}, pBatter->id,
                      POSITION_RIGHT_FIELD, 2001);
    // Added after the right field line, so the two catcher lines are not neighbours in the order
    // of adding; the rows must still bring them together, the newer year first.
    Stats_AddFielding(&tree, {.fGames = 1, .fAssists = 1}, pBatter->id, POSITION_CATCHER, 2000, LEVEL_AAA);

    const std::vector<CPlayerListRow> rows = PlayerCard_BuildFieldingRows(*pBatter);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].GetPosition(), POSITION_RIGHT_FIELD);
    // Three steals against one caught gives 0.75. This column holds a fraction, unlike the batting
    // list's percentage. The 30 outs played below make 10 innings.
    EXPECT_FLOAT_EQ(rows[0][STATCOL_SB_PCT_CATCHER], 0.75f);
    EXPECT_EQ(rows[0][STATCOL_INN], 10);
    EXPECT_EQ(YearsAndLevels({rows[1], rows[2]}), (std::vector<std::string>{"2001/MAJORS", "2000/AAA"}));
    EXPECT_EQ(rows[1].GetPosition(), POSITION_CATCHER);
}

TEST_F(PlayerCardTest, LabelsNameHisCodesAndLeaveUnknownOnesEmpty)
{
    Text_Copy(pBatter->achFirstName, "Al");
    pBatter->iHeight = 70;
    pBatter->nInjuryDays = 15;
    pBatter->iSkin = SKIN_NONE;
    pBatter->iThrows = HAND_LEFT;
    pBatter->iBats = HAND_SWITCH;
    pBatter->iRole = 9;
    pBatter->iStance = 250;
    pBatter->nPitchTypes = 0;
    // Not const, because reading with [] needs a map that can change: it adds an empty text for an
    // id that is absent. Whether a label was given at all has to be asked with count, before any
    // [] on the same id.
    std::map<int, std::string> texts = AsMap(PlayerCard_GetLabelTexts(*pBatter));
    EXPECT_EQ(texts[Card::IDC_NAME], " Al " + std::string(pBatter->achLastName));
    // 70 inches are 5 feet and 10 inches.
    EXPECT_EQ(texts[Card::IDC_HEIGHT], "5' 10\"");
    EXPECT_EQ(texts[Card::IDC_INJURED], "Yes, 15d");
    EXPECT_EQ(texts[Card::IDC_COMPLEXION], "");
    EXPECT_EQ(texts[Card::IDC_THROWS] + texts[Card::IDC_BATS], "LS");
    EXPECT_EQ(texts[Card::IDC_ROLE], "");
    EXPECT_EQ(texts[Card::IDC_STANCE], "");
    EXPECT_EQ(texts.count(Card::IDC_PITCH_1), 0u) << "a batter's pitches keep their dash";

    pBatter->nInjuryDays = 0;
    EXPECT_EQ(AsMap(PlayerCard_GetLabelTexts(*pBatter))[Card::IDC_INJURED], "No");
}

TEST_F(PlayerCardTest, OnlyThePitchesOfHisRepertoireAreFilled)
{
    pPitcher->nPitchTypes = 3;
    // 77 is a type without a name. The label still shows the share, 0.2 as 20%, behind the space
    // that would follow a name.
    pPitcher->aPitches[1] = {.iType = 77, .fUsage = 0.2f};
    pPitcher->aPitches[2] = {.iType = PITCH_SLIDER, .fUsage = 0.35f};
    std::map<int, std::string> texts = AsMap(PlayerCard_GetLabelTexts(*pPitcher));
    // With three pitch types the third label is given and the fourth is not, so the count decides
    // and not what the array holds.
    EXPECT_EQ(texts.count(Card::IDC_PITCH_3), 1u);
    EXPECT_EQ(texts.count(Card::IDC_PITCH_4), 0u);
    EXPECT_EQ(texts[Card::IDC_PITCH_2], " 20%") << "an unknown pitch has no name";
}

TEST_F(PlayerCardTest, AFieldersPitchingIsLeftOffHisCardButAPitchersIsShown)
{
    // Both men get the same pitching values, so any difference between their cards comes from
    // whether he is a pitcher.
    for (PlayerRecord* pPlayer : {pBatter, pPitcher}) {
        pPlayer->nPitchTypes = 1;
        pPlayer->aPitches[0] = {.iType = PITCH_FASTBALL, .fUsage = 1.0f};
        pPlayer->fEndurance = 2.5f;
    }
    std::map<int, std::string> fielder = AsMap(PlayerCard_GetLabelTexts(*pBatter));
    EXPECT_EQ(fielder.count(Card::IDC_PITCH_1), 0u) << fielder[Card::IDC_PITCH_1];
    for (const int iId : {Card::IDC_ENDURANCE, Card::IDC_PITCH_GROUND_BALLS, Card::IDC_DELIVERY})
        EXPECT_EQ(fielder[iId], "-") << iId;

    std::map<int, std::string> pitcher = AsMap(PlayerCard_GetLabelTexts(*pPitcher));
    EXPECT_EQ(pitcher[Card::IDC_PITCH_1], "Fastball 100%");
    EXPECT_EQ(pitcher[Card::IDC_ENDURANCE], "2.5");
    EXPECT_NE(pitcher[Card::IDC_DELIVERY], "-");
}

TEST_F(PlayerCardTest, AFreeAgentOrABadTeamIndexNamesNoTeam)
{
    // The league has teams 0 and 1, so 2 is the first index past the end. Each bad index must give
    // the same answer as NO_TEAM, not a pointer outside the teams.
    for (const int iTeam : {NO_TEAM, 2, 100}) {
        pBatter->iTeam = static_cast<std::int8_t>(iTeam);
        EXPECT_EQ(Shell_GetPlayerTeam(pBatter), nullptr) << iTeam;
        EXPECT_EQ(Shell_GetPlayerTeamIndex(pBatter), NO_TEAM) << iTeam;
    }
    pBatter->iTeam = 1;
    EXPECT_EQ(Shell_GetPlayerTeam(pBatter), &g_season.aTeams[1]);
}

TEST_F(PlayerCardTest, ScoutingReportShowsTheGradesThatFitHisPosition)
{
    const struct {
        int iPosition;
        const char* pszNameEnd;
        std::vector<int> filled;
    } cases[] = {
        {POSITION_PITCHER,
         "- P ",
         {Report::IDC_CONTROL, Report::IDC_PITCHER_ARM, Report::IDC_ENDURANCE, Report::IDC_STUFF}},
        {POSITION_SHORTSTOP, "- SS", {Report::IDC_FIELDING, Report::IDC_RUNNING, Report::IDC_ARM}},
        {POSITION_CATCHER, "- C ", {Report::IDC_FIELDING, Report::IDC_RUNNING, Report::IDC_ARM}},
        {POSITION_NONE, "- Designated Hitter", {Report::IDC_FIELDING, Report::IDC_RUNNING, Report::IDC_ARM}},
        {POSITION_DH, "- DH", {Report::IDC_FIELDING, Report::IDC_RUNNING, Report::IDC_ARM}},
    };
    for (const auto& [iPosition, pszNameEnd, filled] : cases) {
        // The same man is used throughout; only his main position changes, so that alone selects
        // the grades.
        pBatter->iMainPosition = static_cast<std::int8_t>(iPosition);
        std::map<int, std::string> texts = AsMap(ScoutingReport_GetLabelTexts(*pBatter));
        EXPECT_TRUE(texts[Report::IDC_NAME].ends_with(pszNameEnd)) << texts[Report::IDC_NAME];
        // Four labels come for every position, and the grades on top: 8 texts for a pitcher, 7 for
        // the others. A grade that does not fit the position would raise the count.
        EXPECT_EQ(texts.size(), 4 + filled.size()) << iPosition;
        for (const int iId : filled)
            EXPECT_TRUE(texts[iId].starts_with(' ') && std::stoi(texts[iId]) >= 10) << iPosition << ": " << iId;
    }
}

} // namespace
