// Between the pitches of a plate appearance: the stadium announcer's introduction of the batter, and the remark made
// as the pitcher starts his delivery.
#include "Audio/AudioPC/Streams.h"
#include "Audio/announcer/Announcer.h"
#include "Audio/announcer/AnnouncerState.h"
#include "Audio/announcer/Calls.h"
#include "Audio/announcer/Phrases.h"
#include "Audio/announcer/SpeechQueue.h"
#include "league/GameRecord.h"

namespace {

/// The stadium announcer's phrase for where the batter plays, or -1.
int PositionLine(const LineupSlot& slot)
{
    if (slot.iPosition == POSITION_CATCHER)
        return STADIUM_CATCHER;
    if (slot.iPosition >= POSITION_FIRST_BASE && slot.iPosition <= POSITION_DH)
        return STADIUM_FIRST_BASEMAN + slot.iPosition - POSITION_FIRST_BASE;
    if (slot.iPosition == POSITION_PITCHER && Player_IsPitcher(slot.pPlayer))
        return STADIUM_PITCHER;
    return -1;
}

/// Played at once, past the queue: the ballpark's loudspeakers wait for nobody.
void IntroduceTheBatter()
{
    const TeamBlock& batting = *g_pGame->pBatting;
    const LineupSlot& slot = batting.aLineup[batting.iBatter];
    if (!slot.pPlayer)
        return;
    const float fDraw = Announcer_Draw();
    const SoundRef opening = {SOUND_BANK_STADIUM_ANNOUNCER, fDraw >= 0.5f ? STADIUM_NEXT_UP : STADIUM_NOW_BATTING};
    const int iPosition = PositionLine(slot);
    const bool bNamed = slot.pPlayer->iFullNameSlot != NO_NAME_SLOT;
    const SoundRef name = {SOUND_BANK_STADIUM_ANNOUNCER_NAMES, slot.pPlayer->iFullNameSlot};
    const SoundRef position = {SOUND_BANK_STADIUM_ANNOUNCER, iPosition};
    std::vector<SoundRef> parts{opening};
    if (bNamed && iPosition >= 0 && fDraw < 0.6f)
        parts.insert(parts.end(), {position, name});
    else if (bNamed)
        parts.push_back(name);
    else if (iPosition >= 0)
        parts.push_back(position);
    else
        return;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Sound_ClearChain(parts[i].iBank, parts[i].iSound);
        Sound_SetVolume(parts[i].iBank, parts[i].iSound, 0);
        if (i > 0)
            Sound_SetChain(parts[i - 1].iBank, parts[i - 1].iSound, parts[i].iBank, parts[i].iSound);
    }
    Sound_Play(opening.iBank, opening.iSound, SOUND_PLAIN, nullptr, 0.0f);
    Announcer_ReportSpoken(parts);
}

} // namespace

void Announcer_BatterUp()
{
    if (!Announcer_MaySpeak())
        return;
    IntroduceTheBatter();
}

void Announcer_PrePitchRemark()
{
    AnnouncerFlags& flags = Announcer_Flags();
    if (!Announcer_MaySpeakGeneric() || g_pGame->iMode != GAME_MODE_NORMAL || flags.bPickoffThrown) {
        flags.bCountCallBlocked = 0;
        return;
    }
    flags.bCountCallBlocked = 0;
    Announcer_CountCall();
}
