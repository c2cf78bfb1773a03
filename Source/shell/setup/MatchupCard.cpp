/*
 * Builds the text of the card shown before a season game, one side at a time. Matchup_DescribeSide
 * joins the paragraphs made by the helpers above it, which read the lineup and pitcher from
 * g_pGame and the records, statistics and schedule from g_season. The league ranks share one
 * routine that takes a merit function, where a larger value must mean a better team. Nothing here
 * changes the season or the game.
 */
#include "shell/setup/MatchupCard.h"

#include "base/Text.h"
#include "game/Sides.h"
#include "league/SeasonRecord.h"
#include "net/SeasonTransfer.h"

#include <algorithm>

namespace {

// The comparison is strict, so a streak is first mentioned at seven games.
constexpr int LONGEST_UNREMARKED_STREAK = 6;
constexpr float ERA_WITHOUT_AN_OUT = 99.99f;

// Gives 0 instead of dividing by zero, and lifts a negative result to 0.
float Ratio(float fPart, float fWhole)
{
    return fWhole > 0.0f ? std::max(fPart / fWhole, 0.0f) : 0.0f;
}

// Earned runs per 27 outs, which is nine innings: 3 runs in 54 outs give 27 * 3 / 54 = 1.50.
// Without an out the average is 99.99 if runs were scored and 0 if there were none.
float EarnedRunAverage(const PitchingTotals& totals)
{
    return totals.fOuts <= 0.0f && totals.fEarnedRuns > 0.0f ? ERA_WITHOUT_AN_OUT
                                                             : Ratio(27.0f * totals.fEarnedRuns, totals.fOuts);
}

std::string DescribeRecord(int iTeam)
{
    // The sign tells the kind of streak and the size its length: -3 prints as "Lost 3", and 0 as
    // dashes.
    const int iStreak = Season_GetTeamStreak(iTeam);
    return Text_Format(" WINS: %d\n LOSSES: %d\n", g_season.aTeams[iTeam].nWins, g_season.aTeams[iTeam].nLosses) +
           (iStreak == 0 ? " Streak: ----\n"
                         : Text_Format(" Streak: %s %d\n", iStreak < 0 ? "Lost" : "Won", std::abs(iStreak)));
}

std::string DescribeStarter(const PlayerRecord& pitcher)
{
    const PitchingTotals totals = Stats_GetPitching(&g_season.playerStats, pitcher.id, YEAR_CAREER);
    return Text_Format(" Starting Pitcher: %s  ERA: %.2f, W: %.0f, L: %.0f\n", Game_GetFullName(pitcher).c_str(),
                       EarnedRunAverage(totals), totals.fWins, totals.fLosses);
}

std::string DescribeLeader(const TeamBlock& team, const char* pszWhat, float BattingTotals::*count)
{
    const PlayerRecord* pLeader = nullptr;
    float fMost = 0.0f;
    for (const LineupSlot& slot : team.aLineup) {
        const float fCount = Stats_GetBatting(&g_season.playerStats, Player_GetId(slot.pPlayer), YEAR_CAREER).*count;
        // Starting from 0 with a strict comparison means that a count of zero never makes a
        // leader, and that the earlier lineup slot wins a tie.
        if (fCount > fMost) {
            fMost = fCount;
            pLeader = slot.pPlayer;
        }
    }
    return pLeader ? Text_Format(" %s Leader: %s (%.0f)\n", pszWhat, Game_GetFullName(*pLeader).c_str(), fMost)
                   : Text_Format(" %s Leader: No leader at this time.\n", pszWhat);
}

float BattingMerit(int iTeam)
{
    const BattingTotals totals = Stats_GetBatting(&g_season.teamStats, iTeam, YEAR_CAREER);
    return Ratio(totals.fHits, totals.fAtBats);
}

// Negated because a lower average is better, while DescribeRank counts the teams with the larger
// merit.
float PitchingMerit(int iTeam)
{
    return -EarnedRunAverage(Stats_GetPitching(&g_season.teamStats, iTeam, YEAR_CAREER));
}

float FieldingMerit(int iTeam)
{
    const FieldingTotals totals = Stats_GetFielding(&g_season.teamStats, iTeam, YEAR_CAREER);
    // The share of chances handled without an error: 95 putouts and assists with 5 errors give
    // 0.95. A team without chances gets 0.
    return Ratio(totals.fPutouts + totals.fAssists, totals.fPutouts + totals.fAssists + totals.fErrors);
}

/// The rank is the number of the league's teams that are better. The guest of a network game holds only the two
/// clubs of the host's season, which rank nothing against the league.
std::string DescribeRank(int iTeam, const char* pszWhat, float (*merit)(int))
{
    // A league takes six consecutive division bounds, 0 to 5 or 6 to 11 for the National. The
    // first and the last of them enclose all its teams, and a negative one means there is no range
    // to rank in.
    const int iFirstBound = g_season.aTeams[iTeam].iLeague == LEAGUE_NATIONAL ? 6 : 0;
    const int iFirst = League_GetDivisionBound(iFirstBound), iLast = League_GetDivisionBound(iFirstBound + 5);
    if (iFirst < 0 || iLast < 0 || Net_HoldsStubSeason())
        return Text_Format(" - %s Rank: <n/a>\n", pszWhat);
    int nBetter = 0;
    // The team itself is in the range but is not better than itself, so it adds nothing. Teams
    // with equal merit get the same number.
    for (int iOther = iFirst; iOther <= iLast; ++iOther)
        nBetter += merit(iOther) > merit(iTeam);
    return Text_Format(" - %s Rank: %d\n", pszWhat, nBetter);
}

std::string DescribeStreaks(const TeamBlock& team)
{
    std::string lines;
    const auto add = [&](const PlayerRecord& player, float fGames, const char* pszKind) {
        if (fGames > LONGEST_UNREMARKED_STREAK)
            lines += Text_Format(" %s (%.0f game %s streak)\n", Game_GetFullName(player).c_str(), fGames, pszKind);
    };
    // Hitting streaks are looked up for the lineup, passing over empty slots and pitchers. Winning
    // streaks below cover all starters among the team's players, whether or not they pitch today.
    for (const LineupSlot& slot : team.aLineup)
        if (slot.pPlayer && slot.pPlayer->iPosition != POSITION_PITCHER)
            add(*slot.pPlayer, Stats_GetBatting(&g_season.playerStats, slot.pPlayer->id, YEAR_STREAK).fHits, "hitting");
    for (const PlayerRecord& player : team.Players())
        if (player.iRole == ROLE_STARTER)
            add(player, Stats_GetPitching(&g_season.playerStats, player.id, YEAR_STREAK).fWins, "winning");
    return " Current Streaks:" + (lines.empty() ? "  <none>\n" : "\n" + lines);
}

std::string DescribeSeries(int iTeam, int iOpponent)
{
    int nWins = 0, nLosses = 0;
    bool bMet = true;
    // Walks back from the current day and stops at the first day on which the two clubs do not
    // meet. If they meet on days 40 to 42 and today is 42, days 42, 41 and 40 are counted and day
    // 39 ends the walk. The minimum keeps the index inside the schedule once the current day has
    // passed its end.
    for (int iDay = std::min(g_season.cur_day, SCHEDULE_DAYS - 1); iDay >= 0 && bMet; --iDay) {
        bMet = false;
        for (const ScheduleGame& game : g_season.aSchedule[iDay]) {
            if (!game.Involves(iTeam) || !game.Involves(iOpponent))
                continue;
            // Set for unplayed games too, so that today's game, still without a result, does not
            // end the walk before the earlier days are reached.
            bMet = true;
            if (game.IsPlayed())
                ++(game.Winner() == iTeam ? nWins : nLosses);
        }
    }
    return Text_Format(" Season Series: %d-%d\n", nWins, nLosses);
}

} // namespace

// The side must be 0 or 1, since the opponent is found as 1 - iSide. The starting pitcher must
// already be chosen, because his pointer is followed without a test.
std::string Matchup_DescribeSide(int iSide)
{
    const TeamBlock& team = g_pGame->aTeams[iSide];
    return DescribeRecord(team.iTeam) + DescribeStarter(*team.pPitcher) +
           DescribeLeader(team, "RBI", &BattingTotals::fRunsBattedIn) +
           DescribeLeader(team, "Home Run", &BattingTotals::fHomeRuns) + " League Ranking:\n" +
           DescribeRank(team.iTeam, "Batting", BattingMerit) + DescribeRank(team.iTeam, "Pitching", PitchingMerit) +
           DescribeRank(team.iTeam, "Fielding", FieldingMerit) + DescribeStreaks(team) +
           DescribeSeries(team.iTeam, g_pGame->aTeams[1 - iSide].iTeam);
}
