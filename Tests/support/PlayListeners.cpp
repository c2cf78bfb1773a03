// Every test hears play as the game does: the sound, the announcer, the crowd, the camera, the replay, the overlays
// and the drawing of the field listen from the start.
#include "support/PlayListeners.h"

#include "Audio/PlayAudio.h"
#include "presentation/camera/PlayCamera.h"
#include "presentation/field/PlayField.h"
#include "presentation/overlays/PlayOverlays.h"
#include "presentation/replay/PlayReplay.h"
#include "presentation/world/PlayWorld.h"

#include <gtest/gtest.h>

void ListenToPlayAsTheGameDoes()
{
    PlayAudio_Listen();
    PlayReplay_Listen();
    PlayCamera_Listen();
    PlayOverlays_Listen();
    PlayWorld_Listen();
    PlayField_Listen();
}

namespace {

class ListeningToPlay : public testing::Environment {
    void SetUp() override { ListenToPlayAsTheGameDoes(); }
};

[[maybe_unused]] const testing::Environment* const pListening = testing::AddGlobalTestEnvironment(new ListeningToPlay);

} // namespace
