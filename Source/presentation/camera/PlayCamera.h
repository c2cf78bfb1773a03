// The camera and the replay follow play by the moments it raises: each moment becomes their calls here.
#pragma once

struct Moment;

/// Starts hearing play's moments, once, in the order that PlayListeners_Listen gives the listeners.
void PlayCamera_Listen();

/// What the camera and the replay do at a moment of play.
void PlayCamera_Hear(const Moment& moment);
