// Finds the text that the box score screen shows, and its sections.
#pragma once

#include <string>
#include <string_view>

constexpr const char* NO_BOX_SCORE = "No Box Score has been generated for this game.";

/// The first entry under this title in a season's collection, or with `bAll` all of them (a series has one title).
/// Empty when there is none; an entry without its end mark doesn't count.
std::string BoxScore_FindEntries(std::string_view collection, std::string_view title, bool bAll);

/// The first or last line that has the heading among its first 16 characters, counted from 0; -1 when none has.
int BoxScore_FindSection(std::string_view text, std::string_view heading, bool bLast);

/// The box score of the game in the game record, from the season's collection or the last one written.
std::string BoxScore_LoadText(bool bFromSeasonScreens);
