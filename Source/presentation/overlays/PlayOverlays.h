// The banners, the notices, the panels and the scenery over the park follow play by the moments it raises.
#pragma once

struct Moment;

/// Starts hearing play's moments, after the sound; the game and the programs that play games call this at start-up.
void PlayOverlays_Listen();

/// What the overlays do at a moment of play.
void PlayOverlays_Hear(const Moment& moment);
