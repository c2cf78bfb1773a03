/*
 * Turns a season record into the plain text of the news and honours views, without changing the
 * record. The news builders go through News_FormatItems, which picks items by type, dates them and
 * has ItemText word them; its count tells the builder whether to print a "nothing" message
 * instead. The awards and All-Star builders look up a year's entry with FindAwards and lay it out
 * in space-padded columns, so they need a fixed-width font. The Hall of Fame text comes from a
 * file, not from the record.
 */
#include "shell/season/LeagueNews.h"

#include "app/ShellFiles.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "shell/controls/PlayerListRow.h"

#include <charconv>

namespace {

// News_ParseYear turns down years below this one. There is no upper limit: a later year without an
// entry ends in NOTHING_THIS_YEAR.
constexpr int FIRST_AWARDS_YEAR = 2000;

/// Retirements name no club for a player who had none.
constexpr const char* FREE_AGENT = "Free Agent";
// RetirementClub treats this name like an empty one, so both read "Free Agent".
constexpr std::string_view CLUBLESS_KEY = "NEWYORKAL";

// Ties one news type to its heading. Several rows may share a section, and choosing that section
// prints them all.
struct GeneralSection {
    NewsSection section;
    const char* pszHeading;
    int iType;
};

// Rows print in this order. The leading line break in a heading sets its block off from the one
// before; the first row needs none because the title already ends in a blank line.
constexpr GeneralSection GENERAL_SECTIONS[] = {
    {NEWS_SECTION_SIGNINGS, "SIGNINGS:", NEWS_SIGNING},
    {NEWS_SECTION_CUTS, "\nCUTS:", NEWS_CUT},
    {NEWS_SECTION_RETIREMENTS, "\nRETIRES:", NEWS_RETIREMENT},
    {NEWS_SECTION_PERFORMANCES, "\n3 or more Homers in a game:", NEWS_THREE_HOME_RUNS},
    {NEWS_SECTION_PERFORMANCES, "\nHit for Cycle:", NEWS_CYCLE},
    {NEWS_SECTION_PERFORMANCES, "\nPitcher threw a No Hitter:", NEWS_NO_HITTER},
    {NEWS_SECTION_PERFORMANCES, "\nPitcher threw One Hit:", NEWS_ONE_HITTER},
    {NEWS_SECTION_PERFORMANCES, "\nPitcher threw perfect game:", NEWS_PERFECT_GAME},
    {NEWS_SECTION_PERFORMANCES, "\nPitcher struck out 15 in a game:", NEWS_FIFTEEN_STRIKEOUTS},
    {NEWS_SECTION_PERFORMANCES, "\nPlayer got 5 or more Hits in a game:", NEWS_FIVE_HITS},
    {NEWS_SECTION_MILESTONES, "\nCareer Home Run milestone:", NEWS_CAREER_HOME_RUNS},
    {NEWS_SECTION_MILESTONES, "\nCareer Hits milestone:", NEWS_CAREER_HITS},
    {NEWS_SECTION_MILESTONES, "\nCareer Wins milestone:", NEWS_CAREER_WINS},
    {NEWS_SECTION_MILESTONES, "\nCareer Stolen Bases milestone:", NEWS_CAREER_STOLEN_BASES},
};

struct ListView {
    NewsView view;
    const char* pszTitle;
    // Item type to look for in the season's news, which is numbered separately from the view.
    int iType;
    const char* pszNone;
};

// The trades row must stay last, since News_BuildList falls back to the last row for a view that
// is not in the table. Each title is a format that takes the year.
constexpr ListView LIST_VIEWS[] = {
    {NEWS_VIEW_INJURIES, "Injury News for %d\n====================\n\n", NEWS_INJURY,
     "\n  No Injury news at this time..."},
    {NEWS_VIEW_SUSPENSIONS, "Suspension News for %d\n====================\n\n", NEWS_SUSPENSION,
     "\n  No Suspension news at this time..."},
    {NEWS_VIEW_TRADES, "Trade News for %d\n===================\n\n", NEWS_TRADE, "\n  No Trade news at this time..."},
};

constexpr const char* NOTHING_THIS_YEAR = "\n Nothing to show for this year.";

/// Any index that names no club of the season, such as a player without one, gives no name.
std::string TeamName(const SeasonRecord& season, int iTeam)
{
    return Season_ClubName(season, iTeam);
}

std::string_view TeamAbbreviation(const SeasonRecord& season, int iTeam)
{
    // The range check comes first because the index goes straight into aTeams; an index outside it
    // gives an empty view.
    return iTeam >= 0 && iTeam < MAX_TEAMS ? Text_View(season.aTeams[iTeam].names.achAbbreviation) : std::string_view();
}

std::string Str(std::string_view text)
{
    return std::string(text);
}

/// The trade's players of one side, listed after each other.
std::string TradedNames(const SeasonRecord& season, const std::int32_t* pIds)
{
    std::string names;
    // Negative ids mark unused slots. pIds must point to MAX_TRADE_PLAYERS entries, as a whole
    // side is read.
    for (int i = 0; i < MAX_TRADE_PLAYERS; i++)
        if (pIds[i] >= 0)
            names += (i == 0 ? "" : ", ") + News_PlayerName(season, pIds[i]);
    return names;
}

std::string RetirementClub(std::string_view name)
{
    return name.empty() || name == CLUBLESS_KEY ? FREE_AGENT : Str(name);
}

std::string Days(const NewsItem& item)
{
    // The cast drops any fraction, so 1.0 gives "1 day" and 15.0 gives "15 days".
    const int nDays = static_cast<int>(item.fValue);
    return Text_Format("%d day", nDays) + (nDays == 1 ? "" : "s");
}

// Words one item, without its date. The text starts with a colon because News_FormatItems puts it
// right behind the date.
std::string ItemText(const SeasonRecord& season, const NewsItem& item)
{
    const std::string team = Str(TeamName(season, item.iTeam));
    const std::string other = Str(TeamName(season, item.iOtherTeam));
    const std::string text = Str(Text_View(item.achText)), text2 = Str(Text_View(item.achText2));
    // These items carry the player's names in their two text fields, so no id is looked up and
    // they must be handled before the id check below.
    if (item.iType == NEWS_RETIREMENT || item.iType == NEWS_HALL_OF_FAME) {
        const char* pszFormat = item.iType == NEWS_RETIREMENT ? ": %s %s (%s) retired"
                                                              : ": %s %s (%s) retired and entered the Hall of Fame";
        return Text_Format(pszFormat, text.c_str(), text2.c_str(), RetirementClub(team).c_str());
    }
    // aIds holds both sides in one array: first the players iTeam gives up, then, from
    // MAX_TRADE_PLAYERS on, those it gets from iOtherTeam.
    if (item.iType == NEWS_TRADE)
        return ":  " + team + " traded " + TradedNames(season, item.aIds) + " to\n           " + other + " for " +
               TradedNames(season, item.aIds + MAX_TRADE_PLAYERS);
    // The remaining types need a player. Without one the text is empty, and the caller's line
    // carries just the prefix and date.
    if (item.aIds[0] < 0)
        return "";
    const std::string player = News_PlayerName(season, item.aIds[0]);
    const int iValue = static_cast<int>(item.fValue);
    switch (item.iType) {
    case NEWS_INJURY:
        // The two text fields are joined with nothing between them, so any space has to be in the
        // fields. The dash appears only when the first is filled.
        return ":  " + player + " (" + team + "): " + Days(item) + (text.empty() ? "" : " - " + text + text2);
    case NEWS_SUSPENSION: return ":  " + player + " (" + team + "): " + Days(item);
    case NEWS_SIGNING: return ":  " + team + " signed " + player;
    case NEWS_CUT: return ":  " + team + " cut " + player;
    // From here on the roles of the teams are swapped: iOtherTeam is the player's club and iTeam
    // the opponent, whereas injuries, suspensions, signings and cuts have the player's club in
    // iTeam.
    case NEWS_CYCLE:
    case NEWS_NO_HITTER:
    case NEWS_ONE_HITTER:
    case NEWS_PERFECT_GAME: return ":  " + player + " (" + other + ") against " + team;
    // Performances and milestones that come with a number, such as home runs in a game: a value of
    // 3 gives "with 3 against" and the opponent.
    default: return ":  " + player + " (" + other + ") with " + std::to_string(iValue) + " against " + team;
    }
}

/// Three decimals without the leading zero: " .300".
std::string Share(float fShare)
{
    std::string text = Text_Format("%.3f", fShare);
    // The zero is replaced, not removed, so 0.3 becomes " .300" and 1 stays "1.000": both are five
    // characters wide and their points line up.
    if (text.starts_with('0'))
        text[0] = ' ';
    return text;
}

// Chooses the column headings; relievers get the pitcher's columns plus saves.
enum AwardKind { AWARD_HITTER, AWARD_PITCHER, AWARD_RELIEVER };

// The column numbers here must agree with those in AppendHitter and AppendPitcher, which write the
// figures below.
void AppendHeading(std::string& text, const std::string& title, AwardKind kind)
{
    std::string line = title;
    Shell_PadAppend(line, 40, "Team");
    if (kind == AWARD_HITTER) {
        Shell_PadAppend(line, 50, "AVG");
        Shell_PadAppend(line, 60, "RBI");
        Shell_PadAppend(line, 70, "HR");
    } else {
        Shell_PadAppend(line, 50, "ERA");
        Shell_PadAppend(line, 60, "W");
        Shell_PadAppend(line, 70, "L");
        if (kind == AWARD_RELIEVER)
            Shell_PadAppend(line, 80, "S");
    }
    text += line + "\n";
}

bool IsUnnamed(const char* pszFirst, const char* pszLast)
{
    return !*pszFirst && !*pszLast;
}

// Writes the winner's line under a hitter's heading. With bMayBeEmpty an award without a name
// leaves a blank line, so the heading stands alone; otherwise the line is formatted whatever the
// names hold.
void AppendHitter(std::string& text, const SeasonRecord& season, const BatterAward& award, bool bMayBeEmpty)
{
    std::string line;
    if (!bMayBeEmpty || !IsUnnamed(award.achFirstName, award.achLastName)) {
        line = Text_Format("%s %s", award.achFirstName, award.achLastName);
        // Without a club just the name is shown, with no figures.
        if (award.iTeam != NO_TEAM) {
            Shell_PadAppend(line, 40, TeamAbbreviation(season, award.iTeam));
            // One column left of the "AVG" heading, because Share starts with a blank for averages
            // below 1; the point then falls under the A.
            Shell_PadAppend(line, 49, Share(award.fAverage));
            Shell_PadAppend(line, 60, Text_Format("%3.0f", award.fRunsBattedIn));
            Shell_PadAppend(line, 70, Text_Format("%2.0f", award.fHomeRuns));
        }
    }
    text += line + "\n\n";
}

// Pitcher's counterpart of AppendHitter. bSaves must go with an AWARD_RELIEVER heading, or the
// saves would stand without a title or the title without a figure.
void AppendPitcher(std::string& text, const SeasonRecord& season, const PitcherAward& award, bool bSaves,
                   bool bMayBeEmpty)
{
    std::string line;
    if (!bMayBeEmpty || !IsUnnamed(award.achFirstName, award.achLastName)) {
        line = Text_Format("%s %s", award.achFirstName, award.achLastName);
        if (award.iTeam != NO_TEAM) {
            Shell_PadAppend(line, 40, TeamAbbreviation(season, award.iTeam));
            Shell_PadAppend(line, 50, Text_Format("%2.2f", award.fEarnedRunAverage));
            Shell_PadAppend(line, 60, Text_Format("%2.0f", award.fWins));
            Shell_PadAppend(line, 69, Text_Format("%2.0f", award.fLosses));
            if (bSaves)
                Shell_PadAppend(line, 79, Text_Format("%3.0f", award.fSaves));
        }
    }
    text += line + "\n\n";
}

void AppendLeagueAwards(std::string& text, const SeasonRecord& season, const AwardsItem& awards, int iLeague)
{
    const std::string league = iLeague == LEAGUE_AMERICAN ? "AMERICAN LEAGUE" : "NATIONAL LEAGUE";
    AppendHeading(text, "MVP - " + league, AWARD_HITTER);
    AppendHitter(text, season, awards.aMostValuable[iLeague], false);
    AppendHeading(text, "BEST PITCHER - " + league, AWARD_PITCHER);
    AppendPitcher(text, season, awards.aBestPitcher[iLeague], false, false);
    AppendHeading(text, "BEST RELIEF PITCHER - " + league, AWARD_RELIEVER);
    AppendPitcher(text, season, awards.aBestReliever[iLeague], true, true);
    // A rookie hitter with both names set takes the award. Otherwise the pitcher's entry is shown
    // under headings with saves, and it may be blank.
    const BatterAward& rookieHitter = awards.aRookieHitter[iLeague];
    if (*rookieHitter.achFirstName && *rookieHitter.achLastName) {
        AppendHeading(text, "ROOKIE OF THE YEAR - " + league, AWARD_HITTER);
        AppendHitter(text, season, rookieHitter, true);
    } else {
        AppendHeading(text, "ROOKIE OF THE YEAR - " + league, AWARD_RELIEVER);
        AppendPitcher(text, season, awards.aRookiePitcher[iLeague], true, true);
    }
    AppendHeading(text, "TRIPLE CROWN WINNER - " + league, AWARD_HITTER);
    AppendHitter(text, season, awards.aTripleCrown[iLeague], true);
}

// Returns the first entry for the year, or null if there is none. The pointer leads into
// season.awards, so it must not outlive a change to that list.
const AwardsItem* FindAwards(const SeasonRecord& season, int iYear)
{
    for (const AwardsItem& awards : season.awards)
        if (awards.iYear == iYear)
            return &awards;
    return nullptr;
}

} // namespace

std::string News_PlayerName(const SeasonRecord& season, int id)
{
    const PlayerRecord* pPlayer = Season_FindPlayer(&season, id);
    return pPlayer ? Text_Format("%s %s", pPlayer->achFirstName, pPlayer->achLastName) : "-";
}

// Appends to `out` without clearing it, so callers can write a title first.
int News_FormatItems(const SeasonRecord& season, int iType, std::string_view prefix, std::string& out)
{
    int nItems = 0;
    for (const NewsItem& item : season.news) {
        // A negative type is passed over before the comparison, so such an item is never printed
        // or counted.
        if (item.iType < 0)
            continue;
        if (item.iType != iType && !(iType == NEWS_RETIREMENT && item.iType == NEWS_HALL_OF_FAME))
            continue;
        out += Str(prefix) + "  " + Season_FormatDayDate(item.iDay) + ItemText(season, item) + "\n";
        nItems++;
    }
    return nItems;
}

std::string News_BuildList(const SeasonRecord& season, NewsView view)
{
    // Starting from the last row makes trades the answer when no row matches.
    const ListView* pView = &LIST_VIEWS[std::size(LIST_VIEWS) - 1];
    for (const ListView& candidate : LIST_VIEWS)
        if (candidate.view == view)
            pView = &candidate;
    std::string text = Text_Format(pView->pszTitle, season.iYear);
    if (News_FormatItems(season, pView->iType, "", text) < 1)
        text += pView->pszNone;
    return text;
}

// Prints the rows of one section, or all rows for NEWS_SECTION_ALL. A heading appears even when
// its type has no items, with a line saying so.
std::string News_BuildGeneral(const SeasonRecord& season, int iSection)
{
    std::string text = Text_Format("News for %d\n=============\n\n", season.iYear);
    for (const GeneralSection& section : GENERAL_SECTIONS) {
        if (iSection != NEWS_SECTION_ALL && iSection != section.section)
            continue;
        const std::string heading = section.pszHeading;
        // The line break is not part of the visible heading: "\nCUTS:" has 6 characters but gets 5
        // dashes.
        const std::size_t nUnderline = heading.size() - (heading.starts_with('\n') ? 1 : 0);
        text += heading + "\n" + std::string(nUnderline, '-') + "\n";
        if (News_FormatItems(season, section.iType, "", text) == 0)
            text += "  No information available.\n";
    }
    return text;
}

std::string News_BuildPendingTrades(const SeasonRecord& season)
{
    if (season.trades.empty())
        return "\n\n  No Trades Pending.";
    std::string text;
    for (const TradeRecord& trade : season.trades) {
        // An entry lacking either team is skipped.
        if (trade.aiTeams[0] == NO_TEAM || trade.aiTeams[1] == NO_TEAM)
            continue;
        text += "From Team: " + Str(TeamName(season, trade.aiTeams[0])) + "\n";
        text += "To Team: " + Str(TeamName(season, trade.aiTeams[1])) + "\n";
        // Slot i of one side is printed against slot i of the other, when both hold a player.
        for (int i = 0; i < MAX_TRADE_PLAYERS; i++)
            if (trade.aIds[0][i] >= 0 && trade.aIds[1][i] >= 0)
                text += "  - From Player: " + News_PlayerName(season, trade.aIds[0][i]) +
                        ", To Player: " + News_PlayerName(season, trade.aIds[1][i]) + "\n";
    }
    return text;
}

std::string News_BuildHallOfFame()
{
    return "\nHall of Fame:\n-------------\n\n" + Shell_ReadTextFile(HALL_OF_FAME_TEXT_FILE);
}

std::string News_BuildSeasonAwards(const SeasonRecord& season, int iYear, bool bRegularSeasonOver)
{
    // Tested before the lookup, so an entry that already exists for the current year stays hidden
    // until the regular season is over.
    if (iYear == season.iYear && !bRegularSeasonOver)
        return "\n\n  Regular season still in progress...";
    const AwardsItem* pAwards = FindAwards(season, iYear);
    if (!pAwards)
        return NOTHING_THIS_YEAR;
    std::string text = Text_Format("\t\t\t\t\t%d Season Awards\n\n", iYear);
    std::string line = "WORLD SERIES(tm) CHAMPIONS";
    Shell_PadAppend(line, 40, "W");
    Shell_PadAppend(line, 50, "L");
    Shell_PadAppend(line, 60, "PCT");
    text += line + "\n";
    const PlayoffSeries& final = season.aSeries[FINAL_SERIES];
    line.clear();
    // For the season's own year the champion appears once the final series is finished with a
    // winner. aSeries is not asked about other years, whose entry is enough. Until then the
    // headings stand over a blank line.
    if ((final.iWinner != NO_TEAM && final.iStatus == SERIES_FINISHED) || iYear != season.iYear) {
        const int nWins = pAwards->nChampionWins, nLosses = pAwards->nChampionLosses;
        line = Str(TeamName(season, pAwards->iChampion));
        Shell_PadAppend(line, 40, std::to_string(nWins));
        Shell_PadAppend(line, 50, std::to_string(nLosses));
        // With no games recorded the share is 0, which avoids dividing by zero. Otherwise 4 wins
        // and 2 losses give 0.667, shown as " .667".
        Shell_PadAppend(line, 59, Share(nWins + nLosses > 0 ? static_cast<float>(nWins) / (nWins + nLosses) : 0));
    }
    text += line + "\n\n";
    AppendLeagueAwards(text, season, *pAwards, LEAGUE_AMERICAN);
    AppendLeagueAwards(text, season, *pAwards, LEAGUE_NATIONAL);
    return text;
}

std::string News_BuildAllStarTeams(const SeasonRecord& season, int iYear)
{
    const AwardsItem* pAwards = FindAwards(season, iYear);
    if (!pAwards)
        return NOTHING_THIS_YEAR;
    // The first league's first entry stands for the whole year: if it has no name, the teams count
    // as not chosen.
    const AllStarEntry& first = pAwards->aAllStars[0][0];
    if (IsUnnamed(first.achFirstName, first.achLastName))
        return "\n\n  No AllStar Players to display.";
    std::string text = Text_Format("\t\t\t\t\t%d AllStar Teams\n\n", iYear);
    for (int iLeague = 0; iLeague < 2; iLeague++) {
        text += (iLeague == 0 ? "" : "\n\n") + Str(Text_View(season.aachLeagueNames[iLeague])) + "\n\n";
        for (const AllStarEntry& entry : pAwards->aAllStars[iLeague]) {
            std::string line = Text_Format("%s - %s %s", Shell_GetPositionText(entry.iPosition), entry.achFirstName,
                                           entry.achLastName);
            // The line break goes in with the club name, so it ends the line even when the name is
            // empty.
            Shell_PadAppend(line, 30, Str(TeamName(season, entry.iTeam)) + "\n");
            text += line;
        }
    }
    return text;
}

// Parses the leading digits of at most ten characters. "2004" gives 2004; "Current" leaves iYear
// at 0, as does a number too large for an int, and "1999" is below the limit, so these three give
// iCurrentYear.
int News_ParseYear(std::string_view text, int iCurrentYear)
{
    text = text.substr(0, 10);
    int iYear = 0;
    std::from_chars(text.data(), text.data() + text.size(), iYear);
    return iYear < FIRST_AWARDS_YEAR ? iCurrentYear : iYear;
}
