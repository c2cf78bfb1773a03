// The sound track of a replay: the sounds of the recorded play, each with its frame.
#include "Audio/Sound.h"
#include "Audio/crowd/Crowd.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "presentation/replay/Replay.h"

#include <vector>

namespace {

// IsNextSoundDue looks at one entry only, so entries must stand in ascending frame order; an early
// one placed behind a late one would wait for it.
std::vector<ReplaySoundEvent> track;
std::size_t iNextSound = 0;

bool IsNextSoundDue()
{
    return iNextSound < track.size() && track[iNextSound].iFrame <= Replay_GetCurrentFrame();
}

} // namespace

void Crowd_ResetReplaySounds()
{
    Crowd_SetReplaySounds({});
}

// Once MAX_REPLAY_SOUNDS are held, further sounds are dropped and the earlier ones stay.
void Crowd_RecordReplaySound(int iActor, SoundBank iBank, int iSound)
{
    if (track.size() < MAX_REPLAY_SOUNDS)
        track.push_back({iBank, iSound, iActor, Replay_GetCurrentFrame()});
}

void Crowd_PlayReplaySounds()
{
    for (; IsNextSoundDue(); ++iNextSound) {
        const ReplaySoundEvent& sound = track[iNextSound];
        const Vector3 vSource =
            sound.iActor == REPLAY_SOUND_AT_BALL ? g_ball.vPosition : Actor_Get(sound.iActor).vBodyPosition;
        Sound_Play(static_cast<SoundBank>(sound.iBank), sound.iSound, SOUND_PANNED, &vSource, 0.0f);
    }
}

void Crowd_SeekReplaySounds()
{
    // Counting from the start again lets a seek go backwards too. Sounds up to and including the
    // current frame are passed over silently, so Crowd_PlayReplaySounds carries on with later
    // ones.
    iNextSound = 0;
    while (IsNextSoundDue())
        ++iNextSound;
}

std::span<const ReplaySoundEvent> Crowd_GetReplaySounds()
{
    return track;
}

void Crowd_SetReplaySounds(std::span<const ReplaySoundEvent> sounds)
{
    track.assign(sounds.begin(), sounds.end());
    iNextSound = 0;
}
