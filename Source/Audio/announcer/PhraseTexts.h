// The texts of the announcers' recorded lines, as the phrase tables give them.
#pragma once

#include "Audio/SoundIds.h"

#include <span>

struct PhraseText {
    SoundBank iBank;
    int iSound;
    const char* pszText;
};

/// Every line of every table, in table order.
// clang-format off
inline constexpr PhraseText PHRASE_TEXTS[] = {
#define PHRASE(id, name, text) {SOUND_BANK_ANNOUNCER_GENERIC, id, text},
#include "Audio/announcer/phrases/Generic.def"
#undef PHRASE
#define PHRASE(id, name, text) {SOUND_BANK_ANNOUNCER_TEAM_NAMES, id, text},
#include "Audio/announcer/phrases/TeamNames.def"
#undef PHRASE
#define PHRASE(id, name, text) {SOUND_BANK_ANNOUNCER_INTRO, id, text},
#include "Audio/announcer/phrases/Intro.def"
#undef PHRASE
#define PHRASE(id, name, text) {SOUND_BANK_ANNOUNCER_DERBY, id, text},
#include "Audio/announcer/phrases/Derby.def"
#undef PHRASE
#define PHRASE(id, name, text) {SOUND_BANK_STADIUM_ANNOUNCER, id, text},
#include "Audio/announcer/phrases/StadiumAnnouncer.def"
#undef PHRASE
#define PHRASE(id, name, text) {SOUND_BANK_CREDITS, id, text},
#include "Audio/announcer/phrases/Credits.def"
#undef PHRASE
};
// clang-format on

/// Null when the table has no such line. The name banks are not in the tables.
const char* Phrase_GetText(SoundBank iBank, int iSound);
