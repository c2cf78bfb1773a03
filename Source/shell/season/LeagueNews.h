// The season's news and honours as text: injuries, suspensions, signings and the rest, trades done and pending, the
// Hall of Fame, a year's awards and its All-Star teams. The news lines are shared with the team summary.
#pragma once

#include <string>
#include <string_view>

struct SeasonRecord;

enum NewsView {
    NEWS_VIEW_TRADES = 0,
    NEWS_VIEW_INJURIES = 1,
    NEWS_VIEW_GENERAL = 2,
    NEWS_VIEW_PENDING_TRADES = 3,
    NEWS_VIEW_HALL_OF_FAME = 4,
    NEWS_VIEW_AWARDS = 5,
    NEWS_VIEW_ALL_STARS = 6,
    NEWS_VIEW_SUSPENSIONS = 7,
};

/// The sections of the general news: one of them, or NEWS_SECTION_ALL.
enum NewsSection {
    NEWS_SECTION_SIGNINGS = 0,
    NEWS_SECTION_CUTS = 1,
    NEWS_SECTION_RETIREMENTS = 2,
    NEWS_SECTION_PERFORMANCES = 3,
    NEWS_SECTION_MILESTONES = 4,
    NEWS_SECTION_ALL = 5,
};

constexpr const char* HALL_OF_FAME_TEXT_FILE = "\\Stats\\Saves\\HallOfFamers.txt";

/// "First Last", or "-" when there is no such player.
std::string News_PlayerName(const SeasonRecord& season, int id);

/// Appends a line for each news item of the type (retirements with those into the Hall of Fame), in the order they
/// happened, and returns how many there were.
int News_FormatItems(const SeasonRecord& season, int iType, std::string_view prefix, std::string& out);

/// Injury, suspension or trade news for the year.
std::string News_BuildList(const SeasonRecord& season, NewsView view);

std::string News_BuildGeneral(const SeasonRecord& season, int iSection);
std::string News_BuildPendingTrades(const SeasonRecord& season);
std::string News_BuildHallOfFame();

/// Until `bRegularSeasonOver`, the current year has nothing to show.
std::string News_BuildSeasonAwards(const SeasonRecord& season, int iYear, bool bRegularSeasonOver);
std::string News_BuildAllStarTeams(const SeasonRecord& season, int iYear);

/// The year that the year box names: "Current", or anything not from 2000 on, is the season's own.
int News_ParseYear(std::string_view text, int iCurrentYear);
