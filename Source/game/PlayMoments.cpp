#include "game/PlayMoments.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

std::array<MomentListener, MAX_MOMENT_LISTENERS> aListeners{};
int nListeners = 0;

} // namespace

void Moments_Listen(MomentListener listener)
{
    const auto listening = std::span(aListeners).first(nListeners);
    if (!listener || nListeners == MAX_MOMENT_LISTENERS || std::ranges::find(listening, listener) != listening.end()) {
        return;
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
