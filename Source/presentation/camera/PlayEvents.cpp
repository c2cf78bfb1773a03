// What happened in the recorded play, and in which frame.
#include "field/actors/Actor.h"
#include "presentation/camera/CameraScripts.h"
#include "presentation/replay/Replay.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t MAX_PLAY_EVENTS = 1000;
constexpr Vector3 OVER_THE_PLATE = {0, 3, 0};

std::vector<PlayEvent> events;
// Index of the event that playback has reached, not the next one to come.
std::size_t iCursor = 0;

void Log(PlayEventCode iCode, int iActorA, int iActorB, const Vector3& vPoint)
{
    // The recording ends with the frame before the one that is about to be taken.
    const int iFrame = Replay_GetCurrentFrame() - (iCode == PLAY_EVENT_RECORDING_END);
    // Once the list is full, later events are dropped and the earlier ones stay.
    if (events.size() < MAX_PLAY_EVENTS)
        events.push_back({iCode, iActorA, iActorB, vPoint, iFrame});
}

int FindFrame(std::span<const PlayEvent> range, PlayEventCode iCode)
{
    const auto it = std::ranges::find(range, iCode, &PlayEvent::iCode);
    return it == range.end() ? -1 : it->iFrame;
}

} // namespace

void Camera_ClearPlayEvents()
{
    events.clear();
    iCursor = 0;
}

std::span<const PlayEvent> Camera_GetPlayEvents()
{
    return events;
}

void Camera_LogActorEvent(int iActorA, int iActorB, PlayEventCode iCode)
{
    // The second actor's place is used if there is one, else the first's; with neither, index 0
    // keeps the lookup in range.
    Log(iCode, iActorA, iActorB, Actor_Get(iActorB >= 0 ? iActorB : std::max(iActorA, 0)).vPosition);
}

void Camera_LogPointEvent(PlayEventCode iCode, const Vector3& vPoint)
{
    Log(iCode, ACTOR_NONE, ACTOR_NONE, vPoint);
}

void Camera_LogContactEvent()
{
    // The contact itself is already the last entry, so the one before it is tested.
    if (events.size() < 2 || events[events.size() - 2].iCode != PLAY_EVENT_PITCH_AT_PLATE)
        Camera_LogPointEvent(PLAY_EVENT_PITCH_AT_PLATE, OVER_THE_PLATE);
}

bool Camera_HasPlayEvent(PlayEventCode iCode)
{
    return std::ranges::find(events, iCode, &PlayEvent::iCode) != events.end();
}

int Camera_FindEventFrame(PlayEventCode iCode)
{
    return FindFrame(events, iCode);
}

int Camera_FindNextEventFrame(PlayEventCode iCode)
{
    // The search includes the event under the cursor, and the first match wins.
    return FindFrame(std::span(events).subspan(iCursor), iCode);
}

void Camera_SyncEventCursor()
{
    // Starts over from the first event, so it also works after playback has jumped backward. It
    // relies on events being in frame order.
    iCursor = 0;
    while (iCursor + 1 < events.size() && events[iCursor + 1].iFrame <= Replay_GetCurrentFrame())
        ++iCursor;
}

void Camera_AdvanceEventCursor()
{
    // Moves one event at most per call, so two events in the same frame are passed in two calls.
    if (iCursor + 1 < events.size() && events[iCursor + 1].iFrame != 0 &&
        events[iCursor + 1].iFrame <= Replay_GetCurrentFrame())
        ++iCursor;
}

int Camera_GetCursorEventCode()
{
    return iCursor < events.size() ? events[iCursor].iCode : -1;
}

bool Camera_HasReachedEvent(PlayEventCode iCode)
{
    return !events.empty() && FindFrame(std::span(events).first(iCursor + 1), iCode) >= 0;
}
