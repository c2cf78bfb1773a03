/*
 * Play calls the network through one table of callbacks, which starts out filled with empty ones,
 * so nothing needs a null check.
 */
#include "game/NetworkPlay.h"

namespace {

constinit NetworkServices network = {
    .reachSynchPoint = [](NetSynchPoint) {},
    .planMasterForBatting = [] {},
    .planMasterForFielding = [] {},
    .arePadsShared = [] { return true; },
    .queuePlayCommand = [](int, int, std::uint32_t) {},
    .toggleChatOverlay = [] {},
    .runFrame = [] {},
};

} // namespace

const NetworkServices& Game_Network()
{
    return network;
}

void Game_SetNetworkServices(const NetworkServices& services)
{
    // Replaces the whole table: an entry left unset becomes null.
    network = services;
}
