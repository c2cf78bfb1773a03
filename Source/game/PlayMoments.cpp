#include "game/PlayMoments.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

std::array<MomentListener, MAX_MOMENT_LISTENERS> aListeners{};
int nListeners = 0;

} // namespace

void Moments_Listen(MomentListener listener)
{
    const auto listening = std::span(aListeners).first(nListeners);
    if (!listener || std::ranges::find(listening, listener) != listening.end()) {
        return;
    }
    // A listener left out would go quiet for the whole game without a word: the sound or the camera would stop.
    if (nListeners == MAX_MOMENT_LISTENERS) {
        std::fprintf(stderr, "Play's moments have room for %d listeners, and one more began to listen\n",
                     MAX_MOMENT_LISTENERS);
        std::abort();
    }
    aListeners[nListeners++] = listener;
}

void Moments_ClearListeners()
{
    aListeners = {};
    nListeners = 0;
}

void Moments_Raise(const Moment& moment)
{
    for (int i = 0; i < nListeners; ++i) {
        aListeners[i](moment);
    }
}
