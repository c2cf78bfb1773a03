/*
 * Finds a line's text by scanning the table in order, matching bank and id together.
 */
#include "Audio/announcer/PhraseTexts.h"

#include <algorithm>

const char* Phrase_GetText(SoundBank iBank, int iSound)
{
    const auto it = std::ranges::find_if(
        PHRASE_TEXTS, [&](const PhraseText& text) { return text.iBank == iBank && text.iSound == iSound; });
    return it == std::end(PHRASE_TEXTS) ? nullptr : it->pszText;
}
