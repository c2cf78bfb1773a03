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
std::span<const PhraseText> Phrase_GetTexts();

/// Null when the table has no such line. The name banks are not in the tables.
const char* Phrase_GetText(SoundBank iBank, int iSound);
