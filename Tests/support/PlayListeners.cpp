// Every test hears play as the game does: the sound, the announcer and the crowd listen from the start.
#include "Audio/PlayAudio.h"

#include <gtest/gtest.h>

namespace {

class ListeningToPlay : public testing::Environment {
    void SetUp() override { PlayAudio_Listen(); }
};

[[maybe_unused]] const testing::Environment* const pListening = testing::AddGlobalTestEnvironment(new ListeningToPlay);

} // namespace
