#include "presentation/camera/PlayCamera.h"

#include "game/PlayEventCodes.h"
#include "game/PlayMoments.h"
#include "presentation/camera/CameraScripts.h"
#include "presentation/camera/PitchReviewKey.h"
#include "presentation/replay/PitchReview.h"

namespace {

void LogPlaceEvent(const Moment& moment)
{
    const auto iCode = static_cast<PlayEventCode>(moment.iValue);
    Camera_LogPointEvent(iCode, moment.vPlace);
    if (iCode == PLAY_EVENT_BAT_CONTACT) {
        Camera_LogContactEvent();
    }
}

} // namespace

void PlayCamera_Listen()
{
    Moments_Listen(PlayCamera_Hear);
}

void PlayCamera_Hear(const Moment& moment)
{
    switch (moment.iKind) {
    case MOMENT_PLAY_EVENT_BY_ACTORS:
        Camera_LogActorEvent(moment.iActor, moment.iSecondValue, static_cast<PlayEventCode>(moment.iValue));
        break;
    case MOMENT_PLAY_EVENT_AT_PLACE: LogPlaceEvent(moment); break;
    case MOMENT_PITCH_PATH_SET: Replay_RecordPitch(); break;
    case MOMENT_PITCH_RESULT_KNOWN: Replay_SetPitchResult(moment.iValue); break;
    case MOMENT_PITCH_REVIEW_ASKED: Camera_ReviewPitches(); break;
    default: break;
    }
}
