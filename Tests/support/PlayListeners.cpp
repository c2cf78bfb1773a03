// Every test hears play as the game does: the sound, the announcer, the crowd, the camera and the replay listen from
// the start.
#include "Audio/PlayAudio.h"
#include "presentation/camera/PlayCamera.h"

#include <gtest/gtest.h>

namespace {

class ListeningToPlay : public testing::Environment {
    void SetUp() override
    {
        PlayAudio_Listen();
        PlayCamera_Listen();
    }
};

[[maybe_unused]] const testing::Environment* const pListening = testing::AddGlobalTestEnvironment(new ListeningToPlay);

} // namespace
