// The dust, the trails and the players' builds follow play by the moments it raises.
#pragma once

struct Moment;

/// Starts hearing play's moments, after the sound; the game and the programs that play games call this once.
void PlayWorld_Listen();

void PlayWorld_Hear(const Moment& moment);
