// The banners, the notices, the panels and the scenery over the park follow play by the moments it raises.
#pragma once

struct Moment;

/// Starts hearing play's moments, once, in the order that PlayListeners_Listen gives the listeners.
void PlayOverlays_Listen();

/// What the overlays do at a moment of play.
void PlayOverlays_Hear(const Moment& moment);
