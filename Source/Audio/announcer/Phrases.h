// The names of the announcers' recorded lines, one enumeration a bank. Each line's id, name and text stand in one of
// the tables under phrases/, which the data generator reads too: it records every text as the sound of that id.
//
// A table is a list of PHRASE(id, NAME, "text") rows. Each group of calls keeps its own table; the generic bank's
// tables are listed in phrases/Generic.def. A text is spoken as it stands, so it must join up with the names, clubs
// and positions that are chained before and after it.
#pragma once

/// SOUND_BANK_ANNOUNCER_GENERIC.
enum Phrase : int {
#define PHRASE(id, name, text) PHRASE_##name = (id),
#include "Audio/announcer/phrases/Generic.def"
#undef PHRASE
};

/// SOUND_BANK_ANNOUNCER_TEAM_NAMES, in the whole file; a game's bank holds twelve of them.
enum TeamNameSound : int {
#define PHRASE(id, name, text) TEAM_SOUND_##name = (id),
#include "Audio/announcer/phrases/TeamNames.def"
#undef PHRASE
};

/// SOUND_BANK_ANNOUNCER_INTRO, in the whole file; a game's bank holds nine of them.
enum IntroLine : int {
#define PHRASE(id, name, text) INTRO_##name = (id),
#include "Audio/announcer/phrases/Intro.def"
#undef PHRASE
};

/// SOUND_BANK_ANNOUNCER_DERBY.
enum DerbyLine : int {
#define PHRASE(id, name, text) DERBY_##name = (id),
#include "Audio/announcer/phrases/Derby.def"
#undef PHRASE
};

/// SOUND_BANK_STADIUM_ANNOUNCER.
enum StadiumLine : int {
#define PHRASE(id, name, text) STADIUM_##name = (id),
#include "Audio/announcer/phrases/StadiumAnnouncer.def"
#undef PHRASE
};

/// SOUND_BANK_CREDITS.
enum CreditsLine : int {
#define PHRASE(id, name, text) CREDITS_##name = (id),
#include "Audio/announcer/phrases/Credits.def"
#undef PHRASE
};
