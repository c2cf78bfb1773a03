// The dust, the trails, the players' builds and the park's shows follow play by the moments it raises.
#pragma once

struct Moment;

/// Starts hearing play's moments, after the sound, and tells the park which renderer draws it; the game and the
/// programs that play games call this once.
void PlayWorld_Listen();

void PlayWorld_Hear(const Moment& moment);
