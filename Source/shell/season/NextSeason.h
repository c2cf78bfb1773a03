// The way from a finished season into the next year, with the questions it asks.
#pragma once

/// The season menu's "Next Season": refused until the playoffs are over.
void Shell_OpenNextSeason();

/// Releases people's rookies, makes the new ones and lets a person draft them, or has the computer assign them and
/// starts the next season.
void Season_BeginTransition();

/// Opens the next year, offers the schedule options, and shows the season menu.
void Season_StartNextSeason();
