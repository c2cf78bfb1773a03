#include "Audio/announcer/PhraseTexts.h"

#include <algorithm>

namespace {

// clang-format off
constexpr PhraseText PHRASE_TEXTS[] = {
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

} // namespace

std::span<const PhraseText> Phrase_GetTexts()
{
    return PHRASE_TEXTS;
}

const char* Phrase_GetText(SoundBank iBank, int iSound)
{
    const auto it = std::ranges::find_if(
        PHRASE_TEXTS, [&](const PhraseText& text) { return text.iBank == iBank && text.iSound == iSound; });
    return it == std::end(PHRASE_TEXTS) ? nullptr : it->pszText;
}
