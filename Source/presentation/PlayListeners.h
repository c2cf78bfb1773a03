// The shown game's listeners to play's moments, which begin to listen in one order, written here once.
#pragma once

/// The sound, the replay, the camera, the overlays, the world and the field begin to listen, in that order: they draw
/// from the show's random stream in it, and several hear the same moment. The game, and the programs and tests that
/// show what play does, call this once at start-up.
void PlayListeners_Listen();
