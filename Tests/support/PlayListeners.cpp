// Every test hears play as the game does: the sound, the announcer, the crowd and the
// drawing of the field listen from the start.
#include "Audio/PlayAudio.h"
#include "presentation/field/PlayField.h"
#include "presentation/world/PlayWorld.h"

#include <gtest/gtest.h>

namespace {

class ListeningToPlay : public testing::Environment {
    void SetUp() override
    {
        PlayAudio_Listen();
        PlayWorld_Listen();
        PlayField_Listen();
    }
};

[[maybe_unused]] const testing::Environment* const pListening = testing::AddGlobalTestEnvironment(new ListeningToPlay);

} // namespace
