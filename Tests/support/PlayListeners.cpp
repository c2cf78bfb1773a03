// Every test hears play as the game does: the sound, the announcer, the crowd, the camera, the replay, the overlays
// and the drawing of the field listen from the start.
#include "presentation/PlayListeners.h"

#include <gtest/gtest.h>

namespace {

class ListeningToPlay : public testing::Environment {
    void SetUp() override { PlayListeners_Listen(); }
};

[[maybe_unused]] const testing::Environment* const pListening = testing::AddGlobalTestEnvironment(new ListeningToPlay);

} // namespace
