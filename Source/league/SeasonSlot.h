// Season slots and roster sets: folders of "Season.vn", "Players.vn", "Stats.vn", "Scores.vn", "Playoffs.vn" and
// "Retired.vn". A slot is replaced all at once or not at all, and a damaged one is refused before anything changes.
#pragma once

#include "base/File.h"
#include "league/SeasonRecord.h"

constexpr std::string_view SAVES_FOLDER = "Stats\\Saves";
constexpr std::string_view DEFAULT_ROSTER_FOLDER = "Stats\\Rom\\Demo_QTB"; ///< "Start of 2001".

/// The largest slot file: a league's players, or its statistics over many seasons, come to a few megabytes.
constexpr std::size_t SLOT_FILE_MAX_BYTES = 256u << 20;

/// The largest of the texts that a season keeps: a year's box scores, the draft log, the Hall of Fame. A whole year's
/// box scores come to some ten megabytes.
constexpr std::size_t SEASON_TEXT_MAX_BYTES = 64u << 20;

/// The slot or roster folder that the season is loaded from.
extern std::string achRosterPath;

/// Reads a slot or roster folder; on failure the season stays as it was. Loading the one season also clears
/// `season_changed`, tells the game record whether the league is a custom one, and brings a slot's draft log, box
/// scores and Hall of Fame back into the saves folder. `bRosterOnly` leaves out those texts, the schedule and the
/// playoffs.
bool Season_LoadSlot(SeasonRecord* pSeason, std::string_view folder, bool bRosterOnly = false);

/// Writes the slot with the draft log, box scores and Hall of Fame, then the empty marker file if one is named, and
/// clears `season_changed`. `bReduced` leaves out the box scores.
bool Season_SaveSlot(SeasonRecord* pSeason, std::string_view folder, std::string_view markerFile = {},
                     bool bReduced = false);

/// Whether the season's counts, calendar position and roster limit lie within what a slot may hold.
bool Season_HasValidCounts(const SeasonRecord& season);

/// Why the last load or save failed.
const std::string& Season_GetSlotError();

/// The six record files of a slot, for a caller that stores them itself.
std::vector<NamedFile> Season_BuildSlotFiles(const SeasonRecord& season);

/// The checksums of a folder's "Players.vn", "Season.vn" and "Stats.vn".
bool Season_LoadChecksums(std::uint32_t auChecksums[3], std::string_view folder);

/// Empties the season's "BoxScores.txt".
bool Season_ClearBoxScoreFile();
