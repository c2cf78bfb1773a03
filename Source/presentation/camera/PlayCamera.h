// The camera and the replay follow play by the moments it raises: each moment becomes their calls here.
#pragma once

struct Moment;

/// Starts hearing play's moments, after the sound; the game and the programs that play games call this once at
/// start-up.
void PlayCamera_Listen();

/// What the camera and the replay do at a moment of play.
void PlayCamera_Hear(const Moment& moment);
