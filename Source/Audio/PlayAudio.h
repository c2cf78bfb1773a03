// The sound, the announcer and the crowd follow play by the moments it raises: each moment becomes their calls here.
#pragma once

struct Moment;

/// Starts hearing play's moments, once, in the order that PlayListeners_Listen gives the listeners.
void PlayAudio_Listen();

/// What the broadcast does at a moment of play.
void PlayAudio_Hear(const Moment& moment);
